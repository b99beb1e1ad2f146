// The heat-supply editor's collector estimate over the last run: the year's
// classes and needs taken from the run state, and no estimate before a run.
#include "simulation/accumulation/SolarUnitEstimate.h"

#include "model/supply/PrimarEnergiUnits.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(SolarUnitEstimate, BeforeACalculationThereIsNothingToEstimateAndEveryTextIsADash) {
    auto p = std::make_unique<KD7module>();
    ScriptedUserDialogs ui;
    std::array<std::string, 10> texts;
    texts.fill("x");
    EXPECT_FALSE(SolarEstimateAvailable(p->run));
    EXPECT_FALSE(EstimateSolarUnit(*p, PrimärEnergiUnits{}, false, texts, ui));
    for (const std::string& t : texts) EXPECT_EQ(t, "-");
    EXPECT_TRUE(ui.said().empty());
}

TEST(SolarUnitEstimate, TheYearIsTheRunsClassHoursAndNeedsAndItsClassRange) {
    auto r = std::make_unique<RunState>();
    r->Kv_ClimateClassHours(1, -10) = 100;
    r->Kv_ClimateClassHours(2, -10) = 50;
    r->Kv_ClimateClassHours(0, -10) = 150;
    r->Kv_ClimateClassHours(2, 20) = 30;
    r->Kv_ClimateClassHours(0, 20) = 30;
    r->Lv_RadiatorDemandByClass(1, -10) = 4;
    r->Lv_BatteryDemandByClass(2, -10) = 2;
    r->Lv_HotWaterDemandByClass(1, 20) = 1;
    r->Kl_FtempMin(0) = -12;
    r->Kl_FtempMax(0) = 22;
    ASSERT_TRUE(SolarEstimateAvailable(*r));
    const SolarYearInput y = SolarYearInputOfRun(*r);
    EXPECT_EQ(y.FirstHourClass, -10);
    EXPECT_EQ(y.LastHourClass, 20);  // night hours count too
    EXPECT_EQ(y.FirstClimateClass, -12);
    EXPECT_EQ(y.LastClimateClass, 22);
    EXPECT_FLOAT_EQ(y.Kv_HoursByClass(1, -10), 100);
    EXPECT_FLOAT_EQ(y.Kv_HoursByClass(2, -10), 50);
    EXPECT_FLOAT_EQ(y.Kv_HoursByClass(2, 20), 30);
    EXPECT_FLOAT_EQ(y.Lv_RadNeedByClass(1, -10), 4);
    EXPECT_FLOAT_EQ(y.Lv_VentNeedByClass(2, -10), 2);
    EXPECT_FLOAT_EQ(y.Lv_WaterNeedByClass(1, 20), 1);

    // A run that left no class range of its own: the classes with hours.
    r->Kl_FtempMin(0) = 5;
    r->Kl_FtempMax(0) = -5;
    const SolarYearInput z = SolarYearInputOfRun(*r);
    EXPECT_EQ(z.FirstClimateClass, -10);
    EXPECT_EQ(z.LastClimateClass, 20);
}

// Every factor of a horizon (both kinds, the five directions, summer and
// winter) set to one value.
void ShadeAll(ShadingFactor& h, float factor) {
    for (int kind = 1; kind <= 2; ++kind)
        for (int k = 0; k <= 4; ++k)
            for (int period = 1; period <= 2; ++period) h.ShadingFactors(kind, k, period, factor);
}

