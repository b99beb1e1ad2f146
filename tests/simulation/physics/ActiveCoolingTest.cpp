// Active cooling through the driver on a small building in a shipped climate:
// the steps PreTemp and ActiveCooling fill the class tables of every class;
// water-borne cooling holds the maximum indoor temperature, a CAV system
// with large gains does not, and the frequency table shows those hours.
#include "simulation/physics/ActiveCooling.h"
#include "simulation/physics/DailyTemperature.h"
#include "simulation/physics/FanFlows.h"
#include "simulation/physics/SupplyAirPhysics.h"
#include "simulation/driver/Driver.h"

#include "base/ClassConversion.h"
#include "climate/sites/LoadClimateBySite.h"

#include "SmallBuilding.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

namespace kd7 {
namespace {

std::filesystem::path ShippedClimateFolder() {
    return std::filesystem::path(KD7_TEST_DATA_DIR).parent_path().parent_path() / "data" / "climate";
}

// A box of 10 × 10 m on two storeys in climate site 1, with a CAV system.
std::unique_ptr<KD7module> Project(int system) {
    auto p = std::make_unique<KD7module>();
    ScriptedUserDialogs ui;
    ClimateLoadContext cctx(ui);
    cctx.climateDir = ShippedClimateFolder();
    p->climate.tables.Kl_SiteNr = 1;
    EXPECT_TRUE(LoadClimateBySite(p->climate.tables, cctx, 1));
    BuildingInput& b = p->building;
    test::FillSmallBuilding(b);
    b.Lv_MaxStoreEffekt = 500000;
    auto& v = p->ventilation;
    for (int u = 1; u <= 2; ++u) {
        v.Bv_Systemval(u) = static_cast<int16_t>(system);
        v.Lv_MinTillatenTemp(u, 1) = v.Lv_MinTillatenTemp(u, 2) = 20;
        v.Lv_MaxTillatenTemp(u, 1) = v.Lv_MaxTillatenTemp(u, 2) = 26;
        v.Lv_BörTemp(u, 1) = v.Lv_BörTemp(u, 2) = 21;
        v.Bv_Verkningsgrad(u) = 60;
        v.Bv_HygienFlow(u, 1) = v.Bv_HygienFlow(u, 2) = 0.35f;
        v.Bv_SupplyAirFlow_Max(u) = 1.2f;
        v.Bv_SupplyAirTemp_high(u) = 20;
        v.Bv_SupplyAirTemp_low(u) = 16;
        v.Bv_NightFan(u) = 1;
    }
    return p;
}

// Gains of `gain` W/m² in every class and day part, put in before PreTemp
// (no step of the driver fills them yet).
class GainSteps : public DriverSteps {
public:
    explicit GainSteps(float g) : gain(g) {}
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::PreTemp)
            for (int d = 1; d <= 2; ++d)
                for (int c = -100; c <= 100; ++c) f.run.Lv_GainPerArea(f.run.USERDAY_I, 0, d, c) = gain;
        DriverSteps::Run(step, f);
        if (step == DriverStep::ActiveCooling) after = f.run;
    }
    float gain;
    RunState after;
};

struct Outcome {
    std::unique_ptr<KD7module> p;
    std::unique_ptr<GainSteps> steps;
    ScriptedRunContext ctx;
};

std::unique_ptr<Outcome> RunWith(int system, float gain) {
    auto o = std::make_unique<Outcome>();
    o->p = Project(system);
    o->steps = std::make_unique<GainSteps>(gain);
    EXPECT_TRUE(D____M_A_I_N(*o->p, o->ctx, {}, o->steps.get()).ok);
    return o;
}

double HoursAbove(const RunState& r, int row, float temp) {
    double h = 0;
    for (int k = TempToClass(temp) + 1; k <= 100; ++k) h += r.Lv_IndoorTempFreq(1, row, k);
    return h;
}

