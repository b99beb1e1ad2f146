#include "simulation/driver/HotWaterSetUp.h"
#include "simulation/yearloop/ClassStepHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace kd7 {
namespace {

DynArray<std::int16_t, 2> MonthHours() { return DynArray<std::int16_t, 2>{{{{0, 12}, {-100, 101}}}}; }

TEST(HotWaterSetUp, WholeYearPowerWhereTheClassOccurs) {
    LoadState l;
    l.QVV.Ene(0) = 8.765f;  // kWh/m² over 8765 h: 1 W/m²
    l.QVV.Ene(1) = 3.65f;
    l.QVV.Ene(2) = 5.115f;
    l.HotWaterModel.HeatToBuildingShare = 40;
    RunState r;
    for (int t = -100; t <= 100; ++t) r.Kv_ClimateClassHours(0, t) = 1;
    for (int k = 0; k <= 2; ++k) r.Kv_ClassShare(k, 4) = 2.0f;
    auto hours = MonthHours();
    for (int m = 1; m <= 12; ++m) hours(m, 4) = 10;
    HotWaterSetUp(l, hours, false, r);
    for (int k = 0; k <= 2; ++k) {
        EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(k, 0, 4), 1.0f) << k;
        EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(k, 7, 4), 1.0f);
        EXPECT_FLOAT_EQ(r.Lv_HotWaterHeatToHouse(k, 3, 4), 0.4f);
        EXPECT_EQ(r.Lv_HotWaterPower(k, 0, 5), 0.0f);  // a class that does not occur
    }
    EXPECT_FLOAT_EQ(r.Lv_MonthMeanTemp(1), 4.0f);
}

TEST(HotWaterSetUp, MonthByMonthFitsTheProfileLine) {
    LoadState l;
    l.Bl_HotWaterRealYear = 1;
    l.QVV.Ene(0) = 8.76f;
    l.HotWaterModel.HeatToBuildingShare = 100;
    // Month m lies wholly in class 4m; the profile is 10 + 0.5 × class.
    auto hours = MonthHours();
    RunState r;
    for (int m = 1; m <= 12; ++m) {
        hours(m, 4 * m) = 100;
        r.Kv_ClimateClassHours(0, 4 * m) = 1;
        l.Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)] = 10.0f + 0.5f * static_cast<float>(4 * m);
    }
    HotWaterSetUp(l, hours, true, r);
    EXPECT_NEAR(r.Lv_HotWaterFitA, 10.0f, 1e-3f);
    EXPECT_NEAR(r.Lv_HotWaterFitB, 0.5f, 1e-4f);
    EXPECT_NEAR(HotWaterTempFactor(r, 20), 20.0f, 1e-3f);
    EXPECT_NEAR(HotWaterTempFactor(r, -50), 12.0f, 1e-3f);  // held at the coldest month's mean
    EXPECT_NEAR(HotWaterTempFactor(r, 100), 34.0f, 1e-3f);  // and at the warmest
    EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(0, 5, 8), 1.0f);
    EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(0, 0, 8), 1.0f);
    EXPECT_FLOAT_EQ(r.Lv_HotWaterHeatToHouse(0, 5, 8), 1.0f);
    EXPECT_EQ(r.Lv_HotWaterPower(0, 5, 9), 0.0f);

    // Without the monthly option the profile line is not renewed.
    RunState plain;
    l.Bl_HotWaterRealYear = 0;
    HotWaterSetUp(l, hours, true, plain);
    EXPECT_EQ(plain.Lv_HotWaterFitB, 0.0f);
}

TEST(HotWaterSetUp, EqualMonthMeansAreReported) {
    LoadState l;
    auto hours = MonthHours();
    RunState r;
    r.Kv_ClimateClassHours(0, 0) = 1;
    for (int m = 1; m <= 12; ++m) hours(m, 0) = 10;
    EXPECT_THROW(FitHotWaterTempProfile(l, (MonthMeanClassTemperatures(hours, r), r)), KD7Error);
}

// A month's mean class weighs each of the climate's classes by its hours in
// the month over its share: with classes apart from one another (-40, 10 and
// 60, each of equal share, and class -39 of the climate without hours in any
// month) month m's mean class is (-40 m + 10 · 10 + 60 (12 - m)) over its 22
// hours. A month table that does not reach a class of the climate, or a
// month, is a subscript error.
TEST(HotWaterSetUp, MonthMeansWeighTheClassesOfTheClimateApartAndOutsideTheTable) {
    RunState r;
    for (int t : {-40, -39, 10, 60}) r.Kv_ClimateClassHours(0, t) = 2.0f;
    auto hours = MonthHours();
    for (int m = 1; m <= 12; ++m) {
        hours(m, -40) = static_cast<std::int16_t>(m);
        hours(m, 10) = 10;
        hours(m, 60) = static_cast<std::int16_t>(12 - m);
    }
    EXPECT_TRUE(MonthMeanClassTemperatures(hours, r));
    for (int m = 1; m <= 12; ++m) EXPECT_NEAR(r.Lv_MonthMeanTemp(m), (820.0 - 100.0 * m) / 22.0, 1e-4) << m;

    DynArray<std::int16_t, 2> narrow{{{{0, 12}, {-30, 101}}}};
    DynArray<std::int16_t, 2> fewMonths{{{{0, 11}, {-100, 101}}}};
    for (const auto* table : {&narrow, &fewMonths}) {
        RunState s;
        for (int t : {-40, 10}) s.Kv_ClimateClassHours(0, t) = 1.0f;
        EXPECT_THROW(MonthMeanClassTemperatures(*table, s), RangeError);
    }
}

