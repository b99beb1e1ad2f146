/*
 * Holds the logic of the design-power dialog without any widgets: the boxes are texts and flags in
 * `c_`, and the last calculated figures are in `data_`. A typed value or changed choice updates
 * `c_` and calls `Calc`, which turns the boxes into input data through `ReadAll` and has
 * `src_.compute` fill in the results. `Lock` takes the same path but reports errors, and returns a
 * copy of the stored record with the choices and rounded figures in it. `Unlock` returns a copy
 * with the choices back at their defaults. `stored_` itself is not changed by either.
 */
#include "model/supply/gui/DesignPowerDialog.h"
#include "base/NumberFormats.h"
#include "editors/FieldText.h"

#include "base/NumericInput.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace kd7 {


// Accepts a decimal comma or point, so "20,5" gives 20.5. Text that does not come back as a double
// gives no value, which callers treat as unreadable.
std::optional<double> DesignPowerDialog::Number(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

std::string DesignPowerDialog::Format(double v, int decimals) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    // Drops the minus when nothing but zeros is left after rounding: -0.004 with two decimals
    // becomes "0.00", while -0.05 keeps its sign.
    if (s.starts_with("-") && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);  // no "-0.00"
    return s;
}

std::string DesignPowerDialog::Shown(double v, int decimals) const {
    std::string t = Format(v, decimals);
    std::replace(t.begin(), t.end(), '.', sign());
    return t;
}

std::string DesignPowerDialog::Short(float v) const { return FieldText(v, sign()); }

DesignPowerDialog::DesignPowerDialog(const DesignPowerRecord& stored, Sources src)
    : stored_(stored), src_(std::move(src)) {
    const DesignPowerRecord& s = stored_;
    // Picks which of the two stored unit variants fills the boxes: 1 for the whole building, 0 for
    // per floor area.
    const int u = s.WholeBuilding != 0 ? 1 : 0;
    c_.DiffDay = s.DayNightSeparate != 0;
    c_.Temptyp = s.StaticOutdoorTemp != 0;
    c_.Sort = u == 1;
    c_.I_Temp_Kd = s.IndoorTempAuto == 1;
    c_.I_Temp = FieldNumber(c_.I_Temp_Kd ? src_.programIndoorTemp : s.IndoorTemp, kTemperatureDecimals, sign());
    c_.UA_Kd = s.UAAuto == 1;
    c_.UA = c_.UA_Kd ? Shown(src_.programUA, 3) : Short(s.UAValue);
    c_.DUT = s.DUTChoice >= 0 && s.DUTChoice <= 2 ? s.DUTChoice : 0;
    // A choice never made counts the six program gains and rises, not the own gain.
    const int flags = s.GainFlags == 0 ? 126 : s.GainFlags;
    c_.FreeEff = (flags & 1) != 0;
    for (int i = 0; i < 6; ++i) c_.FreeEff_EGS[static_cast<std::size_t>(i)] = (flags >> (i + 1) & 1) != 0;
    c_.EUT = s.EUTChoice == 1 ? 1 : 0;
    for (int k = 0; k <= 1; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Boxes 0 and 1 form one row, 2 and 3 the other; both rows start with the same numbers.
        c_.TempDUT_Eg[i] = c_.TempDUT_Eg[i + 2] = Short(s.DUTOwn(k, u));
        c_.TempEUT_Eg[i] = Short(s.EUTOwn(k, u));
        c_.FreeEff_Eg[i] = Short(s.GainOwn(k, u));
    }
    // `Calc` stands first in the condition so that it runs whatever the choice is; the
    // temperatures read below come from the `data_` it fills.
    if (Calc() && c_.DUT == 0) {
        // With the program's temperature chosen, an own value starts from the
        // program's (the leakage part's), not from one set long ago.
        for (int k = 0; k <= 1; ++k) {
            const auto i = static_cast<std::size_t>(k);
            c_.TempDUT_Eg[i] = c_.TempDUT_Eg[i + 2] = Shown(data_.DesignTemp(Column(k) + 2), 1);
        }
        // Calculates again, since the box texts just replaced are part of the input.
        Calc();
    }
}

// Shows catalogue text n, or the fallback when the text is missing, empty or starts with '<'.
// `after` is appended unchanged, for instance the unreadable input.
void DesignPowerDialog::Tell(int n, const std::string& fallback, const std::string& after) const {
    if (!src_.ui) return;
    std::string t = src_.text ? src_.text(n) : std::string();
    if (t.empty() || t.front() == '<') t = fallback;
    src_.ui->message(t + after);
}

