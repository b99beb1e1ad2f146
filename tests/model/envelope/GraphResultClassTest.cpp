/*
 * Follows the figures of a drawn building from facade records to simulation input and checks them
 * against hand calculations. Bodies are added into one summary as values times areas; averaging
 * then divides these sums, and the result is written into the input. The order matters, since
 * averaging works in place and a summary passed on before it would still hold sums. Averages are
 * rounded to four digits, while roof, base, floor and volume values are cut to three on their way
 * into the input. Smaller summaries cover missing areas, neutral values, splitting and storing.
 */
#include "model/envelope/sketch/GraphResultClass.h"

#include "EnvelopeFixture.h"
#include "base/TextFields.h"

#include <cmath>

namespace kd7 {
namespace {

// Menu type 0 marks roofs here, 1 walls, 2 the slab and 3 windows. In the averages heavyness 0
// counts as 0.05 and 1 as 0.02.
class GraphResultClassTest : public test::EnvelopeTest {
protected:
    ConstructData& C(int n, std::int16_t menuType, float u, std::int16_t heavy) {
        ConstructData& c = arch().Construct(n);
        c.MenuType = menuType;
        c.UVal = u;
        c.heavyness = heavy;
        return c;
    }
    FasadeData& Record(int n, std::int16_t menuType, int wall, int window = 0, float windowShare = 0) {
        FasadeData& f = FasadeDataOf(arch(), n, ui);
        f.MenuType = menuType;
        f.ConstructRef(1) = static_cast<std::int16_t>(wall);
        // A lone construction is measured as a share and keeps its default, which covers the whole
        // side. With a window the wall takes the rest instead: a share of 0.2 on 60 m² gives 12 m²
        // of windows and 48 m² of wall.
        f.ConstructMeasureType(1) = window ? 0 : 1;
        if (window) {
            f.SetConstructNr(2);
            f.ConstructRef(2) = static_cast<std::int16_t>(window);
            f.ConstructMeasureType(2) = 1;
            f.ConstructPart(2) = windowShare;
        }
        return f;
    }

