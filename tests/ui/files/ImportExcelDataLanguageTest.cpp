// One language at a time in "Importera Exceldata": the window in English and
// in Swedish, its column choices and its file choice. The sheet's name
// "50 + projekt" and the regulation editions are names.
#include "ui/files/ImportExcelData.h"

#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"

#include <LanguageWords.h>
#include <QuietSession.h>
#include <WindowTexts.h>

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

struct LanguageCase {
    const char* file;
    test::ShownLanguage shown;
    const char *title, *first, *second;
};

struct ImportExcelLanguage : ::testing::TestWithParam<LanguageCase> {};

TEST_P(ImportExcelLanguage, TheWindowAndItsFileChoiceSpeakOneLanguage) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    o.languageFile = GetParam().file;
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
    ImportExcelData w(*session);
    w.show();
    EXPECT_EQ(w.windowTitle().toStdString(), GetParam().title);
    EXPECT_EQ(w.findChild<QRadioButton*>("Option_50plus_0")->text().toStdString(), GetParam().first);
    EXPECT_EQ(w.findChild<QRadioButton*>("Option_50plus_1")->text().toStdString(), GetParam().second);
    // The column the import reads is chosen by place, whatever its caption.
    w.findChild<QRadioButton*>("Option_50plus_1")->click();
    EXPECT_EQ(w.option(), 1);
    std::vector<test::ShownText> read = test::WindowTexts(w, "ImportExcelData");
    ui.scriptCancel();
    w.findChild<QPushButton*>("ChooseBook")->click();
    const auto said = test::SaidTexts(ui, 0, "ImportExcelData");
    ASSERT_FALSE(said.empty());
    read.insert(read.end(), said.begin(), said.end());
    for (const std::string& f : test::ForeignTexts(read, GetParam().shown, {"50 + projekt"})) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ImportExcelLanguage,
    ::testing::Values(LanguageCase{"english.cod", test::ShownLanguage::English, "Import workbook data", "Original",
                                   "Tuning values"},
                      LanguageCase{"svenska.cod", test::ShownLanguage::Swedish, "Importera Exceldata", "Orginal",
                                   "Justerade värden"}),
    [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
