#pragma once
// The opening-degree window without a window ("Öppningsgrad vid olika
// utomhustemperaturer"): the two indoor temperatures, the four opening
// degrees and the airing mode as texts, the caption of the second mode, and
// the OK that checks everything before it stores anything and reports a
// change only when a value differs.
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kd7 {

class UserDialogs;

class WindowAiringDialog {
public:
    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;
        float lowestAllowed = 20;  // the lowest allowed indoor temperature of the user-day type
    };

    WindowAiringDialog(const WindowAiring& stored, Services s);

    std::string TempHigh, TempLow;
    std::array<std::string, 4> Opening;  // day high, day low, night high, night low
    int Mode = 0;

    // The caption of the second mode: text 1161 with the low temperature
    // when it is above the lowest allowed, else text 1163.
    std::string ModeCaption() const;
    // OK: checks, then writes into `into`; true when a value changed. On a
    // refused text the user is told and `into` is left as it was.
    bool Commit(WindowAiring& into, bool& refused) const;
    // The opening degree of day part `part` (0 day, 1 night) over the indoor
    // temperature as the calculation takes it, for the window's sketch:
    // points (°C, degree) from 3 K below the low temperature to 3 K beyond
    // the ramp and the high temperature, a jump drawn upright. Empty while
    // a text is no number.
    std::vector<std::pair<double, double>> SketchPoints(int part) const;

private:
    std::string T(int n) const;
    Services s_;
};

}  // namespace kd7
