// The complex wall as a user reaches it, offscreen: the simple wall
// editor's "Ändra till komplex vägg" opens the wall-parts window with the
// wall as one part; three parts typed there give the facade their summed
// area and area-weighted U-value (hand calculation), which reach the
// project and the calculation with the overview's OK. "Ändra" on a complex
// wall opens the parts again; "Ändra till enkel vägg" turns it back.
// Cancel leaves the draft; a box that is no number is told.
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/facades/WallParts.h"
#include "model/envelope/gui/facades/Wall_Simple.h"
#include "model/envelope/gui/facades/Walls.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <WindowHands.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::Type;

void Click(QWidget* w, const char* button) {
    auto* b = w->findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    EXPECT_TRUE(b->isEnabled()) << button;
    b->click();
    QCoreApplication::processEvents();
}

struct ComplexWall : test::DesktopOverSession {
    Walls* list(Bygg_kon* w) {
        w->findChild<QPushButton*>("WallList")->click();
        return w->findChild<Walls*>("Walls");
    }
    Walls* choose(Walls* l, int row) {
        l->findChild<QListWidget*>("Facade_List")->setCurrentRow(row);
        return l;
    }
    // Types one part into the boxes of the part being edited.
    void Part(WallParts* e, const QString& name, const QString& area, const QString& u) {
        Type(e->findChild<QLineEdit*>("PartName_Text"), name);
        Type(e->findChild<QLineEdit*>("PartArea_Text"), area);
        Type(e->findChild<QLineEdit*>("PartUVal_Text"), u);
    }
};

TEST_F(ComplexWall, ThreePartsGiveTheFacadeTheirAreaWeightedUValue) {
    KD7module& p = session->project();
    const BuildingInput& b = p.building;
    const float westU = b.Bv_Wall(1, 2), southWindows = b.Bv_Window(0, 0), southDoors = b.Bv_PortArea(0);
    const float southArea = b.Bv_Wall(0, 0), southU = b.Bv_Wall(0, 2);
    const double uaOld = p.run.Bv_UA(0);

    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Walls* l = list(w);
    ASSERT_NE(l, nullptr);
    // The list holds the four facades: no adding or removing of walls.
    EXPECT_FALSE(l->findChild<QPushButton*>("Facade_Add")->isVisibleTo(l));
    EXPECT_FALSE(l->findChild<QPushButton*>("Facade_Remove")->isVisibleTo(l));

    Wall_Simple* simple = l->editSimple(1);
    ASSERT_NE(simple, nullptr);
    Click(simple, "ComplexWall");
    EXPECT_EQ(l->findChild<Wall_Simple*>("Wall_Simple"), nullptr);
    auto* e = l->findChild<WallParts*>("WallParts");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    // The wall as it stood is the first part.
    auto* parts = e->findChild<QListWidget*>("Part_List");
    ASSERT_EQ(parts->count(), 1);
    EXPECT_EQ(e->findChild<QLineEdit*>("PartArea_Text")->text().toDouble(), static_cast<double>(southArea));
    EXPECT_FALSE(w->presenter().draft.walls.Wall(1).SimpleData);

    // Hand calculation: 20 m² at 0.2, 10 m² at 0.5, 5 m² at 1.0 and a
    // fourth part taken out again: A = 350 m², U = (40 + 50 + 50) / 350 = 0.4 (more than the
    // facade's windows and doors, which a smaller wall could not hold).
    Part(e, "Tegel", "200", "0,2");
    Click(e, "Part_Change");
    Click(e, "Part_Add");
    Part(e, QString::fromUtf8("Trä"), "100", "0.5");
    Click(e, "Part_Add");
    EXPECT_EQ(parts->count(), 3);
    Part(e, "Glasparti", "50", "1");
    Click(e, "Part_Add");
    Part(e, "Fel", "99", "9");
    Click(e, "Part_Change");
    EXPECT_EQ(e->findChild<QLabel*>("NrOfParts")->text(), "4");
    Click(e, "Part_Remove");
    EXPECT_EQ(parts->count(), 3);
    EXPECT_EQ(parts->currentRow(), 2);
    EXPECT_EQ(e->findChild<QLabel*>("NrOfParts")->text(), "3");
    // The third part's boxes were not confirmed: OK takes them in.
    Click(e, "ok");
    EXPECT_EQ(l->findChild<WallParts*>("WallParts"), nullptr);

    const BuildingInput& d = w->presenter().draft.building;
    EXPECT_NEAR(d.Bv_Wall(0, 0), 350.0, 1e-4);
    EXPECT_NEAR(d.Bv_Wall(0, 2), 0.4, 1e-6);
    EXPECT_FLOAT_EQ(d.Bv_Wall(1, 2), westU);
    EXPECT_FLOAT_EQ(d.Bv_Window(0, 0), southWindows);
    EXPECT_FALSE(session->Changed());

    // "Ändra" on the complex wall opens its parts again.
    choose(l, 0);
    EXPECT_EQ(l->editSelected(), nullptr);
    e = l->findChild<WallParts*>("WallParts");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QListWidget*>("Part_List")->count(), 3);
    EXPECT_EQ(e->findChild<QLabel*>("MeanU")->text().left(3), "0.4");
    Click(e, "Cancel");

    Click(l, "ok");
    Click(w, "ok");
    EXPECT_NEAR(b.Bv_Wall(0, 0), 350.0, 1e-4);
    EXPECT_NEAR(b.Bv_Wall(0, 2), 0.4, 1e-6);
    const XX_Wall_Class& kept = p.envelope.SimpleWalls.Wall(1);
    EXPECT_FALSE(kept.SimpleData);
    ASSERT_EQ(kept.Parts.size(), 3u);
    EXPECT_EQ(kept.Parts[1].Name, "Trä");
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The south UA follows the mean U-value over the net wall.
    const double netOld = southArea - southWindows - southDoors, netNew = 350.0 - southWindows - southDoors;
    EXPECT_NEAR(p.run.Bv_UA(0) - uaOld, 0.4 * netNew - southU * netOld, 1e-2);

    // Saved and opened again, after another project was open: the wall is
    // still complex, with its three parts and their mean U-value.
    const auto file = tmp.path() / "complex.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    EXPECT_TRUE(session->project().envelope.SimpleWalls.Wall(1).SimpleData);
    ASSERT_TRUE(session->OpenFile(file, false));
    const KD7module& q = session->project();
    EXPECT_NEAR(q.building.Bv_Wall(0, 0), 350.0, 1e-4);
    EXPECT_NEAR(q.building.Bv_Wall(0, 2), 0.4, 1e-6);
    w = overview();
    ASSERT_NE(w, nullptr);
    l = list(w);
    ASSERT_NE(l, nullptr);
    choose(l, 0);
    EXPECT_EQ(l->editSelected(), nullptr);
    e = l->findChild<WallParts*>("WallParts");
    ASSERT_NE(e, nullptr);
    parts = e->findChild<QListWidget*>("Part_List");
    ASSERT_EQ(parts->count(), 3);
    EXPECT_EQ(e->findChild<QLabel*>("MeanU")->text().left(3), "0.4");
    parts->setCurrentRow(1);
    EXPECT_EQ(e->findChild<QLineEdit*>("PartName_Text")->text(), QString::fromUtf8("Trä"));
    EXPECT_EQ(e->findChild<QLineEdit*>("PartArea_Text")->text(), "100");
    Click(e, "Cancel");
    Click(l, "Cancel");
    Click(w, "Cancel");
}

