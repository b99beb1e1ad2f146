#include "climate/sun/SolarRadiation.h"

#include "climate/sites/BuiltInClimates.h"
#include "climate/sun/SolLastSetup.h"
#include "simulation/project/KD7module.h"
#include "simulation/driver/SolLastData.h"

#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "TempDir.h"
#include "WordedFaults.h"
#include "PolynomialSolarCurves.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// A curve with one level all year: both breaks far out, constant c(0).
void FlatCurve(ClimateTables& k, int set, int kind, int d, float value) {
    k.Kv_SolarTable(set, kind, d, -4) = -60;
    k.Kv_SolarTable(set, kind, d, -3) = value;
    k.Kv_SolarTable(set, kind, d, -2) = 60;
    k.Kv_SolarTable(set, kind, d, -1) = value;
    k.Kv_SolarTable(set, kind, d, 0) = value;
    for (int n = 1; n <= 4; ++n) k.Kv_SolarTable(set, kind, d, n) = 0;
}

class SolarRadiationTest : public ::testing::Test {
protected:
    SolarRadiationTest() {
        climate.SOLBELASTNING = true;
        // Curve set 1 (reflection as plain glass). South direct falls with
        // the outdoor temperature: 2000 - 20 x between -30 and 30 degrees,
        // 2600 below and 1400 above. Diffuse 1000 on every facade; east and
        // west direct 1200, north direct nothing, roof direct 1500.
        climate.Kv_SolarTable(1, 1, 1, -4) = -30;
        climate.Kv_SolarTable(1, 1, 1, -3) = 2600;
        climate.Kv_SolarTable(1, 1, 1, -2) = 30;
        climate.Kv_SolarTable(1, 1, 1, -1) = 1400;
        climate.Kv_SolarTable(1, 1, 1, 0) = 2000;
        climate.Kv_SolarTable(1, 1, 1, 1) = -20;
        FlatCurve(climate, 1, 1, 0, 1500);
        FlatCurve(climate, 1, 1, 2, 1200);
        FlatCurve(climate, 1, 1, 3, 1200);
        FlatCurve(climate, 1, 1, 4, 0);
        for (int d = 0; d <= 4; ++d) FlatCurve(climate, 1, 2, d, 1000);

        // Day shares: winter 0.9 direct and 0.95 diffuse, summer 0.7 and
        // 0.8, between the break temperatures 5 and 15 degrees.
        for (int d = 0; d <= 5; ++d) {
            tables.Kv_SolarDayShare(0, d, 2) = 0.9f;
            tables.Kv_SolarDayShare(1, d, 2) = 0.95f;
            tables.Kv_SolarDayShare(0, d, 1) = 0.7f;
            tables.Kv_SolarDayShare(1, d, 1) = 0.8f;
        }
        run.WinterLimit = 5;
        run.SummerLimit = 15;

        state.Bl_WindowReflection = 2;
        state.Kv_MarkReflektion = 0.2f;
        building.Bv_Totalyta = 100;
        // South facade: 10 m2 of windows, solar factor 0.6, 80 % glass.
        window(0, 10, 0.6f, 80);
    }
    void window(int j, float area, float solarFactor, float glassShare) {
        building.Bv_Window(j, 0) = area;
        building.Bv_Window(j, 1) = solarFactor;
        building.Bv_Window(j, 3) = glassShare;
    }
    SolarRadiation solar() { return SolarRadiation(tables, state, building, omgivning, run, horizon, ui); }

    ClimateState state;
    ClimateTables& climate = state.tables;
    SolarTables& tables = state.solar;
    BuildingInput building;
    OmgivningClass omgivning;
    SolarRunInput run;
    ShadingFactor horizon;
    ScriptedUserDialogs ui;
    SolarGainRows gains = NewSolarGainRows();
};

// South facade at 10 degrees C. Direct: (2000 - 200) * 0.086 = 154.8 W/m2;
// diffuse 1000 * 0.086 = 86 plus ground reflection (86 + 154.8) * 0.2 =
// 48.16, 134.16 W/m2. Day shares at 10 degrees, half-way between the
// breaks: 0.8 direct, 0.875 diffuse. Glazing 10 * 0.6 * 0.8 = 4.8 m2.
// Day part: (0.8 * 154.8 + 0.875 * 134.16) * 4.8 = 1157.904 W;
// night part: (0.2 * 154.8 + 0.125 * 134.16) * 4.8 = 229.104 W.
TEST_F(SolarRadiationTest, SouthFacadeMatchesAHandCalculation) {
    auto s = solar();
    ASSERT_TRUE(s.Sol4(gains));
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 20), 154.8, 1e-3);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 2, 1, 20), 134.16, 1e-3);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 0, 1, 20), 1157.904, 1e-2);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 0, 2, 20), 229.104, 1e-2);
    // Only the south facade has windows: the sums are the south values and
    // the gain per m2 of the 100 m2 floor follows.
    EXPECT_NEAR(tables.Kv_SolarFacade(5, 0, 1, 20), 1157.904, 1e-2);
    EXPECT_NEAR(gains(0, 20), 11.57904, 1e-4);
    EXPECT_NEAR(gains(1, 20), 2.29104, 1e-4);
    // Below the low break the level holds: 2600 * 0.086 = 223.6 W/m2.
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, -80), 223.6, 1e-3);
    // Radiation sums over the directions: direct 1500, 1200, 1200 and 0 on
    // the others at 10 degrees: (1500 + 1800 + 1200 + 1200) * 0.086.
    EXPECT_NEAR(tables.Kv_SolarFacade(5, 1, 1, 20), 5700 * 0.086, 1e-2);
    EXPECT_TRUE(ui.said().empty());
}

