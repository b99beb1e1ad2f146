// The daily indoor-temperature model against hand calculations: the class of
// a temperature, the spread of a class's hours over its swing, the balance
// temperatures of a class, the preliminary temperatures by regime and the
// smoothing of the balance temperatures.
#include "simulation/physics/ActiveCooling.h"
#include "simulation/physics/BalanceTemperatures.h"
#include "simulation/physics/DailyTemperature.h"
#include "simulation/physics/IndoorTempFrequency.h"

#include "base/ClassConversion.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(IndoorTempFrequency, ClassOfATemperature) {
    struct Case { float t; int cls; };
    const Case cases[] = {{49.7f, 99},  {49.71f, 100}, {-49.7f, -99}, {-49.71f, -100},
                          {20.25f, 40}, {20.26f, 41},  {-0.3f, -1}};
    for (const auto& c : cases) EXPECT_EQ(TempToClass(c.t), c.cls) << c.t;
}

// One class with a swing from 20 to 24 °C and 100 day and 140 night hours.
struct OneClass {
    std::unique_ptr<RunState> r = std::make_unique<RunState>();
    OneClass(float day, float night, float low = 20, float high = 24) {
        r->Kl_FtempMin(0) = r->Kl_FtempMax(0) = 10;
        r->ReturnTemp_Room(1, -1, 10) = low;
        r->ReturnTemp_Room(1, 0, 10) = high;
        r->ReturnTemp_Room(1, 1, 10) = day;
        r->ReturnTemp_Room(1, 2, 10) = night;
        r->Kv_ClimateClassHours(1, 10) = 100;
        r->Kv_ClimateClassHours(2, 10) = 140;
    }
    float F(int row, int k) const { return r->Lv_IndoorTempFreq(1, row, k); }
    double Sum(int row) const {
        double s = 0;
        for (int k = -100; k <= 100; ++k) s += F(row, k);
        return s;
    }
};

TEST(IndoorTempFrequency, HalfWayMeanSpreadsAllHoursOverTheRamp) {
    // f = 0.5: n = Int(20 × 0.5) = 10 single hours of 10 each, at 20.4,
    // 20.8, ... 24 °C; nothing left for the plateau at 20 °C.
    OneClass k(22, 22);
    IndoorTempHistogram(*k.r);
    EXPECT_FLOAT_EQ(k.F(1, TempToClass(20.0f)), 0.0f);
    EXPECT_FLOAT_EQ(k.F(1, TempToClass(20.4f)), 10.0f);  // class 41
    EXPECT_FLOAT_EQ(k.F(1, TempToClass(24.0f)), 10.0f);  // class 48
    EXPECT_DOUBLE_EQ(k.Sum(1), 100);
    EXPECT_DOUBLE_EQ(k.Sum(2), 140);
}

TEST(IndoorTempFrequency, HoursAddUpForEveryShapeOfTheSwing) {
    // means near either end, outside the swing, and a swing below 1 K
    struct Case { float day, night, low, high; };
    const Case cases[] = {{23.9f, 20.1f, 20, 24}, {20.2f, 23.5f, 20, 24}, {25, 19, 20, 24},
                          {21, 21.2f, 21, 21.5f}, {19, 30, 20, 24}};
    for (const auto& c : cases) {
        OneClass k(c.day, c.night, c.low, c.high);
        IndoorTempHistogram(*k.r);
        EXPECT_NEAR(k.Sum(1), 100, 1e-3) << c.day;
        EXPECT_NEAR(k.Sum(2), 140, 1e-3) << c.night;
    }
    // f just above 0.95 puts all 10 day hours on the top class.
    OneClass top(23.81f, 22, 20, 24);
    IndoorTempHistogram(*top.r);
    EXPECT_FLOAT_EQ(top.F(1, TempToClass(24.0f)), 100.0f);
}

TEST(IndoorTempFrequency, NoHoursLeaveTheMatchedRowsAlone) {
    OneClass k(22, 22);
    k.r->Kv_ClimateClassHours(1, 10) = k.r->Kv_ClimateClassHours(2, 10) = 0;
    k.r->Lv_IndoorTempFreq(1, -1, 5) = 7;
    VentilationState v;
    ScriptedRunContext ctx;
    Dr_IndoorTempFreq(v, *k.r, ctx);
    EXPECT_EQ(k.F(-1, 5), 7.0f);
    EXPECT_EQ(ctx.NoticeCount(), 0);
}

