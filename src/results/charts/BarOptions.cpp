/*
 * Holds the bar options as an editable copy: the constructor fills it from the settings and the
 * stored names, the setters change only the copy, and Apply checks it and writes it back. Names
 * live twice, in the working list `names_` and in `barList_`, which covers just the bars now
 * chosen; an edit goes to both. Automatic axis rows mirror the ranges kept in `energyChart_` and
 * `powerChart_`, which SetChartAxis replaces. Labels and help texts are built on request from the
 * current choices.
 */
#include "results/charts/BarOptions.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "platform/Numerics.h"
#include "results/ResultUnits.h"
#include "results/StoredResultSets.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr const char* kDigitString = "1.21432312323133100000000000000000000";
constexpr const char* kDigitString2 = "129.330000000000000000000000000000000000";

// The first n characters of s (n below 0 gives none).
std::string Left(std::string_view s, double n) {
    const long k = std::lround(RoundHalfEven(n));
    if (k <= 0) return {};
    return std::string(s.substr(0, std::min<std::size_t>(s.size(), static_cast<std::size_t>(k))));
}

// A count typed into a box, as a whole number; the counts the result
// formats can show, so a huge number cannot overflow the setting.
int Count(std::string text) {
    const double v = Global::ValDot(text);
    // Not-a-number would pass through the clamp and make the cast undefined. An infinite value
    // also gives 0 here, while 99 is held at 30 and -4 at 0.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(RoundHalfEven(v), 0.0, 30.0));
}

}  // namespace

std::string BasicStr(double value) {
    const std::string t = GeneralText(value, '.');
    return value >= 0 ? " " + t : t;
}

BarOptions::BarOptions(const ProgramSettings& s, const StoredResultSets& results, BarAxisRange energyChart,
                       BarAxisRange powerChart, const TextTable& texts)
    : texts_(texts), energyChart_(energyChart), powerChart_(powerChart) {
    yearWord_ = texts.Strings(736);
    autoStoreName_ = s.StaplesPropAutoStoreName;
    stacked = s.StaplesPropStacking != 0;
    // Choices beyond the five, six and eight units are held at the nearest end, so a stored energy
    // unit of 9 becomes 7.
    primEnergySort = std::clamp<int>(s.PrimEnergySort, 0, 4);
    powerSort = std::clamp<int>(s.StaplesPropPSort, 0, PowerUnits() - 1);
    energySort = std::clamp<int>(s.StaplesPropESort, 0, EnergyUnits() - 1);

    maxBars = std::max<int>(1, s.StaplesPropMaxCol);
    // At least 21 places even when fewer bars are allowed, so the next loop can fill places 0 to
    // 11 without a size check; 12 to 20 stay blank.
    names_.assign(std::max(kNamedBars, maxBars), std::string());
    for (int i = 1; i <= 12; ++i) names_[i - 1] = results.Staplename(i);
    // Bars past the working list's own places get a plain numbered name.
    for (int p = kNamedBars; p < static_cast<int>(names_.size()); ++p)
        names_[p] = Text(9300) + " " + std::to_string(p + 1);

    // One signed number holds both kinds: positive counts decimals, negative counts digits. -3
    // selects option 2 with "3" in its box, and the other box keeps its "0".
    if (s.ResDecimals == 0) {
        digitOption = 0;
    } else if (s.ResDecimals > 0) {
        digitOption = 1;
        nrOfDecimal = std::to_string(s.ResDecimals);
    } else {
        digitOption = 2;
        nrOfDigit = std::to_string(-s.ResDecimals);
    }

    // The order matters: `maxBars` bounds `bars`, which in turn bounds the auto-store bar and the
    // length of `barList_`.
    bars = std::clamp<int>(s.StaplesPropNrOfCol, 1, maxBars);
    autoStoreBar = std::clamp<int>(s.StaplesPropAutoStoreInCol, 1, bars);
    barList_.assign(names_.begin(), names_.begin() + bars);
    autoStore = s.StaplesPropAutoStore != 0;
    internalElec = s.StaplesPropShowInternalElec != 0;
    compare = s.StaplesPropCompare != 0;

    FillAxis(power, s.StaplesPropPAuto == 1, powerChart, s.StaplesPropPMin, s.StaplesPropPMax, s.StaplesPropPLab,
             s.StaplesPropPTic);
    FillAxis(energy, s.StaplesPropEAuto == 1, energyChart, s.StaplesPropEMin, s.StaplesPropEMax, s.StaplesPropELab,
             s.StaplesPropETic);
    useEnergyCost = s.UseEnergyCost != 0;
    usePowerCost = s.UsePowerCost != 0;
    energyCostTable = s.UseEnergyCostTable != 0;
    powerCostTable = s.UsePowerCostTable != 0;
    ReloadCosts(s);
    bw = s.StaplesPropBW != 0;
    cool = s.StaplesPropCool != 0;
}

