// A week of two user-day types with a system of its own for each: what the
// air and the envelope bring into the building (the heat booked where the
// air is warmer than the room) is weighted into the week as what they take
// out is. Only the last type's was kept, and the week's balance lost the
// workdays' share of it.
#include "simulation/driver/Driver.h"

#include "output/CalculationSummary.h"
#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kGoteborg = 2;

// The year set as it stands before the balances close it.
struct YearBeforeClosure : DriverSteps {
    ResultatClass year;
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::EnergyBalances) year = f.results.YearResultSet;
        DriverSteps::Run(step, f);
    }
};

// Ventilation heat brought in (kWh/m²) and the year's open share (%) of the
// Göteborg school, its workdays' system with the intake-air curve (every
// point at 0 °C: the intake at 0 °C all year, so in warm classes the air
// enters colder than outdoors and the exhaust leaves warmer than the intake).
struct Week {
    double brought = 0, open = 0;
    bool current = false;
};

Week SchoolWeek(bool split, bool curve) {
    Week w;
    const auto s = test::QuietSession(kGoteborg);
    if (!test::NewCalculated(*s, KindSchool)) return w;
    KD7module& p = s->project();
    p.ventilation.HVACDAY = split ? 1 : 0;
    p.ventilation.Bl_AirControlOptionProject(1, 0) = curve ? 1 : 0;
    KD7module copy = p;
    YearBeforeClosure steps;
    if (!D____M_A_I_N(copy, s->run(), {}, &steps).ok) return w;
    w.brought = steps.year.Vent(2)->Ene(0) / 1000.0;
    const RunOutcome out = s->Calculate("week");
    w.current = out.ok && p.results.ResultsCurrent;
    if (!w.current) return w;
    const CalculationSummary sum = test::SummaryOf(p, "p");
    if (const SummaryFigure* o = sum.Find("balance", "imbalance_share")) w.open = o->value;
    return w;
}

// By hand: the workdays run 5 of the week's 7 days, so the week brings in
// 5/7 of what a week of workdays brings in, and the other days' system
// (without the curve) brings in none. Before, the week kept the other
// days' 0: the year open by −55.4 kWh/m², −33 % of its losses, and failed.
TEST(WeekOfTwoSystems, TheHeatTheWorkdaysAirBringsInIsFiveSeventhsOfTheWeeks) {
    const Week workdays = SchoolWeek(false, true), plain = SchoolWeek(true, false), mixed = SchoolWeek(true, true);
    ASSERT_TRUE(workdays.current && plain.current);
    ASSERT_GT(workdays.brought, 10.0);
    EXPECT_NEAR(plain.brought, 0.0, 1e-3);
    EXPECT_NEAR(mixed.brought, 5.0 / 7.0 * workdays.brought + 2.0 / 7.0 * plain.brought, 0.005 * workdays.brought);
    ASSERT_TRUE(mixed.current);
    EXPECT_LT(std::fabs(mixed.open), 0.5);
}

}  // namespace
}  // namespace kd7
