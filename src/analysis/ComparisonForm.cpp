/*
 * Holds a working comparison of five alternatives and turns it into texts and visibilities for a
 * window. Each editing method changes `calk` or `central` and ends in Refresh, which spreads the
 * central and shared values, recalculates and rebuilds `view_`. The chart and the copied text read
 * what the last Refresh left. Since `calk` and `central` are public, a caller that changes them
 * directly must call Refresh before using the view or the chart.
 */
#include "analysis/ComparisonForm.h"

#include "analysis/EconomyForm.h"
#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace kd7 {

TakeOverSource TakeOverSourceOf(const KD7module& p) {
    TakeOverSource src;
    const EconomyEnergies e = EconomyEnergiesOf(p.results.YearResultSet);
    src.heatNet = e.heat;
    src.el = e.el;
    src.coolMachine = e.coolMachine;
    src.Bv_Totalyta = p.building.Bv_Totalyta;
    const auto& supply = p.supply.EnergySupply;
    // Units are numbered from 1. A missing one is skipped, so a position in `src.units` need not
    // match the unit's number.
    for (int u = 1; u <= supply.NrOfUnits; ++u)
        if (auto unit = supply.Unit(u)) src.units.push_back({unit->Sort, unit->Price.Value(), supply.Energy(0, 0, 3, u)});
    return src;
}

const char* AltFieldName(AltField f) {
    // Indexed by the value of AltField, so the order must follow the enum exactly; a new field
    // also needs kAltFields raised and a row in kFields.
    static const char* const names[kAltFields] = {
        "energivh",  "EnergyCostH",       "EnergiprisökningH", "kostnadh",          "energivE",   "EnergyCostE",
        "EnergiprisökningE", "kostnadE", "energivC",  "EnergyCostC",       "EnergiprisökningC", "kostnadC",
        "EnergiprisökningF", "kostnadt", "Kalkylränta", "Kalkylperiod", "InvestCost"};
    return names[static_cast<int>(f)];
}

namespace {

using Get = float (MultiCalkyl::*)(int) const;
using Set = void (MultiCalkyl::*)(int, float);
// Getter and setter share one overloaded name in MultiCalkyl; the two member types select the
// right overload for each.
struct Accessor {
    Get get;
    Set set;
};
// Lets Enter, Store and Refresh reach a field by its AltField value. A row out of order would
// silently read and write another field.
const Accessor kFields[kAltFields] = {
    {&MultiCalkyl::energivh, &MultiCalkyl::energivh},
    {&MultiCalkyl::EnergyCostH, &MultiCalkyl::EnergyCostH},
    {&MultiCalkyl::EnergiprisökningH, &MultiCalkyl::EnergiprisökningH},
    {&MultiCalkyl::kostnadh, &MultiCalkyl::kostnadh},
    {&MultiCalkyl::energivE, &MultiCalkyl::energivE},
    {&MultiCalkyl::EnergyCostE, &MultiCalkyl::EnergyCostE},
    {&MultiCalkyl::EnergiprisökningE, &MultiCalkyl::EnergiprisökningE},
    {&MultiCalkyl::kostnadE, &MultiCalkyl::kostnadE},
    {&MultiCalkyl::energivC, &MultiCalkyl::energivC},
    {&MultiCalkyl::EnergyCostC, &MultiCalkyl::EnergyCostC},
    {&MultiCalkyl::EnergiprisökningC, &MultiCalkyl::EnergiprisökningC},
    {&MultiCalkyl::kostnadC, &MultiCalkyl::kostnadC},
    {&MultiCalkyl::EnergiprisökningF, &MultiCalkyl::EnergiprisökningF},
    {&MultiCalkyl::kostnadt, &MultiCalkyl::kostnadt},
    {&MultiCalkyl::Kalkylränta, &MultiCalkyl::Kalkylränta},
    {&MultiCalkyl::Kalkylperiod, &MultiCalkyl::Kalkylperiod},
    {&MultiCalkyl::InvestCost, &MultiCalkyl::InvestCost},
};

// MWh a year of Wh per m²: cut to whole kWh first.
float MWh(double whPerM2, float area) {
    // 12345.6 Wh/m² on 100 m² is 1234.56 kWh, which is cut to 1234 kWh and returned as 1.234 MWh.
    return static_cast<float>(std::floor(static_cast<double>(area) * whPerM2 / 1000.0) / 1000.0);
}

std::string Letter(int i) { return std::string(1, static_cast<char>('A' + i)); }

}  // namespace

