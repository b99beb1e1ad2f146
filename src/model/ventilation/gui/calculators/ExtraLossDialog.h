#pragma once
// The extra energy losses dialog without a window (`LossisForm`, "Extra
// energiåtgång"): the sixteen loss boxes (absolute kWh/m² and relative %,
// for heating, cooling and hot water, day and night), the distribution, the
// day/night and workday/weekend switches and the activation; which boxes
// are shown and enabled; the OK that checks every box before it writes all
// sixteen (hidden ones too).
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"

#include <array>
#include <string>

namespace kd7 {

class UserDialogs;

class ExtraLossDialog {
public:
    ExtraLossDialog(const VentilationState& v, char decimalSign = '.');

    // Box (f, k) (f 0..3 the row kind, k 0..3 the column) edits Lv_ExtraLoss(0, k, f).
    std::array<std::array<std::string, 4>, 4> Forlost;
    int Distrub = 0;
    bool DaySet = false, WeekSet = false, Aktivated = false;

    // The inputs take typing only while the losses are activated.
    bool InputsEnabled() const { return Aktivated; }
    // Night columns (k 1 and 3) only with the day/night split.
    bool BoxShown(int k) const { return k % 2 == 0 || DaySet; }
    std::string Head(int i) const { return DaySet ? (i == 0 ? "Dag" : "Natt") : ""; }

    // False, with a message naming the text and nothing written, when a box
    // holds no number.
    bool Commit(VentilationState& v, UserDialogs* ui, const Texts& text = {}) const;
};

}  // namespace kd7
