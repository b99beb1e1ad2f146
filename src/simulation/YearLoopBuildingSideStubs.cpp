// Placeholders of the building side of the year loop until it is built.
#include "simulation/YearLoopBuildingSide.h"

namespace kd7 {

void BuildingHeatAndSecondaryHeat(YearLoopFrame&) {}
void WaterBorneCooling(YearLoopFrame&) {}
void FanAndUserParts(YearLoopFrame&) {}
void EnvelopeAndBalance(YearLoopFrame&) {}
void GainsMaximaAndCoolingMachines(YearLoopFrame&) {}
void HeatDemandAndStatistics(YearLoopFrame&) {}
void CloseOfClass(YearLoopFrame&) {}
void YearLoopClosingSteps(YearLoopFrame&) {}

}  // namespace kd7
