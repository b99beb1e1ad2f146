/*
 * Draws the picture of a window on the page: labels, check boxes, option buttons, frames and plain
 * shapes, placed in twips. Each drawing method converts its position to page centimetres with the
 * origin and the scale k_, tests or cuts it against the visible rectangle, and passes it through
 * ox and oy to the output. Controls are put together from the basic shapes and so follow the same
 * limits. Font, colour and line width are state of the shared output surface, so each method sets
 * what it needs before drawing.
 */
#include "print/LayoutPicture.h"

#include "print/PrintoutCells.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace kd7 {

namespace {

// An inch has 1440 twips, so a centimetre has 1440 / 2.54, about 567.
constexpr double kTwipsPerCm = 567;
constexpr Colour kGrey = RGB(128, 128, 128);
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr double kBox = 195;  // a check box's and an option button's side

}  // namespace

// k_ is centimetres per twip. A picture 11340 twips wide is 20 cm at natural size; with widthCm 10
// it is drawn at half that. A width of zero or less, of the picture or on paper, selects the
// natural size.
LayoutPicture::LayoutPicture(Printing& e, float x, float y, double w, double h, float widthCm)
    : e_(e), x0_(x), y0_(y), w_(w), h_(h), k_(widthCm > 0 && w > 0 ? widthCm / w : 1 / kTwipsPerCm) {
    cx1_ = x0_;
    cy1_ = y0_;
    cx2_ = x0_ + w_ * k_;
    cy2_ = y0_ + h_ * k_;
}

LayoutPicture::LayoutPicture(Printing& e, double x0, double y0, double w, double h, double k, double cx1, double cy1,
                             double cx2, double cy2)
    : e_(e), x0_(x0), y0_(y0), w_(w), h_(h), k_(k), cx1_(cx1), cy1_(cy1), cx2_(cx2), cy2_(cy2) {}

// The inner picture keeps the scale and has its own origin, and its visible rectangle is the part
// it shares with the outer one. An inner area wholly outside gets a rectangle with crossed edges,
// in which nothing is drawn.
LayoutPicture LayoutPicture::Inside(double x, double y, double w, double h) const {
    const double x0 = x0_ + x * k_, y0 = y0_ + y * k_;
    return LayoutPicture(e_, x0, y0, w, h, k_, std::max(cx1_, x0), std::max(cy1_, y0), std::min(cx2_, x0 + w * k_),
                         std::min(cy2_, y0 + h * k_));
}

// Takes a page position in centimetres, so the origin and k_ must already be applied.
double LayoutPicture::ox(double x) const {
    float v = static_cast<float>(x);
    return e_.PageX(v);
}

double LayoutPicture::oy(double y) const {
    float v = static_cast<float>(y);
    return e_.PageY(v);
}

// The arguments are changed even when the result is false, so callers must then not use them.
bool LayoutPicture::clipRect(double& x1, double& y1, double& x2, double& y2) const {
    x1 = std::max(x1, cx1_);
    y1 = std::max(y1, cy1_);
    x2 = std::min(x2, cx2_);
    y2 = std::min(y2, cy2_);
    return x1 < x2 && y1 < y2;
}

