/*
 * Keeps a working copy of the heat-supply set (WorkSet) and a separate copy of the unit being
 * shown (CurrentUnit), and turns the user's input into changes of these copies. Field handlers
 * write CurrentUnit and call SetEdit; SaveEdits puts the unit back into its slot, and Commit hands
 * the set over to the caller. What the panel shows lives in menus_, Priorities, SolarCells,
 * hpText_ and rowTexts_, which Update refills from CurrentUnit. Open comes first. Steps that move
 * units set ShownUnitNr to -99, so that the following Select loads the unit again.
 */
#include "model/supply/gui/HeatSupplyEditor.h"
#include "model/supply/gui/HeatUnitPattern.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "editors/FieldText.h"
#include "model/supply/gui/HeatSystemParts.h"

#include "base/NumericHelpers.h"
#include "model/supply/HeatUnitFiles.h"
#include "model/supply/HeatUnitPatternSection.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimarEnergiUnitsSolar.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>

namespace kd7 {

namespace {

// Texts of this editor.
constexpr int kTooManyUnits = 5501;
// These numbers are looked up with text(), which shows a number without a text as "<5504>".
constexpr int kCountBelowZero = 5504;
constexpr int kCountAboveMax = 5505;
constexpr int kNoHeaterTypes = 5383;
constexpr int kStoreEditsBefore = 7479;
constexpr int kStoreEditsAfter = 7480;
constexpr int kNewUnitName = 3059;
constexpr int kNoUnitsOnOk = 6296;
constexpr int kNotANumber = 6297;
constexpr int kLoadStandardValues = 8954;
constexpr int kSolarUseAll = 8955;
constexpr int kSolarUseUnit = 8956;
constexpr int kUnitFileFilter = 2949;
constexpr int kReplaceUnitBefore = 2978;
constexpr int kReplaceUnitAfter = 2979;
constexpr int kUnitFileTitle = 2981;
constexpr int kUnitFileStamp = 8950;
constexpr int kUnitFileCount = 8951;
constexpr int kUnitFileDamaged = 8952;
constexpr int kUnitFileNotWritten = 8953;
constexpr int kMonthUsageRange = 9150;
constexpr int kUnknownCopKind = 9960;
constexpr int kEfficiencyRange = 412;     // "Enter a value between 0 and 1."
constexpr int kOutdoorRangeOrder = 1144;  // "The lower temperature limit is above the upper one."
constexpr int kRemoveUnit = 5478;
constexpr int kRemoveUnitTitle = 5451;
// A unit or set file is a few kilobytes; anything far larger is no such file.
constexpr std::uintmax_t kMaxUnitFileBytes = 16u << 20;

// Compared with the unit's Heater_Nr and with SystemType in the priority panel, so it has to stay
// the number that solar cells have among the heater kinds.
constexpr int kSolarCells = 14;
constexpr int kFuelHelp = 5355;
constexpr int kFuelHelpSort = 9751;
constexpr int kFuelHelpEnergy = 5506;
constexpr int kFuelHelpPrice = 5507;
constexpr int kEstimateWholeCollector = 3007;
constexpr int kEstimateWholeCells = 9750;

// Strips spaces and tabs only. A text of nothing else becomes empty, which Typed reads as 0; the
// early return also keeps substr from being called with npos.
std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A typed number, either decimal sign; nothing when the text is not one.
// An empty box is 0.
std::optional<double> Typed(const std::string& text) {
    std::string t = Trim(text);
    if (t.empty()) return 0.0;
    // from_chars knows only the point as decimal sign and takes no leading plus, so both are
    // adapted first: "+1,5" is read as 1.5.
    std::replace(t.begin(), t.end(), ',', '.');
    if (t.front() == '+') t.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "1.234,5" has become "1.234.5" and is refused at the second
    // point. from_chars also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The leading number of a count box ("3 st" is 3, "abc" is 0).
double Leading(const std::string& text) {
    // Prepared as in Typed, but what follows the number is ignored instead of refused.
    std::string t = Trim(text);
    std::replace(t.begin(), t.end(), ',', '.');
    if (!t.empty() && t.front() == '+') t.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    (void)end;
    // A number too large for a double sets ec as well and counts as 0, like a text without a
    // number.
    return ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

// Rounds a typed count to a whole number. The limits are tested before lround, so that a huge
// number ends at the 16-bit bound: "99999" gives 32767.
int CountOf(const std::string& text) {
    const double v = Leading(text);
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    return static_cast<int>(std::lround(v));
}

// Writes a value in the form the fields show: FieldText's point is exchanged for the program's
// decimal sign, while a whole number without a point passes unchanged.
std::string NumberText(float v, const std::string& decimalSign) {
    std::string s = FieldText(v);
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSign);
    return s;
}

}  // namespace

// Connect writes the levels as digits: 12 is mode 2 and 123 is mode 3. Every other value than 0,
// 12 and 123 is read as mode 1.
int WorkModeOfConnect(int connect) {
    switch (connect) {
        case 0: return 0;
        case 12: return 2;
        case 123: return 3;
        default: return 1;
    }
}

// Reverses WorkModeOfConnect for modes 0 to 3. A Connect outside the known four does not survive
// the round trip: 13 is shown as mode 1 and stored as 1.
std::int16_t ConnectOfWorkMode(int mode) {
    switch (mode) {
        case 0: return 0;
        case 2: return 12;
        case 3: return 123;
        default: return 1;
    }
}

// Works out from the mode, the ticked boxes and the unit's uses which levels and boxes the panel
// shows and which are locked. It also clears boxes that a higher level already covers, so callers
// set mode and boxes first and call this last. Box rows are levels; columns are radiators,
// ventilation and hot water.
void PriorSet(PriorityPanel& p, const PriorityUnit& u) {
    auto& box = p.box;
    p.offImage = false;
    p.pictureX = false;
    p.solarCells = u.SystemType == kSolarCells;
    p.infoText = 0;
    // Counts the uses by adding the flags, which therefore have to be 0 or 1.
    const int s = u.DoRad + u.DoVent + u.DoWater;
    if (s == 1) {
        // A heater of one use: that use at level 1, nothing else to choose.
        p.dayAccVisible = {u.DoRad == 1, u.DoVent == 1, u.DoWater == 1};
        p.infoText = 3061;
        p.mode = 1;
        // The boxes are taken from the unit here, whatever was ticked: a unit for hot water alone
        // gives {0, 0, 1} on level 1.
        box[0] = {u.DoRad, u.DoVent, u.DoWater};
        box[1] = {0, 0, 0};
        box[2] = {0, 0, 0};
        p.pictureX = u.SystemType != kSolarCells;
        return;
    }
    if (s == 0) {
        p.dayAccVisible = {false, false, false};
        p.infoText = 3054;
        p.mode = 1;
        p.pictureX = u.SystemType != kSolarCells;
    }
    // Counts the ticked uses of each level. The branches further down turn on c[0]: one or two
    // uses on level 1 leave something for level 2, while none or three leave level 2 hidden.
    std::array<int, 3> c{};
    switch (p.mode) {
        case 0:
            p.dayAccVisible = {false, false, false};
            p.levelVisible = {false, false, false};
            box[0] = {0, 0, 0};
            p.offImage = true;
            return;
        case 3:
            p.dayAccVisible = {true, false, false};
            p.dayAccText[0] = 5502;
            p.levelVisible = {false, false, false};
            box[0] = {1, 1, 1};
            return;
        case 2:
            // The hidden ventilation box follows the radiator box.
            if (box[0][0] != box[0][1]) box[0][1] = box[0][0];
            p.dayAccVisible = {true, false, true};
            p.dayAccText[0] = 5368;
            p.dayAccText[2] = 5366;
            p.levelVisible = {true, false, false};
            p.useOneText = 5432;
            p.useTwoVisible = false;
            // Ventilation is left out of the sum because its hidden box repeats the radiator box;
            // counted in, one visible tick would look like two.
            for (int l = 0; l < 3; ++l) c[l] = box[l][0] + box[l][2];
            break;
        default:
            p.mode = 1;
            p.dayAccVisible = {true, true, true};
            p.dayAccText = {5367, 5369, 5366};
            p.levelVisible = {true, false, false};
            p.useOneText = 5431;
            p.useTwoVisible = true;
            for (int l = 0; l < 3; ++l) c[l] = box[l][0] + box[l][1] + box[l][2];
            break;
    }
    // A solar collector stores over the day in every use.
    for (int j = 0; j < 3; ++j) {
        if (u.solarCollector) p.dayAcc[j] = 1;
        p.dayAccEnabled[j] = !u.solarCollector;
    }
    // Starts from everything enabled and one level shown, so that locks from an earlier state do
    // not linger; the branches below only add levels and locks.
    for (auto& row : p.enabled) row = {true, true, true};
    p.levelVisible[1] = p.levelVisible[2] = false;
    p.split = {false, false};
    p.noSplit = {true, false, false};
    // Opens level 2: the division after level 1 is switched on, and the one after level 2 stays
    // off until level 3 has been looked at.
    auto level2 = [&] {
        p.split[0] = true;
        p.noSplit[0] = false;
        p.levelVisible[1] = true;
        p.split[1] = false;
        p.noSplit[1] = true;
    };
    // Two uses on level 1 leave one for level 2. With {1, 1, 0} the first two boxes of level 2 are
    // cleared and locked and only hot water stays open. In mode 2 the two visible uses are then
    // both served, so no second level is needed.
    if (c[0] == 2) {
        if (p.mode == 2) return;
        for (int j = 0; j < 3; ++j) {
            if (box[0][j] == 1) box[1][j] = 0;
            p.enabled[1][j] = box[0][j] == 0;
        }
        level2();
        return;
    }
    // Mode 2 with one of its two uses ticked: a is the ticked column and b the other. Hot water
    // alone on level 1 gives a = 2 and b = 0, so radiators are what level 2 offers. Locking the
    // ticked box keeps level 1 from being emptied.
    if (c[0] == 1 && p.mode == 2) {
        const int a = box[0][0] == 1 ? 0 : 2;
        const int b = a == 0 ? 2 : 0;
        p.enabled[0][a] = false;
        box[1][a] = 0;
        p.enabled[1][a] = false;
        p.enabled[1][b] = true;
        level2();
        return;
    }
    if (c[0] == 1) {
        // With exactly one box ticked this sum is its number counted from 1: {0, 1, 0} gives 2, so
        // column 1 is locked on both levels.
        const int k = box[0][0] + 2 * box[0][1] + 3 * box[0][2];
        p.enabled[0][k - 1] = false;
        p.enabled[1][k - 1] = false;
        level2();
    }
    // Level 3 (mode 1 only).
    if (!p.levelVisible[1]) return;
    // Stays true when each use still open on level 2 is ticked there. Level 1 {1, 0, 0} with level
    // 2 {0, 1, 1} serves everything, and level 3 is hidden.
    bool served = true;
    for (int j = 0; j < 3; ++j) served = served && (!p.enabled[1][j] || box[1][j] == 1);
    if (served) {
        p.levelVisible[2] = false;
        return;
    }
    for (int j = 0; j < 3; ++j) {
        // A use ticked on either level above is cleared and locked here. With {1, 0, 0} and {0, 1,
        // 0} above, only hot water can be chosen on level 3.
        const int above = box[0][j] + box[1][j];
        if (above == 1) box[2][j] = 0;
        p.enabled[2][j] = above == 0;
    }
    p.levelVisible[2] = true;
    const bool any = box[1][0] + box[1][1] + box[1][2] > 0;
    p.split[1] = any;
    p.noSplit[1] = !any;
    p.noSplit[2] = any;
}

// Keeps a use on one level at a time: after the tick is set, each use ticked on this level is
// cleared on the other two. Ticking hot water on level 2 takes it off level 1. PriorSet then
// rebuilds visibility and locks from the new boxes. Box() counts from 1, unlike the box array.
void PriorTicked(PriorityPanel& p, const PriorityUnit& u, int level, int use, bool on) {
    p.Box(level, use) = on ? 1 : 0;
    for (int j = 1; j <= 3; ++j)
        if (p.Box(level, j) == 1)
            for (int l = 1; l <= 3; ++l)
                if (l != level) p.Box(l, j) = 0;
    PriorSet(p, u);
}

// services has been moved from by the time the body runs, so the folder is read from s_.
HeatSupplyEditor::HeatSupplyEditor(Services services) : s_(std::move(services)) { FileFolder = s_.projectFolder; }

// The project folder is the starting value of FileFolder and is not passed on as a folder the user
// picked.
void HeatSupplyEditor::RememberFolder() const {
    if (s_.rememberFolder && !FileFolder.empty() && FileFolder != s_.projectFolder) s_.rememberFolder(FileFolder);
}

// Gives a visible "<n>" instead of an empty text, both without a text service and for a number
// that has no text.
std::string HeatSupplyEditor::text(int n) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? "<" + std::to_string(n) + ">" : t;
}

// Starts a session on a set: drops what an earlier one left pending, copies the source, makes the
// unit count and slots usable and shows the last unit by way of CountChanged and Select.
void HeatSupplyEditor::Open(const Primärenergi& source) {
    FormReady = false;
    UnsavedEdits = false;
    // Matches no unit number, so Select cannot take the first unit for one that is already shown.
    ShownUnitNr = -99;
    FocusField.clear();
    marks_.clear();
    addPanel_ = false;
    WorkSet = source;
    // An empty set, or a count below zero, gets one fresh unit so that there is something to show;
    // a count above kMaxUnits is cut to it.
    int n = std::clamp<int>(WorkSet.UnitNr, 0, kMaxUnits);
    if (n == 0) {
        n = 1;
        WorkSet.Unit(1, std::make_shared<PrimärEnergiUnits>());
    }
    for (int i = 1; i <= n; ++i)
        if (!WorkSet.Unit(i)) WorkSet.Unit(i, std::make_shared<PrimärEnergiUnits>());
    WorkSet.UnitNr = WorkSet.NrOfUnits = static_cast<std::int16_t>(n);
    CurrentUnitNr = n;
    FocusField = "X";
    CountChanged(std::to_string(n));
    FocusField.clear();
    // Until this is set, ShieldChosen ignores what it is sent, so filling the panel does not count
    // as the user's choice.
    if (!UnsavedEdits) FormReady = true;
}

// Rewrites the name list from the set and fills empty slots with new units. It pulls the selected
// line back inside a shorter list, -1 when there is none, but loads no unit; callers follow it
// with Select.
void HeatSupplyEditor::rebuildList() {
    const int n = WorkSet.NrOfUnits;
    lines_.clear();
    for (int i = 1; i <= n; ++i) {
        if (!WorkSet.Unit(i)) WorkSet.Unit(i, std::make_shared<PrimärEnergiUnits>());
        lines_.push_back(WorkSet.Unit(i)->Name);
    }
    if (listIndex_ >= n) listIndex_ = n - 1;
}

// Derives the buttons from the list length and the selected line: the first line cannot move up,
// the last cannot move down, and a single unit can be neither moved nor removed.
void HeatSupplyEditor::refreshButtons() {
    const int n = static_cast<int>(lines_.size());
    // The unit frame always shows the units it holds, one unit too: a frame
    // without its list reads as a set without units.
    listVisible_ = n > 0 || s_.debugMode;
    subVisible_ = n > 1;
    addVisible_ = n < kMaxUnits;
    moveUpVisible_ = n > 1 && listIndex_ > 0;
    moveDownVisible_ = n > 1 && listIndex_ >= 0 && listIndex_ < n - 1;
}

// Follows the count box while it is typed in. An empty box or one below 1 keeps one unit. A higher
// count creates the missing units through rebuildList; a lower one shortens the list but clears no
// slot here. The last unit is then selected.
void HeatSupplyEditor::CountChanged(const std::string& text) {
    countText_ = text;
    int n = CountOf(text);
    // A count above the set's unit positions reaches neither the set nor
    // the list; the box is corrected when it is left.
    if (n > kMaxUnits) return;
    if (n < 1) n = 1;
    WorkSet.UnitNr = WorkSet.NrOfUnits = static_cast<std::int16_t>(n);
    rebuildList();
    Select(n - 1);
}

// Cleans the count when the box is left: decimals are cut off and a value outside 0 to kMaxUnits
// is reported and moved to the bound. The text goes through CountChanged only if it differs, so
// "3" reloads nothing while "3 st" becomes "3".
void HeatSupplyEditor::CountLeft() {
    FocusField = "unset";
    double v = std::trunc(Leading(countText_));
    if (v < 0) {
        v = 0;
        s_.ui.message(text(kCountBelowZero), "KD7", MessageIcon::Information);
    } else if (v > kMaxUnits) {
        v = kMaxUnits;
        s_.ui.message(text(kCountAboveMax), "KD7", MessageIcon::Information);
    }
    const std::string shown = std::to_string(static_cast<int>(v));
    if (shown != countText_) CountChanged(shown);
}

// Shows the unit on a list line, counted from 0 while units count from 1. An index outside the
// list only refreshes the buttons, and a unit that is already shown is not loaded again, which
// would overwrite what was typed.
void HeatSupplyEditor::Select(int index) {
    if (index < 0 || index >= static_cast<int>(lines_.size())) {
        refreshButtons();
        return;
    }
    const bool same = index + 1 == CurrentUnitNr && ShownUnitNr == CurrentUnitNr;
    listIndex_ = index;
    if (!same) {
        // Has to come before CurrentUnitNr changes, since SaveEdits stores the pending edits under
        // that number.
        Check_HitchUnit();
        CurrentUnitNr = index + 1;
        if (!WorkSet.Unit(CurrentUnitNr)) WorkSet.Unit(CurrentUnitNr, std::make_shared<PrimärEnergiUnits>());
        // A copy of the unit: typing changes it alone, and the set keeps its old values until
        // SaveEdits.
        CurrentUnit = *WorkSet.Unit(CurrentUnitNr);
        ShownUnitNr = CurrentUnitNr;
        marks_.clear();
        Update();
    }
    refreshButtons();
}

// Moves the selected unit one place up and keeps it selected on its new line.
void HeatSupplyEditor::MoveUp() {
    const int k = listIndex_;
    if (k < 1 || k >= static_cast<int>(lines_.size())) return;
    // The moved unit keeps what was typed into it.
    if (UnsavedEdits) SaveEdits();
    WorkSet.SwitchUnit(k, k + 1);
    rebuildList();
    ShownUnitNr = -99;
    Select(k - 1);
}

void HeatSupplyEditor::MoveDown() {
    const int k = listIndex_;
    if (k < 0 || k + 1 >= static_cast<int>(lines_.size())) return;
    if (UnsavedEdits) SaveEdits();
    WorkSet.SwitchUnit(k + 1, k + 2);
    rebuildList();
    // The selected line number stays the same while another unit now stands there; without this
    // reset Select would take it for already shown and keep the old values on screen.
    ShownUnitNr = -99;
    Select(k);
}

// Removes the selected unit after a question; the last remaining unit cannot be removed. The
// pending flag and the marks are cleared before the set changes, because the Select below would
// otherwise offer to store the removed unit's edits into a slot that now belongs to another unit.
void HeatSupplyEditor::SubUnit() {
    const int n = WorkSet.NrOfUnits;
    if (n <= 1 || listIndex_ < 0) return;
    const int index = listIndex_;
    const auto unit = WorkSet.Unit(index + 1);
    if (!s_.ui.yes(text(kRemoveUnit) + std::to_string(index + 1) + " " + (unit ? unit->Name : std::string()) + "?",
                   text(kRemoveUnitTitle), true))
        return;
    // The removed unit's edits go with it.
    UnsavedEdits = false;
    marks_.clear();
    WorkSet.Remove_SpecItem(index + 1);
    // The two counts are kept equal throughout the editor; the removal is read back from UnitNr.
    WorkSet.NrOfUnits = WorkSet.UnitNr;
    countText_ = std::to_string(WorkSet.UnitNr);
    rebuildList();
    ShownUnitNr = -99;
    const int count = static_cast<int>(lines_.size());
    // Asks for one line past the end, which SafeSetList turns into the last line: with 3 units
    // left, index 2.
    Select(SafeSetList(count, count));
}

// Writes the unit only when the user is in the box; a text set by the program just updates the box
// and the list line.
void HeatSupplyEditor::NameChanged(const std::string& name, bool focused) {
    nameText_ = name;
    if (focused) {
        CurrentUnit.Name = name;
        SetEdit("HeaterName");
    }
    if (listIndex_ >= 0 && listIndex_ < static_cast<int>(lines_.size())) lines_[listIndex_] = name;
}

void HeatSupplyEditor::EfficiencyChanged(const std::string& t) {
    // The efficiency is row 1 of the first COP lines; a value is kept as
    // typed only when a 4-byte float holds it.
    if (menus_.copLine > 2) return;
    DetailRowTyped(1, t);
}

void HeatSupplyEditor::EfficiencyLeft() {
    if (menus_.copLine > 2) return;
    DetailRowLeft(1);
}

// Gathers what PriorSet needs to know about the unit. Whether it is a collector is read from the
// shown power line, so PowerMenuChosen must have run for the unit before the priorities are set.
PriorityUnit HeatSupplyEditor::PriorityUnitOf() const {
    PriorityUnit u;
    u.DoRad = CurrentUnit.DoRad;
    u.DoVent = CurrentUnit.DoVent;
    u.DoWater = CurrentUnit.DoWater;
    u.SystemType = CurrentUnit.Heater_Nr;
    u.solarCollector = menus_.powerLine == 3;
    return u;
}

void HeatSupplyEditor::priorSet() { PriorSet(Priorities, PriorityUnitOf()); }

void HeatSupplyEditor::WorkModeChosen(int mode) {
    if (mode < 0 || mode > 3) return;
    Priorities.mode = mode;
    priorSet();
    SetEdit("WorkMode(" + std::to_string(mode) + ")");
}

// Level and use count from 1 here, as in Box(); a number outside 1 to 3 is ignored and leaves no
// mark.
void HeatSupplyEditor::PriorityClicked(int level, int use, bool on) {
    if (level < 1 || level > 3 || use < 1 || use > 3) return;
    PriorTicked(Priorities, PriorityUnitOf(), level, use, on);
    SetEdit("Prior" + std::to_string(level) + "(" + std::to_string(use) + ")");
}

// A locked box is ignored: PriorSet locks all three for a collector and holds them at 1.
void HeatSupplyEditor::DayAccClicked(int use, bool on) {
    if (use < 1 || use > 3 || !Priorities.dayAccEnabled[use - 1]) return;
    Priorities.dayAcc[use - 1] = on ? 1 : 0;
    SetEdit("DayAcc(" + std::to_string(use - 1) + ")");
}

std::vector<std::string> HeatSupplyEditor::HeaterTypes() const {
    std::vector<std::string> out;
    if (!s_.base) return out;
    const auto& h = s_.base->Heaters;
    // A gap in the base data becomes an empty line instead of being left out, because callers turn
    // a list position into an entry number by adding IndexStart.
    for (int i = h.IndexStart; i <= h.IndexStop; ++i)
        out.push_back(h.Has(static_cast<std::int16_t>(i)) ? h.Unit(static_cast<std::int16_t>(i)).Name : std::string());
    return out;
}

// Copies mode, priorities and day accumulation from the unit into the panel. Nonzero values become
// 1, since PriorSet adds the boxes up and compares the sums with 1 and 2. storePanelIntoUnit goes
// the other way.
void HeatSupplyEditor::loadPanelFromUnit() {
    Priorities.mode = WorkModeOfConnect(CurrentUnit.Connect);
    for (int l = 1; l <= 3; ++l)
        for (int j = 1; j <= 3; ++j) Priorities.Box(l, j) = CurrentUnit.Prior(l, j) != 0 ? 1 : 0;
    for (int j = 1; j <= 3; ++j) Priorities.dayAcc[j - 1] = CurrentUnit.DayAcc(j) != 0 ? 1 : 0;
    priorSet();
}

// Lists one block of the base data: 0 for COP, 1 for power, anything else for system temperatures.
// Lines run from 0 even when the block starts later, so that a line number is the entry number;
// missing entries are empty lines.
std::vector<std::string> HeatSupplyEditor::blockLines(int which) const {
    std::vector<std::string> out;
    if (!s_.base) return out;
    const PrimEnergyDataUnitBlock& b = which == 0 ? s_.base->COPs : which == 1 ? s_.base->Types : s_.base->SysTemps;
    for (int i = 0; i <= b.IndexStop; ++i) {
        const auto k = static_cast<std::int16_t>(i);
        // A sort's shown name: never the mark a field of it keeps when unset.
        out.push_back(i >= b.IndexStart && b.Has(k) ? b.Unit(k).SortsName() : std::string());
    }
    return out;
}

std::vector<std::string> HeatSupplyEditor::CopLines() const { return blockLines(0); }

// The fourth line depends on the unit now shown, so the list has to be fetched again after TypeNr
// has changed. PowerMenuChosen relies on the line being empty for other units when it turns down a
// user's choice of it.
std::vector<std::string> HeatSupplyEditor::PowerLines() const {
    std::vector<std::string> out = blockLines(1);
    // The fourth line names the collector only for a collector unit.
    if (CurrentUnit.TypeNr == 3) {
        while (out.size() < 4) out.emplace_back();
        out[3] = text(5440);
    } else if (out.size() > 3) {
        out[3].clear();
    }
    return out;
}

std::vector<std::string> HeatSupplyEditor::FuelLines() const { return {text(5397), text(5402)}; }

std::vector<std::string> HeatSupplyEditor::SysTempLines() const { return blockLines(2); }

namespace {

// The collector values of COP lines 5 (rows 1..6) and 7 (rows 2..3), by field name.
constexpr const char* kCollectorRows[] = {"OutdoorTempMin", "SolarEfficiencyDiffuse", "SolarEfficiencyDirect",
                                          "SolarMediaTemp", "SolarUValue", "SolarMediaMass"};

}  // namespace

float* HeatSupplyEditor::rowTarget(int row) {
    PrimärEnergiUnits& u = CurrentUnit;
    switch (menus_.copLine) {
        case 0:
            return row == 1 ? &u.Efficiency : nullptr;
        case 1:
        case 2:
            return row == 1 ? &u.Efficiency : row == 2 ? &u.OutdoorTempMin : row == 3 ? &u.OutdoorTempMax : nullptr;
        case 5:
        case 7: {
            if (menus_.copLine == 7 && row != 2 && row != 3) return nullptr;
            float* values[] = {&u.OutdoorTempMin, &u.SolarEfficiencyDiffuse, &u.SolarEfficiencyDirect,
                               &u.SolarMediaTemp, &u.SolarUValue,        &u.SolarMediaMass};
            return row >= 1 && row <= 6 ? values[row - 1] : nullptr;
        }
        default:
            return nullptr;
    }
}

// Rebuilds the detail rows for a COP line. With user set the choice is also written to the unit
// and marked; a redraw passes false and leaves the unit alone.
void HeatSupplyEditor::CopMenuChosen(int line, bool user) {
    if (user) {
        CurrentUnit.COPMenyNr = static_cast<std::int16_t>(line);
        SetEdit("COPmenyLista");
    }
    Print_HPtext_AllData();
    // Must be set before show() runs, because rowTarget picks the field by it.
    menus_.copLine = line;
    menus_.copPicture = line == 3 || line == 4 || line == 6;
    for (DetailRow& r : menus_.rows) r = DetailRow{};
    auto show = [&](int row, std::string label, std::string unit, bool enabled = true) {
        DetailRow& r = menus_.rows.at(static_cast<std::size_t>(row - 1));
        r.shown = true;
        r.label = std::move(label);
        r.unit = std::move(unit);
        r.enabled = enabled;
        if (float* v = rowTarget(row)) {
            // The first lines' efficiency (a share) and outdoor range at their
            // quantities' decimals; a row is written only when typed into.
            if (line <= 2 && row <= 3) {
                const char sign = s_.decimalSign.empty() ? '.' : s_.decimalSign[0];
                r.value = FieldNumber(*v, row == 1 ? kFactorDecimals : kTemperatureDecimals, sign);
            } else {
                r.value = NumberText(*v, s_.decimalSign);
            }
        }
    };
    switch (line) {
        case 0:
            show(1, text(5472), "0 - 1");
            break;
        case 1:
        case 2: {
            show(1, text(5472), "0 - 1");
            // The outdoor-temperature classes run from -50 to 50 °C: a range
            // end at or beyond them limits nothing, and says so.
            constexpr float kColdestClass = -50, kWarmestClass = 50;
            const PrimärEnergiUnits& u = CurrentUnit;
            show(2, text(5420), u.OutdoorTempMin <= kColdestClass ? text(20701) : "[°C]");
            show(3, text(5415), u.OutdoorTempMax >= kWarmestClass ? text(20702) : "[°C]");
            break;
        }
        case 5:
        case 7: {
            // Captions, units and locks from the collector entry of the base data.
            const PrimEnergyDataUnitBlockUnit* entry =
                s_.base && s_.base->COPs.Has(5) ? &s_.base->COPs.Unit(5) : nullptr;
            for (int row = line == 5 ? 1 : 2; row <= (line == 5 ? 6 : 3); ++row) {
                std::string label = row == 1 ? text(5420) : std::string(kCollectorRows[row - 1]);
                std::string unit = row == 1 ? "[°C]" : "";
                bool enabled = true;
                if (entry)
                    for (int p = entry->IndexStart; p <= entry->IndexStop; ++p) {
                        const auto k = static_cast<std::int16_t>(p);
                        // Entries are matched by field name, so their order in the base data does
                        // not matter; a row without a match keeps its built-in caption and stays
                        // open.
                        if (entry->ShortPreText(k) != kCollectorRows[row - 1]) continue;
                        // A text the data file left unset keeps the built-in one.
                        if (!entry->ShownPreText(k).empty()) label = entry->ShownPreText(k);
                        if (!entry->ShownSort(k).empty()) unit = entry->ShownSort(k);
                        enabled = entry->Disabled(k) == 0;
                    }
                show(row, label, unit, enabled);
            }
            break;
        }
        default:
            break;
    }
    // The typed texts start out equal to what is shown. Otherwise DetailRowLeft would judge a row
    // nobody touched by a text from the previous COP line.
    for (std::size_t i = 0; i < rowTexts_.size(); ++i) rowTexts_[i] = menus_.rows[i].value;
    if (line <= 2) efficiencyText_ = menus_.rows[0].value;
}

// Shows the fields that belong to a power line and, when the user chose it, writes the choice to
// the unit. The view is first set back to its plain state, then the chosen line switches on what
// it needs.
void HeatSupplyEditor::PowerMenuChosen(int line, bool user) {
    const std::vector<std::string> lines = PowerLines();
    const int count = static_cast<int>(lines.size());
    if (line == 0 && count > 0) line = std::min(count - 1, 1);  // the first line is no choice
    if (line == 3 && user && (count <= 3 || lines[3].empty())) line = 1;
    if (user) {
        CurrentUnit.TypeNr = static_cast<std::int16_t>(line);
        // The calculation limits a unit by `Limited`: the line the user
        // chooses is what the run does, not only what the panel shows.
        if (line == 1) CurrentUnit.Limited = 0;
        if (line == 2) CurrentUnit.Limited = 1;
        SetEdit("PowerMenyLista");
    }
    ValueMenuView& m = menus_;
    m.powerLine = line;
    m.inputTypeFrame = false;
    m.sourceChecks = false;
    m.sellElVisible = false;
    m.inputSelectorsVisible = false;
    m.sourcePowerChecked = false;
    m.exhaustAirChecked = false;
    m.inputTypeData = "1";
    const int mode = CurrentUnit.EfficencyMode;
    // EfficencyMode holds two boxes in one number: 0 ticks the first, 1 the second and 2 both.
    // InputSelectorReleased packs them again.
    m.inputSelector = {mode == 0 || mode == 2, mode != 0};
    switch (line) {
        case 2: {
            m.powerView = 2;
            m.powerLabel = 5500;
            m.limitedPower = NumberText(CurrentUnit.LimitedPower, s_.decimalSign);
            if (CurrentUnit.Heater_TypeNr == 2) {
                m.inputTypeFrame = true;
                m.inputType = CurrentUnit.LimitedPowerType;
                m.inputTypeData = NumberText(CurrentUnit.LimitedPowerTypeData, s_.decimalSign);
            }
            const int kind = CurrentUnit.Heater_Nr;
            // Of the heater kinds only these three get the source-power and exhaust-air options
            // and may choose their input boxes.
            m.sourceChecks = kind == 1 || kind == 12 || kind == 13;
            m.inputSelectorsVisible = m.sourceChecks;
            if (m.sourceChecks) {
                m.sourcePowerChecked = CurrentUnit.LimetedSourcePower == 1;
                m.exhaustAirChecked = CurrentUnit.LimetedPowerOfAir == 1;
            } else {
                // Without the choice the first box is always on in the view; the unit's
                // EfficencyMode is not rewritten.
                m.inputSelector[0] = true;
            }
            m.sourcePowerWinter = NumberText(CurrentUnit.LimetedSourcePowerValue_v, s_.decimalSign);
            m.sourcePowerSummer = NumberText(CurrentUnit.LimetedSourcePowerValue_s, s_.decimalSign);
            m.airFlowPart = NumberText(CurrentUnit.LimetedSourcePower_AirFlowPart, s_.decimalSign);
            m.exhaustTemp = NumberText(CurrentUnit.LimetedSourcePower_ExhaustTemp, s_.decimalSign);
            break;
        }
        case 3:
            m.powerView = 3;
        {
            // Solar cells by their COP line or, as the shipped base data
            // give them the first line, by their kind.
            const bool cells = CurrentUnit.COPMenyNr == 7 || CurrentUnit.Heater_Nr == 14;
            m.collectorText = cells ? 5318 : 5440;
            m.powerLabel = cells ? 5318 : 5457;
            m.sellElVisible = cells;
        }
            m.sellEl = CurrentUnit.NoLimitSolarCell != 0;
            showCollector();
            break;
        default:
            m.powerView = 1;
            m.powerLabel = 5429;
            break;
    }
    // These two read the boxes and checks set above, so they have to come after the switch.
    showInputMode();
    sourceSetRest();
}

// Ignored while the form is being filled. The estimate is redone last, so that it sees the new
// value.
void HeatSupplyEditor::ShieldChosen(int line) {
    if (!FormReady || line < 0 || line > 2) return;
    SetEdit("Sheild");
    CurrentUnit.UseHorisont = static_cast<std::int16_t>(line);
    menus_.shieldLine = line;
    TestSolarcolectorkn();
}

// Refills the collector boxes from the stored unit, which also replaces a refused text. A shield
// number outside 0 to 2 is brought inside for the view only.
void HeatSupplyEditor::showCollector() {
    menus_.shieldLine = std::clamp<int>(CurrentUnit.UseHorisont, 0, 2);
    menus_.solarArea = NumberText(CurrentUnit.SolarArea, s_.decimalSign);
    menus_.capitalCost = NumberText(CurrentUnit.CapitalCost, s_.decimalSign);
    menus_.lifeTime = NumberText(CurrentUnit.LifeTime, s_.decimalSign);
    menus_.direction = std::to_string(CurrentUnit.SolarDirection);
    menus_.inclination = std::to_string(CurrentUnit.SolarInClin);
}

// Follows from the two input boxes alone: the first by itself gives the temperature view and the
// test on the building, both together give the combined diagram.
void HeatSupplyEditor::showInputMode() {
    ValueMenuView& m = menus_;
    const bool byTemperatureOnly = m.inputSelector[0] && !m.inputSelector[1];
    m.yAxisText = byTemperatureOnly ? 5485 : 8000;
    m.brineLabel1Text = byTemperatureOnly ? 1058 : 8002;
    m.brineLabel5Text = byTemperatureOnly ? 0 : 8001;
    m.testOnBuilding = byTemperatureOnly;
    m.combinedDiagram = m.inputSelector[0] && m.inputSelector[1];
}

void HeatSupplyEditor::sourceSetRest() {
    // Each option's fields show while it is ticked; the shared heat label
    // follows the exhaust-air option, which is set out last.
    ValueMenuView& m = menus_;
    m.sourcePowerFields = m.sourceChecks && m.sourcePowerChecked;
    m.exhaustAirFields = m.sourceChecks && m.exhaustAirChecked;
    m.prodHeat = m.exhaustAirFields;
}

// Stores a typed number in a field or leaves the field as it was. A refused text is kept in
// pendingBad_, which the leaving handlers report, and the next accepted one clears it. An empty
// box is stored as 0, as Typed reads it.
bool HeatSupplyEditor::storeTyped(const std::string& t, float& target) {
    const auto v = Typed(t);
    if (!v || std::fabs(*v) > std::numeric_limits<float>::max()) {
        pendingBad_ = t;
        return false;
    }
    pendingBad_.clear();
    // The size was tested first because converting a double beyond the float range is undefined.
    target = static_cast<float>(*v);
    return true;
}

bool HeatSupplyEditor::storeTyped(const std::string& t, std::int16_t& target) {
    const auto v = Typed(t);
    // A whole-degree field: 12.6 means 13, as the user reads it.
    const double r = v ? RoundHalfEven(*v) : 0.0;
    // The bounds are tested on the rounded value, so 32767.4 is still stored, as 32767, while
    // 40000 is refused.
    if (!v || r < -32768 || r > 32767) {
        pendingBad_ = t;
        return false;
    }
    pendingBad_.clear();
    target = static_cast<std::int16_t>(r);
    return true;
}

// A limit the user types also turns the limitation on, since Limited is what the calculation goes
// by. A refused text changes neither the old limit nor Limited.
void HeatSupplyEditor::LimitedPowerChanged(const std::string& t, bool user) {
    menus_.limitedPower = t;
    if (user) {
        SetEdit("LimetedPower");
        if (storeTyped(t, CurrentUnit.LimitedPower)) CurrentUnit.Limited = 1;
    }
}

// Reports a refused text once and puts the stored limit back in the box. Nothing happens when the
// last number was accepted.
void HeatSupplyEditor::LimitedPowerLeft() {
    if (pendingBad_.empty()) return;
    s_.ui.message(text(kNotANumber) + " " + pendingBad_, "KD7", MessageIcon::Warning);
    pendingBad_.clear();
    menus_.limitedPower = NumberText(CurrentUnit.LimitedPower, s_.decimalSign);
}

void HeatSupplyEditor::InputTypeChosen(int type) {
    if (type < 0 || type > 1) return;
    CurrentUnit.LimitedPowerType = static_cast<std::int16_t>(type);
    menus_.inputType = type;
    SetEdit("LimetedPowerInputType(" + std::to_string(type) + ")");
}

// The box follows each keystroke, while the unit takes the text only when it is a number that
// fits.
void HeatSupplyEditor::InputTypeDataChanged(const std::string& t, bool user) {
    menus_.inputTypeData = t;
    if (user) {
        SetEdit("LimetedPowerInputTypeData");
        storeTyped(t, CurrentUnit.LimitedPowerTypeData);
    }
}

void HeatSupplyEditor::SourcePowerChanged(bool summer, const std::string& t, bool user) {
    (summer ? menus_.sourcePowerSummer : menus_.sourcePowerWinter) = t;
    if (user) {
        SetEdit(summer ? "LimetedSourcePowerValue_s" : "LimetedSourcePowerValue_v");
        storeTyped(t, summer ? CurrentUnit.LimetedSourcePowerValue_s : CurrentUnit.LimetedSourcePowerValue_v);
    }
}

// Source power and exhaust air exclude each other: ticking one clears the other both in the view
// and in the unit. Both may be off. ExhaustAirClicked does the same the other way round.
void HeatSupplyEditor::SourcePowerClicked(bool on) {
    SetEdit("LimetedSourcePower");
    CurrentUnit.LimetedSourcePower = on ? 1 : 0;
    menus_.sourcePowerChecked = on;
    if (on) {
        menus_.exhaustAirChecked = false;
        CurrentUnit.LimetedPowerOfAir = 0;
    }
    // The exhaust-air fields are set out last: the shared heat label follows that option.
    sourceSetRest();
}

void HeatSupplyEditor::ExhaustAirClicked(bool on) {
    SetEdit("ExaustAirEnergyMax");
    CurrentUnit.LimetedPowerOfAir = on ? 1 : 0;
    menus_.exhaustAirChecked = on;
    if (on) {
        menus_.sourcePowerChecked = false;
        CurrentUnit.LimetedSourcePower = 0;
    }
    // Here the source-power fields are set out last and the shared label follows them.
    sourceSetRest();
    menus_.prodHeat = menus_.sourcePowerFields;
}

void HeatSupplyEditor::SellElClicked(bool on) {
    SetEdit("SellEl");
    CurrentUnit.NoLimitSolarCell = on ? 1 : 0;
    menus_.sellEl = on;
}

void HeatSupplyEditor::AirFlowPartChanged(const std::string& t) {
    menus_.airFlowPart = t;
    storeTyped(t, CurrentUnit.LimetedSourcePower_AirFlowPart);
}

void HeatSupplyEditor::ExhaustTempChanged(const std::string& t) {
    menus_.exhaustTemp = t;
    storeTyped(t, CurrentUnit.LimetedSourcePower_ExhaustTemp);
}

// Keeps at least one input box ticked. If the first is released while the second is off, the
// second is switched on and the mode becomes 1.
void HeatSupplyEditor::InputSelectorReleased(int box, bool ticked) {
    if (box < 0 || box > 1) return;
    ValueMenuView& m = menus_;
    m.inputSelector[static_cast<std::size_t>(box)] = ticked;
    // One of the two is always ticked.
    if (!m.inputSelector[0] && !m.inputSelector[1]) m.inputSelector[static_cast<std::size_t>(1 - box)] = true;
    const bool t = m.inputSelector[0], p = m.inputSelector[1];
    // Both boxes give 2, the second alone 1 and the first alone 0, the numbers PowerMenuChosen
    // unpacks.
    CurrentUnit.EfficencyMode = static_cast<std::int16_t>(t && p ? 2 : p ? 1 : 0);
    SetEdit("InputSelector_Check(" + std::to_string(box) + ")");
    showInputMode();
}

// With user false only the box text changes. A typed area is stored before the estimate runs,
// since the estimate reads the unit and not the box.
void HeatSupplyEditor::SolarAreaChanged(const std::string& t, bool user) {
    menus_.solarArea = t;
    if (!user) return;
    SetEdit("SolarArea");
    storeTyped(t, CurrentUnit.SolarArea);
    TestSolarcolectorkn();
}

// A cost or a life time: a number of 0 or more, else the box waits.
static bool StoreNonNegative(float v, float& target) {
    // Refuses without touching the target, so the earlier value stays.
    if (v < 0) return false;
    target = v;
    return true;
}

void HeatSupplyEditor::CapitalCostChanged(const std::string& t) {
    menus_.capitalCost = t;
    SetEdit("CapitalCost");
    float v = 0;
    // storeTyped accepts "-5" into the local v and clears pendingBad_, so the refusal for being
    // negative has to set it again; otherwise leaving the field would say nothing.
    if (storeTyped(t, v) && !StoreNonNegative(v, CurrentUnit.CapitalCost)) pendingBad_ = t;
}

void HeatSupplyEditor::LifeTimeChanged(const std::string& t) {
    menus_.lifeTime = t;
    SetEdit("LifeTime");
    float v = 0;
    // Set again for the same reason as in CapitalCostChanged.
    if (storeTyped(t, v) && !StoreNonNegative(v, CurrentUnit.LifeTime)) pendingBad_ = t;
}

void HeatSupplyEditor::DirectionChanged(const std::string& t, bool user) {
    menus_.direction = t;
    if (!user) return;
    SetEdit("RiktningDegree");
    storeTyped(t, CurrentUnit.SolarDirection);
    TestSolarcolectorkn();
}

void HeatSupplyEditor::InclinationChanged(const std::string& t, bool user) {
    menus_.inclination = t;
    if (!user) return;
    SetEdit("InclinationDegree");
    std::int16_t v = CurrentUnit.SolarInClin;
    // A typed 200 is stored as 180 while the box goes on showing 200; CollectorFieldLeft then
    // shows the stored value.
    if (storeTyped(t, v)) CurrentUnit.SolarInClin = std::clamp<std::int16_t>(v, 0, 180);
    TestSolarcolectorkn();
}

// The message comes first because it needs the refused text; showCollector then writes over the
// boxes.
void HeatSupplyEditor::CollectorFieldLeft() {
    if (!pendingBad_.empty()) {
        s_.ui.message(text(kNotANumber) + " " + pendingBad_, "KD7", MessageIcon::Warning);
        pendingBad_.clear();
    }
    // A tilt beyond 0..180 was stored at its bound: the field says so.
    showCollector();
}

void HeatSupplyEditor::FuelMenuChosen(int line, bool user) {
    if (user) {
        CurrentUnit.FuelsMenyNr = static_cast<std::int16_t>(line);
        SetEdit("FuelMenyLista");
    }
    ValueMenuView& m = menus_;
    m.fuelLine = line;
    m.noFuel = line == 0;
    m.pricesVisible = line != 0;
    if (line != 0) {
        m.fuelName = CurrentUnit.Fuel.Name;
        m.fuelShortName = CurrentUnit.Fuel.NameShort;
        m.fuelPrice = NumberText(CurrentUnit.Price.Value(0), s_.decimalSign);
        m.fuelEnergy = NumberText(CurrentUnit.Energy, s_.decimalSign);
        m.fuelCO2 = NumberText(CurrentUnit.FuelCO2, s_.decimalSign);
        const std::vector<std::string> sorts = FuelSortLines();
        const auto at = std::find(sorts.begin(), sorts.end(), CurrentUnit.Sort);
        // An unset sort must not be looked up: gaps in the list are empty lines, and an empty Sort
        // would match the first of them. -1 stands for no line selected.
        m.fuelSortLine = at == sorts.end() || CurrentUnit.Sort.empty() ? -1 : static_cast<int>(at - sorts.begin());
        m.fuelEnergyVisible = CurrentUnit.Sort != "kWh";
        fuelCaptions();
    }
}

// Line numbers equal sort numbers, with empty lines for gaps. The fuel chooser depends on this
// when it indexes the list by a fuel's sort number.
std::vector<std::string> HeatSupplyEditor::FuelSortLines() const {
    std::vector<std::string> out;
    if (!s_.base) return out;
    const PrimEnergyDataUnitBlock& b = s_.base->Sorts;
    for (int i = 0; i <= b.IndexStop; ++i) {
        const auto k = static_cast<std::int16_t>(i);
        // A sort's shown name: never the mark a field of it keeps when unset.
        out.push_back(i >= b.IndexStart && b.Has(k) ? b.Unit(k).SortsName() : std::string());
    }
    return out;
}

// Builds the captions from the selected sort, or from the unit's stored sort when no line is
// selected. With sort "ton", short name "ved" and currency "kr" the price reads [kr/ton ved]; with
// sort "kWh" it is [kr/kWh], without the short name.
void HeatSupplyEditor::fuelCaptions() {
    ValueMenuView& m = menus_;
    const std::vector<std::string> sorts = FuelSortLines();
    const std::string sort = m.fuelSortLine >= 0 && m.fuelSortLine < static_cast<int>(sorts.size())
                                 ? sorts[static_cast<std::size_t>(m.fuelSortLine)]
                                 : CurrentUnit.Sort;
    const std::string s = sort + " " + m.fuelShortName;
    m.energyCaption = "[kWh " + text(5328) + " /" + s + "]";
    m.priceCaption = sort == "kWh" ? "[" + s_.currency + "/kWh]" : "[" + s_.currency + "/" + s + "]";
}

void HeatSupplyEditor::FuelNameChanged(const std::string& t, bool user) {
    menus_.fuelName = t;
    if (!user) return;
    SetEdit("PropertySimple_FuelName");
    CurrentUnit.Fuel.Name = t;
}

// The short name is part of both captions, so they are rebuilt even when the program sets it.
void HeatSupplyEditor::FuelShortNameChanged(const std::string& t, bool user) {
    menus_.fuelShortName = t;
    if (user) {
        SetEdit("PropertySimple_FuelNameShort");
        CurrentUnit.Fuel.NameShort = t;
    }
    fuelCaptions();
}

void HeatSupplyEditor::FuelPriceChanged(const std::string& t, bool user) {
    menus_.fuelPrice = t;
    if (!user) return;
    SetEdit("PropertySimple_FuelPrice");
    float v = CurrentUnit.Price.Value(0);
    // The price goes through SetValue, so it is parsed into a local first; a refused text leaves
    // position 0 as it was.
    if (storeTyped(t, v)) CurrentUnit.Price.SetValue(v, 0);
}

void HeatSupplyEditor::FuelEnergyChanged(const std::string& t, bool user) {
    menus_.fuelEnergy = t;
    if (!user) return;
    SetEdit("PropertySimple_FuelEnergy");
    storeTyped(t, CurrentUnit.Energy);
}

void HeatSupplyEditor::FuelCO2Changed(const std::string& t, bool user) {
    menus_.fuelCO2 = t;
    if (!user) return;
    // Stored as typed, like the fuel's other fields: a factor typed and then
    // left without "Lagra" would otherwise be lost at OK.
    SetEdit("PropertySimple_FuelCO2");
    storeTyped(t, CurrentUnit.FuelCO2);
}

// The number is tested against the list before it is used as an index; a line outside it changes
// nothing.
void HeatSupplyEditor::FuelSortChosen(int line, bool user) {
    const std::vector<std::string> sorts = FuelSortLines();
    if (line < 0 || line >= static_cast<int>(sorts.size())) return;
    menus_.fuelSortLine = line;
    menus_.fuelEnergyVisible = true;
    if (user) {
        // The sort's own text: the calculation and the captions read it by name.
        CurrentUnit.Sort = sorts[static_cast<std::size_t>(line)];
        SetEdit("PropertySimple_FuelSort");
    }
    fuelCaptions();
}

void HeatSupplyEditor::SysTempMenuChosen(int line, bool user) {
    if (user) {
        CurrentUnit.SysTempMenyNr = static_cast<std::int16_t>(line);
        SetEdit("SysTempMenyLista");
    }
    // Refreshes the heat-pump boxes from the unit before the diagram that shows them.
    Print_HPtext_AllData();
    menus_.sysTempLine = line;
    // The lines that set the diagram up show it.
    menus_.sysTempDiagram = line == 0 || (line >= 3 && line <= 6);
}

namespace {

// The unit's value of heat-pump box k: a 4-byte float or a 16-bit whole number.
struct HPValue {
    // At most one of the two is set; when both are null the box has no value in the unit.
    float* f = nullptr;
    std::int16_t* i = nullptr;
};

HPValue HPValueOf(PrimärEnergiUnits& u, int k) {
    // Box numbers and fields do not run in step: boxes 5, 6 and 7 are circuits 3, 1 and 2, and
    // boxes 43 to 50 take AdvancedCOP in the order 1, 4, 6, 3, 8, 5, 7, 2. Boxes 1 and 23 are the
    // same fields as detail rows 2 and 3. Box 2 is the one whole number.
    switch (k) {
        case 0: return {&u.UMinDt};
        case 1: return {&u.OutdoorTempMin};
        case 2: return {nullptr, &u.NoLoEff};
        case 3: return {&u.SysTempBrineLow};
        case 4: return {&u.SysTempBrineHigh};
        case 5: return {&u.SysTempHeatCircLow(3)};
        case 6: return {&u.SysTempHeatCircLow(1)};
        case 7: return {&u.SysTempHeatCircLow(2)};
        case 8: return {&u.SysTempHeatCircHigh(3)};
        case 9: return {&u.SysTempHeatCircHigh(1)};
        case 10: return {&u.SysTempHeatCircHigh(2)};
        case 11: return {&u.OutdoorTempLow};
        case 12: return {&u.OutdoorTempHigh};
        case 13: return {&u.BrineLow};
        case 14: return {&u.BrineHigh};
        case 15: return {&u.HeatCircHigh};
        case 16: return {&u.HeatCircLow};
        case 17: return {&u.COPBrineLowHeatCircHigh};
        case 18: return {&u.COPBrineHighHeatCircHigh};
        case 19: return {&u.COPBrineLowHeatCircLow};
        case 20: return {&u.COPBrineHighHeatCircLow};
        case 21: return {&u.HeatCircHighLimit};
        case 22: return {&u.BrineLowLimit};
        case 23: return {&u.OutdoorTempMax};
        case 24: return {&u.BrineHighLimit};
        case 25: return {&u.HeatCircLowLimit};
        case 43: return {&u.AdvancedCOP(1)};
        case 44: return {&u.AdvancedCOP(4)};
        case 45: return {&u.AdvancedCOP(6)};
        case 46: return {&u.AdvancedCOP(3)};
        case 47: return {&u.AdvancedCOP(8)};
        case 48: return {&u.AdvancedCOP(5)};
        case 49: return {&u.AdvancedCOP(7)};
        case 50: return {&u.AdvancedCOP(2)};
        default: return {};
    }
}

}  // namespace

// Has to cover the same numbers as the switch in HPValueOf; a box mapped there but not here would
// be shown but not stored when typed into.
bool HeatSupplyEditor::HPBoxMapped(int k) { return (k >= 0 && k <= 25) || (k >= 43 && k <= 50); }

// Writes the unit's values into the box texts. Boxes without a value keep their text.
void HeatSupplyEditor::Print_HPtext_AllData() {
    for (int k = 0; k < kHPBoxes; ++k) {
        const HPValue v = HPValueOf(CurrentUnit, k);
        if (v.f) hpText_[static_cast<std::size_t>(k)] = NumberText(*v.f, s_.decimalSign);
        else if (v.i) hpText_[static_cast<std::size_t>(k)] = std::to_string(*v.i);
    }
}

// Reads one box text back into the unit. Unlike the other fields, a box holding no number counts
// as 0 instead of being refused.
void HeatSupplyEditor::Read_HPtext_UnoData(int k) {
    if (k < 0 || k >= kHPBoxes) return;
    const HPValue v = HPValueOf(CurrentUnit, k);
    if (!v.f && !v.i) return;
    // The leading number, either decimal sign; a text that is none is 0.
    const double x = Leading(hpText_[static_cast<std::size_t>(k)]);
    // A number the value cannot hold keeps the unit's previous value.
    if (v.f) {
        if (std::fabs(x) <= std::numeric_limits<float>::max()) *v.f = static_cast<float>(x);
    } else {
        // 2.5 becomes 2 and 3.5 becomes 4 in the default rounding mode. The range is tested before
        // the conversion to 16 bits, which could otherwise change the number.
        const double r = std::nearbyint(x);  // halves to the even neighbour
        if (r >= -32768 && r <= 32767) *v.i = static_cast<std::int16_t>(r);
    }
}

void HeatSupplyEditor::Read_HPtext_AllData() {
    for (int k = 0; k < kHPBoxes; ++k) Read_HPtext_UnoData(k);
}

// A box without a value in the unit keeps its text but does not mark the unit as edited.
void HeatSupplyEditor::HPTextTyped(int k, const std::string& t) {
    if (k < 0 || k >= kHPBoxes) return;
    hpText_[static_cast<std::size_t>(k)] = t;
    if (!HPBoxMapped(k)) return;
    Read_HPtext_UnoData(k);
    SetEdit("HPtext(" + std::to_string(k) + ")");
}

// Judges the text again when the box is left and speaks up only if the number did not fit. "70000"
// in box 2 is above 32767: Read_HPtext_UnoData kept the old value, and after the message the box
// shows that value again.
void HeatSupplyEditor::HPTextLeft(int k) {
    if (k < 0 || k >= kHPBoxes || !HPBoxMapped(k)) return;
    const HPValue v = HPValueOf(CurrentUnit, k);
    if (!v.f && !v.i) return;
    const std::string typed = hpText_[static_cast<std::size_t>(k)];
    const double x = Leading(typed);
    const bool held = v.f ? std::fabs(x) <= std::numeric_limits<float>::max()
                          : std::nearbyint(x) >= -32768 && std::nearbyint(x) <= 32767;
    if (held) return;
    s_.ui.message(text(kNotANumber) + " " + typed, "KD7", MessageIcon::Warning);
    hpText_[static_cast<std::size_t>(k)] = v.f ? NumberText(*v.f, s_.decimalSign) : std::to_string(*v.i);
}

// Keeps the text as typed, valid or not, but writes the unit and marks the row only for a number
// that a float can hold. A bad text is left for DetailRowLeft to report, so a half-typed number
// causes no message.
void HeatSupplyEditor::DetailRowTyped(int row, const std::string& t) {
    if (row < 1 || row > 12) return;
    rowTexts_[static_cast<std::size_t>(row - 1)] = t;
    menus_.rows[static_cast<std::size_t>(row - 1)].value = t;
    if (row == 1 && menus_.copLine <= 2) efficiencyText_ = t;
    float* target = rowTarget(row);
    const auto v = Typed(t);
    if (!target || !v || std::fabs(*v) > std::numeric_limits<float>::max()) return;
    *target = static_cast<float>(*v);
    // The heat-pump boxes show some of the same values.
    Print_HPtext_AllData();
    // Each row is marked: a unit left with typed rows is asked about.
    SetEdit("DetailDataText(" + std::to_string(row) + ")");
    // The collector's efficiencies and losses are rows too.
    if (menus_.powerView == 3) TestSolarcolectorkn();
}

// Reports a text that is no usable number and brings the stored value back. Rows without a field
// are passed over.
void HeatSupplyEditor::DetailRowLeft(int row) {
    if (row < 1 || row > 12) return;
    float* target = rowTarget(row);
    const std::string& typed = rowTexts_[static_cast<std::size_t>(row - 1)];
    const auto v = Typed(typed);
    if (!target || (v && std::fabs(*v) <= std::numeric_limits<float>::max())) return;
    s_.ui.message(text(kNotANumber) + " " + typed, "KD7", MessageIcon::Warning);
    // The message above has to be built first: typed refers to the very text that is replaced
    // here.
    const std::string shown = NumberText(*target, s_.decimalSign);
    rowTexts_[static_cast<std::size_t>(row - 1)] = shown;
    menus_.rows[static_cast<std::size_t>(row - 1)].value = shown;
    if (row == 1 && menus_.copLine <= 2) efficiencyText_ = shown;
}

// Redraws the whole panel from CurrentUnit. The menu calls pass user as false, so they neither
// write the unit nor mark it. Select, DiscardEdits and HeaterTypeChosen use it after replacing the
// unit's values.
void HeatSupplyEditor::Update() {
    const std::vector<std::string> types = HeaterTypes();
    const int start = s_.base ? s_.base->Heaters.IndexStart : 0;
    // The list begins at IndexStart, so that is taken off the kind number. A kind outside the list
    // shows the first line, but the unit keeps its own number.
    const int index = CurrentUnit.Heater_Nr - start;
    if (index >= 0 && index < static_cast<int>(types.size())) heaterIndex_ = index;
    else if (!types.empty()) heaterIndex_ = 0;
    else {
        heaterIndex_ = -1;
        if (s_.base) {
            s_.ui.message(text(kNoHeaterTypes), "KD7", MessageIcon::Information);
            // Base data without any heater type ends the redraw here, before the menus; with no
            // base data at all it goes on.
            return;
        }
    }
    // The menus follow the unit; a redraw writes nothing into it.
    const int power = CurrentUnit.TypeNr;
    const int powerLines = static_cast<int>(PowerLines().size());
    PowerMenuChosen(power >= 0 && power < powerLines ? power : 0, false);
    CopMenuChosen(CurrentUnit.COPMenyNr, false);
    SysTempMenuChosen(CurrentUnit.SysTempMenyNr, false);
    const int fuel = CurrentUnit.FuelsMenyNr;
    // There are two fuel lines, 0 and 1; any other stored number is shown as 1.
    FuelMenuChosen(fuel >= 0 && fuel < 2 ? fuel : 1, false);
    menus_.tariffOption = std::clamp<int>(CurrentUnit.Price.TaxeSystem, 0, 2);
    // The priorities last: a collector's day accumulation follows its power line.
    loadPanelFromUnit();
    nameText_ = CurrentUnit.Name;
    SetAllSolar();
    // Runs after PowerMenuChosen because it shows the estimate only for the power view set there.
    TestSolarcolectorkn();
}

// Offers to load the standard values of a chosen heater type. The index is a list position; gaps
// in the base data and positions outside the list are ignored.
void HeatSupplyEditor::HeaterTypeChosen(int index, bool user) {
    if (!user || !s_.base) return;
    const std::vector<std::string> types = HeaterTypes();
    if (index < 0 || index >= static_cast<int>(types.size())) return;
    const auto& heaters = s_.base->Heaters;
    int entry = heaters.IndexStart + index;
    if (entry == 0) entry = 1;  // entry 0 names no heater type
    if (!heaters.Has(static_cast<std::int16_t>(entry))) return;
    heaterIndex_ = entry - heaters.IndexStart;
    const std::string name = heaters.Unit(static_cast<std::int16_t>(entry)).Name;
    if (s_.ui.yes(text(kLoadStandardValues) + " " + name + "?", "KD7", true)) {
        const auto n = static_cast<std::int16_t>(entry);
        // The priority panel is the user's: kept through the redraw below.
        storePanelIntoUnit(CurrentUnit);
        // The kind is set and the standard values loaded before the fuel number and its CO2 figure
        // are taken from the type's own entry, so those two win over anything loaded for them.
        CurrentUnit.Heater_Nr = n;
        CurrentUnit.SetStandardValues(*s_.base, n, s_.ui);
        CurrentUnit.FuelNr = heaters.Unit(n).HeatersFuelNr();
        if (s_.base->Fuels.Has(CurrentUnit.FuelNr)) CurrentUnit.FuelCO2 = s_.base->Fuels.Unit(CurrentUnit.FuelNr).FuelsCO2();
        // The panel shows what was loaded, the type's name too; the marks so far stay.
        const std::vector<std::string> marks = marks_;
        Update();
        marks_ = marks;
        if (listIndex_ >= 0 && listIndex_ < static_cast<int>(lines_.size())) lines_[listIndex_] = CurrentUnit.Name;
    } else {
        // Nothing loaded: the list goes on showing the unit's own type.
        const int own = CurrentUnit.Heater_Nr - heaters.IndexStart;
        heaterIndex_ = own >= 0 && own < static_cast<int>(types.size()) ? own : heaterIndex_;
    }
    SetEdit("HeaterType");
}

void HeatSupplyEditor::TariffChosen(int option) {
    if (option < 0 || option > 2) return;
    menus_.tariffOption = option;
    // Options 1 and 2 reach the unit at once. Option 0 waits in menus_ until storePanelIntoUnit
    // writes it.
    if (option != 0) CurrentUnit.Price.TaxeSystem = static_cast<std::int16_t>(option);
    SetEdit("TaxeOption(" + std::to_string(option) + ")");
}

namespace {

// The unit's setting behind a solar-cell row other than 0, 1 and 8..10.
std::int16_t* SolarRowField(PrimärEnergiUnits& u, int row) {
    // Null for the rows not listed. SetAllSolar and storeSolarCells use the result without a test,
    // so the row numbers they loop over must all be cases here.
    switch (row) {
        case 2: return &u.Solceller_UseForLight_B;
        case 3: return &u.Solceller_UseForLight_U;
        case 4: return &u.Solceller_UseForAux_B;
        case 5: return &u.Solceller_UseForAux_U;
        case 6: return &u.Solceller_UseForExtra_B;
        case 7: return &u.Solceller_UseForExtra_U;
        case 11: return &u.Solceller_UseForCool_A;
        case 12: return &u.Solceller_UseForCool_W;
        case 13: return &u.Solceller_UseForFan;
        default: return nullptr;
    }
}

// The whole number at the start of a priority box, held inside 16 bits: "2,6" gives 3, "abc" gives
// 0 and "99999" gives 32767.
std::int16_t WholeOf(const std::string& t) {
    const double v = Leading(t);
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    return static_cast<std::int16_t>(std::lround(v));
}

}  // namespace

// Shows one stored number both as text and as a tick; anything above 0 counts as ticked. at()
// throws on a row outside the arrays.
void HeatSupplyEditor::solarRowFrom(int value, int row) {
    SolarCells.prior.at(static_cast<std::size_t>(row)) = std::to_string(value);
    SolarCells.ticked.at(static_cast<std::size_t>(row)) = value > 0;
}

// Fills the solar-cell rows from the unit: two yes/no rows, the single settings, and a table with
// one line per heat unit. It takes the unit names from lines_, so the list must be up to date.
void HeatSupplyEditor::SetAllSolar() {
    SolarCellRows& r = SolarCells;
    PrimärEnergiUnits& u = CurrentUnit;
    r.ticked[0] = u.Solceller_Export != 0;
    r.ticked[1] = u.Solceller_YearAcumulate != 0;
    for (int row : {2, 3, 4, 5, 6, 7, 11, 12, 13}) solarRowFrom(*SolarRowField(u, row), row);
    const int n = std::min(static_cast<int>(lines_.size()), kMaxUnits);
    r.useLines.clear();
    r.useLines.push_back(text(kSolarUseAll));
    for (int k = 1; k <= n; ++k)
        r.useLines.push_back(text(kSolarUseUnit) + " " + std::to_string(k) + " - " + lines_[static_cast<std::size_t>(k - 1)]);
    for (int k = 0; k <= 25; ++k)
        r.table[static_cast<std::size_t>(k)] = {u.Solceller_UseForRad(k), u.Solceller_UseForVent(k),
                                                u.Solceller_UseForHotWater(k)};
    // The stored choice is the line itself.
    const int line = u.Solceller_UseAllHeater;
    SolarUseChosen(line >= 0 && line <= n ? line : 0);
    r.visible = u.Heater_Nr == kSolarCells;
}

// Puts the chosen table line into rows 8, 9 and 10. It changes only the view; the unit gets the
// choice at the next storeSolarCells.
void HeatSupplyEditor::SolarUseChosen(int line) {
    SolarCellRows& r = SolarCells;
    if (line < 0 || line >= static_cast<int>(r.useLines.size())) return;
    r.useLine = line;
    for (int j = 0; j < 3; ++j) solarRowFrom(r.table[static_cast<std::size_t>(line)][static_cast<std::size_t>(j)], 8 + j);
    r.warnText = line == 0 ? 0 : 1;
}

// Writes all solar-cell rows back to the unit after each click or typed number, including rows
// that did not change. Rows 8 to 10 first go into the table line they are shown for.
void HeatSupplyEditor::storeSolarCells() {
    SolarCellRows& r = SolarCells;
    PrimärEnergiUnits& u = CurrentUnit;
    u.Solceller_Export = r.ticked[0] ? 1 : 0;
    u.Solceller_YearAcumulate = r.ticked[1] ? 1 : 0;
    for (int row : {2, 3, 4, 5, 6, 7, 11, 12, 13}) *SolarRowField(u, row) = WholeOf(r.prior[static_cast<std::size_t>(row)]);
    const int n = std::min(static_cast<int>(r.useLines.size()) - 1, kMaxUnits);
    const std::array<int, 3> heat{WholeOf(r.prior[8]), WholeOf(r.prior[9]), WholeOf(r.prior[10])};
    if (r.useLine == 0)
        for (int k = 0; k <= n; ++k) r.table[static_cast<std::size_t>(k)] = heat;
    else if (r.useLine > 0 && r.useLine <= n)
        r.table[static_cast<std::size_t>(r.useLine)] = heat;
    u.Solceller_UseAllHeater = static_cast<std::int16_t>(r.useLine);
    for (int k = 0; k <= n; ++k) {
        u.Solceller_UseForRad(k) = static_cast<std::int16_t>(r.table[static_cast<std::size_t>(k)][0]);
        u.Solceller_UseForVent(k) = static_cast<std::int16_t>(r.table[static_cast<std::size_t>(k)][1]);
        u.Solceller_UseForHotWater(k) = static_cast<std::int16_t>(r.table[static_cast<std::size_t>(k)][2]);
    }
}

void HeatSupplyEditor::SolarCellClicked(int row, bool on) {
    if (row < 0 || row >= SolarCellRows::kRows) return;
    SolarCellRows& r = SolarCells;
    r.ticked[static_cast<std::size_t>(row)] = on;
    if (row > 1) r.prior[static_cast<std::size_t>(row)] = on ? "1" : "0";
    else r.ticked[1] = r.ticked[0];  // the second export box follows the first
    SetEdit("Solarcell(" + std::to_string(row) + ")");
    storeSolarCells();
}

// Rows 0 and 1 are plain yes/no boxes without a number, so typing starts at row 2. The tick
// follows the typed number.
void HeatSupplyEditor::SolarCellPriorityTyped(int row, const std::string& t) {
    if (row < 2 || row >= SolarCellRows::kRows) return;
    SolarCells.prior[static_cast<std::size_t>(row)] = t;
    SolarCells.ticked[static_cast<std::size_t>(row)] = Leading(t) > 0;
    SetEdit("PriorForSolarCell(" + std::to_string(row) + ")");
    storeSolarCells();
}

// Moves into the unit what the panel holds on its own while editing: work mode, priorities, day
// accumulation and the fixed price. SaveEdits calls it before the unit is copied to the set, and
// HeaterTypeChosen before it redraws the panel from the unit.
void HeatSupplyEditor::storePanelIntoUnit(PrimärEnergiUnits& u) const {
    // The fixed price is stored with the panel.
    if (menus_.tariffOption == 0) u.Price.TaxeSystem = 0;
    u.Connect = ConnectOfWorkMode(Priorities.mode);
    for (int l = 1; l <= 3; ++l)
        for (int j = 1; j <= 3; ++j) u.Prior(l, j) = static_cast<std::int16_t>(Priorities.Box(l, j));
    for (int j = 1; j <= 3; ++j) u.DayAcc(j) = static_cast<std::int16_t>(Priorities.dayAcc[j - 1]);
    // An unlimited production line stores no limit, whatever the limit box last held.
    if (menus_.powerLine == 0 || menus_.powerLine == 1) {
        u.Limited = 0;
        u.LimitedPower = 1e20f;
    }
}

void HeatSupplyEditor::UseOwnFuelClicked(bool on, bool user) {
    if (!user) return;
    CurrentUnit.UseOwnFuel = on ? 1 : 0;
    SetEdit("UseOwnFuelName");
}

// Turns a wanted line into one the list has: (3, 3) gives 2, (3, -5) gives -1 for no selection,
// and an empty list gives -1 for any index.
int SafeSetList(int count, int index) {
    if (count <= 0) return -1;
    return index < count ? std::max(index, -1) : count - 1;
}

// Relies on the exact mark names that DetailRowTyped sets. The efficiency test is written as not
// inside 0 to 1, so that a value that is not a number is refused too. It reports the first fault
// found and changes nothing.
bool HeatSupplyEditor::TypedValuesAccepted() const {
    // What was typed into the first detail rows: the efficiency is a share,
    // the outdoor range of operation runs from its lowest to its highest.
    // Values the unit came with are not judged.
    if (menus_.copLine >= 0 && menus_.copLine <= 2 && Marked("DetailDataText(1)") &&
        !(CurrentUnit.Efficiency >= 0 && CurrentUnit.Efficiency <= 1)) {
        s_.ui.message(text(kEfficiencyRange), "KD7", MessageIcon::Warning);
        return false;
    }
    // One typed end is enough to have the pair judged: a lowest of 10 with a highest of -5 is
    // refused, while equal ends pass.
    if ((menus_.copLine == 1 || menus_.copLine == 2) &&
        (Marked("DetailDataText(2)") || Marked("DetailDataText(3)")) &&
        CurrentUnit.OutdoorTempMin > CurrentUnit.OutdoorTempMax) {
        s_.ui.message(text(kOutdoorRangeOrder), "KD7", MessageIcon::Warning);
        return false;
    }
    return true;
}

// Puts CurrentUnit back into the set. Both refusals come before the first write, so after false
// the unit and the set are as they were and the edits are still pending.
bool HeatSupplyEditor::SaveEdits() {
    // A kind the store does not know would leave its detail values half
    // stored: the unit stays as it was in the set.
    if (menus_.copLine < 0 || menus_.copLine > kLastCopInputKind) {
        s_.ui.message(text(kUnknownCopKind) + " " + std::to_string(menus_.copLine), "KD7", MessageIcon::Warning);
        return false;
    }
    if (!TypedValuesAccepted()) return false;
    // The panel's own values go into the unit first, since the whole unit is copied next.
    storePanelIntoUnit(CurrentUnit);
    if (CurrentUnitNr >= 1 && CurrentUnitNr <= kMaxUnits) {
        if (auto u = WorkSet.Unit(CurrentUnitNr)) *u = CurrentUnit;  // in place: shared slots stay shared
        else WorkSet.Unit(CurrentUnitNr, std::make_shared<PrimärEnergiUnits>(CurrentUnit));
        // A unit stored beyond the set's count belongs to the set from now on.
        WorkSet.UnitNr = std::max<std::int16_t>(WorkSet.UnitNr, static_cast<std::int16_t>(CurrentUnitNr));
        WorkSet.NrOfUnits = std::max<std::int16_t>(WorkSet.NrOfUnits, static_cast<std::int16_t>(CurrentUnitNr));
    }
    if (listIndex_ >= 0 && listIndex_ < static_cast<int>(lines_.size())) lines_[listIndex_] = CurrentUnit.Name;
    ResetAllEditMarks();
    UnsavedEdits = false;
    return true;
}

// Loads the current unit afresh from its slot and drops the marks. LoadUnitFile also uses it to
// show the unit it has just put there.
void HeatSupplyEditor::DiscardEdits() {
    ResetAllEditMarks();
    if (auto u = WorkSet.Unit(CurrentUnitNr)) CurrentUnit = *u;
    ShownUnitNr = CurrentUnitNr;
    Update();
    if (listIndex_ >= 0 && listIndex_ < static_cast<int>(lines_.size())) lines_[listIndex_] = CurrentUnit.Name;
    UnsavedEdits = false;
}

// Asks about pending edits before another unit takes their place. Afterwards nothing is pending,
// whatever the answer or the outcome of SaveEdits, so a caller that must keep refused values has
// to test them beforehand, as Commit does.
void HeatSupplyEditor::Check_HitchUnit() {
    if (!UnsavedEdits) return;
    const std::string q = text(kStoreEditsBefore) + std::to_string(CurrentUnitNr) + text(kStoreEditsAfter);
    if (s_.ui.yes(q, "KD7", true)) SaveEdits();
    UnsavedEdits = false;
    ResetAllEditMarks();
}

// The unit counts as edited even when the field is already marked or the list of marks is full;
// those two cases only leave the list as it is.
void HeatSupplyEditor::SetEdit(const std::string& field) {
    UnsavedEdits = true;
    if (Marked(field) || static_cast<int>(marks_.size()) >= kMaxEditMarks) return;
    marks_.push_back(field);
}

bool HeatSupplyEditor::Marked(const std::string& field) const {
    return std::find(marks_.begin(), marks_.end(), field) != marks_.end();
}

// Settles pending edits first, because adding a unit will change the selection, then sets the
// panel to its starting choices.
bool HeatSupplyEditor::OpenAddPanel() {
    if (WorkSet.NrOfUnits >= kMaxUnits) {
        s_.ui.message(text(kTooManyUnits), "KD7", MessageIcon::Information);
        return false;
    }
    Check_HitchUnit();
    newNameEdited_ = false;
    const int kinds = static_cast<int>(HeaterTypes().size());
    // Suggests the fourth kind when there are that many, otherwise the first. newNameEdited_ has
    // to be cleared before this, or the name left from last time would stay.
    NewKindChosen(kinds > 3 ? 3 : 0);
    newPlace_ = 0;
    newBefore_ = true;
    addPanel_ = true;
    return true;
}

// Also proposes a name from the next unit number and the kind: in a set of 2 units the number is
// 3. Once the user has typed a name, a change of kind leaves it alone.
void HeatSupplyEditor::NewKindChosen(int line) {
    const std::vector<std::string> kinds = HeaterTypes();
    newKind_ = line >= 0 && line < static_cast<int>(kinds.size()) ? line : 0;
    if (newNameEdited_) return;
    const std::string kind = newKind_ < static_cast<int>(kinds.size()) ? kinds[newKind_] : std::string();
    newName_ = text(kNewUnitName) + ":" + std::to_string(WorkSet.NrOfUnits + 1) + " " + kind;
}

void HeatSupplyEditor::NewNameTyped(const std::string& t) {
    newName_ = t;
    newNameEdited_ = true;
}

void HeatSupplyEditor::NewPlaceChosen(int line, bool before) {
    // Keeps the place on an existing line; the inner max makes the upper bound 0 for an empty
    // list, since clamp needs its bounds in order.
    newPlace_ = std::clamp(line, 0, std::max(0, static_cast<int>(lines_.size()) - 1));
    newBefore_ = before;
}

// Creates the unit described in the add panel and inserts it. FormReady is off while the set
// changes and each way out turns it on again; left off, ShieldChosen would stop answering.
bool HeatSupplyEditor::ConfirmAdd() {
    FormReady = false;
    if (WorkSet.NrOfUnits >= kMaxUnits) {
        s_.ui.message(text(kTooManyUnits), "KD7", MessageIcon::Information);
        addPanel_ = false;
        FormReady = true;
        return false;
    }
    const int pos = newBefore_ ? newPlace_ + 1 : newPlace_ + 2;
    auto u = std::make_shared<PrimärEnergiUnits>();
    if (s_.base && !HeaterTypes().empty()) {
        u->Heater_Nr = static_cast<std::int16_t>(s_.base->Heaters.IndexStart + newKind_);
        u->SetStandardValues(*s_.base, u->Heater_Nr, s_.ui);
        if (s_.base->Heaters.Has(u->Heater_Nr)) {
            u->FuelNr = s_.base->Heaters.Unit(u->Heater_Nr).HeatersFuelNr();
            if (s_.base->Fuels.Has(u->FuelNr)) u->FuelCO2 = s_.base->Fuels.Unit(u->FuelNr).FuelsCO2();
        }
    }
    // Set after the standard values, so that the name from the panel is the one that stays.
    u->Name = newName_;
    WorkSet.UnitNr = WorkSet.NrOfUnits;
    if (!WorkSet.Add_SpecItem(u, pos)) {
        addPanel_ = false;
        FormReady = true;
        return false;
    }
    // Add_SpecItem works with UnitNr, so the two counts are made equal before it and again after
    // it.
    WorkSet.NrOfUnits = WorkSet.UnitNr;
    countText_ = std::to_string(WorkSet.UnitNr);
    rebuildList();
    ShownUnitNr = -99;
    Select(pos - 1);
    addPanel_ = false;
    FormReady = true;
    return true;
}

// Settles the set before parts are inserted: pending edits are asked about, and the count box
// decides how many units there are, with empty slots filled. Here a count of 0 is allowed.
void HeatSupplyEditor::PrepareForParts() {
    Check_HitchUnit();
    const int n = std::clamp(CountOf(countText_), 0, kMaxUnits);
    for (int i = 1; i <= n; ++i)
        if (!WorkSet.Unit(i)) WorkSet.Unit(i, std::make_shared<PrimärEnergiUnits>());
    WorkSet.UnitNr = WorkSet.NrOfUnits = static_cast<std::int16_t>(n);
}

// When the insertion is refused, the list and the selection stay as PrepareForParts left them. The
// position counts from 1, hence the -1 for the line to select.
bool HeatSupplyEditor::InsertPart(const HeatPartInsert& insert) {
    PrepareForParts();
    if (!insert.Insert(WorkSet)) return false;
    countText_ = std::to_string(WorkSet.UnitNr);
    rebuildList();
    ShownUnitNr = -99;
    Select(insert.InsertPosition() - 1);
    return true;
}

// Hands the edited set to the caller. All refusals come before the target is touched, so after
// false it is still the set the caller had and the editor can stay open.
bool HeatSupplyEditor::Commit(Primärenergi& target) {
    // Refused values keep the editor open with the unit's edits (asking
    // whether to store them first would drop them).
    if (UnsavedEdits && !TypedValuesAccepted()) return false;
    // A unit nothing was done to goes into the set as it came (storing the
    // panel would clear the limit of an unlimited line, say).
    const bool edited = UnsavedEdits || !marks_.empty();
    Check_HitchUnit();
    if (edited && !SaveEdits()) return false;
    // There is no lower bound here, so that a count of 0 or less reaches the message below instead
    // of being raised to 1.
    const int n = std::min(CountOf(countText_), kMaxUnits);
    if (n < 1) {
        // A set without units would leave the building without heat supply.
        s_.ui.message(text(kNoUnitsOnOk), "KD7", MessageIcon::Warning);
        return false;
    }
    for (int i = 1; i <= n; ++i)
        if (!WorkSet.Unit(i)) WorkSet.Unit(i, std::make_shared<PrimärEnergiUnits>());
    const int old = std::clamp<int>(target.UnitNr, 0, kMaxUnits);
    // The old slots are emptied first; a set that went from 5 units to 3 would otherwise keep
    // units 4 and 5 beyond its count.
    for (int i = 1; i <= old; ++i) target.Unit(i, nullptr);
    bool solarCellsPassed = false;
    for (int i = 1; i <= n; ++i) {
        // Each unit is copied, so the target shares none with WorkSet and later work in the editor
        // cannot reach it.
        auto u = std::make_shared<PrimärEnergiUnits>(*WorkSet.Unit(i));
        // Only the first solar-cell unit passes its use on to the set; later ones are copied like
        // any other unit.
        if (u->Heater_Nr == kSolarCells && !solarCellsPassed) {
            target.Solceller_Prod_(0, u->Solceller_Use(0));
            solarCellsPassed = true;
        }
        target.Unit(i, std::move(u));
    }
    target.UnitNr = target.NrOfUnits = static_cast<std::int16_t>(n);
    CopyHeatUnitPatterns(WorkSet, target, s_.ui);
    return true;
}

// Asks for a file and returns nothing when there is no real choice. The chosen folder becomes the
// starting folder of the next dialog even if the file turns out to be unusable.
std::optional<std::filesystem::path> HeatSupplyEditor::chooseUnitFile(bool save, const char* extension) {
    FileChoice c;
    c.mode = save ? FileChoice::Mode::Save : FileChoice::Mode::Open;
    c.title = text(kUnitFileTitle);
    c.filter = text(kUnitFileFilter);
    c.folder = FileFolder;
    c.suggestedName = std::string("*.") + extension;
    auto chosen = s_.ui.chooseFile(c);
    // Some dialogs can hand back the untouched suggestion, such as "*.huu"; that counts as no
    // choice, like a cancelled dialog.
    if (!chosen || chosen->empty() || chosen->filename() == c.suggestedName) return std::nullopt;
    // The extension is added only when saving and only if none was typed; a file to open is taken
    // by the name given.
    if (save && !chosen->has_extension()) chosen->replace_extension(extension);
    FileFolder = chosen->parent_path();
    RememberFolder();
    return chosen;
}

// Turns a failed or oversized read into a message and false. When the read throws, the assignment
// does not take place and out keeps its content.
bool HeatSupplyEditor::readFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& out) {
    try {
        out = ReadFileBytes(path, kMaxUnitFileBytes);
        return true;
    } catch (const KD7Error&) {
        s_.ui.message(text(kUnitFileDamaged) + " " + path.string(), "KD7", MessageIcon::Warning);
        return false;
    }
}

