#include "simulation/yearloop/GainParts.h"

#include "climate/ClimateTables.h"
#include "model/loads/LoadState.h"
#include "simulation/project/RunContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kd7 {
namespace {

TEST(ClassSolarGain, ReadsTheSolarTableAtTwiceTheClassTemperature) {
    RunState r;
    r.USERDAY_I = 2;
    for (int n = -100; n <= 100; ++n) r.Lv_GainPerArea(2, 4, 1, n) = static_cast<float>(n * n);
    struct Case {
        float temp;
        double expected;
    };
    for (const Case& c : {Case{20.0f, 1600.0}, Case{20.25f, (1600.0 + 1681.0) / 2}, Case{-3.3f, 0.6 * 49 + 0.4 * 36},
                          Case{50.2f, 10000.0}}) {
        r.Kv_ClassTemp(1, 7) = c.temp;
        EXPECT_NEAR(ClassSolarGain(r, 1, 7), c.expected, 1e-3 * c.expected) << c.temp;
    }
    r.Kv_ClassTemp(1, 7) = -50.5f;  // below the table
    EXPECT_THROW(ClassSolarGain(r, 1, 7), RangeError);
}

TEST(ExchangeParts, MovesTheStorageShareBetweenDayAndNight) {
    RunState r;
    r.StorageKeepShare = 0.7f;
    r.StorageShiftShare = 0.3f;
    struct Case {
        float a, b, day, night;
    };
    const Case cases[] = {{100, 20, 76, 37.142857f}, {20, 100, 53.6f, 76},        {50, 0, 35, 10.714286f},
                          {50, -10, 30.8f, 3.714286f}, {40, 40, 40, 40}, {-30, -10, -24, -14.285714f}};
    for (const Case& c : cases) {
        ResultatClass y;
        y.user(2, 1)->Eff(1, c.a);
        y.user(2, 1)->Eff(2, c.b);
        y.user(3, 2)->Ene(1, c.b);  // the energy pair branches on its own values
        y.user(3, 2)->Ene(2, c.a);
        y.Exch(4, 1)->Eff(1, 9.0);
        y.Exch(1, 0)->Eff(1, 8.0);
        ExchangeParts(r, y);
        EXPECT_NEAR(y.Exch(2, 1)->Eff(1), c.day, 1e-4) << c.a << " " << c.b;
        EXPECT_NEAR(y.Exch(2, 1)->Eff(2), c.night, 1e-4) << c.a << " " << c.b;
        // Heat is kept: 10 h × day + 14 h × night is the same before and after.
        EXPECT_NEAR(10 * y.Exch(2, 1)->Eff(1) + 14 * y.Exch(2, 1)->Eff(2), 10 * c.a + 14 * c.b, 1e-3);
        EXPECT_NEAR(10 * y.Exch(3, 2)->Ene(1) + 14 * y.Exch(3, 2)->Ene(2), 10 * c.b + 14 * c.a, 1e-3);
        EXPECT_FLOAT_EQ(y.Exch(4, 1)->Eff(1), 9.0f);
        EXPECT_FLOAT_EQ(y.Exch(1, 0)->Eff(1), 8.0f);
    }
}

// One class (t = 10, 5 °C in both day parts) that takes every hour of the
// year in January.
class InternalGainsTest : public ::testing::Test {
protected:
    void SetUp() override {
        r.USERDAY_I = 1;
        r.StorageKeepShare = 0.7f;
        r.StorageShiftShare = 0.3f;
        r.Kl_FtempMin(0) = r.Kl_FtempMax(0) = 10;
        for (int p = 1; p <= 2; ++p) {
            r.Kv_ClassTemp(p, 10) = 5.0f;
            r.Kv_FikPartOfYear(p, 10) = 45.0f;
            r.Kv_ClimateClassHours(p, 10) = p == 1 ? 3650.0f : 5110.0f;
            r.Kv_ClassHours(p, 10) = r.Kv_ClimateClassHours(p, 10);
            r.Kv_YearScale(p) = 1.0f;
        }
        r.Kv_MonthShareRun(1, 10) = 1.0f;
        r.Lv_GainPerArea(1, 4, 1, 10) = 100.0f;  // solar table at 5 °C
        r.Lv_GainPerArea(1, 4, 2, 10) = 20.0f;
        r.Lv_HotWaterHeatToHouse(1, 0, 10) = 0.5f;
        ResultatClass& y = res.YearResultSet;
        y.Exch(1, 2)->Ene(1, 10.0);  // lighting: winter 10, summer 20
        y.Exch(1, 1)->Ene(1, 20.0);
        y.Exch(2, 2)->Ene(1, 6.0);   // persons after the exchange
        y.Exch(2, 1)->Ene(1, 6.0);
        y.user(2, 2)->Eff(1, 8.0);   // persons before it
        y.user(2, 1)->Eff(1, 8.0);
    }
    // Classes 10 and 11 (5 and 5.5 °C), 1825 h by day and 2555 h by night
    // each: January takes a quarter of class 10, February three quarters of
    // it and half of class 11, March the other half.
    void TwoClassesSharingFebruary() {
        r.Kl_FtempMax(0) = 11;
        for (int t : {10, 11})
            for (int p = 1; p <= 2; ++p) {
                r.Kv_ClassTemp(p, t) = t / 2.0f;
                r.Kv_FikPartOfYear(p, t) = 45.0f;
                r.Kv_ClassHours(p, t) = r.Kv_ClimateClassHours(p, t) = p == 1 ? 1825.0f : 2555.0f;
            }
        r.Kv_MonthShareRun(1, 10) = 0.25f;
        r.Kv_MonthShareRun(2, 10) = 0.75f;
        r.Kv_MonthShareRun(2, 11) = 0.5f;
        r.Kv_MonthShareRun(3, 11) = 0.5f;
    }
    GainInputs Inputs(bool solarOn = true) { return {loads, tables, 1000.0f, solarOn, 0, 1.0f, 99.0f, 99.0f}; }
    LoadState loads;
    ClimateTables tables;
    RunState r;
    ResultState res;
    ScriptedRunContext ctx{Clock::time_point{}, [](int n) { return "text " + std::to_string(n); }};
};

TEST_F(InternalGainsTest, GainsOfTheClassAreTheSeasonalMeanPlusHotWaterAndSun) {
    InternalGains(Inputs(), GainPresentation::StoredHeat, ctx, r, res);
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 1, 1, 10), 15.0f);
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 2, 1, 10), 6.0f);
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 0, 1, 10), 15.0f + 6.0f + 0.5f + 100.0f);
    EXPECT_FLOAT_EQ(r.Pv_ExportTable(10, 5), r.Lv_GainPerArea(1, 0, 1, 10));
    EXPECT_FLOAT_EQ(r.Pv_ExportTable(10, 1), 5.0f);
    EXPECT_EQ(r.Ps_ExportLabel(2), "text 1176");
    EXPECT_EQ(r.Ps_ExportLabel(6), "text 1178");
    // Stored heat: the solar part as it reaches the rooms.
    EXPECT_FLOAT_EQ(res.PersonSolarTotals(1, 9, 1), 100.0f);
    EXPECT_FLOAT_EQ(res.PersonSolarTotals(1, 5, 1), 6.0f);
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 1).SolarPart()->Ene(1), 100.0f * 3650.0f);
}

