#include "platform/Errors.h"
#include "simulation/accumulation/MonthResults.h"
#include "simulation/accumulation/PartAccumulation.h"
#include "simulation/accumulation/PartValues.h"
#include "simulation/accumulation/YearResultDetail.h"
#include "CountingNotices.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace kd7 {
namespace {

using QuietNotices = test::CountingNotices;

// ---- monthly part accumulation ----

struct AccumulationFixture : ::testing::Test {
    ResultState results;
    RunState run;
    LoadState loads;
    ClimateTables tables;
    QuietNotices notices;
    static constexpr int kClass = -10;

    AccumulationFixture() {
        run.USERDAY_I = 1;
        // Class -10 lies in January (0.5), February (0.3) and December (0.2).
        run.Kv_MonthShareRun(1, kClass) = 0.5f;
        run.Kv_MonthShareRun(2, kClass) = 0.3f;
        run.Kv_MonthShareRun(12, kClass) = 0.2f;
        tables.Kl_TempDistribution1(0, kClass) = 40;
        loads.Ll_MonthFlags(1) = 0;
        for (int c = 0; c <= 10; ++c)
            for (int m = 1; m <= 12; ++m) loads.Lv_MonthFraction(c, m) = 1.0f;
    }
    MonthPartAccumulator Accumulator() { return {results, run, loads, tables, notices}; }
    float MonthEnergy(std::string_view item, int m, int p = 1) {
        return results.MonthResultSets(1, m).Unit(item, 0, 0, notices)->Ene(p);
    }
};

TEST_F(AccumulationFixture, MonthsAddUpToTheClassEnergyByTheirShares) {
    Accumulator().AddToPart("HeatBatt", 4.0, 100.0, kClass, 1);
    // 4 W/m² × 100 h = 400 Wh/m² over the months, by 0.5 / 0.3 / 0.2.
    EXPECT_FLOAT_EQ(MonthEnergy("HeatBatt", 1), 200.0f);
    EXPECT_FLOAT_EQ(MonthEnergy("HeatBatt", 2), 120.0f);
    EXPECT_FLOAT_EQ(MonthEnergy("HeatBatt", 12), 80.0f);
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += MonthEnergy("HeatBatt", m);
    EXPECT_NEAR(sum, 400.0, 1e-3);
    // A month without a share of the class is untouched.
    EXPECT_EQ(MonthEnergy("HeatBatt", 6), 0.0f);
    EXPECT_EQ(results.MonthResultSets(1, 6).HeatBatt()->Eff(1), 0.0f);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).HeatBatt()->Eff(1), 4.0f);
    // The night part is another period.
    EXPECT_EQ(MonthEnergy("HeatBatt", 1, 2), 0.0f);
}

TEST_F(AccumulationFixture, NegativePowerLowersTheEnergyAndNeverRaisesTheMaximum) {
    auto a = Accumulator();
    a.AddToPart("CoolCh", 2.0, 10.0, kClass, 2);
    a.AddToPart("CoolCh", -5.0, 10.0, kClass, 2);
    EXPECT_FLOAT_EQ(MonthEnergy("CoolCh", 1, 2), (20.0f - 50.0f) * 0.5f);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).CoolCh()->Eff(2), 2.0f);
}

TEST_F(AccumulationFixture, MonthlyOperatingTimesWeightTheUserParts) {
    loads.Ll_MonthFlags(1) = 1;
    loads.Lv_MonthFraction(1, 1) = 0.25f;  // lighting in January
    run.Lv_MonthFractionMean(0) = 1.0f;     // the building runs all year
    auto a = Accumulator();
    a.AddToPart("LightPart", 2.0, 100.0, kClass, 1);
    a.AddToPart("FanPart", 2.0, 100.0, kClass, 1);
    EXPECT_FLOAT_EQ(MonthEnergy("LightPart", 1), 2.0f * 100.0f * 0.25f * 0.5f);
    EXPECT_FLOAT_EQ(MonthEnergy("FanPart", 1), 2.0f * 100.0f * 0.5f);
}

TEST_F(AccumulationFixture, BuildingPartTimeWeightsTheYearHoursNotTheHoursPassed) {
    loads.Ll_MonthFlags(1) = 1;
    loads.Lv_MonthFraction(0, 2) = 0.5f;
    run.Lv_MonthFractionMean(0) = 0.9f;
    run.Kv_ClimateClassHours(1, kClass) = 60.0f;
    Accumulator().AddToPart("FanPart", 3.0, 12345.0, kClass, 1);
    EXPECT_FLOAT_EQ(MonthEnergy("FanPart", 2), 3.0f * 60.0f * 0.5f * 0.3f);
    EXPECT_FLOAT_EQ(MonthEnergy("FanPart", 1), 3.0f * 60.0f * 1.0f * 0.5f);
}

TEST_F(AccumulationFixture, MaximaAndCostsOnlyForClassesWithClimateHours) {
    auto a = Accumulator();
    results.MonthResultSets(1, 1).CoolMachEl()->KostEne(1, 10.0);
    a.SetPartMax("BuildingHeat", 7.0, kClass, 1);
    a.CalcPartCost("CoolMachEl", 0.5, kClass, 1);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).BuildingHeat()->Eff(1), 7.0f);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).CoolMachEl()->KostEne(1), 5.0f);
    tables.Kl_TempDistribution1(0, kClass) = 0;
    a.SetPartMax("BuildingHeat", 9.0, kClass, 1);
    a.CalcPartCost("CoolMachEl", 0.5, kClass, 1);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).BuildingHeat()->Eff(1), 7.0f);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).CoolMachEl()->KostEne(1), 5.0f);
}

TEST_F(AccumulationFixture, TablePartsAndUnknownNames) {
    auto a = Accumulator();
    a.AddToPart("Transmission", 1.0, 10.0, kClass, 1, 1, 7);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).Transmission(1, 7)->Ene(1), 5.0f);
    a.AddToPart("NoSuchPart", 1.0, 10.0, kClass, 1);
    EXPECT_GT(notices.count, 0);
}

TEST_F(AccumulationFixture, EachClassTakesItsOwnMonthsWhenTheClassesAlternate) {
    // Class 5 lies in May (0.6) and September (0.4).
    run.Kv_MonthShareRun(5, 5) = 0.6f;
    run.Kv_MonthShareRun(9, 5) = 0.4f;
    tables.Kl_TempDistribution1(0, 5) = 20;
    const int slot = ResultatClass::UnitSlotOf("HeatBatt", 0, 0);
    auto a = Accumulator();
    a.AddToSlot(slot, 2.0, 10.0, kClass, 1);   // 20 Wh/m²: Jan 10, Feb 6, Dec 4
    a.AddToPart("HeatBatt", 1.0, 50.0, 5, 1);  // 50 Wh/m²: May 30, Sep 20
    a.AddToSlot(slot, 3.0, 10.0, kClass, 1);   // 30 Wh/m²: Jan 15, Feb 9, Dec 6
    a.SetSlotMax(slot, 8.0, 5, 1);
    const float want[13] = {0, 25, 15, 0, 0, 30, 0, 0, 0, 20, 0, 0, 10};
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(MonthEnergy("HeatBatt", m), want[m]) << "month " << m;
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).HeatBatt()->Eff(1), 3.0f);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 5).HeatBatt()->Eff(1), 8.0f);
    EXPECT_EQ(results.MonthResultSets(1, 2).HeatBatt()->Eff(1), 3.0f);
    // A class without a month adds nothing, and a bad index is not even
    // looked up for it; for a class with months it is an error.
    EXPECT_NO_THROW(a.AddToPart("Transmission", 1.0, 10.0, 40, 1, 99, 0));
    EXPECT_THROW(a.AddToPart("Transmission", 1.0, 10.0, kClass, 1, 99, 0), RangeError);
}

