#pragma once
// A picture area of a layout page drawn straight onto the page: its labels,
// check boxes, option buttons, frames, lines and shapes sit at positions in
// twips inside the area, as the page's layout tables give them, and are
// scaled into page centimetres (567 twips a centimetre at natural size).
// Whatever lies outside the area's rectangle is cut off, as a picture's
// client rectangle cuts off its children.
#include "print/Printing.h"

#include <string>

namespace kd7 {

class LayoutPicture {
public:
    // The area's top left corner on the page (cm) and its size in twips;
    // `widthCm` 0 prints it at natural size, another width scales it (the
    // height in proportion).
    LayoutPicture(Printing& engine, float x, float y, double widthTwips, double heightTwips, float widthCm = 0);

    // A child area (a frame or a picture inside this one) at (x, y) twips.
    LayoutPicture Inside(double x, double y, double widthTwips, double heightTwips) const;

    enum class Align { Left, Centre, Right };
    // A label's text from the top left of its box; an empty text draws
    // nothing. Words wrap onto the lines the box's height holds, and the
    // text's size shrinks until it fits the width.
    void Label(double x, double y, double w, double h, const std::string& text, double points = 8.25,
               bool bold = false, Colour colour = 0, Align align = Align::Left);
    // A check box with its caption; disabled ones print greyed.
    void Check(double x, double y, double w, double h, const std::string& text, bool ticked, bool enabled = true);
    // An option button with its caption; the chosen one has its dot.
    void Option(double x, double y, double w, double h, const std::string& text, bool chosen);
    // A frame with its caption in the top edge.
    void Frame(double x, double y, double w, double h, const std::string& caption, bool enabled = true);
    // A line `pixels` wide (screen pixels, 15 twips each).
    void Line(double x1, double y1, double x2, double y2, Colour colour, double pixels = 1);
    // A rectangle: fill -1 none, border -1 none; `hatch` lays upward
    // diagonal lines in the fill colour instead of filling it.
    void Rect(double x, double y, double w, double h, Colour fill, Colour border, bool hatch = false);
    // An ellipse in the box (a fan's circle).
    void Ellipse(double x, double y, double w, double h, Colour fill, Colour border);

    // A label text's width on the page (cm).
    double TextWidthCm(const std::string& text, double points = 8.25, bool bold = false) const;
    // Page position (cm) of a twip position inside the area.
    float PageXOf(double x) const { return static_cast<float>(x0_ + x * k_); }
    float PageYOf(double y) const { return static_cast<float>(y0_ + y * k_); }
    // The area's height on the page (cm).
    float HeightCm() const { return static_cast<float>(h_ * k_); }
    Printing& Engine() const { return e_; }

private:
    LayoutPicture(Printing& e, double x0, double y0, double w, double h, double k, double cx1, double cy1, double cx2,
                  double cy2);
    // Clips a twip rectangle to the visible part; false when nothing shows.
    bool clipRect(double& x1, double& y1, double& x2, double& y2) const;
    bool clipLine(double& x1, double& y1, double& x2, double& y2) const;
    double ox(double x) const;
    double oy(double y) const;

    Printing& e_;
    double x0_, y0_, w_, h_, k_;  // origin (cm), size (twips), cm a twip
    // The visible part, in cm, the intersection of every enclosing area.
    double cx1_, cy1_, cx2_, cy2_;
};

}  // namespace kd7
