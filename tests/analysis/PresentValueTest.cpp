// The present-value comparison of the project and its reference, against
// hand calculations: the annuity factor of 5 % over 5 years is
// (1 − 1.05^−5) / 0.05 = 4.329477, so 1000 kr a year is worth 4329.48 kr.
#include "analysis/EconomiClass.h"
#include "analysis/PresentValue.h"
#include "model/project/EconomyInput.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunContext.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using economy::PresentValue;

TEST(PresentValue, TableOfHandCalculations) {
    struct Case {
        const char* what;
        float cost, rate, change, years;
        float expected;
    } const cases[] = {
        {"5 %, no change, 5 years: 4329.48 cut toward zero", 1000, 5, 0, 5, 4329},
        {"interest equal to the change: cost × years", 1000, 5, 5, 5, 5000},
        {"a negative cost is cut toward zero too", -1000, 5, 0, 5, -4329},
        {"half a year with f ≠ 1 is worth nothing", 1000, 5, 0, 0.5f, 0},
        {"half a year with f = 1: cost × years", 1000, 3, 3, 0.5f, 500},
        {"exactly one year: 1000 / 1.05 = 952.38", 1000, 5, 0, 1, 952},
        {"no interest, no change: cost × years", 1234, 0, 0, 3, 3702},
        // f = 1.25: 1000 / 1.25 + 1000 / 1.5625 = 800 + 640.
        {"25 % over two years", 1000.5f, 25, 0, 2, 1440},
        // Rising prices at no interest: 1000.5 × (1.1 + 1.21) = 2311.2 (f = 1/1.1).
        {"10 % price rise without interest", 1000.5f, 0, 10, 2, 2311},
        // A fractional period: Σ over 2.5 years of the formula,
        // 1000 × (1 − 1.1^−2.5) / 0.1 = 2120.1.
        {"10 % over 2.5 years", 1000, 10, 0, 2.5f, 2120},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresentValue(c.cost, c.rate, c.change, c.years), c.expected) << c.what;
}

TEST(PresentValue, APriceChangeOfMinus100PercentIsToldAndWorthNothing) {
    ScriptedRunContext ctx;
    EXPECT_EQ(PresentValue(1000, 5, -100, 5, &ctx), 0.0f);
    EXPECT_EQ(ctx.NoticeCount("PresentValue.PriceChange-100"), 1);
    EXPECT_TRUE(ctx.dialogs().saidContaining("-100 %"));
    // Without a context the value is the same and nothing fails.
    EXPECT_EQ(PresentValue(1000, 5, -100, 5), 0.0f);
    EXPECT_EQ(economy::GrowthDiscountFactor(5, -100), 0.0f);
}

// Year results of a building of 1000 m²: heat 60 000 + 40 000 Wh/m² →
// 100 MWh, electricity 20 MWh, district cooling 4 + 1 MWh (air side and
// water side).
ResultatClass YearResults() {
    ResultatClass y;
    auto put = [](const ResultatClass::ItemRef& item, double day, double night) {
        item->Ene(1, day);
        item->Ene(2, night);
        item->Ene(0, 1e9);  // the year column is not what is bought
    };
    put(y.TotalHeat(), 60000, 40000);
    put(y.ElTotal(), 15000, 5000);
    put(y.CoolMachDi(), 3000, 1000);
    put(y.CoolMachWaterDi(), 500, 500);
    put(y.CoolTotal(), 1e6, 1e6);  // not bought as district cooling
    return y;
}

EconomySettings Settings() {
    EconomySettings s;
    s.PriceHeat = 0.6f;
    s.PriceEl = 1.5f;
    s.PriceCool = 0.8f;
    s.MaintenanceCost = 5000;
    s.Investment = 100000;
    s.InterestRate = 5;
    s.Period = 5;
    s.RefEnergyHeat = 150;
    s.RefEnergyEl = 20;
    s.RefMaintenanceCost = 5000;
    return s;
}