TEST_F(AccumulationFixture, AnItemTheSetDoesNotHoldTakesNothingByNameAsBySlot) {
    // A set holds the first two ventilation accounts only.
    auto a = Accumulator();
    a.AddToPart("Vent", 1.0, 10.0, kClass, 1, 3, 0);
    a.SetPartMax("Vent", 1.0, kClass, 1, 3, 0);
    a.CalcPartCost("Vent", 2.0, kClass, 1, 3, 0);
    a.AddToSlot(ResultatClass::UnitSlotOf("Vent", 3, 0), 1.0, 10.0, kClass, 1);
    loads.Ll_MonthFlags(1) = 1;
    run.Lv_MonthFractionMean(0) = 1.0f;
    a.AddToPart("Vent", 1.0, 10.0, kClass, 1, 3, 0);
    EXPECT_EQ(results.MonthResultSets(1, 1).Unit("Vent", 3, 0, notices), nullptr);
    EXPECT_EQ(notices.count, 0);
    a.AddToPart("Vent", 1.0, 10.0, kClass, 1, 2, 0);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 1).Vent(2)->Ene(1), 5.0f);
}

TEST_F(AccumulationFixture, AClassPartAddsAsOneCallPerItem) {
    // The year loop hands a class's items to a class part; every way a single
    // call can go must give the same month sets, bit for bit.
    const int heat = static_cast<int>(ResultatClass::Slot::HeatBatt);
    const int cool = static_cast<int>(ResultatClass::Slot::CoolCh);
    const int trans = ResultatClass::TransmissionSlot(1, 7);
    const int absent = ResultatClass::VentSlot(3);  // a set holds Vent 0..2 only
    // Class 5 lies in May and September but has no climate hours (no maxima);
    // class 40 lies in no month.
    run.Kv_MonthShareRun(5, 5) = 0.6f;
    run.Kv_MonthShareRun(9, 5) = 0.4f;
    run.Kv_ClimateClassHours(1, kClass) = 60.0f;
    run.Kv_ClimateClassHours(2, kClass) = 70.0f;
    loads.Lv_MonthFraction(0, 2) = 0.5f;
    loads.Lv_MonthFraction(4, 1) = 0.25f;  // the solar part in January
    const int solar = static_cast<int>(ResultatClass::Slot::SolarPart);
    struct Way {
        const char* what;
        int16_t monthly;
        float buildingMean;
    };
    for (const Way way : {Way{"plain", 0, 1.0f}, Way{"monthly operating times", 1, 1.0f},
                          Way{"building operated part of the year", 1, 0.9f}}) {
        SCOPED_TRACE(way.what);
        loads.Ll_MonthFlags(1) = way.monthly;
        run.Lv_MonthFractionMean(0) = way.buildingMean;
        ResultState single, batch;
        const auto post = [&](ResultState& into, bool asPart) {
            MonthPartAccumulator a(into, run, loads, tables, notices);
            for (const int t : {kClass, 5, 40, kClass})
                for (const int dp : {1, 2}) {
                    const float hours = dp == 1 ? 100.0f : 123.4f;
                    const std::pair<int, float> items[] = {{heat, 4.0f},   {trans, 1.5f},  {absent, 1.0f},
                                                           {cool, -2.5f},  {solar, 0.7f},  {heat, 3.25f}};
                    const std::pair<int, float> maxima[] = {{heat, 7.0f}, {trans, 2.5f}, {absent, 9.0f}};
                    if (asPart) {
                        MonthPartAccumulator::ClassPart part(a, t, dp, hours);
                        for (const auto& [slot, power] : items) part.Add(slot, power);
                        for (const auto& [slot, power] : maxima) part.Max(slot, power);
                    } else {
                        for (const auto& [slot, power] : items) a.AddToSlot(slot, power, hours, t, dp);
                        for (const auto& [slot, power] : maxima) a.SetSlotMax(slot, power, t, dp);
                    }
                }
        };
        post(single, false);
        post(batch, true);
        for (int m = 1; m <= 12; ++m)
            EXPECT_TRUE(batch.MonthResultSets(1, m) == single.MonthResultSets(1, m)) << "month " << m;
        if (way.monthly == 0) {
            // (4 + 3.25) W/m² × 100 h twice over, January's share 0.5.
            EXPECT_FLOAT_EQ(batch.MonthResultSets(1, 1).HeatBatt()->Ene(1), 725.0f);
            EXPECT_FLOAT_EQ(batch.MonthResultSets(1, 1).HeatBatt()->Eff(1), 7.0f);
            // Class 5 has no climate hours: its maximum is the largest power added, not 7.
            EXPECT_FLOAT_EQ(batch.MonthResultSets(1, 5).HeatBatt()->Eff(1), 4.0f);
            EXPECT_FLOAT_EQ(batch.MonthResultSets(1, 5).HeatBatt()->Ene(2), 7.25f * 123.4f * 0.6f);
        }
    }
    EXPECT_EQ(notices.count, 0);
    // A bad day part fails as one call fails.
    MonthPartAccumulator a(results, run, loads, tables, notices);
    MonthPartAccumulator::ClassPart part(a, kClass, 3, 10.0f);
    EXPECT_THROW(part.Add(heat, 1.0f), RangeError);
}

