// The facade wall editor as a user reaches it, offscreen, over the shared
// quiet session with scripted dialogs: from the construction overview's
// FASADER button, a new south U-value and area typed per facade, OK in the
// editor puts them in the overview's draft only, OK in the overview stores
// and recalculates, and the run's south UA moves by U·A of the net wall;
// Cancel of the editor leaves the draft, and of the overview the saved
// file. The door editor from PORTAR: equal areas reach the project with the
// overview's OK. Screenshots go to the test output.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/FacadeRowBox.h"
#include "model/envelope/gui/constructions/Kon_Port.h"
#include "model/envelope/gui/constructions/Kon_wall.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Type;

struct FacadeWalls : test::DesktopOverSession {
    Kon_wall* walls(Bygg_kon* w) {
        auto* b = w->findChild<QPushButton*>("FASADER");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_TRUE(b->isEnabled());
        b->click();
        auto* e = w->findChild<Kon_wall*>("Kon_wall");
        EXPECT_NE(e, nullptr);
        if (e) { EXPECT_TRUE(e->isVisible()); }
        return e;
    }
    // Row i into mode 4 (never asks), so the south field is its own.
    QLineEdit* south(Kon_wall* e, int row) {
        FacadeRowBox* r = e->row(row);
        r->option(4)->click();
        EXPECT_TRUE(r->field(FacadeField::vs0)->isVisible());
        return r->field(FacadeField::vs0);
    }
};

TEST_F(FacadeWalls, ANewSouthWallMovesTheRunsSouthUaByUTimesArea) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    ASSERT_GT(b.Bv_Wall(0, 0), 0);
    const float uaOld = p.run.Bv_UA(0);
    const double netOld = b.Bv_Wall(0, 0) - b.Bv_Window(0, 0) - b.Bv_PortArea(0);
    const double uOld = b.Bv_Wall(0, 2);
    const float eastU = b.Bv_Wall(1, 2), southArea = b.Bv_Wall(0, 0);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Kon_wall* e = walls(w);
    ASSERT_NE(e, nullptr);
    e->grab().save(test::OutputFile("facade-walls.png"));
    Type(south(e, 2), "0,45");
    Type(south(e, 0), QString::number(southArea + 20));
    e->grab().save(test::OutputFile("facade-walls-per-facade.png"));
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<Kon_wall*>("Kon_wall"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    // The draft has it; the project not yet, and nothing ran.
    const BuildingInput& d = w->presenter().draft.building;
    EXPECT_FLOAT_EQ(d.Bv_Wall(0, 2), 0.45f);
    EXPECT_FLOAT_EQ(d.Bv_Wall(0, 0), southArea + 20);
    EXPECT_FLOAT_EQ(d.Bv_Wall(1, 2), eastU);
    EXPECT_EQ(d.Bl_Wall(2), 4);
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), static_cast<float>(uOld));
    EXPECT_FLOAT_EQ(p.run.Bv_UA(0), uaOld);
    EXPECT_FALSE(session->Changed());

    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), 0.45f);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // South UA: U·A of the net wall, before and after.
    const double netNew = netOld + 20;
    EXPECT_NEAR(p.run.Bv_UA(0) - uaOld, 0.45 * netNew - uOld * netOld, 1e-2);
}

TEST_F(FacadeWalls, CancelLeavesTheDraftAndTheSavedProject) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    Kon_wall* e = walls(w);
    ASSERT_NE(e, nullptr);
    Type(south(e, 2), "0.9");
    e->findChild<QPushButton*>("Command3D1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<Kon_wall*>("Kon_wall"), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->presenter().draft.building.Bl_Wall(i), before.Bl_Wall(i));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(w->presenter().draft.building.Bv_Wall(k, i), before.Bv_Wall(k, i));
    }

    // A refused OK (negative east area) keeps the editor open and the draft.
    e = walls(w);
    ASSERT_NE(e, nullptr);
    e->row(0)->option(4)->click();
    Type(e->row(0)->field(FacadeField::vo0), "-1");
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(w->findChild<Kon_wall*>("Kon_wall"), nullptr);
    EXPECT_EQ(w->presenter().draft.building.Bv_Wall(1, 0), before.Bv_Wall(1, 0));
    e->findChild<QPushButton*>("Command3D1")->click();
    QCoreApplication::processEvents();

    // An edit that reached the draft goes with the overview's Cancel.
    e = walls(w);
    ASSERT_NE(e, nullptr);
    Type(south(e, 2), "0.8");
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Wall(0, 2), 0.8f);
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(FacadeWalls, TheDoorEditorsEqualAreasReachTheProjectWithTheOverviewsOk) {
    KD7module& p = session->project();
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    auto* b = w->findChild<QPushButton*>("DOORS");
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    b->click();
    auto* e = w->findChild<Kon_Port*>("Kon_Port");
    ASSERT_NE(e, nullptr);
    if (e->presenter().equalArea) e->findChild<QPushButton*>("EqYta")->click();
    e->findChild<QPushButton*>("EqYta")->click();
    ASSERT_TRUE(e->findChild<QWidget*>("ValRuta")->isVisible());
    e->findChild<QPushButton*>("Ja")->click();
    EXPECT_FALSE(e->findChild<QWidget*>("ValRuta")->isVisible());
    EXPECT_FALSE(e->findChild<QLineEdit*>("Area_1")->isVisible());
    Type(e->findChild<QLineEdit*>("Area_0"), "2,5");
    e->grab().save(test::OutputFile("doors.png"));
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->findChild<Kon_Port*>("Kon_Port"), nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_PortArea(k), 2.5f);
    EXPECT_FALSE(session->Changed());

    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(p.building.Bv_PortArea(k), 2.5f);
    EXPECT_EQ(p.building.Bv_PortFlag(0), 1);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
}

}  // namespace
}  // namespace kd7
