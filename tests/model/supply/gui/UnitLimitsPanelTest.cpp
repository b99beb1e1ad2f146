// The power and efficiency limits of the system editor's unit panel without
// a window: the break-point rows and their scroll bar, the point buttons, a
// count above 255, the kinds and their captions, the sort of the power
// points, the orientation choices, and a unit through the panel and back.
#include "model/supply/gui/UnitLimitsPanel.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {

// The table has three rows but up to 255 points, so the rows show a window of three successive
// points. With three points or fewer the window stays at points 1 to 3 and the surplus rows are
// hidden. From four on the bar appears and the window sits at the end: 4 gives points 2, 3, 4 and
// 255 gives 253, 254, 255. Negative or unreadable text hides the rows just as 0 does.
TEST(UnitLimitsTable, RowsAndScrollBarFollowTheNumberOfPoints) {
    struct Case {
        const char* typed;
        bool scroll;
        std::array<bool, 3> rows;
        std::array<int, 3> points;
    } cases[] = {
        {"0", false, {false, false, false}, {1, 2, 3}},
        {"-2", false, {false, false, false}, {1, 2, 3}},
        {"abc", false, {false, false, false}, {1, 2, 3}},
        {"1", false, {true, false, false}, {1, 2, 3}},
        {"2", false, {true, true, false}, {1, 2, 3}},
        {"3", false, {true, true, true}, {1, 2, 3}},
        {"4", true, {true, true, true}, {2, 3, 4}},
        {"255", true, {true, true, true}, {253, 254, 255}},
    };
    for (const Case& c : cases) {
        LimitTable t;
        t.NrTyped(c.typed);
        EXPECT_EQ(t.scrollVisible, c.scroll) << c.typed;
        EXPECT_EQ(t.rowVisible, c.rows) << c.typed;
        EXPECT_EQ(t.rowPoint, c.points) << c.typed;
    }
    LimitTable t;
    t.NrTyped("4");
    // The bar's position is the number of the point in the last row, so it runs from 3 (points 1
    // to 3) up to the count. Position 4 therefore means that row 0 shows point 2.
    EXPECT_EQ(t.scrollMin, 3);
    EXPECT_EQ(t.scrollMax, 4);
    EXPECT_EQ(t.scrollPos, 4);
    // Typing in the first row changes point 2.
    t.RowTyped(0, false, "-7,5");
    // The second argument chooses the column: false writes x, true writes y. A decimal comma is
    // accepted, so "-7,5" is stored as -7.5.
    t.RowTyped(0, true, "12");
    EXPECT_FLOAT_EQ(t.x(2), -7.5f);
    EXPECT_FLOAT_EQ(t.y(2), 12.0f);
    // Point 1 is scrolled out of sight, so typing in row 0 must leave it alone.
    EXPECT_FLOAT_EQ(t.x(1), 0.0f);
    t.Scroll(3);
    EXPECT_EQ(t.rowPoint, (std::array<int, 3>{1, 2, 3}));
    // At position 3 the second row shows point 2. Its text is made from the stored number, hence
    // the decimal point although a comma was typed.
    EXPECT_EQ(t.RowText(1, false), "-7.5");
    t.Scroll(2);  // below 3: nothing
    EXPECT_EQ(t.rowPoint, (std::array<int, 3>{1, 2, 3}));
}

TEST(UnitLimitsTable, PointButtonsHoldOneTo255AndKeepTheValues) {
    LimitTable t;
    t.NrTyped("1");
    // Inc(false) counts down and Inc(true) counts up. The button stops at 1, although a count of 0
    // can be typed.
    t.Inc(false);
    EXPECT_EQ(t.n, 1);
    t.NrTyped("255");
    t.Inc(true);
    EXPECT_EQ(t.n, 255);
    t.x(255) = 9;
    t.Inc(false);
    EXPECT_EQ(t.n, 254);
    // The count and its text must change together when a button is used.
    EXPECT_EQ(t.nrText, "254");
    t.Inc(true);
    EXPECT_FLOAT_EQ(t.x(255), 9.0f);  // removed and added again: the old value
    // A count above the table is refused, and the rows stay.
    t.NrTyped("3");
    t.NrTyped("300");
    EXPECT_EQ(t.n, 3);
    EXPECT_EQ(t.nrText, "3");
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(t.message.empty());
    EXPECT_EQ(t.rowVisible, (std::array<bool, 3>{true, true, true}));
}