TEST_F(AccumulationFixture, AClassPartRowAddsAsOneCallPerItem) {
    // A row of transmission positions through AddRow, through one class-part
    // Add per item and through one AddToSlot per item: the same month sets bit
    // for bit, the caller's step after each
    // item in order, also for powers beyond the single range (infinite, NaN),
    // the whole-day part and monthly operating times.
    const float inf = std::numeric_limits<float>::infinity();
    // Zero powers of either sign meet stored values a zero addition changes
    // (-0 energy, a negative power) and values it leaves (the common case).
    const float powers[] = {1.5f, -2.25f, 0.0f, inf, std::numeric_limits<float>::quiet_NaN(), -inf, 1e30f, 7.0f,
                            -0.0f, 0.0f, 0.0f, -0.0f};
    constexpr int kCount = 12;
    struct Stored {
        int n;
        double ene, eff;
    };
    const Stored stored[] = {{2, -0.0, 0.0}, {8, 5.0, -3.0}, {9, -2.0, 1.0}, {10, 1e300, 4.0}, {11, 7.0, 2.0}};
    const int first = ResultatClass::TransmissionSlot(1, 3);
    run.Lv_MonthFractionMean(0) = 1.0f;
    for (const int16_t monthly : {0, 1}) {
        for (const int dp : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "monthly " << monthly << ", day part " << dp);
            loads.Ll_MonthFlags(1) = monthly;
            ResultState single, row, each;
            for (ResultState* r : {&single, &row, &each})
                for (const int m : {1, 2, 12})
                    for (const Stored& v : stored) {
                        FysikalClass& q = *r->MonthResultSets(1, m).Transmission(1, 3 + v.n);
                        q.Ene(dp, v.ene);  // 1e300 is stored as the setter's limit
                        q.Eff(dp, v.eff);
                    }
            for (ResultState* r : {&single, &row, &each})
                r->MonthResultSets(1, 2).Transmission(1, 13)->AddSimpX(inf, 1.0, dp);  // an infinite energy
            std::vector<int> steps;
            {
                MonthPartAccumulator a(single, run, loads, tables, notices);
                for (int n = 0; n < kCount; ++n) a.AddToSlot(first + n, powers[n], 100.0f, kClass, dp);
            }
            {
                MonthPartAccumulator a(row, run, loads, tables, notices);
                MonthPartAccumulator::ClassPart part(a, kClass, dp, 100.0f);
                part.AddRow(first, powers, kCount, [&](int n) { steps.push_back(n); });
            }
            {
                MonthPartAccumulator a(each, run, loads, tables, notices);
                MonthPartAccumulator::ClassPart part(a, kClass, dp, 100.0f);
                for (int n = 0; n < kCount; ++n) part.Add(first + n, powers[n]);
            }
            EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
            // A -0 energy plus +0 is +0, which == does not tell from -0.
            for (const int m : {1, 2, 12})
                for (ResultState* r : {&row, &each})
                    EXPECT_EQ(std::signbit(r->MonthResultSets(1, m).Transmission(1, 5)->Ene(dp)),
                              std::signbit(single.MonthResultSets(1, m).Transmission(1, 5)->Ene(dp)))
                        << "month " << m;
            // The NaN item's energies are NaN either way (and unequal to
            // themselves): compared alone, then set aside.
            for (int m = 1; m <= 12; ++m) {
                for (ResultState* r : {&single, &row, &each}) {
                    FysikalClass& q = *r->MonthResultSets(1, m).Transmission(1, 7);
                    EXPECT_EQ(std::isnan(q.Ene(dp)), m == 1 || m == 2 || m == 12) << "month " << m;
                    q.Ene(dp, 0.0);
                }
                for (ResultState* r : {&row, &each}) {
                    EXPECT_EQ(r->MonthResultSets(1, m).Transmission(1, 7)->Eff(dp),
                              single.MonthResultSets(1, m).Transmission(1, 7)->Eff(dp));
                    EXPECT_TRUE(r->MonthResultSets(1, m) == single.MonthResultSets(1, m)) << "month " << m;
                }
            }
        }
    }
    loads.Ll_MonthFlags(1) = 0;
    // 1.5 W/m² × 100 h in January's half of the class.
    ResultState check;
    MonthPartAccumulator a(check, run, loads, tables, notices);
    MonthPartAccumulator::ClassPart(a, kClass, 1, 100.0f).AddRow(first, powers, 1, [](int) {});
    EXPECT_FLOAT_EQ(check.MonthResultSets(1, 1).Transmission(1, 3)->Ene(1), 75.0f);
    EXPECT_EQ(notices.count, 0);
}

TEST_F(AccumulationFixture, AClassPartMaxRowRaisesAsOneCallPerNonZeroItem) {
    // A row of maxima through MaxRow and through one SetSlotMax per item with
    // a power other than zero: the same month sets bit for bit and the
    // caller's step after each such item, for a class with climate hours, one
    // without (no maxima) and one in no month, in every day part.
    const float inf = std::numeric_limits<float>::infinity();
    const float powers[] = {1.5f, 0.0f, -2.25f, -0.0f, inf, std::numeric_limits<float>::quiet_NaN(), -inf, 3e38f,
                            0.5f};
    constexpr int kCount = 9;
    const int first = ResultatClass::TransmissionSlot(2, 10);
    run.Kv_MonthShareRun(5, 5) = 0.6f;  // class 5: a month, no climate hours
    for (const int t : {kClass, 5, 40}) {
        for (const int dp : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "class " << t << ", day part " << dp);
            ResultState single, row;
            // Stored maxima below and above the powers, negative ones among them.
            for (ResultState* r : {&single, &row})
                for (const int m : {1, 2, 5, 12})
                    for (int n = 0; n < kCount; ++n)
                        r->MonthResultSets(1, m).Transmission(2, 10 + n)->Eff(dp, n % 3 == 0 ? -1.0 : 2.0 * n);
            std::vector<int> expected, steps;
            {
                MonthPartAccumulator a(single, run, loads, tables, notices);
                for (int n = 0; n < kCount; ++n) {
                    if (powers[n] == 0) continue;
                    a.SetSlotMax(first + n, powers[n], t, dp);
                    expected.push_back(n);
                }
            }
            {
                MonthPartAccumulator a(row, run, loads, tables, notices);
                MonthPartAccumulator::ClassPart part(a, t, dp, 100.0f);
                part.MaxRow(first, powers, kCount, [&](int n) { steps.push_back(n); });
            }
            EXPECT_EQ(steps, expected);
            for (int m = 1; m <= 12; ++m)
                EXPECT_TRUE(row.MonthResultSets(1, m) == single.MonthResultSets(1, m)) << "month " << m;
            if (t == kClass && dp == 1) {
                // January: the larger of the stored maximum and the power.
                EXPECT_EQ(row.MonthResultSets(1, 1).Transmission(2, 10)->Eff(1), 1.5f);
                EXPECT_EQ(row.MonthResultSets(1, 1).Transmission(2, 12)->Eff(1), 4.0f);
                EXPECT_EQ(row.MonthResultSets(1, 1).Transmission(2, 14)->Eff(1), inf);
                EXPECT_EQ(row.MonthResultSets(1, 1).Transmission(2, 17)->Eff(1), 3e38f);
            }
            if (t != kClass) {
                EXPECT_EQ(row.MonthResultSets(1, 5).Transmission(2, 10)->Eff(dp), -1.0f);  // no maxima: as stored
            }
        }
    }
    // A bad day part fails as one call fails, before any step.
    std::vector<int> steps;
    MonthPartAccumulator a(results, run, loads, tables, notices);
    MonthPartAccumulator::ClassPart part(a, kClass, 3, 10.0f);
    EXPECT_THROW(part.MaxRow(first, powers, kCount, [&](int n) { steps.push_back(n); }), RangeError);
    EXPECT_THROW(a.SetSlotMax(first, powers[0], kClass, 3), RangeError);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(notices.count, 0);
}

