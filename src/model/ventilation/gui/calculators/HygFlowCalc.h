#pragma once
// The hygienic-flow calculator without a window (`HygFlowCalcForm`,
// "Beräkna hygirnflöden"): the rule chosen last, its four result lines
// (working days: day and night in winter and summer) and the two winter
// flows that "Lägg in flöden som hygirnflöden" hands to the system editor's
// hygiene boxes. It writes nothing into the project itself. Its texts come
// from the language look-up (Swedish without one), its figures carry the
// program's decimal sign.
#include "base/Texts.h"
#include "model/loads/LoadState.h"
#include "model/ventilation/HygienicFlow.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

class HygFlowCalc {
public:
    HygFlowCalc(const LoadState& loads, double floorArea, char decimalSign = '.', Texts text = {});

    // The rules' captions, in the order of `SelOption`.
    std::array<std::string, kHygienicRules> OptionCaptions() const;
    int option() const { return option_; }
    // Computes the table by rule `option` and rewrites the lines.
    void SelOption(int option);
    const std::array<std::string, 4>& ResText() const { return lines_; }
    // The texts for the hygiene day and night boxes (unit l/s m²): the
    // working-day winter flows of the rule chosen last, "–" without a floor area.
    std::string DayFlowText() const;
    std::string NightFlowText() const;
    const std::optional<HygienicFlows>& flows() const { return flows_; }

private:
    std::string F(double v) const;
    RoomTypePersons rooms() const;
    const LoadState& loads_;
    double area_;
    char decimalSign_;
    Texts text_;
    int option_ = 2;
    std::optional<HygienicFlows> flows_;
    std::array<std::string, 4> lines_;
};

}  // namespace kd7
