// One language at a time in the solar protection dialog ("Solskydds
// Parametrar"), opened on the east facade in English and in Swedish: its
// captions, the table of all facades behind "Look at all facades", the
// question that opening the table asks after an edit, and the message a
// cell that is no number gives at the table's OK.
#include "climate/gui/sun/SolSkPar.h"

#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

struct ShadingDialogLanguage : ::testing::TestWithParam<test::ShownLanguage> {};

TEST_P(ShadingDialogLanguage, TheDialogAndItsTableSpeakTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    ScriptedUserDialogs ui;
    ShadingDeviceCopies c;
    for (int f = -1; f <= 4; ++f) {
        c.onTemp(f, 0) = 0, c.onTemp(f, 1) = 15;
        c.direct(f, 0) = 1, c.direct(f, 1) = 0;
        c.diffuse(f, 0) = 1, c.diffuse(f, 1) = 1;
    }
    c.sameAll = 0;
    ShadingDevicePresenter::Services s;
    s.ui = &ui;
    s.text = test::LanguageFile(english ? "english.cod" : "svenska.cod");
    SolSkPar d(c, 2, 8, 18, s);
    d.show();
    QApplication::processEvents();
    std::vector<test::ShownText> shown = test::WindowTexts(d, "SolSkPar");
    // An edit, then the table: the question, and the table's own texts.
    QLineEdit* factor = d.solv(1);
    factor->setText("0,3");
    emit factor->textEdited("0,3");
    ui.scriptAnswer(AnswerNo);
    d.findChild<QPushButton*>("Lookatall")->click();
    QApplication::processEvents();
    for (test::ShownText& t : test::WindowTexts(d, "table")) shown.push_back(std::move(t));
    QLineEdit* cell = d.tableCell(2, 0);
    cell->setText("x");
    emit cell->textEdited("x");
    d.findChild<QPushButton*>("OK2")->click();
    const auto said = test::SaidTexts(ui, 0, "said");
    shown.insert(shown.end(), said.begin(), said.end());
    ASSERT_EQ(said.size(), 4u);  // the question with its title, the message with its title

    std::string failing;
    for (const std::string& l : test::ForeignTexts(shown, GetParam())) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << failing;
    struct Caption {
        const char* where;
        const char* english;
        const char* swedish;
    };
    for (const Caption& k : {Caption{"SolSkPar title", "Solar protection parameters", "Solskydds Parametrar"},
                             Caption{"SolSkPar/Direction", "East", "Öster"},
                             Caption{"SolSkPar/Lookatall", "Look at all facades", "Se alla fasader"},
                             Caption{"table/DirLabels_0", "Roof", "Tak"},
                             Caption{"table/ReadData_1", "Read", "Läs"},
                             Caption{"said", "Do you want to use the new values?", "Vill du använda de nya värdena?"}}) {
        const std::string want = english ? k.english : k.swedish;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const test::ShownText& t) {
            return (t.where == k.where || t.where.rfind(std::string(k.where) + " ", 0) == 0) && t.text == want;
        })) << k.where << " should read '" << want << "'";
    }
    // The message names the facade in the language.
    EXPECT_TRUE(ui.saidContaining(english ? "\"x\" (East)" : "\"x\" (Öster)"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShadingDialogLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return info.param == test::ShownLanguage::English ? "English" : "Swedish";
                         });

}  // namespace
}  // namespace kd7
