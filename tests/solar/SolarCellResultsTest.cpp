// The solar-cell results' value axis and units, by hand.
#include "solar/SolarCellResults.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(SolarValueAxis, NiceMaximumAndLines) {
    struct Case {
        float y, decade, maximum, major, minor;
    } cases[] = {
        {0, 1, 1, 0.1f, 0.01f},        // nothing: 0..1 with lines every 0.1 and 0.01
        {250, 100, 300, 100, 10},      // 250 > 2·100: M = 300, lines every 100
        {37, 10, 40, 10, 1},           // 37 > 3·10: 40
        {51, 10, 100, 10, 1},          // above 5p: 10p
        {100, 10, 100, 10, 1},         // 10^(e+1) ≥ Y: p = 10 for 100
        {101, 100, 200, 100, 10},
        {4.5f, 1, 5, 1, 0.1f},
    };
    for (const Case& c : cases) {
        const SolarAxis a = SolarValueAxis(c.y);
        EXPECT_FLOAT_EQ(a.decade, c.decade) << c.y;
        EXPECT_FLOAT_EQ(a.maximum, c.maximum) << c.y;
        EXPECT_FLOAT_EQ(a.major, c.major) << c.y;
        EXPECT_FLOAT_EQ(a.minor, c.minor) << c.y;
    }
}

TEST(SolarCellResultsColours, ConsumerColours) {
    EXPECT_EQ(SolarCellResults::ColourOf(1), RGB(192, 255, 192));
    EXPECT_EQ(SolarCellResults::ColourOf(4), RGB(0, 0, 255));
    EXPECT_EQ(SolarCellResults::ColourOf(6), RGB(192, 192, 192));
    EXPECT_EQ(SolarCellResults::ColourOf(8), RGB(0, 255, 0));
    EXPECT_EQ(SolarCellResults::ColourOf(12), RGB(255, 0, 0));
    EXPECT_STREQ(SolarCellResults::Captions()[1], "Fastighetsbelysning");
    EXPECT_STREQ(SolarCellResults::Captions()[12], "Värme varmvatten");
}

// The units of the figures: the result sets hold Wh/m²; kWh and MWh are of
// the whole floor area. Fans of 5000 Wh/m² in March on 200 m² are 1000 kWh,
// 1 MWh, or 5000 Wh/m² as they stand.
TEST(SolarCellResultsUnits, KWhAndMWhOfTheFloorAreaAndWhPerSquareMetre) {
    auto p = std::make_unique<KD7module>();
    p->building.Bv_Totalyta = 200;
    p->results.MonthResultSets(1, 3).FanPart()->Ene(0, 5000);
    SolarCellResults r(*p);
    struct Case {
        int sort;
        float value;
        const char* text;
    };
    for (const Case& c : {Case{0, 1000, " kWh"}, Case{1, 1, " MWh"}, Case{2, 5000, " Wh/m²"}}) {
        r.sort = c.sort;
        EXPECT_FLOAT_EQ(r.GetMonthValue(2, 6, 3), c.value) << c.sort;
        EXPECT_EQ(r.sorttext(), c.text);
        EXPECT_FLOAT_EQ(r.GetMonthValue(2, 6, 4), 0) << c.sort;
    }
}

}  // namespace
}  // namespace kd7