TEST(EconomiClass, PresentCaseFromTheYearResults) {
    EconomiClass present;
    present.SetPrecent(Settings(), YearResults(), 1000);
    EXPECT_FLOAT_EQ(present.HeatEnergy, 100);
    EXPECT_FLOAT_EQ(present.ElectricalEnergy, 20);
    EXPECT_FLOAT_EQ(present.CoolingEnergy, 5);
    // 100 MWh × 1000 × 0.6 kr/kWh, 20 × 1000 × 1.5, 5 × 1000 × 0.8.
    EXPECT_EQ(present.HeatCost, 60000);
    EXPECT_EQ(present.ElectricalCost, 30000);
    EXPECT_EQ(present.CoolingCost, 4000);
    EXPECT_EQ(present.MantinenceCost, 5000);
    EXPECT_EQ(present.OpCost, 99000);
    EXPECT_EQ(present.TotalCost, 199000);
    // × 4.329477, cut: 259768.6, 129884.3, 17317.9, 21647.4.
    EXPECT_EQ(present.HeatNuValue, 259768);
    EXPECT_EQ(present.ElectricalNuValue, 129884);
    EXPECT_EQ(present.CoolingNuValue, 17317);
    EXPECT_EQ(present.MantinenceNuValue, 21647);
    EXPECT_EQ(present.OpNuvalue, 428616);
    EXPECT_EQ(present.TotalNuvalue, 528616);
    EXPECT_FLOAT_EQ(present.NuFactor, 1.05f);
}

// A year's cost is the energy at its price to the nearest krona, halves
// away from zero, the figure the results pages and the measures give for the
// same energy: cut toward zero, the all-variables file said 53171 kr for the
// standard set on Borlänge (55 970 kWh × 0.95 = 53 171.5, the page's 53172)
// and 22550 for the office on Malmö (its page 22551).
TEST(EconomiClass, AYearsCostIsToTheNearestKrona) {
    const struct {
        double heat, electricity;  // Wh/m² a year over 1000 m²: MWh
        float heatPrice, electricityPrice;
        float heatCost, electricityCost;
    } cases[] = {
        {55970, 58030, 0.95f, 0.5f, 53172, 29015},  // 53 171.5 and 29 015
        {12345.6, 1000, 1, 1.5f, 12346, 1500},       // 12 345.6 rounds up
        {12345.4, -2000.4, 1, 1.5f, 12345, -3001},   // down; -3000.6 away from zero
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heat);
        ResultatClass y;
        y.TotalHeat()->Ene(1, c.heat / 2);
        y.TotalHeat()->Ene(2, c.heat / 2);
        y.ElTotal()->Ene(1, c.electricity);
        EconomySettings s = Settings();
        s.PriceHeat = c.heatPrice;
        s.PriceEl = c.electricityPrice;
        EconomiClass present;
        present.SetPrecent(s, y, 1000);
        EXPECT_EQ(present.HeatCost, c.heatCost);
        EXPECT_EQ(present.ElectricalCost, c.electricityCost);
        EXPECT_EQ(present.OpCost, c.heatCost + c.electricityCost + 5000);
        // The reference case's cost of the same energy at the same price is the same figure.
        s.RefEnergyHeat = present.HeatEnergy;
        EconomiClass ref;
        ref.SetRef(s, present);
        EXPECT_EQ(ref.HeatCost, c.heatCost);
    }
}

