/*
 * Turns the latitude-indexed load table into values for the site, weights those into day shares by
 * internal shading, and then derives one load factor per direction. The stages hand data on
 * through the same tables object, so their order matters: site values, the two seasons' shares,
 * their difference, then the roof's copy. The load factors need just the storage figure and the
 * shading share.
 */
#include "climate/sun/SolLastSetup.h"

#include "platform/Numerics.h"
#include "base/NumericHelpers.h"
#include "base/Trigmetric.h"

namespace kd7 {

namespace {

// Storage-class limits of the day shares.
constexpr double kLightBelow = 300000.0;
// Both upper limits are inclusive: 1250000 still reads column 2 and 4000000 column 3, while
// exactly 300000 has already left column 1.
constexpr double kMediumUpTo = 1250000.0;
constexpr double kHeavyUpTo = 4000000.0;

struct FactorRule {
    double b1, c1, b2, c2, b3, c3;
};
// Solar-load factor by direction (0 roof, 1 south, 2 east, 3 west, 4 north,
// 5 horizontal): base and internal-shading coefficient for light, medium and
// heavy buildings.
constexpr FactorRule kFactorRule[6] = {
    {0.73, 0.07, 0.67, 0.13, 0.65, 0.15}, {0.75, 0.08, 0.68, 0.15, 0.66, 0.17},
    {0.68, 0.11, 0.64, 0.07, 0.60, 0.03}, {0.60, 0.21, 0.55, 0.26, 0.56, 0.25},
    {0.65, 0.07, 0.60, 0.12, 0.59, 0.13}, {0.73, 0.07, 0.67, 0.15, 0.65, 0.15},
};

// Below 99000 an addition that shrinks as M grows is included, with the total capped at 0.9: d 1,
// M 50000 and W 0 give 0.1 - 0.05 + 0.75 = 0.80. Above 2020000 the factor falls with M, but not
// under 0.5.
double LoadFactor(int d, double M, double W) {
    const FactorRule& f = kFactorRule[d];
    if (M < 99000.0) return Trigmetric::MinSng(0.9, 0.1 - Trigmetric::MinSng(0.1, M * 1e-6) + f.b1 + f.c1 * W);
    if (M < 300000.0) return f.b1 + f.c1 * W;
    if (M <= 1250000.0) return f.b2 + f.c2 * W;
    if (M <= 2020000.0) return f.b3 + f.c3 * W;
    return Trigmetric::MaxSng(0.5, f.b3 - 0.03 * M / 2000000.0 + f.c3 * W);
}

}  // namespace

void SolLastSetup(SolarTables& tables, const ClimateTables& climate, const BuildingInput& building,
                  const InternalShadeByDirection& Lv_InternalShadeDir) {
    const double lat = climate.MyClimate.Latitude;
    const double M = building.Lv_MaxStoreEffekt;
    auto W = [&](int d) { return static_cast<double>(Lv_InternalShadeDir[static_cast<std::size_t>(d)]); };

    // The latitude band below the site: 10 * b < lat <= 10 * (b + 1); none
    // at or south of the equator.
    int band = -1;
    // The search runs downwards so that the first hit is the nearest lower edge: latitude 57 gives
    // band 5, and so does exactly 60.
    for (int b = 8; b >= 0; --b)
        if (lat > 10.0 * b) {
            band = b;
            break;
        }

    for (int d = 1; d <= 5; ++d) {
        for (int k = 1; k <= 2; ++k) {
            for (int s = 0; s <= 3; ++s)
                for (int p = 0; p <= 1; ++p) {
                    double v = 1.0;
                    if (band >= 0)
                        v = Global::Interpolate(lat, 10.0 * (band + 1), 10.0 * band,
                                                tables.Kl_SolarLoadTable(p, d, k - 1, s, band + 1),
                                                tables.Kl_SolarLoadTable(p, d, k - 1, s, band));
                    tables.Kv_SolarLoadAtSite(p, d, k - 1, s) = CSng(v);
                }
            for (int p = 0; p <= 1; ++p) {
                const double base = tables.Kv_SolarLoadAtSite(p, d, k - 1, 0) / 100.0;
                double mass;
                if (M > kHeavyUpTo)
                    mass = 0.5;
                else if (M < kLightBelow)
                    mass = tables.Kv_SolarLoadAtSite(p, d, k - 1, 1) / 100.0;
                else if (M <= kMediumUpTo)
                    mass = tables.Kv_SolarLoadAtSite(p, d, k - 1, 2) / 100.0;
                else
                    mass = tables.Kv_SolarLoadAtSite(p, d, k - 1, 3) / 100.0;
                // With W 0.25, mass 0.6 and base 0.8 the share is 0.45 + 0.20 = 0.65.
                tables.Kv_SolarDayShare(p, d, k) = CSng((1.0 - W(d)) * mass + base * W(d));
            }
        }
        // Slot 0 is slot 2 minus slot 1, so both must be filled first.
        for (int p = 0; p <= 1; ++p)
            tables.Kv_SolarDayShare(p, d, 0) =
                CSng(static_cast<double>(tables.Kv_SolarDayShare(p, d, 2)) - tables.Kv_SolarDayShare(p, d, 1));
    }

    // The roof uses the horizontal values.
    for (int p = 0; p <= 1; ++p) {
        for (int k = 0; k <= 1; ++k)
            for (int s = 0; s <= 3; ++s) tables.Kv_SolarLoadAtSite(p, 0, k, s) = tables.Kv_SolarLoadAtSite(p, 5, k, s);
        // These shares carry direction 5's shading; W(0) affects just the roof's load factor
        // below.
        for (int k = 0; k <= 2; ++k) tables.Kv_SolarDayShare(p, 0, k) = tables.Kv_SolarDayShare(p, 5, k);
    }

    for (int d = 0; d <= 5; ++d) tables.Kv_SolarLoadFactor(d) = CSng(LoadFactor(d, M, W(d)));
}

}  // namespace kd7
