// The lock of a file several instances write: one holder at a time, every
// name of a file one lock, nothing left behind, and writers in separate
// processes that read, change and write back one file lose nothing.
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
    EXPECT_FALSE(FileLock::Take(tmp / "missing" / "book.xlsx", milliseconds(0), &why));
    EXPECT_EQ(why, FileLock::Failure::NoAccess);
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
