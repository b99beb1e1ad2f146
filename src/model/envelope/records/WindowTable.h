#pragma once
// The reference table of window types ("Window [language].KDI"): one type a
// line, name TAB U-value text TAB solar-factor text. A value text is one
// number or a range "a-b" whose mean is used; either decimal sign may
// appear, and a leading "-" is the sign of a single number.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct WindowType {
    std::string name, u, g;  // the type's name, its U-value and solar-factor texts
};

inline constexpr std::size_t kMaxWindowTypes = 500;

// A line without a tab is a name alone, one with a single tab a name and a
// U-value. Empty lines are skipped; at most 500 types are read.
std::vector<WindowType> ReadWindowTable(std::string_view text);

// A value text as a number (what is no number reads as 0).
double WindowValue(std::string_view text);

}  // namespace kd7