bool LayoutPicture::clipLine(double& x1, double& y1, double& x2, double& y2) const {
    // Liang-Barsky against the visible rectangle.
    const double dx = x2 - x1, dy = y2 - y1;
    // t0 to t1 is the visible part of the line, as fractions of its length. A level line from x 0
    // to 10 against a rectangle from 2 to 6 ends with 0.2 and 0.6.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - cx1_, cx2_ - x1, y1 - cy1_, cy2_ - y1};
    for (int i = 0; i < 4; ++i) {
        // A line parallel to this edge has no crossing to divide for; it is either wholly outside
        // the edge or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // The new start is held back in ax and ay because the end point is still worked out from the
    // old start.
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = ax;
    y1 = ay;
    return true;
}

namespace {

// k times 567 is 1 at natural size, so a picture at half size turns 8.25 points into 4.125. The
// preview reduces the size further.
SurfaceFont LabelFont(double points, bool bold, double k, bool preview) {
    SurfaceFont f;
    f.name = "MS Sans Serif";
    f.bold = bold;
    // Scaled pictures scale their fonts too.
    f.size = points * k * kTwipsPerCm;
    if (preview) f.size *= 0.6;
    return f;
}

// The text's lines in the width: words wrap when the box has room for more
// than one line (a label's line is 195 twips at 8.25 points).
std::vector<std::string> Wrap(const std::string& text, double room, int maxLines,
                              const std::function<double(const std::string&)>& width) {
    if (maxLines <= 1 || width(text) <= room) return {text};
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find(' ', i);
        if (j == std::string::npos) j = text.size();
        const std::string word = text.substr(i, j - i);
        i = j + 1;
        if (word.empty()) continue;
        const std::string tried = line.empty() ? word : line + " " + word;
        // The last permitted line takes all remaining words, however wide, and a single word wider
        // than the room is not split. Label makes the font smaller for both cases.
        if (!line.empty() && width(tried) > room && static_cast<int>(lines.size()) + 1 < maxLines) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// Leaves the measuring font set on the surface. The result is in page centimetres and must be
// divided by k_ to be used as twips.
double LayoutPicture::TextWidthCm(const std::string& text, double points, bool bold) const {
    DrawingSurface& s = e_.Output();
    const PrinterProp& pp = e_.Settings().prints();
    s.setFont(LabelFont(points, bold, k_, pp.preview));
    return pp.Scale_X1 != 0 ? s.textWidth(text) / pp.Scale_X1 : 0;
}

void LayoutPicture::Label(double x, double y, double w, double h, const std::string& text, double points, bool bold,
                          Colour colour, Align align) {
    if (text.empty()) return;
    // Only this corner is tested; the text itself is not cut and may run past the right or bottom
    // edge. The small tolerance keeps a label on the left or top edge from being lost to rounding.
    const double px = x0_ + x * k_, py = y0_ + y * k_;
    // A label whose top left corner lies outside the area is not seen.
    if (px < cx1_ - 1e-9 || px >= cx2_ || py < cy1_ - 1e-9 || py >= cy2_) return;
    DrawingSurface& s = e_.Output();
    const PrinterProp& pp = e_.Settings().prints();
    SurfaceFont f = LabelFont(points, bold, k_, pp.preview);
    auto width = [&](const std::string& t) {
        s.setFont(f);
        return pp.Scale_X1 != 0 ? s.textWidth(t) / pp.Scale_X1 : 0.0;
    };
    const double room = w * k_;
    // At 8.25 points a line is 195 twips: a height of 350 gives 1.79 + 0.25, so two lines, while
    // 330 gives 1.94 and one line.
    const double lineTwips = 195 * points / 8.25;
    // A box a little short of two lines still takes two.
    const int maxLines = std::max(1, static_cast<int>(h / lineTwips + 0.25));
    std::vector<std::string> lines;
    // Wraps anew after each reduction, as a smaller font can break the lines elsewhere. The width
    // function sees the reduced size because it refers to f. Text still too wide at about 4 points
    // is printed as it is.
    for (int i = 0; i < 40; ++i) {
        lines = Wrap(text, room, maxLines, width);
        double widest = 0;
        for (const std::string& l : lines) widest = std::max(widest, width(l));
        if (widest <= room || f.size <= 4) break;
        f.size *= 0.9;
    }
    s.setFont(f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double lw = width(lines[i]);
        double left = px;
        // The lower limit of zero lets a line wider than the room start at the left edge instead
        // of before it.
        if (align == Align::Centre) left = px + std::max(0.0, (room - lw) / 2);
        if (align == Align::Right) left = px + std::max(0.0, room - lw);
        s.printAt(ox(left), oy(py + static_cast<double>(i) * lineTwips * k_), lines[i], colour);
    }
}

void LayoutPicture::Check(double x, double y, double w, double h, const std::string& text, bool ticked, bool enabled) {
    const double top = y + std::max(0.0, (h - kBox) / 2);
    const Colour c = enabled ? 0 : kGrey;
    Rect(x, top, kBox, kBox, kWhite, c);
    if (ticked) {
        Line(x + 40, top + 100, x + 80, top + 150, c, 2);
        Line(x + 80, top + 150, x + 160, top + 40, c, 2);
    }
    // The text starts 60 twips to the right of the 195 twip box.
    Label(x + 255, y + std::max(0.0, (h - 195) / 2), w - 255, h, text, 8.25, false, c);
}

void LayoutPicture::Option(double x, double y, double w, double h, const std::string& text, bool chosen) {
    const double top = y + std::max(0.0, (h - kBox) / 2);
    Ellipse(x, top, kBox, kBox, kWhite, 0);
    if (chosen) Ellipse(x + 60, top + 60, kBox - 120, kBox - 120, 0, 0);
    Label(x + 255, y, w - 255, h, text);
}

void LayoutPicture::Frame(double x, double y, double w, double h, const std::string& caption, bool enabled) {
    const Colour c = enabled ? 0 : kGrey;
    // The top edge lies 90 twips down, near the middle of the 195 twip caption line.
    Line(x, y + 90, x + w, y + 90, c);
    Line(x + w, y + 90, x + w, y + h, c);
    Line(x + w, y + h, x, y + h, c);
    Line(x, y + h, x, y + 90, c);
    if (caption.empty()) return;
    // The caption interrupts the top edge.
    Rect(x + 90, y, std::min(w - 180, TextWidthCm(caption, 8.25, false) / k_ + 60), 195, kWhite, -1);
    // Must follow the white box, which would otherwise cover it. The box starts 30 twips before
    // the text and is 60 wider, leaving the same gap on both sides.
    Label(x + 120, y, w - 240, 195, caption, 8.25, false, c);
}

void LayoutPicture::Line(double x1, double y1, double x2, double y2, Colour colour, double pixels) {
    double a = x0_ + x1 * k_, b = y0_ + y1 * k_, c = x0_ + x2 * k_, d = y0_ + y2 * k_;
    if (!clipLine(a, b, c, d)) return;
    DrawingSurface& s = e_.Output();
    s.setForeColour(colour);
    s.setLineWidth(PrinterPixels(e_, pixels * 6));
    s.line(ox(a), oy(b), ox(c), oy(d));
    // Puts the normal width back, so a thick stroke such as a tick does not affect later drawing
    // on the surface.
    s.setLineWidth(PrinterPixels(e_, 6));
}

void LayoutPicture::Rect(double x, double y, double w, double h, Colour fill, Colour border, bool hatch) {
    double a = x0_ + x * k_, b = y0_ + y * k_, c = x0_ + (x + w) * k_, d = y0_ + (y + h) * k_;
    // A box that crosses the visible edge is outlined along the cut as well, since the border
    // below follows the reduced rectangle.
    if (!clipRect(a, b, c, d)) return;
    DrawingSurface& s = e_.Output();
    // A negative colour means no fill, or no border; 0 is black and is drawn.
    if (fill >= 0 && !hatch) s.fillBox(ox(a), oy(b), ox(c), oy(d), fill);
    if (fill >= 0 && hatch) {
        // Upward diagonals every 120 twips, cut to the box.
        const double step = 120 * k_;
        s.setForeColour(fill);
        s.setLineWidth(PrinterPixels(e_, 6));
        const double W = c - a, H = d - b;
        for (double t = step; t < W + H; t += step) {
            // The line (x - a) + (d - y) = t, from the left or top edge to
            // the bottom or right edge.
            const double x1 = t <= H ? a : a + t - H, y1 = t <= H ? d - t : b;
            // With W 300, H 200 and t 240 the line runs from 40 along the top edge to 240 along
            // the bottom edge.
            const double x2 = t <= W ? a + t : c, y2 = t <= W ? d : d - (t - W);
            s.line(ox(x1), oy(y1), ox(x2), oy(y2));
        }
    }
    if (border >= 0) {
        s.setForeColour(border);
        s.setLineWidth(PrinterPixels(e_, 6));
        s.box(ox(a), oy(b), ox(c), oy(d));
    }
}

void LayoutPicture::Ellipse(double x, double y, double w, double h, Colour fill, Colour border) {
    double a = x0_ + x * k_, b = y0_ + y * k_, c = x0_ + (x + w) * k_, d = y0_ + (y + h) * k_;
    // A circle is not cut: if it reaches past the visible rectangle at all, it is left out whole.
    if (a < cx1_ || b < cy1_ || c > cx2_ || d > cy2_) return;
    DrawingSurface& s = e_.Output();
    s.setForeColour(border >= 0 ? border : fill);
    s.setLineWidth(PrinterPixels(e_, 6));
    s.setFillPattern(FillPattern::Solid);
    const double cx = ox((a + c) / 2), cy = oy((b + d) / 2);
    const double r = std::abs(ox(c) - ox(a)) / 2;
    s.circle(cx, cy, r, fill);
}

}  // namespace kd7
