#include "climate/ClimateTables.h"

namespace kd7 {

ClassHoursTable NewClassHoursTable() { return ClassHoursTable({{{0, 2}, {0, 12}, {-100, 100}}}); }

}  // namespace kd7
