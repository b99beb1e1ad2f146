#pragma once
// The fixed answers of the small question boxes: -1 for Yes, 0 for No or
// Cancel and 12 for "no more checks of this kind".
#include <cstdint>

namespace kd7 {

inline constexpr std::int16_t kDialogYes = -1;
inline constexpr std::int16_t kDialogNo = 0;
inline constexpr std::int16_t kDialogNoMoreChecks = 12;

}  // namespace kd7
