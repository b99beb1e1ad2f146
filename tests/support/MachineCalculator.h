#pragma once
// Whether the machine has one of the desktop calculators the Tools menu's
// calculator item starts: where it has, the item starts it beside the
// program and says nothing, so the tests that press every item leave it out.
#include "platform/gui/DesktopCalculator.h"

#include <cstdlib>

namespace kd7::test {

inline bool CalculatorInstalled() {
    const char* path = std::getenv("PATH");
    return path && !FindDesktopCalculator(DesktopCalculators(), path).empty();
}

}  // namespace kd7::test
