#pragma once
// The solar tables of a project: the solar-load distribution and its day
// shares at the site, and what the solar step computes from the climate's
// radiation curves for every facade direction, day part and outdoor-
// temperature class. The project object inherits them, so the tables are
// members of the project by their own names. Indexes run over the ranges
// given at each table; a wrong index throws RangeError.
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

// Per cent of the solar heat that loads the day part: radiation kind p
// (0 direct, 1 diffuse), direction d (1 south, 2 east, 3 west, 4 north,
// 5 horizontal; 0 is not part of the standard table), season k - 1 (0
// summer, 1 winter), storage class s (0 negligible mass, 1 light, 2 medium,
// 3 heavy) and latitude band b (10 * b degrees north).
using SolarLoadTable = DynArray<std::int16_t, 5>;
inline SolarLoadTable NewSolarLoadTable() { return SolarLoadTable{{{{0, 1}, {0, 5}, {0, 1}, {0, 3}, {0, 9}}}}; }

// Solar moving factor (storage of solar heat between days): storage row
// 0..3 by direction 0..5.
using SolarMoveFactorTable = DynArray<float, 2>;
inline SolarMoveFactorTable NewSolarMoveFactorTable() { return SolarMoveFactorTable{{{{0, 3}, {0, 5}}}}; }

// Solar gain of one user-day type per m2 floor area: day part index 0 (the
// share that loads the day part), 1 (the night part), by class -100..100.
// The caller's rows of its gain table for solar gains.
using SolarGainRows = DynArray<float, 2>;
inline SolarGainRows NewSolarGainRows() { return SolarGainRows{{{{0, 1}, {-100, 100}}}}; }

struct SolarTables {
    SolarLoadTable Kl_SolarLoadTable = NewSolarLoadTable();
    SolarMoveFactorTable Kv_SolarMoveFactor = NewSolarMoveFactorTable();

    // The load table interpolated to the site latitude (p, d, k - 1, s).
    DynArray<float, 4> Kv_SolarLoadAtSite{{{{0, 1}, {0, 5}, {0, 1}, {0, 3}}}};
    // Share 0..1 of the solar heat that loads the day part (p, d, season):
    // season 1 summer, 2 winter, 0 winter minus summer. Direction 0 (the
    // roof) is a copy of 5.
    DynArray<float, 3> Kv_SolarDayShare{{{{0, 1}, {0, 5}, {0, 2}}}};
    // Solar-load factor per direction by fixed rules (shown and stored).
    DynArray<float, 1> Kv_SolarLoadFactor{{{{0, 5}}}};

    // Share of facade j's windows that faces direction d (row d - 1:
    // 0 south, 1 east, 2 west, 3 north; column j).
    DynArray<float, 2> Bv_WindowDirShare{{{{0, 3}, {0, 3}}}};
    // (d 0..5, kind, day part a 1..2, class -100..100): kind 0 the solar
    // gain through the windows of direction d in W, kind 1 the shaded direct
    // and kind 2 the shaded diffuse plus ground-reflected radiation on d in
    // W/m2. Direction 5 holds the sums over 0..4.
    DynArray<float, 4> Kv_SolarFacade{{{{0, 5}, {0, 2}, {1, 2}, {-100, 100}}}};
    // Last curve polynomial per kind and direction (moving-factor curves).
    DynArray<float, 2> Kv_SolarPolyLast{{{{0, 4}, {0, 4}}}};

    bool operator==(const SolarTables&) const = default;
};

}  // namespace kd7