TEST(ActiveCooling, ADefaultRunFillsEveryClassAndTheFrequenciesAddUpToTheHours) {
    auto o = RunWith(1, 5);
    const RunState& r = o->steps->after;
    // The small project has no heat-supply unit, so the year loop says the heat is uncovered; nothing else.
    EXPECT_EQ(o->ctx.NoticeCount() - o->ctx.NoticeCount("UncoveredHeat"), 0);
    EXPECT_TRUE(DriverStepConnected(DriverStep::PreTemp));
    EXPECT_TRUE(DriverStepConnected(DriverStep::ActiveCooling));
    ASSERT_GT(r.Kv_PartHours(1), 0);
    for (int d = 1; d <= 2; ++d) {
        double sum = 0;
        for (int k = -100; k <= 100; ++k) sum += r.Lv_IndoorTempFreq(1, d, k);
        EXPECT_NEAR(sum, r.Kv_PartHours(d), 0.01 * r.Kv_PartHours(d)) << d;
    }
    for (int c = -100; c <= 100; ++c) {
        for (int row = -1; row <= 2; ++row) {
            EXPECT_TRUE(std::isfinite(r.ReturnTemp_Room(1, row, c))) << c;
            EXPECT_GE(r.ReturnTemp_Room(1, row, c), 20.0f - 1e-3f) << c << " row " << row;
        }
        if (c >= r.Kl_FtempMin(0) && c <= r.Kl_FtempMax(0)) {
            EXPECT_GE(r.ReturnTemp_Room(1, 0, c) + 1e-3f, r.ReturnTemp_Room(1, -1, c)) << c;
        }
        EXPECT_TRUE(std::isfinite(r.Lv_BalansTemp(1, 1, c))) << c;
        EXPECT_GE(r.CoolingPassesByClass(c), 0);
        EXPECT_LE(r.CoolingPassesByClass(c), kMaxCoolingPasses);
    }
    // The run's storage figure was raised; the project's stays.
    EXPECT_EQ(r.Lv_MaxStoreEffektRun, 500000.0f);
    EXPECT_EQ(o->p->building.Lv_MaxStoreEffekt, 500000.0f);
    EXPECT_EQ(r.Bv_ForcedNightCool_ONRun(1), 51.0f);
}

TEST(ActiveCooling, WaterBorneCoolingHoldsTheMaximum) {
    auto o = RunWith(3, 40);
    const RunState& r = o->steps->after;
    for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c)
        for (int row = 0; row <= 2; ++row) EXPECT_LE(r.ReturnTemp_Room(1, row, c), 26.0f + 1e-3f) << c << " row " << row;
    EXPECT_EQ(HoursAbove(r, 1, 26.0f), 0.0);
}

TEST(ActiveCooling, WithoutCoolingLargeGainsRiseAboveTheMaximum) {
    auto o = RunWith(1, 40);
    const RunState& r = o->steps->after;
    float warmest = -999;
    for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) warmest = std::max(warmest, r.ReturnTemp_Room(1, 1, c));
    EXPECT_GT(warmest, 26.0f);
    EXPECT_GT(HoursAbove(r, 1, 26.0f), 0.0);
}

TEST(ActiveCooling, WithoutASystemTheRoomStaysBetweenItsMinimumAndTheSetPoint) {
    // Large gains: every class floats above the set point and is held at it.
    auto warm = RunWith(0, 40);
    const RunState& r = warm->steps->after;
    for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) {
        EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 1, c), 21.0f) << c;
        EXPECT_FLOAT_EQ(r.ReturnTemp_Room(1, 2, c), 21.0f) << c;
    }
    // No gains: the cold classes sit at the minimum.
    auto cold = RunWith(0, 0);
    const RunState& k = cold->steps->after;
    EXPECT_FLOAT_EQ(k.ReturnTemp_Room(1, 1, k.Kl_FtempMin(0)), 20.0f);
    EXPECT_FLOAT_EQ(k.ReturnTemp_Room(1, 2, k.Kl_FtempMin(0)), 20.0f);
}

TEST(ActiveCooling, AStopRequestEndsTheCalculation) {
    auto p = Project(1);
    ScriptedRunContext ctx;
    class StopAtCooling : public DriverSteps {
    public:
        explicit StopAtCooling(RunContext& c) : ctx(c) {}
        void Run(DriverStep step, RunFrame& f) override {
            if (step == DriverStep::ActiveCooling) ctx.RequestStop();
            DriverSteps::Run(step, f);
        }
        RunContext& ctx;
    } steps(ctx);
    const RunOutcome out = D____M_A_I_N(*p, ctx, {}, &steps);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.step, "ActiveCooling");
    EXPECT_FALSE(p->results.ResultsCurrent);
}

TEST(ActiveCooling, OneSimulationModePassesEachClassOnce) {
    auto p = Project(1);
    DriverArguments args;
    args.options.Pl_RealSimMode = 2;
    GainSteps steps(5);
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(*p, ctx, args, &steps).ok);
    for (int c = steps.after.Kl_FtempMin(0); c <= steps.after.Kl_FtempMax(0); ++c)
        EXPECT_EQ(steps.after.CoolingPassesByClass(c), 1) << c;
}

