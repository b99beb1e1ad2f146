#pragma once
// The energy-balance result pages: the power and the energy of eighteen
// parts of the year result set (heating, electricity, cooling and free heat
// gains), each group on a band of its own colour, on one page.
// `PrintResults` shows the current calculation in the units that
// `ProgramSettings.ResPer_m2` chooses; `PrintStoredResults` one set of the
// result window (0: the current results) in the caller's units. Both draw on
// the engine's current output, the preview as the printer, and neither
// starts nor ends a page.
#include "base/RunFigureTable.h"
#include "print/PageForm.h"

namespace kd7 {

class ResultatClass;
struct StoredResultSets;

// One printed part: the item of the year set, its item number in the stored
// sets, and the row numbers the row printers place it by.
struct ResultPageRow {
    const FysikalClass* (ResultatClass::*part)() const;
    int group;  // 1 heating, 2 electricity, 3 cooling, 4 free heat gains
    std::int16_t item;
    float powerRow, energyRow;
};

// What the result pages read besides the year set.
struct ResultPageInput {
    bool designPowerLocked = false;  // the power heading names the design menu
    PrintResultSources rows;         // floor area, year word, stored sets
    // The figures the run's text prints of the year's energies per m²
    // (output's `RunFiguresOf`): a row printed at their decimals shows them.
    RunFigures text;
};

// The result values of the stored sets (item, set, k) of the result window.
std::function<float(int item, int set, int k)> StoredValuesOf(const StoredResultSets& bars);

// Every failure inside is reported as "Error:" with its description under
// the title "PRINTOUT RESULTS"; what was drawn stays. False then.
bool PrintResults(Printing& engine, const ResultatClass& year, const ResultPageInput& in, const PageFormSources& src);
bool PrintStoredResults(Printing& engine, const ResultatClass& year, const ResultPageInput& in, int powerUnit,
                        int energyUnit, int setNumber, const PageFormSources& src);

}  // namespace kd7