// Turned 45 degrees towards west or towards east, the south facade's
// windows face half south and half west, or half south and half east; with
// the same curves on east and west the two gains are the same.
TEST_F(SolarRadiationTest, EastAndWestAreSymmetric) {
    omgivning.ByggnadsVinkel = 45;
    auto s = solar();
    ASSERT_TRUE(s.Sol4(gains));
    const float west = tables.Kv_SolarFacade(3, 0, 1, 0);
    const float southWest = tables.Kv_SolarFacade(1, 0, 1, 0);
    EXPECT_FLOAT_EQ(tables.Kv_SolarFacade(2, 0, 1, 0), 0);

    omgivning.ByggnadsVinkel = -45;
    ASSERT_TRUE(s.Sol4(gains));
    EXPECT_FLOAT_EQ(omgivning.ByggnadsVinkel, 315);
    EXPECT_FLOAT_EQ(tables.Kv_SolarFacade(2, 0, 1, 0), west);
    EXPECT_FLOAT_EQ(tables.Kv_SolarFacade(1, 0, 1, 0), southWest);
    EXPECT_FLOAT_EQ(tables.Kv_SolarFacade(3, 0, 1, 0), 0);
    // Half of the 4.8 m2 glazing: west at 0 degrees C, (0.9 * 103.2 +
    // 0.95 * (86 + 37.84)) / 2 * 4.8 = 505.32 W (all winter shares).
    EXPECT_NEAR(west, (0.9 * 103.2 + 0.95 * (86 + (86 + 103.2) * 0.2)) * 2.4, 1e-2);
}

// The north facade's curve has no direct radiation: it gets only diffuse
// (and ground-reflected) radiation and its gain comes from that alone.
TEST_F(SolarRadiationTest, NorthGetsDiffuseOnly) {
    window(0, 0, 0, 0);
    window(3, 5, 0.5f, 100);  // 2.5 m2 of glazing on the north facade
    auto s = solar();
    ASSERT_TRUE(s.Sol4(gains));
    for (int i : {-40, 0, 20, 60}) {
        EXPECT_FLOAT_EQ(tables.Kv_SolarFacade(4, 1, 1, i), 0) << i;
        EXPECT_NEAR(tables.Kv_SolarFacade(4, 2, 1, i), 86 * 1.2, 1e-3) << i;
    }
    // At 20 degrees (summer share 0.8): 0.8 * 103.2 * 2.5 = 206.4 W.
    EXPECT_NEAR(tables.Kv_SolarFacade(4, 0, 1, 40), 206.4, 1e-3);
    EXPECT_NEAR(tables.Kv_SolarFacade(4, 0, 2, 40), 0.2 * 103.2 * 2.5, 1e-3);
}

TEST_F(SolarRadiationTest, RoofWindows) {
    window(0, 0, 0, 0);
    building.Bv_Roof(3) = 4;     // m2
    building.Bv_Roof(4) = 50;    // % glass
    building.Bv_Roof(5) = 0.5f;  // solar factor
    auto s = solar();
    ASSERT_TRUE(s.Sol4(gains));
    // At 30 degrees: direct 129, diffuse 86 + 215 * 0.2 = 129 W/m2, summer
    // shares, glazing 4 * 50 * 0.5 / 100 = 1 m2.
    EXPECT_NEAR(tables.Kv_SolarFacade(0, 0, 1, 60), 0.7 * 129 + 0.8 * 129, 1e-3);
}

TEST(InterpolateTwoPoint, BetweenTheBreakTemperatures) {
    const struct {
        float x, winter, summer;
        float expected;
    } cases[] = {{-10, 5, 15, 2}, {5, 5, 15, 2}, {10, 5, 15, 6}, {15, 5, 15, 10}, {16, 5, 15, 10},
                 {-10, 10, 10.05f, 10}, {30, 10, 10.05f, 10}, {0, -999, -999, 10}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SolarRadiation::InterpolateTwoPoint(c.x, 2, 10, c.winter, c.summer), c.expected)
            << c.x << " " << c.winter << " " << c.summer;
}

TEST_F(SolarRadiationTest, CurveBreaksShiftAndMovingFactor) {
    auto s = solar();
    // Exactly at a break the polynomial holds, not the level.
    EXPECT_NEAR(s.SolarAtTemp(1, 1, -30), 2600 * 0.086, 1e-3);
    climate.Kv_SolarTable(1, 1, 1, -3) = 9999;
    EXPECT_NEAR(s.SolarAtTemp(1, 1, -30), 2600 * 0.086, 1e-3);
    EXPECT_NEAR(s.SolarAtTemp(1, 1, -30.5f), 9999 * 0.086, 1e-2);
    // An own climate shifted by 4 degrees is read 2 degrees lower.
    climate.Kv_ClimateShift(0) = 4;
    EXPECT_NEAR(s.SolarAtTemp(1, 1, 12), (2000 - 200) * 0.086, 1e-3);
    climate.Kv_ClimateShift(0) = 0;
    // Moving factor 0.5 of row 3 around 0 degrees: at 10 degrees the curve
    // is lowered by 100 * 0.5 / 1000, 5 %.
    tables.Kv_SolarMoveFactor(3, 1) = 0.5f;
    run.Pl_SolarMoveRow = 3;
    EXPECT_NEAR(s.SolarAtTemp(1, 1, 10), 1800 * 0.086 * 0.95, 1e-3);
    EXPECT_FLOAT_EQ(tables.Kv_SolarPolyLast(1, 1), 1800);
    EXPECT_NEAR(s.SolarAtTemp(1, 1, 40), 1400 * 0.086 * (1 - 1600 * 0.5 / 1000), 1e-3);
}

