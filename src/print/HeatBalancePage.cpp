#include "print/HeatBalancePage.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Page units of a point of the layout (the engine takes its arguments by reference).
double PX(Printing& e, double x) {
    float v = static_cast<float>(x);
    return e.PageX(v);
}
double PY(Printing& e, double y) {
    float v = static_cast<float>(y);
    return e.PageY(v);
}

void Text(Printing& e, const std::string& text, float x, float y, float width, float size, bool bold) {
    PrintCell c{text, "", x, y, width, 0.5f, size, bold, false, 1, 0};
    e.PrintTextAt(c);
}

// A swatch of 0.4 cm: the colour, a black outline, and for a hatched item
// five black diagonals across it, the two hatches running opposite ways.
void Swatch(Printing& e, const HeatBalanceItem& item, float x, float y) {
    constexpr float side = 0.4f;
    DrawingSurface& s = e.Output();
    const double a = PX(e, x), b = PY(e, y), c = PX(e, x + side), d = PY(e, y + side);
    s.fillBox(a, b, c, d, ColourOf(item.colour));
    s.setForeColour(0);
    s.box(a, b, c, d);
    if (item.swatch == BalanceFill::Solid) return;
    // Lines from x to x + side across the full height, x = −side … +side in
    // steps of side / 2, clipped to the square.
    for (int i = -2; i <= 2; ++i) {
        double x1 = i * side / 2.0, x2 = x1 + side, y1 = 0, y2 = side;
        if (x1 < 0) {
            y1 = -x1;
            x1 = 0;
        }
        if (x2 > side) {
            y2 = side - (x2 - side);
            x2 = side;
        }
        if (y2 <= y1) continue;
        // Up: rising to the right on paper (y grows down the page).
        const bool up = item.swatch == BalanceFill::Up;
        const double py1 = up ? y + side - y1 : y + y1, py2 = up ? y + side - y2 : y + y2;
        s.line(PX(e, x + x1), PY(e, py1), PX(e, x + x2), PY(e, py2));
    }
}

}  // namespace

void PrintHeatBalance(Printing& e, const HeatBalanceTable& t, BalancePageLayout layout, const BalanceChartImage& chart,
                      const PageFormSources& src, const Texts& texts) {
    Blankett(e, TextOrDefault(texts, 18252, "Värmebalans"), 1, std::string(), 0, src);
    const bool months = layout == BalancePageLayout::Months;
    // The chart: 9000 × 6000 twips at (2, 5), the monthly one at (2, 4.5).
    if (chart) {
        const float x = 2.0f, y = months ? 4.5f : 5.0f, width = 9000.0f / 567, height = 6000.0f / 567;
        const int w = static_cast<int>(std::lround(width / 2.54 * 150)), h = static_cast<int>(std::lround(height / 2.54 * 150));
        const std::optional<ChartImage> img = chart(w, h);
        if (img && img->width > 0 && img->height > 0 &&
            img->pixels.size() == static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height))
            e.Output().image(PX(e, x), PY(e, y), PX(e, x + width), PY(e, y + height), img->width, img->height,
                             img->pixels);
    }
    auto valueX = [&](std::size_t c) {
        return months ? 5.0f + 1.01f * static_cast<float>(c + 1) : 10.0f + 2.0f * static_cast<float>(c);
    };
    const float valueWidth = months ? 1.0f : 2.0f;
    const float labelX = months ? 2.0f : 4.0f, swatchX = months ? 1.5f : 3.0f, unitX = months ? 18.0f : 16.0f;
    constexpr float top = 16.5f;
    const float size = months ? 7.0f : 10.0f;
    // Half a centimetre a row while the rows fit above the page's foot (at
    // 28 cm); a longer table closes up, as at half a centimetre its last
    // rows fell past the page's end and were printed over each other and
    // over the foot.
    constexpr float lastRowAt = 27.4f;
    const float step = t.rows.empty() ? 0.5f : std::min(0.5f, (lastRowAt - top) / static_cast<float>(t.rows.size()));
    for (std::size_t c = 0; c < t.headings.size(); ++c) Text(e, t.headings[c], valueX(c), top, valueWidth, 10, true);
    const auto items = HeatBalanceItems();
    for (std::size_t k = 0; k < t.rows.size(); ++k) {
        const HeatBalanceRow& row = t.rows[k];
        const float y = top + static_cast<float>(k + 1) * step;
        if (!row.total()) Swatch(e, items[static_cast<std::size_t>(row.item)], swatchX, y);
        Text(e, row.label, labelX, y, valueX(0) - labelX - 0.1f, size, row.total());
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            Text(e, row.cells[c], valueX(c), y, valueWidth, size, row.total());
        Text(e, t.unit, unitX, y, 2.0f, size, row.total());
    }
}

}  // namespace kd7
