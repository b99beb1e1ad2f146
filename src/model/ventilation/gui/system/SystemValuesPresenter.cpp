/*
 * Holds the working state behind a dialog for climate-system values: temperature limits, cooling
 * switches, system kind, coil power limits and the day-type split. Edits go into text fields, a
 * memory of those texts and the draft owned by an inner ClimateSystemPresenter, so the project
 * itself stays as it was until Commit. Commit checks the texts first, then writes both day types,
 * recalculates flows and calls the hooks. Templates travel the same road: the current state is
 * packed into a copy, saved or filled from a file, and taken back into the draft. The index d is
 * day type 1 or 2, and part is 1 for day and 2 for night.
 */
#include "model/ventilation/gui/system/SystemValuesPresenter.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <variant>

namespace kd7 {
namespace {

// The fields the loops below check and pass on. Any field added here must also be placed by PartOf
// and by the visibility rules, which treat the two lowest temperatures apart from the four cooling
// ones.
constexpr int kItems[6] = {kLowestDay, kHighestDay, kSetpointDay, kLowestNight, kHighestNight, kSetpointNight};
// The three fields of a day part: lowest, highest, set point.
constexpr int kPart[3][3] = {{}, {kLowestDay, kHighestDay, kSetpointDay}, {kLowestNight, kHighestNight, kSetpointNight}};
// Stored as highest temperature and set point when a day part has no cooling. It lies above the
// 899 that coolingFrom tests, so a stored 999 for the night reads back as "no cooling".
constexpr float kNoCooling = 999;

std::string SingleText(float v) { return GeneralText(v); }

// Relies on the numbering of the items: those from 10 up belong to the night part, those below to
// the day part.
int PartOf(int item) { return item >= 10 ? 2 : 1; }

// Either decimal sign; an empty text is 0; nothing when the text is no number.
std::optional<double> Number(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    if (t.empty()) return 0.0;
    // The result is a variant; a text that gives no double falls through to the empty result at
    // the end.
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) {
        // A lone sign or decimal mark is what a half-typed number looks like; it is refused here
        // even if the conversion gave it a value.
        if (t == "-" || t == "+" || t == "." || t == ",") return std::nullopt;
        return *d;
    }
    return std::nullopt;
}

// For use while the user is still typing: a text that is no number counts as 0. Commit has to ask
// Number itself, since a refused text and a real 0 look the same here.
double NumberOr0(const std::string& t) { return Number(t).value_or(0.0); }

// A template file is a few kilobytes; anything far larger is no template.
constexpr std::uintmax_t kTemplateBytes = 1 << 20;

// The values of a user-day type that only a template brings into the copy
// (no box of the dialogs edits them), committed with the rest at OK.
void CommitTemplateValues(VentilationState& p, const VentilationState& v, int d, InputChange& change) {
    // Differences are gathered in the caller's change record, which decides in Commit whether the
    // flows of this type are recalculated. That is why this runs before that test.
    change.SetIfChanged(p.Bl_Sys3CoolCheck(d), v.Bl_Sys3CoolCheck(d));
    change.SetIfChanged(p.Bv_Sys3CoolPower(d), v.Bv_Sys3CoolPower(d));
    change.SetIfChanged(p.Bv_FreeCoolTemp(d), v.Bv_FreeCoolTemp(d));
    change.SetIfChanged(p.Bl_FreeCool(d), v.Bl_FreeCool(d));
    change.SetIfChanged(p.Pv_BrytPunkt(d), v.Pv_BrytPunkt(d));
    change.SetIfChanged(p.Bv_DFlowBreak(d, 0), v.Bv_DFlowBreak(d, 0));
    change.SetIfChanged(p.Bv_ForcedNightCool_OFF(d), v.Bv_ForcedNightCool_OFF(d));
    change.SetIfChanged(p.Bv_SFP_ValueE(d), v.Bv_SFP_ValueE(d));
    change.SetIfChanged(p.Bv_SFP_ValueF(d), v.Bv_SFP_ValueF(d));
    change.SetIfChanged(p.Bv_MinTempBeforeHX(d), v.Bv_MinTempBeforeHX(d));
    change.SetIfChanged(p.Bv_DiffInAirTempValueProject(d), v.Bv_DiffInAirTempValueProject(d));
    change.SetIfChanged(p.Bl_AirControlOptionProject(d, 3), v.Bl_AirControlOptionProject(d, 3));
    for (int k = 0; k <= 2; ++k) change.SetIfChanged(p.Bv_VentLimits(d, k), v.Bv_VentLimits(d, k));
    for (int i = 0; i <= 12; ++i) change.SetIfChanged(p.Bv_SystemSeriesD(d, i), v.Bv_SystemSeriesD(d, i));
    for (int k = 1; k <= 2; ++k)
        for (int a = 1; a <= 5; ++a) change.SetIfChanged(p.Bv_SystemTable(d, k, a), v.Bv_SystemTable(d, k, a));
}

}  // namespace

