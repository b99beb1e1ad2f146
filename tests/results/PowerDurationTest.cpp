// Power duration curves over a few hand-made classes: the ordering and the
// accumulated hours, the unit, the parts of the day, week and year, the
// month weighting and the printed table's order.
#include "results/balance/PowerDuration.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct Duration : ::testing::Test {
    ClassHeatPowers heat{};
    ClassCoolPowers cool{};
    ClassHourTable hours{};
    // Month shares: class t's hours all in January, except class 4 all in July.
    PowerDurationSources sources() {
        PowerDurationSources s{heat, cool, hours, [](int m, int t, int) { return (t == 4 ? m == 7 : m == 1) ? 1.0 : 0.0; },
                               false, 200};
        return s;
    }
    void Hours(int t, float day, float night) {
        hours(1, t) = day;
        hours(2, t) = night;
        hours(0, t) = day + night;
    }
    // Room heat (kind 3) and coil (kind 1) of both day parts and both types.
    void Heat(int t, float room, float coil) {
        for (int u = 1; u <= 2; ++u)
            for (int p = 1; p <= 2; ++p) {
                heat(u, 3, p, t) = room;
                heat(u, 1, p, t) = coil;
            }
    }
};

TEST_F(Duration, NoHeatingPowerGivesNoPoints) {
    Hours(0, 100, 100);
    const PowerDuration d = PowerDurationOf(sources(), {});
    EXPECT_EQ(d.PointCount(), 0);
    EXPECT_EQ(d.maxPower, 0);
    EXPECT_TRUE(PowerDurationTable(d).empty());
}

TEST_F(Duration, ClassesAccumulateFromTheSmallestPowerUpAndTheTableRunsDown) {
    Hours(-20, 300, 200);  // cold: 40 W/m²
    Hours(0, 1000, 1000);  // 20 W/m²
    Hours(10, 2000, 0);    // 20 W/m² too: placed after class 0
    Hours(30, 500, 500);   // no heat: not listed
    Heat(-20, 30, 10);
    Heat(0, 15, 5);
    Heat(10, 20, 0);
    heat(1, 2, 1, -20) = 2;  // secondary heat adds to the radiators' part (by day, workdays)
    const PowerDuration d = PowerDurationOf(sources(), {});
    ASSERT_EQ(d.PointCount(), 3);
    EXPECT_EQ(d.points[1].cls, 0);
    EXPECT_EQ(d.points[2].cls, 10);
    EXPECT_EQ(d.points[3].cls, -20);
    EXPECT_DOUBLE_EQ(d.points[1].hours, 2000);
    EXPECT_DOUBLE_EQ(d.points[2].hours, 4000);
    EXPECT_DOUBLE_EQ(d.points[3].hours, 4500);  // every hour with heating, by hand
    EXPECT_DOUBLE_EQ(d.maxPower, 42);           // 24 hours: the larger part, day 30 + 2 + 10
    EXPECT_EQ(d.classes(-20).parts[3], 0.0);    // no local heaters
    EXPECT_FLOAT_EQ(d.valueMax, 50);
    const auto rows = PowerDurationTable(d);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].temperature, -10);
    EXPECT_DOUBLE_EQ(rows[0].cumulativeHours, 500);
    EXPECT_DOUBLE_EQ(rows[1].temperature, 0);  // equal powers: the lower class first
    EXPECT_DOUBLE_EQ(rows[2].cumulativeHours, 4500);
    EXPECT_DOUBLE_EQ(rows[0].parts[0], 32);
    EXPECT_DOUBLE_EQ(rows[0].parts[1], 10);
    // kW: the powers times the floor area / 1000.
    PowerDurationChoice kw;
    kw.unit = 1;
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), kw).maxPower, 42 * 0.2);
}

TEST_F(Duration, TheDayAndWeekChoices) {
    Hours(0, 100, 50);
    // Workday: by day room 10, coil 1; by night room 5, coil 4. Weekend: 30 by night.
    heat(1, 3, 1, 0) = 10;
    heat(1, 1, 1, 0) = 1;
    heat(1, 3, 2, 0) = 5;
    heat(1, 1, 2, 0) = 4;
    heat(2, 3, 2, 0) = 30;
    PowerDurationChoice c;
    c.type = 1;  // specified: the components stacked
    // 24 hours takes each component's larger part: 10 + 4, more than either part's total.
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).maxPower, 14);
    c.dayPeriod = 1;
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).maxPower, 11);
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).points.back().hours, 100);  // the day part's hours
    c.dayPeriod = 2;
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).maxPower, 9);
    // All days without a weekend of its own is the workdays' curve.
    c.weekPeriod = 1;
    const double workdays = PowerDurationOf(sources(), c).maxPower;
    c.weekPeriod = 0;
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).maxPower, workdays);
    PowerDurationSources separate = sources();
    separate.weekendSeparate = true;
    EXPECT_DOUBLE_EQ(PowerDurationOf(separate, c).maxPower, 34);  // by component: room 30, coil 4
    c.weekPeriod = 2;
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).maxPower, 30);
    // Cooling reads the cooling table.
    cool(1, 0, 1, 0) = 3;
    cool(1, 1, 1, 0) = 2;
    c = {};
    c.type = 2;
    EXPECT_DOUBLE_EQ(PowerDurationOf(sources(), c).maxPower, 5);
}

TEST_F(Duration, MonthsAndTheMonthWeightedYear) {
    Hours(0, 100, 60);
    Hours(4, 40, 20);
    Heat(0, 10, 0);
    Heat(4, 50, 0);  // July only
    PowerDurationChoice c;
    c.yearPeriod = 1;  // January: class 4 has no hours there
    const PowerDuration jan = PowerDurationOf(sources(), c);
    ASSERT_EQ(jan.PointCount(), 2);  // still listed, as a step of no width
    EXPECT_DOUBLE_EQ(jan.points[2].hours - jan.points[1].hours, 0);
    EXPECT_DOUBLE_EQ(jan.maxPower, 10);  // and it sets no scale
    EXPECT_EQ(PowerDurationTable(jan).size(), 1u);
    // The year weighted month by month: January's days at 50 %, its nights at 25 %.
    c.yearPeriod = 13;
    c.percentDay[1] = 50;
    c.percentNight[1] = 25;
    const PowerDuration w = PowerDurationOf(sources(), c);
    EXPECT_DOUBLE_EQ(w.classes(0).hours, 100 * 0.5 + 60 * 0.25);
    EXPECT_DOUBLE_EQ(w.classes(4).hours, 60);  // July at 100 %
}

}  // namespace
}  // namespace kd7
