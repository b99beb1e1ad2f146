/*
 * Computes an average U-value from four groups of typed rows and formats it for display. The
 * figures stay strings in rows and pass through number at each calculation, so nothing is cached.
 * um builds on surfaceArea, and umText and areaText write the two with the caller's decimal sign.
 */
#include "model/envelope/gui/bridges/AverageUValue.h"

#include "base/NumericInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace kd7 {

// Text that ValDot refuses with an exception counts as 0, as does an infinite or undefined result.
// Negative figures pass through.
double AverageUValue::number(const std::string& t) {
    try {
        const double v = Global::ValDot(t);
        return std::isfinite(v) ? v : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void AverageUValue::add(Tab t, std::string name) {
    // Ordered by Tab, which indexes it. Point rows leave the third figure empty, as um multiplies
    // just two for them.
    static const char* names[] = {"Ny areaköldbrygga", "Ny yta", "Ny linjär köldbrygga", "Ny punktköldbrygga"};
    if (name.empty()) name = names[t];
    rows[t].push_back({std::move(name), {"1", "0", t == Point ? "" : "0"}});
}

void AverageUValue::remove(Tab t, int row) {
    auto& r = rows[t];
    if (row >= 0 && row < static_cast<int>(r.size())) r.erase(r.begin() + row);
}

double AverageUValue::surfaceArea() const {
    double a = 0;
    for (const Row& r : rows[Surfaces]) a += number(r.value[0]) * number(r.value[2]);
    return a;
}

// Example: 100 m² of surface at 0.2 gives ua 20 and mean 0.2. An area bridge of 5 m² at 1.2 adds 5
// · (1.2 − 0.2) = 5, two linear bridges of 10 m at 0.1 add 2, and four points at 0.5 add 2. The
// result is 29 / 100 = 0.29.
std::optional<double> AverageUValue::um() const {
    const double area = surfaceArea();
    if (!(area > 1e-9)) return std::nullopt;
    double ua = 0;
    for (const Row& r : rows[Surfaces]) ua += number(r.value[0]) * number(r.value[1]) * number(r.value[2]);
    // An area bridge replaces its area of the surfaces at their mean U.
    const double meanU = ua / area;
    double bridgeArea = 0;
    for (const Row& r : rows[AreaBridges]) {
        const double a = number(r.value[0]) * number(r.value[2]);
        bridgeArea += a;
        ua += a * (number(r.value[1]) - meanU);
    }
    // Equal areas pass: bridges may replace the surfaces entirely, but not more.
    if (bridgeArea > area) return std::nullopt;
    for (const Row& r : rows[Linear]) ua += number(r.value[0]) * number(r.value[1]) * number(r.value[2]);
    for (const Row& r : rows[Point]) ua += number(r.value[0]) * number(r.value[1]);
    return ua / area;
}

std::string AverageUValue::areaText(char decimalSign) const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", surfaceArea());
    // Trailing zeros go first, then a bare point: 12.50 becomes 12.5 and 100.00 becomes 100.
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    std::replace(s.begin(), s.end(), '.', decimalSign);
    return s;
}

const char* AverageUValue::DefinitionHtml() {
    return "<p><b>Um = (&Sigma; U<sub>i</sub>&middot;A<sub>i</sub> + &Sigma; l<sub>k</sub>&middot;&psi;<sub>k</sub> + "
           "&Sigma; &chi;<sub>j</sub>) / A<sub>om</sub></b></p>"
           "<p>U<sub>i</sub> värmegenomgångskoefficient för byggnadsdel i [W/m²·K]</p>"
           "<p>A<sub>i</sub> area för byggnadsdel i mot uppvärmd inneluft [m²]; för fönster, dörrar, portar och dylikt "
           "räknas area med karmyttermått</p>"
           "<p>&psi;<sub>k</sub> värmegenomgångskoefficient för linjär köldbrygga k [W/m·K]</p>"
           "<p>l<sub>k</sub> längd mot uppvärmd inneluft av den linjära köldbryggan k [m]</p>"
           "<p>&chi;<sub>j</sub> värmegenomgångskoefficient för punktformig köldbrygga j [W/K]</p>"
           "<p>A<sub>om</sub> sammanlagd area för omslutande byggnadsdelars ytor mot uppvärmd inneluft [m²]. Med "
           "omslutande byggnadsdelar avses de byggnadsdelar som avgränsar uppvärmda delar av bostäder eller lokaler "
           "mot det fria, mot mark eller mot delvis uppvärmda utrymmen.</p>";
}

std::string AverageUValue::DefinitionHtml(const Texts& text) {
    // The language holds the definition after its opening tags: a text that
    // opens with "<" is taken for a missing one.
    static constexpr std::string_view open = "<p><b>";
    const std::string builtIn = DefinitionHtml();
    // The built-in text loses the six characters of open, which are put back in front of either
    // text.
    return std::string(open) + TextOrDefault(text, 16228, builtIn.substr(open.size()));
}

std::string AverageUValue::umText(char decimalSign) const {
    const auto v = um();
    if (!v) return "–";
    char buf[48];
    // Zeros are kept here: 0.29 with a decimal comma reads 0,290.
    std::snprintf(buf, sizeof buf, "%.3f", *v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', decimalSign);
    return s;
}

}  // namespace kd7
