// The options window's logic without a window: what its fields store, the
// checked scale field, the page to reopen, the language page over a folder
// of language files, the directory rows and their working copies, and that
// Cancel leaves the settings (and their file) as they were.
#include "session/OptionsForm.h"

#include "platform/AtomicFile.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "simulation/project/ProjectRecord.h"

#include <ProjectMachine.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// The tests drive the options form through its plain values, with no window: a form is loaded from
// the settings, the main options and the project record, its values are edited as typed text, and
// Store or Cancel ends it. The three objects belong to the fixture and outlive the forms, so a
// second form shows what the first one stored. Language files and the settings file lie in the
// machine's temporary folder, which keeps the source tree's files untouched.
struct OptionsFormFixture : ::testing::Test {
    test::Machine m;
    MainOptions main;
    ProjectRecord record;
    fs::path languages = m.tmp.path() / "language";
    fs::path ini = m.tmp.path() / "ini";

    void SetUp() override {
        fs::create_directories(languages);
        const fs::path shipped = fs::path(KD7_SOURCE_DIR) / "data" / "language";
        // The copies get capitalised names because the language page takes a language's name from
        // its file name; the tests look for "Svenska" and "English" exactly so.
        fs::copy_file(shipped / "svenska.cod", languages / "Svenska.cod");
        fs::copy_file(shipped / "english.cod", languages / "English.cod");
        WriteFileAtomic(languages / "Svenska.ico", std::string("not much of a flag"));
        // The folder must be set before the language is chosen, since the language's texts are
        // read from there.
        m.settings->Adress().Language()->Dir = languages.string();
        m.settings->IniDir = ini.string();
        m.settings->SetDefinedLanguage("Svenska");
        // Proves that the Swedish texts really loaded; without them the later comparisons of row
        // texts would mean nothing.
        ASSERT_EQ(m.settings->Language().Strings(3900), "Programmapp");
    }
    std::unique_ptr<OptionsForm> form() {
        // The text lookup asks the settings anew at each call, so rows read after ChooseLanguage
        // come in the new language. The lambda holds the fixture's pointer, so a form must not
        // outlive the fixture.
        auto f = std::make_unique<OptionsForm>(*m.settings, main, &record, NumericInputContext{m.ui, {}, ","},
                                               [this](int n) { return m.settings->Language().Strings(n); });
        f->Load();
        return f;
    }
    Bytes iniBytes() { return ReadFileBytes(ini / "KD7.INI"); }
};

TEST_F(OptionsFormFixture, WorkdaysAreLimitedToTheWeekAndTheRestAreOtherDays) {
    struct Case {
        const char* typed;
        float workdays, others;
    };
    // Out-of-range input is moved to the nearer end and the other days are what is left of 7: "9"
    // gives 7 and 0, "-2" gives 0 and 7, "5,5" gives 5.5 and 1.5. An empty field counts as 0, and
    // a point is read as a decimal sign as well as the comma.
    for (const Case c : {Case{"9", 7, 0}, Case{"-2", 0, 7}, Case{"5,5", 5.5f, 1.5f}, Case{"5.5", 5.5f, 1.5f},
                         Case{"", 0, 7}, Case{"4", 4, 3}}) {
        auto f = form();
        f->values().workdays = c.typed;
        f->Store();
        EXPECT_FLOAT_EQ(record.UserDayDays(1), c.workdays) << c.typed;
        EXPECT_FLOAT_EQ(record.UserDayDays(2), c.others) << c.typed;
    }
}

TEST_F(OptionsFormFixture, TheScaleFieldHoldsAScaleFrom1To20000) {
    const NumericInputContext numbers{m.ui, {}, ","};
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Unlike the workdays, a scale out of range is not moved to the nearest limit: 20001 becomes
    // 40, not 20000. Both ends, 1 and 20000, are themselves accepted.
    for (const Case c : {Case{"", "40"}, Case{"x", "40"}, Case{"0", "40"}, Case{"20001", "40"}, Case{"-5", "40"},
                         Case{"20000", "20000"}, Case{"1", "1"}, Case{"250", "250"}})
        EXPECT_EQ(CheckedScaleText(c.typed, numbers), c.shown) << c.typed;
    // Stored: the power axis scale, and shown so the next time.
    auto f = form();
    f->values().scale = "x";
    f->Store();
    EXPECT_EQ(main.PowerAxisScale, 40);
    EXPECT_EQ(form()->values().scale, "40");
}