TEST(UnitLimitsTable, SortMovesEachPowerWithItsTemperature) {
    LimitTable t;
    // As pairs of x and y these are (5, 1), (-10, 2), (0, 3). Sorted by x they become (-10, 2),
    // (0, 3), (5, 1), which gives the y order 2, 3, 1 expected below.
    t.x(1) = 5, t.x(2) = -10, t.x(3) = 0;
    t.y(1) = 1, t.y(2) = 2, t.y(3) = 3;
    t.NrTyped("3");
    t.Sort();
    EXPECT_EQ((std::array<float, 3>{t.x(1), t.x(2), t.x(3)}), (std::array<float, 3>{-10, 0, 5}));
    EXPECT_EQ((std::array<float, 3>{t.y(1), t.y(2), t.y(3)}), (std::array<float, 3>{2, 3, 1}));
    // Equal temperatures keep their order; n 0 or 1 moves nothing.
    LimitTable e;
    e.x(1) = 4, e.x(2) = 4, e.x(3) = -1;
    e.y(1) = 1, e.y(2) = 2, e.y(3) = 3;
    e.NrTyped("3");
    e.Sort();
    // The sort must be stable: the two points at 4 keep their y order 1, 2 behind the point at -1.
    // An unstable sort could give 3, 2, 1.
    EXPECT_EQ((std::array<float, 3>{e.y(1), e.y(2), e.y(3)}), (std::array<float, 3>{3, 1, 2}));
    for (const char* n : {"0", "1"}) {
        LimitTable s;
        // Point 2 has the lower x but lies outside a count of 0 or 1. A sort over more than the
        // first n points would bring -10 to the front.
        s.x(1) = 5, s.x(2) = -10;
        s.NrTyped(n);
        s.Sort();
        EXPECT_FLOAT_EQ(s.x(1), 5.0f) << n;
        EXPECT_FLOAT_EQ(s.x(2), -10.0f) << n;
    }
}

// One panel goes through all the clicks, so each click must also hide what the kind before it
// showed. Kind 0 shows the frame without its field, kind 1 adds the field, and the kinds from 2 on
// replace the frame by the table.
TEST(UnitLimitsPanelKinds, CaptionsAndFramesFollowTheKind) {
    UnitLimitsPanel p;
    p.PowerTypeClick(0);  // "Obegränsad"
    EXPECT_TRUE(p.PPowerFrVisible);
    EXPECT_FALSE(p.PPowerVisible);
    EXPECT_FALSE(p.PowerTableVisible);
    p.PowerTypeClick(1);  // "Maxbegränsad"
    EXPECT_TRUE(p.PPowerVisible);
    EXPECT_FALSE(p.PowerTableVisible);
    // Values and count are entered while the table is hidden. Choosing kind 2 afterwards must show
    // them as they are, with two rows for the count of 2.
    p.power.x(1) = -20, p.power.y(1) = 8;
    p.SetText(UnitFormText::NrOfPointP, "2");
    p.PowerTypeClick(2);
    EXPECT_FALSE(p.PPowerFrVisible);
    EXPECT_TRUE(p.PowerTableVisible);
    EXPECT_EQ(p.MTempPL, "UteTemp");
    EXPECT_EQ(p.LowTempPCaption, "Lägsta temperatur");
    EXPECT_EQ(p.MinPowerCHL[3], "effekt under denna temp är");
    EXPECT_EQ(p.power.rowVisible, (std::array<bool, 3>{true, true, false}));
    p.PowerTypeClick(4);
    EXPECT_EQ(p.MTempPL, "Solinstrål.");
    EXPECT_EQ(p.MTempPLS, "W/m²");
    EXPECT_EQ(p.HighTempPCaption, "Högsta Solinstrålning");
    EXPECT_EQ(p.MaxPowerCHL[1], "W/m²");
    EXPECT_EQ(p.MinPowerTempCHCaption, "Begränsad effektutag under Solinstrålning");
    EXPECT_FLOAT_EQ(p.power.x(1), -20.0f);  // the points stay
    EXPECT_FLOAT_EQ(p.power.y(1), 8.0f);
    p.PowerTypeClick(3);
    EXPECT_EQ(p.MTempPL, "FramledningsTemp");
    // A kind number has its own meaning in each group: 3 is the supply temperature for the power
    // limits but the power in kW for the efficiency limits.
    p.EffiTypeClick(3);
    EXPECT_FALSE(p.PEffiFrVisible);
    EXPECT_EQ(p.MTempEL, "Effekt");
    EXPECT_EQ(p.MTempELS, "kW");
    EXPECT_EQ(p.MaxEffiCHL[3], "vg över denna effekt är");
    p.EffiTypeClick(0);
    EXPECT_TRUE(p.PEffiFrVisible);
    EXPECT_FALSE(p.EffiTableVisible);
}

