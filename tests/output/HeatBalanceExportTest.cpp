// The cells of the heat-balance exports: the year table in B2:E24 with its
// headings in C1:E1, the monthly table in B2:O24 with C1:N1; values as
// numbers, "–" and labels as text.
#include "output/HeatBalanceExport.h"

#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kd7 {
namespace {

// Builds the letters from the right in base 26 without a zero digit, so 1 is taken off before both
// the remainder and the division. Column 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A": "AB".
// Column 26 gives "Z" and stops at 25 / 26 = 0.
std::string Ref(int row, int column) {
    std::string c;
    for (int n = column; n > 0; n = (n - 1) / 26) c.insert(c.begin(), static_cast<char>('A' + (n - 1) % 26));
    return c + std::to_string(row);
}

std::map<std::string, SheetCell> ByRef(const std::vector<SheetCell>& cells) {
    std::map<std::string, SheetCell> out;
    // emplace keeps the first cell of a reference, so a second one at the same place would vanish
    // from the map; the check reports it by name.
    for (const SheetCell& c : cells) {
        EXPECT_TRUE(out.emplace(Ref(c.row, c.column), c).second) << "twice: " << Ref(c.row, c.column);
    }
    return out;
}

TEST(HeatBalanceExport, YearCellsAndTheirKinds) {
    ResultatClass y;
    // 1234 in period 1 is read back from C2 as 1.23, a thousandth of it rounded to two decimals.
    y.HeatRad()->Ene(1, 1234);
    y.HeatRad()->Ene(0, 1234);
    // Transmission parts summing to 0 in every period: "–" rows.
    const auto cells = ByRef(HeatBalanceCells(YearHeatBalance(y, 50, ','), false, ','));
    // Three headings, then 24 rows (2 to 25) of a label and three values: 24 × 4 = 96.
    EXPECT_EQ(cells.size(), 3u + 96u);
    for (const char* r : {"C1", "D1", "E1", "B2", "E25", "B25", "C11"}) EXPECT_EQ(cells.count(r), 1u) << r;
    for (const char* r : {"A1", "B1", "F1", "A2", "F2", "B26"}) EXPECT_EQ(cells.count(r), 0u) << r;
    for (const auto& [ref, c] : cells) EXPECT_NE(c.column, 1) << ref;
    // std::get throws if the cell holds a number, so these lines check the kind as well as the
    // text.
    EXPECT_EQ(std::get<std::string>(cells.at("C1").value), "Dag");
    EXPECT_EQ(std::get<std::string>(cells.at("E1").value), "Totalt");
    EXPECT_EQ(std::get<std::string>(cells.at("B2").value), "Radiatorvärme");
    EXPECT_EQ(std::get<std::string>(cells.at("B11").value), "Värme till byggnaden");
    EXPECT_EQ(std::get<std::string>(cells.at("B25").value), "Värme från byggnaden");
    // "1,23" with the decimal comma is the number 1.23.
    EXPECT_DOUBLE_EQ(std::get<double>(cells.at("C2").value), 1.23);
    EXPECT_TRUE(cells.at("C2").twoDecimals);
    EXPECT_EQ(std::get<std::string>(cells.at("C15").value), "–");  // "Transmission Fasad"
}

TEST(HeatBalanceExport, MonthCellsWithTheUnit) {
    FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>> months;
    const auto cells = ByRef(HeatBalanceCells(MonthHeatBalance(months, 1, 100), true));
    // Twelve headings, then 24 rows of a label, twelve months and the unit.
    EXPECT_EQ(cells.size(), 12u + 24u * 14u);
    EXPECT_EQ(std::get<std::string>(cells.at("C1").value), "Jan");
    EXPECT_EQ(std::get<std::string>(cells.at("N1").value), "Dec");
    EXPECT_EQ(std::get<std::string>(cells.at("O2").value), "kWh/m²");
    EXPECT_EQ(cells.count("O24"), 1u);
    // The unit column has no heading.
    EXPECT_EQ(cells.count("O1"), 0u);
    EXPECT_EQ(cells.count("P2"), 0u);
}

TEST(HeatBalanceExport, ALabelLikeAFormulaStaysText) {
    HeatBalanceTable t;
    t.headings = {"=SUM(A1)"};
    // Value cells can turn into numbers, so "=2" must stay text here too.
    t.rows.push_back({"=1+1", {"=2"}, 0});
    const auto cells = ByRef(HeatBalanceCells(t, false));
    EXPECT_EQ(std::get<std::string>(cells.at("C1").value), "=SUM(A1)");
    EXPECT_EQ(std::get<std::string>(cells.at("B2").value), "=1+1");
    EXPECT_EQ(std::get<std::string>(cells.at("C2").value), "=2");
}

}  // namespace
}  // namespace kd7
