/*
 * Holds the dialog's state in f and applies the rules that tie a flag to its temperature: a set
 * flag normally shows the climate system's value and locks the field, and a cleared one opens the
 * field and starts again from the record. The record is only read until Ok, which is why a rule
 * can go back to the stored value. f must hold the current box contents before a rule or Ok runs,
 * since they compare and store what is in it.
 */
#include "model/ventilation/gui/system/ActiveNightCoolingPresenter.h"

namespace kd7 {

ActiveNightCoolingPresenter::ActiveNightCoolingPresenter(AktivNattKylaRecord& record, ClimateSystemLimits limits,
                                                   UserDialogs& ui, kd7::Texts text,
                                                   EditorCommitHooks hooks)
    : record_(record), limits_(limits), ui_(ui), text_(std::move(text)), hooks_(std::move(hooks)) {
    const AktivNattKylaRecord& r = record_;
    f.IndoorTempStart = r.IndoorTempStart;
    StartModeClicked(r.IndoorTempStartSet < 0 || r.IndoorTempStartSet > 5 ? 0 : r.IndoorTempStartSet);
    // The fields start from the stored values; the flag rules then take the
    // climate system's where a flag is set.
    f.MinInAirTemp = r.MinInAirTemp;
    f.MaxInAirTemp = r.MaxInAirTemp;
    // The stored float is rounded to the nearest whole number: 0.9 becomes 1 and counts as on, 0.3
    // becomes 0 and counts as off. It is set before the flag rules because MinInAirTempSetReleased
    // reads it.
    f.UseCoolingset = static_cast<int>(r.UseCoolingset + (r.UseCoolingset < 0 ? -0.5f : 0.5f)) != 0;
    IndoorTempMinSetReleased(r.IndoorTempMinSet == 1);
    MinInAirTempSetReleased(r.MinInAirTempSet == 1);
    MaxInAirTempSetReleased(r.MaxInAirTempSet == 1);
    f.MinTempUte = r.MinTempUte;
    f.MaxTempUte = r.MaxTempUte;
    UseCoolingsetReleased(f.UseCoolingset);
    f.Lowtempaction = r.Lowtempaction == 1 ? 1 : 0;
}

void ActiveNightCoolingPresenter::say(int n) { ui_.message(text_ ? text_(n) : std::to_string(n)); }

void ActiveNightCoolingPresenter::StartModeClicked(int mode) {
    f.startMode = mode;
    f.startEnabled = mode == 5;
    // Modes 0 to 2 carry no temperature and hold -999. Modes 3 and 4 show a climate-system limit,
    // and mode 5 brings back the stored value, not one typed before the mode was changed.
    if (mode <= 2) f.IndoorTempStart = -999;
    else if (mode == 3) f.IndoorTempStart = limits_.Lv_MinTillatenTemp;
    else if (mode == 4) f.IndoorTempStart = limits_.Lv_MaxTillatenTemp;
    else f.IndoorTempStart = record_.IndoorTempStart;
}

void ActiveNightCoolingPresenter::IndoorTempMinSetReleased(bool checked) {
    f.IndoorTempMinSet = checked;
    f.IndoorTempMin = checked ? limits_.Lv_MinTillatenTemp : record_.IndoorTempMin;
    f.minEnabled = !checked;
}

void ActiveNightCoolingPresenter::MaxInAirTempSetReleased(bool checked) {
    f.MaxInAirTempSet = checked;
    if (checked) {
        // The highest value may not go below the lowest one in use. With a lowest of 21 and a
        // system value of 20 the choice is refused: the flag clears, and the field opens and shows
        // 21.
        if (f.MinInAirTemp > limits_.Bv_SupplyAirTemp_high) {
            say(23);
            f.MaxInAirTemp = f.MinInAirTemp;
            f.MaxInAirTempSet = false;
            f.maxInAirEnabled = true;
        } else {
            f.MaxInAirTemp = limits_.Bv_SupplyAirTemp_high;
            f.maxInAirEnabled = false;
        }
        return;
    }
    // A record that followed the climate system holds -999; taking the larger of the two then
    // shows the lowest value instead, 16 for example.
    f.MaxInAirTemp = f.MinInAirTemp > record_.MaxInAirTemp ? f.MinInAirTemp : record_.MaxInAirTemp;
    f.maxInAirEnabled = true;
}

void ActiveNightCoolingPresenter::MinInAirTempSetReleased(bool checked) {
    f.MinInAirTempSet = checked;
    if (checked) {
        if (f.MinInAirTemp < limits_.Bv_SupplyAirTemp_low && f.UseCoolingset) {
            say(26);
            f.MinInAirTemp = f.MaxInAirTemp;
            f.MinInAirTempSet = false;
            f.minInAirEnabled = true;
        } else {
            f.MinInAirTemp = limits_.Bv_SupplyAirTemp_low;
            f.minInAirEnabled = false;
        }
        return;
    }
    f.MinInAirTemp = f.MaxInAirTemp < record_.MinInAirTemp ? f.MaxInAirTemp : record_.MinInAirTemp;
    f.minInAirEnabled = true;
}

void ActiveNightCoolingPresenter::UseCoolingsetReleased(bool checked) { f.UseCoolingset = checked; }

void ActiveNightCoolingPresenter::MaxInAirTempLeft() {
    // In the Left rules the field just left gives way and its partner stays: a highest of 15 typed
    // against a lowest of 16 becomes 16.
    if (f.MinInAirTemp > f.MaxInAirTemp) {
        f.MaxInAirTemp = f.MinInAirTemp;
        say(22);
    }
}
void ActiveNightCoolingPresenter::MinInAirTempLeft() {
    if (f.MinInAirTemp > f.MaxInAirTemp) {
        f.MinInAirTemp = f.MaxInAirTemp;
        say(25);
    }
}
void ActiveNightCoolingPresenter::MaxTempUteLeft() {
    if (f.MinTempUte > f.MaxTempUte) {
        f.MaxTempUte = f.MinTempUte;
        say(24);
    }
}
void ActiveNightCoolingPresenter::MinTempUteLeft() {
    if (f.MinTempUte > f.MaxTempUte) {
        f.MinTempUte = f.MaxTempUte;
        say(27);
    }
}

ActiveNightCoolingPresenter::End ActiveNightCoolingPresenter::LowerEnd() const {
    if (f.MinTempUte < f.MinInAirTemp) return End::Less;
    return f.MinTempUte == f.MinInAirTemp ? End::Equal : End::Greater;
}

ActiveNightCoolingPresenter::End ActiveNightCoolingPresenter::UpperEnd() const {
    // Equal limits count as Less here, so 20 against 20 gives the same answer as 19 against 20.
    return f.MaxTempUte > f.MaxInAirTemp ? End::Greater : End::Less;
}

bool ActiveNightCoolingPresenter::Ok(const std::string& notNumbers) {
    if (!notNumbers.empty()) {
        ui_.message((text_ ? text_(8474) : std::string()) + notNumbers);
        return false;
    }
    InputChange c;
    AktivNattKylaRecord& r = record_;
    c.SetIfChanged(r.IndoorTempStartSet, f.startMode);
    // A value that follows the climate system is stored as -999, not as the number shown, so the
    // record keeps the choice and not a copy of the limit: mode 3 showing 20 stores 3 and -999.
    c.SetIfChanged(r.IndoorTempStart, f.startMode == 5 ? f.IndoorTempStart : -999.0f);
    c.SetIfChanged(r.IndoorTempMinSet, f.IndoorTempMinSet ? 1 : 0);
    c.SetIfChanged(r.IndoorTempMin, f.IndoorTempMinSet ? -999.0f : f.IndoorTempMin);
    c.SetIfChanged(r.MinInAirTempSet, f.MinInAirTempSet ? 1 : 0);
    c.SetIfChanged(r.MinInAirTemp, f.MinInAirTempSet ? -999.0f : f.MinInAirTemp);
    c.SetIfChanged(r.MaxInAirTempSet, f.MaxInAirTempSet ? 1 : 0);
    c.SetIfChanged(r.MaxInAirTemp, f.MaxInAirTempSet ? -999.0f : f.MaxInAirTemp);
    c.SetIfChanged(r.MinTempUte, f.MinTempUte);
    c.SetIfChanged(r.MaxTempUte, f.MaxTempUte);
    // Switching the chiller on or off at night changes the results too.
    c.SetIfChanged(r.UseCoolingset, f.UseCoolingset ? 1.0f : 0.0f);
    c.SetIfChanged(r.Lowtempaction, f.Lowtempaction == 1 ? 1 : 0);
    if (c.changed) hooks_.changed("Aktiv nattkyla");
    // The calculate hook runs on each accepted OK, even when no value changed.
    hooks_.calculate();
    return true;
}

}  // namespace kd7
