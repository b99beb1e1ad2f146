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


// The monthly production is the month's hours of each outdoor-temperature
// class times the unit's production per hour of that class. A year of two
// classes: 20 °C (class 40) fills July and August, 5 °C (class 10) the other
// ten months (8760 - 1488 = 7272 h); each class has 10 of its 24 hours in the
// day part. The unit books 62000 Wh/m² over class 40's 620 day hours
// (100 per hour) and 60600 Wh/m² over class 10's 3030 day hours (20 per
// hour), nothing at night. By hand: July 744 · 62000/1488 = 31000 Wh/m²,
// January 744 · 60600/7272 = 6200, February 672 · 60600/7272 = 5600, the year
// 62000 + 60600 = 122600; the day part the same, the night part 0.
TEST(SolarCellResultsMonths, EachMonthsProductionFromItsHoursByClass) {
    auto p = std::make_unique<KD7module>();
    p->building.Bv_Totalyta = 100;
    ClimateTables& k = p->climate.tables;
    constexpr int kWarm = 40, kMild = 10;
    const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        const int cls = m == 7 || m == 8 ? kWarm : kMild;
        k.Kl_TempDistribution1(m, cls) = static_cast<std::int16_t>(k.Kl_TempDistribution1(m, cls) + 24 * days[m]);
        k.Kl_TempDistribution1(0, cls) = static_cast<std::int16_t>(k.Kl_TempDistribution1(0, cls) + 24 * days[m]);
    }
    ASSERT_EQ(k.Kl_TempDistribution1(0, kWarm), 1488);
    ASSERT_EQ(k.Kl_TempDistribution1(0, kMild), 7272);
    for (int v = 1; v <= 5; ++v) {
        k.Kl_ClassHours(1, v, kWarm) = 620;
        k.Kl_ClassHours(2, v, kWarm) = 868;
        k.Kl_ClassHours(1, v, kMild) = 3030;
        k.Kl_ClassHours(2, v, kMild) = 4242;
    }
    Primärenergi& set = p->run.SupplyRun.EnergySupply;
    set.Additem();
    auto u = set.Unit(set.UnitNr);
    ASSERT_NE(u, nullptr);
    u->Heater_Nr = 14;
    u->SolCellEnergy(0, kWarm) = 62000.0f / 1488;
    u->SolCellEnergy(1, kWarm) = 100;
    u->SolCellEnergy(0, kMild) = 60600.0f / 7272;
    u->SolCellEnergy(1, kMild) = 20;

    SolarCellResults r(*p);
    ASSERT_EQ(r.SolarUnitCount(), 1);
    r.sort = 2;  // Wh/m² as booked
    const struct {
        int m;
        float whole, day;
    } months[] = {{1, 6200, 6200}, {2, 5600, 5600}, {6, 6000, 6000}, {7, 31000, 31000}, {8, 31000, 31000}};
    for (const auto& c : months) {
        SCOPED_TRACE(c.m);
        r.dayPart = 0;
        EXPECT_NEAR(r.GetMonthValue(1, 1, c.m), c.whole, 0.05);
        r.dayPart = 1;
        EXPECT_NEAR(r.GetMonthValue(1, 1, c.m), c.day, 0.05);
        r.dayPart = 2;
        EXPECT_NEAR(r.GetMonthValue(1, 1, c.m), 0, 1e-3);
    }
    for (int part = 0; part <= 1; ++part) {
        r.dayPart = part;
        double year = 0;
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GT(r.GetMonthValue(1, 1, m), 0) << m;
            year += r.GetMonthValue(1, 1, m);
        }
        EXPECT_NEAR(year, 122600, 0.5) << part;
    }
    // The outdoor-temperature view: each class's production over the year,
    // 62000 and 60600 Wh/m², in the day part the same, at night nothing.
    for (int part = 0; part <= 2; ++part) {
        r.dayPart = part;
        EXPECT_NEAR(r.GetTempValue(1, kWarm), part == 2 ? 0 : 62000, 0.5) << part;
        EXPECT_NEAR(r.GetTempValue(1, kMild), part == 2 ? 0 : 60600, 0.5) << part;
        EXPECT_EQ(r.GetTempValue(1, kMild + 1), 0) << part;
    }
    // In kWh of the 100 m²: July 3100.
    r.sort = 0;
    r.dayPart = 0;
    EXPECT_NEAR(r.GetMonthValue(1, 1, 7), 3100, 0.01);
}

}  // namespace
}  // namespace kd7