// Builds the inner presenter, then fills the dialog state from the project in separate passes over
// the day types. The passes must stay apart: systemChoice for one type can change the cooling of
// both, so temperatures, night memory and cooling state of both types have to be in place first.
SystemValuesPresenter::SystemValuesPresenter(VentilationState& project, BuildingInput& building, bool& solarLoad,
                                       Services services)
    : project_(project), building_(building), solarProject_(solarLoad), s_(std::move(services)) {
    ClimateSystemPresenter::Services ms;
    ms.ui = s_.ui;
    ms.text = s_.text;
    ms.decimalSign = s_.decimalSign;
    ms.averageFlows = s_.averageFlows;
    ms.loads = s_.loads;
    ms.hxTest = s_.hxTest;
    ms.printPage = s_.printPage;
    model_ = std::make_unique<ClimateSystemPresenter>(project_, building_, std::move(ms));
    VentilationState& v = model_->draft();
    const VentilationState& p = project_;
    solar_ = solarProject_;
    split_ = p.HVACDAY == 1;
    // The "no system" choice is offered if the caller already allows it or if type 1 has no system
    // now. In the second case the callback on the next line tells the caller.
    noSystemChoice_ = s_.noSystemChoice || p.Bv_Systemval(1) == 0;
    if (!s_.noSystemChoice && p.Bv_Systemval(1) == 0 && s_.noSystemChoiceOn) s_.noSystemChoiceOn();
    for (int d = 1; d <= 2; ++d) {
        showTemperatures(p, d);
        // Read before coolingFrom runs, because that overwrites the draft's night flag with its
        // own result.
        nightCoolMemory_[d] = v.Bl_ACnight(d);
    }
    for (int d = 1; d <= 2; ++d) coolingFrom(p, d);
    for (int d = 1; d <= 2; ++d) systemChoice(d, p.Bv_Systemval(d));
    for (int d = 1; d <= 2; ++d) {
        for (int k = 0; k <= 3; ++k) {
            limitOnEdit_[d][k] = p.Bl_PowerLimitOn(d, k);
            limitValueEdit_[d][k] = p.Bv_PowerLimitValue(d, k);
        }
        // Index 0 of the limit arrays is the overall switch; coils 0 to 2 sit at index 1 to 3.
        // refreshLimits comes last, as it reads the coil switches and the edit values set just
        // above.
        limitsOn_[d] = p.Bl_PowerLimitOn(d, 0) == 1;
        for (int k = 0; k < 3; ++k) coilOn_[d][k] = p.Bl_PowerLimitOn(d, k + 1) == 1;
        refreshLimits(d);
    }
}

// Fills the shown text and the memory together but leaves the draft alone, unlike setField. It
// marks no change and checks no order.
void SystemValuesPresenter::showTemperatures(const VentilationState& t, int d) {
    for (int part = 1; part <= 2; ++part) {
        const int* items = kPart[part];
        memory_[d][items[0]] = field_[d][items[0]] = SingleText(t.Lv_MinTillatenTemp(d, part));
        memory_[d][items[1]] = field_[d][items[1]] = SingleText(t.Lv_MaxTillatenTemp(d, part));
        memory_[d][items[2]] = field_[d][items[2]] = SingleText(t.Lv_BörTemp(d, part));
    }
}

void SystemValuesPresenter::coolingFrom(const VentilationState& t, int d) {
    // Cooling is set unless the set points say "none".
    const bool set = t.Lv_BörTemp(d, 1) >= -899 && t.Lv_BörTemp(d, 2) <= 899;
    // Day and night get the same answer here. A finer choice for the night is kept in
    // nightCoolMemory_, which callers must save before this call.
    coolDay_[d] = set;
    coolNight_[d] = set;
    model_->draft().Bl_ACnight(d) = set ? 1 : 0;
    // Starting values for cooling that is switched on later: one degree above the lowest
    // temperature. With a lowest of 20, both the highest and the set point become 21, which passes
    // the order check.
    for (int part = 1; part <= 2; ++part)
        coolSetMemory_[d][part] = maxTempMemory_[d][part] = t.Lv_MinTillatenTemp(d, part) + 1;
    // Commit goes by this flag when it decides whether the cooling texts are read and whether
    // temperatures or 999 are stored.
    coolOnMemory_[d] = set ? 1 : 0;
}

// Falls back to the built-in Swedish text when there is no text service, when the answer is empty,
// or when it begins with '<'.
std::string SystemValuesPresenter::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(fallback) : t;
}

// The code is the index into the table, 0 to 5; any other code gives an empty name. These names do
// not go through the text service, unlike DetailsCaption.
std::string SystemValuesPresenter::SystemName(int code) {
    static const char* const names[6] = {"Inget Klimathållningssystem", "CAV System", "VAV System",
                                         "System med vattenburen kyla", "Frånluftssystem", "Självdrag"};
    return code >= 0 && code <= 5 ? names[code] : std::string();
}

// Type 2 has no visible fields without the split. The lowest temperatures stay visible without
// cooling, while the other four follow the cooling switch of their own day part.
bool SystemValuesPresenter::FieldVisible(int d, int item) const {
    if (d == 2 && !split_) return false;
    if (item == kLowestDay || item == kLowestNight) return true;
    if (item == kHighestDay || item == kSetpointDay) return coolDay_[d];
    return coolNight_[d];
}

// Keeps field, memory and draft in step. A text that is no number puts 0 in the draft, but the raw
// text stays in the memory, so Commit can still refuse it and show it to the user.
void SystemValuesPresenter::setField(int d, int item, const std::string& t) {
    field_[d][item] = t;
    memory_[d][item] = t;
    VentilationState& v = model_->draft();
    const float x = static_cast<float>(NumberOr0(t));
    const int part = PartOf(item);
    if (item == kLowestDay || item == kLowestNight) v.Lv_MinTillatenTemp(d, part) = x;
    else if (item == kHighestDay || item == kHighestNight) v.Lv_MaxTillatenTemp(d, part) = x;
    else v.Lv_BörTemp(d, part) = x;
}

