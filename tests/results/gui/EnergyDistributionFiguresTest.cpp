// The energy-distribution window's figures without the window: the value
// texts, the shares of a hand-made year set against hand sums, the views'
// bases with and without ventilation, an empty set, the result kinds, the
// charts' plans, the marked rows and the text copy.
#include "results/gui/balance/EnergyDistributionFigures.h"

#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kd7 {
namespace {

TEST(DistributionValueText, PercentAndAbsoluteForms) {
    const struct {
        double v;
        bool absolute;
        const char* text;
    } cases[] = {{0.05, false, "0.05%"}, {0.1, false, "0.10%"}, {0.5, false, "0.5%"},  {25, false, "25.0%"},
                 {-1.234, false, "-1.23%"}, {0, false, "0"},     {100, false, "100.0%"}, {0, true, "00 *"},
                 {7, true, "07 *"},        {1234.6, true, "1235 *"}, {-5, true, "-05 *"}, {-250.4, true, "-250 *"}};
    for (const auto& c : cases) EXPECT_EQ(DistributionValueText(c.v, c.absolute), c.text) << c.v << " " << c.absolute;
    EXPECT_EQ(DistributionValueText(2.5, false, ','), "2,5%");
}

// Halves of the last place shown round away from zero, as in every other
// figure of the program; 0.15 and 0.045 lie a hair below their halves in
// binary, and 0.25, 12.25, 2.5 and 1234.5 are halves exactly.
TEST(DistributionValueText, HalvesRoundAwayFromZero) {
    const struct {
        double v;
        bool absolute;
        const char* text;
    } cases[] = {{12.25, false, "12.3%"}, {0.25, false, "0.3%"},  {0.15, false, "0.2%"},  {0.045, false, "0.05%"},
                 {-0.125, false, "-0.13%"}, {2.5, true, "03 *"},   {1234.5, true, "1235 *"}, {-2.5, true, "-03 *"},
                 {-0.4, true, "00 *"}};
    for (const auto& c : cases) EXPECT_EQ(DistributionValueText(c.v, c.absolute), c.text) << c.v << " " << c.absolute;
    EXPECT_EQ(DistributionValueText(12.25, false, ','), "12,3%");
}

// Whole-day losses of kind 1 in Wh/m²: walls 300 (south 120, west 40, east
// 60, north 80), windows 150 (south 90, north 60), doors 50 (east 50),
// floor 100, roof 100 (base 70, roof windows 30): transmission 700;
// leakage 100, ventilation 150, drains 50: all losses 1000. Each day part
// holds a share of the whole day as set below. Kind 2 has other numbers.
struct Figures : ::testing::Test {
    ResultatClass year;
    static void Set(FysikalClass* q, double whole, double day) {
        q->Ene(0, whole);
        q->Ene(1, day);
        q->Ene(2, whole - day);
    }
    void SetUp() override {
        const struct {
            int j;
            double whole, day;
        } parts[] = {{0, 700, 425}, {1, 100, 50},  {2, 120, 60}, {3, 40, 20},  {4, 60, 30},  {5, 80, 40},
                     {6, 300, 200}, {7, 90, 60},   {10, 60, 40}, {11, 150, 100}, {14, 50, 25}, {16, 50, 25},
                     {22, 70, 35},  {23, 30, 15},  {24, 100, 50}};
        for (const auto& p : parts) Set(year.Transmission(1, p.j).get(), p.whole, p.day);
        Set(year.OfriVent(1).get(), 100, 60);
        Set(year.Vent(1).get(), 150, 90);
        Set(year.HeatWaterWaist().get(), 50, 30);
        // Kind 2: transmission 300, leakage 100, ventilation 50; drains as above.
        Set(year.Transmission(2, 0).get(), 300, 150);
        Set(year.Transmission(2, 6).get(), 300, 150);
        Set(year.OfriVent(2).get(), 100, 50);
        Set(year.Vent(2).get(), 50, 25);
    }
    static double Number(const std::string& cell) {
        return std::strtod(cell.c_str(), nullptr);  // "30.0%" and "300 *" read as their numbers
    }
};

TEST_F(Figures, SummaryTotalsMakeAHundredAndTheDayPartsAddUpToTheTotal) {
    const DistributionFigures f = DistributionFiguresOf(year, {}, {});
    EXPECT_DOUBLE_EQ(f.scale, 10);
    // Shares by hand of 1000: walls 30, windows and doors 20, floor 10, roof 10.
    EXPECT_EQ(f.cells[0][2], "30.0%");
    EXPECT_EQ(f.cells[0][0], "20.0%");
    EXPECT_EQ(f.cells[1][2], "20.0%");
    EXPECT_EQ(f.cells[29][2], "5.0%");
    double sum = 0;
    for (int r : {4, 5, 6, 29}) sum += Number(f.cells[r][2]);
    EXPECT_NEAR(sum, 100, 1e-9);
    for (int r : {0, 1, 2, 3, 4, 5, 6, 29}) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(f.shown[r]);
        EXPECT_NEAR(Number(f.cells[r][0]) + Number(f.cells[r][1]), Number(f.cells[r][2]), 0.051);
    }
    // Absolute mode: the energies themselves, day and night adding up too.
    DistributionOptions o;
    o.absolute = true;
    const DistributionFigures a = DistributionFiguresOf(year, o, {});
    EXPECT_EQ(a.cells[0][2], "300 *");
    EXPECT_EQ(a.cells[1][1], "75 *");  // windows 50 + doors 25 by night
    for (int r : {0, 1, 2, 3, 4, 5, 6, 29})
        EXPECT_DOUBLE_EQ(Number(a.cells[r][0]) + Number(a.cells[r][1]), Number(a.cells[r][2])) << r;
}

