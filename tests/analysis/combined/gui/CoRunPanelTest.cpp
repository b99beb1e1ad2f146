// The result window's co-run panel as a combined run's user meets it: the
// run ends with the panel listing the files over the result window and the
// project's menus off; its printout of the file list makes a PDF; its
// return opens the first zone pair's file and puts the menus back.
#include "analysis/combined/gui/BatchWindow.h"
#include "TwoAreaZones.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "results/gui/CoRunPanel.h"
#include "results/gui/ResultWindow.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/commands/CommandHost.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct CoRunPanelTest : test::DesktopOverSession {
    // One time zone, two area zones of 60 % and 40 % of 1000 m² with the
    // files `a` and `b`, then OK: the combination's window, or null.
    ResultCoOp* run(const fs::path& a, const fs::path& b) {
        QAction* item = main->item("MNUBatch");
        if (!item) return nullptr;
        item->setEnabled(true);
        item->trigger();
        auto* w = qobject_cast<Batch*>(main->programWindow("Batch"));
        if (!w) return nullptr;
        return test::RunTwoAreaZones(*w, ui, *main, a, b);
    }
    bool enabled(const char* name) { return main->item(name) && main->item(name)->isEnabled(); }
};

TEST_F(CoRunPanelTest, ARunShowsThePanelAndItsReturnOpensTheFirstFileWithTheMenusBack) {
    const fs::path a = tmp.path() / "zon1.kd7", b = tmp.path() / "zon2.kd7";
    ASSERT_TRUE(session->SaveAsFile(a));
    ASSERT_TRUE(session->SaveAsFile(b));
    session->project().record.Bs_beskriv(0) = "Det öppna projektet";
    QAction* figures = main->item("MNUHelp_ShowResInSiff");
    ASSERT_NE(figures, nullptr);
    figures->setChecked(false);
    session->services().settings.Batch_minne = 0;
    const char* const locked[] = {"MNUFile", "MNUEdit", "MNUFile_id", "MNUEDit_m15", "MNULoc", "MNUBuilding", "MNUData",
                                  "MNUHelp_aboat"};
    std::map<std::string, bool> before;
    for (const char* name : locked) {
        ASSERT_NE(main->item(name), nullptr) << name;
        before[name] = enabled(name);
    }
    EXPECT_TRUE(before["MNUFile"]);
    ResultCoOp* r = run(a, b);
    ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);
    ResultWindow* rw = main->resultWindow();
    ASSERT_NE(rw, nullptr);
    auto* panel = rw->findChild<CoRunPanel*>("BatchVeiw");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisibleTo(rw));
    EXPECT_TRUE(panel->state().Shown());
    EXPECT_EQ(panel->findChild<QLabel*>("Filnamnl")->text(), QString("1/1: zon1.kd7\n1/2: zon2.kd7"));
    EXPECT_TRUE(panel->returnButton()->text().contains("zon1.kd7"));
    EXPECT_TRUE(figures->isChecked());
    for (const char* name : locked) EXPECT_FALSE(enabled(name)) << name;
    // Every action button is there with its caption.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(panel->button(i), nullptr);
        EXPECT_FALSE(panel->button(i)->text().isEmpty());
    }

    // "Print list of files": the zone files' page into a PDF.
    const fs::path pdf = tmp.path() / "filer.pdf";
    ui.scriptText(pdf.string());
    QTest::mouseClick(panel->button(CoRunPanel::PrintFiles), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(pdf)) << (ui.said().empty() ? "" : ui.said().back().text);
    EXPECT_TRUE(panel->isVisibleTo(rw));
    // The results printouts: the whole building, then per m²; the choice stays with the settings.
    for (auto [index, file, perBuilding] : {std::tuple{CoRunPanel::PrintWhole, "hela.pdf", 1},
                                            std::tuple{CoRunPanel::PrintPerM2, "perm2.pdf", 0}}) {
        SCOPED_TRACE(file);
        ui.scriptText((tmp.path() / file).string());
        QTest::mouseClick(panel->button(index), Qt::LeftButton);
        EXPECT_TRUE(fs::exists(tmp.path() / file));
        EXPECT_EQ(session->services().settings.ResPer_m2, perBuilding);
    }

    // "Settings" opens the program settings over the co-run; their OK leaves the view as it is.
    QTest::mouseClick(panel->button(CoRunPanel::Settings), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* options = main->programWindow("OptionForm");
    ASSERT_NE(options, nullptr);
    options->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel->isVisibleTo(rw));
    EXPECT_FALSE(enabled("MNUFile"));
    EXPECT_EQ(rw->windowTitle().toStdString(), static_cast<CommandHost&>(*main).text(3232));

    // The return: the combination's window closes, the first file is the
    // open project, the check mark is as before and every menu is back.
    QTest::mouseClick(panel->returnButton(), Qt::LeftButton);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("ResultCoOp"), nullptr);
    EXPECT_EQ(fs::path(session->files().Ps_AktuelProjectFile), a);
    EXPECT_NE(session->project().record.Bs_beskriv(0), "Det öppna projektet");
    EXPECT_FALSE(panel->isVisibleTo(rw));
    EXPECT_FALSE(panel->state().Shown());
    EXPECT_FALSE(figures->isChecked());
    for (const char* name : locked) EXPECT_EQ(enabled(name), before[name]) << name;
}

// Closed by its own OK, or by the panel's "New co-run" (which opens the
// zone window for the next run), the combination's window ends the view.
TEST_F(CoRunPanelTest, ClosingTheCombinationsWindowOrANewRunEndsTheView) {
    const fs::path a = tmp.path() / "a.kd7", b = tmp.path() / "b.kd7";
    ASSERT_TRUE(session->SaveAsFile(a));
    ASSERT_TRUE(session->SaveAsFile(b));
    for (bool newRun : {false, true}) {
        SCOPED_TRACE(newRun ? "new co-run" : "ok");
        ResultCoOp* r = run(a, b);
        ASSERT_NE(r, nullptr) << (ui.said().empty() ? "" : ui.said().back().text);
        if (QDialog* zones = main->programWindow("Batch")) zones->close();
        QCoreApplication::processEvents();
        auto* panel = main->resultWindow()->findChild<CoRunPanel*>("BatchVeiw");
        ASSERT_TRUE(panel->state().Shown());
        if (newRun) QTest::mouseClick(panel->button(CoRunPanel::NewRun), Qt::LeftButton);
        else r->okButton()->click();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(main->programWindow("ResultCoOp"), nullptr);
        EXPECT_FALSE(panel->state().Shown());
        EXPECT_TRUE(enabled("MNUFile"));
        EXPECT_EQ(fs::path(session->files().Ps_AktuelProjectFile), a);
        EXPECT_EQ(main->programWindow("Batch") != nullptr, newRun);
    }
}

}  // namespace
}  // namespace kd7
