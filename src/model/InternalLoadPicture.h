#pragma once
// The picture a heat source's profile is drawn on: a schedule picture with
// unfilled boxes and text. Windows implement it over their drawing surface;
// tests record the calls. Coordinates in the user scale last set, y
// increasing upwards when top is above bottom; colours 0xBBGGRR.
#include "model/ShemaDrawingSink.h"

#include <cstdint>
#include <string>

namespace kd7 {

class InternalLoadPicture : public ShemaDrawingSink {
public:
    virtual void box(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;
    // Size of a text in scale units, both positive.
    virtual double textWidth(const std::string& text) = 0;
    virtual double textHeight(const std::string& text) = 0;
    // Prints the text with its top left corner at (x, y).
    virtual void printText(double x, double y, const std::string& text, std::uint32_t colour) = 0;
};

}  // namespace kd7
