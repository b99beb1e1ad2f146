#pragma once
// The heat-supply editor's yield estimate of a solar collector or a
// solar-cell unit on this building: the yearly figures of
// model/supply/SolarUnitProduction.h over the last calculation's class
// hours, heat needs, class temperatures and solar tables, and the project's
// horizons. The project is read only; the unit is copied.
#include "model/supply/PrimarEnergiUnits.h"
#include "model/supply/PrimarEnergiUnitsSolar.h"
#include "model/supply/SolarUnitProduction.h"
#include "climate/sun/SolarRadiation.h"

#include <array>
#include <string>

namespace kd7 {

struct KD7module;
struct RunState;
class UserDialogs;

// The classes and needs of the last run: hours of each class and day part,
// the classes with hours, the year loop's class range and the radiator,
// coil and hot-water needs (kW) per day part and class.
SolarYearInput SolarYearInputOfRun(const RunState& run);
// Whether the last run left class hours to estimate over.
bool SolarEstimateAvailable(const RunState& run);
// The solar set-up's run values as the last run had them (moving-factor
// row and temperature, break temperatures), to read its radiation again.
SolarRunInput SolarRunInputOfRun(const RunState& run);
// A solar unit's sky over the run's radiation `solar` (which must outlive
// it): the run's class temperatures, both horizons as the run used them and
// the break temperatures of `in`.
SolarUnitSky SolarUnitSkyOfRun(SolarRadiation& solar, const RunState& run, const SolarRunInput& in);

// Fills the ten texts ("-" where nothing is computed): a collector's
// (`SolarUnitProductionText`, entries 8 and 9 what the building can use) or
// a solar-cell unit's (`SolarUnitProduction`). False, texts all "-", when
// the project has not been calculated.
bool EstimateSolarUnit(const KD7module& project, const PrimärEnergiUnits& unit, bool solarCells,
                       std::array<std::string, 10>& texts, UserDialogs& ui, char decimalSign = '.');

}  // namespace kd7
