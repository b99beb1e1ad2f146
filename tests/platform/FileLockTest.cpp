// The lock of a file several instances write: one holder at a time, every
// name of a file one lock, nothing left behind, and writers in separate
// processes that read, change and write back one file lose nothing.
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

TEST(FileLock, OneHolderAtATimeAndEveryNameOfAFileIsOneLock) {
    test::TempDir tmp;
    const fs::path book = tmp / "book.xlsx";
    std::ofstream(book) << "x";
    fs::create_symlink(book, tmp / "link.xlsx");
    {
        std::optional<FileLock> held = FileLock::Take(book, milliseconds(0));
        ASSERT_TRUE(held);
        EXPECT_TRUE(fs::exists(held->lockFile()));
        // Not a second time, also not through a link or another spelling.
        for (const fs::path& name : {book, tmp / "link.xlsx", tmp.path() / "." / "book.xlsx"}) {
            FileLock::Failure why = FileLock::Failure::NoAccess;
            EXPECT_FALSE(FileLock::Take(name, milliseconds(0), &why)) << name;
            EXPECT_EQ(why, FileLock::Failure::Busy) << name;
        }
        // Another file of the folder has a lock of its own.
        EXPECT_TRUE(FileLock::Take(tmp / "other.xlsx", milliseconds(0)));
    }
    // Given back: no lock file is left and the next writer takes it.
    EXPECT_FALSE(fs::exists(LockFileOf(book)));
    EXPECT_TRUE(FileLock::Take(book, milliseconds(0)));
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 2);
}

TEST(FileLock, AFolderThatCannotHoldTheLockFileIsNoAccess) {
    test::TempDir tmp;
    FileLock::Failure why = FileLock::Failure::Busy;
    int error = 0;
    EXPECT_FALSE(FileLock::Take(tmp / "missing" / "book.xlsx", milliseconds(0), &why, &error));
    EXPECT_EQ(why, FileLock::Failure::NoAccess);
    EXPECT_EQ(error, ENOENT);
    // Below a file: no folder at all.
    std::ofstream(tmp / "plain") << "x";
    EXPECT_FALSE(FileLock::Take(tmp / "plain" / "book.xlsx", milliseconds(0), &why, &error));
    EXPECT_EQ(error, ENOTDIR);
}

// A failure is told by its real cause: a missing folder, one that cannot be
// written, or the system's reason (a full disk, no descriptors left), not
// every one as a missing folder.
TEST(FileLock, AFailureNamesItsCause) {
    struct Case {
        FileLock::Failure failure;
        int error;
        int text;
    };
    const Case cases[] = {
        {FileLock::Failure::Busy, 0, 15009},          {FileLock::Failure::NoAccess, ENOENT, 19362},
        {FileLock::Failure::NoAccess, ENOTDIR, 19362}, {FileLock::Failure::NoAccess, EACCES, 19363},
        {FileLock::Failure::NoAccess, EROFS, 19363},   {FileLock::Failure::NoAccess, ENOSPC, 19364},
        {FileLock::Failure::NoAccess, EMFILE, 19364},  {FileLock::Failure::NoAccess, ENAMETOOLONG, 19364},
    };
    for (const Case& c : cases) EXPECT_EQ(LockFailureWordingOf(c.failure, c.error).text, c.text) << c.error;
}

// Every name the file system takes gets a lock file it takes too: names of
// 250 to 255 bytes (the lock's ".….lock" would be 6 more), one lock each,
// two long names alike in their start apart, nothing left behind.
TEST(FileLock, ALockFitsEveryNameTheFileSystemTakes) {
    test::TempDir tmp;
    for (std::size_t n : {240u, 249u, 250u, 252u, 255u}) {
        SCOPED_TRACE(n);
        const std::string name = std::string(n - 5, 'a') + ".xlsx";
        const fs::path book = tmp / name;
        std::ofstream(book) << "x";
        ASSERT_TRUE(fs::exists(book));
        int error = -1;
        std::optional<FileLock> held = FileLock::Take(book, milliseconds(0), nullptr, &error);
        ASSERT_TRUE(held) << std::strerror(error);
        EXPECT_LE(held->lockFile().filename().string().size(), 255u);
        EXPECT_EQ(held->lockFile().parent_path(), fs::weakly_canonical(tmp.path()));
        EXPECT_FALSE(FileLock::Take(book, milliseconds(0)));
        // Another long name with the same start locks apart.
        const fs::path other = tmp / ("b" + std::string(n - 6, 'a') + ".xlsx");
        const fs::path twin = tmp / (std::string(n - 6, 'a') + "b.xlsx");
        EXPECT_TRUE(FileLock::Take(twin, milliseconds(0)));
        EXPECT_TRUE(FileLock::Take(other, milliseconds(0)));
        held.reset();
        fs::remove(book);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.path()), fs::directory_iterator()), 0);
    // A name of UTF-8 letters is cut between letters, not inside one.
    std::string letters;
    while (letters.size() < 250) letters += "\xC3\xA5";  // å
    const fs::path file = tmp / letters;
    const std::string lock = LockFileOf(file).filename().string();
    EXPECT_LE(lock.size(), 255u);
    EXPECT_EQ(lock.find("\xC3~"), std::string::npos);
}

// Processes that each add a line to one file, rounds bounded in count: with
// the lock every line is kept (without it the read-change-write of one loses
// the other's).
TEST(FileLock, WritersInSeveralProcessesKeepEveryChange) {
    test::TempDir tmp;
    const fs::path file = tmp / "runs.txt";
    WriteFileAtomic(file, std::string());
    constexpr int kProcesses = 4, kRounds = 25;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failed = 0;
            for (int r = 0; r < kRounds; ++r) {
                std::optional<FileLock> lock = FileLock::Take(file, std::chrono::minutes(5));
                if (!lock) { ++failed; continue; }
                const std::string before = ReadFileText(file);
                WriteFileAtomic(file, before + std::to_string(p) + "\n");
            }
            ::_exit(failed);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string all = ReadFileText(file);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), kProcesses * kRounds);
    EXPECT_FALSE(fs::exists(LockFileOf(file)));
}

}  // namespace
}  // namespace kd7
