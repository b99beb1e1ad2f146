#pragma once
// The numbered rows of the result window's numbers panel and exports: which
// quantity of the year result set stands behind each row, its cost kind, and
// the order in which the panel lists them.
#include <array>
#include <cstdint>

namespace kd7 {

class ResultatClass;
class FysikalClass;

enum class RowCost : std::int16_t { Heat = 1, Electricity = 2, Cooling = 3 };

// The row's quantity (`GetObject`) and, through `costKind`, its cost kind;
// null for a row number outside the table (0..21, 36, 37, 38, 40), which
// leaves `costKind` as it was.
const FysikalClass* GetObject(const ResultatClass& year, int row, RowCost& costKind);
inline const FysikalClass* GetObject(const ResultatClass& year, int row) {
    RowCost unused = RowCost::Cooling;
    return GetObject(year, row, unused);
}

// The order of the numbers panel's fill: 0..15, 40, 36, 37, 38, 16..21.
inline constexpr std::array<int, 26> kPanelRowOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                       13, 14, 15, 40, 36, 37, 38, 16, 17, 18, 19, 20, 21};

// The language text that names a detail row of a stored bar (0 for row 40,
// "Solceller"; -1 for a row the store does not fill).
int StoredRowText(int row);

}  // namespace kd7
