/*
 * Fills one loss table for the ten types with common values, then overwrites the cells where types
 * 0 and 4 differ.
 */
#include "simulation/project/ProjectRecord.h"

namespace kd7 {

DynArray<float, 3> StandardSystemLossTables() {
    DynArray<float, 3> t({{{0, 9}, {1, 6}, {0, 6}}});
    for (int r = 0; r <= 9; ++r) {
        t(r, 1, 1) = 0, t(r, 1, 2) = 5, t(r, 1, 3) = 35;
        t(r, 2, 1) = 25, t(r, 2, 2) = 5, t(r, 2, 3) = 0;
        for (int fan = 3; fan <= 4; ++fan) t(r, fan, 1) = 90, t(r, fan, 2) = 90, t(r, fan, 3) = 1, t(r, fan, 4) = 0;
    }
    // Has to follow the loop, which would put 5, 35 and 25 back.
    for (int c = 1; c <= 3; ++c) t(0, 1, c) = t(0, 2, c) = 0;
    t(0, 3, 1) = t(0, 3, 2) = t(0, 4, 1) = t(0, 4, 2) = 100;
    for (int c = 1; c <= 3; ++c) t(4, 1, c) = 0;
    t(4, 2, 1) = 100, t(4, 2, 2) = 0, t(4, 2, 3) = 0;
    return t;
}

}  // namespace kd7
