#include "simulation/physics/DayPartTransmission.h"

#include "model/envelope/BuildingInput.h"

namespace kd7 {

namespace {
// The entries 0..24 of one sign and day part lie side by side: the day
// part's two rows are found once (and checked once) per call.
struct DayPartRows {
    float* loss;
    float* gain;
    float* row(int c) const { return c == 1 ? loss : gain; }
};

// One component: the flow UA × diff / A in the loss or the gain column.
void Put(const DayPartRows& rows, int k, double flow) {
    if (flow > 0) {
        rows.loss[k] = static_cast<float>(flow);
        rows.gain[k] = 0;
    } else {
        rows.loss[k] = 0;
        rows.gain[k] = static_cast<float>(-flow);
    }
}
}  // namespace

void TransmissionHour(const BuildingInput& building, const NetDirectionUA& netUA, const DayPartTemps& temps, int dp,
                      TransmissionTable& trans, LeakTransTable& leak) {
    const double a = building.Bv_Totalyta;
    const DayPartRows rows{&trans(1, dp, 0), &trans(2, dp, 0)};
    // The base: a difference of 0 leaves zeros in both columns.
    Put(rows, 1, (static_cast<double>(temps.indoor) - temps.groundSide) * netUA(5) / a);
    // Heavy parts follow the class temperature.
    const double dc = temps.diffClass;
    Put(rows, 22, netUA(0) * dc / a);
    for (int d = 0; d <= 3; ++d) Put(rows, 2 + d, netUA(1 + d) * dc / a);
    // Light parts and leakage follow the outdoor air of the day part; no difference counts as a gain of 0.
    const double da = temps.diffAir;
    const int lossCol = da > 0 ? 1 : 2;
    const int zeroCol = 3 - lossCol;
    const double mag = da > 0 ? da : -da;
    float* const lossRow = rows.row(lossCol);
    float* const zeroRow = rows.row(zeroCol);
    auto light = [&](int k, double ua) {
        lossRow[k] = static_cast<float>(ua * mag / a);
        zeroRow[k] = 0;
    };
    leak(lossCol, dp) = static_cast<float>(static_cast<double>(temps.leakUA) * mag / a);
    leak(zeroCol, dp) = 0;
    for (int d = 0; d <= 3; ++d) {
        light(7 + d, static_cast<double>(building.Bv_Window(d, 2)) * building.Bv_Window(d, 0));
        light(12 + d, static_cast<double>(building.Bv_PortUVal(d)) * building.Bv_PortArea(d));
    }
    light(23, static_cast<double>(building.Bv_Roof(6)) * building.Bv_Roof(3));
    {
        // The light parts' column without loss holds +0 in all of them: a
        // facade is its wall (+0 for -0), the windows and doors add up to +0.
        float* const t = zeroRow;
        double walls = 0, facades = 0;
        for (int d = 0; d <= 3; ++d) {
            t[17 + d] = t[2 + d] + 0.0f;
            walls += t[2 + d];
            facades += t[17 + d];
        }
        t[6] = static_cast<float>(walls);
        t[11] = 0;
        t[16] = 0;
        t[21] = static_cast<float>(facades);
        t[24] = t[22] + 0.0f;
        t[0] = t[21] + t[24] + t[1];
    }
    {
        float* const t = lossRow;
        double walls = 0, windows = 0, doors = 0, facades = 0;
        for (int d = 0; d <= 3; ++d) {
            t[17 + d] = t[2 + d] + t[7 + d] + t[12 + d];
            walls += t[2 + d];
            windows += t[7 + d];
            doors += t[12 + d];
            facades += t[17 + d];
        }
        t[6] = static_cast<float>(walls);
        t[11] = static_cast<float>(windows);
        t[16] = static_cast<float>(doors);
        t[21] = static_cast<float>(facades);
        t[24] = t[22] + t[23];
        t[0] = t[21] + t[24] + t[1];
    }
}

}  // namespace kd7
