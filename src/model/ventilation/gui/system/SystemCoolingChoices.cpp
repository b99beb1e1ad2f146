/*
 * Moves the cooling choices of one ventilation system between the project state and an editable
 * set of flags and texts. LoadCoolingChoices fills the set, Check parses and range-checks the two
 * typed numbers, and Store writes back what changed. Check must come before Store for the same
 * edit, because the accepted numbers travel between them in freeTemp_ and limit_. Both compare the
 * edited set with the one first loaded, so untouched values are not rewritten.
 */
#include "model/ventilation/gui/system/SystemCoolingChoices.h"

#include "base/NumberFormats.h"
#include "base/NumericInput.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <variant>

namespace kd7 {

namespace {

// Removes plain spaces only; tabs and other white space stay in the text.
std::string Trimmed(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    return t;
}

// Texts that hold only a sign or a separator are refused up front, and any result of the parser
// other than a double also counts as no number.
std::optional<double> Number(const std::string& typed) {
    const std::string t = Trimmed(typed);
    if (t.empty() || t == "-" || t == "+" || t == "." || t == ",") return std::nullopt;
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

}  // namespace

std::optional<double> HighestOutdoorOfRun(const KD7module& p) {
    const RunState& r = p.run;
    // A new run state holds no climate: both extremes 0.
    if (r.Kv_AirTempMax(0) == 0 && r.Kv_AirTempMin(0) == 0) return std::nullopt;
    // One extreme of 0 is still a real climate: a highest of 0 with a lowest of -15 returns 0, not
    // an empty result.
    return r.Kv_AirTempMax(0);
}

// The texts are also the later basis for deciding whether a box was edited, so the set kept as
// `old` has to be loaded with the same decimal sign `d` as the one being edited.
SystemCoolingChoices LoadCoolingChoices(const VentilationState& v, int u, char d) {
    SystemCoolingChoices c;
    c.coldRecovery = v.Bv_CoolRegen(u) != 0;
    c.freeCooling = v.Bl_FreeCool(u) == 1;
    c.freeCoolingTemp = FieldNumberShort(v.Bv_FreeCoolTemp(u), d, 2);
    c.limitCooling = v.Bl_Sys3CoolCheck(u) == 1;
    c.coolingLimit = FieldNumberShort(v.Bv_Sys3CoolPower(u), d, 2);
    c.noSupplyCooling = v.Bl_DiffInAirTempProject(1, u) != 0;
    c.nightFanNewRules = v.Bl_NightFan2017(u) != 0;
    return c;
}

// Returns the number only if it lies within lo and hi, both included. Otherwise a warning is
// shown, when there are dialogs to show it with, and the empty result tells Check to stop.
std::optional<double> CoolingChoicesStore::checked(const std::string& typed, int field, const char* fieldText,
                                                   double lo, double hi, const char* unit) const {
    const auto n = Number(typed);
    const std::string title = TextOrDefault(text_, 8701, "Klimathållningssystem");
    if (!n) {
        if (ui_)
            ui_->message(TextOrDefault(text_, 8700, "Värdet är inte ett tal: ") + "\"" + Trimmed(typed) + "\"",
                         title, MessageIcon::Warning);
        return std::nullopt;
    }
    if (*n < lo || *n > hi) {
        const std::string bounds =
            TextWith(text_, 15308, "%1 till %2", {FieldNumberShort(lo, d_), FieldNumberShort(hi, d_)}) + " " + unit;
        if (ui_)
            ui_->message(TextWith(text_, 15307, "%1: %2 ligger utanför %3. Det lagrade värdet står kvar.",
                                  {TextOrDefault(text_, field, fieldText), Trimmed(typed) + " " + unit, bounds}),
                         title, MessageIcon::Warning);
        return std::nullopt;
    }
    return n;
}

// Numbers from an earlier attempt are dropped first, so a value accepted then cannot reach Store
// now. The first refused box ends the check, which gives one warning at a time; after false, Store
// should not be called.
bool CoolingChoicesStore::Check(int kind, const SystemCoolingChoices& e, const SystemCoolingChoices& old) {
    freeTemp_.reset();
    limit_.reset();
    // Only a box that is in use and was typed in is read; one shown as it
    // was keeps its stored value, whatever form that has.
    if (FreeCoolingOffered(kind) && e.freeCooling && e.freeCoolingTemp != old.freeCoolingTemp) {
        freeTemp_ = checked(e.freeCoolingTemp, cooling_text::kFreeCoolingTemp, "Frikyla upp till utetemperatur",
                            kFreeCoolingTempMin, kFreeCoolingTempMax, "°C");
        if (!freeTemp_) return false;
    }
    if (CoolingLimitOffered(kind) && e.limitCooling && e.coolingLimit != old.coolingLimit) {
        limit_ = checked(e.coolingLimit, cooling_text::kCoolingLimit, "Största kyleffekt", kCoolingLimitMin,
                         kCoolingLimitMax, "kW");
        if (!limit_) return false;
    }
    return true;
}

// Flags are written only when the choice differs from the loaded one. A stored recovery value of
// 2, for instance, loads as ticked and stays 2 unless the user changes the box.
void CoolingChoicesStore::Store(VentilationState& v, int u, int kind, const SystemCoolingChoices& e,
                                const SystemCoolingChoices& old) const {
    if (ColdRecoveryOffered(kind) && e.coldRecovery != old.coldRecovery) v.Bv_CoolRegen(u) = e.coldRecovery ? 1 : 0;
    if (FreeCoolingOffered(kind)) {
        if (e.freeCooling != old.freeCooling) v.Bl_FreeCool(u) = e.freeCooling ? 1 : 0;
        // Set only when Check read an edited box, so an unedited temperature keeps its full stored
        // precision instead of the rounded text shown.
        if (freeTemp_) v.Bv_FreeCoolTemp(u) = static_cast<float>(*freeTemp_);
    }
    if (CoolingLimitOffered(kind)) {
        if (e.limitCooling != old.limitCooling) v.Bl_Sys3CoolCheck(u) = e.limitCooling ? 1 : 0;
        if (limit_) v.Bv_Sys3CoolPower(u) = static_cast<float>(*limit_);
    }
    if (NoSupplyCoolingOffered(kind) && e.noSupplyCooling != old.noSupplyCooling)
        v.Bl_DiffInAirTempProject(1, u) = e.noSupplyCooling ? 1 : 0;
    // The option belongs to a CAV system; with another kind it is cleared.
    v.Bl_NightFan2017(u) = NightFanNewRulesOffered(kind) && e.nightFanNewRules ? 1 : 0;
}

}  // namespace kd7
