// The 24-hour flow pattern as lines and boxes: the worked cases of each
// system kind (levels by hand from the flows).
#include "model/ventilation/gui/views/FanDayDiagram.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using C = FlowColour;

// The pattern without the three background bands and the two axes.
std::vector<FlowLine> Pattern(const FanDayDiagram& d) {
    EXPECT_GE(d.lines.size(), 2u);
    return {d.lines.begin(), d.lines.end() - 2};
}
std::vector<FlowBox> Boxes(const FanDayDiagram& d) {
    EXPECT_GE(d.boxes.size(), 3u);
    return {d.boxes.begin() + 3, d.boxes.end()};
}
std::vector<FlowLine> Night(double y, C c) { return {{0, y, 80, y, c}, {180, y, 240, y, c}}; }
std::vector<FlowLine> Steps(double a, double b, C c) { return {{80, a, 80, b, c}, {180, a, 180, b, c}}; }
FlowLine Day(double y, C c) { return {80, y, 180, y, c}; }
std::vector<FlowLine> Join(std::initializer_list<std::vector<FlowLine>> parts) {
    std::vector<FlowLine> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(FanDayDiagram, ConstantFlowWithTheFansOffAtNightRunsTheHygieneFlowAtNight) {
    FanDayInputs in;
    in.kind = 1;
    in.fmax = 2.0;
    in.fhn = 0.5;  // 25 % of the full flow
    const FanDayDiagram d = FanDayPattern(in);
    ASSERT_TRUE(d.drawn);
    EXPECT_EQ(Pattern(d), Join({Night(25, C::Black), Steps(100, 25, C::Black), {Day(100, C::Black)}}));
    EXPECT_TRUE(Boxes(d).empty());
    // The bands: night grey, day light grey, over 0..100 %.
    EXPECT_EQ(d.boxes[1], (FlowBox{80, 180, 0, 100, C::LightGrey}));
}

TEST(FanDayDiagram, ConstantFlowWithTheTwoSpeedFan) {
    FanDayInputs in;
    in.kind = 1;
    in.fmax = 2.0;
    in.fmin = 0.8;  // 40 %, in l/s m² whatever the box's unit
    in.nightFan = in.twoSpeed = true;
    in.lowOnlyAtNight = true;
    EXPECT_EQ(Pattern(FanDayPattern(in)), Join({Night(40, C::Black), Steps(40, 100, C::Black), {Day(100, C::Black)}}));
    in.lowOnlyAtNight = false;
    EXPECT_EQ(Pattern(FanDayPattern(in)), Join({{FlowLine{0, 40, 240, 40, C::Blue}}, Night(100, C::Red)}));
    // Night operation without the two-speed fan: full flow all 24 hours.
    in.twoSpeed = false;
    EXPECT_EQ(Pattern(FanDayPattern(in)), Join({Night(100, C::Black), {Day(100, C::Black)}}));
    // A hygiene night flow above the reference flow is the 100 %.
    in = {};
    in.kind = 1;
    in.fmax = 2.0;
    in.fhn = 4.0;
    EXPECT_EQ(Pattern(FanDayPattern(in)), Join({Night(100, C::Black), Steps(100, 50, C::Black), {Day(50, C::Black)}}));
}

// A full flow of 0, or below a millionth, is no reference: the night's
// hygiene flow stands at 0 %, never at a division's overflow.
TEST(FanDayDiagram, AFullFlowOfAboutZeroGivesTheNightFlowNoLevel) {
    for (double fmax : {0.0, 5e-7}) {
        FanDayInputs in;
        in.kind = 1;
        in.fmax = fmax;
        in.fhn = 0.5;
        EXPECT_EQ(Pattern(FanDayPattern(in)), Join({Night(0, C::Black), Steps(100, 0, C::Black), {Day(100, C::Black)}}))
            << fmax;
    }
    // Just above a millionth the level is the plain per cent: 0.5e-6 of 1e-6 is 50 %.
    FanDayInputs in;
    in.kind = 1;
    in.fmax = 1e-6;
    in.fhn = 0.5e-6;
    EXPECT_EQ(Pattern(FanDayPattern(in)), Join({Night(50, C::Black), Steps(100, 50, C::Black), {Day(100, C::Black)}}));
}

TEST(FanDayDiagram, VariableFlowShowsTheHygieneFlowsBelowTheFullFlow) {
    FanDayInputs in;
    in.kind = 2;
    in.fmax = 2.0;
    in.fhd = 1.0;
    in.fhn = 0.5;
    const FanDayDiagram d = FanDayPattern(in);
    EXPECT_EQ(Boxes(d), (std::vector<FlowBox>{{80, 180, 50, 100, C::LightGreen}}));
    EXPECT_EQ(Pattern(d), Join({Night(25, C::Black), Steps(25, 100, C::Black), {Day(100, C::Black)},
                                Steps(100, 50, C::Blue), {Day(50, C::Blue)}}));
}

TEST(FanDayDiagram, WaterBorneCoolingAndTheOtherKinds) {
    FanDayInputs in;
    in.kind = 3;
    in.fhd = in.fhn = 0.35;
    EXPECT_EQ(Pattern(FanDayPattern(in)), (std::vector<FlowLine>{{0, 100, 240, 100, C::Black}}));
    in.fhn = 0.7;  // the night flow is the larger: day at 50
    EXPECT_EQ(Pattern(FanDayPattern(in)), Join({Night(100, C::Black), Steps(100, 50, C::Black), {Day(50, C::Black)}}));
    for (int kind : {4, 5}) {
        in.kind = kind;
        const FanDayDiagram d = FanDayPattern(in);
        EXPECT_TRUE(Pattern(d).empty());
        EXPECT_EQ(d.boxes.size(), 3u);
        EXPECT_EQ(d.lines.size(), 2u);
    }
    in.percentBase = 0;
    EXPECT_FALSE(FanDayPattern(in).drawn);
}

}  // namespace
}  // namespace kd7
