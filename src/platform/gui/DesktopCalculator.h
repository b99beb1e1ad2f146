#pragma once
// The desktop's own calculator, started beside the program: the first of a
// fixed list of calculators found on the search path, with no arguments and
// no shell, and never waited for.
#include <string>
#include <vector>

namespace kd7 {

// The calculators looked for, in this order.
const std::vector<std::string>& DesktopCalculators();

// The full path of the first of `programs` found in the folders of
// `searchPath` (a PATH-style list, ':' between folders); "" when none is.
std::string FindDesktopCalculator(const std::vector<std::string>& programs, const std::string& searchPath);

// Starts the first calculator found (the process's PATH when `searchPath`
// is empty) and returns at once; false when none is installed or it could
// not be started.
bool StartDesktopCalculator(const std::vector<std::string>& programs = DesktopCalculators(),
                            const std::string& searchPath = {});

}  // namespace kd7