TEST_F(InternalGainsTest, PlainPresentationMovesTheSunByStorage) {
    InternalGains(Inputs(), GainPresentation::Plain, ctx, r, res);
    // 100 + 0.3 × 80 and 20 − 0.3 × 80 / 1.4.
    EXPECT_NEAR(res.PersonSolarTotals(1, 9, 1), 124.0f, 1e-4);
    EXPECT_NEAR(res.PersonSolarTotals(1, 9, 2), 2.857143f, 1e-5);
    EXPECT_NEAR(res.MonthResultSets(1, 1).SolarPart()->Ene(2), 2.857143 * 5110, 0.05);
    // The totals take the persons before the exchange, the months the exchanged gain.
    EXPECT_FLOAT_EQ(res.PersonSolarTotals(1, 5, 1), 8.0f);
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 1).PersonPart()->Eff(1), 6.0f);
    // The months add up to the totals of the day part.
    EXPECT_NEAR(res.MonthResultSets(1, 1).SolarPart()->Ene(1), res.PersonSolarTotals(1, 8, 1), 1.0);
    EXPECT_FLOAT_EQ(res.ClassHoursByTypeSum(1), 3650.0f);
}

// Two classes that share February: each month takes a class's person and
// solar power over the class hours × the month's share of the class; a
// month without a share takes nothing.
TEST_F(InternalGainsTest, MonthsTakeEachClassByItsShare) {
    TwoClassesSharingFebruary();
    r.Lv_GainPerArea(1, 4, 1, 11) = 80.0f;  // solar table at 5.5 °C
    r.Lv_GainPerArea(1, 4, 2, 11) = 10.0f;
    struct Month {
        int m;
        double dayShare10, dayShare11;  // of classes 10 and 11
    };
    const Month months[] = {{1, 0.25, 0.0}, {2, 0.75, 0.5}, {3, 0.0, 0.5}, {4, 0.0, 0.0}};
    for (const GainPresentation presentation : {GainPresentation::StoredHeat, GainPresentation::Plain}) {
        ResultState fresh;
        ResultatClass& y = fresh.YearResultSet;
        y.Exch(1, 2)->Ene(1, 10.0);
        y.Exch(1, 1)->Ene(1, 20.0);
        for (int j = 1; j <= 2; ++j) {
            y.Exch(2, j)->Ene(1, 6.0);  // persons by day and by night
            y.Exch(2, j)->Ene(2, 3.0);
            y.user(2, j)->Eff(1, 8.0);
        }
        InternalGains(Inputs(), presentation, ctx, r, fresh);
        // Both day parts' hours sum to the year's: nothing is scaled.
        EXPECT_FLOAT_EQ(fresh.ClassHoursByTypeSum(1), 3650.0f);
        const bool stored = presentation == GainPresentation::StoredHeat;
        // Plain: 100 + 0.3 × 80, 20 − 0.3 × 80 / 1.4; 80 + 0.3 × 70, 10 − 0.3 × 70 / 1.4.
        const double solar[2][3] = {{0, stored ? 100.0 : 124.0, stored ? 20.0 : 20.0 - 24.0 / 1.4},
                                    {0, stored ? 80.0 : 101.0, stored ? 10.0 : 10.0 - 21.0 / 1.4}};
        const double persons[3] = {0, 6.0, 3.0};
        for (const Month& mo : months)
            for (int p = 1; p <= 2; ++p) {
                SCOPED_TRACE(testing::Message() << (stored ? "stored" : "plain") << ", month " << mo.m << ", part " << p);
                const double hours = p == 1 ? 1825.0 : 2555.0;
                const FysikalClass& sun = *fresh.MonthResultSets(1, mo.m).SolarPart();
                const FysikalClass& people = *fresh.MonthResultSets(1, mo.m).PersonPart();
                const double shares = mo.dayShare10 + mo.dayShare11;
                EXPECT_NEAR(people.Ene(p), persons[p] * hours * shares, 1e-3);
                EXPECT_NEAR(sun.Ene(p), (solar[0][p] * mo.dayShare10 + solar[1][p] * mo.dayShare11) * hours, 0.05);
                const double peak = std::max(mo.dayShare10 > 0 ? solar[0][p] : 0.0, mo.dayShare11 > 0 ? solar[1][p] : 0.0);
                EXPECT_NEAR(sun.Eff(p), peak, 1e-4);
                EXPECT_FLOAT_EQ(people.Eff(p), shares > 0 ? static_cast<float>(persons[p]) : 0.0f);
            }
    }
}

