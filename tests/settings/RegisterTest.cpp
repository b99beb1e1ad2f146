/*
 * Checks how settings are written, read and deleted through Register, on a registry kept in a
 * temporary directory. Some tests also go to the Registry object underneath, to store raw values
 * or to ask whether a key exists. The transfer tests move one variable at a time under the program
 * key, and the scripted dialogs record what the user would be told, so both the wanted messages
 * and silence can be checked.
 */
#include "platform/Registry.h"
#include "settings/Register.h"
#include "settings/language/Language.h"

#include <gtest/gtest.h>

#include "LanguageWords.h"
#include "TempDir.h"

#include <filesystem>

using namespace kd7;

namespace {

// The order of the members matters: registry needs the directory's path, and reg is built from
// registry and ui, so each must exist before the next.
struct Fixture {
    test::TempDir dir;
    Registry registry{dir.path()};
    ScriptedUserDialogs ui;
    Register reg{registry, ui};
};

constexpr auto HKCU = Register::HKEY_CURRENT_USER;

}  // namespace

TEST(Register, ValuesOfTheirOwnKindOnly) {
    Fixture f;
    f.reg.SetRegString(HKCU, "Software\\Test", "Text", "5");
    f.reg.SetRegLong(HKCU, "Software\\Test", "Number", 42);
    EXPECT_EQ(f.reg.GetRegString(HKCU, "Software\\Test", "Text"), "5");
    // Reading never converts between kinds; a value of the other kind gives the same answer as a
    // missing one, 0 or an empty text.
    EXPECT_EQ(f.reg.GetRegLong(HKCU, "Software\\Test", "Text"), 0);  // a text, even "5", is no number
    EXPECT_EQ(f.reg.GetRegString(HKCU, "Software\\Test", "Number"), "");
    EXPECT_EQ(f.reg.GetRegLong(HKCU, "Software\\Test", "Number"), 42);
    EXPECT_EQ(f.reg.GetRegString(HKCU, "Software\\Missing", "Text"), "");
    EXPECT_EQ(f.reg.GetRegLong(HKCU, "Software\\Test", "Missing"), 0);
    f.reg.SetRegLong(HKCU, "Software\\Test", "Negative", -7);
    EXPECT_EQ(f.reg.GetRegLong(HKCU, "Software\\Test", "Negative"), -7);
    // A text stored with a terminating zero reads up to it; without, whole.
    f.registry.setString(Hive::CurrentUser, "Software\\Test", "Zero", std::string("abc\0def", 7));
    // The value was stored with its length, 7, because a plain literal would end at the zero and
    // nothing after it would be tested.
    EXPECT_EQ(f.reg.GetRegString(HKCU, "Software\\Test", "Zero"), "abc");
    // Roots that are not kept here read as missing and take no writes.
    f.reg.SetRegString(Register::HKEY_USERS, "S", "N", "x");
    EXPECT_EQ(f.reg.GetRegString(Register::HKEY_USERS, "S", "N"), "");
    f.reg.SetRegString(Register::HKEY_LOCAL_MACHINE, "Software\\M", "N", "m");
    EXPECT_EQ(f.reg.GetRegString(Register::HKEY_LOCAL_MACHINE, "Software\\M", "N"), "m");
}

TEST(Register, DeleteKeyLeavesKeysWithSubKeys) {
    Fixture f;
    f.reg.SetRegString(HKCU, "Software\\A\\B", "N", "x");
    // A key with sub-keys is left alone without an error, so a tree has to be deleted from its
    // innermost key outwards.
    f.reg.DeleteRegKey(HKCU, "Software\\A");
    EXPECT_EQ(f.reg.GetRegString(HKCU, "Software\\A\\B", "N"), "x");
    f.reg.DeleteRegKey(HKCU, "Software\\A\\B");
    EXPECT_EQ(f.reg.GetRegString(HKCU, "Software\\A\\B", "N"), "");
    // An empty text alone can't tell a missing key from a missing value, so the key itself is
    // asked for.
    EXPECT_FALSE(f.registry.keyExists(Hive::CurrentUser, "Software\\A\\B"));
    f.reg.DeleteRegKey(HKCU, "Software\\A");
    EXPECT_FALSE(f.registry.keyExists(Hive::CurrentUser, "Software\\A"));
    f.reg.DeleteRegKey(HKCU, "Software\\Never");  // nothing happens
}

TEST(Register, TransferOfOneSettingUnderTheProgramKey) {
    Fixture f;
    std::string lang = "SVENSKA";
    std::int32_t count = 12;
    f.reg.Transfer_One_FromTo_Reg("Save", &lang, "String", "DefinedLanguage");
    f.reg.Transfer_One_FromTo_Reg("Save", &count, "Long", "RecentCount");
    // The path is written out here instead of using ProgramKey, so a change of where settings are
    // kept shows up.
    EXPECT_TRUE(f.registry.keyExists(Hive::CurrentUser, "Software\\Halvmark\\KD7_2017"));  // created with its parents
    EXPECT_EQ(f.reg.GetRegString(HKCU, Register::ProgramKey, "DefinedLanguage"), "SVENSKA");
    EXPECT_EQ(f.reg.GetRegLong(HKCU, Register::ProgramKey, "RecentCount"), 12);
    std::string back;
    std::int32_t n = 0;
    f.reg.Transfer_One_FromTo_Reg("Read", &back, "String", "DefinedLanguage");
    f.reg.Transfer_One_FromTo_Reg("Read", &n, "Long", "RecentCount");
    EXPECT_EQ(back, "SVENSKA");
    EXPECT_EQ(n, 12);
    // A missing setting replaces the caller's default.
    std::string def = "ENGLISH";
    // The 5 is overwritten with 0, so a caller that wants a default must apply it after the read,
    // not before.
    std::int32_t defN = 5;
    f.reg.Transfer_One_FromTo_Reg("Read", &def, "String", "Nothing");
    f.reg.Transfer_One_FromTo_Reg("Read", &defN, "Long", "Nothing");
    EXPECT_EQ(def, "");
    EXPECT_EQ(defN, 0);
    EXPECT_TRUE(f.ui.said().empty());
}

