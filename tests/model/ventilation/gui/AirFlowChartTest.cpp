// The air-flow chart: its vertical axis from the largest flow, the axis
// ends on multiples of 5 °C, the curves of the run's flow table and what is
// drawn of them.
#include "model/ventilation/gui/views/AirFlowChart.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kd7 {
namespace {

TEST(AirFlowChart, TheVerticalAxisFollowsTheLargestFlow) {
    const struct {
        double F, top, step;
        bool empty;
    } cases[] = {{0.8, 1, 0.1, false},   {1.0, 1, 0.1, false},     {1.2, 5, 1, false},     {7, 10, 1, false},
                 {50, 50, 10, false},    {60, 100, 10, false},     {500, 1000, 100, false}, {1500, 10000, 1, false},
                 {0.3, 0.5, 0.1, false}, {0.1, 0.1, 0.01, false},  {0.03, 0.05, 0.01, false}, {0.01, 0.01, 1, true},
                 {0, 0, 1, true}};
    for (const auto& c : cases) {
        const AirFlowAxis a = AirFlowVerticalAxis(c.F);
        EXPECT_DOUBLE_EQ(a.top, c.top) << c.F;
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.F;
        EXPECT_EQ(a.empty, c.empty) << c.F;
    }
}

// Classes -37..55 (−18.5..27.5 °C); the day part 0.5 °C above the class, the
// night 0.5 °C below; flows rising from 0.2 to `top` l/s·m² by day.
AirFlowProfile Profile(double top, bool split) {
    AirFlowProfile p;
    p.classMin = -37;
    p.classMax = 55;
    p.split = split;
    for (int c = p.classMin; c <= p.classMax; ++c) {
        const double share = (c - p.classMin) / double(p.classMax - p.classMin);
        const double day = 0.2 + (top - 0.2) * share;
        p.flow[c + 100] = {day, day / 2, day / 4, day / 8};
        p.dayTemp[c + 100] = c / 2.0 + 0.5;
        p.nightTemp[c + 100] = c / 2.0 - 0.5;
    }
    // Outside the climate's classes nothing counts, however large.
    p.flow[60 + 100] = {99, 99, 99, 99};
    return p;
}

TEST(AirFlowChart, ALargestFlowOf08DrawsZeroToOneWithLabelsEveryTenth) {
    const AirFlowChart c = BuildAirFlowChart(Profile(0.8, false));
    EXPECT_DOUBLE_EQ(c.axis.top, 1);
    EXPECT_DOUBLE_EQ(c.axis.step, 0.1);
    EXPECT_EQ(c.left, -40);
    EXPECT_EQ(c.right, 60);
    test::RecordingSurface s;
    DrawAirFlowChart(s, c);
    auto horizontal = [&](Colour colour) {
        int n = 0;
        for (const auto& l : s.lines)
            if (l.colour == colour && l.y1 == l.y2 && l.x1 == -40 && l.x2 == 60) ++n;
        return n;
    };
    EXPECT_EQ(horizontal(RGB(224, 224, 224)), 101);  // every 0.01 from 0 to 1
    EXPECT_EQ(horizontal(RGB(192, 192, 192)), 11);   // every 0.1, the top included
    for (const char* label : {"0.0", "0.1", "0.5", "1.0", "-20", "0", "30", "Luftflöde [l/s,m²]", "Utetemperatur [°C]"})
        EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), label), s.texts.end()) << label;
    // 1 °C and 5 °C lines across -20..30 °C.
    int fine = 0, coarse = 0;
    for (const auto& l : s.lines)
        if (l.x1 == l.x2 && l.y1 == 0 && l.y2 == 1) (l.colour == RGB(224, 224, 224) ? fine : coarse) += 1;
    EXPECT_EQ(fine, 51);
    EXPECT_EQ(coarse, 11);
    // x from the axis's left end less 7 to its right end plus 4; y from -0.1 to 1.1 of the top.
    const auto scale = s.calls.end() != std::find_if(s.calls.begin(), s.calls.end(), [](const auto& k) {
        return k.what == "scale" && k.x1 == -47 && k.x2 == 64 && std::abs(k.y1 - 1.1) < 1e-12 &&
               std::abs(k.y2 + 0.1) < 1e-12;
    });
    EXPECT_TRUE(scale);
}