// An automatic row shows the chart's range with Basic's leading blank and ignores the stored
// limits; a fixed row shows the stored ones without the blank.
void BarOptions::FillAxis(BarAxisFields& f, bool autoOn, BarAxisRange chart, double min, double max, int lab,
                          int tic) {
    f.autoScale = autoOn;
    if (autoOn) {
        f.min = BasicStr(chart.minimum);
        f.max = BasicStr(chart.maximum);
        f.lab = BasicStr(chart.majorDivisions);
        f.tic = BasicStr(chart.minorDivisions);
    } else {
        f.min = GeneralText(min, '.');
        f.max = GeneralText(max, '.');
        f.lab = std::to_string(lab);
        f.tic = std::to_string(tic);
    }
}

std::string BarOptions::Text(int n) const { return texts_.Strings(n); }

std::string BarOptions::Word(int n, const char* builtIn) const {
    return TextOrDefault([this](int k) { return Text(k); }, n, builtIn);
}

void BarOptions::ChooseBar(int place) {
    if (place >= 0 && place < static_cast<int>(barList_.size())) named_ = place;
}

void BarOptions::TypeName(const std::string& text) {
    if (barList_.empty()) return;
    // Both lists take the text: NameBox reads `barList_`, while Apply stores from `names_`.
    barList_[named_] = text;
    names_[named_] = text;
}

bool BarOptions::SetBars(int n) {
    n = std::clamp(n, 1, maxBars);
    bars = n;
    if (autoStoreBar > n) autoStoreBar = n;
    const bool one = n == 1;
    // One bar forces auto-store on for bar 1; a later, larger count leaves it on.
    if (one) {
        autoStore = true;
        autoStoreBar = 1;
    }
    // Names in the list keep their places; new places take the working list's.
    std::vector<std::string> list(n);
    // A dropped bar's name survives in `names_`: going from 5 bars to 3 and back gives bars 4 and
    // 5 their typed names again. The constructor made `names_` at least `maxBars` long, so the
    // index stays inside it.
    for (int p = 0; p < n; ++p) list[p] = p < static_cast<int>(barList_.size()) ? barList_[p] : names_[p];
    barList_ = std::move(list);
    // NameBox and TypeName index with `named_` unchecked, so it must stay inside the shortened
    // list.
    if (named_ >= n) named_ = 0;
    return one;
}

void BarOptions::SetAuto(bool energyRow, bool on) {
    BarAxisFields& f = energyRow ? energy : power;
    f.autoScale = on;
    if (!on) return;  // the texts stay and become editable
    const BarAxisRange& r = energyRow ? energyChart_ : powerChart_;
    f.max = BasicStr(r.maximum);
    f.min = BasicStr(r.minimum);
    f.tic = BasicStr(r.minorDivisions);
    f.lab = BasicStr(r.majorDivisions);
}

void BarOptions::SetChartAxis(bool energyRow, BarAxisRange range) {
    (energyRow ? energyChart_ : powerChart_) = range;
    // The new range has to be stored before this, because SetAuto reads it from the member. A
    // fixed row keeps its texts and takes the range only once "Auto" is switched on.
    if ((energyRow ? energy : power).autoScale) SetAuto(energyRow, true);
}

std::string BarOptions::EnergyUnit(int index) const {
    return EnergyUnitText(ResultUnits{1, 0, area_, yearWord_}, index);
}

std::string BarOptions::PowerUnit(int index) const { return PowerUnitText(ResultUnits{1, 0, area_, yearWord_}, index); }

BarOptions::Labels BarOptions::CostLabels() const {
    const ResultUnits u{energySort, powerSort, area_, yearWord_};
    Labels l;
    // Each kind is covered while its cost is not used, `coverBoth` only while neither is. An
    // unused cost also makes the price and axis labels the same plain unit.
    l.coverEnergy = !useEnergyCost;
    l.coverPower = !usePowerCost;
    l.coverBoth = !useEnergyCost && !usePowerCost;
    if (useEnergyCost) {
        l.priceUnitEnergy = EnergyCostUnitText(u, energyCostSort, 5);
        l.axisUnitEnergy = EnergyPerM2Text(u, energyCostSort, 5);
    } else {
        l.priceUnitEnergy = l.axisUnitEnergy = EnergyUnit(energySort);
    }
    if (usePowerCost) {
        l.priceUnitPower = PowerCostUnitText(u, powerCostSort, 3);
        l.axisUnitPower = PowerPerM2Text(u, powerCostSort, 3);
    } else {
        l.priceUnitPower = l.axisUnitPower = PowerUnit(powerSort);
    }
    return l;
}

