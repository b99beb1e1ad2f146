/*
 * Keeps a working copy of one construction and moves it between the building and the form. Load
 * and Choose fill `copy_` and `texts_` through read; the setters change only these, and StorIt or
 * a confirmed Choose parses the texts and writes the record back. The number boxes live as text
 * until then, so `texts_` and not `copy_` holds their current values. `IndexToEdit` counts from 1
 * while list positions count from 0. Storing, adding and deleting report through the changed hook.
 */
#include "model/envelope/gui/constructions/ConstructSpecPresenter.h"

#include "base/FormatPattern.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/LeakageData.h"
#include "model/project/ModelContext.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace kd7 {

namespace {
// "," and "." alike, blanks around ignored, an empty box 0.
std::optional<double> Typed(const std::string& s) {
    // " 0,25 " becomes "0.25" and gives 0.25. "1.234,5" becomes "1.234.5", where strtod stops at
    // the second point, so the text is refused.
    std::string t;
    for (char c : s) t += c == ',' ? '.' : c;
    const auto first = t.find_first_not_of(" \t");
    if (first == std::string::npos) return 0.0;
    t = t.substr(first, t.find_last_not_of(" \t") - first + 1);
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    // Text left over after the number, infinity and NaN are refused. The limit lies just under the
    // largest float, about 3.4e38, so the cast in readFields stays in range.
    if (end != t.c_str() + t.size() || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}
}  // namespace

const char* ConstructSpecPresenter::FieldName(Field f) {
    // In the order of the Field enum, as are the two tables in FieldLabel; a new field needs an
    // entry at the same place in each.
    static const char* names[FieldCount] = {"Uval", "Thickness", "GlasPart", "SolarFactor"};
    return names[f];
}

std::string ConstructSpecPresenter::FieldLabel(Field f) const {
    static const int number[FieldCount] = {16292, 16959, 16960, 16961};
    static const char* builtIn[FieldCount] = {"U-värde [W/m²°C]", "Tjocklek [m]",
                                              "Areaförhållande mellan glasyta och fönster  [0-1]", "Solfaktor [0-1]"};
    return TextOrDefault(s_.text, number[f], builtIn[f]);
}

ConstructSpecPresenter::ConstructSpecPresenter(KD7ArchFile& arch, Services services) : arch_(arch), s_(std::move(services)) {}

std::string ConstructSpecPresenter::text(int n) const { return s_.text ? s_.text(n) : std::string(); }

void ConstructSpecPresenter::Load() {
    // Remembers what the opener asked for, since Choose overwrites `IndexToEdit`.
    returnPosition_ = IndexToEdit;
    // -1 tells Choose that no earlier copy can be lost, so it does not ask.
    oldIndexToEdit_ = -1;
    hasCopy_ = false;
    if (IndexToEdit > 0 && IndexToEdit <= arch_.ConstructNr()) Choose(IndexToEdit - 1);
}

std::vector<std::string> ConstructSpecPresenter::ConstructList() const {
    std::vector<std::string> l;
    for (int k = 1; k <= arch_.ConstructNr(); ++k) l.push_back(arch_.Construct(k).Name);
    return l;
}

std::vector<std::string> ConstructSpecPresenter::LeakageList() const {
    std::vector<std::string> l;
    for (int k = 1; k <= arch_.LeakageNr(); ++k) l.push_back(arch_.Leakage(k).Name);
    return l;
}

int ConstructSpecPresenter::LeakagePosition() const {
    // The reference counts from 0 while Leakage(k) counts from 1: reference 0 is the first
    // description and equals its list position.
    return copy_.leakageRef >= 0 && copy_.leakageRef < arch_.LeakageNr() ? copy_.leakageRef : -1;
}

void ConstructSpecPresenter::read(int i) {
    // 0 as first argument fills the copy from the record; 1, used when storing, writes the other
    // way.
    arch_.Construct(i).SetData(0, copy_);
    const char sign = s_.decimalSign ? s_.decimalSign : '.';
    texts_[UVal] = GeneralText(copy_.uVal, sign);
    texts_[Thickness] = GeneralText(copy_.thickness, sign);
    texts_[GlasPart] = GeneralText(copy_.glasPart, sign);
    texts_[SolarFactor] = GeneralText(copy_.solarFactor, sign);
    hasCopy_ = true;
}

bool ConstructSpecPresenter::readFields(ConstructData::Values& v, bool tell) {
    // In the order of the Field enum. All four texts must be readable, also those whose rows the
    // kind hides.
    float* out[FieldCount] = {&v.uVal, &v.thickness, &v.glasPart, &v.solarFactor};
    for (int f = 0; f < FieldCount; ++f) {
        const auto n = Typed(texts_[static_cast<std::size_t>(f)]);
        if (!n) {
            if (tell)
                s_.ui.message(text(9600) + " " + FieldLabel(static_cast<Field>(f)) + ": " + texts_[static_cast<std::size_t>(f)],
                              "KD7", MessageIcon::Warning);
            // `v` may be partly filled here, so callers pass a local copy and drop it on failure;
            // `copy_` stays as it was.
            return false;
        }
        *out[f] = static_cast<float>(*n);
    }
    return true;
}

bool ConstructSpecPresenter::Changed() const {
    if (!hasCopy_ || IndexToEdit < 1 || IndexToEdit > arch_.ConstructNr()) return false;
    ConstructData::Values v = copy_;
    // A text that is not a number counts as a change, so the user is asked before it is lost. The
    // const_cast changes nothing in the object, as readFields writes only to `v`.
    if (!const_cast<ConstructSpecPresenter*>(this)->readFields(v, false)) return true;
    return !arch_.Construct(IndexToEdit).FormIsSameAsMe(v);
}

void ConstructSpecPresenter::Choose(int position) {
    if (position < 0 || position >= arch_.ConstructNr()) return;
    // Answering no drops the edits, and the read below replaces them.
    if (oldIndexToEdit_ >= 0 && Changed() && s_.ui.yes(text(4131), text(4043), true)) {
        ConstructData::Values v = copy_;
        // A box that is not a number is told; the choice waits.
        if (!readFields(v, true)) return;
        // `IndexToEdit` still names the construction being left, so the record must be written
        // before the index moves on.
        arch_.Construct(IndexToEdit).SetData(1, v);
        s_.hooks.changed("ConstructSpec");
    }
    IndexToEdit = position + 1;
    oldIndexToEdit_ = IndexToEdit;
    read(IndexToEdit);
}

void ConstructSpecPresenter::SetKind(int k) {
    if (k < 0 || k > 5) return;
    copy_.menuType = static_cast<std::int16_t>(k);
    // Both places are cleared because saving takes the number from the text: a window with 0.7
    // turned into a wall would otherwise store 0.7. Switching back to a window does not bring the
    // old value back.
    if (k != 3 && k != 5) {
        copy_.glasPart = 0;
        texts_[GlasPart] = "0";
    }
}

void ConstructSpecPresenter::ChooseHeavynessOption(int index) {
    // The last digit is the value: 42 gives 2, while 13 gives 3 and is refused. The panel number
    // is not stored.
    const int h = index - 10 * (index / 10);
    if (index < 0 || index > 52 || h > 2) return;
    copy_.heavyness = static_cast<std::int16_t>(h);
}

std::array<int, 6> ConstructSpecPresenter::HeavynessOptions() const {
    std::array<int, 6> o{};
    // With heaviness 2 the options are 2, 12, 22, 32, 42 and 52.
    for (int p = 0; p < 6; ++p) o[static_cast<std::size_t>(p)] = 10 * p + copy_.heavyness;
    return o;
}

void ConstructSpecPresenter::ChooseLeakage(int position) {
    if (position < 0 || position >= arch_.LeakageNr()) return;
    copy_.leakageRef = static_cast<std::int16_t>(position);
}

bool ConstructSpecPresenter::StorIt() {
    if (!hasCopy_ || IndexToEdit < 1 || IndexToEdit > arch_.ConstructNr()) return false;
    ConstructData::Values v = copy_;
    if (!readFields(v, true)) return false;
    arch_.Construct(IndexToEdit).SetData(1, v);
    // Reading the record back brings copy and texts in line with what was stored.
    read(IndexToEdit);
    s_.hooks.changed("ConstructSpec");
    return true;
}

void ConstructSpecPresenter::Add() {
    ConstructData::Add(arch_, ModelContext{s_.ui, s_.text});
    s_.hooks.changed("ConstructSpec");
    // The new record is taken to be the last one. Choose may first ask about edits to the previous
    // construction and stays there if a box cannot be read.
    Choose(arch_.ConstructNr() - 1);
}

namespace {
// The first surface description with a part of construction i; 0 when none.
int SurfaceUsing(KD7ArchFile& arch, int i, UserDialogs& ui) {
    // Surfaces, parts and constructions are numbered from 1, which leaves 0 free to mean no use.
    for (int f = 1; f <= arch.FasadeDataNr(); ++f) {
        FasadeData& rec = FasadeDataOf(arch, f, ui);
        for (int j = 1; j <= rec.ConstructNr(); ++j)
            if (rec.ConstructRef(j) == i) return f;
    }
    return 0;
}
}  // namespace

void ConstructSpecPresenter::Delete() {
    const int p = ListPosition();
    if (p < 0) return;
    if (!s_.ui.yes(ComposeText(s_.text, {4064., arch_.Construct(p + 1).Name, 4049.}), text(4050), false)) return;
    // The last construction stays: the facade parts need one to refer to.
    if (arch_.ConstructNr() <= 1) return;
    // A construction a surface still uses stays: its parts would lose it.
    if (const int f = SurfaceUsing(arch_, p + 1, s_.ui); f > 0) {
        s_.ui.message(text(15145) + " " + FasadeDataOf(arch_, f, s_.ui).Name(), "KD7", MessageIcon::Warning);
        return;
    }
    // The parts of the later constructions follow them down one number.
    for (int f = 1; f <= arch_.FasadeDataNr(); ++f) {
        FasadeData& rec = FasadeDataOf(arch_, f, s_.ui);
        // Deleting construction 3 turns references 4 and 5 into 3 and 4 and leaves 1 and 2 alone.
        // None equals 3 here, as the check above has returned in that case.
        for (int j = 1; j <= rec.ConstructNr(); ++j)
            if (rec.ConstructRef(j) > p + 1) --rec.ConstructRef(j);
    }
    ConstructData::Del(arch_, p + 1);
    s_.hooks.changed("ConstructSpec");
    // The old number may now belong to another record, so the copy must not be compared with it or
    // stored there; -1 makes Choose skip that step.
    oldIndexToEdit_ = -1;
    // The next construction has moved into position p and is shown. If the last of four was
    // deleted, p is 3 with three left, and the first is shown instead.
    Choose(p < arch_.ConstructNr() ? p : 0);
}

}  // namespace kd7