// The closing Refresh makes the view valid from the start. With `CostSame` 1 it also replaces the
// copied energy prices by the central ones at once.
ComparisonForm::ComparisonForm(const MultiCalkyl& stored, const CentralPrices& c, Texts texts, char decimalSign)
    : central(c), texts_(std::move(texts)), decimalSign_(decimalSign) {
    calk.SetEqual(stored);
    Refresh();
}

float ComparisonForm::number(const std::string& t) const {
    // The boxes read "," and "." alike; an empty box is 0.
    std::string s = t;
    for (char& ch : s)
        if (ch == ',') ch = '.';
    return static_cast<float>(Global::ValDot(s));
}

// The typed value is stored first, then the row's own step runs on it, and Refresh comes last.
// While `CostSame` is 1, Refresh puts the central prices back over a typed energy price.
void ComparisonForm::Enter(AltField f, int i, const std::string& t) {
    if (i < 0 || i > 4) return;
    const float v = number(t);
    (calk.*kFields[static_cast<int>(f)].set)(i, v);
    // A typed cost puts the marker kCostTyped in the energy field, after saving the energy for
    // Back. The test keeps a second typed cost from saving the marker itself: with energy 12, the
    // first cost saves 12, the second finds the marker and 12 stays saved.
    auto unset = [&](float (MultiCalkyl::*get)(int) const, void (MultiCalkyl::*set)(int, float), float& saved) {
        if ((calk.*get)(i) != MultiCalkyl::kCostTyped) saved = (calk.*get)(i);
        (calk.*set)(i, MultiCalkyl::kCostTyped);
    };
    switch (f) {
        case AltField::EnergyCostH:
            if (calk.EqualEnergyprice != 0) calk.SetSameEnergyCost(i);
            break;
        case AltField::EnergyCostE:
        case AltField::EnergyCostC:
            calk.SetSameEnergyCost(i);
            break;
        case AltField::EnergiprisökningH:
        case AltField::EnergiprisökningE:
        case AltField::EnergiprisökningC:
        case AltField::EnergiprisökningF:
            calk.SetSameEqualRealPriceAlternation(i);
            break;
        case AltField::kostnadh:
            unset(&MultiCalkyl::energivh, &MultiCalkyl::energivh, SavedEnergy[i].Heat);
            break;
        case AltField::kostnadE:
            unset(&MultiCalkyl::energivE, &MultiCalkyl::energivE, SavedEnergy[i].El);
            break;
        case AltField::kostnadC:
            unset(&MultiCalkyl::energivC, &MultiCalkyl::energivC, SavedEnergy[i].Cool);
            break;
        // The other fields need only the stored value; Refresh itself applies a shared period or
        // interest rate.
        default:
            break;
    }
    Refresh();
}

// Refresh still applies central and shared values afterwards, so a stored price or period can be
// replaced there.
void ComparisonForm::Store(AltField f, int i, const std::string& t) {
    if (i < 0 || i > 4) return;
    (calk.*kFields[static_cast<int>(f)].set)(i, number(t));
    Refresh();
}

// Writing an energy over the marker kCostTyped makes Refresh show the carrier's energy and price
// boxes again. The saved energy is 0 until Enter has taken a typed cost for that carrier and
// column. A kind other than 0 or 1 counts as cooling.
void ComparisonForm::Back(int kind, int i) {
    if (i < 0 || i > 4) return;
    if (kind == 0) calk.energivh(i, SavedEnergy[i].Heat);
    else if (kind == 1) calk.energivE(i, SavedEnergy[i].El);
    else calk.energivC(i, SavedEnergy[i].Cool);
    Refresh();
}

void ComparisonForm::SetReference(int i) {
    if (i < 0 || i > 4) return;
    calk.RefAlternative = static_cast<std::int16_t>(i);
    Refresh();
}

void ComparisonForm::SetDescript(int i, const std::string& t) {
    if (i < 0 || i > 4) return;
    calk.Descript(i, t);
    Refresh();
}

