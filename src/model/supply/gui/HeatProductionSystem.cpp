/*
 * Edits a working copy of the energy-supply set, `WorkSet`, and shows in three result grids what a
 * trial calculation makes of it. `SystemOption` picks the grid for one, two or more sources,
 * creates or clears the unit slots and calls `Update`, which numbers a trial and hands it to the
 * caller's service; `TrialDone` takes the answer, keeps it in `lastRun_` and fills the cells. A
 * source is edited as a `UnitPanel`: `OpenSystem` fills one and `Accept` checks it and writes it
 * into the unit `CurrentUnit` names. `Commit` hands the edited set to the project.
 */
#include "model/supply/gui/HeatProductionSystem.h"
#include "editors/FieldText.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/supply/UnitFiles.h"
#include "model/supply/gui/HeatSupplyEditor.h"
#include "model/supply/gui/UnitLimitsPanel.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace kd7 {

// Grid layout, block 1 (all panels): 0..5 row captions, 6..9 column captions,
// 10 + 4r + c the values (row r, column c), 34..39 the row units, 40 the
// source's name in panel 1. Panels 2 and 3 also: 40..45 the captions of
// block 2, 46 + 4r + c its values, 70..75 its units, 76..81 the fuel-total
// row (unit 76, values 80 ventilation, 79 radiators, 78 hot water, 77 all,
// caption 81), 82 and 83 the block headings, 84 and 85 the sources' names,
// 86..89 block 2's column captions (right to left). Rows 0..2 are produced
// energy day, night, whole day; rows 3..5 consumed fuel.

namespace {

// Example: row 3, column 1 is cell 10 + 12 + 1 = 23 in block 1 and 46 + 13 = 59 in block 2, the
// radiators' day fuel in both.
constexpr int kBase1 = 10, kBase2 = 46;
// Column c shows circuit: ventilation, radiators, hot water, all three.
constexpr std::array<int, 4> kColumnPart{2, 1, 3, 0};
// Row r: energy kind and period.
constexpr std::array<int, 6> kRowKind{2, 2, 2, 3, 3, 3};
// The whole day is period 0 but stands last in each group of three rows, so a row number cannot be
// used as a period.
constexpr std::array<int, 6> kRowPeriod{1, 2, 0, 1, 2, 0};

// The energy of unit u, or for u = 0 of the set as a whole: the run keeps no
// sum of its own there, so the sources' energies are added up (solar-cell
// plants, which the run does not sum either, left out).
float EnergyOf(const Primärenergi& set, int period, int part, int kind, int u) {
    // A single source is read straight from the run, solar-cell plants included; the exclusion
    // below holds for the sum only.
    if (u != 0) return set.Energy(period, part, kind, u);
    float sum = 0;
    // The count is capped at `kMaxUnits` so that a larger stored count does not read past the unit
    // slots.
    for (int i = 1; i <= std::min<int>(set.NrOfUnits, Primärenergi::kMaxUnits); ++i) {
        const auto unit = set.Unit(i);
        if (!unit || unit->Heater_TypeNr == 14) continue;
        sum += set.Energy(period, part, kind, i);
    }
    return sum;
}

std::string PlainNumber(float v, char sign) { return FieldText(v, sign); }

std::string WholeNumber(float v) { return FormatPattern(v, "0"); }

// The leading number of a typed text; "," counts as ".". 0 for no number.
double TypedNumber(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return Global::ValDot(text);
}

// The range is tested before the cast, so the cast only sees values that fit an int. With limits 1
// and 25, 3.9 gives 3, 0.5 gives 1 and 40 gives 25.
int Clamp(double v, int lo, int hi) {
    if (!(v >= lo)) return lo;  // NaN too
    if (v > hi) return hi;
    return static_cast<int>(std::trunc(v));
}

// The rank of circuit X (1 radiators, 2 ventilation, 3 hot water).
int& RankOf(CircuitPriorities& p, int x) { return x == 1 ? p.PriorRad : x == 2 ? p.PriorVent : p.PriorWater; }
// Returns a reference, as `RankOf` does, so callers can assign or swap through it. Every x other
// than 1 and 2 means hot water.
int& UseOf(CircuitPriorities& p, int x) { return x == 1 ? p.UseRad : x == 2 ? p.UseVent : p.UseWater; }

const char* CircuitName(int x) { return x == 1 ? "Radiatorer" : x == 2 ? "Ventilation" : "Varmvatten"; }

}  // namespace

// ---- priorities ----

