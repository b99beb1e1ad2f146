// The rules of the language choice and of the missing-file dialog.
#include "settings/StartChoices.h"

#include "platform/AtomicFile.h"

#include <TempDir.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TEST(LanguageChoice, LanguagesOfAFolderAndTheirFlags) {
    test::TempDir tmp;
    for (const char* f : {"Svenska.cod", "English.COD", "notes.txt", "Deutsch.cod.bak"})
        WriteFileAtomic(tmp.path() / f, std::string("x"));
    fs::create_directories(tmp.path() / "Folder.cod");
    EXPECT_EQ(LanguageFilesIn(tmp.path()), (std::vector<std::string>{"English", "Svenska"}));
    EXPECT_TRUE(LanguageFilesIn(tmp.path() / "none").empty());
    struct Row {
        const char* language;
        int flag;
    } rows[] = {{"Svenska", 1}, {"SVENSKA", 1}, {"swedish", 1}, {"Deutsch", 2}, {"English", 0}, {"Eesti", 0}, {"", 0}};
    for (const Row& r : rows) EXPECT_EQ(LanguageFlag(r.language), r.flag) << r.language;
}

TEST(LanguageChoice, TypedFolderCutsAFileNameBack) {
    test::TempDir tmp;
    fs::create_directories(tmp.path() / "lang");
    WriteFileAtomic(tmp.path() / "lang" / "Svenska.cod", std::string("x"));
    EXPECT_EQ(TypedFolder((tmp.path() / "lang").string()), tmp.path() / "lang");
    EXPECT_EQ(TypedFolder((tmp.path() / "lang").string() + "/"), tmp.path() / "lang");
    EXPECT_EQ(TypedFolder((tmp.path() / "lang" / "Svenska.cod").string()), tmp.path() / "lang");
    EXPECT_EQ(TypedFolder((tmp.path() / "nowhere").string()), std::nullopt);
    EXPECT_EQ(TypedFolder(""), std::nullopt);
}

TEST(MissingFile, BestMatchingFile) {
    const std::string sought = "Data Svenska.KD7HPData";
    EXPECT_EQ(BestFileMatch({"Data English.KD7HPData", "Data Svenska.KD7HPData"}, sought), "Data Svenska.KD7HPData");
    // Five leading characters shared.
    EXPECT_EQ(BestFileMatch({"Climate.txt", "Data English.KD7HPData"}, sought), "Data English.KD7HPData");
    // Any case; the first file on a tie.
    EXPECT_EQ(BestFileMatch({"data svenska.kd7hpdata", "x"}, sought), "data svenska.kd7hpdata");
    EXPECT_EQ(BestFileMatch({"a", "b"}, sought), "a");
    EXPECT_EQ(BestFileMatch({}, sought), std::nullopt);
}

}  // namespace
}  // namespace kd7
