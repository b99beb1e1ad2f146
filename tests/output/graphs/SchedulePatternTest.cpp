// One period of a daily course: the curve, the jump, an uncalculated
// period, and the display column its start hour gives.
#include "output/graphs/SchedulePattern.h"
#include "settings/language/LanguageTexts.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using test::RecordingSurface;

PatternPeriod Period(float mode, float A, float B, float factor, float start, int16_t count = 3) {
    PatternPeriod p;
    p.mode = mode;
    p.tempA = A;
    p.tempB = B;
    p.stopTemp = 21.5f;
    p.firstLength = 6;
    p.secondLength = 8;  // the shorter, 6 h, is the period's length
    p.averageTemp = 21;
    p.curveFactor = factor;
    p.startHour = start;
    p.count = count;
    return p;
}

TEST(SchedulePattern, CurveFactorZeroIsAHorizontalLineAtTheStartTemperature) {
    RecordingSurface s;
    DrawSchedulePattern(1, 1, Period(0, 22, 18, 0, 6), s, 0, 30, 10, nullptr);
    ASSERT_EQ(s.lines.size(), 11u);  // eleven steps, the first of length zero
    for (const auto& l : s.lines) {
        EXPECT_DOUBLE_EQ(l.y1, 22);
        EXPECT_DOUBLE_EQ(l.y2, 22);
    }
    EXPECT_DOUBLE_EQ(s.lines.front().x1, 6);
    EXPECT_DOUBLE_EQ(s.lines.front().x2, 6);
    EXPECT_NEAR(s.lines.back().x2, 12, 1e-9);  // 6 + 1.0 x 6 h
}

TEST(SchedulePattern, ExponentialApproachTowardTheGoal) {
    // Mode 1: from B = 18 toward A = 22 with 0.5 per hour: y = 18 + (1 - exp(-0.5 s L)) x 4.
    RecordingSurface s;
    DrawSchedulePattern(1, 1, Period(1, 22, 18, 0.5f, 0), s, 0, 30, 10, nullptr);
    ASSERT_EQ(s.lines.size(), 11u);
    EXPECT_DOUBLE_EQ(s.lines[0].y1, 18);
    EXPECT_NEAR(s.lines[5].y2, 18 + (1 - std::exp(-0.5 * 3)) * 4, 1e-6);  // s = 0.5: 3 h in
    EXPECT_NEAR(s.lines[10].y2, 18 + (1 - std::exp(-3.0)) * 4, 1e-6);
}

TEST(SchedulePattern, ModeNinetyNineDrawsOnlyTheJump) {
    RecordingSurface s;
    MapTextTable texts;
    const auto f = DrawSchedulePattern(0, 1, Period(99, 22, 18, 0.5f, 7), s, 0xFF, 30, 10, &texts);
    // The green marker (start hour below 10) and the jump from B to A at the start hour.
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[0].colour, 0xC000);
    EXPECT_EQ(s.lines[1].colour, 0xFF);
    EXPECT_DOUBLE_EQ(s.lines[1].x1, 7);
    EXPECT_DOUBLE_EQ(s.lines[1].y1, 18);
    EXPECT_DOUBLE_EQ(s.lines[1].y2, 22);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->texts.nrtex, "3");
    EXPECT_EQ(f->texts.Starttemp, "18");  // mode > 0: starts at B
    EXPECT_EQ(f->texts.totemp, "22");
}