// The solar load switched off gives no radiation on the building and no
// gains, also with a moving factor in use, where the curve itself still
// gives the radiation for its other readers.
TEST_F(SolarRadiationTest, NoGainsWithTheSolarLoadOff) {
    climate.SOLBELASTNING = false;
    for (int row : {0, 3}) {
        for (int d = 0; d <= 5; ++d) tables.Kv_SolarMoveFactor(3, d) = 0.5f;
        run.Pl_SolarMoveRow = static_cast<std::int16_t>(row);
        gains.fill(7);
        auto s = solar();
        if (row == 0)
            EXPECT_FLOAT_EQ(s.SolarAtTemp(1, 1, 10), 0);
        else
            EXPECT_NEAR(s.SolarAtTemp(1, 1, 10), 1800 * 0.086 * 0.95, 1e-3);
        ASSERT_TRUE(s.Sol4(gains));
        for (int i = -100; i <= 100; ++i) {
            ASSERT_FLOAT_EQ(gains(0, i), 0) << row << " " << i;
            ASSERT_FLOAT_EQ(gains(1, i), 0) << row << " " << i;
            ASSERT_FLOAT_EQ(tables.Kv_SolarFacade(5, 1, 1, i), 0) << row << " " << i;
            ASSERT_FLOAT_EQ(tables.Kv_SolarFacade(5, 2, 2, i), 0) << row << " " << i;
        }
    }
}

TEST_F(SolarRadiationTest, WindowSharesByBuildingAngle) {
    auto s = solar();
    auto shares = [&](float angle) {
        omgivning.ByggnadsVinkel = angle;
        EXPECT_TRUE(s.Sol2a());
        return tables.Bv_WindowDirShare;
    };
    auto w = shares(0);
    for (int d = 0; d <= 3; ++d)
        for (int j = 0; j <= 3; ++j) EXPECT_FLOAT_EQ(w(d, j), d == j ? 1 : 0);
    w = shares(45);  // south facade half south, half west; east half south
    EXPECT_FLOAT_EQ(w(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(w(2, 0), 0.5f);
    EXPECT_FLOAT_EQ(w(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(w(0, 1), 0.5f);
    w = shares(90);  // south to west, west to north, north to east, east to south
    EXPECT_FLOAT_EQ(w(2, 0), 1);
    EXPECT_FLOAT_EQ(w(3, 2), 1);
    EXPECT_FLOAT_EQ(w(1, 3), 1);
    EXPECT_FLOAT_EQ(w(0, 1), 1);
    shares(-90);
    EXPECT_FLOAT_EQ(omgivning.ByggnadsVinkel, 270);
    EXPECT_FLOAT_EQ(tables.Bv_WindowDirShare(1, 0), 1);  // south facade faces east
    shares(360);
    EXPECT_FLOAT_EQ(omgivning.ByggnadsVinkel, 0);
    shares(-1e30f);  // no endless turning
    EXPECT_GE(omgivning.ByggnadsVinkel, 0);
    EXPECT_LT(omgivning.ByggnadsVinkel, 360);
}

TEST_F(SolarRadiationTest, SunProtectionBetweenItsTemperatures) {
    building.Bl_Avskuggning(0) = 1;
    building.Bv_ShadeOnTemp(1, 0) = 10;
    building.Bv_ShadeOnTemp(1, 1) = 20;
    building.Bv_ShadeFaktorDir(1, 0) = 1;
    building.Bv_ShadeFaktorDir(1, 1) = 0.2f;
    building.Bv_ShadeFaktorDiff(1, 0) = 1;
    building.Bv_ShadeFaktorDiff(1, 1) = 0.6f;
    state.Kv_MarkReflektion = 0;
    auto s = solar();
    s.Sol2(1, 1, 15);  // half-way: direct factor 0.6, diffuse 0.8
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 30), 1700 * 0.086 * 0.6, 1e-3);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 2, 1, 30), 86 * 0.8, 1e-3);
    s.Sol2(1, 1, 25);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 50), 1500 * 0.086 * 0.2, 1e-3);
    s.Sol2(1, 1, 10);  // at the start temperature: the cold factors
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 20), 1800 * 0.086, 1e-3);
    // No interval: the factor jumps above the end temperature.
    building.Bv_ShadeOnTemp(1, 0) = 20;
    s.Sol2(1, 1, 20);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 40), 1600 * 0.086, 1e-3);
    s.Sol2(1, 1, 20.5f);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 41), 1590 * 0.086 * 0.2, 1e-3);
}

TEST_F(SolarRadiationTest, HorizonShadingAndStandardYearCorrection) {
    horizon.HorizonActive = 1;
    horizon.ShadingFactors(1, 1, 2, 0.5f);  // direct, south, winter
    horizon.ShadingFactors(1, 1, 1, 1.0f);  // summer
    horizon.ShadingFactors(2, 1, 2, 0.9f);
    horizon.ShadingFactors(2, 1, 1, 0.9f);
    state.Kv_MarkReflektion = 0;
    auto s = solar();
    s.Sol2(1, 1, 10);  // direct factor 0.75 half-way between the breaks
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 20), 154.8 * 0.75, 1e-3);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 2, 1, 20), 86 * 0.9, 1e-3);
    climate.Kl_SvebyNr = 3;
    run.RadCorrectionDirect = 1.1f;
    run.RadCorrectionDiffuse = 0.5f;
    s.Sol2(1, 1, 10);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 1, 1, 20), 154.8 * 0.75 * 1.1, 1e-3);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 2, 1, 20), 86 * 0.9 * 0.5, 1e-3);
}

TEST_F(SolarRadiationTest, SiteCorrectionLooksUpTheFilesTemperature) {
    run.SiteTemperatureCorrectionOn = 1;
    run.SiteTemperatureCorrection = 3;
    auto s = solar();
    ASSERT_TRUE(s.Sol4(gains));
    // Class 26 (13 degrees) is read at 10 degrees.
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 0, 1, 26), 1157.904, 1e-2);
    // Limited to -50: the coldest classes repeat the edge value.
    EXPECT_FLOAT_EQ(tables.Kv_SolarFacade(1, 0, 1, -100), tables.Kv_SolarFacade(1, 0, 1, -94));
}

