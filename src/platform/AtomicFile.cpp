#include "platform/AtomicFile.h"

#include "platform/Errors.h"
#include "platform/Processes.h"
#include "platform/WordedError.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>
#include <unistd.h>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotRegularWords = "Not a regular file (a folder, a device or a pipe)";
constexpr const char* kReadOnlyWords = "The file is read-only";

FileFault FaultOfErrno(int e) {
    switch (e) {
        case ENOENT:
        case ENOTDIR: return FileFault::Missing;
        case EACCES:
        case EPERM: return FileFault::NoPermission;
        case EROFS: return FileFault::ReadOnly;
        case ENAMETOOLONG: return FileFault::NameTooLong;
        case ELOOP: return FileFault::TooManyLinks;
        case EISDIR:
        case ENXIO: return FileFault::NotRegular;
        case ENOSPC:
        case EDQUOT: return FileFault::NoSpace;
        default: return FileFault::Other;
    }
}

[[noreturn]] void Fail(const char* doing, const fs::path& path, int e) {
    // The common causes in the program's own words, so the user reads them
    // in the chosen language; what() keeps the system's wording.
    if (e == ENOENT || e == EACCES)
        throw WordedFileError(e == ENOENT ? 16731 : 16732, std::string(doing) + " %1: " + std::strerror(e),
                              {path.string()}, FaultOfErrno(e));
    throw FileError(std::string(doing) + " " + path.string() + ": " + std::strerror(e), FaultOfErrno(e));
}

[[noreturn]] void Fail(const char* doing, const fs::path& path, const char* words, FileFault fault) {
    throw FileError(std::string(doing) + " " + path.string() + ": " + words, fault);
}

// Whether the user may write what `st` describes. Root may write anything,
// so for root the owner's write bit decides: a file its owner made
// read-only is read-only for root too.
bool MayWrite(const fs::path& path, const struct stat& st) {
    if (::geteuid() == 0) return (st.st_mode & S_IWUSR) != 0;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return true;
    // Another reason (a read-only file system) is met by the write itself.
    return errno != EACCES;
}

fs::path FolderOf(const fs::path& path) {
    fs::path dir = path.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// The file a write replaces, if any.
struct Target {
    bool exists = false;
    struct stat st {};
};

// The folder a file is written into; the error names `shown` as `doing`.
void CheckFolder(const fs::path& dir, const char* doing, const fs::path& shown) {
    struct stat ds {};
    if (::stat(dir.c_str(), &ds) != 0) Fail(doing, shown, errno);
    if (!S_ISDIR(ds.st_mode)) Fail(doing, shown, ENOTDIR);
    if (!MayWrite(dir, ds)) Fail(doing, shown, EACCES);
}

Target CheckTarget(const fs::path& path) {
    Target t;
    if (::stat(path.c_str(), &t.st) == 0) {
        // Renaming over a device or a pipe would replace it; over a folder it fails.
        if (!S_ISREG(t.st.st_mode)) Fail("Cannot write file", path, kNotRegularWords, FileFault::NotRegular);
        if (!MayWrite(path, t.st)) Fail("Cannot write file", path, kReadOnlyWords, FileFault::ReadOnly);
        t.exists = true;
    } else if (errno != ENOENT) {
        Fail("Cannot write file", path, errno);
    }
    return t;
}

std::string RandomSuffix() {
    std::random_device rd;
    return std::to_string(rd() % 1000000);
}

// The suffix of this program's temporary files and folders: its mark, the
// writing process's id and a random part. The id tells one whose writer was
// killed (its process gone) from one still being written.
constexpr std::string_view kTempMark = ".tmp-kd7-";
std::string TempSuffix() { return std::string(kTempMark) + std::to_string(ThisProcessId()) + "-" + RandomSuffix(); }

// The writer's process id of a name that ends in this program's suffix, or 0.
int TempWriterOf(std::string_view name) {
    const std::size_t at = name.rfind(kTempMark);
    if (at == std::string_view::npos) return 0;
    const std::string_view rest = name.substr(at + kTempMark.size());
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
    auto digits = [](std::string_view v) { return std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return 0;
    return static_cast<int>(std::stol(std::string(rest.substr(0, dash))));
}

// Removes the temporary files (and folders) a killed write of this program
// left in `dir`: only names with its suffix, owned by this user, whose
// writer's process is gone. A live writer's, or another user's, stay.
void SweepKilledWrites(const fs::path& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> gone;
    while (const dirent* e = ::readdir(d)) {
        const int pid = TempWriterOf(e->d_name);
        if (pid <= 0 || pid == ThisProcessId() || !ProcessIsGone(pid)) continue;
        gone.emplace_back(e->d_name);
    }
    ::closedir(d);
    for (const std::string& name : gone) {
        const fs::path p = dir / name;
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || st.st_uid != ::geteuid()) continue;
        std::error_code ec;
        if (S_ISREG(st.st_mode)) fs::remove(p, ec);
        else if (S_ISDIR(st.st_mode)) fs::remove_all(p, ec);
    }
}

// A name for a temporary file or folder beside `name` that still fits the
// longest name a folder takes.
std::string TempNameOf(const std::string& name, const std::string& suffix) {
    constexpr std::size_t kMaxName = NAME_MAX;
    std::string base = name;
    if (base.size() + suffix.size() > kMaxName) base.resize(kMaxName - suffix.size());
    return base + suffix;
}

// Writes `data` into the new file `tmp` (which must not exist) with the
// permissions and owner of `replaced`; the file is removed on failure, and
// the error names `shown`, the file the user asked for.
void WriteNewFile(const fs::path& tmp, const void* data, std::size_t size, const Target& replaced,
                  const fs::path& shown) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Cannot write file", shown, errno);
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(tmp.c_str());
        Fail("Cannot write file", shown, e);
    };
    if (replaced.exists) {
        // The owner first: a change of owner clears the set-id bits that the
        // mode then puts back. Whom the user may not give the file to keeps it.
        if (::fchown(fd, replaced.st.st_uid, replaced.st.st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), replaced.st.st_gid);
        if (::fchmod(fd, replaced.st.st_mode & 07777) != 0) fail(errno);
    }
    const auto* p = static_cast<const std::uint8_t*>(data);
    std::size_t left = size;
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
        Fail("Cannot write file", shown, e);
    }
}

}  // namespace

