#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <linux/fs.h>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

// The names in a folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const fs::path& f) {
    struct stat st {};
    stat(f.c_str(), &st);
    return st.st_mode & 07777;
}

// A full disk for this process while it lives: no file grows past `bytes`
// (a write beyond fails with EFBIG instead of a signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// Whether the file's immutable flag could be set (or cleared).
bool SetImmutable(const fs::path& f, bool on) {
    const int fd = open(f.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

}  // namespace

TEST(AtomicFile, WritesAndReplaces) {
    test::TempDir dir;
    auto f = dir / "a.txt";
    WriteFileAtomic(f, std::string_view("first"));
    WriteFileAtomic(f, std::string_view("second"));
    EXPECT_EQ(ReadFileText(f), "second");
    // No temporary file is left behind.
    int n = 0;
    for (auto& e : fs::directory_iterator(dir.path())) { (void)e; ++n; }
    EXPECT_EQ(n, 1);
}

// A folder without write permission is not written into, by root either
// (the mode decides, not what the system would let root do).
TEST(AtomicFile, FailedWriteLeavesOldFileIntact) {
    test::TempDir dir;
    auto f = dir / "keep.kd7";
    WriteFileAtomic(f, std::string_view("old contents"));
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    try {
        WriteFileAtomic(f, std::string_view("new"));
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fault(), FileFault::NoPermission);
        EXPECT_NE(std::string(e.what()).find("Permission denied"), std::string::npos) << e.what();
    }
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(ReadFileText(f), "old contents");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"keep.kd7"});
}

// A file whose permissions say it is not to be written is never replaced,
// also where the folder would let the rename through (and for root): its
// contents and mode stay, and nothing is left beside it.
TEST(AtomicFile, ReadOnlyFileIsNeverReplaced) {
    test::TempDir dir;
    const auto f = dir / "fixed.kd7";
    WriteFileAtomic(f, std::string_view("old contents"));
    for (mode_t mode : {0444, 0400, 0000, 0044}) {
        ASSERT_EQ(chmod(f.c_str(), mode), 0);
        try {
            WriteFileAtomic(f, std::string_view("new"));
            ADD_FAILURE() << "mode " << std::oct << mode << " replaced";
        } catch (const FileError& e) {
            EXPECT_EQ(e.fault(), FileFault::ReadOnly) << e.what();
        }
        EXPECT_THROW(CheckFileWritable(f), FileError);
        EXPECT_EQ(ModeOf(f), mode);
        chmod(f.c_str(), 0600);
        EXPECT_EQ(ReadFileText(f), "old contents");
        EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"fixed.kd7"});
    }
}

// A replaced file keeps its permissions, and its owner and group where the
// user may give them (root may).
TEST(AtomicFile, ReplacedFileKeepsItsModeAndOwner) {
    test::TempDir dir;
    const auto f = dir / "mine.kd7";
    for (mode_t mode : {0600, 0640, 0664, 0700, 0200}) {
        WriteFileAtomic(f, std::string_view("a"));
        ASSERT_EQ(chmod(f.c_str(), mode), 0);
        WriteFileAtomic(f, std::string_view("b"));
        EXPECT_EQ(ModeOf(f), mode);
        chmod(f.c_str(), 0600);
        EXPECT_EQ(ReadFileText(f), "b");
        fs::remove(f);
    }
    if (geteuid() != 0) return;
    WriteFileAtomic(f, std::string_view("a"));
    ASSERT_EQ(chown(f.c_str(), 65534, 65534), 0);
    WriteFileAtomic(f, std::string_view("b"));
    struct stat st {};
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

// A name of a folder, a pipe or a device is never replaced: renaming over
// it would put a file in a pipe's or a device's place.
TEST(AtomicFile, WhatIsNoRegularFileIsNotReplaced) {
    test::TempDir dir;
    const auto fifo = dir / "pipe.kd7";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    try {
        WriteFileAtomic(fifo, std::string_view("x"));
        ADD_FAILURE() << "the pipe was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fault(), FileFault::NotRegular);
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"pipe.kd7"});
}

// The temporary name beside a long file name still fits in the folder.
TEST(AtomicFile, LongestNameIsWritten) {
    test::TempDir dir;
    const auto f = dir / std::string(NAME_MAX, 'n');
    WriteFileAtomic(f, std::string_view("x"));
    WriteFileAtomic(f, std::string_view("y"));
    EXPECT_EQ(ReadFileText(f), "y");
    EXPECT_EQ(Entries(dir.path()).size(), 1u);
}