// With the correction a class's direct and diffuse cells are written by the
// class six places above it, after its own turn: the sums over the
// directions are still this set-up's, whatever the table held before.
TEST_F(SolarRadiationTest, SiteCorrectionSumsTheRadiationThisSetUpWrote) {
    run.SiteTemperatureCorrectionOn = 1;
    run.SiteTemperatureCorrection = 3;
    for (const float before : {0.0f, 1000.0f}) {
        tables.Kv_SolarFacade.fill(before);
        auto s = solar();
        ASSERT_TRUE(s.Sol4(gains));
        // Classes 95..100 are no class's corrected temperature: their cells
        // keep what the table held, and so do their sums.
        for (int kind = 1; kind <= 2; ++kind)
            for (int a = 1; a <= 2; ++a)
                for (int i = -100; i <= 94; ++i) {
                    double sum = 0;
                    for (int d = 0; d <= 4; ++d) sum += tables.Kv_SolarFacade(d, kind, a, i);
                    ASSERT_FLOAT_EQ(tables.Kv_SolarFacade(5, kind, a, i), static_cast<float>(sum))
                        << "kind " << kind << ", day part " << a << ", class " << i << ", table before " << before;
                }
    }
    // South's direct radiation at class 20 is the sun at 10 degrees, from
    // class 26's turn (the sum's other directions add to it).
    EXPECT_GT(tables.Kv_SolarFacade(5, 1, 1, 20), tables.Kv_SolarFacade(1, 1, 1, 20));
}

TEST_F(SolarRadiationTest, StudyFactorScalesOnlyTheGains) {
    run.Pl_StudyActive = 1;
    run.Pv_StudySolarFactor = 0;
    auto s = solar();
    ASSERT_TRUE(s.Sol4(gains));
    EXPECT_FLOAT_EQ(gains(0, 20), 0);
    EXPECT_FLOAT_EQ(gains(1, 20), 0);
    EXPECT_NEAR(tables.Kv_SolarFacade(1, 0, 1, 20), 1157.904, 1e-2);
}

TEST_F(SolarRadiationTest, NoFloorAreaStopsTheSetUpWithAMessage) {
    building.Bv_Totalyta = 0;
    gains.fill(7);
    auto s = solar();
    EXPECT_FALSE(s.Sol4(gains));
    for (int i = -100; i <= 100; ++i) ASSERT_FLOAT_EQ(gains(0, i), 7);
    ASSERT_EQ(ui.said().size(), 2u);
    EXPECT_EQ(ui.said()[0].kind, "pointer");
    EXPECT_EQ(ui.said()[0].text, "default");
    EXPECT_EQ(ui.said()[1].title, "Solar radiation");
    EXPECT_NE(ui.said()[1].text.find("Division by zero"), std::string::npos);
    // The first class's radiation was written before the stop.
    EXPECT_GT(tables.Kv_SolarFacade(1, 1, 1, -100), 0);
}

// The solar calculation's messages follow the program's language: a curve
// that cannot be read is asked about, the set-up's stop told under the
// calculation's name.
TEST_F(SolarRadiationTest, ItsMessagesAreInTheLanguage) {
    const struct {
        const char* what;
        std::function<void(SolarRadiation&)> fail;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a curve that cannot be read",
         [&](SolarRadiation& s) {
             state.Bl_WindowReflection = 4;
             ui.scriptAnswer(AnswerIgnore);
             EXPECT_FLOAT_EQ(s.SolarAtTemp(1, 2, 10), 0);
         },
         "\nError 9: Subscript out of range\nError when calculating solar radiation.",
         "\nFel 9: Index utanför sitt område\nFel vid beräkning av solinstrålning."},
        {"no floor area",
         [&](SolarRadiation& s) {
             state.Bl_WindowReflection = 2;
             building.Bv_Totalyta = 0;
             EXPECT_FALSE(s.Sol4(gains));
         },
         "Solar radiation\nAn error occurred in the calculation:\nDivision by zero",
         "Solinstrålning\nEtt fel uppstod i beräkningen:\nDivision med noll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                ui.clear();
                SolarRadiation s(tables, state, building, omgivning, run, horizon, ui, texts);
                c.fail(s);
                if (ui.said().empty()) return std::string();
                return ui.said().back().title + "\n" + ui.said().back().text;
            },
            c.english, c.swedish);
    }
}

TEST_F(SolarRadiationTest, CurveErrorsAreReportedAndGiveNothing) {
    state.Bl_WindowReflection = 4;
    auto s = solar();
    ui.scriptAnswer(AnswerIgnore);
    EXPECT_FLOAT_EQ(s.SolarAtTemp(1, 2, 10), 0);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].kind, "ask");
    EXPECT_NE(ui.said()[0].text.find("Requested kind of radiation: 2\nDirection: 1"), std::string::npos);
    EXPECT_NE(ui.said()[0].text.find("Error 9: Subscript out of range"), std::string::npos);
    // Abort too gives 0 and nothing more.
    ui.scriptAnswer(AnswerAbort);
    EXPECT_FLOAT_EQ(s.SolarAtTemp(7, 1, 10), 0);
}

// Direction 5 has no windows of its own: the error of the gain step is
// asked about; Ignore tells what happened and goes on, Abort stops the
// solar set-up and nothing more is said.
TEST_F(SolarRadiationTest, GainStepErrorIgnoreOrAbort) {
    auto s = solar();
    for (int k = 0; k < 2; ++k) ui.scriptAnswer(AnswerIgnore);  // the two curve errors
    ui.scriptAnswer(AnswerIgnore);
    EXPECT_FLOAT_EQ(s.Sol2(2, 5, 10), 0);
    ASSERT_EQ(ui.said().size(), 4u);
    EXPECT_EQ(ui.said()[2].title, "Solar radiation");
    EXPECT_EQ(ui.said()[3].kind, "message");
    EXPECT_EQ(ui.said()[3].title, "Solar radiation");
    EXPECT_NE(ui.said()[3].text.find("Outdoor temperature: 10\nDay part: 2"), std::string::npos);

    ui.clear();
    for (int k = 0; k < 2; ++k) ui.scriptAnswer(AnswerIgnore);
    ui.scriptAnswer(AnswerAbort);
    EXPECT_THROW(s.Sol2(1, 5, 10), Cancelled);
    EXPECT_EQ(ui.said().size(), 3u);
}