TEST_F(AccumulationFixture, APositiveRowPowerMeetsAnyStoredValueAsOneCallPerItem) {
    // Positive single powers of a row (straight to the month items) over
    // stored energies and powers of every kind, also those no addition of
    // the loop leaves (below zero, -inf, NaN, the lowest single): the same
    // bits as one AddToSlot per item, for hours above zero and zero.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float most = std::numeric_limits<float>::max();
    const float powers[] = {1.5f, 1e30f, 2.0f, 7.0f, 0.25f, 1e-30f, 3.0f, 4.0f};
    constexpr int kCount = 8;
    struct Stored {
        double ene, eff;
    };
    // Item 2's energy is made infinite below (the setter stops at 10^12).
    const Stored stored[] = {{-inf, -1.0}, {-most, 2.0}, {0.0, nan},   {nan, 5.0},
                             {-0.0, -0.0}, {1e12, 1e30}, {-5.0, inf}, {3.0, -inf}};
    const int first = ResultatClass::TransmissionSlot(2, 4);
    const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    for (const float hours : {100.0f, 0.0f}) {
        for (const int dp : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "hours " << hours << ", day part " << dp);
            ResultState single, row;
            for (ResultState* r : {&single, &row})
                for (const int m : {1, 2, 12}) {
                    for (int n = 0; n < kCount; ++n) {
                        FysikalClass& q = *r->MonthResultSets(1, m).Transmission(2, 4 + n);
                        q.Ene(dp, stored[n].ene);
                        q.Eff(dp, stored[n].eff);
                    }
                    FysikalClass& q = *r->MonthResultSets(1, m).Transmission(2, 6);
                    q.AddSimpX(inf, 1.0, dp);
                    q.Eff(dp, nan);
                }
            {
                MonthPartAccumulator a(single, run, loads, tables, notices);
                for (int n = 0; n < kCount; ++n) a.AddToSlot(first + n, powers[n], hours, kClass, dp);
            }
            std::vector<int> steps;
            {
                MonthPartAccumulator a(row, run, loads, tables, notices);
                MonthPartAccumulator::ClassPart part(a, kClass, dp, hours);
                part.AddRow(first, powers, kCount, [&](int n) { steps.push_back(n); });
            }
            EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
            for (const int m : {1, 2, 12})
                for (int n = 0; n < kCount; ++n) {
                    const FysikalClass& want = *single.MonthResultSets(1, m).Transmission(2, 4 + n);
                    const FysikalClass& got = *row.MonthResultSets(1, m).Transmission(2, 4 + n);
                    EXPECT_EQ(bits(got.Ene(dp)), bits(want.Ene(dp))) << "month " << m << ", item " << n;
                    EXPECT_EQ(bits(got.Eff(dp)), bits(want.Eff(dp))) << "month " << m << ", item " << n;
                }
            if (hours > 0) {
                // By hand: -5 + 3 W/m² × 50 h in January; -inf and +inf stay, NaN stays NaN.
                const ResultatClass& jan = row.MonthResultSets(1, 1);
                EXPECT_EQ(jan.Transmission(2, 10)->Ene(dp), 145.0f);
                EXPECT_EQ(jan.Transmission(2, 10)->Eff(dp), inf);
                EXPECT_EQ(jan.Transmission(2, 4)->Ene(dp), -inf);
                EXPECT_EQ(jan.Transmission(2, 4)->Eff(dp), 1.5f);
                EXPECT_EQ(jan.Transmission(2, 6)->Ene(dp), inf);
                EXPECT_TRUE(std::isnan(jan.Transmission(2, 7)->Ene(dp)));
                EXPECT_EQ(jan.Transmission(2, 11)->Eff(dp), 4.0f);
            }
        }
    }
    EXPECT_EQ(notices.count, 0);
}