void SystemValuesPresenter::TypeField(int d, int item, const std::string& t) {
    setField(d, item, t);
    changed_ = true;
    // Has to follow setField, because the check reads the new text from field_.
    checkOrder(d, PartOf(item));
}

// Works out the red marks of one day part afresh, from the rule lowest <= set point <= highest;
// equal values pass. With lowest 22, set point 21 and highest 25, the lowest and the set point
// turn red and the highest stays clear.
void SystemValuesPresenter::checkOrder(int d, int part) {
    const int lowest = kPart[part][0], highest = kPart[part][1], set = kPart[part][2];
    auto& r = red_[d];
    r[lowest] = r[highest] = r[set] = false;
    auto value = [&](int item) { return NumberOr0(field_[d][item]); };
    // The rows the cooling boxes show (the split only hides the whole half).
    auto shown = [&](int item) {
        if (item == kLowestDay || item == kLowestNight) return true;
        return item == kHighestDay || item == kSetpointDay ? coolDay_[d] : coolNight_[d];
    };
    auto check = [&](int a, int b) {  // a must not exceed b
        // A pair counts only when both rows are shown, so values left in the cooling rows raise no
        // mark while cooling is off.
        if (shown(a) && shown(b) && value(a) > value(b)) r[a] = r[b] = true;
    };
    check(set, highest);
    check(lowest, highest);
    check(lowest, set);
}

// A red mark on a hidden field does not block, since the user could not see or correct it.
bool SystemValuesPresenter::settingsEnabled(int d) const {
    for (int item : kItems)
        if (red_[d][item] && FieldVisible(d, item)) return false;
    return true;
}

// Type 2 counts only while the split is on; its faults would otherwise lock OK with nothing
// visible to mend.
bool SystemValuesPresenter::okEnabled() const { return settingsEnabled(1) && (!split_ || settingsEnabled(2)); }

// Switches night cooling in the dialog state and the draft. The values from coolingFrom are
// brought in only on a real change from off to on, so a repeated "on" keeps what the user typed.
// nightCoolMemory_ is left to the callers.
void SystemValuesPresenter::setCoolNight(int d, bool on) {
    const bool was = coolNight_[d];
    coolNight_[d] = on;
    model_->draft().Bl_ACnight(d) = on ? 1 : 0;
    if (on && !was) {
        field_[d][kHighestNight] = memory_[d][kHighestNight] = SingleText(maxTempMemory_[d][2]);
        field_[d][kSetpointNight] = memory_[d][kSetpointNight] = SingleText(coolSetMemory_[d][2]);
        // setField is what carries the restored values into the draft as well.
        setField(d, kHighestNight, field_[d][kHighestNight]);
        setField(d, kSetpointNight, field_[d][kSetpointNight]);
    }
    checkOrder(d, 2);
}

// Night cooling depends on day cooling: switching the day off takes the night with it.
// nightCoolMemory_ is untouched by that, so day off and on again brings back the night choice that
// was last made.
void SystemValuesPresenter::setCoolDay(int d, bool on) {
    const bool was = coolDay_[d];
    coolDay_[d] = on;
    if (!on) {
        setCoolNight(d, false);
    } else if (!was) {
        // Switched back on: the remembered values come back.
        setField(d, kHighestDay, SingleText(maxTempMemory_[d][1]));
        // Both values are set before the order check at the end of the method, so the marks
        // reflect the restored pair.
        setField(d, kSetpointDay, SingleText(coolSetMemory_[d][1]));
        setCoolNight(d, nightCoolMemory_[d] != 0);
    }
    coolOnMemory_[d] = on ? 1 : 0;
    checkOrder(d, 1);
}

void SystemValuesPresenter::ClickCoolDay(int d, bool on) {
    // systemChoice locks the switch for systems 4 and 5, and a click then has no effect.
    if (!coolDayEnabled_[d]) return;
    setCoolDay(d, on);
    // setCoolDay does not write Bl_AC, so the click stores it here; OpenSystemDetails reads this
    // flag from the draft.
    model_->draft().Bl_AC(d) = on ? 1 : 0;
    changed_ = true;
}

void SystemValuesPresenter::ClickCoolNight(int d, bool on) {
    if (!coolDay_[d]) return;
    setCoolNight(d, on);
    // Remembers the user's own choice, which setCoolDay falls back on when day cooling returns. A
    // night switched off along with the day does not come this way and so does not overwrite it.
    nightCoolMemory_[d] = on ? 1 : 0;
    changed_ = true;
}

// Applies a system kind with its effect on cooling. Opening, loading a template and the user's
// choice share it, so it does not set changed_; callers do that where it is due.
void SystemValuesPresenter::systemChoice(int d, int code) {
    VentilationState& v = model_->draft();
    v.Bv_Systemval(d) = static_cast<int16_t>(code);
    if (code == 2) {
        // Variable air volume cools at night in both types.
        for (int u = 1; u <= 2; ++u) {
            v.Bl_AC(u) = 1;
            nightCoolMemory_[u] = 1;
            // A type whose day cooling is off gets no night cooling yet, but the memory set above
            // will bring it when the day is switched on.
            if (coolDay_[u]) setCoolNight(u, true);
            v.Bl_ACnight(u) = 1;
        }
    }
    // Systems 4 and 5 have no cooling: it is switched off and locked. Systems 2 and 3 force day
    // cooling on, while 0 and 1 unlock the switch and leave it as it stood.
    if (code == 4 || code == 5) {
        setCoolDay(d, false);
        coolDayEnabled_[d] = false;
    } else {
        if (code == 2 || code == 3) setCoolDay(d, true);
        coolDayEnabled_[d] = true;
    }
}

