#pragma once
// One set of drawing calls for a picture box or the printer (`DrawO`): the
// caller picks the surface once (`SurfaceMode` 1 the picture box, any other
// the printer). On the printer the y axis is mirrored, so that a drawing
// set up with its y axis pointing up, as a picture box takes it, looks the
// same on paper.
#include "platform/DrawingSurface.h"

#include <cstdint>
#include <span>
#include <string>

namespace kd7 {

class PrinterProp;

class DrawO {
public:
    // The printer and, for the text measures while the preview is on, the
    // preview picture; either may be missing.
    DrawO(DrawingSurface* printer, DrawingSurface* preview, const PrinterProp& prints)
        : printer_(printer), preview_(preview), prints_(prints) {}

    DrawingSurface* Surface = nullptr;
    int SurfaceMode = 0;

    void CurrentX(double x);
    double CurrentX() const;
    void CurrentY(double y);
    double CurrentY() const;
    void ForeColor(Colour c);
    void BackColor(Colour c);
    // On the printer the width is four times as wide (its dots are finer);
    // any width is taken.
    void DrawWidth(double w);
    void Font(const SurfaceFont& f);
    void Cls();
    void ScaleIt(double x1, double y1, double x2, double y2);
    // On the printer, the part of the page a later `ScaleIt` maps its
    // picture into, as fractions of the page's width and height from its
    // top left (a diagram under the page form's head); the whole page unless set.
    void PrintArea(double left, double top, double right, double bottom);
    void PrintItF(const std::string& text);
    void PrintIt(const std::string& text, Colour colour);
    // Mode "B" the outline of the box, "BF" the filled box, anything else a
    // line; a coordinate below -10000 is raised to it, also in the caller's
    // variable.
    void LineIt(double& x1, double& y1, double& x2, double& y2, Colour colour, const std::string& mode);
    // Mode "" or "B" the outline, "BF" filled; any other draws nothing.
    void CircleIt(double x, double y, double radius, Colour colour, const std::string& mode);
    // The picture at the printer's fixed place; nothing on a picture box.
    void PrintPicture(int width, int height, std::span<const std::uint32_t> pixels);
    void EndIt();
    float Invers(double y) const { return static_cast<float>(yTop_ + yBottom_ - y); }
    long TextWidth(const std::string& text) const;
    long TextHeight(const std::string& text) const;
    // The same measures unrounded, for a scale whose whole units are too
    // coarse for a text (a sheet 100 units across).
    double ExactTextWidth(const std::string& text) const;
    double ExactTextHeight(const std::string& text) const;
    void PrintItW(const std::string& text);
    void PrintItWO(const std::string& text, DrawingSurface& target);

private:
    bool onBox() const { return SurfaceMode == 1; }
    DrawingSurface& target() const;

    DrawingSurface* printer_ = nullptr;
    DrawingSurface* preview_ = nullptr;
    const PrinterProp& prints_;
    Colour textBack_ = RGB(255, 255, 255);
    float yTop_ = 0, yBottom_ = 0;
    double areaLeft_ = 0, areaTop_ = 0, areaRight_ = 1, areaBottom_ = 1;
    SurfaceFont font_;
};

}  // namespace kd7
