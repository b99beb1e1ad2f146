/*
 * Turns the project's economy settings and a year's result into costs and present values for the
 * present building and a reference, and compares them. SetPrecent fills the present case; SetRef
 * then borrows from it whatever the settings do not fix, so the present case must come first. Both
 * finish in EconomiClass::Calc, which works on fields already set. Economi::Calc reads the
 * finished pair. The functions at the end derive the carrier prices from the heat supply's last
 * run.
 */
#include "analysis/EconomiClass.h"

#include "analysis/PresentValue.h"
#include "model/project/EconomyInput.h"
#include "model/supply/Primarenergi.h"
#include "results/ResultatClass.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kd7 {

EconomySettings EconomySettingsOf(const EconomyInput& economy) {
    const EconomyCase& c = economy.Pv_EkonomiCase;
    const EconomyReference& r = economy.Pv_EkonomiRef;
    EconomySettings s;
    // The numbered fields run heat, electricity, cooling; the fourth price increase belongs to
    // maintenance.
    s.PriceHeat = c.EnergyCost1;
    s.PriceEl = c.EnergyCost2;
    s.PriceCool = c.EnergyCost3;
    s.PriceChangeHeat = c.PriceIncrease1;
    s.PriceChangeEl = c.PriceIncrease2;
    s.PriceChangeCool = c.PriceIncrease3;
    s.PriceChangeMaint = c.PriceIncrease4;
    s.MaintenanceCost = c.Cost;
    s.Investment = c.InvestCost;
    s.InterestRate = c.Rate;
    s.Period = c.Period;
    s.FixRefPrices = c.PriceFixed;
    s.FixRefPriceChanges = c.IncreaseFixed;
    s.FixRefInterest = c.RateFixed;
    s.FixRefPeriod = c.PeriodFixed;
    s.CommentPresent = c.Comment;

    // The numbered reference fields get their meaning from this mapping alone, so a swapped pair
    // would still compile and give wrong figures.
    s.RefHasCooling = r.R01;
    s.RefEnergyHeat = r.R02;
    s.RefEnergyEl = r.R03;
    s.RefEnergyCool = r.R04;
    s.RefPriceHeat = r.R05;
    s.RefPriceEl = r.R06;
    s.RefPriceCool = r.R07;
    s.RefPriceChangeHeat = r.R08;
    s.RefPriceChangeEl = r.R09;
    s.RefPriceChangeCool = r.R10;
    s.RefPriceChangeMaint = r.R11;
    s.RefCostHeat = r.R12;
    s.RefCostEl = r.R13;
    s.RefCostCool = r.R14;
    s.RefMaintenanceCost = r.R15;
    s.RefInterestRate = r.R16;
    s.RefPeriod = r.R17;
    s.LockPricesBox = r.R18;
    s.LockChangesBox = r.R19;
    s.LockInterestBox = r.R20;
    s.LockPeriodBox = r.R21;
    s.CommentRef = r.R22;
    s.RefInvestment = r.RefInvestment;
    // The reference has no stored maintenance price. The value does not affect the costs, since
    // maintenance is given as a yearly sum.
    s.RefPriceMaint = 0;
    return s;
}

namespace {

// MWh a year of result items given in Wh per m² (day part + night part).
float BoughtMWh(std::initializer_list<const FysikalClass*> items, float area) {
    // Summed in double and converted once at the end without rounding: 50000 + 30000 Wh/m² on 1000
    // m² gives 80 MWh.
    double wh = 0;
    for (const FysikalClass* q : items) wh += static_cast<double>(q->Ene(1)) + static_cast<double>(q->Ene(2));
    return static_cast<float>(wh * static_cast<double>(area) / 1000000.0);
}

// In single precision, as the costs are kept: 10 MWh at 0.9 kr/kWh is
// 9000 kr. To the nearest krona, halves away from zero, as every other
// page, window and file gives the year's cost of the same energy: a cost
// cut to the krona below printed 22550 kr where the results page said 22551.
float YearCost(float mwh, float price) {
    return std::round(mwh * 1000.0f * price);
}

}  // namespace

