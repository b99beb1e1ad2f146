#pragma once
// Colours of the charts as the definitions keep them: one 32-bit number,
// red + 256 × green + 65536 × blue (red in the low byte).
#include <cstdint>

namespace kd7 {

struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

// Splits a colour number into its three bytes: 33023 -> (255, 128, 0).
constexpr Rgb Colorit(std::int32_t colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

constexpr std::int32_t ColourOf(Rgb c) { return c.red + 256 * c.green + 65536 * c.blue; }

}  // namespace kd7
