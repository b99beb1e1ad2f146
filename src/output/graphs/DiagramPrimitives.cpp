#include "output/graphs/DiagramPrimitives.h"

#include "output/graphs/DiagramFrames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace kd7 {

namespace {

constexpr double kBandTop = 7.0;       // cm: the top of a whole-page diagram's texts
constexpr double kHalfBand = 0.55;     // a band of two on the page
constexpr double kUpperBandTop = 5.0;   // under the head's last row of fields
constexpr double kLowerBandTop = 16.0;  // the first band's texts under its frame end above it

struct Place {
    double A, C, S;
    // The band the diagram takes down the page: a page of one diagram from
    // kBandTop on; a page of two gives each a shorter band, the first under
    // the page's head, the second under it, so that neither draws over the other.
    double top = kBandTop, V = 1;
};

Place PlaceOf(float pos) {
    if (pos == 1) return {0, 1, 1};
    if (pos == 2) return {0, 0.5, 1};
    if (pos == 3) return {8, 0.5, 1};
    if (pos == 4) return {0, 1, 1, kUpperBandTop, kHalfBand};
    if (pos == 5) return {0, 1, 1, kLowerBandTop, kHalfBand};
    return {0, 0, 0};
}

// A page centimetre of the whole-page diagram in the place's band.
double InBand(const Place& p, double Y) { return p.top + p.V * (Y - kBandTop); }

// (c, m): the indoor-temperature diagram is drawn twice as tall around 23 °C.
std::pair<double, double> TempPair(int type) { return type == -2 ? std::pair{-23.0, 2.0} : std::pair{0.0, 1.0}; }

// A text's characters, whole UTF-8 sequences each.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The text cut at a character and ended by an ellipsis so that it spans no
// more than `room` on the surface; the whole text when it fits.
std::string Abbreviated(const DrawingSurface& s, std::string_view text, double room) {
    if (s.textWidth(text) <= room) return std::string(text);
    static constexpr std::string_view kEllipsis = "\u2026";
    const std::vector<std::string_view> chars = Characters(text);
    std::string kept;
    for (std::string_view ch : chars) {
        const std::string next = kept + std::string(ch);
        if (s.textWidth(next + std::string(kEllipsis)) > room) break;
        kept = next;
    }
    return kept + std::string(kEllipsis);
}

Colour PageColour(GraphOutput o, Colour c) { return OnPage(o) && c == 0xFFFFFF ? 0 : c; }

std::optional<double> Fit(double a, double b, double lo, double hi, double scale) {
    const double from = std::min(a, b), to = std::max(a, b);
    lo += 0.01;
    hi -= 0.01;
    if (to - from > hi - lo) return std::nullopt;
    double shift = 0;
    if (from < lo) shift = lo - from;
    else if (to > hi) shift = hi - to;
    return (a + shift) * scale;
}

// A text has no place without a power scale; unlike a line it is not
// dropped quietly: the diagram that drew it tells the user.
[[noreturn]] void NoPowerScale() {
    throw std::domain_error("The diagram's power scale is 0; its texts cannot be placed.");
}

}  // namespace

std::optional<double> Diagram::ScreenY(double y) const {
    const int t = c_.Pl_DiagramType;
    if (t <= 0) {
        const auto [c, m] = TempPair(t);
        return 500 - 15 * m * (y + c);
    }
    if (t == 4) return y;
    if (c_.Pl_PowerScaleMax == 0) return std::nullopt;
    return kScreenPowerZero - 670 * y / c_.Pl_PowerScaleMax;
}

double Diagram::PageXOf(double x) const {
    const Place p = PlaceOf(c_.Pv_GraphPagePos);
    return 5 + p.A + 0.1 * p.C * x;
}

std::optional<double> Diagram::PageYOf(double y) const {
    const Place p = PlaceOf(c_.Pv_GraphPagePos);
    const int t = c_.Pl_DiagramType;
    if (t <= 0) {
        const auto [c, m] = TempPair(t);
        return InBand(p, 18.5 - 0.2 * p.S * m * (y + c));
    }
    // The air-handling frame's own 0..1000 scale, as tall as the power frame.
    if (t == 4) return InBand(p, 18.2 - 10 * p.S * y / 1000);
    if (c_.Pl_PowerScaleMax == 0) return std::nullopt;
    return InBand(p, 18.2 - 10 * p.S * y / c_.Pl_PowerScaleMax);
}

double Diagram::PageX(double X) const {
    return std::clamp(X, c_.page.Min_X + 0.01, c_.page.Max_X - 0.01) * c_.page.Scale_X1;
}
double Diagram::PageY(double Y) const {
    return std::clamp(Y, c_.page.Min_Y + 0.01, c_.page.Max_Y - 0.01) * c_.page.Scale_Y1;
}
std::optional<double> Diagram::FitSpanX(double a, double b) const {
    return Fit(a, b, c_.page.Min_X, c_.page.Max_X, c_.page.Scale_X1);
}
std::optional<double> Diagram::FitSpanY(double a, double b) const {
    return Fit(a, b, c_.page.Min_Y, c_.page.Max_Y, c_.page.Scale_Y1);
}