void SystemValuesPresenter::ChooseSystem(int d, int code) {
    // Codes outside 0 to 5 are ignored, and so is 0 unless "no system" is on offer; neither marks
    // a change.
    if (code < 0 || code > 5 || (code == 0 && !noSystemChoice_)) return;
    changed_ = true;
    systemChoice(d, code);
}

void SystemValuesPresenter::SetSplit(bool on) {
    if (split_ == on) return;
    split_ = on;
    changed_ = true;
}

void SystemValuesPresenter::SetSolarLoad(bool on) {
    if (solar_ == on) return;
    solar_ = on;
    changed_ = true;
}

// The coil's design power divided by 1000, with two decimals and the chosen decimal sign: 2500
// becomes "2.50", or "2,50" with a comma. Without the coilPowers service the text shows zero.
std::string SystemValuesPresenter::DesignPowerText(int k) const {
    double w = 0;
    if (s_.coilPowers) w = s_.coilPowers()[static_cast<std::size_t>(k)];
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", w / 1000.0);
    std::string t = buf;
    if (s_.decimalSign != '.')
        std::replace(t.begin(), t.end(), '.', s_.decimalSign);
    return t;
}

void SystemValuesPresenter::refreshLimits(int d) {
    for (int k = 0; k < 3; ++k) {
        // Type 1 shows its working limit; type 2 the stored one, where -1 or
        // less means none is stored.
        const bool stored = d == 1 ? limitOnEdit_[1][k + 1] == 1 : project_.Bv_PowerLimitValue(2, k + 1) > -1;
        // The coil's own limit is shown only when its switch is on and a value is stored; in all
        // other cases the box shows the design power.
        limitText_[d][k] = coilOn_[d][k] && stored ? SingleText(d == 1 ? limitValueEdit_[1][k + 1]
                                                                       : project_.Bv_PowerLimitValue(2, k + 1))
                                                   : DesignPowerText(k);
    }
}

void SystemValuesPresenter::SetLimitsOn(int d, bool on) {
    limitsOn_[d] = on;
    changed_ = true;
    refreshLimits(1);
    refreshLimits(2);
}

void SystemValuesPresenter::SetCoilLimited(int d, int k, bool on) {
    coilOn_[d][k] = on;
    changed_ = true;
    // A limit just switched on starts from the design value.
    refreshLimits(d);
    // Set after refreshLimits on purpose. With the flag already 1, the refresh would show the old
    // limitValueEdit_ instead of the design value.
    if (d == 1) limitOnEdit_[1][k + 1] = on ? 1 : 0;
}

void SystemValuesPresenter::TypeLimit(int d, int k, const std::string& t) {
    limitText_[d][k] = t;
    changed_ = true;
    // Commit stores the text in limitText_; the number kept here lets a later refreshLimits show
    // type 1's limit again.
    if (d == 1 && coilOn_[1][k]) limitValueEdit_[1][k + 1] = static_cast<float>(NumberOr0(t));
}

// Brings the draft in line with the dialog, then points the inner presenter at type d. False means
// the editor must not be opened, which is the case for a type without a system.
bool SystemValuesPresenter::OpenSystemDetails(int d) {
    VentilationState& v = model_->draft();
    v.Lv_MinTillatenTemp(d, 1) = static_cast<float>(NumberOr0(field_[d][kLowestDay]));
    v.Lv_MinTillatenTemp(d, 2) = static_cast<float>(NumberOr0(field_[d][kLowestNight]));
    for (int part = 1; part <= 2; ++part) {
        const bool on = part == 1 ? v.Bl_AC(d) == 1 : v.Bl_ACnight(d) == 1;
        v.Lv_BörTemp(d, part) = on ? static_cast<float>(NumberOr0(field_[d][kPart[part][2]])) : kNoCooling;
        v.Lv_MaxTillatenTemp(d, part) = on ? static_cast<float>(NumberOr0(field_[d][kPart[part][1]])) : kNoCooling;
    }
    if (!coolDay_[d]) v.Bl_AC(d) = 0;
    const int code = v.Bv_Systemval(d);
    if (code == 0) {
        if (s_.ui)
            s_.ui->message(text(3383, "Systemtyp ") + text(17165, "Inget Klimathållningssystem") +
                               text(3384, " saknar redigeringsfönster."),
                           text(8701, "Klimathållningssystem"), MessageIcon::Information);
        return false;
    }
    // Settings the system kinds require before the editor shows them: 2 uses two flows, 3 has
    // cooling on, and 4 and 5 have no forced night cooling.
    if (code == 2) v.Bl_TwoFlow(d) = 1;
    if (code == 3) v.Bl_AC(d) = 1;
    if (code == 4 || code == 5) v.Bl_ForcedNightCool(d) = 0;
    // The editor works on this same draft, so opening it already counts as a change; Commit would
    // otherwise return early and drop what was edited there.
    changed_ = true;
    // The editor shows type d; the other type's values stay as they are.
    model_->draft().HVACDAY = split_ ? 1 : 0;
    model_->ShowDayType(d);
    // SetTempText takes no day type, so ShowDayType must come first. The texts are passed as
    // typed, not as rounded numbers.
    for (int item : kItems) model_->SetTempText(item, field_[d][item]);
    return true;
}

