// The break-point window's logic without a window: the mode changes and
// what they leave, the selection and inputs for several points, the
// outdoor-temperature box, the order check, the medium, the diagram's axis
// (a table) and its curves, and OK.
#include "model/supply/gui/BreakPointEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kd7 {
namespace {

TEST(BreakPointAxis, TheEndsByTheTable) {
    struct Case {
        double lo, hi;
        int mode, min, max;
    };
    const Case cases[] = {
        {5, 5, 2, 0, 10},      // one point at a multiple of 5: 5 °C either side
        {2, 2, 2, 0, 5},       // at 2 °C: 0..5
        {-50, 50, 2, -50, 50}, {-12, 13, 2, -15, 15}, {-10, 10, 1, -15, 15},
        {-70, 80, 2, -50, 50}, // held within the plot's range
        {60, 60, 2, 45, 65},   // the clamps cross the ends: still apart, in order
        {-65, -65, 2, -65, -45},  // crossed the other way
        {0, 0, 0, -5, 5},
    };
    for (const Case& c : cases) {
        const auto [min, max] = BreakPointAxis(c.lo, c.hi, c.mode);
        EXPECT_EQ(min, c.min) << c.lo << ".." << c.hi;
        EXPECT_EQ(max, c.max) << c.lo << ".." << c.hi;
        EXPECT_LT(min, max);
    }
}

TEST(BreakPointLabel, BySize) {
    EXPECT_EQ(BreakPointLabel(0), "0.000");
    EXPECT_EQ(BreakPointLabel(0.5), "0.50");
    EXPECT_EQ(BreakPointLabel(5), "5.0");
    EXPECT_EQ(BreakPointLabel(50), "50");
    EXPECT_EQ(BreakPointLabel(1500.4), "1500");
}

TEST(BreakPointEditor, SwitchingToBreakPointsGivesFourCopiesOfTheWinterPoint) {
    CalculateMaxPFF_Class set;
    set.Point(0).Flow = 0.8f;
    set.Point(0).High_temp = 18;
    BreakPointEditor e(set, 100);
    e.SetMode(1);
    ASSERT_EQ(e.Calc.NrOfPoint(), 2);
    EXPECT_EQ(e.Calc.Point(0).OutDoorTemp, -10);
    EXPECT_EQ(e.Calc.Point(1).OutDoorTemp, 10);
    EXPECT_EQ(e.Calc.Point(1).Flow, 0.8f);
    e.Calc.Point(1).Flow = 2;  // the summer point is replaced by copies of winter
    e.SetMode(2);
    ASSERT_EQ(e.Calc.NrOfPoint(), 4);
    const float temps[] = {-50, -10, 10, 50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e.Calc.Point(i).OutDoorTemp, temps[i]);
        EXPECT_EQ(e.Calc.Point(i).Flow, 0.8f);
        EXPECT_EQ(e.Calc.Point(i).High_temp, 18);
        EXPECT_EQ(e.Calc.Point(i).Index, i);
    }
    EXPECT_EQ(e.Selected(), std::vector<int>{0});
    e.SetMode(0);
    EXPECT_EQ(e.Calc.NrOfPoint(), 1);
    EXPECT_EQ(e.Calc.Point(0).Flow, 0.8f);
}

struct BreakPoints : ::testing::Test {
    CalculateMaxPFF_Class set;
    void SetUp() override {
        BreakPointEditor e(set, 100);
        e.SetMode(2);
        set = e.Calc;
    }
};

TEST_F(BreakPoints, SeveralSelectedShareTheirInputs) {
    BreakPointEditor e(set, 100);
    e.Calc.Point(1).Flow = 0.5f;
    e.Select({0, 1});
    EXPECT_EQ(e.FieldText(BreakPointField::Flow, 1), "  ");
    EXPECT_EQ(e.FieldText(BreakPointField::High_temp, 1), "22");
    EXPECT_EQ(e.SelectionText(), "Brytpunkt nr 1, 2 : Utetemp = -50, -10[°C]");
    ASSERT_TRUE(e.SetField(BreakPointField::Flow, 1, 0.7));
    EXPECT_EQ(e.Calc.Point(0).Flow, 0.7f);
    EXPECT_EQ(e.Calc.Point(1).Flow, 0.7f);
    EXPECT_EQ(e.Calc.Point(2).Flow, 0.35f);
    EXPECT_EQ(e.FieldText(BreakPointField::Flow, 1), "0.7");
    // Each point's power is its own model's for its inputs: 0.7 l/s·m² over
    // 100 m², 37 K, 3 min/h defrosting.
    const double want = 1.293 * 1.005 * 0.07 * 37 * 57 / 60;
    EXPECT_NEAR(e.Calc.Point(0).Result, want, 1e-5);
    EXPECT_NEAR(e.Calc.Point(1).Result, want, 1e-5);
    EXPECT_EQ(e.ResultText(1), "3.20");
}

