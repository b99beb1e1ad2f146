/*
 * Checks that NewSet turns tabulated building figures into a drawing of one body, and that
 * calculating the drawing gives the same figures back. Input fills the tables, NewSet builds the
 * body with its constructions and facade records, Total sums the sketch and SetKD7_Data writes the
 * sums into the building tables. The last test feeds one horizontal slice of the body straight
 * into a GraphResultClass and tries the limits of the heaviness classes.
 */
#include "model/envelope/sketch/NewSet.h"

#include "EnvelopeFixture.h"

namespace kd7 {
namespace {

class NewSetTest : public test::EnvelopeTest {
protected:
    // Two wall kinds and two window kinds: south and north alike, east and
    // west alike; 80 m² of floor on two storeys.
    void Input() {
        KD7module& p = project;
        p.building.Bl_Wall(0) = p.building.Bl_Wall(1) = p.building.Bl_Wall(2) = 2;
        p.building.Bl_Window(0) = p.building.Bl_Window(1) = p.building.Bl_Window(2) = 2;
        // The areas fit a body 10 x 8 and 6 high: 10 · 6 = 60 and 8 · 6 = 48. The drawing can
        // return them unchanged only because they also agree with the 80 m² of floor.
        const float wall[4] = {60, 48, 48, 60}, u[4] = {0.18f, 0.25f, 0.25f, 0.18f};
        const float heavy[4] = {0.05f, 0.02f, 0.02f, 0.05f}, window[4] = {12, 6, 6, 12};
        for (int i = 0; i < 4; ++i) {
            p.building.Bv_Wall(i, 0) = wall[i];
            p.building.Bv_Wall(i, 1) = heavy[i];
            p.building.Bv_Wall(i, 2) = u[i];
            p.building.Bv_Window(i, 0) = window[i];
            // i % 3 == 0 picks rows 0 and 3, the pair with the larger areas; rows 1 and 2 get the
            // other window kind.
            p.building.Bv_Window(i, 1) = i % 3 == 0 ? 0.5f : 0.6f;
            p.building.Bv_Window(i, 2) = i % 3 == 0 ? 1.0f : 1.3f;
            p.building.Bv_Window(i, 3) = 80;
        }
        // The shading rows run from -1 to 4, wider than the four directions, and all of them get
        // the same values.
        for (int d = -1; d <= 4; ++d) {
            p.building.Bv_ShadeFaktorDir(d, 0) = 1;
            p.building.Bv_ShadeFaktorDiff(d, 0) = 1;
            p.building.Bv_ShadeFaktorDiff(d, 1) = 1;
            p.building.Bv_ShadeOnTemp(d, 0) = 10;
            p.building.Bv_ShadeOnTemp(d, 1) = 25;
        }
        p.building.Bv_Roof(0) = 80;
        p.building.Bv_Roof(2) = 0.13f;
        p.building.Bv_Base(2) = 0.25f;
        p.building.Bv_Base(3) = 8;
        p.building.Bv_Floor(0) = 80;
        p.building.Bv_Floor(3) = 2;
        p.building.Bv_Leaking = 0.1f;
        p.building.Bv_Leaking2 = 0.2f;
    }
};

TEST_F(NewSetTest, DrawingFromTheInputGivesTheInputBack) {
    Input();
    NewSet(project.building, project.envelope.BuildingArch, editing, ctx);
    KD7ArchFile& a = arch();
    ASSERT_EQ(a.CubeNr, 1);
    CubeClass& body = a.Cube(1);
    EXPECT_FLOAT_EQ(body.Height, 6);  // sqrt(48 * 60 / 80)
    // The sides follow from the height: 60 / 6 = 10 and 48 / 6 = 8.
    EXPECT_FLOAT_EQ(body.XL, 10);
    EXPECT_FLOAT_EQ(body.YL, 8);
    EXPECT_EQ(body.Name, "T4093 1");
    EXPECT_EQ(a.FasadeDataNr(), 4);
    // The first two constructions belong to facade records 1 and 2, then come the wall kinds and
    // last the window kinds: 2 + 2 + 2 = 6. Walls are thus 3 and 4, windows 5 and 6.
    EXPECT_EQ(a.ConstructNr(), 6);
    EXPECT_EQ(a.Construct(3).Name, "T4091 Nr1");
    // The heavyness figure becomes a class: 0.02 lies between the limits and gives 1, while 0.05
    // lies above both and gives 0.
    EXPECT_EQ(a.Construct(4).heavyness, 1);
    EXPECT_EQ(a.Construct(3).heavyness, 0);
    EXPECT_EQ(a.Construct(6).Name, "T4092 Nr2");
    // The input holds the glazed part as a percentage, 80, and the construction holds it as a
    // fraction.
    EXPECT_FLOAT_EQ(a.Construct(6).GlasPart, 0.8f);
    EXPECT_EQ(a.Description(9), "T4103");
    EXPECT_EQ(editing.Pl_GraphicActive, 1);
    EXPECT_FLOAT_EQ(a.Lot_Width, 100);

    const GraphResultClass t = Total();
    // This writes over the tables that Input filled, so the expected figures are repeated below
    // instead of being read from the project.
    t.SetKD7_Data(project.building);
    const float wall[4] = {60, 48, 48, 60}, window[4] = {12, 6, 6, 12}, u[4] = {0.18f, 0.25f, 0.25f, 0.18f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(project.building.Bv_Wall(i, 0), wall[i], 1e-4) << i;
        EXPECT_NEAR(project.building.Bv_Window(i, 0), window[i], 1e-4) << i;
        EXPECT_NEAR(project.building.Bv_Wall(i, 2), u[i], 1e-6) << i;
        EXPECT_NEAR(project.building.Bv_Window(i, 3), 80, 1e-4) << i;
    }
    EXPECT_FLOAT_EQ(project.building.Bv_Window(0, 2), 1.0f);
    EXPECT_FLOAT_EQ(project.building.Bv_Window(1, 1), 0.6f);
    EXPECT_FLOAT_EQ(project.building.Bv_Wall(1, 1), 0.02f);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(0), 80);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(2), 0.13f);
    EXPECT_FLOAT_EQ(project.building.Bv_Floor(0), 80);
    EXPECT_FLOAT_EQ(project.building.Bv_Base(2), 0.25f);
    EXPECT_FLOAT_EQ(project.building.Bv_Base(3), 8);
    // 80 m² times 6 m gives the volume 480, and 80 m² on two storeys gives the total area 160.
    EXPECT_FLOAT_EQ(project.building.Bv_VOLYM, 480);
    EXPECT_FLOAT_EQ(project.building.Bv_Totalyta, 160);
    EXPECT_FLOAT_EQ(project.building.Bv_Leaking, 0.1f);
}

