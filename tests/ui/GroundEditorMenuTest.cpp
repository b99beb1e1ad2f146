// The ground construction editor as a user reaches it, offscreen, over the
// shared quiet session: opened from the construction overview's ground
// button in both layouts (by the program setting), an edit and OK reach
// the overview's draft only, the overview's OK stores and recalculates and
// the run's ground UA moves by the hand-computed amount; the slab
// calculator's result lands in the field of the button that opened it;
// Cancel leaves the draft byte-identical. Screenshots go to the test output.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/sketch/KeyInfo.h"
#include "model/envelope/gui/constructions/Kon_base.h"
#include "model/envelope/gui/uvalue/Uvalplatta.h"
#include "platform/BinaryIO.h"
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
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

namespace kd7 {
namespace {

void Type(QLineEdit* box, const QString& text) {
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    box->clearFocus();
    // Offscreen the box may never have had the focus: leave it as a user would.
    emit box->editingFinished();
}

void Click(QWidget* w, const char* name) {
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    b->click();
    QCoreApplication::processEvents();
}

void Tick(QWidget* w, const char* name) {
    auto* b = w->findChild<QCheckBox*>(name);
    ASSERT_NE(b, nullptr) << name;
    ASSERT_TRUE(b->isVisible()) << name;
    b->click();
}

bool SameBytes(const BuildingInput& a, const BuildingInput& b) {
    return std::memcmp(&a, &b, sizeof(BuildingInput)) == 0;
}

Bytes Saved(const BuildingSheild_Class& s) {
    BinaryWriter w;
    s.Save(w);
    return w.take();
}

struct GroundEditorMenu : test::DesktopOverSession {
    void TearDown() override { KeyInfo::Close(); }
    Kon_base* ground(Bygg_kon* w, const char* name) {
        auto* b = w->findChild<QPushButton*>("BFLOOR");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_TRUE(b->isEnabled());
        b->click();
        auto* e = w->findChild<Kon_base*>(name);
        EXPECT_NE(e, nullptr) << name;
        if (e) { EXPECT_TRUE(e->isVisible()); }
        return e;
    }
    void commit(Bygg_kon* w) {
        Click(w, "ok");
        EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
        EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
        EXPECT_TRUE(session->Changed());
        EXPECT_TRUE(session->project().results.ResultsCurrent);
    }
};

TEST_F(GroundEditorMenu, StandardLayoutSlabAndBasementWallsMoveTheRunsGroundUaByHand) {
    KD7module& p = session->project();
    const double A = p.building.Bv_Base(0), uOld = p.building.Bv_Base(2);
    ASSERT_GT(A, 0);
    const double ua = p.run.Bv_GroundUA;

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("BFLOOR")->text(), "&SLAB ON GROUND");
    Kon_base* e = ground(w, "Kon_base");
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QCheckBox*>("BasementZon")->isVisible());
    EXPECT_FALSE(e->findChild<QCheckBox*>("FloorHeatEnabled")->isVisible());
    // The project's ground values, as the fields show them.
    EXPECT_DOUBLE_EQ(e->field(0)->text().toDouble(), A);
    Type(e->field(2), "0,3");
    EXPECT_EQ(e->field(2)->text(), "0.3");
    Tick(e, "BasementEnabled");
    Type(e->field(6), "20");
    Type(e->field(5), "0,5");
    e->grab().save(test::OutputFile("ground-standard.png"));
    Click(e, "ok");
    EXPECT_EQ(w->findChild<Kon_base*>("Kon_base"), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    // The draft only, until the overview's OK.
    const EnvelopeDraft& d = w->presenter().draft;
    EXPECT_FLOAT_EQ(d.building.Bv_Base(0), static_cast<float>(A + 20));
    EXPECT_EQ(d.BuildingShield.BaseOfBuilding.Basement.BasementType, 1);
    EXPECT_FLOAT_EQ(d.BuildingShield.BaseOfBuilding.Basement.Area3.UA, 10);
    EXPECT_FLOAT_EQ(p.building.Bv_Base(2), static_cast<float>(uOld));
    EXPECT_FLOAT_EQ(p.run.Bv_GroundUA, static_cast<float>(ua));
    EXPECT_FALSE(session->Changed());

    commit(w);
    EXPECT_FLOAT_EQ(p.envelope.BuildingShield.BaseOfBuilding.GroundSlab.Slab3, 0.3f);
    EXPECT_NEAR(p.run.Bv_GroundUA - ua, (0.3 * A + 20 * 0.5) - uOld * A, 1e-3);
}

TEST_F(GroundEditorMenu, ExtendedLayoutByTheSettingWallsBelowGroundAndTheSlabCalculatorsButtons) {
    session->services().settings.ExtendedGroundLayout = 1;
    KD7module& p = session->project();
    const double A = p.building.Bv_Base(0), u = p.building.Bv_Base(2);
    const double ua = p.run.Bv_GroundUA;

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QPushButton*>("BFLOOR")->text(), "GROUND CONSTRUCTION");
    Kon_base* e = ground(w, "Kon_base_2");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "Ground construction");
    EXPECT_FALSE(e->field(7)->isVisible());
    Tick(e, "Groundconstruction_LowerWall");
    ASSERT_TRUE(e->field(7)->isVisible());
    Type(e->field(7), "30");
    Type(e->field(8), "0,4");
    Tick(e, "BasementZon");
    Tick(e, "FloorHeatEnabled");

    // The slab calculator from the wall button writes the wall field only.
    Click(e, "uvalbestam_1");
    auto* calc = e->findChild<Uvalplatta*>("Uvalplatta");
    ASSERT_NE(calc, nullptr);
    calc->findChild<QLineEdit*>("Uval")->setText("0,45");
    Click(calc, "store");
    EXPECT_EQ(e->field(8)->text(), "0.45");
    EXPECT_NEAR(e->field(2)->text().toDouble(), u, 1e-6);
    Type(e->field(8), "0,4");
    e->grab().save(test::OutputFile("ground-extended.png"));

    // The basement frame: the partition to the building goes into the
    // working copy at once and its UA is formed by OK.
    Click(e, "BasementSettings");
    QWidget* basement = e->frame(GroundPeriods::Basement);
    ASSERT_TRUE(basement->isVisible());
    EXPECT_FALSE(basement->findChild<QComboBox*>("TimeSelector_1")->isVisible());
    EXPECT_EQ(basement->findChild<QLabel*>("WHEN_1")->text(), "All days, all day and night");  // the English desktop
    Type(basement->findChild<QLineEdit*>("BaseVal_2"), "1,2");
    Type(basement->findChild<QLineEdit*>("BaseVal_3"), "50");
    e->grab().save(test::OutputFile("ground-basement-frame.png"));
    Click(basement, "ok_2");
    EXPECT_FALSE(basement->isVisible());
    // The floor-heating frame, with day and night of their own.
    Click(e, "FloorheatSettings");
    QWidget* heat = e->frame(GroundPeriods::FloorHeat);
    ASSERT_TRUE(heat->isVisible());
    Tick(heat, "Different_Day_0");
    auto* selector = heat->findChild<QComboBox*>("TimeSelector_0");
    ASSERT_TRUE(selector->isVisible());
    EXPECT_EQ(selector->count(), 2);
    selector->setCurrentIndex(1);
    emit selector->activated(1);
    Type(heat->findChild<QLineEdit*>("FloorTemp_High"), "35");
    // The computed curves and their legend while the temperature follows the need.
    EXPECT_FALSE(heat->findChild<QWidget*>("AutoTempPicture")->isVisible());
    Tick(heat, "AutoTemp");
    EXPECT_TRUE(heat->findChild<QWidget*>("AutoTempPicture")->isVisible());
    // The legend in the program's language (English here).
    EXPECT_TRUE(heat->findChild<QLabel*>("LineInfo_2")->text().startsWith("Floor heating power."));
    EXPECT_TRUE(heat->findChild<QLabel*>("LineInfo_1")->text().startsWith("Medium temperature."));
    // No basement in this project: no basement curve.
    EXPECT_FALSE(heat->findChild<QLabel*>("LineInfo_0")->isVisible());
    e->grab().save(test::OutputFile("ground-floor-heating-frame.png"));
    Click(heat, "Cancel_1");
    EXPECT_FLOAT_EQ(e->presenter().shield.BaseOfBuilding.Floorheat.Period(2, 2).MediaTempHigh, 35);
    EXPECT_FLOAT_EQ(e->presenter().shield.BaseOfBuilding.Floorheat.Period(1, 1).MediaTempHigh, 32);

    // Switched off and on, the group keeps its texts.
    Tick(e, "Groundconstruction_LowerWall");
    EXPECT_EQ(e->field(7)->text(), "0");
    Tick(e, "Groundconstruction_LowerWall");
    EXPECT_EQ(e->field(7)->text(), "30");
    Click(e, "ok");
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    const BaseOfBuilding_Class& base = w->presenter().draft.BuildingShield.BaseOfBuilding;
    EXPECT_FLOAT_EQ(base.Basement.Area1.UA, 12);
    EXPECT_EQ(base.Basement.BasementFlag, 1);
    EXPECT_EQ(base.Floorheat.FloorHeatType, 1);
    EXPECT_FLOAT_EQ(base.Basement.Area2.UA, 60);
    EXPECT_EQ(base.Floorheat.BySecondIndex, 1);

    commit(w);
    EXPECT_NEAR(p.run.Bv_GroundUA - ua, 30 * 0.4, 1e-3);
    EXPECT_NEAR(p.building.Bv_Base(2) * p.building.Bv_Base(0), A * u + 12, 1e-3);
}

