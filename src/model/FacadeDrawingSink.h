#pragma once
// The picture a facade and its elements are drawn on: the facade-description
// window implements it over its pictures; tests record the calls. Colours
// are 0xBBGGRR values (FF red, FFFF yellow, 0 black).
#include <cstdint>

namespace kd7 {

class FacadeDrawingSink {
public:
    virtual ~FacadeDrawingSink() = default;
    virtual void clear() = 0;
    // The user scale in metres; y grows upward when top > bottom.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    // A box from (x1, y1) to (x2, y2), filled with `colour` or outlined in it.
    virtual void box(double x1, double y1, double x2, double y2, std::uint32_t colour, bool filled) = 0;
};

}  // namespace kd7
