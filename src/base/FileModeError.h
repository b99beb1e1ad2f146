#pragma once
// A value file asked to read when it was opened for writing, or the other way
// round: a fault of the program, worded so whoever shows it says it in the
// chosen language.
#include "platform/WordedError.h"

namespace kd7 {

[[noreturn]] inline void BadFileMode() { throw WordedFileError(14007, "Bad file mode"); }

}  // namespace kd7
