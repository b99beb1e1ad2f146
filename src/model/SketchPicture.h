#pragma once
// The drawing surface the sketch's model draws on, in plan metres; the
// sketch window implements it over its picture.
#include <cstdint>

namespace kd7 {

// Colours as RGB packed the way the stored settings hold them: r + 256 g + 65536 b.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class SketchPicture {
public:
    enum class LineStyle { Solid, Dotted };
    // Fill styles as the drawing settings number them: 0 solid, 1 none, 5 diagonal hatching.
    virtual ~SketchPicture() = default;
    virtual void SetFillStyle(int style) = 0;
    virtual void SetFillColor(std::int32_t colour) = 0;
    virtual void SetForeColor(std::int32_t colour) = 0;
    virtual void SetLineWidth(int width) = 0;
    virtual void SetLineStyle(LineStyle style) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2, std::int32_t colour) = 0;
    // A circle outlined in `colour` and filled with the current fill.
    virtual void DrawCircle(double x, double y, double radius, std::int32_t colour) = 0;
    // Size of the picture in its own units.
    virtual double Height() const = 0;
    virtual double Width() const = 0;
};

}  // namespace kd7
