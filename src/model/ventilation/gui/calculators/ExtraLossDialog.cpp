/*
 * Turns the extra-loss settings of a `VentilationState` into editable texts and flags, and writes
 * them back. The constructor takes a snapshot, so edits stay in the dialog object until `Commit`
 * puts them into the state it is given.
 */
#include "model/ventilation/gui/calculators/ExtraLossDialog.h"

#include "base/FormatPattern.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"
#include "platform/UserDialogs.h"

namespace kd7 {

// A stored distribution other than 1 opens as 0: a 2 becomes 0, and `Commit` then stores 0 unless
// it was changed.
ExtraLossDialog::ExtraLossDialog(const VentilationState& v, char decimalSign)
    : Distrub(v.Ll_ExtraLossDistrib == 1 ? 1 : 0),
      DaySet(v.Ll_ExtraLossDaySplit != 0),
      WeekSet(v.Ll_ExtraLossWeekSplit != 0),
      Aktivated(v.Ll_ExtraLossOn != 0) {
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k)
            Forlost[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)] =
                GeneralText(v.Lv_ExtraLoss(0, k, f), decimalSign);
}

bool ExtraLossDialog::Commit(VentilationState& v, UserDialogs* ui, const Texts& text) const {
    // All sixteen numbers are parsed into this buffer before the first write to `v`. Writing
    // inside the parsing loop would leave a half-changed state when a later box fails.
    float values[4][4]{};
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k) {
            const std::string& t = Forlost[static_cast<std::size_t>(f)][static_cast<std::size_t>(k)];
            const auto n = PressureTestNumber(t);
            if (!n) {
                if (ui)
                    ui->message("\"" + t + "\" " + TextOrDefault(text, 17005, "är inget tal."),
                                TextOrDefault(text, 17160, "Extra energiåtgång"), MessageIcon::Warning);
                return false;
            }
            values[f][k] = static_cast<float>(*n);
        }
    for (int f = 0; f <= 3; ++f)
        for (int k = 0; k <= 3; ++k) v.Lv_ExtraLoss(0, k, f) = values[f][k];
    v.Ll_ExtraLossDistrib = static_cast<int16_t>(Distrub);
    v.Ll_ExtraLossDaySplit = DaySet ? 1 : 0;
    v.Ll_ExtraLossWeekSplit = WeekSet ? 1 : 0;
    v.Ll_ExtraLossOn = Aktivated ? 1 : 0;
    return true;
}

}  // namespace kd7
