// What the heat-supply units deliver and buy class by class in a whole
// calculation: a boiler covers the building's demand and buys it over its
// efficiency, the year of the class tables is the building's heat, and the
// bought energy of the summary follows the unit.
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimarEnergiUnits.h"
#include "simulation/project/RunContext.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace kd7 {
namespace {

constexpr int kOilBoiler = 5;  // heater of the shipped heat-plant data
constexpr int kGroundSourceHeatPump = 3;

double Figure(const CalculationSummary& s, const std::string& section, const std::string& key) {
    const SummaryFigure* f = s.Find(section, key);
    EXPECT_NE(f, nullptr) << section << "/" << key;
    return f ? f->value : 0.0;
}

// Unit 1 made from a heater of the heat-plant data, as the supply editor makes it.
void UnitFromHeater(ProjectSession& s, int heater) {
    ASSERT_NE(s.services().heatPlants, nullptr);
    auto& set = s.project().supply.EnergySupply;
    ASSERT_GE(set.UnitNr, 1);
    set.Unit(1)->SetStandardValues(*s.services().heatPlants, static_cast<std::int16_t>(heater), s.services().ui);
}

TEST(SupplyClassTables, ABoilerDeliversTheDemandAndBuysItOverItsEfficiency) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    UnitFromHeater(*s, kOilBoiler);
    auto& unit = *s->project().supply.EnergySupply.Unit(1);
    ASSERT_EQ(unit.Heater_TypeNr, 0);
    ASSERT_GT(unit.Energy, 1.0f);  // fuel bought by volume: kWh per m³
    unit.Efficiency = 0.9f;
    const float perUnitOfFuel = unit.Energy;
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    const KD7module& p = s->project();
    const RunState& r = p.run;
    const ResultState& res = p.results;

    // Class by class: the demand handed to the supply is delivered whole, and
    // the fuel bought is the heat over 0.9 × the fuel's energy content.
    double heatKWh = 0, fuel = 0;
    int classesWithHeat = 0;
    for (int t = r.Kl_FtempMin(0); t <= r.Kl_FtempMax(0); ++t)
        for (int d = 1; d <= 2; ++d) {
            double classHeat = 0;
            for (int use = 1; use <= 3; ++use) {
                const double demand = r.Lv_DemandByKind(1, d, use - 1, t);
                const double delivered = res.UnitConsumerPower(1, 1, use, d, t);
                const double used = res.UnitConsumerUsed(1, 1, use, d, t);
                EXPECT_NEAR(delivered, demand, 1e-4 + 1e-5 * demand) << "class " << t << " part " << d << " use " << use;
                EXPECT_NEAR(used, demand / (0.9 * perUnitOfFuel), 1e-6 + 1e-5 * used) << "class " << t;
                classHeat += delivered;
                heatKWh += delivered * r.Kv_ClassHours(d, t);
                fuel += used * r.Kv_ClassHours(d, t);
            }
            if (classHeat > 0) ++classesWithHeat;
        }
    EXPECT_GT(classesWithHeat, 10);

    // The year: the building's space heating and hot water, from the result set.
    const CalculationSummary sum = test::SummaryOf(p, "boiler");
    const double area = sum.area;
    ASSERT_GT(area, 0);
    const double building = Figure(sum, "energy", "heating_total") + Figure(sum, "energy", "hot_water_total");
    ASSERT_GT(building, 1000);
    EXPECT_NEAR(heatKWh, building, 0.002 * building);
    EXPECT_NEAR(fuel * perUnitOfFuel, building / 0.9, 0.002 * building);
    // The summary's bought fuel is the boiler's: heat over 0.9, no district heat.
    EXPECT_EQ(sum.Find("bought", "district_heating"), nullptr);
    EXPECT_NEAR(Figure(sum, "bought", "other_fuels_total"), building / 0.9, 0.002 * building);
}

