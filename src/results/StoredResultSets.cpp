/*
 * Turns a finished run into the figures a bar holds, and copies them between bars. StoreData puts
 * the key values from BarKeyValues into the bar, then SetAllValuesToMem writes the detail rows
 * through StoreRow. Neither storing nor copying touches the bar's name or file, so a caller sets
 * those separately.
 */
#include "results/StoredResultSets.h"

#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "settings/language/LanguageTexts.h"

#include <charconv>

namespace kd7 {

float StoredResultSets::StoredDataId_Pub(int bar, int column) const {
    const std::string& t = StoredDataId(bar, column);
    // A text that does not start with a number, or one beyond float range, leaves this 0. Parsing
    // stops at the first foreign character, so "3,5" gives 3.
    float v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

FixedArray<float, Dim<0, 15>> BarKeyValues(const ResultatClass& y, const BarRunFigures& run) {
    FixedArray<float, Dim<0, 15>> k{};
    k(1) = y.TotalHeat()->MaxEff(0);
    k(2) = y.CoolTotal()->MaxEff(0);
    k(3) = y.ElTotal()->MaxEff(0);
    k(4) = y.AuxPart()->MaxEff(0);
    k(5) = y.LightPart()->MaxEff(0);
    k(6) = run.coolFactor;
    k(7) = y.TotalHeat()->Ene(0);
    k(8) = y.CoolTotal()->Ene(0);
    k(9) = y.ElTotal()->Ene(0);
    k(10) = y.AuxPart()->Ene(0);
    k(11) = y.LightPart()->Ene(0);
    k(12) = run.previousCoolFactor;
    k(13) = y.ExtraEl()->MaxEff(0);
    k(14) = y.ExtraEl()->Ene(0);
    k(15) = y.SolCellPart()->Ene(0);
    return k;
}

void StoreRow(StoredResultSets& bars, int row, int bar, const FysikalClass& item) {
    // An item keeps its whole-day figure at index 0, but here it goes last, to kinds 3 and 6.
    bars.StoredDataMem(row, bar, 1) = item.MaxEff(1);
    bars.StoredDataMem(row, bar, 2) = item.MaxEff(2);
    bars.StoredDataMem(row, bar, 3) = item.MaxEff(0);
    bars.StoredDataMem(row, bar, 4) = item.Ene(1);
    bars.StoredDataMem(row, bar, 5) = item.Ene(2);
    bars.StoredDataMem(row, bar, 6) = item.Ene(0);
}

void SetAllValuesToMem(StoredResultSets& bars, int bar, const ResultatClass& y, const TextTable& texts) {
    auto store = [&](int row, const FysikalClass* item) {
        StoreRow(bars, row, bar, *item);
        const int text = StoredRowText(row);
        // Row names have no bar index, so each run stored sets them for all bars.
        bars.RowName(row) = text > 0 ? texts.Strings(text) : std::string("Solceller");
    };
    for (int row = 0; row <= 15; ++row) store(row, GetObject(y, row));
    store(16, y.BuildingCool());
    store(17, y.BuildingHeat());
    store(40, y.SolCellPart());
    store(36, y.PersonPart());
    store(37, y.SolarPart());
}

void StoreData(StoredResultSets& bars, int bar, const ResultatClass& y, const BarRunFigures& run,
               const TextTable& texts) {
    const auto keys = BarKeyValues(y, run);
    for (int k = 1; k <= 15; ++k) bars.StoredData(bar, k) = keys(k);
    SetAllValuesToMem(bars, bar, y, texts);
}

float StapelValue(const StoredResultSets& bars, int bar) {
    double sum = bars.StoredData(bar, 14);
    // Starting at 6 takes in the cooling factor, so a run with zero energies and factor 1 still
    // sums to 1 and counts as filled.
    for (int k = 6; k <= 11; ++k) sum += bars.StoredData(bar, k);
    return static_cast<float>(sum);
}

void CopyBarFigures(StoredResultSets& bars, int from, int to) {
    if (from == to) return;
    // Includes 0 and 16 to 25, which StoreData leaves as they were.
    for (int k = 0; k <= 25; ++k) bars.StoredData(to, k) = bars.StoredData(from, k);
    for (int r = 0; r <= StoredResultSets::kRows; ++r)
        for (int kind = 0; kind <= 6; ++kind) bars.StoredDataMem(r, to, kind) = bars.StoredDataMem(r, from, kind);
}

}  // namespace kd7
