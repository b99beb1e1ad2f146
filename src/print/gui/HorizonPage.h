#pragma once
// The printout of a horizon: the page form titled with the horizon's name,
// the sky diagram and below it the ten small diagrams of its shading
// factors (direct radiation on the first row, diffuse on the second; the
// horizontal surface and the four facades), drawn as the horizon editor
// draws them and placed on the page. The horizon itself is not changed.
#include "print/PageForm.h"

#include <cstdint>
#include <string>

namespace kd7 {

class ShadingFactor;
class UserDialogs;

// One page; returns 1. `coarse` as in HorizonDiagram::DRAW_.
int PrintHorizonPage(Printing& engine, const ShadingFactor& horizon, const std::string& title,
                     const PageFormSources& src, UserDialogs& ui, std::int16_t coarse = 0);

}  // namespace kd7
