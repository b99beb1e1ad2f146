// Solar cells in the year's energy balance: the default office with one
// flat panel of known area and efficiency. Its yearly production is summed
// by hand from the climate's horizontal radiation curves over the classes;
// the electricity bought falls by what is counted (all of it when the
// electricity may be exported or stored, at most what the building uses
// otherwise); the heat, the balance and the months are those of the office
// without the panel, and the months add up to the year.
#include "model/supply/PrimarEnergiUnits.h"
#include "results/FysikalClass.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

double Ene(const FysikalClass* q) { return q->Ene(0); }

// The climate's radiation curve of a kind on the horizontal surface: levels
// below and above the two breaks, a polynomial between; 0.086 turns the
// curve value into the mean W/m² of the 10-hour day part.
double Horizontal(const ClimateTables& k, int set, int kind, double t) {
    auto c = [&](int n) { return static_cast<double>(k.Kv_SolarTable(set, kind, 0, n)); };
    if (t < c(-4)) return c(-3) * 0.086;
    if (t > c(-2)) return c(-1) * 0.086;
    return (c(0) + c(1) * t + c(2) * t * t + c(3) * t * t * t + c(4) * t * t * t * t) * 0.086;
}

// The year's production of a flat panel (Wh per m² floor area): in every
// class its area × efficiency × the horizontal radiation (both kinds) of
// the 10-hour day part and of 2 hours more at the night part's temperature,
// as a mean over the day (10/24 and 2/24), times the class's hours.
double HandProduction(const KD7module& p, double area, double efficiency) {
    const ClimateTables& k = p.climate.tables;
    const int set = p.climate.Bl_WindowReflection - 1;
    const double shift = k.Kv_ClimateShift(0) / 2.0;
    double wh = 0;
    for (int t = -100; t <= 100; ++t) {
        const double hours = double(p.run.Kv_ClimateClassHours(1, t)) + p.run.Kv_ClimateClassHours(2, t);
        if (hours == 0) continue;
        auto sun = [&](int d) {
            const double x = p.run.Kv_ClassTemp(d, t) - shift;
            return Horizontal(k, set, 1, x) + Horizontal(k, set, 2, x);
        };
        wh += area * efficiency * (sun(1) * 10 / 24 + sun(2) * 2 / 24) * hours;
    }
    return wh / p.building.Bv_Totalyta;
}

// A flat solar-cell panel with no losses of a collector.
std::shared_ptr<PrimärEnergiUnits> Panel(float area, float efficiency, bool exported) {
    auto u = std::make_shared<PrimärEnergiUnits>();
    u->Name = "Solar cells";
    u->Heater_Nr = 14;
    u->Heater_TypeNr = 3;
    u->FuelNr = 3;
    u->Use = 1;
    u->DoRad = u->DoVent = u->DoWater = 0;
    u->SolarArea = area;
    u->SolarEfficiencyDirect = u->SolarEfficiencyDiffuse = efficiency;
    u->SolarUValue = 0;
    u->SolarMediaMass = 0;
    u->SolarInClin = 0;
    u->SolarDirection = 0;
    u->UseHorisont = 0;
    u->NoLimitSolarCell = exported ? 1 : 0;
    return u;
}

struct Year {
    double cells = 0, electricity = 0, heat = 0, open = 0, monthsElectricity = 0, monthsCells = 0;
    double unitSum = 0, regulation = 0;  // Wh/m² and kWh/m²
    double bought = 0;                   // the summary's bought electricity, kWh/m²
};

Year YearOf(const KD7module& p) {
    const ResultatClass& y = p.results.YearResultSet;
    Year r;
    r.cells = Ene(y.SolCellPart());
    r.electricity = Ene(y.ElTotal());
    r.heat = Ene(y.TotalHeat());
    r.open = p.results.YearBalanceResidual;
    // After the run the months of the first user-day type hold the week.
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& ms = p.results.MonthResultSets(1, m);
        r.monthsElectricity += Ene(ms.ElTotal());
        r.monthsCells += Ene(ms.SolCellPart());
    }
    const Primärenergi& set = p.run.SupplyRun.EnergySupply;
    for (int i = 1; i <= set.UnitNr; ++i)
        if (const auto unit = set.Unit(i); unit && unit->Heater_Nr == 14) r.unitSum += unit->SolarCellEnergy(0);
    r.regulation = p.run.RegulationCheckRun.Solceller_ÄrVärde;
    const CalculationSummary summary = test::SummaryOf(p, "office");
    if (const SummaryFigure* f = summary.Find("bought", "electricity")) r.bought = f->value;
    return r;
}

// The office (a light building, so that the radiation curves are read as
// they stand) calculated without and then with the panel.
struct Office {
    std::unique_ptr<ProjectSession> s = test::QuietSession(3);
    Year without, with;
    double hand = 0;

    bool Run(float area, float efficiency, bool exported, bool twoDayTypes = false) {
        if (!test::NewCalculated(*s, KindOffice)) return false;
        KD7module& p = s->project();
        p.building.Lv_MaxStoreEffekt = 200000;
        p.loads.Pl_SplitLoads = twoDayTypes ? 1 : 0;
        if (!s->Calculate("without cells").ok) return false;
        without = YearOf(p);
        Primärenergi& set = p.supply.EnergySupply;
        if (!set.Add_SpecItem(Panel(area, efficiency, exported), set.UnitNr + 1)) return false;
        set.NrOfUnits = set.UnitNr;
        if (!s->Calculate("with cells").ok) return false;
        with = YearOf(p);
        hand = HandProduction(p, area, efficiency);
        return true;
    }
};

