#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace kd7 {

namespace fs = std::filesystem;

fs::path LockFileOf(const fs::path& target) {
    std::error_code ec;
    fs::path t = fs::weakly_canonical(fs::absolute(target, ec), ec);
    if (ec || t.empty()) t = target;
    return t.parent_path() / ("." + t.filename().string() + ".lock");
}

std::optional<FileLock> FileLock::Take(const fs::path& target, std::chrono::milliseconds wait, Failure* failure) {
    const fs::path lock = LockFileOf(target);
    const auto until = std::chrono::steady_clock::now() + wait;
    auto fail = [failure](Failure f) {
        if (failure) *failure = f;
        return std::nullopt;
    };
    // Every round ends: by the lock, by a failure, or by the end of the wait.
    int reopened = 0;
    for (;;) {
        const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) return fail(Failure::NoAccess);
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
            if (e != EWOULDBLOCK) return fail(Failure::NoAccess);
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
