#pragma once
// The rules that complete a result set after the class loop, shared by the
// month sets (one per user-day type and month) and the year result set. Each
// rule takes the set it completes; where the month sets and the year set
// differ, the difference is a parameter.
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultatClass.h"

#include <cstdint>

namespace kd7 {

// How the climate-control system of the considered user-day types (1 and 2
// when workdays and holidays have their own settings, else 1) cools.
struct CoolingFlags {
    bool noSupplyAir = false;        // exhaust air or natural draught only
    bool noCooling = false;          // no supply-air curve, or no supply air
    bool noDistrictCooling = false;  // no type cooled by district cooling (factor exactly 1)
    bool noMachineCooling = false;   // every type district-cooled, or no cooling
    bool noWaterCooling = false;     // no type with water-borne cooling, or no cooling
};
CoolingFlags CoolingFlagsOf(const VentilationState& vent);

// The cooling factor that turns machine electricity into delivered cooling:
// type 1's without the split; with it the factor that is not 1, or, when
// neither is, the mean weighted by each type's machine electricity
// (`coolEl`, Wh) or, without electricity, by the week (5 + 2 days).
// `previous` is kept when both split types are district-cooled.
float CoolFactorOf(const VentilationState& vent, const FixedArray<float, Dim<1, 2>>& coolEl, float previous);

// The cooling items of a set: building cooling = −CoolCh; machine cooling from
// machine electricity × factor plus district cooling; the total and district
// totals; the items the system lacks cleared (the heating coil too without
// supply air). Writes `coolFactorUsed`.
CoolingFlags CompleteCooling(ResultatClass& set, const VentilationState& vent,
                             const FixedArray<float, Dim<1, 2>>& coolEl, float& coolFactorUsed);

// The extra electricity users: power per m² (both day parts) and energy per m²
// over the year. Throws RangeError for a zero floor area with users in use.
struct ExtraElYear {
    double power = 0;
    float energy = 0;
};
ExtraElYear ExtraElOf(const LoadState& loads, float floorArea);

// The day part's share of the simple hot-water model's year energy, Wh/m²
// (day: per cent drawn in the day part).
float HotWaterDayEnergy(const QVV_Class& qvv);
float HotWaterNightEnergy(const QVV_Class& qvv);

// Total heat = radiators + heating coil + hot water in energy; its power is
// the heating's (radiators + coil), without the hot-water tap peak; then the
// radiator item re-set.
void CompleteTotalHeat(ResultatClass& set, double hotWaterDay, double hotWaterNight);

// What the electricity totals of a month set do that the year set's do not.
struct ElectricityTotalsOptions {
    // Month sets: hot water, extra electricity and heat recovery re-totalled;
    // with monthly operating times, lighting, persons and machines take the
    // month's energy of the user parts × the operated part (`month`, 1..12).
    bool monthSet = false;
    int month = 0;
    bool monthlyOperation = false;
    const FixedArray<float, Dim<0, 2>, Dim<0, 12>, Dim<0, 12>>* userPartMonthEnergy = nullptr;
    const FixedArray<float, Dim<0, 10>, Dim<0, 12>>* monthFraction = nullptr;
    // The month's share under part-year operation (1 for the whole year):
    // the user parts taken from the month's energy are set after the
    // part-year scaling, so they take it here.
    double partYearShare = 1.0;
    // Month sets of type `userDay`: with two different cooling factors the
    // machine cooling is formed again with the type's own factor.
    int userDay = 1;
    // Year set, or any set of a run with solar cells: the solar-cell item is
    // re-totalled, and with solar-cell units in the energy-supply set its
    // energy is taken off the electricity.
    bool yearSet = false;
    bool solarCells = false;
};
// The remaining totals, the total electricity (maximum powers and energies of
// lighting, fans, machines, extra electricity and the machines' electricity)
// and the total cooling.
void CompleteElectricityTotals(ResultatClass& set, const CoolingFlags& flags, const VentilationState& vent,
                               const ElectricityTotalsOptions& options);

}  // namespace kd7
