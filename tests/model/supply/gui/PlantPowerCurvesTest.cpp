// The plant power curves: the value axis as a table, the display units, the
// colours, the readout's format, and the drawing checked on a surface that
// records what it is given (the stacking, the solar cells, the temperature
// unit, equal and mirrored ranges). The expected values are worked out by
// hand from the powers the fixture stores.
#include "model/supply/Primarenergi.h"
#include "model/supply/gui/PlantPowerCurves.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kd7 {
namespace {

TEST(PlantCurveAxis, TheRowForTheLargestValue) {
    struct Case {
        double largest, top, step;
        const char* format;
    };
    const Case cases[] = {
        {0, 0.01, 0.001, "0.000"},   {0.0101, 0.1, 0.01, "0.00"},  {0.15, 0.2, 0.1, "0.0"},
        {1.0, 1, 0.1, "0.0"},        {1.0099, 1, 0.1, "0.0"},      {1.02, 2, 1, "0"},
        {7, 10, 1, "0"},             {15, 20, 10, "0"},            {999, 1000, 100, "0"},
        {10000, 10000, 1000, "0"},   {10101, 20000, 10000, "0 000"}, {25000, 50000, 10000, "0 000"},
        {505000, 1e6, 1e6, "0 000"}, {3e7, 1e6, 1e6, "0 000"},
    };
    for (const Case& c : cases) {
        const PlantValueAxis a = PlantCurveAxis(c.largest);
        EXPECT_DOUBLE_EQ(a.top, c.top) << c.largest;
        EXPECT_DOUBLE_EQ(a.step, c.step) << c.largest;
        EXPECT_EQ(a.format, c.format) << c.largest;
    }
}

TEST(PlantCurveValue, EightUnits) {
    struct Case {
        int unit;
        double want;
    };
    // 5 kW over 250 m², a plant of 10 kW at most, design supply 55 °C.
    const Case cases[] = {{0, 20}, {1, 0.02}, {2, 5000}, {3, 5}, {4, 0.005}, {5, 0.000005}, {6, 37.5}, {7, 5}};
    for (const Case& c : cases)
        EXPECT_NEAR(PlantCurveValue(5, c.unit, 250, 55, 10), c.want, 1e-6 * std::max(1.0, c.want)) << c.unit;
    // No power is 20 °C; the plant's largest is the design temperature.
    EXPECT_NEAR(PlantCurveValue(0, 6, 250, 55, 10), 20, 1e-9);
    EXPECT_NEAR(PlantCurveValue(10, 6, 250, 55, 10), 55, 1e-5);
    EXPECT_STREQ(PlantCurveUnitText(7), "kWh/kWh");
}

TEST(PlantCurveColour, ByPriority) {
    const Colour want[] = {0, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 0),
                           RGB(255, 255, 0), RGB(255, 255, 0)};
    for (int u = 1; u <= 8; ++u) EXPECT_EQ(PlantCurveColour(u), want[u - 1]) << u;
}

TEST(PlantReadout, OneDecimalMoreThanTheLabels) {
    EXPECT_EQ(PlantReadoutText(12.345, "0"), "12.3");
    EXPECT_EQ(PlantReadoutText(0.12345, "0.00"), "0.123");
    EXPECT_EQ(PlantReadoutText(25000, "0 000"), "25000.0");
}

// What the drawing hands the surface.
struct Recorder final : DrawingSurface {
    struct Line {
        double x1, y1, x2, y2;
        Colour c;
        double width;
    };
    std::vector<Line> lines;
    std::vector<std::string> texts;
    std::vector<std::array<double, 4>> boxes;
    Colour fore = 0;
    double width = 1;
    void setScale(double l, double t, double r, double b) override { rememberScale(l, t, r, b); }
    void resetScale() override {}
    double deviceWidth() const override { return 800; }
    double deviceHeight() const override { return 500; }
    void clear() override {}
    void setBackColour(Colour) override {}
    void setForeColour(Colour c) override { fore = c; }
    void setLineWidth(double w) override { width = w; }
    void setLineStyle(LineStyle) override {}
    double lineWidth() const override { return width; }
    void setFillPattern(FillPattern) override {}
    void line(double x1, double y1, double x2, double y2) override { lines.push_back({x1, y1, x2, y2, fore, width}); }
    void box(double, double, double, double) override {}
    void fillBox(double x1, double y1, double x2, double y2, Colour) override { boxes.push_back({x1, y1, x2, y2}); }
    void polyline(std::span<const SurfacePoint>) override {}
    void polygon(std::span<const SurfacePoint>, Colour) override {}
    void circle(double, double, double, Colour) override {}
    void arc(double, double, double, double, double) override {}
    void setFont(const SurfaceFont&) override {}
    void print(std::string_view t) override { texts.emplace_back(t); }
    double textWidth(std::string_view) const override { return 0; }
    double textHeight(std::string_view) const override { return 0; }
    void setEnabled(bool) override {}

