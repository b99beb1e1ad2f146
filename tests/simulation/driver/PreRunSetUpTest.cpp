#include "simulation/driver/PreRunSetUp.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct StorageCase {
    float storage;
    float dayMin, nightMin;
    float nightAfter;  // the per-class night minimum after the limit
};

class DayNightLimit : public ::testing::TestWithParam<StorageCase> {};

// A light building allows 4 K between the day and the night minimum, a heavy
// one (from 1,250,000 on) 12 K.
TEST_P(DayNightLimit, StorageBoundary) {
    const StorageCase c = GetParam();
    VentilationState v;
    v.Lv_MinTillatenTemp(1, 1) = v.Lv_MinTillatenTemp(2, 1) = c.dayMin;
    v.Lv_MinTillatenTemp(1, 2) = v.Lv_MinTillatenTemp(2, 2) = c.nightMin;
    RunState r;
    SetPointTables(v, r);
    r.Kl_FtempMin(0) = -4;
    r.Kl_FtempMax(0) = 4;
    // Night supply air warmer than the outdoor classes: no rise of the night minimum.
    for (int t = -100; t <= 100; ++t) r.InAirTemp_Room(1, 2, t) = 30.0f;
    LimitDayNightSetPoints(v, c.storage, r);
    for (int u = 1; u <= 2; ++u) {
        EXPECT_FLOAT_EQ(r.Lv_MinTempByClass(u, 0, 2), c.nightAfter) << c.storage;
        EXPECT_FLOAT_EQ(r.Lv_MinTempByClass(u, 0, 1), c.dayMin);
        EXPECT_FLOAT_EQ(r.Lv_MinTempByClass(u, 10, 2), c.nightMin);  // outside the climate's classes
    }
    EXPECT_EQ(r.Pl_LowTempFromRun, -1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayNightLimit,
                         ::testing::Values(StorageCase{1249999.0f, 20, 10, 16}, StorageCase{1250000.0f, 20, 10, 10},
                                           StorageCase{1250000.0f, 22, 6, 10}, StorageCase{300000.0f, 22, 6, 18},
                                           StorageCase{5e6f, 20, 18, 18}));

TEST(PreRunSetUp, MaxDayNightDifference) {
    EXPECT_EQ(MaxDayNightDifference(1249999.0f), 4.0f);
    EXPECT_EQ(MaxDayNightDifference(1250000.0f), 12.0f);
    EXPECT_EQ(MaxDayNightDifference(1.0f), 4.0f);
}

TEST(PreRunSetUp, NightMinimumRisesWithTheSupplyAirDeficit) {
    VentilationState v;
    v.Lv_MinTillatenTemp(1, 1) = 20;
    v.Lv_MinTillatenTemp(1, 2) = 17;
    RunState r;
    SetPointTables(v, r);
    r.Kl_FtempMin(0) = 0;
    r.Kl_FtempMax(0) = 10;
    r.InAirTemp_Room(1, 2, 4) = 1.0f;  // class 4 is 2 °C: 1 K short
    r.InAirTemp_Room(1, 2, 10) = -5.0f;  // class 10 is 5 °C: 10 K short, capped at the day minimum
    for (int t = 0; t <= 10; ++t)
        if (t != 4 && t != 10) r.InAirTemp_Room(1, 2, t) = 50.0f;
    LimitDayNightSetPoints(v, 2e6f, r);
    EXPECT_FLOAT_EQ(r.Lv_MinTempByClass(1, 4, 2), 18.0f);
    EXPECT_FLOAT_EQ(r.Lv_MinTempByClass(1, 10, 2), 20.0f);
    EXPECT_FLOAT_EQ(r.Lv_MinTempByClass(1, 5, 2), 17.0f);
}

TEST(PreRunSetUp, SetPointTablesAndTheLowTemperatureTable) {
    VentilationState v;
    v.Lv_MinTillatenTemp(1, 1) = 20;
    v.Lv_BörTemp(1, 1) = 22;
    v.Lv_MaxTillatenTemp(1, 1) = 26;
    v.Lv_MinTillatenTemp(1, 2) = 16;
    v.Lv_BörTemp(1, 2) = 18;
    v.Lv_MaxTillatenTemp(1, 2) = 999;  // no upper limit
    RunState r;
    SetPointTables(v, r);
    EXPECT_EQ(r.Lv_SetTempByClass(1, -100, 1), 22.0f);
    EXPECT_EQ(r.Lv_MaxTempByClass(1, 100, 2), 999.0f);
    EXPECT_EQ(r.Lv_ExtractTempByClass(1, 9, 1), 20.0f);
    EXPECT_EQ(r.Lv_ExtractTempByClass(1, 10, 1), 22.0f);   // +5 °C on: the set point
    EXPECT_EQ(r.Lv_ExtractTempByClass(1, 10, 2), 16.0f);   // no maximum: the minimum
    EXPECT_EQ(r.Pl_LowTempFromRun, 0);
}

TEST(PreRunSetUp, MonthOperatingFactorsAreCappedAndAveraged) {
    LoadState l;
    for (int m = 1; m <= 12; ++m) {
        l.Lv_MonthFraction(0, m) = m <= 6 ? 1.0f : 0.5f;
        l.Lv_MonthFraction(1, m) = 0.75f;
    }
    RunState r;
    MonthOperatingFactors(l, r);
    EXPECT_FLOAT_EQ(r.Lv_MonthOperatingFactor(1, 1), 0.75f);
    EXPECT_FLOAT_EQ(r.Lv_MonthOperatingFactor(1, 12), 1.0f);  // 1.25 capped
    EXPECT_FLOAT_EQ(r.Lv_MonthOperatingFactor(1, 0), 0.875f);
    EXPECT_FLOAT_EQ(r.Lv_MonthOperatingFactor(2, 1), 0.0f);
}

TEST(PreRunSetUp, HeatRecoveryConstantOrFromTheCurve) {
    VentilationState v;
    v.Bv_Verkningsgrad(1) = 72.5f;
    v.Bv_Verkningsgrad(2) = 50.0f;
    v.Bv_HxOptions(2, 1) = 1;
    v.Bv_SysHourValue_2(2, 1, 1) = -20;  // class -20 (-10 °C): 80 %
    v.Bv_SysHourValue_2(2, 2, 1) = 20;   // class 20 (+10 °C): 60 %
    v.Bv_SysHourValue_2(2, 1, 2) = 80;
    v.Bv_SysHourValue_2(2, 2, 2) = 60;
    RunState r;
    HeatRecoveryByClass(v, r);
    EXPECT_EQ(r.Bv_HxEffByClass(1, -100), 72);  // halves to even
    EXPECT_EQ(r.Bv_HxEffByClass(1, 100), 72);
    EXPECT_EQ(r.Bv_VerkningsgradRun(1), 72.5f);
    EXPECT_EQ(r.Bv_HxEffByClass(2, -50), 80);
    EXPECT_EQ(r.Bv_HxEffByClass(2, 0), 70);
    EXPECT_EQ(r.Bv_HxEffByClass(2, 50), 60);
    EXPECT_EQ(r.Bv_VerkningsgradRun(2), 80.0f);
    EXPECT_EQ(v.Bv_Verkningsgrad(2), 50.0f);
}

// The curve's efficiency of each class by hand: held at the first value
// below the first point and at the second above the second point, the
// straight line between, rounded to a whole per cent with halves to even.
TEST(PreRunSetUp, AHeatRecoveryCurveGivesEachClassItsEfficiencyByHand) {
    VentilationState v;
    v.Bv_HxOptions(1, 0) = 1;
    v.Bv_SysHourValue_2(1, 1, 1) = 0;   // class 0 (0 °C): 50 %
    v.Bv_SysHourValue_2(1, 2, 1) = 30;  // class 30 (+15 °C): 85 %
    v.Bv_SysHourValue_2(1, 1, 2) = 50;
    v.Bv_SysHourValue_2(1, 2, 2) = 85;
    v.Bv_HxOptions(2, 1) = 1;
    v.Bv_SysHourValue_2(2, 1, 1) = -20;  // class -20: 80 %, class 20: 60 %
    v.Bv_SysHourValue_2(2, 2, 1) = 20;
    v.Bv_SysHourValue_2(2, 1, 2) = 80;
    v.Bv_SysHourValue_2(2, 2, 2) = 60;
    RunState r;
    HeatRecoveryByClass(v, r);
    struct Case {
        int u, t, e;
    };
    const Case cases[] = {
        {1, -100, 50}, {1, -1, 50}, {1, 0, 50},
        {1, 1, 51},    // 50 + 35/30 = 51.17
        {1, 3, 54},    // 50 + 3.5 = 53.5, to even 54
        {1, 9, 60},    // 50 + 10.5 = 60.5, to even 60
        {1, 15, 68},   // 50 + 17.5 = 67.5, to even 68
        {1, 29, 84},   // 50 + 33.83 = 83.83
        {1, 30, 85}, {1, 100, 85},
        {2, -21, 80},
        {2, -19, 80},  // 80 - 0.5 = 79.5, to even 80
        {2, -17, 78},  // 78.5, to even 78
        {2, 0, 70},
        {2, 19, 60},   // 60.5, to even 60
        {2, 21, 60},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Bv_HxEffByClass(c.u, c.t), c.e) << "u " << c.u << " class " << c.t;
    EXPECT_EQ(r.Bv_VerkningsgradRun(1), 85.0f);
    EXPECT_EQ(r.Bv_VerkningsgradRun(2), 80.0f);

    // Exact halves where single-precision arithmetic lands beside them:
    // from (class -30, 0 %) to (class -24, 15 %), class -29 is 15/6 = 2.5 and
    // class -25 is 12.5, to even 2 and 12; to 75 %, class -29 is 12.5, to 12.
    VentilationState h;
    h.Bv_HxOptions(1, 0) = h.Bv_HxOptions(2, 0) = 1;
    h.Bv_SysHourValue_2(1, 1, 1) = h.Bv_SysHourValue_2(2, 1, 1) = -30;
    h.Bv_SysHourValue_2(1, 2, 1) = h.Bv_SysHourValue_2(2, 2, 1) = -24;
    h.Bv_SysHourValue_2(1, 2, 2) = 15;
    h.Bv_SysHourValue_2(2, 2, 2) = 75;
    RunState hr;
    HeatRecoveryByClass(h, hr);
    EXPECT_EQ(hr.Bv_HxEffByClass(1, -29), 2);
    EXPECT_EQ(hr.Bv_HxEffByClass(1, -27), 8);  // 7.5, to even 8
    EXPECT_EQ(hr.Bv_HxEffByClass(1, -25), 12);
    EXPECT_EQ(hr.Bv_HxEffByClass(2, -29), 12);
}

// Both points at one class: the first value up to it, the second above it.
TEST(PreRunSetUp, AHeatRecoveryCurveOfOnePointStepsThere) {
    VentilationState v;
    v.Bv_HxOptions(1, 0) = 1;
    v.Bv_SysHourValue_2(1, 1, 1) = 4;
    v.Bv_SysHourValue_2(1, 2, 1) = 4;
    v.Bv_SysHourValue_2(1, 1, 2) = 70;
    v.Bv_SysHourValue_2(1, 2, 2) = 40;
    RunState r;
    HeatRecoveryByClass(v, r);
    EXPECT_EQ(r.Bv_HxEffByClass(1, 3), 70);
    EXPECT_EQ(r.Bv_HxEffByClass(1, 4), 70);
    EXPECT_EQ(r.Bv_HxEffByClass(1, 5), 40);
    EXPECT_EQ(r.Bv_VerkningsgradRun(1), 70.0f);
}

TEST(PreRunSetUp, AHeatRecoveryCurveInFallingOrderStepsAtItsFirstPoint) {
    VentilationState v;
    v.Bv_HxOptions(1, 0) = 1;
    v.Bv_SysHourValue_2(1, 1, 1) = 10;   // first point at class 10 (+5 °C): 50 %
    v.Bv_SysHourValue_2(1, 2, 1) = -10;  // second point at class -10: 80 %
    v.Bv_SysHourValue_2(1, 1, 2) = 50;
    v.Bv_SysHourValue_2(1, 2, 2) = 80;
    RunState r;
    HeatRecoveryByClass(v, r);
    EXPECT_EQ(r.Bv_HxEffByClass(1, -100), 50);
    EXPECT_EQ(r.Bv_HxEffByClass(1, 9), 50);
    EXPECT_EQ(r.Bv_HxEffByClass(1, 10), 80);
    EXPECT_EQ(r.Bv_HxEffByClass(1, 100), 80);
    EXPECT_EQ(r.Bv_VerkningsgradRun(1), 80.0f);
}

}  // namespace
}  // namespace kd7
