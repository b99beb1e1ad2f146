#pragma once
// The solar-cell units of the energy-supply set in one class of the year
// loop: what each produces over the class's hours, how much of it counts
// (what the building uses in the class and day part, or all of it when the
// unit's electricity may be exported or stored), and where it is booked:
// the year set's and the month sets' SolCellPart (the year's electricity
// total is less by it), the unit's and the set's sums, the unit's power by
// day part and class, and the class's production table.
#include "simulation/yearloop/YearLoop.h"

namespace kd7 {

// The electricity of the set's electric heating units (fuel 3, solar cells
// apart) in day part d (1, 2) of class t, Wh/m² floor area over the class's
// climate hours of the day part: each unit's bought power of the class as
// its operation left it, counted only where the unit delivered heat in the
// class (one the demand did not reach keeps an earlier pass's figures).
// Without the supply tables (a stage alone): 0.
double ElectricHeatingOfClass(const RunState& r, const YearLoopSupply& supply, float floorArea, int d, int t);

// The start of a year-loop call: solar units' tilt and orientation worked
// out (`Right`), and the solar-cell figures cleared (the first user-day
// type) or put back as type 1 left them (type 2).
void StartSolarCells(DriverTables& driver, const YearLoopTables& loop, Primärenergi& set);
// After the first user-day type: what StartSolarCells puts back.
void SaveSolarCells(YearLoopTables& loop, const Primärenergi& set);

// Books the solar cells of class w.FtempI (after the class's heat has gone
// to the set, so that its electric heating is known). Marks
// `Pl_SolarCellsFound` when the set has a solar-cell unit in use. The per-
// class power SolCellEnergy(d, t) (W/m², d 0 the whole day) and the sums
// SolarCellEnergy(d) (Wh/m²) are the week's: each user-day type adds its
// share (5/7, 2/7; 1 without separate weekends).
void SolarCellsOfClass(const BuildingInput& building, RunState& r, ResultState& results, YearLoopSupply& supply,
                       YearLoopSinks& sinks, const YearLoopClass& w);

}  // namespace kd7
