#pragma once
// The per-class rows of the energy-distribution export: one row per
// outdoor-temperature class with the heat flows of the day and night part
// through each building part, by leakage, ventilation and hot water, as
// energy per m² (power × hours of the class), and the hours themselves.
// The rows go to a sink (the spreadsheet the export opened, or a table);
// the export writes the headings in rows 1 to 3.
#include "base/BoundedArray.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// Where the rows go: one cell of the sheet by row and column (both from 1).
class ClassRowSink {
public:
    virtual ~ClassRowSink() = default;
    virtual void SetCell(int row, int column, float value) = 0;
};

// The loop's working tables of a class as it hands them to its hour-cell
// sink: (sign 1..2, day part 1..2[, building part 0..24]).
using ClassTransmissionTable = FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>>;
using ClassLeakageTable = FixedArray<float, Dim<1, 2>, Dim<1, 2>>;
using ClassVentTable = FixedArray<float, Dim<1, 2>, Dim<1, 2>>;

// The row of class t (row t - lowest class + 4): columns 2..31 the facade
// walls, windows and doors by direction with their totals (building parts 2
// to 16), 32..41 the ground slab, the roof construction, roof windows, roof
// total and the whole envelope, 42/43 leakage, 44/45 ventilation, 46/47 the
// hot water, 48/49 the hours; day part in the even column, night part in the
// odd one. Column 1 gets the class temperature t / 2 under "FTemp [°C]".
// The loop writes a class once, after its night part.
void ExcelHourCells(int t, const ClassTransmissionTable& transmission, const ClassLeakageTable& leakage,
                    const ClassVentTable& vent, const RunState& run, ClassRowSink& sink);

}  // namespace kd7
