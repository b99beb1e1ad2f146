// The extreme values over a small hand-made climate whose sums can be done
// in the head: the day part has classes 0..72 (0..36 °C) with 50 h each
// (3650 h), the night part classes -20..49 (-10..24.5 °C) with 73 h each
// (5110 h). The indoor temperature is 20 + t/10 °C on workdays and one
// degree more at weekends.
#include "results/balance/ExtremeValues.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

ExtremeStatistics Climate(bool split = false) {
    ExtremeStatistics s;
    const int lo[3] = {0, 0, -20}, hi[3] = {0, 72, 49};
    const float hours[3] = {0, 50, 73};
    for (int p = 1; p <= 2; ++p) {
        s.dampedMax(p) = s.outdoorMax(p) = hi[p] / 2.0f;
        s.dampedMin(p) = s.outdoorMin(p) = lo[p] / 2.0f;
        s.dampedClassMax(p) = s.outdoorClassMax(p) = hi[p];
        s.dampedClassMin(p) = s.outdoorClassMin(p) = lo[p];
        for (int t = lo[p]; t <= hi[p]; ++t) {
            s.dampedHours(p, t) = s.outdoorHours(p, t) = hours[p];
            s.dampedHoursTotal(p) += hours[p];
            s.indoor(1, p, t) = 20.0f + t / 10.0f;
            s.indoor(2, p, t) = 21.0f + t / 10.0f;
            s.solar(1, p, t) = s.solar(2, p, t) = t / 4.0f;
        }
    }
    s.split = split;
    return s;
}

std::array<std::string, 5> Boxes(std::string a, std::string b = "0", std::string c = "0", std::string d = "0",
                                 std::string e = "0") {
    return {a, b, c, d, e};
}

TEST(ExtremeValues, NumberForms) {
    EXPECT_EQ(HourCountText(4.6), "5");
    EXPECT_EQ(HourCountText(4.59), "4");
    EXPECT_EQ(HourCountText(0), "0");
    EXPECT_EQ(OneDecimalText(20), "20");
    EXPECT_EQ(OneDecimalText(20.5), "20.5");
    EXPECT_EQ(OneDecimalText(20.3f), "20.3");  // a single's 20.3 is not 20.2
    EXPECT_EQ(OneDecimalText(20.36), "20.3");  // the fraction is dropped, not rounded
    EXPECT_EQ(OneDecimalText(-10.5), "-10.5");
    EXPECT_EQ(ExtremeLevelClass(20.25), 40);
    EXPECT_EQ(ExtremeLevelClass(20.75), 42);
    EXPECT_EQ(ExtremeBoxNumber(""), 0);
    EXPECT_EQ(ExtremeBoxNumber("20,5"), 20.5);
    EXPECT_EQ(ExtremeBoxNumber("12 h"), 12);
    EXPECT_EQ(ExtremeBoxNumber("abc"), 0);
}

TEST(ExtremeValues, TopTableShowsTheExtremesOfEachQuantity) {
    const ExtremeStatistics s = Climate();
    const auto damped = ComputeExtremes(s, ExtremeQuantity::Damped, ExtremeMode::Level, Boxes("20"));
    EXPECT_EQ(*damped.extremes[0], "36");
    EXPECT_EQ(*damped.extremes[1], "0");
    EXPECT_EQ(*damped.extremes[2], "24.5");
    EXPECT_EQ(*damped.extremes[3], "-10");
    // Indoor: the temperature at the highest and lowest damped class.
    const auto indoor = ComputeExtremes(s, ExtremeQuantity::Indoor, ExtremeMode::Level, Boxes("20"));
    EXPECT_EQ(*indoor.extremes[0], "27.2");
    EXPECT_EQ(*indoor.extremes[1], "20");
    EXPECT_EQ(*indoor.extremes[2], "24.9");
    EXPECT_EQ(*indoor.extremes[3], "18");
}

