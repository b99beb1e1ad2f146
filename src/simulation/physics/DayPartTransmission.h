#pragma once
// Transmission of one class and day part split by building part
// (`KD7module.TransmissionHour`): losses in sign 1, gains in sign 2, W per m²
// of floor area. Heavy parts (net walls, net roof) follow the class
// temperature, light parts (windows, doors, roof windows) and leakage the
// outdoor air of the day part, the base the ground-side temperature.
//
// Entries: 0 total (21 + 24 + 1), 1 base, 2..5 net walls of directions 0..3,
// 6 all walls, 7..10 windows, 11 all windows, 12..15 doors, 16 all doors,
// 17..20 facades (wall + windows + doors), 21 all facades, 22 net roof,
// 23 roof windows, 24 whole roof.
#include "base/BoundedArray.h"

namespace kd7 {

struct BuildingInput;

using TransmissionTable = FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>>;
using LeakTransTable = FixedArray<float, Dim<1, 2>, Dim<1, 2>>;

// Net UA of the envelope by the U-value model's directions W/K
// (`UmClass.Net_Direction_UA`): 0 net roof, 1..4 net walls of facade
// directions 0..3, 5 base towards the ground.
using NetDirectionUA = FixedArray<float, Dim<0, 5>>;

struct DayPartTemps {
    float indoor = 0;      // room temperature of the day part (`ReturnTemp_Room`)
    float groundSide = 0;  // ground side of the base (`Kv_GroundSideTemp`(0, ·, ·))
    float diffAir = 0;     // indoor − outdoor air of the day part (`DiffAir`)
    float diffClass = 0;   // indoor − class temperature (`DiffClass`)
    float leakUA = 0;      // leakage loss coefficient W/K (`LeakUA`)
};

// Writes trans(1..2, dp, 0..24) and leak(1..2, dp) and nothing else. The
// floor area must be positive (a zero area gives infinite flows, which the
// caller's error exit reports).
void TransmissionHour(const BuildingInput& building, const NetDirectionUA& netUA, const DayPartTemps& temps, int dp,
                      TransmissionTable& trans, LeakTransTable& leak);

}  // namespace kd7
