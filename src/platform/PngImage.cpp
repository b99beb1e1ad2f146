#include "platform/PngImage.h"

#include "platform/Errors.h"
#include "platform/OfficeLibraries.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace kd7 {

namespace {

std::uint32_t Crc(const std::uint8_t* p, std::size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c;
}

void Be32(Bytes& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

void Chunk(Bytes& out, std::string_view type, const Bytes& data) {
    Be32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t at = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    Be32(out, Crc(out.data() + at, out.size() - at) ^ 0xFFFFFFFFu);
}

}  // namespace

Bytes EncodePng(int width, int height, const std::vector<std::uint32_t>& pixels) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw KD7Error("A picture of " + std::to_string(width) + " x " + std::to_string(height) + " cannot be made");
    // Each row as its pixels' bytes, then filtered: a chart's flat areas and
    // repeated rows become runs of zeros, which deflate packs to almost nothing.
    const std::size_t stride = 4 * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> line(stride), above(stride, 0);
    Bytes raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + stride));
    std::array<std::vector<std::uint8_t>, 3> filtered;
    for (auto& f : filtered) f.resize(stride);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            line[4 * static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(p >> 16);
            line[4 * static_cast<std::size_t>(x) + 1] = static_cast<std::uint8_t>(p >> 8);
            line[4 * static_cast<std::size_t>(x) + 2] = static_cast<std::uint8_t>(p);
            line[4 * static_cast<std::size_t>(x) + 3] = static_cast<std::uint8_t>(p >> 24);
        }
        // Filters 0 (none), 1 (less the left pixel), 2 (less the pixel above);
        // the one whose bytes sum smallest as signed values is taken.
        std::size_t best = 0;
        long bestSum = -1;
        for (std::size_t f = 0; f < 3; ++f) {
            long sum = 0;
            for (std::size_t i = 0; i < stride; ++i) {
                const std::uint8_t left = i >= 4 ? line[i - 4] : 0;
                const std::uint8_t v = f == 0 ? line[i] : f == 1 ? static_cast<std::uint8_t>(line[i] - left)
                                                                 : static_cast<std::uint8_t>(line[i] - above[i]);
                filtered[f][i] = v;
                sum += v < 128 ? v : 256 - v;
            }
            if (bestSum < 0 || sum < bestSum) best = f, bestSum = sum;
        }
        raw.push_back(static_cast<std::uint8_t>(best));
        raw.insert(raw.end(), filtered[best].begin(), filtered[best].end());
        above.swap(line);
    }
    const DeflateCalls& zlib = DeflateLibrary();
    uLongf packed = zlib.compressBound(static_cast<uLong>(raw.size()));
    Bytes z(packed);
    if (zlib.compress2(z.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw KD7Error("A picture of " + std::to_string(width) + " x " + std::to_string(height) + " cannot be packed");
    z.resize(packed);
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes head;
    Be32(head, static_cast<std::uint32_t>(width));
    Be32(head, static_cast<std::uint32_t>(height));
    head.insert(head.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    Chunk(out, "IHDR", head);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace kd7
