#pragma once
// Whole-file reading and writing. A write goes to a temporary file in the
// same folder and is renamed over the old one, so a failed write leaves the
// old file as it was. The temporary file's name carries the program's mark
// and the writer's process id ("<name>.tmp-kd7-<pid>-<n>"): one a killed
// write left is removed by the next write into that folder once its
// process is gone.
//
// Both look at the file before they touch it: only a regular file is read
// or replaced (a folder, a device or a named pipe is refused before it is
// opened, so nothing waits on a pipe), and a file whose permissions say it
// is not to be written is never replaced. The permission bits decide, also
// for root, whom the system would let write anyway.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd7 {

inline constexpr std::uintmax_t kNoSizeLimit = std::numeric_limits<std::uintmax_t>::max();

// Throws FileError (with its FileFault) when the file cannot be read; a file
// larger than `maxBytes` is refused before any of it is read.
Bytes ReadFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = kNoSizeLimit);
std::string ReadFileText(const std::filesystem::path& path);

// Throws FileError when the file cannot be written; the old file is then
// intact. A file that is replaced keeps its permissions (and its owner and
// group where the user may give them).
void WriteFileAtomic(const std::filesystem::path& path, const void* data, std::size_t size);
inline void WriteFileAtomic(const std::filesystem::path& path, const Bytes& data) {
    WriteFileAtomic(path, data.data(), data.size());
}
inline void WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
    WriteFileAtomic(path, text.data(), text.size());
}

// The file a write replaced, still open. The system frees a file's storage
// when its name is gone and its last descriptor closes; on a file system
// that discards freed blocks that takes milliseconds, which whoever holds
// this pays where it ends it (ReleaseInBackground: on no one's time). It
// reads nothing and writes nothing.
class ReplacedFile {
public:
    ReplacedFile() = default;
    ReplacedFile(ReplacedFile&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    ReplacedFile& operator=(ReplacedFile&& o) noexcept;
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;
    ~ReplacedFile();
    bool held() const { return fd_ >= 0; }

private:
    friend void WriteFileAtomic(const std::filesystem::path&, const void*, std::size_t, ReplacedFile*);
    explicit ReplacedFile(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// As WriteFileAtomic; with `replaced`, the file it replaces (if any) is
// handed back open instead of being freed by the rename.
void WriteFileAtomic(const std::filesystem::path& path, const void* data, std::size_t size, ReplacedFile* replaced);

// Ends `file` on a thread of its own that no one waits for (at once, on
// this thread, when no thread can be made).
void ReleaseInBackground(ReplacedFile file);

// Throws the FileError WriteFileAtomic would throw before it writes
// anything: the folder is missing or not writable, or the file is not a
// regular file or is read-only. For writers that write a companion file
// first and must not when the main file cannot be written.
void CheckFileWritable(const std::filesystem::path& path);

struct NamedFile {
    std::string name;
    Bytes bytes;
};

// Writes files into one folder as a set: all of them into a new temporary
// folder beside their places first, then renamed into place, so a failure
// (a full disk) leaves none of them and the folder's old files as they
// were. A missing folder is made (as the renamed temporary folder). Throws
// FileError.
void WriteFileSetAtomic(const std::filesystem::path& folder, const std::vector<NamedFile>& files);

}  // namespace kd7
