#include "base/FieldFile.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"

namespace kd7 {

FieldFile::FieldFile(TextEncoding encoding) : encoding_(encoding) {}

FieldFile FieldFile::FromBytes(std::string bytes, TextEncoding encoding) {
    FieldFile f(encoding);
    f.bytes_ = std::move(bytes);
    return f;
}

FieldFile FieldFile::Open(const std::filesystem::path& path, TextEncoding encoding) {
    Bytes b = ReadFileBytes(path);
    return FromBytes(std::string(b.begin(), b.end()), encoding);
}

std::string FieldFile::readRawLine() {
    std::size_t end = bytes_.find('\r', pos_);
    if (end == std::string::npos) end = bytes_.size();
    std::string line = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < bytes_.size()) {
        ++pos_;  // the CR
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }
    return line;
}

std::string FieldFile::readLine() {
    std::string raw = readRawLine();
    return encoding_ == TextEncoding::Cp1252 ? Cp1252ToUtf8(raw) : raw;
}

void FieldFile::writeLine(std::string_view text) {
    if (encoding_ == TextEncoding::Cp1252) writeRawLine(Utf8ToCp1252(text));
    else writeRawLine(text);
}

void FieldFile::writeRawLine(std::string_view bytes) {
    bytes_.append(bytes);
    bytes_.append("\r\n");
}

void FieldFile::save(const std::filesystem::path& path) const { WriteFileAtomic(path, bytes_); }

}  // namespace kd7
