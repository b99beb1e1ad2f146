/*
 * Carries single heating units between a set and part files, with the list lines and messages this
 * needs. For an insertion, the constructor takes down the units' names, Up and Down move the
 * target place, ReadFile brings a unit into `part_`, and Insert hands a copy of it to a set. The
 * list is built from the names and count taken at construction, while Insert counts the units of
 * its set afresh. Refusals and caught KD7Error failures are shown to the user and returned as
 * false; a cancelled file choice gives false without a message.
 */
#include "model/supply/gui/HeatSystemParts.h"

#include "files/SystemFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <algorithm>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPartFilter = "KD7 Värmesystemsdel (*.bhp)|*.bhp|Alla filer (*)|*";
// A part is one unit's section: far below this.
constexpr std::uintmax_t kMaxPartBytes = 1u << 20;

// Keeps a negative or too large UnitNr from leading the loops outside 1..kMaxUnits.
int CountOf(const Primärenergi& set) { return std::clamp<int>(set.UnitNr, 0, Primärenergi::kMaxUnits); }

// Text n of the language with `value` in place of its "%1".
std::string Said(const Texts& text, int n, const char* builtIn, const std::string& value = {}) {
    std::string line = TextOrDefault(text, n, builtIn);
    // Only the first "%1" is replaced; a translation without the marker is used as it is, and the
    // value is then left out.
    if (const auto at = line.find("%1"); at != std::string::npos) line.replace(at, 2, value);
    return line;
}

std::string FullSet(const Texts& text) {
    return Said(text, 17461, "Värmesystemet har redan %1 enheter (max 25 enheter).",
                std::to_string(Primärenergi::kMaxUnits));
}

}  // namespace

std::string HeatPartUnitLine(int position, const std::string& name, const Texts& text) {
    return TextWith(text, 17486, "Enhet %1 %2", {std::to_string(position), name});
}

// `count_` is declared before `position_` and so is set first, which the start value relies on.
// With three units the part starts at place 4, after the last one.
HeatPartInsert::HeatPartInsert(const Primärenergi& set, UserDialogs& ui, const PrimEnergyData* base, Texts text)
    : count_(CountOf(set)), position_(count_ + 1), ui_(ui), base_(base), text_(std::move(text)) {
    // A missing unit gets an empty name instead of being skipped, so that names_[i - 1] belongs to
    // unit i.
    for (int i = 1; i <= count_; ++i) names_.push_back(set.Unit(i) ? set.Unit(i)->Name : std::string());
    // Reads `text_`, as the parameter has been moved from by now.
    partLine_ = TextOrDefault(text_, 13754, kHeatPartNewLine);
}

// With units A, B, C and the part at place 2, the lines are unit 1 A, the part, unit 3 B, unit 4
// C. The part's index is therefore always position_ - 1.
std::vector<std::string> HeatPartInsert::Lines() const {
    std::vector<std::string> out;
    for (int i = 1; i < position_; ++i) out.push_back(HeatPartUnitLine(i, names_[static_cast<std::size_t>(i - 1)], text_));
    out.push_back(partLine_);
    for (int i = position_; i <= count_; ++i)
        out.push_back(HeatPartUnitLine(i + 1, names_[static_cast<std::size_t>(i - 1)], text_));
    return out;
}

void HeatPartInsert::Up() { position_ = std::max(1, position_ - 1); }
void HeatPartInsert::Down() { position_ = std::min(count_ + 1, position_ + 1); }
bool HeatPartInsert::Full() const { return count_ >= Primärenergi::kMaxUnits; }

void HeatPartInsert::fail(const std::string& cause) const {
    ui_.message(Said(text_, 17031, kHeatPartLoadFailed) + "\n" + cause, "KD7", MessageIcon::Warning);
}

bool HeatPartInsert::SelectFile(fs::path& folder) {
    if (Full()) {
        fail(FullSet(text_));
        return false;
    }
    FileChoice c;
    c.mode = FileChoice::Mode::Open;
    c.title = Said(text_, 17460, "Hämta Uppvärmningssystemsdel");
    c.filter = Said(text_, 17085, kPartFilter);
    c.folder = folder;
    c.suggestedName = "*.bhp";
    const auto file = ui_.chooseFile(c);
    // Getting the pattern "*.bhp" back means that no real file was named, which counts as a
    // cancelled choice.
    if (!file || file->empty() || file->filename() == c.suggestedName) return false;
    // Remembered before reading, so the folder is kept even if the file turns out to be unusable.
    if (file->has_parent_path()) folder = file->parent_path();
    return ReadFile(*file);
}

