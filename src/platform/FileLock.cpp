#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <thread>

namespace kd7 {

namespace fs = std::filesystem;

fs::path LockFileOf(const fs::path& target) {
    std::error_code ec;
    fs::path t = fs::weakly_canonical(fs::absolute(target, ec), ec);
    if (ec || t.empty()) t = target;
    const std::string name = t.filename().string();
    std::string lock = "." + name + ".lock";
    // A name the file system takes may leave no room for the lock's 6 bytes:
    // then its start and a hash of the whole name, the same for every writer.
    const fs::path folder = t.parent_path();
    const long max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t room = max > 0 ? static_cast<std::size_t>(max) : 255;
    if (lock.size() > room) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (const unsigned char c : name) h = (h ^ c) * 1099511628211ull;
        char hash[20];
        std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(h));
        const std::string tail = std::string(hash) + ".lock";
        std::size_t keep = room > tail.size() + 1 ? std::min(name.size(), room - tail.size() - 1) : 0;
        // Not inside a character of a UTF-8 name.
        while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        lock = "." + name.substr(0, keep) + tail;
    }
    return folder / lock;
}

LockFailureWording LockFailureWordingOf(FileLock::Failure failure, int error) {
    if (failure == FileLock::Failure::Busy)
        return {15009, "%1 is being written by another run of the program; try again when it is done."};
    switch (error) {
    case ENOENT:
    case ENOTDIR: return {19362, "%1 cannot be locked for writing: its folder is missing."};
    case EACCES:
    case EPERM:
    case EROFS: return {19363, "%1 cannot be locked for writing: its folder cannot be written."};
    default: return {19364, "%1 cannot be locked for writing: %2."};
    }
}

std::optional<FileLock> FileLock::Take(const fs::path& target, std::chrono::milliseconds wait, Failure* failure,
                                       int* error) {
    const fs::path lock = LockFileOf(target);
    const auto until = std::chrono::steady_clock::now() + wait;
    if (error) *error = 0;
    auto fail = [failure, error](Failure f, int e = 0) {
        if (failure) *failure = f;
        if (error) *error = e;
        return std::nullopt;
    };
    // Every round ends: by the lock, by a failure, or by the end of the wait.
    int reopened = 0;
    for (;;) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return fail(Failure::NoAccess, errno);
        int rc;
        do rc = ::flock(fd, LOCK_EX | LOCK_NB);
        while (rc != 0 && errno == EINTR);
        if (rc == 0) {
            // The holder before may have removed the file after this one
            // opened it: a lock on a removed file locks nothing.
            struct stat held {}, named {};
            if (::fstat(fd, &held) == 0 && ::stat(lock.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino)
                return FileLock(fd, lock);
            ::close(fd);
            // Just given back: the next round takes the new file at once.
            if (++reopened < 100) continue;
        } else {
            const int e = errno;
            ::close(fd);
            if (e != EWOULDBLOCK) return fail(Failure::NoAccess, e);
        }
        if (std::chrono::steady_clock::now() >= until) return fail(Failure::Busy);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

FileLock::FileLock(FileLock&& o) noexcept : fd_(o.fd_), lockFile_(std::move(o.lockFile_)) { o.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& o) noexcept {
    if (this != &o) {
        Release();
        fd_ = o.fd_;
        lockFile_ = std::move(o.lockFile_);
        o.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
    if (fd_ < 0) return;
    // Removed while still held, so the next writer never locks a file that
    // is about to go.
    ::unlink(lockFile_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace kd7
