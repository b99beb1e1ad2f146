// The pressure-test window's presenter: the reference building's rows and
// what "Lägg in" stores (0.47 and 0.71 air changes, factor 11.42), the
// no-result display (named rows, no figure, the building's leakage kept), the envelope sum of the ticked parts, a letter that
// stores nothing, and the remembered inputs that the next opening shows.
#include "model/ventilation/gui/calculators/PressureTestDialog.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct PressureTest : ::testing::Test {
    BuildingInput b;
    VentilationState v;
    ScriptedUserDialogs ui;

    void SetUp() override {
        b.Bv_Wall(0, 0) = 100, b.Bv_Wall(1, 0) = 200, b.Bv_Wall(2, 0) = 150, b.Bv_Wall(3, 0) = 50;
        b.Bv_Roof(0) = 250, b.Bv_Base(0) = 250;
        b.Bv_Totalyta = 400;
        b.Bv_VOLYM = 500;
        b.Bv_Floor(3) = 2;
    }
    PressureTestDialog open(bool swedish = true) {
        return PressureTestDialog(b, v, {&ui, [](int n) { return "<" + std::to_string(n) + ">"; }, '.', swedish});
    }
    // The reference: 0.6 l/s·m² at 50 Pa, 1000 m², 500 m³, sheltered, 10 m, 20 K.
    static void Reference(PressureTestDialog& d) {
        d.Flow = "0.6";
        d.MyFlowSort = 0;
        d.PressureMeasurment = "50";
        d.AverageWind = 1;
        d.Surroundingarea = "1000";
        d.BuildinVolume = "500";
        d.Hojd = "10";
        d.Temp = "20";
        d.Calc();
    }
};

TEST_F(PressureTest, OpeningTicksTheWholeEnvelopeAndShowsItsResult) {
    PressureTestDialog d = open();
    // The regulation preset: every part ticked and locked, 0.6 at 50 Pa.
    EXPECT_EQ(d.Startvalue, 1);
    EXPECT_FALSE(d.PartsEnabled);
    EXPECT_EQ(d.Surroundingarea, "1000.0");
    EXPECT_EQ(d.PartAreaText(1), "200.0");
    EXPECT_EQ(d.Hojd, "2.5");  // 500 m³ · 2 storeys / 400 m²
    EXPECT_EQ(d.BuildinVolume, "500");
    EXPECT_EQ(d.FloorArea, "400");
    EXPECT_NE(d.ResultatText[0], "–");
    // Unticking the base slab takes its area off.
    d.Part[5] = false;
    d.PartClick();
    EXPECT_EQ(d.Surroundingarea, "750.0");
    EXPECT_EQ(d.PartAreaText(5), "");
    // Other languages open with own data and the parts free.
    PressureTestDialog e = open(false);
    EXPECT_EQ(e.StartvalueItems().size(), 1u);
    EXPECT_TRUE(e.PartsEnabled);
}

TEST_F(PressureTest, ReferenceRowsAndWhatTheBuildingGets) {
    PressureTestDialog d = open();
    Reference(d);
    EXPECT_EQ(d.ResultatText[0], "0.47");
    EXPECT_EQ(d.ResultatText[7], "0.71");
    EXPECT_EQ(d.ResultatText[3], "64.63");
    EXPECT_EQ(d.ResultatText[4], "98.10");
    EXPECT_EQ(d.ResultatText[1], "0.06");
    EXPECT_EQ(d.Result[3], " <7526> [l/s <4349>]");
    ASSERT_TRUE(d.Store(b, v));
    EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.47f);
    EXPECT_FLOAT_EQ(b.Bv_Leaking2, 0.71f);
    EXPECT_NEAR(b.Bv_Leakfakt, 11.42, 0.005);

    // m³/h: 3.6 times every flow row, the same air changes.
    d.Flow = "2.16";
    d.MyFlowSort = 1;
    d.Calc();
    EXPECT_EQ(d.ResultatText[0], "0.47");
    EXPECT_EQ(d.ResultatText[3], "232.68");  // 64.634 · 3.6
    EXPECT_EQ(d.Result[3], " <7526> [m³/h <4349>]");

    // As at the test: the wind drives the test flow.
    d.MyFlowSort = 0;
    d.Flow = "0,6";
    d.AverageWind = 3;
    d.Calc();
    EXPECT_EQ(d.ResultatText[3], "600.01");
}

// Without a result the rows keep their names (never "?"), and "Lägg in"
// leaves the building's leakage as it was, told why: it once stored 0 air
// changes an hour, an airtight building, without a word.
TEST_F(PressureTest, NoTestPressureShowsNoFigureAndKeepsTheBuildingsLeakage) {
    PressureTestDialog d = open();
    Reference(d);
    const auto named = d.Result;
    d.PressureMeasurment = "";
    d.Calc();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Result[static_cast<std::size_t>(i)], named[static_cast<std::size_t>(i)]);
    // No figure in either column, the earlier result's stack column neither.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(d.ResultatText[static_cast<std::size_t>(i)], "–");
    // The building keeps its rates and factor; a message says why.
    b.Bv_Leaking = 1, b.Bv_Leaking2 = 1, b.Bv_Leakfakt = 5;
    const VentilationState vBefore = v;
    EXPECT_FALSE(d.Store(b, v));
    EXPECT_TRUE(ui.saidContaining("läckage är oförändrat"));
    EXPECT_EQ(b.Bv_Leaking, 1.0f);
    EXPECT_EQ(b.Bv_Leaking2, 1.0f);
    EXPECT_EQ(b.Bv_Leakfakt, 5.0f);
    EXPECT_EQ(v.Ll_WindPartCount, vBefore.Ll_WindPartCount);
    // No location chosen is no result either.
    Reference(d);
    d.AverageWind.reset();
    d.Calc();
    EXPECT_EQ(d.Result[1], named[1]);
    EXPECT_EQ(d.ResultatText[0], "–");
}