    // Body 1: 10 m x 8 m, 6 m high, 2 floors; body 2: 6 m x 5 m, 3 m high,
    // 1 floor, well apart. Windows face south (both bodies) and west (body 1).
    void Building() {
        C(1, 0, 0.13f, 1);                 // roof of body 1
        C(2, 2, 0.25f, 2);                 // slab on ground
        C(3, 1, 0.18f, 0);                 // light wall
        C(4, 1, 0.25f, 1);                 // medium wall
        ConstructData& w1 = C(5, 3, 1.0f, 0);
        w1.GlasPart = 0.8f;
        w1.SolarFactor = 0.5f;
        w1.Shades = 1;
        ConstructData& w2 = C(6, 3, 1.3f, 0);
        w2.GlasPart = 0.7f;
        w2.SolarFactor = 0.6f;
        C(7, 0, 0.22f, 1);                 // roof of body 2
        arch().ConstructNrInternt(7);
        Record(1, 0, 1);
        // Both bodies use this record for their base without a reference being set in this
        // function, and body 1 reaches record 1 for its roof in the same way.
        Record(2, 2, 2).Temp = 8;
        Record(3, 1, 3, 5, 0.2f);          // south, body 1
        Record(4, 1, 3);                   // closed wall
        Record(5, 1, 4, 6, 0.25f);         // west, body 1
        Record(6, 0, 7);                   // roof of body 2
        Record(7, 1, 3, 6, 0.2f);          // south, body 2
        arch().FasadeDataNrInternt(7);

        arch().CubeNr = 2;
        CubeClass& b1 = arch().Cube(1);
        b1.Xo = 10;
        b1.Yo = 10;
        b1.XL = 10;
        b1.YL = 8;
        b1.Height = 6;
        b1.NrFloor = 2;
        b1.Heavyness = 1;
        // Side references are the record number plus 4, as 1 to 4 would name another side: 7 is
        // record 3 and 9 is record 5.
        for (auto [side, ref] : {std::pair{1, 7}, {2, 8}, {3, 8}, {4, 9}}) b1.SetFasadDataRef(side, static_cast<std::int16_t>(ref));
        CubeClass& b2 = arch().Cube(2);
        b2.Xo = 40;
        b2.Yo = 10;
        b2.XL = 6;
        b2.YL = 5;
        b2.Height = 3;
        b2.NrFloor = 1;
        b2.Heavyness = 1;
        // Index 0 is the roof and takes the record number as it stands, without the 4 added for
        // sides.
        b2.SetFasadDataRef(0, 6);
        for (auto [side, ref] : {std::pair{1, 11}, {2, 8}, {3, 8}, {4, 8}}) b2.SetFasadDataRef(side, static_cast<std::int16_t>(ref));
    }
};

TEST_F(GraphResultClassTest, SmallBuildingAgainstAHandCalculation) {
    Building();
    // Total adds both bodies as sums and averages once at the end, so the larger body weighs more
    // in the results.
    const GraphResultClass t = Total();
    // Facade areas: south 10*6 + 6*3, east and west 8*6 + 5*3, north as south.
    EXPECT_FLOAT_EQ(t.Fasade(1).WallArea, 78);
    EXPECT_FLOAT_EQ(t.Fasade(2).WallArea, 63);
    // Slot 3 is west and slot 4 north, although sides 3 and 4 of a body are north and west.
    EXPECT_FLOAT_EQ(t.Fasade(3).WallArea, 63);
    EXPECT_FLOAT_EQ(t.Fasade(4).WallArea, 78);
    EXPECT_FLOAT_EQ(t.WallArea, 282);
    // West: opaque U 0.25 on 48 m² and 0.18 on 15 m²: 14.7 / 63 = 0.23333.
    EXPECT_FLOAT_EQ(t.Fasade(3).WallUval, 0.2333f);
    EXPECT_FLOAT_EQ(t.Fasade(1).WallUval, 0.18f);
    // West heaviness (0.02 * 48 + 0.05 * 15) / 63 = 0.0271428.
    EXPECT_FLOAT_EQ(t.Fasade(3).WallHeavy, 0.02714f);
    // South windows: 12 m² (U 1.0, g 0.5, glass 0.8) and 3.6 m² (U 1.3, g 0.6, glass 0.7).
    EXPECT_FLOAT_EQ(t.Fasade(1).WindowArea, 15.6f);
    EXPECT_FLOAT_EQ(t.Fasade(1).WindowUval, 1.069f);          // 16.68 / 15.6 = 1.06923
    EXPECT_FLOAT_EQ(t.Fasade(1).WindowSolarfactor, 0.5231f);  // 8.16 / 15.6
    EXPECT_FLOAT_EQ(t.Fasade(1).WindowProp, 77.69f);          // 12.12 / 15.6 in per cent
    EXPECT_FLOAT_EQ(t.Fasade(1).WindowShade, 0.7692f);        // 12 of 15.6 m² shaded
    EXPECT_FLOAT_EQ(t.Fasade(3).WindowArea, 12);
    EXPECT_FLOAT_EQ(t.Fasade(3).WindowUval, 1.3f);
    EXPECT_FLOAT_EQ(t.Fasade(2).WindowArea, 0);
    // A facade without windows gets the neutral U-value 1, not 0.
    EXPECT_FLOAT_EQ(t.Fasade(2).WindowUval, 1);
    // Roof: (80 * 0.13 + 30 * 0.22) / 110 = 0.154545.
    EXPECT_FLOAT_EQ(t.RoofArea, 110);
    EXPECT_FLOAT_EQ(t.RoofUVal, 0.1545f);
    EXPECT_FLOAT_EQ(t.BaseArea, 110);
    EXPECT_FLOAT_EQ(t.BaseUval, 0.25f);
    EXPECT_FLOAT_EQ(t.BaseTemp, 8);
    // Volume is 80 m² * 6 m + 30 m² * 3 m. The user area below counts floors instead: 80 * 2 + 30
    // * 1.
    EXPECT_FLOAT_EQ(t.Volume, 570);
    EXPECT_FLOAT_EQ(t.UserArea, 190);
    // Shield: walls and roof.
    EXPECT_FLOAT_EQ(t.SheildArea, 392);

    // Starts away from 0, so the 0 checked later must have been written by the call.
    float angle = 45;
    t.SetKD7_Data(project.building, &angle);
    const KD7module& in = project;
    const float areas[4] = {78, 63, 63, 78};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(in.building.Bv_Wall(i, 0), areas[i]) << i;
        EXPECT_EQ(in.building.Bl_Wall(i < 3 ? i : 2), 4);
        EXPECT_EQ(in.building.Bl_Window(i), 4);
    }
    EXPECT_FLOAT_EQ(in.building.Bv_Wall(2, 2), 0.2333f);   // four digits into the input
    EXPECT_FLOAT_EQ(in.building.Bv_Window(0, 0), 15.6f);
    EXPECT_FLOAT_EQ(in.building.Bv_Window(0, 2), 1.069f);
    EXPECT_FLOAT_EQ(in.building.Bv_Window(0, 3), 77.69f);
    // The shaded share of the south windows, 0.7692, is above one half and sets the flag; the west
    // windows have no shades.
    EXPECT_EQ(in.building.Bl_Avskuggning(0), 1);
    EXPECT_EQ(in.building.Bl_Avskuggning(2), 0);
    EXPECT_FLOAT_EQ(in.building.Bv_Roof(0), 110);
    EXPECT_FLOAT_EQ(in.building.Bv_Roof(2), 0.154f);       // 0.1545 cut to three digits
    EXPECT_FLOAT_EQ(in.building.Bv_Roof(3), 0);
    EXPECT_FLOAT_EQ(in.building.Bv_Base(2), 0.25f);
    EXPECT_FLOAT_EQ(in.building.Bv_Base(3), 8);
    EXPECT_FLOAT_EQ(in.building.Bv_Floor(0), 110);
    EXPECT_FLOAT_EQ(in.building.Bv_VOLYM, 570);
    EXPECT_FLOAT_EQ(in.building.Bv_Totalyta, 190);
    EXPECT_FLOAT_EQ(in.building.Bv_PortUVal(3), 1);
    EXPECT_FLOAT_EQ(angle, 0);
    // Shading of the south windows: the construction's defaults, by area.
    EXPECT_FLOAT_EQ(in.building.Bv_ShadeOnTemp(1, 1), 25);
    EXPECT_FLOAT_EQ(in.building.Bv_ShadeFaktorDir(1, 0), 1);
}

TEST_F(GraphResultClassTest, RevisedSummaryTravelsInTheDrawnBuilding) {
    auto rev = std::make_unique<GraphResultClass>();
    rev->Clear();
    rev->SetName("Reviderad");
    rev->Fasade(3).WallArea = 63;
    rev->UserArea = 190;
    // The sketch takes over the summary, so rev is empty from here on.
    arch().Sketch().Rev = std::move(rev);
    BinaryWriter w;
    ASSERT_EQ(arch().Fileing(w, 201800.0f), 0);

    KD7ArchFile read;
    read.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
    read.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    BinaryReader r(w.data());
    ASSERT_EQ(read.Fileing(r, 201800.0f, ui), KD7ArchFile::FileOk);
    // The pointer is null unless the stored summary came back as a GraphResultClass, so it is
    // checked before the fields are read.
    auto* back = dynamic_cast<GraphResultClass*>(read.Sketch().Rev.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "Reviderad");
    EXPECT_FLOAT_EQ(back->Fasade(3).WallArea, 63);
    EXPECT_FLOAT_EQ(back->UserArea, 190);
    EXPECT_TRUE(ui.said().empty());

    // A working copy of the summary is its own.
    GraphResultClass work;
    work.CopyFrom(*back);
    work.Fasade(3).WallArea = 1;
    EXPECT_FLOAT_EQ(back->Fasade(3).WallArea, 63);
}

// Floor and roof are divided before the base, and the run ends at an area that counts as missing.
// What comes after keeps its sum: IndoorHeavy stays 600 although there is a volume of 300.
TEST_F(GraphResultClassTest, HorizontalAveragesStopAtTheFirstMissingArea) {
    GraphResultClass s;
    s.FloorArea = 100;
    s.NrFloor = 250;
    s.RoofArea = 50;
    s.RoofUVal = 10;
    s.RoofWindowUval = 5;
    s.BaseArea = 0.04f;
    s.BaseUval = 3;
    s.Volume = 300;
    s.IndoorHeavy = 600;
    // Copied before the averaging, which overwrites the sums in s.
    GraphResultClass sums = s;
    s.CalcAverageMe_Hor();
    EXPECT_FLOAT_EQ(s.NrFloor, 2.5f);
    EXPECT_FLOAT_EQ(s.RoofUVal, 0.2f);
    // Divided by the whole roof, 5 / 50, not by an area of roof windows.
    EXPECT_FLOAT_EQ(s.RoofWindowUval, 0.1f);
    EXPECT_FLOAT_EQ(s.BaseUval, 3);       // base too small: stops here
    EXPECT_FLOAT_EQ(s.IndoorHeavy, 600);

    GraphResultClass areas;
    areas.FloorArea = 100;
    areas.RoofArea = 50;
    areas.BaseArea = 10;
    areas.Volume = 300;
    // The divisors come from the other summary, whose base area also replaces the 0.04: 3 / 10 =
    // 0.3 and 600 / 300 = 2.
    sums.CalcAverage_Hor(areas);
    EXPECT_FLOAT_EQ(sums.RoofWindowUval, 5);  // left undivided
    EXPECT_FLOAT_EQ(sums.BaseUval, 0.3f);
    EXPECT_FLOAT_EQ(sums.IndoorHeavy, 2);
    EXPECT_FLOAT_EQ(sums.BaseArea, 10);
}

TEST_F(GraphResultClassTest, NameLikeAFacadeRecordsNameReadsBack) {
    GraphResultClass s;
    s.Clear();
    // The name looks like the heading of a stored facade, but it has to be read as plain text and
    // must not start facade 5 early.
    s.SetName("New GraphResultClass:Fasad:5");
    s.Fasade(5).WallArea = 9;
    BinaryWriter w;
    s.FileWork(w);
    GraphResultClass back;
    BinaryReader r(w.data());
    back.FileWork(r, ui);
    EXPECT_EQ(back.Name(), "New GraphResultClass:Fasad:5");
    EXPECT_FLOAT_EQ(back.Fasade(5).WallArea, 9);
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(GraphResultClassTest, ClearGivesTheNeutralShadingSet) {
    GraphResultClass s;
    // A new summary does not hold the neutral shading yet; it takes a call to Clear, which leaves
    // MyNr alone.
    EXPECT_FLOAT_EQ(s.WindowOutshadeP(3, 0), 0);
    s.MyNr = 4;
    s.Clear();
    const float neutral[6] = {1, 1, 0, 1, 10, 25};
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 5; ++j) EXPECT_FLOAT_EQ(s.WindowOutshadeP(i, j), neutral[j]);
    EXPECT_EQ(s.MyNr, 4);
    // Rows run from 0, the roof windows, to 4. Facade numbers go one further, to 5.
    EXPECT_THROW(s.WindowOutshadeP(5, 0), RangeError);
    EXPECT_THROW(s.Fasade(6), RangeError);
}

TEST_F(GraphResultClassTest, AveragingNeedsAWallAndNeverDividesByZero) {
    GraphResultClass s;
    s.Clear();
    // Too small to count as a wall, so the averaging leaves the roof sum undivided although there
    // is a roof of 10 m².
    s.WallArea = 0.049f;
    s.RoofArea = 10;
    s.RoofUVal = 2;
    s.CalcAverageMe();
    EXPECT_FLOAT_EQ(s.RoofUVal, 2);

    // Roof all windows and no base: the divisors are 0.
    GraphResultClass z;
    z.Clear();
    z.WallArea = 10;
    z.WallUval = 3;
    z.RoofArea = 5;
    // The roof value is divided by the opaque roof, 5 - 5 = 0, and the base value by a base area
    // of 0. Both come out as 0, while the wall still gets 3 / 10 = 0.3.
    z.RoofWindowArea = 5;
    z.RoofUVal = 1;
    z.BaseUval = 2;
    z.CalcAverageMe();
    EXPECT_FLOAT_EQ(z.RoofUVal, 0);
    EXPECT_FLOAT_EQ(z.BaseUval, 0);
    EXPECT_FLOAT_EQ(z.WallUval, 0.3f);
    // For these fields it is enough that no division by zero has left an infinity or NaN behind.
    for (float v : {z.RoofHeavy, z.BaseTemp, z.BaseHeavy, z.SheildUval, z.SheildHeavy}) EXPECT_TRUE(std::isfinite(v));

    GraphResultClass other;
    GraphResultClass ver;
    ver.WallArea = 1;
    ver.WallUval = 2;
    ver.RoofArea = 1;
    // The areas are taken from the empty summary, so the results are 0 although ver has a wall of
    // its own.
    ver.CalcAverage_Ver(other);
    EXPECT_FLOAT_EQ(ver.WallUval, 0);
    EXPECT_FLOAT_EQ(ver.SheildUval, 0);
}

TEST_F(GraphResultClassTest, RoofWithoutWindowsWritesOnlyTheRoofWindowArea) {
    GraphResultClass s;
    s.Clear();
    s.WallArea = 100;
    s.RoofArea = 50;
    s.RoofUVal = 5;
    // A leftover value that the averaging has to replace with the neutral 0, as there are no roof
    // windows.
    s.WindowOutshadeP(0, 2) = 7;
    s.CalcAverageMe();
    EXPECT_FLOAT_EQ(s.RoofWindowGlasPart, 1);
    EXPECT_FLOAT_EQ(s.RoofWindowSolarfactor, 1);
    EXPECT_FLOAT_EQ(s.RoofWindowUval, 1);
    EXPECT_FLOAT_EQ(s.RoofWindowShades, 0);
    EXPECT_FLOAT_EQ(s.WindowOutshadeP(0, 2), 0);
    // A marker to show whether the field is written. With 0.01 m² of roof windows the area goes in
    // as 0 and the marker stays; 0.02 m² is enough for both fields to be written.
    project.building.Bv_Roof(4) = 55;
    s.RoofWindowArea = 0.01f;
    s.SetKD7_Data(project.building);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(3), 0);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(4), 55);
    s.RoofWindowArea = 0.02f;
    s.SetKD7_Data(project.building);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(3), 0.02f);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(4), 1);
}

