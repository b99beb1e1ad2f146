#pragma once
#include "base/Texts.h"
// The driver's last step: the solar cells of the run. Gathers what the
// hourly solar-cell model reads of the project and of the finished run (the
// run's energy-supply set, the standard year's hours, the loads, the fan
// power by class, the property shares of the run's regulation check) and
// leaves the hourly tables and the year table text in `RunState::SolarCells`.
// A project without a solar-cell unit computes nothing here and the tables
// stay empty.
#include "simulation/solarcells/SolarcellDetailedClass.h"

#include <functional>
#include <string_view>

namespace kd7 {

class BBR_Class;

class ResultatClass;
struct ClimateState;
struct ClimateTables;
struct LoadRunCopy;
struct LoadState;
struct RunState;
struct SupplyState;

struct SolarCellsStepInput {
    const SupplyState& supply;    // the run's energy-supply set
    const ClimateState& climate;
    const LoadState& loads;
    float floorArea = 0;          // Bv_Totalyta, m²
    const ResultatClass* year = nullptr;  // the run's year result set
    std::function<void(std::string_view)> notice;
    // The levels of kinds 1..3 the run used (its scheduled levels); null:
    // those of `loads`.
    const LoadRunCopy* levels = nullptr;
    // The run's language for the year table's labels; none: Swedish.
    Texts texts = {};
    // The project's regulation-check input, whose property shares split the
    // lighting, machine and extra electricity loads into their property and
    // user parts; none: every part the user's.
    const BBR_Class* regulation = nullptr;
};

// The step's inputs; `climate` must outlive them.
SolarCellInputs GatherSolarCellInputs(const SolarCellsStepInput& in, const RunState& run,
                                      const SolarCellHourClimate* climate);
void RunSolarCells(const SolarCellsStepInput& in, RunState& run);
// Levels, production and distribution again on the demand the run left
// (after a priority was changed); nothing without solar-cell tables.
void RerunSolarDistribution(const SolarCellsStepInput& in, RunState& run);

// The gap filling of the fan power by class: classes outside the day part's
// (night part's) range take the range's end values, and inside the year's
// range a class without hours of a day part takes the class below's.
// `hours`(part, t) are the year's hours of class t by day part 1, 2 and 0
// the whole day.
using SolarFanTable = FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>>;
void ClearUnAware(SolarFanTable& fan, const std::function<int(int part, int t)>& hours);
// The climate's year hours of class t in day part 1, 2 or 0 (both), as the
// gap filling reads them.
int SolarFanClassHours(const ClimateTables& tables, int part, int t);

}  // namespace kd7
