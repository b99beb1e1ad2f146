// The month maxima the gains-and-maxima stage raises through the run's month
// accumulator: each month's power is the largest offered by the classes that
// have a share of the month, whatever classes offering nothing (or less)
// come before or after it; a month no class raised keeps a clean +0.
#include "simulation/yearloop/YearLoopBuildingSide.h"

#include "results/ResultNotices.h"
#include "simulation/accumulation/PartAccumulation.h"
#include "simulation/yearloop/MonthOffers.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"
#include "CountingNotices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kd7 {
namespace {

constexpr double kAir = 1.2156;  // W/m² per l/s·m² and K

using QuietNotices = test::CountingNotices;

// Two classes of the user-day type 1: -10 lies in January and February,
// -9 in February and March (equal shares), 10 hours a day part each.
struct Months {
    std::unique_ptr<KD7module> m = std::make_unique<KD7module>();
    ScriptedRunContext ctx;
    QuietNotices notices;
    MonthPartAccumulator acc{m->results, m->run, m->loads, m->climate.tables, notices};
    YearLoopSinks sinks{ctx};  // the loop's: to the accumulator
    YearLoopClass w{};

    Months() {
        auto& r = m->run;
        r.USERDAY_I = 1;
        sinks.months = &acc;
        m->building.Bv_Totalyta = 100;
        for (int t : {-10, -9}) {
            m->climate.tables.Kl_TempDistribution1(0, t) = 100;
            for (int d = 1; d <= 2; ++d) r.Kv_ClassHours(d, t) = 10;
        }
        r.Kv_MonthShareRun(1, -10) = r.Kv_MonthShareRun(2, -10) = 0.5f;
        r.Kv_MonthShareRun(2, -9) = r.Kv_MonthShareRun(3, -9) = 0.5f;
    }
    // The stage at class t, day part dp: a heating battery of `batt`, an
    // exchanger of `hx` (W/m² at a flow of 1 l/s·m²) and one loss position.
    // `kept`: the class part the loop hands the stage (null: none).
    void Class(int t, int dp, float batt, float hx, float loss, MonthClassPart* kept = nullptr) {
        auto& r = m->run;
        w = YearLoopClass{};
        w.FtempI = t;
        w.Dag_ = dp;
        w.ClassOutTemp = t / 2.0f;
        r.Bv_FlowByClass(1, dp, t) = 1;
        r.Bv_HeatParts(1, dp, t) = batt;
        r.InAirTemp_1(1, dp, t) = 0;
        r.InAirTemp_2(1, dp, t) = static_cast<float>(hx / kAir);
        r.InAirTemp_Room(1, dp, t) = 20;
        r.Bv_SupplyAirTempNeed(1, dp, t) = 20;
        w.Trans(1, dp, 3) = loss;
        w.LightPartPower(dp) = 1.5f;  // a gain the month sets take over the class hours
        sinks.classParts[1] = sinks.classParts[2] = nullptr;
        sinks.classParts[dp] = kept;
        GainsMaximaAndCoolingMachines(m->building, m->ventilation, nullptr, nullptr, r, m->results.YearResultSet,
                                      sinks, w);
    }
    float Max(int month, ResultatClass::Slot slot, int dp) {
        return m->results.MonthResultSets(1, month).UnitAt(static_cast<int>(slot))->Eff(dp);
    }
    float LossMax(int month, int dp) {
        return m->results.MonthResultSets(1, month).UnitAt(ResultatClass::TransmissionSlot(2, 3))->Eff(dp);
    }
};

using S = ResultatClass::Slot;

TEST(ClassMonthMaxima, EachMonthHoldsTheLargestPowerOfItsClassesWhateverTheOrder) {
    // Class -10 offers powers, -9 offers zeros and a negative exchanger power;
    // then the other way round. The shared month (February) takes the larger
    // either way, the month of the zero class alone stays +0.
    struct Case {
        float batt10, batt9, hx10, hx9;
    };
    for (const Case c : {Case{2.5f, 0.0f, 3.0f, -1.0f}, Case{0.0f, 2.5f, -1.0f, 3.0f}}) {
        for (bool tenFirst : {true, false}) {
            Months f;
            for (int t : tenFirst ? std::array{-10, -9} : std::array{-9, -10}) {
                const bool ten = t == -10;
                f.Class(t, 1, ten ? c.batt10 : c.batt9, ten ? c.hx10 : c.hx9, ten ? 4.0f : 0.0f);
            }
            const float batt = std::max(c.batt10, c.batt9), hx = std::max(c.hx10, c.hx9);
            const int own10 = 1, own9 = 3;  // the month of one class alone
            EXPECT_NEAR(f.Max(2, S::HeatBatt, 1), batt, 1e-6);
            EXPECT_NEAR(f.Max(2, S::HeatHX, 1), hx, 1e-5);
            EXPECT_NEAR(f.Max(own10, S::HeatBatt, 1), c.batt10, 1e-6);
            EXPECT_NEAR(f.Max(own9, S::HeatBatt, 1), c.batt9, 1e-6);
            EXPECT_NEAR(f.Max(own10, S::HeatHX, 1), std::max(c.hx10, 0.0f), 1e-5);
            EXPECT_NEAR(f.Max(own9, S::HeatHX, 1), std::max(c.hx9, 0.0f), 1e-5);
            EXPECT_NEAR(f.LossMax(own10, 1), 4.0, 1e-6);
            EXPECT_NEAR(f.LossMax(2, 1), 4.0, 1e-6);
            // Nothing but zeros and a negative power reached these: +0, sign bit clear.
            for (int month : {own10, own9}) {
                if (month == own10 ? c.batt10 == 0 : c.batt9 == 0) {
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(month, S::HeatBatt, 1)), 0u);
                }
                if ((month == own10 ? c.hx10 : c.hx9) < 0) {
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(month, S::HeatHX, 1)), 0u);
                }
            }
            EXPECT_EQ(std::bit_cast<std::uint32_t>(f.LossMax(own9, 1)), 0u);
            // The night part and the other months are not touched.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(2, S::HeatBatt, 2)), 0u);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(4, S::HeatBatt, 1)), 0u);
            // The year set takes the largest of all classes.
            EXPECT_NEAR(f.m->results.YearResultSet.HeatBatt()->Eff(1), batt, 1e-6);
            EXPECT_NEAR(f.m->results.YearResultSet.HeatHX()->Eff(1), hx, 1e-5);
        }
    }
}

