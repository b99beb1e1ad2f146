// Own climates written into the climate tables: a climate from monthly
// values with its month tables, and the loaded climate moved warmer or
// colder (class move, refusals, the mean correction, restoring).
#include "climate/sites/OwnClimate.h"

#include "climate/sites/BuiltInClimates.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

std::unique_ptr<ClimateTables> Tables() { return std::make_unique<ClimateTables>(); }

// A loaded climate with `hours` day and night hours in every class from
// 2*lo to 2*hi, its extremes and its mean as the file head gives it.
std::unique_ptr<ClimateTables> Loaded(double lo, double hi, int hours = 10) {
    auto k = Tables();
    for (int i = static_cast<int>(2 * lo); i <= static_cast<int>(2 * hi); ++i)
        for (int v = 1; v <= 5; ++v) k->Kl_ClassHoursCopy(1, v, i) = k->Kl_ClassHoursCopy(2, v, i) = static_cast<std::int16_t>(hours);
    for (int j = 0; j <= 40; ++j) {
        k->Kv_RowTableCopy(0, j) = k->Kv_RowTableCopy(1, j) = static_cast<float>(hi);
        k->Kv_RowTableCopy(2, j) = k->Kv_RowTableCopy(3, j) = static_cast<float>(lo);
    }
    k->Kl_ClassHours = k->Kl_ClassHoursCopy;
    k->Kv_RowTable = k->Kv_RowTableCopy;
    k->MyClimate.AverageTemperature = static_cast<float>((lo + hi) / 2);
    k->MyClimate.SiteNr = 3;
    return k;
}

TEST(OwnClimate, MonthlyMeansOnlyGoIntoOneClassPerPartAndTheMonthTablesFollow) {
    // Mode 0, day mean 5 and night mean 2 in every month: 365 x 10 day-part
    // hours at 5 degrees (class 10) and 365 x 14 night-part hours at 2 (class 4).
    ClimateData2 gen;
    gen.Mode1 = ClimateData2::MeanOnly;
    for (int m = 1; m <= 12; ++m) gen.MonthTable(1, m) = 5, gen.MonthTable(2, m) = 2;
    auto k = Loaded(-20, 25);
    CommitMonthlyClimate(gen, *k);
    for (int v = 1; v <= 5; ++v) {
        EXPECT_EQ(k->Kl_ClassHours(1, v, 10), 3650) << v;
        EXPECT_EQ(k->Kl_ClassHours(2, v, 4), 5110) << v;
        EXPECT_EQ(k->Kl_ClassHours(1, v, 11), 0) << v;
    }
    EXPECT_EQ(k->Kl_OwnClimateMode, 10);
    EXPECT_EQ(k->MyClimate.SiteNr, -910);
    EXPECT_EQ(k->MyClimate.Name, "Eget klimat månadsvärden(1)");
    EXPECT_FLOAT_EQ(k->Kv_OwnClimateMonth(1, 7), 5.0f);
    EXPECT_FLOAT_EQ(k->Kv_OwnClimateMonth(2, 12), 2.0f);
    // Extremes: both parts in one class each.
    EXPECT_FLOAT_EQ(k->Kv_RowTable(0, 17), 5.0f);
    EXPECT_FLOAT_EQ(k->Kv_RowTable(3, 17), 2.0f);
    // The month tables are the generator's: 8760 hours a year, January's
    // share of class 10's day hours 31 of 365 days.
    EXPECT_EQ(k->Kl_TempDistribution1(0, 101), 8760);
    EXPECT_EQ(k->Kl_TempDistribution1(1, 101), 744);
    EXPECT_NEAR(k->Kv_MonthPartOfClass(1, 1, 10), 31.0 / 365, 1e-6);
    EXPECT_FLOAT_EQ(k->Kv_MonthPartOfClass(1, 1, 12), 0.0f);
    // The loaded climate stays the base of a later shift.
    EXPECT_EQ(k->Kl_ClassHoursCopy(1, 1, 10), 10);
}

TEST(OwnClimate, CommitNamesTheModeUsed) {
    const struct {
        int mode;
        int site;
        const char* name;
    } cases[] = {{0, -910, "Eget klimat månadsvärden(1)"},
                 {1, -911, "Eget klimat månadsvärden(2)"},
                 {2, -912, "Eget klimat månadsvärden(3)"},
                 {3, -913, "Eget klimat månadsvärden(4)"}};
    for (const auto& c : cases) {
        ClimateData2 gen;
        gen.Mode1 = c.mode;
        auto k = Tables();
        CommitMonthlyClimate(gen, *k);
        EXPECT_EQ(k->Kl_OwnClimateMode, 10 + c.mode);
        EXPECT_EQ(k->MyClimate.SiteNr, c.site);
        EXPECT_EQ(k->MyClimate.Name, c.name);
    }
}

