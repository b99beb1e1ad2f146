/*
 * Copies one user-day type's figures from a run into plain rows, a set of 201 for each of the two
 * day parts.
 */
#include "model/ventilation/gui/views/ClassTempTablesOfRun.h"

#include "simulation/project/RunState.h"

#include <algorithm>

namespace kd7 {

ClassTempTables ClassTempTablesOf(const RunState& r, int u) {
    // A type outside 1..2 takes the nearer one: 0 reads type 1.
    u = std::clamp(u, 1, 2);
    ClassTempTables t;
    for (int d = 1; d <= 2; ++d) {
        auto& rows = t.part[d - 1];
        rows.resize(201);
        for (int c = -100; c <= 100; ++c) {
            // Class -100 stands in row 0, class 0 in row 100.
            ClassTempTables::Row& row = rows[c + 100];
            row.outdoor = r.Kv_ClassTemp(d, c);
            row.supply = {r.InAirTemp_1(u, d, c), r.InAirTemp_2(u, d, c), r.InAirTemp_3(u, d, c),
                          r.InAirTemp_Room(u, d, c)};
            row.exhaust = {r.ReturnTemp_Room(u, d, c), r.ReturnTemp_1(u, d, c), r.ReturnTemp_2(u, d, c),
                           r.ReturnTemp_3(u, d, c)};
            // Heat and cooling have no index for u: both types get the same figures.
            row.heat = {r.Bv_HeatParts(0, d, c), r.Bv_HeatParts(1, d, c)};
            row.cool = {r.Bv_CoolParts(0, d, c), r.Bv_CoolParts(1, d, c)};
            row.share = r.Bv_FlowByClass(u, d, c);
        }
    }
    return t;
}

}  // namespace kd7
