// The climate file statistics over a class-hour table: hour shares, the
// cold and warm design temperatures, degree hours and their texts.
#include "climate/ClimateStatistics.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Table {
    std::unique_ptr<ClimateTables> k = std::make_unique<ClimateTables>();
    ClassHoursTable& h() { return k->Kl_ClassHours; }
    void day(int cls, int n) { h()(1, 1, cls) = static_cast<std::int16_t>(n); }
    void night(int cls, int n) { h()(2, 1, cls) = static_cast<std::int16_t>(n); }
};

TEST(ClimateStatistics, HourSharesOfTheYear) {
    const struct {
        int hours;
        int n04, n1, n2;
    } cases[] = {{8760, 35, 88, 175}, {100, 0, 1, 2}, {125, 0, 1, 2}, {375, 2, 4, 8}};
    for (const auto& c : cases) {
        Table t;
        t.night(0, c.hours);
        const ClimateFileStatistics s = ClimateFileStatisticsOf(t.h());
        EXPECT_EQ(s.H, c.hours);
        EXPECT_EQ(s.N04, c.n04) << c.hours;
        EXPECT_EQ(s.N1, c.n1) << c.hours;
        EXPECT_EQ(s.N2, c.n2) << c.hours;
    }
}

TEST(ClimateStatistics, ColdAndWarmScansInterpolateInsideTheClass) {
    Table t;
    // 8760 hours: 20 in class -40, 30 in -39, 10 in 60, 40 in 59, the rest at 5 °C.
    t.day(-40, 20);
    t.night(-39, 30);
    t.day(60, 10);
    t.day(59, 40);
    t.night(10, 8760 - 100);
    const ClimateFileStatistics s = ClimateFileStatisticsOf(t.h());
    ASSERT_EQ(s.N04, 35);
    ASSERT_TRUE(s.cold04 && s.warm04);
    // Hand: -19.5 + 0.5 x 15/30 and 30 - 0.5 x 25/40.
    EXPECT_DOUBLE_EQ(*s.cold04, -19.25);
    EXPECT_EQ(StatisticText(s.cold04, 1), "-19.3");
    EXPECT_EQ(StatisticText(s.cold04, 1, ','), "-19,3");
    EXPECT_DOUBLE_EQ(*s.warm04, 29.6875);
    EXPECT_EQ(StatisticText(s.warm04, 1), "29.7");
    // N1 = 88 lies in the 5 °C class: 38 of its 8660 hours up from 5.0.
    EXPECT_DOUBLE_EQ(*s.cold1, 5.0 + 0.5 * 38 / 8660);
    EXPECT_DOUBLE_EQ(*s.warm1, 5.5 - 0.5 * 38 / 8660);
    EXPECT_NEAR(*s.mean, (20 * -20.0 + 30 * -19.5 + 10 * 30.0 + 40 * 29.5 + 8660 * 5.0) / 8760, 1e-9);
}

TEST(ClimateStatistics, HoursAddingUpExactlyGiveTheClassEdge) {
    Table t;
    t.day(-30, 35);  // exactly N0.4 in class -30: the upper edge -14.5
    t.night(40, 35); // and in class 40 from the top: the lower edge 20
    t.night(0, 8760 - 70);
    const ClimateFileStatistics s = ClimateFileStatisticsOf(t.h());
    EXPECT_DOUBLE_EQ(*s.cold04, -14.5);
    EXPECT_DOUBLE_EQ(*s.warm04, 20.0);
}

TEST(ClimateStatistics, NoHoursShowADash) {
    Table t;
    const ClimateFileStatistics s = ClimateFileStatisticsOf(t.h());
    EXPECT_EQ(s.H, 0);
    EXPECT_FALSE(s.mean);
    EXPECT_FALSE(s.cold04);
    EXPECT_EQ(StatisticText(s.mean, 1), "–");
    EXPECT_FALSE(DegreeHoursOf(t.h(), true, 20, 11).valid);
}

TEST(ClimateStatistics, DegreeHoursCountTheClassesInsideTheLimits) {
    // One day hour and one night hour per class under test, the parts filled
    // to a full year at 30 °C (which heating never counts).
    const struct {
        int cls;
        double perHour;  // K per hour of the class, heating to 20 below 11
    } cases[] = {{22, 9.0}, {23, 0.0}, {40, 0.0}, {-20, 30.0}};
    for (const auto& c : cases) {
        Table t;
        t.day(c.cls, 1), t.night(c.cls, 1);
        t.day(60, 3649), t.night(60, 5109);
        const DegreeHours d = DegreeHoursOf(t.h(), true, 20, 11);
        ASSERT_TRUE(d.valid);
        EXPECT_FLOAT_EQ(static_cast<float>(d.day), static_cast<float>(c.perHour)) << c.cls;
        EXPECT_FLOAT_EQ(static_cast<float>(d.night), static_cast<float>(c.perHour)) << c.cls;
    }
    // Cooling to 20 above 25: 30 °C counts 10 K, 22 °C nothing.
    Table t;
    t.day(60, 3650), t.night(44, 5110);
    const DegreeHours c = DegreeHoursOf(t.h(), false, 20, 25);
    EXPECT_DOUBLE_EQ(c.day, 36500);
    EXPECT_DOUBLE_EQ(c.night, 0);
    // Scaled to a full year: half the hours count twice.
    Table half;
    half.day(0, 1825), half.night(0, 2555);
    const DegreeHours h = DegreeHoursOf(half.h(), true, 20, 11);
    EXPECT_DOUBLE_EQ(h.sum(), 8760 * 20.0);
    // Degree days are rounded one by one: 12 / 24 and 36 / 24.
    EXPECT_EQ(StatisticText(12.0 / 24, 0), "1");
    EXPECT_EQ(StatisticText(36.0 / 24, 0), "2");
    EXPECT_EQ(StatisticText(48.0 / 24, 0), "2");
}

}  // namespace
}  // namespace kd7