// Own data with no part of the envelope ticked: an envelope of 0 m² gives
// no leakage figures, and the building gets no rate from it.
TEST_F(PressureTest, NoEnvelopeGivesNoResult) {
    PressureTestDialog d = open(false);
    ASSERT_TRUE(d.PartsEnabled);
    d.Part.fill(false);
    d.PartClick();
    EXPECT_EQ(d.Surroundingarea, "0.0");
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.Result[static_cast<std::size_t>(i)].find('?'), std::string::npos);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(d.ResultatText[static_cast<std::size_t>(i)], "–") << i;
    b.Bv_Leaking = 1, b.Bv_Leaking2 = 1;
    EXPECT_FALSE(d.Store(b, v));
    EXPECT_EQ(b.Bv_Leaking, 1.0f);
    EXPECT_EQ(b.Bv_Leaking2, 1.0f);
    // One part ticked: its area, and figures again.
    d.Part[0] = true;
    d.PartClick();
    EXPECT_EQ(d.Surroundingarea, "100.0");
    EXPECT_EQ(d.Result[1].find('?'), std::string::npos);
    EXPECT_NE(d.ResultatText[0], "–");
    EXPECT_TRUE(d.Store(b, v));
    EXPECT_NE(b.Bv_Leaking, 1.0f);
}

TEST_F(PressureTest, ALetterIsAMessageAndWritesNothing) {
    PressureTestDialog d = open();
    Reference(d);
    d.Temp = "2x";
    d.Calc();
    EXPECT_EQ(d.ResultatText[0], "–");
    const BuildingInput before = b;
    const VentilationState vBefore = v;
    EXPECT_FALSE(d.Store(b, v));
    EXPECT_TRUE(ui.saidContaining("2x"));
    EXPECT_EQ(b.Bv_Leaking, before.Bv_Leaking);
    EXPECT_EQ(v.Ll_WindPartCount, vBefore.Ll_WindPartCount);
    EXPECT_FALSE(d.Remember(v));
    EXPECT_EQ(v.Bv_WindValue(8), vBefore.Bv_WindValue(8));
}

TEST_F(PressureTest, RememberedInputsComeBackOnTheNextOpening) {
    PressureTestDialog d = open();
    d.StartvalueClick(0);
    d.Part = {true, false, true, false, true, false};
    d.PartClick();
    d.Flow = "1.2";
    d.MyFlowSort = 2;
    d.PressureMeasurment = "45";
    d.AverageWind = 2;
    d.AverageWindValue = "7.5";
    d.Hojd = "12";
    d.Temp = "25";
    ASSERT_TRUE(d.Remember(v));
    EXPECT_EQ(v.Ll_WindPartCount, -1);
    EXPECT_EQ(v.Bl_WindFlag(2), -1);
    EXPECT_EQ(v.Bl_WindFlag(1), 0);
    EXPECT_EQ(v.Bl_WindFlag(4), 1);
    EXPECT_EQ(v.Bl_WindFlag(5), 0);

    b.Bv_VOLYM = 800;  // volume and floor always come from the building
    PressureTestDialog e = open();
    EXPECT_EQ(e.Flow, "1.2");
    EXPECT_EQ(e.MyFlowSort, 2);
    EXPECT_EQ(e.PressureMeasurment, "45");
    ASSERT_TRUE(e.AverageWind);
    EXPECT_EQ(*e.AverageWind, 2);
    EXPECT_EQ(e.AverageWindValue, "7.5");
    EXPECT_EQ(e.Hojd, "12");
    EXPECT_EQ(e.Temp, "25");
    EXPECT_EQ(e.BuildinVolume, "800");
    EXPECT_EQ(e.Part, (std::array<bool, 6>{true, false, true, false, true, false}));
    EXPECT_EQ(e.Surroundingarea, "500.0");  // 100 + 150 + 250
}

TEST(PressureTestNumber, EmptyIsZeroBothSignsAndLetters) {
    EXPECT_EQ(PressureTestNumber(""), 0.0);
    EXPECT_EQ(PressureTestNumber("0,6"), 0.6);
    EXPECT_EQ(PressureTestNumber(" 50 "), 50.0);
    EXPECT_EQ(PressureTestNumber("-3.5"), -3.5);
    EXPECT_FALSE(PressureTestNumber("5a"));
    EXPECT_FALSE(PressureTestNumber("a"));
    EXPECT_FALSE(PressureTestNumber("1e999"));
}

}  // namespace
}  // namespace kd7