// Needs the yearly costs, price changes, interest rate, lifetime and investment set beforehand,
// which is why both callers run it last. Each running cost is discounted with its own price
// change, while the investment is added in full. `NuFactor` follows the maintenance change only.
void EconomiClass::Calc(RunContext* ctx) {
    using economy::GrowthDiscountFactor;
    using economy::PresentValue;
    const float r = InterestRate;
    const float n = LifeTime;
    HeatNuValue = PresentValue(HeatCost, r, HeatAlteration, n, ctx);
    ElectricalNuValue = PresentValue(ElectricalCost, r, ElectricalAlteration, n, ctx);
    CoolingNuValue = PresentValue(CoolingCost, r, CoolingAlteration, n, ctx);
    MantinenceNuValue = PresentValue(MantinenceCost, r, MantinenceAlteration, n, ctx);
    NuFactor = GrowthDiscountFactor(r, MantinenceAlteration);
    OpNuvalue = HeatNuValue + ElectricalNuValue + CoolingNuValue + MantinenceNuValue;
    TotalNuvalue = OpNuvalue + Investment;
}

void EconomiClass::SetPrecent(const EconomySettings& s, const ResultatClass& year, float Bv_Totalyta,
                              RunContext* ctx) {
    HeatEnergy = BoughtMWh({year.TotalHeat()}, Bv_Totalyta);
    ElectricalEnergy = BoughtMWh({year.ElTotal()}, Bv_Totalyta);
    // Cooling is the sum of two result items, while heat and electricity are one total each.
    CoolingEnergy = BoughtMWh({year.CoolMachDi(), year.CoolMachWaterDi()}, Bv_Totalyta);
    HeatPrice = s.PriceHeat;
    HeatAlteration = s.PriceChangeHeat;
    ElectricalPrice = s.PriceEl;
    ElectricalAlteration = s.PriceChangeEl;
    CoolingPrice = s.PriceCool;
    CoolingAlteration = s.PriceChangeCool;
    HeatCost = YearCost(HeatEnergy, HeatPrice);
    ElectricalCost = YearCost(ElectricalEnergy, ElectricalPrice);
    CoolingCost = YearCost(CoolingEnergy, CoolingPrice);
    // Maintenance is a yearly sum rather than energy times price, so both fields take the same
    // amount and the price is 0.
    Mantinence = MantinenceCost = s.MaintenanceCost;
    MantinencePrice = 0;
    MantinenceAlteration = s.PriceChangeMaint;
    OpCost = HeatCost + ElectricalCost + CoolingCost + Mantinence;
    Investment = s.Investment;
    // This is one year's running cost plus the whole investment, not a present value; that one is
    // `TotalNuvalue`.
    TotalCost = OpCost + Investment;
    InterestRate = s.InterestRate;
    LifeTime = s.Period;
    Calc(ctx);
}

// `present` must already be filled by SetPrecent. The four fix flags work independently: a
// non-zero flag takes the reference's own values for its group, and zero copies them from the
// present case.
void EconomiClass::SetRef(const EconomySettings& s, const EconomiClass& present, RunContext* ctx) {
    if (s.FixRefPriceChanges != 0) {
        HeatAlteration = s.RefPriceChangeHeat;
        ElectricalAlteration = s.RefPriceChangeEl;
        CoolingAlteration = s.RefPriceChangeCool;
        MantinenceAlteration = s.RefPriceChangeMaint;
    } else {
        HeatAlteration = present.HeatAlteration;
        ElectricalAlteration = present.ElectricalAlteration;
        CoolingAlteration = present.CoolingAlteration;
        MantinenceAlteration = present.MantinenceAlteration;
    }
    if (s.FixRefPrices != 0) {
        HeatPrice = s.RefPriceHeat;
        ElectricalPrice = s.RefPriceEl;
        CoolingPrice = s.RefPriceCool;
        MantinencePrice = s.RefPriceMaint;
    } else {
        HeatPrice = present.HeatPrice;
        ElectricalPrice = present.ElectricalPrice;
        CoolingPrice = present.CoolingPrice;
        MantinencePrice = present.MantinencePrice;
    }
    InterestRate = s.FixRefInterest != 0 ? s.RefInterestRate : present.InterestRate;
    LifeTime = s.FixRefPeriod != 0 ? s.RefPeriod : present.LifeTime;
    // The reference's energies are always the entered ones; no flag takes them from the present
    // case or the year result.
    HeatEnergy = s.RefEnergyHeat;
    ElectricalEnergy = s.RefEnergyEl;
    CoolingEnergy = s.RefEnergyCool;
    // Must follow the choice of prices above, because the costs use the prices just set.
    HeatCost = YearCost(HeatEnergy, HeatPrice);
    ElectricalCost = YearCost(ElectricalEnergy, ElectricalPrice);
    CoolingCost = YearCost(CoolingEnergy, CoolingPrice);
    Mantinence = MantinenceCost = s.RefMaintenanceCost;
    Investment = s.RefInvestment;
    OpCost = ElectricalCost + HeatCost + CoolingCost + MantinenceCost;
    TotalCost = OpCost + Investment;
    Calc(ctx);
}

