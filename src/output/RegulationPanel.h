#pragma once
// The result window's regulation panel without the window: what the
// edition of the last check writes into it (`FillForm`) and the help box
// under the pointer over a requirement or a computed value
// (`MoveInForm_Demand`, `MoveInForm_Actual`). One implementation serves every
// edition; the edition decides the captions, the zone field and whether a
// limit of 9999 means "no requirement".
//
// Rows: 0 energy (the primary-energy number from edition 29 on), 1
// installed electric heating power, 2 mean U-value. A value equal to its
// limit meets it, in the cells and in the help text alike.
#include "platform/DrawingSurface.h"
#include "results/charts/BarCharts.h"

#include <array>
#include <string>

namespace kd7 {

class BBR_Class;

// What the panel reads of the run besides the check's own fields.
class TextTable;

struct RegulationFacts {
    float maxPowerElectric = 0;  // `MaxPower_Electric`(0) of the building, kW
    float um = 0;                // `CalcUmWithBridges`, W/m²·°C
    float bbrEnergy = 0;         // `YearResultSet.BBR.Ene`(0), kWh/m²
    bool showHelp = true;        // `ShowHelpOptions`(1), "Visa hjälpruta i tabell"
    char decimalSign = '.';
    // The program's language; without it the panel speaks Swedish.
    const TextTable* texts = nullptr;
};

struct RegulationCell {
    std::string text;
    bool coloured = false;  // false: the cell keeps the window's own colours
    Colour background = 0;
};

struct RegulationPanelModel {
    // "Primärenergital" where the check's number is the primary-energy number
    // (from edition 25 on), else "Specifik energianvändning";
    // the main window's menu item `MNUSpecEnergy` takes the same caption.
    std::string heading;
    std::array<std::string, 3> variable;            // `BBR_Variable`(i)
    std::array<RegulationCell, 3> demand, simulated;  // `BBR_Demand`(i), `BBR_Simulated`(i)
    std::string zoneHead, zone, version, building;  // `BBR_ZON_Head`, `BBR_ZON`, `BBR_Version`, `BBR_Byggnad`
    std::string elCheckText = "Elupvärmd", storCheckText = "normal";
    bool elCheckVisible = false, storCheckVisible = false;
    bool coloured = false;  // the frame and the marks take `frame`
    Colour frame = 0;       // `BBR_Frame`, `BBR_StorCheck`, `BBR_ElCheck`
    bool allMet = false;
    // The check's state in words when the edition gave no verdict (no rules,
    // no floor area, a missing factor); empty after a full check.
    std::string notice;
};

struct RegulationHelp {
    int row = 0;
    bool visible = false;  // `BBRShowHelp` shown: the option is on
    bool textSet = false;  // a row other than 0..2 leaves the text as it was
    std::string text;      // lines separated by '\n'
    Colour background = 0;  // dark green, red when the row fails
    Colour foreground = RGB(255, 255, 255);
};

// The edition family whose fillers serve the check's edition object: 16, 19,
// 22, 29, or 0 for an edition without rules (25–28).
int RegulationFormFamily(const BBR_Class& check);

RegulationPanelModel FillForm(const BBR_Class& check, const RegulationFacts& facts);
RegulationHelp MoveInForm_Demand(const BBR_Class& check, const RegulationFacts& facts, int row);
RegulationHelp MoveInForm_Actual(const BBR_Class& check, const RegulationFacts& facts, int row);

// The primary-energy diagram of the run's check `check`: the number's
// account as bars that add up to the number (kWh/m²), its heat split by the
// carriers that supplied it, each carrier's heat weighed with its own factor
// (the heat line's weighted figure shared in proportion to carrier energy ×
// factor), then the district cooling, the chillers' electricity and the
// property electricity as the account weighs them. One series; the heading
// is the number's name with its unit. No bars where the check has no number.
// Each bar whose figure is weighted (a weight or factor other than 1 times
// its energy) is named as weighted, the same way for every part.
ChartGrid PrimaryEnergyGrid(const BBR_Class& check, const TextTable* texts);

// The heading of the diagram's page: the quantity it shows, the
// primary-energy number from edition 25, the specific energy before.
std::string PrimaryEnergyPageTitle(const BBR_Class& check, const TextTable* texts);

// The panel's colours (red, green, blue).
inline constexpr Colour kCellMet = RGB(0, 128, 0), kCellFailed = RGB(255, 0, 0);
inline constexpr Colour kFrameMet = RGB(128, 255, 128), kFrameFailed = RGB(255, 176, 176);
inline constexpr Colour kDemandMet = RGB(192, 255, 192), kDemandFailed = RGB(255, 192, 192);

}  // namespace kd7
