/*
 * Carries drawing calls to the picture box or the printer, whichever SurfaceMode names at that
 * moment. A picture box gets y as given, while on the printer the positions of text, lines and
 * circles go through Invers, which needs the y range stored by the last ScaleIt there. So on the
 * printer ScaleIt comes before the drawing, and PrintArea before ScaleIt. Text is measured on the
 * preview picture while the preview is on, otherwise on the surface being drawn to.
 */
#include "print/DrawO.h"

#include "platform/Errors.h"
#include "settings/PrinterProp.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

DrawingSurface& DrawO::target() const {
    DrawingSurface* s = onBox() ? Surface : printer_;
    // A chosen surface that is missing stops the drawing here, so callers of target() need no null
    // check.
    if (!s) throw KD7Error(onBox() ? "No picture to draw on" : "No printer to draw on");
    return *s;
}

void DrawO::CurrentX(double x) {
    if (onBox()) {
        // On a picture box an x of -10000 or less leaves the position where it was.
        if (x > -10000) target().setCurrentX(x);
    } else {
        target().setCurrentX(x);
    }
}

double DrawO::CurrentX() const { return target().currentX(); }

// Mirroring is its own inverse, so the getter uses Invers too: with a y range of 0 to 6, y 1 is
// set as 5 and read back as 1.
void DrawO::CurrentY(double y) { target().setCurrentY(onBox() ? y : Invers(y)); }

double DrawO::CurrentY() const { return onBox() ? target().currentY() : Invers(target().currentY()); }

void DrawO::ForeColor(Colour c) { target().setForeColour(c); }

void DrawO::BackColor(Colour c) {
    if (onBox()) target().setBackColour(c);
}

void DrawO::DrawWidth(double w) { target().setLineWidth(onBox() ? w : 4 * w); }

void DrawO::Font(const SurfaceFont& f) {
    font_ = f;
    // The picture box takes the font even while the printer is chosen; font_ is what PrintItF goes
    // back to after its bold text.
    if (Surface) Surface->setFont(f);
    if (!onBox() && printer_) printer_->setFont(f);
}

void DrawO::Cls() {
    if (onBox()) target().clear();
}

void DrawO::ScaleIt(double x1, double y1, double x2, double y2) {
    if (onBox()) {
        target().setScale(x1, y1, x2, y2);
        return;
    }
    if (y1 == y2) {
        yTop_ = static_cast<float>(y2);
        yBottom_ = static_cast<float>(y1);
    } else {
        yTop_ = static_cast<float>(std::max(y1, y2));
        yBottom_ = static_cast<float>(std::min(y1, y2));
    }
    // The scale the whole page needs for the picture's own scale to fill the area.
    const double l = x1 - 1, t = yBottom_ - 1, r = x2 + 1, b = yTop_ + 1;
    // The picture, widened by one unit on each side, must fill just the area. With y 0 to 6 and an
    // area from 0.2 to 1 down the page, t is -1 and b is 7, so h is 8 / 0.8 = 10 and top is -3; a
    // fifth down the page is then -1, the picture's edge.
    const double w = (r - l) / (areaRight_ - areaLeft_), h = (b - t) / (areaBottom_ - areaTop_);
    const double left = l - areaLeft_ * w, top = t - areaTop_ * h;
    target().setScale(left, top, left + w, top + h);
}

void DrawO::PrintArea(double left, double top, double right, double bottom) {
    // An empty or reversed area keeps the whole page.
    if (!(right - left > 0.01 && bottom - top > 0.01)) left = 0, top = 0, right = 1, bottom = 1;
    // The limits keep the area about a hundredth of the page wide and high at least, so ScaleIt
    // does not divide by zero.
    areaLeft_ = std::clamp(left, 0.0, 0.99);
    areaTop_ = std::clamp(top, 0.0, 0.99);
    areaRight_ = std::clamp(right, areaLeft_ + 0.01, 1.0);
    areaBottom_ = std::clamp(bottom, areaTop_ + 0.01, 1.0);
}

void DrawO::PrintItF(const std::string& text) {
    DrawingSurface& s = target();
    SurfaceFont f = font_;
    f.bold = true;
    s.setFont(f);
    s.print(text);
    s.setFont(font_);
}

void DrawO::PrintIt(const std::string& text, Colour colour) {
    DrawingSurface& s = target();
    s.setForeColour(colour);
    s.print(text);
}

void DrawO::LineIt(double& x1, double& y1, double& x2, double& y2, Colour colour, const std::string& mode) {
    // The limit is for the caller's coordinates, so it comes before the mirroring.
    for (double* v : {&x1, &x2, &y1, &y2})
        if (*v <= -10000) *v = -10000;
    DrawingSurface& s = target();
    const double a = onBox() ? y1 : Invers(y1), b = onBox() ? y2 : Invers(y2);
    s.setForeColour(colour);
    if (mode == "B") s.box(x1, a, x2, b);
    else if (mode == "BF") s.fillBox(x1, a, x2, b, colour);
    else s.line(x1, a, x2, b);
}

void DrawO::CircleIt(double x, double y, double radius, Colour colour, const std::string& mode) {
    DrawingSurface& s = target();
    const double cy = onBox() ? y : Invers(y);
    s.setForeColour(colour);
    if (mode.empty() || mode == "B") {
        s.circle(x, cy, radius);
    } else if (mode == "BF") {
        s.setFillPattern(FillPattern::Solid);
        s.circle(x, cy, radius, colour);
    }
}

void DrawO::PrintPicture(int width, int height, std::span<const std::uint32_t> pixels) {
    // The picture alone, at the fixed place its callers' scale expects.
    if (onBox()) return;
    DrawingSurface& s = target();
    // One scale unit per pixel, with y not mirrored.
    s.image(100000, -20000, 100000 + width, -20000 + height, width, height, pixels);
}

void DrawO::EndIt() {
    if (!onBox() && printer_) printer_->endDocument();
}

long DrawO::TextWidth(const std::string& text) const { return std::lround(ExactTextWidth(text)); }

long DrawO::TextHeight(const std::string& text) const { return std::lround(ExactTextHeight(text)); }

double DrawO::ExactTextWidth(const std::string& text) const {
    if (prints_.preview && preview_) return preview_->textWidth(text);
    return target().textWidth(text);
}

double DrawO::ExactTextHeight(const std::string& text) const {
    if (prints_.preview && preview_) return preview_->textHeight(text);
    return std::abs(target().textHeight(text));
}

void DrawO::PrintItW(const std::string& text) {
    textBack_ = RGB(255, 255, 255);
    PrintItWO(text, target());
}

void DrawO::PrintItWO(const std::string& text, DrawingSurface& t) {
    const double x = t.currentX(), y = t.currentY();
    const double h = t.textHeight(text), w = t.textWidth(text);
    t.fillBox(x, y, x + w, y + h, textBack_);
    // Set again so that the text starts at the filled box's corner, wherever the filling left the
    // position.
    t.setCurrent(x, y);
    t.print(text);
}

}  // namespace kd7
