#include "model/ventilation/CAV_system.h"

#include "model/project/ModelContext.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace kd7 {
namespace {

// Every class has the same outdoor temperature, balance temperature and
// indoor means.
void FlatClimate(CavTables& t, Building& b, float outdoor, float balance, float indoor) {
    for (int k = -100; k <= 100; ++k) {
        for (int d = 1; d <= 2; ++d) {
            t.ClassDayPartTemp(k, d) = outdoor;
            t.BalanceTemp(k, d) = balance;
            b.IndoorTempAverage(d, k) = indoor;
        }
    }
}

// 100 m² floor, 300 m² inner surfaces, 1 l/s m² in every day part: every
// drift rate is (2.5 + 1.2156 × 100 / 300) / (storage × 0.1 / 3600).
class CavTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.USERDAY_I = 1;
        t.Bv_Totalyta = 100;
        t.InnerSurfaceArea = 300;
        for (int u = 1; u <= 2; ++u) {
            t.Bv_SupplyAirFlow_Dim(u) = 1;
            t.Bv_NightFan(u) = 1;
            t.Bv_HygienFlow(u, 1) = t.Bv_HygienFlow(u, 2) = 0.35f;
            t.Bv_MinFlow(u, 0) = 30;
            t.Bv_MinFlow(u, 1) = 0.5f;
            t.Bv_DFlowBreak(u) = 10;
            t.Lv_BörTemp(u) = 21;
        }
        t.DayPartFlowFactor(1) = t.DayPartFlowFactor(2) = 1;
        t.Lv_MaxStoreEffekt = 1e6f;
        FlatClimate(t, b, 20, 15, 22);
        for (int i = 1; i <= 2; ++i) {
            b.LimitTemp_Set(i) = 24;
            b.LimitTemp_Min(i) = 20;
        }
        t.LeakageLossFactor = [](int, double, double) { return 0.0f; };
    }

    double rate() const { return (2.5 + 1.2156 * 100 / 300) / (t.Lv_MaxStoreEffekt * 0.1 / 3600); }

    struct Swing {
        float maxDay, minDay, maxNight, minNight, staticDay, staticNight;
    };
    void Set(const Swing& s) {
        b.IndoorTempWithMaxCoolDay = s.maxDay;
        b.IndoorTempWithMinCoolDay = s.minDay;
        b.IndoorTempWithMaxCoolNight = s.maxNight;
        b.IndoorTempWithMinCoolNight = s.minNight;
        b.StaticTempDay = s.staticDay;
        b.StaticTempNight = s.staticNight;
    }
    // Night cooling from a 15 °C outdoor class, criterion 4 (the indoor mean
    // at or above the set point), down to `minimum` indoors.
    std::shared_ptr<ForcedNightCool> NightCooling(float minimum) {
        auto f = std::make_shared<ForcedNightCool>();
        f->Enabled = 1;
        f->IndoorTempStartSet = 4;
        f->OutdoorTempLimitMin = 10;
        f->OutdoorTempLimitMax = 25;
        f->IndoorTempMin = minimum;
        f->Starttemp = 99;
        return f;
    }

    Building b;
    CavTables t;
    CAV_system cav{b, t};
};

// Closed forms of the exponential approach to `to` from `from` at rate r.
double After(double from, double to, double r, double h) { return to + (from - to) * std::exp(-r * h); }
double MeanOver(double from, double to, double r, double h) {
    return to + (from - to) * (1 - std::exp(-r * h)) / (r * h);
}