std::string SystemValuesPresenter::DetailsCaption(int d) const {
    switch (draft().Bv_Systemval(d)) {
        case 1: return text(3385, "CAV System");
        case 2: return text(3386, "VAV System");
        case 3: return text(2460, "System med vattenburen kyla");
        case 4: return text(2436, "Frånluftssystem");
        case 5: return text(3991, "Självdrag");
        default: return {};
    }
}

// Asks the service for the flow at this supply temperature. With no service or no answer, the
// calculated flow already in v is returned, so assigning the result then changes nothing when v is
// the target.
float SystemValuesPresenter::flowOf(int d, float supplyTemp, const VentilationState& v) const {
    const std::optional<float> q = s_.fanSetUpFlow ? s_.fanSetUpFlow(d, supplyTemp) : std::nullopt;
    return q ? *q : v.Bv_SupplyAirFlow_Calc(d);
}

// Derives the design flow from the user's choice. With a calculated flow of 120 and a maximum of
// 100, choice -1 gives 120, choice 0 the smaller, 100, and choice 1 the maximum, 100. Any other
// choice leaves the design flow alone and is reported.
void SystemValuesPresenter::designFlowRule(VentilationState& v, int d) const {
    switch (v.Bl_UserFlowSel(d)) {
        case -1: v.Bv_SupplyAirFlow_Dim(d) = v.Bv_SupplyAirFlow_Calc(d); break;
        case 0:
            v.Bv_SupplyAirFlow_Dim(d) = std::min(v.Bv_SupplyAirFlow_Calc(d), v.Bv_SupplyAirFlow_Max(d));
            break;
        case 1: v.Bv_SupplyAirFlow_Dim(d) = v.Bv_SupplyAirFlow_Max(d); break;
        default:
            if (s_.ui)
                s_.ui->message(text(1194, "Okänt val av dimensionerande luftflöde; flödet ändras inte."),
                               "Modul: Vivede Vivadidi", MessageIcon::Question);
    }
}