TEST(IndoorTempFrequency, MatchedRowsWalkByCumulativeShare) {
    // Two outdoor classes, 0 and 10 (0 and 5 °C), half the hours each; the
    // indoor temperature is 20 °C in the first and 23 °C in the second.
    auto r = std::make_unique<RunState>();
    r->Kl_FtempMin(0) = 0;
    r->Kl_FtempMax(0) = 10;
    for (int c : {0, 10}) {
        const float t = c == 0 ? 20.0f : 23.0f;
        for (int row = -1; row <= 2; ++row) r->ReturnTemp_Room(1, row, c) = t;
        r->Kv_ClimateClassHours(1, c) = 50;
        r->Kv_ClimateClassHours(2, c) = 70;
    }
    r->Kv_PartHours(1) = 100;
    r->Kv_PartHours(2) = 140;
    for (int c = -100; c <= 100; ++c) {
        const float cum = c < 0 ? 0.0f : (c < 10 ? 50.0f : 100.0f);
        r->Kv_FikPartOfYear(1, c) = r->Kv_FikPartOfYear(2, c) = cum;
        r->Lv_MinTempByClass(1, c, 1) = r->Lv_MinTempByClass(1, c, 2) = 20;
    }
    VentilationState v;
    v.Lv_MinTillatenTemp(1, 1) = 20;
    ScriptedRunContext ctx;
    Dr_IndoorTempFreq(v, *r, ctx);
    EXPECT_EQ(ctx.NoticeCount(), 0);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, 1, 40), 50.0f);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, 1, 46), 50.0f);
    // Below and at the first outdoor class: the minimum; from the second on
    // the walk reaches 23 °C and then passes the top class.
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, -1, -50), 20.0f);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, -1, 5), 20.0f);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, -1, 10), 23.0f);
    // The walk ends past the last class: the last class gets k / 2 − 0.25.
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, -1, 99), 23.0f);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, -1, 100), 22.75f);
    EXPECT_FLOAT_EQ(r->Lv_IndoorTempFreq(1, -2, 10), 23.0f);
}

struct Balance {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    RunState& r = p->run;
    Balance() {
        p->building.Bv_Totalyta = 100;
        p->building.Bv_Base(0) = 100;
        p->building.Bv_Base(2) = 0.5f;
        for (int d = 1; d <= 2; ++d) {
            r.Bv_InvLossPerArea(d, 10) = 0.5f;  // loss 2 W/m²K
            r.Bv_LossPerArea(d, 10) = 2;
            r.GroundSideTemp(0, d, 10) = 8;
            r.Lv_GainTempRise(1, d, 10) = 6;
            r.Lv_GainPerArea(1, 0, d, 10) = 12;
        }
    }
};

TEST(ClassBalanceTemps, GroundShareTakesOffFromTheGainRise) {
    Balance b;
    // g = 0.5 × 100 / 100 × 0.5 = 0.25; day: r = 6 − 0.25 × (20 − 8) = 3;
    // night: r = 6 − 0.25 × (18 − 8) = 3.5.
    ClassBalanceTemps(b.p->building, b.r, 10, 20, 18, 21, 19, 0, 0);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTemp(1, 1, 10), 18.0f);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTempAlt(1, 1, 10), 17.0f);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTemp(1, 2, 10), 15.5f);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTempAlt(1, 2, 10), 14.5f);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTempByClass(2, 10), 15.5f);
    // (18 − 5) × 2 + 12
    EXPECT_FLOAT_EQ(b.r.Lv_TotalLossPerArea(1, 1, 10), 38.0f);
}

TEST(ClassBalanceTemps, TheAdjoiningPartsLossAtTheMeanIsMadeUpByTheHeating) {
    // The fixture above with 50 W/K to an adjoining part at 10 °C by day and
    // 6 °C by night: 0.5 W/(m²·K) of the 100 m², share 0.5 × 0.5 = 0.25 of
    // the loss coefficient 2. Day: r = 3 − 0.25 × (20 − 10) = 0.5; night:
    // r = 3.5 − 0.25 × (18 − 6) = 0.5.
    Balance b;
    b.r.Bv_UA(7) = 50;
    ClassBalanceTemps(b.p->building, b.r, 10, 20, 18, 21, 19, 10, 6);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTemp(1, 1, 10), 20.5f);
    EXPECT_FLOAT_EQ(b.r.Lv_BalansTemp(1, 2, 10), 18.5f);
    // The total loss grows by the part's own: 0.5 × (20 − 10) = 5 W/m² by
    // day (38 without it), 0.5 × (18 − 6) = 6 by night ((15.5 − 5) × 2 + 12).
    EXPECT_FLOAT_EQ(b.r.Lv_TotalLossPerArea(1, 1, 10), 43.0f);
    EXPECT_FLOAT_EQ(b.r.Lv_TotalLossPerArea(1, 2, 10), 39.0f);
}