void ComparisonForm::SetOptions(int nrOfSim, int graphView, int fetch, bool equalPrice, bool equalChange,
                                bool equalPeriod, bool equalRent) {
    calk.NrOfSim = static_cast<std::int16_t>(std::clamp(nrOfSim, 1, 5));
    calk.GraphView = static_cast<std::int16_t>(std::clamp(graphView, 0, 3));
    calk.FetchShoice = static_cast<std::int16_t>(std::clamp(fetch, 0, 1));
    // Keep these flags at exactly 1 or 0: Refresh tests the equal-price flag for non-zero, but
    // TakeOver compares it with 1.0f.
    calk.EqualEnergyprice = equalPrice ? 1.0f : 0.0f;
    calk.EqualRealPriceAlternation = equalChange ? 1.0f : 0.0f;
    calk.EqualPeriod = equalPeriod ? 1.0f : 0.0f;
    calk.EqualRent = equalRent ? 1.0f : 0.0f;
    Refresh();
}

void ComparisonForm::TakeCentralPrices(const CentralPrices& prices) {
    central = prices;
    // All five columns are filled, also those beyond `NrOfSim`, so an alternative shown later
    // already has these prices.
    for (int i = 0; i <= 4; ++i) {
        calk.EnergyCostH(i, prices.EnergyCostHeat);
        calk.EnergyCostE(i, prices.EnergyCostElectr);
        calk.EnergyCostC(i, prices.EnergyCostCool);
    }
    Refresh();
}

void ComparisonForm::TakeOver(int i, const TakeOverSource& src) {
    if (i < 0 || i > 4) return;
    // Clears what an earlier take-over left, a unit price or the mark -1; only the branches for
    // heating units below set it again.
    calk.EnergyCostHPrim(i, 0);
    // With equal prices the price is read from another column: E for A to D, and A for E.
    // Otherwise the central price applies if `CostSame` is 1, and failing that the column keeps
    // its own.
    if (calk.EqualEnergyprice == 1.0f) calk.EnergyCostH(i, calk.EnergyCostH(i == 4 ? 0 : 4));
    else if (central.CostSame == 1) calk.EnergyCostH(i, central.EnergyCostHeat);
    const float area = src.Bv_Totalyta;
    calk.energivE(i, MWh(src.el, area));
    calk.energivC(i, MWh(src.coolMachine, area));
    // Choice 0 takes the building's net heat, choice 1 what the heating units used. Electricity
    // and cooling are taken the same way for both.
    if (calk.FetchShoice == 0) {
        calk.energivh(i, MWh(src.heatNet, area));
    } else if (calk.FetchShoice == 1) {
        if (src.units.size() > 1) {
            // Several units: the heat row carries their yearly cost itself.
            float sum = 0;
            // Units of 10000 at 0.8 and 4000 at 0.5 give 8000 + 2000 = 10000 kr. That sum goes
            // into the energy field with price 1, and -1 tells Refresh to hide the heat boxes.
            for (const HeatUnitYear& u : src.units) sum += u.price * u.energy;
            calk.energivh(i, static_cast<float>(Global::ValDot(FormatPattern(sum, "0"))));
            calk.EnergyCostH(i, 1);
            calk.EnergyCostHPrim(i, -1);
            // Both must be off before Refresh: `CostSame` 1 would overwrite the price 1 and clear
            // the mark -1, and equal prices would share column A's price.
            calk.EqualEnergyprice = 0;
            central.CostSame = 0;
        } else {
            // Without units a zero year stands in, so the column gets no heat energy.
            const HeatUnitYear u = src.units.empty() ? HeatUnitYear{} : src.units.front();
            std::string sort = u.Sort;
            for (char& c : sort) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            float e = u.energy;
            // Energy units are brought to MWh, so 25000 kWh becomes 25. Any other counting unit
            // keeps its amount, and its price goes into `EnergyCostHPrim`, which Refresh shows in
            // place of the heat price when it is above 0.
            if (sort == "wh") e = u.energy / 1000000.0f;
            else if (sort == "kwh") e = u.energy / 1000.0f;
            else if (sort == "mwh") e = u.energy;
            else if (sort == "gwh") e = u.energy * 1000.0f;
            else {
                calk.EnergyCostHPrim(i, u.price);
                calk.EqualEnergyprice = 0;
                central.CostSame = 0;
            }
            calk.energivh(i, e);
            central.EnergyCostHeat = calk.EnergyCostH(i);
        }
    }
    Refresh();
}

