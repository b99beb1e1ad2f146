#include "model/analysis/IndoorClimateSentences.h"

#include "model/analysis/TotalAnalysAtgardClass.h"

namespace kd7 {

std::vector<std::string> IndoorClimateSentences(int sub, const std::function<std::string(int)>& data,
                                                const std::string& place, const Texts& texts) {
    if (sub != 1 && sub != 2) return {};
    auto t = [&texts](int n, const char* swedish) { return TextOrDefault(texts, n, swedish); };
    // Read as the calculation reads the fields.
    const bool apart = NumValueH(data(7)) == 1;
    const std::string verb = sub == 1 ? t(12305, " ändras med ") : t(12310, " blir efter åtgärden ");
    const std::string subject[3] = {t(20873, "Den högsta tillåtna innetemperaturen "),
                                    t(20874, "Börvärdet för kyla inomhus "),
                                    t(20875, "Den lägsta tillåtna innetemperaturen ")};
    std::vector<std::string> lines;
    for (int r = 0; r < 3; ++r) {
        const std::string weekday = data(2 * r + 1), weekend = data(2 * r + 2);
        const double a = NumValueH(weekday), b = apart ? NumValueH(weekend) : a;
        // A change by nothing is no change; a set value is said even where it is 0.
        if (sub == 1 && a == 0 && b == 0) continue;
        const std::string amount =
            b != a ? TextWith(texts, 20876, "%1 °C på vardagar och %2 °C på helger", {weekday, weekend})
                   : weekday + " °C";
        lines.push_back(subject[r] + place + verb + amount);
    }
    if (lines.empty()) lines.push_back(t(12338, "Innetemperaturen ") + place + verb + "0 °C");
    return lines;
}

}  // namespace kd7