TEST(ClassBalanceTemps, ZeroFloorAreaWritesNothing) {
    Balance b;
    b.p->building.Bv_Totalyta = 0;
    b.r.Lv_BalansTemp(1, 1, 10) = 7;
    EXPECT_THROW(ClassBalanceTemps(b.p->building, b.r, 10, 20, 18, 21, 19, 0, 0), KD7Error);
    EXPECT_EQ(b.r.Lv_BalansTemp(1, 1, 10), 7.0f);
    EXPECT_EQ(b.r.Lv_TotalLossPerArea(1, 1, 10), 0.0f);
}

TEST(PreTemp, HeatingFreeFloatingAndTooWarmWithoutGains) {
    auto p = std::make_unique<KD7module>();
    RunState& r = p->run;
    p->building.Bv_Totalyta = 100;  // no base: G = 0
    r.Bv_UA(6) = 100;
    r.Kl_FtempMin(0) = 20;
    r.Kl_FtempMax(0) = 60;
    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d) {
            r.Lv_MinTempByClass(1, c, d) = 20;
            r.Lv_MaxTempByClass(1, c, d) = 26;
        }
    ScriptedRunContext ctx;
    PreTemp(p->building, p->ventilation, r, ctx);
    EXPECT_EQ(ctx.NoticeCount(), 0);
    // 10 °C: heated, balance at the minimum.
    EXPECT_FLOAT_EQ(r.Lv_BalansTemp(1, 1, 20), 20.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 1, 20), 20.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 0, 20), 20.0f);
    // Exactly on the heating balance (20 °C): free-floating at 20 °C.
    EXPECT_FLOAT_EQ(r.Lv_BalansTemp(1, 2, 40), 20.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 2, 40), 20.0f);
    // 23 °C floats; 30 °C is too warm and sits at the maximum.
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 2, 46), 23.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, -1, 46), 23.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 2, 60), 26.0f);
    EXPECT_FLOAT_EQ(r.Lv_BalansTemp(1, 2, 60), 26.0f);
}

TEST(PreTemp, RiseOutsideTheClimateCopiesTheNearestClassAndAZeroAreaIsReported) {
    auto p = std::make_unique<KD7module>();
    RunState& r = p->run;
    p->building.Bv_Totalyta = 100;
    r.Bv_UA(6) = 100;
    r.Kl_FtempMin(0) = -40;
    r.Kl_FtempMax(0) = 60;
    for (int c = -100; c <= 100; ++c)
        for (int d = 1; d <= 2; ++d) r.Lv_GainPerArea(1, 0, d, c) = c == -40 ? 4.0f : (c == 60 ? 8.0f : 1.0f);
    ScriptedRunContext ctx;
    PreTemp(p->building, p->ventilation, r, ctx);
    const float low = r.Lv_GainTempRise(1, 1, -40), high = r.Lv_GainTempRise(1, 2, 60);
    EXPECT_GT(high, low);
    EXPECT_EQ(r.Lv_GainTempRise(1, 1, -100), low);
    EXPECT_EQ(r.Lv_GainTempRise(1, 2, 100), high);

    p->building.Bv_Totalyta = 0;
    PreTemp(p->building, p->ventilation, r, ctx);
    EXPECT_EQ(ctx.NoticeCount("PreTemp_error"), 1);
}

TEST(ActiveCooling, SmoothingOfTheBalanceTemperatures) {
    // D = balance − companion at three neighbouring classes.
    struct Case { float a, m, b; bool smoothed; };
    const Case cases[] = {{-1, 0.3f, -1, true}, {-1, 0.25f, -1, false}, {-1, 0.9f, 2, false},
                          {-1, 1.1f, 2, true},  {1, -0.3f, 1, true},    {1, 0.9f, -1, false}};
    for (const auto& c : cases) {
        auto r = std::make_unique<RunState>();
        r->Kl_FtempMin(0) = 0;
        r->Kl_FtempMax(0) = 2;
        const float D[3] = {c.a, c.m, c.b};
        for (int k = 0; k <= 2; ++k)
            for (int p = 1; p <= 2; ++p) {
                r->Lv_BalansTemp(1, p, k) = 10.0f + 2.0f * k + D[k];
                r->Lv_BalansTempAlt(1, p, k) = 10.0f + 2.0f * k;
                r->Lv_BalansTempByClass(p, k) = r->Lv_BalansTemp(1, p, k);
            }
        SmoothBalanceTemps(*r);
        const float expect = c.smoothed ? (20.0f + 4.0f + c.a + c.b) / 2.0f : 12.0f + c.m;
        EXPECT_FLOAT_EQ(r->Lv_BalansTemp(1, 1, 1), expect) << c.m;
        EXPECT_FLOAT_EQ(r->Lv_BalansTemp(1, 2, 1), expect) << c.m;
        EXPECT_FLOAT_EQ(r->Lv_BalansTempByClass(2, 1), expect) << c.m;
    }
}

