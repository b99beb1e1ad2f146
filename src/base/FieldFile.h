#pragma once
// A text file of typed field lines (settings and description files), held
// whole in memory: opened for reading from its bytes, or collected line by
// line for writing and then saved atomically. Lines end with CR LF when
// written; when read, a line ends at CR or at CR LF (a lone LF stays part of
// the line). Texts are UTF-8 in memory; the encoding says what is on disk.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kd7 {

enum class TextEncoding { Cp1252, Utf8 };

class FieldFile {
public:
    // An empty file open for writing.
    explicit FieldFile(TextEncoding encoding = TextEncoding::Cp1252);
    // A file open for reading from its bytes as they stand on disk.
    static FieldFile FromBytes(std::string bytes, TextEncoding encoding = TextEncoding::Cp1252);
    // Reads the whole file; throws FileError when it cannot be read.
    static FieldFile Open(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Cp1252);

    // Reading. readLine at the end of the file gives an empty text.
    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::string readLine();
    // The line's bytes as they stand, not converted.
    std::string readRawLine();
    std::size_t position() const { return pos_; }

    // Writing: the text converted to the file's encoding, then CR LF.
    void writeLine(std::string_view text);
    // Bytes written as they stand (the version line), then CR LF.
    void writeRawLine(std::string_view bytes);

    // Everything written (or the bytes being read).
    const std::string& bytes() const { return bytes_; }
    // Writes the collected bytes atomically; throws FileError.
    void save(const std::filesystem::path& path) const;

    TextEncoding encoding() const { return encoding_; }

private:
    TextEncoding encoding_;
    std::string bytes_;
    std::size_t pos_ = 0;
};

}  // namespace kd7
