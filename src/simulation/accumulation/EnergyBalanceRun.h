#pragma once
// The driver's balance step after the passes: closes the year result set,
// reconciles and closes the month sets of user-day type `USERDAY_I`, makes
// the balance table by outdoor class agree with the closed year, and makes
// the transmission sub-items of the year set and of the month sets (1, 0..12)
// add up to their totals.
namespace kd7 {

struct RunState;
struct ResultState;

void EnergyBalances(RunState& run, ResultState& results);

}  // namespace kd7
