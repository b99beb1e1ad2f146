#pragma once
// A picture as PNG bytes, for places that need a picture file and have no
// image toolkit (the report documents kd7calc writes). Stored (uncompressed)
// deflate blocks: the files are larger than a toolkit's but any reader
// takes them.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <vector>

namespace kd7 {

// `pixels` are 0xAARRGGBB, rows top down; width * height of them.
Bytes EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels);

}  // namespace kd7