// Reports a fault found while parsing and returns true when the caller has to stop. Faults other
// than the stamp and the count share the text for a damaged file.
bool HeatSupplyEditor::refused(int fault, const std::filesystem::path& path) {
    const auto f = static_cast<HeatUnitFileFault>(fault);
    if (f == HeatUnitFileFault::None) return false;
    const int t = f == HeatUnitFileFault::Stamp ? kUnitFileStamp
                  : f == HeatUnitFileFault::Count ? kUnitFileCount
                                                   : kUnitFileDamaged;
    s_.ui.message(text(t) + " " + path.string(), "KD7", MessageIcon::Warning);
    return true;
}

// Replaces the current unit with one from a file. The question, the choice of file, the reading
// and the parsing can each end it with the set unchanged.
bool HeatSupplyEditor::LoadUnitFile() {
    const std::string q = text(kReplaceUnitBefore) + " " + std::to_string(CurrentUnitNr) + " " + text(kReplaceUnitAfter);
    if (!s_.ui.yes(q, text(kUnitFileTitle), false)) return false;
    const auto path = chooseUnitFile(false, "huu");
    if (!path) return false;
    Bytes bytes;
    if (!readFileBytes(*path, bytes)) return false;
    const auto slot = WorkSet.Unit(CurrentUnitNr);
    // Parsed into a copy of the present unit, so a file refused halfway leaves the unit in the set
    // as it was.
    PrimärEnergiUnits unit = slot ? *slot : PrimärEnergiUnits{};
    if (refused(static_cast<int>(ReadUnitFile(bytes, unit, s_.ui, s_.base)), *path)) return false;
    // A new slot: a unit shared with another place keeps its own data there.
    WorkSet.Unit(CurrentUnitNr, std::make_shared<PrimärEnergiUnits>(std::move(unit)));
    DiscardEdits();
    return true;
}

