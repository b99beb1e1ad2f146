#pragma once
// The result window's numbers panel and the results text: for each numbered
// row the day-part, night-part and whole-day texts of the current results or
// of a stored bar, as energy or power, in the chosen unit and optionally
// priced; where the rows stand (groups without content take no room); and
// the power table written by the copy to file and clipboard (`OUT_Text`).
#include "results/ResultRows.h"
#include "results/ResultViewSettings.h"
#include "results/StoredResultSets.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

struct RegulationResult;

class TextTable;

struct PanelRow {
    int row = 0;
    std::string name;  // the caption of `Desc_E`(row)
    std::string day, night, total;
    int top = 0;  // twips from the top of the panel
    bool visible = true;
};

// What decides the optional rows of the panel.
struct PanelContent {
    bool solarCollector = false;  // S: `PrimEnergy_SolarCollector.Ene`(0) is not 0
    bool solarCells = false;      // C: `SolarCellsInRun`
    bool districtCooling = false; // DC: `CoolDistrict.Ene`(0) is not 0
};

// Tops of the rows by the chain of origins Y1..Y6; the panel's height.
struct PanelLayout {
    int Y1 = 0, Y2 = 0, Y3 = 0, Y4 = 0, Y5 = 0, Y6 = 0;
    int height = 0;
};
PanelLayout LayoutNumbersPanel(const PanelContent& c);
// The top of a row, and whether it is shown; rows 0..2 keep their places.
int RowTop(const PanelLayout& l, int row);
bool RowVisible(const PanelContent& c, int row);

// The largest power the heat supply delivers to a use (`MaxPower_Tot`(period,
// use): use 1 radiators, 2 ventilation, 3 hot water, 0 total), in kW of the
// whole building; the panel shows it per m² of the floor area in its unit.
using SupplyMaxPower = std::function<double(int period, int use)>;

struct NumbersPanel {
    std::vector<PanelRow> rows;  // in the fill order of `kPanelRowOrder`
    PanelLayout layout;
    PanelContent content;
    bool energy = true;           // energy (true) or power
    bool regulationMet = false;   // row 21 green (true) or red
    std::string heading;          // `HeadWithSort`(k, 1)
    std::string unitText;         // `GetSortText`(k, 1)
    std::string message;          // an error of the fill ("" when none)
    // The building's net need (with `ShowBuildingNetNeed`): 0 cooling, 1
    // heating, whole numbers in the view's unit without prices; energy in
    // the energy and duration views, power otherwise.
    bool netNeedShown = false;
    std::array<PanelRow, 2> netNeed{};
    const PanelRow* Find(int row) const;
};

// `Dataval_Click` and `set_2_rad`: bar -1 the current results, 0..25 a stored bar.
// `check`, the run's regulation result (the one the regulation panel and
// kd7calc read), fills row 21: named as the panel names its number, the
// edition, the energy limit and the number ("–" where there is none),
// green when the check met its limit. Without it the row keeps the year
// set's `BBR` item.
NumbersPanel FillNumbersPanel(const ResultatClass& year, const StoredResultSets& bars, int bar,
                              const ResultViewSettings& v, const TextTable& texts, bool solarCellsInRun,
                              const SupplyMaxPower& maxPower = {}, const RegulationResult* check = nullptr);

// The explanation box of a value of the numbers panel (`ActText`,
// `ShowFulltext`): column 0 the whole day, 1 the day part, 2 the night part.
// With the bar list shown both lines come from bar `bar`, the second per
// floor area (× 1000 / `totalArea`; empty without floor area); otherwise the
// first line is the current run's value and the second is empty. A row
// without a result item gives empty lines. Three decimals and the view's unit.
// The heat production's powers (rows 16..19) are `maxPower`'s, per m² as the panel's.
struct ValueExplanation {
    std::string line0, line1;
};
ValueExplanation ExplainValue(const ResultatClass& year, const StoredResultSets& bars, int bar, bool listShown,
                              const ResultViewSettings& v, int row, int column, float totalArea,
                              const std::string& unitText, const SupplyMaxPower& maxPower = {});

// The caption of a detail row: the item's short name, its long name when it has none.
std::string RowCaption(const FysikalClass& item);

// Whether the views show energy: G 1, or G 3 with D 1 or 3.
bool ShowsEnergy(const ResultViewSettings& v);

// `OUT_Text`: the header lines, the power rows 5..11 then 0..4, and the
// energy heading; tab-separated, a line feed at each line end.
// `projectLine` and `changeLine` are the captions of the window's header labels.
std::string ResultsText(const ResultatClass& year, const ResultViewSettings& v, const TextTable& texts,
                        const std::string& projectLine, const std::string& changeLine);

// The help panel's text of a numbers-panel row (`ShowRowHelp`), and of a
// net-need row (`Help_N`: odd index energy, even power); CR between parts.
std::string RowHelpText(int row, const TextTable& texts);
std::string NetNeedHelpText(int index, const TextTable& texts);

}  // namespace kd7