TEST(ExtremeValues, TimeModeFindsTheLevelReachedDuringTheHours) {
    const ExtremeStatistics s = Climate();
    // 200 h of a year of 8760 h are 200 h of this climate: the day part passes
    // 200 h in the fourth class from the top (36, 35.5, 35, then 34.5 reaches
    // 200), the night part in the third (73 + 73 + 73 = 219 h).
    const auto t = ComputeExtremes(s, ExtremeQuantity::Damped, ExtremeMode::Time, Boxes("200", "9000", "8760", "0", "-5"));
    EXPECT_EQ(*t.rows[0].day, "35");
    EXPECT_EQ(*t.rows[0].night, "24");
    // Above 8760 h counts as 8760: every class, so the lowest value.
    for (int r : {1, 2}) {
        EXPECT_EQ(*t.rows[static_cast<std::size_t>(r)].day, "0") << r;
        EXPECT_EQ(*t.rows[static_cast<std::size_t>(r)].night, "-10") << r;
    }
    // 0 or fewer hours: the day part's highest value.
    for (int r : {3, 4}) {
        EXPECT_EQ(*t.rows[static_cast<std::size_t>(r)].day, "36") << r;
        EXPECT_EQ(*t.rows[static_cast<std::size_t>(r)].night, "24.5") << r;
    }
    EXPECT_FALSE(t.rows[0].workDay.has_value());
    // The indoor temperature walks the damped classes: the same class 70,
    // 20 + 7.0 °C.
    const auto in = ComputeExtremes(s, ExtremeQuantity::Indoor, ExtremeMode::Time, Boxes("200"));
    EXPECT_EQ(*in.rows[0].day, "27");
    // Split: 5/7 workday and 2/7 weekend level, (5 · 27 + 2 · 28) / 7 = 27.29.
    const auto split = ComputeExtremes(Climate(true), ExtremeQuantity::Indoor, ExtremeMode::Time, Boxes("200"));
    EXPECT_EQ(*split.rows[0].day, "27.2");
}

TEST(ExtremeValues, LevelModeCountsTheHoursAtOrAboveEachLevel) {
    const ExtremeStatistics s = Climate();
    const auto t =
        ComputeExtremes(s, ExtremeQuantity::Damped, ExtremeMode::Level, Boxes("40", "-10", "20.25", "20.75", "20.5"));
    // Above the highest class: none.
    EXPECT_EQ(*t.rows[0].day, "0");
    EXPECT_EQ(*t.rows[0].night, "0");
    // At the lowest class: every hour, scaled to 3650 and 5110.
    EXPECT_EQ(*t.rows[1].day, "3650");
    EXPECT_EQ(*t.rows[1].night, "5110");
    // 20.25 °C is class 40: classes 40..72, 33 · 50 h; 20.75 °C class 42: 31 · 50 h; 20.5 °C class 41.
    EXPECT_EQ(*t.rows[2].day, "1650");
    EXPECT_EQ(*t.rows[3].day, "1550");
    EXPECT_EQ(*t.rows[4].day, "1600");
    // Night: 20.25 °C and up are classes 40..49, 10 · 73 h.
    EXPECT_EQ(*t.rows[2].night, "730");
    EXPECT_FALSE(t.dayTypeColumns);
    // The outdoor temperature counts its own hours the same way.
    const auto out = ComputeExtremes(s, ExtremeQuantity::Outdoor, ExtremeMode::Level, Boxes("20.25"));
    EXPECT_EQ(*out.rows[0].day, "1650");
    // Solar gain t/4 W/m² at or above 10 W/m²: 2 · t/4 >= 20, t >= 40.
    const auto sun = ComputeExtremes(s, ExtremeQuantity::Solar, ExtremeMode::Level, Boxes("10"));
    EXPECT_EQ(*sun.rows[0].day, "1650");
}