TEST_F(CavTest, FlowsOfTheControl) {
    // Night without fans: the hygiene flow whatever the two-flow settings.
    t.Bv_NightFan(1) = 0;
    t.Bl_TwoFlow(1) = 1;
    EXPECT_FLOAT_EQ(cav.GetCavFlow(2, 20, false), 0.35f);
    t.Bl_TwoFlow(1) = 0;
    EXPECT_FLOAT_EQ(cav.GetCavFlow(2, 20, false), 0.35f);
    // With forced night cooling acting it runs the design flow.
    b.FNC = NightCooling(18);
    b.LimitTemp_Set(1) = 22;  // the indoor mean 22 is at the set point
    EXPECT_FLOAT_EQ(cav.GetCavFlow(2, 15, false), 1.0f);
    // ... but the minimum flow goes down to the hygiene flow.
    EXPECT_FLOAT_EQ(cav.GetMinFlow(2, 15), 0.35f);
    b.FNC.reset();
    t.Bv_NightFan(1) = 1;

    // Day below the break temperature with two flows: the minimum flow,
    // 30 % of the design flow, unless only the night runs low.
    FlatClimate(t, b, 5, 15, 22);
    t.Bl_TwoFlow(1) = 1;
    EXPECT_FLOAT_EQ(cav.GetCavFlow(1, 5, false), 0.3f);
    t.Bv_FlowSort = 1;
    EXPECT_FLOAT_EQ(cav.GetCavFlow(1, 5, false), 0.5f);
    t.Bv_FlowSort = 2;  // no form chosen: nothing
    EXPECT_FLOAT_EQ(cav.GetCavFlow(1, 5, false), 0.0f);
    t.Bv_FlowSort = 0;
    t.Bv_NightOnlyLowFlow(1) = 1;
    EXPECT_FLOAT_EQ(cav.GetCavFlow(1, 5, false), 1.0f);
    EXPECT_FLOAT_EQ(cav.GetCavFlow(2, 5, false), 0.3f);
    // The reduced flow is the day part's share of the design flow.
    t.Bl_TwoFlow(1) = 0;
    t.DayPartFlowFactor(1) = 0.6f;
    EXPECT_FLOAT_EQ(cav.GetCavFlow(1, 20, true), 0.6f);
    EXPECT_FLOAT_EQ(cav.GetCavFlow(3, 20, true), 0.0f);
}

TEST_F(CavTest, BalancesByHand) {
    // 100 W/K to outdoor air at 10 °C (class 20), 20 W/m² gains, air in at
    // 16 °C: holding 22 °C leaves 2000 - 100 × 12 = 800 W for the air, which
    // at 6 K takes 800 / 6 / 1215.6 × 1000 / 100 = 1.0969 l/s m².
    const int k = 20;
    t.EnvelopeUA = 100;
    t.GainPerArea(1, 1, k) = 20;
    const float q = cav.GetFlowOfTemp(1, k, 22, 16, 10);
    EXPECT_NEAR(q, 800.0 / 6 / 1215.6 * 1000 / 100, 1e-5);
    // And that flow gives back 22 °C.
    EXPECT_NEAR(cav.DD_IndoorTemp(1, k, q, 16, 10), 22, 1e-4);
    // The hot water as a further node: 50 W/K at 40 °C.
    EXPECT_EQ(cav.DD_IndoorTemp2011(1, k, q, 16, 10, 0, 40), cav.DD_IndoorTemp(1, k, q, 16, 10));
    const double Hv = q * 1.2156 * 100;
    EXPECT_NEAR(cav.DD_IndoorTemp2011(1, k, q, 16, 10, 50, 40),
                (16 * Hv + 100 * 10.0 + 2000 + 50 * 40) / (Hv + 100 + 50), 1e-4);
    // Air in at the indoor temperature: the needed conductance is taken as 1000 W/K.
    EXPECT_NEAR(cav.GetFlowOfTemp(1, k, 22, 22, 10), 1000 / 1215.6 * 1000 / 100, 1e-5);

    // No conductance at all: 1, not a division by zero.
    CavTables empty;
    Building none;
    CAV_system bare(none, empty);
    empty.LeakageLossFactor = [](int, double, double) { return 0.0f; };
    EXPECT_EQ(bare.DD_IndoorTemp(1, 0, 0, 20, 20), 1.0f);
    EXPECT_EQ(bare.GetTempWithThisFlow(1, 0, 0, 20), 0.0f);

    // The building's own balance: 50 W/K outdoors, 20 W/K to ground at 8 °C,
    // 10 W/K leakage, 0.5 l/s m² at 18 °C, 5 + 3 W/m² over 100 m²; class 30 (15 °C).
    b.TotalArea = 100;
    b.SumUvalueSheild = 50;
    b.SumUvalueGround = 20;
    b.GroundTemp = 8;
    b.AirLeakage(2, 30) = 10;
    b.LoadCurv(1, 2, 30) = 5;
    b.LoadCurv(4, 2, 30) = 3;
    const double hv = 0.5 * 1.2156 * 100;
    EXPECT_NEAR(cav.GetTempWithThisFlow(2, 30, 0.5f, 18),
                (18 * hv + 15 * 10 + 15 * 50 + 8 * 20 + 800) / (hv + 10 + 50 + 20), 1e-4);
}

