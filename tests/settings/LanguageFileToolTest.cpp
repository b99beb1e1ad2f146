// The language-file tool's row cleaner: which lines are rows, which repeats
// go, and the file it writes beside the window's language file.
#include "settings/language/LanguageFileTool.h"

#include "platform/AtomicFile.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"

#include "SettingsFixture.h"
#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(LanguageRows, OnlyLinesWithOpeningCloseAndEndInThatOrderAreRows) {
    struct Case {
        const char* line;
        bool row;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"<a>x</>", true, "a", "x"},
        {"  <Label1>Välj fil</>  tail", true, "Label1", "Välj fil"},
        {"<a>x", false, "", ""},             // no "</>"
        {"> <a>x</>", false, "", ""},        // first ">" before the first "<"
        {"<a>>x</>", true, "a", ">x"},       // the text keeps its own ">"
        {"<>empty key</>", true, "", "empty key"},
        {"plain text", false, "", ""},
        {"</>", false, "", ""},
    };
    for (const Case& c : cases) {
        const std::vector<LanguageRow> rows = LanguageRows(c.line);
        ASSERT_EQ(rows.size(), c.row ? 1u : 0u) << c.line;
        if (c.row) {
            EXPECT_EQ(rows[0].key, c.key) << c.line;
            EXPECT_EQ(rows[0].text, c.text) << c.line;
        }
    }
}

TEST(LanguageRows, RepeatsOfKeyAndTextGoTheFirstStaysAndOrderHolds) {
    const std::string in = "<a>x</>\r\n<b>y</>\r\n<a>x</>\r\n<a>z</>\r\n<A>x</>\r\n";
    EXPECT_EQ(CleanLanguageText(in), "<a>x</>\r\n<b>y</>\r\n<a>z</>\r\n<A>x</>\r\n");
    EXPECT_EQ(CleanLanguageText(""), "");
}

TEST(LanguageRows, MoreRowsThanTheOldTableHeldAreAllCleaned) {
    std::string in;
    for (int i = 0; i < 1500; ++i) in += "<k" + std::to_string(i) + ">t</>\n";
    in += "<k0>t</>\n<k1499>t</>\n";
    const std::vector<LanguageRow> rows = WithoutRepeats(LanguageRows(in));
    ASSERT_EQ(rows.size(), 1500u);
    EXPECT_EQ(rows.back().key, "k1499");
}

struct LanguageFileMachine : ::testing::Test {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    std::filesystem::path folder = machine.tmp.path() / "lang";
    void SetUp() override {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(settings->Adress().Language());
        settings->Adress().Language()->Dir = folder.string();
    }
};

TEST_F(LanguageFileMachine, SwedishReadsTheSvenskaFileAndTheSettingBecomesSvenska) {
    settings->Language().SetDefinedLanguage("swedish");
    const std::string source = "<a>x</>\n<b>y</>\n<a>x</>\n<a>z</>\nnot a row\n";
    WriteFileAtomic(folder / "EnergyCurves_svenska.txt", source);
    const LanguageCleanResult r = CleanWindowLanguageFile(*settings, "EnergyCurves");
    EXPECT_EQ(settings->Language().DefinedLanguage(), "svenska");
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.target, folder / "EnergyCurves_svenska.txt1");
    EXPECT_EQ(r.rows, 3u);
    EXPECT_EQ(ReadFileText(r.target), "<a>x</>\r\n<b>y</>\r\n<a>z</>\r\n");
    EXPECT_EQ(ReadFileText(folder / "EnergyCurves_svenska.txt"), source);
}

TEST_F(LanguageFileMachine, AnEmptyFileGivesAnEmptyFileAndAMissingOneWritesNothing) {
    settings->Language().SetDefinedLanguage("english");
    WriteFileAtomic(folder / "ShowData_english.txt", std::string());
    LanguageCleanResult r = CleanWindowLanguageFile(*settings, "ShowData");
    ASSERT_TRUE(r.found);
    EXPECT_EQ(ReadFileText(r.target), "");
    r = CleanWindowLanguageFile(*settings, "DurationOfPower");
    EXPECT_FALSE(r.found);
    EXPECT_FALSE(std::filesystem::exists(r.target));
}

}  // namespace
}  // namespace kd7
