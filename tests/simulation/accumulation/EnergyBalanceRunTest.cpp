#include "simulation/driver/Driver.h"
#include "simulation/accumulation/EnergyBalanceRun.h"

#include "results/balance/EnergyBalance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace kd7;

namespace {

// Stands in for the year loop and the accumulation: after the passes the
// year set and the months of type 1 hold an unclosed balance. The other
// steps but the pass bounds are left out.
class FilledResults : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::CombinePasses) Fill(f.results);
        if (step == DriverStep::PassBounds) DriverSteps::Run(step, f);
        // The balances only: the detail collection before them would rebuild
        // the items from a year loop that did not run.
        if (step == DriverStep::EnergyBalances) EnergyBalances(f.run, f.results);
    }
    static void Put(FysikalClass& q, float year) {
        q.Ene(1, year * 0.4f);
        q.Ene(2, year * 0.6f);
        q.Ene(0, year);
    }
    static void Fill(ResultState& res) {
        // Gains 100 + 40 + 25 = 165 kWh/m²; losses 60 + 50 + 45 + 20 = 175.
        Put(*res.YearResultSet.HeatRad(), 100000);
        Put(*res.YearResultSet.SolarPart(), 40000);
        Put(*res.YearResultSet.LightPart(), 25000);
        Put(*res.YearResultSet.Transmission(1, 6), 60000);
        Put(*res.YearResultSet.Transmission(1, 11), 50000);
        Put(*res.YearResultSet.Vent(1), 45000);
        Put(*res.YearResultSet.CoolMachWater(), 20000);
        res.YearResultSet.Transmission(1, 2)->Ene(0, 1);  // one wall part only
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& s = res.MonthResultSets(1, m);
            const float w = m <= 3 || m >= 10 ? 0.12f : 0.04f;  // sums to 1.04
            Put(*s.HeatRad(), 100000 * w);
            Put(*s.SolarPart(), 40000 / 12.0f);
            Put(*s.LightPart(), 25000 / 12.0f);
            Put(*s.Transmission(1, 6), 60000 * w);
            Put(*s.Transmission(1, 11), 50000 * w);
            Put(*s.Vent(1), 45000 * w);
            Put(*s.CoolMachWater(), m >= 6 && m <= 8 ? 20000 / 3.0f : 0);
        }
    }
};

}  // namespace

TEST(EnergyBalanceRun, TheDriverClosesTheYearAndTheMonths) {
    auto project = std::make_unique<KD7module>();
    ScriptedRunContext ctx;
    FilledResults steps;
    const RunOutcome out = D____M_A_I_N(*project, ctx, {}, &steps);
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;

    const ResultatClass& year = project->results.YearResultSet;
    const float losses = -BalanceLosses(year, 0);
    // Closed: the losses equal the gains; the envelope items took the 10 kWh/m², not the cooling.
    ASSERT_NEAR(losses, 165000, 10);
    EXPECT_FLOAT_EQ(year.CoolMachWater()->Ene(0), 20000);
    EXPECT_NEAR(year.Vent(1)->Ene(0), 45000 * (1 - 10000.0f / 155000), 0.5);
    EXPECT_LT(std::fabs(BalanceGains(year, 0) + BalanceLosses(year, 0)), 0.001f * losses);
    float gains = 0, monthLosses = 0;
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& s = project->results.MonthResultSets(1, m);
        EXPECT_LE(std::fabs(BalanceGains(s, 0) + BalanceLosses(s, 0)), 0.01f) << m;
        gains += BalanceGains(s, 0);
        monthLosses += BalanceLosses(s, 0);
    }
    EXPECT_NEAR(gains, BalanceGains(year, 0), 1);
    EXPECT_NEAR(monthLosses, BalanceLosses(year, 0), 1);
    // The wall parts add up to the walls (no facade UA in this run: the one
    // part there is takes the whole total).
    EXPECT_FLOAT_EQ(year.Transmission(1, 2)->Ene(0), year.Transmission(1, 6)->Ene(0));
    EXPECT_FLOAT_EQ(year.Transmission(1, 0)->Ene(0),
                    year.Transmission(1, 6)->Ene(0) + year.Transmission(1, 11)->Ene(0));
}