TEST_F(CavTest, LeakageComesFromTheBuildingWithoutTheHourlyPhysics) {
    t.LeakageLossFactor = nullptr;
    b.LeakageVolume = 500;
    b.AirLeakageConst_Fix = 0.1f;
    // 500 m³ × 0.1 /h: 16.883 W/K; nothing else, so the air settles at the leakage air's temperature.
    EXPECT_NEAR(cav.DD_IndoorTemp(1, 20, 0, 0, 12), 12, 1e-5);
    t.EnvelopeUA = 500 * 0.1 / 3600 * 1215.6;
    EXPECT_NEAR(cav.DD_IndoorTemp(1, 20, 0, 0, 12), 11, 1e-4);  // halfway to the outdoor 10 °C
}

TEST_F(CavTest, DesignDaySetUp) {
    const int k = 30;
    b.TotalArea = 100;
    b.SumUvalueSheild = 100;
    for (int i = 1; i <= 2; ++i) {
        b.FullFlow(i) = 2;
        b.MinFlow(i) = 0.5f;
        b.InairTemp(i, k) = 17;
        b.LoadCurv(1, i, k) = 20;
    }
    ScriptedUserDialogs ui;
    ModelContext ctx{ui, [](int n) { return "text " + std::to_string(n); }};
    cav.indoortemp(k, ctx);
    // Full flow: (17 × 243.12 + 15 × 100 + 2000) / 343.12.
    const double full = (17 * 243.12 + 1500 + 2000) / 343.12;
    EXPECT_NEAR(b.IndoorTempWithMaxCoolDay, full, 1e-4);
    EXPECT_NEAR(b.IndoorTempWithMinCoolNight, (17 * 60.78 + 1500 + 2000) / 160.78, 1e-4);
    EXPECT_EQ(b.LowestTempNight, b.LimitTemp_Min(2));
    EXPECT_EQ(t.ForcedNightCoolFlag(k), 0);
    // The day starts like the night: full flow, not below the lower limit.
    EXPECT_NEAR(b.StaticTempDay, std::max(full, 20.0), 1e-4);
    EXPECT_EQ(b.StaticTempDay, b.StaticTempNight);
    EXPECT_EQ(b.AverageTempDay, b.StaticTempDay);
    EXPECT_TRUE(ui.said().empty());

    b.FNC = NightCooling(18);
    b.LimitTemp_Set(1) = 22;
    cav.indoortemp(k, ctx);
    EXPECT_EQ(t.ForcedNightCoolFlag(k), 1);
    EXPECT_EQ(b.LowestTempNight, 18);

    // A class outside the tables is reported, and what was written stays.
    cav.indoortemp(150, ctx);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].title, "text 450");
    EXPECT_EQ(ui.said()[0].text.rfind("text 449\n", 0), 0u);
    EXPECT_EQ(b.LowestTempDay, 20);
}

