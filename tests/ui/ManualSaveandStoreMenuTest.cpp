// Manual load and save and the simple measures analysis as the developer
// reaches them: the buttons of the launcher "TEST AV NYA MENYER". A project saved
// through the file-name field is the project's file afterwards, a file
// that does not exist is told, a file is loaded after the question, the
// places come back at the next opening, and "Clear memory" empties them.
#include "analysis/gui/TotalSimpleWindow.h"
#include "results/gui/ResultWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/files/FileAdminWindows.h"
#include "platform/gui/QtDrawingSurface.h"

#include <DesktopFixture.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Launcher : test::DesktopOverSession {
    Launcher() { mainWindowDialogs = true; }
    // "TEST AV NYA MENYER": the launcher's button of the command, which closes the launcher.
    QDialog* launch(const char* command, const char* window) {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        QDialog* d = main->programWindow("TestFunctionForm");
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        QPushButton* b = nullptr;
        for (QPushButton* p : d->findChildren<QPushButton*>())
            if (p->text() == QString::fromUtf8(command)) b = p;
        EXPECT_NE(b, nullptr) << command;
        if (!b) return nullptr;
        QTest::mouseClick(b, Qt::LeftButton);
        QDialog* w = main->programWindow(window);
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
};

TEST_F(Launcher, ManualSaveLoadAndClearMemory) {
    auto* w = qobject_cast<ManualSaveandStore*>(launch("Manual store / save", "ManualSaveandStore"));
    ASSERT_NE(w, nullptr);
    const fs::path folder = tmp.path() / "projekt";
    fs::create_directories(folder);
    w->ShowFolder(folder.string());
    const std::string file = (folder / "hus.kd7").string();
    w->fileName()->setText(QString::fromStdString(file));
    ui.scriptAnswer(AnswerYes);
    w->button("Save")->click();
    EXPECT_TRUE(ui.saidContaining("Do you want to save to the file named:" + file));
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::path(session->files().Ps_AktuelProjectFile), fs::path(file));

    // The next opening shows the places used; a click on a file names it.
    w = qobject_cast<ManualSaveandStore*>(launch("Manual store / save", "ManualSaveandStore"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->fileName()->text().toStdString(), file);
    EXPECT_EQ(fs::path(w->folder()), folder);
    ASSERT_EQ(w->files()->count(), 1);
    w->fileName()->clear();
    w->files()->itemClicked(w->files()->item(0));
    EXPECT_EQ(w->fileName()->text().toStdString(), file);

    w->fileName()->setText(QString::fromStdString((folder / "saknas.kd7").string()));
    w->button("load")->click();
    EXPECT_TRUE(ui.saidContaining("Cannot find the file!"));
    w->fileName()->setText(QString::fromStdString(file));
    ui.scriptAnswer(AnswerNo);
    w->button("Save")->click();  // exists: asked, No writes nothing
    EXPECT_TRUE(ui.saidContaining("THE FILE EXISTS! Do you want to overwrite the file named:"));
    ui.scriptAnswer(AnswerYes);
    w->button("load")->click();
    EXPECT_TRUE(ui.saidContaining("Do you want to load the file named:" + file));
    EXPECT_EQ(fs::path(session->files().Ps_AktuelProjectFile), fs::path(file));

    w = qobject_cast<ManualSaveandStore*>(launch("Manual store / save", "ManualSaveandStore"));
    ASSERT_NE(w, nullptr);
    w->button("Clera_memory")->click();
    EXPECT_TRUE(ui.saidContaining("Removed 4 stored addresses!"));  // in the desktop's language
    w->button("Clera_memory")->click();
    EXPECT_TRUE(ui.saidContaining("Found no stored addresses!"));
}

TEST_F(Launcher, TheDevelopersWindowsOpenFromTheLauncher) {
    for (const auto& [command, window] : {std::pair{"Adjacent building", "ControlledArea"}, std::pair{"Command interpreter", "CmdCmd"},
                                          std::pair{"Unbalanced flows", "UnbalFlows_2"}}) {
        SCOPED_TRACE(command);
        QDialog* w = launch(command, window);
        ASSERT_NE(w, nullptr);
        w->close();
    }
    // A command still in the making says so and leaves the launcher open.
    main->item("MNU_TESTNEW")->trigger();
    QDialog* d = main->programWindow("TestFunctionForm");
    ASSERT_NE(d, nullptr);
    auto* b = d->findChild<QPushButton*>("Meny_24");
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(ui.saidContaining("Not implemented yet"));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Launcher, TheSimpleAnalysisOpensFromTheLauncher) {
    auto* w = qobject_cast<Total_Simple_Form*>(launch("Total analysis II", "Total_Simple_Form"));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->button("NewMeasure")->isVisible());
}

// The command window's "SHOW PRIMHEAT DURATION", closed by its button,
// reaches the year loop: the run draws the heat-production diagram into the
// result window's picture, its curves running over the day part's hours of
// the year (10 hours a day, 3650 in all). "DONT SHOW PRIMHEAT" hides it.
TEST_F(Launcher, TheCommandWindowsDiagramModeDrawsTheHeatProduction) {
    const auto command = [&](const char* words) {
        QDialog* w = launch("Command interpreter", "CmdCmd");
        ASSERT_NE(w, nullptr);
        auto* box = w->findChild<QLineEdit*>("Kommando");
        ASSERT_NE(box, nullptr);
        QTest::keyClicks(box, words);
        auto* close = w->findChild<QPushButton*>("Cancel");
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
    };
    command("show primheat duration");
    auto* res = main->findChild<ResultWindow*>("Res");
    ASSERT_NE(res, nullptr);
    ASSERT_NE(res->heatProductionPicture(), nullptr);
    EXPECT_TRUE(res->heatProductionPicture()->isVisibleTo(res));
    const HeatProductionDiagram& d = session->project().results.HeatProduction;
    EXPECT_EQ(d.mode, 1);
    float lastX = 0, top = 0;
    int curves = 0;
    for (const HeatProductionLine& l : d.lines)
        if (l.colour == HeatProductionDiagram::kRed || l.colour == HeatProductionDiagram::kBlue ||
            l.colour == HeatProductionDiagram::kGreen) {
            ++curves;
            lastX = std::max({lastX, l.x1, l.x2});
            top = std::max({top, l.y1, l.y2});
        }
    ASSERT_GT(curves, 0);
    EXPECT_NEAR(lastX, 3650, 1);
    EXPECT_GT(d.height, 0);
    EXPECT_NEAR(top, d.height, 1e-3 * d.height);
    EXPECT_FALSE(res->heatProductionPicture()->image().isNull());

    command("dont show primheat");
    EXPECT_EQ(session->HeatProductionDiagramMode(), 0);
    EXPECT_FALSE(res->heatProductionPicture()->isVisibleTo(res));
}

}  // namespace
}  // namespace kd7