TEST_F(SolarRadiationTest, SolarLoadCheckBox) {
    auto s = solar();
    SwitchSolarLoad(true, climate.SOLBELASTNING, s, gains, ui);
    EXPECT_TRUE(climate.SOLBELASTNING);
    EXPECT_NEAR(gains(0, 20), 11.57904, 1e-4);
    ASSERT_EQ(ui.said().size(), 2u);
    EXPECT_EQ(ui.said()[0].text, "busy");
    EXPECT_EQ(ui.said()[1].text, "default");
    SwitchSolarLoad(false, climate.SOLBELASTNING, s, gains, ui);
    EXPECT_FALSE(climate.SOLBELASTNING);
    for (int i = -100; i <= 100; ++i) ASSERT_FLOAT_EQ(gains(0, i), 0);
}

TEST_F(SolarRadiationTest, SolarTablesFile) {
    test::TempDir dir;
    const auto path = dir.path() / "curves.sol";
    climate.Kv_SolarTableHead(0) = 59.3f;
    climate.Kl_ClassHours(1, 1, -100) = 12;
    climate.Kv_RowTable(2, 0) = -1.26f;
    auto s = solar();
    s.SaveSolarTables(path);
    Bytes bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 4720u);
    BinaryReader in(bytes);
    EXPECT_FLOAT_EQ(in.f32(), 59.3f);
    in.f32();
    EXPECT_EQ(in.i16(), 12);
    in.skip(4020 - 2);
    in.i16();
    EXPECT_EQ(in.i16(), -13);  // the lowest day-part temperature, in tenths
    in.skip(328 - 4);
    EXPECT_EQ(in.i16(), 1111);
    // The curves of the reflection choice: kind 1, roof, coefficient -4
    // first; south direct's slope is the 15th value.
    EXPECT_FLOAT_EQ(in.f32(), -60);
    in.skip(4 * 13);
    EXPECT_FLOAT_EQ(in.f32(), -20);
    in.skip(360 - 4 * 15);
    EXPECT_EQ(in.i16(), 2222);

    // A longer file keeps its tail.
    Bytes longer(5000, 0xAB);
    WriteFileAtomic(path, longer);
    s.SaveSolarTables(path);
    bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 5000u);
    EXPECT_EQ(bytes[4720], 0xAB);
    EXPECT_EQ(bytes[4999], 0xAB);
    EXPECT_EQ(bytes[4718], 2222 & 0xFF);
}

// The set-up asked for one class, day part and direction at a time through
// Sol2, in Sol4's order: what Sol4 must give, bit for bit, though it reads
// the inputs once and computes the sun of a class once for both day parts.
bool ClassByClass(SolarRadiation& s, SolarTables& tables, const SolarRunInput& run, const BuildingInput& building,
                  SolarGainRows& gains) {
    try {
        s.Sol2a();
        for (int i = -100; i <= 100; ++i) {
            float t = CSng(i / 2.0);
            if (run.SiteTemperatureCorrectionOn == 1) {
                double tc = i / 2.0 - run.SiteTemperatureCorrection;
                t = CSng(tc < -50 ? -50 : tc > 50 ? 50 : tc);
            }
            for (int a = 1; a <= 2; ++a) {
                for (int d = 0; d <= 4; ++d) tables.Kv_SolarFacade(d, 0, a, i) = s.Sol2(a, d, t);
                for (int kind = 0; kind <= 2; ++kind) {
                    double sum = 0;
                    for (int d = 0; d <= 4; ++d) sum += tables.Kv_SolarFacade(d, kind, a, i);
                    tables.Kv_SolarFacade(5, kind, a, i) = CSng(sum);
                }
                gains(a - 1, i) = CSng(tables.Kv_SolarFacade(5, 0, a, i) / static_cast<double>(building.Bv_Totalyta));
            }
            if (run.Pl_StudyActive == 1) {
                gains(0, i) = CSng(gains(0, i) * static_cast<double>(run.Pv_StudySolarFactor));
                gains(1, i) = CSng(gains(1, i) * static_cast<double>(run.Pv_StudySolarFactor));
            }
        }
        // With the site correction the radiation sums are taken again once
        // every class has written its cells.
        if (run.SiteTemperatureCorrectionOn == 1)
            for (int kind = 1; kind <= 2; ++kind)
                for (int a = 1; a <= 2; ++a)
                    for (int i = -100; i <= 100; ++i) {
                        double sum = 0;
                        for (int d = 0; d <= 4; ++d) sum += tables.Kv_SolarFacade(d, kind, a, i);
                        tables.Kv_SolarFacade(5, kind, a, i) = CSng(sum);
                    }
        return true;
    } catch (const Cancelled&) {
        return false;
    }
}

struct SetUpOutcome {
    bool completed = false;
    SolarTables tables;
    SolarGainRows gains = NewSolarGainRows();
    std::vector<ScriptedUserDialogs::Said> said;
};

// The first cell whose bits differ, or "".
std::string FirstDifference(const SetUpOutcome& x, const SetUpOutcome& y) {
    auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (int d = 0; d <= 5; ++d)
        for (int kind = 0; kind <= 2; ++kind)
            for (int a = 1; a <= 2; ++a)
                for (int i = -100; i <= 100; ++i)
                    if (bits(x.tables.Kv_SolarFacade(d, kind, a, i)) != bits(y.tables.Kv_SolarFacade(d, kind, a, i)))
                        return "Kv_SolarFacade(" + std::to_string(d) + ", " + std::to_string(kind) + ", " +
                               std::to_string(a) + ", " + std::to_string(i) + ")";
    for (int kind = 0; kind <= 4; ++kind)
        for (int d = 0; d <= 4; ++d)
            if (bits(x.tables.Kv_SolarPolyLast(kind, d)) != bits(y.tables.Kv_SolarPolyLast(kind, d)))
                return "Kv_SolarPolyLast(" + std::to_string(kind) + ", " + std::to_string(d) + ")";
    for (int p = 0; p <= 1; ++p)
        for (int i = -100; i <= 100; ++i)
            if (bits(x.gains(p, i)) != bits(y.gains(p, i)))
                return "gains(" + std::to_string(p) + ", " + std::to_string(i) + ")";
    if (x.completed != y.completed) return "completed";
    if (x.said.size() != y.said.size()) return "number of dialogs";
    for (std::size_t k = 0; k < x.said.size(); ++k)
        if (x.said[k].kind != y.said[k].kind || x.said[k].text != y.said[k].text || x.said[k].title != y.said[k].title)
            return "dialog " + std::to_string(k);
    return {};
}