TEST(ActiveCooling, AClassFarFromItsLossTemperatureStopsAtFiftyPasses) {
    // The loss temperatures move 0.5 K a pass: 60 K away needs 120 passes.
    class FarLossTemps : public GainSteps {
    public:
        FarLossTemps() : GainSteps(5) {}
        void Run(DriverStep step, RunFrame& f) override {
            if (step == DriverStep::ActiveCooling) f.run.Lv_LossCoefTemp(0) = f.run.Lv_LossCoefTemp(1) = -40;
            GainSteps::Run(step, f);
        }
    } steps;
    auto p = Project(1);
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(*p, ctx, {}, &steps).ok);
    const RunState& r = steps.after;
    EXPECT_EQ(r.CoolingPassesByClass(r.Kl_FtempMin(0)), kMaxCoolingPasses);
    // The next class starts from the temperatures the first one ended with.
    EXPECT_LT(r.CoolingPassesByClass(r.Kl_FtempMin(0) + 1), kMaxCoolingPasses);
}


// Active cooling leaves the day parts' flows to the daily model that follows
// the supply air: for every system type the model knows, a class ends the
// same to the bit whether the supply air recorded its flows first or a
// stale (NaN) record stood there.
TEST(ActiveCooling, TheDailyModelRecordsTheFlowsTheSupplyAirLeavesToIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int system = 0; system <= 3; ++system) {
        for (float gain : {5.0f, 40.0f}) {
            auto o = RunWith(system, gain);
            const RunState& after = o->steps->after;
            const BuildingInput& b = o->p->building;
            const RoomBalanceExtras extras;
            const int first = after.Kl_FtempMin(0), last = after.Kl_FtempMax(0);
            for (int c : {first, (first + last) / 2, last}) {
                auto full = std::make_unique<RunState>(after), left = std::make_unique<RunState>(after);
                const double mean = (10.0 * after.Kv_ClassTemp(1, c) + 14.0 * after.Kv_ClassTemp(2, c)) / 24;
                ScriptedRunContext ctx;
                const ClassPhysics pf{b, o->p->ventilation, extras, *full}, pl{b, o->p->ventilation, extras, *left};
                SupplyAirCalc(pf, c);
                CavVavModel(pf, ctx, b.Bl_StorageInputMode, c, mean);
                left->Bv_DayPartFlowUsed(0) = left->Bv_DayPartFlowUsed(1) = nan;
                SupplyAirCalc(pl, c, false);
                CavVavModel(pl, ctx, b.Bl_StorageInputMode, c, mean);
                EXPECT_EQ(ctx.NoticeCount(), 0);
                EXPECT_TRUE(*full == *left) << "system " << system << " gain " << gain << " class " << c;
            }
            // A leakage too large for single precision fails the supply air
            // whether it records the flows or not.
            BuildingInput leaky = b;
            leaky.Bv_Leaking = 10;
            leaky.Bv_VOLYM = 3e38f;
            auto state = std::make_unique<RunState>(after);
            const ClassPhysics q{leaky, o->p->ventilation, extras, *state};
            EXPECT_ANY_THROW(SupplyAirCalc(q, last)) << system;
            EXPECT_ANY_THROW(SupplyAirCalc(q, last, false)) << system;
        }
    }
}