TEST_F(ComplexWall, BadNumbersAreToldCancelKeepsTheDraftAndSimpleTurnsBack) {
    Bygg_kon* w = overview();
    ASSERT_NE(w, nullptr);
    Walls* l = list(w);
    ASSERT_NE(l, nullptr);
    Click(l->editSimple(2), "ComplexWall");
    auto* e = l->findChild<WallParts*>("WallParts");
    ASSERT_NE(e, nullptr);
    const BuildingInput afterTurn = w->presenter().draft.building;

    Part(e, "Puts", "abc", "0.3");
    Click(e, "ok");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(l->findChild<WallParts*>("WallParts"), nullptr);
    Part(e, "Puts", "-4", "0.3");
    Click(e, "Part_Change");
    EXPECT_EQ(ui.messages().size(), 2u);
    // No part with an area left: OK is refused.
    Click(e, "Part_Remove");
    Click(e, "ok");
    EXPECT_EQ(ui.messages().size(), 3u);
    EXPECT_NE(l->findChild<WallParts*>("WallParts"), nullptr);
    Click(e, "Cancel");
    EXPECT_TRUE(w->presenter().draft.building == afterTurn);
    EXPECT_EQ(w->presenter().draft.walls.Wall(2).Parts.size(), 1u);

    // Back to a simple wall with the parts' sum and mean: 12 m² at 0.3 and
    // 8 m² at 0.8 give 20 m² at (3.6 + 6.4) / 20 = 0.5.
    choose(l, 1);
    l->editSelected();
    e = l->findChild<WallParts*>("WallParts");
    ASSERT_NE(e, nullptr);
    Part(e, "Puts", "12", "0.3");
    Click(e, "Part_Add");
    Part(e, QString::fromUtf8("Plåt"), "8", "0.8");
    Click(e, "ToSimple");
    EXPECT_EQ(l->findChild<WallParts*>("WallParts"), nullptr);
    auto* simple = l->findChild<Wall_Simple*>("Wall_Simple");
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->findChild<QLineEdit*>("Area_Text")->text(), "20");
    EXPECT_EQ(simple->findChild<QLineEdit*>("UVal_Text")->text(), "0.5");
    const XX_Wall_Class& wall = w->presenter().draft.walls.Wall(2);
    EXPECT_TRUE(wall.SimpleData);
    EXPECT_TRUE(wall.Parts.empty());
    EXPECT_NEAR(w->presenter().draft.building.Bv_Wall(1, 2), 0.5, 1e-6);
    Click(simple, "Cancel");
    // The list's Cancel puts the draft back as the list found it.
    Click(l, "Cancel");
    EXPECT_TRUE(w->presenter().draft.walls.Wall(2).SimpleData);
    EXPECT_FLOAT_EQ(w->presenter().draft.building.Bv_Wall(1, 2), session->project().building.Bv_Wall(1, 2));
}

}  // namespace
}  // namespace kd7