TEST(ActiveCooling, SupplyFanRisesByHand) {
    VentilationState v;
    v.Bv_Fantal(1) = 2.4312f;  // F = 1/1215.6 × 1000 × s × 2.4312 = 2 s
    auto& P = v.Bv_SysLossTable;
    P(1, 3, 1) = P(1, 4, 1) = 100;  // motors 100 %
    P(1, 3, 2) = P(1, 4, 2) = 50;   // fans 50 %: s = 0.5, F = 1 K
    P(1, 1, 1) = 20;
    P(1, 1, 2) = 30;
    P(1, 1, 3) = 50;
    P(1, 5, 1) = 40;
    P(1, 3, 4) = 1;  // motor in a heated room
    P(1, 3, 3) = 1;  // the fan's loss goes to the last place
    FanRises r;
    SupplyFanRises(v, 1, 1.0, r);
    EXPECT_NEAR(r.before, 0.2, 1e-6);
    EXPECT_NEAR(r.afterHX, 0.3, 1e-6);
    EXPECT_NEAR(r.loss, 0.25, 1e-6);  // (1 − 0.5) / 2
    EXPECT_NEAR(r.last, 0.5 + 0.25, 1e-6);
    EXPECT_NEAR(r.motorRoom, 0.0, 1e-6);  // motor efficiency 100 %
    EXPECT_NEAR(r.downstream, 0.4, 1e-6);
}

TEST(DailyTemperature, RecordsKeepTheirSlotAndClock) {
    auto r = std::make_unique<RunState>();
    ExpDrift d = HeldDrift(21);
    StoreTempRecord(*r, 51, 10, 2, 6, 8, -4, d);
    EXPECT_EQ(r->DayCourseSlotCode(4, 10), -4);
    EXPECT_FLOAT_EQ(r->DayCourseRecords(4, 10).startHour, 16.0f);
    EXPECT_FLOAT_EQ(r->DayCourseRecords(4, 10).duration, 8.0f);
    EXPECT_EQ(r->DayCourseRecords(4, 10).identifier, 51);
    EXPECT_FLOAT_EQ(r->DayCourseRecords(4, 10).drift(2), 99.0f);
    StoreTempRecord(*r, 0, 10, 1, 0, 10, 2, ExpDrift{});
    EXPECT_EQ(r->DayCourseRecords(2, 10).identifier, -1);
    EXPECT_FLOAT_EQ(r->DayCourseRecords(2, 10).startHour, 0.0f);
}

// A lumped store cooling through a night of 14 hours towards its free
// temperature, held by the heating at the setback once it gets there: the
// means worked by hand from T(t) = free + (from - free)·e^(-k·t).
TEST(HeldCoolDownMean, LumpedStoreAgainstHandResults) {
    struct Case {
        double from, free, held, rate, mean;
        const char* what;
    };
    const Case cases[] = {
        // Reaches 16 after ln(20/16)/0.05 = 4.463 h: (80 + 16 * 9.537) / 14.
        {20, 0, 16, 0.05, 16.6138, "reaches the setback, then held"},
        // Would reach it after 22.3 h: 20 * (1 - e^-0.14) / 0.14.
        {20, 0, 16, 0.01, 18.6632, "too heavy to reach the setback"},
        // Free temperature above the setback: 18 + 2 * (1 - e^-1.4) / 1.4.
        {20, 18, 16, 0.1, 19.0763, "floats above the setback"},
        {20, 0, 16, 100, 16.0003, "no storage to speak of"},
        {15, 0, 16, 0.05, 16.0, "already at the setback"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeldCoolDownMean(c.from, c.free, c.held, 14, c.rate), c.mean, 1e-3) << c.what;
}

// The heavier the store (the slower its rate), the warmer its night, never
// above the day's temperature nor below the setback.
TEST(HeldCoolDownMean, HeavierStoreKeepsAWarmerNight) {
    double previous = 16;
    for (double rate : {10.0, 1.0, 0.2, 0.05, 0.01, 0.002}) {
        const double mean = HeldCoolDownMean(20, 5, 16, 14, rate);
        EXPECT_GT(mean, previous) << rate;
        EXPECT_LT(mean, 20.0) << rate;
        previous = mean;
    }
}

}  // namespace
}  // namespace kd7
