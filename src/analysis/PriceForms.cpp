/*
 * Moves prices between the stored settings or tariffs and the texts of their edit forms. The cost
 * and seasonal electricity forms are plain pairs, one function filling the form and one writing it
 * back, with typed text going through `Typed`. `TariffEditor` holds its own copies of two
 * district-heating tariffs and shows one at a time: `DrawForm` fills the rows from a copy,
 * `ReadForm` stores them back, and the price object changes only in `Commit`. The list of extra
 * costs is edited in a further copy, between `OpenExtras` and `AcceptExtras`.
 */
#include "analysis/PriceForms.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "base/NumericHelpers.h"
#include "model/project/EconomyInput.h"
#include "platform/Errors.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kd7 {

namespace {

// A typed number: empty text 0, "," and "." both the decimal point; what a
// Single cannot hold is its largest value with the sign, and a number too
// small for any float is 0. OK never fails on what was typed.
float Typed(const std::string& text) {
    double v = 0;
    try {
        v = Global::ValDot(text);
    } catch (const RangeError&) {
        // Beyond the double range: the exponent's sign tells too large from too small.
        const std::size_t e = text.find_first_of("EeDd");
        // "1e-400" has a minus after the exponent letter and becomes 0, while "1e400" and "-1e400"
        // go on to the largest value with their sign.
        const std::size_t after = e == std::string::npos ? e : text.find_first_not_of(' ', e + 1);
        if (after != std::string::npos && text[after] == '-') return 0;
        const std::size_t first = text.find_first_not_of(" \t\r\n");
        v = first != std::string::npos && text[first] == '-' ? -DBL_MAX : DBL_MAX;
    }
    // This has to precede the clamp, which would let a NaN through.
    if (!std::isfinite(v)) return 0;
    // Clamping is done in double because converting a value outside the float range is undefined;
    // 1e39 becomes `FLT_MAX`.
    return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

char SignOf(const std::string& s) { return s.empty() ? '.' : s.front(); }

}  // namespace

// ---- energy prices and power costs ----

CostsForm CostsFormOf(const ProgramSettings& s) {
    CostsForm f;
    f.ECostSort = s.EnergyCostSort;
    f.PCostSort = s.PowerCostSort;
    const char sign = SignOf(s.DecimalSign);
    // The order of the six values is the meaning of `prices[0..5]`: energy then power, for heat,
    // electricity and cooling. `ApplyCostsForm` lists its targets in the same order, and the two
    // must change together.
    const float v[6] = {s.EnergyCostHeat, s.PowerCostHeat, s.EnergyCostElectr,
                        s.PowerCostElectr, s.EnergyCostCool, s.PowerCostCool};
    for (int i = 0; i < 6; ++i) f.prices[i] = GeneralText(v[i], sign);
    f.CostSame = s.CostSame != 0;
    return f;
}

void ApplyCostsForm(const CostsForm& f, ProgramSettings& s) {
    s.EnergyCostSort = f.ECostSort;
    s.PowerCostSort = f.PCostSort;
    float* v[6] = {&s.EnergyCostHeat, &s.PowerCostHeat, &s.EnergyCostElectr,
                   &s.PowerCostElectr, &s.EnergyCostCool, &s.PowerCostCool};
    for (int i = 0; i < 6; ++i) *v[i] = Typed(f.prices[i]);
    s.CostSame = f.CostSame ? 1 : 0;
}

// ---- seasonal electricity tariff ----

namespace {
// Row 0 summer (season column 3), 1 spring/autumn (2), 2 winter (1).
int ColumnOfRow(int row) { return 3 - row; }
}  // namespace

// The form shows the stored tariff times 1000, so 0.85 appears as 850, and `ApplyElTariffForm`
// divides by 1000 again. The first tariff index is 1 for day and 2 for night.
ElTariffForm ElTariffFormOf(const EconomyInput& e, char decimalSign) {
    ElTariffForm f;
    for (int row = 0; row < 3; ++row) {
        f.day[row] = GeneralText(static_cast<float>(e.ElTariff(1, ColumnOfRow(row)) * 1000.0), decimalSign);
        f.night[row] = GeneralText(static_cast<float>(e.ElTariff(2, ColumnOfRow(row)) * 1000.0), decimalSign);
    }
    return f;
}

// Both directions go through `ColumnOfRow`, so form row 0 returns to season column 3, where it was
// read.
void ApplyElTariffForm(const ElTariffForm& f, EconomyInput& e) {
    for (int row = 0; row < 3; ++row) {
        e.ElTariff(1, ColumnOfRow(row)) = static_cast<float>(Typed(f.day[row]) / 1000.0);
        e.ElTariff(2, ColumnOfRow(row)) = static_cast<float>(Typed(f.night[row]) / 1000.0);
    }
}


// ---- district-heating tariff editor ----

TariffEditor::TariffEditor(const PriceAdvanced& price) {
    taxa_.CopyOf(price.Taxa);
    taxaMan_.CopyOf(price.Taxa_man);
    // Any `TaxeSystem` other than 1 opens as mode 2. The mode must be set before `DrawForm`, as it
    // decides which copy is shown.
    mode_ = price.TaxeSystem == 1 ? 1 : 2;
    DrawForm(working());
}

// `resolution` counts from 1, one more than `energyIndex`. The rows that have a label match
// `energyRows`: 1, 2, 3 or 12; other rows get an empty text.
std::string TariffEditor::PeriodLabel(int resolution, int row) {
    switch (resolution) {
    case 1: return row == 1 ? "Energiavgift" : "";
    case 2: return row == 1 ? "april-oktober" : row == 2 ? "november-mars" : "";
    case 3:
        if (row == 1) return "vinter\n(dec-jan)";
        if (row == 2) return "vår och höst\n(mars-maj,sep-nov)";
        if (row == 3) return "sommar\n(jun-aug)";
        return "";
    case 4: return row >= 1 && row <= 12 ? Global::MonthText(static_cast<std::int16_t>(row)) : "";
    default: return "";
    }
}

int TariffEditor::energyRows() const {
    static constexpr int rows[4] = {1, 2, 3, 12};
    return rows[std::clamp(energyIndex, 0, 3)];
}

void TariffEditor::DrawForm(const Taxesystem_man_Class& t) {
    // The extras are loaded before the rows because the check of each row's extra number below
    // needs `kept.count`.
    kept.count = std::clamp<int>(t.ExtraAntal, 0, 255);
    for (int j = 0; j <= 255; ++j) {
        kept.name(j) = t.ExtraEnergiNamn(j);
        for (int a = 0; a <= 12; ++a) kept.attr(a, j) = t.ExtraEnergi(a, j);
    }
    const char sign = '.';
    for (int r = 1; r <= 12; ++r) {
        TariffRow& row = rows[r];
        row.energy = GeneralText(t.Energiavgift(r), sign);
        // A stored limit of 0 or less is shown as unlimited.
        row.limit = t.MaxEffekt(r) <= 0 ? kUnlimited : GeneralText(t.MaxEffekt(r), sign);
        row.storedLimit.clear();
        row.fixed = GeneralText(t.Fastavgift(r), sign);
        row.power = GeneralText(t.Effektavgift(r), sign);
        const float extra = t.Energiavgift_Extra(r);
        // An extra number that is negative or above the count falls back to 0, which is the
        // "Inga!" choice.
        row.extra = extra >= 0 && extra <= kept.count ? static_cast<int>(extra) : 0;
    }
    // Twelve periods are choice 3 and the others are one less than their number: 12 gives 3, 2
    // gives 1, and 0 is clamped to 0.
    energyIndex = std::clamp(t.EnergiVal() == 12 ? 3 : t.EnergiVal() - 1, 0, 3);
    powerIndex = std::clamp<int>(t.EffektVal(), 0, 11);
    calcType = t.EffektberäkningsTyp == 0 ? 0 : 1;
    Namn = t.Namn;
    FileName = t.Filnamn;
}

// Counterpart of `DrawForm`; the form itself is left unchanged. Extras above `kept.count` are not
// written, so `t` keeps its old contents there and `ExtraAntal` marks where the list ends.
void TariffEditor::ReadForm(Taxesystem_man_Class& t) const {
    t.EnergiUpplösning = static_cast<std::int16_t>(energyIndex + 1);
    t.SetEffektVal(static_cast<std::int16_t>(powerIndex));
    for (int r = 1; r <= 12; ++r) {
        const TariffRow& row = rows[r];
        t.MaxEffekt(r) = row.limit == kUnlimited ? kUnlimitedLimit : Typed(row.limit);
        t.Fastavgift(r) = Typed(row.fixed);
        t.Effektavgift(r) = Typed(row.power);
        t.Energiavgift(r) = Typed(row.energy);
        t.SetEnergiavgift_Extra(r, static_cast<std::int16_t>(row.extra));
    }
    t.ExtraAntal = static_cast<std::int16_t>(kept.count);
    for (int j = 1; j <= kept.count; ++j) {
        t.ExtraEnergiNamn(j) = kept.name(j);
        for (int a = 1; a <= 12; ++a) t.ExtraEnergi(a, j) = kept.attr(a, j);
    }
    t.Namn = Namn;
    t.Filnamn = FileName;
    t.EffektberäkningsTyp = static_cast<std::int16_t>(calcType == 0 ? 0 : 1);
}

// Stores the pending form edits first, so the caller gets the tariff as currently shown.
Taxesystem_man_Class& TariffEditor::readWorking() {
    ReadForm(working());
    return working();
}

void TariffEditor::SwitchMode() {
    // The rows must be stored before the mode changes; otherwise the edits of one tariff would
    // land in the other's copy. Drawing afterwards also clears the limits remembered by
    // `ToggleUnlimited`.
    ReadForm(working());
    mode_ = mode_ == 1 ? 2 : 1;
    DrawForm(working());
}

// The typed limit is remembered while the row is unlimited: "250" turns unlimited and comes back
// as "250". With nothing remembered the limit becomes "0".
void TariffEditor::ToggleUnlimited(int row) {
    TariffRow& r = rows.at(static_cast<std::size_t>(row));
    if (r.limit == kUnlimited) {
        r.limit = r.storedLimit.empty() ? "0" : r.storedLimit;
    } else {
        r.storedLimit = r.limit;
        r.limit = kUnlimited;
    }
}

void TariffEditor::Commit(PriceAdvanced& price) {
    ReadForm(working());
    // The fees are per period, so the periods go with them: without the
    // resolution a year-round fee would be priced as the standard's two.
    auto take = [](Taxesystem_man_Class& to, const Taxesystem_man_Class& from) {
        to.CopyOf(from);
        to.EnergiUpplösning = from.EnergiUpplösning;
        to.EffektNivåer = from.EffektNivåer;
    };
    // Only the tariff of the current mode is handed over; edits made to the other one stay in the
    // editor's copy.
    if (mode_ == 1) {
        take(price.Taxa, taxa_);
        price.TaxeSystem = 1;
    } else {
        take(price.Taxa_man, taxaMan_);
        price.TaxeSystem = 2;
    }
}

// The position in this list is the number a row holds in `extra`, so "Inga!" must stay first.
std::vector<std::string> TariffEditor::extraChoices() const {
    std::vector<std::string> c{"Inga!"};
    for (int j = 1; j <= kept.count; ++j) c.push_back(kept.name(j));
    return c;
}

// `renumber_` maps an extra's number at opening to its present number in `work_`, with 0 for none.
// It starts as the identity, and `RemoveExtra` keeps it up to date.
void TariffEditor::OpenExtras() {
    work_ = kept;
    renumber_.fill(0);
    for (int j = 1; j <= work_.count; ++j) renumber_[static_cast<std::size_t>(j)] = j;
}

// Returns the new extra's number, or 0 when all 255 places are taken. `renumber_` needs no entry
// for it, as no row can have chosen it yet.
int TariffEditor::AddExtra() {
    if (work_.count >= 255) return 0;
    const int j = ++work_.count;
    work_.name(j) = "Ny extra kostnad";
    const float attrs[7] = {1, 1, 50, 1, 1, 5, 1};
    for (int a = 0; a <= 12; ++a) work_.attr(a, j) = a >= 1 && a <= 7 ? attrs[a - 1] : 0;
    return j;
}

void TariffEditor::RemoveExtra(int k) {
    if (k < 1 || k > work_.count) return;
    for (int j = k; j < work_.count; ++j) {
        work_.name(j) = work_.name(j + 1);
        for (int a = 0; a <= 12; ++a) work_.attr(a, j) = work_.attr(a, j + 1);
    }
    work_.name(work_.count).clear();
    for (int a = 0; a <= 12; ++a) work_.attr(a, work_.count) = 0;
    // Removing 2 of three extras turns the map 1, 2, 3 into 1, 0, 2: rows that used 2 lose their
    // extra and rows that used 3 follow it to 2.
    for (int& to : renumber_) {
        if (to == k) to = 0;
        else if (to > k) --to;
    }
    --work_.count;
}

// Until this runs, `kept` and the rows are untouched, so the edits can be dropped by not calling
// it. Each round must start with `OpenExtras`: accepting twice on one map would renumber the rows
// twice, in the example above taking 3 to 2 and then to 0.
void TariffEditor::AcceptExtras() {
    kept = work_;
    for (int r = 1; r <= 12; ++r) {
        const int chosen = rows[r].extra;
        const int now = chosen >= 0 && chosen <= 255 ? renumber_[static_cast<std::size_t>(chosen)] : 0;
        rows[r].extra = now >= 0 && now <= kept.count ? now : 0;
    }
}

}  // namespace kd7
