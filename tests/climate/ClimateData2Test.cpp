// The own-climate generator: where a month's hours go for each mode, and the
// extremes derived from the result.
#include "climate/ClimateData2.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Generated {
    std::unique_ptr<ClimateTables> k = std::make_unique<ClimateTables>();
    ClimateData2 gen;

    int day(int cls, int variant = 1) const { return k->Kl_ClassHours(1, variant, cls); }
    int night(int cls, int variant = 1) const { return k->Kl_ClassHours(2, variant, cls); }
    int dayTotal(int variant = 1) const {
        int s = 0;
        for (int t = -100; t <= 100; ++t) s += day(t, variant);
        return s;
    }
    int nightTotal(int variant = 1) const {
        int s = 0;
        for (int t = -100; t <= 100; ++t) s += night(t, variant);
        return s;
    }
    // Mean temperature of the part's hours, degrees C.
    double dayMean() const {
        double s = 0;
        for (int t = -100; t <= 100; ++t) s += t / 2.0 * day(t);
        return s / dayTotal();
    }
    void set(int month, float a, float b, float c = 0, float d = 0) {
        gen.MonthTable(1, month) = a;
        gen.MonthTable(2, month) = b;
        gen.MonthTable(3, month) = c;
        gen.MonthTable(4, month) = d;
    }
    // The month alone: every other month far outside the table.
    void onlyMonth(int month) {
        for (int m = 1; m <= 12; ++m)
            if (m != month) {
                if (gen.Mode1 == ClimateData2::MeanAndVariation) set(m, 80, 80, 0, 0);
                else if (gen.Mode1 == ClimateData2::MeanAndPartVariation) set(m, 80, 0, 80, 0);
                else set(m, 80, 80, 80, 80);
            }
    }
};

TEST(ClimateData2, MeanOnlyPutsJanuaryIntoOneClassPerPartInEveryVariant) {
    Generated g;
    g.gen.Mode1 = ClimateData2::MeanOnly;
    g.set(1, 5, 2);
    g.onlyMonth(1);
    g.gen.DOO(0, *g.k);
    for (int v = 1; v <= 5; ++v) {
        EXPECT_EQ(g.day(10, v), 310) << v;
        EXPECT_EQ(g.night(4, v), 434) << v;
        EXPECT_EQ(g.dayTotal(v), 310);
        EXPECT_EQ(g.nightTotal(v), 434);
    }
    EXPECT_EQ(g.k->Kl_ClassHours(1, 0, 10), 0);  // column 0 is not touched
    EXPECT_EQ(g.k->Kl_ClassHours(1, 6, 10), 0);
}

TEST(ClimateData2, MeansRoundHalfToEvenClass) {
    struct Case {
        float mean;
        int cls;
    } cases[] = {{2.25f, 4}, {2.75f, 6}, {-2.25f, -4}, {0.0f, 0}};
    for (auto c : cases) {
        Generated g;
        g.set(1, c.mean, c.mean);
        g.onlyMonth(1);
        g.gen.DOO(0, *g.k);
        EXPECT_EQ(g.day(c.cls), 310) << c.mean;
        EXPECT_EQ(g.night(c.cls), 434) << c.mean;
    }
}

TEST(ClimateData2, EmptyGridPutsTheWholeYearAtZero) {
    Generated g;
    g.gen.DOO(0, *g.k);
    EXPECT_EQ(g.day(0), 3650);
    EXPECT_EQ(g.night(0), 5110);
    EXPECT_EQ(g.dayTotal(), 3650);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -1), 0);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -4), 0);
}

TEST(ClimateData2, ZeroVariationBehavesLikeMeanOnly) {
    Generated a, b, c;
    a.gen.Mode1 = ClimateData2::MeanOnly;
    b.gen.Mode1 = ClimateData2::MeanAndVariation;
    c.gen.Mode1 = ClimateData2::MaxAndMin;
    for (int m = 1; m <= 12; ++m) {
        a.set(m, m - 3.0f, m - 6.0f);
        b.set(m, m - 3.0f, m - 6.0f, 0);
        c.set(m, m - 3.0f, m - 3.0f, m - 6.0f, m - 6.0f);
    }
    a.gen.DOO(0, *a.k);
    b.gen.DOO(0, *b.k);
    c.gen.DOO(0, *c.k);
    EXPECT_TRUE(a.k->Kl_ClassHours == b.k->Kl_ClassHours);
    EXPECT_TRUE(a.k->Kl_ClassHours == c.k->Kl_ClassHours);
}

