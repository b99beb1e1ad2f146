/*
 * Maps the older pair of flow and system settings to a fan type and back; the way back writes only
 * the flow flag, so the system type is not carried.
 */
#include "model/ventilation/KD7_2012_HVAC.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <cstdlib>

namespace kd7 {

void KD7_2012_HVAC::SetFromOld(int u, std::int16_t twoFlow, std::int16_t systemType) {
    if (u < 1 || u > 2) SubscriptOutOfRange();
    *this = KD7_2012_HVAC();
    StartTimeHour1 = 8;
    StartTimeHour2 = 18;
    // Either sign of twoFlow counts as set.
    if (std::abs(twoFlow) == 1 && systemType == 1) Fantype = 1;
    if (systemType == 2) Fantype = 2;
    ControlPoints1_1 = -20;
    ControlPoints1_2 = 20;
    ControlPoints2_1 = -20;
    ControlPoints2_2 = 20;
}

void KD7_2012_HVAC::SetOldData(std::int16_t& twoFlow) const {
    switch (Fantype) {
    case 0: twoFlow = 0; break;
    case 1: twoFlow = 1; break;
    case 2: twoFlow = 0; break;
    default: break;
    }
}

}  // namespace kd7