void SetPrior(CircuitPriorities& p) {
    // Names and circuits are filed by rank, once for each of the two panels: rank 2 goes to
    // entries 1 and 4. A rank outside 1..3 is skipped, as it would index outside the arrays.
    for (int x = 1; x <= 3; ++x) {
        const int r = RankOf(p, x);
        if (r < 1 || r > 3) continue;
        p.PriorName[static_cast<std::size_t>(r - 1)] = CircuitName(x);
        p.PriorName[static_cast<std::size_t>(r + 2)] = CircuitName(x);
        p.PriorCircuit[static_cast<std::size_t>(r - 1)] = p.PriorCircuit[static_cast<std::size_t>(r + 2)] = x;
    }
    for (int x = 1; x <= 3; ++x) {
        int& use = UseOf(p, x);
        switch (RankOf(p, x)) {
            case 1:
                // The first rank cannot be switched off, so a circuit moved up to it comes into
                // use even if it was unused before.
                use = 1;
                break;
            case 2:
                p.PrioUse[1] = p.PrioUse[4] = use != 0;
                // An unused rank 2 switches rank 3 off as well. The circuits are visited by
                // number, not by rank, so the rank 3 circuit may already have been handled; its
                // use and both its boxes are therefore cleared here. If it comes later, case 3
                // reads the cleared use and ends in the same state.
                for (int y = 1; y <= 3; ++y)
                    if (y != x && RankOf(p, y) == 3 && use == 0) {
                        UseOf(p, y) = 0;
                        p.PrioUse[2] = p.PrioUse[5] = false;
                    }
                break;
            case 3:
                p.PrioUse[2] = p.PrioUse[5] = use != 0;
                break;
            default:
                break;
        }
    }
    // Row 1 is always used; the rows below a row not used cannot be ticked.
    p.PrioUse[0] = p.PrioUse[3] = true;
    // Taken after the loop, since each row's enabling is the final tick of the row above it.
    p.PrioUseEnabled = {true, p.PrioUse[0], p.PrioUse[1], true, p.PrioUse[3], p.PrioUse[4]};
}

// Swaps two neighbouring ranks: index 0 and 2 (one for each panel) swap ranks 1 and 2, other
// indexes ranks 2 and 3. The ranks stay a permutation because two circuits exchange values and
// none is assigned alone.
void Chorc(CircuitPriorities& p, int index, const Texts& texts) {
    p.message.clear();
    const bool first = index == 0 || index == 2;
    const int lo = first ? 1 : 2, hi = lo + 1;
    // The pairs in the order they are tried: (circuit that has `hi`, circuit that has `lo`).
    static constexpr std::array<std::array<int, 2>, 6> kPairs12{{{2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}}};
    bool swapped = false;
    for (const auto& pair : kPairs12) {
        // Each pair names two circuits; the one at `hi` and the one at `lo` swap.
        const int a = pair[0], b = pair[1];
        if (RankOf(p, a) == hi && RankOf(p, b) == lo) {
            std::swap(RankOf(p, a), RankOf(p, b));
            swapped = true;
            // Stopping at the first swap is essential: the list also holds each pair reversed, so
            // going on would meet the same two circuits again and swap them back.
            break;
        }
        if (RankOf(p, a) == lo && RankOf(p, b) == hi) {
            std::swap(RankOf(p, a), RankOf(p, b));
            swapped = true;
            break;
        }
    }
    // Reached when no two circuits hold the wanted ranks, for instance when two of them share a
    // rank. The ranks are then left as they are and the message shows all three.
    if (!swapped)
        p.message = TextWith(texts, 13400,
                             "Rangerna %1 och %2 kan inte byta plats (radiatorer %3, ventilation %4, varmvatten %5)",
                             {std::to_string(lo), std::to_string(hi), std::to_string(p.PriorRad),
                              std::to_string(p.PriorVent), std::to_string(p.PriorWater)});
    // Names, boxes and uses follow the new ranks. With radiators at 1 and an unused ventilation at
    // 2, swapping puts ventilation at 1 and in use, while radiators keep their use at 2.
    SetPrior(p);
}

// Applies a tick in either panel (0..2 the first, 3..5 the second), makes the three rows
// consistent, mirrors them to the other panel and then derives each circuit's use from the row of
// its rank.
void PrioUse(CircuitPriorities& p, int index, bool on) {
    if (index < 0 || index > 5) return;
    const int panel = index < 3 ? 0 : 3;
    const int row = index - panel;  // 0..2
    auto box = [&](int r) -> bool& { return p.PrioUse[static_cast<std::size_t>(panel + r)]; };
    box(row) = on;
    // Row 1 always serves; ticking a row ticks the rows above it, and a row
    // is used only while the rows above it are.
    box(0) = true;
    // Ticking the third row pulls in the second, and clearing the second drops the third. The
    // order matters: the pull comes first, or the next test would undo the tick just made.
    if (row == 2 && on) box(1) = true;
    if (!box(1)) box(2) = false;
    // Both panels show the same rows.
    for (int r = 0; r < 3; ++r) p.PrioUse[static_cast<std::size_t>(3 - panel + r)] = box(r);
    p.PrioUseEnabled = {true, true, p.PrioUse[1], true, true, p.PrioUse[4]};
    p.ChorcVisible = {true, p.PrioUse[1], true, p.PrioUse[4]};
    // The rows are ordered by rank, the uses by circuit, so each circuit looks up the box of its
    // own rank.
    for (int x = 1; x <= 3; ++x) {
        const int r = RankOf(p, x);
        if (r >= 1 && r <= 3) UseOf(p, x) = box(r - 1) ? 1 : 0;
    }
}