// Temperature-dependent person heat (4 W/m² in each part, 40 W/m² of day
// gains, none at night, set point 25 °C, minimum 20 °C). A part whose room is
// at 20 °C at its first pass starts no iteration and keeps its gains, even
// when the other part or the loss temperatures pass the class again: its
// share was never taken, so there is nothing to converge (reading another
// class's or an unset share would write 0 as the night's person heat).
// The started day, by hand: pass 1 takes R = P/2 = 2 from the total only
// (40 − 2 = 38, person 4); a second pass halves the step, R = 2 − 1 = 1
// (39 and 3). Both parts at 25 °C converge to R = (25 − 20)·4/13 = 1.538
// within the bisection's 0.01.
TEST(ActiveCooling, APartThatStartedNoPersonIterationKeepsItsGains) {
    class DayGains : public DriverSteps {
    public:
        void Run(DriverStep step, RunFrame& f) override {
            if (step == DriverStep::PreTemp)
                for (int c = -100; c <= 100; ++c) {
                    const int u = f.run.USERDAY_I;
                    f.run.Lv_GainPerArea(u, 0, 1, c) = 40;
                    f.run.Lv_GainPerArea(u, 0, 2, c) = 0;
                    f.run.Lv_GainPerArea(u, 2, 1, c) = f.run.Lv_GainPerArea(u, 2, 2, c) = 4;
                }
            DriverSteps::Run(step, f);
            if (step == DriverStep::ActiveCooling) after = f.run;
        }
        RunState after;
    };
    auto p = Project(0);
    p->loads.Ll_PersonVariated = 1;
    for (int u = 1; u <= 2; ++u) p->ventilation.Lv_BörTemp(u, 1) = p->ventilation.Lv_BörTemp(u, 2) = 25;
    auto steps = std::make_unique<DayGains>();
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(*p, ctx, {}, steps.get()).ok);
    const RunState& r = steps->after;
    int coldNights = 0, twoPasses = 0, bothWarm = 0;
    for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) {
        const float day = r.ReturnTemp_Room(1, 1, c), night = r.ReturnTemp_Room(1, 2, c);
        if (night <= 20.0f) {
            ++coldNights;
            EXPECT_EQ(r.Lv_GainPerArea(1, 0, 2, c), 0.0f) << c;
            EXPECT_EQ(r.Lv_GainPerArea(1, 2, 2, c), 4.0f) << c;
            const float total = r.Lv_GainPerArea(1, 0, 1, c), person = r.Lv_GainPerArea(1, 2, 1, c);
            const bool onePass = total == 38.0f && person == 4.0f, second = total == 39.0f && person == 3.0f;
            EXPECT_TRUE(onePass || second) << c << ": " << total << ", " << person;
            twoPasses += second;
        } else if (day == 25.0f && night == 25.0f) {
            ++bothWarm;
            const double share = (25.0 - 20.0) * 4 / 13;
            for (int d = 1; d <= 2; ++d) {
                EXPECT_NEAR(r.Lv_GainPerArea(1, 2, d, c), 4 - share, 0.01) << c << " part " << d;
                EXPECT_NEAR(r.Lv_GainPerArea(1, 0, d, c), (d == 1 ? 40 : 0) - share, 0.01) << c << " part " << d;
            }
        }
    }
    // The climate has cold classes passed twice with the night unstarted,
    // and a warm one where both parts converge.
    EXPECT_GT(twoPasses, 0);
    EXPECT_GT(coldNights, twoPasses);
    EXPECT_GT(bothWarm, 0);
}

// A store that starts the night already at the temperature the highest flow
// would bring it to, above the set point, does not drift: it stays there the
// whole night at that flow (regime 10) and never reaches the set point. By
// hand: the drift from Tmax toward Thigh = Tmax covers all 14 night hours
// (day clock 10 to 24) and its mean is Tmax itself. Taking its zero drift
// time as the moment the set point is reached would instead book the night
// at the lower flow from hour 0 (regime 9, a first segment of no length).
TEST(ActiveCooling, AStoreAlreadyAtItsHighFlowTemperatureStaysThereAllNight) {
    struct Case {
        int system;
        float gain;
    };
    for (const Case k : {Case{2, 5}, Case{3, 10}, Case{3, 40}}) {
        auto o = RunWith(k.system, k.gain);
        const RunState& r = o->steps->after;
        const int u = r.USERDAY_I;
        int still = 0;
        for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) {
            const DayCourseRecord& d = r.DayCourseRecords(3, c);
            const float upper = d.drift(3), lower = d.drift(4), stop = d.drift(5);
            if (d.identifier != 19 || upper > lower || upper <= stop) continue;
            ++still;
            const std::string at = "system " + std::to_string(k.system) + " gain " + std::to_string(k.gain) +
                                   " class " + std::to_string(c);
            EXPECT_EQ(r.ReturnTemp_Room(u, -2, c), 10.0f) << at;
            EXPECT_EQ(r.DayCourseSlotCode(3, c), -3) << at;
            EXPECT_EQ(d.startHour, 10.0f) << at;
            EXPECT_EQ(d.duration, 14.0f) << at;
            EXPECT_EQ(d.drift(6), upper) << at;
            EXPECT_EQ(d.drift(8), upper) << at;
            EXPECT_EQ(r.Bv_FlowLevelHours(2, c, 0), 14.0f) << at;
            EXPECT_NEAR(r.ReturnTemp_Room(u, 2, c), upper, 1e-4) << at;
        }
        EXPECT_GT(still, 0) << "system " << k.system << " gain " << k.gain;
    }
}

