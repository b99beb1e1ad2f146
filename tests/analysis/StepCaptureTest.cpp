// The capture of one analysis step as a table of cases worked by hand:
// the result kinds of a calculated building, the manual measures' own
// savings, a group's investment and life, and the profitability markers.
#include "analysis/StepCapture.h"
#include "simulation/project/KD7module.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TotalAnalysClass Prices() {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(2);
    for (int i = 1; i <= 2; ++i) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        m.typ = 2;
        m.UnderTyp = 3;
        m.SkallGrupp = m.KombinationsIndex = m.EjKombinationsIndex = 0;
        m.KostnadSort = 0;
        m.DriftKostnad = 0;
    }
    a.PrisVärme = 0.8f;
    a.PrisEl = 1.5f;
    return a;
}

StepEnergies Heat(float kwh) {
    StepEnergies e;
    e.EnergiResult[2] = kwh;
    return e;
}

TEST(StepCapture, TheReferenceHasNoInvestmentProfitabilityOrRate) {
    TotalAnalysClass a = Prices();
    StepRow ref;
    SetStepEconomy(a, 0, ref, ref, Heat(50000), {12345, 20}, {});
    EXPECT_EQ(ref.kostnad, 0);
    EXPECT_EQ(ref.Lönsamhet, 0);
    EXPECT_EQ(ref.IntRänta, 0);
    EXPECT_FLOAT_EQ(ref.EnergiResult[0], 50000);
    EXPECT_FLOAT_EQ(ref.DriftKostnad[2], 40000);  // 0.8 kr/kWh
    for (float s : ref.EnergiBesparing) EXPECT_EQ(s, 0);
}

TEST(StepCapture, ProfitabilityMarkers) {
    struct Case {
        float heatAfter, investment, lönsamhet, rate;
    };
    // The base uses 50 000 kWh of heat at 0.8 kr/kWh.
    const Case cases[] = {
        {40000, 0, 99999, 99999},    // a saving without investment
        {50000, 0, 0, 0},            // nothing saved, nothing invested
        {55000, 0, 0, 0},            // more used, nothing invested
        {40000, -100, 999999, 0},    // a negative investment
        {40000, 80000, 0.1f, -1},    // 8 000 kr a year on 80 000 kr: the rate below
    };
    for (const Case& c : cases) {
        TotalAnalysClass a = Prices();
        StepRow base, row;
        SetStepEconomy(a, 0, base, base, Heat(50000), {}, {});
        row.measure = 1;
        SetStepEconomy(a, 1, row, base, Heat(c.heatAfter), {c.investment, 20}, {});
        EXPECT_FLOAT_EQ(row.EnergiBesparing[2], 50000 - c.heatAfter);
        EXPECT_NEAR(row.Besparing[0], 0.8f * (50000 - c.heatAfter), 0.01f);
        EXPECT_FLOAT_EQ(row.Lönsamhet, c.lönsamhet) << c.heatAfter << " " << c.investment;
        if (c.rate >= 0 && c.investment == 0) { EXPECT_FLOAT_EQ(row.IntRänta, c.rate); }
        if (c.rate < 0) {
            // 0.1 a year over 20 years: r / (1 - (1 + r)^-20) = 0.1 at r = 7.75 %.
            EXPECT_NEAR(row.IntRänta, 7.75, 0.05);
            EXPECT_FLOAT_EQ(row.IntRäntaTot, row.IntRänta);  // step 1 starts the package
        }
    }
}

// A step without investment that saves nothing is no gain even when the
// steps before it saved (a solar-cell step on a building without sun data):
// never the marker rate of a free saving.
TEST(StepCapture, AFreeStepThatSavesNothingHasNoRate) {
    TotalAnalysClass a = Prices();
    StepRow ref, before, row;
    SetStepEconomy(a, 0, ref, ref, Heat(50000), {}, {});
    before = ref;
    before.BesparingTot[0] = 8000;  // the package so far saves 8 000 kr a year
    before.EnergiBesparingTot[0] = 10000;
    before.EnergiResult = Heat(40000).EnergiResult;
    before.DriftKostnad[2] = 32000;
    row.measure = 2;
    SetStepEconomy(a, 2, row, before, Heat(40000), {0, 20}, {});
    EXPECT_NEAR(row.Besparing[0], 0, 0.01f);
    EXPECT_EQ(row.Lönsamhet, 0);
    EXPECT_EQ(row.IntRänta, 0);
    EXPECT_EQ(row.EnergiPerKrona, 0);
}

