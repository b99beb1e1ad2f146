#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace kd7;
namespace fs = std::filesystem;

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

TEST(AtomicFile, FailedWriteLeavesOldFileIntact) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    test::TempDir dir;
    auto f = dir / "keep.kd7";
    WriteFileAtomic(f, std::string_view("old contents"));
    ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
    EXPECT_THROW(WriteFileAtomic(f, std::string_view("new")), FileError);
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(ReadFileText(f), "old contents");
}

TEST(AtomicFile, FailedRenameLeavesOldFileIntact) {
    // A folder in the way of the rename makes the last step fail, as root too.
    test::TempDir dir;
    auto target = dir / "busy";
    fs::create_directories(target / "inside");
    EXPECT_THROW(WriteFileAtomic(target, std::string_view("x")), FileError);
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    int n = 0;
    for (auto& e : fs::directory_iterator(dir.path())) { (void)e; ++n; }
    EXPECT_EQ(n, 1);  // the temporary file was removed
}

TEST(AtomicFile, MissingFileIsReported) {
    test::TempDir dir;
    EXPECT_THROW(ReadFileBytes(dir / "none.kd7"), FileError);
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
