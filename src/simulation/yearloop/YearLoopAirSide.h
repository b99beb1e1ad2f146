#pragma once
// The air side of the year loop's day part (its stages are declared in
// YearLoop.h); the fan curves and the ducts' heat exchange it uses are in
// ClassStepHelpers.h.
#include "simulation/yearloop/ClassStepHelpers.h"
#include "simulation/yearloop/YearLoop.h"

namespace kd7 {

// A cooling factor within 0.001 of 1 is district cooling: the cooling itself is bought.
bool IsDistrictCooling(float coolFactor);
// A whole-number efficiency lowered by `factor`, rounded half to even.
int ReducedEfficiency(int e, double factor);

}  // namespace kd7
