#include "simulation/physics/DayPartTransmission.h"

#include "model/envelope/BuildingInput.h"

namespace kd7 {

namespace {
// One component: the flow UA × diff / A in the loss or the gain column.
void Put(TransmissionTable& trans, int dp, int k, double flow) {
    if (flow > 0) {
        trans(1, dp, k) = static_cast<float>(flow);
        trans(2, dp, k) = 0;
    } else {
        trans(1, dp, k) = 0;
        trans(2, dp, k) = static_cast<float>(-flow);
    }
}
}  // namespace

void TransmissionHour(const BuildingInput& building, const NetDirectionUA& netUA, const DayPartTemps& temps, int dp,
                      TransmissionTable& trans, LeakTransTable& leak) {
    const double a = building.Bv_Totalyta;
    // The base: a difference of 0 leaves zeros in both columns.
    Put(trans, dp, 1, (static_cast<double>(temps.indoor) - temps.groundSide) * netUA(5) / a);
    // Heavy parts follow the class temperature.
    const double dc = temps.diffClass;
    Put(trans, dp, 22, netUA(0) * dc / a);
    for (int d = 0; d <= 3; ++d) Put(trans, dp, 2 + d, netUA(1 + d) * dc / a);
    // Light parts and leakage follow the outdoor air of the day part; no difference counts as a gain of 0.
    const double da = temps.diffAir;
    const int lossCol = da > 0 ? 1 : 2;
    const int zeroCol = 3 - lossCol;
    const double mag = da > 0 ? da : -da;
    auto light = [&](int k, double ua) {
        trans(lossCol, dp, k) = static_cast<float>(ua * mag / a);
        trans(zeroCol, dp, k) = 0;
    };
    leak(lossCol, dp) = static_cast<float>(static_cast<double>(temps.leakUA) * mag / a);
    leak(zeroCol, dp) = 0;
    for (int d = 0; d <= 3; ++d) {
        light(7 + d, static_cast<double>(building.Bv_Window(d, 2)) * building.Bv_Window(d, 0));
        light(12 + d, static_cast<double>(building.Bv_PortUVal(d)) * building.Bv_PortArea(d));
    }
    light(23, static_cast<double>(building.Bv_Roof(6)) * building.Bv_Roof(3));
    for (int c = 1; c <= 2; ++c) {
        auto& t = trans;
        double walls = 0, windows = 0, doors = 0, facades = 0;
        for (int d = 0; d <= 3; ++d) {
            t(c, dp, 17 + d) = t(c, dp, 2 + d) + t(c, dp, 7 + d) + t(c, dp, 12 + d);
            walls += t(c, dp, 2 + d);
            windows += t(c, dp, 7 + d);
            doors += t(c, dp, 12 + d);
            facades += t(c, dp, 17 + d);
        }
        t(c, dp, 6) = static_cast<float>(walls);
        t(c, dp, 11) = static_cast<float>(windows);
        t(c, dp, 16) = static_cast<float>(doors);
        t(c, dp, 21) = static_cast<float>(facades);
        t(c, dp, 24) = t(c, dp, 22) + t(c, dp, 23);
        t(c, dp, 0) = t(c, dp, 21) + t(c, dp, 24) + t(c, dp, 1);
    }
}

}  // namespace kd7
