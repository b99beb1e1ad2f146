#include "simulation/yearloop/ClassStepHelpers.h"

#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

FanCurve Curve(int mode, double v1, double v2) {
    FanCurve c;
    c.mode = mode;
    c.V1 = v1;
    c.V2 = v2;
    return c;
}

TEST(FanPowerHour, FanLawCurvesAndTheirLowFlowPenalty) {
    const FanCurve four = Curve(4, 100.0, 0.0);
    // x = 0.25: 0.25^2.5 with no added term.
    EXPECT_FLOAT_EQ(FanPowerHour(four, 1.0, 4.0, 1.0, 0.0), 0.03125f);
    EXPECT_NEAR(FanLowFlowPenalty(0.0), 3.2249, 1e-3);
    EXPECT_NEAR(FanLowFlowPenalty(0.2499), 0.01, 1e-4);
    // x = 0.5 in mode 5: 0.25 of the design SFP at half the flow.
    EXPECT_FLOAT_EQ(FanPowerHour(Curve(5, 100.0, 0.0), 2.0, 4.0, 1.0, 0.0), 0.5f);
    // The SFP never exceeds V1: ratio at most V1 / S.
    EXPECT_FLOAT_EQ(FanPowerHour(Curve(4, 0.5, 0.0), 0.04, 4.0, 1.0, 0.0), 0.02f);
}