class SolarSetUpSharing : public SolarRadiationTest {
protected:
    SolarSetUpSharing() {
        // Old values in every cell: a corrected class reads cells that
        // another class writes.
        for (int d = 0; d <= 5; ++d)
            for (int kind = 0; kind <= 2; ++kind)
                for (int a = 1; a <= 2; ++a)
                    for (int i = -100; i <= 100; ++i)
                        tables.Kv_SolarFacade(d, kind, a, i) = static_cast<float>(d * 1000 + kind * 100 + a * 10) + i / 7.0f;
        for (int j = 1; j <= 3; ++j) window(j, 4.0f + j, 0.55f, 70);
        building.Bv_Roof(3) = 3;
        building.Bv_Roof(4) = 0.5f;
        building.Bv_Roof(5) = 90;
    }
    SetUpOutcome setUp(bool classByClass, int ignores = 0, int thenAbort = 0) {
        SetUpOutcome out;
        out.tables = tables;
        OmgivningClass turned = omgivning;
        ScriptedUserDialogs dialogs;
        for (int k = 0; k < ignores; ++k) dialogs.scriptAnswer(AnswerIgnore);
        for (int k = 0; k < thenAbort; ++k) dialogs.scriptAnswer(AnswerAbort);
        SolarRadiation s(out.tables, state, building, turned, run, horizon, dialogs);
        out.completed = classByClass ? ClassByClass(s, out.tables, run, building, out.gains)
                                     : s.Sol4(out.gains);
        for (const auto& said : dialogs.said())
            if (said.kind != "pointer") out.said.push_back(said);
        return out;
    }
    void expectSame(const std::string& name, int ignores = 0, int thenAbort = 0) {
        const SetUpOutcome once = setUp(false, ignores, thenAbort);
        const SetUpOutcome byClass = setUp(true, ignores, thenAbort);
        EXPECT_EQ(FirstDifference(once, byClass), "") << name;
    }
};

TEST_F(SolarSetUpSharing, SameDigitsAsClassByClass) {
    auto polynomialCurves = [this] {
        test::FillPolynomialSolarCurves(climate);
        climate.Kv_ClimateShift(0) = 1.5f;
    };
    auto movingFactor = [this] {
        run.Pl_SolarMoveRow = 3;
        run.SolarMoveTemp = 4.5f;
        for (int d = 0; d <= 5; ++d) tables.Kv_SolarMoveFactor(3, d) = 0.3f + 0.05f * d;
    };
    auto sunProtection = [this] {
        building.Bv_Roof(7) = 1;
        for (int d = 0; d <= 4; ++d) {
            if (d > 0) building.Bl_Avskuggning(d - 1) = 1;
            building.Bv_ShadeOnTemp(d, 0) = -3.5f + d;
            building.Bv_ShadeOnTemp(d, 1) = 12.25f + d;
            building.Bv_ShadeFaktorDir(d, 1) = 0.3f;
            building.Bv_ShadeFaktorDiff(d, 1) = 0.65f;
        }
    };
    auto horizonShade = [this] {
        horizon.HorizonActive = 1;
        for (int d = 0; d <= 4; ++d) {
            horizon.ShadingFactors(1, d, 2, 0.45f + 0.1f * d);
            horizon.ShadingFactors(1, d, 1, 0.95f);
            horizon.ShadingFactors(2, d, 2, 0.8f);
            horizon.ShadingFactors(2, d, 1, 0.9f - 0.05f * d);
        }
    };
    auto standardYear = [this] {
        climate.Kl_SvebyNr = 7;
        run.RadCorrectionDirect = 1.07f;
        run.RadCorrectionDiffuse = 0.93f;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"plain", [] {}},
        {"polynomial curves and a climate shift", polynomialCurves},
        {"moving factor", [&] { polynomialCurves(); movingFactor(); }},
        {"sun protection", sunProtection},
        {"horizon", horizonShade},
        {"standard-year site", standardYear},
        {"site correction up", [this] { run.SiteTemperatureCorrectionOn = 1; run.SiteTemperatureCorrection = 3.3f; }},
        {"site correction down", [this] { run.SiteTemperatureCorrectionOn = 1; run.SiteTemperatureCorrection = -7.25f; }},
        {"study factor", [this] { run.Pl_StudyActive = 1; run.Pv_StudySolarFactor = 0.77f; }},
        {"turned building", [this] { omgivning.ByggnadsVinkel = 37; }},
        {"solar load off", [this] { climate.SOLBELASTNING = false; }},
        {"solar load off, moving factor", [&] { climate.SOLBELASTNING = false; polynomialCurves(); movingFactor(); }},
        {"everything", [&] {
             polynomialCurves(); movingFactor(); sunProtection(); horizonShade(); standardYear();
             run.SiteTemperatureCorrectionOn = 1; run.SiteTemperatureCorrection = 2.5f;
             run.Pl_StudyActive = 1; run.Pv_StudySolarFactor = 1.3f;
             omgivning.ByggnadsVinkel = 200;
         }},
    };
    const ClimateState state0 = state;
    const BuildingInput building0 = building;
    const SolarRunInput run0 = run;
    const ShadingFactor horizon0 = horizon;
    const OmgivningClass omgivning0 = omgivning;
    const SolarMoveFactorTable move0 = tables.Kv_SolarMoveFactor;
    for (const auto& [name, change] : cases) {
        change();
        expectSame(name);
        state = state0;
        building = building0;
        run = run0;
        horizon = horizon0;
        omgivning = omgivning0;
        tables.Kv_SolarMoveFactor = move0;
    }
}

