/*
 * Checks the scaling and drawing of chart axes, the filling of the day, night and total boxes, and
 * the start values of the duration window. Drawing goes to a surface that records lines and texts,
 * so the tests read positions back on a scale where x runs from 0 to 100. The boxes are likewise
 * replaced by a map that keeps what was written where.
 */
#include "results/charts/ResultDisplay.h"

#include "RecordingSurface.h"
#include "results/balance/DurationOfPower.h"
#include "results/FysikalClass.h"

#include <gtest/gtest.h>

#include <map>

using namespace kd7;
using kd7::test::RecordingSurface;

// A value already on an axis step keeps it, as 40 does, while 40.5 moves on to 60. Both 0.3 and -5
// give 1, so the axis keeps a positive length.
TEST(ResultDisplay, PowerAxisMax) {
    struct Case {
        float m;
        int max;
    } cases[] = {{40, 40}, {40.5f, 60}, {12000, 20000}, {0.3f, 1}, {-5, 1}, {10000, 10000}, {61, 100}};
    for (const Case& c : cases) EXPECT_EQ(PowerAxisMaxFor(c.m), c.max) << c.m;
}

TEST(ResultDisplay, TempGraphScaleFromTheCurves) {
    FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<1, 2>, Dim<-100, 100>> gains{};
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> balance{};
    FixedArray<int16_t, Dim<0, 2>> low{}, high{};
    // Each period has its own range of classes, -20 to 30 for period 1 and -30 to 20 for period 2;
    // entries outside it must not raise the scale.
    low(1) = -20, high(1) = 30, low(2) = -30, high(2) = 20;
    gains(2, 0, 1, 30) = 12;
    balance(2, 2, -30) = -35.5f;  // 0 - (-35.5) in the coldest night class
    balance(2, 2, -31) = -900;    // outside the classes that occur
    const PowerCurveTables t{gains, balance, low, high, 2};
    EXPECT_FLOAT_EQ(LargestPowerCurveValue(t), 35.5f);
    int16_t max = 0;
    // With the flag false, the curves' 35.5 is rounded up to 40; with true, the caller's maximum
    // stays as it was.
    SetTempGraphScale(max, false, t);
    EXPECT_EQ(max, 40);
    max = 7;
    SetTempGraphScale(max, true, t);
    EXPECT_EQ(max, 7);
}

TEST(ResultDisplay, HourAxisOfADayPart) {
    RecordingSurface s;
    AxisPercentLabel(s, 1, 11, RGB(0, 0, 255), 40, "[h]");
    // 36 ticks, medium ones at multiples of 5, long ones at multiples of 10.
    int small = 0, medium = 0, large = 0;
    // A long tick is drawn as three lines and a medium one as two, so the counts overlap: ticks 0
    // to 35 give 36 short lines, 8 medium and 4 long.
    for (const auto& l : s.lines) {
        EXPECT_DOUBLE_EQ(l.y1, 10);
        if (l.y2 == 9.75) ++small;
        if (l.y2 == 9.5) ++medium;
        if (l.y2 == 9.25) ++large;
    }
    EXPECT_EQ(small, 36);
    EXPECT_EQ(medium, 8);
    EXPECT_EQ(large, 4);
    std::map<std::string, double> labels;
    for (const auto& c : s.calls)
        if (c.what == "text") labels[c.text] = c.x1;
    // Counted before the look-ups, because operator[] adds a missing text at position 0 and a lost
    // "0" would then pass.
    EXPECT_EQ(labels.size(), 5u);
    EXPECT_DOUBLE_EQ(labels["[h]"], 50);
    EXPECT_NEAR(labels["0"], 0, 1e-9);
    // Unit 11 spans 3650 hours, so 1000 stands at 1000 / 3650 × 100 ≈ 27.4.
    EXPECT_NEAR(labels["1000"], 27.4, 0.01);
    EXPECT_NEAR(labels["2000"], 54.8, 0.01);
    EXPECT_NEAR(labels["3000"], 82.2, 0.01);
}