// A heat pump made from its heater covers the demand with less bought
// electricity than heat; the tables the plant status reads are filled.
TEST(SupplyClassTables, AHeatPumpFillsTheClassTablesWithHeatAboveItsElectricity) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    UnitFromHeater(*s, kGroundSourceHeatPump);
    ASSERT_EQ(s->project().supply.EnergySupply.Unit(1)->Heater_TypeNr, 2);
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    const KD7module& p = s->project();
    double heat = 0, el = 0;
    for (int t = p.run.Kl_FtempMin(0); t <= p.run.Kl_FtempMax(0); ++t)
        for (int d = 1; d <= 2; ++d)
            for (int use = 1; use <= 3; ++use) {
                heat += p.results.UnitConsumerPower(1, 1, use, d, t) * p.run.Kv_ClassHours(d, t);
                el += p.results.UnitConsumerUsed(1, 1, use, d, t) * p.run.Kv_ClassHours(d, t);
            }
    ASSERT_GT(heat, 1000);
    // A seasonal heat factor of a ground-source pump lies between 2 and 6.
    EXPECT_GT(heat / el, 2.0);
    EXPECT_LT(heat / el, 6.0);

    // The source and radiator-circuit temperatures per class lie on the
    // unit's curves between their ends; the radiators run cooler when it is warmer.
    const PrimärEnergiUnits& u = *p.supply.EnergySupply.Unit(1);
    const SupplyState& run = p.run.SupplyRun;
    const auto between = [](double v, double a, double b) { return v >= std::min(a, b) - 1e-4 && v <= std::max(a, b) + 1e-4; };
    const int cold = -10, mild = 10;  // the classes of −5 °C and +5 °C
    ASSERT_GT(p.results.UnitConsumerPower(1, 1, 1, 1, cold), 0.0f);
    for (int t : {cold, mild}) {
        EXPECT_TRUE(between(run.BrineTempByClass(t), u.SysTempBrineLow, u.SysTempBrineHigh)) << t;
        EXPECT_TRUE(between(run.HeatCircTempByClass(1, t), u.SysTempHeatCircLow(1), u.SysTempHeatCircHigh(1))) << t;
    }
    EXPECT_GT(run.HeatCircTempByClass(1, cold), run.HeatCircTempByClass(1, mild));
    EXPECT_GT(run.HeatCircTempByClass(1, cold), 0.0f);
}


// A unit fresh from creation has efficiency 0: it would buy its heat many
// times over. It covers nothing, the next unit takes the demand, and the run
// says why; alone, it leaves the heat uncovered and buys nothing.
TEST(SupplyClassTables, AUnitWithEfficiencyZeroCoversNothingAndIsTold) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const CalculationSummary before = test::SummaryOf(s->project(), "before");
    const double building = Figure(before, "energy", "heating_total") + Figure(before, "energy", "hot_water_total");
    auto& set = s->project().supply.EnergySupply;
    ASSERT_EQ(set.UnitNr, 1);
    auto fresh = std::make_shared<PrimärEnergiUnits>();
    ASSERT_EQ(fresh->Efficiency, 0.0f);
    fresh->Name = "Ny";
    ASSERT_TRUE(set.Add_SpecItem(fresh, 1));
    set.NrOfUnits = set.UnitNr;
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_EQ(s->services().run.NoticeCount("UnitWithoutEfficiency"), 1);
    {
        const CalculationSummary sum = test::SummaryOf(s->project(), "first");
        const auto& run = s->project().run.SupplyRun.EnergySupply;
        EXPECT_EQ(run.Energy(0, 0, 2, 1), 0.0f);  // delivered by the new unit
        EXPECT_EQ(run.Energy(0, 0, 3, 1), 0.0f);  // bought by it
        // The district heat of unit 2 is the building's heat, as before.
        EXPECT_NEAR(Figure(sum, "bought", "district_heating_total"), building, 0.002 * building);
        EXPECT_NEAR(Figure(sum, "bought", "total_total"), Figure(before, "bought", "total_total"), 0.002 * building);
    }
    // Alone in the set.
    ASSERT_TRUE(set.Remove_SpecItem(2));
    set.NrOfUnits = set.UnitNr;
    ASSERT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_EQ(s->services().run.NoticeCount("UnitWithoutEfficiency"), 1);
    const CalculationSummary alone = test::SummaryOf(s->project(), "alone");
    EXPECT_EQ(s->project().run.SupplyRun.EnergySupply.Energy(0, 0, 3, 1), 0.0f);
    EXPECT_LT(Figure(alone, "bought", "total"), Figure(before, "bought", "total"));
    EXPECT_GT(s->project().run.SupplyRun.UncoveredDemand(0, 0), 0.0f);  // the heat no unit covered
}

}  // namespace
}  // namespace kd7