TEST_F(OptionsFormFixture, TheWindowOpensOnThePageItWasLeftOn) {
    // A stored page past the last one opens the last: 9 gives page 4.
    for (const auto& [tap, page] : {std::pair{4, 4}, std::pair{0, 0}, std::pair{2, 2}, std::pair{9, 4}}) {
        m.settings->OptionTap = static_cast<std::int16_t>(tap);
        EXPECT_EQ(form()->values().page, page) << tap;
    }
    auto f = form();
    f->ShowPage(3);
    // The page is remembered at once, without Store.
    EXPECT_EQ(m.settings->OptionTap, 3);
    EXPECT_EQ(OptionPageText(1, 0), 314);
    EXPECT_EQ(OptionPageText(1, 3), 2132);
    EXPECT_EQ(OptionPageText(1, 4), 0);
    EXPECT_EQ(OptionPageText(2, 0), 0);
}

TEST_F(OptionsFormFixture, OkStoresWhatTheNextOpeningShowsAndWritesTheSettingsFile) {
    auto f = form();
    EXPECT_FALSE(f->values().symmetry);
    f->values().symmetry = true;
    // The form counts these options from 0 and the settings from 1, so index 9 here is
    // DiagOption_m2(10) below.
    f->values().diagOptions[9] = true;
    f->values().memoryCurves = {true, false, true};
    f->values().freeSolar = "-3,5";
    f->values().freePerson = "12";
    f->values().margins = {"10", "20", "30", "40"};
    f->values().extendedGroundLayout = true;
    // A colour sample of the diagram page (row 3 of the colour table).
    f->values().lineColors[0] = 0x123456;
    f->Store();
    EXPECT_EQ(m.settings->DiagOption_m2(10), 1);
    EXPECT_EQ(m.settings->ExtendedGroundLayout, 1);
    EXPECT_EQ(m.settings->LineColor(0, 3), 0x123456);
    EXPECT_FLOAT_EQ(record.Pv_FreeSolarTemp, -3.5f);
    // The one field for free solar feeds two values of the record, and both must follow it.
    EXPECT_FLOAT_EQ(record.Pv_OptionLimitA, -3.5f);
    EXPECT_FLOAT_EQ(record.Pv_FreePersonTemp, 12.0f);
    EXPECT_FLOAT_EQ(m.settings->prints().Yo, 10.0f);
    EXPECT_FLOAT_EQ(m.settings->prints().Ys, 40.0f);
    // The middle curve is off and its neighbours are on, so an index shifted by one down would
    // read 0 here.
    EXPECT_EQ(main.MemoryCurveShown[2], 1);
    EXPECT_EQ(main.ChangedInputName, "OptionForm");
    EXPECT_TRUE(fs::is_regular_file(ini / "KD7.INI"));

    auto again = form();
    EXPECT_TRUE(again->values().symmetry);
    EXPECT_TRUE(again->values().diagOptions[9]);
    EXPECT_TRUE(again->values().extendedGroundLayout);
    EXPECT_EQ(again->values().lineColors[0], 0x123456);
    EXPECT_EQ(again->values().memoryCurves, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(again->values().freeSolar, "-3,5");
}

TEST_F(OptionsFormFixture, TheLanguagePageOffersEveryLanguageFileWithItsFlag) {
    const std::vector<LanguageChoice> found = LanguagesIn(languages);
    ASSERT_EQ(found.size(), 2u);
    // The list is sorted by name, not by the order of the files in the folder; other tests rely on
    // this when they choose index 0 for English.
    EXPECT_EQ(found[0].name, "English");
    EXPECT_TRUE(found[0].flag.empty());
    EXPECT_EQ(found[1].name, "Svenska");
    EXPECT_EQ(found[1].flag, languages / "Svenska.ico");
    // More than nine languages: all of them.
    for (int i = 0; i < 10; ++i) WriteFileAtomic(languages / ("Lang" + std::to_string(i) + ".cod"), std::string("x"));
    EXPECT_EQ(LanguagesIn(languages).size(), 12u);
    // The current language is chosen whatever its case.
    m.settings->Language().SetDefinedLanguage("SVENSKA");
    auto f = form();
    ASSERT_GE(f->values().language, 0);
    EXPECT_EQ(f->values().languages[static_cast<std::size_t>(f->values().language)].name, "Svenska");
}

TEST_F(OptionsFormFixture, CancelTakesBackATriedLanguageAndLeavesTheSettingsFile) {
    // Writes the file first, so that there are bytes to compare with after Cancel.
    m.settings->SaveIniFile();
    const Bytes before = iniBytes();
    const std::int16_t symmetry = m.settings->DiagOption_m2(10);
    auto f = form();
    // The opposite of the stored value, so that a leak into the settings would show.
    f->values().symmetry = !symmetry;
    f->values().workdays = "3";
    f->ChooseLanguage(0);  // English
    // A language is tried out on the shared settings immediately, while the other edits wait in
    // the form for Store; Cancel therefore has to put the language back.
    EXPECT_EQ(m.settings->DefinedLanguage(), "English");
    EXPECT_EQ(f->Rows().front().text, "Program folder");
    f->Cancel();
    EXPECT_EQ(m.settings->DefinedLanguage(), "Svenska");
    EXPECT_EQ(m.settings->Language().Strings(3900), "Programmapp");
    EXPECT_EQ(m.settings->DiagOption_m2(10), symmetry);
    EXPECT_FLOAT_EQ(record.UserDayDays(1), 5.0f);
    EXPECT_EQ(iniBytes(), before);
}

TEST_F(OptionsFormFixture, EveryDirectoryRowIsListedAndWrittenBackOnce) {
    auto f = form();
    f->ChooseLanguage(0);
    const std::vector<DirectoryRow> rows = f->Rows();
    std::set<int> entries;
    for (const DirectoryRow& r : rows) EXPECT_TRUE(entries.insert(r.entry).second) << r.entry;
    const std::set<int> expected = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    EXPECT_EQ(entries, expected);
    // Entry 3 is not a row, so from entry 4 on the index is one less than the entry: 0, 1, 2, 4,
    // 5, 6 puts entry 6 at index 5.
    EXPECT_EQ(rows[5].text, "Schedules");  // entry 6, in English now
    // Edited copies reach the named directories on OK; entries the page does
    // not list keep their own values.
    f->SelectEntry(7);
    f->Copy(7).Dir = "/home/u/projekt";
    f->Copy(7).Update = 0;
    // Set after the form was loaded and different from the form's copy, so the check below tells
    // whether Store wrote an entry without a row.
    m.settings->Adress().AressReg(22)->Dir = "/kept";
    f->Copy(22).Dir = "/not listed";
    f->Store();
    EXPECT_EQ(m.settings->Adress().AressReg(7)->Dir, "/home/u/projekt");
    // Project() and entry 7 are the same directory, reached by name and by number.
    EXPECT_EQ(m.settings->Adress().Project()->Dir, "/home/u/projekt");
    EXPECT_EQ(m.settings->Adress().AressReg(7)->Update, 0);
    EXPECT_EQ(m.settings->Adress().AressReg(22)->Dir, "/kept");
    // Stored copies are the settings' own: a later edit of the form does not reach them.
    f->Copy(7).Dir = "/later";
    EXPECT_EQ(m.settings->Adress().Project()->Dir, "/home/u/projekt");
}

// The rows past the heat-plant data are in the chosen language too, both
// ways round: none keeps the other language's words.
TEST_F(OptionsFormFixture, TheLastDirectoryRowsFollowTheLanguage) {
    struct Case {
        int entry;
        const char* svenska;
        const char* english;
    };
    const Case cases[] = {{17, "VärmeSystem", "Heating system"},
                          {18, "Start projekt dir 1", "Start project folder 1"},
                          {19, "Start projekt dir 2", "Start project folder 2"},
                          {20, "Klimathållningssystem", "Climate-control system"},
                          {21, "Typiskt klimat", "Typical climate"}};
    for (const bool english : {false, true}) {
        auto f = form();
        if (english) f->ChooseLanguage(0);
        const std::vector<DirectoryRow> rows = f->Rows();
        for (const Case& c : cases) {
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const DirectoryRow& r) { return r.entry == c.entry; });
            ASSERT_NE(row, rows.end()) << c.entry;
            EXPECT_EQ(row->text, english ? c.english : c.svenska) << c.entry;
        }
        // Takes back the tried English, which would otherwise stay in the shared settings.
        f->Cancel();
    }
    // Without a language the row says its built-in name rather than nothing.
    OptionsForm bare(*m.settings, main, &record, NumericInputContext{m.ui, {}, ","}, {});
    bare.Load();
    EXPECT_EQ(bare.Rows().back().text, "Typical climate");
}

TEST_F(OptionsFormFixture, TheHeatPlantRowNamesTheFileOfTheLanguage) {
    auto f = form();
    f->SelectEntry(16);
    f->Copy(16).Dir = "/data/plants";
    f->Copy(16).FileName = "Data [Selected language].KD7HPData";
    // The placeholder in brackets is replaced by the current language's name, here Svenska, and
    // the result is joined to the entry's folder.
    EXPECT_EQ(f->HeatPlantFile(), fs::path("/data/plants/Data Svenska.KD7HPData"));
    f->SelectEntry(6);
    // The path is given only while the heat-plant entry is selected, even though the copy of entry
    // 16 still holds its folder and file name.
    EXPECT_TRUE(f->HeatPlantFile().empty());
    // Entries 6 and 15 have no default file name.
    EXPECT_TRUE(f->FullFileName().empty());
    f->SelectEntry(3);  // not a row: the selection stays
    EXPECT_EQ(f->selectedEntry(), 6);
}

}  // namespace
}  // namespace kd7
