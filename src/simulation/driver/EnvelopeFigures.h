#pragma once
// Envelope figures of a pass and the storage share of a run: the enclosing
// area and the heat-storing wall-and-floor area, the mean U-value of roof
// and facades raised by the air-loss share, and the part of a day–night
// difference that the building's heat storage does not even out. They read
// the building input and write only the run state.
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// `KD7module.EnvelopeAreas`: Bv_TotalOmgivningsyta = roof + the four gross
// walls; Bv_WallFloorArea = the four gross walls + 2 × the floor area
// (`Bv_Floor`(0)) for each whole storey (`Bv_Floor`(3); 2.6 storeys count
// two, fewer than one none).
void EnvelopeAreas(const BuildingInput& building, RunState& run);

// `KD7module.MeanUValue`: the mean U-value of roof and facades, windows,
// roof windows and doors with their own U-values, over the roof and gross
// wall areas (a roof counts when its U-value is above 0), times
// 1 + L / (Bv_UA(8) + Bv_UA(6)) when that sum is at least 1e-20, L the
// leakage coefficient at the lowest allowed day temperature of the 0 °C
// class and the lowest smoothed outdoor temperature of the pass
// (`Kv_SmoothTempMin`(0), also `Lv_LowestClassTemp`(0)). Needs
// TransmissionUA and the climate classes of the pass first. An envelope
// without area is a calculation error ("Division by zero").
void MeanUValue(const BuildingInput& building, const VentilationState& ventilation, RunState& run);

// The storage limits T1 < T2 < T3 of the graded method.
struct StorageLimits {
    float t1 = 300000.0f;
    float t2 = 1250000.0f;
    float t3 = 2500000.0f;
};

// `KD7module.HeatStorageShare`(a1, a2, a3) for the storage value `s`:
// plain method (mode other than 3) 1 at 0, a1 below 300 000, a2 up to
// 1 250 000, a3 above; graded method (mode 3) straight lines between the
// limits, 0.5 above T3.
float HeatStorageShare(float s, int inputMode, float a1, float a2, float a3, const StorageLimits& limits = {});

}  // namespace kd7
