// The standard-year climate statistics: the share and temperature modes of
// the table, checked against hand counts of small class tables, and the
// degree hours over a window of outdoor temperatures against hand sums.
#include "climate/standardyear/SvebyClimateStatistics.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <functional>

#include <memory>

namespace kd7 {
namespace {

struct Table {
    std::unique_ptr<ClimateTables> k = std::make_unique<ClimateTables>();
    SvebyStatSettings settings{};
    ClassHoursTable& h() { return k->Kl_ClassHours; }
    void day(int cls, int n) { h()(1, 1, cls) = static_cast<std::int16_t>(n); }
    void night(int cls, int n) { h()(2, 1, cls) = static_cast<std::int16_t>(n); }
    void extremes(float max, float mean, float min) {
        ClimateClass& c = k->MyClimate;
        c.MaxTempDygn = c.MaxTempDag = c.MaxTempNatt = max;
        c.AverageTempDygn = c.AverageTempDag = c.AverageTempNatt = mean;
        c.MinTempDygn = c.MinTempDag = c.MinTempNatt = min;
    }
    SvebyStatisticsTable share(std::array<std::string, 6> in, int part = 0) {
        return SvebyStatistics(h(), k->MyClimate, part, true, in, settings);
    }
    SvebyStatisticsTable temp(std::array<std::string, 6> in, int part = 0) {
        return SvebyStatistics(h(), k->MyClimate, part, false, in, settings);
    }
};

const std::array<std::string, 6> kDefaultShares{"0.4", "1", "2", "98", "99", "99.6"};

TEST(SvebyStatistics, ShareModeHoursBesideTheInputs) {
    Table t;
    t.day(0, 3650);
    t.night(0, 5110);
    t.extremes(0, 0, 0);
    const SvebyStatisticsTable s = t.share(kDefaultShares);
    EXPECT_EQ(s.total, "Antal timmar totalt är 8760");
    EXPECT_EQ(s.hours[0], "1 dagar (35 timmar)");   // 35.04 h
    EXPECT_EQ(s.hours[1], "4 dagar (88 timmar)");   // 87.6 h
    EXPECT_EQ(s.hours[2], "7 dagar (175 timmar)");  // 175.2 h
    EXPECT_EQ(s.hours[3], "7 dagar (175 timmar)");  // 98 %: the hours below
    EXPECT_EQ(s.caption[1], "Temp överskrids under 0.4%");
    EXPECT_EQ(s.caption[7], "Temp överskrids under 99.6%");
    EXPECT_EQ(s.unit[1], "°C");
    // The inputs and the mode are kept for the next opening.
    EXPECT_FLOAT_EQ(t.settings(5), 99.6f);
    EXPECT_EQ(t.settings(16), 0.0f);
    // 0.1 % of 8760 hours is 8.76 hours.
    EXPECT_EQ(t.share({"0.1", "1", "2", "98", "99", "99.6"}).hours[0], "9 timmar");
}

TEST(SvebyStatistics, ShareModeTemperaturesFromHandCounts) {
    Table t;
    // 8000 hours at 0 °C, 760 at 5 °C (class 10); the part runs -3 .. 10 °C.
    t.day(0, 3000);
    t.night(0, 5000);
    t.day(10, 650);
    t.night(10, 110);
    t.extremes(10, 0.43f, -3);
    const SvebyStatisticsTable s = t.share(kDefaultShares);
    // 0.4 %: classes up to 9 lie within 99.6 % (8000/8760); the fraction
    // (0.996 - 8000/8760) / (760/8760) = 724.96/760 goes onto class 9:
    // (9 + 0.9539) / 2 = 4.977, read as 5.0.
    EXPECT_EQ(s.value[1], "5.00");
    // 2 %: (9 + (0.98 - 0.913242) / 0.086758) / 2 = (9 + 0.76947) / 2 = 4.885 -> 4.9.
    EXPECT_EQ(s.value[3], "4.90");
    // 98 %: only empty classes lie within 2 %: the coldest class with hours.
    EXPECT_EQ(s.value[5], "0.00");
    // The fixed rows are the part's extremes and mean.
    EXPECT_EQ(s.value[0], "10.00");
    EXPECT_EQ(s.value[4], "0.43");
    EXPECT_EQ(s.value[8], "-3.00");
    // A bound exactly on a class's cumulated share counts that class: half
    // the hours at 0 °C, half at 1 °C; the 50 % bound ends on the empty
    // class 1 (0.5 °C), not below class 0.
    Table u;
    u.day(0, 4);
    u.night(2, 4);
    u.extremes(1, 0.5f, 0);
    EXPECT_EQ(u.share({"50", "1", "2", "98", "99", "99.6"}).value[1], "0.50");
}

TEST(SvebyStatistics, ShareModeLimitsAndRowsWithoutAnswer) {
    Table t;
    t.day(40, 3650);   // 20 °C
    t.night(40, 5110);
    t.extremes(18, 17, 16);
    // Every class within the bound is the part's mean, 20 °C, above the
    // part's highest: the highest is shown.
    const SvebyStatisticsTable s = t.share({"0", "1", "2", "98", "99", "99.6"});
    EXPECT_EQ(s.value[1], "18.00");
    // A share above 100 % puts no class within the bound: no answer.
    EXPECT_EQ(t.share({"150", "1", "2", "98", "99", "99.6"}).value[1], "–");
    // Not a number: no answer, and the stored share stays.
    t.settings(1) = 1;
    const SvebyStatisticsTable x = t.share({"0.4", "abc", "2", "98", "99", "99.6"});
    EXPECT_EQ(x.value[2], "–");
    EXPECT_FLOAT_EQ(t.settings(1), 1.0f);
    // No hours at all: no answer and no hour labels.
    Table empty;
    const SvebyStatisticsTable n = empty.share(kDefaultShares);
    EXPECT_EQ(n.value[1], "–");
    EXPECT_EQ(n.hours[0], "");
    EXPECT_EQ(n.total, "Antal timmar totalt är 0");
}

TEST(SvebyStatistics, TemperatureModeCountsClassesAtOrBeyondTheRoundedBound) {
    Table t;
    t.night(-1, 8534);
    t.day(0, 1);
    t.day(1, 10);
    t.day(2, 100);
    t.day(10, 5);    // 5 °C
    t.day(11, 3);    // 5.5 °C
    t.day(49, 7);    // 24.5 °C
    t.day(50, 60);   // 25 °C
    t.night(100, 40);
    t.extremes(50, 0, -0.5f);
    // At or above 25 (classes 50..100), 5.3 (from class 11) and 0.75 (class
    // 2: halves to even); at or below 0.25 (class 0), 0,75 (class 2) and -60.
    const SvebyStatisticsTable s = t.temp({"25", "5.3", "0.75", "0.25", "0,75", "-60"});
    EXPECT_EQ(s.value[1], "100");
    EXPECT_EQ(s.value[2], "110");   // 3 + 7 + 60 + 40
    EXPECT_EQ(s.value[3], "215");   // 100 + 5 + 3 + 7 + 60 + 40
    EXPECT_EQ(s.value[5], "8535");  // 8534 + 1
    EXPECT_EQ(s.value[6], "8645");  // 8534 + 1 + 10 + 100
    EXPECT_EQ(s.value[7], "0");     // below the table
    EXPECT_EQ(s.caption[1], "Tid då temperatur är och över 25°C");
    EXPECT_EQ(s.caption[5], "Tid då temperatur är och under 0.25°C");
    EXPECT_EQ(s.unit[1], "timmar");
    EXPECT_EQ(s.hours[0], "100 timmar = 1.14%");  // of 8760
    EXPECT_FLOAT_EQ(t.settings(14), 0.75f);
    EXPECT_EQ(t.settings(16), 1.0f);
    // The night part counts night hours only.
    const SvebyStatisticsTable n = t.temp({"25", "5.3", "0.75", "0.25", "0,75", "-60"}, 2);
    EXPECT_EQ(n.value[1], "40");
    EXPECT_EQ(n.total, "Antal timmar totalt är 8574");
}

// Every caption, unit and hour label of the table in the chosen language,
// the figures where the language puts them.
TEST(SvebyStatistics, TheTableSpeaksTheChosenLanguage) {
    Table t;
    t.day(0, 3650);
    t.night(0, 5110);
    t.day(50, 10);  // 25 °C
    t.extremes(25, 0, 0);
    struct Case {
        const char* what;
        bool share;
        std::function<std::string(const SvebyStatisticsTable&)> part;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {
        {"highest", true, [](const auto& s) { return s.caption[0]; }, "Max temperature", "Max Temperatur"},
        {"mean", true, [](const auto& s) { return s.caption[4]; }, "Mean temperature", "Medeltemperatur"},
        {"lowest", false, [](const auto& s) { return s.caption[8]; }, "Min temperature", "Min Temperatur"},
        {"share row", true, [](const auto& s) { return s.caption[1]; }, "Temp exceeded during 0.4%",
         "Temp överskrids under 0.4%"},
        {"days beside a share", true, [](const auto& s) { return s.hours[0]; }, "1 days (35 hours)",
         "1 dagar (35 timmar)"},
        {"total", true, [](const auto& s) { return s.total; }, "The total number of hours is 8770",
         "Antal timmar totalt är 8770"},
        {"warm row", false, [](const auto& s) { return s.caption[1]; }, "Time with the temperature at or above 25°C",
         "Tid då temperatur är och över 25°C"},
        {"cold row", false, [](const auto& s) { return s.caption[5]; }, "Time with the temperature at or below 0.25°C",
         "Tid då temperatur är och under 0.25°C"},
        {"unit in temperature mode", false, [](const auto& s) { return s.unit[1]; }, "hours", "timmar"},
        {"hours beside a temperature", false, [](const auto& s) { return s.hours[0]; }, "10 hours = 0.11%",
         "10 timmar = 0.11%"},
    };
    const std::array<std::string, 6> temps{"25", "5.3", "0.75", "0.25", "0,75", "-60"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto say = [&](const Texts& texts) {
            const SvebyStatisticsTable s = SvebyStatistics(t.h(), t.k->MyClimate, 0, c.share,
                                                           c.share ? kDefaultShares : temps, t.settings, '.', texts);
            return c.part(s);
        };
        EXPECT_EQ(say(test::EnglishTexts()), c.english);
        EXPECT_EQ(say(test::SwedishTexts()), c.swedish);
        test::ExpectSaidInBothLanguages(say, c.english, c.swedish);
    }
    // A share small enough for hours alone.
    const std::array<std::string, 6> small{"0.1", "1", "2", "98", "99", "99.6"};
    EXPECT_EQ(SvebyStatistics(t.h(), t.k->MyClimate, 0, true, small, t.settings, '.', test::EnglishTexts()).hours[0],
              "9 hours");
}

TEST(SvebyDegreeHours, WindowClasses) {
    const struct {
        double lower;
        float upper;
        int lo, hi;
    } cases[] = {{-99, 17, -100, 34}, {-10.25, 17, -20, 34}, {-10, 30, -20, 60}, {5, 2, 10, 4}, {-60, 60, -100, 100}};
    for (const auto& c : cases) {
        const auto [lo, hi] = SvebyDegreeHourClasses(c.lower, c.upper);
        EXPECT_EQ(lo, c.lo) << c.lower;
        EXPECT_EQ(hi, c.hi) << c.upper;
    }
}

TEST(SvebyDegreeHours, HandSumsOverTheWindow) {
    Table t;
    // A year of exactly 3650 day and 5110 night hours: no scaling.
    t.day(-21, 1);   // -10.5 °C, outside a window from -10.25
    t.day(-20, 1);   // -10 °C
    t.day(-19, 1);   // -9.5 °C
    t.day(-18, 1);   // -9 °C
    t.day(34, 2);    // 17 °C
    t.day(40, 3);    // 20 °C
    t.day(50, 3641); // 25 °C
    t.night(34, 10);
    t.night(44, 5100);  // 22 °C
    // Heating to 20 from -10.25 to 17: each class once (the mended rule),
    // 30 + 29.5 + 29 + 2 x 3 by day, 10 x 3 by night; 20 °C adds nothing.
    WindowDegreeHours h = SvebyDegreeHours(t.h(), 0, 20, -10.25, 17);
    ASSERT_TRUE(h.valid);
    EXPECT_NEAR(h.day, 30 + 29.5 + 29 + 6, 1e-3);
    EXPECT_NEAR(h.night, 30, 1e-3);
    // The default window -99 .. 17 takes -10.5 °C too.
    h = SvebyDegreeHours(t.h(), 0, 20, -99, 17);
    EXPECT_NEAR(h.day, 30.5 + 30 + 29.5 + 29 + 6, 1e-3);
    // Cooling to 20 in the default window: nothing lies above 20 °C.
    h = SvebyDegreeHours(t.h(), 1, 20, -99, 17);
    EXPECT_EQ(h.sum(), 0);
    // Up to 30: 25 °C by day (3641 x 5) and 22 °C by night (5100 x 2).
    h = SvebyDegreeHours(t.h(), 1, 20, -99, 30);
    EXPECT_NEAR(h.day, 3641.0 * 5, 0.5);
    EXPECT_NEAR(h.night, 5100.0 * 2, 0.5);
    // Both: heating counts negative, cooling positive.
    h = SvebyDegreeHours(t.h(), 2, 20, -99, 17);
    EXPECT_NEAR(h.day, -(30.5 + 30 + 29.5 + 29 + 6), 1e-3);
    // A lower limit above the upper: an empty window.
    EXPECT_EQ(SvebyDegreeHours(t.h(), 0, 20, 10, 5).sum(), 0);
    // Half the hours: the sums are scaled to the year.
    Table half;
    half.day(0, 1825);
    half.night(0, 2555);
    h = SvebyDegreeHours(half.h(), 0, 20, -99, 17);
    EXPECT_NEAR(h.day, 3650.0 * 20, 0.5);
    EXPECT_NEAR(h.night, 5110.0 * 20, 0.5);
    // No night hours: nothing to show.
    Table dayOnly;
    dayOnly.day(0, 10);
    EXPECT_FALSE(SvebyDegreeHours(dayOnly.h(), 0, 20, -99, 17).valid);
}

}  // namespace
}  // namespace kd7
