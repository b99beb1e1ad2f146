#pragma once
// The short summary ("kortfattad data"): a one-sheet digest of the last
// calculation, the heat need by part, what each heating unit bought for
// heating and ventilation and for hot water (energy, cost, power and the
// fuel actually bought), solar heat, district cooling, electricity by use
// split into property and business electricity, and the heating
// electricity. `CollectShortSummary` computes the figures afresh;
// `ShortSummaryCells` lays out the sheet; the sheet goes to a workbook
// (`WriteShortSummaryWorkbook`) or, A1:B27, to the clipboard as text and
// an HTML table.
#include "base/Texts.h"
#include "model/supply/SupplyState.h"

#include <array>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {

class PrimEnergyData;
class ResultatClass;
class TextTable;
struct KD7module;

struct ShortSummaryFigures {
    float RadiatorHeat = 0, CoilHeat = 0, HotWaterHeat = 0, TotalHeatNeed = 0;
    float SolarHeatRadVent = 0, SolarHeatHotWater = 0, SolarHeatTotal = 0;
    float DistrictCooling = 0, CoolingLiquidEl = 0, CoolingAirEl = 0, LightingApplianceEl = 0, FanEl = 0;
    float ExtraElEnergy = 0, ExtraPropertyEl = 0, ExtraBusinessEl = 0;
    float PropertyElTotal = 0, BusinessElTotal = 0, ElTotal = 0;
    float HeatingElAmount = 0, HeatingElCost = 0, HeatingElPower = 0;
};

struct SummaryColumn {
    std::string Label;
    float HeatAmount = 0, HeatEnergy = 0, HeatCost = 0, HeatPower = 0;
    std::string HeatFuelText;
    float HotWaterAmount = 0, HotWaterEnergy = 0, HotWaterCost = 0, HotWaterPower = 0;
    std::string HotWaterFuelText;
    std::string FuelName, SortName;
};

struct ShortSummary {
    ShortSummaryFigures figures;
    std::array<SummaryColumn, 4> columns;  // columns 1..4 at 0..3
    int UnitNr = 0;
};

struct ShortSummarySources {
    const ResultatClass& year;      // the main result set
    const Primärenergi& set;        // the run's energy-supply set
    const PrimEnergyData* plants;   // the heat-plant base data (fuels, sorts); may be absent
    float Bv_Totalyta = 0;
    // Per cent of the extra electricity that counts as property electricity;
    // 0 (all of it business electricity) until the regulation options give one.
    float PropertyShare = 0;
};

// `texts`: the language of the column labels ("Enhet 1 …"); none gives the built-in ones.
ShortSummary CollectShortSummary(const ShortSummarySources& s, const Texts& texts = {});
ShortSummary CollectShortSummary(const KD7module& p, const PrimEnergyData* plants, const Texts& texts = {});

// One cell of the sheet: row and column from 1, a text or a number.
struct SummaryCell {
    int row = 1, column = 1;
    std::variant<std::string, double> value;
    bool bold = false;
};
// The sheet's cells (A1 heading with the project file or text 2893, A2 the unit text).
std::vector<SummaryCell> ShortSummaryCells(const ShortSummary& s, const TextTable& texts,
                                           const std::string& projectFile, const std::string& unitText);
// Widths 30 and 10, "0" in B5:L30 but "0.00" in D5:D30, row 9's wrapped headings. Atomic.
// `sheetName` names the sheet in the language ("Blad1"); empty keeps the workbook's own.
void WriteShortSummaryWorkbook(const std::filesystem::path& file, const std::vector<SummaryCell>& cells,
                               const std::string& sheetName = {});
// A1:B27 as tab-separated text (CR LF rows) and as an HTML table; numbers as the sheet shows them.
std::string ShortSummaryClipboardText(const std::vector<SummaryCell>& cells);
std::string ShortSummaryClipboardHtml(const std::vector<SummaryCell>& cells);

}  // namespace kd7