TEST_F(NewSetTest, OneKindEachAndTheDefaultSize) {
    KD7module& p = project;
    p.building.Bl_Wall(0) = p.building.Bl_Wall(2) = 1;
    p.building.Bl_Window(1) = p.building.Bl_Window(2) = 1;
    for (int i = 0; i < 4; ++i) p.building.Bv_Wall(i, 0) = 30;
    p.building.Bv_Floor(0) = 100;
    p.building.Bv_Floor(3) = 1;
    NewSet(p.building, p.envelope.BuildingArch, editing, ctx);
    CubeClass& body = arch().Cube(1);
    // sqrt(30 · 30 / 100) = 3 for the height, and then 30 / 3 = 10 for the side.
    EXPECT_FLOAT_EQ(body.Height, 3);
    EXPECT_FLOAT_EQ(body.XL, 10);
    EXPECT_FLOAT_EQ(body.Xo, 10);
    EXPECT_FLOAT_EQ(body.Yo, 10);
    EXPECT_EQ(arch().ConstructNr(), 4);
    FasadeData& f3 = FasadeDataOf(arch(), 3, ui);
    // With one wall kind and one window kind the wall is construction 3 and the window 4, after
    // the two that facade records 1 and 2 use.
    EXPECT_EQ(f3.ConstructRef(1), 3);
    EXPECT_EQ(f3.ConstructRef(2), 4);
    EXPECT_FLOAT_EQ(f3.ConstructPart(1), 1);  // no windows given
    EXPECT_EQ(FasadeDataOf(arch(), 1, ui).ConstructRef(1), 1);
    EXPECT_EQ(FasadeDataOf(arch(), 2, ui).ConstructRef(1), 2);

    KD7module q;
    const ModelContext silent{ui, {}};
    q.building.Bl_Wall(0) = 1;
    q.building.Bl_Wall(2) = 4;
    q.building.Bv_Floor(3) = 0;
    NewSet(q.building, q.envelope.BuildingArch, editing, silent);
    // No storeys and no wall areas leave nothing to work a size out from, so the body keeps its
    // default 10 by 10.
    EXPECT_FLOAT_EQ(q.envelope.BuildingArch.Cube(1).Height, 10);
    EXPECT_FLOAT_EQ(q.envelope.BuildingArch.Cube(1).XL, 10);
    EXPECT_EQ(q.envelope.BuildingArch.ConstructNr(), 6);
    // A floor area of 0 with floors: no size can be found, the default stays.
    q.building.Bv_Floor(3) = 2;
    q.building.Bv_Wall(0, 0) = 30;
    NewSet(q.building, q.envelope.BuildingArch, editing, silent);
    EXPECT_FLOAT_EQ(q.envelope.BuildingArch.Cube(1).Height, 10);
}

