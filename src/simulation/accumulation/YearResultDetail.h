#pragma once
// Completion of the year results after both user-day passes: the year
// column of the month table (`YearTotals`, with the hot water of the months,
// `HotWaterResults`), the detail collection of the year result set
// (`CollectResultsDetail`: design powers, extra electricity, hot water, total
// heat, cooling and electricity totals), the transmission parts made to add
// up to their group totals (`TransmissionTotals`) and the primary-energy and
// regulation items (`SetPrimaryEnergyResults`).
#include "simulation/accumulation/MonthResults.h"

#include <cmath>
#include <cstdint>

namespace kd7 {

// Peak of kind k in day part d over the run's classes: the value of the
// largest magnitude, with its sign; the first met wins a tie (lower class,
// type 1 before type 2); type 2 counts only when the types are combined.
template <typename Table>
double PeakOverClasses(const Table& table, int k, int d, int lowest, int highest, bool combined) {
    double peak = 0;
    for (int j = lowest; j <= highest; ++j) {
        const double v1 = table(1, k, d, j);
        if (std::abs(v1) > std::abs(peak)) peak = v1;
        if (combined) {
            const double v2 = table(2, k, d, j);
            if (std::abs(v2) > std::abs(peak)) peak = v2;
        }
    }
    return peak;
}

// The design powers of the heating and cooling items of the year set
// (locked values or peaks over the classes), then their totals.
void YearDesignPowers(const CollectionInputs& in, ResultState& results);

// Completes the year result set. `afterRun`: the driver's call, which keeps
// the items as the run left them; any later call (a dialog's) starts again
// from what was kept, so it gives the same result however often it runs.
// An error is reported (texts 1307 and 1308) and the call returns. The run
// context is told when the collection starts and when it has ended.
void CollectResultsDetail(const CollectionInputs& in, ResultState& results, RunContext& ctx, bool afterRun);

// The hot water of the year column and the twelve months of type `u`.
void HotWaterResults(int u, const LoadState& loads, ResultState& results);
// The year column of type `u`: its hot water, fourteen parts copied from the
// year result set, and the electricity, heat and cooling totals of each month
// with the year's as their sums. When the types are combined the weekend's
// months are first added into type 1's, which then hold the week.
void YearTotals(int u, const LoadState& loads, bool combined, ResultState& results);
// The electricity, heat and cooling totals of the week's months (the month
// sets of type 1, which hold the whole week once the passes are combined and
// balanced), formed from every part of the filled months: run after the
// months are complete. The year column keeps YearTotals' totals.
void MonthTableTotals(ResultState& results);

// Scales the direction parts of each transmission group of the year set so
// that they add up to the group total, each period on its own.
void TransmissionTotals(ResultatClass& year);

// The regulation check's three figures that the year set carries in `BBR`.
struct RegulationFigures {
    double specificEnergy = 0;  // kWh/m² and year
    float editionNumber = 0;
    double energyLimit = 0;
};
// Primary-energy items (energy per m² × 1000, powers 0) from the supply set's
// combined figures; `BBR` from the check when one is given. Throws RangeError
// for a zero floor area.
void SetPrimaryEnergyResults(const Primärenergi& supply, float floorArea, const RegulationFigures* check,
                             ResultatClass& year);

}  // namespace kd7