TEST(UnitLimitsPanelBinding, AUnitGoesThroughThePanelAndBack) {
    auto u = std::make_unique<PrimärEnergiUnits>();
    u->Name = "Panna";
    u->PowerType = 2;
    u->NrOfSetPointP = 4;
    // The four points become temperatures -10, 0, 10, 20 with powers 9, 8, 7, 6.
    for (int i = 1; i <= 4; ++i) u->TempP(i) = -20.0f + 10.0f * static_cast<float>(i), u->POwer(i) = 10.0f - static_cast<float>(i);
    u->SPower = 7;
    u->MinPowerTempCH = 1;
    u->MinTempP = -25;
    u->MinTempPP = 3;
    u->EffiType = 1;
    u->NrOfSetPointE = 2;
    u->TempE(1) = -10, u->Effi(1) = 0.8f;
    u->TempE(2) = 10, u->Effi(2) = 0.9f;
    u->SEffi = 0.85f;
    u->MaxEffiCH = 1;
    u->MaxEffi = 0.95f;
    UnitLimitsPanel p;
    SetDataToForm(*u, p);
    EXPECT_EQ(p.powerType, 2);
    EXPECT_TRUE(p.power.scrollVisible);
    // Loading four points leaves the bar at its end, as typing the count does, so the first row
    // shows point 2.
    EXPECT_EQ(p.power.rowPoint, (std::array<int, 3>{2, 3, 4}));
    EXPECT_EQ(p.power.RowText(0, false), "0");  // point 2: -20 + 20
    // The unit sets only the lower of these two limits. The other keeps its default and must stay
    // hidden.
    EXPECT_TRUE(p.LimitShown(UnitFormCheck::MinPowerTempCH));
    EXPECT_FALSE(p.LimitShown(UnitFormCheck::MaxPowerTempCH));
    EXPECT_EQ(p.effi.rowVisible, (std::array<bool, 3>{true, true, false}));
    // An edit in the first row reaches point 2 of the unit on reading back.
    p.power.RowTyped(0, true, "8,5");
    // The target starts as a copy of the unit, so whatever the panel doesn't carry is already
    // equal, and the comparison at the end catches any value that reading back alters.
    auto back = std::make_unique<PrimärEnergiUnits>(*u);
    GetDataFromForm(*back, p);
    EXPECT_FLOAT_EQ(back->POwer(2), 8.5f);
    // Undoes the one intended edit, from 8.5 back to 8, so that the whole units can be compared.
    back->POwer(2) = u->POwer(2);
    EXPECT_TRUE(*back == *u);
}

// Options 0 to 3 are the fixed directions 0, -90, 90 and 180 degrees, and 4 is the choice for
// other angles. Inclinations continue the same numbering: 5 is 0 degrees, 6 is 90 and 7 is any
// other angle.
TEST(UnitPanelOrientation, OptionsAndTypedDegrees) {
    EXPECT_EQ(DirectionOptionOf("-90"), 1);  // "öster"
    EXPECT_EQ(DirectionOptionOf("45"), 4);   // "egen"
    EXPECT_EQ(DirectionOptionOf("0"), 0);
    EXPECT_EQ(DirectionOptionOf("90"), 2);
    EXPECT_EQ(DirectionOptionOf("180"), 3);
    EXPECT_EQ(DirectionOptionValue(3), "180");  // "norr"
    EXPECT_EQ(DirectionOptionValue(1), "-90");
    // The choices for a free angle, 4 and 7, stand for no single number of degrees, so the result
    // is empty.
    EXPECT_EQ(DirectionOptionValue(4), std::nullopt);
    EXPECT_EQ(DirectionOptionValue(7), std::nullopt);
    EXPECT_EQ(InclinationOptionOf("90"), 6);  // "Vertikal"
    EXPECT_EQ(InclinationOptionOf("0"), 5);
    EXPECT_EQ(InclinationOptionOf("30"), 7);
    // The function covers the inclination options too. "90" belongs to both option 2 and option 6,
    // so the text alone doesn't tell which group it came from.
    EXPECT_EQ(DirectionOptionValue(6), "90");
}

}  // namespace kd7
