#pragma once
// One bar or legend box of the heat-production distribution views: a
// filled rectangle with a black frame and, for patterns 4 and 5, diagonal
// hatching that shows at nearly 45 degrees whatever the surface's scale.
#include "platform/DrawingSurface.h"

#include <cstdint>

namespace kd7::Global {

// Coordinates in the surface's scale units. A spacing of 0 or below draws
// no hatching (there would be no end to the lines). The line width stays
// set to lineWidth afterwards.
void HatchBox(DrawingSurface& picture, std::int16_t pattern, float top, float height, float left, float width,
              float spacing, Colour fillColour, Colour lineColour, float lineWidth);

}  // namespace kd7::Global
