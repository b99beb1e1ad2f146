/*
 * Edits one facade record through a working copy, copy_, and writes it back only on a save. Load
 * and ChooseFacade fill the copy through read; the setters change the copy or keep the typed text,
 * and StorIt checks, converts and writes. records_ lists the record numbers of the current kind
 * and must be rebuilt with fillList when records are added, deleted or saved. The parts lie in
 * three parallel vectors, refs, types and parts, which must keep the same length. Record,
 * construction and selected-part numbers count from 1, list positions from 0.
 */
#include "model/envelope/gui/facades/FasadeSpecPresenter.h"

#include "base/FormatPattern.h"
#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/project/ModelContext.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace kd7 {

namespace {
// "," and "." alike, blanks around ignored, an empty box 0.
std::optional<double> Typed(const std::string& s) {
    std::string t;
    // Commas become points so that both signs parse: " 0,25 " gives 0.25. "1.000,5" turns into
    // "1.000.5", where strtod stops at the second point, so it is refused.
    for (char c : s) t += c == ',' ? '.' : c;
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // The whole text must be used up, so "12abc" fails, and so do infinities and NaN. The limit
    // keeps the value within the range of a float, to which callers convert it.
    if (end != t.c_str() + t.size() || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}
}  // namespace

std::string FasadeSpecPresenter::Text(float v) const { return GeneralText(v, s_.decimalSign ? s_.decimalSign : '.'); }

std::optional<double> FasadeSpecPresenter::boxValue(const std::string& t, float stored) const {
    // A box still showing what it was given stands for the stored value
    // itself: its text has only seven digits of it.
    if (t == Text(stored)) return stored;
    return Typed(t);
}

FasadeSpecPresenter::FasadeSpecPresenter(KD7ArchFile& arch, Services services) : arch_(arch), s_(std::move(services)) {}

std::string FasadeSpecPresenter::text(int n) const { return s_.text ? s_.text(n) : std::string(); }

// Gives null for a number outside the file or a record that is not a FasadeData, so callers can
// pass 0 for no record.
FasadeData* FasadeSpecPresenter::record(int i) const {
    if (i < 1 || i > arch_.FasadeDataNr()) return nullptr;
    return dynamic_cast<FasadeData*>(&arch_.FasadeData(i));
}

// Maps list positions to record numbers. If records 1, 4 and 5 are of this kind, position 1 means
// record 4.
void FasadeSpecPresenter::fillList() {
    records_.clear();
    for (int i = 1; i <= arch_.FasadeDataNr(); ++i)
        if (const FasadeData* f = record(i); f && f->MenuType == Types) records_.push_back(i);
}

std::string FasadeSpecPresenter::Caption() const { return Types >= 0 && Types <= 3 ? text(4037 + Types) : TextOrDefault(s_.text, 19005, "Ytbeskrivning"); }

void FasadeSpecPresenter::Load() {
    // With IndexToEdit 0 the state stays as reset here: no copy is open until the user picks a
    // facade. An oldIndexToEdit_ of -1 keeps ChooseFacade from asking about unsaved changes.
    constructIndex_ = 0;
    oldIndexToEdit_ = -1;
    hasCopy_ = false;
    fillList();
    if (IndexToEdit > 0 && !records_.empty()) {
        // A record of another kind opens the first of the list.
        if (FacadePosition() < 0) IndexToEdit = records_.front();
        read(IndexToEdit);
        oldIndexToEdit_ = IndexToEdit;
    }
}

std::vector<std::string> FasadeSpecPresenter::FacadeList() const {
    std::vector<std::string> l;
    // record(i) needs no null check, because fillList admits only numbers for which it gave a
    // record. A stale records_ would break that.
    for (int i : records_) l.push_back(record(i)->Name());
    return l;
}

int FasadeSpecPresenter::FacadePosition() const {
    const auto it = std::find(records_.begin(), records_.end(), IndexToEdit);
    return it == records_.end() ? -1 : static_cast<int>(it - records_.begin());
}

std::vector<std::string> FasadeSpecPresenter::Constructions() const {
    std::vector<std::string> l;
    for (int k = 1; k <= arch_.ConstructNr(); ++k) l.push_back(arch_.Construct(k).Name);
    return l;
}

void FasadeSpecPresenter::read(int i) {
    FasadeData* f = record(i);
    if (!f) return;
    // The first argument of SetData gives the direction: 0 copies the record into the values, 1
    // writes the values into the record.
    f->SetData(0, copy_);
    // The editor relies on at least one part, so an empty record gets one with construction 1,
    // type 0 and amount 0.
    if (copy_.refs.empty()) {
        copy_.refs = {1};
        copy_.types = {0};
        copy_.parts = {0};
    }
    // A part without a construction shows (and is saved with) construction 1.
    for (auto& r : copy_.refs)
        if (r < 1) r = 1;
    hasCopy_ = true;
    // The texts must come from Text(), since boxValue recognises an untouched box by comparing
    // with exactly that form.
    formFactorText_ = Text(copy_.formFactor);
    tempText_ = Text(copy_.temp);
    zoneText_ = std::to_string(copy_.tempFromZone);
    countBad_ = amountBad_ = false;
    SelectPart(0);
}

bool FasadeSpecPresenter::readFields(FasadeData::Values& v) {
    // An empty box parses as 0, so a refused text is never empty and bad.empty() can mean that no
    // error was found. The first bad box is named in the message, and v is written only when all
    // of them are good.
    std::string bad;
    if (countBad_ || amountBad_) bad = badText_;
    const auto ff = boxValue(formFactorText_, v.formFactor), t = boxValue(tempText_, v.temp), z = Typed(zoneText_);
    if (bad.empty() && !ff) bad = formFactorText_;
    if (bad.empty() && !t) bad = tempText_;
    if (bad.empty() && (!z || std::fabs(*z) > 32767)) bad = zoneText_;
    if (!bad.empty() || !ff || !t || !z || std::fabs(*z) > 32767) {
        s_.ui.message(text(9600) + " " + bad, "KD7", MessageIcon::Warning);
        return false;
    }
    v.formFactor = static_cast<float>(*ff);
    v.temp = static_cast<float>(*t);
    // nearbyint rounds halves to the even number in the default rounding mode: 2.5 gives zone 2
    // and 3.5 gives zone 4.
    v.tempFromZone = static_cast<std::int16_t>(std::nearbyint(*z));
    return true;
}

bool FasadeSpecPresenter::Changed() const {
    const FasadeData* f = record(IndexToEdit);
    if (!f || !hasCopy_) return false;
    FasadeData::Values v = copy_;
    const auto ff = boxValue(formFactorText_, v.formFactor), t = boxValue(tempText_, v.temp), z = Typed(zoneText_);
    // A text that cannot be read counts as a change, so the user is asked before it is lost.
    if (!ff || !t || !z || countBad_ || amountBad_) return true;
    v.formFactor = static_cast<float>(*ff);
    v.temp = static_cast<float>(*t);
    v.tempFromZone = static_cast<std::int16_t>(std::nearbyint(*z));
    // A part the record holds without a construction is shown as construction
    // 1; left so, it is the record's own value.
    FasadeData::Values r;
    // SetData is not const, but with 0 it is used here only to read the record for comparison.
    const_cast<FasadeData*>(f)->SetData(0, r);
    for (std::size_t j = 0; j < v.refs.size() && j < r.refs.size(); ++j)
        if (r.refs[j] < 1 && v.refs[j] == 1) v.refs[j] = r.refs[j];
    return !f->FormIsSameAsMe(v);
}

void FasadeSpecPresenter::ChooseFacade(int position) {
    if (position < 0 || position >= static_cast<int>(records_.size())) return;
    if (oldIndexToEdit_ >= 0 && Changed() && s_.ui.yes(text(4042), text(4043), true)) {
        FasadeData::Values v = copy_;
        if (readFields(v)) {
            // Changed() returns true only when this record exists, so the pointer is not tested
            // again. The save must precede the new IndexToEdit, which would otherwise point it at
            // the wrong record.
            record(IndexToEdit)->SetData(1, v);
            s_.hooks.changed("FasadeSpec");
        }
    }
    IndexToEdit = records_[static_cast<std::size_t>(position)];
    read(IndexToEdit);
    oldIndexToEdit_ = IndexToEdit;
}

std::vector<std::string> FasadeSpecPresenter::PartList() const {
    std::vector<std::string> l;
    // Windows and doors have texts of their own here.
    static const int kindText[] = {4037, 4038, 4039, 9403, 9404, 4040};
    for (std::size_t j = 0; j < copy_.refs.size(); ++j) {
        const int ref = std::max<int>(1, copy_.refs[j]);
        std::string label, name;
        // A reference beyond the last construction gives an empty label and name instead of
        // reading outside the file.
        if (ref <= arch_.ConstructNr()) {
            const ConstructData& c = arch_.Construct(ref);
            label = c.MenuType >= 0 && c.MenuType <= 5 ? text(kindText[c.MenuType]) : std::string();
            name = c.Name;
        }
        std::string e = label + " '" + name + "' ";
        const std::string amount = Text(copy_.parts[j]);
        switch (copy_.types[j]) {
            case 0: e += text(4044); break;
            case 1: e += text(4045) + amount + ")"; break;
            case 2: e += text(4046) + amount + " m²)"; break;
            case 3: e += "'(" + amount + text(4047); break;
            default: break;
        }
        l.push_back(e);
    }
    return l;
}

std::string FasadeSpecPresenter::SumText() const { return Text(SumParts()); }

// Adds the measures of all parts whatever their type; StorIt makes a sum of its own over the
// shares alone.
float FasadeSpecPresenter::SumParts() const {
    float s = 0;
    for (float v : copy_.parts) s += v;
    return s;
}

void FasadeSpecPresenter::SetPartCountText(const std::string& t) {
    const auto n = Typed(t);
    countBad_ = !n;
    if (!n) {
        badText_ = t;
        return;
    }
    // Clamped before the conversion so that a huge number cannot overflow an int: "0" gives 1 part
    // and "300" gives 255. Added parts get construction 1, type 0 and amount 0, and a smaller
    // count drops parts from the end.
    const int count = static_cast<int>(std::clamp(std::nearbyint(*n), 1.0, 255.0));
    copy_.refs.resize(static_cast<std::size_t>(count), 1);
    copy_.types.resize(static_cast<std::size_t>(count), 0);
    copy_.parts.resize(static_cast<std::size_t>(count), 0);
    // If the selected part was cut off, the last one is selected: with part 5 selected and a count
    // of 3, part 3 takes over.
    if (constructIndex_ > count) SelectPart(count - 1);
}

// Also loads the part's type and amount text and clears amountBad_, because the refused text is no
// longer in the box. A position out of range leaves the selection as it was.
void FasadeSpecPresenter::SelectPart(int position) {
    if (position < 0 || position >= PartCount()) return;
    constructIndex_ = position + 1;
    newMeasureType_ = copy_.types[static_cast<std::size_t>(position)];
    amountText_ = Text(copy_.parts[static_cast<std::size_t>(position)]);
    amountBad_ = false;
}

void FasadeSpecPresenter::SetAmountText(const std::string& t) {
    amountText_ = t;
    const auto n = Typed(t);
    // A refused text leaves the last good amount in the copy, and the flag makes readFields stop a
    // save.
    amountBad_ = !n;
    if (!n) {
        badText_ = t;
        return;
    }
    if (constructIndex_ >= 1 && constructIndex_ <= PartCount())
        copy_.parts[static_cast<std::size_t>(constructIndex_ - 1)] = static_cast<float>(*n);
}

void FasadeSpecPresenter::ChooseMeasureType(int k) {
    if (k < 0 || k > 3) return;
    // Kept apart from the part itself because AddPart gives this type to the new part.
    newMeasureType_ = k;
    if (constructIndex_ >= 1 && constructIndex_ <= PartCount())
        copy_.types[static_cast<std::size_t>(constructIndex_ - 1)] = static_cast<std::int16_t>(k);
}

void FasadeSpecPresenter::ChooseConstruction(int listPosition) {
    if (listPosition < 0 || listPosition >= arch_.ConstructNr()) return;
    if (constructIndex_ >= 1 && constructIndex_ <= PartCount())
        copy_.refs[static_cast<std::size_t>(constructIndex_ - 1)] = static_cast<std::int16_t>(listPosition + 1);
}

void FasadeSpecPresenter::AddPart(int listPosition, const std::string& amountText) {
    if (listPosition < 0 || listPosition >= arch_.ConstructNr() || PartCount() >= FasadeData::kMaxParts) return;
    const auto n = Typed(amountText);
    if (!n) {
        s_.ui.message(text(9600) + " " + amountText, "KD7", MessageIcon::Warning);
        return;
    }
    // The three vectors grow together, and the new part becomes the selected one.
    copy_.refs.push_back(static_cast<std::int16_t>(listPosition + 1));
    copy_.types.push_back(static_cast<std::int16_t>(newMeasureType_));
    copy_.parts.push_back(static_cast<float>(*n));
    SelectPart(PartCount() - 1);
}

void FasadeSpecPresenter::DeletePart() {
    if (constructIndex_ < 1 || constructIndex_ > PartCount()) return;
    const int ref = copy_.refs[static_cast<std::size_t>(constructIndex_ - 1)];
    const std::string name = ref >= 1 && ref <= arch_.ConstructNr() ? arch_.Construct(ref).Name : std::string();
    if (!s_.ui.yes(text(4048) + name + text(4049), text(4050), false)) return;
    // The only part stays, with its data.
    if (PartCount() == 1) return;
    const auto at = static_cast<std::ptrdiff_t>(constructIndex_ - 1);
    copy_.refs.erase(copy_.refs.begin() + at);
    copy_.types.erase(copy_.types.begin() + at);
    copy_.parts.erase(copy_.parts.begin() + at);
    // Selects the part that moved up, or the last one. Deleting part 2 of 3 gives min(2, 2) - 1 =
    // 1, the former third part; deleting part 3 gives the same position, now the last.
    SelectPart(std::min(constructIndex_, PartCount()) - 1);
}

// Kind 3 leaves the temperature type as the user chose it.
void FasadeSpecPresenter::SetMenuType(int k) {
    if (k < 0 || k > 3) return;
    copy_.menuType = static_cast<std::int16_t>(k);
    // Roofs and walls take the damped outdoor temperature, bases a fixed one.
    if (k == 0 || k == 1) copy_.tempType = 0;
    else if (k == 2) copy_.tempType = 2;
}

bool FasadeSpecPresenter::StorIt() {
    // With nothing open there is nothing to save, and true lets Store go on to hand back
    // IndexToEdit.
    if (!hasCopy_) return true;
    int base = 0;
    float shares = 0;
    for (std::size_t j = 0; j < copy_.refs.size(); ++j) {
        if (copy_.types[j] == 0) ++base;
        if (copy_.types[j] == 1) shares += copy_.parts[j];
    }
    // At most one question is asked, the first that applies. Shares of 0.5 and 0.75 add up to 1.25
    // and lead to 4057; areas and pieces do not count.
    int question = 0;
    if (base > 2) question = 4054;
    else if (shares < 0) question = 4056;
    else if (shares > 1) question = 4057;
    // Yes: the user mends it first; nothing is written.
    if (question != 0 && s_.ui.yes(text(question), text(4055), true)) return false;
    // The boxes are converted into a second copy, so a refused number leaves copy_ untouched.
    FasadeData::Values v = copy_;
    if (!readFields(v)) return false;
    FasadeData* f = record(IndexToEdit);
    if (!f) return false;
    f->SetData(1, v);
    // Reading back gives the boxes the stored values and clears the error flags; it also selects
    // the first part again.
    read(IndexToEdit);
    s_.hooks.changed("FasadeSpec");
    // The save may have changed the record's kind. It then leaves the list, while its copy stays
    // open.
    fillList();
    return true;
}

bool FasadeSpecPresenter::Store(const std::function<void(int surface, int record)>& back) {
    // A stopped save keeps the window: handing back would drop the edits.
    if (!StorIt()) return false;
    if (back) back(FasadNr, IndexToEdit);
    return true;
}

int FasadeSpecPresenter::NewConstruct() {
    const int n = ConstructData::Add(arch_, ModelContext{s_.ui, s_.text});
    s_.hooks.changed("FasadeSpec");
    return n;
}

void FasadeSpecPresenter::AddFasade() {
    FasadeData::Add(arch_, ModelContext{s_.ui, s_.text}, Types);
    s_.hooks.changed("FasadeSpec");
    fillList();
    oldIndexToEdit_ = -1;
    // Opens the last entry, the highest-numbered record of this kind. With an empty list the
    // position is -1 and ChooseFacade does nothing.
    ChooseFacade(static_cast<int>(records_.size()) - 1);
}

void FasadeSpecPresenter::DelFasade() {
    const FasadeData* f = record(IndexToEdit);
    if (!f || arch_.FasadeDataNr() <= 1) return;
    if (!s_.ui.yes(text(4051) + f->Name() + text(4049), text(4050), false)) return;
    // Taken before the deletion, since fillList rebuilds the list afterwards. Deleting position 2
    // of 3 leaves two entries, so min(2, 1) opens position 1.
    const int position = FacadePosition();
    FasadeData::Del(arch_, IndexToEdit, s_.ui);
    s_.hooks.changed("FasadeSpec");
    fillList();
    // The copy belongs to a deleted record and its number may now mean another one, so it must be
    // neither compared nor saved.
    oldIndexToEdit_ = -1;
    hasCopy_ = false;
    IndexToEdit = 0;
    // The entry that took the deleted one's place, else the last.
    if (!records_.empty()) ChooseFacade(std::min(position, static_cast<int>(records_.size()) - 1));
}

}  // namespace kd7
