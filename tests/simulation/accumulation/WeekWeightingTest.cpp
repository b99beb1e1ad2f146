#include "simulation/accumulation/WeekWeighting.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// The loss items and the balance table of one pass, all at value v.
void FillLossParts(ResultState& r, int u, float v) {
    for (int m = 0; m <= 12; ++m) {
        ResultatClass& s = m == 0 ? r.YearResultSet : r.MonthResultSets(u, m);
        for (int p = 0; p <= 2; ++p) {
            for (int j = 0; j <= 24; ++j) s.Transmission(1, j)->Ene(p, v * (j + 1));
            s.Vent(1)->Ene(p, v * 3);
            s.OfriVent(1)->Ene(p, v * 7);
            s.Vent(0)->Ene(p, v);
        }
    }
    for (int p = 0; p <= 2; ++p)
        for (int k = 0; k <= 25; ++k)
            for (int t = -100; t <= 101; ++t) r.BalanceByDayTemp(p, k, t) = v * (k + 1);
}

TEST(WeekWeighting, EqualUserDayTypesGiveTheSingleTypeResult) {
    ResultState single;
    FillLossParts(single, 1, 1.7f);
    ResultState two;
    FillLossParts(two, 1, 1.7f);
    VentParts(two, 1);
    FillLossParts(two, 2, 1.7f);
    VentPartsWeek(two, 2);
    for (int p = 0; p <= 2; ++p) {
        for (int j = 0; j <= 24; ++j)
            EXPECT_NEAR(two.YearResultSet.Transmission(1, j)->Ene(p), single.YearResultSet.Transmission(1, j)->Ene(p),
                        1e-5 * (j + 1));
        EXPECT_NEAR(two.MonthResultSets(2, 5).Vent(1)->Ene(p), single.MonthResultSets(1, 5).Vent(1)->Ene(p), 1e-5);
        EXPECT_NEAR(two.YearResultSet.OfriVent(1)->Ene(p), single.YearResultSet.OfriVent(1)->Ene(p), 1e-5);
        EXPECT_NEAR(two.BalanceByDayTemp(p, 7, 30), single.BalanceByDayTemp(p, 7, 30), 1e-5);
    }
}

TEST(WeekWeighting, WeekMeanOfTheWeightedItemsOnly) {
    ResultState r;
    FillLossParts(r, 1, 7.0f);
    VentParts(r, 1);
    FillLossParts(r, 2, 0.0f);
    r.YearResultSet.Transmission(1, 0)->Ene(1, 70.0);
    r.YearResultSet.Transmission(1, 3)->Ene(1, 70.0);
    r.YearResultSet.Vent(0)->Ene(1, 70.0);
    r.YearResultSet.Vent(1)->Eff(1, 12.0);
    r.BalanceByDayTemp(1, 20, 0) = 70.0f;
    VentPartsWeek(r, 2);
    // Type-2 value 70 with type-1 value 7 × 4: (5 × 28 + 2 × 70) / 7 = 40.
    EXPECT_FLOAT_EQ(r.YearResultSet.Transmission(1, 3)->Ene(1), 40.0f);
    // Type-2 value 0: 5/7 of the type-1 value.
    EXPECT_FLOAT_EQ(r.MonthResultSets(2, 12).OfriVent(1)->Ene(2), 5.0f / 7.0f * 49.0f);
    EXPECT_FLOAT_EQ(r.BalanceByDayTemp(0, 19, -100), 5.0f / 7.0f * 140.0f);
    // Not weighted: transmission item 0, Vent(0), the powers, balance row 20.
    EXPECT_FLOAT_EQ(r.YearResultSet.Transmission(1, 0)->Ene(1), 70.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.Vent(0)->Ene(1), 70.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.Vent(1)->Eff(1), 12.0f);
    EXPECT_FLOAT_EQ(r.BalanceByDayTemp(1, 20, 0), 70.0f);
}