TEST(EconomiClass, ReferenceTakesThePresentCaseUnlessLocked) {
    const EconomySettings base = Settings();
    EconomiClass present;
    present.SetPrecent(base, YearResults(), 1000);
    struct Case {
        const char* what;
        EconomySettings s;
        float heatCost, heatNuValue, opNuvalue;
    };
    EconomySettings prices = base;  // own prices: 150 MWh at 0.5
    prices.FixRefPrices = 1;
    prices.RefPriceHeat = 0.5f;
    prices.RefPriceEl = 1.5f;
    prices.RefPriceCool = 9;
    EconomySettings interest = base;  // own interest 0: f = 1, cost × 5 years
    interest.FixRefInterest = 1;
    interest.RefInterestRate = 0;
    EconomySettings period = base;  // own period 10 years: × 7.721735
    period.FixRefPeriod = 1;
    period.RefPeriod = 10;
    EconomySettings changes = base;  // own changes of 5 %: f = 1 for heat only
    changes.FixRefPriceChanges = 1;
    changes.RefPriceChangeHeat = 5;
    const Case cases[] = {
        // 150 × 1000 × 0.6 = 90000, × 4.329477 = 389652.9; electricity
        // 129884, maintenance 21647 as the present case's.
        {"nothing locked", base, 90000, 389652, 389652 + 129884 + 21647},
        {"own prices", prices, 75000, 324710, 324710 + 129884 + 21647},  // 75000 × 4.329477 = 324710.75
        {"own interest", interest, 90000, 450000, 450000 + 150000 + 25000},
        // 90000 × 7.721735 = 694956.1, 30000 × … = 231652.0, 5000 × … = 38608.7
        {"own period", period, 90000, 694956, 694956 + 231652 + 38608},
        {"own price changes", changes, 90000, 450000, 450000 + 129884 + 21647},
    };
    for (const Case& c : cases) {
        EconomiClass ref;
        ref.SetRef(c.s, present);
        EXPECT_EQ(ref.HeatCost, c.heatCost) << c.what;
        EXPECT_EQ(ref.HeatNuValue, c.heatNuValue) << c.what;
        EXPECT_EQ(ref.CoolingCost, 0) << c.what;  // no reference cooling energy
        EXPECT_EQ(ref.OpNuvalue, c.opNuvalue) << c.what;
        EXPECT_EQ(ref.TotalNuvalue, c.opNuvalue) << c.what;  // no reference investment
        EXPECT_EQ(ref.OpCost, c.heatCost + 30000 + 5000) << c.what;
    }
    // 10 MWh at 0.9 kr/kWh is 9000 kr a year (the float price is a hair
    // under 0.9, and the single-precision product rounds back to 9000).
    EconomySettings tenAtNinety = prices;
    tenAtNinety.RefEnergyHeat = 10;
    tenAtNinety.RefPriceHeat = 0.9f;
    EconomiClass exact;
    exact.SetRef(tenAtNinety, present);
    EXPECT_EQ(exact.HeatCost, 9000);
    // Unlocked, only energies, maintenance and investment differ.
    EconomiClass ref;
    ref.SetRef(base, present);
    EXPECT_EQ(ref.DiffHeatPrice(present), 0);
    EXPECT_EQ(ref.DiffInterestRate(present), 0);
    EXPECT_EQ(ref.DiffLifeTime(present), 0);
    EXPECT_EQ(ref.DiffHeatAlteration(present), 0);
}

TEST(EconomiClass, DifferencesReadReferenceMinusPresentAndPayBackPerKrona) {
    EconomyComparison pair;
    pair.Refresh(Settings(), YearResults(), 1000);
    const EconomiClass& present = pair.PresentEconomy;
    const EconomiClass& ref = pair.ReferenceEconomy;
    EXPECT_EQ(present.DiffHeatEnergy(ref), 50);
    EXPECT_EQ(present.DiffHeatCost(ref), 30000);
    EXPECT_EQ(present.DiffCoolingCost(ref), -4000);
    EXPECT_EQ(present.DiffInvestment(ref), -100000);
    EXPECT_EQ(present.DiffOpCost(ref), 26000);  // 125000 − 99000
    EXPECT_EQ(present.DiffTotalCost(ref), 125000 - 199000);
    // 541183 − 528616: what the present case saves over the period.
    EXPECT_EQ(present.DiffOpNuvalue(ref), 541183 - 428616);
    EXPECT_EQ(present.DiffTotalNuvalue(ref), 12567);
    EXPECT_FLOAT_EQ(present.PayBackTime(ref), 12567.0f / 100000.0f);

    // No pay-back time for an investment of 0.01 or less, however large
    // the saving.
    for (float investment : {0.01f, 0.0f, -5000.0f}) {
        EconomiClass cheap = present;
        cheap.Investment = investment;
        EconomiClass dear = ref;
        dear.TotalNuvalue = 1e9f;
        EXPECT_EQ(cheap.PayBackTime(dear), 0.0f) << investment;
    }
}

TEST(EconomiClass, APriceChangeOfMinus100PercentLeavesThatCostWithoutValue) {
    EconomySettings s = Settings();
    s.PriceChangeHeat = -100;
    ScriptedRunContext ctx;
    EconomyComparison pair;
    pair.Refresh(s, YearResults(), 1000, &ctx);
    EXPECT_EQ(pair.PresentEconomy.HeatNuValue, 0);
    EXPECT_EQ(pair.PresentEconomy.ElectricalNuValue, 129884);
    EXPECT_EQ(pair.ReferenceEconomy.HeatNuValue, 0);  // takes the present change
    EXPECT_EQ(ctx.NoticeCount("PresentValue.PriceChange-100"), 2);
}