// A disk that fills up during the write: the old file stays, the
// temporary file goes (as root too: the size limit is the user's).
TEST(AtomicFile, FullDiskLeavesOldFileIntact) {
    test::TempDir dir;
    const auto f = dir / "keep.kd7";
    WriteFileAtomic(f, std::string_view("old contents"));
    const std::string big(200000, 'x');
    bool thrown = false;
    {
        FileSizeLimit limit(100000);
        try {
            WriteFileAtomic(f, big);
        } catch (const FileError&) {
            thrown = true;
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(ReadFileText(f), "old contents");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"keep.kd7"});
}

// The last step, the rename, fails over an immutable file (as root too).
TEST(AtomicFile, FailedRenameOverImmutableFileLeavesItIntact) {
    test::TempDir dir;
    const auto f = dir / "frozen.kd7";
    WriteFileAtomic(f, std::string_view("old contents"));
    if (!SetImmutable(f, true)) GTEST_SKIP() << "the file system or the user cannot make a file immutable";
    EXPECT_THROW(WriteFileAtomic(f, std::string_view("new")), FileError);
    SetImmutable(f, false);
    EXPECT_EQ(ReadFileText(f), "old contents");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"frozen.kd7"});
}

TEST(AtomicFile, FailedRenameLeavesOldFileIntact) {
    // A folder in the way is refused before anything is written, as root too.
    test::TempDir dir;
    auto target = dir / "busy";
    fs::create_directories(target / "inside");
    EXPECT_THROW(WriteFileAtomic(target, std::string_view("x")), FileError);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    int n = 0;
    for (auto& e : fs::directory_iterator(dir.path())) { (void)e; ++n; }
    EXPECT_EQ(n, 1);  // the temporary file was removed
}

// A write through a symbolic link replaces the file the link names (also
// one the link names that does not exist yet, and through a chain of
// links); the links stay links.
TEST(AtomicFile, AWriteThroughALinkWritesTheFileItNames) {
    test::TempDir dir;
    fs::create_directories(dir / "real");
    WriteFileAtomic(dir / "real" / "p.kd7", std::string_view("old"));
    fs::create_symlink("real/p.kd7", dir / "link.kd7");
    fs::create_symlink(dir / "link.kd7", dir / "chain.kd7");
    fs::create_symlink("real/new.kd7", dir / "dangling.kd7");
    struct Case {
        const char* written;
        fs::path target;
    };
    const Case cases[] = {{"link.kd7", dir / "real" / "p.kd7"},
                          {"chain.kd7", dir / "real" / "p.kd7"},
                          {"dangling.kd7", dir / "real" / "new.kd7"}};
    for (const Case& c : cases) {
        WriteFileAtomic(dir / c.written, std::string_view(c.written));
        EXPECT_TRUE(fs::is_symlink(dir / c.written)) << c.written;
        EXPECT_EQ(ReadFileText(c.target), c.written);
    }
}

// The descriptors this process holds on a file whose name `name` was
// taken by another file (what a write hands back as the file it replaced).
namespace {
int HeldReplaced(const fs::path& name) {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const fs::path to = fs::read_symlink(e.path(), ec);
        if (!ec && to.string() == name.string() + " (deleted)") ++n;
    }
    return n;
}
}  // namespace

// A write that hands back the file it replaces: the name holds the new
// bytes at once, the old file stays open only until what was handed back
// ends (also on a thread of its own), nothing is handed back where nothing
// was replaced, and through a link it is the file the link names.
TEST(AtomicFile, TheReplacedFileIsHandedBackUntilItEnds) {
    using namespace std::chrono_literals;
    test::TempDir dir;
    const fs::path f = fs::canonical(dir.path()) / "book.xlsx";
    ReplacedFile none;
    WriteFileAtomic(f, "first", 5, &none);
    EXPECT_FALSE(none.held());
    ReplacedFile old;
    WriteFileAtomic(f, "second", 6, &old);
    EXPECT_TRUE(old.held());
    EXPECT_EQ(ReadFileText(f), "second");
    EXPECT_EQ(HeldReplaced(f), 1);
    old = ReplacedFile();
    EXPECT_FALSE(old.held());
    EXPECT_EQ(HeldReplaced(f), 0);

    fs::create_symlink("book.xlsx", dir / "link.xlsx");
    WriteFileAtomic(dir / "link.xlsx", "third", 5, &old);
    EXPECT_TRUE(fs::is_symlink(dir / "link.xlsx"));
    EXPECT_EQ(ReadFileText(f), "third");
    EXPECT_EQ(HeldReplaced(f), 1);
    ReleaseInBackground(std::move(old));
    // Ended on a thread no one waits for: looked at until it has (bounded).
    for (int i = 0; i < 20000 && HeldReplaced(f) > 0; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(HeldReplaced(f), 0);
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"book.xlsx", "link.xlsx"}));
}

