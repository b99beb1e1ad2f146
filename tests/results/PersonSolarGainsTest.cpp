// The person and solar gains display's lines: kWh/m² from Wh/m², and the
// week's mean of five workdays and two weekend days when they are apart.
#include "results/balance/PersonSolarGains.h"

#include "results/ResultState.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(PersonSolarGains, OneDayTypeShowsTheYearInKWhPerM2) {
    PersonSolarGains g;
    g.SD = 3600;
    g.SN = 5000;
    g.PD = 1234;
    const auto l = PersonSolarLines(g, false, '.');
    EXPECT_EQ(l[0], "Dag-tid: 3.6 kWh/m2");
    EXPECT_EQ(l[1], "Natt-tid: 5.0 kWh/m2");
    EXPECT_EQ(l[2], "Totalt: 8.6 kWh/m2");
    EXPECT_EQ(l[3], "Dag-tid: 1.2 kWh/m2");
    EXPECT_EQ(l[5], "Totalt: 1.2 kWh/m2");
    EXPECT_EQ(PersonSolarLines(g, false, ',')[0], "Dag-tid: 3,6 kWh/m2");
}

TEST(PersonSolarGains, SplitDayTypesShowTheWeeksMean) {
    // (5 × 7000 + 2 × 0) / 7000 = 5.0.
    PersonSolarGains g;
    g.SD = 7000;
    g.SDw = 0;
    g.PN = 700;
    g.PNw = 3500;  // (3500 + 7000) / 7000 = 1.5
    const auto l = PersonSolarLines(g, true, '.');
    EXPECT_EQ(l[0], "Dag-tid: 5.0 kWh/m2");
    EXPECT_EQ(l[4], "Natt-tid: 1.5 kWh/m2");
}

TEST(PersonSolarGains, TheValuesComeFromTheAccumulatedTotals) {
    ResultState r;
    r.PersonSolarTotals(1, 8, 1) = 1;
    r.PersonSolarTotals(2, 8, 2) = 2;
    r.PersonSolarTotals(1, 4, 2) = 3;
    r.PersonSolarTotals(2, 4, 1) = 4;
    const PersonSolarGains g = PersonSolarGainsOf(r);
    EXPECT_FLOAT_EQ(g.SD, 1);
    EXPECT_FLOAT_EQ(g.SNw, 2);
    EXPECT_FLOAT_EQ(g.PN, 3);
    EXPECT_FLOAT_EQ(g.PDw, 4);
}

}  // namespace
}  // namespace kd7