TEST(StepCapture, ManualMeasures) {
    struct Case {
        const char* selector;
        const char* value;
        float after, factor, saved;
    };
    const Case cases[] = {
        {"0", "10", 45000, 0.9f, 5000},   // per cent: of the energy before
        {"1", "60", 0, 60000, 60000},     // thousands of kWh: never below 0
        {"1", "20", 30000, 20000, 20000},
        {"2", "5", 45000, 5000, 5000},    // kWh per m² of 1 000 m²
    };
    for (const Case& c : cases) {
        TotalAnalysClass a = Prices();
        TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
        m.typ = 1;
        for (int k = 1; k <= 7; ++k) m.Data(k) = "9";  // selectors 9: nothing
        m.Data(6) = c.selector;
        m.Data(2) = c.value;
        StepRow row;
        row.EnergiResult[1] = 50000;
        row.EnergiResult[2] = 70000;
        ApplyManualMeasure(a, row, 1, 1000);
        EXPECT_FLOAT_EQ(row.EnergiResult[1], c.after) << c.selector << c.value;
        EXPECT_FLOAT_EQ(row.ManuellFaktor[1][0], c.factor);
        EXPECT_FLOAT_EQ(row.MEA, c.saved);
        EXPECT_FLOAT_EQ(row.EnergiResult[2], 70000);  // heat untouched
        EXPECT_FLOAT_EQ(row.MVA, 0);
    }
}

TEST(StepCapture, AGroupSumsItsInvestmentAndWeighsItsLivesByCost) {
    TotalAnalysClass a = Prices();
    a.BrukstidsTid(1) = 20;
    a.BrukstidsTid(2) = 40;
    a.Åtgärd(1).kostnad = 100000;
    a.Åtgärd(1).Brukstid = 1;
    a.Åtgärd(2).kostnad = 300000;
    a.Åtgärd(2).Brukstid = 2;
    const MeasureBuilding b{};
    const StepInvestment alone = StepInvestmentOf(a, 1, b);
    EXPECT_FLOAT_EQ(alone.kostnad, 100000);
    EXPECT_FLOAT_EQ(alone.Brukstid, 20);
    for (auto group : {&TotalAnalysÅtgärdClass::KombinationsIndex, &TotalAnalysÅtgärdClass::SkallGrupp}) {
        TotalAnalysClass g = a;
        g.Åtgärd(1).*group = g.Åtgärd(2).*group = 3;
        const StepInvestment both = StepInvestmentOf(g, 2, b);
        EXPECT_FLOAT_EQ(both.kostnad, 400000);
        EXPECT_FLOAT_EQ(both.Brukstid, 35);  // (100 000 × 20 + 300 000 × 40) / 400 000
    }
}

// A calculated building of 1 000 m² (the result sets hold Wh/m², so the
// kinds read 1 kWh per Wh/m²).
std::unique_ptr<KD7module> Calculated(float coolFactor) {
    auto p = std::make_unique<KD7module>();
    p->building.Bv_Totalyta = 1000;
    p->ventilation.Bv_CoolFactor(1) = coolFactor;
    ResultatClass& y = p->results.YearResultSet;
    y.LightPart()->Ene(0, 10000);
    y.FanPart()->Ene(0, 5000);
    y.CoolMachEl()->Ene(0, 3000);
    y.CoolTotal()->Ene(0, 9000);
    return p;
}

TEST(StepCapture, BoughtCoolingKeepsTheMachinesElectricityInKindFiveOnly) {
    for (float factor : {1.0f, 0.0f}) {
        const auto p = Calculated(factor);
        const StepEnergies e = EnergiesOfStep(*p);
        EXPECT_FLOAT_EQ(e.EnergiResult[14], 15000);
        EXPECT_FLOAT_EQ(e.EnergiResult[5], 3000);
        if (factor == 1.0f) {
            EXPECT_FLOAT_EQ(e.EnergiResult[1], 15000);
            EXPECT_FLOAT_EQ(e.EnergiResult[3], 9000);
            EXPECT_FLOAT_EQ(e.EnergiResult[13], 0);
        } else {
            EXPECT_FLOAT_EQ(e.EnergiResult[1], 18000);
            EXPECT_FLOAT_EQ(e.EnergiResult[3], 0);
            EXPECT_FLOAT_EQ(e.EnergiResult[13], 3000);
        }
    }
}

