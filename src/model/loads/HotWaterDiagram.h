#pragma once
// The data of one diagram of the detailed hot-water editor, ready for the
// window to draw: the vertical scale with its grid and labels, the curves
// as coloured segments and the legend. Every diagram shares the frame
// x = outdoor temperature -60..60 °C with grid lines at -50..50, white
// background, the summer (pink) and winter (cyan) limits as wide vertical
// lines, and the x-axis title "Utetemp[°C]". Colours are 0xBBGGRR.
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct HotWaterDiagram {
    struct Segment {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::uint32_t colour = 0;
        int width = 1;
    };
    struct Label {
        double y = 0;
        std::string text;
    };
    // A legend entry: a dot and the text at (x, y), and when `levelLine`
    // is set a line in the colour from (-50, a) to (WinterTemp, a), on to
    // (SummerTemp, b) and to (50, b).
    struct LegendEntry {
        std::string text;
        std::uint32_t colour = 0;
        double x = 30, y = 0;
        bool levelLine = false;
        double a = 0, b = 0;
    };

    bool drawn = false;    // false: nothing to draw (the picture keeps what it had)
    bool visible = true;   // false: the picture is hidden
    double yBottom = 0;    // vertical user scale
    double yTop = 0;
    double top = 0;        // top of the plot; grid and labels run from 0 to it
    double minorStep = 0;  // light grey grid lines
    double labelStep = 0;  // grey labelled grid lines
    std::vector<Label> labels;  // labels left of the axis at their grid lines
    std::string yTitle;
    std::string xTitle = "Utetemp[°C]";
    double summerTemp = 0;
    double winterTemp = 0;
    std::vector<Segment> segments;
    std::vector<LegendEntry> legend;
};

inline constexpr std::uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kBlack = 0;
inline constexpr std::uint32_t kYellow = 0x00FFFF, kDarkRed = 0x000080, kNavy = 0x800000;
inline constexpr std::uint32_t kPink = 0xC0C0FF, kCyan = 0xFFFF00;
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0, kGrey = 0x808080, kWhite = 0xFFFFFF;

}  // namespace kd7