// Turns a unit's table, where `Prior(r, x)` is nonzero if circuit x is served at rank r, into one
// distinct rank for each circuit. Example: radiators and ventilation both at rank 1 and hot water
// at 2 give radiators 1, hot water 2 and ventilation the free rank 3, all in use.
CircuitPriorities PrioritiesOf(const PrimärEnergiUnits& u) {
    CircuitPriorities p;
    std::array<int, 4> rank{0, 0, 0, 0};
    std::array<bool, 4> taken{false, false, false, false};
    std::array<int, 4> use{0, 0, 0, 0};
    bool any = false;
    for (int x = 1; x <= 3; ++x)
        for (int r = 1; r <= 3; ++r)
            if (u.Prior(r, x) != 0) any = true;
    for (int x = 1; x <= 3; ++x) {
        // First pass: a circuit takes the lowest rank it is stored at that no lower-numbered
        // circuit has taken. One that finds none waits for the second pass, so that it cannot take
        // a rank another circuit is stored at.
        for (int r = 1; r <= 3 && rank[x] == 0; ++r)
            if (u.Prior(r, x) != 0 && !taken[r]) {
                rank[x] = r;
                taken[r] = true;
                use[x] = 1;
            }
    }
    // Second pass: the circuits left over fill the free ranks from the top. Three circuits share
    // three ranks, so each ends with a rank of 1..3.
    for (int x = 1; x <= 3; ++x) {
        if (rank[x] != 0) continue;
        for (int r = 1; r <= 3; ++r)
            if (!taken[r]) {
                rank[x] = r;
                taken[r] = true;
                break;
            }
        // With nothing stored every circuit is served; so is one stored at a
        // rank another circuit shares (the heat-supply editor allows that).
        bool stored = false;
        for (int r = 1; r <= 3; ++r) stored = stored || u.Prior(r, x) != 0;
        use[x] = !any || stored ? 1 : 0;
    }
    p.PriorRad = rank[1], p.PriorVent = rank[2], p.PriorWater = rank[3];
    p.UseRad = use[1], p.UseVent = use[2], p.UseWater = use[3];
    // The rows' boxes by rank, then the consistent state.
    for (int x = 1; x <= 3; ++x) {
        // Cannot go below 0, since the two passes above have given every circuit a rank.
        const auto r = static_cast<std::size_t>(rank[x] - 1);
        p.PrioUse[r] = p.PrioUse[r + 3] = use[x] != 0;
    }
    SetPrior(p);
    return p;
}

// Writes all nine cells, so ranks from an earlier state are cleared. Radiators used at rank 2 give
// `Prior(2, 1)` = 1 and 0 at ranks 1 and 3. An unused circuit is stored as zeros throughout, so
// its rank is not kept: `PrioritiesOf` gives it a free one when reading back.
void StorePriorities(const CircuitPriorities& p, PrimärEnergiUnits& u) {
    const std::array<int, 4> rank{0, p.PriorRad, p.PriorVent, p.PriorWater};
    const std::array<int, 4> use{0, p.UseRad, p.UseVent, p.UseWater};
    for (int x = 1; x <= 3; ++x)
        for (int r = 1; r <= 3; ++r)
            u.Prior(r, x) = static_cast<std::int16_t>(r == rank[static_cast<std::size_t>(x)] ? use[static_cast<std::size_t>(x)] : 0);
}

// ---- the editor ----

HeatProductionSystem::HeatProductionSystem(const Primärenergi& projectSet, Services s)
    : WorkSet(projectSet), s_(std::move(s)) {
    initGrids();
}

void HeatProductionSystem::initGrids() {
    for (int panel = 1; panel <= 3; ++panel) {
        ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
        // The sizes follow from the highest cell of each layout, 40 in panel 1 and 89 in the
        // others. This has to come before any cell is addressed.
        g.label.assign(panel == 1 ? 41 : 90, GridLabel{});
        for (int i = 10; i <= 33; ++i) g.at(i).text = "0";
        for (int i = 34; i <= 39; ++i) g.at(i).text = "kWh";
        if (panel == 1) {
            g.at(40).text = "namn";
            continue;
        }
        for (int i = 46; i <= 69; ++i) g.at(i).text = "0";
        for (int i = 70; i <= 76; ++i) g.at(i).text = "kWh";
        for (int i = 77; i <= 80; ++i) g.at(i).text = "0";
        g.at(82).text = "System 1";
        g.at(83).text = "System 2";
        g.at(84).text = g.at(85).text = "namn";
    }
    labelGrids();
}

// The grids' row and column labels; the figures and unit names stay.
void HeatProductionSystem::labelGrids() {
    const std::array<std::string, 6> rows{
        TextOrDefault(texts_, 13317, "Producerad energi dag"),  TextOrDefault(texts_, 13318, "Producerad energi natt"),
        TextOrDefault(texts_, 13319, "Producerad energi totalt"), TextOrDefault(texts_, 13320, "Konsumerat bränsle dag"),
        TextOrDefault(texts_, 13321, "Konsumerat bränsle natt"), TextOrDefault(texts_, 13322, "Konsumerat bränsle totalt")};
    const std::array<std::string, 4> columns{
        TextOrDefault(texts_, 13323, "Ventilation"), TextOrDefault(texts_, 13324, "Radiatorer"),
        TextOrDefault(texts_, 13325, "Varmvatten"), TextOrDefault(texts_, 13326, "Totalt")};
    const std::string consumed = TextOrDefault(texts_, 13328, "Konsumerat bränsle för system %1");
    for (int panel = 1; panel <= 3; ++panel) {
        ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
        for (int r = 0; r < 6; ++r) g.at(r).text = rows[static_cast<std::size_t>(r)];
        // Replaces the general caption just set in row 5: with two blocks on the panel, each fuel
        // total has to name its system.
        if (panel != 1) g.at(5).text = FilledText(consumed, {"1"});
        for (int c = 0; c < 4; ++c) g.at(6 + c).text = columns[static_cast<std::size_t>(c)];
        if (panel == 1) continue;
        for (int r = 0; r < 6; ++r) g.at(40 + r).text = rows[static_cast<std::size_t>(r)];
        g.at(45).text = FilledText(consumed, {"2"});
        g.at(81).text = rows[5];
        // Block 2 has its column captions right to left, so ventilation (c = 0) lands in 89 and
        // the total in 86.
        for (int c = 0; c < 4; ++c) g.at(89 - c).text = columns[static_cast<std::size_t>(c)];
    }
}

