#pragma once
// What the results of a completed run must hold before anyone reads them:
// every figure a number; the year's energy balance closed; each energy,
// power and temperature within the bounds of its quantity per m² of the
// building's floor area. A run whose results break one is a failed run
// (the driver leaves them not current, with the reason), whatever input or
// climate brought it there: a figure outside physics is never shown,
// printed, written or exported as a result.
#include "simulation/driver/Driver.h"

#include <string>

namespace kd7 {

struct RunOptions;

// The bounds, per m² of heated floor area. A year's energy of one part
// (heating, cooling, hot water, fans, electricity): no building that is
// heated or cooled needs more than a few hundred kWh/m², a laboratory with
// full outdoor air about two thousand; 5,000 kWh/m² is far beyond any.
inline constexpr double kMostYearEnergyKWh = 5000.0;
// What a need or a bought energy may fall below zero by rounding.
inline constexpr double kLeastYearEnergyKWh = -0.5;
// The design heating and cooling powers and the design outdoor temperature,
// as the summary has always refused them; a power is never below zero (what
// the cooling's peak may fall below it by rounding).
inline constexpr double kMostDesignPowerW = 1e4;
inline constexpr double kLeastDesignPowerW = -0.05;
inline constexpr double kLeastDesignOutdoorTemp = -60.0, kMostDesignOutdoorTemp = 40.0;
// What the year's balance may leave open before its closure, as a share of
// the losses and at least: the default sets leave less than one per cent at
// every built-in site, and so do their variants; a warm class in which one
// day part floats leaves that part's deficit open, up to 4 % in the
// standard building with a lowest allowed temperature above the set point
// or a night's above the day's, or with night operation of its fans, and up
// to 5.4 % in the office with its night free to 0 °C (Östersund). A day
// free to 0 °C under a night held at its minimum leaves 12 % and more: no
// figure of such a run is a building's.
inline constexpr double kMostOpenBalanceShare = 0.08;
inline constexpr double kMostOpenBalanceKWh = 1.0;

// The first invariant the project's last results break, worded in the
// run's language; empty when they hold them all. A parametric study's
// factors scale what the run calculates, not what the balance books: its
// balance is not judged.
std::string BrokenRunInvariant(const KD7module& project, const RunOptions& options, const RunContext& ctx);

// A run the driver reports completed, judged by the invariants before its
// results are marked current to anyone: one whose results break an invariant
// becomes a failed run (step `kInvariantsBrokenStep`, the reason told as a
// notice and kept in `NotCurrentReason`, `InvariantBroken` set, the results
// not current). Every calculation of a session goes through here
// (ProjectSession::Calculate); a run that failed is returned as it is.
RunOutcome JudgeRun(KD7module& project, const RunOptions& options, RunContext& ctx, RunOutcome out);

}  // namespace kd7