// Replaces the whole set with one from a file, its patterns included. WorkSet is assigned only
// after the file has been accepted.
bool HeatSupplyEditor::LoadSetFile() {
    const std::string q = text(kReplaceUnitBefore) + " " + std::to_string(CurrentUnitNr) + " " + text(kReplaceUnitAfter);
    if (!s_.ui.yes(q, text(kUnitFileTitle), false)) return false;
    const auto path = chooseUnitFile(false, "hsu");
    if (!path) return false;
    Bytes bytes;
    if (!readFileBytes(*path, bytes)) return false;
    Primärenergi read = WorkSet;
    if (refused(static_cast<int>(ReadSetFile(bytes, read, s_.ui, s_.base)), *path)) return false;
    TellHeatUnitPatternNotes(ReadHeatUnitPatternFooter(bytes, read, s_.ui, s_.text), s_.ui, s_.text, text(kUnitFileTitle));
    WorkSet = std::move(read);
    // The loaded set replaces what was pending.
    UnsavedEdits = false;
    marks_.clear();
    ShownUnitNr = -99;
    // No line gives unit -1, so Select loads the new set's unit even if its number equals the one
    // shown before. The edits were dropped above, so no question is asked on the way.
    CurrentUnitNr = -1;
    const int n = WorkSet.UnitNr;
    FocusField = "X";
    CountChanged(std::to_string(n));
    FocusField.clear();
    if (n > 1) {
        newNameEdited_ = false;
        NewKindChosen(newKind_);
        newPlace_ = 0;
        newBefore_ = true;
        addPanel_ = true;
    }
    return true;
}

