#include "platform/Errors.h"
#include "settings/IndexChecks.h"

#include "settings/language/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "TempDir.h"

using namespace kd7;
using namespace kd7::Global;

TEST(IndexChecks, IndexInsideItsRangeSaysNothing) {
    ScriptedUserDialogs ui;
    EXPECT_TRUE(IndexErrorReport(1, 1, 12, "Klimat.txt", "x", 3, ui));
    EXPECT_TRUE(IndexErrorReport(12, 1, 12, "Klimat.txt", "x", 3, ui));
    EXPECT_TRUE(ui.said().empty());
}

TEST(IndexChecks, IndexOutsideIsReportedAndRefused) {
    struct { std::int16_t index; const char* tail; } cases[] = {
        {0, " it is 0 and cant be less then 1"}, {13, " it is 13 and cant be greater then 12"}};
    for (auto c : cases) {
        ScriptedUserDialogs ui;
        ui.scriptAnswer(AnswerNo);
        EXPECT_FALSE(IndexErrorReport(c.index, 1, 12, "Klimat.txt", "13 2,5", 7, ui));
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].title, "Error in conversion");
        EXPECT_EQ(ui.said()[0].text, std::string("You have wrong index in the file \"Klimat.txt\"\r\n on row 7 "
                                                 "( 13 2,5 )\r\n") +
                                         c.tail + "\r\nDo you whant to end the program?");
    }
    ScriptedUserDialogs quiet;
    EXPECT_FALSE(IndexErrorReport(13, 1, 12, "f", "l", 1, quiet, true));
    EXPECT_TRUE(quiet.said().empty());
}

// A language file as the program reads it (its line breaks in place).
static kd7::Texts ReadLanguage(const char* file) {
    auto language = std::make_shared<Language>();
    std::string name = file;
    language->SetLanguage(name, std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language");
    return [language](int n) { return language->Strings(n); };
}

// In a language the question and its title are that language's; the file
// name, the line and the figures stay as they are.
TEST(IndexChecks, TheReportIsInTheChosenLanguage) {
    struct Case {
        const char* file;
        const char* title;
        std::string text;
    };
    const Case cases[] = {
        {"english.cod", "Error in conversion",
         "You have wrong index in the file \"Klimat.txt\"\r\n on row 7 ( 13 2,5 )\r\n it is 13 and cant be greater "
         "then 12\r\nDo you whant to end the program?"},
        {"svenska.cod", "Fel vid omvandling",
         "Fel index i filen \"Klimat.txt\"\r\n på rad 7 ( 13 2,5 )\r\n det är 13 och får inte vara större än "
         "12\r\nVill du avsluta programmet?"},
    };
    for (const Case& c : cases) {
        ScriptedUserDialogs ui;
        EXPECT_FALSE(IndexErrorReport(13, 1, 12, "Klimat.txt", "13 2,5", 7, ui, false, ReadLanguage(c.file)));
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].title, c.title);
        EXPECT_EQ(ui.said()[0].text, c.text) << c.file;
    }
}

TEST(IndexChecks, YesStopsTheOperationInsteadOfTheProgram) {
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerYes);
    EXPECT_THROW(IndexErrorReport(13, 1, 12, "f", "l", 1, ui), Cancelled);
}

TEST(IndexChecks, SelectedOption) {
    bool sel[6] = {false, false, true, false, true, false};
    auto pick = [&](int i) { return sel[i]; };
    EXPECT_EQ(SelectedOptionIndex(pick, 0, 5), 2);
    EXPECT_EQ(SelectedOptionIndex(pick, 3, 5), 4);
    EXPECT_EQ(SelectedOptionIndex(pick, 5, 5), 0);
    EXPECT_EQ(SelectedOptionIndex(pick, 4, 3), 0);
}

TEST(IndexChecks, DiskFreeSpace) {
    test::TempDir dir;
    EXPECT_GT(DiskFreeSpace(dir.path().string()), 0);
    EXPECT_EQ(DiskFreeSpace(""), 0);
    EXPECT_EQ(DiskFreeSpace("/no/such/folder/anywhere"), 0);
}
