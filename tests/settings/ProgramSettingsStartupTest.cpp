#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "settings/Register.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include "SettingsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kd7;
using kd7::test::SettingsMachine;

namespace {

bool Said(const ScriptedUserDialogs& ui, std::string_view kind) {
    for (const auto& s : ui.said())
        if (s.kind == kind) return true;
    return false;
}

}  // namespace

TEST(SettingsStartup, FirstStartMakesTheStandardFileAndASecondStartReadsIt) {
    SettingsMachine m;
    auto first = m.settings();
    ASSERT_TRUE(first->Initialize(""));
    const auto ini = m.config / "KD7.INI";
    ASSERT_TRUE(std::filesystem::exists(ini));
    EXPECT_TRUE(Said(m.ui, "choose"));  // the first-start window
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "FirstDate"), "2026/12/18");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "Ini_Dir2007"), PathToStored(m.config));
    EXPECT_EQ(first->FirstDate, "2026/12/18");
    // The settings folder is the user's, also as the "Ini" entry the registry keeps.
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "Ini_Dir"), PathToStored(m.config));
    EXPECT_EQ(first->Language().Strings(13), "The OK button");
    EXPECT_EQ(first->Adress().Language()->FileName, "english.cod");
    EXPECT_EQ(first->BlanketHeader(6), "Head 6");  // the header is set up last
    EXPECT_TRUE(m.ui.messages().empty());
    const std::string standard = ReadFileText(ini);

    // The user changes settings; the main window writes them at exit.
    first->SKALA = 4;
    first->Language().SetDefinedLanguage("Svenska");
    first->SaveIniFile();
    m.ui.clear();

    auto second = m.settings();
    ASSERT_TRUE(second->Initialize(""));
    EXPECT_FALSE(Said(m.ui, "choose"));
    EXPECT_EQ(second->SKALA, 4);
    EXPECT_EQ(second->DefinedLanguage(), "Svenska");
    EXPECT_EQ(second->Language().Strings(13), "Knappen OK");
    EXPECT_EQ(second->FirstDate, "2026/12/18");
    // A language the program knows is no language error: no line per start.
    std::error_code ec;
    EXPECT_FALSE(std::filesystem::exists(m.data / "Language_Error.Err", ec))
        << ReadFileText(m.data / "Language_Error.Err");

    // "reset" in any case: registry key and settings file go, then a first start.
    m.ui.clear();
    auto third = m.settings();
    ASSERT_TRUE(third->Initialize("ReSeT"));
    EXPECT_TRUE(Said(m.ui, "choose"));
    EXPECT_EQ(third->SKALA, 0);
    EXPECT_EQ(ReadFileText(ini), standard);
}

TEST(SettingsStartup, SwedishLocaleLoadsTheSwedishFile) {
    SettingsMachine m(true, "sv_SE.UTF-8");
    auto s = m.settings();
    // Decimal sign "," and thousands separator " ": no question.
    ASSERT_TRUE(s->Initialize(""));
    EXPECT_EQ(s->DefinedLanguage(), "Svenska");
    EXPECT_EQ(s->Language().Strings(1476), "Fläktar");
    EXPECT_EQ(s->SCURRENCY, "kr");
    EXPECT_EQ(s->AlternativeDecimalSign, ".");
    EXPECT_FALSE(Said(m.ui, "ask"));
}

TEST(SettingsStartup, EndingAtTheFirstStartWindow) {
    SettingsMachine m;
    m.ui.scriptText("1");  // "End KD7"
    auto s = m.settings();
    EXPECT_FALSE(s->Initialize(""));
    EXPECT_FALSE(std::filesystem::exists(m.config / "KD7.INI"));
}

TEST(SettingsStartup, MissingLanguageFilesAreReportedAndStartUpGoesOn) {
    SettingsMachine m(false);
    auto s = m.settings();
    ASSERT_TRUE(s->Initialize(""));
    EXPECT_EQ(m.ui.messages(),
              std::vector<std::string>{"Can't find the file English.cod that's include the textstrings for KD7"});
    EXPECT_EQ(s->Language().Strings(12), "<12>");
    EXPECT_TRUE(std::filesystem::exists(m.config / "KD7.INI"));
}