// The axis figures carry the program's decimal sign; whole degrees have none.
TEST(AirFlowChart, TheAxisFiguresCarryTheProgramsDecimalSign) {
    const struct {
        char sign;
        double largest;
        std::vector<std::string> shown, absent;
    } cases[] = {{',', 0.8, {"0,0", "0,1", "0,5", "1,0", "-20", "30"}, {"0.1", "1.0", "-20,0"}},
                 {'.', 0.8, {"0.0", "0.1", "0.5", "1.0", "-20", "30"}, {"0,1", "1,0"}},
                 {',', 7, {"0", "1", "10"}, {"1,0", "1.0"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.sign) + " " + std::to_string(c.largest));
        test::RecordingSurface s;
        DrawAirFlowChart(s, BuildAirFlowChart(Profile(c.largest, false)), c.sign);
        for (const std::string& t : c.shown)
            EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), t), s.texts.end()) << t;
        for (const std::string& t : c.absent)
            EXPECT_EQ(std::find(s.texts.begin(), s.texts.end(), t), s.texts.end()) << t;
    }
}

TEST(AirFlowChart, NoFlowLeavesThePictureEmpty) {
    AirFlowProfile p = Profile(0.8, true);
    for (auto& row : p.flow) row = {0, 0, 0, 0};
    const AirFlowChart c = BuildAirFlowChart(p);
    EXPECT_TRUE(c.axis.empty);
    EXPECT_TRUE(c.curves.empty());
    test::RecordingSurface s;
    DrawAirFlowChart(s, c);
    EXPECT_EQ(s.clears, 1);
    EXPECT_TRUE(s.lines.empty());
    EXPECT_TRUE(s.texts.empty());
}

TEST(AirFlowChart, WithoutTheSplitTwoCurvesWithItFour) {
    const AirFlowChart two = BuildAirFlowChart(Profile(0.8, false));
    ASSERT_EQ(two.curves.size(), 2u);
    EXPECT_EQ(two.curves[0].colour, RGB(255, 0, 0));
    EXPECT_EQ(two.curves[0].legend, "Luftflöde dagtid");
    EXPECT_EQ(two.curves[1].colour, RGB(0, 0, 255));
    EXPECT_EQ(two.curves[1].legend, "Luftflöde nattid");

    const AirFlowChart four = BuildAirFlowChart(Profile(0.8, true));
    ASSERT_EQ(four.curves.size(), 4u);
    const struct {
        Colour colour;
        const char* legend;
    } want[] = {{RGB(0, 255, 0), "Luftflöde dagtid helg"},
                {RGB(255, 255, 0), "Luftflöde nattid helg"},
                {RGB(255, 0, 0), "Luftflöde dagtid vardag"},
                {RGB(0, 0, 255), "Luftflöde nattid vardag"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(four.curves[i].colour, want[i].colour) << i;
        EXPECT_EQ(four.curves[i].legend, want[i].legend) << i;
    }
    test::RecordingSurface s;
    DrawAirFlowChart(s, four);
    for (const auto& w : want) EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), w.legend), s.texts.end());
}

TEST(AirFlowChart, EachClassJoinsTheClassBelowAtItsOwnDayPartTemperature) {
    const AirFlowProfile p = Profile(0.8, true);
    const AirFlowChart c = BuildAirFlowChart(p);
    // One line per class from -36 to 55.
    for (const auto& curve : c.curves) ASSERT_EQ(curve.segments.size(), 92u);
    // Class 0: by day at 0.5 °C (x 1), by night at -0.5 °C (x -1); from x − 1 at the flow of class -1.
    const int i = 0 - (-36);
    const double dayBelow = p.flow[99][0], day = p.flow[100][0];
    const auto& workDay = c.curves[2].segments[i];
    EXPECT_DOUBLE_EQ(workDay[0].x, 0);
    EXPECT_DOUBLE_EQ(workDay[1].x, 1);
    EXPECT_DOUBLE_EQ(workDay[0].y, dayBelow * 1.0025);  // lifted to stay visible
    EXPECT_DOUBLE_EQ(workDay[1].y, day * 1.0025);
    const auto& weekendNight = c.curves[1].segments[i];
    EXPECT_DOUBLE_EQ(weekendNight[0].x, -2);
    EXPECT_DOUBLE_EQ(weekendNight[1].x, -1);
    EXPECT_DOUBLE_EQ(weekendNight[1].y, p.flow[100][3]);
}

TEST(AirFlowChart, AClassOnAMultipleOfTenIsTheAxisEnd) {
    AirFlowProfile p = Profile(0.8, false);
    p.classMin = -40;
    p.classMax = 50;
    const AirFlowChart c = BuildAirFlowChart(p);
    EXPECT_EQ(c.left, -40);
    EXPECT_EQ(c.right, 50);
}

}  // namespace
}  // namespace kd7