TEST_F(GroundEditorMenu, CancelAndARefusedOkLeaveTheDraftAsItWas) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    const Bytes shield = Saved(w->presenter().draft.BuildingShield);

    Kon_base* e = ground(w, "Kon_base");
    ASSERT_NE(e, nullptr);
    Type(e->field(0), "999");
    Tick(e, "BasementEnabled");
    Type(e->field(7), "40");
    Click(e, "Cancel");
    EXPECT_EQ(w->findChild<Kon_base*>("Kon_base"), nullptr);
    EXPECT_TRUE(SameBytes(w->presenter().draft.building, before));
    EXPECT_EQ(Saved(w->presenter().draft.BuildingShield), shield);

    // The slab button's result goes to the slab field; a field that holds
    // no number refuses the OK and the window stays.
    e = ground(w, "Kon_base");
    ASSERT_NE(e, nullptr);
    Click(e, "uvalbestam_0");
    auto* calc = e->findChild<Uvalplatta*>("Uvalplatta");
    ASSERT_NE(calc, nullptr);
    calc->findChild<QLineEdit*>("Uval")->setText("0.17");
    Click(calc, "store");
    EXPECT_EQ(e->field(2)->text(), "0.17");
    e->field(3)->setText("abc");  // written, never left
    Type(e->field(6), "15");
    Click(e, "ok");
    ASSERT_EQ(ui.messages().size(), 1u);
    ui.clear();
    EXPECT_NE(w->findChild<Kon_base*>("Kon_base"), nullptr);
    EXPECT_TRUE(SameBytes(w->presenter().draft.building, before));
    EXPECT_EQ(Saved(w->presenter().draft.BuildingShield), shield);
    Click(e, "Cancel");
    Click(w, "Cancel");
    EXPECT_FALSE(session->Changed());
}