TEST_F(Figures, AShareOnAHalfIsShownRoundedUp) {
    // Walls 122.5 of all losses 1000 (61.25 by day and by night): 12.25 %,
    // shown 12.3 %; the energy 122.5 Wh/m² shown 123.
    Set(year.Transmission(1, 6).get(), 122.5, 61.25);
    const DistributionFigures f = DistributionFiguresOf(year, {}, {});
    EXPECT_EQ(f.cells[0][2], "12.3%");
    EXPECT_EQ(f.cells[0][0], "6.1%");  // 6.125: the next digit is 2
    DistributionOptions o;
    o.absolute = true;
    const DistributionFigures a = DistributionFiguresOf(year, o, {});
    EXPECT_EQ(a.cells[0][2], "123 *");
    EXPECT_EQ(a.cells[0][1], "61 *");
}

TEST_F(Figures, WithoutVentilationBothViewsShowAHundredPerCent) {
    DistributionOptions o;
    o.vent = false;
    const DistributionFigures s = DistributionFiguresOf(year, o, {});
    EXPECT_FALSE(s.shown[6]);
    // Of 850: transmission 82.4, leakage 11.8, drains 5.9.
    EXPECT_EQ(s.cells[4][2], "82.4%");
    EXPECT_NEAR(Number(s.cells[4][2]) + Number(s.cells[5][2]) + Number(s.cells[29][2]), 100, 0.151);  // three roundings
    ASSERT_EQ(s.pie.seriesNames.size(), 3u);  // three slices
    EXPECT_NEAR(s.pie.values[0][0] + s.pie.values[0][1] + s.pie.values[0][2], 100, 1e-9);
    EXPECT_DOUBLE_EQ(s.pie.startAngle, -180 - 3.6 * (100 / 8.5) / 2);
    // The ventilation bar stays in its place, at 0.
    EXPECT_EQ(s.bars.values[2][1], 0.0);
    o.detail = true;
    const DistributionFigures d = DistributionFiguresOf(year, o, {});
    EXPECT_FALSE(d.shown[7]);
    EXPECT_NEAR(Number(d.cells[9][2]) + Number(d.cells[8][2]) + Number(d.cells[30][2]), 100, 0.151);
    EXPECT_TRUE(d.pie.seriesNames.empty());
}

TEST_F(Figures, TheDetailedRowsReadTheirDirections) {
    DistributionOptions o;
    o.detail = true;
    const DistributionFigures d = DistributionFiguresOf(year, o, {});
    const struct {
        int row;
        const char* total;
    } rows[] = {{14, "12.0%"}, {15, "4.0%"}, {16, "6.0%"}, {17, "8.0%"}, {13, "30.0%"}, {18, "9.0%"},
                {21, "6.0%"},  {19, "0"},    {12, "15.0%"}, {26, "5.0%"}, {23, "5.0%"}, {11, "10.0%"},
                {22, "7.0%"},  {28, "3.0%"}, {10, "10.0%"}, {9, "70.0%"}, {8, "10.0%"}, {7, "15.0%"}, {30, "5.0%"}};
    for (const auto& r : rows) EXPECT_EQ(d.cells[r.row][2], r.total) << r.row;
    for (int r = 0; r <= 6; ++r) EXPECT_FALSE(d.shown[r]);
    // Walls by direction add up to the walls' total.
    EXPECT_NEAR(Number(d.cells[14][2]) + Number(d.cells[15][2]) + Number(d.cells[16][2]) + Number(d.cells[17][2]),
                Number(d.cells[13][2]), 1e-9);
}

