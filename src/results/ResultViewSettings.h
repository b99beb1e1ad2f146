#pragma once
// What the result window's views, copies and exports read of the program
// settings, taken at the moment of display. A plain copy, so the core
// routines and their tests need no settings object.
#include "results/ResultUnits.h"

#include <cstdint>
#include <string>

namespace kd7 {

class ProgramSettings;
class TextTable;

struct ResultViewSettings {
    // 1 energy bars, 2 power bars, 3 duration curves, 6 heat-production system view.
    std::int32_t Precentation_Mode_G = 1;
    // The numbers mode: 0 hidden, 1/3 energy, 2/4 power, 6 energy-supply table.
    std::int32_t Precentation_Mode_D = 1;
    std::int32_t Precentation_Mode_PE = 1;
    std::int32_t StaplesPropESort = 1, StaplesPropPSort = 0;
    std::int32_t StaplesPropEAuto = 1, StaplesPropPAuto = 1;
    std::int16_t StaplesPropNrOfCol = 1;
    std::int16_t StaplesPropShowInternalElec = 1;
    // The simple layout's bars stacked (non-zero) or side by side; the
    // detailed layout is always stacked.
    std::int16_t StaplesPropStacking = 0;
    std::int16_t StaplesPropCool = -1;  // true (-1): always show the cooling series
    // The bars' value axes when not automatic: minimum, maximum, labelled
    // ticks (major divisions) and sub ticks (minor divisions).
    float StaplesPropEMin = 0, StaplesPropEMax = 100, StaplesPropPMax = 100;
    std::int32_t StaplesPropPMin = 0, StaplesPropELab = 10, StaplesPropETic = 20, StaplesPropPLab = 10,
                 StaplesPropPTic = 20;
    std::int16_t StaplesPropBW = 0;  // non-zero: the bars in shades of grey
    std::int32_t UseEnergyCost = 0, UsePowerCost = 0;
    std::int32_t UseEnergyCostTable = 1, UsePowerCostTable = 1;
    float EnergyCostHeat = 1, EnergyCostElectr = 1, EnergyCostCool = 1;
    float PowerCostHeat = 1, PowerCostElectr = 1, PowerCostCool = 1;
    std::string EnergyCostSort, PowerCostSort;
    std::int16_t ResDecimals = 0;
    std::int16_t ShowBuildingNetNeed = 0;
    float Bv_Totalyta = 0;
    std::string Ps_YearWord = "Year";

    ResultUnits Units() const { return {StaplesPropESort, StaplesPropPSort, Bv_Totalyta, Ps_YearWord}; }
    std::string EnergyText() const { return EnergyUnitText(Units()); }  // `StaplesPropESortText`
    std::string PowerText() const { return PowerUnitText(Units()); }    // `StaplesPropPSortText`
};

// The settings as they stand, with the project's floor area and the year
// word of the current language (text 736).
ResultViewSettings ViewSettingsOf(const ProgramSettings& settings, float floorArea, const TextTable& texts);

}  // namespace kd7