bool HeatPartInsert::ReadFile(const fs::path& file) {
    Bytes bytes;
    try {
        bytes = ReadFileBytes(file, kMaxPartBytes);
    } catch (const KD7Error& e) {
        fail(e.what());
        return false;
    }
    // Read into a fresh unit, so a file that fails halfway cannot disturb the part already held.
    auto unit = std::make_shared<PrimärEnergiUnits>();
    switch (ReadHeatPartFile(bytes, *unit, ui_, base_)) {
        case HeatPartRead::Cut:
            fail(Said(text_, 17462, "Filen är avkortad eller skadad: %1", file.string()));
            return false;
        case HeatPartRead::OtherKind:
            fail(Said(text_, 17463, "Filen är ingen del av värmesystem: %1", file.string()));
            return false;
        case HeatPartRead::Read:
            break;
    }
    // Reached only after a complete read; part, file name and list line change together and keep
    // describing the same file.
    part_ = std::move(unit);
    fileName_ = file.string();
    // The file and, on a line of its own, the part's power kind.
    partLine_ = file.filename().string() + "\n" + std::to_string(part_->TypeNr);
    return true;
}

bool HeatPartInsert::Insert(Primärenergi& set) const {
    if (!part_) {
        fail(Said(text_, 17464, "Ingen del är hämtad från fil."));
        return false;
    }
    // Counted from the set handed in, which may differ from the one seen at construction.
    if (CountOf(set) >= Primärenergi::kMaxUnits) {
        fail(FullSet(text_));
        return false;
    }
    // A copy: the dialog may insert once more, and the set owns what it holds.
    if (!set.Add_SpecItem(std::make_shared<PrimärEnergiUnits>(*part_), position_)) {
        fail(Said(text_, 17465, "Platsen %1 finns inte i värmesystemet.", std::to_string(position_)));
        return false;
    }
    // The power curves loop over NrOfUnits while this code goes by UnitNr; left behind, it would
    // hide the new unit there.
    set.NrOfUnits = set.UnitNr;
    return true;
}

// Missing units get a line too, so that row + 1 remains the unit's position.
HeatPartSave::HeatPartSave(const Primärenergi& set, const Texts& text) {
    for (int i = 1; i <= CountOf(set); ++i)
        lines_.push_back(HeatPartUnitLine(i, set.Unit(i) ? set.Unit(i)->Name : "", text));
}

bool SaveHeatPart(const Primärenergi& set, int position, UserDialogs& ui, fs::path& folder, const Texts& text) {
    auto fail = [&ui, &text](const std::string& cause) {
        ui.message(Said(text, 17032, kHeatPartSaveFailed) + "\n" + cause, "KD7", MessageIcon::Warning);
        return false;
    };
    // The range is tested before the unit is looked up, so Unit is asked only for positions
    // 1..count.
    if (position < 1 || position > CountOf(set) || !set.Unit(position))
        return fail(Said(text, 17466, "Värmesystemet har ingen enhet %1.", std::to_string(position)));
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = Said(text, 17084, "Spara uppvärmningssystems del");
    c.filter = Said(text, 17085, kPartFilter);
    c.folder = folder;
    c.suggestedName = "*.bhp";
    auto file = ui.chooseFile(c);
    if (!file || file->empty() || file->filename() == c.suggestedName) return false;
    // Only a name without an extension gets one: "panna" becomes "panna.bhp", "panna.txt" stays.
    if (!file->has_extension()) file->replace_extension("bhp");
    try {
        // The bytes are complete before the write begins, so a failure while building them does
        // not touch the target file.
        WriteFileAtomic(*file, WriteHeatPartFile(*set.Unit(position), ui));
    } catch (const KD7Error& e) {
        return fail(e.what());
    }
    if (file->has_parent_path()) folder = file->parent_path();
    return true;
}

}  // namespace kd7