TEST(Economi, GivesTheFiguresOfThePair) {
    Economi e;
    e.SetStandard(Settings(), YearResults(), 1000);
    e.Calc();
    EXPECT_EQ(e.OpNuvalueE, 428616);
    EXPECT_EQ(e.TotalNuvalueE, 528616);
    EXPECT_EQ(e.YearSaving, 26000);
    EXPECT_FLOAT_EQ(e.PayBack, 0.12567f);
    EXPECT_EQ(e.InterestUsed, 5);
    EXPECT_EQ(e.PeriodUsed, 5);
    EXPECT_EQ(e.Present().HeatCost, 60000);
    EXPECT_EQ(e.Reference().HeatCost, 90000);
}

// The numbered reference record read as the economy window's fields: each
// field gets its own value, so a swapped pair shows.
TEST(EconomySettings, FromTheProjectsEconomyRecords) {
    EconomyInput in;
    EconomyCase& c = in.Pv_EkonomiCase;
    c.EnergyCost1 = 1, c.EnergyCost2 = 2, c.EnergyCost3 = 3;
    c.PriceIncrease1 = 4, c.PriceIncrease2 = 5, c.PriceIncrease3 = 6, c.PriceIncrease4 = 7;
    c.Cost = 8, c.InvestCost = 9, c.Rate = 10, c.Period = 11;
    c.PriceFixed = 12, c.IncreaseFixed = 13, c.RateFixed = 14, c.PeriodFixed = 15;
    c.Comment = "present";
    EconomyReference& r = in.Pv_EkonomiRef;
    r.R01 = 1;
    float v = 2;
    for (float* f : {&r.R02, &r.R03, &r.R04, &r.R05, &r.R06, &r.R07, &r.R08, &r.R09, &r.R10, &r.R11, &r.R12,
                     &r.R13, &r.R14, &r.R15, &r.R16, &r.R17})
        *f = v++;
    r.R18 = 18, r.R19 = 19, r.R20 = 20, r.R21 = 21;
    r.R22 = "reference";
    const EconomySettings s = EconomySettingsOf(in);
    const float got[] = {s.PriceHeat, s.PriceEl, s.PriceCool, s.PriceChangeHeat, s.PriceChangeEl,
                         s.PriceChangeCool, s.PriceChangeMaint, s.MaintenanceCost, s.Investment, s.InterestRate,
                         s.Period};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], i + 1.0f) << i;
    EXPECT_EQ(s.FixRefPrices, 12);
    EXPECT_EQ(s.FixRefPriceChanges, 13);
    EXPECT_EQ(s.FixRefInterest, 14);
    EXPECT_EQ(s.FixRefPeriod, 15);
    EXPECT_EQ(s.CommentPresent, "present");
    EXPECT_EQ(s.RefHasCooling, 1);
    const float ref[] = {s.RefEnergyHeat, s.RefEnergyEl, s.RefEnergyCool, s.RefPriceHeat, s.RefPriceEl,
                         s.RefPriceCool, s.RefPriceChangeHeat, s.RefPriceChangeEl, s.RefPriceChangeCool,
                         s.RefPriceChangeMaint, s.RefCostHeat, s.RefCostEl, s.RefCostCool, s.RefMaintenanceCost,
                         s.RefInterestRate, s.RefPeriod};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(ref[i], i + 2.0f) << "R" << i + 2;
    EXPECT_EQ(s.LockPricesBox, 18);
    EXPECT_EQ(s.LockChangesBox, 19);
    EXPECT_EQ(s.LockInterestBox, 20);
    EXPECT_EQ(s.LockPeriodBox, 21);
    EXPECT_EQ(s.CommentRef, "reference");
    EXPECT_EQ(s.RefInvestment, 0);

    // A new project's records give the comparison's defaults.
    const EconomySettings d = EconomySettingsOf(EconomyInput{});
    EXPECT_EQ(d.PriceHeat, 0.5f);
    EXPECT_EQ(d.RefPriceCool, 0.5f);
    EXPECT_EQ(d.InterestRate, 5);
    EXPECT_EQ(d.Period, 5);
    EXPECT_EQ(d.RefInterestRate, 5);
    EXPECT_EQ(d.RefPeriod, 5);
    EXPECT_EQ(d.FixRefPrices, 0);
}

}  // namespace
}  // namespace kd7
