#pragma once
// The supply-air humidity dialog without a window (`HumInAir`,
// "Fukthantering"): its six boxes as texts and the result lines. It needs a
// standard-year climate's joint table of temperature and moisture hours; a
// shown state outside that table is a message, not a reading. Stores nothing.
#include "base/Texts.h"
#include "model/ventilation/SupplyAirHumidity.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

class HumInAirPresenter {
public:
    // `hours` empty: the climate is no standard year. `text`: the lines' language.
    HumInAirPresenter(std::function<double(int t, int m)> hours, char decimalSign = '.', Texts text = {});

    std::string ReturnAirPortion = "0", SetPointTemp1 = "7", SetPointTemp2 = "12", InletAirTemp = "16",
                LookPointTemp = "25", LookPointFukt = "10";
    // Label4 (ratio), Label_2, Label_3, Label_4, Label7.
    std::array<std::string, 5> Lines;
    bool HasClimate() const { return static_cast<bool>(hours_); }

    // Reads the boxes (empty 0, either decimal sign) and rewrites the lines.
    void Calc();
    const std::optional<SupplyAirHumidityResult>& last() const { return last_; }

private:
    std::string F(double v, const char* p) const;
    std::function<double(int, int)> hours_;
    char decimalSign_;
    Texts text_;
    std::optional<SupplyAirHumidityResult> last_;
};

}  // namespace kd7
