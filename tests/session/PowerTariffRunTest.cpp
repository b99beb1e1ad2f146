// The year loop prices a unit on its power tariff: a calculated default
// project whose heating units are priced by tariff gets the tariff's year in
// the run's copy of the energy-supply set, with the energy the summary
// reports as bought; the project's own units keep their inputs.
#include "QuietSession.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

double Figure(const CalculationSummary& s, const char* section, const char* key) {
    const SummaryFigure* f = s.Find(section, key);
    EXPECT_NE(f, nullptr) << section << "/" << key;
    return f ? f->value : 0;
}

TEST(PowerTariffRun, UnitsOnTheTariffGetTheirYearPricedAndTheInputStays) {
    const auto session = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*session, 2));
    Primärenergi& input = session->project().supply.EnergySupply;
    ASSERT_GE(input.NrOfUnits, 1);
    for (int u = 1; u <= input.NrOfUnits; ++u) input.Unit(u)->Price.TaxeSystem = 1;
    const PriceAdvanced before = input.Unit(1)->Price;
    ASSERT_TRUE(session->Calculate("Taxeändring").ok);

    EXPECT_EQ(input.Unit(1)->Price, before);
    const Primärenergi& run = session->project().run.SupplyRun.EnergySupply;
    double energy = 0;
    for (int u = 1; u <= run.NrOfUnits; ++u) {
        const Taxesystem_Class& t = run.Unit(u)->Price.Taxa;
        SCOPED_TRACE(u);
        energy += t.ÅrsEnergi;
        // The year's cost is the level's fixed fee and power fee and the month energies' fee.
        const int L = t.EffektNivå;
        EXPECT_NEAR(t.TotalKostnad, t.Fastavgift(L) + t.Effektavgift(L) * t.HögstaEffekt + t.EnergiKostnad,
                    1e-3 * std::max(1.0f, t.TotalKostnad));
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += t.MånadsEnergi(m);
        if (t.MånadsEnergiSumma > 0) { EXPECT_NEAR(months, t.ÅrsEnergi, 1e-3 * t.ÅrsEnergi); }
    }
    const CalculationSummary s = test::SummaryOf(session->project(), "p");
    // The dwelling's one unit is district heating: the tariff's year of
    // energy is what the summary reports as bought district heating, and
    // its highest daily-mean power lies near the design power.
    ASSERT_EQ(run.NrOfUnits, 1);
    EXPECT_NEAR(energy, Figure(s, "bought", "district_heating_total"), 1e-3 * energy);
    const float peak = run.Unit(1)->Price.Taxa.HögstaEffekt;
    EXPECT_GT(peak, 0.5 * Figure(s, "design", "power_total"));
    EXPECT_LT(peak, 1.5 * Figure(s, "design", "power_total"));
    EXPECT_EQ(run.Unit(1)->Price.Taxa.EffektNivå, 1);  // below 100 kW
    // Two calculations in a row price the same year.
    const float first = run.Unit(1)->Price.Taxa.TotalKostnad;
    ASSERT_TRUE(session->Calculate("Taxeändring").ok);
    EXPECT_EQ(session->project().run.SupplyRun.EnergySupply.Unit(1)->Price.Taxa.TotalKostnad, first);
}

}  // namespace
}  // namespace kd7
