#pragma once
// The main module's small helpers for the windows and the project reader:
// the air-flow conversions with their typed values and placeholders (over
// the one unit table of model/AirFlowUnits.h), a notice unless the run is
// quiet, and a number as the short text of an input field.
#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/envelope/BuildingInput.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

#include <string>
#include <string_view>

namespace kd7 {

// A typed value of `sort` into l/s per m² floor area (`KD7module.AirFlowFromUnit`);
// the text is read as `Global.NumValue` reads it.
float AirFlowFromUnitText(std::string text, int sort, double area, double volume, double reference,
                          const NumericInputContext& ctx);
// l/s per m² into `sort` (`KD7module.AirFlowSortConvert`).
float AirFlowSortConvert(double v, int sort, double area, double volume, double reference);
// The climate-control window's variant of AirFlowFromUnit: a number, the
// window's cfm factor (`KD7module.AirFlowConvert`).
float AirFlowConvert(int sort, double value, double area, double volume, double reference);
// The losses window's conversion from l/s per m² (`KD7module.AirFlowLossesConvert`):
// an area or a volume of exactly -99 stands for the building's own, a
// reference of -99 for 1, and the caller's variable receives it.
float AirFlowLossesConvert(int sort, double v, float& area, float& volume, float& reference,
                           const BuildingInput& building);
// The same as text for the air-flow window (`KD7module.AirFlowToPerArea`).
std::string AirFlowToPerArea(int sort, double v, float& area, float& volume, float& reference,
                             const BuildingInput& building, char decimalSign = '.');

// A notice of the calculation (`KD7module.ShowMessageUnlessQuiet`): kept in
// Ps_LastMessage and shown unless the run is quiet (batch and analysis runs).
void ShowMessageUnlessQuiet(std::string_view text, RunState& run, RunContext& ctx);

// `value` rounded to `digits` significant digits, halves up, as the text of a
// single (`KD7module.RoundText`): 1234.5 with 3 digits is "1230".
std::string RoundText(float value, int digits, char decimalSign = '.');

}  // namespace kd7
