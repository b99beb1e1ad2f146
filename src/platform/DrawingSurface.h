#pragma once
// A drawing surface as the diagrams, pictures and printouts use it: a user
// scale over the surface (the corners' coordinates, y may grow upwards or
// downwards), a pen (colour, width, style), filled boxes, lines, polylines,
// polygons, circles and arcs (their fills solid or hatched), and text at a
// current position with its measured size. Colours are Windows colour
// values (red in the low byte, then green, then blue). The windows' picture
// boxes, off-screen pictures and (later) the printer and picture copies
// implement it; the core draws through it and never sees a toolkit.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kd7 {

using Colour = std::int32_t;

constexpr Colour RGB(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return c & 0xFF; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Colour c) { return (c >> 16) & 0xFF; }

struct SurfacePoint {
    double x = 0;
    double y = 0;
};

enum class LineStyle { Solid, Dash, Dot, DashDot };

// How circles and polygons are filled: solid, or with lines running down
// from top left to bottom right in the fill colour, transparent between.
enum class FillPattern { Solid, DownwardDiagonal };

struct SurfaceFont {
    std::string name = "Arial";
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // The user scale: (left, top) is the top-left corner of the surface,
    // (right, bottom) its bottom-right corner.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    // Back to the device scale (pixels or points, origin top left).
    virtual void resetScale() = 0;
    // The surface's size in device units (pixels on screen); with the scale
    // it gives the aspect of one user unit.
    virtual double deviceWidth() const = 0;
    virtual double deviceHeight() const = 0;
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleWidth() const { return right_ - left_; }
    double scaleHeight() const { return bottom_ - top_; }

    // Fills the whole surface with the back colour.
    virtual void clear() = 0;
    virtual void setBackColour(Colour c) = 0;

    virtual void setForeColour(Colour c) = 0;
    virtual void setLineWidth(double width) = 0;  // in device units, at least 1
    virtual void setLineStyle(LineStyle style) = 0;
    virtual double lineWidth() const = 0;
    // For the fills of circles and polygons; boxes are always filled solid.
    virtual void setFillPattern(FillPattern pattern) = 0;

    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // An outline box in the fore colour.
    virtual void box(double x1, double y1, double x2, double y2) = 0;
    virtual void fillBox(double x1, double y1, double x2, double y2, Colour fill) = 0;
    virtual void polyline(std::span<const SurfacePoint> points) = 0;
    virtual void polygon(std::span<const SurfacePoint> points, Colour fill) = 0;
    // A circle of radius r (in x units), outlined with the pen; filled when
    // `fill` is not negative.
    virtual void circle(double cx, double cy, double r, Colour fill = -1) = 0;
    // An arc from angle `start` to `end`, radians counter-clockwise from east.
    virtual void arc(double cx, double cy, double r, double start, double end) = 0;

    virtual void setFont(const SurfaceFont& font) = 0;
    // Text with its top-left corner at the current position, which then
    // moves to the start of the next line.
    virtual void print(std::string_view text) = 0;
    virtual double textWidth(std::string_view text) const = 0;   // user units
    virtual double textHeight(std::string_view text) const = 0;  // user units
    // Text turned a quarter anticlockwise, read from the bottom up, its box
    // centred on the current position (an axis title along its axis); the
    // current position stays. A surface that cannot turn text writes it
    // level, centred there.
    virtual void printUpward(std::string_view text) {
        const double x = currentX_, y = currentY_;
        setCurrent(x - textWidth(text) / 2, y - textHeight(text) / 2);
        print(text);
        setCurrent(x, y);
    }
    void setCurrent(double x, double y) {
        currentX_ = x;
        currentY_ = y;
    }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    // Text in a colour with its top-left corner at (x, y).
    void printAt(double x, double y, std::string_view text, Colour colour) {
        setForeColour(colour);
        setCurrent(x, y);
        print(text);
    }

    // Whether the user can work with the picture control the surface shows
    // (a diagram accepts its clicks once it is drawn); surfaces without a
    // control, such as printer pages, ignore it.
    virtual void setEnabled(bool enabled) = 0;

    // An image of `width` × `height` pixels (0xAARRGGBB, rows top down)
    // stretched into the box from (x1, y1) to (x2, y2); surfaces that cannot
    // show images ignore it.
    virtual void image(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, int /*width*/,
                       int /*height*/, std::span<const std::uint32_t> /*pixels*/) {}

    // Pages of a document (the printer, a PDF file, the preview's pages).
    // A surface without pages (a window's picture) has one page and keeps it.
    // Each returns false when the device refused; the print engine then
    // ends the printout.
    virtual bool newPage() { return true; }
    // Ends the document: the printer gets the job, the file is written.
    virtual bool endDocument() { return true; }
    // Drops the document: nothing reaches the printer or the file.
    virtual void discardDocument() {}

protected:
    void rememberScale(double left, double top, double right, double bottom) {
        left_ = left;
        top_ = top;
        right_ = right;
        bottom_ = bottom;
    }
    double currentX_ = 0;
    double currentY_ = 0;

private:
    double left_ = 0, top_ = 0, right_ = 1, bottom_ = 1;
};

}  // namespace kd7