// A damaged language file in the folder is told, and so is the file the
// program wanted but could not load.
TEST(SettingsStartup, ADamagedLanguageFileIsToldWithTheWantedOne) {
    SettingsMachine m(false);
    WriteFileAtomic(m.program / "language" / "deutsch.cod", std::string("12\tnothing of a language file\n"));
    auto s = m.settings();
    ASSERT_TRUE(s->Initialize(""));
    const auto said = m.ui.messages();
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.front(), "Fault Languagefile");
    EXPECT_EQ(said.back(), "Can't find the file English.cod that's include the textstrings for KD7");
    EXPECT_EQ(s->Language().Strings(12), "<12>");
}

TEST(SettingsStartup, AFailingStepAsksWhetherToGoOn) {
    for (int answer : {AnswerYes, AnswerNo}) {
        SettingsMachine m;
        // A folder where the settings file should be: writing it fails in step 6.
        std::filesystem::create_directories(m.config / "KD7.INI");
        m.ui.scriptText("0");  // first-start window: go on
        m.ui.scriptAnswer(answer);
        auto s = m.settings();
        EXPECT_EQ(s->Initialize(""), answer == AnswerYes);
        bool asked = false;
        for (const auto& said : m.ui.said())
            if (said.kind == "ask" && said.title == "ERROR" &&
                said.text.find(") in reading reg step 6. Do you whant to continue?") != std::string::npos)
                asked = true;
        EXPECT_TRUE(asked);
    }
}

// Settings of a machine whose decimal sign and thousands separator are both ",".
std::unique_ptr<ProgramSettings> WithEqualSigns(SettingsMachine& m) {
    auto env = m.env();
    env.locale.DecimalSign = ",";
    env.locale.ThousandSign = ",";
    return std::make_unique<ProgramSettings>(env);
}

TEST(SettingsStartup, SameDecimalAndThousandsSignAsksOnce) {
    SettingsMachine m;
    auto owned = WithEqualSigns(m);
    ProgramSettings& s = *owned;
    m.ui.scriptAnswer(AnswerYes);
    s.CheckNumSign();
    EXPECT_EQ(s.DecimalSign, ",");
    EXPECT_EQ(s.ThousandSign, " ");
    EXPECT_EQ(s.AlternativeDecimalSign, ".");
    // The program's own copy changes; the system's settings are left alone.
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, "Control Panel\\International", "sThousand"), "");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, "Control Panel\\International", "sDecimal"), "");
    ASSERT_EQ(m.ui.said().size(), 1u);
    EXPECT_EQ(m.ui.said()[0].title, "Sign settings");
    s.CheckNumSign();
    EXPECT_EQ(m.ui.said().size(), 1u);
}

// The question comes before any language file is read: it is asked in the
// locale's language, naming the sign.
TEST(SettingsStartup, TheSignQuestionIsInTheLocalesLanguage) {
    struct Case {
        const char* locale;
        const char* text;
        const char* title;
    };
    const Case cases[] = {
        {"en_GB.UTF-8", "The decimal sign and the thousands separator are both \",\". Use a space as the thousands separator?",
         "Sign settings"},
        {"sv_SE.UTF-8",
         "Decimaltecknet och tusentalsavgränsaren är båda \",\". Vill du använda mellanslag som tusentalsavgränsare?",
         "Teckeninställningar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        SettingsMachine m(true, c.locale);
        auto s = WithEqualSigns(m);
        m.ui.scriptAnswer(AnswerNo);
        s->CheckNumSign();
        ASSERT_EQ(m.ui.said().size(), 1u);
        EXPECT_EQ(m.ui.said()[0].text, c.text);
        EXPECT_EQ(m.ui.said()[0].title, c.title);
        EXPECT_EQ(s->ThousandSign, ",");  // No keeps the separator
    }
}

TEST(SettingsStartup, ChoosingTheLanguage) {
    SettingsMachine m;
    auto s = m.settings();
    s->SetDefinedLanguage("english");
    EXPECT_EQ(s->Language().Strings(12), "OK");
    EXPECT_EQ(s->Adress().Language()->FileName, "english.cod");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "DefinedLanguage"), "english");
    EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "LanguageString"), "english.cod");
    s->SetDefinedLanguage("Deutsch");
    ASSERT_EQ(m.ui.messages().size(), 1u);
    EXPECT_EQ(m.ui.messages()[0], "Can't find the file " + PathToStored(m.program) +
                                      "/language/deutsch.cod that's include the textstrings for KD7");
    EXPECT_EQ(s->DefinedLanguage(), "Deutsch");
}