// A write killed before its rename leaves its temporary file; the next
// write into that folder removes it once its writer is gone, and only this
// program's: a live writer's, another program's look-alikes and the user's
// own files stay.
TEST(AtomicFile, TheNextWriteRemovesTheTemporaryFilesOfKilledWrites) {
    test::TempDir tmp;
    // A writer killed in its write: a child that writes beside p.kd7 and is
    // killed once its temporary file is there (its process id in the name).
    const pid_t child = ::fork();
    if (child == 0) {
        std::string big(64u << 20, 'x');
        for (;;) WriteFileAtomic(tmp / "p.kd7", big.data(), big.size());
    }
    ASSERT_GT(child, 0);
    const std::string mark = ".tmp-kd7-" + std::to_string(child) + "-";
    auto temporaries = [&] {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(tmp.path()))
            if (e.path().filename().string().find(mark) != std::string::npos) out.push_back(e.path().filename().string());
        return out;
    };
    for (int i = 0; i < 2000 && temporaries().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_FALSE(temporaries().empty()) << "the child never came to write";
    // A folder set of the same writer, and names that only look alike.
    fs::create_directories(tmp / (".kd7set" + mark + "12"));
    std::ofstream(tmp / (".kd7set" + mark + "12") / "a.bin") << "x";
    const std::string live = "w.xlsx.tmp-kd7-" + std::to_string(::getppid()) + "-7";  // a live process's
    const std::vector<std::string> kept = {live, "notes.tmp-kd7-", "notes.tmp-kd7-x-1", "p.kd7.tmp388537", "mine.kd7"};
    for (const std::string& k : kept) std::ofstream(tmp / k) << "keep";
    WriteFileAtomic(tmp / "other.kd7", std::string_view("new"));
    EXPECT_TRUE(temporaries().empty());
    for (const std::string& k : kept) EXPECT_TRUE(fs::exists(tmp / k)) << k;
    EXPECT_EQ(ReadFileText(tmp / "other.kd7"), "new");
}

// In a folder several users write in (a shared project folder, /tmp) a
// killed write of another user's stays: its writer's number says nothing
// of a process this user's may not see, and its file is not this user's.
TEST(AtomicFile, AnotherUsersTemporaryFileOfAKilledWriteStays) {
    test::TempDir tmp;
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }();
    const std::string mine = "a.kd7.tmp-kd7-" + std::to_string(gone) + "-11";
    const std::string theirs = "b.kd7.tmp-kd7-" + std::to_string(gone) + "-22";
    const std::string theirSet = ".kd7set.tmp-kd7-" + std::to_string(gone) + "-33";
    std::ofstream(tmp / mine) << "x";
    std::ofstream(tmp / theirs) << "x";
    fs::create_directories(tmp / theirSet);
    const uid_t other = ::geteuid() == 65534 ? 65533 : 65534;
    if (::chown((tmp / theirs).c_str(), other, other) != 0 || ::chown((tmp / theirSet).c_str(), other, other) != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    WriteFileAtomic(tmp / "c.kd7", std::string_view("new"));
    EXPECT_FALSE(fs::exists(tmp / mine));
    EXPECT_TRUE(fs::exists(tmp / theirs));
    EXPECT_TRUE(fs::exists(tmp / theirSet));
}

TEST(AtomicFile, MissingFileIsReported) {
    test::TempDir dir;
    EXPECT_THROW(ReadFileBytes(dir / "none.kd7"), FileError);
}

// A file is read whole, byte for byte, whatever its size against the read's
// pieces; a file longer than its size said (as /proc's are) too.
TEST(AtomicFile, ReadGivesEveryByteOfAnySize) {
    test::TempDir dir;
    for (const std::size_t size : {0ul, 1ul, 4095ul, 65536ul, 65537ul, 300001ul}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919 + i / 251) & 0xFF);
        const fs::path f = dir / ("f" + std::to_string(size));
        WriteFileAtomic(f, std::string_view(bytes));
        EXPECT_TRUE(ReadFileText(f) == bytes);
        EXPECT_TRUE(ReadFileBytes(f, size) == Bytes(bytes.begin(), bytes.end()));
    }
    const std::string status = ReadFileText("/proc/self/status");
    EXPECT_EQ(status.rfind("Name:", 0), 0u);
    EXPECT_NE(status.find("\nPid:"), std::string::npos);
}