// A system with water-borne cooling: the year loop's set-up works out no
// class's fan flow share ahead of the class loop. Working it out for day
// part 1 at every class of the climate just before the year loop (with the
// class's supply-air and outdoor temperatures) writes the classes' flow
// cases, yet every result of the calculation stays the same bit for bit:
// the class loop forms each class's flow itself.
TEST(ActiveCooling, AWaterBorneSystemsFlowShareAheadOfTheYearLoopChangesNoResult) {
    class ShareFirst : public DriverSteps {
    public:
        void Run(DriverStep step, RunFrame& f) override {
            if (step == DriverStep::PreTemp)
                for (int d = 1; d <= 2; ++d)
                    for (int c = -100; c <= 100; ++c) f.run.Lv_GainPerArea(f.run.USERDAY_I, 0, d, c) = 20;
            if (step == DriverStep::YearLoop && share) {
                const RoomBalanceExtras extras;
                const ClassPhysics phys{f.input.building, f.vent, extras, f.run};
                const int u = f.run.USERDAY_I;
                for (int t = f.run.Kl_FtempMin(0); t <= f.run.Kl_FtempMax(0); ++t) {
                    const float before = f.run.Bv_FlowCaseByClass(t);
                    CalcFanFlowShare(phys, f.run.InAirTemp_Room(u, 1, t), f.run.Kv_ClassTemp(1, t), t, 1, f.ctx);
                    written += f.run.Bv_FlowCaseByClass(t) != before;
                }
            }
            DriverSteps::Run(step, f);
        }
        bool share = false;
        int written = 0;
    };
    auto plain = Project(3), shared = Project(3);
    ShareFirst a, b;
    b.share = true;
    ScriptedRunContext ca, cb;
    ASSERT_TRUE(D____M_A_I_N(*plain, ca, {}, &a).ok);
    ASSERT_TRUE(D____M_A_I_N(*shared, cb, {}, &b).ok);
    EXPECT_GT(b.written, 0);
    EXPECT_EQ(ca.NoticeCount(), cb.NoticeCount());
    EXPECT_TRUE(plain->results == shared->results);
    EXPECT_TRUE(plain->results.YearResultSet == shared->results.YearResultSet);
    // A calculation with results to compare: the year's building heat.
    EXPECT_GT(plain->results.YearResultSet.BuildingHeat()->Ene(0), 1000.0f);
}

// A night that starts at or below its free temperature, above the minimum,
// does not cool (the drift reports a time of −1, no time at all): it is at
// its free temperature all 14 hours, so by hand its mean is that temperature,
// and no early stop is booked. Taking the −1 as the stop's time would book −1 hours
// at the upper flow and a held segment from hour 9 of the model's clock.
TEST(ActiveCooling, ANightThatDoesNotDriftBooksNoNegativeTime) {
    struct Case {
        int system;
        float gain;
    };
    for (const Case k : {Case{1, 0}, Case{1, 5}, Case{3, 20}}) {
        auto o = RunWith(k.system, k.gain);
        const RunState& r = o->steps->after;
        const int u = r.USERDAY_I;
        int still = 0;
        for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) {
            const DayCourseRecord& d = r.DayCourseRecords(3, c);
            if ((d.identifier != 7 && d.identifier != 21) || d.drift(7) >= 0) continue;
            ++still;
            const std::string at = "system " + std::to_string(k.system) + " gain " + std::to_string(k.gain) +
                                   " class " + std::to_string(c);
            const float free = d.drift(4);
            EXPECT_LE(d.drift(3), free) << at;
            EXPECT_EQ(d.startHour, 10.0f) << at;
            EXPECT_EQ(d.duration, 14.0f) << at;
            EXPECT_EQ(d.drift(8), free) << at;
            EXPECT_GE(r.Bv_HighFlowHours(2, c), 0.0f) << at;
            EXPECT_LE(r.Bv_HighFlowHours(2, c), 14.0f) << at;
            const DayCourseRecord& rest = r.DayCourseRecords(4, c);
            EXPECT_NE(rest.identifier, 71) << at;
            EXPECT_NE(rest.identifier, 221) << at;
            EXPECT_NEAR(r.ReturnTemp_Room(u, 2, c), free, 1e-4) << at;
        }
        EXPECT_GT(still, 0) << "system " << k.system << " gain " << k.gain;
    }
}

}  // namespace
}  // namespace kd7
