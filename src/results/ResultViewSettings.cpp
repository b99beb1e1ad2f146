/*
 * Gathers the display settings, the floor area and the translated year word into one value object
 * for the result views. Later changes to the program settings do not reach a copy already taken; a
 * new one has to be made.
 */
#include "results/ResultViewSettings.h"

#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"

namespace kd7 {

ResultViewSettings ViewSettingsOf(const ProgramSettings& s, float floorArea, const TextTable& texts) {
    // Starts from the struct's defaults, so a field added there but not assigned below silently
    // keeps its default whatever the user has set.
    ResultViewSettings v;
    v.Precentation_Mode_G = s.Precentation_Mode_G;
    v.Precentation_Mode_D = s.Precentation_Mode_D;
    v.Precentation_Mode_PE = s.Precentation_Mode_PE;
    v.StaplesPropESort = s.StaplesPropESort;
    v.StaplesPropPSort = s.StaplesPropPSort;
    v.StaplesPropEAuto = s.StaplesPropEAuto;
    v.StaplesPropPAuto = s.StaplesPropPAuto;
    v.StaplesPropNrOfCol = s.StaplesPropNrOfCol;
    v.StaplesPropShowInternalElec = s.StaplesPropShowInternalElec;
    v.StaplesPropStacking = s.StaplesPropStacking;
    v.StaplesPropCool = s.StaplesPropCool;
    v.StaplesPropEMin = s.StaplesPropEMin;
    v.StaplesPropEMax = s.StaplesPropEMax;
    v.StaplesPropPMin = s.StaplesPropPMin;
    v.StaplesPropPMax = s.StaplesPropPMax;
    v.StaplesPropELab = s.StaplesPropELab;
    v.StaplesPropETic = s.StaplesPropETic;
    v.StaplesPropPLab = s.StaplesPropPLab;
    v.StaplesPropPTic = s.StaplesPropPTic;
    v.StaplesPropBW = s.StaplesPropBW;
    v.UseEnergyCost = s.UseEnergyCost;
    v.UsePowerCost = s.UsePowerCost;
    v.UseEnergyCostTable = s.UseEnergyCostTable;
    v.UsePowerCostTable = s.UsePowerCostTable;
    v.EnergyCostHeat = s.EnergyCostHeat;
    v.EnergyCostElectr = s.EnergyCostElectr;
    v.EnergyCostCool = s.EnergyCostCool;
    v.PowerCostHeat = s.PowerCostHeat;
    v.PowerCostElectr = s.PowerCostElectr;
    v.PowerCostCool = s.PowerCostCool;
    v.EnergyCostSort = s.EnergyCostSort;
    v.PowerCostSort = s.PowerCostSort;
    v.ResDecimals = s.ResDecimals;
    v.ShowBuildingNetNeed = s.ShowBuildingNetNeed;
    // The area comes from the caller, not from the settings; the whole-building units multiply by
    // it.
    v.Bv_Totalyta = floorArea;
    // Read at the time of the call, so after a change of language the copy must be taken again for
    // the new word to show.
    v.Ps_YearWord = texts.Strings(736);
    return v;
}

}  // namespace kd7