TEST_F(GraphResultClassTest, InputTakesThreeDigitsOfTheHorizontalValues) {
    GraphResultClass s;
    s.Clear();
    // Digits past the third are dropped, not rounded: 1237.9 becomes 1230, where rounding would
    // give 1240.
    s.UserArea = 1237.9f;
    s.Volume = 5678.9f;
    s.FloorArea = 99.99f;
    s.NrFloor = 2.5f;
    s.BaseUval = 0.2468f;
    s.BaseTemp = 8.125f;
    s.RoofArea = 123.45f;
    s.SetKD7_Data(project.building);
    EXPECT_FLOAT_EQ(project.building.Bv_Totalyta, 1230);
    EXPECT_FLOAT_EQ(project.building.Bv_VOLYM, 5670);
    EXPECT_FLOAT_EQ(project.building.Bv_Floor(0), 99.9f);
    // The base area in the input is taken from FloorArea; BaseArea is not set in this test.
    EXPECT_FLOAT_EQ(project.building.Bv_Base(0), 99.9f);
    EXPECT_FLOAT_EQ(project.building.Bv_Floor(3), 2.5f);
    EXPECT_FLOAT_EQ(project.building.Bv_Base(2), 0.246f);
    EXPECT_FLOAT_EQ(project.building.Bv_Base(3), 8.12f);
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(0), 123);
}

