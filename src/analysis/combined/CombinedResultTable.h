#pragma once
// The figures of a combined run's results window: the 16 quantities' day,
// night and total energies and largest powers, per m² of floor area or for
// the whole building, and the same table as clipboard text and workbook.
#include "base/Texts.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class ResultatClass;
class FysikalClass;
class BBR_Zon_Class;

struct CombinedView {
    bool wholeBuilding = false;
    int decimals = 0;  // > 0 fixed decimals, 0 none, < 0 significant digits
    float area = 0;    // m², for the whole building
    bool prefix = false;
};

struct CombinedRow {
    std::string name;
    std::string day, night, total;
};

// The quantities in the window's order (the copy's order differs).
std::vector<const FysikalClass*> CombinedQuantities(const ResultatClass& r);
std::vector<const FysikalClass*> CombinedCopyOrder(const ResultatClass& r);

// Energies: kWh/m² or MWh; powers: W/m² or kW.
CombinedRow CombinedEnergyRow(const FysikalClass& q, const CombinedView& v);
CombinedRow CombinedPowerRow(const FysikalClass& q, const CombinedView& v);
// The unit captions: {powers, energies}.
std::pair<std::string, std::string> CombinedUnits(const CombinedView& v, const std::string& period);

using CombinedTextOf = kd7::Texts;

// The clipboard text: lines ended by CR LF, fields by TAB.
std::string CombinedCopyText(const ResultatClass& r, const CombinedView& v, double changeTime, const CombinedTextOf& text);
// The workbook of the export; throws FileError when it cannot be written.
void WriteCombinedWorkbook(const std::filesystem::path& file, const ResultatClass& r, const CombinedView& v,
                           double changeTime, const CombinedTextOf& text);

// The combined regulation check as the results window shows it: the
// primary-energy number, mean U-value and installed electric heating power
// against their area-weighted limits (9999: no requirement, shown "-"), the
// weighted heating, cooling and property-electricity figures, and the
// check's air flows. Numbers in "0.00".
struct CombinedCheckRow {
    std::string name, actual, limit, verdict;
    bool failed = false;  // a requirement not met
};
std::vector<CombinedCheckRow> CombinedCheckRows(const BBR_Zon_Class& combined, const std::array<float, 4>& airFlows,
                                                const CombinedTextOf& text);

}  // namespace kd7
