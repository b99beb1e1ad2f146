#pragma once
// The airing-percentages window without a window ("Fönstervädring", form
// `extrem`): for the user-day type shown, day and night, the increase of the
// infiltration at three outdoor-temperature bands and the shares of
// machines, persons and lighting switched off above 25 °C indoors. OK checks
// every box before it stores anything and reports a change only when a
// value differs.
#include "base/Texts.h"
#include "model/ventilation/VentilationState.h"

#include <array>
#include <functional>
#include <string>

namespace kd7 {

class UserDialogs;

class AiringPercentDialog {
public:
    static constexpr int kRows = 6;
    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;
    };

    AiringPercentDialog(const VentilationState& stored, int userDay, Services s);

    std::array<std::string, kRows> Day, Night;  // `vard`(r), `varn`(r)

    int userDay() const { return u_; }
    // The help button's text.
    std::string Help() const { return T(1117); }
    // OK: a text that is no number is told with text 9602, a percentage of
    // -100 or less with text 1118; then nothing is stored. Otherwise the
    // twelve values go into `into`; true when one of them changed. An empty
    // box counts as 0.
    bool Commit(VentilationState& into, bool& refused) const;

private:
    std::string T(int n) const;
    int u_;
    Services s_;
};

}  // namespace kd7