// All refusals come before the first write, so a false result leaves the project untouched and
// changed_ still set. With nothing changed it returns true without recalculating.
bool SystemValuesPresenter::Commit() {
    if (!changed_) return true;
    // Every box that OK reads is checked before anything is written.
    auto refuse = [&](const std::string& t) {
        if (s_.ui)
            s_.ui->message(text(9107, "Värdet är inte ett tal: ") + "\"" + t + "\"", text(8701, "Klimathållningssystem"),
                           MessageIcon::Warning);
        return false;
    };
    const int last = split_ ? 2 : 1;
    for (int d = 1; d <= last; ++d) {
        for (int item : kItems) {
            // Cooling texts matter only with cooling on; otherwise 999 is stored and the text is
            // not used. An empty text passes this check as 0.
            const bool read = item == kLowestDay || item == kLowestNight || coolOnMemory_[d];
            if (!read || Number(memory_[d][item])) continue;
            // A temperature that is no number is told by its box.
            if (s_.ui) {
                std::string shown = memory_[d][item];
                while (!shown.empty() && shown.back() == ' ') shown.pop_back();
                while (!shown.empty() && shown.front() == ' ') shown.erase(shown.begin());
                s_.ui->message(TextWith(s_.text, 20981,
                                        "%1: \"%2\" är inget tal. Skriv ett tal från %3. Det lagrade värdet står kvar.",
                                        {model_->TemperatureCaption(d, item, split_), shown,
                                         model_->TemperatureBounds()}),
                               text(8701, "Klimathållningssystem"), MessageIcon::Warning);
            }
            return false;
        }
        for (int k = 0; k < 3; ++k)
            if (!Number(limitText_[d][k])) return refuse(limitText_[d][k]);
    }
    // The limits of both types are stored below whether or not the split is on, so type 2's texts
    // are checked here even when the loop above stopped at type 1.
    for (int k = 0; k < 3; ++k)
        if (!Number(limitText_[2][k])) return refuse(limitText_[2][k]);
    // Each temperature OK stores within its bounds.
    for (int d = 1; d <= last; ++d)
        for (int item : kItems) {
            const bool read = item == kLowestDay || item == kLowestNight || coolOnMemory_[d];
            if (read && !model_->TemperatureInBounds(d, item, NumberOr0(memory_[d][item]), memory_[d][item], split_))
                return false;
        }
    if (!okEnabled()) {
        if (s_.ui)
            s_.ui->message(text(9108, "Lägsta tillåtna, börvärdet för kyla och högsta tillåtna temperatur "
                                      "måste följa på varandra."),
                           text(8701, "Klimathållningssystem"), MessageIcon::Warning);
        return false;
    }
    // From here on the project is written and there is no way back; any new check belongs above
    // this line.
    VentilationState& v = model_->draft();
    VentilationState& p = project_;
    InputChange change;
    p.HvacPerUserDay = v.HvacPerUserDay;
    change.SetIfChanged(p.HVACDAY, split_ ? 1 : 0);
    for (int d = 1; d <= 2; ++d) {
        p.Bv_NightOnlyLowFlow(d) = v.Bv_NightOnlyLowFlow(d);
        if (p.Bv_Systemval(d) != 3 && v.Bv_Systemval(d) == 3) {
            // Water-borne cooling always cools in the day part.
            p.Bl_AC(d) = 0;
            v.Bl_AC(d) = 1;
            p.Bv_SupplyAirFlow_Calc(d) = flowOf(d, v.Bv_SupplyAirTemp_low(d), p);
        }
        // Makes the comparison two lines down run against 1 instead of the project's former value,
        // so night cooling that is off counts as a change.
        p.Bl_ACnight(d) = 1;
        change.SetIfChanged(p.Bl_AC(d), v.Bl_AC(d));
        change.SetIfChanged(p.Bl_ACnight(d), v.Bl_ACnight(d));
        change.SetIfChanged(p.Bl_DetaljFan(d), v.Bl_DetaljFan(d));
        if (coolOnMemory_[d] == 0) {
            // Provisional: the working values below have the last word, but a
            // difference here marks the input.
            change.SetIfChanged(p.Bl_AC(d), 0);
            change.SetIfChanged(p.Bv_SupplyAirTemp_high(d), -999);
            change.SetIfChanged(p.Bv_CoolRegen(d), 0);
            change.SetIfChanged(p.Bv_SupplyAirFlow_Max(d), 1);
            p.Bv_SupplyAirFlow_Calc(d) = flowOf(d, p.Bv_SupplyAirTemp_low(d), p);
            designFlowRule(p, d);
        }
        // Temperatures from the memory; the set point passes through the
        // highest temperature.
        change.SetIfChanged(p.Lv_MinTillatenTemp(d, 1), NumberOr0(memory_[d][kLowestDay]));
        change.SetIfChanged(p.Lv_MinTillatenTemp(d, 2), NumberOr0(memory_[d][kLowestNight]));
        if (coolOnMemory_[d] == 0) {
            for (int part = 1; part <= 2; ++part) {
                change.SetIfChanged(p.Lv_MaxTillatenTemp(d, part), kNoCooling);
                change.SetIfChanged(p.Lv_BörTemp(d, part), kNoCooling);
            }
        } else {
            change.SetIfChanged(p.Lv_MaxTillatenTemp(d, 1), NumberOr0(memory_[d][kHighestDay]));
            change.SetIfChanged(p.Lv_MaxTillatenTemp(d, 2), NumberOr0(memory_[d][kHighestNight]));
            // The detour marks a change whenever the set point differs from the highest
            // temperature. With highest 25 and set point 24, the project goes to 25 here and back
            // to 24 two lines down, and counts as changed even if it held 24 before.
            change.SetIfChanged(p.Lv_BörTemp(d, 1), p.Lv_MaxTillatenTemp(d, 1));
            change.SetIfChanged(p.Lv_BörTemp(d, 2), p.Lv_MaxTillatenTemp(d, 2));
            change.SetIfChanged(p.Lv_BörTemp(d, 1), NumberOr0(memory_[d][kSetpointDay]));
            change.SetIfChanged(p.Lv_BörTemp(d, 2), NumberOr0(memory_[d][kSetpointNight]));
        }
        // The copy's temperatures are those just written, so that the rest
        // of the system's values (the system editor's too) follow unchanged.
        for (int part = 1; part <= 2; ++part) {
            v.Lv_MinTillatenTemp(d, part) = p.Lv_MinTillatenTemp(d, part);
            v.Lv_MaxTillatenTemp(d, part) = p.Lv_MaxTillatenTemp(d, part);
            v.Lv_BörTemp(d, part) = p.Lv_BörTemp(d, part);
        }
        ClimateSystemPresenter::CommitPerType(p, v, d, change);
        CommitTemplateValues(p, v, d, change);
        // The leakage values are taken from the inner presenter only for system 5. The factor is
        // derived from both, so it is worked out again after them.
        if (v.Bv_Systemval(d) == 5) {
            change.SetIfChanged(building_.Bv_Leaking, model_->leaking());
            change.SetIfChanged(building_.Bv_Leaking2, model_->leaking20());
            building_.Bv_Leakfakt = ClimateSystemPresenter::LeakageFactor(building_.Bv_Leaking, building_.Bv_Leaking2);
        }
        // The record is shared by both types: a change in type 1 makes type 2 recalculate too,
        // whereas a change found only in type 2 does not reach back to type 1.
        if (!change.changed) continue;
        building_.Bv_Leakfakt = ClimateSystemPresenter::LeakageFactor(building_.Bv_Leaking, building_.Bv_Leaking2);
        // Keeps the maximum flow above zero before designFlowRule may take it as the design flow.
        if (p.Bv_SupplyAirFlow_Max(d) < 0.01f) p.Bv_SupplyAirFlow_Max(d) = 0.01f;
        // Calculated again, because CommitPerType and the template values may have brought in new
        // input since the provisional flow above.
        p.Bv_SupplyAirFlow_Calc(d) = flowOf(d, p.Bv_SupplyAirTemp_low(d), p);
        designFlowRule(p, d);
        const int code = p.Bv_Systemval(d);
        // For systems 3 to 5 this replaces the result of designFlowRule: the design flow is the
        // larger of the two hygiene flows, so 30 and 45 give 45.
        if (code >= 3 && code <= 5) {
            p.Bl_UserFlowSel(d) = 1;
            p.Bv_SupplyAirFlow_Dim(d) = std::max(p.Bv_HygienFlow(d, 1), p.Bv_HygienFlow(d, 2));
        }
        if (s_.flowUnitChosen)
            for (int i = 0; i <= 12; ++i) s_.flowUnitChosen(i, p.Bl_FlowSortProject(d, i));
    }
    // Runs after the flow loop, so a changed power limit or solar setting marks the project as
    // changed without causing the flows to be worked out again.
    for (int d = 1; d <= 2; ++d) {
        change.SetIfChanged(p.Bl_PowerLimitOn(d, 0), limitsOn_[d] ? 1 : 0);
        for (int k = 0; k < 3; ++k) {
            change.SetIfChanged(p.Bl_PowerLimitOn(d, k + 1), coilOn_[d][k] ? 1 : 0);
            change.SetIfChanged(p.Bv_PowerLimitValue(d, k + 1), NumberOr0(limitText_[d][k]));
        }
    }
    change.SetIfChanged(solarProject_, solar_);
    if (change.changed) s_.hooks.changed("Klimathållningssystem");
    // Runs even when no value differed, whereas the changed hook is called only for a real
    // difference.
    s_.hooks.calculate();
    changed_ = false;
    return true;
}