// With monthly operating times a month takes a part's power over the
// class hours × its share × the part's operated part of the month (persons
// column 2, the sun column 4); the building is operated all year.
TEST_F(InternalGainsTest, MonthlyOperatingTimesWeightTheMonths) {
    TwoClassesSharingFebruary();
    r.Lv_GainPerArea(1, 4, 1, 11) = 80.0f;
    r.Lv_GainPerArea(1, 4, 2, 11) = 10.0f;
    loads.Ll_MonthFlags(1) = 2;
    r.Lv_MonthFractionMean(0) = 1.0f;
    for (int m = 1; m <= 12; ++m)
        for (int c = 0; c <= 6; ++c) loads.Lv_MonthFraction(c, m) = c == 2 ? 0.5f : c == 4 ? 0.25f : 1.0f;
    InternalGains(Inputs(), GainPresentation::StoredHeat, ctx, r, res);
    // The persons' gain of a class is weighted by its months' operated part: 6 × 0.5.
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 2, 1, 10), 3.0f);
    const FysikalClass& feb = *res.MonthResultSets(1, 2).PersonPart();
    EXPECT_FLOAT_EQ(feb.Ene(1), static_cast<float>(3.0 * 0.5 * 1825 * (0.75 + 0.5)));
    EXPECT_FLOAT_EQ(feb.Eff(1), 3.0f);
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 2).SolarPart()->Ene(1),
                    static_cast<float>(0.25 * 1825 * (100 * 0.75 + 80 * 0.5)));
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 1).SolarPart()->Ene(2), static_cast<float>(0.25 * 2555 * 20 * 0.25));
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 4).SolarPart()->Ene(1), 0.0f);
}

