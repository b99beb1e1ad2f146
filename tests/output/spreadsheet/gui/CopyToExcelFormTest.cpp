// The spreadsheet export dialog and its confirmation window offscreen,
// opened from the main window's "Exportera till Excel" over a calculated
// project: the order numbers of the item boxes, the tabs, Cancel, the start
// of a project workbook and the next run from the confirmation window.
// Screenshots go to the test output.
#include "output/spreadsheet/gui/CopyToExcelForm.h"

#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/MainWindow.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Shot(QWidget& w, const std::string& name) {
    const fs::path d = fs::path(KD7_TEST_OUTPUT_DIR) / "spreadsheet-gui";
    fs::create_directories(d);
    EXPECT_TRUE(w.grab().save(QString::fromStdString((d / name).string())));
}

QString OrderText(CopyToExcelForm& w, int k, int i) {
    auto* b = qobject_cast<QPushButton*>(w.orderBox(k, i));
    return b ? b->text() : QString("?");
}

struct Desktop {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<MainWindow> main;
    Desktop() {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        session = MakeHeadlessSession(o);
        EXPECT_TRUE(test::NewCalculated(*session, 0));
        EXPECT_TRUE(session->SaveAsFile(tmp / "proj.kd7"));
        MainWindowServices services;
        services.session = session.get();
        main = std::make_unique<MainWindow>(services);
    }
    QDialog* open(const char* name) {
        QAction* a = main->item("MNUExportExcel");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        return main->programWindow(name);
    }
};