// The order matters: central prices go in first, so that the sharing from column A starts from
// them, and Calc must see the final inputs before the view reads its results.
void ComparisonForm::Refresh() {
    if (central.CostSame == 1)
        for (int i = 0; i <= 4; ++i) {
            calk.EnergyCostH(i, central.EnergyCostHeat);
            calk.EnergyCostHPrim(i, 0);
            calk.EnergyCostE(i, central.EnergyCostElectr);
            calk.EnergyCostC(i, central.EnergyCostCool);
        }
    if (calk.EqualPeriod != 0) calk.SetSameEqualPeriod(0);
    if (calk.EqualRent != 0) calk.SetSameEqualRänta(0);
    if (calk.EqualRealPriceAlternation != 0) calk.SetSameEqualRealPriceAlternation(0);
    if (calk.EqualEnergyprice != 0) calk.SetSameEnergyCost(0);
    calk.Calc();

    ComparisonView& v = view_;
    // The stored values are limited for the view only; `calk` keeps what it had.
    const int n = std::clamp<int>(calk.NrOfSim, 1, 5);
    const int ref = std::clamp<int>(calk.RefAlternative, 0, 4);
    v.compareRows = n > 1;
    v.graphView = calk.GraphView >= 0 && calk.GraphView <= 3 ? calk.GraphView : 3;
    v.equalPriceBoxEnabled = central.CostSame != 1;
    auto t = [&](float x) { return GeneralText(x, decimalSign_); };
    auto f2 = [&](float x) { return FormatPattern(x, "0.00", decimalSign_); };
    bool allMulti = true, anyUnitPrice = false;
    for (int i = 0; i <= 4; ++i) {
        ComparisonColumn& c = v.col[i];
        c.visible = i < n;
        c.Descript = calk.Descript(i);
        for (int k = 0; k < kAltFields; ++k) {
            c.box[k] = t((calk.*kFields[k].get)(i));
            c.boxVisible[k] = c.visible;
        }
        // -1 marks a heat row that carries the yearly cost of several units; a value above 0 is a
        // price per counting unit.
        const bool multi = calk.EnergyCostHPrim(i) == -1;
        if (c.visible) {
            allMulti = allMulti && multi;
            anyUnitPrice = anyUnitPrice || calk.EnergyCostHPrim(i) > 0;
        }
        // The marker in an energy field hides that carrier's energy and price boxes and turns on
        // its back button. For heat, the several-units mark hides the boxes too, but without a
        // back button.
        c.heatShown = calk.energivh(i) != MultiCalkyl::kCostTyped && !multi;
        c.elShown = calk.energivE(i) != MultiCalkyl::kCostTyped;
        c.coolShown = calk.energivC(i) != MultiCalkyl::kCostTyped;
        c.BackH = calk.energivh(i) == MultiCalkyl::kCostTyped;
        c.BackE = calk.energivE(i) == MultiCalkyl::kCostTyped;
        c.BackC = calk.energivC(i) == MultiCalkyl::kCostTyped;
        // Only the text is replaced; `EnergyCostH` in `calk` keeps its value.
        if (calk.EnergyCostHPrim(i) > 0) c.box[static_cast<int>(AltField::EnergyCostH)] = t(calk.EnergyCostHPrim(i));
        // Despite the name, `shown` true makes the box visible, provided the column is visible.
        // Calls below override the default set in the loop above.
        auto hide = [&](AltField f, bool shown) { c.boxVisible[static_cast<int>(f)] = c.visible && shown; };
        hide(AltField::energivh, c.heatShown);
        // A shared value is edited in column A alone, so the other columns hide their box while
        // the option is on.
        hide(AltField::EnergyCostH, c.heatShown && (i == 0 || calk.EqualEnergyprice == 0));
        hide(AltField::energivE, c.elShown);
        hide(AltField::EnergyCostE, c.elShown && (i == 0 || calk.EqualEnergyprice == 0));
        hide(AltField::energivC, c.coolShown);
        hide(AltField::EnergyCostC, c.coolShown && (i == 0 || calk.EqualEnergyprice == 0));
        const bool ownChange = i == 0 || calk.EqualRealPriceAlternation == 0;
        for (AltField f : {AltField::EnergiprisökningH, AltField::EnergiprisökningE, AltField::EnergiprisökningC,
                           AltField::EnergiprisökningF})
            hide(f, ownChange);
        hide(AltField::Kalkylperiod, i == 0 || calk.EqualPeriod == 0);
        hide(AltField::Kalkylränta, i == 0 || calk.EqualRent == 0);
        c.pricesEnabled = central.CostSame != 1;
        c.summakostnad = f2(calk.kostnadSumma(i));
        c.nuvärde = f2(calk.nuvärdeSumma(i));
        c.NuvärdeTotalt = f2(calk.totalkostnad(i));
        c.RefkostnadDrift = f2(calk.diffKostnad(i));
        c.RefkostnadNuDrift = f2(calk.diffNuvärde(i));
        c.RefkostnadInvest = f2(calk.diffInvest(i));
        c.Refkostnad = f2(calk.diffTotal(i));
        // The reference, and an alternative that costs the same to run, has
        // no pay-off time of its own.
        const float yearly = calk.diffKostnad(i);
        // A yearly difference within 0.001 kr counts as equal, so 0.0005 gives a dash. The negated
        // test also catches NaN.
        c.PayOff = i == ref || !(yearly > 0.001f || yearly < -0.001f)
                       ? "–"
                       : FormatPattern(calk.PayOffTime(i), "0.0", decimalSign_);
        if (i == ref) {
            c.SetReference = Letter(i) + " (" + text(7122) + ")";
            c.Destcsk = text(7122);
            c.diffVisible = false;
        } else {
            c.SetReference = Letter(i);
            c.Destcsk = Letter(i) + " - " + Letter(ref);
            c.diffVisible = true;
        }
    }
    // One unit label serves all columns. It is blanked when every visible column carries a summed
    // cost, or when at least one is priced per counting unit. If A is summed and B is ordinary,
    // "MWh" stays.
    const bool blank = allMulti || anyUnitPrice;
    v.heatUnit = blank ? "" : "MWh";
    v.heatPriceUnit = blank ? "" : "kr/kWh";
}