TEST_F(AccumulationFixture, AnOverflowInARowStopsWhereOneCallPerItemStops) {
    // The fourth item's February energy goes beyond the single range: the row
    // throws there, with the items before it and January of the fourth added,
    // as one call per item leaves them, and no step for the fourth item.
    const int first = ResultatClass::TransmissionSlot(2, 0);
    const float powers[] = {1.0f, 2.0f, 3.0f, 3e38f, 5.0f};
    const auto prime = [&](ResultState& into) {
        into.MonthResultSets(1, 2).Transmission(2, 3)->AddSimpX(3.3e38, 1.0, 1);  // the setter stops at 10^12
    };
    ResultState single, row;
    prime(single);
    prime(row);
    {
        MonthPartAccumulator a(single, run, loads, tables, notices);
        EXPECT_THROW(
            {
                for (int n = 0; n < 5; ++n) a.AddToSlot(first + n, powers[n], 1.0f, kClass, 1);
            },
            RangeError);
    }
    std::vector<int> steps;
    {
        MonthPartAccumulator a(row, run, loads, tables, notices);
        MonthPartAccumulator::ClassPart part(a, kClass, 1, 1.0f);
        EXPECT_THROW(part.AddRow(first, powers, 5, [&](int n) { steps.push_back(n); }), RangeError);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(row.MonthResultSets(1, m) == single.MonthResultSets(1, m)) << "month " << m;
    // January of the fourth item took its addition (3e38 × 0.5), February kept its value.
    EXPECT_FLOAT_EQ(row.MonthResultSets(1, 1).Transmission(2, 3)->Ene(1), 1.5e38f);
    EXPECT_FLOAT_EQ(row.MonthResultSets(1, 2).Transmission(2, 3)->Ene(1), 3.3e38f);
    EXPECT_EQ(row.MonthResultSets(1, 12).Transmission(2, 3)->Ene(1), 0.0f);
}

// ---- completion of the month and year sets ----

struct CollectionFixture : ::testing::Test {
    BuildingInput building;
    LoadState loads;
    VentilationState vent;
    SupplyState supply;
    RunState run;
    ResultState results;
    ScriptedRunContext ctx;

    CollectionFixture() {
        building.Bv_Totalyta = 100.0f;
        loads.Ll_MonthFlags(1) = 0;
        loads.QVV.Eff(1) = 0;
        loads.QVV.Eff(2) = 0;
        loads.QVV.Ene(0) = 0;
        for (int c = 0; c <= 10; ++c)
            for (int m = 1; m <= 12; ++m) loads.Lv_MonthFraction(c, m) = 1.0f;
        for (int u = 1; u <= 2; ++u) {
            vent.Bv_Systemval(u) = 1;
            vent.Bv_SupplyAirTemp_high(u) = 20.0f;
            vent.Bv_CoolFactor(u) = 3.0f;
        }
        run.Kl_FtempMin(0) = -40;
        run.Kl_FtempMax(0) = 60;
    }
    CollectionInputs In() const { return {building, loads, vent, supply, run}; }
};

// The cooling rules of the month sets and of the year set, one table: the
// same inputs (energies day 10/night 20 of the machine electricity, 1/2 of
// district cooling, 3/4 water-borne electricity, 5/6 water-borne district,
// 7/8 of the coil) through both.
struct CoolingCase {
    const char* name;
    int16_t split;
    int16_t sys1, sys2;
    float high1, cf1, cf2, el1, el2;
    float factor;        // CoolFactorUsed
    float coolMachYear;  // CoolMach.Ene(1) of the year set
    float coolMachMonth;  // CoolMach.Ene(1) of month set (1, 1)
    float coolTotal;     // CoolTotal.Ene(1)
    float district;      // CoolDistrict.Ene(1)
    bool coilKept;       // HeatBatt keeps its energy
};

void FillCooling(ResultatClass& s) {
    SetPartDayNight(*s.CoolMachEl(), 1, 1, 10, 20);
    SetPartDayNight(*s.CoolMachDi(), 1, 1, 1, 2);
    SetPartDayNight(*s.CoolMachWaterEl(), 1, 1, 3, 4);
    SetPartDayNight(*s.CoolMachWaterDi(), 1, 1, 5, 6);
    SetPartDayNight(*s.CoolBatt(), 1, 1, 7, 8);
    SetPartDayNight(*s.CoolCh(), 2, 3, 11, 12);
    SetPartDayNight(*s.HeatBatt(), 1, 1, 50, 60);
}

TEST_F(CollectionFixture, CoolingRulesOfMonthAndYearSets) {
    const CoolingCase cases[] = {
        {"one type, factor 3", 0, 1, 1, 20, 3, 3, 0, 0, 3, 30, 30, 7, 0, true},
        {"split, factors 2 and 4 by electricity", 1, 1, 1, 20, 2, 4, 5, 15, 3.5f, 35, 20, 7, 0, true},
        {"split, factors 2 and 4 without electricity", 1, 1, 1, 20, 2, 4, 0, 0, 18.0f / 7.0f, 10 * 18.0f / 7.0f, 20,
         7, 0, true},
        {"split, district and machine", 1, 1, 1, 20, 1, 3, 0, 0, 3, 31, 11, 7, 1, true},
        {"split, district only", 1, 1, 1, 20, 1, 1, 0, 0, -1, 1, 1, 7, 1, true},
        {"no supply-air curve", 0, 1, 1, -999, 3, 3, 0, 0, 3, 0, 0, 0, 0, true},
        {"exhaust air only", 0, 4, 4, 20, 3, 3, 0, 0, 3, 0, 0, 0, 0, false},
        {"water-borne cooling", 0, 3, 3, 20, 3, 3, 0, 0, 3, 30, 30, 3 * 3 + 7, 0, true},
    };
    for (const CoolingCase& c : cases) {
        SCOPED_TRACE(c.name);
        vent.HVACDAY = c.split;
        vent.Bv_Systemval(1) = c.sys1;
        vent.Bv_Systemval(2) = c.sys2;
        vent.Bv_SupplyAirTemp_high(1) = c.high1;
        vent.Bv_CoolFactor(1) = c.cf1;
        vent.Bv_CoolFactor(2) = c.cf2;
        run.Bv_CoolMachElWeek(1) = c.el1;
        run.Bv_CoolMachElWeek(2) = c.el2;

        ResultState month;
        month.CoolFactorUsed = -1;
        FillCooling(month.MonthResultSets(1, 1));
        CollectResults(1, 1, In(), month, ctx);
        ResultState year;
        year.CoolFactorUsed = -1;
        FillCooling(year.YearResultSet);
        CollectResultsDetail(In(), year, ctx, true);

        for (ResultState* r : {&month, &year}) {
            const bool isYear = r == &year;
            SCOPED_TRACE(isYear ? "year set" : "month set");
            const ResultatClass& s = isYear ? r->YearResultSet : r->MonthResultSets(1, 1);
            EXPECT_NEAR(r->CoolFactorUsed, c.factor, 1e-5);
            EXPECT_NEAR(s.CoolMach()->Ene(1), isYear ? c.coolMachYear : c.coolMachMonth, 1e-4);
            EXPECT_NEAR(s.CoolTotal()->Ene(1), c.coolTotal, 1e-5);
            EXPECT_NEAR(s.CoolDistrict()->Ene(1), c.district, 1e-5);
            EXPECT_EQ(s.HeatBatt()->Ene(1) != 0.0f, c.coilKept);
            // The building's cooling stays whatever the system.
            EXPECT_FLOAT_EQ(s.BuildingCool()->Ene(1), -11.0f);
            EXPECT_FLOAT_EQ(s.BuildingCool()->Ene(0), -23.0f);
            // Totals of the set items follow their day and night parts.
            EXPECT_FLOAT_EQ(s.CoolTotal()->Ene(0), s.CoolTotal()->Ene(1) + s.CoolTotal()->Ene(2));
        }
    }
}

TEST_F(CollectionFixture, MonthHeatingExtraElectricityAndHotWater) {
    ResultatClass& s = results.MonthResultSets(1, 4);  // April, 30 days
    SetPartDayNight(*s.BuildingHeat(), 10, 12, 1000, 2000);
    SetPartDayNight(*s.SecHeat(), 1, 2, 100, 200);
    loads.Bv_Antal_ExtraEl = 1;
    loads.Bv_ExtraEl(0).Effekt = 2.0f;  // kW
    loads.Bv_ExtraEl(0).Drifttid = 1200.0f;
    loads.QVV.Eff(1) = 3;
    loads.QVV.Eff(2) = 1;
    loads.QVV.Ene(0) = 24;  // kWh/m²
    loads.QVV.DayShare = 50;
    CollectResults(1, 4, In(), results, ctx);
    EXPECT_FLOAT_EQ(s.HeatRad()->Eff(1), 11.0f);
    EXPECT_FLOAT_EQ(s.HeatRad()->Ene(0), 3300.0f);
    // 20 W/m², 24000 Wh/m² a year: 30/365 of it, 10/24 by day.
    EXPECT_FLOAT_EQ(s.ExtraEl()->Eff(1), 20.0f);
    EXPECT_NEAR(s.ExtraEl()->Ene(1), 24000.0 * 10 / 24 * 30 / 365, 1e-2);
    EXPECT_NEAR(s.ExtraEl()->Ene(2), 24000.0 * 14 / 24 * 30 / 365, 1e-2);
    EXPECT_NEAR(s.HotWater()->Ene(1), 12000.0 * 30 / 365, 1e-2);
    // Total heat: radiators + coil + hot water in energy; the power is the
    // heating's, the hot-water tap peak (3 W/m²) is not added to it.
    EXPECT_FLOAT_EQ(s.TotalHeat()->Eff(1), 11.0f);
    EXPECT_FLOAT_EQ(s.HotWater()->Eff(1), 3.0f);
    EXPECT_NEAR(s.TotalHeat()->Ene(1), 1100.0 + 12000.0 * 30 / 365, 1e-2);
    EXPECT_TRUE(ctx.dialogs().said().empty());
}

TEST_F(CollectionFixture, MonthOperatingTimesCountOnce) {
    loads.Bv_Antal_ExtraEl = 1;
    loads.Bv_ExtraEl(0).Effekt = 2.0f;
    loads.Bv_ExtraEl(0).Drifttid = 1200.0f;
    loads.QVV.Ene(0) = 24;
    loads.QVV.DayShare = 50;
    CollectResults(1, 3, In(), results, ctx);
    const float extraFull = results.MonthResultSets(1, 3).ExtraEl()->Ene(0);
    const float hotFull = results.MonthResultSets(1, 3).HotWater()->Ene(0);
    loads.Ll_MonthFlags(1) = 1;
    CollectResults(1, 3, In(), results, ctx);
    EXPECT_FLOAT_EQ(results.MonthResultSets(1, 3).ExtraEl()->Ene(0), extraFull);
    // The building half of March in operation: half the energy, not a quarter.
    loads.Lv_MonthFraction(0, 3) = 0.5f;
    loads.Bl_HotWaterRealYear = 1;
    loads.HotWaterMonthProfile(3) = 0.8f;
    CollectResults(1, 3, In(), results, ctx);
    EXPECT_NEAR(results.MonthResultSets(1, 3).ExtraEl()->Ene(0), extraFull * 0.5, 1e-2);
    EXPECT_NEAR(results.MonthResultSets(1, 3).HotWater()->Ene(0), hotFull * 0.5 * 0.8, 1e-2);
}

TEST_F(CollectionFixture, LockedDesignPowerInTheMonths) {
    supply.DesignPowerSettings.Locked = 1;
    supply.DesignPowerSettings.LockedBuildingPower(0, 0) = 40;
    supply.DesignPowerSettings.LockedBuildingPower(1, 0) = 30;
    supply.DesignPowerSettings.LockedRadiatorPower(0, 0) = 45;
    supply.DesignPowerSettings.LockedRadiatorPower(1, 0) = 35;
    ResultatClass& s = results.MonthResultSets(1, 1);
    SetPartDayNight(*s.BuildingHeat(), 10, 12, 1000, 2000);
    SetPartDayNight(*s.SecHeat(), 1, 2, 100, 200);
    CollectResults(1, 1, In(), results, ctx);
    EXPECT_FLOAT_EQ(s.HeatRad()->Eff(1), 45.0f);
    EXPECT_FLOAT_EQ(s.HeatRad()->Eff(2), 35.0f);
    EXPECT_FLOAT_EQ(s.HeatRad()->Ene(0), 3300.0f);
    EXPECT_FLOAT_EQ(s.BuildingHeat()->MaxEff(1), 40.0f);
}

TEST_F(CollectionFixture, AnErrorIsReportedAndTheCollectionReturns) {
    building.Bv_Totalyta = 0;
    loads.Bv_Antal_ExtraEl = 1;
    loads.Bv_ExtraEl(0).Effekt = 1;
    ResultatClass& s = results.MonthResultSets(1, 5);
    SetPartDayNight(*s.ExtraEl(), 9, 9, 9, 9);
    SetPartDayNight(*s.BuildingHeat(), 10, 12, 1000, 2000);
    CollectResults(1, 5, In(), results, ctx);
    ASSERT_EQ(ctx.dialogs().said().size(), 1u);
    EXPECT_EQ(ctx.dialogs().said()[0].text.rfind("1307", 0), 0u);
    EXPECT_EQ(ctx.dialogs().said()[0].title, "1308");
    EXPECT_FLOAT_EQ(s.ExtraEl()->Ene(1), 9.0f);       // not reached
    EXPECT_FLOAT_EQ(s.BuildingHeat()->Ene(0), 3000.0f);  // written before
    // The year set's collection reports the same way, and still says it has ended.
    std::vector<RunNotification::Kind> heard;
    ctx.Listen([&](const RunNotification& n) { heard.push_back(n.kind); });
    CollectResultsDetail(In(), results, ctx, true);
    EXPECT_EQ(ctx.dialogs().said().size(), 2u);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), RunNotification::Kind::DetailCollectionEnded);
}