// The present value gained over `other`, per krona of this case's investment: totals of 800000
// here and 1000000 there with 100000 invested give 2. It is negative when this case is the dearer
// one. An investment of 0.01 or less returns 0, which also avoids dividing by zero.
float EconomiClass::PayBackTime(const EconomiClass& other) const {
    if (Investment > 0.01f) return (other.TotalNuvalue - TotalNuvalue) / Investment;
    return 0.0f;
}

void EconomyComparison::Refresh(const EconomySettings& s, const ResultatClass& year, float Bv_Totalyta,
                                RunContext* ctx) {
    PresentEconomy.SetPrecent(s, year, Bv_Totalyta, ctx);
    ReferenceEconomy.SetRef(s, PresentEconomy, ctx);
}

// Fills the pair only; Economi::Calc must run afterwards to bring the shown figures up to date.
void Economi::SetStandard(const EconomySettings& s, const ResultatClass& year, float Bv_Totalyta,
                          RunContext* ctx) {
    pair_.Refresh(s, year, Bv_Totalyta, ctx);
}

void Economi::Calc() {
    const EconomiClass& present = pair_.PresentEconomy;
    const EconomiClass& reference = pair_.ReferenceEconomy;
    OpNuvalueE = present.OpNuvalue;
    TotalNuvalueE = present.TotalNuvalue;
    // Positive when the present building is cheaper to run: 50000 for the reference and 42000 now
    // save 8000 kr a year.
    YearSaving = reference.OpCost - present.OpCost;
    PayBack = present.PayBackTime(reference);
    InterestUsed = reference.InterestRate;
    PeriodUsed = reference.LifeTime;
}

// ---- one price per energy carrier ----

CarrierPrices CarrierPricesOf(const Primärenergi& supply, const EconomySettings& economy) {
    // Begins with the economy's prices, so every early return hands these back unchanged.
    CarrierPrices c{economy.PriceHeat, economy.PriceEl, economy.PriceCool, false};
    double produced = 0, cost = 0;  // kWh, kr
    const int n = std::clamp<int>(supply.UnitNr, 0, Primärenergi::kMaxUnits);
    for (int i = 1; i <= n; ++i) {
        const auto u = supply.Unit(i);
        if (!u || u->FuelNr == -1) continue;
        const double heat = supply.Energy(0, 0, 2, i), bought = supply.Energy(0, 0, 3, i);
        if (!std::isfinite(heat) || !std::isfinite(bought)) return c;
        produced += heat;
        // System 0 is a fixed price per bought amount. With a tariff the yearly total is taken as
        // it stands, from `Taxa` for system 1 and from `Taxa_man` otherwise.
        if (u->Price.TaxeSystem == 0) cost += bought * static_cast<double>(u->Price.Value());
        else cost += u->Price.TaxeSystem == 1 ? u->Price.Taxa.TotalKostnad : u->Price.Taxa_man.TotalKostnad;
    }
    // Written as a negated comparison so that NaN, zero and negative heat all keep the economy's
    // price.
    if (!(produced > 1e-6) || !std::isfinite(cost) || cost == 0) return c;
    // Buying 12500 kWh at 0.8 kr costs 10000 kr; if 10000 kWh of heat came out, the heat price is
    // 1.0 kr/kWh, so conversion losses raise it.
    c.heat = static_cast<float>(cost / produced);
    c.heatFromSupply = true;
    return c;
}

CarrierPrices CarrierPricesOf(const KD7module& p) {
    return CarrierPricesOf(p.run.SupplyRun.EnergySupply, EconomySettingsOf(p.economy));
}

EconomySettings PricedEconomySettingsOf(const KD7module& p) {
    EconomySettings s = EconomySettingsOf(p.economy);
    // `s` is passed in while it still holds the economy's own prices, as they are the fallback;
    // the settings other than the three prices stay as they were.
    const CarrierPrices c = CarrierPricesOf(p.run.SupplyRun.EnergySupply, s);
    s.PriceHeat = c.heat;
    s.PriceEl = c.el;
    s.PriceCool = c.cool;
    return s;
}

}  // namespace kd7
