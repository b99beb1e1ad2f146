#pragma once
// The four primitives every result diagram is drawn with: a line, a box
// outline, a horizontal text and a vertical text, given in diagram
// coordinates (x 0..100 across the plot, y in the diagram type's unit) and
// mapped onto the output of the context: the result picture's own scale
// (set by ScaleGraphPicture), or page centimetres for the preview and the
// printer, where the printer's points are fitted into the printable area.
#include "output/graphs/GraphOutput.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

namespace kd7 {

// The power diagrams grow upward, on the picture as on paper: power 0 lies
// this far down the result picture (whose y runs down from -200 to 1000), a
// power scale's top 670 units above it.
inline constexpr double kScreenPowerZero = 545;

class Diagram {
public:
    Diagram(DrawingSurface& surface, GraphContext& context) : s_(surface), c_(context) {}

    DrawingSurface& surface() { return s_; }
    GraphContext& context() { return c_; }

    // A line in the colour, with the output's current width and style. On
    // the page white is drawn black. A power scale of 0 ends the call
    // silently (nothing drawn).
    void DrawLineXY(double x1, double y1, double x2, double y2, Colour colour);
    void DrawBoxXY(double x1, double y1, double x2, double y2, Colour colour);
    // Lines drawn after ClipY keep to the band lo..hi of y (the plot of a
    // frame that stacks two plots): a curve past the band ends at its edge
    // instead of running into the plot beside it. NoClip lifts the band.
    void ClipY(double lo, double hi) { clip_ = std::pair{std::min(lo, hi), std::max(lo, hi)}; }
    void NoClip() { clip_.reset(); }
    // Alignment: 0 starts at the point, 1 centred, 2 ends above, 3 centred
    // above, 4 right-aligned; any other code writes at the current position.
    // Both texts throw std::domain_error for the power types when the power
    // scale is 0, so the diagram drawing them reports it.
    void DrawTextXY(int align, double x, double y, std::string_view text);
    // On the picture one character under the other, centred on x, from y
    // down; on paper turned along the axis, centred at (x, y).
    void DrawVerticalTextXY(double x, double y, std::string_view text);
    // Turned a quarter anticlockwise, read from the bottom up, centred at
    // (x, y); on the printer kept whole inside the printable area (left out
    // where it cannot be).
    void DrawUpwardTextXY(double x, double y, std::string_view text);
    // How far a text reaches across the plot, in its x units (0..100).
    double TextSpanX(std::string_view text) const;
    // The step down from one line of captions to the next in the diagram's
    // y units: `least`, or more where a band of two draws the units closer
    // than a line of the present font is high.
    double LineStepY(double least) const;
    void LineW(double& width) { kd7::LineW(c_, s_, width); }
    void LineW(double&& width) { kd7::LineW(c_, s_, width); }
    void SetTextColour(Colour colour) { kd7::SetTextColour(s_, colour); }

    // The mappings (public for the tests and the cursor read-out). Screen
    // mappings are in the picture's units; page mappings in centimetres
    // before the printer's fitting. Nothing when the power scale is 0.
    double ScreenX(double x) const { return 100 + 6 * x; }
    std::optional<double> ScreenY(double y) const;
    double PageXOf(double x) const;
    std::optional<double> PageYOf(double y) const;
    // The printer's fitting of one coordinate into the printable area.
    double PageX(double X) const;
    double PageY(double Y) const;
    // A span shifted inside the printable area and scaled; nothing when it
    // is wider than the area.
    std::optional<double> FitSpanX(double a, double b) const;
    std::optional<double> FitSpanY(double a, double b) const;

    // Texts written (the print progress count of a printout).
    int textSteps = 0;

private:
    std::optional<std::pair<double, double>> Map(double x, double y) const;
    // The rows of the paper (cm down) that the diagram may draw in: its band
    // on a page of two, else the printable area.
    std::pair<double, double> RowsOnPaper() const;

    DrawingSurface& s_;
    GraphContext& c_;
    std::optional<std::pair<double, double>> clip_;
};

// The lowest y of a result window picture's scale for a diagram type: the
// outdoor and building temperature frames keep room under their frame for
// the duration axis' numbers, title and subtitle, as on paper.
double GraphPictureBottom(int type);

// Prepares a result window picture for a diagram: the picture's scale
// (upward for the power and air-handling types), its background and frame;
// `bottom` is the scale's lowest y when not upward. The graph-copy window's
// pictures are prepared here too, at the copy's own size, so a copy looks
// as the result window shows it; the font is the frames' own 8 points,
// which every frame sets for its titles and numbers, so no font size is
// sought for the title here.
void ScaleGraphPicture(DrawingSurface& s, bool upward, Colour back, Colour frame, double bottom = 1000);

}  // namespace kd7
