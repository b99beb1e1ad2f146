#pragma once
// The program's one fault for a place outside a table's bounds, worded so
// that a caller who shows it says it in the chosen language.
#include "platform/WordedError.h"

namespace kd7 {

[[noreturn]] inline void SubscriptOutOfRange() { throw WordedRangeError(11180, "Subscript out of range"); }

}  // namespace kd7
