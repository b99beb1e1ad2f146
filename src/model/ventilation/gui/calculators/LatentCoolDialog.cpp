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
    return static_cast<float>(*n);
}

}  // namespace kd7