void HeatProductionSystem::SetTexts(Texts texts) {
    texts_ = std::move(texts);
    labelGrids();
}

// Gives the unit in slot n and creates one named "System n" if the slot is empty, so callers need
// no null test. The count is not raised. The reference should not be held across `SystemOption`,
// which empties the slots above the count.
PrimärEnergiUnits& HeatProductionSystem::unit(int n) {
    if (!WorkSet.Unit(n)) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = "System " + std::to_string(n);
        WorkSet.Unit(n, std::move(u));
    }
    return *WorkSet.Unit(n);
}

// Keeps the two counts and the shown text in step; change the number of sources through here and
// not by one field alone.
void HeatProductionSystem::setCount(int n) {
    WorkSet.NrOfUnits = static_cast<std::int16_t>(n);
    WorkSet.UnitNr = static_cast<std::int16_t>(n);
    unitNrText_ = std::to_string(n);
}

// Shows or hides the cells first..last, both included. The range is cut at the grid's size, so
// cells that a smaller panel does not have are passed over.
void HeatProductionSystem::showGridRows(int panel, int first, int last, bool visible) {
    if (panel < 1 || panel > 3) return;
    ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
    for (int k = first; k <= last && k < g.size(); ++k) g.at(k).visible = visible;
}

// Puts a source's name and fuel unit into one block and hides the fuel rows of a solar source,
// which consumes no fuel. It sets the day and night fuel rows' visibility too, so callers run
// `DayAndNightClicked` afterwards to apply that box again.
void HeatProductionSystem::nameAndFuelRows(int panel, int block, const PrimärEnergiUnits& u) {
    ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
    // The unit captions of the consumed-fuel rows are the source's fuel unit.
    const int unitRow = block == 1 ? 37 : 73;
    g.at(unitRow).text = u.Sort;
    g.at(unitRow + 1).text = g.at(unitRow + 2).text = g.at(unitRow).text;
    if (block == 1) g.at(panel == 1 ? 40 : 84).text = u.Name;
    else g.at(85).text = u.Name;
    const bool fuel = u.PowerType != kPowerSolar;
    // The fuel rows are rows 3..5: their values start at 10 + 4 * 3 = 22 or 46 + 12 = 58 and fill
    // twelve cells, up to 33 or 69.
    const int caption = block == 1 ? 3 : 43, values = block == 1 ? 22 : 58;
    showGridRows(panel, caption, caption + 2, fuel);
    showGridRows(panel, values, values + 11, fuel);
    showGridRows(panel, unitRow, unitRow + 2, fuel);
}

// Brings the window in line with the set: day and night rows, number of sources, the matching
// panel and last the advanced mark.
void HeatProductionSystem::Load() {
    DayAndNightClicked(dayAndNight_);
    // Both counts of the set name the sources; the larger holds the units.
    const int n = std::min<int>(kMaxSources, std::max<int>(WorkSet.NrOfUnits, WorkSet.UnitNr));
    // Raises the smaller count to the larger, since the code below goes by `NrOfUnits` alone.
    if (n >= 1) setCount(n);
    unitNrText_ = std::to_string(WorkSet.NrOfUnits);
    if (n == 1) SystemOption(0);
    else if (n == 2) SystemOption(1);
    else if (n >= 3) SystemOption(2);
    // Comes last because it can override the choice above: a set without the advanced mark is
    // reduced to one source by `SystemOption(0)`.
    AdvancedClicked(WorkSet.Advanced != 0);
}

// Switches to one source (0), two (1) or several (2). In each branch the slots and the count are
// settled first, then the captions, then the boxes that adjust those captions, and last the trial,
// which has to see the finished set. Units in slots above the new count are dropped from
// `WorkSet`.
void HeatProductionSystem::SystemOption(int index) {
    if (index < 0 || index > 2) return;
    config_ = index;
    if (index == 0) {
        for (int i = 2; i <= kMaxSources; ++i) WorkSet.Unit(i, nullptr);
        setCount(1);
        nameAndFuelRows(1, 1, unit(1));
        DayAndNightClicked(dayAndNight_);
        Update(1);
        return;
    }
    if (index == 1) {
        for (int i = 3; i <= kMaxSources; ++i) WorkSet.Unit(i, nullptr);
        unit(2);
        setCount(2);
        nameAndFuelRows(2, 1, unit(1));
        nameAndFuelRows(2, 2, unit(2));
        SamePrimClicked(WorkSet.SamePrimEnergi != 0);
        DayAndNightClicked(dayAndNight_);
        Update(2);
        return;
    }
    // Several sources keep the count already set, by `UnitNrTyped` for instance, limited to
    // 1..`kMaxSources`; missing units up to it are created.
    const int n = std::clamp<int>(WorkSet.NrOfUnits, 1, kMaxSources);
    for (int i = 1; i <= n; ++i) unit(i);
    for (int i = n + 1; i <= kMaxSources; ++i) WorkSet.Unit(i, nullptr);
    setCount(n);
    nameAndFuelRows(3, 1, unit(1));
    // Must precede `unit(selSys3_)`, which would otherwise create a source beyond the count.
    selSys3_ = std::clamp(selSys3_, 1, n);
    nameAndFuelRows(3, 2, unit(selSys3_));
    // Follows `nameAndFuelRows` because it may replace the fuel unit that call wrote for block 2
    // with source 1's.
    SamePrimClicked(WorkSet.SamePrimEnergi != 0);
    DayAndNightClicked(dayAndNight_);
    Update(3);
}