// What cannot be read is refused with its cause before any of it is read:
// nothing waits on a pipe, nothing reads a device or a file too large.
TEST(AtomicFile, ReadNamesTheCause) {
    test::TempDir dir;
    fs::create_directories(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_symlink("loop", dir / "loop");
    WriteFileAtomic(dir / "plain", std::string_view("x"));
    WriteFileAtomic(dir / "closed", std::string_view("x"));
    chmod((dir / "closed").c_str(), 0000);
    {
        // A sparse file: its size is not on the disk.
        const int fd = open((dir / "huge").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, 1 << 30), 0);
        close(fd);
    }
    struct Case {
        fs::path path;
        FileFault fault;
        const char* words;
        std::uintmax_t limit = kNoSizeLimit;
        const char* skip = nullptr;
    };
    const Case cases[] = {
        {dir / "folder", FileFault::NotRegular, "Not a regular file"},
        {dir / "pipe", FileFault::NotRegular, "Not a regular file"},
        {"/dev/zero", FileFault::NotRegular, "Not a regular file"},
        {dir / "loop", FileFault::TooManyLinks, "Too many levels of symbolic links"},
        {dir / std::string(NAME_MAX + 1, 'n'), FileFault::NameTooLong, "File name too long"},
        {dir / "none", FileFault::Missing, "No such file"},
        {dir / "plain" / "below", FileFault::Missing, "Not a directory"},
        {dir / "huge", FileFault::TooLarge, "Larger than 1000000 bytes", 1000000},
        {dir / "closed", FileFault::NoPermission, "Permission denied", kNoSizeLimit,
         geteuid() == 0 ? "root reads a file without read permission" : nullptr},
    };
    for (const Case& c : cases) {
        if (c.skip) {
            std::printf("row %s skipped: %s\n", c.path.filename().c_str(), c.skip);
            continue;
        }
        // A reader that waits on the pipe is let go by a writer after the
        // time-out, and fails the row.
        auto done = std::async(std::launch::async, [&c]() -> std::optional<FileError> {
            try {
                ReadFileBytes(c.path, c.limit);
            } catch (const FileError& e) {
                return e;
            }
            return std::nullopt;
        });
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << c.path << " waited";
            const int fd = open(c.path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
        const std::optional<FileError> e = done.get();
        ASSERT_TRUE(e) << c.path << " was read";
        EXPECT_EQ(e->fault(), c.fault) << e->what();
        EXPECT_NE(std::string(e->what()).find(c.words), std::string::npos) << e->what();
        EXPECT_NE(std::string(e->what()).find(c.path.filename().string()), std::string::npos) << e->what();
    }
    EXPECT_EQ(ReadFileBytes(dir / "plain", 1), Bytes{'x'});
}

// A set of files is written whole or not at all.
TEST(AtomicFileSet, WritesANewFolderAndReplacesOldFilesKeepingTheirModes) {
    test::TempDir dir;
    const auto folder = dir / "klm";
    WriteFileSetAtomic(folder, {{"a.klm", Bytes{1}}, {"b.klm", Bytes{2}}});
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"a.klm", "b.klm"}));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"klm"});
    chmod((folder / "a.klm").c_str(), 0640);
    WriteFileAtomic(folder / "other.txt", std::string_view("kept"));
    WriteFileSetAtomic(folder, {{"a.klm", Bytes{3}}, {"b.klm", Bytes{4}}});
    EXPECT_EQ(ReadFileBytes(folder / "a.klm"), Bytes{3});
    EXPECT_EQ(ReadFileBytes(folder / "b.klm"), Bytes{4});
    EXPECT_EQ(ModeOf(folder / "a.klm"), 0640u);
    EXPECT_EQ(ReadFileText(folder / "other.txt"), "kept");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"a.klm", "b.klm", "other.txt"}));
}

// The disk fills up at the third file of the set: none of the set is left,
// the old files are as they were, and a folder that was missing stays so.
TEST(AtomicFileSet, FullDiskLeavesNoneOfTheSet) {
    test::TempDir dir;
    const Bytes small(100, 1), big(200000, 2);
    const std::vector<NamedFile> set = {{"a.klm", small}, {"b.klm", small}, {"c.klm", big}, {"d.klm", small}};
    const auto old = dir / "old";
    fs::create_directories(old);
    WriteFileAtomic(old / "a.klm", std::string_view("old a"));
    for (const fs::path& folder : {old, dir / "new", dir / "new" / "deeper"}) {
        bool thrown = false;
        {
            FileSizeLimit limit(100000);
            try {
                WriteFileSetAtomic(folder, set);
            } catch (const FileError&) {
                thrown = true;
            }
        }
        EXPECT_TRUE(thrown) << folder;
        EXPECT_EQ(ReadFileText(old / "a.klm"), "old a");
        EXPECT_EQ(Entries(old), std::vector<std::string>{"a.klm"});
        EXPECT_FALSE(fs::exists(dir / "new" / "deeper"));
        EXPECT_TRUE(!fs::exists(dir / "new") || Entries(dir / "new").empty());
    }
}