TEST(ClassMonthMaxima, AStageTakesTheLoopsClassPartOnlyWhenItIsItsOwn) {
    // The loop hands the stages its class part of the class and day part. A
    // part of another class, day part, hours or sinks must not carry the
    // stage's maxima to that class's months (or leave out its own): each
    // month holds what the stage alone gives, and what it gives through its
    // own part.
    struct Kept {
        int t, dp;
        float hours;
    };
    struct Case {
        Kept kept;
        bool loopSinks;  // made on the stage's sinks (else on others, which post nowhere)
    };
    for (const Case c : {Case{{-10, 1, 10.0f}, true}, Case{{-9, 1, 10.0f}, true}, Case{{-10, 2, 10.0f}, true},
                         Case{{-10, 1, 20.0f}, true}, Case{{-10, 1, 10.0f}, false}}) {
        const Kept k = c.kept;
        SCOPED_TRACE(testing::Message() << "kept class " << k.t << ", day part " << k.dp << ", hours " << k.hours
                                        << (c.loopSinks ? "" : ", other sinks"));
        Months f;
        YearLoopSinks other{f.ctx};
        MonthClassPart kept(c.loopSinks ? f.sinks : other, k.t, k.dp, k.hours);
        f.Class(-10, 1, 2.5f, 3.0f, 4.0f, &kept);
        // Class -10 lies in January and February only.
        for (int month : {1, 2}) {
            EXPECT_NEAR(f.Max(month, S::HeatBatt, 1), 2.5, 1e-6) << "month " << month;
            EXPECT_NEAR(f.LossMax(month, 1), 4.0, 1e-6) << "month " << month;
            // 1.5 W/m² over the class's 10 hours, half of them in the month.
            EXPECT_NEAR(f.m->results.MonthResultSets(1, month).LightPart()->Ene(1), 7.5, 1e-5) << "month " << month;
        }
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(3, S::HeatBatt, 1)), 0u);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f.LossMax(3, 1)), 0u);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(1, S::HeatBatt, 2)), 0u);
    }
}

