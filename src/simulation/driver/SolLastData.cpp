/*
 * Spreads the compact standard rows over the five-index load table, band by band, and keeps one
 * filled set that callers share by const reference.
 */
#include "simulation/driver/SolLastData.h"

#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "simulation/driver/SolLastStandardTable.h"

namespace kd7::SolLastData {

void SetRow(SolarLoadTable& table, int kind, int direction, int season, int storage,
            const std::array<double, 10>& values) {
    for (int b = 0; b <= 9; ++b) {
        // Kind and season count from 1 in the arguments but from 0 in the table: kind 2, direction
        // 1, season 2, storage 3 lands at (1, 1, 1, 3, b).
        if (!table.contains(kind - 1, direction, season - 1, storage, b))
            SubscriptOutOfRange();
        table(kind - 1, direction, season - 1, storage, b) = CInt(values[static_cast<std::size_t>(b)]);
    }
}

void FillTable(SolarLoadTable& table, SolarMoveFactorTable& moveFactor) {
    for (const StandardRow& row : kStandardRows) {
        std::array<double, 10> values{};
        for (std::size_t b = 0; b < values.size(); ++b) values[b] = row.bands[b];
        SetRow(table, row.kind, row.direction, row.season, row.storage, values);
    }
    static constexpr float kRowFactor[4] = {0.0f, 0.0f, 0.1f, 0.5f};
    // Storage comes before direction here, the reverse of the load table.
    for (int d = 0; d <= 5; ++d)
        for (int r = 0; r <= 3; ++r) moveFactor(r, d) = kRowFactor[r];
}

const StandardTables& Standard() {
    // Built at the first call, once even under concurrent callers; if filling throws, the next
    // call tries again.
    static const StandardTables standard = [] {
        StandardTables s{NewSolarLoadTable(), NewSolarLoadTable(), NewSolarMoveFactorTable()};
        FillTable(s.table, s.moveFactor);
        return s;
    }();
    return standard;
}

}  // namespace kd7::SolLastData
