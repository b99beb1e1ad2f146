#pragma once
// Brings a system-value form in line with the working copy after it changed
// under the form (a system template read): which system option is selected
// and which are offered, the cooling and heating boxes, the set-point row
// and the temperature texts. This is the older form's set of controls
// (`V_VAL_I`); the system-values dialog fills its own fields itself
// (SystemFormView). Qt-free: the form applies the result.
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

class UserDialogs;

struct SystemFormControls {
    int selected = 0;                        // the option of the system type
    std::array<bool, 6> optionEnabled{true, true, true, true, true, true};
    bool noSystemOffered = false;            // option 0 shown
    std::array<bool, 11> helpEnabled{true, true, true, true, true, true, true, true, true, true, true};
    bool coolOn = false, coolEnabled = true, heatOn = false;
    bool setpointOn = false;                 // the set-point row shown
    bool highestShown = false;               // `tvarde`(1)
    bool workModeShown = true;               // "Ändra Parametrar i systemet"
    bool airingShown = false;                // "Fönstervädring" of exhaust air and natural draught
    std::string lowestText, highestText, setpointText, auxCoolingText;
    // The cooling-on memories of both user-day types (index 1, 2).
    std::array<int, 3> coolOnMemory{};
};

// `noSystemChoice` is the program's setting, turned on when the project's
// workday has no system; `auxCooling` is the workday's extra cooling, set to
// 100 W/m² when a form without a system asks for cooling without any.
SystemFormControls SetSystemFormControls(const VentilationState& draft, const VentilationState& project,
                                         float& auxCooling, bool& noSystemChoice, UserDialogs* ui,
                                         const kd7::Texts& text);

}  // namespace kd7