TEST(ClassMonthMaxima, EachGainPartReachesItsOwnMonthItemWhicheverWayTheSetsAreFed) {
    // Five gains of their own size: through the accumulator each month item
    // of class -10 (January and February, half the class's 10 hours each)
    // takes its own power × 5 h; through the sinks by name each name its own
    // power over the 10 hours; the year set its power × 10 h.
    struct Gain {
        const char* name;
        S slot;
        float power;
    };
    const Gain gains[] = {{"FanPart", S::FanPart, 0.5f},
                          {"AuxPart", S::AuxPart, 1.25f},
                          {"LightPart", S::LightPart, 2.0f},
                          {"PersonPart", S::PersonPart, 3.5f},
                          {"SolarPart", S::SolarPart, -0.75f}};
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "by name" : "through the accumulator");
        Months f;
        std::map<std::string, std::pair<float, float>, std::less<>> named;
        if (byName) {
            f.sinks.months = nullptr;
            f.sinks.monthPart = [&](std::string_view name, float power, float hours, int, int, int, int) {
                named[std::string(name)] = {power, hours};
            };
        }
        auto& w = f.w;
        w.FtempI = -10;
        w.Dag_ = 1;
        w.ClassOutTemp = -5;
        w.FanPartPower(1) = gains[0].power;
        w.AuxPartPower(1) = gains[1].power;
        w.LightPartPower(1) = gains[2].power;
        w.PersonPartPower(1) = gains[3].power;
        w.SolarPartPower(1) = gains[4].power;
        GainsMaximaAndCoolingMachines(f.m->building, f.m->ventilation, nullptr, nullptr, f.m->run,
                                      f.m->results.YearResultSet, f.sinks, w);
        for (const Gain& g : gains) {
            SCOPED_TRACE(g.name);
            EXPECT_NEAR(f.m->results.YearResultSet.UnitAt(static_cast<int>(g.slot))->Ene(1), g.power * 10.0, 1e-5);
            if (byName) {
                ASSERT_EQ(named.count(g.name), 1u);
                EXPECT_EQ(named[g.name].first, g.power);
                EXPECT_EQ(named[g.name].second, 10.0f);
            } else {
                for (int month : {1, 2}) {
                    EXPECT_NEAR(f.m->results.MonthResultSets(1, month).UnitAt(static_cast<int>(g.slot))->Ene(1),
                                g.power * 5.0, 1e-5)
                        << "month " << month;
                }
                EXPECT_EQ(f.m->results.MonthResultSets(1, 3).UnitAt(static_cast<int>(g.slot))->Ene(1), 0.0f);
            }
        }
    }
}