void HeatProductionSystem::AdvancedClicked(bool on) {
    // Without advanced mode there is only one source, so switching it off drops the others and
    // starts a new trial.
    if (!on) SystemOption(0);
    WorkSet.Advanced = on ? 1 : 0;
}

void HeatProductionSystem::ChangeSys() {
    if (config_ != 1) return;
    // Both slots are filled first, so the exchange cannot move an empty slot into place 1 or 2.
    unit(1);
    unit(2);
    auto u1 = WorkSet.Unit(1), u2 = WorkSet.Unit(2);
    WorkSet.Unit(1, u2);
    WorkSet.Unit(2, u1);
    // Rewrites names and fuel units for the new order and runs the trial again.
    SystemOption(1);
}

// Shows or hides rows 0, 1, 3 and 4 of every block, each with caption, four values and unit; the
// whole-day rows 2 and 5 are not touched. Row 3 of block 2, for example, is caption 43, values
// 58..61 and unit 73.
void HeatProductionSystem::DayAndNightClicked(bool on) {
    dayAndNight_ = on;
    for (int panel = 1; panel <= 3; ++panel) {
        for (int base : {0, 40}) {
            if (panel == 1 && base == 40) continue;
            const int b = base == 0 ? kBase1 : kBase2;
            for (int row : {0, 1, 3, 4}) {
                showGridRows(panel, base + row, base + row, on);
                showGridRows(panel, b + 4 * row, b + 4 * row + 3, on);
                showGridRows(panel, (base == 0 ? 34 : 70) + row, (base == 0 ? 34 : 70) + row, on);
            }
        }
    }
}

void HeatProductionSystem::SamePrimClicked(bool on) {
    WorkSet.SamePrimEnergi = on ? 1 : 0;
    // Goes by `config_`, so `SystemOption` has to set that before calling here.
    const int panel = config_ == 1 ? 2 : 3;
    ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
    // Source 2's own unit comes back when the box is cleared.
    const int second = panel == 2 ? 2 : selSys3_;
    // A shared fuel takes source 1's unit from cell 37, which must therefore be filled already. If
    // the box is cleared and the slot is empty, the text stays.
    g.at(73).text = on ? g.at(37).text : (WorkSet.Unit(second) ? WorkSet.Unit(second)->Sort : g.at(73).text);
    // The total row adds the fuel of all sources, which has a meaning only when they count it in
    // one unit.
    showGridRows(panel, 76, 81, on);
    g.at(74).text = g.at(75).text = g.at(76).text = g.at(73).text;
}

// Starts a trial for a panel. Each request gets a new generation number, and only the latest
// counts. With `startTrial` the answer comes through `TrialDone`; otherwise the trial runs here
// and its result is passed on directly.
void HeatProductionSystem::Update(int panel) {
    if (panel < 1 || panel > 3) return;
    pendingPanel_ = panel;
    const int generation = ++generation_;
    // Set before the trial is started, so that an answer given during the call is still
    // recognised.
    pending_ = generation;
    if (s_.startTrial) {
        s_.startTrial(generation, WorkSet);
        return;
    }
    std::optional<Primärenergi> r;
    if (s_.trial) r = s_.trial(WorkSet);
    TrialDone(generation, std::move(r));
}

void HeatProductionSystem::TrialDone(int generation, std::optional<Primärenergi> result) {
    if (generation != pending_) return;  // a later trial is on its way
    pending_ = 0;
    // The wish for a sheet is taken and cleared before the result is tested, so a failed trial
    // does not leave it for the next one. An outdated answer returns above and leaves it for the
    // trial still awaited.
    const bool sheet = sheetWanted_;
    sheetWanted_ = false;
    // A failed trial only sets the message; the last run and the figures on screen stay.
    if (!result) {
        trialMessage_ = TextOrDefault(texts_, 13329, "Beräkningen kunde inte genomföras.");
        return;
    }
    ++trials_;
    trialMessage_.clear();
    lastRun_ = std::move(result);
    // Refers into `lastRun_`, so that must not be replaced while the cells are being filled.
    const Primärenergi& set = *lastRun_;
    if (sheet) {
        std::vector<TrialSheetRow> rows;
        auto row = [&](int u, std::string name) {
            TrialSheetRow r;
            r.source = u;
            r.name = std::move(name);
            for (int c = 0; c < 4; ++c)
                r.produced[static_cast<std::size_t>(c)] = EnergyOf(set, 0, kColumnPart[static_cast<std::size_t>(c)], 2, u);
            r.fuel = EnergyOf(set, 0, 0, 3, u);
            rows.push_back(std::move(r));
        };
        const int n = std::clamp<int>(WorkSet.NrOfUnits, 0, kMaxSources);
        for (int u = 1; u <= n; ++u) row(u, WorkSet.Unit(u) ? WorkSet.Unit(u)->Name : std::string());
        // Closes the sheet with the sums row: source 0 makes `EnergyOf` add up the sources.
        row(0, std::string());
        sheet_ = std::move(rows);
    }
    switch (pendingPanel_) {
        case 1:
            // Panel 1 has no block for a source of its own and shows the set as a whole (u = 0),
            // in whole numbers.
            fillBlock(1, kBase1, set, 0, true);
            break;
        case 2:
            fillBlock(2, kBase1, set, 1, true);
            fillBlock(2, kBase2, set, 2, true);
            fillTotal(2, set, true);
            break;
        case 3:
            fillBlock(3, kBase1, set, 1, true);
            showSelSys3(&set);
            break;
        default:
            break;
    }
}