TEST_F(CollectionFixture, MonthsOfPassWeightTheTypesAndSumTheYearColumn) {
    run.Pl_SplitAny = -1;
    run.Pl_UserDayLast = 2;
    for (int u = 1; u <= 2; ++u)
        for (int m = 1; m <= 12; ++m) SetPartDayNight(*results.MonthResultSets(u, m).FanPart(), 1, 1, 70, 140);
    run.USERDAY_I = 1;
    MonthsOfPass(building, loads, vent, supply, run, results, ctx);
    run.USERDAY_I = 2;
    MonthsOfPass(building, loads, vent, supply, run, results, ctx);
    EXPECT_NEAR(results.MonthResultSets(1, 3).FanPart()->Ene(1), 50.0, 1e-4);
    EXPECT_NEAR(results.MonthResultSets(2, 3).FanPart()->Ene(1), 20.0, 1e-4);
    EXPECT_NEAR(results.MonthResultSets(1, 0).FanPart()->Ene(1), 12 * 70.0, 1e-2);
}

// ---- the year result set ----

TEST(DesignPowers, PeakKeepsItsSignAndTheFirstOfATie) {
    FixedArray<float, Dim<1, 2>, Dim<0, 3>, Dim<1, 2>, Dim<-100, 100>> t{};
    t(1, 3, 1, -20) = -50;
    t(1, 3, 1, 10) = 40;
    EXPECT_EQ(PeakOverClasses(t, 3, 1, -40, 40, false), -50.0);
    t(1, 2, 1, -5) = 30;
    t(1, 2, 1, 5) = -30;
    EXPECT_EQ(PeakOverClasses(t, 2, 1, -40, 40, false), 30.0);
    t(2, 2, 1, -5) = -30;  // type 2 of the same class comes after type 1
    t(2, 2, 2, 0) = 99;
    EXPECT_EQ(PeakOverClasses(t, 2, 1, -40, 40, true), 30.0);
    EXPECT_EQ(PeakOverClasses(t, 2, 2, -40, 40, false), 0.0);
    EXPECT_EQ(PeakOverClasses(t, 2, 2, -40, 40, true), 99.0);
    EXPECT_EQ(PeakOverClasses(t, 3, 1, 5, -5, true), 0.0);  // empty class range
}

TEST_F(CollectionFixture, YearDesignPowersFromPeaksAndCoolingFactor) {
    results.HeatPowerByClass(1, 3, 1, -30) = 25;
    results.HeatPowerByClass(1, 2, 1, 0) = 5;
    results.CoolPowerByClass(1, 0, 1, 40) = 30;
    results.CoolPowerByClass(1, 1, 2, 40) = 9;
    SetPartDayNight(*results.YearResultSet.BuildingHeat(), 0, 0, 800, 900);
    for (const auto& [factor, el] : {std::pair{3.0f, 10.0f}, std::pair{0.005f, 0.0f}}) {
        vent.Bv_CoolFactor(1) = factor;
        YearDesignPowers(In(), results);
        const ResultatClass& y = results.YearResultSet;
        EXPECT_FLOAT_EQ(y.BuildingHeat()->Eff(1), 25.0f);
        EXPECT_FLOAT_EQ(y.HeatRad()->Eff(1), 30.0f);  // peaks of different classes
        EXPECT_FLOAT_EQ(y.HeatRad()->Ene(0), 1700.0f);
        EXPECT_FLOAT_EQ(y.CoolBatt()->Eff(1), 30.0f);
        EXPECT_NEAR(y.CoolMachEl()->Eff(1), el, 1e-5);
        EXPECT_NEAR(y.CoolMachWaterEl()->Eff(2), factor == 3.0f ? 3.0 : 0.0, 1e-5);
        EXPECT_FLOAT_EQ(y.CoolMachEl()->MaxEff(1), y.CoolMachEl()->Eff(1));
    }
    // The year loop's energies are kept: what went to the energy-supply set.
    EXPECT_FLOAT_EQ(results.YearResultSet.BuildingHeat()->Ene(0), 1700.0f);
    // Locked: building heat and radiators both the locked radiator power.
    supply.DesignPowerSettings.Locked = 1;
    supply.DesignPowerSettings.LockedRadiatorPower(0, 0) = 45;
    YearDesignPowers(In(), results);
    EXPECT_FLOAT_EQ(results.YearResultSet.HeatRad()->Eff(1), 45.0f);
    EXPECT_FLOAT_EQ(results.YearResultSet.BuildingHeat()->Eff(1), 45.0f);
    EXPECT_FLOAT_EQ(results.YearResultSet.SecHeat()->MaxEff(0), 0.0f);
}

