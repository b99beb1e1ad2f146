#pragma once
// An advisory lock of a file that several program instances write: an
// exclusive flock on a lock file ".<name>.lock" beside the target, held from
// the read of the target to the rename of its new version. Every writer of
// the target that takes the lock waits for the one before it, so none of them
// writes back what it read before another's write. The lock file is removed
// when the lock is given back; a holder that dies gives the lock back with its
// descriptor, and the file it leaves is taken over by the next writer.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace kd7 {

class FileLock {
public:
    enum class Failure {
        Busy,      // another writer held it for the whole wait
        NoAccess,  // the lock file cannot be made or locked (`error` says why)
    };

    // Locks `target` (its links resolved, so every name of one file takes one
    // lock), waiting at most `wait` for another holder. On failure nothing is
    // held and `failure` (when given) says why, `error` (when given) with the
    // system's error number of a NoAccess (0 otherwise).
    static std::optional<FileLock> Take(const std::filesystem::path& target, std::chrono::milliseconds wait,
                                        Failure* failure = nullptr, int* error = nullptr);

    FileLock(FileLock&& o) noexcept;
    FileLock& operator=(FileLock&& o) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    const std::filesystem::path& lockFile() const { return lockFile_; }

private:
    FileLock(int fd, std::filesystem::path lockFile) : fd_(fd), lockFile_(std::move(lockFile)) {}
    void Release();
    int fd_ = -1;
    std::filesystem::path lockFile_;
};

// The language text that tells why a lock failed (%1 the file, %2 the
// system's reason): its number and built-in English wording.
struct LockFailureWording {
    int text;
    const char* builtIn;
};
LockFailureWording LockFailureWordingOf(FileLock::Failure failure, int error);

// The lock file of `target`: ".<name>.lock" in the target's folder; for a
// name too long for that, its start and a hash of it (".<start>~<hash>.lock").
std::filesystem::path LockFileOf(const std::filesystem::path& target);

}  // namespace kd7