TEST(ClassMonthMaxima, TheBuildingHeatOfAClassReachesItsMonthsWhicheverWayTheSetsAreFed) {
    // A balance temperature of 15 °C at class -10 (-5 °C) and 2 W/m²K: the
    // building needs (15 + 5) × 2 = 40 W/m², its maximum and its month part
    // (no extra losses, the class above its lowest room temperature). Through
    // the accumulator January and February take 40 W/m² over half the
    // class's 10 hours each; by name the item takes 40 W/m² over 10 hours.
    for (bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "by name" : "through the accumulator");
        Months f;
        std::map<std::string, std::pair<float, float>, std::less<>> named, namedMax;
        if (byName) {
            f.sinks.months = nullptr;
            f.sinks.monthPart = [&](std::string_view name, float power, float hours, int, int, int, int) {
                named[std::string(name)] = {power, hours};
            };
            f.sinks.monthPartMax = [&](std::string_view name, float power, int, int, int, int) {
                namedMax[std::string(name)] = {power, 0.0f};
            };
        }
        auto& r = f.m->run;
        r.Lv_BalansTemp(1, 1, -10) = 15;
        r.Bv_LossPerArea(1, -10) = 2;
        r.Lv_MinTempByClass(1, -10, 1) = 0;
        auto& w = f.w;
        w.FtempI = -10;
        w.Dag_ = 1;
        w.ClassOutTemp = -5;
        MonthClassPart kept(f.sinks, -10, 1, 10.0f);
        f.sinks.classParts[1] = &kept;
        BuildingHeatAndSecondaryHeat(f.m->building, f.m->ventilation, r, r, r, f.m->results.YearResultSet, f.sinks, w);
        FanAndUserParts(f.m->building, f.m->ventilation, r, r, r, f.m->results.YearResultSet, f.sinks, w);
        EXPECT_NEAR(f.m->results.YearResultSet.BuildingHeat()->Eff(1), 40.0, 1e-5);
        EXPECT_NEAR(r.Bv_HeatParts(3, 1, -10), 40.0, 1e-5);
        if (byName) {
            ASSERT_EQ(named.count("BuildingHeat"), 1u);
            EXPECT_NEAR(named["BuildingHeat"].first, 40.0, 1e-5);
            EXPECT_EQ(named["BuildingHeat"].second, 10.0f);
            ASSERT_EQ(namedMax.count("BuildingHeat"), 1u);
            EXPECT_NEAR(namedMax["BuildingHeat"].first, 40.0, 1e-5);
        } else {
            for (int month : {1, 2}) {
                const FysikalClass* q = f.m->results.MonthResultSets(1, month).UnitAt(static_cast<int>(S::BuildingHeat));
                EXPECT_NEAR(q->Ene(1), 200.0, 1e-4) << "month " << month;
                EXPECT_NEAR(q->Eff(1), 40.0, 1e-5) << "month " << month;
            }
            const FysikalClass* march = f.m->results.MonthResultSets(1, 3).UnitAt(static_cast<int>(S::BuildingHeat));
            EXPECT_EQ(std::bit_cast<std::uint32_t>(march->Ene(1)), 0u);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(march->Eff(1)), 0u);
        }
    }
}

TEST(ClassMonthMaxima, TheFansMonthMaximumIsTheLargerOfTheirPartAndTheirPower) {
    // The fans' part (as the fan stage left it) goes to the months with its
    // maximum, and the fans' power of the class (flow × fan factor) is
    // offered as a maximum: each month of class -10 holds the larger, also
    // where the two differ (a stage called alone). The year set takes the power.
    struct Case {
        float part, flow, factor, monthMax;
    };
    for (const Case c : {Case{3.0f, 2.0f, 1.5f, 3.0f}, Case{1.0f, 2.0f, 1.5f, 3.0f}, Case{5.0f, 2.0f, 1.5f, 5.0f},
                         Case{0.0f, 2.0f, 1.5f, 3.0f}, Case{2.5f, 0.0f, 1.5f, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << ", power " << c.flow * c.factor);
        Months f;
        f.m->ventilation.Bv_Fantal(1) = c.factor;
        auto& w = f.w;
        w.FtempI = -10;
        w.Dag_ = 1;
        w.ClassOutTemp = -5;
        w.FanFlow(1) = c.flow;
        w.FanPartPower(1) = c.part;
        GainsMaximaAndCoolingMachines(f.m->building, f.m->ventilation, nullptr, nullptr, f.m->run,
                                      f.m->results.YearResultSet, f.sinks, w);
        for (int month : {1, 2}) EXPECT_EQ(f.Max(month, S::FanPart, 1), c.monthMax) << "month " << month;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(f.Max(3, S::FanPart, 1)), 0u);
        EXPECT_EQ(f.m->results.YearResultSet.FanPart()->Eff(1), c.flow * c.factor);
    }
}

}  // namespace
}  // namespace kd7