TEST(CopyToExcelFormTest, OrderNumbersTabsAndCancel) {
    Desktop d;
    auto* w = qobject_cast<CopyToExcelForm*>(d.open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    Shot(*w, "dialog.png");
    // Cancel right after opening closes without a question.
    w->findChild<QPushButton*>("Cancel")->click();
    EXPECT_TRUE(d.ui.said().empty());
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::processEvents();

    w = qobject_cast<CopyToExcelForm*>(d.open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    auto* tabs = w->findChild<QTabWidget*>("Selection_Tabs");
    tabs->setCurrentIndex(0);
    // Auto order off, every item clear, then 5, 2, 9.
    w->autoBox(1)->click();
    w->findChild<QPushButton*>("SettAllInTab_1")->click();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(w->itemBox(1, i)->isChecked());
    w->itemBox(1, 5)->click();
    w->itemBox(1, 2)->click();
    w->itemBox(1, 9)->click();
    EXPECT_EQ(OrderText(*w, 1, 5), "1");
    EXPECT_EQ(OrderText(*w, 1, 2), "2");
    EXPECT_EQ(OrderText(*w, 1, 9), "3");
    w->itemBox(1, 2)->click();
    EXPECT_EQ(OrderText(*w, 1, 2), "0");
    EXPECT_FALSE(w->orderBox(1, 2)->isEnabled());
    EXPECT_EQ(OrderText(*w, 1, 9), "2");
    Shot(*w, "dialog-order.png");
    // Auto order on: a click numbers the checked items in index order.
    w->autoBox(1)->click();
    w->itemBox(1, 12)->click();
    EXPECT_EQ(OrderText(*w, 1, 5), "1");
    EXPECT_EQ(OrderText(*w, 1, 9), "2");
    EXPECT_EQ(OrderText(*w, 1, 12), "3");

    // No group checked hides the tab control; one group shows its tab.
    for (int g = 0; g < 6; ++g)
        if (w->itemBox(0, g)->isChecked()) w->itemBox(0, g)->click();
    EXPECT_FALSE(tabs->isVisible());
    w->itemBox(0, 3)->click();
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->currentIndex(), 3);
    EXPECT_FALSE(tabs->isTabEnabled(0));

    // Cancel after a change asks; No keeps the dialog.
    d.ui.scriptAnswer(AnswerNo);
    w->findChild<QPushButton*>("Cancel")->click();
    EXPECT_TRUE(d.ui.saidContaining("Ändrade värden sparas ej!"));
    EXPECT_TRUE(w->isVisible());
    d.ui.scriptAnswer(AnswerYes);
    w->findChild<QPushButton*>("Cancel")->click();
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::processEvents();

    // "Copy for excel": one run block into a workbook the user names.
    w = qobject_cast<CopyToExcelForm*>(d.open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    w->itemBox(0, 1)->click();  // without the power group
    d.ui.scriptText((d.tmp / "Resultat").string());
    w->findChild<QPushButton*>("DoExport")->click();
    EXPECT_FALSE(w->isVisible());
    const XlsxReader r = XlsxReader::Open(d.tmp / "Resultat.xlsx");
    // Below the identity lines and the heading, in the program's language.
    const std::string first = std::get<std::string>(r.Cell(4, 1));
    EXPECT_TRUE(first == "Radiatorvärme" || first == "Radiator heat") << first;
    for (int row = 1; row < 150; ++row) {
        const auto v = r.Cell(row, 5);
        if (const auto* s = std::get_if<std::string>(&v)) { EXPECT_NE(*s, "[W/m²]"); }
    }
}

TEST(CopyToExcelFormTest, ProjectWorkbookFromTheDialogAndTheConfirmation) {
    Desktop d;
    const std::string projectFile = d.session->files().Ps_AktuelProjectFile;
    auto* w = qobject_cast<CopyToExcelForm*>(d.open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    w->findChild<QCheckBox*>("MakeExcelSheet")->click();
    EXPECT_TRUE(w->findChild<QWidget*>("HideProjekt")->isVisible());
    w->presenter().copy().SetProjektFiles("KD7Fil", (d.tmp / "proj.kd7").string());
    w->presenter().copy().SetProjektFiles("Exceldok", (d.tmp / "Proj.xlsx").string());
    w->PrintDataToForm();
    w->findChild<QPushButton*>("MNUClosePreVeiw")->click();  // the preview grid
    Shot(*w, "dialog-project.png");
    d.ui.scriptAnswer(AnswerYes);  // start a new set of runs
    d.ui.scriptAnswer(AnswerYes);  // create the workbook
    w->findChild<QPushButton*>("StartExcelDoc_Command")->click();
    EXPECT_FALSE(w->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(fs::exists(d.tmp / "Proj.xlsx"));
    EXPECT_TRUE(fs::exists(d.tmp / "proj_1.kd7"));
    EXPECT_EQ(d.session->files().Ps_AktuelProjectFile, projectFile);

    auto* c = qobject_cast<ConfirmCopyToExcelForm*>(d.open("ConfirmCopyToExcelForm"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->label(), "proj_2.kd7");
    Shot(*c, "confirm.png");
    c->findChild<QPushButton*>("ok")->click();
    EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(fs::exists(d.tmp / "proj_2.kd7"));
    const XlsxReader r = XlsxReader::Open(d.tmp / "Proj.xlsx");
    EXPECT_EQ(std::get<std::string>(r.Cell(1, 6)), "proj_2.kd7");
    EXPECT_EQ(d.session->files().Ps_AktuelProjectFile, projectFile);
}

// "Snabb kommando": after the dialog's Ok with the box ticked the menu item
// is ticked, and the next export writes the result window's workbook at
// once, no dialog opening; unticked again, the dialog is back.
TEST(CopyToExcelFormTest, QuickExportSkipsTheDialog) {
    Desktop d;
    auto* w = qobject_cast<CopyToExcelForm*>(d.open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    QAction* item = d.main->item("MNUExportExcel");
    EXPECT_FALSE(item->isChecked());
    w->findChild<QCheckBox*>("FastCommand")->click();
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(item->isChecked());

    d.ui.clear();
    d.ui.scriptText((d.tmp / "Snabb").string());
    EXPECT_EQ(d.open("CopyToExcelForm"), nullptr);
    EXPECT_EQ(d.main->programWindow("ConfirmCopyToExcelForm"), nullptr);
    ASSERT_TRUE(fs::exists(d.tmp / "Snabb.xlsx"));
    const XlsxReader r = XlsxReader::Open(d.tmp / "Snabb.xlsx");
    // The result window's workbook names the project it came from.
    bool named = false;
    for (int row = 1; row <= 10 && !named; ++row)
        for (int col = 1; col <= 6 && !named; ++col)
            if (const auto v = r.Cell(row, col); const auto* s = std::get_if<std::string>(&v))
                named = s->find("proj.kd7") != std::string::npos;
    EXPECT_TRUE(named);

    // A cancelled file choice writes nothing and opens nothing.
    d.ui.scriptCancel();
    EXPECT_EQ(d.open("CopyToExcelForm"), nullptr);

    EXPECT_TRUE(item->isChecked());
    // Unticked (as the export settings do), the dialog opens again.
    item->setChecked(false);
    w = qobject_cast<CopyToExcelForm*>(d.open("CopyToExcelForm"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->findChild<QCheckBox*>("FastCommand")->isChecked());
    w->findChild<QCheckBox*>("FastCommand")->click();
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(item->isChecked());
}

}  // namespace
}  // namespace kd7