TEST_F(GraphResultClassTest, ShadeFlagAndLeakageFactor) {
    GraphResultClass s;
    s.Clear();
    // The flag needs a shaded share of at least one half, so 0.5 sets it and 0.49 does not.
    s.Fasade(1).WindowShade = 0.5f;
    s.Fasade(2).WindowShade = 0.49f;
    s.WallLeakage1 = 2;
    s.WallLeakage2 = 3;
    s.SetKD7_Data(project.building);
    EXPECT_EQ(project.building.Bl_Avskuggning(0), 1);
    EXPECT_EQ(project.building.Bl_Avskuggning(1), 0);
    EXPECT_NEAR(project.building.Bv_Leakfakt, 11.1803, 1e-3);
    // A first leakage value this small gives the factor 0, which has to overwrite the 11.18 from
    // the call before.
    s.WallLeakage1 = 0.01f;
    s.SetKD7_Data(project.building);
    EXPECT_FLOAT_EQ(project.building.Bv_Leakfakt, 0);
}

TEST_F(GraphResultClassTest, SplitFasadeSharesTheWall) {
    const auto ident = [](int k) { return k; };
    GraphResultClass s;
    s.Clear();
    s.WallArea = 100;
    s.WallUval = 0.5f;
    s.WallHeavy = 0.02f;
    s.Fasade(1).WindowArea = 10;
    s.Fasade(1).WindowUval = 2;
    // The summary is both source and target. Its 100 m² give 25 m² to each of the four facades,
    // and facades without windows also get the opaque values of the whole wall.
    s.SplitFasade(0.5f, 0.5f, s, ident);
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(s.Fasade(k).WallArea, 25);
    // Opaque wall: (100 * 0.5 - 20) / 90.
    EXPECT_FLOAT_EQ(s.Fasade(3).WallUval, 0.3333f);
    // Heaviness with the windows at 0.05: (0.02 * 100 - 0.05 * 10) / 90.
    EXPECT_FLOAT_EQ(s.Fasade(2).WallHeavy, 0.01667f);

    GraphResultClass all;
    all.Clear();
    // Windows fill the whole wall, so there is no opaque area to divide by. The U-value is then
    // left as the undivided 10 * 1.2345 = 12.345, and the heaviness is the 0.05 of the windows.
    all.WallArea = 10;
    all.Fasade(1).WindowArea = 10;
    all.Fasade(1).WindowUval = 1.2345f;
    all.SplitFasade(0.5f, 0.5f, all, ident);
    EXPECT_FLOAT_EQ(all.Fasade(1).WallUval, 12.3f);  // the window UA sum to three digits
    EXPECT_FLOAT_EQ(all.Fasade(1).WallHeavy, 0.05f);
}

