// The duration export's cells: headers, units, numbers as numbers, the rows
// as the table orders them, and no row limit.
#include "output/PowerDurationExport.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace kd7 {
namespace {

// Indexes the exported cells by (row, column), so the test can look each one up by its sheet
// position whatever order the export emits them in. If two cells share a position, the later one
// silently wins. The variant keeps text and number apart: std::get throws when a figure was
// written as a string.
std::map<std::pair<int, int>, std::variant<std::string, double>> ByCell(const std::vector<SheetCell>& cells) {
    std::map<std::pair<int, int>, std::variant<std::string, double>> out;
    for (const SheetCell& c : cells) out[{c.row, c.column}] = c.value;
    return out;
}

TEST(PowerDurationExport, HeadersUnitsAndEveryRowAsNumbers) {
    std::vector<PowerDurationRow> rows;
    // The three parts sum to the total in each row: 70 + 1 + 0 = 71 for the first.
    for (int i = 0; i < 70; ++i) rows.push_back({5.0 * (i + 1), 5, {70.0 - i, 1, 0}, 71.0 - i, -10 + i * 0.5});
    PowerDurationExportTexts t;
    t.typeOfPower = "Heating power total";
    t.choices = {"Year", "24hour", "all days"};
    t.unit = "kW";
    t.parts = {"radiators", "ventilationair heating", "local heaters"};
    const auto cells = ByCell(PowerDurationCells(rows, t));
    EXPECT_EQ(std::get<std::string>(cells.at({1, 1})), "Heating power total");
    EXPECT_EQ(std::get<std::string>(cells.at({2, 1})), "Part of year");
    EXPECT_EQ(std::get<std::string>(cells.at({2, 6})), "all days");
    EXPECT_EQ(std::get<std::string>(cells.at({5, 1})), "Time Total");
    EXPECT_EQ(std::get<std::string>(cells.at({5, 4})), "ventilationair heating");
    // Columns 3 to 5 hold the parts and 6 their total, so all four carry the power unit.
    for (int c = 3; c <= 6; ++c) EXPECT_EQ(std::get<std::string>(cells.at({6, c})), "kW") << c;
    EXPECT_EQ(std::get<std::string>(cells.at({6, 7})), "°C");
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({7, 1})), 5);
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({7, 6})), 71);
    // Data starts at row 7, so i = 69 lands on row 76: 5 × 70 = 350, and -10 + 69 × 0.5 = 24.5 in
    // column 7.
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({76, 1})), 350);  // all 70 rows
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at({76, 7})), 24.5);
    EXPECT_EQ(cells.count({77, 1}), 0u);
}

}  // namespace
}  // namespace kd7