std::string BarOptions::HelpTitle() const { return Text(7046); }

std::string BarOptions::HelpText(int i) const {
    switch (i) {
    case 0: return Text(7044);
    case 1: return Text(7058);
    case 2: return Text(7050);
    case 3: return Text(7021);
    case 4: return Text(7056);
    case 5: return Text(7057);
    case 6: return Text(7103);
    case 7: return Text(7285);
    case 8: return Text(7286);
    case 14: return Text(7292);
    case 15: return Text(7293);
    case 16: return Text(7294);
    case 9: {
        const char cr = '\r';
        // Options 0, 1 and 2 pick texts 7295, 7296 and 7297; the clamp keeps any other value
        // within these three.
        return Text(7287) + cr + cr + Text(7295 + std::clamp(digitOption, 0, 2)) + cr + DigitsExample();
    }
    default: return Text(302);
    }
}

std::string BarOptions::DigitsExample() const {
    if (digitOption == 0) return " 1.214323123231331 => 1 , 124.33 =>124";
    if (digitOption == 1) {
        std::string box = nrOfDecimal;
        const double n = Global::ValDot(box);
        if (!(n > 0)) return "0-> 1.214323123231331 => 1 , 124.33 =>124";
        // The cut also counts the characters before the decimals, two for "1." and four for
        // "129.". With 2 decimals the pieces are "1.21" and "129.33"; further digits are dropped,
        // not rounded.
        return box + "-> 1.214323123231331 => " + Left(kDigitString, n + 2) + Word(13851, " and ") + "129.33 =>" +
               Left(kDigitString2, n + 4);
    }
    const double n = Global::ValDot(nrOfDigit);
    if (n == 0) return "0-> 1.214323123231331 => 0 , 129.33 =>0";
    // One and two digits need fixed lines, since cutting characters cannot turn 124.33 into 100 or
    // 120.
    if (n == 1) return "1-> 1.214323123231331 => 1 ,  124.33 =>100";
    if (n == 2) return "2-> 1.214323123231331 => 1.2 ,  124.33 =>120";
    if (n == 3) return "3-> 1.214323123231331 => 1.21 ,  124.33 =>124";
    if (n == 4) return "4-> 1.214323123231331 => 1.214 ,  124.33 =>124.3";
    // The one extra character is the decimal point: 5 digits give "1.2143" and "129.33". A
    // fraction, a negative number or more than 14 gets no example.
    if (n >= 5 && n <= 14 && n == std::floor(n))
        return nrOfDigit + "-> 1.214323123231331 => " + Left(kDigitString, n + 1) + Word(13851, " and ") + "129.33 =>" +
               Left(kDigitString2, n + 1);
    return {};
}

// Cost-use choices not yet applied are replaced by the settings' values; the two cost-table flags
// stay as they are.
void BarOptions::ReloadCosts(const ProgramSettings& s) {
    useEnergyCost = s.UseEnergyCost != 0;
    usePowerCost = s.UsePowerCost != 0;
    energyCostSort = s.EnergyCostSort;
    powerCostSort = s.PowerCostSort;
    auto str = [](float v) { return (v >= 0 ? " " : "") + GeneralText(v, '.'); };
    energyPrices = {str(s.EnergyCostHeat), str(s.EnergyCostElectr), str(s.EnergyCostCool)};
    powerPrices = {str(s.PowerCostHeat), str(s.PowerCostElectr), str(s.PowerCostCool)};
}

