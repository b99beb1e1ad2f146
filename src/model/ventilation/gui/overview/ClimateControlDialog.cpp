/*
 * Keeps the temperatures of two day types and system codes 1 to 5 in records and shows one record
 * at a time as six text boxes and a cooling switch. Edits live in the boxes until fetch() parses
 * them into the record of the selected code; show() goes the other way. Choosing a code, changing
 * the day type, opening the system editor and an ordinary OK all go through fetch(), and a box
 * that is no number stops them. The records reach the project by way of the presenter's draft,
 * while Ok() writes the losses to the project itself just before it commits that draft.
 */
#include "model/ventilation/gui/overview/ClimateControlDialog.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/UserDialogs.h"

#include <algorithm>

namespace kd7 {

namespace {

// Loading compares the stored number with this, while show() tests and writes the same mark as the
// text 999, so the two forms must stay equal.
constexpr float kNone = 999;

std::string Text(float v, char sign) { return GeneralText(v, sign ? sign : '.'); }

// The editing model's box of each of the dialog's six boxes.
constexpr int kModelBox[6] = {kLowestDay, kLowestNight, kHighestDay, kHighestNight, kSetpointDay, kSetpointNight};

// The order must match both ClimateControlBox and kModelBox, because callers pair the three by
// index: element 2 is the highest day temperature in all of them.
std::array<float, 6> Temps(const OneSystem& r) {
    return {r.MinTemp_Day, r.MinTemp_Night, r.MaxTemp_Day, r.MaxTemp_Night, r.SetTemp_Day, r.SetTemp_Night};
}

}  // namespace

ClimateControlDialog::ClimateControlDialog(ClimateSystemPresenter& model, VentilationState& project)
    : model_(model), project_(project) {
    const VentilationState& v = model_.draft();
    split_ = model_.split();
    for (int d = 1; d <= 2; ++d) {
        for (int s = 1; s <= 5; ++s) {
            // The draft holds one set of temperatures per day type, so the five records of a type
            // start out equal and differ only once boxes are stored under different codes.
            OneSystem& r = records_[d][s];
            r.SystemVal = v.Bv_Systemval(d);
            r.MinTemp_Day = v.Lv_MinTillatenTemp(d, 1);
            r.MinTemp_Night = v.Lv_MinTillatenTemp(d, 2);
            r.MaxTemp_Day = v.Lv_MaxTillatenTemp(d, 1);
            r.MaxTemp_Night = v.Lv_MaxTillatenTemp(d, 2);
            r.SetTemp_Day = v.Lv_BörTemp(d, 1);
            r.SetTemp_Night = v.Lv_BörTemp(d, 2);
            // Cooling needs a real day maximum and a code below 4: a maximum of 26 gives 1 with
            // code 2 but 0 with code 4, and 999 gives 0 with any code.
            r.CoolOn = v.Lv_MaxTillatenTemp(d, 1) == kNone ? 0 : (v.Bv_Systemval(d) < 4 ? 1 : 0);
            r.WorkHoli = split_ ? 1 : 0;
        }
    }
    for (int f = 0; f < 4; ++f) {
        losses_.forlost[f][0] = Text(v.Lv_ExtraLoss(0, 0, f), model_.services().decimalSign);
        losses_.forlost[f][1] = Text(v.Lv_ExtraLoss(0, 1, f), model_.services().decimalSign);
    }
    losses_.distrib = v.Ll_ExtraLossDistrib == 1 ? 1 : 0;
    losses_.active = v.Ll_ExtraLossOn != 0;
    // Puts the model on the workday, to agree with the initial current_ of 1.
    model_.ShowDayType(1);
    show(1, v.Bv_Systemval(1));
}

std::string ClimateControlDialog::text(int n, const char* fallback) const {
    const auto& t = model_.services().text;
    std::string s = t ? t(n) : std::string();
    // A text that is empty or begins with '<' counts as not found, and the built-in words are
    // used.
    return s.empty() || s.front() == '<' ? std::string(fallback) : s;
}

// Reads a box in either decimal notation, so 21,5 and 21.5 are the same number. A blank box counts
// as 0, not as an error; nullopt is left for text that is no number.
std::optional<double> ClimateControlDialog::number(const std::string& t) const {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    // For a box of blanks alone the search gives npos, so the erase empties the string and the
    // test below returns 0.
    s.erase(0, s.find_first_not_of(' '));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.empty()) return 0.0;
    if (s == "-" || s == "+" || s == ".") return std::nullopt;
    const auto v = Global::ValOfNumericChars(s);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

unsigned ClimateControlDialog::dayColour() const {
    if (!split_) return 0;  // the neutral control colour
    return current_ == 2 ? 0xFFFFF0u : 0xF0F0FFu;
}

// Fills the boxes from a record, or from the editing model for code 0. It overwrites what is
// typed, which is why ChooseSystem() stores the boxes first. With code 0 coolEnabled_ keeps its
// former value.
void ClimateControlDialog::show(int u, int code) {
    selected_ = std::clamp(code, 0, 5);
    if (selected_ == 0) {
        // No record: the boxes show what the editing model holds.
        for (int i = 0; i < 6; ++i) boxes_[i] = model_.TempText(u, kModelBox[i]);
        coolOn_ = model_.coolingOn(u);
        return;
    }
    const OneSystem& r = records_[u][selected_];
    const auto t = Temps(r);
    for (int i = 0; i < 6; ++i) boxes_[i] = Text(t[i], model_.services().decimalSign);
    if (r.CoolOn == 1) {
        // Boxes stored while cooling was off hold 999. Going from code 4 to code 2 stores those
        // texts with cooling on, and here they turn into 26 and 23; the record itself gets these
        // numbers only at the next fetch().
        for (int i : {kMaxDay, kMaxNight})
            if (boxes_[i] == "999") boxes_[i] = "26";
        for (int i : {kSetDay, kSetNight})
            if (boxes_[i] == "999") boxes_[i] = "23";
    } else {
        // Only the boxes are overwritten here; the record changes when they are next stored.
        for (int i : {kMaxDay, kMaxNight, kSetDay, kSetNight}) boxes_[i] = "999";
    }
    coolOn_ = r.CoolOn == 1;
    // Exhaust air and natural draught cannot cool.
    coolEnabled_ = selected_ <= 3;
}

// Parses all six boxes before touching the record, so a refused box leaves it as it was. The
// target is the record of selected_ for day type u, and coolOn_ is stored with it, so both must be
// set before the call.
bool ClimateControlDialog::fetch(int u) {
    std::array<double, 6> n{};
    for (int i = 0; i < 6; ++i) {
        const auto x = number(boxes_[i]);
        if (!x) {
            if (auto* ui = model_.services().ui)
                ui->message(text(8700, "Värdet är inte ett tal: ") + "\"" + boxes_[i] + "\"",
                            text(8701, "Klimathållningssystem"), MessageIcon::Warning);
            return false;
        }
        n[i] = *x;
    }
    // The boxes have been checked by now, so bad text blocks code 0 as well.
    if (selected_ == 0) return true;  // code 0 has no record to store into
    OneSystem& r = records_[u][selected_];
    r.SystemVal = selected_;
    r.MinTemp_Day = static_cast<float>(n[kMinDay]);
    r.MinTemp_Night = static_cast<float>(n[kMinNight]);
    r.MaxTemp_Day = static_cast<float>(n[kMaxDay]);
    r.MaxTemp_Night = static_cast<float>(n[kMaxNight]);
    r.SetTemp_Day = static_cast<float>(n[kSetDay]);
    r.SetTemp_Night = static_cast<float>(n[kSetNight]);
    r.WorkHoli = split_ ? 1 : 0;
    r.CoolOn = coolOn_ ? 1 : 0;
    return true;
}

bool ClimateControlDialog::ChooseSystem(int code) {
    if (code < 0 || code > 5) return false;
    // The code and the switch must change before fetch(), which stores under selected_ and copies
    // coolOn_. A refused box therefore has to put all three back.
    const int oldSelected = selected_;
    const bool oldCool = coolOn_, oldEnabled = coolEnabled_;
    if (code >= 1 && code <= 3) {
        coolOn_ = true;
        coolEnabled_ = true;
    } else if (code >= 4) {
        coolOn_ = false;
        coolEnabled_ = false;
    }
    // What is on screen is carried over to the newly chosen code.
    selected_ = code;
    if (!fetch(current_)) {
        selected_ = oldSelected;
        coolOn_ = oldCool;
        coolEnabled_ = oldEnabled;
        return false;
    }
    // ChooseKind() is given no day type, so the model has to be on the current one first.
    model_.ShowDayType(current_);
    model_.ChooseKind(code);
    show(current_, code);
    return true;
}

void ClimateControlDialog::SetCoolOn(bool on) {
    // Switching on is ignored while the code cannot cool; switching off always works.
    if (coolEnabled_ || !on) coolOn_ = on;
}

void ClimateControlDialog::SetSplit(bool on) {
    // Ending the split from the weekend first stores its boxes and goes back to the workday. If a
    // box is refused, the split stays on.
    if (!on && current_ == 2 && !ShowUserDay(1)) return;
    split_ = on;
    model_.SetSplit(on);
    if (!on) current_ = 1;
}

bool ClimateControlDialog::ShowUserDay(int u) {
    if (u != 1 && u != 2) return false;
    if (u == 2 && !split_) return false;
    // Stores under the type being left, so it must come before current_ changes.
    if (!fetch(current_)) return false;
    current_ = u;
    model_.ShowDayType(u);
    // The boxes keep what was on screen; the code shown is the type's own.
    selected_ = std::clamp<int>(model_.kind(u), 0, 5);
    if (selected_ >= 1) coolEnabled_ = selected_ <= 3;
    return true;
}

std::string ClimateControlDialog::SystemName(int code) const {
    switch (code) {
        case 1: return text(3385, "CAV System");
        case 2: return text(3386, "VAV System");
        case 3: return text(2460, "System med vattenburen kyla");
        case 4: return text(2436, "Frånluftssystem");
        case 5: return text(3991, "Självdrag");
        default: return "SYSTEM";
    }
}

bool ClimateControlDialog::PrepareSystemEditor() {
    const int d = current_;
    if (!fetch(d)) return false;
    model_.ShowDayType(d);
    // The record of the project's code of the type is handed over.
    const int projectCode = project_.Bv_Systemval(d);
    if (projectCode >= 1 && projectCode <= 5) {
        const OneSystem& r = records_[d][projectCode];
        if (!coolOn_) {
            if (model_.coolingOn(d)) model_.SetCooling(false);
        } else if (!model_.coolingOn(d)) {
            model_.SetCooling(true);
        }
        const auto t = Temps(r);
        // Written with a point, whatever decimal sign the boxes use.
        for (int i = 0; i < 6; ++i) model_.SetTempText(kModelBox[i], Text(t[i], '.'));
    } else if (!coolOn_ && model_.coolingOn(d)) {
        model_.SetCooling(false);
    }
    if (!coolOn_) model_.draft().Bl_AC(d) = 0;
    const int working = model_.kind(d);
    // What each kind of system brings to its editor: two flows for a
    // variable-volume system, the cooling of a water-borne system, no
    // forced night cooling for exhaust air or natural draught.
    switch (working) {
        case 2: model_.draft().Bl_TwoFlow(d) = 1; break;
        case 3: model_.draft().Bl_AC(d) = 1; break;
        case 4:
        case 5: model_.draft().Bl_ForcedNightCool(d) = 0; break;
        default: break;
    }
    if (working == 0) {
        if (auto* ui = model_.services().ui)
            ui->message(text(3383, "Inget system valt") + " " + text(587, "") + " " + text(3384, "") + " " +
                            std::to_string(working),
                        text(8701, "Klimathållningssystem"), MessageIcon::Information);
        // Any record and cooling change has already gone into the draft; only the opening of the
        // editor is refused.
        return false;
    }
    return true;
}

bool ClimateControlDialog::Ok() {
    // With the losses panel shown, OK is Cancel.
    if (losses_.shown) return true;
    // Dereferenced only after the loop below has shown that both boxes hold a number.
    const auto abs = number(losses_.forlost[0][0]);
    const auto rel = number(losses_.forlost[1][0]);
    for (const auto* box : {&losses_.forlost[0][0], &losses_.forlost[1][0]})
        if (!number(*box)) {
            if (auto* ui = model_.services().ui)
                ui->message(text(8700, "Värdet är inte ett tal: ") + "\"" + *box + "\"",
                            text(8701, "Klimathållningssystem"), MessageIcon::Warning);
            return false;
        }
    if (!fetch(current_)) return false;

    // The records of the chosen codes into the editing model. Code 0 has no
    // record: its temperatures stay as they are.
    const bool split = split_;
    for (int d = 1; d <= (split ? 2 : 1); ++d) {
        model_.ShowDayType(d);
        const int code = model_.kind(d);
        if (code < 1 || code > 5) continue;
        const OneSystem& r = records_[d][code];
        model_.SetSetpointOn(true);
        if (r.CoolOn == 0) {
            if (model_.coolingOn(d)) model_.SetCooling(false);
            model_.draft().Bl_AC(d) = 0;
        } else if (!model_.coolingOn(d)) {
            model_.SetCooling(true);
        }
        const auto t = Temps(r);
        for (int i = 0; i < 6; ++i) model_.SetTempText(kModelBox[i], Text(t[i], '.'));
    }
    // Without the split the weekend is the workday.
    if (!split) model_.SetSplit(false);
    model_.ShowDayType(current_);
    // Both day types are checked before the project is touched. A failure here leaves the draft
    // changed but the project as it was.
    for (int d = 1; d <= 2; ++d)
        if (!model_.CheckIndoorTemperatures(d)) return false;

    // Collects the changes of all four loss values, so the hook runs once at most, and not at all
    // when each value is already stored.
    InputChange change;
    VentilationState& p = project_;
    change.SetIfChanged(p.Lv_ExtraLoss(0, 0, 0), static_cast<float>(*abs));
    change.SetIfChanged(p.Lv_ExtraLoss(0, 0, 1), static_cast<float>(*rel));
    change.SetIfChanged(p.Ll_ExtraLossDistrib, static_cast<int16_t>(losses_.distrib == 1 ? 1 : 0));
    change.SetIfChanged(p.Ll_ExtraLossOn, static_cast<int16_t>(losses_.active ? 1 : 0));
    // The editing copy carries the same values, so its commit keeps them.
    model_.draft().Lv_ExtraLoss = p.Lv_ExtraLoss;
    model_.draft().Ll_ExtraLossDistrib = p.Ll_ExtraLossDistrib;
    model_.draft().Ll_ExtraLossOn = p.Ll_ExtraLossOn;
    if (change.changed) model_.services().hooks.changed("Klimathållningssystem");
    // Comes last, because the draft must hold both the temperatures and the losses by then.
    return model_.Commit();
}

}  // namespace kd7
