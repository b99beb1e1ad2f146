/*
 * Tests one start criterion per call and lowers Starttemp when it holds; PreActive forwards to
 * Active, so it changes Starttemp too.
 */
#include "model/ventilation/ForcedNightCool.h"

#include "platform/Numerics.h"

#include <algorithm>

namespace kd7 {

bool ForcedNightCool::Active(float T, const NightCoolingSource& m, const NightCoolingLimits& b, int) {
    if (Enabled == 0) return false;
    // A T of 3.2 gives index 6: the outdoor limits are tested there, while the building's
    // temperatures are read at index 5.
    const int n = CInt(2.0 * T);
    const float To = m.OutDoorTemp(n, 1);
    if (!(To > OutdoorTempLimitMin && To < OutdoorTempLimitMax)) return false;
    const float B1 = m.BalanceTemp(n - 1, 1);
    const float B2 = m.BalanceTemp(n - 1, 2);
    const float A = std::max(m.IndoorTempAverage(n - 1, 1), m.IndoorTempAverage(n - 1, 2));
    bool holds = false;
    switch (IndoorTempStartSet) {
    case 1: holds = T > B1; break;
    case 2: holds = T > B2; break;
    case 3: holds = A > b.LimitTemp_Min; break;
    case 4: holds = A >= b.LimitTemp_Set; break;
    case 5: holds = A > IndoorTempStart; break;
    default: break;
    }
    // From 12, a T of 8 lowers it to 8; a later 10 leaves it.
    if (holds && Starttemp > T) Starttemp = T;
    return holds;
}

bool ForcedNightCool::PreActive(float T, const NightCoolingSource& parent, const NightCoolingLimits& b) {
    return Active(T, parent, b);
}

}  // namespace kd7
