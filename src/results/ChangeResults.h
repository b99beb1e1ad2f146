#pragma once
// The table of the result-rows window: 21 rows of energy (day, night,
// total) and power (day, night, whole day) of one result set, per m² of
// floor area or for the whole building, and the read-back of edited rows
// into the set. Values are held per m² (Wh/m², W/m²); only the per-m² view
// can be read back.
#include "results/ResultatClass.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct ChangeResultsRow {
    int row = 0;
    std::string text;
    std::array<std::string, 3> energy;  // day, night, total
    std::array<std::string, 3> power;   // day, night, whole day
};

class ChangeResultsTable {
public:
    // The rows shown; 5, 13 and 18 are spacing, 21..23 stay hidden.
    static const std::vector<int>& ShownRows();
    static const char* RowText(int row);
    // The row text's language number (0: none).
    static int RowTextNumber(int row);

    ChangeResultsTable(ResultatClass& result, float area, char decimalSign = '.');

    // 1 per m² of floor area, 2 the whole building.
    int ShowMode = 1;
    // The floor-area box.
    std::string area;

    std::string energyUnit() const { return ShowMode == 2 ? "MWh" : "kWh/m2"; }
    std::string powerUnit() const { return ShowMode == 2 ? "kW" : "W/m2"; }
    std::vector<ChangeResultsRow> Rows() const;
    // Writes the shown rows back into the set and the area into `floorArea`.
    // Nothing is written in the whole-building view or when the area box
    // holds no positive number.
    enum class Read { Done, WholeBuilding, BadArea };
    Read ReadTable(const std::vector<ChangeResultsRow>& shown, float& floorArea);

    // Value × the display factor n (0.001, 1, 0.000001, 0.001, 1) with three decimals; "XXX" for another n.
    static std::string Stra(int n, double value, char decimalSign = '.');
    static double Number(const std::string& text);

    const ResultatClass& result() const { return result_; }

private:
    ResultatClass& result_;
    char sign_;
};

}  // namespace kd7
