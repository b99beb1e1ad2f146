// The rules of the language choice and of the missing-file dialog.
#include "settings/startup/StartChoices.h"

#include "platform/AtomicFile.h"
#include "platform/Registry.h"
#include "settings/Register.h"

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

TEST(MissingFile, UnknownLanguagesAreLogged) {
    test::TempDir tmp;
    const fs::path data = tmp.path() / "data";  // made by the first line
    for (const char* known : {"SVENSKA", "Swedish", "english", "Deutsch"})
        EXPECT_FALSE(LogUnknownLanguage(data, "2026/12/18", known)) << known;
    EXPECT_FALSE(fs::exists(data / "Language_Error.Err"));
    EXPECT_TRUE(LogUnknownLanguage(data, "2026/12/18", "Suomi"));
    EXPECT_TRUE(LogUnknownLanguage(data, "2026/12/19", "Eesti"));
    EXPECT_EQ(ReadFileText(data / "Language_Error.Err"),
              "2026/12/18 No knowledge of you language:Suomi\n2026/12/19 No knowledge of you language:Eesti\n");
    // A log that cannot be written does not stop anything.
    WriteFileAtomic(tmp.path() / "file", std::string("x"));
    EXPECT_TRUE(LogUnknownLanguage(tmp.path() / "file", "2026/12/18", "Suomi"));
}

TEST(MissingFile, ResetFindsOnlyTheProgramsOwnSettings) {
    test::TempDir tmp;
    Registry reg(tmp.path() / "registry");
    const fs::path config = tmp.path() / "config";
    fs::create_directories(config);
    WriteFileAtomic(config / "kd7.ini", std::string("x"));
    WriteFileAtomic(config / "other.ini", std::string("x"));
    reg.setString(Hive::CurrentUser, Register::ProgramKey, "Language", "svenska");
    reg.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_2012", "Language", "svenska");
    reg.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_2012\\Sub", "X", "1");
    reg.setString(Hive::CurrentUser, "Software\\Halvmark\\OtherProgram", "Keep", "1");
    reg.setString(Hive::LocalMachine, "Software\\Halvmark\\KD7_2017", "Keep", "1");

    const OwnSettings edition = FindOwnSettings(reg, config, false);
    EXPECT_EQ(edition.registryKeys, std::vector<std::string>{Register::ProgramKey});
    EXPECT_EQ(edition.files, std::vector<fs::path>{config / "kd7.ini"});
    const std::string list = OwnSettingsList(edition, reg);
    // Linux has no registry: the user's settings file is named, with the edition's section.
    EXPECT_NE(list.find(reg.hiveFile(Hive::CurrentUser).string() + " (KD7_2017)"), std::string::npos) << list;
    EXPECT_EQ(list.find("HKEY_CURRENT_USER\\"), std::string::npos) << list;
    EXPECT_NE(list.find("kd7.ini"), std::string::npos) << list;

    const OwnSettings all = FindOwnSettings(reg, config, true);
    EXPECT_EQ(all.registryKeys,
              (std::vector<std::string>{"Software\\Halvmark\\KD7_2012", "Software\\Halvmark\\KD7_2017"}));
    DeleteOwnSettings(reg, all);
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser, Register::ProgramKey));
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2012"));
    // Another program of the maker and the machine-wide keys stay.
    EXPECT_TRUE(reg.keyExists(Hive::CurrentUser, "Software\\Halvmark\\OtherProgram"));
    EXPECT_TRUE(reg.keyExists(Hive::LocalMachine, "Software\\Halvmark\\KD7_2017"));
    EXPECT_FALSE(fs::exists(config / "kd7.ini"));
    EXPECT_TRUE(fs::exists(config / "other.ini"));
    // Deleting again passes over what is gone; nothing left to list.
    DeleteOwnSettings(reg, all);
    const OwnSettings none = FindOwnSettings(reg, config, true);
    EXPECT_TRUE(none.registryKeys.empty());
    EXPECT_TRUE(none.files.empty());
}

}  // namespace
}  // namespace kd7