TEST_F(NewSetTest, HorizontalSliceOfABody) {
    Input();
    NewSet(project.building, project.envelope.BuildingArch, editing, ctx);
    CubeClass& body = arch().Cube(1);
    body.Heavyness = 2;
    GraphResultClass s;
    s.Clear();
    // The slice is the body's full 6 m and so holds both storeys: 2 · 80 = 160 of user area and
    // 480 of volume.
    SetForKD7_Hor(s, arch(), 1, 80, 6, ui);
    EXPECT_FLOAT_EQ(s.IndoorHeavy, 100000);
    EXPECT_FLOAT_EQ(s.NrFloor, 2);
    EXPECT_FLOAT_EQ(s.UserArea, 160);
    EXPECT_FLOAT_EQ(s.Volume, 480);
    EXPECT_FLOAT_EQ(s.BaseArea, 80);
    EXPECT_FLOAT_EQ(s.BaseUval, 0.25f);
    EXPECT_FLOAT_EQ(s.BaseTemp, 8);
    body.Heavyness = 5;
    // 3 of the body's 6 m hold one of its two storeys. The result is not cleared in between, so a
    // count of 1 shows that the figure is replaced and not added to.
    SetForKD7_Hor(s, arch(), 1, 80, 3, ui);
    EXPECT_FLOAT_EQ(s.IndoorHeavy, 100000);
    EXPECT_FLOAT_EQ(s.NrFloor, 1);
    EXPECT_EQ(HeavinessClassOf(0.036f), 0);
    // The singles nearest 0.035 and 0.01375 lie just above and just below
    // the limits taken in double precision.
    EXPECT_EQ(HeavinessClassOf(0.035f), 0);
    EXPECT_EQ(HeavinessClassOf(0.01375f), 2);
    // Class 1 is the band between about 0.01375 and 0.035; higher figures give 0 and lower ones,
    // negative included, give 2.
    EXPECT_EQ(HeavinessClassOf(0.02f), 1);
    EXPECT_EQ(HeavinessClassOf(0.0137f), 2);
    EXPECT_EQ(HeavinessClassOf(0.0f), 2);
    EXPECT_EQ(HeavinessClassOf(0.5f), 0);
    EXPECT_EQ(HeavinessClassOf(-1.0f), 2);
}

}  // namespace
}  // namespace kd7