std::optional<std::pair<double, double>> Diagram::Map(double x, double y) const {
    if (OnPage(c_.output)) {
        const auto Y = PageYOf(y);
        if (!Y) return std::nullopt;
        if (c_.output == GraphOutput::Printer) return std::pair{PageX(PageXOf(x)), PageY(*Y)};
        return std::pair{PageXOf(x), *Y};
    }
    const auto Y = ScreenY(y);
    if (!Y) return std::nullopt;
    return std::pair{ScreenX(x), *Y};
}

std::pair<double, double> Diagram::RowsOnPaper() const {
    const float pos = c_.Pv_GraphPagePos;
    double lo = c_.page.Min_Y, hi = c_.page.Max_Y;
    if (pos == 4) lo = kUpperBandTop, hi = kLowerBandTop;
    if (pos == 5) lo = kLowerBandTop;
    // The frame's own heights, from its lowest tick to its title: the
    // indoor temperatures' base line's ticks at 9 °C, the temperature frames'
    // at -31.5 °C, the power frame's room-temperature band's foot (20 °C)
    // under zero.
    const int t = c_.Pl_DiagramType;
    const double P = c_.Pl_PowerScaleMax;
    std::optional<std::pair<double, double>> frame;
    if (t == -2) frame = {{9, 45.5}};
    else if (t == -1 || t == 0) frame = {{-31.5, 45}};
    else if (t == 1 && P > 0) frame = {{-(kRoomTempBandFoot + 0.005) * P, 1.07 * P}};
    if (frame) {
        const auto top = PageYOf(frame->second), bottom = PageYOf(frame->first);
        if (top && bottom) lo = std::max(lo, *top), hi = std::min(hi, *bottom);
    }
    return {lo, hi};
}

namespace {

// The part of a line from (x1, y1) to (x2, y2) between the heights lo and hi
// (cut where it crosses them); false when no part of it is (or a figure is
// not a number).
bool KeepWithin(double& x1, double& y1, double& x2, double& y2, double lo, double hi) {
    if (!(std::max(y1, y2) >= lo && std::min(y1, y2) <= hi)) return false;
    for (const double edge : {lo, hi}) {
        if ((y1 - edge) * (y2 - edge) >= 0) continue;
        const double x = x1 + (x2 - x1) * (edge - y1) / (y2 - y1);
        if ((y1 < lo && edge == lo) || (y1 > hi && edge == hi)) x1 = x, y1 = edge;
        else x2 = x, y2 = edge;
    }
    return true;
}

}  // namespace

void Diagram::DrawLineXY(double x1, double y1, double x2, double y2, Colour colour) {
    if (clip_ && !KeepWithin(x1, y1, x2, y2, clip_->first, clip_->second)) return;
    if (c_.output == GraphOutput::Printer) {
        // On paper a line is cut where it leaves the diagram's frame, not
        // pressed against the paper's edge: a curve beyond the scale drew a
        // stray line along the foot, under the lower band's axis.
        const auto a = PageYOf(y1), b = PageYOf(y2);
        if (!a || !b) return;
        double X1 = PageXOf(x1), X2 = PageXOf(x2), Y1 = *a, Y2 = *b;
        const auto [lo, hi] = RowsOnPaper();
        if (!KeepWithin(X1, Y1, X2, Y2, lo, hi)) return;
        s_.setForeColour(PageColour(c_.output, colour));
        s_.line(PageX(X1), PageY(Y1), PageX(X2), PageY(Y2));
        return;
    }
    const auto a = Map(x1, y1), b = Map(x2, y2);
    if (!a || !b) return;
    s_.setForeColour(PageColour(c_.output, colour));
    s_.line(a->first, a->second, b->first, b->second);
}

void Diagram::DrawBoxXY(double x1, double y1, double x2, double y2, Colour colour) {
    const auto a = Map(x1, y1), b = Map(x2, y2);
    if (!a || !b) return;
    s_.setForeColour(PageColour(c_.output, colour));
    s_.box(a->first, a->second, b->first, b->second);
}

