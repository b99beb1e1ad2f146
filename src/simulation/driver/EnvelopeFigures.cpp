/*
 * Sums the building's surfaces into an enclosing and a heat-storing area, averages their U-values
 * and picks a storage share. EnvelopeAreas and MeanUValue leave their results in the run state,
 * while HeatStorageShare depends on its arguments alone. MeanUValue takes the user-day type,
 * set-point table, smoothed temperatures and Bv_UA from the run, so these must be filled first.
 */
#include "simulation/driver/EnvelopeFigures.h"

#include "base/NumericHelpers.h"
#include "platform/Errors.h"
#include "simulation/physics/EnvelopeLoss.h"

namespace kd7 {

void EnvelopeAreas(const BuildingInput& b, RunState& run) {
    float walls = 0.0f;
    for (int i = 0; i <= 3; ++i) walls += b.Bv_Wall(i, 0);
    run.Bv_TotalOmgivningsyta = b.Bv_Roof(0) + walls;
    float area = walls;
    // Bv_Floor(3) storeys of Bv_Floor(0) m² each, both faces of each floor.
    for (float storey = 1.0f; storey <= b.Bv_Floor(3); storey += 1.0f) area += 2.0f * b.Bv_Floor(0);
    run.Bv_WallFloorArea = area;
}

void MeanUValue(const BuildingInput& b, const VentilationState& v, RunState& run) {
    const int u = run.USERDAY_I;
    const float leak = LeakageLossFactor(b, v, u, 1, run.Lv_MinTempByClass(u, 0, 1), run.Kv_SmoothTempMin(0));
    float ua = 0.0f, area = 0.0f;
    // A roof without a U-value adds neither loss nor area, so it cannot pull the mean down.
    if (b.Bv_Roof(2) > 0.0f) {
        ua = (b.Bv_Roof(0) - b.Bv_Roof(3)) * b.Bv_Roof(2) + b.Bv_Roof(3) * b.Bv_Roof(6);
        area = b.Bv_Roof(0);
    }
    for (int i = 0; i <= 3; ++i) {
        // Openings come off the gross wall, so no surface is counted twice.
        const float net = b.Bv_Wall(i, 0) - b.Bv_Window(i, 0) - b.Bv_PortArea(i);
        ua += b.Bv_Window(i, 0) * b.Bv_Window(i, 2);
        ua += b.Bv_PortArea(i) * b.Bv_PortUVal(i);
        ua += net * b.Bv_Wall(i, 2);
        area += b.Bv_Wall(i, 0);
    }
    if (area == 0.0f) throw KD7Error("Division by zero");
    const float s = run.Bv_UA(8) + run.Bv_UA(6);
    const float mean = ua / area;
    // The bound keeps a zero sum out of the division; a leak of 20 over a sum of 100 raises 0.30
    // to 0.36.
    run.Bv_MeanUValue = s >= 1e-20f ? mean * (1.0f + leak / s) : mean;
}

float HeatStorageShare(float s, int inputMode, float a1, float a2, float a3, const StorageLimits& t) {
    auto limit = [](float lower, float value, float upper) {
        return static_cast<float>(Global::LimitVar(lower, value, upper));
    };
    if (inputMode != 3) {
        if (s == 0.0f) return 1.0f;
        if (s < 300000.0f) return a1;
        if (s <= 1250000.0f) return a2;
        return a3;
    }
    if (s > t.t3) return limit(0.5f, a3 - (a3 - 0.5f) * (s / t.t3), a3);
    if (s > t.t2) return limit(a3, a2 - (a2 - a3) * ((s - t.t2) / (t.t3 - t.t2)), a2);
    if (s > t.t1) return limit(a2, a1 - (a1 - a2) * ((s - t.t1) / (t.t3 - t.t1)), a1);
    // With a1 = 0.72, s = 150 000 is half of t1 and gives 1 - 0.28 × 0.5 = 0.86.
    return limit(a1, 1.0f - (1.0f - a1) * (s / t.t1), 1.0f);
}

}  // namespace kd7