TEST(FanPowerHour, BreakPointCurves) {
    // Design flow 10 at SFP 2; lowest SFP 0.5 from flow 1 down.
    struct Case {
        int mode;
        double q;
        double expected;
    };
    const Case cases[] = {
        {1, 0.5, 0.5 * 0.5 / 2},                         // below the break flow: the lowest SFP
        {1, 5.5, (0.5 + 1.5 * 4.5 / 9) * 5.5 / 2},      // on the line between the break and the design point
        {1, 9.95, 9.95},                                 // within 0.1 of the design flow
        {1, 12.0, 12.0},                                 // above it too
        {2, 5.5, (0.5 + 1.5 * std::pow(0.5, 1.5)) * 5.5 / 2},
        {2, 10.0, 10.0},
        {2, 12.0, 12.0 * (1 + std::pow(0.2, 1.5))},      // above the design flow the SFP rises from 2
        {3, 1.0, (0.5 + 1.5 * 1e-6) * 1.0 / 2},          // exactly at the break flow
        {3, 5.5, (0.5 + 1.5 * 0.5) * 5.5 / 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FanPowerHour(Curve(c.mode, 1.0, 0.5), c.q, 10.0, 2.0, 0.0), c.expected, 1e-5 * c.expected)
            << c.mode << " " << c.q;
}

TEST(FanPowerHour, DefaultCurve) {
    FanCurve c = Curve(0, 0, 0);
    c.systemType = 1;
    EXPECT_FLOAT_EQ(FanPowerHour(c, 3.0, 10.0, 2.0, 1.0), 3.0f);
    c.systemType = 2;
    EXPECT_FLOAT_EQ(FanPowerHour(c, 10.0, 10.0, 2.0, 1.0), 10.0f);
    EXPECT_FLOAT_EQ(FanPowerHour(c, 5.0, 10.0, 2.0, 1.0), 5.5f);  // linear without speed control
    c.freqContr = 1;
    EXPECT_NEAR(FanPowerHour(c, 5.0, 10.0, 2.0, 1.0), 9 * std::pow(0.5, 1.5) + 1, 1e-5);
    c.exponentGiven = 1;
    c.exponent = 3.0;
    EXPECT_NEAR(FanPowerHour(c, 5.0, 10.0, 2.0, 1.0), 9 * 0.125 + 1, 1e-5);
    // The same curve from the ventilation settings of the user-day type.
    VentilationState v;
    v.Bv_Systemval(2) = 2;
    v.Bv_FreqContr(2) = 1;
    v.FanExponentGiven(2) = 1;
    v.FanExponent(2) = 3.0f;
    EXPECT_NEAR(FanPowerHour(v, 2, 5.0f, 10.0f, 2.0f, 1.0f), 9 * 0.125 + 1, 1e-5);
    v.Bv_FanControl(2, 0) = 1;
    v.Bv_FanControlData(2, 1) = 1.0f;
    v.Bv_FanControlData(2, 2) = 0.5f;
    EXPECT_NEAR(FanPowerHour(v, 2, 0.5f, 10.0f, 2.0f, 0.0f), 0.125, 1e-6);
}

TEST(AirStreamHeat, DuctTermsOverTheHeatCapacityFlow) {
    BuildingInput b;
    b.Bv_Totalyta = 100.0f;
    b.Bv_Base(3) = 8.0f;
    VentilationState v;
    EXPECT_EQ(AirStreamHeat2(v, b, 1, 1.0, 0.0, 20.0), 0.0f);
    v.Bv_HxOptions(1, 4) = 1.0f;
    v.HxDataFlat(1, 8) = 5.0f;
    // No flow: only the small addition to the capacity flow is left.
    EXPECT_NEAR(AirStreamHeat2(v, b, 1, 0.0, 0.0, 20.0), 20.0 * 5 / 0.001, 1e-1);
    // 1 l/s·m² over 100 m²: 121.56 W/K; ground term on too.
    v.Bv_HxOptions(1, 5) = 1.0f;
    v.HxDataFlat(1, 10) = 2.0f;
    EXPECT_NEAR(AirStreamHeat2(v, b, 1, 1.0, 0.0, 20.0), (20.0 * 5 + 12.0 * 2) / 121.561, 1e-5);
    v.Bv_HxOptions(1, 5) = 0.9999f;  // off
    EXPECT_NEAR(AirStreamHeat2(v, b, 1, 1.0, 0.0, 20.0), 100.0 / 121.561, 1e-5);
    // The exhaust air: only with duct exchange on, fixed temperature term.
    v.Bv_HxOptions(1, 9) = 1.0f;
    v.HxDataFlat(1, 18) = 3.0f;
    v.HxDataFlat(1, 19) = 15.0f;
    EXPECT_EQ(AirStreamHeat(v, b, 1, 0.0, 0.0, 20.0), 0.0f);
    v.HxDataFlat(1, 9) = 1.0f;
    EXPECT_NEAR(AirStreamHeat(v, b, 1, 0.0, 0.0, 20.0), 5.0 * 3 / 0.01, 1e-2);
}

TEST(HotWaterHourEnergy, DayPartHoursAndMonthlyOperation) {
    LoadState l;
    RunState r;
    EXPECT_FLOAT_EQ(HotWaterHourEnergy(l, r, 1, 3, 2.0), 20.0f);
    EXPECT_FLOAT_EQ(HotWaterHourEnergy(l, r, 2, 3, 2.0), 28.0f);
    l.Ll_MonthFlags(1) = 1;
    EXPECT_EQ(HotWaterHourEnergy(l, r, 1, 3, 2.0), 0.0f);  // the class has no month share
    r.Kv_MonthShareRun(1, 3) = 0.5f;
    r.Kv_MonthShareRun(7, 3) = 0.5f;
    l.Lv_MonthFraction(5, 1) = 1.0f;
    l.Lv_MonthFraction(5, 7) = 0.0f;  // no hot water in July
    // Even distribution: the operated share of the class, not 0.
    EXPECT_FLOAT_EQ(HotWaterHourEnergy(l, r, 1, 3, 2.0), 10.0f);
    l.Bl_HotWaterRealYear = 1;
    r.Lv_HotWaterFitA = 2.0f;  // factor 2 whatever the class
    r.Lv_HotWaterFitTmin = -100;
    r.Lv_HotWaterFitTmax = 100;
    EXPECT_FLOAT_EQ(HotWaterHourEnergy(l, r, 1, 3, 2.0), 20.0f);
}

TEST(DailyMeans, MeansOfTheDayPartsAndTheWholeDay) {
    RunState r;
    auto& f = r.Lv_MonthTempSums;
    // March: classes only in the day part, weight 2, indoor 42, class 8, outdoor 6.
    f(1, 0, 3) = 2.0f;
    f(1, 1, 3) = 42.0f;
    f(1, 2, 3) = 8.0f;
    f(1, 3, 3) = 6.0f;
    // April: both, weight 1 and 4.
    f(1, 0, 4) = 1.0f;
    f(1, 1, 4) = 22.0f;
    f(2, 0, 4) = 4.0f;
    f(2, 1, 4) = 72.0f;
    DailyMeans(r);
    EXPECT_FLOAT_EQ(f(1, 1, 3), 21.0f);
    EXPECT_FLOAT_EQ(f(2, 1, 3), 0.0f);
    EXPECT_FLOAT_EQ(f(0, 1, 3), 21.0f * 10 / 24);
    EXPECT_FLOAT_EQ(f(0, 3, 3), 3.0f * 10 / 24);
    EXPECT_FLOAT_EQ(f(0, 1, 4), (22.0f * 10 + 18.0f * 14) / 24);
    EXPECT_EQ(f(0, 2, 5), 0.0f);  // a month without classes
    EXPECT_FLOAT_EQ(f(1, 0, 3), 2.0f);  // the weights stay
}

}  // namespace
}  // namespace kd7