TEST_F(BreakPoints, ATemperatureForSeveralResortsAndKeepsTheSelection) {
    BreakPointEditor e(set, 100);
    e.Calc.Point(0).Flow = 1;  // marks the first point
    e.Select({0, 1});
    EXPECT_FALSE(e.SetOutdoorTemp(20).has_value());
    // -50 and -10 moved to 20: order 10, 20, 20, 50; the same two points stay selected.
    EXPECT_TRUE(e.InOrder());
    std::vector<float> temps;
    for (int i = 0; i < 4; ++i) temps.push_back(e.Calc.Point(i).OutDoorTemp);
    EXPECT_EQ(temps, (std::vector<float>{10, 20, 20, 50}));
    EXPECT_EQ(e.Selected(), (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Calc.Point(1).Flow, 1);
    EXPECT_EQ(e.OutdoorTempText(), "20");
}

TEST_F(BreakPoints, OneOutOfOrderWaitsForSort) {
    BreakPointEditor e(set, 100);
    e.Select({3});
    e.SetOutdoorTemp(-20);
    EXPECT_FALSE(e.InOrder());
    EXPECT_EQ(e.Calc.Point(3).OutDoorTemp, -20);  // not moved until sorted
    e.SortPoints();
    EXPECT_TRUE(e.InOrder());
    EXPECT_EQ(e.Calc.Point(1).OutDoorTemp, -20);
    // Equal neighbours are in order.
    e.Select({2});
    e.SetOutdoorTemp(-20);
    EXPECT_TRUE(e.InOrder());
    // No selection: the message, nothing stored.
    e.Select({});
    const CalculateMaxPFF_Class before = e.Calc;
    EXPECT_EQ(e.SetOutdoorTemp(5).value_or(""), "Välj punkt innan ändring!");
    EXPECT_TRUE(e.Calc == before);
}

TEST_F(BreakPoints, TheCountBuildsThePointsAndTheList) {
    BreakPointEditor e(set, 100);
    EXPECT_FALSE(e.SetCount("-"));
    EXPECT_FALSE(e.SetCount("0"));
    EXPECT_FALSE(e.SetCount("x"));
    EXPECT_EQ(e.Calc.NrOfPoint(), 4);
    EXPECT_TRUE(e.SetCount("6"));
    EXPECT_EQ(e.ListItems().size(), 6u);
    EXPECT_EQ(e.ListItems()[5], "Brytpunkt nr 6");
    EXPECT_EQ(e.Calc.Point(0).OutDoorTemp, -50);  // kept
    EXPECT_TRUE(e.SetCount("999"));
    EXPECT_EQ(e.Calc.NrOfPoint(), 255);
}

TEST_F(BreakPoints, DirectPowerIsTyped) {
    BreakPointEditor e(set, 100);
    e.Select({1});
    EXPECT_FALSE(e.SetField(BreakPointField::Result, 1, 4));  // calculated, not typed
    EXPECT_TRUE(e.SetMedia(2));
    EXPECT_TRUE(e.SetField(BreakPointField::Result, 1, 4));
    EXPECT_EQ(e.Calc.Point(1).Result, 4);
    EXPECT_EQ(e.ResultText(1), "4.00");
    EXPECT_FALSE(e.SetMedia(0));
}

// What the diagram hands the surface: circles and curve lines.
struct Canvas final : DrawingSurface {
    struct Circle {
        double x, y, r;
    };
    std::vector<Circle> circles;
    std::vector<std::array<double, 4>> thick;
    std::vector<std::string> texts;
    double width = 1;
    void setScale(double l, double t, double r, double b) override { rememberScale(l, t, r, b); }
    void resetScale() override {}
    double deviceWidth() const override { return 500; }
    double deviceHeight() const override { return 400; }
    void clear() override {}
    void setBackColour(Colour) override {}
    void setForeColour(Colour) override {}
    void setLineWidth(double w) override { width = w; }
    void setLineStyle(LineStyle) override {}
    double lineWidth() const override { return width; }
    void setFillPattern(FillPattern) override {}
    void line(double x1, double y1, double x2, double y2) override {
        if (width == 2 && !(x1 == 600 && x2 == 650)) thick.push_back({x1, y1, x2, y2});
    }
    void box(double, double, double, double) override {}
    void fillBox(double, double, double, double, Colour) override {}
    void polyline(std::span<const SurfacePoint>) override {}
    void polygon(std::span<const SurfacePoint>, Colour) override {}
    void circle(double x, double y, double r, Colour fill) override {
        if (fill >= 0) circles.push_back({x, y, r});
    }
    void arc(double, double, double, double, double) override {}
    void setFont(const SurfaceFont&) override {}
    void print(std::string_view t) override { texts.emplace_back(t); }
    double textWidth(std::string_view) const override { return 0; }
    double textHeight(std::string_view) const override { return 0; }
    void setEnabled(bool) override {}
};

TEST(BreakPointDiagram, OnePointShowsItsMarkerOnly) {
    CalculateMaxPFF_Class set;
    set.Mode = 2;
    set.Point(0).OutDoorTemp = 5;
    BreakPointEditor e(set, 100);
    Canvas c;
    e.Draw(c, {true, false, false});
    EXPECT_TRUE(c.thick.empty());
    ASSERT_EQ(c.circles.size(), 1u);
    // 5 °C in the middle of 0..10; its own largest value on the top line.
    EXPECT_NEAR(c.circles[0].x, 500, 1e-9);
    EXPECT_NEAR(c.circles[0].y, 1000, 1e-9);
    EXPECT_EQ(c.circles[0].r, 20);  // selected
}

TEST(BreakPointDiagram, AllZeroLiesOnTheBottomLine) {
    CalculateMaxPFF_Class set;
    set.Point(0).Flow = 0;
    BreakPointEditor e(set, 100);
    Canvas c;
    std::array<double, 3> largest{};
    e.Draw(c, {true, false, true}, &largest);
    for (const auto& p : c.circles) EXPECT_EQ(p.y, 0);
    EXPECT_EQ(largest[0], 0);
    EXPECT_NE(std::find(c.texts.begin(), c.texts.end(), "0.000kW"), c.texts.end());
    EXPECT_NE(std::find(c.texts.begin(), c.texts.end(), "0.000l/s,m²"), c.texts.end());
}

TEST_F(BreakPoints, AfterAnEditTheCurveIsTheNewCalculation) {
    BreakPointEditor e(set, 100);
    e.Select({3});
    e.SetField(BreakPointField::Flow, 1, 0.7);
    Canvas c;
    std::array<double, 3> largest{};
    e.Draw(c, {true, false, false}, &largest);
    EXPECT_NEAR(largest[0], 1.293 * 1.005 * 0.07 * 37 * 57 / 60, 1e-5);
    // The highest point on the top line, the others at half (the same power at 0.35).
    ASSERT_EQ(c.circles.size(), 4u);
    EXPECT_NEAR(c.circles[3].y, 1000, 1e-3);
    EXPECT_NEAR(c.circles[0].y, 500, 1e-3);
}

TEST_F(BreakPoints, TheTemperaturesAreLabelledEveryTenDegrees) {
    BreakPointEditor e(set, 100);
    Canvas c;
    e.Draw(c, {true, false, false});
    for (int t = -50; t <= 50; t += 10)
        EXPECT_NE(std::find(c.texts.begin(), c.texts.end(), std::to_string(t)), c.texts.end()) << t;
    // One point the year round has no temperatures to show.
    e.SetMode(0);
    Canvas one;
    e.Draw(one, {true, false, false});
    EXPECT_EQ(std::find(one.texts.begin(), one.texts.end(), "0"), one.texts.end());
}

TEST_F(BreakPoints, OkHandsBackTheCalculatedCopy) {
    BreakPointEditor e(set, 100);
    CalculateMaxPFF_Class project = set;
    EXPECT_FALSE(e.Commit(project));  // nothing edited
    e.Select({0});
    e.SetField(BreakPointField::High_temp, 1, 30);
    EXPECT_TRUE(e.Commit(project));
    EXPECT_EQ(project.Point(0).High_temp, 30);
    EXPECT_NEAR(project.Point(0).Result, 1.293 * 1.005 * 0.035 * 45 * 57 / 60, 1e-5);
    EXPECT_EQ(project.Point(0).Selected, 0);
}

}  // namespace
}  // namespace kd7
