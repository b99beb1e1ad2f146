#pragma once
// The design heating power window without a window ("Beräkning av
// dimensionerande effekt"): the controls as values, the recalculation that
// fills a DesignPowerData record and hands it to the calculation, and the
// two ways out, lock (OK) and unlock ("Låt KD7 beräkna dim.värmeeffekt").
// It works on a copy of the project's design-power settings; opening and
// recalculating only read, and only lock and unlock produce settings to store.
#include "base/Texts.h"
#include "model/supply/SupplyState.h"
#include "results/balance/DesignPowerData.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class UserDialogs;

// The window's controls. Pairs are day (0) and night (1); the building's
// outdoor temperature has a second row (2, 3) for the lowest one-hour
// temperature, which always holds the same numbers as the first.
struct DesignPowerControls {
    bool I_Temp_Kd = true;
    std::string I_Temp;
    bool UA_Kd = true;
    std::string UA;
    bool DiffDay = true;
    bool Sort = false;     // powers for the whole building in kW
    bool Temptyp = true;   // static outdoor temperature
    int DUT = 0;           // 0 the program's, 1 own, 2 own lowest one-hour
    std::array<std::string, 4> TempDUT_Eg;
    // Slab, ventilation, internal, sun, heat-recovery rise, fan heat.
    std::array<bool, 6> FreeEff_EGS{};
    bool FreeEff = false;  // the own gain counts
    std::array<std::string, 2> FreeEff_Eg;
    int EUT = 0;           // 0 the program's, 1 own
    std::array<std::string, 2> TempEUT_Eg;
};

class DesignPowerDialog {
public:
    struct Sources {
        float programIndoorTemp = 20;  // the lowest allowed indoor temperature of the user-day type
        float programUA = 0;           // kW/°C
        float floorArea = 0;           // Bv_Totalyta, m²
        // Completes the record from the last run (DesignPower).
        std::function<void(DesignPowerData&)> compute;
        UserDialogs* ui = nullptr;
        kd7::Texts text;
        char decimalSign = '.';  // the program's, for the figures and boxes the window shows
    };

    DesignPowerDialog(const DesignPowerRecord& stored, Sources src);

    DesignPowerControls& controls() { return c_; }
    const DesignPowerControls& controls() const { return c_; }
    const DesignPowerData& result() const { return data_; }
    char decimalSign() const { return sign(); }

    // The column a period reads: its own with separate day and night values, else the night's.
    int Column(int p) const { return c_.DiffDay ? p : 1; }

    // Refills the record from the controls and recalculates; false (and a
    // message) when a number box does not hold a number.
    bool Calc();

    // What the user typed: each of these keeps the rules of the boxes.
    void TypedIndoorTemp(const std::string& t);
    void TypedUA(const std::string& t);
    void TypedOwnDUT(int box, const std::string& t);
    void TypedOwnEUT(int box, const std::string& t);
    void TypedOwnGain(int box, const std::string& t);
    void SetIndoorAuto(bool on);
    void SetUAAuto(bool on);
    void SetDUT(int i);
    // Converts the own gains to the other unit; refused with a message when
    // the floor area is 0 (nothing changes then).
    bool SetSort(bool whole);

    // OK: the settings with the powers of the shown calculation locked;
    // nothing when a box is unreadable or the whole-building figures cannot
    // be converted (the user was told).
    std::optional<DesignPowerRecord> Lock();
    // Back to the powers the program calculates: the choices and the lock as
    // a new project has them, the own values kept.
    DesignPowerRecord Unlock() const;

    // The help button k ("?", `hlp`(0..12)): its language text 5299 + k, text
    // 302 for any other k; empty when the language has neither.
    std::string HelpText(int k) const;
    void Help(int k) const;

    // The number a box holds, "," read as "."; nothing when it holds other characters.
    static std::optional<double> Number(const std::string& text);
    static std::string Format(double v, int decimals);
    // Format in the program's decimal sign, as the window shows it.
    std::string Shown(double v, int decimals) const;

private:
    char sign() const { return src_.decimalSign ? src_.decimalSign : '.'; }
    // The box text of a stored value: the fewest digits that read back as it.
    std::string Short(float v) const;
    bool ReadAll(DesignPowerData& d);
    void Tell(int n, const std::string& fallback, const std::string& after = {}) const;
    // Stores x, in the unit the whole-building flag names, in both units.
    void GiveData(DesignPowerRecord::PeriodUnit& a, int p, float x, bool whole) const;

    DesignPowerRecord stored_;
    Sources src_;
    DesignPowerControls c_;
    DesignPowerData data_{};
};

}  // namespace kd7
