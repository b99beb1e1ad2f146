#pragma once
// Whole-file reading and writing. A write goes to a temporary file in the
// same folder and is renamed over the old one, so a failed write leaves the
// old file as it was.
#include "platform/BinaryIO.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kd7 {

// Throws FileError when the file cannot be read.
Bytes ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

// Throws FileError when the file cannot be written; the old file is then intact.
void WriteFileAtomic(const std::filesystem::path& path, const void* data, std::size_t size);
inline void WriteFileAtomic(const std::filesystem::path& path, const Bytes& data) {
    WriteFileAtomic(path, data.data(), data.size());
}
inline void WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
    WriteFileAtomic(path, text.data(), text.size());
}

}  // namespace kd7