// The weekend's bought cooling counts only while the system keeps
// workdays and weekends apart.
TEST(StepCapture, TheWeekendsBoughtCoolingCountsWhenTheWeekIsSplit) {
    for (const int split : {1, 0}) {
        const auto p = Calculated(0.0f);
        p->ventilation.Bv_CoolFactor(2) = 1.0f;
        p->ventilation.HVACDAY = static_cast<std::int16_t>(split);
        const StepEnergies e = EnergiesOfStep(*p);
        EXPECT_FLOAT_EQ(e.EnergiResult[1], split ? 15000 : 18000) << split;
        EXPECT_FLOAT_EQ(e.EnergiResult[3], split ? 9000 : 0) << split;
        EXPECT_FLOAT_EQ(e.EnergiResult[13], split ? 0 : 3000) << split;
        EXPECT_FLOAT_EQ(e.EnergiResult[5], 3000) << split;
    }
}

// Solar cells covering a quarter of the electricity take it off kind 1 and
// book it as solar electricity (kind 18): 18 000 kWh less 4 500 = 13 500,
// the peak power stays. The persons' heat (type 15) takes none of the
// project's own solar cells off the step, a heating system (8) does.
TEST(StepCapture, SolarCellsTakeTheirShareOffTheElectricity) {
    const auto p = Calculated(0.0f);
    p->results.YearResultSet.SolCellPart()->Ene(0, 1000);
    p->results.YearResultSet.ElTotal()->Ene(1, 12000);
    p->results.YearResultSet.ElTotal()->Ene(2, 6000);
    const StepEnergies none = EnergiesOfStep(*p);
    const StepEnergies quarter = EnergiesOfStep(*p, 14, false, 0.25f);
    EXPECT_FLOAT_EQ(none.EnergiResult[1], 18000);
    EXPECT_FLOAT_EQ(quarter.EnergiResult[1], 13500);
    EXPECT_FLOAT_EQ(quarter.EnergiResult[18], 1000 + 4500);
    EXPECT_FLOAT_EQ(quarter.EffektResult[1], none.EffektResult[1]);
    EXPECT_FLOAT_EQ(EnergiesOfStep(*p, 15, false).EnergiResult[1], 18000);
    EXPECT_FLOAT_EQ(EnergiesOfStep(*p, 8, false).EnergiResult[1], 17000);
    // The reference's whole electricity sizes the panels: 18 000 kWh over 1 000 m².
    EXPECT_FLOAT_EQ(quarter.ElTotalKWh, 18000);
    MeasureBuilding b;
    b.Totalyta = 1000;
    EXPECT_FLOAT_EQ(WithSizingFigures(b, quarter).ElTotal, 18000);  // Wh/m²
}

TEST(StepCapture, OtherFuelsByUnit) {
    struct Case {
        int fuel1, fuel2;
        float kind16;
    };
    for (const Case c : {Case{7, 9, -999}, Case{7, 7, 7}, Case{1, 3, -999}}) {
        auto p = Calculated(0);
        Primärenergi& set = p->run.SupplyRun.EnergySupply;
        test::FitUnitSlots(set, 2);
        set.UnitNr = 2;
        const int fuels[] = {c.fuel1, c.fuel2};
        for (int u = 1; u <= 2; ++u) {
            auto unit = set.Unit(u);
            ASSERT_TRUE(unit);
            unit->FuelNr = static_cast<std::int16_t>(fuels[u - 1]);
            unit->Sort = "MWh";
            set.Energy(0, 0, 3, u, 20);  // 20 MWh each: above a 16-bit sum in kWh
            unit->MaxPower_Tot(0, 0) = 0.004f * static_cast<float>(u);  // 4 and 8 kW
            unit->MaxPower_Tot(0, 1) = 0.5f;                           // one use only: not the unit's power
        }
        // The set's powers by use are no unit's power.
        for (int use = 0; use <= 3; ++use) set.MaxPower_TotCell(0, use) = 0.9f;
        const StepEnergies e = EnergiesOfStep(*p);
        EXPECT_FLOAT_EQ(e.EnergiResult[16], c.kind16) << c.fuel1 << " " << c.fuel2;
        if (c.fuel1 == 7) {
            EXPECT_FLOAT_EQ(e.EnergiResult[15], 40000);
            EXPECT_FLOAT_EQ(e.EnergiResult[2], 40000);
            // Fuels above 3 have their units' own powers.
            EXPECT_NEAR(e.EffektResult[15], 12, 1e-3);
            EXPECT_NEAR(e.EffektResult[2], 12, 1e-3);
        } else {
            EXPECT_NEAR(e.EffektResult[11], 4, 1e-3);
            EXPECT_NEAR(e.EffektResult[12], 8, 1e-3);
            EXPECT_FLOAT_EQ(e.EnergiResult[11], 20000);
            EXPECT_FLOAT_EQ(e.EnergiResult[12], 20000);
            EXPECT_FLOAT_EQ(e.EnergiResult[1], 18000 + 20000);
        }
    }
}

}  // namespace
}  // namespace kd7
