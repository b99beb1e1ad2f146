/*
 * Checks the mean U-value of a building envelope: the U·A of constructions, windows and doors plus
 * three kinds of thermal bridge, divided by the gross envelope area. The fixture tests fill the
 * model through its setters, run IntegratedCalc or Value, and then read the results that run left
 * behind, so the order of calls matters. Directions run 0 roof, 1 south, 2 east, 3 west, 4 north,
 * 5 ground slab, and bridges are numbered from 1. The later tests feed hand-built bytes through
 * filing, which pins the binary layout for both current and older version stamps.
 */
#include "model/envelope/uvalue/UmClass.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <string>

using namespace kd7;

namespace {

// A small house: roof 100 m² with 4 m² roof windows, four walls with
// windows and two doors, a 100 m² ground slab.
UmEnvelopeValues House() {
    // Areas are gross, with openings included: the south wall's 50 m² holds 10 m² of windows and 2
    // m² of doors, leaving 38 m² of wall. The four-element lists hold south, east, west and north,
    // so list index i is direction i + 1 in the results.
    UmEnvelopeValues v;
    v.RoofArea = 100;
    v.RoofU = 0.1f;
    v.RoofWindowArea = 4;
    v.RoofWindowU = 1.2f;
    v.WallArea = {50, 30, 30, 50};
    v.WallU = {0.2f, 0.2f, 0.2f, 0.2f};
    v.WindowArea = {10, 5, 5, 4};
    v.WindowU = {1, 1, 1, 1};
    v.PortArea = {2, 0, 0, 2};
    v.PortUVal = {1.5f, 0, 0, 1.5f};
    v.BaseArea = 100;
    v.BaseU = 0.15f;
    return v;
}

// Both sources start out equal, so a test that changes one of them shows which source a result was
// read from. The model reads the input through the pointer given to SetInput: tests edit
// input.Source afterwards and the next calculation sees the change. Input is declared before um
// and therefore outlives it.
struct UmFixture : ::testing::Test {
    UmEnvelopeTable input;
    ScriptedUserDialogs ui;
    UmClass um;
    void SetUp() override {
        input.Source[0] = House();
        input.Source[1] = House();
        um.SetInput(&input);
        um.NewPointBridgeName = "Punktköldbrygga ";
    }
    // One bridge of each kind.
    void AddBridges() {
        um.SetArea_Bridge_Nr(1);
        um.SetArea_Bridge_Name(1, "Pelare");
        um.SetArea_Bridge_Uvalue(1, 0.5f);
        um.SetArea_Bridge_Area(1, 1);
        // The arguments are direction, bridge number, amount. Two pieces of 1 m² at U 0.5 give 2
        // m² and 1.0 W/°C on the south wall, and the 2 m² also come off its net area.
        um.SetArea_Bridge_NumberPerDirection(1, 1, 2);  // two on the south wall
        um.SetLength_Bridge_Nr(1);
        um.SetLength_Bridge_Name(1, "Anslutning");
        um.SetLength_Bridge_Uvalue(1, 0.05f);
        um.SetLength_Bridge_Length(1, 10);
        for (int d = 0; d <= 4; ++d) um.SetLength_Bridge_NumberPerDirection(d, 1, 1);
        um.SetLength_Bridge_NumberPerDirection(5, 1, 2);
        // Meas 0 makes the numbers plain counts, so 1 piece of 10 m at 0.05 gives 0.5 W/°C
        // whatever the area of the direction. With Meas 1, the point bridge's default, the number
        // is multiplied by the net area instead.
        um.SetLength_Bridge_Meas(1, 0);
        um.SetPoint_Bridge_Nr(1);  // chi 1, 1 per m² everywhere
        um.SetPoint_Bridge_Uvalue(1, 0.1f);
        for (int d = 0; d <= 5; ++d) um.SetPoint_Bridge_NumberPerDirection(d, 1, d == 2 ? 0.1f : 0);
    }
};

TEST_F(UmFixture, MeanUValueOfAnEnvelopeWithEachKindOfBridgeMatchesAHandCalculation) {
    AddBridges();
    // U·A of the constructions, the area-type bridge taking 2 m² of the south wall:
    const double roof = 0.1 * (100 - 4) + 1.2 * 4;
    // The net wall is 50 - 10 - 2 - 2 = 36 m², so the south sum is 7.2 + 10 + 3 + 1 = 21.2. The
    // linear bridge's 0.5 is added separately below.
    const double south = 0.2 * (50 - 10 - 2 - 2) + 1.0 * 10 + 1.5 * 2 + 0.5 * 2;
    const double east = 0.2 * (30 - 5) + 1.0 * 5;
    const double west = 0.2 * (30 - 5) + 1.0 * 5;
    const double north = 0.2 * (50 - 4 - 2) + 1.0 * 4 + 1.5 * 2;
    const double base = 0.15 * 100;
    // psi·l: 10 m on the roof and each wall, 20 m at the slab.
    const double linear = 0.05 * 10 * (1 + 1 + 1 + 1 + 1 + 2);
    // chi: 0.1 points per m² of the east wall's net 25 m².
    const double point = 0.1 * 0.1 * 25;
    const double area = 100 + 50 + 30 + 30 + 50 + 100;
    // The sums are 86.4 for the constructions with the area bridge, 3.5 linear and 0.25 point, so
    // 90.15 / 360 = 0.2504, which Value shows as 0.250. The divisor is the gross area, with
    // openings and bridges included.
    const double expected = (roof + south + east + west + north + base + linear + point) / area;

    // Value comes first because it runs the calculation; the fields and totals checked below hold
    // what it stored.
    EXPECT_EQ(um.Value(ui), "0.250");
    EXPECT_NEAR(um.UM(), expected, 1e-5);
    EXPECT_NEAR(um.SumArea, 360, 1e-4);
    EXPECT_NEAR(um.Length_Bridge_Total_UA, linear, 1e-5);
    EXPECT_NEAR(um.Point_Bridge_Total_UA, point, 1e-5);
    EXPECT_NEAR(um.Area_Bridge_Total_UA, 1.0, 1e-5);
    EXPECT_EQ(um.SumAreaS(ui, ','), "360,0");
    EXPECT_EQ(um.Value(ui, ','), "0,250");
}

TEST_F(UmFixture, PerDirectionResultsWithBridges) {
    AddBridges();
    EXPECT_EQ(um.IntegratedCalc(0, ui), 1);
    EXPECT_TRUE(um.Aktuell);
    EXPECT_NEAR(um.NetArea(1), 36, 1e-5);
    // Total_UA holds everything in the direction, while Net_Direction_UA leaves out windows and
    // doors: 21.7 - 10 - 3 = 8.7.
    EXPECT_NEAR(um.Total_UA(1), 7.2 + 10 + 3 + 1 + 0.5, 1e-5);
    EXPECT_NEAR(um.Net_Direction_UA(1), 7.2 + 1 + 0.5, 1e-5);
    EXPECT_NEAR(um.Total_Uvalue(1), 21.7 / 50, 1e-6);
    EXPECT_NEAR(um.Point_Bridge_Direction_UA(2), 0.25, 1e-6);
    // Bridge losses are split by the temperature they face. This sum takes roof, south, east, west
    // and north in that order, with south as 1.0 area + 0.5 linear and east as 0.5 linear + 0.25
    // point. The slab's 0.05 · 10 · 2 = 1.0 is kept apart in the next check.
    EXPECT_NEAR(um.AllCoolBridge_ToFTemp_UA(), 0.5 + 1.5 + 0.75 + 0.5 + 0.5, 1e-5);
    EXPECT_NEAR(um.AllCoolBridge_ToUnderBuildingTemp_UA(), 1.0, 1e-6);
    EXPECT_NEAR(um.Total_UA(5), 16, 1e-5);
    // Doors belong to the facades only.
    EXPECT_EQ(um.Port_Area(0), 0);
    EXPECT_EQ(um.Port_UA(5), 0);
    EXPECT_NEAR(um.Port_UA(4), 3, 1e-6);
    EXPECT_THROW(um.Total_UA(6), RangeError);
    EXPECT_THROW(um.Net_Direction_UA(-1), RangeError);
}

// The return value tells whether there are bridges, not whether the calculation succeeded: 0 here,
// 1 in the test above. The direction sums are still filled and must equal the bridge-free sums
// exactly, so no tolerance is used.
TEST_F(UmFixture, WithoutBridgesTheResultIsZeroAndExistIsSet) {
    um.Exist = 0;
    EXPECT_EQ(um.IntegratedCalc(0, ui), 0);
    EXPECT_EQ(um.Exist, 1);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(um.Total_UA(d), um.All_NoCoolBridge_Direction_UA(d));
}

TEST_F(UmFixture, AmountsPerSquareMetreUseTheNetAreaOfTheModesSource) {
    um.SetPoint_Bridge_Nr(1);  // chi 1, one per m² in every direction
    for (int d = 1; d <= 5; ++d) um.SetPoint_Bridge_NumberPerDirection(d, 1, 0);
    um.IntegratedCalc(0, ui);
    EXPECT_NEAR(um.Point_Bridge_Direction_UA(0), 96, 1e-4);  // roof less its windows
    EXPECT_NEAR(um.Point_Bridge_NumberPerDirectionC(0, 1, ui), 96, 1e-4);

    // Source 1 gives the directions' areas; the amounts still scale by source 0.
    input.Source[1].RoofArea = 200;
    // The argument picks the source of the direction areas, so Total_Area follows the 200 m² roof.
    // The point bridge amount stays at 100 - 4 = 96 from source 0 rather than becoming 196.
    um.IntegratedCalc(1, ui);
    EXPECT_NEAR(um.Total_Area(0), 200, 1e-4);
    EXPECT_NEAR(um.Point_Bridge_Direction_UA(0), 96, 1e-4);
}

// Guards the division by area. With no roof area but 4 m² of roof windows the result is the
// windows' own U of 1.2, and a south side with no area at all gives 0 instead of a division by
// zero.
TEST_F(UmFixture, ResultingUValueEdgeCases) {
    input.Source[0].RoofArea = 0;  // roof windows only
    input.Source[0].WallArea[0] = 0;
    input.Source[0].WindowArea[0] = 0;
    input.Source[0].PortArea[0] = 0;
    um.IntegratedCalc(0, ui);
    EXPECT_FLOAT_EQ(um.Total_Uvalue(0), 1.2f);
    EXPECT_EQ(um.Total_UA(1), 0);
    EXPECT_EQ(um.Total_Uvalue(1), 0);
}

// Meas accepts 0 and 1. The value 2 makes bridge 1 yield the marker -1, and bridge 2, a plain
// count of 1 at U 0.5, is then added on top: -1 + 0.5 = -0.5 in each direction. A marked sum is
// therefore not necessarily -1 itself.
TEST_F(UmFixture, AnInvalidModeFlagMarksTheSumsAndLaterBridgesAddToTheMarker) {
    um.SetPoint_Bridge_Nr(2);
    um.SetPoint_Bridge_Meas(1, 2);
    um.SetPoint_Bridge_Meas(2, 0);
    um.SetPoint_Bridge_Uvalue(2, 0.5f);
    um.IntegratedCalc(0, ui);
    for (int d = 0; d < 6; ++d) EXPECT_FLOAT_EQ(um.Point_Bridge_Direction_UA(d), -0.5f);
    EXPECT_EQ(um.Point_Bridge_NumberPerDirectionC(3, 1, ui), -1);
}

// Source 7 does not exist, so no new building values are loaded, yet the facades are summed again
// with the current bridges: 0.10 · 10 m · 1 piece adds 1 to the south. The roof carries the same
// linear bridge but keeps its earlier sum exactly.
TEST_F(UmFixture, AnUnknownSourceKeepsTheInputsOfTheLastCalculation) {
    AddBridges();
    um.IntegratedCalc(0, ui);
    const float roof = um.Total_UA(0), roofU = um.Total_Uvalue(0), south = um.Total_UA(1);
    um.SetLength_Bridge_Uvalue(1, 0.15f);  // +1 W/°C on every facade
    um.IntegratedCalc(7, ui);
    EXPECT_EQ(um.Total_UA(0), roof);
    EXPECT_EQ(um.Total_Uvalue(0), roofU);
    EXPECT_NEAR(um.Total_UA(1), south + 1, 1e-5);
    EXPECT_NEAR(um.Total_Area(1), 50, 1e-6);
}

// An invalid Mode or direction gives 0 and a message instead of an exception. Mode is also put
// back to 0, which is why the next call reports Mode=0 with the bad index, and why the valid call
// after it returns 50 - 10 - 2 = 38 without Mode being set again.
TEST_F(UmFixture, WrongModeIsReportedAndReset) {
    um.Mode = 3;
    EXPECT_EQ(um.GetFasadDirection(1, ui), 0);
    EXPECT_TRUE(ui.saidContaining("Error in Class:UmClass.GetFasadeArea Mode=3"));
    EXPECT_EQ(um.Mode, 0);
    EXPECT_EQ(um.GetFasadDirection(7, ui), 0);
    EXPECT_TRUE(ui.saidContaining("Error in Class:UmClass.GetFasadeArea Mode=0 Index=7"));
    EXPECT_NEAR(um.GetFasadDirection(1, ui), 38, 1e-5);
    // In Swedish the fixed part is Swedish; the routine and figures stay.
    um.Mode = 3;
    EXPECT_EQ(um.GetFasadDirection(1, ui, test::LanguageFile("svenska.cod")), 0);
    EXPECT_EQ(ui.messages().back(), "Fel i klass UmClass.GetFasadeArea Mode=3");
}

TEST_F(UmFixture, ValueIsUndefinedOnlyForAnEnvelopeWithoutArea) {
    UmClass empty;
    EXPECT_EQ(empty.Value(ui), "UNDEF");
    // Calculated before through the integrated calculation, the value is
    // still that of the envelope.
    um.IntegratedCalc(0, ui);
    EXPECT_NE(um.Value(ui), "UNDEF");
    // A change of the building input shows at once.
    const std::string before = um.Value(ui);
    input.Source[0].WallU = {0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_NE(um.Value(ui), before);
}

// The three lists treat size changes differently. Shrinking the point list discards the entries,
// so growing it again gives defaults. The area list only hides them: reads beyond the count return
// placeholders, and the old 0.7 reappears once the count covers it.
TEST_F(UmFixture, ListSizesAndDefaults) {
    um.SetPoint_Bridge_Nr(3);
    EXPECT_EQ(um.Point_Bridge_Nr(), 3);
    EXPECT_EQ(um.Point_Bridge_Name(2), "Punktköldbrygga 2");
    EXPECT_EQ(um.Point_Bridge_Uvalue(3), 1);
    EXPECT_EQ(um.Point_Bridge_Meas(3), 1);
    EXPECT_EQ(um.Point_Bridge_Detalj(3), 1);
    EXPECT_EQ(um.Point_Bridge_NumberPerDirection(5, 3), 1);
    um.SetPoint_Bridge_Uvalue(2, 7);
    um.SetPoint_Bridge_Nr(1);
    um.SetPoint_Bridge_Nr(3);
    EXPECT_EQ(um.Point_Bridge_Uvalue(2), 1);  // back to the default
    EXPECT_THROW(um.Point_Bridge_Uvalue(4), RangeError);
    // Unlike Point_Bridge_Uvalue, which throws beyond the list, this getter extends the list to
    // the number asked for. The total at the end of the test therefore counts 5 point bridges, not
    // 3.
    EXPECT_EQ(um.Point_Bridge_Meas(5), 1);  // reading grows the list
    EXPECT_EQ(um.Point_Bridge_Nr(), 5);

    um.SetArea_Bridge_Nr(3);
    EXPECT_EQ(um.Area_Bridge_Name(3), "");
    EXPECT_EQ(um.Area_Bridge_Uvalue(3), 0);
    um.SetArea_Bridge_Uvalue(3, 0.7f);
    um.SetArea_Bridge_Nr(1);
    EXPECT_EQ(um.Area_Bridge_Name(3), "EmpyValue");
    EXPECT_EQ(um.Area_Bridge_Uvalue(3), 0);
    um.SetArea_Bridge_Nr(3);
    EXPECT_FLOAT_EQ(um.Area_Bridge_Uvalue(3), 0.7f);  // unchanged

    um.Length_Bridge_SetAntal(2);
    EXPECT_EQ(um.Length_Bridge_Name(2), "Ny grupp av linjära köldbryggor nr 2");
    EXPECT_THROW(um.SetLength_Bridge_Uvalue(3, 1), RangeError);
    EXPECT_EQ(um.TotalNrBridge(), 3 + 2 + 5);
}

// Growing the lists by these calls must also give every new bridge a valid Meas and numbers, or
// the calculation would fail on them. The area list gets the same name text as the linear one.
TEST_F(UmFixture, GrownGroupsCanBeCalculated) {
    um.yk_SetAntal(4);
    um.Length_Bridge_SetAntal(4);
    EXPECT_EQ(um.Area_Bridge_Name(4), "Ny grupp av linjära köldbryggor nr 4");
    EXPECT_EQ(um.Area_Bridge_Meas(4), 0);
    EXPECT_EQ(um.Length_Bridge_Meas(4), 0);
    EXPECT_NO_THROW(um.IntegratedCalc(0, ui));
}

// Aktuell says that the stored results match the inputs. Writing an equal value must leave it set,
// since nothing needs recalculating.
TEST_F(UmFixture, WritesClearAktuellOnlyWhenTheValueChanges) {
    AddBridges();
    um.IntegratedCalc(0, ui);
    um.SetLength_Bridge_Uvalue(1, 0.05f);
    EXPECT_TRUE(um.Aktuell);
    um.SetLength_Bridge_Uvalue(1, 0.06f);
    EXPECT_FALSE(um.Aktuell);
    um.IntegratedCalc(0, ui);
    // A name write beyond the list does not throw, as a linear U-value write there does, but it
    // still clears the flag.
    um.SetArea_Bridge_Name(9, "x");  // beyond the list: only the flag
    EXPECT_FALSE(um.Aktuell);
}

// Deleting moves the later bridges down one place with all their settings, so L3 arrives at number
// 2 with its Meas 1. A successful delete also zeroes the stored total, which no longer fits the
// list; a number outside the list returns 0 and changes nothing.
TEST_F(UmFixture, Delete) {
    um.SetLength_Bridge_Nr(3);
    for (int i = 1; i <= 3; ++i) um.SetLength_Bridge_Name(i, "L" + std::to_string(i));
    um.SetLength_Bridge_Meas(3, 1);
    um.Length_Bridge_Total_UA = 5;
    EXPECT_EQ(um.Length_Bridge_Delete(5), 0);
    EXPECT_EQ(um.Length_Bridge_Total_UA, 5);
    EXPECT_EQ(um.Length_Bridge_Delete(2), 1);
    EXPECT_EQ(um.Length_Bridge_Nr(), 2);
    EXPECT_EQ(um.Length_Bridge_Name(2), "L3");
    EXPECT_EQ(um.Length_Bridge_Meas(2), 1);
    EXPECT_EQ(um.Length_Bridge_Total_UA, 0);
    EXPECT_EQ(um.Length_Bridge_Delete(2), 1);  // the last one
    EXPECT_EQ(um.Length_Bridge_Nr(), 1);
    UmClass none;
    EXPECT_EQ(none.Point_Bridge_Delete(1), 0);
}

TEST_F(UmFixture, CopyOfTakesListsAndResultsButNotTheStoredValues) {
    AddBridges();
    um.SetPoint_Bridge_Detalj(1, 0);
    um.Calc(ui);
    UmClass copy;
    copy.CopyOf(um);
    EXPECT_EQ(copy.Area_Bridge_Name(1), "Pelare");
    EXPECT_EQ(copy.Point_Bridge_Meas(1), 1);
    EXPECT_FLOAT_EQ(copy.Total_UA(1), um.Total_UA(1));
    EXPECT_EQ(copy.Net_Direction_UA(1), 0);
    // This check has to come before Value on the copy, because Value calculates and would fill
    // SumArea.
    EXPECT_EQ(copy.SumArea, 0);
    EXPECT_EQ(copy.Value(ui), um.Value(ui));  // same building input
}

// ---- file section ----

TEST(UmClassSection, EmptyModelLayout) {
    // Pins the order of the fields for an empty model: stamps with SumArea and Construction_UA
    // among them, then for each kind of bridge a 16-bit count followed by its total, then the mean
    // value, the end mark and a last stamp. SumArea is set to 12 so that its place shows among the
    // zeros.
    ScriptedUserDialogs ui;
    UmClass um;
    um.SumArea = 12;
    BinaryWriter out;
    ASSERT_EQ(um.filing(out, 201705, ui), 1);
    BinaryWriter expected;
    const float v = 201705;
    expected.f32(v);
    expected.f32(v);
    expected.f32(0);
    expected.f32(v);
    expected.f32(12);
    expected.f32(0);
    expected.f32(v);
    expected.f32(0);
    expected.i16(0);
    expected.f32(v);
    expected.f32(0);
    expected.i16(0);
    expected.f32(v);
    expected.f32(0);
    expected.i16(0);
    expected.f32(0);
    expected.f32(0);
    WriteTagString(expected, "BreakUm");
    expected.f32(v);
    EXPECT_EQ(out.data(), expected.data());
}

TEST_F(UmFixture, SectionRoundTripsByteForByteWithThePerSquareMetreSettings) {
    AddBridges();
    um.SetArea_Bridge_Meas(1, 1);
    um.SetLength_Bridge_Detalj(1, 1);
    const std::string before = um.Value(ui);
    BinaryWriter first;
    ASSERT_EQ(um.filing(first, 201705, ui), 1);

    UmClass back;
    back.SetInput(&input);
    BinaryReader in(first.data());
    ASSERT_EQ(back.filing(in, 201705, ui), 1);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(back.Area_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Length_Bridge_Detalj(1), 1);
    EXPECT_EQ(back.Point_Bridge_Meas(1), 1);
    EXPECT_EQ(back.Point_Bridge_Detalj(1), 1);
    EXPECT_EQ(back.Area_Bridge_Name(1), "Pelare");
    EXPECT_EQ(back.Value(ui), before);  // the same result after reopening

    // The second write follows a calculation in the reopened model, so equal bytes show that both
    // the settings and the recalculated totals survived the trip.
    BinaryWriter second;
    ASSERT_EQ(back.filing(second, 201705, ui), 1);
    EXPECT_EQ(second.data(), first.data());
    EXPECT_TRUE(ui.said().empty());
}

// The section as files before the tagged settings hold it: one linear bridge.
Bytes OlderSection(float v, float check3) {
    // The seventh value is the third stamp check, given separately so that a test can break it
    // alone. The fifth is SumArea and the eighth Construction_UA. The linear bridge is 0.1 · 3 m ·
    // 2 pieces on the south wall, which gives the total 0.6 written after the list.
    BinaryWriter w;
    for (float x : {v, v, 0.0f, v, 40.0f, 0.0f, check3, 8.0f}) w.f32(x);
    w.i16(0);
    w.f32(v);
    w.f32(0);
    w.i16(1);
    WriteTagString(w, "Hörn");
    w.f32(0.1f);
    w.f32(3);
    for (int d = 0; d < 6; ++d) w.f32(d == 1 ? 2.0f : 0.0f);
    w.f32(v);
    w.f32(0.6f);
    w.i16(0);
    w.f32(0);
    w.f32(0.3f);
    WriteTagString(w, "BreakUm");
    w.f32(v);
    return w.take();
}

TEST(UmClassSection, OlderFilesReadAsBefore) {
    ScriptedUserDialogs ui;
    UmClass um;
    const Bytes older = OlderSection(201705, 201705);
    BinaryReader in(older);
    ASSERT_EQ(um.filing(in, 201705, ui), 1);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(um.SumArea, 40);
    EXPECT_EQ(um.Construction_UA, 8);
    EXPECT_EQ(um.Length_Bridge_Nr(), 1);
    EXPECT_EQ(um.Length_Bridge_Name(1), "Hörn");
    EXPECT_EQ(um.Length_Bridge_Meas(1), 0);
    EXPECT_FLOAT_EQ(um.UM(), 0.3f);
    EXPECT_FALSE(um.Aktuell);
    BinaryWriter again;
    um.filing(again, 201705, ui);
    // Writing the section back must give identical bytes, so settings that an older file implies
    // add nothing to it.
    EXPECT_EQ(again.data(), older);
}

TEST(UmClassSection, StopsAreReportedWithTheirPosition) {
    // A cut of 0 means the section is left whole. A cut at 30 bytes ends inside the eighth float,
    // which fills bytes 28 to 31, so reading runs out of data and reports position -1.
    struct Case {
        float written, read, check3;
        std::size_t cut;
        std::string message, swedish;
    };
    const Case cases[] = {
        {201705, 201800, 201705, 0, "Error in loading umclass! pos 1", "Fel vid inläsning av umclass! pos 1"},
        {201705, 201705, 1, 0, "Error in loading umclass! pos 3", "Fel vid inläsning av umclass! pos 3"},
        {201705, 201705, 201705, 30, "Error in loading umclass! pos -1", "Fel vid inläsning av umclass! pos -1"},
    };
    // Without a language, in English and in Swedish: the position is kept.
    const Texts english = test::LanguageFile("english.cod"), swedish = test::LanguageFile("svenska.cod");
    for (const Case& c : cases)
        for (const auto& [texts, said] : {std::pair{Texts{}, c.message}, std::pair{english, c.message},
                                          std::pair{swedish, c.swedish}}) {
            ScriptedUserDialogs ui;
            UmClass um;
            Bytes b = OlderSection(c.written, c.check3);
            if (c.cut) b.resize(c.cut);
            BinaryReader in(b);
            EXPECT_EQ(um.filing(in, c.read, ui, texts), 0) << c.message;
            EXPECT_EQ(ui.messages(), std::vector<std::string>{said});
        }
    // What was read before the stop stays.
    ScriptedUserDialogs ui;
    UmClass um;
    const Bytes b = OlderSection(201705, 1);
    BinaryReader in(b);
    um.filing(in, 201705, ui);
    // SumArea stands before the stamp that fails, so it has already been stored when reading
    // stops.
    EXPECT_EQ(um.SumArea, 40);
}

TEST(UmClassSection, OldStampForms) {
    ScriptedUserDialogs ui;
    // A stamp 201010 followed by a small number: that number is the legacy count.
    BinaryWriter a;
    // The reader tells the two forms apart by the second number: 0 cannot be a stamp, so it is
    // taken as the count, and 7 is then SumArea.
    for (float x : {201010.0f, 0.0f, 7.0f, 0.0f, 1.5f}) a.f32(x);
    a.i16(0);
    a.f32(0);
    a.i16(0);
    a.f32(0);
    a.i16(0);
    a.f32(0);
    a.f32(0);
    WriteTagString(a, "BreakUm");
    UmClass um;
    BinaryReader in(a.data());
    ASSERT_EQ(um.filing(in, 201010, ui), 1);
    EXPECT_EQ(um.SumArea, 7);
    EXPECT_EQ(um.Construction_UA, 1.5f);
    EXPECT_TRUE(in.atEnd());

    // A repeated stamp is passed over and the count follows.
    BinaryWriter b;
    for (float x : {201010.0f, 201010.0f, 0.0f, 9.0f, 0.0f, 2.0f}) b.f32(x);
    b.i16(0);
    b.f32(0);
    b.i16(0);
    b.f32(0);
    b.i16(0);
    b.f32(0);
    b.f32(0);
    WriteTagString(b, "BreakUm");
    BinaryReader in2(b.data());
    ASSERT_EQ(um.filing(in2, 201010, ui), 1);
    EXPECT_EQ(um.SumArea, 9);

    // A section this program writes under such a version reads back.
    BinaryWriter c;
    um.filing(c, 201100, ui);
    UmClass back;
    BinaryReader in3(c.data());
    EXPECT_EQ(back.filing(in3, 201100, ui), 1);
    EXPECT_EQ(back.SumArea, 9);
    // Before the stamps: no stamp at all.
    BinaryWriter d;
    um.filing(d, 200900, ui);
    // The two sections differ by 4 bytes, the one float stamp that version 201100 writes and
    // 200900 does not.
    EXPECT_EQ(d.size(), c.size() - 4);
    BinaryReader in4(d.data());
    EXPECT_EQ(back.filing(in4, 200900, ui), 1);
    EXPECT_TRUE(in4.atEnd());
}

TEST(UmClassSection, AWrongEndMarkIsReportedAndReadingGoesOn) {
    Bytes b = OlderSection(201705, 201705);
    // "BreakUm" then the stamp end the section; spoil the mark's first byte.
    b[b.size() - 4 - 8] = TagByteOf('X');
    ScriptedUserDialogs ui;
    UmClass um;
    BinaryReader in(b);
    EXPECT_EQ(um.filing(in, 201705, ui), 1);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Error in loading umclass!"});
    EXPECT_TRUE(in.atEnd());
}

TEST(UmClassSection, ANegativePointCountReadsAsOne) {
    ScriptedUserDialogs ui;
    UmClass um;
    um.SetPoint_Bridge_Nr(1);
    BinaryWriter w;
    um.filing(w, 201705, ui);
    Bytes b = w.take();
    // The point count stands after the linear list's stamp and total.
    UmClass back;
    // Eight floats, the area count, its stamp and total, the linear count, its stamp and total: 32
    // + 2 + 8 + 2 + 8 = 52. This holds because the first two lists are empty. Both bytes become
    // 0xFF, which is -1 as a 16-bit number in either byte order, and the data of the one bridge
    // written still follows.
    const std::size_t at = 4 * 8 + 2 + 8 + 2 + 8;
    b[at] = 0xFF;
    b[at + 1] = 0xFF;
    BinaryReader in(b);
    EXPECT_EQ(back.filing(in, 201705, ui), 1);
    EXPECT_EQ(back.Point_Bridge_Nr(), 1);
}

}  // namespace