// Files are written from the set and not from the panel, so pending edits have to be stored first.
// Answering no stops the saving and leaves the edits pending.
bool HeatSupplyEditor::askStoreBeforeSaving() {
    if (UnsavedEdits) {
        const std::string q = text(kStoreEditsBefore) + std::to_string(CurrentUnitNr) + text(kStoreEditsAfter);
        if (!s_.ui.yes(q, text(kUnitFileTitle), true)) return false;
        SaveEdits();
    }
    UnsavedEdits = false;
    return true;
}

// Shows a failed write as a message with the reason and returns false, so callers need not catch
// it themselves.
bool HeatSupplyEditor::writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    try {
        WriteFileAtomic(path, bytes);
        return true;
    } catch (const KD7Error& e) {
        s_.ui.message(text(kUnitFileNotWritten) + " " + path.string() + "\n" + e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
}

// Writes the current unit to a file of its own.
bool HeatSupplyEditor::SaveUnitFile() {
    if (!askStoreBeforeSaving()) return false;
    const auto path = chooseUnitFile(true, "huu");
    if (!path) return false;
    const auto slot = WorkSet.Unit(CurrentUnitNr);
    try {
        // The slot's unit is written, which is why edits are stored beforehand; CurrentUnit serves
        // only for an empty slot. The catch below is for UnitFileBytes, since writeFile handles
        // its own failures.
        return writeFile(*path, UnitFileBytes(slot ? *slot : CurrentUnit, s_.ui));
    } catch (const KD7Error& e) {
        s_.ui.message(text(kUnitFileNotWritten) + " " + path->string() + "\n" + e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
}

bool HeatSupplyEditor::SaveSetFile() {
    if (!askStoreBeforeSaving()) return false;
    SaveEdits();
    // The file gets as many units as the count box says, at least one, with empty slots filled
    // before the bytes are built.
    const int n = std::clamp(CountOf(countText_), 1, kMaxUnits);
    for (int i = 1; i <= n; ++i)
        if (!WorkSet.Unit(i)) WorkSet.Unit(i, std::make_shared<PrimärEnergiUnits>());
    WorkSet.UnitNr = WorkSet.NrOfUnits = static_cast<std::int16_t>(n);
    const auto path = chooseUnitFile(true, "hsu");
    if (!path) return false;
    try {
        Bytes bytes = SetFileBytes(WorkSet, s_.ui);
        // The patterns follow the set's own bytes; LoadSetFile reads them from the same bytes with
        // ReadHeatUnitPatternFooter.
        AppendHeatUnitPatterns(bytes, WorkSet);
        return writeFile(*path, bytes);
    } catch (const KD7Error& e) {
        s_.ui.message(text(kUnitFileNotWritten) + " " + path->string() + "\n" + e.what(), "KD7", MessageIcon::Warning);
        return false;
    }
}

// ---- operation by month, day and week; the power description ----

PowerDescription DescribePower(const PrimärEnergiUnits& u, bool compressorInput, bool sourceLimited) {
    // Works out the power figures for the caption. Take a limit of 6 given as heat at a reference
    // COP of 3: the compressor power is 2, and with a highest COP of 4 the heat power becomes 8.
    // If the limit is already compressor power, it is used as it stands.
    PowerDescription d;
    // The reference COP is the one the limit is given at, as the run divides by it.
    const double reference = u.LimitedPowerTypeData;
    // The largest of the reference COP and the four corner COPs, so the heat power is the most the
    // compressor power can give.
    d.highestCop = std::max({reference, static_cast<double>(u.COPBrineHighHeatCircHigh),
                             static_cast<double>(u.COPBrineLowHeatCircHigh),
                             static_cast<double>(u.COPBrineHighHeatCircLow),
                             static_cast<double>(u.COPBrineLowHeatCircLow)});
    if (compressorInput) d.compressorPower = u.LimitedPower;
    else if (reference > 0) d.compressorPower = u.LimitedPower / reference;
    d.heatPower = d.compressorPower * d.highestCop;
    // A COP of 1 or less takes no heat from the source.
    if (d.highestCop > 1) {
        // Heat delivered is source heat plus compressor power, and also COP times compressor
        // power, so it equals source × COP / (COP - 1). A source of 3 at COP 4 gives 3 / 3 * 4 =
        // 4.
        d.winterSourceHeat = u.LimetedSourcePowerValue_v / (d.highestCop - 1) * d.highestCop;
        d.summerSourceHeat = u.LimetedSourcePowerValue_s / (d.highestCop - 1) * d.highestCop;
    }
    if (sourceLimited) {
        // Equal winter and summer values give one common line, different ones a line per season. A
        // line is added only where the source gives less than the heat power: 8 against 4 adds
        // one, 8 against 10 none.
        if (u.LimetedSourcePowerValue_v == u.LimetedSourcePowerValue_s) {
            if (d.heatPower > d.winterSourceHeat) d.sourceLines.emplace_back(8013, d.winterSourceHeat);
        } else {
            if (d.heatPower > d.winterSourceHeat) d.sourceLines.emplace_back(8015, d.winterSourceHeat);
            if (d.heatPower > d.summerSourceHeat) d.sourceLines.emplace_back(8016, d.summerSourceHeat);
        }
    }
    return d;
}

// Puts the figures into sentences, one extra line for each source limit found by DescribePower.
// Without a text service the words are empty but the numbers still appear.
std::string PowerDescriptionText(const PowerDescription& d, const kd7::Texts& text, char decimalSign) {
    auto t = [&](int n) { return text ? text(n) : std::string(); };
    // In the program's number format, as every other figure of the editor
    // (the C library's would follow the machine's locale instead).
    auto f = [decimalSign](double v) { return FormatPattern(v, "0.0", decimalSign); };
    std::string s = t(8010) + " " + f(d.heatPower) + " kW\n" + t(8011) + " " + f(d.compressorPower) + " " + t(8012) +
                    " " + f(d.highestCop);
    for (const auto& [n, heat] : d.sourceLines)
        s += "\n" + t(n) + " " + f(heat) + " " + t(8014) + " " + f(d.highestCop);
    return s;
}

// Prepares the title, percentages and month labels for the chart; it reads the unit and changes
// nothing.
MonthUsageChart DrawMonthUsage(const PrimärEnergiUnits& u, const kd7::Texts& texts) {
    MonthUsageChart c;
    c.title = kd7::TextWith(texts, 15027, "Drift av %1", {u.Name});
    for (int m = 1; m <= 12; ++m) {
        // The unit stores a share, the chart shows percent: 0.5 becomes 50. A share outside 0 to 1
        // is cut for the chart, so 1.2 is drawn as 100.
        c.percent[m - 1] = std::clamp(static_cast<double>(u.MontUsage(m)) * 100.0, 0.0, 100.0);
        // The first three letters of the month's name in the language.
        const std::string name = kd7::TextOrDefault(texts, 9208 + m, Global::MonthText(static_cast<std::int16_t>(m)));
        std::size_t end = 0;
        // Counts characters and not bytes in UTF-8: bytes of the form 10xxxxxx continue a
        // character and are passed over. For "März" the ä takes two bytes, the loop stops at z
        // with end at 4, and the label is "Mär" with no character cut in half.
        for (int chars = 0; end < name.size(); ++end)
            if ((static_cast<unsigned char>(name[end]) & 0xC0) != 0x80 && chars++ == 3) break;
        c.months[m - 1] = name.substr(0, end);
    }
    return c;
}

// While a month is being typed into, its text is returned as typed, so the box is not rewritten
// under the user. This holds only for the unit it was typed for; otherwise the stored share is
// shown as percent.
std::string HeatSupplyEditor::MonthUsageText(int month) const {
    if (month < 1 || month > 12) return {};
    if (monthTypedUnit_ == ShownUnitNr && monthTyped_[month - 1]) return *monthTyped_[month - 1];
    return NumberText(CurrentUnit.MontUsage(month) * 100.0f, s_.decimalSign);
}

void HeatSupplyEditor::MonthUsageChanged(int month, const std::string& t, bool user) {
    if (month < 1 || month > 12 || !user) return;
    // Texts typed for another unit are dropped, so they cannot appear in this unit's boxes.
    if (monthTypedUnit_ != ShownUnitNr) monthTyped_ = {};
    monthTypedUnit_ = ShownUnitNr;
    monthTyped_[month - 1] = t;
    const auto v = Typed(t);
    // Refused input stays visible and is remembered for the message, while the stored share is
    // unchanged. The ends 0 and 100 are accepted and an empty box counts as 0.
    if (!v || *v < 0 || *v > 100) {
        pendingBad_ = t;
        return;
    }
    pendingBad_.clear();
    CurrentUnit.MontUsage(month) = static_cast<float>(*v / 100.0);
    // Marked, so that leaving the unit asks before the value is lost.
    SetEdit("Månadsdrift(" + std::to_string(month - 1) + ")");
}

// Drops the typed text in any case, so the box returns to the stored value, and then reports the
// last refused text if there is one.
void HeatSupplyEditor::MonthUsageLeft(int month) {
    if (month < 1 || month > 12) return;
    monthTyped_[month - 1].reset();  // the box shows what is stored
    if (pendingBad_.empty()) return;
    s_.ui.message(text(kMonthUsageRange) + " " + pendingBad_, "KD7", MessageIcon::Warning);
    pendingBad_.clear();
}

void HeatSupplyEditor::DaySplitClicked(bool on) { DaySplit = on; }
void HeatSupplyEditor::WeekSplitClicked(bool on) { WeekSplit = on; }

// Built from CurrentUnit, so it follows typed values before they are saved. Input type 0 means
// that the limit is compressor power.
std::string HeatSupplyEditor::PowerDescriptionCaption() const {
    return PowerDescriptionText(DescribePower(CurrentUnit, menus_.inputType == 0, menus_.sourcePowerChecked),
                                [this](int n) { return text(n); },
                                s_.decimalSign.empty() ? '.' : s_.decimalSign[0]);
}

// Expects the tariff in CurrentUnit to be changed already: it marks the edit and lets the shown
// option follow the unit.
void HeatSupplyEditor::TariffEdited() {
    SetEdit("TaxaEdit");
    menus_.tariffOption = std::clamp<int>(CurrentUnit.Price.TaxeSystem, 0, 2);
}

// ---- the fuel chooser ----

std::vector<FuelChoiceLine> HeatSupplyEditor::FuelChooserLines(bool showAll) const {
    std::vector<FuelChoiceLine> out;
    if (!s_.base) return out;
    const PrimEnergyDataUnitBlock& b = s_.base->Fuels;
    // The short list holds the fuels whose menu number is at most NrOf; showing all lifts that
    // limit. Each line carries the entry number, which is what FuelChooserHelp and
    // FuelChooserSelect expect.
    const int limit = showAll ? std::numeric_limits<int>::max() : static_cast<int>(b.NrOf);
    for (int i = b.IndexStart; i <= b.IndexStop; ++i) {
        const auto k = static_cast<std::int16_t>(i);
        if (b.Has(k) && b.Unit(k).FuelsMenyNr() <= limit) out.push_back({i, b.Unit(k).FuelsName()});
    }
    return out;
}

std::string HeatSupplyEditor::FuelChooserHelp(int fuel) const {
    // The range is tested before the conversion to 16 bits: 65537 would otherwise wrap round to 1
    // and describe another fuel.
    if (!s_.base || fuel < -32768 || fuel > 32767 || !s_.base->Fuels.Has(static_cast<std::int16_t>(fuel))) return {};
    const PrimEnergyDataUnitBlockUnit& f = s_.base->Fuels.Unit(static_cast<std::int16_t>(fuel));
    const std::vector<std::string> sorts = FuelSortLines();
    const int sortNr = f.FuelsSortNr();
    std::string sort =
        sortNr >= 0 && sortNr < static_cast<int>(sorts.size()) ? sorts[static_cast<std::size_t>(sortNr)] : std::string();
    // A fuel whose sort the base data leaves unset shows that it has none.
    if (sort.empty()) sort = "–";
    return text(kFuelHelp) + ": " + f.FuelsName() + " (" + f.FuelsShortName() + "), " + text(kFuelHelpSort) + " " +
           sort + ", " + text(kFuelHelpEnergy) + " " + NumberText(f.FuelsEnergy(), s_.decimalSign) + " kWh/" + sort +
           text(kFuelHelpPrice) + NumberText(f.FuelsPrice(), s_.decimalSign) + " " + s_.currency + "/" + sort;
}

bool HeatSupplyEditor::FuelChooserSelect(int fuel) {
    if (!s_.base || fuel < -32768 || fuel > 32767 || !s_.base->Fuels.Has(static_cast<std::int16_t>(fuel))) return false;
    const PrimEnergyDataUnitBlockUnit& f = s_.base->Fuels.Unit(static_cast<std::int16_t>(fuel));
    const std::vector<std::string> sorts = FuelSortLines();
    const int sortNr = f.FuelsSortNr();
    CurrentUnit.FuelNr = static_cast<std::int16_t>(fuel);
    CurrentUnit.Fuel.Name = f.FuelsName();
    CurrentUnit.Fuel.NameShort = f.FuelsShortName();
    // A fuel without a usable sort leaves the unit's earlier sort in place, so the captions still
    // have one to show.
    if (sortNr >= 0 && sortNr < static_cast<int>(sorts.size()) && !sorts[static_cast<std::size_t>(sortNr)].empty()) {
        CurrentUnit.SortNr = static_cast<std::int16_t>(sortNr);
        CurrentUnit.Sort = sorts[static_cast<std::size_t>(sortNr)];
    }
    CurrentUnit.Energy = f.FuelsEnergy();
    CurrentUnit.Fuel.Co2 = f.FuelsCO2();
    CurrentUnit.Price.SetValue(f.FuelsPrice(), 0);
    for (const char* field : {"PropertySimple_FuelName", "PropertySimple_FuelNameShort", "PropertySimple_FuelSort",
                              "PropertySimple_FuelEnergy", "PropertySimple_FuelCO2", "PropertySimple_FuelPrice"})
        SetEdit(field);
    // The fields, the sort line and the captions show the chosen fuel.
    FuelMenuChosen(menus_.fuelLine == 0 ? 1 : menus_.fuelLine, menus_.fuelLine == 0);
    return true;
}

// ---- the collector and solar-cell estimate ----

PrimärEnergiUnits HeatSupplyEditor::SolarInputsToUnit() const {
    // The editor stores the collector fields into the unit as they are
    // typed (a number a field cannot hold keeps the stored value), so the
    // unit holds the inputs; the copy takes the collector's power kind.
    PrimärEnergiUnits u = CurrentUnit;
    // Set on the copy only; the unit being edited keeps its own power kind and line.
    u.PowerType = 4;
    u.TypeNr = 3;
    // The orientation's working values, from the direction and tilt.
    Right(u);
    return u;
}

// Rebuilds the estimate box from the start on each call, so nothing from an earlier unit remains.
// Outside the collector view it is just hidden. Handlers store their value first and call this
// afterwards.
void HeatSupplyEditor::TestSolarcolectorkn() {
    SolarEstimateView& v = estimate_;
    v = SolarEstimateView{};
    v.visible = menus_.powerView == 3;
    if (!v.visible) return;
    const bool cells = CurrentUnit.Heater_Nr == kSolarCells;
    v.row7Text = cells ? kEstimateWholeCells : kEstimateWholeCollector;
    // Solar cells have no use for these four rows of the collector's estimate, so they are hidden.
    if (cells)
        for (int r : {3, 6, 8, 9}) v.rowVisible[static_cast<std::size_t>(r)] = false;
    // Without the calculation service the box still appears with its rows and heading, but no
    // values are filled in.
    if (!s_.solarEstimate) return;
    std::array<std::string, 10> texts;
    texts.fill("-");
    // The texts start as "-", so a row the calculation leaves alone shows a dash, and an empty
    // answer is turned into one below. If the calculation reports failure, the view keeps its
    // initial values.
    if (!s_.solarEstimate(SolarInputsToUnit(), cells, texts)) return;
    for (int r = 0; r < 10; ++r) {
        const std::string& t = texts[static_cast<std::size_t>(r)];
        v.value[static_cast<std::size_t>(r)] = t.empty() ? std::string("-") : t;
    }
}

}  // namespace kd7