void Diagram::DrawTextXY(int align, double x, double y, std::string_view text) {
    ++textSteps;
    double X = 0, Y = 0;
    if (OnPage(c_.output)) {
        X = PageXOf(x);
        const auto m = PageYOf(y);
        if (!m) NoPowerScale();
        Y = *m;
    } else {
        const auto m = ScreenY(y);
        if (!m) NoPowerScale();
        X = ScreenX(x);
        Y = *m;
    }
    // On the window's picture, whose texts keep their size however small it
    // is, a centred text wider than the frame is shortened to stand between
    // its axes rather than across them.
    std::string shortened;
    if (c_.output == GraphOutput::ResultPicture && (align == 1 || align == 3)) {
        const double room = ScreenX(100) - ScreenX(0) - 2 * s_.textWidth("0");
        if (room > 0 && s_.textWidth(text) > room) {
            shortened = Abbreviated(s_, text, room);
            text = shortened;
        }
    }
    double w = s_.textWidth(text), h = std::abs(s_.textHeight(text));
    if (c_.output == GraphOutput::Printer) {
        w /= c_.page.Scale_X1;
        h /= c_.page.Scale_Y1;
    }
    double left = 0, top = 0;
    bool placed = true;
    switch (align) {
    case 0: left = X, top = Y; break;
    case 1: left = X - w / 2, top = Y; break;
    case 2: left = X, top = Y - h; break;
    case 3: left = X - w / 2, top = Y - h; break;
    case 4: left = X - w, top = Y; break;
    default: placed = false;
    }
    if (placed) {
        if (c_.output == GraphOutput::Printer) {
            const auto fx = FitSpanX(left, left + w);
            const auto fy = align == 2 || align == 3 ? FitSpanY(Y - h, Y) : FitSpanY(Y, Y - h);
            if (fx && fy) s_.setCurrent(*fx, *fy);
        } else {
            s_.setCurrent(left, top);
        }
    }
    s_.print(text);
}

double Diagram::TextSpanX(std::string_view text) const {
    double w = s_.textWidth(text);
    if (!OnPage(c_.output)) return w / 6;
    if (c_.output == GraphOutput::Printer) w /= c_.page.Scale_X1;
    const Place p = PlaceOf(c_.Pv_GraphPagePos);
    return p.C > 0 ? w / (0.1 * p.C) : 0;
}

double Diagram::LineStepY(double least) const {
    double h = std::abs(s_.textHeight("Ag"));
    double perUnit = 0;
    if (OnPage(c_.output)) {
        if (c_.output == GraphOutput::Printer) h /= c_.page.Scale_Y1;
        const auto a = PageYOf(0), b = PageYOf(1);
        if (a && b) perUnit = std::abs(*b - *a);
    } else {
        const auto a = ScreenY(0), b = ScreenY(1);
        if (a && b) perUnit = std::abs(*b - *a);
    }
    return perUnit > 0 ? std::max(least, 1.1 * h / perUnit) : least;
}

void Diagram::DrawUpwardTextXY(double x, double y, std::string_view text) {
    ++textSteps;
    const auto at = Map(x, y);
    if (!at) NoPowerScale();
    if (c_.output != GraphOutput::Printer) {
        s_.setCurrent(at->first, at->second);
        s_.printUpward(text);
        return;
    }
    // The turned text is as wide as a line is high and as tall as the text is long.
    const double X = PageXOf(x), Y = *PageYOf(y);
    const double across = std::abs(s_.textHeight(text)) / c_.page.Scale_X1;
    const double along = s_.textWidth(text) / c_.page.Scale_Y1;
    const auto fx = FitSpanX(X - across / 2, X + across / 2);
    const auto fy = FitSpanY(Y - along / 2, Y + along / 2);
    if (!fx || !fy) return;
    s_.setCurrent(*fx + across / 2 * c_.page.Scale_X1, *fy + along / 2 * c_.page.Scale_Y1);
    s_.printUpward(text);
}

void Diagram::DrawVerticalTextXY(double x, double y, std::string_view text) {
    const int t = c_.Pl_DiagramType;
    const std::vector<std::string_view> chars = Characters(text);
    if (OnPage(c_.output)) {
        DrawUpwardTextXY(x, y, text);
        return;
    }
    double Y = 0;
    if (t <= 0) {
        Y = 500 + 15 * y;
    } else {
        if (c_.Pl_PowerScaleMax == 0) NoPowerScale();
        Y = kScreenPowerZero - 670 * y / c_.Pl_PowerScaleMax;
    }
    const double H = std::abs(s_.textHeight(text));
    const double step = s_.scaleHeight() < 0 ? -H : H;
    for (std::size_t i = 1; i <= chars.size(); ++i) {
        const std::string_view ch = chars[i - 1];
        s_.setCurrent(ScreenX(x) - s_.textWidth(ch) / 2, Y + static_cast<double>(i - 1) * step);
        s_.print(ch);
    }
}

double GraphPictureBottom(int type) {
    // The frame's bottom line (-30 °C) at 950, the subtitle's top at -39.6 °C
    // (1094), and a line of text under it.
    return type == 0 || type == -1 ? 1170 : 1000;
}

void ScaleGraphPicture(DrawingSurface& s, bool upward, Colour back, Colour frame, double bottom) {
    if (upward) {
        s.setScale(0, 1100, 800, -100);
        s.fillBox(0, -200, 800, 1100, back);
        s.setForeColour(frame);
        s.box(1, -199, 799, 1099);
    } else {
        s.setScale(0, -200, 800, bottom);
        s.fillBox(0, -200, 800, bottom, back);
        s.setForeColour(frame);
        s.box(1, -199, 799, bottom - 1);
    }
    SurfaceFont f;
    f.name = "Sans Serif";
    f.size = 8;
    s.setFont(f);
    s.setCurrent(200, 15);
}

}  // namespace kd7