// A set-up writes only the classes where a day part occurs; whatever an
// earlier set-up wrote elsewhere (a wider, a shifted, a whole-year or a
// month-by-month one, one whose negative share leaves -0 in the classes
// that do not occur) is cleared: the tables are bit for bit those a new run
// state gets.
TEST(HotWaterSetUp, AnEarlierSetUpLeavesNothingOutsideTheClassesThatOccur) {
    struct SetUp {
        bool monthly;
        float share;
        int lo, hi;  // the classes that occur (none when lo > hi)
    };
    struct Case {
        SetUp earlier, later;
    };
    const Case cases[] = {
        {{false, 40, -60, 40}, {false, 40, -10, 20}},   // narrower inside
        {{false, 40, -60, -30}, {false, 30, 10, 40}},   // disjoint
        {{false, 40, 0, 20}, {false, 40, -80, 90}},     // wider
        {{true, 40, -60, 40}, {false, 40, -10, 20}},    // month by month, then the whole year
        {{false, 40, -30, 30}, {true, 40, -10, 20}},    // and the other way round
        {{false, -20, -30, 30}, {false, 40, -10, 20}},  // -0 where no class occurs, then +0
        {{false, 40, -30, 30}, {false, -20, -10, 20}},  // and the other way round
        {{false, 40, -30, 30}, {false, 40, 1, 0}},      // then no class at all
    };
    auto run = [](RunState& r, const SetUp& s) {
        LoadState l;
        l.Bl_HotWaterRealYear = s.monthly ? 1 : 0;
        l.QVV.Ene(0) = 8.765f;
        l.QVV.Ene(1) = 3.65f;
        l.QVV.Ene(2) = 5.115f;
        l.HotWaterModel.HeatToBuildingShare = s.share;
        auto hours = MonthHours();
        r.Kv_ClassShare.fill(0.0f);
        r.Kv_ClimateClassHours.fill(0.0f);
        // Day parts occur over parts of the span: the day in its lower half,
        // the night in its upper half.
        const int mid = (s.lo + s.hi) / 2;
        for (int t = s.lo; t <= s.hi; ++t) {
            r.Kv_ClassShare(0, t) = r.Kv_ClimateClassHours(0, t) = 0.5f;
            if (t <= mid) r.Kv_ClassShare(1, t) = r.Kv_ClimateClassHours(1, t) = 0.25f;
            if (t >= mid) r.Kv_ClassShare(2, t) = r.Kv_ClimateClassHours(2, t) = 0.25f;
        }
        // Month m mostly in its own class, so the month means differ.
        if (s.lo <= s.hi)
            for (int m = 1; m <= 12; ++m) {
                for (int t = s.lo; t <= s.hi; ++t) hours(m, t) = 1;
                hours(m, s.lo + (m - 1) * (s.hi - s.lo) / 11) = 100;
                l.Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)] = 4.0f + static_cast<float>(m);
            }
        HotWaterSetUp(l, hours, true, r);
    };
    constexpr std::size_t kBytes = 3 * 13 * 201 * sizeof(float);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlier.lo << ".." << c.earlier.hi << " then " << c.later.lo << ".."
                                        << c.later.hi << (c.later.monthly ? " by month" : ""));
        auto kept = std::make_unique<RunState>();
        run(*kept, c.earlier);
        run(*kept, c.later);
        auto fresh = std::make_unique<RunState>();
        run(*fresh, c.later);
        EXPECT_EQ(std::memcmp(&kept->Lv_HotWaterPower(0, 0, -100), &fresh->Lv_HotWaterPower(0, 0, -100), kBytes), 0);
        EXPECT_EQ(std::memcmp(&kept->Lv_HotWaterHeatToHouse(0, 0, -100), &fresh->Lv_HotWaterHeatToHouse(0, 0, -100),
                              kBytes),
                  0);
        // By hand: the day's power where the day occurs, nothing elsewhere.
        for (int t = -100; t <= 100; ++t) {
            const bool occurs = t >= c.later.lo && t <= c.later.hi;
            const double power = c.later.monthly ? 8.765 / 8.76 : 1.0;  // W/m² over the day part's hours
            EXPECT_NEAR(fresh->Lv_HotWaterPower(0, 6, t), occurs ? power : 0.0, 1e-6) << t;
        }
    }
}

}  // namespace
}  // namespace kd7
