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
    ScriptedUserDialogs ui2;
    EXPECT_NO_THROW(MessageOrEnd(0, "Note", ui2));
    EXPECT_THROW(MessageOrEnd(1, "Fatal", ui2), Cancelled);
    EXPECT_EQ(ui2.messages(), (std::vector<std::string>{"Note", "Fatal"}));
}

TEST(IndexChecks, SelectedOption) {
    bool sel[6] = {false, false, true, false, true, false};
    auto pick = [&](int i) { return sel[i]; };
    EXPECT_EQ(SelectedOptionIndex(pick, 0, 5), 2);
    EXPECT_EQ(SelectedOptionIndex(pick, 3, 5), 4);
    EXPECT_EQ(SelectedOptionIndex(pick, 5, 5), 0);
    EXPECT_EQ(SelectedOptionIndex(pick, 4, 3), 0);
}

TEST(IndexChecks, SortPairsKeepsEachYWithItsX) {
    std::vector<float> x = {9, 3, 1, 2, 9}, y = {90, 30, 10, 20, 99};
    std::vector<float> xo(5, -1), yo(5, -1);
    SortPairs(x, 1, 3, y, xo, yo);
    EXPECT_EQ(xo, (std::vector<float>{-1, 1, 2, 3, -1}));
    EXPECT_EQ(yo, (std::vector<float>{-1, 10, 20, 30, -1}));
    EXPECT_EQ(x, (std::vector<float>{9, 3, 1, 2, 9}));  // inputs untouched
    std::vector<float> x2 = {2, 1, 2, 1}, y2 = {1, 2, 3, 4}, xo2(4), yo2(4);
    SortPairs(x2, 0, 3, y2, xo2, yo2);
    EXPECT_EQ(yo2, (std::vector<float>{2, 4, 1, 3}));  // equal x keep their order
    std::vector<float> xo3(5, 0), yo3(5, 0);
    SortPairs(x, 4, 4, y, xo3, yo3);
    EXPECT_EQ(xo3[4], 9);
    EXPECT_EQ(yo3[4], 99);
    EXPECT_THROW(SortPairs(x, 0, 5, y, xo, yo), RangeError);
}

TEST(IndexChecks, DiskFreeSpace) {
    test::TempDir dir;
    EXPECT_GT(DiskFreeSpace(dir.path().string()), 0);
    EXPECT_EQ(DiskFreeSpace(""), 0);
    EXPECT_EQ(DiskFreeSpace("/no/such/folder/anywhere"), 0);
}
