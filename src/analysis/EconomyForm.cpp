/*
 * Turns typed economy texts into yearly costs, present values and a pay-back time for a present
 * and a reference object, and writes the accepted settings back to the project records. The
 * constructor fills the text boxes from the settings and calls Calc, which parses the boxes,
 * prices the reference and then the present side, and puts texts in `view_` and raw numbers in
 * `fig_`. The boxes are public and changing them recomputes nothing, so Calc must run before the
 * view or figures are read. Store parses the boxes itself and does not depend on the view. The
 * settings it returns are what ApplyEconomySettings copies into the records.
 */
#include "analysis/EconomyForm.h"

#include "analysis/PresentValue.h"
#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/project/EconomyInput.h"
#include "results/ResultatClass.h"

#include <cmath>

namespace kd7 {

namespace {

// Each part is widened before the addition, so the sum is not rounded to float.
double DayNight(const FysikalClass* q) { return static_cast<double>(q->Ene(1)) + static_cast<double>(q->Ene(2)); }

}  // namespace

EconomyEnergies EconomyEnergiesOf(const ResultatClass& year) {
    EconomyEnergies e;
    e.heat = DayNight(year.TotalHeat());
    e.el = DayNight(year.ElTotal());
    e.coolMachine = DayNight(year.CoolMachWaterDi()) + DayNight(year.CoolMachDi());
    return e;
}

// The whole settings object is kept as `ref_`, but only its reference fields enter the
// calculation; the present side is read from the box texts. The locks start from the Fix flags,
// not from the Lock...Box fields.
EconomyForm::EconomyForm(const EconomySettings& s, const EconomyEnergies& e, float Bv_Totalyta, bool hasCooling,
                         char decimalSign)
    : ref_(s), e_(e), area_(Bv_Totalyta), hasCooling_(hasCooling), decimalSign_(decimalSign) {
    auto t = [&](float v) { return GeneralText(v, decimalSign); };
    price = {t(s.PriceHeat), t(s.PriceEl), t(s.PriceCool)};
    change = {t(s.PriceChangeHeat), t(s.PriceChangeEl), t(s.PriceChangeCool), t(s.PriceChangeMaint)};
    maintenance = t(s.MaintenanceCost);
    investment = t(s.Investment);
    interest = t(s.InterestRate);
    period = t(s.Period);
    commentPresent = s.CommentPresent;
    commentRef = s.CommentRef;
    lock = {s.FixRefPrices != 0, s.FixRefPriceChanges != 0, s.FixRefInterest != 0, s.FixRefPeriod != 0};
    // Store reads this box like the others, so the zero also reaches the stored cooling price
    // unless the text is changed.
    if (!hasCooling_) price[2] = "0";
    Calc();
}

std::optional<double> EconomyForm::number(const std::string& text) const {
    // The boxes take "," and "." alike as the decimal sign; no thousands sign.
    std::string t = text;
    for (char& c : t)
        if (c == ',') c = '.';
    return Global::LocaleNumber(t, ".", " ");
}

// All boxes are parsed before any result is written. If one fails, the present costs, their sum,
// the present value and the pay-back show "-", while the other result texts and `fig_` keep their
// earlier values, so `error` has to be tested before they are used.
void EconomyForm::Calc() {
    EconomyView& v = view_;
    v.error.clear();
    v.presentCooling = hasCooling_;
    v.refCooling = ref_.RefHasCooling != 0;
    auto t = [&](double x) { return GeneralText(static_cast<float>(x), decimalSign_); };
    auto f2 = [&](double x) { return FormatPattern(static_cast<float>(x), "0.00", decimalSign_); };

    // Every box as a number first: one that holds none stops the calculation.
    const std::pair<const std::string*, const char*> boxes[] = {
        {&price[0], "EnergyCost(0)"},      {&price[1], "EnergyCost(1)"},      {&price[2], "EnergyCost(2)"},
        {&change[0], "Energiprisökning(0)"}, {&change[1], "Energiprisökning(1)"}, {&change[2], "Energiprisökning(2)"},
        {&change[3], "Energiprisökning(3)"}, {&maintenance, "kostnadt"},        {&investment, "InvestCost"},
        {&interest, "Kalkylränta"},        {&period, "Kalkylperiod"}};
    double n[11];
    // The order of `boxes` fixes the indices of `n` used below: 0-2 prices, 3-6 price changes, 7
    // maintenance, 8 investment, 9 interest, 10 period. The first box without a number is the one
    // reported.
    for (int i = 0; i < 11; ++i) {
        const auto x = number(*boxes[i].first);
        if (!x) {
            v.error = boxes[i].second;
            v.cost = {"-", "-", "-"};
            v.sumCost = v.presentValue = "-";
            v.payOff = "-";
            return;
        }
        n[i] = static_cast<float>(*x);  // the window holds Singles
    }
    const double pPrice[3] = {n[0], n[1], n[2]};
    const double pChange[4] = {n[3], n[4], n[5], n[6]};
    const double maint = n[7], invest = n[8], r = n[9], years = n[10];

    // Reference object: its own values where locked, else the present ones.
    const double rPrice[3] = {lock[0] ? ref_.RefPriceHeat : pPrice[0], lock[0] ? ref_.RefPriceEl : pPrice[1],
                              lock[0] ? ref_.RefPriceCool : pPrice[2]};
    // A price followed from the present side is shown with two decimals, a locked one in full.
    // Only the text differs; the cost below uses the unrounded price.
    for (int k = 0; k < 3; ++k) v.refPrice[k] = lock[0] ? t(rPrice[k]) : f2(rPrice[k]);
    const double rEnergy[3] = {ref_.RefEnergyHeat, ref_.RefEnergyEl, ref_.RefEnergyCool};
    double rCost[4];
    for (int k = 0; k < 3; ++k) {
        // MWh × kr/kWh × 1000 gives kronor. Passing through float before cutting keeps a product
        // just under a whole krona from losing one: 10 MWh at 0.7 (held as 0.69999999) gives
        // 6999.9999, which becomes 7000 as a float, where a direct cut would give 6999.
        rCost[k] = std::trunc(static_cast<double>(static_cast<float>(rEnergy[k] * rPrice[k] * 1000.0)));
        v.refEnergy[k] = t(rEnergy[k]);
    }
    rCost[3] = std::trunc(static_cast<double>(ref_.RefMaintenanceCost));
    double rSum = 0;
    for (int k = 0; k < 4; ++k) {
        v.refCost[k] = t(rCost[k]);
        rSum += rCost[k];
    }
    v.refSum = t(rSum);
    // Interest and period have separate locks, so the reference may use its own interest over the
    // present side's period.
    const double rr = lock[2] ? ref_.RefInterestRate : r;
    const double rn = lock[3] ? ref_.RefPeriod : years;
    v.refInterest = t(rr);
    v.refPeriod = t(rn);
    const double ownChange[4] = {ref_.RefPriceChangeHeat, ref_.RefPriceChangeEl, ref_.RefPriceChangeCool,
                                 ref_.RefPriceChangeMaint};
    double rPV = 0;
    for (int k = 0; k < 4; ++k) {
        // One lock governs all four price changes, maintenance included.
        const double pk = lock[1] ? ownChange[k] : pChange[k];
        v.refChange[k] = t(pk);
        rPV += economy::PresentValue(static_cast<float>(rCost[k]), static_cast<float>(rr), static_cast<float>(pk),
                                     static_cast<float>(rn));
    }
    v.refPresentValue = t(rPV);
    v.refInvestment = t(ref_.RefInvestment);
    const double rTotal = rPV + ref_.RefInvestment;
    v.refTotal = t(rTotal);

    // Present object from the last calculation's bought energies.
    const double A = area_;
    const double heatWh = e_.heat * A, elWh = e_.el * A;
    // Dividing Wh by 10000, cutting and dividing by 100 gives MWh cut to two decimals: 123456789
    // Wh becomes 12345, then 123.45 MWh.
    const double coolMWh = hasCooling_ ? std::trunc(e_.coolMachine * A / 10000.0) / 100.0 : 0.0;
    v.energy = {t(std::trunc(heatWh / 10000.0) / 100.0), t(std::trunc(elWh / 10000.0) / 100.0), t(coolMWh)};
    // Heat and electricity are priced from the uncut energy, cooling from the cut MWh that is
    // shown. At 0.5 kr/kWh, 123456789 Wh costs 61728 kr as heat but 61725 kr as cooling.
    // TakeOverAsReference relies on this difference.
    const double pCost[3] = {std::trunc(heatWh / 1000.0 * pPrice[0]), std::trunc(elWh / 1000.0 * pPrice[1]),
                             std::trunc(coolMWh * 1000.0 * pPrice[2])};
    for (int k = 0; k < 3; ++k) v.cost[k] = t(pCost[k]);
    const double yearly[4] = {pCost[0], pCost[1], pCost[2], maint};
    double pSum = 0, pPV = 0;
    // `yearly` and `pChange` share the order heat, electricity, cooling, maintenance, so each cost
    // is discounted with its own price change.
    for (int k = 0; k < 4; ++k) {
        pSum += yearly[k];
        pPV += economy::PresentValue(static_cast<float>(yearly[k]), static_cast<float>(r),
                                     static_cast<float>(pChange[k]), static_cast<float>(years));
    }
    v.sumCost = t(pSum);
    v.presentValue = t(pPV);
    const double pTotal = pPV + invest;
    v.totalPresentValue = t(pTotal);

    // Reference minus present, and the pay-back of the extra investment.
    const double dYear = rSum - pSum;
    const double dInvest = ref_.RefInvestment - invest;
    v.diffOpCost = t(dYear);
    v.diffPresentValue = t(rPV - pPV);
    v.diffInvestment = t(dInvest);
    v.diffTotal = t(rTotal - pTotal);
    // An extra investment of 100000 kr that saves 30000 kr a year gives 3.333, cut to 3.3 years.
    // Without a yearly saving above 0.01 kr there is nothing to divide by, and "-" is shown.
    v.payOff = dYear > 0.01 ? t(std::trunc(-dInvest / dYear * 10.0) / 10.0) : "-";
    // The values follow the member order of `Figures`, present side first, and are not rounded to
    // the shown texts.
    fig_ = {pSum, pPV, pTotal, invest, rSum, rPV, rTotal, ref_.RefInvestment};
}

// The first Calc checks the boxes and refreshes the cost texts read back below; with a bad box the
// reference stays untouched. The locks are not changed, so an unlocked group still follows the
// present boxes afterwards. The last Calc shows the new reference.
void EconomyForm::TakeOverAsReference() {
    Calc();
    if (!view_.error.empty()) return;
    auto num = [&](const std::string& s) { return static_cast<float>(number(s).value_or(0)); };
    const double A = area_;
    // Heat and electricity are stored uncut, because the present side prices them uncut: 123456789
    // Wh becomes 123.456789 MWh, which at 0.5 kr/kWh gives 61728 kr on both sides.
    ref_.RefEnergyHeat = static_cast<float>(e_.heat * A / 1000000.0);
    ref_.RefEnergyEl = static_cast<float>(e_.el * A / 1000000.0);
    // The cooling the present side prices (its shown MWh), so that the new
    // reference equals the present object.
    ref_.RefEnergyCool = hasCooling_ ? static_cast<float>(std::trunc(e_.coolMachine * A / 10000.0) / 100.0) : 0.0f;
    // The flag follows the cut energy, so cooling below 0.01 MWh counts as no cooling even when
    // the present object has it.
    ref_.RefHasCooling = ref_.RefEnergyCool != 0 ? 1 : 0;
    ref_.RefPriceHeat = num(price[0]);
    ref_.RefPriceEl = num(price[1]);
    ref_.RefPriceCool = hasCooling_ ? num(price[2]) : 0.0f;
    ref_.RefPriceChangeHeat = num(change[0]);
    ref_.RefPriceChangeEl = num(change[1]);
    ref_.RefPriceChangeCool = hasCooling_ ? num(change[2]) : 0.0f;
    ref_.RefPriceChangeMaint = num(change[3]);
    ref_.RefCostHeat = num(view_.cost[0]);
    ref_.RefCostEl = num(view_.cost[1]);
    ref_.RefCostCool = hasCooling_ ? num(view_.cost[2]) : 0.0f;
    ref_.RefMaintenanceCost = num(maintenance);
    ref_.RefInvestment = num(investment);
    ref_.RefInterestRate = num(interest);
    ref_.RefPeriod = num(period);
    commentRef = commentPresent;
    Calc();
}

// Starting from `ref_` carries the reference values along, its investment included. Work is done
// on a copy, so a bad box returns nothing and leaves the form as it was. `badBox` may be null and
// is written only on failure.
std::optional<EconomySettings> EconomyForm::Store(std::string* badBox) const {
    EconomySettings s = ref_;
    // `targets`, `texts` and `names` are matched by index; a box added or moved in one must be
    // changed in the other two and in the loop count.
    float* targets[] = {&s.PriceHeat,       &s.PriceEl,         &s.PriceCool,  &s.PriceChangeHeat,
                        &s.PriceChangeEl,   &s.PriceChangeCool, &s.PriceChangeMaint, &s.MaintenanceCost,
                        &s.Investment,      &s.InterestRate,    &s.Period};
    const std::string* texts[] = {&price[0],  &price[1],  &price[2],   &change[0],   &change[1], &change[2],
                                  &change[3], &maintenance, &investment, &interest, &period};
    const char* names[] = {"EnergyCost(0)", "EnergyCost(1)", "EnergyCost(2)", "Energiprisökning(0)",
                           "Energiprisökning(1)", "Energiprisökning(2)", "Energiprisökning(3)", "kostnadt",
                           "InvestCost", "Kalkylränta", "Kalkylperiod"};
    for (int i = 0; i < 11; ++i) {
        const auto v = number(*texts[i]);
        if (!v) {
            if (badBox) *badBox = names[i];
            return std::nullopt;
        }
        *targets[i] = static_cast<float>(*v);
    }
    s.CommentPresent = commentPresent;
    s.CommentRef = commentRef;
    // Both flags of a pair come from the same lock and so agree, although ApplyEconomySettings
    // writes them to different records.
    s.FixRefPrices = s.LockPricesBox = lock[0] ? 1 : 0;
    s.FixRefPriceChanges = s.LockChangesBox = lock[1] ? 1 : 0;
    s.FixRefInterest = s.LockInterestBox = lock[2] ? 1 : 0;
    s.FixRefPeriod = s.LockPeriodBox = lock[3] ? 1 : 0;
    return s;
}

namespace {

// With "." as the sign, "12.50" has two decimals and "120" none. Every character after the sign
// counts, digit or not.
int DecimalsOf(const SubStringArg& a, int places, char sign) {
    if (!a.isText) return a.isWhole ? 0 : places;
    const auto at = a.text.find(sign);
    return at == std::string::npos ? 0 : static_cast<int>(a.text.size() - at - 1);
}

// The sign is exchanged for a point because the text is parsed by a reader of point decimals.
double NumberOf(const SubStringArg& a, char sign) {
    if (!a.isText) return a.number;
    std::string t = a.text;
    if (sign != '.')
        for (char& c : t)
            if (c == sign) c = '.';
    return Global::ValDot(t);
}

}  // namespace

// "12.5" minus "3.25" takes two decimals from the second text and gives 9.25.
std::string SubString(const SubStringArg& a, const SubStringArg& b, int places, char decimalSign) {
    // The absolute value turns a negative `places` into a usable count when both arguments are
    // non-whole numbers: -2 gives two decimals.
    const int d = std::abs(std::max(DecimalsOf(a, places, decimalSign), DecimalsOf(b, places, decimalSign)));
    const double diff = NumberOf(a, decimalSign) - NumberOf(b, decimalSign);
    // Above six decimals the fixed pattern is dropped for the general number text.
    if (d > 6) return GeneralText(diff, decimalSign);
    return FormatPattern(diff, DecimalsPattern(d), decimalSign);
}

// The Fix flags go to the case record, the Lock...Box flags to R18-R21 of the reference record.
// `RefPriceMaint` is not written. The numbered fields carry no meaning in their names, so the
// pairing here must match the one used for reading.
void ApplyEconomySettings(const EconomySettings& s, EconomyInput& economy) {
    EconomyCase& c = economy.Pv_EkonomiCase;
    EconomyReference& r = economy.Pv_EkonomiRef;
    c.EnergyCost1 = s.PriceHeat;
    c.EnergyCost2 = s.PriceEl;
    c.EnergyCost3 = s.PriceCool;
    c.PriceIncrease1 = s.PriceChangeHeat;
    c.PriceIncrease2 = s.PriceChangeEl;
    c.PriceIncrease3 = s.PriceChangeCool;
    c.PriceIncrease4 = s.PriceChangeMaint;
    c.Cost = s.MaintenanceCost;
    c.InvestCost = s.Investment;
    c.Rate = s.InterestRate;
    c.Period = s.Period;
    c.PriceFixed = s.FixRefPrices;
    c.IncreaseFixed = s.FixRefPriceChanges;
    c.RateFixed = s.FixRefInterest;
    c.PeriodFixed = s.FixRefPeriod;
    c.Comment = s.CommentPresent;
    r.R01 = s.RefHasCooling;
    r.R02 = s.RefEnergyHeat;
    r.R03 = s.RefEnergyEl;
    r.R04 = s.RefEnergyCool;
    r.R05 = s.RefPriceHeat;
    r.R06 = s.RefPriceEl;
    r.R07 = s.RefPriceCool;
    r.R08 = s.RefPriceChangeHeat;
    r.R09 = s.RefPriceChangeEl;
    r.R10 = s.RefPriceChangeCool;
    r.R11 = s.RefPriceChangeMaint;
    r.R12 = s.RefCostHeat;
    r.R13 = s.RefCostEl;
    r.R14 = s.RefCostCool;
    r.R15 = s.RefMaintenanceCost;
    r.R16 = s.RefInterestRate;
    r.R17 = s.RefPeriod;
    r.R18 = s.LockPricesBox;
    r.R19 = s.LockChangesBox;
    r.R20 = s.LockInterestBox;
    r.R21 = s.LockPeriodBox;
    r.R22 = s.CommentRef;
    r.RefInvestment = s.RefInvestment;
}

}  // namespace kd7