// "Auto" beside the design floor temperature over a floor-heated basement
// of 100 m² (floor heating U 1 over the whole floor) that loses 50 W/K to
// the outdoor air only, held at 16 °C: the water needs
// 16 + (16 − t) × 50 / 100 °C, most at the climate's coldest class.
TEST_F(GroundEditorMenu, AutoDesignFloorTemperatureIsWhatTheColdestClassNeeds) {
    session->services().settings.ExtendedGroundLayout = 1;
    KD7module& p = session->project();
    BaseOfBuilding_Class& b = p.envelope.BuildingShield.BaseOfBuilding;
    b.Basement.BasementType = 1;
    b.Basement.BasementFlag = 1;
    b.Basement.FloorFromArea = 1;
    b.Basement.Area4.Area = 100;
    b.Basement.Area4.U = 0.2f;
    b.Basement.Area1.UA = 50;
    b.Floorheat.FloorHeatType = 1;
    b.Floorheat.Factor1 = 1;
    b.Floorheat.Factor4 = 1;
    b.Floorheat.FloorHeatFlag = 1;  // "Beräkna temperatur efter behov"
    // The diagrams run over the climate's classes (class c is c/2 °C).
    const double coldest = p.run.Kl_FtempMin(1) / 2.0;
    const double need = 16 + (16 - coldest) * 50 / 100;
    ASSERT_GT(need, 22.5);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Kon_base* e = ground(w, "Kon_base_2");
    ASSERT_NE(e, nullptr);
    Click(e, "FloorheatSettings");
    QWidget* heat = e->frame(GroundPeriods::FloorHeat);
    ASSERT_TRUE(heat->isVisible());
    auto* design = heat->findChild<QLineEdit*>("FloorTemp_High");
    EXPECT_EQ(design->text(), "32");
    EXPECT_TRUE(design->isEnabled());
    Tick(heat, "FloorTemp_HighAuto");
    const QString shown = design->text();
    EXPECT_NEAR(shown.toDouble(), need, 0.051);
    EXPECT_EQ(shown.size(), QString::number(need, 'f', 1).size());  // one decimal
    EXPECT_FALSE(design->isEnabled());
    const Floorheat_Value_Class& f = e->presenter().shield.BaseOfBuilding.Floorheat.Period(1, 1);
    EXPECT_NEAR(f.MediaTempHigh, need, 0.05);
    EXPECT_EQ(f.FloorHeatPart, 1.0f);
    EXPECT_TRUE(heat->findChild<QLabel*>("LineInfo_1")->text().startsWith("Medium temperature. Max=" + shown));
    // Another edit draws again and arrives at the same temperature.
    Type(heat->findChild<QLineEdit*>("FloorTemp_Low"), "22");
    EXPECT_EQ(design->text(), shown);
    // Cleared, the field is the user's again and keeps the figure.
    Tick(heat, "FloorTemp_HighAuto");
    EXPECT_TRUE(design->isEnabled());
    EXPECT_EQ(design->text(), shown);
    Tick(heat, "FloorTemp_HighAuto");
    e->grab().save(test::OutputFile("ground-floor-heating-auto.png"));
    Click(heat, "Cancel_1");
    Click(e, "ok");
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
    const Floorheat_Value_Class& handed = w->presenter().draft.BuildingShield.BaseOfBuilding.Floorheat.Period(1, 1);
    EXPECT_NEAR(handed.MediaTempHigh, need, 0.05);
    EXPECT_EQ(handed.FloorHeatPart, 1.0f);
}

}  // namespace
}  // namespace kd7