// Templates.

std::filesystem::path SystemValuesPresenter::inFolder(const std::string& file) const {
    // An absolute path, or any path when no template folder is set, is used as it stands; other
    // names are placed under the folder.
    const std::filesystem::path f(file);
    return f.is_absolute() || s_.templateFolder.empty() ? f : s_.templateFolder / f;
}

void SystemValuesPresenter::ListTemplateFiles() {
    // Replaces the whole list, so row numbers taken from an earlier list no longer hold.
    files_ = s_.templateFolder.empty() ? std::vector<std::string>{} : TemplateFiles(s_.templateFolder);
}

// Packs the dialog's present state, unsaved edits included: the draft plus the values kept outside
// it, such as leakage, split, fan share and cooling memory. takeTemplate unpacks the same set, so
// a value added to one must be added to the other.
SystemTemplateCopy SystemValuesPresenter::templateCopy(const ShemaGrupp& schedules) const {
    SystemTemplateCopy c;
    c.edit = draft();
    VentilationState& e = c.edit;
    // The temperatures as the dialog shows them; a day part without cooling has none.
    for (int d = 1; d <= 2; ++d)
        for (int part = 1; part <= 2; ++part) {
            // The night part cools only if the day part does too; a part without cooling is stored
            // with 999 for both highest and set point.
            const bool cool = part == 1 ? coolDay_[d] : coolDay_[d] && coolNight_[d];
            e.Lv_MinTillatenTemp(d, part) = static_cast<float>(NumberOr0(memory_[d][kPart[part][0]]));
            e.Lv_MaxTillatenTemp(d, part) = cool ? static_cast<float>(NumberOr0(memory_[d][kPart[part][1]])) : kNoCooling;
            e.Lv_BörTemp(d, part) = cool ? static_cast<float>(NumberOr0(memory_[d][kPart[part][2]])) : kNoCooling;
        }
    c.Bv_LeakingEdit = model_->leaking();
    c.Bv_Leaking2Edit = model_->leaking20();
    c.GSEdit = schedules;
    c.Bl_FanShareManual = fanShareManual_;
    for (int d = 1; d <= 2; ++d) c.CoolOnMemory(d) = static_cast<std::int16_t>(coolOnMemory_[d]);
    c.SplitBox = split_ ? 1 : 0;
    return c;
}

void SystemValuesPresenter::takeTemplate(const SystemTemplateCopy& c, ShemaGrupp& schedules) {
    // The draft is replaced first, because all the dialog state below is derived from it.
    model_->draft() = c.edit;
    model_->SetLeaking(c.Bv_LeakingEdit, c.Bv_Leaking2Edit);
    schedules = c.GSEdit;
    fanShareManual_ = c.Bl_FanShareManual;
    split_ = c.SplitBox == 1;
    VentilationState& v = model_->draft();
    // The dialog shows the template as it shows a project it opens.
    for (int d = 1; d <= 2; ++d) {
        showTemperatures(v, d);
        // v is the draft itself, and coolingFrom overwrites its night flag, so the template's
        // choice has to be saved before that call.
        nightCoolMemory_[d] = v.Bl_ACnight(d);
        coolingFrom(v, d);
        if (v.Bv_Systemval(d) == 0) noSystemChoice_ = true;
    }
    // A loop of its own, since system 2 in one type also sets cooling in the other and needs both
    // types already loaded.
    for (int d = 1; d <= 2; ++d) systemChoice(d, v.Bv_Systemval(d));
    for (int d = 1; d <= 2; ++d) {
        checkOrder(d, 1);
        checkOrder(d, 2);
    }
    changed_ = true;
}

bool SystemValuesPresenter::SaveTemplate(const std::filesystem::path& file, const std::string& name,
                                         ShemaGrupp& schedules) {
    if (!s_.ui) return false;
    SystemTemplateCopy c = templateCopy(schedules);
    return SaveTemplateFile(file, name, c, project_, *s_.ui, s_.text);
}