TEST(OwnClimate, ShiftByWholeDegreesMovesEveryClassAndTheExtremesByExactlyS) {
    // A base whose mean is its head's mean: +1 degree (two classes) moves the
    // mean by exactly 1 and leaves nothing to correct.
    auto k = Loaded(-10, 10);
    ASSERT_EQ(ShiftLoadedClimate(*k, 1.0f), ClimateShiftOutcome::Shifted);
    for (int i = -100; i <= 100; ++i)
        for (int v = 1; v <= 5; ++v) {
            const int from = std::max(-100, i - 2);
            ASSERT_EQ(k->Kl_ClassHours(1, v, i), k->Kl_ClassHoursCopy(1, v, from)) << i;
            ASSERT_EQ(k->Kl_ClassHours(2, v, i), k->Kl_ClassHoursCopy(2, v, from)) << i;
        }
    EXPECT_EQ(k->Kl_ClassHours(1, 1, 22), 10);
    EXPECT_EQ(k->Kl_ClassHours(1, 1, -19), 0);
    EXPECT_FLOAT_EQ(k->Kv_RowTable(0, 0), 11.0f);
    EXPECT_FLOAT_EQ(k->Kv_RowTable(2, 40), -9.0f);
    EXPECT_FLOAT_EQ(k->Kv_ClimateShift(0), 1.0f);
    EXPECT_EQ(k->Kl_OwnClimateMode, 1);
    EXPECT_EQ(k->MyClimate.SiteNr, -99);
    // The base is never written.
    EXPECT_EQ(k->Kl_ClassHoursCopy(1, 1, -20), 10);
}

TEST(OwnClimate, QuarterDegreeMovesNoClassAndOnlyTheCorrectionMovesTheMean) {
    auto k = Loaded(-10, 10);
    const double before = ClassHoursMean(k->Kl_ClassHours);
    ASSERT_EQ(ShiftLoadedClimate(*k, 0.25f), ClimateShiftOutcome::Shifted);
    // 2 x 0.25 = 0.5 rounds to the even 0: the range stays -10..10 ...
    EXPECT_EQ(k->Kl_ClassHours(1, 1, 21), 0);
    EXPECT_EQ(k->Kl_ClassHours(1, 1, 22), 0);
    // ... and the mean comes near the target 0.25 (hand: a one-wave
    // correction of 7.5 x 0.25 hours at most per class and part).
    const double after = ClassHoursMean(k->Kl_ClassHours);
    EXPECT_EQ(before, 0.0);
    EXPECT_GT(after, 0.15);
    EXPECT_NEAR(after, 0.25, 0.1);
    EXPECT_FLOAT_EQ(k->Kv_RowTable(0, 5), 10.25f);
    EXPECT_FLOAT_EQ(k->Kv_RowTable(3, 5), -9.75f);
}

TEST(OwnClimate, ShiftsThatWouldLeaveTheTableAreRefusedAndChangeNothing) {
    const struct {
        float s;
        ClimateShiftOutcome outcome;
    } cases[] = {{15.0f, ClimateShiftOutcome::TooHigh},   // 70 + 30 = 100 > 99
                 {14.5f, ClimateShiftOutcome::Shifted},   // 70 + 29 = 99
                 {-20.0f, ClimateShiftOutcome::TooLow},   // -60 - 40 = -100 < -99
                 {-19.5f, ClimateShiftOutcome::Shifted}};  // -60 - 39 = -99
    for (const auto& c : cases) {
        auto k = Loaded(-30, 35);
        const ClimateTables before = *k;
        EXPECT_EQ(ShiftLoadedClimate(*k, c.s), c.outcome) << c.s;
        if (c.outcome == ClimateShiftOutcome::Shifted) continue;
        EXPECT_TRUE(k->Kl_ClassHours == before.Kl_ClassHours) << c.s;
        EXPECT_TRUE(k->Kv_RowTable == before.Kv_RowTable) << c.s;
        EXPECT_EQ(k->MyClimate.SiteNr, 3);
        EXPECT_EQ(k->Kl_OwnClimateMode, 0);
        EXPECT_FLOAT_EQ(k->Kv_ClimateShift(0), 0.0f);
    }
    // A base with all hours in one class has no range for the correction;
    // without hours at all every shift but 0 is too high.
    auto one = Loaded(4, 4);
    EXPECT_EQ(ShiftLoadedClimate(*one, 1.0f), ClimateShiftOutcome::OneClass);
    EXPECT_EQ(one->Kl_ClassHours(1, 1, 8), 10);
    auto none = Tables();
    EXPECT_EQ(ShiftLoadedClimate(*none, -1.0f), ClimateShiftOutcome::TooHigh);
    EXPECT_EQ(ShiftLoadedClimate(*none, 0.0f), ClimateShiftOutcome::Restored);
}

