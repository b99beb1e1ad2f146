#pragma once
// Helpers of the result window's bar charts (the chart colour of a 32-bit
// RGB value, `Colorit`, is results/charts/ChartColour.h): the font of a size (`SetFontT`), the series
// appearance of the energy and power bars (`DrawDiagram`'s pattern table)
// and the bars' row labels. The bar-figure table is results/charts/BarCharts.h.
#include "platform/DrawingSurface.h"
#include "results/charts/ChartColour.h"  // Colorit

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct ResultViewSettings;
struct StoredResultSets;
class TextTable;

// Above 7 points the program's bold font ("MS Sans Serif"), else its small
// font ("Small fonts"), not bold.
struct FontChoice {
    bool small = false;
    bool bold = false;
    double size = 0;
};
FontChoice SetFontT(double size);

// The look of one bar series: brush 1 solid, 2 pattern; pattern number;
// colours as 32-bit RGB values (red in the low byte). `set` false: the
// series keeps the chart's own look.
struct SeriesStyle {
    bool set = false;
    int brush = 0, pattern = 0;
    Colour patternColour = 0, fill = 0;
};
// Series 1..7 (index 0 unused) of the seven-column (`sevenColumns`) or
// three-column bars, black on white when `blackWhite`; the last series only
// when `showLast`.
std::array<SeriesStyle, 8> SeriesPatterns(bool sevenColumns, bool blackWhite, bool showLast);

// The category labels of `count` bars: a bar without a name, and a single
// bar, carry no label.
std::vector<std::string> BarRowLabels(const std::vector<std::string>& names, int count);

}  // namespace kd7
