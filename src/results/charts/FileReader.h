#pragma once
// Reader of chart-definition files (the report diagrams and their legend
// styles): a text file in the 8-bit code page, one field a line, the key and
// then the values, joined by a separator the caller passes ("¤", byte 0xA4
// on disk). Keys are plain ("NrOfLegend") or indexed ("Name(3)", made by
// ArrayStr).
//
// A key matches a line whose first field is exactly the key, so "Name" never
// finds "NameX" nor "Name(1)". The search starts at the line found last and
// wraps around, so fields read in file order cost one comparison each.
// Numbers are read with either decimal sign.
#include "base/Texts.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class UserDialogs;

class FileReader {
public:
    // The reader keeps at most this many lines (numbered from 1).
    static constexpr int kMaxLines = 9999;

    // Reads the file's lines (CR or CR LF ends a line). A missing or
    // unreadable file, or one of more than kMaxLines lines, is reported and
    // the reader keeps the lines it had (false).
    // What it tells is in the language of `texts`.
    bool load(const std::filesystem::path& file, UserDialogs& ui, const Texts& texts = {});
    // The same from the bytes of a file; false (nothing changed) when it has
    // too many lines.
    bool loadBytes(std::string bytes);

    // Field 2 of the key's line; empty when there is no such line.
    std::string ReadStr(std::string_view key, std::string_view sep);
    std::string ReadStrA(std::string_view name, int index, std::string_view sep);
    // name(index)
    static std::string ArrayStr(std::string_view name, int index);
    // Font name, size and three whole numbers; "Arial", 10, 0, 0, 0 when the
    // key has no line.
    void GetData_Font(std::string_view key, std::string_view sep, std::string& fontName, double& size, double& a,
                      double& b, double& c);
    // A number and a text; both kept when name(index) has no line.
    void GetData_Index(std::string_view name, int index, std::string_view sep, double& number, std::string& text);
    // Four numbers; all kept when name(index) has no line.
    void GetData_Scale(std::string_view name, int index, std::string_view sep, double& p, double& q, double& r,
                       double& s);

    // Number of fields (the key counts as one) of the key's line; 0 when
    // the key has no line. Lets a caller tell a cut line from a full one.
    int FieldCount(std::string_view key, std::string_view sep);

    int count() const { return static_cast<int>(lines_.size()); }
    int cursor() const { return cursor_; }

    // Field n (1 = the key) of a line; empty when the line has fewer fields.
    static std::string GetPart(std::string_view line, std::string_view sep, int n);
    // The leading number of a field, "." or "," as decimal sign; 0 for a
    // field that does not begin with a number.
    static double FieldNumber(std::string_view field);

private:
    // Line number 1..count of the key's line, or -1.
    int FindLine(std::string_view key, std::string_view sep);
    const std::string& Line(int number) const { return lines_[static_cast<std::size_t>(number - 1)]; }

    std::vector<std::string> lines_;  // line number n at n - 1
    int cursor_ = 0;
};

}  // namespace kd7