TEST_F(InternalGainsTest, SolarLoadOffLeavesTheSunOutOfTheTotal) {
    r.Lv_GainPerArea(1, 4, 1, 11) = 100.0f;  // outside the run's classes: kept
    InternalGains(Inputs(false), GainPresentation::StoredHeat, ctx, r, res);
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 0, 1, 10), 15.0f + 6.0f + 0.5f);
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 4, 1, 10), 0.0f);
    EXPECT_FLOAT_EQ(r.Lv_GainPerArea(1, 4, 1, 11), 100.0f);
}

TEST_F(InternalGainsTest, FreeHeatCountsOnlyAtOrBelowTheLimits) {
    GainInputs in = Inputs();
    InternalGains(in, GainPresentation::StoredHeat, ctx, r, res);
    in.freeSolarLimit = 5.0f;   // equals the class temperature: counts
    in.freePersonLimit = 4.5f;  // below it: nothing
    InternalGainsHour(in, r, res);
    EXPECT_FLOAT_EQ(res.PersonSolarTotals(1, 8, 1), 100.0f * 3650.0f);
    EXPECT_FLOAT_EQ(res.PersonSolarTotals(1, 4, 1), 0.0f);
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 1).PersonPart()->Ene(0), 0.0f);
    EXPECT_FLOAT_EQ(res.MonthResultSets(1, 1).SolarPart()->Ene(0), 100.0f * 3650.0f + 20.0f * 5110.0f);

    PersonSolarParts(in, r, res);
    EXPECT_FLOAT_EQ(res.YearResultSet.SolarPart()->Ene(1), 100.0f * 3650.0f);
    EXPECT_FLOAT_EQ(res.YearResultSet.SolarPart()->MaxEff(2), 100.0f);
    EXPECT_FLOAT_EQ(res.YearResultSet.PersonPart()->Ene(1), 0.0f);  // 4.5 °C < 5 °C: set from the totals
}

TEST_F(InternalGainsTest, FreeHeatLimitsAreComparedInDegrees) {
    r.Kl_FtempMax(0) = 20;  // 10 °C
    GainInputs in = Inputs();
    in.freeSolarLimit = in.freePersonLimit = 15.0f;
    EXPECT_FALSE(InternalGainsHourRuns(in, r));
    in.freePersonLimit = 9.0f;
    EXPECT_TRUE(InternalGainsHourRuns(in, r));
    // At or above the highest class temperature the person part is left alone.
    in.freePersonLimit = 10.0f;
    res.YearResultSet.PersonPart()->Ene(1, 42.0);
    PersonSolarParts(in, r, res);
    EXPECT_FLOAT_EQ(res.YearResultSet.PersonPart()->Ene(1), 42.0f);
}

