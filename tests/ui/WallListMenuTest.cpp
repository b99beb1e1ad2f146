// The simple wall list and editor as a user reaches them, offscreen: the
// construction overview's VÄGGAR button lists the four walls with the last
// one chosen, "Ändra" opens the simple wall editor; a box that is no number
// is told and changes nothing; a new U-value and the folding awning on the
// south wall reach the draft with the editor's OK and the project, with a
// calculation, with the overview's OK. Cancel of the editor leaves the
// draft, and of the overview the saved file. Screenshots go to the test
// output.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <WindowHands.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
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

struct WallList : test::DesktopOverSession {
    Walls* list(Bygg_kon* w) {
        auto* b = w->findChild<QPushButton*>("WallList");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        b->click();
        auto* l = w->findChild<Walls*>("Walls");
        EXPECT_NE(l, nullptr);
        return l;
    }
    // Wall `row` + 1 in the simple wall editor.
    Wall_Simple* edit(Walls* l, int row) {
        l->findChild<QListWidget*>("Facade_List")->setCurrentRow(row);
        l->findChild<QPushButton*>("Facade_Edit")->click();
        auto* e = l->findChild<Wall_Simple*>("Wall_Simple");
        EXPECT_NE(e, nullptr);
        if (e) { EXPECT_TRUE(e->isVisible()); }
        return e;
    }
};

TEST_F(WallList, ANewSouthUValueAndAwningReachTheProjectWithTheOverviewsOk) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    const float westU = b.Bv_Wall(1, 2), southArea = b.Bv_Wall(0, 0), southMass = b.Bv_Wall(0, 1);
    const float uaOld = p.run.Bv_UA(0), uOld = b.Bv_Wall(0, 2);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Walls* l = list(w);
    ASSERT_NE(l, nullptr);
    auto* entries = l->findChild<QListWidget*>("Facade_List");
    ASSERT_EQ(entries->count(), 4);
    EXPECT_EQ(entries->currentRow(), 3);
    EXPECT_EQ(entries->item(0)->text(), "Facade no. 1: Söderfasad");
    EXPECT_TRUE(l->findChild<QPushButton*>("Facade_Edit")->isVisibleTo(l));
    l->grab().save(test::OutputFile("wall-list.png"));

    Wall_Simple* e = edit(l, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(l->SelectedIndex(), 1);
    // The editor shows the south facade of the draft.
    EXPECT_EQ(e->findChild<QLineEdit*>("Area_Text")->text().toDouble(), static_cast<double>(southArea));

    // Bad input: told, the editor stays and the draft keeps its value.
    Type(e->findChild<QLineEdit*>("UVal_Text"), "abc");
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(l->findChild<Wall_Simple*>("Wall_Simple"), nullptr);
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Wall(0, 2), b.Bv_Wall(0, 2));

    Type(e->findChild<QLineEdit*>("UVal_Text"), "0,31");
    e->findChild<QRadioButton*>("StdSel1_4")->click();  // "Uppfällbar markis"
    EXPECT_EQ(e->findChild<QLineEdit*>("TA_2")->text(), "15");
    EXPECT_EQ(e->findChild<QLineEdit*>("TA_3")->text(), "17");
    EXPECT_EQ(e->findChild<QLineEdit*>("TA_4")->text(), "0.39");
    // Choosing the wall's own entry gives "Unikt värde".
    auto* doors = e->findChild<QComboBox*>("PortData_Combo");
    emit doors->activated(1);
    EXPECT_EQ(doors->currentIndex(), 0);
    EXPECT_TRUE(e->findChild<QLineEdit*>("PortArea_Text")->isEnabled());
    e->grab().save(test::OutputFile("wall-simple.png"));
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(l->findChild<Wall_Simple*>("Wall_Simple"), nullptr);

    // The draft has it, the project not yet.
    const BuildingInput& d = w->presenter().draft.building;
    EXPECT_FLOAT_EQ(d.Bv_Wall(0, 2), 0.31f);
    EXPECT_FLOAT_EQ(d.Bv_Wall(0, 1), southMass);
    EXPECT_FLOAT_EQ(d.Bv_Wall(1, 2), westU);
    EXPECT_FLOAT_EQ(d.Bv_ShadeOnTemp(1, 0), 15.0f);
    EXPECT_FLOAT_EQ(d.Bv_ShadeFaktorDir(1, 1), 0.39f);
    EXPECT_FALSE(session->Changed());
    // The list's OK keeps what the editor stored.
    l->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Wall(0, 2), 0.31f);

    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), 0.31f);
    EXPECT_FLOAT_EQ(b.Bv_ShadeOnTemp(1, 1), 17.0f);
    EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(1, 1), 0.46f);
    EXPECT_EQ(p.envelope.SimpleWalls.Wall(1).Wall_Simple().WallUval, 0.31f);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The south UA follows the new U-value over the net wall.
    const double net = b.Bv_Wall(0, 0) - b.Bv_Window(0, 0) - b.Bv_PortArea(0);
    EXPECT_NEAR(p.run.Bv_UA(0) - uaOld, (0.31 - uOld) * net, 1e-2);
}