// Errors are reported as the class-by-class way reports them, as often and in
// the same order, and leave the same tables: curves that cannot be read,
// a gain beyond the single-precision range (Ignore throughout, or Abort at
// the third), radiation beyond it.
TEST_F(SolarSetUpSharing, ErrorsAsClassByClass) {
    state.Bl_WindowReflection = 4;
    const SetUpOutcome unreadable = setUp(false);
    EXPECT_EQ(unreadable.said.size(), 201u * 2 * 5 * 2);
    EXPECT_EQ(FirstDifference(unreadable, setUp(true)), "");
    state.Bl_WindowReflection = 2;

    building.Bv_Window(0, 0) = 3e38f;
    expectSame("gain overflow, ignored", 1000);
    expectSame("gain overflow, aborted", 2, 1);
    const SetUpOutcome aborted = setUp(false, 2, 1);
    EXPECT_FALSE(aborted.completed);
    building.Bv_Window(0, 0) = 10;

    state.Kv_MarkReflektion = 3e38f;
    const SetUpOutcome reflected = setUp(false, 5000);
    EXPECT_FALSE(reflected.said.empty());
    EXPECT_EQ(FirstDifference(reflected, setUp(true, 5000)), "");
    state.Kv_MarkReflektion = 0.2f;

    // A moving factor that takes the correction of one direction beyond the
    // single-precision range away from the mid temperature: those classes go
    // the reporting way, the ones near the mid temperature are shared.
    const SolarRunInput run0 = run;
    run.Pl_SolarMoveRow = 3;
    run.SolarMoveTemp = 4.5f;
    tables.Kv_SolarMoveFactor(3, 2) = 3e38f;
    const SetUpOutcome moved = setUp(false, 5000);
    EXPECT_FALSE(moved.said.empty());
    EXPECT_LT(moved.said.size(), 201u * 2 * 2);
    EXPECT_EQ(FirstDifference(moved, setUp(true, 5000)), "");
    tables.Kv_SolarMoveFactor(3, 2) = 0;
    run = run0;

    // One curve beyond the single-precision range in the outer classes only
    // (|x| above about 8): those classes are reported, the classes between
    // them and after them are worked out as usual.
    climate.Kv_SolarTable(1, 1, 2, -4) = -50;
    climate.Kv_SolarTable(1, 1, 2, -2) = 50;
    climate.Kv_SolarTable(1, 1, 2, 4) = 1e36f;
    const SetUpOutcome outer = setUp(false, 5000);
    EXPECT_GT(outer.said.size(), 2u);
    EXPECT_LT(outer.said.size(), 201u * 2);
    EXPECT_EQ(FirstDifference(outer, setUp(true, 5000)), "");
}

// A set-up kept from an earlier one is taken only where everything it read
// is the same, and then leaves what a fresh set-up leaves: one keep through
// a row of set-ups, each changing one input of the one before (the curves'
// last polynomial starts each time from other values than any set-up
// writes, so a place the kept one did not write must stay as it is).
TEST_F(SolarSetUpSharing, AKeptSetUpLeavesWhatAFreshOneLeaves) {
    auto movingFactor = [this] {
        test::FillPolynomialSolarCurves(climate);
        run.Pl_SolarMoveRow = 3;
        run.SolarMoveTemp = 4.5f;
        for (int d = 0; d <= 5; ++d) tables.Kv_SolarMoveFactor(3, d) = 0.3f + 0.05f * d;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"plain", [] {}},
        {"the same again", [] {}},
        {"polynomial curves", [this] { test::FillPolynomialSolarCurves(climate); }},
        {"a climate shift", [this] { climate.Kv_ClimateShift(0) = 1.5f; }},
        {"moving factor", movingFactor},
        {"its mid temperature", [this] { run.SolarMoveTemp = 2.0f; }},
        {"one moving factor", [this] { tables.Kv_SolarMoveFactor(3, 2) = 0.9f; }},
        {"a direction without", [this] { tables.Kv_SolarMoveFactor(3, 4) = 0; }},
        {"one curve coefficient", [this] { climate.Kv_SolarTable(1, 2, 4, 1) += 0.5f; }},
        {"break temperatures", [this] { run.WinterLimit = -2; }},
        {"a day share", [this] { tables.Kv_SolarDayShare(1, 3, 2) = 0.6f; }},
        {"a window", [this] { window(2, 9.5f, 0.5f, 75); }},
        {"sun protection", [this] { building.Bl_Avskuggning(1) = 1; building.Bv_ShadeFaktorDir(2, 1) = 0.4f; }},
        {"horizon", [this] { horizon.HorizonActive = 1; horizon.ShadingFactors(1, 3, 2, 0.5f); }},
        {"ground reflectance", [this] { state.Kv_MarkReflektion = 0.3f; }},
        {"standard-year site", [this] { climate.Kl_SvebyNr = 7; run.RadCorrectionDirect = 1.07f; }},
        {"study factor", [this] { run.Pl_StudyActive = 1; run.Pv_StudySolarFactor = 0.77f; }},
        {"floor area", [this] { building.Bv_Totalyta = 80; }},
        {"turned building", [this] { omgivning.ByggnadsVinkel = 37; }},
        {"site correction", [this] { run.SiteTemperatureCorrectionOn = 1; run.SiteTemperatureCorrection = 3.3f; }},
        {"no site correction", [this] { run.SiteTemperatureCorrectionOn = 0; }},
        {"solar load off", [this] { climate.SOLBELASTNING = false; }},
        {"unreadable curves", [this] { state.Bl_WindowReflection = 4; }},
        {"readable again", [this] { state.Bl_WindowReflection = 2; }},
    };
    SolarSetUpKeep keep;
    float mark = -777;
    for (const auto& [name, change] : steps) {
        change();
        for (int again = 0; again <= 1; ++again) {
            for (int kind = 0; kind <= 4; ++kind)
                for (int d = 0; d <= 4; ++d) tables.Kv_SolarPolyLast(kind, d) = mark - static_cast<float>(kind * 5 + d);
            mark -= 100;
            const SetUpOutcome fresh = setUp(false);
            SetUpOutcome kept;
            kept.tables = tables;
            OmgivningClass turned = omgivning;
            ScriptedUserDialogs dialogs;
            SolarRadiation s(kept.tables, state, building, turned, run, horizon, dialogs);
            kept.completed = s.Sol4(kept.gains, &keep);
            for (const auto& said : dialogs.said())
                if (said.kind != "pointer") kept.said.push_back(said);
            EXPECT_EQ(FirstDifference(kept, fresh), "") << name << (again ? ", kept" : "");
        }
        // Only a set-up that went the common way for every class is kept.
        const bool common = name != "site correction" && name != "unreadable curves";
        EXPECT_EQ(keep.read.empty(), !common) << name;
    }
}