// What the office without the panel has, the office with it has too.
void SameBuilding(const Office& o) {
    EXPECT_DOUBLE_EQ(o.with.heat, o.without.heat);
    EXPECT_DOUBLE_EQ(o.with.open, o.without.open);
    EXPECT_EQ(o.without.cells, 0.0);
}

TEST(SolarCellYear, AllOfTheProductionCountsWhenItMayBeExported) {
    for (const bool twoDayTypes : {false, true}) {
        SCOPED_TRACE(twoDayTypes ? "workdays and weekends" : "one user-day type");
        Office o;
        ASSERT_TRUE(o.Run(40, 0.15f, true, twoDayTypes));
        // A horizontal square metre in Stockholm's climate catches some
        // hundreds of kWh a year.
        const double area = o.s->project().building.Bv_Totalyta;
        ASSERT_GT(o.hand * area / (40 * 0.15) / 1000, 300.0);
        ASSERT_LT(o.hand * area / (40 * 0.15) / 1000, 1200.0);
        EXPECT_NEAR(o.with.cells, o.hand, 0.005 * o.hand);
        // The electricity bought falls by exactly what is counted, also in
        // what kd7calc prints.
        EXPECT_NEAR(o.with.electricity, o.without.electricity - o.with.cells, 1e-3 * o.without.electricity);
        ASSERT_GT(o.without.bought, 0);
        EXPECT_NEAR(o.with.bought, o.without.bought - o.with.cells / 1000, 1e-3 * o.without.bought);
        SameBuilding(o);
        // The months add up to the year, the unit's and the regulation's
        // figures are the year's.
        // The months' electricity falls by their solar cells.
        EXPECT_NEAR(o.with.monthsElectricity, o.without.monthsElectricity - o.with.monthsCells,
                    1e-3 * o.without.monthsElectricity);
        EXPECT_NEAR(o.with.monthsCells, o.with.cells, 0.005 * o.with.cells);
        EXPECT_NEAR(o.with.monthsElectricity, o.with.electricity, 0.005 * o.with.electricity);
        EXPECT_NEAR(o.with.unitSum, o.with.cells, 0.005 * o.with.cells);
        EXPECT_NEAR(o.with.regulation, o.with.cells / 1000, 0.005 * o.with.cells / 1000);
    }
}

TEST(SolarCellYear, OnlyWhatTheBuildingUsesCountsOtherwise) {
    struct Case {
        float area;
        bool belowDemand;  // the panel produces less than the building uses in every class
    } cases[] = {{4, true}, {4000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        Office o;
        ASSERT_TRUE(o.Run(c.area, 0.15f, false));
        EXPECT_GT(o.with.cells, 0.0);
        if (c.belowDemand) {
            EXPECT_NEAR(o.with.cells, o.hand, 0.005 * o.hand);
        } else {
            // Far more than the building uses: the counted part is what it
            // uses, and nothing more is bought back than was bought.
            EXPECT_LT(o.with.cells, 0.5 * o.hand);
            EXPECT_LE(o.with.cells, o.without.electricity * 1.0001);
            EXPECT_GE(o.with.electricity, -1e-3 * o.without.electricity);
        }
        EXPECT_NEAR(o.with.electricity, o.without.electricity - o.with.cells, 1e-3 * o.without.electricity);
        EXPECT_NEAR(o.with.monthsElectricity, o.with.electricity, 0.005 * o.without.electricity);
        SameBuilding(o);
    }
}

// A solar collector is a solar unit too: in the year loop it delivers heat
// (a flat 0.2 m² collector of efficiency 0.5 first in the list, for hot
// water only, far below the demand in every class), at most what it
// catches, and the units after it deliver that much less.
TEST(SolarCollectorYear, AFlatCollectorDeliversWhatTheRadiationGives) {
    Office o;
    ASSERT_TRUE(test::NewCalculated(*o.s, KindOffice));
    KD7module& p = o.s->project();
    p.building.Lv_MaxStoreEffekt = 200000;
    ASSERT_TRUE(o.s->Calculate("without collector").ok);
    auto delivered = [&](int use) {
        const Primärenergi& set = p.run.SupplyRun.EnergySupply;
        double kWh = 0;
        for (int i = 1; i <= set.UnitNr; ++i) kWh += set.Energy(0, use, 2, i);
        return kWh;
    };
    const double hotWaterBefore = delivered(3);
    auto c = Panel(0.2f, 0.5f, true);
    c->Name = "Solar collector";
    c->Heater_Nr = 10;
    c->FuelNr = 0;
    c->DoRad = c->DoVent = 0;
    c->DoWater = 1;
    c->SolarOptimation = 0;
    Primärenergi& set = p.supply.EnergySupply;
    ASSERT_TRUE(set.Add_SpecItem(c, 1));
    set.NrOfUnits = set.UnitNr;
    ASSERT_TRUE(o.s->Calculate("with collector").ok);
    const double hand = HandProduction(p, 0.2, 0.5) * p.building.Bv_Totalyta / 1000;  // kWh
    ASSERT_GT(hand, 0);
    // It delivers heat, and no more than it catches.
    const double collector = p.run.SupplyRun.EnergySupply.Energy(0, 3, 2, 1);
    EXPECT_GT(collector, 0.25 * hand);
    EXPECT_LE(collector, hand * 1.001);
    // The hot water as a whole is delivered as before.
    EXPECT_NEAR(delivered(3), hotWaterBefore, 1e-3 * hotWaterBefore);
}

}  // namespace
}  // namespace kd7
