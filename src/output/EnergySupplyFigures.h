#pragma once
// The energy-supply figures of the result window's system view: for every
// heat-supply unit of the last run's set the heat it produced (the building's
// need set against it in brackets), the fuel it bought or the carbon dioxide
// of that fuel, and the fuel's cost, split into radiators, ventilation, tap
// water and total, each table with a sums row. Qt-free: the window's supply
// panel only shows the texts.
#include <array>
#include <string>
#include <vector>

namespace kd7 {

class Primärenergi;
class ProjectSession;
class TextTable;

// What the user chose for the figures and what they are read against.
struct EnergySupplyChoice {
    double floorArea = 0;       // `Bv_Totalyta`, m²
    bool perM2 = false;         // "per kvadratmeter" (`Pl_PerM2` 1)
    bool co2 = false;           // "Visa CO2 data": table 2 shows CO2 instead of bought fuel
    std::string referenceSort;  // the heat-plant data's reserved quantity unit: never breaks a common unit
    char decimalSign = '.';
};

// Columns in the panel's order: radiators, ventilation, tap water, total.
inline constexpr std::array<int, 4> kSupplyColumns{1, 2, 3, 0};

struct EnergySupplyFigures {
    struct Row {
        std::string name;
        // [table 0 produced heat, 1 bought fuel or CO2, 2 cost][column]
        std::array<std::array<std::string, 4>, 3> cells;
    };
    std::vector<Row> rows;  // one per unit 1..UnitNr
    std::array<std::array<std::string, 4>, 3> sums;
    std::array<std::string, 3> headings;  // the tables' headings
    std::array<std::string, 3> sumHeads;  // the sums rows' heads
    std::array<std::string, 4> columns;   // the column heads
    // Every unit counts its fuel in one quantity unit (or the reference):
    // the bought-fuel sums row and the bought-fuel diagram are offered.
    bool commonUnit = true;
    bool sufficient = false;  // the heat production covered the need (`OkCalc`)
    std::string message;      // the status line
    std::string deficit;      // the warning under each table while not sufficient
    std::string co2Box;       // the caption of the CO2 choice
};

// `SetPrimenergySiff` over the run's set. Per m² with no floor area every
// figure shows "–". Throws when a unit of the list is missing.
EnergySupplyFigures FillEnergySupplyFigures(const Primärenergi& set, const EnergySupplyChoice& choice,
                                            const TextTable& texts);
// The same over the session's last run: its set, the building's floor area,
// the heat-plant data's reference sort and the program's decimal sign.
EnergySupplyFigures EnergySupplyFiguresOf(const ProjectSession& session, bool perM2, bool co2,
                                          const TextTable& texts);

}  // namespace kd7
