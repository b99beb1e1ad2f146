// The solar-cell results' value axis and units, by hand.
#include "solar/SolarCellResults.h"

#include "simulation/project/KD7module.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <array>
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


constexpr int kWarm = 40, kMild = 10;
constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A year of two climate classes: 20 °C (class 40) fills July and August,
// 5 °C (class 10) the other ten months (8760 - 1488 = 7272 h); each class
// has 10 of its 24 hours in the day part. The run's classes and month shares
// are the climate's as they stand; a test that regroups them changes both.
std::unique_ptr<KD7module> TwoClassYear() {
    auto p = std::make_unique<KD7module>();
    p->building.Bv_Totalyta = 100;
    ClimateTables& k = p->climate.tables;
    for (int m = 1; m <= 12; ++m) {
        const int cls = m == 7 || m == 8 ? kWarm : kMild;
        k.Kl_TempDistribution1(m, cls) = static_cast<std::int16_t>(k.Kl_TempDistribution1(m, cls) + 24 * kDays[m]);
        k.Kl_TempDistribution1(0, cls) = static_cast<std::int16_t>(k.Kl_TempDistribution1(0, cls) + 24 * kDays[m]);
        p->run.Kv_MonthShareRun(m, cls) = m == 7 || m == 8 ? 0.5f : 24.0f * kDays[m] / 7272;
    }
    for (int v = 1; v <= 5; ++v) {
        k.Kl_ClassHours(1, v, kWarm) = 620;
        k.Kl_ClassHours(2, v, kWarm) = 868;
        k.Kl_ClassHours(1, v, kMild) = 3030;
        k.Kl_ClassHours(2, v, kMild) = 4242;
    }
    p->run.Kv_ClimateClassHours(1, kWarm) = 620;
    p->run.Kv_ClimateClassHours(2, kWarm) = 868;
    p->run.Kv_ClimateClassHours(1, kMild) = 3030;
    p->run.Kv_ClimateClassHours(2, kMild) = 4242;
    Primärenergi& set = p->run.SupplyRun.EnergySupply;
    test::AppendDefaultUnit(set);
    set.Unit(set.UnitNr)->Heater_Nr = 14;
    return p;
}

// The monthly production is the month's hours of each outdoor-temperature
// class times the unit's production per hour of that class. The unit books
// 62000 Wh/m² over class 40's 620 day hours (100 per hour) and 60600 Wh/m²
// over class 10's 3030 day hours (20 per hour), nothing at night. By hand:
// July 744 · 62000/1488 = 31000 Wh/m², January 744 · 60600/7272 = 6200,
// February 672 · 60600/7272 = 5600, the year 62000 + 60600 = 122600; the day
// part the same, the night part 0.
TEST(SolarCellResultsMonths, EachMonthsProductionFromItsHoursByClass) {
    auto p = TwoClassYear();
    auto u = p->run.SupplyRun.EnergySupply.Unit(1);
    ASSERT_NE(u, nullptr);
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

// The run regroups the climate's classes by the building's inertia and
// books the production over its own class hours. Here it gives class 40
// 1000 of July's and August's 1488 hours (400 by day, 600 by night) and
// class 36, which the climate's months have no hours of, the other 488 (220
// by day, 268 by night); class 10 keeps its 7272. The unit books 50 Wh/m²
// an hour in class 40 (50000 Wh/m², 20000 of them by day), 40 in class 36
// (19520, 8800 by day) and 60600 Wh/m² in class 10 (30300 by day), so its
// year is 50000 + 19520 + 60600 = 130120 Wh/m². Class 36 has its months from
// the nearest class the run places, class 40: July and August get half of
// each, 34760 Wh/m² apiece, January 744 · 60600/7272 = 6200, and the twelve
// make the year. (The climate's 1488 hours of class 40 times its 50 per hour
// would be 74400 Wh/m² in July and August, with class 36 lost: 135000.)
// With the electricity used in the building only and August out of
// operation, class 40's and class 36's production is all July's (69520);
// exported, August keeps its half.
TEST(SolarCellResultsMonths, TheMonthsMakeTheYearTheRunBookedOverItsOwnClasses) {
    auto p = TwoClassYear();
    RunState& run = p->run;
    constexpr int kNear = 36;
    run.Kv_ClimateClassHours(1, kWarm) = 400;
    run.Kv_ClimateClassHours(2, kWarm) = 600;
    run.Kv_ClimateClassHours(1, kNear) = 220;
    run.Kv_ClimateClassHours(2, kNear) = 268;
    auto u = run.SupplyRun.EnergySupply.Unit(1);
    ASSERT_NE(u, nullptr);
    u->SolCellEnergy(0, kWarm) = 50;
    u->SolCellEnergy(1, kWarm) = 20000.0f / 400;
    u->SolCellEnergy(2, kWarm) = 30000.0f / 600;
    u->SolCellEnergy(0, kNear) = 40;
    u->SolCellEnergy(1, kNear) = 8800.0f / 220;
    u->SolCellEnergy(2, kNear) = 10720.0f / 268;
    u->SolCellEnergy(0, kMild) = 60600.0f / 7272;
    u->SolCellEnergy(1, kMild) = 30300.0f / 3030;
    u->SolCellEnergy(2, kMild) = 30300.0f / 4242;

    const auto months = [&p](int dayPart) {
        SolarCellResults r(*p);
        r.sort = 2;
        r.dayPart = dayPart;
        std::array<double, 13> v{};
        for (int m = 1; m <= 12; ++m) v[static_cast<std::size_t>(m)] = r.GetMonthValue(1, 1, m);
        for (int m = 1; m <= 12; ++m) v[0] += v[static_cast<std::size_t>(m)];
        return v;
    };
    const struct {
        int part;
        double year, july, january;
    } parts[] = {{0, 130120, 34760, 6200}, {1, 59100, 14400, 3100}, {2, 71020, 20360, 3100}};
    for (const auto& c : parts) {
        SCOPED_TRACE(c.part);
        const std::array<double, 13> v = months(c.part);
        EXPECT_NEAR(v[0], c.year, 1e-5 * c.year);
        EXPECT_NEAR(v[7], c.july, 0.05);
        EXPECT_NEAR(v[8], c.july, 0.05);
        EXPECT_NEAR(v[1], c.january, 0.05);
        SolarCellResults r(*p);
        r.sort = 2;
        r.dayPart = c.part;
        double classes = 0;
        for (int t = -100; t <= 100; ++t) classes += r.GetTempValue(1, t);
        EXPECT_NEAR(classes, c.year, 1e-5 * c.year);
    }

    for (int m = 1; m <= 12; ++m) p->loads.Lv_MonthFraction(0, m) = m == 8 ? 0.0f : 1.0f;
    for (const int exported : {0, 1}) {
        SCOPED_TRACE(exported);
        u->Solceller_Export = static_cast<std::int16_t>(exported);
        const std::array<double, 13> v = months(0);
        EXPECT_NEAR(v[0], 130120, 0.02);
        EXPECT_NEAR(v[7], exported ? 34760 : 69520, 0.05);
        EXPECT_NEAR(v[8], exported ? 34760 : 0, 0.05);
        EXPECT_NEAR(v[1], 6200, 0.05);
    }
}

}  // namespace
}  // namespace kd7
