#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {
const char* kKey = "Software\\Halvmark\\KD7_2017";
}

TEST(Registry, ValuesRoundTripThroughDisk) {
    test::TempDir dir;
    {
        Registry reg(dir.path());
        reg.setString(Hive::CurrentUser, kKey, "Ini_Dir", "/home/user/KD7 \"data\"\\\nåäö");
        reg.setDword(Hive::CurrentUser, kKey, "Count", -12);
        reg.setString(Hive::LocalMachine, kKey, "Ini_Dir", "machine");
    }
    Registry again(dir.path());
    EXPECT_EQ(again.getString(Hive::CurrentUser, kKey, "Ini_Dir"), "/home/user/KD7 \"data\"\\\nåäö");
    EXPECT_EQ(again.getDword(Hive::CurrentUser, kKey, "Count"), -12);
    EXPECT_EQ(again.getString(Hive::CurrentUser, kKey, "Count"), "-12");
    EXPECT_EQ(again.getString(Hive::LocalMachine, kKey, "Ini_Dir"), "machine");
    EXPECT_EQ(again.getString(Hive::ClassesRoot, kKey, "Ini_Dir"), "");
}

TEST(Registry, MissingValuesReadAsEmptyOrZero) {
    test::TempDir dir;
    Registry reg(dir.path());
    EXPECT_EQ(reg.getString(Hive::CurrentUser, "Software\\None", "X"), "");
    EXPECT_EQ(reg.getDword(Hive::CurrentUser, "Software\\None", "X"), 0);
    EXPECT_FALSE(reg.keyExists(Hive::CurrentUser, "Software\\None"));
    reg.setString(Hive::CurrentUser, kKey, "Text", "42 kW");
    EXPECT_EQ(reg.getDword(Hive::CurrentUser, kKey, "Text"), 42);
}

TEST(Registry, KeysAndNamesAreCaseBlindAndKeepTheirCase) {
    test::TempDir dir;
    Registry reg(dir.path());
    reg.setDword(Hive::CurrentUser, kKey, "DefinedLanguage", 1);
    EXPECT_EQ(reg.getDword(Hive::CurrentUser, "software/HALVMARK/kd7_2017/", "definedlanguage"), 1);
    reg.setDword(Hive::CurrentUser, "SOFTWARE\\halvmark\\kd7_2017", "DEFINEDLANGUAGE", 2);
    EXPECT_EQ(reg.valueNames(Hive::CurrentUser, kKey), std::vector<std::string>{"DEFINEDLANGUAGE"});
    EXPECT_EQ(reg.subKeys(Hive::CurrentUser, "Software\\Halvmark"), std::vector<std::string>{"KD7_2017"});
    EXPECT_TRUE(reg.keyExists(Hive::CurrentUser, "Software"));  // parents exist with their children
}

TEST(Registry, DeleteKeyTakesSubkeysOnly) {
    test::TempDir dir;
    Registry reg(dir.path());
    reg.setDword(Hive::CurrentUser, "Software\\Halvmark\\KD7_2015\\Recent", "N", 1);
    reg.setDword(Hive::CurrentUser, "Software\\Halvmark\\KD7_2015", "A", 1);
    reg.setDword(Hive::CurrentUser, "Software\\Halvmark\\KD7_20150", "B", 1);  // shares a prefix
    reg.setDword(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017", "C", 1);
    EXPECT_TRUE(reg.deleteKey(Hive::CurrentUser, "software\\halvmark\\kd7_2015"));
    EXPECT_FALSE(reg.deleteKey(Hive::CurrentUser, "software\\halvmark\\kd7_2015"));
    Registry again(dir.path());
    EXPECT_FALSE(again.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2015\\Recent"));
    EXPECT_FALSE(again.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2015"));
    EXPECT_EQ(again.getDword(Hive::CurrentUser, "Software\\Halvmark\\KD7_20150", "B"), 1);
    EXPECT_EQ(again.subKeys(Hive::CurrentUser, "Software\\Halvmark"),
              (std::vector<std::string>{"KD7_20150", "KD7_2017"}));
    again.deleteValue(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017", "C");
    EXPECT_FALSE(again.valueExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017", "C"));
}

TEST(Registry, DamagedHiveReadsAsEmpty) {
    test::TempDir dir;
    {
        Registry reg(dir.path());
        reg.setDword(Hive::CurrentUser, kKey, "A", 5);
    }
    Registry probe(dir.path());
    WriteFileAtomic(probe.hiveFile(Hive::CurrentUser), std::string_view("KD7 registry hive 1\n[unclosed\n"));
    probe.reload();
    EXPECT_EQ(probe.getDword(Hive::CurrentUser, kKey, "A"), 0);
    for (const char* bad : {"", "wrong header\n", "KD7 registry hive 1\n\"v\"=dword:1\n",
                            "KD7 registry hive 1\n[k]\n\"v\"=dword:x\n", "KD7 registry hive 1\n[k]\n\"v\"=sz:\"open\n"})
        EXPECT_THROW(Registry::Parse(bad), FormatError) << bad;
}