namespace {

// The whole file into `Out` (bytes or a text), read straight into it: sized
// by the file, and grown if the file grows while it is read.
template <class Out>
Out ReadWhole(const fs::path& path, std::uintmax_t maxBytes) {
    // The kind and size first, so that a pipe or a device is never opened
    // and a file too large is never read.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) Fail("Cannot open file", path, errno);
    auto check = [&](const struct stat& s) {
        if (!S_ISREG(s.st_mode)) Fail("Cannot open file", path, kNotRegularWords, FileFault::NotRegular);
        if (static_cast<std::uintmax_t>(s.st_size) > maxBytes)
            Fail("Cannot read file", path, ("Larger than " + std::to_string(maxBytes) + " bytes").c_str(),
                 FileFault::TooLarge);
    };
    check(st);
    // Not blocking: the name may have become a pipe since.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) Fail("Cannot open file", path, errno);
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) Fail("Cannot read file", path, errno);
    check(st);
    Out out;
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        // Past the size the file had, through a buffer of its own: the
        // last read, which finds the end, then touches nothing new.
        std::uint8_t more[65536];
        const bool within = got < out.size();
        void* to = within ? static_cast<void*>(reinterpret_cast<std::uint8_t*>(out.data()) + got) : more;
        const std::size_t room = within ? out.size() - got : sizeof more;
        ssize_t n = ::read(fd, to, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read file", path, errno);
        }
        if (n == 0) break;
        if (!within) out.insert(out.end(), more, more + n);
        got += static_cast<std::size_t>(n);
        // A file that grows while it is read.
        if (got > maxBytes)
            Fail("Cannot read file", path, ("Larger than " + std::to_string(maxBytes) + " bytes").c_str(),
                 FileFault::TooLarge);
    }
    out.resize(got);  // a file that shrank while it was read
    return out;
}

}  // namespace

Bytes ReadFileBytes(const fs::path& path, std::uintmax_t maxBytes) { return ReadWhole<Bytes>(path, maxBytes); }

std::string ReadFileText(const fs::path& path) { return ReadWhole<std::string>(path, kNoSizeLimit); }

namespace {

// The file a name stands for: a symbolic link is followed (to a file that
// may not exist yet), so a write replaces the file the link names and the
// link stays. A loop is left to the checks, which say so.
fs::path ThroughLinks(const fs::path& name) {
    fs::path p = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return name;
}

}  // namespace