TEST_F(GraphResultClassTest, StoredRecordRoundTrips) {
    GraphResultClass s;
    s.Clear();
    s.SetName("Rev");
    s.MyNr = 3;
    s.WallArea = 282;
    s.RoofUVal = 0.15f;
    s.Fasade(2).WallUval = 0.21f;
    s.Fasade(5).SolarArea = 4;
    s.RevideratData(25) = 1;
    s.RevideratData(26) = 1;
    BinaryWriter w;
    s.FileWork(w);
    GraphResultClass back;
    // Set before reading, to show that the call leaves flags beyond the stored ones as they are.
    back.RevideratData(30) = 1;
    BinaryReader r(w.data());
    back.FileWork(r, ui);
    EXPECT_TRUE(r.atEnd());
    // Has to be checked before the cut record is read, since that message lands in the same ui.
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(back.Name(), "Rev");
    EXPECT_EQ(back.MyNr, 3);
    EXPECT_FLOAT_EQ(back.WallArea, 282);
    EXPECT_FLOAT_EQ(back.RoofUVal, 0.15f);
    EXPECT_FLOAT_EQ(back.Fasade(2).WallUval, 0.21f);
    EXPECT_FLOAT_EQ(back.Fasade(5).SolarArea, 4);
    EXPECT_EQ(back.RevideratData(25), 1);
    EXPECT_EQ(back.RevideratData(26), 0);  // only 0..25 are stored
    EXPECT_EQ(back.RevideratData(30), 1);

    // Cut before its end tag: the message, and what was read stays.
    BinaryReader cut(w.data().data(), w.size() - 10);
    GraphResultClass part;
    // Cutting off 10 bytes gives a message and a normal return, while 12 bytes reach into a value
    // and give an exception.
    part.FileWork(cut, ui);
    EXPECT_TRUE(ui.saidContaining("The summary of the drawn building ends before its end mark."));
    EXPECT_FLOAT_EQ(part.WallArea, 282);
    // Cut inside a value: the reader of the section reports it.
    BinaryReader inValue(w.data().data(), w.size() - 12);
    EXPECT_THROW(part.FileWork(inValue, ui), FormatError);
}

}  // namespace
}  // namespace kd7
