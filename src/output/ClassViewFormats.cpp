/*
 * Turns result numbers into the cell texts and rows of the per-class views, and a typed outdoor
 * temperature into a class index. A class is half a degree, so the index is twice the temperature.
 * AirTableClassOf refuses what lies outside the tables, while AirTableOf clamps its arguments
 * before it reads the run; the functions keep no state between calls.
 */
#include "output/ClassViewFormats.h"

#include "simulation/project/RunState.h"

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

std::string HotWaterCellText(double value) {
    char buf[48];
    // The shortest plain text of the value.
    std::snprintf(buf, sizeof buf, "%.15g", value);
    // The sign and the decimal point count too: 12.34 stays as it is, -12.34 has six characters
    // and becomes "-12".
    if (std::string(buf).size() <= 5) return buf;
    const double a = std::fabs(value);
    if (a < 1)
        std::snprintf(buf, sizeof buf, "%.2f", value);
    else if (a < 10)
        std::snprintf(buf, sizeof buf, "%.1f", value);
    else if (a < 1000)
        std::snprintf(buf, sizeof buf, "%.0f", value);
    else {
        // "0.0E00": one decimal, a signed exponent of at least two digits.
        int e = static_cast<int>(std::floor(std::log10(a)));
        double m = value / std::pow(10.0, e);
        // Rounding to one decimal can carry the mantissa to 10: 996000 gives 9.96, which would
        // print as "10.0E05", so it becomes 0.996 with exponent 6 and prints "1.0E06".
        if (std::fabs(std::round(std::fabs(m) * 10) / 10) >= 10) {
            m /= 10;
            ++e;
        }
        std::snprintf(buf, sizeof buf, "%.1fE%02d", m, e);
    }
    return buf;
}

std::optional<int> AirTableClassOf(const std::string& typed) {
    std::string s = typed;
    for (char& c : s)
        if (c == ',') c = '.';
    const char* begin = s.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return std::nullopt;
    // "2,25" gives 4.5 and so class 4; "2,75" gives 5.5 and class 6.
    const double t = std::nearbyint(2 * v);  // the default rounding: halves to even
    if (t < -100 || t > 100) return std::nullopt;
    return static_cast<int>(t);
}

std::array<AirTableRow, 11> AirTableOf(const RunState& run, int userDay, int cls, const Texts& texts) {
    const int u = std::clamp(userDay, 1, 2);
    const int t = std::clamp(cls, -100, 100);
    std::array<AirTableRow, 11> rows;
    rows[0] = {TextOrDefault(texts, 13438, "Flöde"), "[l/s,m²]", run.Bv_FlowByClass(u, 1, t), run.Bv_FlowByClass(u, 2, t)};
    using Table = decltype(run.InAirTemp_1);
    const std::pair<const char*, const Table*> temps[10] = {
        {"InAirTemp_1(", &run.InAirTemp_1},         {"InAirTemp_2(", &run.InAirTemp_2},
        {"InAirTemp_3(", &run.InAirTemp_3},         {"InAirTemp_4(", &run.InAirTemp_4},
        {"InAirTemp_Room(", &run.InAirTemp_Room},   {"ReturnTemp_Room(", &run.ReturnTemp_Room},
        {"ReturnTemp_0(", &run.ReturnTemp_0},       {"ReturnTemp_1(", &run.ReturnTemp_1},
        {"ReturnTemp_2(", &run.ReturnTemp_2},       {"ReturnTemp_3(", &run.ReturnTemp_3}};
    // Rows 1 and 2 of each temperature table hold the day and the night mean.
    for (std::size_t i = 0; i < 10; ++i)
        rows[i + 1] = {temps[i].first, "[°C]", (*temps[i].second)(u, 1, t), (*temps[i].second)(u, 2, t)};
    return rows;
}

}  // namespace kd7
