/*
 * Turns a grid of stacked values into a chart plan, has the caller's chart function render it to
 * pixels and puts the picture on the page. The numbers of the value axis are not part of the
 * picture but page text, set from the same plan the picture was drawn from. Both print functions
 * end in PlaceDiagram; only one of them draws the page form first.
 */
#include "print/BarDiagramPage.h"

#include "base/FormatPattern.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// The result window's series colours (detailed layout: seven series).
constexpr Colour kColours[] = {0xFF8080, 0x60D0FF, 0x80FFFF, 0xA0A0A0, 0xFF80C0, 0x8080FF, 0xFFC080};

constexpr double kTwipsPerCm = 567;

}  // namespace

// The axis takes in zero, and its ends are whole multiples of the step. For -3 to 37 the span is
// 40 and a tenth of it 4, so the step is 5 and the axis runs from -5 to 40.
void RoundValueAxis(double low, double high, double& min, double& max, double& step) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    const double span = high - low;
    // Written as a negation so that NaN also ends here; an empty or all-zero grid gets an axis
    // from 0 to 1.
    if (!(span > 0) || !std::isfinite(span)) {
        min = 0;
        max = 1;
        step = 0.1;
        return;
    }
    const double raw = span / 10;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    step = power;
    // The small tolerance keeps rounding noise in the logarithm or the division from pushing an
    // exact fit up to the next step.
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw * (1 - 1e-12)) {
            step = m * power;
            break;
        }
    min = std::floor(low / step) * step;
    max = std::ceil(high / step) * step;
    if (max <= min) max = min + step;
}

PageChartPlan BarDiagramPlan(const ChartGrid& g) {
    PageChartPlan plan;
    plan.type = PageChartPlan::Type::StackedBars;
    plan.legend = true;
    plan.valueTitle = g.heading;
    plan.barNames = g.barNames;
    const bool detailed = g.seriesLabels.size() == 7;
    // The legend names the series that have a segment, each in its own colour.
    const std::vector<std::size_t> kept = DrawnSeries(g);
    for (std::size_t s : kept) {
        plan.seriesNames.push_back(g.seriesLabels[s]);
        // Indexed by the series' own number, not its place among the kept ones, so a use keeps its
        // colour when another drops out.
        plan.colours.push_back(kColours[detailed ? s : (s == 0 ? 1 : s == 1 ? 5 : 6)]);
    }
    double high = 0, low = 0;
    for (const auto& row : g.values) {
        std::vector<double> bar;
        double up = 0, down = 0;
        for (std::size_t s : kept) {
            // A row shorter than the series list counts as zero there, so each bar has one value
            // per legend entry.
            const double v = s < row.size() ? row[s] : 0.0;
            bar.push_back(v);
            (v >= 0 ? up : down) += v;
        }
        // Positive and negative parts stack apart: 5, -2 and 3 reach up to 8 and down to -2.
        high = std::max(high, up);
        low = std::min(low, down);
        plan.values.push_back(std::move(bar));
    }
    RoundValueAxis(low, high, plan.valueMin, plan.valueMax, plan.valueStep);
    return plan;
}

namespace {

// The diagram's picture at (x, y), `width` × `height` cm, with the value
// axis' numbers written as page text beside their grid lines.
void PlaceDiagram(Printing& e, const ChartGrid& grid, float x, float y, float width, float height,
                  const ChartImages& charts) {
    if (!charts || !(width > 0) || !(height > 0)) return;
    // Centimetres to pixels at 150 per inch: a width of 17.7 cm gives 1045.
    const int w = static_cast<int>(std::lround(width / 2.54 * 150)), h = static_cast<int>(std::lround(height / 2.54 * 150));
    PageChartPlan plan = BarDiagramPlan(grid);
    // Left, top, right and bottom as fractions of the picture. The labels below are placed from
    // the same fractions, so they follow a change here.
    plan.plotArea = {0.13, 0.04, 0.98, 0.70};
    // The value axis' title is its unit, written as page text above the
    // numbers: turned in the picture's narrow margin it would not fit.
    const std::string heading = plan.valueTitle;
    plan.valueTitle.clear();
    const std::optional<ChartImage> img = charts(plan, w, h);
    if (!img || img->width <= 0 || img->height <= 0 ||
        img->pixels.size() != static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height))
        return;
    float x1 = x, y1 = y, x2 = x1 + width, y2 = y1 + height;
    const float a = e.PageX(x1), b = e.PageY(y1), c = e.PageX(x2), d = e.PageY(y2);
    e.Output().image(a, b, c, d, img->width, img->height, img->pixels);
    const auto& area = plan.plotArea;
    const double span = plan.valueMax - plan.valueMin;
    if (!(span > 0) || !(plan.valueStep > 0)) return;
    const double labelStep = plan.valueStep;  // a grid line a step
    // Just enough decimals for the step: 0.05 gives two, 5 none. The subtracted 1e-9 keeps 0.1 at
    // one decimal despite rounding.
    const int decimals = labelStep >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(labelStep) - 1e-9));
    const std::string pattern = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    const float top = y + static_cast<float>(area[1]) * height;
    const float plotHeight = static_cast<float>(area[3] - area[1]) * height;
    const float column = static_cast<float>(area[0]) * width;
    {
        // Takes the bracketed part, so "Energi [kWh]" prints as "[kWh]"; a heading without
        // brackets prints whole.
        const std::size_t open = heading.find('['), close = heading.rfind(']');
        const std::string unit =
            open != std::string::npos && close != std::string::npos && close > open ? heading.substr(open, close - open + 1) : heading;
        PrintCell title{unit, "", x, top - 0.7f, width / 2, 0.45f, 8, false, false, 1, 0};
        e.PrintTextAt(title);
    }
    // Each value is computed from the axis start, so errors don't add up, and the tolerance keeps
    // the topmost label. The bound of 60 caps the loop.
    for (int i = 0; i <= 60; ++i) {
        const double v = plan.valueMin + i * labelStep;
        if (v > plan.valueMax + labelStep * 1e-9) break;
        // Page y grows downwards: the highest value lies at the top of the plot area, the lowest
        // at its foot.
        const float at = top + plotHeight * static_cast<float>((plan.valueMax - v) / span);
        PrintCell label{FormatPattern(std::abs(v) < labelStep * 1e-9 ? 0.0 : v, pattern, e.DecimalSign()), "",
                        x, at - 0.2f, column, 0.4f, 7, false, false, 1, 0};
        e.PrintTextAt(label);
    }
}

constexpr float kDiagramWidth = static_cast<float>(10035 / kTwipsPerCm);

}  // namespace

void PrintBarDiagram(Printing& e, const ChartGrid& grid, const std::string& title, float y, const ChartImages& charts,
                     const PageFormSources& src) {
    Blankett(e, title, 1, std::string(), 0, src);
    PlaceDiagram(e, grid, 1.6f, y + 2.0f, kDiagramWidth, static_cast<float>(9000 / kTwipsPerCm), charts);
}

void PrintPrimEnergyDiagram(Printing& e, const ChartGrid& grid, float y, const ChartImages& charts, float bottom) {
    // The height is what remains above `bottom`; with y at or below it nothing is drawn.
    PlaceDiagram(e, grid, 1.6f, y, kDiagramWidth, bottom - y, charts);
}

}  // namespace kd7