TEST(Register, TransferWordsAreExact) {
    Fixture f;
    std::string v = "x";
    f.reg.Transfer_One_FromTo_Reg("save", &v, "String", "A");
    f.reg.Transfer_One_FromTo_Reg("Save", &v, "string", "A");
    f.reg.Transfer_One_FromTo_Reg("Read", &v, "Integer", "A");
    EXPECT_EQ(v, "x");
    // A refused save stops before anything is written: not even the program key is created.
    EXPECT_FALSE(f.registry.keyExists(Hive::CurrentUser, Register::ProgramKey));
    EXPECT_EQ(f.ui.messages(), (std::vector<std::string>{"Error in Transfer_One_FromTo_Reg Direction=save",
                                                         "Error printing in Transfer_One_FromTo_Reg Types=string",
                                                         "Error reading in Transfer_One_FromTo_Reg Types=Integer"}));
}

// A wrong transfer is told in the program's language, read from the shipped
// language files; the routine's name and the wrong word stay as they stand.
TEST(Register, AWrongTransferIsToldInTheLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::string> said;
    } kLanguages[] = {
        {"english.cod", test::ShownLanguage::English,
         {"Error in Transfer_One_FromTo_Reg Direction=save", "Error printing in Transfer_One_FromTo_Reg Types=string",
          "Error reading in Transfer_One_FromTo_Reg Types=Integer"}},
        {"svenska.cod", test::ShownLanguage::Swedish,
         {"Fel i Transfer_One_FromTo_Reg Direction=save", "Fel vid skrivning i Transfer_One_FromTo_Reg Types=string",
          "Fel vid läsning i Transfer_One_FromTo_Reg Types=Integer"}},
    };
    for (const auto& l : kLanguages) {
        SCOPED_TRACE(l.file);
        Language language;
        std::string file = l.file;
        // The result 2 is required before going on, since the messages below can only be compared
        // once the language file is loaded.
        ASSERT_EQ(language.SetLanguage(file, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
        test::TempDir dir;
        Registry registry{dir.path()};
        ScriptedUserDialogs ui;
        // The text function holds language by reference, so language must be declared before reg
        // and outlive it.
        Register reg(registry, ui, [&language](int n) { return language.Strings(n); });
        std::string v = "x";
        reg.Transfer_One_FromTo_Reg("save", &v, "String", "A");
        reg.Transfer_One_FromTo_Reg("Save", &v, "string", "A");
        reg.Transfer_One_FromTo_Reg("Read", &v, "Integer", "A");
        EXPECT_EQ(v, "x");
        EXPECT_EQ(ui.messages(), l.said);
        std::vector<test::ShownText> shown;
        for (const std::string& m : ui.messages()) shown.push_back({"message", m});
        // The routine's name and the words it was given ("save" …) are names.
        EXPECT_EQ(test::ForeignTexts(shown, l.shown, {"Transfer_One_FromTo_Reg", "Direction=save", "Types=string"}),
                  std::vector<std::string>{});
    }
}

TEST(Register, TemporaryFolder) {
    const std::string t = Register::TempDir();
    // This must stop the test, because back() on an empty string is undefined.
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back(), '/');
}

// A stored setting that does not fit its variable (a damaged or hand-edited
// registry file) reads as 0, as a missing one does, instead of ending the start.
TEST(Register, SettingsBeyondTheirVariablesRangeReadAsZero) {
    Fixture f;
    struct Case {
        const char* text;
        std::int32_t asLong;
        std::int16_t asInteger;
    };
    const Case cases[] = {
        {"1e9999", 0, 0},          // beyond the number range
        {"-1e9999", 0, 0},
        {"3000000000", 0, 0},      // beyond a Long
        {"40000", 40000, 0},       // a Long, beyond an Integer
        {"-32768", -32768, -32768},
        {"12", 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The number is stored as text and read with the type "String" into number variables. Here
        // the transfer does convert, unlike GetRegLong, which gives 0 for a text.
        f.reg.SetRegString(HKCU, Register::ProgramKey, "Text", c.text);
        // Both variables start at 7, a value no case expects, so a result of 0 shows that the read
        // really wrote it.
        std::int32_t l = 7;
        std::int16_t i = 7;
        EXPECT_NO_THROW(f.reg.Transfer_One_FromTo_Reg("Read", &l, "String", "Text"));
        EXPECT_NO_THROW(f.reg.Transfer_One_FromTo_Reg("Read", &i, "String", "Text"));
        EXPECT_EQ(l, c.asLong);
        EXPECT_EQ(i, c.asInteger);
    }
    // The same rule holds for a stored number: 100000 is above 32767, the largest 16-bit value,
    // and must become 0, not the -31072 that keeping the low 16 bits would give.
    f.reg.SetRegLong(HKCU, Register::ProgramKey, "Number", 100000);
    std::int16_t i = 7;
    EXPECT_NO_THROW(f.reg.Transfer_One_FromTo_Reg("Read", &i, "Long", "Number"));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(f.ui.said().empty());
}
