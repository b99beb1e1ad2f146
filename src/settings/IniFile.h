#pragma once
// An open settings file as the filers of the settings object and its
// sub-objects see it: one typed field line after another ("name TAB value",
// CR LF), written to a buffer or read from a text in one fixed order. Every
// filer calls `field` for each of its fields while the status is still 1.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kd7 {

class IniFile {
public:
    // Asked when the file ends before a field; returns 6 (Yes) or 7 (No).
    using CorruptQuestion = std::function<int()>;

    // An empty file for writing.
    IniFile() = default;
    // A file for reading, positioned at the start of `text`.
    IniFile(std::string text, CorruptQuestion ask);

    // Direction 1 writes the field, 2 reads it, anything else does nothing.
    // Returns 1, or the answer code of the corrupt-file question.
    int field(std::string& value, int direction, std::string_view typeName, std::string_view fieldName);
    int field(std::int16_t& value, int direction, std::string_view typeName, std::string_view fieldName);
    int field(std::int32_t& value, int direction, std::string_view typeName, std::string_view fieldName);
    int field(float& value, int direction, std::string_view typeName, std::string_view fieldName);
    int field(bool& value, int direction, std::string_view typeName, std::string_view fieldName);

    // The version line: low byte, high byte, "   Version of program:", version.
    static std::string VersionLineText(std::int16_t version);
    void writeLine(std::string_view line);
    // The next line, or false at the end of the file.
    bool readLine(std::string& line);
    bool atEnd() const { return pos_ >= text_.size(); }

    // Everything written so far.
    const std::string& text() const { return text_; }

private:
    // Reads the next field's value text; returns 1, or the question's answer.
    int readValue(std::string& value, bool& found);

    std::string text_;
    std::size_t pos_ = 0;
    CorruptQuestion ask_;
};

}  // namespace kd7
