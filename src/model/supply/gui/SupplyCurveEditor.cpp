/*
 * Holds one circuit's temperature curve as a working copy between the settings and the panel. Open
 * copies the points and flags in, NrTyped, Scroll and ValueTyped change the copy, and Ok checks
 * the order of the outdoor temperatures before it writes anything back. The circuit chosen in Open
 * decides which group of fields is read and written, and circuit 2 carries the single hot-water
 * temperature, stored by WaterOk. MakeSystemPrintout gathers both circuits for the page and takes
 * end points from an editor that has one of them open.
 */
#include "model/supply/gui/SupplyCurveEditor.h"

#include "base/NumericInput.h"
#include "editors/FieldText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kd7 {

namespace {

// Decimal comma and decimal point both work: "4,5" and "4.5" each give 4.5. Infinite and
// not-a-number results count as no number, so they never reach the curve.
std::optional<double> Number(const std::string& text) {
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::LocaleNumber(t, ".", "");
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

// `Global.NumValue`: no number reads as 0.
double NumValue(const std::string& text) { return Number(text).value_or(0.0); }

}  // namespace

void SupplyCurveEditor::Open(const Primärenergi& set, int circuit) {
    circuit_ = std::clamp(circuit, 0, 2);
    message.clear();
    if (circuit_ == 2) {
        // The fewest digits that read back as the stored temperature, so an
        // OK on the box as shown stores it unchanged.
        water = FieldText(set.FrWaterFram, decimalSign);
        return;
    }
    const bool rad = circuit_ == 0;
    heading = rad ? "Fram/Retur temperaturer radiatorkrets" : "Fram/Retur temperaturer Ventilationskrets";
    returShow = (rad ? set.FrRadCurvReturShow : set.FrVentCurvReturShow) != 0;
    // The stored count is limited to -1..256 because the loop below uses it as an index into the
    // curve, whose points run over that range.
    const int count = std::clamp<int>(rad ? set.FrRadCurvFrBryt : set.FrVentCurvFrBryt, -1, kMaxBreakPoints);
    nrText = std::to_string(count);
    // Exactly this circuit's points; higher points keep what was there.
    for (int p = -1; p <= count; ++p)
        for (int v = 1; v <= 3; ++v) curve(v, p) = rad ? set.FrRadCurv(v, p) : set.FrVentCurv(v, p);
    lowConst = (rad ? set.FrRadCurvLowConst : set.FrVentCurvLowConst) != 0;
    highConst = (rad ? set.FrRadCurvHighConst : set.FrVentCurvHighConst) != 0;
    // Derives n, the row and scroll bar visibility and the scroll position from the count just
    // loaded, so a newly opened curve starts at break point 1.
    NrTyped(nrText);
}

void SupplyCurveEditor::NrTyped(const std::string& text) {
    // Text that is no number counts as 0 break points, and a fraction goes to the nearest whole
    // number, so "2,7" gives 3.
    const double v = std::nearbyint(NumValue(text));
    if (v > kMaxBreakPoints) {
        message = TextOrDefault(texts, 13401, "Högst 256 brytpunkter.");
        // A refused count leaves n alone and puts its figure back in the text.
        nrText = std::to_string(n);
        return;
    }
    message.clear();
    nrText = text;
    // Both limits are applied while the value is still a double, so a huge entry is dealt with
    // before the conversion to int.
    n = static_cast<int>(std::max(v, -1.0));
    rowVisible = n >= 0;
    scrollVisible = n > 1;
    scrollPos = 1;
}

// The upper limit is at least 1, which keeps the clamp range valid when n is 0 or -1.
void SupplyCurveEditor::Scroll(int v) { scrollPos = std::clamp(v, 1, std::max(n, 1)); }

void SupplyCurveEditor::ValueTyped(int row, int value, const std::string& text) {
    if (row < 0 || row > 2 || value < 1 || value > 3) return;
    // Row 1 writes to the break point in view: with scrollPos 3 it changes point 3.
    curve(value, point(row)) = static_cast<float>(NumValue(text));
}

std::vector<SupplyCurveEditor::ChartRow> SupplyCurveEditor::Chart() const {
    std::vector<ChartRow> rows;
    const ChartRow cold{curve(1, 0), curve(2, 0), curve(3, 0)}, warm{curve(1, -1), curve(2, -1), curve(3, -1)};
    // An end held constant gets an extra point 5 degrees further out with the same temperatures: a
    // cold end at -20 adds one at -25, which draws a level stretch.
    if (lowConst) rows.push_back({cold.outdoor - 5, cold.supply, cold.ret});
    rows.push_back(cold);
    for (int i = 1; i <= std::min(n, kMaxBreakPoints); ++i) rows.push_back({curve(1, i), curve(2, i), curve(3, i)});
    rows.push_back(warm);
    if (highConst) rows.push_back({warm.outdoor + 5, warm.supply, warm.ret});
    return rows;
}

// Walks the outdoor temperatures in the order 0, 1..n, -1. For example -20, -5, 0, 15 passes,
// while -20, 0, -5, 15 stops at the second break point.
bool SupplyCurveEditor::Ok(Primärenergi& set) {
    if (circuit_ == 2) return true;
    // The temperatures as typed: 4.4 followed by 4.1 is out of order.
    float previous = curve(1, 0);
    for (int i = 1; i <= std::min(n, kMaxBreakPoints); ++i) {
        if (previous > curve(1, i)) {
            message = TextOrDefault(texts, 13402, "Temperaturer är ej i ordning");
            return false;
        }
        previous = curve(1, i);
    }
    if (previous > curve(1, -1)) {
        message = TextOrDefault(texts, 13402, "Temperaturer är ej i ordning");
        return false;
    }
    message.clear();
    const bool rad = circuit_ == 0;
    (rad ? set.FrRadCurvReturShow : set.FrVentCurvReturShow) = returShow ? 1 : 0;
    (rad ? set.FrRadCurvFrBryt : set.FrVentCurvFrBryt) = static_cast<std::int16_t>(n);
    // Starts at the warm end, -1, and stops at n, so points above n in the set keep their values.
    for (int p = -1; p <= n; ++p)
        for (int v = 1; v <= 3; ++v) (rad ? set.FrRadCurv(v, p) : set.FrVentCurv(v, p)) = curve(v, p);
    (rad ? set.FrRadCurvLowConst : set.FrVentCurvLowConst) = lowConst ? 1 : 0;
    (rad ? set.FrRadCurvHighConst : set.FrVentCurvHighConst) = highConst ? 1 : 0;
    return true;
}

// A curve box turns unreadable text into 0, but here it is refused and both the set and the water
// text stay unchanged.
bool SupplyCurveEditor::WaterOk(Primärenergi& set, const std::string& text) {
    const std::optional<double> v = Number(text);
    if (!v) {
        message = TextWith(texts, 13403, "Framledningstemperaturen \"%1\" är inget tal.", {text});
        return false;
    }
    message.clear();
    set.FrWaterFram = static_cast<float>(*v);
    water = text;
    return true;
}

SystemPrintout MakeSystemPrintout(const Primärenergi& set, const SupplyCurveEditor* shown, const Texts& texts,
                                  char decimalSign) {
    SystemPrintout out;
    for (int b = 0; b < 2; ++b) {
        const bool rad = b == 0;
        SystemPrintout::Block& k = out.blocks[static_cast<std::size_t>(b)];
        k.heading = rad ? TextOrDefault(texts, 13354, "Fram/Retur temperaturer radiatorkrets")
                        : TextOrDefault(texts, 13355, "Fram/Retur temperaturer Ventilationskrets");
        k.breakPoints = rad ? set.FrRadCurvFrBryt : set.FrVentCurvFrBryt;
        k.returShow = (rad ? set.FrRadCurvReturShow : set.FrVentCurvReturShow) != 0;
        k.lowConst = (rad ? set.FrRadCurvLowConst : set.FrVentCurvLowConst) != 0;
        k.highConst = (rad ? set.FrRadCurvHighConst : set.FrVentCurvHighConst) != 0;
        auto value = [&](int v, int p) { return rad ? set.FrRadCurv(v, p) : set.FrVentCurv(v, p); };
        // With the hot-water circuit open, circuit() is 2 and matches neither block, so both
        // blocks come from the set.
        const bool open = shown != nullptr && shown->circuit() == b;
        auto end = [&](int p, const std::string& label) {
            SystemPrintout::Row r{label, value(1, p), value(2, p), value(3, p)};
            if (open) r = {label, shown->curve(1, p), shown->curve(2, p), shown->curve(3, p)};
            return r;
        };
        k.rows.push_back(end(0, TextOrDefault(texts, 13343, "Min utetemp [°C]")));
        // Only the rows are capped; breakPoints keeps the stored count. With 12 break points the
        // block states 12 and has 10 rows: two ends and eight points.
        const int n = std::clamp(k.breakPoints, 0, SystemPrintout::kRowsOnPage);
        for (int i = 1; i <= n; ++i)
            k.rows.push_back({TextOrDefault(texts, 13344, "Brytpunkt") + " " + std::to_string(i), value(1, i), value(2, i), value(3, i)});
        k.rows.push_back(end(-1, TextOrDefault(texts, 13345, "Max utetemp [°C]")));
    }
    out.water = set.FrWaterFram;
    out.decimalSign = decimalSign ? decimalSign : '.';
    return out;
}

}  // namespace kd7