// A read-only file of the set, or a folder without write permission,
// stops the set before anything is written.
TEST(AtomicFileSet, ReadOnlyPlacesStopTheSet) {
    test::TempDir dir;
    const auto folder = dir / "klm";
    WriteFileSetAtomic(folder, {{"a.klm", Bytes{1}}, {"b.klm", Bytes{2}}});
    chmod((folder / "b.klm").c_str(), 0444);
    try {
        WriteFileSetAtomic(folder, {{"a.klm", Bytes{3}}, {"b.klm", Bytes{4}}});
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fault(), FileFault::ReadOnly);
    }
    EXPECT_EQ(ReadFileBytes(folder / "a.klm"), Bytes{1});
    EXPECT_EQ(ReadFileBytes(folder / "b.klm"), Bytes{2});
    chmod((folder / "b.klm").c_str(), 0644);
    chmod(folder.c_str(), 0555);
    EXPECT_THROW(WriteFileSetAtomic(folder, {{"c.klm", Bytes{5}}}), FileError);
    EXPECT_THROW(WriteFileSetAtomic(folder / "inner", {{"c.klm", Bytes{5}}}), FileError);
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"a.klm", "b.klm"}));
    // Below a file there is no folder to make.
    EXPECT_THROW(WriteFileSetAtomic(folder / "a.klm" / "x", {{"c.klm", Bytes{5}}}), FileError);
}

TEST(Folders, CaseBlindLookup) {
    test::TempDir dir;
    WriteFileAtomic(dir / "Malmo.KLM", std::string_view("x"));
    WriteFileAtomic(dir / "Växjö.klm", std::string_view("x"));
    WriteFileAtomic(dir / "notes.txt", std::string_view("x"));
    fs::create_directories(dir / "Klimat");
    WriteFileAtomic(dir / "Klimat" / "Lund.CLM", std::string_view("x"));

    auto m = FindFileIgnoreCase(dir.path(), "malmo.klm");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->filename(), "Malmo.KLM");
    EXPECT_TRUE(FindFileIgnoreCase(dir.path(), "VÄXJÖ.KLM"));
    EXPECT_FALSE(FindFileIgnoreCase(dir.path(), "umea.klm"));

    auto klm = FindFilesMatching(dir.path(), "*.klm");
    ASSERT_EQ(klm.size(), 2u);
    EXPECT_EQ(klm[0].filename(), "Malmo.KLM");

    auto lund = ResolvePathIgnoreCase(dir.path(), "klimat/lund.clm");
    ASSERT_TRUE(lund);
    EXPECT_EQ(lund->filename(), "Lund.CLM");
}

TEST(Folders, Wildcards) {
    struct { const char* pattern; const char* name; bool match; } cases[] = {
        {"*.CLM", "lund.clm", true},     {"*.CLM", "lund.clm.bak", false}, {"Taxa_Fav_??.ftx", "taxa_fav_07.FTX", true},
        {"Taxa_Fav_??.ftx", "Taxa_Fav_7.ftx", false}, {"*", "anything", true}, {"*.*", "README", true},
        {"a*b*c", "aXXbYYc", true},      {"a*b*c", "aXXbYY", false},       {"", "", true},
    };
    for (auto c : cases) EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Folders, StoredPathsTakeBothSeparators) {
    EXPECT_EQ(PathFromStored("Klimat\\Sverige\\Lund.clm"), fs::path("Klimat/Sverige/Lund.clm"));
    EXPECT_EQ(PathToStored(fs::path("a/b/c.kd7")), "a/b/c.kd7");
}

TEST(Folders, UserFoldersFollowXdg) {
    setenv("XDG_CONFIG_HOME", "/tmp/kd7-xdg-config", 1);
    setenv("XDG_DATA_HOME", "/tmp/kd7-xdg-data", 1);
    EXPECT_EQ(UserConfigFolder(), fs::path("/tmp/kd7-xdg-config/kd7"));
    EXPECT_EQ(UserDataFolder(), fs::path("/tmp/kd7-xdg-data/kd7"));
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(FreeDiskSpace(TempFolder()).has_value());
}