bool BarOptions::Apply(ProgramSettings& s, StoredResultSets& results, const NumericInputContext& ctx) const {
    // Every axis text first: a refused one stores nothing at all.
    // The question names the box by its row and column as the window shows them.
    const auto name = [this](int row, const char* rowName, int column, const char* columnName) {
        return FilledText(Word(13850, "%1 %2 value"), {Word(row, rowName), Word(column, columnName)});
    };
    struct Field {
        const std::string& text;
        std::string name;
    };
    // The order fixes what each entry of `v` means below: 0 to 3 are the limits, 4 to 7 the ticks.
    // Moving a row without its assignment would store a value in the wrong setting.
    const Field fields[8] = {{energy.min, name(7002, "Energy staples", 7004, "min")},
                             {energy.max, name(7002, "Energy staples", 7003, "max")},
                             {power.min, name(7001, "Power staples", 7004, "min")},
                             {power.max, name(7001, "Power staples", 7003, "max")},
                             {energy.tic, name(7002, "Energy staples", 7005, "nr of sub tic")},
                             {energy.lab, name(7002, "Energy staples", 7006, "nr of label tic")},
                             {power.tic, name(7001, "Power staples", 7005, "nr of sub tic")},
                             {power.lab, name(7001, "Power staples", 7006, "nr of label tic")}};
    double v[8];
    for (int k = 0; k < 8; ++k) {
        const std::optional<double> r = Global::DecimalSignQuestion(fields[k].text, fields[k].name, ctx);
        // No result, a cancelled question or a non-finite number ends here, before the first write
        // to the settings or the result sets.
        if (!r || *r == Global::kDecimalSignCancelled || !std::isfinite(*r)) return false;
        v[k] = *r;
    }
    // Whole-number settings: a typed value beyond their range is held at its edge.
    auto whole = [](double x) { return static_cast<std::int32_t>(std::clamp(RoundHalfEven(x), -2.0e9, 2.0e9)); };
    auto single = [](double x) { return static_cast<float>(std::clamp(x, -3.0e38, 3.0e38)); };

    // Stored before the auto-store bar, because the next line bounds that bar by the count just
    // written.
    s.StaplesPropNrOfCol = static_cast<std::int16_t>(std::clamp(bars, 1, std::max<int>(1, s.StaplesPropMaxCol)));
    s.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(std::clamp<int>(autoStoreBar, 1, s.StaplesPropNrOfCol));
    s.StaplesPropAutoStore = autoStore ? 1 : 0;
    s.StaplesPropShowInternalElec = internalElec ? 1 : 0;
    s.StaplesPropCompare = compare ? 1 : 0;
    s.StaplesPropStacking = stacked ? -1 : 0;

    s.StaplesPropEMin = single(v[0]);
    s.StaplesPropEMax = single(v[1]);
    s.StaplesPropPMin = whole(v[2]);
    s.StaplesPropPMax = single(v[3]);
    s.StaplesPropETic = whole(v[4]);
    s.StaplesPropELab = whole(v[5]);
    s.StaplesPropPTic = whole(v[6]);
    s.StaplesPropPLab = whole(v[7]);

    // Must be 1 and not another nonzero value: the constructor compares these two flags with 1, so
    // -1 would open as a fixed scale.
    s.StaplesPropEAuto = energy.autoScale ? 1 : 0;
    s.StaplesPropPAuto = power.autoScale ? 1 : 0;
    s.StaplesPropESort = energySort;
    s.StaplesPropPSort = powerSort;
    s.StaplesPropESortText = EnergyUnit(energySort);
    s.StaplesPropPSortText = PowerUnit(powerSort);

    s.UseEnergyCost = useEnergyCost ? 1 : 0;
    s.UsePowerCost = usePowerCost ? 1 : 0;
    s.UseEnergyCostTable = energyCostTable ? 1 : 0;
    s.UsePowerCostTable = powerCostTable ? 1 : 0;

    // Bar i takes place i - 1, up to 25 bars; the names of bars past the chosen count are left as
    // they are in the result sets.
    for (int i = 1; i <= std::min<int>(s.StaplesPropNrOfCol, 25); ++i)
        results.SetStaplename(i, i - 1 < static_cast<int>(names_.size()) ? names_[i - 1] : std::string());
    // Runs after the loop, so the auto-store bar ends up with the auto-store name even where
    // another was typed for it.
    if (s.StaplesPropAutoStore == 1 && s.StaplesPropAutoStoreInCol <= 25)
        results.SetStaplename(s.StaplesPropAutoStoreInCol, s.StaplesPropAutoStoreName);

    // Mirrors the constructor's reading: 3 digits are stored as -3 in `ResDecimals` and 3 in
    // `StaplesDigs`. A count of 0 is stored as 0 under either option, so the window next opens
    // with option 0.
    if (digitOption == 1) {
        const int n = Count(nrOfDecimal);
        s.ResDecimals = static_cast<std::int16_t>(n);
        s.StaplesDigs = static_cast<std::int16_t>(n);
    } else if (digitOption == 2) {
        const int n = Count(nrOfDigit);
        s.ResDecimals = static_cast<std::int16_t>(-n);
        s.StaplesDigs = static_cast<std::int16_t>(n);
    } else {
        s.ResDecimals = 0;
        s.StaplesDigs = 0;
    }

    s.StaplesPropBW = bw ? -1 : 0;
    s.StaplesPropCool = cool ? -1 : 0;
    s.PrimEnergySort = static_cast<std::int16_t>(primEnergySort);
    return true;
}

}  // namespace kd7
