#pragma once
// A picture as PNG bytes, for places that need a picture file (the report
// documents' diagrams): RGBA, each row filtered as it packs best (none,
// the left or the upper neighbour), the rows compressed (deflate, the
// compression library's best).
#include "platform/BinaryIO.h"

#include <cstdint>
#include <vector>

namespace kd7 {

// `pixels` are 0xAARRGGBB, rows top down; width * height of them.
Bytes EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace kd7