TEST_F(WallList, CancelLeavesTheDraftAndTheSavedProject) {
    const fs::path file = tmp.path() / "Hus.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    const BuildingInput before = w->presenter().draft.building;
    Walls* l = list(w);
    ASSERT_NE(l, nullptr);
    Wall_Simple* e = edit(l, 1);
    ASSERT_NE(e, nullptr);
    Type(e->findChild<QLineEdit*>("UVal_Text"), "0.9");
    e->findChild<QRadioButton*>("StdSel1_1")->click();
    e->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->presenter().draft.building == before);

    // An edit that reached the draft goes with the overview's Cancel.
    e = edit(l, 1);
    ASSERT_NE(e, nullptr);
    Type(e->findChild<QLineEdit*>("UVal_Text"), "0.8");
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Wall(1, 2), 0.8f);
    // The list's Cancel takes it out of the draft again.
    l->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->presenter().draft.building == before);

    // An edit kept by the list's OK goes with the overview's Cancel.
    l = list(w);
    ASSERT_NE(l, nullptr);
    e = edit(l, 1);
    ASSERT_NE(e, nullptr);
    Type(e->findChild<QLineEdit*>("UVal_Text"), "0.8");
    e->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    l->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Wall(1, 2), 0.8f);
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Bygg_kon"), nullptr);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

// The simple wall editor shows its figures in the program's decimal sign and
// reads a typed figure in either. A box left as shown stands for the stored
// value itself: the south wall's values here have more digits than their
// boxes show, and an OK with only the door area typed keeps every one.
TEST_F(WallList, TheEditorsBoxesShowTheProgramsSignAndAnUntouchedBoxKeepsItsValue) {
    struct Case {
        const char* sign;
        const char* typed;  // 2.5 in the other sign
        const char *area, *u, *glass, *solar, *curtain, *doorU, *awning;
    } cases[] = {
        {",", "2.5", "123,46", "0,123", "12,3", "0,57", "0,75", "1,235", "0,39"},
        {".", "2,5", "123.46", "0.123", "12.3", "0.57", "0.75", "1.235", "0.39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        session->services().settings.DecimalSign = c.sign;
        Bygg_kon* w = overview();
        ASSERT_NE(w, nullptr);
        BuildingInput& d = w->presenter().draft.building;
        d.Bv_Wall(0, 0) = 123.456f;
        d.Bv_Wall(0, 2) = 0.12345f;
        d.Bv_Window(0, 3) = 12.34f;
        d.Bv_Window(0, 1) = 0.5678f;
        d.Lv_InternalShade = 0.75f;
        d.Bv_PortUVal(0) = 1.23456f;
        Walls* l = list(w);
        ASSERT_NE(l, nullptr);
        Wall_Simple* e = edit(l, 0);
        ASSERT_NE(e, nullptr);
        auto box = [e](const char* name) { return e->findChild<QLineEdit*>(name)->text().toStdString(); };
        EXPECT_EQ(box("Area_Text"), c.area);
        EXPECT_EQ(box("UVal_Text"), c.u);
        EXPECT_EQ(box("WindowGlasPart_Text"), c.glass);
        EXPECT_EQ(box("WindowSolarFactor_Text"), c.solar);
        EXPECT_EQ(box("WindowCurtain_Text"), c.curtain);
        EXPECT_EQ(box("PortUVal_Text"), c.doorU);
        e->findChild<QRadioButton*>("StdSel1_4")->click();  // "Uppfällbar markis": 0.39 direct in summer
        EXPECT_EQ(box("TA_4"), c.awning);

        Type(e->findChild<QLineEdit*>("PortArea_Text"), c.typed);
        e->findChild<QPushButton*>("ok")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(l->findChild<Wall_Simple*>("Wall_Simple"), nullptr);
        EXPECT_TRUE(ui.messages().empty());
        EXPECT_FLOAT_EQ(d.Bv_PortArea(0), 2.5f);
        EXPECT_EQ(d.Bv_Wall(0, 0), 123.456f);
        EXPECT_EQ(d.Bv_Wall(0, 2), 0.12345f);
        EXPECT_EQ(d.Bv_Window(0, 3), 12.34f);
        EXPECT_EQ(d.Bv_Window(0, 1), 0.5678f);
        EXPECT_EQ(d.Lv_InternalShade, 0.75f);
        EXPECT_EQ(d.Bv_PortUVal(0), 1.23456f);
        EXPECT_EQ(w->presenter().draft.walls.Wall(1).Wall_Simple().WallUval, 0.12345f);
        l->findChild<QPushButton*>("Cancel")->click();
        w->findChild<QPushButton*>("Cancel")->click();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace kd7
