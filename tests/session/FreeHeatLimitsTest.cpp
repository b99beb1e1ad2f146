// The options' free-heat limits reach the run: the person heat and the solar
// gain of the energy balance count only the outdoor-temperature classes at
// or below their limit. Each case is against the unchanged project (both
// limits 99 °C, above every class: all of the heat counts).
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct Parts {
    double person = 0, solar = 0;  // Wh/m² a year
    double heating = 0;            // the summary's bought heating, kWh/m²
};

Parts WithLimits(ProjectSession& s, float solarLimit, float personLimit) {
    ProjectRecord& r = s.project().record;
    r.Pv_FreeSolarTemp = r.Pv_OptionLimitA = solarLimit;
    r.Pv_FreePersonTemp = r.Pv_OptionLimitB = personLimit;
    s.Calculate("Fri värme", 1);
    EXPECT_TRUE(s.project().results.ResultsCurrent);
    const ResultatClass& y = s.project().results.YearResultSet;
    const CalculationSummary sum = test::SummaryOf(s.project(), "");
    const SummaryFigure* heating = sum.Find("energy", "heating");
    return {y.PersonPart()->Ene(0), y.SolarPart()->Ene(0), heating ? heating->value : -1};
}

// The share of the year's hours whose class is at or below `limit` °C,
// counted from the climate's own class hours (day and night parts).
double HourShareAtOrBelow(const KD7module& p, float limit) {
    const RunState& run = p.run;
    double below = 0, all = 0;
    for (int t = run.Kl_FtempMin(0); t <= run.Kl_FtempMax(0); ++t)
        for (int d = 1; d <= 2; ++d) {
            const double h = run.Kv_ClassHours(d, t);
            all += h;
            if (run.Kv_ClassTemp(d, t) <= limit) below += h;
        }
    return all > 0 ? below / all : -1;
}

TEST(FreeHeatLimits, OnlyTheHeatOfClassesAtOrBelowTheLimitCounts) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    // A new project counts all of the free heat.
    EXPECT_FLOAT_EQ(s->project().record.Pv_FreeSolarTemp, 99.0f);
    EXPECT_FLOAT_EQ(s->project().record.Pv_FreePersonTemp, 99.0f);
    const Parts all = WithLimits(*s, 99, 99);
    ASSERT_GT(all.person, 1000);
    ASSERT_GT(all.solar, 1000);
    ASSERT_GT(all.heating, 0);

    // Below the coldest class nothing is free; the other part stays.
    const Parts noSolar = WithLimits(*s, -99, 99);
    EXPECT_EQ(noSolar.solar, 0);
    EXPECT_NEAR(noSolar.person, all.person, 1e-6 * all.person);
    const Parts noPerson = WithLimits(*s, 99, -99);
    EXPECT_EQ(noPerson.person, 0);
    EXPECT_NEAR(noPerson.solar, all.solar, 1e-6 * all.solar);

    // Colder limits count fewer classes: both parts fall with the limit.
    // What counts as free heat is told, not bought: the heating stays.
    const float limits[] = {15, 10, 5, 0, -5};
    Parts last = all;
    for (float limit : limits) {
        const Parts p = WithLimits(*s, limit, limit);
        EXPECT_LE(p.person, last.person) << limit;
        EXPECT_LE(p.solar, last.solar) << limit;
        EXPECT_GE(p.solar, 0) << limit;
        EXPECT_EQ(p.heating, all.heating) << limit;
        last = p;
    }
    EXPECT_LT(last.person, 0.5 * all.person);

    // The persons give an office the same heat in every class it is in use,
    // so the free share of their heat is about the share of the year's
    // hours at or below the limit (the schedule weights day and night).
    const Parts at5 = WithLimits(*s, 99, 5);
    const double share = HourShareAtOrBelow(s->project(), 5);
    ASSERT_GT(share, 0.2);
    ASSERT_LT(share, 0.9);
    EXPECT_NEAR(at5.person / all.person, share, 0.15);

    // Back to the limits of a new project: the results of the unchanged project.
    const Parts again = WithLimits(*s, 99, 99);
    EXPECT_EQ(again.person, all.person);
    EXPECT_EQ(again.solar, all.solar);
}

}  // namespace
}  // namespace kd7