TEST(OwnClimate, ShiftZeroRestoresTheLoadedClimate) {
    auto k = Loaded(-12, 20);
    ASSERT_EQ(ShiftLoadedClimate(*k, 2.3f), ClimateShiftOutcome::Shifted);
    ASSERT_FALSE(k->Kl_ClassHours == k->Kl_ClassHoursCopy);
    ASSERT_EQ(ShiftLoadedClimate(*k, 0.0f), ClimateShiftOutcome::Restored);
    EXPECT_TRUE(k->Kl_ClassHours == k->Kl_ClassHoursCopy);
    EXPECT_TRUE(k->Kv_RowTable == k->Kv_RowTableCopy);
    EXPECT_EQ(k->Kl_OwnClimateMode, 0);
    EXPECT_FLOAT_EQ(k->Kv_ClimateShift(0), 0.0f);
    // The site number of the shift stays.
    EXPECT_EQ(k->MyClimate.SiteNr, -99);
}

// The month shares of a class go with its hours, so the months of a shifted
// climate still add up to its year; a second shift starts from the loaded
// climate again, and a shift of 0 gives its shares back.
TEST(OwnClimate, MonthSharesMoveWithTheClasses) {
    auto k = Loaded(-10, 10);
    // Class i's hours lie in month 1 + (i + 100) % 12 alone, in every row.
    auto month = [](int i) { return 1 + (i + 100) % 12; };
    for (int p = 0; p <= 2; ++p)
        for (int i = -100; i <= 100; ++i) {
            k->Kv_MonthPartOfClass(p, 0, i) = 1;
            k->Kv_MonthPartOfClass(p, month(i), i) = 1;
        }
    const DynArray<float, 3> loaded = k->Kv_MonthPartOfClass;
    auto monthsAddUp = [&](const char* what) {
        for (int i = -100; i <= 100; ++i) {
            if (k->Kl_ClassHours(1, 1, i) == 0 && k->Kl_ClassHours(2, 1, i) == 0) continue;
            float sum = 0;
            for (int m = 1; m <= 12; ++m) sum += k->Kv_MonthPartOfClass(0, m, i);
            ASSERT_FLOAT_EQ(sum, 1.0f) << what << " class " << i;
        }
    };
    ASSERT_EQ(ShiftLoadedClimate(*k, 1.0f), ClimateShiftOutcome::Shifted);
    for (int p = 0; p <= 2; ++p)
        for (int m = 0; m <= 12; ++m) {
            EXPECT_EQ(k->Kv_MonthPartOfClass(p, m, 10), loaded(p, m, 8)) << p << " " << m;
            EXPECT_EQ(k->Kv_MonthPartOfClass(p, m, -99), loaded(p, m, -100)) << p << " " << m;
        }
    monthsAddUp("+1");
    // -2.5 from the loaded climate (five classes down), not from the +1.
    ASSERT_EQ(ShiftLoadedClimate(*k, -2.5f), ClimateShiftOutcome::Shifted);
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(k->Kv_MonthPartOfClass(1, m, 3), loaded(1, m, 8)) << m;
    monthsAddUp("-2.5");
    // Back at 0: the loaded shares wherever the table kept them (the few
    // classes next to the ends that a shift pushed out hold no hours and
    // come back as the end's).
    ASSERT_EQ(ShiftLoadedClimate(*k, 0.0f), ClimateShiftOutcome::Restored);
    for (int p = 0; p <= 2; ++p)
        for (int m = 0; m <= 12; ++m)
            for (int i = -90; i <= 90; ++i) ASSERT_EQ(k->Kv_MonthPartOfClass(p, m, i), loaded(p, m, i)) << i;
}

TEST(OwnClimate, ShiftedMeanOfTheBuiltInClimatesLiesNearTheTarget) {
    for (int site = 0; site <= 5; ++site) {
        auto loaded = std::make_unique<ClimateTables>(MakeBuiltInClimate(site));
        loaded->Kl_ClassHoursCopy = loaded->Kl_ClassHours;
        loaded->Kv_RowTableCopy = loaded->Kv_RowTable;
        // The loader's mean of a built-in site: the mean of its hours.
        loaded->MyClimate.AverageTemperature = static_cast<float>(ClassHoursMean(loaded->Kl_ClassHours));
        for (float s : {-3.3f, -1.0f, 0.25f, 0.8f, 1.0f, 2.6f, 4.0f}) {
            auto k = std::make_unique<ClimateTables>(*loaded);
            ASSERT_EQ(ShiftLoadedClimate(*k, s), ClimateShiftOutcome::Shifted) << site << " " << s;
            EXPECT_NEAR(ClassHoursMean(k->Kl_ClassHours), k->MyClimate.AverageTemperature + s, 0.1) << site << " " << s;
        }
    }
}

}  // namespace
}  // namespace kd7