// The heat the envelope and the air bring in (account 2) is the week's as
// the heat they take out is: workdays whose intake air brings in 77.5 and
// other days bringing in none give 5/7 × 77.5 = 55.36 over the week (the
// other days' 0 was kept before, and the week's balance lost the rest).
TEST(WeekWeighting, TheHeatTheItemsBringInTakesTheWeekMeanToo) {
    ResultState r;
    for (int m = 0; m <= 12; ++m) {
        ResultatClass& s = m == 0 ? r.YearResultSet : r.MonthResultSets(1, m);
        s.Vent(2)->Ene(1, 77.5);
        s.OfriVent(2)->Ene(2, 14.0);
        s.Transmission(2, 6)->Ene(0, 7.0);
    }
    VentParts(r, 1);
    for (int m = 0; m <= 12; ++m) {
        ResultatClass& s = m == 0 ? r.YearResultSet : r.MonthResultSets(2, m);
        s.Vent(2)->Ene(1, 0.0);
        s.OfriVent(2)->Ene(2, 0.0);
        s.Transmission(2, 6)->Ene(0, 21.0);
    }
    VentPartsWeek(r, 2);
    for (int m : {0, 7}) {
        const ResultatClass& s = m == 0 ? r.YearResultSet : r.MonthResultSets(2, m);
        EXPECT_NEAR(s.Vent(2)->Ene(1), 55.357, 1e-3) << m;
        EXPECT_NEAR(s.OfriVent(2)->Ene(2), 10.0, 1e-4) << m;
        EXPECT_NEAR(s.Transmission(2, 6)->Ene(0), (5 * 7.0 + 2 * 21.0) / 7, 1e-4) << m;
    }
}

TEST(WeekWeighting, TheFansHeatAndTheHeatAiredOutTakeTheWeekMeanToo) {
    // Their balance rows (23..25) are losses of the day like the parts
    // before them: a week of 5 workdays at 14 and 2 other days at 0 is 10.
    ResultState r;
    for (int k : {22, 23, 24, 25}) r.BalanceByDayTemp(1, k, 8) = 14.0f;
    VentParts(r, 1);
    for (int k : {22, 23, 24, 25}) r.BalanceByDayTemp(1, k, 8) = 0.0f;
    VentPartsWeek(r, 2);
    EXPECT_FLOAT_EQ(r.BalanceByDayTemp(1, 22, 8), 0.0f);  // not a loss row
    for (int k : {23, 24, 25}) EXPECT_FLOAT_EQ(r.BalanceByDayTemp(1, k, 8), 10.0f) << k;
}

TEST(VentPartsCost, TwoPassesGiveTheWeekMeanOfEnergyPowerAndCost) {
    ResultState r;
    auto pass = [&](int u, float ene, float eff, float cost) {
        ResultatClass& y = r.YearResultSet;
        y.Transmission(0, 0)->Ene(0, ene);
        y.Transmission(2, 24)->Eff(2, eff);
        y.Vent(1)->KostEne(1, cost);
        y.OfriVent(2)->Ene(0, ene);
        VentPartsCost(r, u);
    };
    pass(1, 70.0f, 14.0f, 7.0f);
    EXPECT_NEAR(r.WeekTransmissionSums(0, 0, 0, 0), 50.0, 1e-5);
    pass(2, 35.0f, 0.0f, 7.0f);
    EXPECT_NEAR(r.WeekTransmissionSums(0, 0, 0, 0), 60.0, 1e-5);
    EXPECT_NEAR(r.WeekTransmissionSums(1, 2, 2, 24), 10.0, 1e-5);
    EXPECT_NEAR(r.WeekVentSums(2, 1, 1), 7.0, 1e-5);
    EXPECT_NEAR(r.WeekInfiltrationSums(0, 2, 0), 60.0, 1e-5);
    EXPECT_EQ(r.WeekVentSums(0, 0, 0), 0.0);
}

TEST(CombineDayTypeValues, SelectorTable) {
    struct Case {
        double selector;
        float expected;
    };
    for (const Case& c : {Case{0, 60.0f}, Case{1, -9999.0f}, Case{-1, 70.0f}, Case{2, 70.0f}, Case{2.0f, 70.0f},
                          Case{3, 35.0f}, Case{4, 105.0f}, Case{5, -1005.0f}, Case{2.5, -1002.5f}})
        EXPECT_FLOAT_EQ(CombineDayTypeValues(70.0, 35.0, c.selector), c.expected) << c.selector;
}

class MonthResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& s = r.MonthResultSets(1, m);
            s.BuildingHeat()->Ene(1, 310.0);
            s.BuildingHeat()->Ene(2, 620.0);
            s.BuildingHeat()->Eff(1, float(m));
            s.BuildingHeat()->Eff(2, 2.0f * m);
            s.Transmission(2, 24)->Ene(2, 31.0);
            s.user(3, 2)->Ene(1, 62.0);
            s.HeatWaterWaist()->Ene(1, 5.0);
            r.OperatingDays(m) = float(FysikalClass::DaysOfMonth(m));
        }
        r.YearResultSet.BuildingHeat()->Ene(1, 999.0);
        r.YearResultSet.CoolDistrict()->Ene(1, 4.0);
        r.PartYearMode = 1;
    }
    ResultState r;
};

TEST_F(MonthResultsTest, ModeZeroLeavesEverything) {
    r.PartYearMode = 0;
    const ResultState before = r;
    MonthResults(r, 1);
    EXPECT_TRUE(r == before);
}

TEST_F(MonthResultsTest, FullMonthsAddUpAndPowersAreMonthlyMaxima) {
    MonthResults(r, 1);
    const FysikalClass& y = *r.YearResultSet.BuildingHeat();
    EXPECT_FLOAT_EQ(y.Ene(1), 12 * 310.0f);
    EXPECT_FLOAT_EQ(y.Ene(0), 12 * 930.0f);
    EXPECT_FLOAT_EQ(y.Eff(1), 12.0f);
    EXPECT_FLOAT_EQ(y.Eff(0), 24.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 1).BuildingHeat()->Ene(0), 930.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.Transmission(2, 24)->Ene(2), 12 * 31.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.user(3, 2)->Ene(1), 12 * 62.0f);
    // Not in the lists: the waste-water item stays as SetNew left it.
    EXPECT_FLOAT_EQ(r.YearResultSet.HeatWaterWaist()->Ene(1), 0.0f);
}

TEST_F(MonthResultsTest, DaysScaleTheMonthAndNoDaysClearIt) {
    r.OperatingDays(1) = 40.0f;  // more days than January has: no bound
    r.OperatingDays(2) = 0.0f;
    MonthResults(r, 1);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 1).BuildingHeat()->Ene(1), 310.0f * 40.0f / 31.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 1).BuildingHeat()->Ene(2), 620.0f * 40.0f / 31.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 2).BuildingHeat()->Ene(1), 0.0f);
    EXPECT_FLOAT_EQ(r.MonthResultSets(1, 2).BuildingHeat()->Eff(2), 0.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.BuildingHeat()->Ene(1), 310.0f * 40.0f / 31.0f + 10 * 310.0f);
}

TEST_F(MonthResultsTest, TheBalanceAccountsOfTheMonthsMakeTheYearToo) {
    // The fans' heat, the heat aired out and the stored heat are balance
    // items like the others: half of June in operation gives half of it.
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& s = r.MonthResultSets(1, m);
        s.FanHeatOut()->Ene(1, 30.0);
        s.HeatAiredOut()->Ene(2, 60.0);
        s.HeatStoredDayNight()->Ene(1, 3.0);
        s.HeatStoredMass()->Ene(2, 6.0);
    }
    r.OperatingDays(6) = 15.0f;
    MonthResults(r, 1);
    EXPECT_FLOAT_EQ(r.YearResultSet.FanHeatOut()->Ene(1), 11.5f * 30.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.HeatAiredOut()->Ene(2), 11.5f * 60.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.HeatStoredDayNight()->Ene(1), 11.5f * 3.0f);
    EXPECT_FLOAT_EQ(r.YearResultSet.HeatStoredMass()->Ene(2), 11.5f * 6.0f);
}

}  // namespace
}  // namespace kd7
