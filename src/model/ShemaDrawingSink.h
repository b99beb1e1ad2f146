#pragma once
// The picture a schedule diagram is drawn on. Windows implement it over
// their own drawing surface; tests record the calls. Coordinates are in the
// user scale last set; colours are 0xBBGGRR values (FF red, FF00 green).
#include <cstdint>

namespace kd7 {

class ShemaDrawingSink {
public:
    virtual ~ShemaDrawingSink() = default;
    virtual void clear() = 0;
    // The user scale: x runs from left to right, y from top to bottom.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    virtual void setLineWidth(int width) = 0;
    virtual void line(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;
    virtual void filledBox(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;
    virtual void setEnabled(bool enabled) = 0;
};

}  // namespace kd7