TEST_F(CollectionFixture, YearExtraElectricityAndHotWater) {
    loads.Bv_Antal_ExtraEl = 1;
    loads.Bv_ExtraEl(0).Effekt = 2.0f;
    loads.Bv_ExtraEl(0).Drifttid = 1200.0f;
    loads.QVV.Ene(0) = 24;
    loads.QVV.DayShare = 41.67f;
    loads.QVV.Eff(1) = 4;
    loads.QVV.Eff(2) = 2;
    SetPartDayNight(*results.YearResultSet.BuildingHeat(), 0, 0, -10, -10);
    CollectResultsDetail(In(), results, ctx, true);
    const ResultatClass& y = results.YearResultSet;
    EXPECT_FLOAT_EQ(y.ExtraEl()->Eff(1), 20.0f);
    EXPECT_FLOAT_EQ(y.ExtraEl()->Eff(2), 20.0f);
    EXPECT_FLOAT_EQ(y.ExtraEl()->Ene(1), 10000.0f);
    EXPECT_FLOAT_EQ(y.ExtraEl()->Ene(2), 14000.0f);
    EXPECT_FLOAT_EQ(y.ExtraEl()->Ene(0), 24000.0f);
    EXPECT_NEAR(y.HotWater()->Ene(1), 10000.8, 0.01);
    EXPECT_NEAR(y.HotWater()->Ene(2), 13999.2, 0.01);
    // No heating: no heating power, however large the hot-water tap peak.
    EXPECT_FLOAT_EQ(y.TotalHeat()->Eff(1), 0.0f);
    EXPECT_FLOAT_EQ(y.HotWater()->Eff(1), 4.0f);
    EXPECT_NEAR(y.TotalHeat()->Ene(1), 10000.8 - 10, 0.01);
    // Extra electricity counts in the total electricity.
    EXPECT_FLOAT_EQ(y.ElTotal()->Eff(1), 20.0f);
}

TEST_F(CollectionFixture, YearCoolingFromTheCoilPeak) {
    results.CoolPowerByClass(1, 0, 1, 40) = 30;
    CollectResultsDetail(In(), results, ctx, true);
    EXPECT_FLOAT_EQ(results.YearResultSet.CoolMachEl()->Eff(1), 10.0f);
    EXPECT_FLOAT_EQ(results.YearResultSet.CoolMach()->Eff(1), 30.0f);
    EXPECT_EQ(results.YearResultSet.CoolMachDi()->Eff(1), 0.0f);
}

TEST_F(CollectionFixture, SolarCellsReduceTheYearElectricityEnergy) {
    SetPartDayNight(*results.YearResultSet.LightPart(), 5, 5, 100, 200);
    SetPartDayNight(*results.YearResultSet.SolCellPart(), 1, 1, 30, 40);
    CollectResultsDetail(In(), results, ctx, true);
    EXPECT_FLOAT_EQ(results.YearResultSet.ElTotal()->Ene(0), 300.0f);
    auto cells = std::make_shared<PrimärEnergiUnits>();
    cells->Heater_Nr = 14;  // the heater number marks solar cells (kinds are 0..3)
    supply.EnergySupply.Unit(1, cells);
    supply.EnergySupply.NrOfUnits = 1;
    CollectResultsDetail(In(), results, ctx, false);
    EXPECT_FLOAT_EQ(results.YearResultSet.ElTotal()->Ene(1), 70.0f);
    EXPECT_FLOAT_EQ(results.YearResultSet.ElTotal()->Ene(0), 230.0f);
    EXPECT_FLOAT_EQ(results.YearResultSet.ElTotal()->Eff(1), 5.0f);
}

TEST_F(CollectionFixture, DetailCollectionGivesTheSameResultHoweverOftenItRuns) {
    for (int16_t system : {int16_t{1}, int16_t{4}}) {
        vent.Bv_Systemval(1) = system;
        vent.Bv_SupplyAirTemp_high(1) = system == 1 ? -999.0f : 20.0f;  // no cooling / no supply air
        ResultState r;
        FillCooling(r.YearResultSet);
        SetPartDayNight(*r.YearResultSet.BuildingHeat(), 0, 0, 500, 600);
        CollectResultsDetail(In(), r, ctx, true);
        const ResultatClass first = r.YearResultSet;
        CollectResultsDetail(In(), r, ctx, false);
        CollectResultsDetail(In(), r, ctx, false);
        EXPECT_TRUE(r.YearResultSet == first);
        EXPECT_FLOAT_EQ(r.YearResultSet.BuildingCool()->Ene(1), -11.0f);
        // Radiators and coil as the run left them, also where the coil is
        // then cleared for want of supply air.
        EXPECT_FLOAT_EQ(r.YearResultSet.TotalHeat()->Ene(0), 1210.0f);
    }
}

TEST_F(CollectionFixture, DetailCollectionTellsTheListeners) {
    std::vector<RunNotification> heard;
    ctx.Listen([&](const RunNotification& n) { heard.push_back(n); });
    results.ShowStoredHeat = 1;
    CollectResultsDetail(In(), results, ctx, true);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].kind, RunNotification::Kind::DetailCollectionStarted);
    EXPECT_EQ(heard[0].value, 1);
    EXPECT_EQ(heard[1].kind, RunNotification::Kind::DetailCollectionEnded);
    EXPECT_TRUE(results.DetailResultsDone);
}

