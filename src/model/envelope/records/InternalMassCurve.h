#pragma once
// The cooling and warming curve of the building's interior mass for a
// curve factor k: from 10 at hour 0 it falls as 10·e^(−k·h) over ten hours
// with the heat off, then rises back towards 10 as 10 − (10 − y10)·e^(−k·(h − 10))
// over hours 11 to 24 with the heat on. It only illustrates: nothing is
// stored.
#include <utility>
#include <vector>

namespace kd7 {

// The points (hour, level) of hours 0..24; a negative or non-finite factor
// gives no curve.
std::vector<std::pair<double, double>> InternalMassCurve(double k);

}  // namespace kd7
