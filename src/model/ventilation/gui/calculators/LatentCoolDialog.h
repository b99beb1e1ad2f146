#pragma once
// The latent cooling need dialog without a window (`LatentCool`, "Latent
// kylbehov"): the climate's condensation state (`Fuktkompensering`, the
// dialog's `Kondensering`) as standard 0.3, humid 0.7 or an own value. OK
// writes the climate object; the main window then marks the project changed
// and recalculates.
#include "base/Texts.h"

#include <optional>
#include <string>

namespace kd7 {

class UserDialogs;

class LatentCoolDialog {
public:
    LatentCoolDialog(float stored, char decimalSign = '.');

    int OptionD = 0;           // 0 standard (0.3), 1 humid (0.7), 2 own value
    std::string OptionDvalue;  // the own value

    // The value OK stores; nothing (after a message naming the text) when
    // the own value is no number or lies outside 0..1. An empty own value is 0.
    std::optional<float> Value(UserDialogs* ui, const Texts& text = {}) const;
};

}  // namespace kd7
