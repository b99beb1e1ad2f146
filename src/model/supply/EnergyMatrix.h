#pragma once
// The day-part × use matrix in which one outdoor-temperature class's heat
// demand, and what each heating unit delivers and uses of it, pass between
// the energy-supply set and its units; and the shapes of the supply's
// per-class result tables (held in SupplyState).
//
// Row = day part (1 day, 2 night), column = use (1 radiators, 2 ventilation
// heating coil, 3 domestic hot water). Values are mean powers over the day
// part; times the day part's hours they are energies.
#include "base/BoundedArray.h"

namespace kd7 {

using EnergyMatrix = FixedArray<float, Dim<1, 2>, Dim<1, 3>>;

// Heat delivered (group 0) and used (group 1) per unit 1..25, column 1..12 and
// class; column = 6(d − 1) + 3·group + use.
using HeatGenTable = FixedArray<float, Dim<1, 25>, Dim<1, 12>, Dim<-100, 100>>;
// Unit results per class (d 1..2, use 1..3, block 0..3, unit 1..25, class):
// block 0 delivered, 1 demand left, 2 used, 3 delivered/(used + 1E-20).
using UnitClassTable = FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<0, 3>, Dim<1, 25>, Dim<-100, 100>>;
// Demand that no unit covered, summed over the classes of a run (period 0..2, use 0..3).
using UncoveredTable = FixedArray<float, Dim<0, 2>, Dim<0, 3>>;

// The three per-class tables that the distribution fills, as one argument.
struct SupplyClassTables {
    HeatGenTable& KVI_HEATGEN;
    UnitClassTable& UnitClassResults;
    UncoveredTable& UncoveredDemand;
};

// Sum of the six elements, day row first.
inline float MatrixSum(const EnergyMatrix& m) {
    float s = 0;
    for (int d = 1; d <= 2; ++d)
        for (int j = 1; j <= 3; ++j) s += m(d, j);
    return s;
}

}  // namespace kd7