TEST(ExtremeValues, IndoorSplitColumnsAddUpToAllDays) {
    // Workday 20 + t/10 >= 25 from class 50: 23 · 50 = 1150 h of 3650, a
    // workday share 1150 · 2607/3650 = 821.4; weekend from class 40:
    // 33 · 50 = 1650 h, 1650 · 1043/3650 = 471.5 (shown 471 with the 0.4 offset).
    const auto t = ComputeExtremes(Climate(true), ExtremeQuantity::Indoor, ExtremeMode::Level,
                                   Boxes("25", "22", "30", "19", "0"));
    ASSERT_TRUE(t.dayTypeColumns);
    EXPECT_EQ(*t.rows[0].workDay, "821");
    EXPECT_EQ(*t.rows[0].weekDay, "471");
    EXPECT_EQ(*t.rows[0].day, "1292");
    for (const ExtremeRow& r : t.rows) {
        EXPECT_EQ(std::stoi(*r.day), std::stoi(*r.workDay) + std::stoi(*r.weekDay));
        EXPECT_EQ(std::stoi(*r.night), std::stoi(*r.workNight) + std::stoi(*r.weekNight));
    }
    // Without the split only the run's day type counts, on the whole-day scale.
    const auto one = ComputeExtremes(Climate(false), ExtremeQuantity::Indoor, ExtremeMode::Level, Boxes("25"));
    EXPECT_FALSE(one.dayTypeColumns);
    EXPECT_EQ(*one.rows[0].day, "1150");
    EXPECT_FALSE(one.rows[0].workDay.has_value());
}

TEST(ExtremeValues, StatisticsNotFilledStopWithoutWriting) {
    ExtremeStatistics s = Climate();
    s.dampedHoursTotal(1) = 0;
    const auto t = ComputeExtremes(s, ExtremeQuantity::Damped, ExtremeMode::Level, Boxes("20"));
    EXPECT_TRUE(t.stopped);
    EXPECT_FALSE(t.rows[0].day.has_value());
    ExtremeStatistics wild = Climate();
    wild.dampedMax(1) = 70;  // class 140 lies outside the scale
    const auto w = ComputeExtremes(wild, ExtremeQuantity::Damped, ExtremeMode::Time, Boxes("20"));
    EXPECT_TRUE(w.stopped);
}

TEST(ExtremeValues, HoursAboveIndoorTemperature) {
    const ExtremeStatistics s = Climate();
    // Strictly above 25 °C: classes 51..72, 22 · 50 h; class 50 is exactly 25 °C and does not count.
    EXPECT_EQ(HoursAboveIndoor(s, 1, 25.0f, 1, 0), 1100);
    EXPECT_EQ(HoursAboveIndoor(s, 1, 24.95f, 1, 0), 1150);
    EXPECT_EQ(HoursAboveIndoor(s, 2, 25.0f, 1, 0), 0);
    // Without the split the day type is not weighted.
    EXPECT_EQ(HoursAboveIndoor(s, 1, 25.0f, 1, 1), 1100);
    // With the split: weekend above 25 °C from class 41, 32 · 50 = 1600 h, 2/7 of it 457.1;
    // workday 5/7 of 1100 = 785.7.
    const ExtremeStatistics split = Climate(true);
    EXPECT_EQ(HoursAboveIndoor(split, 1, 25.0f, 2, 1), 457);
    EXPECT_EQ(HoursAboveIndoor(split, 1, 25.0f, 1, 0), 786);
}

TEST(ExtremeValues, ChartScaleFollowsTheLargestBar) {
    const std::pair<int, int> cases[] = {{1, 100},    {100, 100},   {101, 200},  {200, 200},  {201, 500},
                                         {500, 500},  {501, 1000},  {1001, 2000}, {2001, 5000}, {5001, 10000}};
    for (auto [M, max] : cases) EXPECT_EQ(ExtremeChartScale(M).maximum, max) << M;
    EXPECT_EQ(ExtremeChartScale(150).major, 20);
    EXPECT_EQ(ExtremeChartScale(150).minor, 10);
    // One class 25.5 °C warm with 100 h in the day part: the largest bar is 100 h, the maximum 100.
    ExtremeStatistics s;
    s.dampedClassMax(1) = s.dampedClassMin(1) = s.dampedClassMax(2) = s.dampedClassMin(2) = 0;
    s.dampedHours(1, 0) = 100;
    s.indoor(1, 1, 0) = 25.5f;
    EXPECT_EQ(ExtremeChartLargest(s, 0), 100);
    EXPECT_EQ(ExtremeChartScale(ExtremeChartLargest(s, 0)).maximum, 100);
    s.dampedHours(1, 0) = 101;
    EXPECT_EQ(ExtremeChartScale(ExtremeChartLargest(s, 0)).maximum, 200);
}

}  // namespace
}  // namespace kd7