TEST(SolarUnitEstimate, ACollectorWithItsOwnHorizonIsShadedByTheRunsCopyOfIt) {
    // The run computes its copy of the collectors' horizon again when the
    // climate's latitude is not the horizon's; the estimate of the last run
    // reads that copy, as it reads the run's copy of the building's.
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    PrimärEnergiUnits unit;
    unit.Name = "Tak";
    unit.Heater_TypeNr = 3;
    unit.SolarDirection = 180;
    unit.SolarInClin = 30;
    unit.SolarArea = 12;
    unit.UseHorisont = 2;
    p.run.BuildingHorizonRun.HorizonActive = 1;
    ScriptedUserDialogs ui;
    const auto estimate = [&](float runFactor, float projectFactor) {
        ShadeAll(p.run.CollectorHorizonRun, runFactor);
        ShadeAll(p.envelope.CollectorHorizon, projectFactor);
        std::array<std::string, 10> texts;
        EXPECT_TRUE(EstimateSolarUnit(p, unit, false, texts, ui));
        return texts;
    };
    const auto halfShaded = estimate(0.5f, 1.0f);
    EXPECT_EQ(estimate(0.5f, 0.2f), halfShaded);  // the project's horizon is not read
    EXPECT_NE(estimate(1.0f, 0.5f), halfShaded);  // the run's is
    EXPECT_TRUE(ui.said().empty());
}

// A small collector first in the list, its production below the demand in
// every class: over the year the run gives it its whole production (the mean
// power of each class over the day and the night hours alike), the unit
// after it the rest, and the two together the demand as before.
TEST(SolarUnitEstimate, ACollectorBelowTheDemandDeliversItsWholeProductionInTheRun) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module& p = s->project();
    const double demandBefore = p.run.SupplyRun.EnergySupply.Energy(0, 0, 2, 1);
    Primärenergi& set = p.supply.EnergySupply;
    ASSERT_GE(set.UnitNr, 1);
    test::FitUnitSlots(set, 2);
    *set.Unit(2) = *set.Unit(1);
    *set.Unit(1) = PrimärEnergiUnits{};
    PrimärEnergiUnits& c = *set.Unit(1);
    c.Name = "Tak";
    c.Heater_TypeNr = 3;
    c.SolarArea = 0.2f;
    c.SolarDirection = 0;
    c.SolarInClin = 45;
    set.UnitNr = set.NrOfUnits = 2;
    s->Calculate("Solfångare");
    ASSERT_TRUE(p.results.ResultsCurrent);

    const RunState& r = p.run;
    const PrimärEnergiUnits& ran = *r.SupplyRun.EnergySupply.Unit(1);
    ScriptedUserDialogs ui;
    SolarTables tables = r.SolarRun;
    OmgivningClass omgivning = p.envelope.Omgivning;
    const SolarRunInput in = SolarRunInputOfRun(r);
    SolarRadiation solar(tables, p.climate, p.building, omgivning, in, r.BuildingHorizonRun, ui);
    const SolarUnitSky sky = SolarUnitSkyOfRun(solar, r, in);
    PrimärEnergiUnits oriented = c;
    Right(oriented);
    const SolarYearInput year = SolarYearInputOfRun(r);
    double production = 0, delivered = 0;
    int classes = 0;
    for (int t = -100; t <= 100; ++t) {
        const double P = SolarProdFast(oriented, sky, t) / 1000.0;  // kW
        for (int d = 1; d <= 2; ++d) {
            const double hours = year.Kv_HoursByClass(d, t);
            if (hours <= 0) continue;
            SCOPED_TRACE(testing::Message() << "class " << t << ", day part " << d);
            ASSERT_LT(P, ran.DayPower(1, d, 0, t));  // below the demand offered
            EXPECT_NEAR(ran.DayPower(2, d, 0, t), P, 1e-5 + 1e-4 * P);
            production += P * hours;
            delivered += ran.DayPower(2, d, 0, t) * hours;
            classes += P > 0;
        }
    }
    ASSERT_GT(classes, 3);
    ASSERT_GT(production, 1.0);  // kWh
    EXPECT_NEAR(delivered, production, 1e-4 * production);
    const Primärenergi& out = r.SupplyRun.EnergySupply;
    EXPECT_NEAR(out.Energy(0, 0, 2, 1), production, 1e-3 * production);
    EXPECT_NEAR(out.Energy(0, 0, 2, 1) + out.Energy(0, 0, 2, 2), demandBefore, 1e-4 * demandBefore);
}

}  // namespace
}  // namespace kd7