// Series names and row values must keep the same order and count. View 1 adds the four running
// present values into one figure, view 2 splits them, and every other view uses the yearly costs;
// the investment comes last in each.
ChartTable ComparisonForm::DrawChart(const std::string& lastSeries) const {
    ChartTable c;
    const int gv = view_.graphView;
    if (gv == 1) c.series = {text(5621), lastSeries};
    else c.series = {text(722), text(715), text(713), text(712), lastSeries};
    const int n = std::clamp<int>(calk.NrOfSim, 1, 5);
    for (int i = 0; i < n; ++i) {
        std::string name = calk.Descript(i);
        // A lone alternative is labelled by the kind of diagram, texts 3660 to 3662 for views 1 to
        // 3, unless its description is a number, which is kept.
        if (n == 1 && gv >= 1 && gv <= 3) {
            std::string probe = name;
            const bool isNumber = !probe.empty() && Global::LocaleNumber(probe, ".", ",").has_value();
            if (!isNumber) name = text(3659 + gv);
        }
        c.rows.push_back(name);
        if (gv == 1)
            c.values.push_back({calk.nuvärdeE(i) + calk.nuvärdeh(i) + calk.nuvärdeC(i) + calk.nuvärdet(i),
                                calk.InvestCost(i)});
        else if (gv == 2)
            c.values.push_back({calk.nuvärdeh(i), calk.nuvärdeE(i), calk.nuvärdeC(i), calk.nuvärdet(i),
                                calk.InvestCost(i)});
        else
            c.values.push_back({calk.kostnadh(i), calk.kostnadE(i), calk.kostnadC(i), calk.kostnadt(i),
                                calk.InvestCost(i)});
    }
    return c;
}

std::string ComparisonForm::StringOfCalc() const {
    std::string s = text(983);
    const int n = std::clamp<int>(calk.NrOfSim, 1, 5);
    for (int k = 0; k < n; ++k) s += "\t" + calk.Descript(k);
    s += "\t" + text(2491) + "\r";
    return s;
}

}  // namespace kd7
