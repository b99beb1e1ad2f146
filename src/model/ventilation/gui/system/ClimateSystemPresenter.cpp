#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "base/NumberFormats.h"

#include "base/NumericInput.h"
#include "editors/StoredBounds.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/IndoorTemperatureBounds.h"
#include "model/ventilation/SupplyAirCooling.h"
#include "platform/UserDialogs.h"
#include "simulation/driver/FlowTextHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <variant>

namespace kd7 {

namespace {

constexpr float kNoLimit = 999;     // no cooling requirement
constexpr float kNoHeating = -999;  // no heating requirement
constexpr int kBoxes[6] = {kLowestDay, kHighestDay, kSetpointDay, kLowestNight, kHighestNight, kSetpointNight};

std::string Text(float v) { return SingleText(v); }

// ρc of air, J/(m³·K), as the calculation takes it.
constexpr double kAirHeat = 1215.6;

// A design power of the run in the shown unit as the design-power window and
// its printout show it, two decimals; rounded up to a tenth it read as
// another figure beside theirs (the supply air's cooling 54.8 where the run
// gives 54.70).
std::string DesignPowerText(double perArea, double factor, char sign) {
    if (!(perArea > 0)) return "0";
    return FormatDecimals(2, perArea * factor, 0, 40, sign);
}

// The flow items of the minimum flow and the day and night hygiene flows;
// a natural-draught system keeps its support ventilation's under 5 and 6.
constexpr int kTypedFlowItem[3] = {2, 3, 4};
constexpr int kSupportFlowItem[3] = {2, 5, 6};
int TypedFlowItem(int kind, int i) { return kind == 5 ? kSupportFlowItem[i] : kTypedFlowItem[i]; }

double NumberOr0(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}

float Clamp(double v, double lo, double hi) { return static_cast<float>(std::clamp(v, lo, hi)); }

// The per-user-day-type values the two windows edit: what SetEqual copies
// and what Commit writes back.
template <typename F>
void ForEachPerType(VentilationState& a, const VentilationState& b, int ua, int ub, F&& f) {
    f(a.Bv_Systemval(ua), b.Bv_Systemval(ub));
    f(a.Bv_Verkningsgrad(ua), b.Bv_Verkningsgrad(ub));
    f(a.Bv_SupplyAirTemp_low(ua), b.Bv_SupplyAirTemp_low(ub));
    f(a.Bv_SupplyAirTemp_high(ua), b.Bv_SupplyAirTemp_high(ub));
    f(a.Bv_UteTempMin_inblås(ua), b.Bv_UteTempMin_inblås(ub));
    f(a.Bv_UteTempMax_inblås(ua), b.Bv_UteTempMax_inblås(ub));
    f(a.Bv_SupplyAirFlow_Max(ua), b.Bv_SupplyAirFlow_Max(ub));
    f(a.Bv_SupplyAirFlow_Dim(ua), b.Bv_SupplyAirFlow_Dim(ub));
    f(a.Bv_MinFlow(ua, 0), b.Bv_MinFlow(ub, 0));
    f(a.Bv_MinFlow(ua, 1), b.Bv_MinFlow(ub, 1));
    f(a.Bv_HygienFlow(ua, 1), b.Bv_HygienFlow(ub, 1));
    f(a.Bv_HygienFlow(ua, 2), b.Bv_HygienFlow(ub, 2));
    f(a.Bv_HygienExist(ua), b.Bv_HygienExist(ub));
    f(a.Bl_UserFlowSel(ua), b.Bl_UserFlowSel(ub));
    f(a.Bv_CoolRegen(ua), b.Bv_CoolRegen(ub));
    f(a.Bl_AC(ua), b.Bl_AC(ub));
    f(a.Bl_ACnight(ua), b.Bl_ACnight(ub));
    f(a.Bv_NightFan(ua), b.Bv_NightFan(ub));
    f(a.Bv_Fantal(ua), b.Bv_Fantal(ub));
    f(a.Bv_SFP_FlowData1(ua), b.Bv_SFP_FlowData1(ub));
    f(a.Bv_SFP_FlowData2(ua), b.Bv_SFP_FlowData2(ub));
    f(a.Bv_SFP_ZeroFlow(ua), b.Bv_SFP_ZeroFlow(ub));
    f(a.Bv_SFP_Exponent(ua), b.Bv_SFP_Exponent(ub));
    f(a.Bv_SFP_ExponentType(ua), b.Bv_SFP_ExponentType(ub));
    f(a.Bv_SFP_ExponentOn(ua), b.Bv_SFP_ExponentOn(ub));
    f(a.Bl_ForcedNightCool(ua), b.Bl_ForcedNightCool(ub));
    f(a.Bv_FreqContr(ua), b.Bv_FreqContr(ub));
    for (int k = 0; k <= 2; ++k) {
        f(a.Bv_FanControl(ua, k), b.Bv_FanControl(ub, k));
        f(a.Bv_FanControlData(ua, k), b.Bv_FanControlData(ub, k));
    }
    f(a.Bv_DFlowBreak(ua, 1), b.Bv_DFlowBreak(ub, 1));
    f(a.Bv_KomCool(ua), b.Bv_KomCool(ub));
    f(a.Bl_DiffInAirTempProject(0, ua), b.Bl_DiffInAirTempProject(0, ub));
    f(a.Bl_DiffInAirTempProject(1, ua), b.Bl_DiffInAirTempProject(1, ub));
    f(a.Bl_TwoFlow(ua), b.Bl_TwoFlow(ub));
    f(a.Bv_NightOnlyLowFlow(ua), b.Bv_NightOnlyLowFlow(ub));
    f(a.Bl_IntakeTempAsRef(ua), b.Bl_IntakeTempAsRef(ub));
    for (int k = 0; k <= 2; ++k) f(a.Bl_AirControlOptionProject(ua, k), b.Bl_AirControlOptionProject(ub, k));
    f(a.Bl_SupplyTempControl(ua), b.Bl_SupplyTempControl(ub));
    f(a.Bl_FreeCool(ua), b.Bl_FreeCool(ub));
    f(a.Bv_FreeCoolTemp(ua), b.Bv_FreeCoolTemp(ub));
    f(a.Bl_Sys3CoolCheck(ua), b.Bl_Sys3CoolCheck(ub));
    f(a.Bv_Sys3CoolPower(ua), b.Bv_Sys3CoolPower(ub));
    f(a.Bl_NightFan2017(ua), b.Bl_NightFan2017(ub));
    for (int k = 0; k <= 12; ++k) f(a.Bv_SpecialInairValueProject(ua, k), b.Bv_SpecialInairValueProject(ub, k));
    for (int k = 0; k <= 12; ++k) {
        f(a.Bs_FlowTextProject(ua, k), b.Bs_FlowTextProject(ub, k));
        f(a.Bl_FlowSortProject(ua, k), b.Bl_FlowSortProject(ub, k));
    }
    for (int p = 1; p <= 2; ++p) {
        f(a.Lv_MinTillatenTemp(ua, p), b.Lv_MinTillatenTemp(ub, p));
        f(a.Lv_MaxTillatenTemp(ua, p), b.Lv_MaxTillatenTemp(ub, p));
        f(a.Lv_BörTemp(ua, p), b.Lv_BörTemp(ub, p));
    }
    // The panel of fans and losses and the cooling factor.
    for (int r = 1; r <= 6; ++r)
        for (int c = 0; c <= 6; ++c) f(a.Bv_SysLossTable(ua, r, c), b.Bv_SysLossTable(ub, r, c));
    f(a.Bv_SysValC(ua), b.Bv_SysValC(ub));
    f(a.Bv_CoolFactor(ua), b.Bv_CoolFactor(ub));
    // The heat exchanger's detailed settings.
    for (int k = 0; k <= 9; ++k) f(a.Bv_HxOptions(ua, k), b.Bv_HxOptions(ub, k));
    for (int p = 1; p <= 2; ++p)
        for (int k = 1; k <= 10; ++k) f(a.Bv_SysHourValue_2(ua, p, k), b.Bv_SysHourValue_2(ub, p, k));
    f(a.Bv_HxExhaustLimitOn(ua), b.Bv_HxExhaustLimitOn(ub));
    f(a.Bv_VerkningsgradVari(ua), b.Bv_VerkningsgradVari(ub));
    f(a.Bv_VerkningsgradFull(ua), b.Bv_VerkningsgradFull(ub));
}


// The fan's part-load curve and fan curve, the night operation, the
// leakage and the supply-air curve of user day u, as typed.
void StoreFanAndNight(VentilationState& v, float& leaking, float& leaking20, int u, const ClimateEditorValues& e,
                      const ClimateEditorValues& old, const std::optional<double>& zeroFlow, int expType,
                      const std::optional<double>& exponent, const std::optional<double>& flowBreak, const double* x) {
    // The part-load curve of the fan-power panel. The exponent is kept as
    // typed (2.5 stays 2.5); its whole number goes beside it, as the system
    // file holds it. A value that did not change keeps its stored form, so
    // an untouched "not given" stays -999.
    if (e.sfpZeroFlow != old.sfpZeroFlow) v.Bv_SFP_ZeroFlow(u) = Clamp(*zeroFlow, 0, 1);
    constexpr float kFixedExponent[4] = {0, 2, 2.5f, 3};
    const float expo = expType == 0 ? static_cast<float>(*exponent) : kFixedExponent[expType];
    if (expType != v.Bv_SFP_ExponentType(u) || e.sfpExponent != old.sfpExponent) {
        v.Bv_SFP_ExponentType(u) = static_cast<int16_t>(expType);
        v.Bv_SFP_Exponent(u) = expo;
        v.Bv_SFP_ExponentOn(u) = static_cast<int16_t>(std::clamp(std::trunc(expo), -32768.0f, 32767.0f));
    }
    // The fan curve, as the SFP editor left it.
    if (!(e.fanCurve == old.fanCurve)) {
        v.Bv_FanControl(u, 0) = static_cast<int16_t>(e.fanCurve.mode);
        v.Bv_FanControl(u, 1) = e.fanCurve.freqContr ? 1 : 0;
        for (int k = 0; k <= 2; ++k) v.Bv_FanControlData(u, k) = e.fanCurve.data[static_cast<std::size_t>(k)];
        if (e.fanCurve.freqContr != old.fanCurve.freqContr) v.Bv_FreqContr(u) = e.fanCurve.freqContr ? -1 : 0;
    }
    // Night operation.
    if (e.nightFan != old.nightFan) v.Bv_NightFan(u) = e.nightFan ? 1 : 0;
    if (e.lowOnlyAtNight != old.lowOnlyAtNight) v.Bv_NightOnlyLowFlow(u) = e.lowOnlyAtNight ? 1 : 0;
    if (e.twoSpeed != old.twoSpeed) v.Bl_TwoFlow(u) = e.twoSpeed ? 1 : 0;
    if (e.forcedNightCool != old.forcedNightCool) v.Bl_ForcedNightCool(u) = e.forcedNightCool ? 1.0f : 0.0f;
    if (e.twoSpeed && e.flowBreak != old.flowBreak) v.Bv_DFlowBreak(u, 1) = Clamp(*flowBreak, -50, 100);
    if (v.Bv_Systemval(u) == 5) {
        leaking = static_cast<float>(x[5]);
        leaking20 = static_cast<float>(x[6]);
    }
    v.Bl_UserFlowSel(u) = e.autoFlowShown && e.autoFlow ? -1 : 1;
    for (int k = 0; k <= 12; ++k) v.Bv_SpecialInairValueProject(u, k) = e.curve.work[static_cast<std::size_t>(k)];
    for (int k = 0; k <= 2; ++k) v.Bl_AirControlOptionProject(u, k) = e.curve.on[static_cast<std::size_t>(k)] ? 1 : 0;
    v.Bl_IntakeTempAsRef(u) = e.curve.intakeRef ? 1 : 0;
    // A temperature-controlled flow varies the flow alone: the two-speed
    // fan, the minimum flow only at night (but for water-borne cooling) and
    // the demand-controlled supply temperature are off with it.
    if (e.curve.othersOff && (e.curve.on[1] || e.curve.on[2])) {
        v.Bl_TwoFlow(u) = 0;
        v.Bl_DiffInAirTempProject(0, u) = v.Bl_DiffInAirTempProject(1, u) = 0;
        if (e.curve.on[2] || v.Bv_Systemval(u) != 3) v.Bv_NightOnlyLowFlow(u) = 0;
    }
    // A variable air volume cools the supply air.
    if (v.Bv_Systemval(u) == 2) v.Bl_AC(u) = -1;
}
}  // namespace

ClimateSystemPresenter::ClimateSystemPresenter(VentilationState& project, BuildingInput& building, Services services)
    : project_(project), building_(building), s_(std::move(services)), v_(project) {
    leaking_ = building.Bv_Leaking;
    leaking20_ = building.Bv_Leaking2;
    for (int u = 1; u <= 2; ++u) loadTemperatures(u);
    coolOnAtOpen_ = coolOn_;
    if (s_.solarLoad) solar_ = *s_.solarLoad;
}

std::optional<VentilationState> ClimateSystemPresenter::DraftAsTyped() const {
    VentilationState v = v_;
    for (int u = 1; u <= 2; ++u)
        if (!storeTemperatures(u, v)) return std::nullopt;
    return v;
}

void ClimateSystemPresenter::TakeTemplate(const VentilationState& v, float leaking, float leaking20,
                                          const SystemFormControls& bound) {
    v_ = v;
    leaking_ = leaking;
    leaking20_ = leaking20;
    shown_ = 1;
    for (int u = 1; u <= 2; ++u) {
        loadTemperatures(u);
        auxText_[u].clear();
        auxBad_[u] = false;
        // A highest temperature of 100 or more is no cooling.
        coolOn_[u] = u == 1 ? (bound.coolOn ? 1 : 0) : bound.coolOnMemory[2];
        if (!coolOn_[u]) tvarde_[u][kHighestDay] = tvarde_[u][kHighestNight] = "999";
        // Each type heats by its own lowest temperature.
        heatOn_[u] = v_.Lv_MinTillatenTemp(u, 1) > -100 ? 1 : 0;
    }
    setpointOn_ = bound.setpointOn;
    // The form shows the kind it offers, and the copy holds what it shows.
    v_.Bv_Systemval(1) = static_cast<std::int16_t>(bound.selected);
}

void ClimateSystemPresenter::loadTemperatures(int u) {
    auto& t = tvarde_[u];
    for (int k : kBoxes) t[k] = FieldNumber(storedTemperature(v_, u, k), kTemperatureDecimals);
    coolOn_[u] = v_.Lv_MaxTillatenTemp(u, 1) >= kNoLimit ? 0 : 1;
    if (!coolOn_[u]) t[kHighestDay] = t[kHighestNight] = t[kSetpointDay] = t[kSetpointNight] = "999";
    heatOn_[u] = v_.Lv_MinTillatenTemp(u, 1) <= kNoHeating ? 0 : 1;
}

std::string ClimateSystemPresenter::text(int n, const char* fallback) const {
    std::string t = s_.text ? s_.text(n) : std::string();
    return t.empty() ? std::string(fallback) : t;
}

std::optional<double> ClimateSystemPresenter::number(const std::string& t) const {
    std::string trimmed = t;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(trimmed.begin());
    if (trimmed.empty()) return 0.0;
    if (trimmed == "-") return std::nullopt;
    const auto v = Global::ValOfNumericChars(trimmed);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

void ClimateSystemPresenter::notANumber(const std::string& t) const {
    if (s_.ui)
        s_.ui->message(text(8700, "Värdet är inte ett tal: ") + "\"" + t + "\"", text(8701, "Klimathållningssystem"),
                       MessageIcon::Warning);
}

void ClimateSystemPresenter::temperatureNotANumber(int box, const std::string& t) const {
    // The box by its row and column, as the window labels them.
    const int row = box % 10 == kLowestDay ? 17176 : box % 10 == kSetpointDay ? 17177 : 17178;
    const char* rowName = row == 17176 ? "Lägsta tillåtna" : row == 17177 ? "Börvärde för kyla" : "Högsta tillåtna";
    const std::string name = text(row, rowName) + ", " + (box >= kLowestNight ? text(1023, "Natt") : text(1022, "Dag"));
    if (s_.ui)
        s_.ui->message(TextWith(s_.text, 13912, "%1: värdet är inte ett tal: \"%2\"", {name, t}),
                       text(8701, "Klimathållningssystem"), MessageIcon::Warning);
}

std::string ClimateSystemPresenter::DayTypeName(int u) const {
    if (u == 2) return "Helgdag";
    return split() ? "Vardag" : "";
}

void ClimateSystemPresenter::ShowDayType(int u) { shown_ = u == 2 && split() ? 2 : 1; }

void ClimateSystemPresenter::SetSplit(bool on) {
    v_.HVACDAY = on ? 1 : 0;
    setEqual();
    if (!on) shown_ = 1;
}

void ClimateSystemPresenter::setEqual() {
    ForEachPerType(v_, v_, 2, 1, [](auto& a, const auto& b) { a = b; });
    auxText_[2] = auxText_[1];
    auxBad_[2] = auxBad_[1];
    v_.Bl_DetaljFan(2) = v_.Bl_DetaljFan(1);
    tvarde_[2] = tvarde_[1];
    coolOn_[2] = coolOn_[1];
    heatOn_[2] = heatOn_[1];
}

void ClimateSystemPresenter::ChooseKind(int kind) {
    const int u = shown_;
    if (kind < 0 || kind > 5) return;
    v_.Bv_Systemval(u) = static_cast<int16_t>(kind);
    auto& t = tvarde_[u];
    switch (kind) {
        case 1:
        case 2:
        case 3:
            // Cooling systems start from the lowest temperatures as their limits.
            v_.Bv_SupplyAirTemp_high(u) = 18;
            v_.Bv_CoolRegen(u) = 1;
            v_.Bv_Verkningsgrad(u) = 70;
            v_.Bl_AC(u) = 1;
            v_.Bl_ACnight(u) = 1;
            v_.Bv_NightFan(u) = 1;
            t[kHighestDay] = t[kSetpointDay] = t[kLowestDay];
            t[kHighestNight] = t[kSetpointNight] = t[kLowestNight];
            coolOn_[u] = 1;
            setpointOn_ = true;
            if (kind == 2) v_.Bl_DiffInAirTempProject(0, u) = 0;
            break;
        case 4:
        case 5:
        case 0:
            v_.Bv_CoolRegen(u) = 0;
            v_.Bv_Verkningsgrad(u) = 0;
            v_.Bl_AC(u) = 0;
            v_.Bl_ACnight(u) = kind == 4 ? 1 : 0;
            v_.Bv_NightFan(u) = kind == 4 ? 1 : 0;
            v_.Bl_DiffInAirTempProject(0, u) = 0;
            if (kind == 0) {
                // Without a system only the extra cooling can cool.
                if (v_.Bv_KomCool(u) == 0 && s_.ui)
                    s_.ui->message(text(3381, "Komfortkyla saknas för denna dagtyp."),
                                   text(8701, "Klimathållningssystem"));
                break;
            }
            coolOn_[u] = 0;
            t[kHighestDay] = t[kHighestNight] = t[kSetpointDay] = t[kSetpointNight] = "999";
            if (kind == 4) {
                v_.Bv_HygienFlow(u, 1) = 0.5f;
                v_.Bv_HygienFlow(u, 2) = 0.5f;
            } else {
                v_.Bv_HygienExist(u) = 0;
                v_.Bv_HygienFlow(u, 1) = 0;
                v_.Bv_HygienFlow(u, 2) = 0;
            }
            break;
    }
}

void ClimateSystemPresenter::SetCooling(bool on) {
    const int u = shown_;
    auto& t = tvarde_[u];
    coolOn_[u] = on ? 1 : 0;
    if (on) {
        t[kHighestDay] = t[kHighestNight] = "22";
        if (t[kSetpointDay] == "999") t[kSetpointDay] = "22";
        if (t[kSetpointNight] == "999") t[kSetpointNight] = "22";
        if (v_.Bv_KomCool(u) == 0 && v_.Bv_Systemval(u) == 0) {
            if (s_.ui) s_.ui->message(text(3134, "") + "\n" + text(3135, ""), text(8701, "Klimathållningssystem"));
            v_.Bv_KomCool(u) = 100;
            auxText_[u].clear();
            auxBad_[u] = false;
        }
        v_.Bl_AC(u) = 1;
        v_.Bl_ACnight(u) = 1;
    } else {
        t[kHighestDay] = t[kHighestNight] = t[kSetpointDay] = t[kSetpointNight] = "999";
        setpointOn_ = false;
        v_.Bl_AC(u) = 0;
        v_.Bl_ACnight(u) = 0;
    }
}

bool ClimateSystemPresenter::ComfortCoolingOffered() const {
    return v_.Bv_Systemval(shown_) == 1 && coolOn_[shown_] != 0;
}

void ClimateSystemPresenter::SetHeating(bool on) {
    const int u = shown_;
    heatOn_[u] = on ? 1 : 0;
    tvarde_[u][kLowestDay] = tvarde_[u][kLowestNight] = on ? "22" : "-999";
}

void ClimateSystemPresenter::SetTempText(int box, const std::string& t) {
    const int u = shown_;
    const bool limitRow = box == kHighestDay || box == kHighestNight || box == kSetpointDay || box == kSetpointNight;
    // Without a cooling requirement the maximum and set-point rows stay "none".
    if (limitRow && !coolOn_[u]) return;
    tvarde_[u][box] = t;
}

double ClimateSystemPresenter::powerFactor() const {
    // W/m² to kW over the heated floor area.
    return powerUnit_ == kPowerKilowatt ? building_.Bv_Totalyta / 1000.0 : 1.0;
}

void ClimateSystemPresenter::SetPowerUnit(int unit) {
    if (unit == kPowerKilowatt && !(building_.Bv_Totalyta > 0)) return;
    if (unit != kPowerPerArea && unit != kPowerKilowatt) return;
    powerUnit_ = unit;
    // A typed number is already stored; from now on the box shows the
    // stored value in the new unit. A text that is no number stays shown.
    for (int u = 1; u <= 2; ++u)
        if (!auxBad_[u]) auxText_[u].clear();
}

std::string ClimateSystemPresenter::DesignCoolingText() const {
    return DesignPowerText(s_.designPowers ? s_.designPowers().cooling : 0, powerFactor(), s_.decimalSign);
}

std::string ClimateSystemPresenter::DesignHeatingText() const {
    return DesignPowerText(s_.designPowers ? s_.designPowers().heating : 0, powerFactor(), s_.decimalSign);
}

double ClimateSystemPresenter::VentilationCoolingPower() const {
    // The highest allowed day temperature as the box of type 1 holds it; a
    // system without supply air of its own carries no cooling in it.
    if (!coolOn_[1] || !BlowsSupplyAir(v_.Bv_Systemval(1))) return 0;
    const auto highest = number(tvarde_[1][kHighestDay]);
    if (!highest) return 0;
    return SupplyAirCoolingPower(*highest, v_.Bv_SupplyAirTemp_low(1), v_.Bv_SupplyAirFlow_Dim(1));
}

std::string ClimateSystemPresenter::VentilationCoolingText() const {
    return DesignPowerText(VentilationCoolingPower(), powerFactor(), s_.decimalSign);
}

std::string ClimateSystemPresenter::AuxCoolingText() const {
    const int u = shown_;
    if (auxBad_[u] || !auxText_[u].empty()) return auxText_[u];
    const double shown = v_.Bv_KomCool(u) * powerFactor();
    return Text(static_cast<float>(std::round(shown * 1000) / 1000));
}

void ClimateSystemPresenter::SetAuxCoolingText(const std::string& t) {
    const int u = shown_;
    auxText_[u] = t;
    const auto n = number(t);
    auxBad_[u] = !n;
    if (!n) return;
    // Stored in W/m² whatever the unit typed in.
    const double perArea = *n / powerFactor();
    v_.Bv_KomCool(u) = static_cast<float>(std::max(0.0, perArea));
}

int ClimateSystemPresenter::choose(int label, std::initializer_list<int> options) {
    // The repairs by their index; the fourth is never offered and the last
    // gives up, so a choice past the repairs means "give up".
    constexpr int kGiveUp = 4;
    std::vector<std::string> o;
    for (int n : options) o.push_back(text(n, ""));
    if (s_.conflictChoice) {
        std::vector<std::string> five = o;
        five.resize(kGiveUp);
        five.push_back(text(3361, "Avbryt och rätta själv"));
        const auto c = s_.conflictChoice(text(label, ""), text(8701, "Klimathållningssystem"), five);
        if (!c || *c < 0 || *c >= static_cast<int>(o.size())) return kGiveUp;
        return *c;
    }
    o.push_back(text(3361, "Avbryt och rätta själv"));
    if (!s_.ui) return kGiveUp;
    const auto c = s_.ui->choose(text(label, ""), text(8701, "Klimathållningssystem"), o, 0);
    if (!c || *c < 0 || *c >= static_cast<int>(o.size()) - 1) return kGiveUp;
    return *c;
}

bool ClimateSystemPresenter::CheckIndoorTemperatures(int u) {
    auto& t = tvarde_[u];
    // Each repair removes one conflict; the pass limit only guards the loop.
    for (int pass = 0; pass < 50; ++pass) {
        double val[13] = {};
        for (int k : kBoxes) {
            const auto n = number(t[k]);
            if (!n) {
                temperatureNotANumber(k, t[k]);
                return false;
            }
            val[k] = *n;
        }
        // Each box in use within its bounds before any conflict is asked about.
        if (pass == 0)
            for (int k : kBoxes) {
                const bool lowest = k == kLowestDay || k == kLowestNight;
                const bool setpoint = k == kSetpointDay || k == kSetpointNight;
                if (lowest ? !heatOn_[u] : (!coolOn_[u] || (setpoint && !setpointOn_))) continue;
                if (!TemperatureInBounds(u, k, val[k], t[k], split())) return false;
            }
        bool repaired = false;
        const bool cools = v_.Bv_Systemval(u) != 4 && v_.Bv_Systemval(u) != 5;
        auto repair = [&](int a, int b, int choice, bool aTakesB) {
            // choice 0: a takes b (or b takes a), 1: the other way, 2: swap.
            if (choice == 0)
                aTakesB ? t[a] = t[b] : t[b] = t[a];
            else if (choice == 1)
                aTakesB ? t[b] = t[a] : t[a] = t[b];
            else
                std::swap(t[a], t[b]);
            repaired = true;
        };
        for (int night = 0; night <= 1 && !repaired; ++night) {
            const int lo = night ? kLowestNight : kLowestDay, hi = night ? kHighestNight : kHighestDay;
            const int set = night ? kSetpointNight : kSetpointDay;
            if (!coolOn_[u]) continue;
            if (val[lo] > val[hi]) {
                const int c = choose(3357, {3358, 3359, 3360});
                if (c > 2) return false;
                repair(lo, hi, c, true);
            } else if (!cools) {
                // Exhaust air and natural draught regulate on no set point.
            } else if (setpointOn_ && val[set] > val[hi]) {
                const int c = choose(3362, {3363, 3364, 3365});
                if (c > 2) return false;
                repair(set, hi, c, true);
            } else if (setpointOn_ && heatOn_[u] && val[set] < val[lo]) {
                const int c = choose(3366, {3367, 3368, 3369});
                if (c > 2) return false;
                repair(lo, set, c, true);
            }
        }
        if (repaired) continue;
        // A supply-air temperature above the lowest day temperature.
        if (heatOn_[u]) {
            float& warm = v_.Bv_SupplyAirTemp_low(u);
            float& cold = v_.Bv_SupplyAirTemp_high(u);
            if (v_.Bv_Systemval(u) >= 1 && v_.Bv_Systemval(u) <= 3 &&
                (warm > val[kLowestDay] || cold > val[kLowestDay])) {
                // 0 raises the day temperatures, 1 lowers the supply air.
                const int c = choose(3370, {20500, 20501});
                if (c > 1) return false;
                const float lowest = static_cast<float>(val[kLowestDay]);
                if (c == 0) {
                    // The day boxes below a supply-air temperature take it.
                    const float top = std::max(warm, cold);
                    for (int k : {kLowestDay, kHighestDay, kSetpointDay})
                        if (val[k] < top && !(k != kLowestDay && !coolOn_[u])) t[k] = Text(top);
                } else {
                    warm = std::min(warm, lowest);
                    cold = std::min(cold, lowest);
                }
                continue;
            }
        }
        return true;
    }
    return false;
}

bool ClimateSystemPresenter::TemperatureInBounds(int u, int box, double value, const std::string& typed,
                                                 bool split) const {
    const bool lowest = box == kLowestDay || box == kLowestNight;
    if (value == (lowest ? kNoHeating : kNoLimit)) return true;
    if (IndoorTemperatureWithinBounds(value)) return true;
    if (FieldNumber(value, kTemperatureDecimals) ==
        FieldNumber(storedTemperature(project_, u, box), kTemperatureDecimals))
        return true;
    if (!s_.ui) return false;
    std::string shown = typed;
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    while (!shown.empty() && shown.front() == ' ') shown.erase(shown.begin());
    // An emptied box is told as empty, not as a temperature of 0 °C.
    if (shown.empty())
        s_.ui->message(TextWith(s_.text, 20980, "%1 är tom. Skriv ett tal från %2. Det lagrade värdet står kvar.",
                                {TemperatureCaption(u, box, split), TemperatureBounds()}),
                       text(8701, "Klimathållningssystem"), MessageIcon::Warning);
    else
        s_.ui->message(TextWith(s_.text, 15307, "%1: %2 ligger utanför %3. Det lagrade värdet står kvar.",
                                {TemperatureCaption(u, box, split), shown + " °C", TemperatureBounds()}),
                       text(8701, "Klimathållningssystem"), MessageIcon::Warning);
    return false;
}

std::string ClimateSystemPresenter::TemperatureCaption(int u, int box, bool split) const {
    const bool lowest = box == kLowestDay || box == kLowestNight;
    const bool highest = box == kHighestDay || box == kHighestNight;
    const bool night = box >= kLowestNight;
    const std::string row = lowest    ? TextOrDefault(s_.text, 13708, "Lägsta tillåtna temperatur")
                            : highest ? TextOrDefault(s_.text, 13709, "Högsta tillåtna temperatur")
                                      : TextOrDefault(s_.text, 13710, "Börvärde kyla");
    // The day part, and the day type where the two are described apart.
    const std::string column =
        !split     ? (night ? TextOrDefault(s_.text, 15104, "natt") : TextOrDefault(s_.text, 15103, "dag"))
        : u == 2   ? (night ? TextOrDefault(s_.text, 15312, "helg natt") : TextOrDefault(s_.text, 15311, "helg dag"))
        : night    ? TextOrDefault(s_.text, 15310, "vardag natt")
                   : TextOrDefault(s_.text, 15309, "vardag dag");
    return row + ", " + column;
}

std::string ClimateSystemPresenter::TemperatureBounds() const {
    return TextWith(s_.text, 15308, "%1 till %2",
                    {FieldNumber(kLowestIndoorTemperature, 0, s_.decimalSign),
                     FieldNumber(kHighestIndoorTemperature, 0, s_.decimalSign)}) +
           " °C";
}


float ClimateSystemPresenter::storedTemperature(const VentilationState& v, int u, int box) {
    switch (box) {
        case kLowestDay: return v.Lv_MinTillatenTemp(u, 1);
        case kLowestNight: return v.Lv_MinTillatenTemp(u, 2);
        case kHighestDay: return v.Lv_MaxTillatenTemp(u, 1);
        case kHighestNight: return v.Lv_MaxTillatenTemp(u, 2);
        case kSetpointDay: return v.Lv_BörTemp(u, 1);
        default: return v.Lv_BörTemp(u, 2);
    }
}

bool ClimateSystemPresenter::storeTemperatures(int u, VentilationState& into) const {
    const auto& t = tvarde_[u];
    std::optional<double> n[13];
    for (int k : kBoxes) {
        // A box still showing its opening text (tenths) keeps the stored value.
        const float stored = storedTemperature(into, u, k);
        n[k] = FieldUnchanged(t[k], stored, kTemperatureDecimals) ? std::optional<double>(stored) : number(t[k]);
        if (!n[k]) {
            temperatureNotANumber(k, t[k]);
            return false;
        }
    }
    into.Lv_MinTillatenTemp(u, 1) = heatOn_[u] ? static_cast<float>(*n[kLowestDay]) : kNoHeating;
    into.Lv_MinTillatenTemp(u, 2) = heatOn_[u] ? static_cast<float>(*n[kLowestNight]) : kNoHeating;
    if (!coolOn_[u]) {
        // A type that had no cooling when the dialog opened keeps the set
        // points it was stored with (the run reads them even so); one whose
        // cooling was turned off here has none.
        for (int p = 1; p <= 2; ++p) {
            into.Lv_MaxTillatenTemp(u, p) = kNoLimit;
            if (coolOnAtOpen_[u]) into.Lv_BörTemp(u, p) = kNoLimit;
        }
        return true;
    }
    into.Lv_MaxTillatenTemp(u, 1) = static_cast<float>(*n[kHighestDay]);
    into.Lv_MaxTillatenTemp(u, 2) = static_cast<float>(*n[kHighestNight]);
    // Regulating on the limits: the maximum is the set point.
    into.Lv_BörTemp(u, 1) = setpointOn_ ? static_cast<float>(*n[kSetpointDay]) : into.Lv_MaxTillatenTemp(u, 1);
    into.Lv_BörTemp(u, 2) = setpointOn_ ? static_cast<float>(*n[kSetpointNight]) : into.Lv_MaxTillatenTemp(u, 2);
    return true;
}

ClimateEditorValues ClimateSystemPresenter::EditorValues() const {
    const int u = shown_;
    ClimateEditorValues e;
    e.invalue[1] = Text(v_.Bv_SupplyAirTemp_low(u));
    e.invalue[2] = Text(v_.Bv_UteTempMin_inblås(u));
    e.invalue[3] = Text(v_.Bv_SupplyAirTemp_high(u));
    e.invalue[4] = Text(v_.Bv_UteTempMax_inblås(u));
    e.invalue[5] = Text(v_.Bv_Verkningsgrad(u));
    e.invalue[0] = e.invalue[3];
    e.invalue[6] = e.invalue[1];
    e.maxFlowSort = std::clamp<int>(v_.Bl_FlowSortProject(u, 1), 0, kAirFlowUnitCount - 1);
    const std::string& typed = v_.Bs_FlowTextProject(u, 1);
    e.maxFlow = e.maxFlowSort != 0 && !typed.empty() ? typed : Text(v_.Bv_SupplyAirFlow_Max(u));
    e.maxFlowBase = FlowBaseText(e.maxFlowSort, e.maxFlow);
    // The minimum flow in the unit the run takes it in.
    e.minFlowAbsolute = v_.Bv_FlowSort(5) == 1;
    e.minFlow = Text(v_.Bv_MinFlow(u, e.minFlowAbsolute ? 1 : 0));
    e.hygieneDay = Text(v_.Bv_HygienFlow(u, 1));
    e.hygieneNight = Text(v_.Bv_HygienFlow(u, 2));
    {
        const std::string* base[3] = {&e.minFlow, &e.hygieneDay, &e.hygieneNight};
        for (int i = 0; i < 3; ++i) {
            const int k = TypedFlowItem(v_.Bv_Systemval(u), i);
            int sort = std::clamp<int>(v_.Bl_FlowSortProject(u, k), 0, kAirFlowUnitCount - 1);
            // A percentage has no unit of its own.
            if (i == 0 && !e.minFlowAbsolute) sort = 0;
            e.flowSort[i] = sort;
            // The text as typed while it still gives the stored flow; else
            // the stored flow in the unit.
            const std::string& typed = v_.Bs_FlowTextProject(u, k);
            const double stored = NumberOr0(*base[i]);
            const bool current = sort != 0 && !typed.empty() &&
                                 std::fabs(NumberOr0(FlowBaseText(sort, typed)) - stored) <= 1e-5 + 1e-6 * stored;
            e.flowTyped[i] = sort == 0 ? *base[i] : current ? typed : FlowShownText(sort, NumberOr0(*base[i]));
        }
    }
    e.fanPower = Text(v_.Bv_Fantal(u));
    e.coolFactor = Text(v_.Bv_CoolFactor(u));
    {
        // VAV (-1) and water-borne cooling always cool their supply air.
        const int k = v_.Bv_Systemval(u);
        e.comfortCooling = coolOn_[u] != 0 && (k == 2 || k == 3 || (k == 1 && v_.Bl_AC(u) != 0));
    }
    e.supplyTempControl = v_.Bv_Systemval(u) == 1 && v_.Bl_SupplyTempControl(u) == 1;
    e.demandControl = v_.Bl_DiffInAirTempProject(0, u) == 1;
    const float points[3] = {0, v_.Bv_SFP_FlowData1(u), v_.Bv_SFP_FlowData2(u)};
    for (int i = 1; i <= 2; ++i) {
        e.sfpPointUnset[i] = points[i] == -999;
        e.sfpPoint[i] = e.sfpPointUnset[i] ? "-" : Text(points[i]);
    }
    // Not given (-999): no power left at zero flow, the exponent of a fan
    // without speed control.
    e.sfpZeroFlow = v_.Bv_SFP_ZeroFlow(u) == -999 ? "0" : Text(v_.Bv_SFP_ZeroFlow(u));
    e.sfpExponentType = std::clamp<int>(v_.Bv_SFP_ExponentType(u), 0, 3);
    e.sfpExponent = v_.Bv_SFP_Exponent(u) == -999 ? "2" : Text(v_.Bv_SFP_Exponent(u));
    e.fanCurve.mode = v_.Bv_FanControl(u, 0);
    e.fanCurve.freqContr = v_.Bv_FreqContr(u) != 0;
    for (int k = 0; k <= 2; ++k) e.fanCurve.data[static_cast<std::size_t>(k)] = v_.Bv_FanControlData(u, k);
    e.nightFan = v_.Bv_NightFan(u) == 1;
    e.lowOnlyAtNight = v_.Bv_NightOnlyLowFlow(u) == 1;
    e.twoSpeed = v_.TwoFlowOn(u);
    e.forcedNightCool = v_.Bl_ForcedNightCool(u) != 0;
    e.flowBreak = Text(v_.Bv_DFlowBreak(u, 1));
    e.leaking = Text(leaking_);
    e.leaking20 = Text(leaking20_);
    e.autoFlowShown = coolOn_[u] != 0;
    // Flows stored without the flag (by an earlier editor) count as support
    // ventilation, so opening and accepting keeps them.
    e.supportVentilation =
        v_.Bv_HygienExist(u) != 0 || v_.Bv_HygienFlow(u, 1) > 0 || v_.Bv_HygienFlow(u, 2) > 0;
    // Without a cooling requirement the design flow is the maximum.
    e.autoFlow = e.autoFlowShown && v_.Bl_UserFlowSel(u) == -1;
    for (int k = 0; k <= 12; ++k) e.curve.work[static_cast<std::size_t>(k)] = v_.Bv_SpecialInairValueProject(u, k);
    for (int k = 0; k <= 2; ++k) e.curve.on[static_cast<std::size_t>(k)] = v_.Bl_AirControlOptionProject(u, k) == 1;
    e.curve.intakeRef = v_.Bl_IntakeTempAsRef(u) == 1;
    e.coolingChoices = LoadCoolingChoices(v_, u, s_.decimalSign);
    return e;
}

bool ClimateSystemPresenter::StoreEditor(ClimateEditorValues e) {
    const int u = shown_;
    // What the boxes showed on opening: a value shown as it was keeps its
    // stored form (a -1 or 99 switch, a "not given" -999).
    const ClimateEditorValues old = EditorValues();
    // The maximum flow in l/s m², as it is stored.
    const int sort = std::clamp(e.maxFlowSort, 0, kAirFlowUnitCount - 1);
    const AirFlowBasis basis{building_.Bv_Totalyta, building_.Bv_VOLYM, PercentBase()};
    // The boxes whose fields the project reader bounds are held to the same
    // bounds (an empty one named, not taken as 0): a value beyond them would
    // be saved, and the saved project refused when it is opened again.
    const StoredBounds bounded{s_.text, s_.ui, s_.decimalSign, text(8701, "Klimathållningssystem")};
    const std::string of = "(" + std::to_string(u);
    const auto read = [this](const std::string& t) { return number(t); };
    {
        if (!bounded.typed("ventilation.Bv_SupplyAirTemp_high" + of + ")",
                           text(17430, "Tilluftstemperatur vid kall väderlek [°C]"), e.invalue[3], read) ||
            !bounded.typed("ventilation.Bv_Verkningsgrad" + of + ")", text(17436, "Värmeåtervinning [%]"),
                           e.invalue[5], read) ||
            !bounded.typed("ventilation.Bv_HygienFlow" + of + ", 1)", text(17413, "Hygienflöde dag"), e.hygieneDay,
                           read) ||
            !bounded.typed("ventilation.Bv_HygienFlow" + of + ", 2)", text(17414, "Hygienflöde natt"), e.hygieneNight,
                           read))
            return false;
        // The maximum flow is bounded as stored, in l/s m².
        const auto stored = [&](const std::string& t) -> std::optional<double> {
            const auto v = number(t);
            if (!v || sort == 0) return v;
            return AirFlowFromUnit(sort, *v, basis);
        };
        if (!bounded.typed("ventilation.Bv_SupplyAirFlow_Max" + of + ")", text(17421, "Maximalt luftflöde"), e.maxFlow,
                           stored))
            return false;
        // Natural draught stores its leakage in the building.
        if (v_.Bv_Systemval(u) == 5 && !bounded.typed("building.Bv_Leaking",
                                                      text(17419, "Läckage vid lika temperatur [oms/h]"), e.leaking,
                                                      read))
            return false;
    }
    // Every box must read as a number before anything is stored.
    std::optional<double> n[6];
    for (int k = 1; k <= 5; ++k) {
        n[k] = number(e.invalue[k]);
        if (!n[k]) return notANumber(e.invalue[k]), false;
    }
    const std::string* boxes[] = {&e.maxFlow,  &e.minFlow, &e.hygieneDay, &e.hygieneNight,
                                  &e.fanPower, &e.leaking, &e.leaking20};
    double x[7];
    for (int i = 0; i < 7; ++i) {
        const auto v = number(*boxes[i]);
        if (!v) return notANumber(*boxes[i]), false;
        x[i] = *v;
    }
    double sfp[3] = {0, -999, -999};
    for (int i = 1; i <= 2; ++i) {
        if (e.sfpPointUnset[i]) continue;
        const auto v = number(e.sfpPoint[i]);
        if (!v) return notANumber(e.sfpPoint[i]), false;
        sfp[i] = *v;
    }
    const auto zeroFlow = number(e.sfpZeroFlow);
    if (!zeroFlow) return notANumber(e.sfpZeroFlow), false;
    const int expType = std::clamp(e.sfpExponentType, 0, 3);
    const auto exponent = number(e.sfpExponent);
    if (expType == 0 && !exponent) return notANumber(e.sfpExponent), false;
    std::optional<double> coolFactor;
    if (!e.coolFactor.empty() && e.coolFactor != old.coolFactor) {
        coolFactor = bounded.typed("ventilation.Bv_CoolFactor" + of + ")", text(16785, "Årskylfaktor"), e.coolFactor,
                                   read);
        if (!coolFactor) return false;
    } else if (!e.coolFactor.empty()) {
        coolFactor = number(e.coolFactor);
        if (!coolFactor) return notANumber(e.coolFactor), false;
    }
    const auto flowBreak = number(e.flowBreak);
    if (e.twoSpeed && !flowBreak) return notANumber(e.flowBreak), false;
    CoolingChoicesStore coolingChoices(s_.text, s_.ui, s_.decimalSign);
    if (!coolingChoices.Check(v_.Bv_Systemval(u), e.coolingChoices, old.coolingChoices)) return false;
    const std::string title = text(5574, "Kontrollera värde");
    // A supply-air temperature above the highest allowed indoor day
    // temperature: one question for the first such box.
    if (coolOn_[u]) {
        const auto highest = number(tvarde_[u][kHighestDay]);
        if (highest) {
            for (int k : {3, 1}) {
                if (*n[k] > *highest) {
                    const std::string q = text(5571, "Temperaturen ") + tvarde_[u][kHighestDay] +
                                          text(5572, " är lägre än ett senare gränsvärde.") + "\n" +
                                          text(5573, "Vill du behålla värdet?");
                    if (s_.ui && !s_.ui->yes(q, title, true)) n[k] = *highest;
                    break;
                }
            }
        }
    }
    // The warm-weather outdoor temperature must be above the cold one.
    // Under demand control the outdoor temperatures no longer apply.
    if (!e.demandControl && !(*n[4] > *n[2])) {
        const std::string q = text(8702, "Utetemperaturen för varm tilluft ska vara högre än ") + e.invalue[2] +
                              text(8703, " °C.") + "\n" + text(5573, "Vill du behålla värdet?");
        if (s_.ui && !s_.ui->yes(q, title, true)) n[4] = *n[2];
    }
    // Leakage at 20 K below the leakage at equal temperatures.
    if (v_.Bv_Systemval(u) == 5 && x[5] > x[6]) {
        const std::string q = text(388, "") + "\n" + text(5573, "Vill du behålla värdet?");
        if (s_.ui && !s_.ui->yes(q, title, true)) x[6] = x[5];
    }

    v_.Bv_SupplyAirTemp_low(u) = Clamp(*n[1], -50, 50);
    v_.Bv_UteTempMin_inblås(u) = Clamp(*n[2], -50, 50);
    v_.Bv_SupplyAirTemp_high(u) = Clamp(*n[3], -50, 50);
    v_.Bv_UteTempMax_inblås(u) = Clamp(*n[4], -50, 50);
    v_.Bv_Verkningsgrad(u) = Clamp(*n[5], 0, 100);

    // The maximum flow: the typed text and its unit are kept, the value is
    // stored in l/s m² to five decimals.
    double maxFlow = sort == 0 ? x[0] : AirFlowFromUnit(sort, x[0], basis);
    maxFlow = std::round(std::clamp(maxFlow, 0.0, 1e16) * 1e5) / 1e5;
    const float oldMax = v_.Bv_SupplyAirFlow_Max(u);
    v_.Bv_SupplyAirFlow_Max(u) = static_cast<float>(maxFlow);
    v_.Bl_FlowSortProject(u, 1) = static_cast<int16_t>(sort);
    v_.Bs_FlowTextProject(u, 1) = e.maxFlow;
    if (v_.Bv_FlowSort(5) == 1) {
        v_.Bv_MinFlow(u, 1) = Clamp(x[1], 0, 1e16);
    } else {
        // Every run takes the minimum flow as a flow (l/s m²): a changed
        // percentage, or a changed maximum flow, sets it from the maximum.
        const float percent = Clamp(x[1], 0, 100);
        if (percent != v_.Bv_MinFlow(u, 0) || v_.Bv_SupplyAirFlow_Max(u) != oldMax)
            v_.Bv_MinFlow(u, 1) = static_cast<float>(std::round(percent / 100.0 * maxFlow * 1e5) / 1e5);
        v_.Bv_MinFlow(u, 0) = percent;
    }
    v_.Bv_HygienFlow(u, 1) = Clamp(x[2], 0, 1e16);
    v_.Bv_HygienFlow(u, 2) = Clamp(x[3], 0, 1e16);
    // The minimum and hygiene flows as typed and their units, where they
    // changed (an untouched box keeps what the project holds).
    for (int i = 0; i < 3; ++i) {
        if (i == 0 && !e.minFlowAbsolute) continue;
        const int sort = std::clamp(e.flowSort[i], 0, kAirFlowUnitCount - 1);
        if (e.flowTyped[i] == old.flowTyped[i] && sort == old.flowSort[i]) continue;
        v_.Bs_FlowTextProject(u, TypedFlowItem(v_.Bv_Systemval(u), i)) = e.flowTyped[i];
        v_.Bl_FlowSortProject(u, TypedFlowItem(v_.Bv_Systemval(u), i)) = static_cast<int16_t>(sort);
    }
    // Natural draught has hygiene flows only through its support
    // ventilation: without it the run sees none.
    if (v_.Bv_Systemval(u) == 5) {
        v_.Bv_HygienExist(u) = e.supportVentilation ? 1 : 0;
        if (!e.supportVentilation) {
            v_.Bv_HygienFlow(u, 1) = v_.Bv_HygienFlow(u, 2) = 0;
            for (int k : {2, 5, 6}) v_.Bs_FlowTextProject(u, k) = "0";
        }
    }
    v_.Bv_Fantal(u) = Clamp(x[4], 0, 1e16);
    // A factor shown as it was keeps its stored value.
    if (e.demandControl != old.demandControl) v_.Bl_DiffInAirTempProject(0, u) = e.demandControl ? 1 : 0;
    if (coolFactor && e.coolFactor != old.coolFactor) v_.Bv_CoolFactor(u) = Clamp(*coolFactor, 0.01, 1e6);
    // The coil only where the box is offered and only when it was switched.
    if (ComfortCoolingOffered() && e.comfortCooling != old.comfortCooling) v_.Bl_AC(u) = e.comfortCooling ? 1 : 0;
    // Other kinds have no such control: it is cleared with them.
    v_.Bl_SupplyTempControl(u) = v_.Bv_Systemval(u) == 1 && e.supplyTempControl ? 1 : 0;
    v_.Bv_SFP_FlowData1(u) = static_cast<float>(sfp[1]);
    v_.Bv_SFP_FlowData2(u) = static_cast<float>(sfp[2]);
    StoreFanAndNight(v_, leaking_, leaking20_, u, e, old, zeroFlow, expType, exponent, flowBreak, x);
    coolingChoices.Store(v_, u, v_.Bv_Systemval(u), e.coolingChoices, old.coolingChoices);
    return true;
}

void ClimateSystemPresenter::SetNightFan(ClimateEditorValues& v, bool on) const {
    v.nightFan = on;
    if (!on && kind(shown_) == 4) v.forcedNightCool = false;
}

ClimateSystemPresenter::NightBoxes ClimateSystemPresenter::NightBoxesShown(const ClimateEditorValues& v) const {
    const int k = kind(shown_);
    NightBoxes b;
    b.twoSpeed = k == 1 || k == 3;
    b.lowOnlyAtNight = b.twoSpeed && v.twoSpeed && v.nightFan;
    b.nightFan = k >= 1 && k <= 4 && !(b.lowOnlyAtNight && v.lowOnlyAtNight);
    b.flowBreak = b.twoSpeed && v.twoSpeed && !(b.lowOnlyAtNight && v.lowOnlyAtNight);
    b.forcedNightCool = k >= 1 && k <= 4;
    return b;
}

void ClimateSystemPresenter::MirrorSupplyBox(ClimateEditorValues& v, int box) {
    switch (box) {
        case 0: v.invalue[3] = v.invalue[0]; break;
        case 3: v.invalue[0] = v.invalue[3]; break;
        case 1: v.invalue[6] = v.invalue[1]; break;
        case 6: v.invalue[1] = v.invalue[6]; break;
        default: break;
    }
}

void ClimateSystemPresenter::LeaveSupplyBox(ClimateEditorValues& v, int box) const {
    const auto cold = number(v.invalue[2]), warm = number(v.invalue[4]);
    if (!cold || !warm) return;
    if (box == 2 && *cold > *warm) v.invalue[4] = v.invalue[2];
    if (box == 4 && *warm < *cold) v.invalue[2] = v.invalue[4];
}

namespace {

// At most `decimals` decimals, without trailing zeros or an exponent.
std::string Decimals(double v, int decimals, char sign) {
    const double f = std::pow(10.0, decimals);
    const double r = std::round(v * f) / f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r == 0 ? 0.0 : r);
    std::string t = buf;
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    std::replace(t.begin(), t.end(), '.', sign);
    return t;
}

}  // namespace

double ClimateSystemPresenter::PercentBase() const {
    const int u = shown_;
    // The hygiene flows as the editor holds them, in l/s m², whatever unit
    // they were typed in: converted once more they would be a wrong reference.
    const double hygiene = std::max({0.0, static_cast<double>(v_.Bv_HygienFlow(u, 1)),
                                     static_cast<double>(v_.Bv_HygienFlow(u, 2))});
    switch (v_.Bv_Systemval(u)) {
    case 1:
    case 2: return std::max(hygiene, static_cast<double>(v_.Bv_SupplyAirFlow_Max(u)));
    case 3:
    case 4: return hygiene;
    case 5: return v_.Bv_HygienExist(u) != 0 ? hygiene : 0.0;
    default: return 1.0;
    }
}

std::string ClimateSystemPresenter::FlowBaseText(int sort, const std::string& typed) const {
    std::string t = typed;
    std::replace(t.begin(), t.end(), ',', '.');
    if (sort == 0) return typed;
    const double x = Global::ValDot(t);
    const AirFlowBasis basis{building_.Bv_Totalyta, building_.Bv_VOLYM, PercentBase()};
    return Decimals(AirFlowFromUnit(sort, x, basis), 5, s_.decimalSign);
}

std::string ClimateSystemPresenter::FlowShownText(int sort, double base) const {
    return Decimals(AirFlowSortConvert(base, sort, building_.Bv_Totalyta, building_.Bv_VOLYM, PercentBase()), 2,
                    s_.decimalSign);
}

void ClimateSystemPresenter::TypeMaxFlow(ClimateEditorValues& v, const std::string& typed) const {
    v.maxFlow = typed;
    v.maxFlowBase = FlowBaseText(v.maxFlowSort, typed);
}

void ClimateSystemPresenter::ChangeMaxFlowUnit(ClimateEditorValues& v, int sort) const {
    v.maxFlowSort = std::clamp(sort, 0, kAirFlowUnitCount - 1);
    if (v.autoFlowShown && v.autoFlow)
        v.maxFlowBase = Decimals(NeededFlow(shown_), 5, s_.decimalSign);
    if (v.maxFlowSort == 0) {
        v.maxFlow = v.maxFlowBase;
    } else {
        std::string t = v.maxFlowBase;
        std::replace(t.begin(), t.end(), ',', '.');
        v.maxFlow = FlowShownText(v.maxFlowSort, Global::ValDot(t));
    }
}

namespace {
std::string& BaseOf(ClimateEditorValues& v, int i) {
    return i == 0 ? v.minFlow : i == 1 ? v.hygieneDay : v.hygieneNight;
}
}  // namespace

void ClimateSystemPresenter::TypeFlow(ClimateEditorValues& v, int i, const std::string& typed) const {
    if (i < 0 || i > 2) return;
    v.flowTyped[i] = typed;
    BaseOf(v, i) = FlowBaseText(v.flowSort[i], typed);
}

void ClimateSystemPresenter::ChangeFlowUnit(ClimateEditorValues& v, int i, int sort) const {
    if (i < 0 || i > 2) return;
    v.flowSort[i] = std::clamp(sort, 0, kAirFlowUnitCount - 1);
    const std::string& base = BaseOf(v, i);
    v.flowTyped[i] = v.flowSort[i] == 0 ? base : FlowShownText(v.flowSort[i], NumberOr0(base));
}

void ClimateSystemPresenter::TypeFlowBase(ClimateEditorValues& v, int i, const std::string& base) const {
    if (i < 0 || i > 2) return;
    BaseOf(v, i) = base;
    v.flowTyped[i] = v.flowSort[i] == 0 ? base : FlowShownText(v.flowSort[i], NumberOr0(base));
}

std::string ClimateSystemPresenter::AutoFlowCaption(const ClimateEditorValues& v) const {
    if (!(v.autoFlowShown && v.autoFlow)) return {};
    return v.maxFlow + " " + AirFlowUnitText(v.maxFlowSort, text(3850, "av referensflöde"));
}

double ClimateSystemPresenter::NeededFlow(int u) const {
    if (!s_.neededFlow) return 0.0;
    if (u < 1 || u > 2) return s_.neededFlow(u, v_);
    // The highest temperatures are typed in this dialog and stored on its
    // OK: the flow is worked out with them as typed. A box that is no number
    // yet (a lone minus while typing) keeps the stored value; the check on
    // OK names it.
    VentilationState values = v_;
    for (int dp = 1; dp <= 2; ++dp) {
        const int box = dp == 1 ? kHighestDay : kHighestNight;
        if (!coolOn_[u]) {
            values.Lv_MaxTillatenTemp(u, dp) = kNoLimit;
            continue;
        }
        const float stored = storedTemperature(v_, u, box);
        const std::string& t = tvarde_[u][box];
        if (t.empty() || FieldUnchanged(t, stored, kTemperatureDecimals)) continue;
        if (const std::optional<double> n = number(t)) values.Lv_MaxTillatenTemp(u, dp) = static_cast<float>(*n);
    }
    return s_.neededFlow(u, values);
}

std::array<std::string, 2> ClimateSystemPresenter::NeededFlowTexts(int sort) const {
    const int u = shown_;
    double q = 0;
    switch (v_.Bv_Systemval(u)) {
    case 1:
    case 2:
    case 3: q = NeededFlow(u); break;
    case 4: q = std::max(v_.Bv_HygienFlow(u, 1), v_.Bv_HygienFlow(u, 2)); break;
    case 5: return {"0", "0"};
    default: return {};
    }
    const std::string base = Decimals(q, 5, s_.decimalSign);
    return {base, sort == 0 ? base : FlowShownText(sort, q)};
}

std::string ClimateSystemPresenter::CoolingPowerText(const ClimateEditorValues& v, double highestOutdoor,
                                                  double neededFlow) const {
    const int u = shown_;
    const auto supply = number(v.invalue[1]);
    const auto recovery = number(v.invalue[5]);
    const auto highest = number(tvarde_[u][kHighestDay]);
    if (!supply || !recovery) return "0";
    // What cold recovery from the exhaust air takes off the rise.
    double r = 0;
    if (v.coolingChoices.coldRecovery && highest) r = (highestOutdoor - *highest) * *recovery / 100;
    if (r <= 0) r = 0;
    double d = (highestOutdoor - *supply - r) * 1.3;
    if (d <= 0) d = 0;
    const double flow = v.autoFlowShown && v.autoFlow ? neededFlow : 0;
    const long w = std::lround(flow / 1000 * d * kAirHeat);
    return std::to_string(w);
}

AktivNattKylaRecord ClimateSystemPresenter::NightCoolingRecord() const {
    const NightCoolingSettings& n = v_.AktivNattKyla;
    AktivNattKylaRecord r;
    r.IndoorTempStartSet = n.IndoorTempStartSet;
    r.IndoorTempStart = n.IndoorTempStart;
    r.IndoorTempMinSet = n.IndoorTempMinSet;
    r.IndoorTempMin = n.IndoorTempMin;
    r.MinInAirTemp = n.MinInAirTemp;
    r.MinInAirTempSet = n.MinInAirTempSet;
    r.MaxInAirTemp = n.MaxInAirTemp;
    r.MaxInAirTempSet = n.MaxInAirTempSet;
    r.MinTempUte = n.MinTempUte;
    r.MaxTempUte = n.MaxTempUte;
    r.UseCoolingset = n.UseCoolingset;
    r.Lowtempaction = n.Lowtempaction;
    return r;
}

void ClimateSystemPresenter::StoreNightCooling(const AktivNattKylaRecord& r) {
    NightCoolingSettings& n = v_.AktivNattKyla;
    n.IndoorTempStartSet = r.IndoorTempStartSet;
    n.IndoorTempStart = r.IndoorTempStart;
    n.IndoorTempMinSet = r.IndoorTempMinSet;
    n.IndoorTempMin = r.IndoorTempMin;
    n.MinInAirTemp = r.MinInAirTemp;
    n.MinInAirTempSet = r.MinInAirTempSet;
    n.MaxInAirTemp = r.MaxInAirTemp;
    n.MaxInAirTempSet = r.MaxInAirTempSet;
    n.MinTempUte = r.MinTempUte;
    n.MaxTempUte = r.MaxTempUte;
    n.UseCoolingset = r.UseCoolingset;
    n.Lowtempaction = r.Lowtempaction;
}

ClimateSystemLimits ClimateSystemPresenter::NightCoolingLimits(const ClimateEditorValues& values) const {
    const int u = shown_;
    auto value = [this](const std::string& t, float fallback) {
        const auto n = number(t);
        return n ? static_cast<float>(*n) : fallback;
    };
    ClimateSystemLimits l;
    l.Lv_MinTillatenTemp = value(tvarde_[u][kLowestDay], v_.Lv_MinTillatenTemp(u, 1));
    l.Lv_MaxTillatenTemp = value(tvarde_[u][kHighestDay], v_.Lv_MaxTillatenTemp(u, 1));
    l.Bv_SupplyAirTemp_low = value(values.invalue[1], v_.Bv_SupplyAirTemp_low(u));
    l.Bv_SupplyAirTemp_high = value(values.invalue[3], v_.Bv_SupplyAirTemp_high(u));
    return l;
}

float ClimateSystemPresenter::LeakageFactor(float leaking, float leaking20) {
    if (std::fabs(leaking) <= 0.01f) return 0;
    return static_cast<float>((double(leaking20) / leaking - 1) / std::sqrt(20.0) * 100);
}

void ClimateSystemPresenter::CommitPerType(VentilationState& to, const VentilationState& from, int u,
                                        InputChange& change) {
    ForEachPerType(to, from, u, u, [&](auto& a, const auto& b) { change.SetIfChanged(a, b); });
}

bool ClimateSystemPresenter::Commit() {
    // Both user-day types are checked before anything is written.
    for (int u = 1; u <= 2; ++u)
        if (auxBad_[u]) return notANumber(auxText_[u]), false;
    // The checks' repairs (a supply-air temperature lowered) go into the
    // draft: the copy stored is taken after them.
    for (int u = 1; u <= 2; ++u)
        if (!CheckIndoorTemperatures(u)) return false;
    VentilationState next = v_;
    for (int u = 1; u <= 2; ++u)
        if (!storeTemperatures(u, next)) return false;
    InputChange change;
    change.SetIfChanged(project_.HVACDAY, next.HVACDAY);
    change.SetIfChanged(project_.AktivNattKyla, next.AktivNattKyla);
    for (int u = 1; u <= 2; ++u) {
        ForEachPerType(project_, next, u, u, [&](auto& a, const auto& b) { change.SetIfChanged(a, b); });
        // The ventilation-system overview's settings of the type.
        change.SetIfChanged(project_.HvacPerUserDay(u), next.HvacPerUserDay(u));
    }
    if (s_.solarLoad) change.SetIfChanged(*s_.solarLoad, solar_);
    const bool natural = next.Bv_Systemval(1) == 5 || next.Bv_Systemval(2) == 5;
    if (natural) {
        change.SetIfChanged(building_.Bv_Leaking, leaking_);
        change.SetIfChanged(building_.Bv_Leaking2, leaking20_);
    }
    if (change.changed || natural)
        change.SetIfChanged(building_.Bv_Leakfakt, LeakageFactor(building_.Bv_Leaking, building_.Bv_Leaking2));
    if (change.changed) {
        // The design flow of each type by its flow choice, only after a real
        // change.
        for (int u = 1; u <= 2; ++u) {
            if (project_.Bv_SupplyAirFlow_Max(u) == 0) project_.Bv_SupplyAirFlow_Max(u) = 0.01f;
            const int kind = project_.Bv_Systemval(u);
            if (kind >= 3 && kind <= 5) {
                project_.Bl_UserFlowSel(u) = 1;
                project_.Bv_SupplyAirFlow_Dim(u) = std::max(project_.Bv_HygienFlow(u, 1), project_.Bv_HygienFlow(u, 2));
                continue;
            }
            switch (project_.Bl_UserFlowSel(u)) {
                case 1:
                    project_.Bv_SupplyAirFlow_Dim(u) = project_.Bv_SupplyAirFlow_Max(u);
                    break;
                case 0:
                    project_.Bv_SupplyAirFlow_Dim(u) =
                        std::min(project_.Bv_SupplyAirFlow_Dim(u), project_.Bv_SupplyAirFlow_Max(u));
                    break;
                case -1:
                    break;  // the calculated flow stands
                default:
                    if (s_.ui)
                        s_.ui->message(text(1194,
                                            "Okänt val av dimensionerande luftflöde; "
                                            "flödet ändras inte."),
                                       "Modul: Vivede Vivadidi", MessageIcon::Question);
            }
        }
        s_.hooks.changed("Klimathållningssystem");
    }
    s_.hooks.calculate();
    return true;
}

}  // namespace kd7
