/*
 * Looks up the edition number for codes 0 to 6; editions 17, 18 and 23 have no code.
 */
#include "model/regulation/BBR24.h"

#include <array>

namespace kd7 {

std::optional<float> BBR24::VersionOfCode(int code) {
    static constexpr std::array<float, 7> v{15, 16, 19, 20, 21, 22, 24};
    if (code < 0 || code > 6) return std::nullopt;
    return v.at(static_cast<std::size_t>(code));
}

}  // namespace kd7