// The control cases of a warm night, each with the trace rows that mark its
// path. Limits: set 24 °C, lower 20 °C; storage 10^6 (medium) unless stated.
TEST_F(CavTest, WarmNightCases) {
    const int k = 40;
    const double r = rate();
    const double xd = 1 - std::exp(-10 * r), xn = 1 - std::exp(-14 * r);
    struct Case {
        const char* name;
        Swing swing;
        float storage, set1, min1;
        int caseNumber;
        std::vector<std::pair<int, int>> rows;  // trace row, value
        float day, night;                       // NAN: checked below
    };
    const float X = NAN;
    const Case cases[] = {
        // (14 × 20 + 10 × 26) / 24 = 22.5, below the set point.
        {"heavy", {23, 26, 22, 20, 24, 22}, 30e6f, 24, 20, 0, {{180, 1}, {181, 0}, {183, 0}}, 22.5f, 22.5f},
        // (14 × 28 + 10 × 30) / 24 = 28.83 > 24: full flow, 23, held at the set point.
        {"heavy, held at the set point", {23, 30, 22, 28, 26, 25}, 30e6f, 24, 20, 0, {{180, 1}, {181, 1}, {182, 1}},
         24, 24},
        // Light: full-flow temperatures, not below the set point.
        {"light", {26, 28, 21, 22, 26, 22}, 5000, 24, 20, 0, {{180, 0}, {184, 1}, {185, 0}, {188, 1}, {189, 1}}, 26,
         24},
        // (14 × 19 + 10 × 19.5) / 24 = 19.21, below the lower limit: held at 20.
        {"heavy, held at the lower limit", {19, 19.5f, 18, 19, 20, 20}, 30e6f, 24, 20, 0,
         {{180, 1}, {181, 0}, {183, 1}}, 20, 20},
        // Light, a lower limit of 23 above the set point of 22: both parts first
        // held at the set point (21 and 20 lie below it), then raised to 23.
        {"light, lower limit above the set point", {21, 28, 20, 22, 26, 22}, 5000, 22, 23, 0,
         {{180, 0}, {184, 1}, {185, 1}, {186, 1}, {188, 1}, {189, 1}, {190, 1}}, 23, 23},
        {"case 0: set point = lower limit", {21, 23, 19, 21, 22, 22}, 1e6f, 22, 22, 0, {{180, 3}, {193, 1}, {194, 1}},
         22, 22},
        // Te clipped to 24; the night at minimum flow stays warmer: both at the set point.
        {"case 1", {23, 30, 22, 27, 26, 25}, 1e6f, 24, 20, 1, {{193, 1}, {196, 1}, {198, 1}, {199, 1}}, 24, 24},
        {"case 2", {23, 30, 22, 21, 26, 25}, 1e6f, 24, 20, 2, {{193, 1}, {196, 1}, {198, 1}, {199, 0}}, X, X},
        // Everything below the lower limit: both held at it.
        {"case 3", {19, 19.5f, 18, 18.5f, 20, 20}, 1e6f, 24, 20, 3, {{177, 2}, {196, 1}, {197, 1}, {200, 1}, {221, 1}},
         20, 20},
        {"case 4", {22, 23, 21, 22, 23, 22}, 1e6f, 24, 20, 4, {{177, 1}, {193, 1}, {196, 0}, {198, 0}, {200, 0}}, X, X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.Lv_MaxStoreEffekt = c.storage;
        b.LimitTemp_Set(1) = b.LimitTemp_Set(2) = c.set1;
        b.LimitTemp_Min(1) = b.LimitTemp_Min(2) = c.min1;
        Set(c.swing);
        cav.GetIndoorTempWarmNight(k);
        EXPECT_EQ(t.ClassResultTable(1, 0, k), c.caseNumber);
        for (auto [row, value] : c.rows) EXPECT_EQ(t.CaseTraceTable(row, k), value) << "row " << row;
        if (!std::isnan(c.day)) {
            EXPECT_NEAR(b.AverageTempDay, c.day, 1e-4);
        }
        if (!std::isnan(c.night)) {
            EXPECT_NEAR(b.AverageTempNight, c.night, 1e-4);
        }
        EXPECT_EQ(t.ExportColumn(8, k), b.AverageTempDay);
        EXPECT_EQ(t.ExportColumnTitle(9), 458);
    }

    // Case 2 by hand: the night from 24 towards 21 (minimum flow) for 14 h,
    // then the day from there towards 30 until it reaches 24 and holds.
    Set({23, 30, 22, 21, 26, 25});
    cav.GetIndoorTempWarmNight(k);
    const double nightEnd = After(24, 21, r, 14);
    EXPECT_NEAR(b.AverageTempNight, MeanOver(24, 21, r, 14), 1e-4);
    const double tLimit = -std::log((30 - 24) / (30 - nightEnd)) / r;
    const double dayMean = (MeanOver(nightEnd, 30, r, tLimit) * tLimit + 24 * (10 - tLimit)) / 10;
    EXPECT_NEAR(b.AverageTempDay, dayMean, 1e-4);
    EXPECT_NEAR(t.LimitTimeTable(1, k), tLimit, 1e-4);

    // Case 4 by hand: the periodic state. Its start Tm and end Te repeat:
    // the night from Te ends at Tm and the day from Tm ends at Te.
    Set({22, 23, 21, 22, 23, 22});
    cav.GetIndoorTempWarmNight(k);
    const double Tm = (23 * (1 - xn) * xd + 22 * xn) / (1 - (1 - xd) * (1 - xn));
    const double Te = Tm + (23 - Tm) * xd;
    EXPECT_NEAR(t.ExportColumn(15, k), Te, 1e-4);
    EXPECT_NEAR(t.ExportColumn(17, k), After(Te, 22, r, 14), 1e-4);
    EXPECT_NEAR(After(Te, 22, r, 14), Tm, 1e-4);
    EXPECT_NEAR(b.AverageTempNight, MeanOver(Te, 22, r, 14), 1e-4);
    EXPECT_NEAR(b.AverageTempDay, MeanOver(Tm, 23, r, 10), 1e-4);
    EXPECT_NEAR(b.IndoorTempMax(k), Te, 1e-4);
}

TEST_F(CavTest, WarmNightAboveTheSetPointSettlesWithinItsRepetitions) {
    const int k = 40;
    // Full flow cannot hold the day at the set point: the day runs above it
    // and the night cools back, repeated until the start of the day repeats.
    Set({25, 29, 23, 23, 28, 27});
    cav.GetIndoorTempWarmNight(k);
    EXPECT_EQ(t.CaseTraceTable(193, k), 0);
    EXPECT_EQ(t.CaseTraceTable(179, k), 1);  // no night span
    EXPECT_EQ(t.CaseTraceTable(214, k), 1);  // repeated
    const int c = static_cast<int>(t.ClassResultTable(1, 0, k));
    EXPECT_TRUE(c == 6 || c == 7 || c == 8 || c == 11) << c;
    EXPECT_GE(b.AverageTempNight, 20);
    EXPECT_GT(b.AverageTempDay, b.AverageTempNight);
    EXPECT_LE(b.AverageTempDay, 29);
    // The same inputs give the same result again.
    const float day = b.AverageTempDay, night = b.AverageTempNight;
    cav.GetIndoorTempWarmNight(k);
    EXPECT_EQ(b.AverageTempDay, day);
    EXPECT_EQ(b.AverageTempNight, night);

    // Day and night within 0.005 K of each other end equal.
    t.Lv_MaxStoreEffekt = 5000;
    Set({26, 28, 26.003f, 22, 26, 22});
    cav.GetIndoorTempWarmNight(k);
    EXPECT_EQ(t.CaseTraceTable(222, k), 1);
    EXPECT_EQ(b.AverageTempNight, b.AverageTempDay);
}

// The night at minimum flow would be warmer than the day, so the night's
// part warms first; the day's mean is still the day's own drift from its
// start, never a value left over from another class.
TEST_F(CavTest, WarmNightWhoseNightWarmsFirstStillDriftsTheDay) {
    const int k = 40;
    // Full flow cannot hold the day at 24 (25), the day at minimum flow
    // stays below it (23), the night's at minimum flow is higher (23.5)
    // and the night has no span between its flows.
    for (float stale : {99.0f, -50.0f}) {
        SCOPED_TRACE(stale);
        Set({25, 23, 23.45f, 23.5f, 22, 21});
        b.AverageTempDay = stale;
        cav.GetIndoorTempWarmNight(k);
        EXPECT_EQ(t.CaseTraceTable(193, k), 0);
        EXPECT_EQ(t.CaseTraceTable(204, k), 1);
        EXPECT_EQ(t.CaseTraceTable(205, k), 2);
        EXPECT_EQ(t.CaseTraceTable(209, k), 0);
        EXPECT_EQ(t.ClassResultTable(1, 0, k), 17);  // 23 is never reached: no rest of the day
        const double start = t.ExportColumn(6, k);
        const double r = b.CurvFactorForMinFlowDay;
        EXPECT_NEAR(b.AverageTempDay, MeanOver(start, 23, r, 10), 1e-4);
        EXPECT_NEAR(t.ExportColumn(7, k), After(start, 23, r, 10), 1e-4);
    }
}

TEST_F(CavTest, NightCoolingCoolsTheWarmNightButNotBelowOutdoors) {
    const int k = 30;  // 15 °C outdoors
    FlatClimate(t, b, 15, 12, 25);  // indoor mean 25 ≥ set point 24: criterion 4 holds
    b.SelectedSystem = 1;
    t.Bv_NightFan(1) = 0;
    const Swing warm{25, 27, 17, 26, 26, 24};

    auto night = [&](std::shared_ptr<ForcedNightCool> fnc) {
        b.FNC = std::move(fnc);
        Set(warm);
        cav.GetIndoorTempWarmNight(k);
        return b.AverageTempNight;
    };
    const float without = night(nullptr);
    const float cooled = night(NightCooling(18));
    EXPECT_LT(cooled, without);
    EXPECT_GE(cooled, 18);
    EXPECT_EQ(b.FNC->Starttemp, 15);

    // Night cooling switched off acts as none.
    auto off = NightCooling(18);
    off->Enabled = 0;
    EXPECT_EQ(night(off), without);

    // A minimum below the outdoor temperature: the outdoor air still cannot
    // bring the building below 15 °C, even with full-flow air colder than that.
    Set(warm);
    b.IndoorTempWithMaxCoolNight = 12;
    b.FNC = NightCooling(8);
    cav.GetIndoorTempWarmNight(k);
    EXPECT_GE(b.AverageTempNight, 15);
    for (const CavDriftRecord& r : t.Records)
        if (r.number == 125) {
            EXPECT_GE(r.drift.end, 15 - 1e-9);
        }
}

TEST_F(CavTest, WarmDay) {
    const int k = 40;
    // Light: the start temperatures, raised to their lower limits.
    b.MaxStoreHeat = 5000;
    b.LimitTemp_Min(2) = 21;
    Set({23, 26, 21, 22, 25, 19});
    cav.GetIndoorTempWarnDay(k);
    EXPECT_EQ(b.AverageTempDay, 25);
    EXPECT_EQ(b.AverageTempNight, 21);
    EXPECT_EQ(b.IndoorTempMax(k), 25);
    EXPECT_EQ(b.IndoorTempMin(k), 21);

    // Heavy with both start temperatures below the day's lower limit.
    b.MaxStoreHeat = 30e6f;
    Set({18, 19, 17, 18, 19, 18});
    cav.GetIndoorTempWarnDay(k);
    EXPECT_EQ(b.AverageTempDay, 20);
    EXPECT_EQ(b.AverageTempNight, 20);
    EXPECT_EQ(b.IndoorTempMax(k), 20);

    // Heavy: one mean weighted 10 : 14.
    Set({23, 26, 22, 20, 25, 22});
    cav.GetIndoorTempWarnDay(k);
    EXPECT_NEAR(b.AverageTempDay, (10 * 25 + 14 * 22) / 24.0, 1e-5);

    // Set point equal to the lower limit, full flow holding both below it:
    // every output is the set point.
    b.MaxStoreHeat = 1e6f;
    b.LimitTemp_Set(1) = b.LimitTemp_Min(1) = 22;
    Set({21, 23, 20, 21, 22, 22});
    cav.GetIndoorTempWarmNight(k);  // the rates
    cav.GetIndoorTempWarnDay(k);
    EXPECT_EQ(b.AverageTempDay, 22);
    EXPECT_EQ(b.AverageTempNight, 22);
    EXPECT_EQ(b.IndoorTempMax(k), 22);
    EXPECT_EQ(b.IndoorTempMin(k), 22);
    EXPECT_EQ(t.ClassResultTable(1, 0, k), 0);
}

// With the minimum flow the room settles where its gains, envelope and air
// balance: 100 W/K to 20 °C outdoors (class 40), 30 W/m² over 100 m², 0.6 l/s m²
// (72.936 W/K) of air at 16 °C. A low limit above that holds the room at the
// limit; one below it changes nothing.
TEST_F(CavTest, PassiveTemperatureIsHeldAtTheLowLimit) {
    const int k = 40;
    t.EnvelopeUA = 100;
    t.GainPerArea(1, 1, k) = 30;
    t.SupplyAirTempTable(1, 1, k) = 16;
    t.Bl_TwoFlow(1) = 1;
    FlatClimate(t, b, 5, 15, 22);   // below the break: the minimum flow is 30 %
    t.Bv_SupplyAirFlow_Dim(1) = 2;  // of 2 l/s m²
    const double hv = 0.6 * 1.2156 * 100;
    const double passive = (16 * hv + 20 * 100.0 + 3000) / (hv + 100);  // 35.66 °C
    struct Case {
        float low;
        double expected;
    } cases[] = {{40, 40}, {35.7f, 35.7f}, {35.6f, passive}, {30, passive}, {-9999, passive}};
    for (const Case& c : cases) EXPECT_NEAR(cav.Df_GetPassivTemp(1, k, c.low, 20), c.expected, 1e-4) << c.low;
}

TEST_F(CavTest, FlowShareWithinADayPart) {
    const int k = 40;
    t.EnvelopeUA = 100;
    t.GainPerArea(1, 1, k) = 30;
    t.SupplyAirTempTable(1, 1, k) = 16;
    t.Bl_TwoFlow(1) = 1;
    FlatClimate(t, b, 5, 15, 22);  // below the break: the minimum flow is 0.3
    t.ClassResultTable(1, 3, k) = 23;
    t.LimitTimeTable(1, k) = 4;
    t.Bv_SupplyAirFlow_Dim(1) = 2;  // CAV flow 2, minimum flow 30 % = 0.6
    struct Case {
        const char* name;
        float tMax, tMin, target;
        bool balance;
        double share, flow;
    };
    const Case cases[] = {
        // Never reaches the target: the minimum flow.
        {"below the target", 22, 21, 25, false, 0.3, 0.6},
        // No swing and the passive temperature (35.7 °C) below the target:
        // the flow is stored, not the share.
        {"no swing", 22, 22, 50, false, 0.3, 0.6},
        // Above the target all day: 4 h of CAV flow and 6 h of minimum flow.
        {"above all day", 26, 24, 22, false, (4 * 2 + 6 * 0.6) / 10 / 2, (4 * 2 + 6 * 0.6) / 10},
        {"above all day, balance", 26, 24, 22, true, 1, NAN},
        // Within the swing, the target below the reference; the lowest
        // reachable temperature is above the target, so the share is 1.
        {"within the swing", 26, 20, 22, false, 1, 0.6},
        // No swing, but the passive temperature lies above the target: the
        // room is too warm all day, 4 h of CAV flow and 6 h of minimum flow.
        {"no swing, passive above the target", 26, 26, 22, false, (4 * 2 + 6 * 0.6) / 10 / 2, (4 * 2 + 6 * 0.6) / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.IndoorTempMax(k) = c.tMax;
        b.IndoorTempMin(k) = c.tMin;
        const float s = cav.CalcAirFlowDiffDuringDay(1, k, c.target, c.balance, 20);
        EXPECT_NEAR(s, c.share, 1e-5);
        if (!std::isnan(c.flow)) {
            EXPECT_NEAR(t.DayPartFlowTable(1, k), c.flow, 1e-5);
        }
    }
    // A share computed above 1 is 1: holding 22 °C takes 3.84 l/s m² (2800 W at 6 K).
    b.IndoorTempMax(k) = 26;
    b.IndoorTempMin(k) = 20;
    t.ClassResultTable(1, 3, k) = 22;
    EXPECT_EQ(cav.CalcAirFlowDiffDuringDay(1, k, 22, true, 20), 1.0f);
    EXPECT_NEAR(t.DayPartFlowTable(1, k), 2800.0 / 6 / 1215.6 * 1000 / 100, 1e-4);  // the flow, not the share
    // No CAV flow at all: a share of 0, never a division by zero.
    t.Bv_SupplyAirFlow_Dim(1) = 0;
    b.IndoorTempMax(k) = 22;
    b.IndoorTempMin(k) = 21;
    EXPECT_EQ(cav.CalcAirFlowDiffDuringDay(1, k, 25, false, 20), 0.0f);
    EXPECT_THROW(cav.CalcAirFlowDiffDuringDay(3, k, 25, false, 20), RangeError);
}

}  // namespace
}  // namespace kd7
