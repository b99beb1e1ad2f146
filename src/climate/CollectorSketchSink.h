#pragma once
// The picture the solar collector's orientation sketches are drawn on. The
// heat-supply window and its printed page implement it over their drawing
// surface; tests record the calls. Colours are 0xBBGGRR values.
#include <cstdint>

namespace kd7 {

class CollectorSketchSink {
public:
    virtual ~CollectorSketchSink() = default;
    virtual void clear() = 0;
    // The user coordinates of the upper-left and the lower-right corner.
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    virtual void setLineWidth(int width) = 0;
    virtual void line(double x1, double y1, double x2, double y2, std::uint32_t colour) = 0;
};

}  // namespace kd7
