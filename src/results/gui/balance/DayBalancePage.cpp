/*
 * Prints one page from top to bottom: the page form, the chart, the headline, the column heads and
 * the rows. Positions and widths are in centimetres. A chart that is missing or unusable is left
 * out and the table keeps its place, since its position is fixed.
 */
#include "results/gui/balance/DayBalancePage.h"

#include "print/Printing.h"

#include <cmath>

namespace kd7 {

namespace {

void Text(Printing& e, const std::string& text, float x, float y, float width, float size, bool bold) {
    PrintCell c{text, "", x, y, width, 0.5f, size, bold, false, 1, 0};
    e.PrintTextAt(c);
}

}  // namespace

void PrintDayBalance(Printing& e, const std::string& title, const HeatBalanceByClass::Table& t,
                     const std::vector<std::pair<int, std::string>>& rows, const BalanceChartImage& chart,
                     const PageFormSources& src) {
    Blankett(e, title, 1, std::string(), 0, src);
    // The chart: 9000 × 6000 twips at (2, 5), as on the year's balance page.
    if (chart) {
        constexpr float x = 2.0f, y = 5.0f, width = 9000.0f / 567, height = 6000.0f / 567;
        // 567 twips make a centimetre, so the chart is 15.87 cm wide; at 150 pixels per inch that
        // asks for 937 by 625 pixels.
        const int w = static_cast<int>(std::lround(width / 2.54 * 150));
        const int h = static_cast<int>(std::lround(height / 2.54 * 150));
        const std::optional<ChartImage> img = chart(w, h);
        // The pixel count must match the stated size before the picture is handed on.
        if (img && img->width > 0 && img->height > 0 &&
            img->pixels.size() == static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height)) {
            float x2 = x + width, y2 = y + height, x1 = x, y1 = y;
            e.Output().image(e.PageX(x1), e.PageY(y1), e.PageX(x2), e.PageY(y2), img->width, img->height,
                             img->pixels);
        }
    }
    constexpr float top = 16.5f, labelX = 2.0f;
    Text(e, t.headline, labelX, top - 0.6f, 16, 10, true);
    for (std::size_t c = 0; c < t.heads.size(); ++c)
        Text(e, t.heads[c], 10.0f + 2.0f * static_cast<float>(c), top, 2, 10, true);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [r, label] = rows[i];
        // The first row stands at 17.0 cm, the third at 18.0.
        const float y = top + static_cast<float>(i + 1) / 2.0f;
        // Starting at 2 cm, the caption ends at 9.9, just short of the first figures.
        Text(e, label, labelX, y, 7.9f, 10, false);
        for (std::size_t c = 0; c < 3; ++c)
            Text(e, t.cells[static_cast<std::size_t>(r)][c], 10.0f + 2.0f * static_cast<float>(c), y, 2, 10, false);
    }
}

}  // namespace kd7