TEST_F(Figures, NoLossesShowZerosInTheChartedRowsAndStarsElsewhere) {
    ResultatClass empty;
    const DistributionFigures s = DistributionFiguresOf(empty, {}, {});
    for (int r : {0, 1, 2, 3, 5, 6, 29}) EXPECT_EQ(s.cells[r][2], "0") << r;
    EXPECT_EQ(s.cells[4][2], "*");
    DistributionOptions o;
    o.detail = true;
    const DistributionFigures d = DistributionFiguresOf(empty, o, {});
    for (int r : {30, 7, 8, 10, 11, 23, 12, 13}) EXPECT_EQ(d.cells[r][0], "0") << r;
    for (int r : {9, 14, 17, 18, 24, 22, 28}) EXPECT_EQ(d.cells[r][1], "*") << r;
}

TEST_F(Figures, TheKindChangesEveryValueAndTheBase) {
    DistributionOptions o;
    o.kind = 2;
    const DistributionFigures f = DistributionFiguresOf(year, o, {});
    // Of 300 + 100 + 50 + drains 50 = 500.
    EXPECT_DOUBLE_EQ(f.scale, 5);
    EXPECT_EQ(f.cells[0][2], "60.0%");
    EXPECT_EQ(f.cells[6][2], "10.0%");
    EXPECT_EQ(f.cells[2][2], "0");
    o.kind = 0;
    // Kind 0 holds no losses here but the drains, which have no kind.
    const DistributionFigures none = DistributionFiguresOf(year, o, {});
    EXPECT_EQ(none.cells[4][2], "0");
    EXPECT_EQ(none.cells[29][2], "100.0%");
}

TEST_F(Figures, TheBarsAndTheMarkedRows) {
    DistributionOptions o;
    o.dayParts = false;
    const DistributionFigures one = DistributionFiguresOf(year, o, {});
    ASSERT_EQ(one.bars.barNames.size(), 1u);
    EXPECT_EQ(one.bars.barNames[0], "Total");
    const DistributionFigures three = DistributionFiguresOf(year, {}, {});
    ASSERT_EQ(three.bars.barNames.size(), 3u);
    EXPECT_EQ(three.bars.barNames[0], "Dag");
    EXPECT_EQ(three.bars.barNames[2], "Totalt");
    EXPECT_EQ(three.bars.valueMax, 100);
    EXPECT_EQ(three.bars.valueStep, 5);
    ASSERT_EQ(three.bars.seriesNames.size(), 7u);
    EXPECT_EQ(three.bars.seriesNames[0], "Avloppsförluster");
    EXPECT_EQ(three.bars.seriesNames[6], "Transmission väggar");
    double sum = 0;
    for (double v : three.bars.values[2]) sum += v;
    EXPECT_NEAR(sum, 100, 1e-9);  // every loss once, the total transmission not among them
    o.detail = true;
    const DistributionFigures d = DistributionFiguresOf(year, o, {});
    ASSERT_EQ(d.bars.seriesNames.size(), 8u);
    EXPECT_EQ(d.bars.seriesNames[5], "Transmission portar");
    EXPECT_EQ(d.bars.seriesNames[7], "Transmission väggar");

    EXPECT_EQ(RowsOfBarSeries(true, 6), std::vector<int>{23});
    EXPECT_EQ(RowsOfBarSeries(false, 7), std::vector<int>{0});
    EXPECT_EQ(RowsOfBarSeries(false, 1), (std::vector<int>{29, 30}));
    EXPECT_EQ(RowsOfBarSeries(true, 8), (std::vector<int>{0, 13}));
}

TEST_F(Figures, TheTextCopyEndsEveryLineInPercentAndLeavesTheDrainsOut) {
    DistributionOptions o;
    o.absolute = true;
    const std::string t = DistributionCopyText(DistributionFiguresOf(year, o, {}));
    EXPECT_EQ(t.substr(0, 16), "\tDag\tNatt\tTotalt");
    EXPECT_NE(t.find("Transmission väggar\t200 *\t100 *\t300 *\t[%]\r\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("Avlopp"), std::string::npos);
    std::size_t lines = 0, full = 0;
    for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines)
        if (end - at >= 3 && t.compare(end - 3, 3, "[%]") == 0) ++full;
    EXPECT_EQ(lines, 12u);  // heading, blank, four, blank, one, blank, one, blank, one
    EXPECT_EQ(full, 7u);
    // The total alone, the ventilation copied although hidden.
    o.dayParts = false;
    o.absolute = false;
    o.vent = false;
    const std::string s = DistributionCopyText(DistributionFiguresOf(year, o, {}));
    EXPECT_EQ(s.substr(0, s.find("\r\n")), "Transmission väggar\t35.3%\t[%]");
    EXPECT_NE(s.find("Ventilation\t"), std::string::npos);
    // The detailed view under its section titles.
    o.detail = true;
    const std::string d = DistributionCopyText(DistributionFiguresOf(year, o, {}));
    EXPECT_EQ(d.substr(0, d.find("\r\n")), "Transmission väggar");
    EXPECT_NE(d.find("Transmission portar\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kd7
