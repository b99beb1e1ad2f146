#include "platform/AtomicFile.h"

#include "platform/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace kd7 {

namespace fs = std::filesystem;

Bytes ReadFileBytes(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FileError("Cannot open file " + path.string() + ": " + std::strerror(errno));
    Bytes out;
    std::uint8_t buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            throw FileError("Cannot read file " + path.string() + ": " + std::strerror(e));
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

std::string ReadFileText(const fs::path& path) {
    Bytes b = ReadFileBytes(path);
    return std::string(b.begin(), b.end());
}

void WriteFileAtomic(const fs::path& path, const void* data, std::size_t size) {
    fs::path dir = path.parent_path();
    if (dir.empty()) dir = ".";
    std::random_device rd;
    fs::path tmp = dir / (path.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw FileError("Cannot write file " + path.string() + ": " + std::strerror(errno));
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::size_t left = size;
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw FileError("Cannot write file " + path.string() + ": " + std::strerror(e));
    };
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail(errno);
    if (::close(fd) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        throw FileError("Cannot write file " + path.string() + ": " + std::strerror(e));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        throw FileError("Cannot write file " + path.string() + ": " + std::strerror(e));
    }
}

}  // namespace kd7