TEST(SettingsStartup, LocaleNamesLoseTheirCountry) {
    EXPECT_EQ(ProgramSettings::CheckName("Svenska (Sverige)"), "Svenska");
    EXPECT_EQ(ProgramSettings::CheckName("(x)"), "(x)");
    EXPECT_EQ(ProgramSettings::CheckName(""), "English");
}

TEST(SettingsStartup, TwoSettingsFilesLetTheUserChoose) {
    SettingsMachine m;
    {
        auto first = m.settings();
        ASSERT_TRUE(first->Initialize(""));
    }
    // Another settings folder in the registry, with a file of its own.
    auto other = m.tmp / "shared";
    {
        auto s = m.settings();
        s->SKALA = 7;
        s->SaveIniFile(PathToStored(other));
    }
    m.registry.setString(Hive::CurrentUser, Register::ProgramKey, "Ini_Dir", PathToStored(other));
    for (const char* answer : {"1", "0"}) {
        SCOPED_TRACE(answer);
        m.ui.clear();
        m.ui.scriptText(answer);
        auto s = m.settings();
        ASSERT_TRUE(s->Initialize(""));
        ASSERT_EQ(m.ui.said().size(), 1u);
        EXPECT_EQ(m.ui.said()[0].text, "There is some uncertainty about where the right program info is stored");
        EXPECT_EQ(s->SKALA, answer[0] == '1' ? 7 : 0);
        EXPECT_EQ(m.registry.getString(Hive::CurrentUser, Register::ProgramKey, "Ini_Dir"),
                  PathToStored(answer[0] == '1' ? other : m.config));
        if (answer[0] == '0') break;
    }
}

// The measures analysis favourites made at the first start carry the
// standard analyses' names in the language chosen in the first-start
// window (also in the settings file written then); a favourite the user
// named keeps its name when the language is changed later, the others
// follow it. With the program's own language files.
TEST(SettingsStartup, TheFirstFavouritesAreNamedInTheChosenLanguage) {
    struct Choosing final : StartupWindows {
        std::string language;
        std::string FirstWindow(ProgramSettings& settings) override {
            settings.SetDefinedLanguage(language);
            return "Selected";
        }
    };
    struct Case {
        const char* chosen;
        const char* first;      // favourite 0
        const char* pumps;      // favourite 6
        const char* other;      // the language changed to afterwards
        const char* otherPumps;
    };
    const Case cases[] = {
        {"English", "Standard analysis, new dwellings", "5 ground-source heat pumps", "Svenska", "5 Bergvärmepumpar"},
        {"Svenska", "Standardanalys nybyggda bostäder", "5 Bergvärmepumpar", "English", "5 ground-source heat pumps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        SettingsMachine m;
        for (const char* f : {"english.cod", "svenska.cod"})
            std::filesystem::copy_file(std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language" / f,
                                       m.program / "language" / f, std::filesystem::copy_options::overwrite_existing);
        Choosing windows;
        windows.language = c.chosen;
        auto s = m.settings();
        ASSERT_TRUE(s->Initialize("", &windows));
        EXPECT_EQ(s->TotalAnalys_Fav_Name(0), c.first);
        EXPECT_EQ(s->TotalAnalys_Fav_Name(6), c.pumps);
        EXPECT_EQ(s->TotalAnalys_Fav_File(6), "¤Värmepumpar");  // what the favourite stands for stays
        EXPECT_NE(ReadFileText(m.config / "KD7.INI").find(c.pumps), std::string::npos);

        s->TotalAnalys_Fav_Name(1) = "Våra hus";
        s->SetDefinedLanguage(c.other);
        EXPECT_EQ(s->TotalAnalys_Fav_Name(6), c.otherPumps);
        EXPECT_EQ(s->TotalAnalys_Fav_Name(1), "Våra hus");
        // Back again: the standard names follow, the user's name stays.
        s->SetDefinedLanguage(c.chosen);
        EXPECT_EQ(s->TotalAnalys_Fav_Name(6), c.pumps);
        EXPECT_EQ(s->TotalAnalys_Fav_Name(1), "Våra hus");
    }
}
