#pragma once
// Reads back the PNG pictures the program writes without an image toolkit:
// RGBA, 8 bits, not interlaced, its rows inflated by zlib and unfiltered.
// Anything else is refused (an empty picture), so a test sees it.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace kd7::test {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top down
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // How many pixels have this colour (alpha ignored).
    int count(std::uint32_t rgb) const {
        int n = 0;
        for (std::uint32_t p : pixels) n += (p & 0xFFFFFFu) == (rgb & 0xFFFFFFu);
        return n;
    }
    // The rows of column x that have this colour.
    int columnCount(int x, std::uint32_t rgb) const {
        int n = 0;
        for (int y = 0; y < height; ++y) n += (at(x, y) & 0xFFFFFFu) == (rgb & 0xFFFFFFu);
        return n;
    }
};

inline Picture ReadStoredPng(const std::string& png) {
    Picture out;
    auto u8 = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
    auto be32 = [&](std::size_t i) { return (u8(i) << 24) | (u8(i + 1) << 16) | (u8(i + 2) << 8) | u8(i + 3); };
    if (png.size() < 33 || png.compare(1, 3, "PNG") != 0) return out;
    std::string idat;
    int w = 0, h = 0;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::size_t n = be32(at);
        const std::string type = png.substr(at + 4, 4);
        if (at + 12 + n > png.size()) return out;
        if (type == "IHDR") {
            w = static_cast<int>(be32(at + 8)), h = static_cast<int>(be32(at + 12));
            if (u8(at + 16) != 8 || u8(at + 17) != 6) return out;
        }
        if (type == "IDAT") idat += png.substr(at + 8, n);
        at += 12 + n;
    }
    const std::size_t stride = 1 + 4 * static_cast<std::size_t>(w);
    std::string raw(stride * static_cast<std::size_t>(h), '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    if (raw.empty() || uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                                  reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())) != Z_OK ||
        size != raw.size())
        return out;
    // Unfiltered in place: none, left, up, average, Paeth.
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<unsigned char*>(raw.data() + y * stride + 1);
        const unsigned char* up = y > 0 ? row - stride : nullptr;
        const int type = row[-1];
        if (type > 4) return out;
        for (std::size_t i = 0; i + 1 < stride; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = up && i >= 4 ? up[i - 4] : 0;
            const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
            const int add = type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2
                            : type == 4 ? (pa <= pb && pa <= pc ? a : pb <= pc ? b : c) : 0;
            row[i] = static_cast<unsigned char>(row[i] + add);
        }
    }
    out.width = w, out.height = h;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(raw.data() + y * stride + 1 + 4 * x);
            out.pixels.push_back((std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
        }
    }
    return out;
}

}  // namespace kd7::test