std::string DesignPowerDialog::HelpText(int k) const {
    // Help topics 0 to 12 map to texts 5299 to 5311; any other number uses text 302. A missing
    // text gives an empty string, and `Help` then shows nothing.
    const int n = k >= 0 && k <= 12 ? 5299 + k : 302;
    std::string t = src_.text ? src_.text(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string() : t;
}

void DesignPowerDialog::Help(int k) const {
    const std::string t = HelpText(k);
    if (src_.ui && !t.empty()) src_.ui->message(t, "KD7", MessageIcon::None);
}

// Turns the boxes into input data. An unreadable box counts as 0 so that reading can go on, and
// the first such text is the one reported. On false, `d` holds those zeros and must not be used.
bool DesignPowerDialog::ReadAll(DesignPowerData& d) {
    std::string bad;
    auto num = [&](const std::string& t) {
        const std::optional<double> v = Number(t);
        if (!v && bad.empty()) bad = t;
        return static_cast<float>(v.value_or(0));
    };
    d = DesignPowerData{};
    d.IndoorTempByProgram = c_.I_Temp_Kd ? 1 : 0;
    // A box still showing the stored temperature in tenths keeps it.
    d.IndoorTemp = c_.I_Temp_Kd                                                      ? src_.programIndoorTemp
                   : FieldUnchanged(c_.I_Temp, stored_.IndoorTemp, kTemperatureDecimals, sign()) ? stored_.IndoorTemp
                                                                                         : num(c_.I_Temp);
    d.UAByProgram = c_.UA_Kd ? 1 : 0;
    d.UA = c_.UA_Kd ? src_.programUA : num(c_.UA);
    // Marks the chosen alternative. `d` was reset above, so no mark from an earlier choice
    // remains.
    d.DUTChoice(c_.DUT) = -1;
    d.EUTChoice(c_.EUT) = -1;
    int options = c_.FreeEff ? 1 : 0;
    // The reverse of the constructor's unpacking: program gain i is bit i + 1, so i = 0 adds 2 and
    // i = 5 adds 64.
    for (int i = 0; i < 6; ++i) options += c_.FreeEff_EGS[static_cast<std::size_t>(i)] ? 2 << i : 0;
    d.GainOptions = static_cast<int16_t>(options);
    d.OwnGainOn = c_.FreeEff ? 1 : 0;
    for (int p = 0; p <= 1; ++p) {
        const auto k = static_cast<std::size_t>(Column(p));
        // Choice 2 reads the second row of boxes, the others the first. The own temperatures are
        // read even when the program's are chosen, so unreadable text there also fails; an own
        // gain is read only while it is switched on.
        d.OwnDUT(p) = num(c_.TempDUT_Eg[c_.DUT == 2 ? k + 2 : k]);
        d.OwnGain(p) = c_.FreeEff ? num(c_.FreeEff_Eg[k]) : 0.0f;
        d.OwnEUT(p) = num(c_.TempEUT_Eg[k]);
    }
    d.DayNightDiffer = c_.DiffDay ? 1 : 0;
    d.StaticTemp = c_.Temptyp ? 1 : 0;
    d.WholeBuilding = c_.Sort ? 1 : 0;
    if (!bad.empty()) {
        Tell(9602, "Talet kan inte läsas:", " " + bad);
        return false;
    }
    return true;
}

// Recalculates after a change. When a box is unreadable, `data_` keeps the last good figures.
bool DesignPowerDialog::Calc() {
    DesignPowerData d;
    // `ReadAll` reports through `src_.ui`, so taking the pointer out for the call silences it; it
    // is put back before any return.
    UserDialogs* ui = std::exchange(src_.ui, nullptr);  // while typing, an unreadable box only waits
    const bool ok = ReadAll(d);
    src_.ui = ui;
    if (!ok) return false;
    if (src_.compute) src_.compute(d);
    data_ = d;
    return true;
}

// Typing a value switches the program's temperature off, so `ReadAll` uses the box. `TypedUA` does
// the same for its box.
void DesignPowerDialog::TypedIndoorTemp(const std::string& t) {
    c_.I_Temp = t;
    c_.I_Temp_Kd = false;
    Calc();
}

void DesignPowerDialog::TypedUA(const std::string& t) {
    c_.UA = t;
    c_.UA_Kd = false;
    Calc();
}

void DesignPowerDialog::TypedOwnDUT(int box, const std::string& t) {
    auto& b = c_.TempDUT_Eg;
    if (box < 0 || box > 3) return;
    b[static_cast<std::size_t>(box)] = t;
    // The two rows hold the same numbers; one value serves both periods
    // when day and night are not told apart.
    if (box == 0) b[2] = t;
    if (box == 2) b[0] = t;
    if (box == 1) b[3] = t;
    if (box == 3) b[1] = t;
    // Box 1 or 3 sets the single value for both periods: typing "-12" in either puts it in all
    // four boxes.
    if (!c_.DiffDay && (box == 1 || box == 3)) b[0] = b[2] = t;
    if (!c_.DiffDay) b[0] = b[1];
    // Typing means an own temperature is wanted, so choice 0 moves to 1; choice 2 already uses own
    // values and stays.
    if (c_.DUT == 0) c_.DUT = 1;
    Calc();
}

void DesignPowerDialog::TypedOwnEUT(int box, const std::string& t) {
    if (box < 0 || box > 1) return;
    c_.TempEUT_Eg[static_cast<std::size_t>(box)] = t;
    // Without separate day and night, the box at index 1 decides for both.
    if (!c_.DiffDay) c_.TempEUT_Eg[0] = c_.TempEUT_Eg[1];
    c_.EUT = 1;
    Calc();
}

// Typing a gain does not switch the own gain on; `ReadAll` passes 0 until `FreeEff` is set.
void DesignPowerDialog::TypedOwnGain(int box, const std::string& t) {
    if (box < 0 || box > 1) return;
    c_.FreeEff_Eg[static_cast<std::size_t>(box)] = t;
    if (!c_.DiffDay) c_.FreeEff_Eg[0] = c_.FreeEff_Eg[1];
    Calc();
}

// Switching on replaces the text with the program's value. Switching off leaves that text as the
// start for an own one.
void DesignPowerDialog::SetIndoorAuto(bool on) {
    c_.I_Temp_Kd = on;
    if (on) c_.I_Temp = FieldNumber(src_.programIndoorTemp, kTemperatureDecimals, sign());
    Calc();
}

void DesignPowerDialog::SetUAAuto(bool on) {
    c_.UA_Kd = on;
    if (on) c_.UA = Shown(src_.programUA, 3);
    Calc();
}

void DesignPowerDialog::SetDUT(int i) {
    if (i < 0 || i > 2) return;
    c_.DUT = i;
    // `Temptyp` follows the choice: off for 2, on for 0 and 1.
    c_.Temptyp = i != 2;
    Calc();
}

// Changes the unit of the own gains and converts their texts. With an area of 200, 5 per floor
// area becomes 5 * 200 / 1000 = 1 for the whole building, and 1 / 200 * 1000 gives 5 back. Without
// a positive area it refuses and leaves unit and texts alone.
bool DesignPowerDialog::SetSort(bool whole) {
    if (whole == c_.Sort) return true;
    const double A = src_.floorArea;
    if (!(A > 0)) {
        Tell(9603, "Golvarean är 0; effekter för hela byggnaden kan inte räknas om.");
        return false;
    }
    for (std::string& t : c_.FreeEff_Eg) {
        const std::optional<double> x = Number(t);
        if (!x) continue;  // an unreadable box stays as typed
        t = Short(static_cast<float>(whole ? *x * A / 1000 : *x / A * 1000));
    }
    c_.Sort = whole;
    Calc();
    return true;
}

// Stores one power in both units, so the record can be read either way: index 1 is the whole
// building, index 0 per floor area. With an area of 200, a whole-building 3 is also stored as 15.
// `whole` needs a positive area, which `Lock` checks first.
void DesignPowerDialog::GiveData(DesignPowerRecord::PeriodUnit& a, int p, float x, bool whole) const {
    const float A = src_.floorArea;
    if (whole) {
        a(p, 1) = x;
        a(p, 0) = x / A * 1000;
    } else {
        a(p, 0) = x;
        a(p, 1) = A * x / 1000;
    }
}

// Checks everything before building the record, so a refusal returns nothing and leaves the stored
// record as it was.
std::optional<DesignPowerRecord> DesignPowerDialog::Lock() {
    DesignPowerData d;
    if (!ReadAll(d)) return std::nullopt;
    if (c_.Sort && !(src_.floorArea > 0)) {
        Tell(9603, "Golvarean är 0; effekter för hela byggnaden kan inte räknas om.");
        return std::nullopt;
    }
    if (src_.compute) src_.compute(d);
    data_ = d;
    for (int p = 0; p <= 1; ++p) {
        // A coil power this low is taken as the sign of an own ventilation temperature outside the
        // permitted range, not as a figure to lock.
        if (d.CoilPower(Column(p)) <= -900) {
            Tell(9604, "Egen dimensionerande utetemperatur för ventilationsluften måste ligga mellan -49,5 och 49,5 °C.");
            return std::nullopt;
        }
    }

    // Starts from the stored record, so fields not set below carry over.
    DesignPowerRecord s = stored_;
    s.IndoorTempAuto = c_.I_Temp_Kd ? 1 : 0;
    s.IndoorTemp = d.IndoorTemp;
    s.UAAuto = c_.UA_Kd ? 1 : 0;
    s.UAValue = d.UA;
    s.DayNightSeparate = c_.DiffDay ? 1 : 0;
    s.StaticOutdoorTemp = c_.Temptyp ? 1 : 0;
    s.WholeBuilding = c_.Sort ? 1 : 0;
    s.DUTChoice = static_cast<int16_t>(c_.DUT);
    s.EUTChoice = static_cast<int16_t>(c_.EUT);
    // Bit 8 tells an accepted choice in which nothing counts from one never made.
    s.GainFlags = static_cast<int16_t>(d.GainOptions | 256);
    const bool whole = c_.Sort;
    // The lock holds the figures the user saw: powers as shown with two
    // decimals, the program's ventilation-air temperature with one.
    auto seen = [](float v, int decimals) {
        const double f = decimals == 1 ? 10.0 : 100.0;
        return static_cast<float>(std::round(double(v) * f) / f);
    };
    for (int p = 0; p <= 1; ++p) {
        const int k = Column(p);
        // A temperature does not depend on the power unit, so both variants get the same number.
        s.DUTOwn(p, 0) = s.DUTOwn(p, 1) = d.OwnDUT(p);
        s.EUTOwn(p, 0) = s.EUTOwn(p, 1) = d.OwnEUT(p);
        // Read from the box and not from `d.OwnGain`, which is 0 while the own gain is off; a
        // typed number is thus kept even when it does not count.
        const auto own = Number(c_.FreeEff_Eg[static_cast<std::size_t>(k)]);
        GiveData(s.GainOwn, p, static_cast<float>(own.value_or(0)), whole);
        // The share of the coil power that the heat recovery's rise stands for.
        const float coil = seen(d.CoilPower(k), 2);
        const float eut = seen(d.EUTByProgram(k), 1);
        // With 8 as coil power, program temperature -20, coil inlet 0 and indoor temperature 20,
        // the rise is 20 of a span of 40, so the share is 8 * 20 / 40 = 4.
        const double rise = double(seen(d.CoilInletTemp(k), 2)) - eut;
        const double span = double(d.IndoorTemp) - eut;
        // Indoor temperature equal to the program's leaves no span to divide by; the share is then
        // 0.
        const float r = std::fabs(span) > 1e-20 ? static_cast<float>(coil * rise / span) : 0.0f;
        GiveData(s.LockedRecoveryPower, p, r, whole);
        GiveData(s.LockedRadiatorPower, p, seen(d.BuildingPower(k), 2), whole);
        GiveData(s.LockedCoilPower, p, coil, whole);
        // The building's heating power: transmission and leakage less the
        // slab, internal and solar gains (the ventilation gain is the coil's).
        const float building = seen(d.BuildingPower(k + 2), 2) - seen(d.GainGround(k), 2) -
                               seen(d.GainInternal(k), 2) - seen(d.GainSun(k), 2);
        // The parts are rounded before they are subtracted, so the locked sum agrees with the
        // figures shown: 10.00 - 0.50 - 1.20 - 0.80 gives 7.50.
        GiveData(s.LockedBuildingPower, p, building, whole);
    }
    s.Locked = 1;
    return s;
}

// Works from the stored record and not from the boxes, so edits in the dialog do not enter. The
// choices go back to the defaults of a new record, while own temperatures, own gains, the own UA
// value and the locked powers stay in it.
DesignPowerRecord DesignPowerDialog::Unlock() const {
    const DesignPowerRecord fresh{};
    DesignPowerRecord s = stored_;
    s.IndoorTempAuto = fresh.IndoorTempAuto;
    s.UAAuto = fresh.UAAuto;
    s.DayNightSeparate = fresh.DayNightSeparate;
    // The program's design outdoor temperature (choice 0) is the static one.
    s.StaticOutdoorTemp = 1;
    s.WholeBuilding = fresh.WholeBuilding;
    s.DUTChoice = fresh.DUTChoice;
    s.EUTChoice = fresh.EUTChoice;
    s.GainFlags = fresh.GainFlags;
    s.Locked = fresh.Locked;
    return s;
}

}  // namespace kd7
