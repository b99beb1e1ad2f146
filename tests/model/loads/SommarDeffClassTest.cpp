#include "model/loads/SommarDeffClass.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(SommarDeffClass, DefaultYearHasSummerJuneToAugustAndWinterDecemberToFebruary) {
    SommarDeffClass p;
    EXPECT_EQ(p.InputKind, 1);
    EXPECT_EQ(p.NoSprinAutum(), 0);
    // Each month belongs wholly to one period, from its first day to its last.
    for (int m = 1; m <= 12; ++m) {
        const int period = (m >= 6 && m <= 8) ? 1 : (m == 12 || m <= 2) ? 2 : 0;
        for (int k = 0; k <= 2; ++k) {
            EXPECT_FLOAT_EQ(p.Part(k, m), k == period ? 100 : 0) << m << " " << k;
            EXPECT_FLOAT_EQ(p.Day(k, m), k == period ? SommarDeffClass::MonthDays(m) : 0) << m << " " << k;
        }
    }
    EXPECT_FLOAT_EQ(p.Day(1, 6), 30);
    EXPECT_FLOAT_EQ(p.Day(0, 3), 31);
}

TEST(SommarDeffClass, MonthLengths) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(SommarDeffClass::MonthDays(m), lengths[m - 1]);
    EXPECT_EQ(SommarDeffClass::MonthDays(0), -9999);
    EXPECT_EQ(SommarDeffClass::MonthDays(13), -9999);
}

TEST(SommarDeffClass, PercentagesAndDaysStayConsistent) {
    SommarDeffClass p;
    p.Part(1, 5, 60);
    EXPECT_FLOAT_EQ(p.Part(1, 5), 60);
    EXPECT_FLOAT_EQ(p.Part(2, 5), 0);
    EXPECT_FLOAT_EQ(p.Part(0, 5), 40);
    EXPECT_NEAR(p.Day(1, 5), 18.6, 1e-5);
    EXPECT_FLOAT_EQ(p.Day(2, 5), 0);
    EXPECT_NEAR(p.Day(0, 5), 12.4, 1e-5);
    EXPECT_EQ(p.InputKind, 2);

    // Winter 150 % is clamped to 100 and pushes January's 30 % summer out.
    p.Part(1, 1, 30);
    EXPECT_FLOAT_EQ(p.Part(2, 1), 70);  // 30 + 100 exceeded 100
    p.Part(2, 1, 150);
    EXPECT_FLOAT_EQ(p.Part(2, 1), 100);
    EXPECT_FLOAT_EQ(p.Part(1, 1), 0);
    EXPECT_FLOAT_EQ(p.Part(0, 1), 0);

    p.Day(1, 2, 30);  // February has 28
    EXPECT_FLOAT_EQ(p.Day(1, 2), 28);
    EXPECT_FLOAT_EQ(p.Day(2, 2), 0);
    EXPECT_FLOAT_EQ(p.Part(1, 2), 100);
    EXPECT_EQ(p.InputKind, 1);

    // Ten days of summer in September: the rest stays spring/autumn.
    p.Day(1, 9, 10);
    EXPECT_FLOAT_EQ(p.Day(0, 9), 20);
    EXPECT_NEAR(p.Part(1, 9), 100.0 / 3, 1e-4);
    p.Day(2, 9, -4);
    EXPECT_FLOAT_EQ(p.Day(2, 9), 0);
}

TEST(SommarDeffClass, WithoutSpringAndAutumnSummerAndWinterFillEveryMonth) {
    SommarDeffClass p;
    p.NoSprinAutum(1);
    EXPECT_FLOAT_EQ(p.Part(0, 4), 0);
    EXPECT_FLOAT_EQ(p.Day(0, 4), 0);
    p.Set_NoSprinAutum(0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_FLOAT_EQ(p.Part(2, m), 100 - p.Part(1, m)) << m;
        EXPECT_FLOAT_EQ(p.Day(2, m), SommarDeffClass::MonthDays(m) - p.Day(1, m)) << m;
    }
    EXPECT_FLOAT_EQ(p.Day(2, 4), 30);  // April became winter
    // A setter now keeps the other period complementary.
    p.Day(1, 4, 12);
    EXPECT_FLOAT_EQ(p.Day(2, 4), 18);
    EXPECT_FLOAT_EQ(p.Day(0, 4), 0);
    p.Part(2, 5, 25);
    EXPECT_FLOAT_EQ(p.Part(1, 5), 75);
    // Winter leading.
    p.Set_NoSprinAutum(1);
    EXPECT_FLOAT_EQ(p.Part(1, 5), 75);
    EXPECT_FLOAT_EQ(p.Day(1, 7), 31);
}

TEST(SommarDeffClass, FrequencyWeighsTheClassHoursByThePeriodShares) {
    SommarDeffClass p;
    // One hour of class 0 (0 degrees) in every month, 2 day-part and 3
    // night-part hours of that class in the year, nothing elsewhere.
    p.CreateFrequence([](int, int t) { return t == 0 ? 1.0f : 0.0f; },
                      [](int part, int t) { return t == 0 ? (part == 1 ? 2.0f : 3.0f) : 0.0f; });
    EXPECT_FLOAT_EQ(p.PartOf(1, 0), 5 * 300);  // three summer months at 100 %
    EXPECT_FLOAT_EQ(p.PartOf(2, 0), 5 * 300);
    EXPECT_FLOAT_EQ(p.PartOf(0, 0), 5 * 600);
    EXPECT_FLOAT_EQ(p.PartOf(1, 1), 0);
    EXPECT_FLOAT_EQ(p.PartOf(3, 0), 0);
    EXPECT_FLOAT_EQ(p.PartOf(3, -100), 0);
}

TEST(SommarDeffClass, IndicesOutsideTheBoundsAreErrors) {
    SommarDeffClass p;
    EXPECT_THROW(p.Part(3, 1), RangeError);
    EXPECT_THROW(p.Day(0, 13), RangeError);
    EXPECT_THROW(p.Day(1, -1, 3), RangeError);
    EXPECT_THROW(p.PartOf(4, 0), RangeError);
    EXPECT_THROW(p.PartOf(0, 101), RangeError);
}

namespace kd7 {
namespace {

TEST(SommarDeffClass, TheYearlyTotalsOfANewDefinition) {
    // June-August 30 + 31 + 31 = 92 days, December-February 31 + 31 + 28 = 90,
    // the rest 365 - 182 = 183; shares of 365 days.
    SommarDeffClass p;
    EXPECT_FLOAT_EQ(YearDays(p, 1), 92);
    EXPECT_FLOAT_EQ(YearDays(p, 2), 90);
    EXPECT_FLOAT_EQ(YearDays(p, 0), 183);
    EXPECT_EQ(PeriodTotalText(YearDays(p, 1), ','), "Totalt 92,0 dagar eller 25,2 %");
    EXPECT_EQ(PeriodTotalText(YearDays(p, 2), '.'), "Totalt 90.0 dagar eller 24.7 %");
    EXPECT_EQ(PeriodTotalText(YearDays(p, 0), '.'), "Totalt 183.0 dagar eller 50.1 %");
}

}  // namespace
}  // namespace kd7