namespace {


}  // namespace

// Fills the 24 values of one block for source u, or for the whole set when u is 0. Row 4, column 2
// of block 1, for example, is cell 10 + 16 + 2 = 28: period 2, part 3, kind 3, the night fuel for
// hot water.
void HeatProductionSystem::fillBlock(int panel, int base, const Primärenergi& set, int u, bool whole) {
    ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            const float v = EnergyOf(set, kRowPeriod[static_cast<std::size_t>(r)], kColumnPart[static_cast<std::size_t>(c)],
                                     kRowKind[static_cast<std::size_t>(r)], u);
            g.at(base + 4 * r + c).text = whole ? WholeNumber(v) : PlainNumber(v, sign_);
        }
}

void HeatProductionSystem::fillTotal(int panel, const Primärenergi& set, bool whole) {
    ResultGrid& g = grids_.at(static_cast<std::size_t>(panel - 1));
    for (int c = 0; c < 4; ++c) {
        const float v = EnergyOf(set, 0, kColumnPart[static_cast<std::size_t>(c)], 3, 0);
        // The row runs right to left: ventilation (c = 0) goes to cell 80 and the total to 77.
        g.at(80 - c).text = whole ? WholeNumber(v) : PlainNumber(v, sign_);
    }
}

void HeatProductionSystem::showSelSys3(const Primärenergi* set) {
    ResultGrid& g = grids_.at(2);
    // The upper limit is at least 1 because `std::clamp` needs its limits in order, even with a
    // count of 0.
    const int n = std::clamp(selSys3_, 1, std::max<int>(1, WorkSet.NrOfUnits));
    selSys3_ = n;
    selSys3Text_ = std::to_string(n);
    PrimärEnergiUnits& u = unit(n);
    g.at(83).text = "System " + std::to_string(n);
    g.at(85).text = u.Name;
    // Without a run only the names change; the old figures stay.
    if (!set) return;
    // Only this block shows the decimals.
    fillBlock(3, kBase2, *set, n, false);
    fillTotal(3, *set, false);
}

// Sets the count and selects the last source, but neither creates nor drops units; `SystemOption`
// does that. "3,7" gives 3, and a text without a number gives 1.
void HeatProductionSystem::UnitNrTyped(const std::string& text) {
    // The set and the unit panels hold at most 25 sources.
    const int n = Clamp(TypedNumber(text), 1, kMaxSources);
    setCount(n);
    selSys3_ = n;
    selSys3Text_ = std::to_string(n);
}

void HeatProductionSystem::SelSys3Typed(const std::string& text) {
    selSys3_ = Clamp(TypedNumber(text), 1, std::max<int>(1, WorkSet.NrOfUnits));
    // Another source is shown from the last run; choosing one starts no new trial.
    showSelSys3(lastRun_ ? &*lastRun_ : nullptr);
    if (config_ != 2) return;
    nameAndFuelRows(3, 2, unit(selSys3_));
    SamePrimClicked(WorkSet.SamePrimEnergi != 0);
    // The fuel rows just shown follow the day/night box again.
    DayAndNightClicked(dayAndNight_);
}

// Maps a button to the source it opens; 0 means that the button opens none. Button 6 follows the
// number typed for panel 3, limited to the sources there are.
int HeatProductionSystem::SourceOfButton(int i) {
    switch (i) {
        case 1:
        case 2:
        case 3:
        case 5:
            return 1;
        case 4:
            return 2;
        case 6:
            return Clamp(TypedNumber(selSys3Text_), 1, std::max<int>(1, WorkSet.NrOfUnits));
        default:
            return 0;
    }
}

// Fills a panel from source n, limited to the sources there are, and makes it the current one.
// `Accept` writes to `CurrentUnit` and does not read the panel's `source`.
UnitPanel HeatProductionSystem::OpenSystem(int n) {
    n = std::clamp(n, 1, std::max<int>(1, std::min<int>(WorkSet.NrOfUnits, kMaxSources)));
    CurrentUnit = n;
    const PrimärEnergiUnits& u = unit(n);
    UnitPanel p;
    p.advanced = u.Advance != 0;
    p.source = n;
    p.name = u.Name;
    p.fuel = u.Fuel.Name;
    p.sort = u.Sort;
    // The two modes keep their efficiency in separate fields; the one shown depends on the unit's
    // mode.
    p.efficiency = PlainNumber(p.advanced ? u.SEffi : u.Efficiency, sign_);
    p.powerType = u.PowerType;
    p.effiType = u.EffiType;
    p.power = PlainNumber(u.SPower, sign_);
    p.priorities = PrioritiesOf(u);
    p.workMode = WorkModeOfConnect(u.Connect);
    p.hideSort = n != 1 && config_ != 0 && WorkSet.SamePrimEnergi != 0;
    // The limits are copied into a form of the panel's own, so changes to them reach the unit only
    // through `Accept`.
    auto limits = std::make_shared<UnitLimitsPanel>();
    limits->SetTexts(texts_);
    SetDataToForm(u, *limits);
    p.limits = std::move(limits);
    p.direction = std::to_string(u.SolarDirection);
    p.inclination = std::to_string(u.SolarInClin);
    return p;
}