TEST(HotWaterResults, MonthsAddUpToTheYear) {
    LoadState loads;
    loads.QVV.Ene(0) = 36.5f;
    loads.QVV.DayShare = 40;
    loads.QVV.Eff(1) = 2;
    loads.QVV.Eff(2) = 3;
    ResultState r;
    HotWaterResults(1, loads, r);
    const FysikalClass& y = *r.MonthResultSets(1, 0).HotWater();
    EXPECT_FLOAT_EQ(y.Ene(0), 36500.0f);
    EXPECT_FLOAT_EQ(y.Ene(1), 14600.0f);
    EXPECT_FLOAT_EQ(y.Eff(0), 3.0f);
    double day = 0, night = 0;
    for (int m = 1; m <= 12; ++m) {
        day += r.MonthResultSets(1, m).HotWater()->Ene(1);
        night += r.MonthResultSets(1, m).HotWater()->Ene(2);
    }
    EXPECT_NEAR(day, 14600.0, 0.05);
    EXPECT_NEAR(night, 21900.0, 0.05);
    EXPECT_NEAR(r.MonthResultSets(1, 2).HotWater()->Ene(1), 14600.0 * 28 / 365, 0.01);
    // With monthly operating times: the hot-water time of each month.
    loads.Ll_MonthFlags(1) = 1;
    for (int m = 1; m <= 12; ++m) {
        loads.Lv_MonthDays(0, m) = float(FysikalClass::DaysOfMonth(m));
        loads.Lv_MonthFraction(5, m) = m == 7 ? 0.0f : 1.0f;
    }
    HotWaterResults(1, loads, r);
    EXPECT_EQ(r.MonthResultSets(1, 7).HotWater()->Ene(1), 0.0f);
    day = 0;
    for (int m = 1; m <= 12; ++m) day += r.MonthResultSets(1, m).HotWater()->Ene(1);
    EXPECT_NEAR(day, 14600.0, 0.05);
}

TEST(YearTotals, YearColumnTotalsAreTheSumsOfTheMonths) {
    LoadState loads;
    loads.QVV.Ene(0) = 0;
    ResultState r;
    SetPartDayNight(*r.YearResultSet.HeatRad(), 0, 0, 555, 666);
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& s = r.MonthResultSets(1, m);
        SetPartDayNight(*s.LightPart(), 0, 0, 1, 2);
        SetPartDayNight(*s.HeatRad(), 0, 0, 10, 20);
        SetPartDayNight(*s.CoolBatt(), 0, 0, 3, 4);
        SetPartDayNight(*r.MonthResultSets(2, m).LightPart(), 0, 0, 0.5, 0.5);
        SetPartDayNight(*r.MonthResultSets(2, m).HeatRad(), 0, 0, 4, 4);
    }
    SetPartDayNight(*r.MonthResultSets(1, 0).ElTotal(), 0, 0, 999, 999);
    YearTotals(1, loads, false, r);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 0).HeatRad()->Ene(0), 1221.0f);  // copied
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 0).ElTotal()->Ene(1), 12.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 0).CoolTotal()->Ene(0), 84.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 4).TotalHeat()->Ene(1), 10.0f);
    // Combined types: the weekend's months are added into the first type's,
    // which then hold the week; the year column sums them.
    YearTotals(1, loads, true, r);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 0).ElTotal()->Ene(1), 18.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 0).TotalHeat()->Ene(1), 120.0f + 48.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 4).ElTotal()->Ene(1), 1.5f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 4).HeatRad()->Ene(0), 38.0f);
}

TEST(TransmissionTotals, PartsAreScaledToTheirGroupTotal) {
    ResultatClass y;
    const float parts[] = {10, 20, 30, 40};
    for (int j = 0; j < 4; ++j) y.Transmission(1, 2 + j)->Ene(1, parts[j]);
    y.Transmission(1, 6)->Ene(1, 200);
    y.Transmission(1, 22)->Ene(1, 0.00005);  // roof parts below the threshold
    y.Transmission(1, 24)->Ene(1, 50);
    y.Transmission(1, 7)->Ene(2, 5);  // windows: total 0
    TransmissionTotals(y);
    for (int j = 0; j < 4; ++j) EXPECT_FLOAT_EQ(y.Transmission(1, 2 + j)->Ene(1), 2 * parts[j]);
    EXPECT_FLOAT_EQ(y.Transmission(1, 6)->Ene(1), 200.0f);
    EXPECT_FLOAT_EQ(y.Transmission(1, 22)->Ene(1), 0.00005f);
    EXPECT_EQ(y.Transmission(1, 7)->Ene(2), 0.0f);
}

TEST(PrimaryEnergyResults, FiguresPerSquareMetreAndTheRegulationItem) {
    Primärenergi supply;
    supply.CombinedCell(0, 1, 0, 3) = 5;
    supply.CombinedCell(0, 0, 1, 3) = 2;
    ResultatClass y;
    y.PrimEnergy_Radiator()->Eff(0, 7);
    const RegulationFigures check{55.5, 24, 80};
    SetPrimaryEnergyResults(supply, 200, &check, y);
    EXPECT_FLOAT_EQ(y.PrimEnergy_Radiator()->Ene(0), 25.0f);
    EXPECT_FLOAT_EQ(y.PrimEnergy_Total()->Ene(1), 10.0f);
    EXPECT_EQ(y.PrimEnergy_SolarCollector()->Ene(0), 0.0f);
    EXPECT_EQ(y.PrimEnergy_Radiator()->Eff(0), 0.0f);
    EXPECT_FLOAT_EQ(y.BBR()->Ene(1), 24.0f);
    EXPECT_FLOAT_EQ(y.BBR()->Ene(2), 80.0f);
    EXPECT_THROW(SetPrimaryEnergyResults(supply, 0, &check, y), RangeError);
}

}  // namespace
}  // namespace kd7

#include "simulation/driver/Driver.h"

namespace kd7 {
namespace {

TEST(DriverResultSteps, EndingTheProgramClearsTheYearBalanceItems) {
    KD7module p;
    p.building.Bv_Totalyta = 100;
    SetPartDayNight(*p.results.YearResultSet.HeatRad(), 1, 2, 3, 4);
    SetPartDayNight(*p.results.YearResultSet.SolarPart(), 1, 2, 3, 4);
    ScriptedRunContext ctx;
    DriverArguments a;
    a.shutdown = true;
    D____M_A_I_N(p, ctx, a);
    EXPECT_EQ(p.results.YearResultSet.HeatRad()->Ene(0), 0.0f);
    EXPECT_FLOAT_EQ(p.results.YearResultSet.SolarPart()->Ene(0), 7.0f);
}

TEST(DriverResultSteps, EveryCalculationStartsWithoutAnEarlierRunsPeakTables) {
    KD7module p;
    p.results.HeatPowerByClass(2, 3, 1, 0) = 80;
    p.results.CoolPowerByClass(2, 0, 2, 10) = 5;
    p.results.PassPowersStored(2) = true;  // as the pass that stored them marks its type
    p.results.DetailInputsKept = true;
    p.run.Bv_CoolMachElWeek(2) = 12;
    ScriptedRunContext ctx;
    DriverArguments a;
    RunFrame f(p, p.run, p.results, ctx, a);
    DriverSteps steps;
    steps.Run(DriverStep::ResetResults, f);
    p.run.Reset();
    EXPECT_EQ(p.results.HeatPowerByClass(2, 3, 1, 0), 0.0f);
    EXPECT_EQ(p.results.CoolPowerByClass(2, 0, 2, 10), 0.0f);
    EXPECT_FALSE(p.results.DetailInputsKept);
    EXPECT_EQ(p.run.Bv_CoolMachElWeek(2), 0.0f);
}

}  // namespace
}  // namespace kd7