TEST_F(InternalGainsTest, UserElectricityOfAnExtraUser) {
    loads.Bv_Antal_ExtraEl = 1;
    loads.Bv_ExtraEl(0).Effekt = 2.0f;       // kW
    loads.Bv_ExtraEl(0).Drifttid = 3650.0f;  // h a year
    for (int p = 1; p <= 2; ++p) r.Kv_ClimateClassHours(p, 10) = 1.0f;
    r.Kv_FikPartOfYear(1, 10) = r.Kv_FikPartOfYear(2, 10) = 80.0f;  // summer
    UserPartsFromLoads(Inputs(), r, res);
    EXPECT_NEAR(res.UserElectricityByClass(1, 1, 10), 2.0f, 1e-6);
    EXPECT_NEAR(res.UserElectricityByClass(1, 2, 10), 1.428571f, 1e-6);
    res.YearResultSet.user(1, 1)->Ene(1, 3.0);  // summer lighting
    res.YearResultSet.user(3, 2)->Ene(1, 50.0); // winter machines: not read in summer
    UserPartsFromLoads(Inputs(), r, res);
    EXPECT_NEAR(res.UserElectricityByClass(1, 1, 10), 5.0f, 1e-6);
}

TEST_F(InternalGainsTest, SolarCellsCoverAtMostTheDemand) {
    res.UserElectricityByClass(1, 1, 10) = 40.0f;
    float used = -1.0f;
    // Day share of the production by the solar gains 100 and 20.
    EXPECT_NEAR(SolarCellUseHour(r, res, 60.0, 1, 10, 0.0, false, used), 50.0f, 1e-4);
    EXPECT_FLOAT_EQ(used, 40.0f);
    EXPECT_FLOAT_EQ(SolarCellUseHour(r, res, 24.0, 1, 10, 0.0, true, used), 20.0f);
    EXPECT_FLOAT_EQ(SolarCellUseHour(r, res, 60.0, 1, 10, 30.0, true, used), 50.0f);
    used = -1.0f;
    EXPECT_EQ(SolarCellUseHour(r, res, 60.0, 2, 10, 0.0, true, used), 0.0f);  // no demand at night
    EXPECT_EQ(used, -1.0f);
}

TEST_F(InternalGainsTest, SolarCellsWithoutWindowGainsAndWithFansAndMachines) {
    // No sun through the windows: the panels' own day weights split the
    // production, 10/24 of the day's mean by day and 2/24 at night.
    r.Lv_GainPerArea(1, 4, 1, 10) = r.Lv_GainPerArea(1, 4, 2, 10) = 0.0f;
    float used = -1.0f;
    EXPECT_NEAR(SolarCellUseHour(r, res, 120.0, 1, 10, 0.0, false, used), 100.0f, 1e-3);
    // Nothing uses electricity at night: exported, the night's part counts
    // all the same, and none of it is used.
    EXPECT_NEAR(SolarCellUseHour(r, res, 120.0, 2, 10, 0.0, false, used), 20.0f, 1e-3);
    EXPECT_EQ(used, 0.0f);
    // Fans of 0.002 W/m² and an air cooling machine of 0.001 W/m² over the
    // class's 3650 day hours use 7.3 + 3.65 Wh/m².
    r.Bv_FanElPowerByClass(1, 1, 10) = 0.002f;
    res.YearResultSet.CoolMachEl()->AddEnergy(1, 10, 0.001);
    EXPECT_NEAR(SolarCellUseHour(r, res, 120.0, 1, 10, 0.0, true, used), 10.95f, 1e-3);
    EXPECT_NEAR(used, 10.95f, 1e-3);
}

}  // namespace
}  // namespace kd7
