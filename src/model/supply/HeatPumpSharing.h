#pragma once
// How a heat pump shares one day part's electric capacity among the parts of
// the heating system (1 radiators, 2 ventilation coil, 3 hot water). The
// heat-pump distribution (`PrimärEnergiUnits::DistrubHeatPump`) picks one of
// these for each day part and priority level.
//
// Common arguments: d the day part (1 day, 2 night; the other is left
// alone); K the electric power still free in it, lowered by what is used and
// never left below 0; Q the remaining heat demand, lowered by the cover; C
// the heat delivered; F the bought energy, always C / fuelDivisor / the COP
// used for that heat. Serving heat H takes H / COP of electric power.
#include "model/supply/HeatDistribution.h"

#include <cstdint>

namespace kd7 {

using PartFlags = FixedArray<std::int16_t, Dim<1, 3>>;

// The heat pump's COP per day part and part (`COPResAll`) and the lowest
// COP at which it serves a part (`MinCOP`).
struct HeatPumpCops {
    const HeatDemand& cop;
    float minCop = 0.8f;
    // A COP at or below 0 is never divided by, whatever `MinCOP` says.
    bool Usable(float c) const { return c > minCop && c > 0; }
    bool Usable(int d, int j) const { return Usable(cop(d, j)); }
};

// One part j with its own COP. Does nothing once `pending` is 0; a tick other
// than 1 zeroes the part's cover and leaves it pending; a tick of 1 serves
// what K allows and clears pending, even when the COP is not usable.
void DistrubHeatPumpXCX(const HeatPumpCops& hp, int j, int d, std::int16_t tick, std::int16_t& pending, float& K,
                        float fuelDivisor, HeatDemand& Q, HeatDemand& C, HeatDemand& F);
// Radiators and ventilation coil as one group, served with the radiators'
// COP and shared in proportion to their demands. Does nothing when pending
// is 0 or the tick is not 1.
void DistrubHeatPumpXCX12(const HeatPumpCops& hp, int d, std::int16_t tick, std::int16_t& pending, float& K,
                          float fuelDivisor, HeatDemand& Q, HeatDemand& C, HeatDemand& F);
// Hot water with its own COP first, then the group of parts 1 and 2.
void DistrubHeatPumpWaterFirstThen12(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q,
                                     HeatDemand& C, HeatDemand& F);
// The group of parts 1 and 2 first, then hot water.
void DistrubHeatPump12FirstThenWater(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q,
                                     HeatDemand& C, HeatDemand& F);
// All three in one shared power, in proportion to their power needs (the
// group with the radiators' COP); falls back to the two above when hot water
// or the radiators cannot be served.
void DistrubHeatPumpWaterAnd12(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q,
                               HeatDemand& C, HeatDemand& F);
// All three in one shared power, each with its own COP.
void DistrubHeatPumpAll(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q, HeatDemand& C,
                        HeatDemand& F);
// The whole demand of every part flagged usable (and with a COP above 0),
// each with its own COP. Neither reads nor changes a capacity.
void DistrubPart_Complet_HeatPump(const HeatPumpCops& hp, int d, const PartFlags& usable, float fuelDivisor,
                                  HeatDemand& C, HeatDemand& Q, HeatDemand& F);
// The whole demand of all three parts with the one COP `cop`; a COP at or
// below 0 delivers nothing.
void DistrubPart_Complet_HeatPump_123(int d, float fuelDivisor, HeatDemand& C, HeatDemand& Q, HeatDemand& F,
                                      float cop);

}  // namespace kd7