// A facade table owed the values it is to start from (the run leaves its
// copy to the set-up) leaves what a set-up over a copied table leaves: taken
// from the keep, worked out class by class over the owed values (a corrected
// class reads cells another class writes), or stopped by an error.
TEST_F(SolarSetUpSharing, AnOwedFacadeTableLeavesWhatACopiedOneLeaves) {
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"plain", [] {}},
        {"site correction", [this] { run.SiteTemperatureCorrectionOn = 1; run.SiteTemperatureCorrection = 3.3f; }},
        {"no site correction", [this] { run.SiteTemperatureCorrectionOn = 0; }},
        {"no floor area", [this] { building.Bv_Totalyta = 0; }},
        {"floor area again", [this] { building.Bv_Totalyta = 100; }},
    };
    SolarSetUpKeep keep;
    for (const auto& [name, change] : steps) {
        change();
        for (int again = 0; again <= 1; ++again) {
            const SetUpOutcome fresh = setUp(false);
            SetUpOutcome owed;
            owed.tables = tables;
            // What the last run left in the table: nothing of it may stay.
            owed.tables.Kv_SolarFacade.fill(-1234.5f);
            OmgivningClass turned = omgivning;
            ScriptedUserDialogs dialogs;
            SolarRadiation s(owed.tables, state, building, turned, run, horizon, dialogs);
            owed.completed = s.Sol4(owed.gains, &keep, &tables.Kv_SolarFacade);
            for (const auto& said : dialogs.said())
                if (said.kind != "pointer") owed.said.push_back(said);
            EXPECT_EQ(FirstDifference(owed, fresh), "") << name << (again ? ", kept" : "");
        }
    }
}

// The curves read once for a loop give what SolarAtTemp gives at every
// class, and an unreadable curve is reported by SolarAtTemp's own message.
TEST_F(SolarRadiationTest, CurveSetGivesSolarAtTemp) {
    run.Pl_SolarMoveRow = 2;
    run.SolarMoveTemp = 3;
    tables.Kv_SolarMoveFactor(2, 1) = 0.4f;
    climate.Kv_SolarTable(1, 1, 1, 2) = 0.5f;
    climate.Kv_ClimateShift(0) = -2;
    auto s = solar();
    SolarCurveSet curves(s);
    for (int i = -100; i <= 100; ++i)
        for (int d = 0; d <= 4; ++d)
            for (int kind = 1; kind <= 2; ++kind) {
                const float t = i / 2.0f;
                bool fromCurves = false;
                const float once = curves.At(d, kind, t, fromCurves);
                const float last = tables.Kv_SolarPolyLast(kind, d);
                ASSERT_EQ(std::bit_cast<std::uint32_t>(once), std::bit_cast<std::uint32_t>(s.SolarAtTemp(d, kind, t)))
                    << d << " " << kind << " " << i;
                ASSERT_EQ(last, tables.Kv_SolarPolyLast(kind, d));
            }
    EXPECT_TRUE(ui.said().empty());

    state.Bl_WindowReflection = 4;
    SolarCurveSet unreadable(s);
    bool fromCurves = true;
    EXPECT_FLOAT_EQ(unreadable.At(1, 2, 10, fromCurves), 0);
    EXPECT_FALSE(fromCurves);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_NE(ui.said()[0].text.find("Requested kind of radiation: 2\nDirection: 1"), std::string::npos);
}

// The project's own climate and solar tables: a built-in site, the standard
// solar-load table at its latitude and the solar set-up of one user-day type.
TEST(SolarSetUpOfAProject, BuiltInClimate) {
    KD7module project;
    project.climate.tables = MakeBuiltInClimate(0);
    project.climate.tables.SOLBELASTNING = true;
    project.climate.tables.MyClimate.Latitude = 55.6f;
    SolLastData::FillTable(project.climate.solar.Kl_SolarLoadTable, project.climate.solar.Kv_SolarMoveFactor);
    project.building.Lv_MaxStoreEffekt = 800000;
    SolLastSetup(project.climate.solar, project.climate.tables, project.building, InternalShadeByDirection{});

    BuildingInput& building = project.building;
    building.Bv_Totalyta = 120;
    for (int j = 0; j <= 3; ++j) {
        building.Bv_Window(j, 0) = 6;
        building.Bv_Window(j, 1) = 0.5f;
        building.Bv_Window(j, 3) = 75;
    }
    SolarRunInput run;
    run.WinterLimit = 6;
    run.SummerLimit = 14;
    ScriptedUserDialogs ui;
    SolarGainRows gains = NewSolarGainRows();
    SolarRadiation solar(project.climate.solar, project.climate, building, project.envelope.Omgivning, run,
                         project.envelope.BuildingHorizon, ui);
    ASSERT_TRUE(solar.Sol4(gains));
    EXPECT_TRUE(ui.said().empty());
    double total = 0;
    for (int i = -100; i <= 100; ++i) {
        ASSERT_NEAR(gains(0, i), project.climate.solar.Kv_SolarFacade(5, 0, 1, i) / 120.0, 1e-4) << i;
        total += project.climate.solar.Kv_SolarFacade(5, 1, 1, i);
    }
    EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace kd7
