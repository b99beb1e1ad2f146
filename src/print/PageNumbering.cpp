/*
 * Forwards drawing calls to an inner surface while keeping this object's own position and scale in
 * step with it. A drawing call hands the current position in, lets the inner surface draw and
 * takes the resulting position back, so a caller can go on from where the last call ended. A page
 * break also raises the caller's page counter, which is held by reference and must outlive this
 * object.
 */
#include "print/PageNumbering.h"

namespace kd7 {

void PageNumberingSurface::setScale(double l, double t, double r, double b) {
    inner_->setScale(l, t, r, b);
    // The scale is read back from the inner surface, so what is remembered is what that surface
    // holds and not the arguments.
    rememberScale(inner_->scaleLeft(), inner_->scaleTop(), inner_->scaleLeft() + inner_->scaleWidth(),
                  inner_->scaleTop() + inner_->scaleHeight());
}
void PageNumberingSurface::resetScale() {
    inner_->resetScale();
    rememberScale(inner_->scaleLeft(), inner_->scaleTop(), inner_->scaleLeft() + inner_->scaleWidth(),
                  inner_->scaleTop() + inner_->scaleHeight());
}
void PageNumberingSurface::line(double x1, double y1, double x2, double y2) {
    in();
    inner_->line(x1, y1, x2, y2);
    out();
}
void PageNumberingSurface::box(double x1, double y1, double x2, double y2) {
    in();
    inner_->box(x1, y1, x2, y2);
    out();
}
void PageNumberingSurface::fillBox(double x1, double y1, double x2, double y2, Colour fill) {
    in();
    inner_->fillBox(x1, y1, x2, y2, fill);
    out();
}
void PageNumberingSurface::polyline(std::span<const SurfacePoint> points) {
    in();
    inner_->polyline(points);
    out();
}
void PageNumberingSurface::polygon(std::span<const SurfacePoint> points, Colour fill) {
    in();
    inner_->polygon(points, fill);
    out();
}
void PageNumberingSurface::circle(double cx, double cy, double r, Colour fill) {
    in();
    inner_->circle(cx, cy, r, fill);
    out();
}
void PageNumberingSurface::arc(double cx, double cy, double r, double start, double end) {
    in();
    inner_->arc(cx, cy, r, start, end);
    out();
}
void PageNumberingSurface::print(std::string_view text) {
    in();
    inner_->print(text);
    out();
}
void PageNumberingSurface::printUpward(std::string_view text) {
    in();
    inner_->printUpward(text);
    out();
}
void PageNumberingSurface::image(double x1, double y1, double x2, double y2, int width, int height,
                                 std::span<const std::uint32_t> pixels) {
    in();
    inner_->image(x1, y1, x2, y2, width, height, pixels);
    out();
}
bool PageNumberingSurface::newPage() {
    const bool ok = inner_->newPage();
    // Counts even when the inner surface reports failure, and stays at 32767, the largest 16-bit
    // value, instead of overflowing.
    if (number_ < 32767) ++number_;
    out();
    return ok;
}

}  // namespace kd7