// The upper half of a period's hours starts at half of them: each number
// stands at the hour it names (x = 100 at all the period's hours).
TEST(ResultDisplay, TheUpperHalfOfAnHourAxisStartsAtHalfThePeriod) {
    const struct {
        int unit;
        double hours;
    } cases[] = {{12, 3650}, {22, 5110}, {62, 2607}, {42, 1460}};
    for (const auto& k : cases) {
        RecordingSurface s;
        AxisPercentLabel(s, 1, k.unit, 0, 40, "[h]");
        int numbers = 0;
        for (const auto& c : s.calls) {
            if (c.what != "text" || c.text == "[h]") continue;
            const double h = std::stod(c.text);
            EXPECT_GT(h, k.hours / 2) << k.unit;
            // With 3650 hours the axis starts at 1825, so a number 2000 belongs at 175 / 1825 ×
            // 100 ≈ 9.59.
            EXPECT_NEAR(c.x1, (h - k.hours / 2) / (k.hours / 2) * 100, 1e-6) << k.unit << " " << c.text;
            ++numbers;
        }
        // An axis without numbers would skip the checks above and pass unnoticed.
        EXPECT_GE(numbers, 1) << k.unit;
        for (const auto& l : s.lines) {
            EXPECT_GE(l.x1, 0) << k.unit;
            EXPECT_LE(l.x1, 100) << k.unit;
        }
    }
}

TEST(ResultDisplay, UnknownUnitDrawsOnlyThePerCentTitle) {
    RecordingSurface s;
    AxisPercentLabel(s, 0, 7, 0, 40, "[h]");
    EXPECT_TRUE(s.lines.empty());
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(s.texts[0], "[%]");
}

namespace {
struct Boxes : ResultFigureBoxes {
    std::map<std::pair<int, int>, std::string> text;
    int NrOfDecimals() const override { return 1; }
    void SetBox(DayNightBox b, int row, const std::string& t) override { text[{static_cast<int>(b), row}] = t; }
};
}  // namespace

TEST(ResultDisplay, DayNightTotalBoxes) {
    FysikalClass q;
    q.MaxEff(0, 12.5), q.MaxEff(1, 12.5), q.MaxEff(2, 8);
    q.Ene(1, 1000), q.Ene(2, 2000), q.Ene(0, 3000);
    Boxes perArea;
    ShowDayNightTotal(perArea, 3, 23, q, 0, 0, 1, 40, 200);
    EXPECT_EQ(perArea.text.at({0, 3}), "12.5");
    EXPECT_EQ(perArea.text.at({1, 3}), "8.0");
    EXPECT_EQ(perArea.text.at({2, 23}), "3000.0");
    Boxes whole;
    // The argument 2 turns figures per m² into those of the whole area: 12.5 × 200 = 2500.0.
    ShowDayNightTotal(whole, 3, 23, q, 0, 0, 2, 40, 200);
    EXPECT_EQ(whole.text.at({2, 3}), "2500.0");
    Boxes noArea;
    ShowDayNightTotal(noArea, 3, 23, q, 0, 0, 2, 40, 0);
    for (const auto& [key, t] : noArea.text) EXPECT_EQ(t, "0.0");
    Boxes none;
    ShowDayNightTotal(none, 3, 23, q, 0, 0, 3, 40, 200);
    EXPECT_TRUE(none.text.empty());
}

TEST(DurationOfPower, Defaults) {
    DurationOfPower_Class d;
    EXPECT_EQ(d.EndPartShown, 1);
    EXPECT_EQ(d.ValueScaleFixed, 0);
    EXPECT_EQ(d.WindowWidth, 12195);
    EXPECT_EQ(d.WindowHeight, 8325);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(d.PercentDay(m), 100);
        EXPECT_EQ(d.PercentNight(m), 100);
    }
    EXPECT_EQ(d.color(0), RGB(255, 255, 0));
    EXPECT_EQ(d.color(1), RGB(0, 192, 0));
    EXPECT_EQ(d.color(2), RGB(255, 192, 128));
    // The index just past the last month or colour throws instead of reading on.
    EXPECT_THROW(d.PercentDay(13), RangeError);
    EXPECT_THROW(d.color(3), RangeError);
}