TEST(ClimateData2, PartVariationsAreIndependent) {
    Generated g;
    g.gen.Mode1 = ClimateData2::MeanAndPartVariation;
    g.set(1, 5, 0, -3, 1);  // day at 5 exactly, night spread over -4..-2
    g.onlyMonth(1);
    g.gen.DOO(0, *g.k);
    EXPECT_EQ(g.day(10), 310);
    EXPECT_EQ(g.dayTotal(), 310);
    EXPECT_GT(g.night(-6), 0);
    EXPECT_EQ(g.night(-9), 0);
    EXPECT_EQ(g.night(-3), 0);
    EXPECT_NEAR(g.nightTotal(), 434, 3);
}

TEST(ClimateData2, VariationOfOneSpreadsOverFiveClassesSymmetrically) {
    Generated g;
    g.gen.Mode1 = ClimateData2::MeanAndVariation;
    g.set(1, 5, 2, 1);
    g.onlyMonth(1);
    g.gen.DOO(0, *g.k);
    // 4..6 degrees C is classes 8..12; the cubed sine is 0 at both ends.
    for (int t = -100; t <= 100; ++t)
        if (t < 8 || t > 12) {
            EXPECT_EQ(g.day(t), 0) << t;
        }
    EXPECT_GT(g.day(10), g.day(9));
    EXPECT_GT(g.day(9), g.day(8));
    EXPECT_NEAR(g.day(9), g.day(11), 3);  // halves of 2x round to even
    EXPECT_NEAR(g.day(8), g.day(12), 3);
    EXPECT_NEAR(g.dayTotal(), 310, 3);
    EXPECT_NEAR(g.dayMean(), 5.0, 0.02);
}

TEST(ClimateData2, MaxAndMinSpreadsBetweenThemAroundTheMiddle) {
    Generated g;
    g.gen.Mode1 = ClimateData2::MaxAndMin;
    g.set(1, 10, 0, 3, 1);
    g.onlyMonth(1);
    g.gen.DOO(1, *g.k);
    EXPECT_EQ(g.gen.ShownMonth, 1);
    for (int t = -100; t <= 100; ++t)
        if (t < 0 || t > 20) {
            EXPECT_EQ(g.day(t), 0) << t;
        }
    EXPECT_NEAR(g.dayTotal(), 310, 5);
    EXPECT_NEAR(g.dayMean(), 5.0, 0.02);
    // Extremes: the lowest and highest classes that hold hours.
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -3), 3.0f);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -4), 1.0f);
    EXPECT_FLOAT_EQ(g.k->Kv_RowTable(1, 0), 3.0f);   // highest night part
    EXPECT_FLOAT_EQ(g.k->Kv_RowTable(3, 40), 1.0f);  // lowest night part
    EXPECT_FLOAT_EQ(g.k->Kv_RowTable(0, 20), g.gen.MonthTable(1, -1));
    EXPECT_FLOAT_EQ(g.k->Kv_RowTable(2, 20), g.gen.MonthTable(1, -2));
}

TEST(ClimateData2, NoHoursLeavesTheExtremesUnset) {
    Generated g;
    g.onlyMonth(0);  // every month beyond the table
    g.gen.DOO(0, *g.k);
    EXPECT_EQ(g.dayTotal(), 0);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -1), -999);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -2), 999);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -3), -999);
    EXPECT_FLOAT_EQ(g.gen.MonthTable(1, -4), 999);
    EXPECT_FLOAT_EQ(g.k->Kv_RowTable(0, 0), -999);
}

TEST(ClimateData2, RegenerationStartsFromEmptyVariants) {
    Generated g;
    g.set(1, 5, 2);
    g.onlyMonth(1);
    g.gen.DOO(0, *g.k);
    g.gen.DOO(0, *g.k);
    EXPECT_EQ(g.day(10), 310);
}

}  // namespace
}  // namespace kd7
