#pragma once
// The horizon windows' printout: the horizon page (the page form titled
// with the horizon's name, the sky diagram and the ten small diagrams of
// its shading factors, each captioned with its radiation and direction),
// then the table of the horizon's parts, every part a row with its name,
// and its direction, upper and lower angle and densities at the start and
// the stop of its sector. The table goes on, under the page form, on as
// many further pages as it needs. The horizon itself is not changed.
#include "print/PageForm.h"
#include "print/PrintChoice.h"

#include <cstdint>
#include <string>

namespace kd7 {

class ShadingFactor;
class UserDialogs;

// The pages drawn (HorizonPrintoutPages of its table's rows); 0 when the
// printout failed (the user was told why). `coarse` as in HorizonDiagram::DRAW_.
int PrintHorizonPrintout(Printing& engine, const ShadingFactor& horizon, const std::string& title,
                         const PageFormSources& src, UserDialogs& ui, std::int16_t coarse = 0);

}  // namespace kd7