// Changes only the panel passed by value; the unit keeps its mode until `Accept`.
UnitPanel HeatProductionSystem::ToAdvanced(UnitPanel p) {
    p.advanced = true;
    // A unit that was simple starts as unlimited power with constant efficiency.
    p.powerType = 0;
    p.effiType = 0;
    return p;
}

UnitPanel HeatProductionSystem::ToSimple(UnitPanel p) {
    p.advanced = false;
    return p;
}

// Checks the whole panel before writing anything, so a false return leaves the unit as it was,
// with the reason in `message`. After a successful write the display is rebuilt and a new trial
// starts.
bool HeatProductionSystem::Accept(const UnitPanel& p, std::string& message) {
    message.clear();
    std::string e = p.efficiency;
    std::replace(e.begin(), e.end(), ',', '.');
    const auto eff = Global::LocaleNumber(e, ".", "");
    if (!eff || !std::isfinite(*eff) || *eff <= 0) {
        message = TextWith(texts_, 13330, "Verkningsgraden \"%1\" är inget tal större än 0.", {p.efficiency});
        return false;
    }
    // The power is read in advanced mode only; a simple unit is not refused for a bad text there.
    std::optional<double> power;
    if (p.advanced) {
        std::string t = p.power;
        std::replace(t.begin(), t.end(), ',', '.');
        power = Global::LocaleNumber(t, ".", "");
        if (!power || !std::isfinite(*power)) {
            message = TextWith(texts_, 13331, "Effekten \"%1\" är inget tal.", {p.power});
            return false;
        }
    }
    // The orientation: whole degrees, direction -180..180 from south,
    // inclination 0..90.
    std::optional<std::int16_t> direction, inclination;
    if (p.advanced) {
        // An empty text gives no value and no message, and the stored angle is then kept. The
        // range is tested before rounding: 89.6 becomes 90, but 90.4 is refused.
        auto degrees = [&](const std::string& text, double lo, double hi, int what,
                           const char* builtIn) -> std::optional<std::int16_t> {
            if (text.empty()) return std::nullopt;
            std::string d = text;
            std::replace(d.begin(), d.end(), ',', '.');
            const auto v = Global::LocaleNumber(d, ".", "");
            if (!v || !std::isfinite(*v) || *v < lo || *v > hi) {
                message = TextWith(texts_, what, builtIn, {text, std::to_string(static_cast<int>(lo)), std::to_string(static_cast<int>(hi))});
                return std::nullopt;
            }
            return static_cast<std::int16_t>(std::lround(*v));
        };
        direction = degrees(p.direction, -180, 180, 13332, "Riktningen \"%1\" ligger inte inom %2..%3 grader.");
        // An empty result can mean either an empty field or an error, so the message decides.
        if (!message.empty()) return false;
        inclination = degrees(p.inclination, 0, 90, 13333, "Lutningen \"%1\" ligger inte inom %2..%3 grader.");
        if (!message.empty()) return false;
    }
    PrimärEnergiUnits& u = unit(CurrentUnit < 1 ? 1 : CurrentUnit);
    if (p.advanced && p.limits) {
        // The limits first; the panel's own boxes below take precedence.
        UnitLimitsPanel form = *p.limits;
        // Name, power type and efficiency type are copied over the form's own before it is read,
        // so that `GetDataFromForm` works with the panel's current choices.
        form.SetText(UnitFormText::OptionText0, p.name);
        form.SetOption(UnitFormOptions::PowerType, p.powerType);
        form.SetOption(UnitFormOptions::EffiType, p.effiType);
        GetDataFromForm(u, form);
        // The project file holds the point values by counts of their own;
        // kept with the points, or saving the project would drop them.
        u.NrOfSetPointPW = u.NrOfSetPointP;
        u.NrOfSetPointEf = u.NrOfSetPointE;
    }
    if (direction) u.SolarDirection = *direction;
    if (inclination) u.SolarInClin = *inclination;
    u.Name = p.name;
    u.Fuel.Name = p.fuel;
    // Source 2.. count their fuel in source 1's unit while the kind is shared.
    if (!p.hideSort) u.Sort = p.sort;
    // Priorities the user left as they opened keep the unit's own table,
    // which may serve several circuits at one rank.
    const CircuitPriorities opened = PrioritiesOf(u);
    const CircuitPriorities& c = p.priorities;
    if (c.PriorRad != opened.PriorRad || c.PriorVent != opened.PriorVent || c.PriorWater != opened.PriorWater ||
        c.UseRad != opened.UseRad || c.UseVent != opened.UseVent || c.UseWater != opened.UseWater)
        StorePriorities(c, u);
    // The stored `Connect` is rewritten only if the work mode really differs from the one it
    // stands for.
    if (p.workMode != WorkModeOfConnect(u.Connect)) u.Connect = ConnectOfWorkMode(std::clamp(p.workMode, 0, 3));
    if (p.advanced) {
        u.Advance = 1;
        u.PowerType = static_cast<std::int16_t>(p.powerType);
        u.EffiType = static_cast<std::int16_t>(p.effiType);
        u.SEffi = static_cast<float>(*eff);
        u.Efficiency = static_cast<float>(*eff);
        // `power` holds a value here, since the advanced check above returns when it does not.
        u.SPower = static_cast<float>(*power);
    } else {
        // A simple unit gets unlimited power and constant efficiency. `SEffi` and `SPower` are not
        // written here.
        u.Advance = 0;
        u.PowerType = 0;
        u.EffiType = 0;
        u.Efficiency = static_cast<float>(*eff);
    }
    const int n = WorkSet.NrOfUnits;
    // Chooses the panel by the number of sources: 1 gives option 0, 2 gives 1 and more give 2.
    SystemOption(n <= 1 ? 0 : n == 2 ? 1 : 2);
    return true;
}