// Reads into copies and takes them over only when a name comes back. After a read failure or a
// refused file, the draft, the schedules and the project are as before.
std::optional<std::string> SystemValuesPresenter::LoadTemplate(const std::filesystem::path& file,
                                                               ShemaGrupp& schedules) {
    if (!s_.ui) return std::nullopt;
    Bytes bytes;
    try {
        // The size limit is 1 << 20, or 1048576 bytes. A KD7Error from reading is reported with
        // its reason and ends the load.
        bytes = ReadFileBytes(file, kTemplateBytes);
    } catch (const KD7Error& e) {
        s_.ui->message(TextWith(s_.text, 17717, "Filen kunde inte läsas: %1", {file.string()}) + "\n" + ReasonIn(e, s_.text),
                       text(17710, "Hämta system"), MessageIcon::Warning);
        return std::nullopt;
    }
    SystemTemplateCopy c = templateCopy(schedules);
    // The values a template gives the project's own variables land in a
    // scratch copy: the project changes only with OK.
    auto scratch = std::make_unique<VentilationState>(project_);
    std::optional<std::string> name = ReadTemplateFile(bytes, c, *scratch, true, *s_.ui, s_.text);
    if (name) takeTemplate(c, schedules);
    return name;
}

// No user interface, a cancelled dialog and an empty path all give the same empty result, so
// callers need only one test.
std::optional<std::filesystem::path> SystemValuesPresenter::chooseTemplate(bool save) {
    if (!s_.ui) return std::nullopt;
    FileChoice f;
    f.mode = save ? FileChoice::Mode::Save : FileChoice::Mode::Open;
    f.title = save ? text(17711, "Spara system") : text(17710, "Hämta system");
    f.filter = text(17712, "Klimathållningssystem (*.kds)|*.kds|Alla filer (*.*)|*.*");
    f.folder = s_.templateFolder;
    f.suggestedName = "*.kds";
    auto file = s_.ui->chooseFile(f);
    if (!file || file->empty()) return std::nullopt;
    return file;
}

bool SystemValuesPresenter::SaveTemplateChosen(ShemaGrupp& schedules) {
    const auto file = chooseTemplate(true);
    // The path doubles as the template's name here, while SaveUnit lets the user give a separate
    // one. The list is read again even after a cancel or a failed save.
    const bool saved = file && SaveTemplate(*file, file->string(), schedules);
    ListTemplateFiles();
    return saved;
}

bool SystemValuesPresenter::LoadTemplateChosen(ShemaGrupp& schedules) {
    const auto file = chooseTemplate(false);
    const bool read = file && LoadTemplate(*file, schedules).has_value();
    ListTemplateFiles();
    return read;
}

// The row refers to files_ as last listed. The user is asked first, because loading replaces the
// values being edited.
bool SystemValuesPresenter::LoadListedTemplate(int row, ShemaGrupp& schedules) {
    if (!s_.ui || row < 0 || row >= static_cast<int>(files_.size())) return false;
    const std::string& name = files_[static_cast<std::size_t>(row)];
    if (!s_.ui->yes(TextWith(s_.text, 17713, "Vill du byta till system på filen %1?", {name}),
                    text(8701, "Klimathållningssystem"), true))
        return false;
    return LoadTemplate(inFolder(name), schedules).has_value();
}

bool SystemValuesPresenter::SaveUnit(const std::string& name, const std::string& file, ShemaGrupp& schedules) {
    if (!s_.ui) return false;
    if (name.empty() || file.empty()) {
        s_.ui->message(text(17719, "Ange ett namn och ett filnamn."), text(17711, "Spara system"),
                       MessageIcon::Warning);
        return false;
    }
    const std::filesystem::path path = inFolder(file);
    if (!SaveTemplate(path, name, schedules)) return false;
    ListTemplateFiles();
    // The file is already saved at this point, so a full unit list costs only the naming: the user
    // is told and the result is still true.
    if (s_.units && !s_.units->Take(name, path.string()))
        s_.ui->message(text(17718, "Listan över aggregat är full; aggregatet namnges inte."),
                       text(17711, "Spara system"), MessageIcon::Warning);
    return true;
}

bool SystemValuesPresenter::LoadUnitChosen(ShemaGrupp& schedules) {
    const auto file = chooseTemplate(false);
    if (!file) return false;
    const std::optional<std::string> name = LoadTemplate(*file, schedules);
    if (!name) return false;
    // s_.ui needs no test here, since chooseTemplate gives no file without it. As in SaveUnit, a
    // full list does not undo the load.
    if (s_.units && !s_.units->Take(*name, file->string()))
        s_.ui->message(text(17718, "Listan över aggregat är full; aggregatet namnges inte."),
                       text(17710, "Hämta system"), MessageIcon::Warning);
    return true;
}

bool SystemValuesPresenter::LoadNamedUnit(int row, ShemaGrupp& schedules) {
    if (!s_.ui || !s_.units || row < 0 || row >= s_.units->Count()) return false;
    if (!s_.ui->yes(TextWith(s_.text, 17713, "Vill du byta till system på filen %1?", {s_.units->Path(row)}),
                    text(8701, "Klimathållningssystem"), true))
        return false;
    // The path is used as stored, without inFolder, because SaveUnit hands over the path already
    // joined with the template folder.
    return LoadTemplate(s_.units->Path(row), schedules).has_value();
}

// The order matches the row numbers LoadNamedUnit expects; without a unit list the result is
// empty.
std::vector<std::string> SystemValuesPresenter::UnitNames() const {
    std::vector<std::string> names;
    if (s_.units)
        for (int i = 0; i < s_.units->Count(); ++i) names.push_back(s_.units->Name(i));
    return names;
}

// Only hands back the chosen path; nothing is loaded and the editing state does not change.
std::optional<std::string> SystemValuesPresenter::BrowseTemplate() {
    const auto file = chooseTemplate(false);
    return file ? std::optional<std::string>(file->string()) : std::nullopt;
}

}  // namespace kd7
