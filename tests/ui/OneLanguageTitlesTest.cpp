// Single titles that once stayed in one language: the File menu's single
// export item as the export settings name it, the schedule list window
// "Schema" (its words, its rows and its questions) and the page-header
// editor (its panels and its restore question). Each is opened in English
// and in Swedish and must hold none of the other language's words.
#include "settings/gui/ScheduleListWindow.h"
#include "ui/PageHeaderEditor.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

struct TitlesCase {
    const char* file;
    test::ShownLanguage shown;
};

struct OneLanguageTitles : test::DesktopOverSession, ::testing::WithParamInterface<TitlesCase> {
    OneLanguageTitles() {
        languageFile = GetParam().file;
        mainWindowDialogs = true;
    }
    void SetUp() override {
        test::DesktopOverSession::SetUp();
        if (english()) session->services().settings.SetDefinedLanguage("English");
    }
    bool english() const { return GetParam().shown == test::ShownLanguage::English; }
    void expectOneLanguage(const std::vector<test::ShownText>& texts) {
        for (const std::string& line : test::ForeignTexts(texts, GetParam().shown)) ADD_FAILURE() << line;
    }
};

TEST_P(OneLanguageTitles, TheSingleExportItemIsNamedInTheLanguage) {
    struct Case {
        int choice;
        const char* svenska;
        const char* english;
    };
    const Case cases[] = {{1, "Exportera indata", "Export input data"},
                          {2, "Exportera kurvor", "Export curves"},
                          {3, "Exportera resultat", "Export results"}};
    for (const Case& c : cases) {
        main->uiState().Pl_ExportChoice(0) = static_cast<std::int16_t>(c.choice);
        main->SetExportMenu();
        QAction* a = main->item("MNUFileExport_M");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), english() ? c.english : c.svenska) << c.choice;
    }
    // A choice without an export of its own keeps the caption it has.
    main->uiState().Pl_ExportChoice(0) = 7;
    main->SetExportMenu();
    EXPECT_EQ(main->item("MNUFileExport_M")->text().toStdString(), english() ? "Export results" : "Exportera resultat");
}

TEST_P(OneLanguageTitles, TheScheduleListSpeaksTheLanguageInItsWordsRowsAndQuestions) {
    ShemaGrupp& gs = session->services().settings.GS();
    ShemaGruppMessages msg{ui, {}};
    gs.RemoveShema_All();
    gs.LShema(1, 0, 1, 1, msg);   // a fan
    gs.LShema(1, 1, 1, 1, msg);   // lighting
    gs.LShema(1, 2, 2, 1, msg);   // persons in winter
    gs.LShema(2, 2, 2, 1, msg);   // a weekend one while loads may have none
    gs.LShema(1, -1, 1, 2, msg);  // a heating unit's
    gs.ExistShema(1, 3, 1, 4, 7); // machines: a key whose slot holds nothing
    QAction* item = main->item("MnuSchema");
    ASSERT_NE(item, nullptr);
    item->setEnabled(true);
    item->trigger();
    auto* w = qobject_cast<ScheduleListWindow*>(main->programWindow("Schema_Viewer"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), english() ? "Schedule" : "Schema");
    ASSERT_GE(w->list()->count(), 6);
    std::vector<test::ShownText> texts = test::WindowTexts(*w, "Schema_Viewer");
    // The row buttons show once a row is chosen.
    w->list()->setCurrentRow(0);
    for (const char* b : {"Show", "Remove", "RemoveAll", "OK", "Cancel"}) {
        ASSERT_NE(w->button(b), nullptr) << b;
        texts.push_back({std::string("Schema_Viewer/") + b, w->button(b)->text().toStdString()});
    }
    bool missingMarked = false;
    for (int i = 0; i < w->list()->count(); ++i) {
        const std::string row = w->list()->item(i)->text().toStdString();
        texts.push_back({"Schema_Viewer row " + std::to_string(i), row});
        missingMarked = missingMarked || row.rfind(english() ? "Error " : "Fel ", 0) == 0;
    }
    EXPECT_TRUE(missingMarked);
    // Both questions, answered No: nothing is removed.
    const std::size_t said = ui.said().size();
    w->Remove_Click();
    w->RemoveAll_Click();
    ASSERT_GE(ui.said().size(), said + 2);
    for (std::size_t k = said; k < ui.said().size(); ++k)
        if (ui.said()[k].kind == "ask") {
            EXPECT_EQ(ui.said()[k].title, english() ? "Schedule" : "Schema");
        }
    std::vector<test::ShownText> asked = test::SaidTexts(ui, said, "Schema_Viewer");
    texts.insert(texts.end(), asked.begin(), asked.end());
    EXPECT_EQ(w->list()->count(), static_cast<int>(w->model().Rows().size()));
    expectOneLanguage(texts);
    w->button("Cancel")->click();
    QCoreApplication::processEvents();
}

TEST_P(OneLanguageTitles, ThePageHeaderEditorSpeaksTheLanguageInEveryPanel) {
    OptionalBlankett e(session->services().settings, ui);
    e.show();
    std::vector<test::ShownText> texts = test::WindowTexts(e, "OptionalBlankett");
    // The panels that open later are read as they will be shown.
    for (QAbstractButton* b : e.findChildren<QAbstractButton*>())
        texts.push_back({"OptionalBlankett/" + b->objectName().toStdString(), b->text().toStdString()});
    for (QLabel* l : e.findChildren<QLabel*>())
        texts.push_back({"OptionalBlankett/" + l->objectName().toStdString(), l->text().toStdString()});
    auto* reset = e.findChild<QPushButton*>("reset");
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->text().toStdString(), english() ? "Restore orginal" : "Återställ original");
    const std::size_t said = ui.said().size();
    ui.scriptAnswer(AnswerNo);
    reset->click();
    ASSERT_EQ(ui.said().size(), said + 1);
    EXPECT_EQ(ui.said().back().title, english() ? "RESET" : "ÅTERSTÄLL");
    std::vector<test::ShownText> asked = test::SaidTexts(ui, said, "OptionalBlankett");
    texts.insert(texts.end(), asked.begin(), asked.end());
    expectOneLanguage(texts);
    e.reject();
}

INSTANTIATE_TEST_SUITE_P(Languages, OneLanguageTitles,
                         ::testing::Values(TitlesCase{"english.cod", test::ShownLanguage::English},
                                           TitlesCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                  : "Swedish");
                         });

}  // namespace
}  // namespace kd7