// The figures read as temperatures and hours to the tenth, the time
// constant to the thousandth: never the raw float of the calculation.
TEST(SchedulePattern, FiguresShowTheDigitsTheirQuantityNeeds) {
    RecordingSurface s;
    MapTextTable texts;
    PatternPeriod p = Period(1, 24.98987f, 23.0f, 0.1945387f, 13.52971f);
    p.averageTemp = 23.75946f;
    p.stopTemp = 9999;
    const auto f = DrawSchedulePattern(0, 1, p, s, 0, 30, 10, &texts);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->texts.st, "13.5");
    EXPECT_EQ(f->texts.Aver, "23.8");
    EXPECT_EQ(f->texts.KURVF, "0.195");
    EXPECT_EQ(f->texts.totemp, "25");
    EXPECT_EQ(f->texts.Starttemp, "23");
    EXPECT_EQ(f->texts.Stopptemp, "–");
    EXPECT_EQ(CourseFigure(-0.04), "0");
    // Under a comma decimal sign the same figures, with the comma.
    const auto g = DrawSchedulePattern(0, 1, p, s, 0, 30, 10, &texts, ',');
    ASSERT_TRUE(g);
    EXPECT_EQ(g->texts.st, "13,5");
    EXPECT_EQ(g->texts.Aver, "23,8");
    EXPECT_EQ(g->texts.KURVF, "0,195");
    EXPECT_EQ(g->texts.totemp, "25");
    EXPECT_EQ(CourseFigure(24.98987, 1, ','), "25");
    EXPECT_EQ(CourseFigure(-1.25, 1, ','), "-1,3");
}

TEST(SchedulePattern, CountZeroShowsADashAndDrawsNothing) {
    RecordingSurface s;
    MapTextTable texts;
    texts.SetStrings(1329, "Ingen period");
    const auto f = DrawSchedulePattern(0, 1, Period(0, 22, 18, 0.5f, 7, 0), s, 0, 30, 10, &texts);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->texts.nrtex, "–");
    EXPECT_EQ(f->texts.st, "Ingen period");
    EXPECT_TRUE(f->texts.Starttemp.empty());
    EXPECT_TRUE(f->texts.KURVF.empty());
    EXPECT_TRUE(s.lines.empty());
    // The same record as the reference pattern is still drawn.
    RecordingSurface ref;
    EXPECT_FALSE(DrawSchedulePattern(1, 1, Period(0, 22, 18, 0.5f, 7, 0), ref, 0xFFFF, 30, 10, &texts));
    EXPECT_EQ(ref.lines.size(), 11u);
}

// A period without a stop temperature carries the marker 9999: the table
// shows a dash, the other figures as they are.
TEST(SchedulePattern, NoStopTemperatureShowsADash) {
    RecordingSurface s;
    PatternPeriod p = Period(1, 22, 18, 0.5f, 7);
    for (float marker : {9999.0f, 99999.0f, -9999.0f}) {
        p.stopTemp = marker;
        const auto f = DrawSchedulePattern(0, 1, p, s, 0, 30, 10, nullptr);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->texts.Stopptemp, "–") << marker;
        EXPECT_EQ(f->texts.Starttemp, "18");
    }
    p.stopTemp = 16.5f;
    EXPECT_EQ(DrawSchedulePattern(0, 1, p, s, 0, 30, 10, nullptr)->texts.Stopptemp, "16.5");
}

TEST(SchedulePattern, DisplayColumnByStartHourAndPeriod) {
    struct Case {
        float hour;
        int period, column;
        bool marker;
    };
    const Case cases[] = {{10, 2, 3, false}, {10, 4, 3, false}, {10, 1, 2, false}, {10, 3, 2, false},
                          {0, 2, 1, false},  {0, 4, 3, false},  {0, 1, 0, false},  {5, 3, 1, true},
                          {15, 1, 3, true},  {24, 2, 0, false}, {30, 1, 0, false}};
    for (const Case& c : cases) {
        RecordingSurface s;
        const auto f = DrawSchedulePattern(0, c.period, Period(0, 22, 18, 0.5f, c.hour), s, 0, 30, 10, nullptr);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->column, c.column) << c.hour << " " << c.period;
        EXPECT_EQ(s.count("line", 0xC000), c.marker ? 1 : 0) << c.hour << " " << c.period;
    }
}

}  // namespace
}  // namespace kd7
