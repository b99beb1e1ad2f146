#pragma once
// The active-night-cooling dialog ("Parametrar Aktiv Nattkyla") without its
// window: the settings record, the dialog's fields as numbers with their
// check boxes and enabled states, the rules that keep them consistent, and
// OK. The window reads its boxes into `f` before calling a rule and shows `f`
// afterwards.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "platform/UserDialogs.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kd7 {

// The project's active-night-cooling settings, one set for the project. A
// temperature whose flag (or start mode) selects the climate system's value
// holds -999.
struct AktivNattKylaRecord {
    std::int16_t IndoorTempStartSet = 0;  // 0..5
    float IndoorTempStart = -999;
    std::int16_t IndoorTempMinSet = 1;
    float IndoorTempMin = -999;
    float MinInAirTemp = -999;
    std::int16_t MinInAirTempSet = 1;
    float MaxInAirTemp = -999;
    std::int16_t MaxInAirTempSet = 1;
    float MinTempUte = 10;
    float MaxTempUte = 25;
    float UseCoolingset = 0;
    std::int16_t Lowtempaction = 0;  // 0 hygiene flow, 1 radiators
};

// The climate system's values of the edited user-day type.
struct ClimateSystemLimits {
    float Lv_MinTillatenTemp = 20;  // (USERDAY_I, 1)
    float Lv_MaxTillatenTemp = 24;
    float Bv_SupplyAirTemp_low = 16;
    float Bv_SupplyAirTemp_high = 20;
};

class ActiveNightCoolingPresenter {
public:
    struct Fields {
        int startMode = 0;
        float IndoorTempStart = -999;
        bool startEnabled = false;
        bool IndoorTempMinSet = true;
        float IndoorTempMin = -999;
        bool minEnabled = false;
        bool MinInAirTempSet = true;
        float MinInAirTemp = -999;
        bool minInAirEnabled = false;
        bool MaxInAirTempSet = true;
        float MaxInAirTemp = -999;
        bool maxInAirEnabled = false;
        float MinTempUte = 0;
        float MaxTempUte = 0;
        bool UseCoolingset = false;
        int Lowtempaction = 0;
    };
    // How the outdoor limit stands against the supply-air limit at each end
    // of the diagram.
    enum class End { Less, Equal, Greater };

    ActiveNightCoolingPresenter(AktivNattKylaRecord& record, ClimateSystemLimits limits, UserDialogs& ui,
                             kd7::Texts text, EditorCommitHooks hooks);

    Fields f;

    // Rules, as the dialog's load and the mouse releases run them.
    void StartModeClicked(int mode);
    void IndoorTempMinSetReleased(bool checked);
    void MaxInAirTempSetReleased(bool checked);
    void MinInAirTempSetReleased(bool checked);
    void UseCoolingsetReleased(bool checked);
    // Leaving a field keeps each lowest value at or below its highest.
    void MaxInAirTempLeft();
    void MinInAirTempLeft();
    void MaxTempUteLeft();
    void MinTempUteLeft();

    End LowerEnd() const;
    End UpperEnd() const;

    // Stores the record and tells whether it changed; `notNumbers` names the
    // temperature fields whose text is no number: nothing is stored then and
    // false is returned.
    bool Ok(const std::string& notNumbers = {});

private:
    void say(int n);
    AktivNattKylaRecord& record_;
    ClimateSystemLimits limits_;
    UserDialogs& ui_;
    kd7::Texts text_;
    EditorCommitHooks hooks_;
};

}  // namespace kd7