void HeatProductionSystem::ListStoredUnits(const std::filesystem::path& folder) {
    // "Nytt" takes entry 0, so list entry i belongs to `storedFiles_[i - 1]`; `ChangeOk` relies on
    // this shift.
    baseEnergyProd_ = {"Nytt"};
    storedFiles_.clear();
    for (const StoredHeatPlantUnit& s : ListHeatPlantFiles(folder)) {
        baseEnergyProd_.push_back(s.name);
        storedFiles_.push_back(s.file);
    }
}

bool HeatProductionSystem::SaveSource(const std::filesystem::path& file, std::string& message, const Texts& texts) {
    return SaveHeatPlantFile(unit(CurrentUnit < 1 ? 1 : CurrentUnit), file, message, texts);
}

bool HeatProductionSystem::LoadSource(const std::filesystem::path& file, std::string& message, const Texts& texts) {
    // A failed load returns before the display is rebuilt and starts no trial.
    if (!LoadHeatPlantFile(file, unit(CurrentUnit < 1 ? 1 : CurrentUnit), message, texts)) return false;
    const int n = WorkSet.NrOfUnits;
    SystemOption(n <= 1 ? 0 : n == 2 ? 1 : 2);
    return true;
}

void HeatProductionSystem::Command1() {
    // Set before `Update`, because a trial without `startTrial` finishes inside that call and
    // `TrialDone` would miss the wish.
    sheetWanted_ = true;
    Update(config_ >= 0 ? config_ + 1 : 1);
}

std::optional<std::vector<HeatProductionSystem::TrialSheetRow>> HeatProductionSystem::TakeTrialSheet() {
    auto s = std::move(sheet_);
    // A moved-from optional still counts as filled; without the reset the next call would hand out
    // a sheet again.
    sheet_.reset();
    return s;
}

std::string HeatProductionSystem::SimplesName(int row) const {
    const auto u = WorkSet.Unit(SimplesSource(row));
    return u ? u->Name : std::string();
}

void HeatProductionSystem::ChangeSource(int n) {
    CurrentUnit = std::clamp(n, 1, std::max<int>(1, std::min<int>(WorkSet.NrOfUnits, kMaxSources)));
}

// Entry 0 returns the current source as an advanced panel to edit, with nothing stored yet. Other
// entries load the stored file into the current source and return no panel, so the outcome of the
// load shows only in `message`.
std::optional<UnitPanel> HeatProductionSystem::ChangeOk(int index, std::string& message, const Texts& texts) {
    message.clear();
    if (index == 0) {
        UnitPanel p = OpenSystem(CurrentUnit < 1 ? 1 : CurrentUnit);
        if (!p.advanced) p = ToAdvanced(p);
        return p;
    }
    if (index < 1 || index > static_cast<int>(storedFiles_.size())) return std::nullopt;
    LoadSource(storedFiles_[static_cast<std::size_t>(index - 1)], message, texts);
    return std::nullopt;
}

// Gives the unit's power or efficiency at a typed temperature as text. It reads the slot directly
// and not through `unit()`, so a test never creates a source; a missing one gives an empty text.
std::string HeatProductionSystem::TestUnit(const std::string& temperature, bool power) const {
    std::string t = temperature;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto x = Global::LocaleNumber(t, ".", "");
    if (!x || !std::isfinite(*x)) return TextWith(texts_, 13334, "\"%1\" är inget tal", {temperature});
    const int n = CurrentUnit < 1 ? 1 : CurrentUnit;
    const PrimärEnergiUnits* u = n <= WorkSet.NrOfUnits ? WorkSet.Unit(n).get() : nullptr;
    if (u == nullptr) return {};
    double p = 0, e = 0;
    Primärenergi::FindTemp(*x, *u, p, e);
    return PlainNumber(static_cast<float>(power ? p : e), sign_);
}

void HeatProductionSystem::Commit(Primärenergi& projectSet) const {
    projectSet = WorkSet;
    // The slots the file writes are those the count names.
    projectSet.UnitNr = WorkSet.NrOfUnits;
}

std::optional<Primärenergi> CalculateWithSet(const KD7module& project, const Primärenergi& set,
                                             const ShemaGrupp* schedules, std::string& message) {
    // The run works on its own copy of the project with the trial set put in, so the caller's
    // project is left unchanged.
    auto copy = std::make_unique<KD7module>(project);
    copy->supply.EnergySupply = set;
    ScriptedRunContext ctx;
    ctx.SetQuiet(true);
    DriverArguments args;
    args.schedules = schedules;
    const RunOutcome out = D____M_A_I_N(*copy, ctx, args);
    if (!out.ok) {
        // If the run gives no message, the name of the step it stopped at is reported instead.
        message = out.message.empty() ? out.step : out.message;
        return std::nullopt;
    }
    // The energies are in the run's own set, not in the input set given above.
    return copy->run.SupplyRun.EnergySupply;
}

}  // namespace kd7
