#include "platform/gui/ProcessLocale.h"

#include <clocale>

namespace kd7 {

void KeepNumbersInTheCLocale() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace kd7