void CheckFileWritable(const fs::path& name) {
    const fs::path path = ThroughLinks(name);
    CheckFolder(FolderOf(path), "Cannot write file", path);
    (void)CheckTarget(path);
}

ReplacedFile& ReplacedFile::operator=(ReplacedFile&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(o.fd_, -1);
    }
    return *this;
}

ReplacedFile::~ReplacedFile() {
    if (fd_ >= 0) ::close(fd_);
}

void ReleaseInBackground(ReplacedFile file) {
    if (!file.held()) return;
    try {
        std::thread([f = std::move(file)]() mutable { f = ReplacedFile(); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the file ended here, with the closure that held it.
    }
}

void WriteFileAtomic(const fs::path& name, const void* data, std::size_t size) {
    WriteFileAtomic(name, data, size, nullptr);
}

void WriteFileAtomic(const fs::path& name, const void* data, std::size_t size, ReplacedFile* replaced) {
    const fs::path path = ThroughLinks(name);
    const fs::path dir = FolderOf(path);
    CheckFolder(dir, "Cannot write file", path);
    const Target target = CheckTarget(path);
    SweepKilledWrites(dir);
    fs::path tmp;
    for (int attempt = 0;; ++attempt) {
        tmp = dir / TempNameOf(path.filename().string(), TempSuffix());
        try {
            WriteNewFile(tmp, data, size, target, path);
            break;
        } catch (const FileError&) {
            // Another writer's temporary file of the same name.
            if (attempt < 3 && ::access(tmp.c_str(), F_OK) == 0) continue;
            throw;
        }
    }
    // The old file kept open over the rename, so that the rename does not
    // free its storage: only the same regular file the checks saw (opened
    // without waiting, in case the name became a pipe), and only where it
    // may be read; otherwise it is freed as always.
    int old = -1;
    if (replaced && target.exists) {
        old = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        struct stat st {};
        if (old >= 0 && (::fstat(old, &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino != target.st.st_ino ||
                         st.st_dev != target.st.st_dev)) {
            ::close(old);
            old = -1;
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        if (old >= 0) ::close(old);
        ::unlink(tmp.c_str());
        Fail("Cannot write file", path, e);
    }
    if (old >= 0) *replaced = ReplacedFile(old);
}

void WriteFileSetAtomic(const fs::path& folderName, const std::vector<NamedFile>& files) {
    const fs::path folder = folderName.has_filename() ? folderName : folderName.parent_path();
    struct stat fst {};
    bool exists = ::stat(folder.c_str(), &fst) == 0;
    if (!exists && errno != ENOENT) Fail("Cannot write folder", folder, errno);
    if (exists && !S_ISDIR(fst.st_mode)) Fail("Cannot write folder", folder, ENOTDIR);
    // The temporary folder goes into the folder, or beside it when it is missing.
    const fs::path parent = exists ? folder : FolderOf(folder);
    if (!exists) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec) Fail("Cannot write folder", folder, ec.value());
    }
    CheckFolder(parent, "Cannot write folder", folder);
    std::vector<Target> targets;
    for (const NamedFile& f : files) targets.push_back(exists ? CheckTarget(folder / f.name) : Target{});

    const std::string base = exists ? std::string(".kd7set") : "." + folder.filename().string();
    SweepKilledWrites(parent);
    fs::path tmp;
    for (int attempt = 0;; ++attempt) {
        tmp = parent / TempNameOf(base, TempSuffix());
        if (::mkdir(tmp.c_str(), 0777) == 0) break;
        if (errno == EEXIST && attempt < 3) continue;
        Fail("Cannot write folder", folder, errno);
    }
    struct RemoveOnFailure {
        fs::path path;
        bool keep = false;
        ~RemoveOnFailure() {
            std::error_code ec;
            if (!keep) fs::remove_all(path, ec);
        }
    } cleanup{tmp};
    for (std::size_t i = 0; i < files.size(); ++i)
        WriteNewFile(tmp / files[i].name, files[i].bytes.data(), files[i].bytes.size(), targets[i],
                     folder / files[i].name);
    if (!exists) {
        if (::rename(tmp.c_str(), folder.c_str()) != 0) Fail("Cannot write folder", folder, errno);
        cleanup.keep = true;
        return;
    }
    for (const NamedFile& f : files)
        if (::rename((tmp / f.name).c_str(), (folder / f.name).c_str()) != 0)
            Fail("Cannot write file", folder / f.name, errno);
}

}  // namespace kd7
