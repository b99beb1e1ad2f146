#include "model/ventilation/gui/calculators/LatentCoolDialog.h"

#include "base/FormatPattern.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"
#include "platform/UserDialogs.h"

namespace kd7 {

LatentCoolDialog::LatentCoolDialog(float stored, char decimalSign) {
    if (stored == 0.3f) {
        OptionD = 0;
    } else if (stored == 0.7f) {
        OptionD = 1;
    } else {
        OptionD = 2;
        OptionDvalue = GeneralText(stored, decimalSign);
    }
}

std::optional<float> LatentCoolDialog::Value(UserDialogs* ui, const Texts& text) const {
    if (OptionD == 0) return 0.3f;
    if (OptionD == 1) return 0.7f;
    const auto n = PressureTestNumber(OptionDvalue);
    if (!n) {
        if (ui)
            ui->message("\"" + OptionDvalue + "\" " + TextOrDefault(text, 17005, "är inget tal."),
                        TextOrDefault(text, 6191, "Latent kylbehov"), MessageIcon::Warning);
        return std::nullopt;
    }
    // The cooling coil takes the state as a share and would work with the
    // nearer end of 0..1 instead: the typed figure is refused, not changed.
    if (*n < 0 || *n > 1) {
        if (ui)
            ui->message(TextWith(text, 21040, "Kondenseringstillståndet är en andel mellan 0 och 1; %1 ligger utanför.",
                                 {OptionDvalue}),
                        TextOrDefault(text, 6191, "Latent kylbehov"), MessageIcon::Warning);
        return std::nullopt;
    }
    return static_cast<float>(*n);
}

}  // namespace kd7
