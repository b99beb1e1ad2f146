#pragma once
// The program's one spelling of a unit, in both languages, and the other
// spellings a window or a file must not show:
//   U-value                    W/m²·°C  (not W/m²K, W/m²,°C, W/m²°C, W/(m²·K), W/m2 °C, W/°C·m² …)
//   air flow per floor area    l/s,m²   (not l/s m², l/s·m², l/sm2, l/s,m2 …)
//   area, volume               m², m³   (not m2, m3: kWh/m2, m3/s, per m2 …)
// The regulation's own words "l/s per m²" are no unit spelling.
#include "base/UnitTexts.h"

#include <regex>
#include <string>
#include <vector>

namespace kd7::test {

struct UnitRule {
    const char* quantity;
    const char* spelling;
    std::regex other;  // the spellings the rule turns away
};

inline const std::vector<UnitRule>& UnitRules() {
    static const std::vector<UnitRule> rules = {
        {"U-value", kUValueUnit,
         std::regex(R"(W/m²(?: |,|·)?K|W/m²(?: |,)?°C|W/\(m²·?K\)|W/m2(?: |,|·)?(?:K|°C)|W/°C(?: |,|·)?m[²2])")},
        {"air flow per floor area", kAirFlowPerAreaUnit, std::regex(R"(l/s(?: |\.|·|/)?m²|l/s(?: |,|\.|·|/)?m2)")},
        {"area or volume", "m², m³", std::regex(R"((^|[^A-Za-z0-9_%])m[23]($|[^0-9A-Za-z]))")},
    };
    return rules;
}

// The first rule a text breaks, or null.
inline const UnitRule* BrokenUnitRule(const std::string& text) {
    for (const UnitRule& r : UnitRules())
        if (std::regex_search(text, r.other)) return &r;
    return nullptr;
}

}  // namespace kd7::test