    // The curve segments of one colour drawn with width 2.
    std::vector<Line> curve(Colour c) const {
        std::vector<Line> out;
        for (const Line& l : lines)
            if (l.c == c && l.width == 2 && l.x1 != l.x2) out.push_back(l);
        return out;
    }
    bool has(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
};

struct PlantCurvesTest : ::testing::Test {
    Primärenergi set;
    PlantCurveClimate climate;

    void SetUp() override {
        test::FitUnitSlots(set, 3);
        set.UnitNr = set.NrOfUnits = 3;
        const char* names[] = {"Värmepump", "Elpatron", "Solceller"};
        for (int u = 1; u <= 3; ++u) set.Unit(u)->Name = names[u - 1];
        set.Unit(3)->Heater_Nr = 14;
        // Bought power, 24 hours, total use: unit 1 2 kW, unit 2 (t ≤ 0) 1 kW, solar 0.5 kW.
        for (int t = -100; t <= 100; ++t) {
            set.Unit(1)->DayPower(3, 0, 0, t) = 2;
            set.Unit(2)->DayPower(3, 0, 0, t) = t <= 0 ? 1 : 0;
            set.Unit(3)->DayPower(3, 0, 0, t) = 0.5;
            // Power need: each unit its own.
            set.Unit(1)->DayPower(1, 0, 0, t) = 4;
            set.Unit(2)->DayPower(1, 0, 0, t) = 3;
        }
        climate.dampedMin = {-58, -58, -58};
        climate.dampedMax = {31, 31, 31};
        climate.outdoorMin = {-60, -60, -60};
        climate.outdoorMax = {40, 40, 40};
    }
    PlantPowerCurves curves(double area = 100) {
        PlantPowerCurves c(set, area, climate);
        c.options.minTemp = -20;
        c.options.maxTemp = 10;
        c.options.damped = true;
        return c;
    }
};

TEST_F(PlantCurvesTest, CompleteRangeIsHalfTheClassLimits) {
    PlantPowerCurves c = curves();
    c.options.damped = true;
    EXPECT_EQ(c.CompleteRange(), (std::pair<double, double>{-29, 15.5}));
    c.options.damped = false;
    EXPECT_EQ(c.CompleteRange(), (std::pair<double, double>{-30, 20}));
    // 100 outdoor classes over 89 damped.
    EXPECT_NEAR(c.RangeRatio(), 100.0 / 89, 1e-12);
}

TEST_F(PlantCurvesTest, BoughtPowerIsStackedWithoutTheSolarCells) {
    PlantPowerCurves c = curves();
    c.options.unit = 3;  // kW
    Recorder r;
    const PlantCurveFrame f = c.Draw(r);
    // The largest stack: 2 + 1 kW below 0 °C; the solar cells add nothing.
    EXPECT_DOUBLE_EQ(f.largest, 3);
    EXPECT_DOUBLE_EQ(f.axis.top, 5);
    EXPECT_DOUBLE_EQ(c.Top(2, -10), 3);
    EXPECT_DOUBLE_EQ(c.Top(2, 10), 2);
    // The solar unit adds nothing to the stack below it.
    EXPECT_DOUBLE_EQ(c.Top(3, -10), 3);
    // Unit 2's curve is drawn at its stack plus its lift of 2 × top/300.
    const auto red = r.curve(PlantCurveColour(2));
    const auto at = [&](double x) {
        return std::find_if(red.begin(), red.end(), [x](const auto& l) { return l.x1 == x - 1 && l.x2 == x; });
    };
    const double lift = 2 * 5.0 / 300;
    ASSERT_NE(at(-10), red.end());
    EXPECT_NEAR(at(-10)->y2, 3 + lift, 1e-9);
    ASSERT_NE(at(10), red.end());
    EXPECT_NEAR(at(10)->y2, 2 + lift, 1e-9);
    EXPECT_TRUE(r.has("Solceller ( El )"));
    EXPECT_TRUE(r.has("5 kW"));
    // Without the solar option the solar unit draws no line of its own.
    for (const auto& l : r.curve(PlantCurveColour(3)))
        if (l.x1 < l.x2) { EXPECT_NEAR(l.y2, c.Top(2, static_cast<int>(l.x2)) + 3 * 5.0 / 300, 1e-9) << l.x2; }
}

TEST_F(PlantCurvesTest, SolarCellsGetTheirOwnUnstackedLine) {
    PlantPowerCurves c = curves();
    c.options.unit = 3;
    c.options.solarCells = true;
    Recorder r;
    c.Draw(r);
    const auto green = r.curve(PlantCurveColour(3));
    ASSERT_FALSE(green.empty());
    for (const auto& l : green) {
        if (l.x1 > l.x2) continue;  // the legend
        // Either its stacked curve on the stack below plus its lift, or its own 0.5 kW.
        const double below = c.Top(2, static_cast<int>(l.x2));
        const bool own = std::abs(l.y2 - 0.5) < 1e-9, stacked = std::abs(l.y2 - below - 3 * 5.0 / 300) < 1e-9;
        EXPECT_TRUE(own || stacked) << l.y2;
    }
    EXPECT_TRUE(std::any_of(green.begin(), green.end(), [](const auto& l) { return std::abs(l.y2 - 0.5) < 1e-9; }));
}

TEST_F(PlantCurvesTest, PowerNeedIsNotStacked) {
    PlantPowerCurves c = curves();
    c.options.quantity = 0;
    c.options.unit = 3;
    Recorder r;
    const PlantCurveFrame f = c.Draw(r);
    EXPECT_DOUBLE_EQ(c.Top(2, 0), 3);
    // The largest value still sums the units for the axis: 4 + 3 kW.
    EXPECT_DOUBLE_EQ(f.largest, 7);
}

TEST_F(PlantCurvesTest, TemperatureMapsTheLargestTotalToTheDesignTemperature) {
    PlantPowerCurves c = curves();
    c.options.unit = 6;
    c.options.designSupplyTemp = 55;
    Recorder r;
    c.Draw(r);
    // The plant's largest total over the damped classes, the solar cells included: 2 + 1 + 0.5 kW.
    EXPECT_NEAR(c.MaxPlantPower(), 3.5, 1e-6);
    EXPECT_NEAR(c.Value(1, 0), 20 + 35 * 2 / 3.5, 1e-5);
    EXPECT_NEAR(c.Value(2, 10), 20, 1e-9);  // no power
    // The stack converts the sum of the powers: 3 kW is 20 + 35 · 3/3.5 °C,
    // not a 20 °C base for each unit.
    EXPECT_NEAR(c.Top(2, -10), 20 + 35 * 3 / 3.5, 1e-4);
    EXPECT_NEAR(c.Base(2, -10), c.Top(1, -10), 1e-12);
    // All units at once is 55 °C.
    set.Unit(1)->DayPower(3, 0, 0, 0) = 3.5;
    set.Unit(2)->DayPower(3, 0, 0, 0) = 0;
    set.Unit(3)->DayPower(3, 0, 0, 0) = 0;
    c.Draw(r);
    EXPECT_NEAR(c.Value(1, 0), 55, 1e-4);
}

TEST_F(PlantCurvesTest, HeatRatioForcesItsUnitAndNoBars) {
    PlantPowerCurves c = curves();
    c.options.quantity = 3;
    c.options.unit = 0;
    c.options.bars = true;
    Recorder r;
    c.Draw(r);
    EXPECT_EQ(c.options.unit, 7);
    EXPECT_FALSE(c.options.bars);
    EXPECT_FALSE(c.UnitChoiceEnabled());
}

TEST_F(PlantCurvesTest, EqualAndMirroredRanges) {
    PlantPowerCurves c = curves();
    c.options.minTemp = c.options.maxTemp = 0;
    Recorder r;
    PlantCurveFrame f = c.Draw(r);
    // Raised by half a degree: one class.
    EXPECT_DOUBLE_EQ(f.tempHigh, 1);
    EXPECT_DOUBLE_EQ(f.tempLow, 0);
    EXPECT_GT(r.scaleWidth(), 0);

    c.options.minTemp = 10;
    c.options.maxTemp = -10;
    Recorder m;
    f = c.Draw(m);
    EXPECT_DOUBLE_EQ(f.tempHigh, -20);
    EXPECT_DOUBLE_EQ(f.tempLow, 20);
    // Drawn mirrored: left is the low end, and the range is shown whole.
    EXPECT_LT(m.scaleWidth(), 0);
    EXPECT_GE(m.scaleLeft(), 20);
    EXPECT_LE(m.scaleLeft() + m.scaleWidth(), -20);
    EXPECT_FALSE(m.curve(PlantCurveColour(1)).empty());
}

TEST_F(PlantCurvesTest, NoResultsGiveTheSmallestAxis) {
    Primärenergi empty;
    PlantPowerCurves c(empty, 100, climate);
    c.options.minTemp = -10, c.options.maxTemp = 10;
    Recorder r;
    const PlantCurveFrame f = c.Draw(r);
    EXPECT_DOUBLE_EQ(f.axis.top, 0.01);
    EXPECT_EQ(f.axis.format, "0.000");
    EXPECT_TRUE(r.has("0.010 W/m²"));
}

TEST_F(PlantCurvesTest, TheClimatesOutermostClassesStayUndrawn) {
    PlantPowerCurves c = curves();
    c.options.minTemp = -40;
    c.options.maxTemp = 30;
    c.options.unit = 3;
    Recorder r;
    c.Draw(r);
    for (const auto& l : r.curve(PlantCurveColour(1))) {
        EXPECT_GT(l.x1, -58);
        EXPECT_LT(l.x2 + 1, 31);
    }
}

// The drawing's figures carry the decimal sign it is given, and its words
// (the unit "temperature", the solar cells' mark) are the ones it is given:
// the axis labels, the top label in each unit, the legend and the readout.
struct DrawnWords {
    char sign;
    const char* temperature;
    const char* electricity;
    const char* smallestTop;  // the smallest axis' top label
    const char* readout;      // the readout's temperature at class -11
};

struct PlantCurvesWords : PlantCurvesTest, ::testing::WithParamInterface<DrawnWords> {};

TEST_P(PlantCurvesWords, TheDrawingWritesTheGivenDecimalSignAndWords) {
    const DrawnWords& w = GetParam();
    auto given = [&](PlantPowerCurves& c) {
        c.options.decimalSign = w.sign;
        c.options.temperatureText = w.temperature;
        c.options.electricityText = w.electricity;
    };
    Primärenergi empty;
    PlantPowerCurves none(empty, 100, climate);
    none.options.minTemp = -10, none.options.maxTemp = 10;
    given(none);
    Recorder r;
    none.Draw(r);
    EXPECT_TRUE(r.has(w.smallestTop)) << w.smallestTop;
    EXPECT_TRUE(r.has(std::string("0") + w.sign + "005"));
    none.DrawReadout(r, -11, 0.005);
    EXPECT_TRUE(r.has(w.readout)) << w.readout;
    EXPECT_TRUE(r.has(std::string("0") + w.sign + "0050 W/m²"));

    PlantPowerCurves c = curves();
    given(c);
    c.options.unit = 6;
    Recorder t;
    c.Draw(t);
    EXPECT_TRUE(t.has(std::string("Solceller ( ") + w.electricity + " )"));
    const bool top = std::any_of(t.texts.begin(), t.texts.end(), [&](const std::string& s) {
        return s.ends_with(std::string(" ") + w.temperature);
    });
    EXPECT_TRUE(top);
    const char other = w.sign == ',' ? '.' : ',';
    for (const std::string& s : t.texts) EXPECT_EQ(s.find(other), std::string::npos) << s;
}

INSTANTIATE_TEST_SUITE_P(Languages, PlantCurvesWords,
                         ::testing::Values(DrawnWords{'.', "temperature", "Electricity", "0.010 W/m²", "-5.5 °C"},
                                           DrawnWords{',', "temperatur", "El", "0,010 W/m²", "-5,5 °C"}),
                         [](const auto& info) { return std::string(info.param.sign == ',' ? "Comma" : "Point"); });

}  // namespace
}  // namespace kd7
