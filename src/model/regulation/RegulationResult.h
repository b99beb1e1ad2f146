#pragma once
// What every place that shows the regulation check reads of a run's check:
// the edition, whether the program holds its rules, the building type and
// zone it judged, the geographic factor, the number it judges (specific
// energy up to edition 24, the primary-energy number from 25) with its
// parts, each limit and each verdict. A limit the edition does not set
// (9999, a negative value, an edition without rules) is empty, and so is
// its verdict; an empty verdict is never a pass.
#include "model/regulation/BBR_Class.h"

#include <optional>
#include <string>
#include <vector>

namespace kd7 {

enum class RegulationResultState {
    NotCalculated,
    NoFloorArea,
    NoHeatSupply,
    NoRulesKnown,       // editions 25 to 28, and an edition whose rules are not held
    FactorMissing,      // the site has no geographic factor
    FuelWithoutFactor,  // a unit's fuel has no factor
    Rules,              // the edition compared the values with its limits
};

// A limit as the check added it up: the edition's base value and its
// additions for a large air flow and a large area, in the limit's unit. An
// addition the edition does not have is empty.
struct LimitParts {
    float base = 0;
    std::optional<float> airFlow, largeArea;
};

struct RegulationResult {
    int edition = 0;             // the chosen edition number
    std::string editionName;     // "SVERIGE BBR 29(2020)"
    RegulationResultState state = RegulationResultState::NotCalculated;
    std::string buildingType;    // "Lokal"
    std::string zone;            // "III"; empty where the edition has no zones (29 on) or the site none
    // The zone the site lies in on the edition's map ("III"); empty where the
    // edition has no zones or the site none. Where it is not `zone`, the zone
    // judged by was the user's choice.
    std::string siteZone;
    std::optional<float> geographicFactor;  // from edition 29; empty when missing or not used
    bool primaryEnergy = false;  // the number is the primary-energy number
    std::optional<float> number; // kWh/m²; empty without rules
    // Its parts, kWh/m² (weighted from 25), as the account's lines: the
    // cooling is the district cooling and the chillers' electricity, the
    // property electricity the building's own without the chillers'.
    float heat = 0, cooling = 0, propertyElectricity = 0;
    // The number's account, line by line (energy × weight × factor); the
    // lines add up to `number`. Empty where there is no number.
    std::vector<RegulationAccountLine> account;
    std::optional<float> energyLimit;   // kWh/m²
    std::optional<float> powerLimit;    // installed electric power, kW
    std::optional<float> umLimit;       // mean U-value, W/m²·°C
    // The parts the energy and power limits add up from; empty with their limit.
    std::optional<LimitParts> energyLimitParts;  // kWh/m²
    std::optional<LimitParts> powerLimitParts;   // kW
    float installedPower = 0;    // kW
    float um = 0;                // W/m²·°C
    std::optional<bool> energyOk, powerOk, umOk;
};

// The result of the run's check `run`.
RegulationResult RegulationResultOf(const BBR_Class& run);

// A limit's parts as printed beside it (base, air flow, large area; an
// addition the edition lacks is empty), each its own value, and the decimals
// at which they and the limit are printed so that they add up as printed.
struct PrintedLimitParts {
    double base = 0;
    std::optional<double> airFlow, largeArea;
    int decimals = 2;
};
PrintedLimitParts PrintedPartsOf(const LimitParts& parts, float limit);

// The state in words: "rules", "no rules known", "factor missing", …
const char* RegulationStateName(RegulationResultState s);

// A zone of the regulation map (1..4) as the regulation names it: "I".."IV";
// empty outside.
std::string SiteZoneName(float zone);

}  // namespace kd7
