#pragma once
// The internal gains of a pass: the solar gain of a class from the solar
// table, the day-night exchange of the scheduled user parts, the gain tables
// by class and day part, the person and solar parts of the month and year
// sets, the user electricity by class and the share of solar-cell
// production the building uses itself.
//
// Called by the driver before the year loop (ExchangeParts, InternalGains,
// UserPartsFromLoads) and by the year loop (ClassSolarGain, InternalGainsHour,
// PersonSolarParts, SolarCellUseHour).
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

struct ClimateTables;
struct LoadState;
class RunContext;

// Solar gain W/m² of day part p (1, 2) of class t for the run's user-day
// type: the solar table (gain kind 4, indexed by twice the temperature) read
// at the class's outdoor temperature, linear between half degrees.
float ClassSolarGain(const RunState& run, int p, int t);

// Exch(i, j) of the year set from user(i, j) for lighting, persons and
// machines (i 1..3) of both seasons (j 1..2): the share StorageShiftShare of
// the day/night difference moves to the other day part, the heat kept over
// the hours of each part (10 h day, 14 h night).
void ExchangeParts(const RunState& run, ResultatClass& yearSet);

// How the person and solar parts are shown: with heat storage (the gains as
// they reach the rooms) or without (the person heat before the exchange and
// the solar gain moved between day and night by storage).
enum class GainPresentation { StoredHeat, Plain };

// What the gain steps read besides the run state and the results.
struct GainInputs {
    const LoadState& loads;
    const ClimateTables& tables;  // the climate hours of each class and month
    float floorArea = 0.0f;       // Bv_Totalyta
    bool solarLoadOn = false;     // the solar load is part of the gains
    int studyFactorMode = 0;      // 1: class totals scaled by studyFactor
    float studyFactor = 1.0f;
    float freeSolarLimit = 0.0f;  // °C; solar gain counts as free heat at or below it
    float freePersonLimit = 0.0f; // °C; person heat likewise
};

// The gain tables of the pass (Lv_GainPerArea kinds 0..3, the solar table at
// the run's class indices cleared when the solar load is off), the monthly
// user-part energies (with monthly operating times), export columns 1, 2,
// 5, 6 and their captions, and the person and solar parts of the month sets
// and of PersonSolarTotals in the given presentation.
void InternalGains(const GainInputs& in, GainPresentation presentation, const RunContext& ctx, RunState& run,
                   ResultState& results);

// True when the year loop runs InternalGainsHour: unless both free-heat
// limits are at or above the temperature of the run's highest class.
bool InternalGainsHourRuns(const GainInputs& in, const RunState& run);
// The free heat the limits concern: the sun's and the persons'.
enum class FreeHeatKind { Solar, Persons };
// The one rule of the free-heat limits: the heat of `kind` in day part p
// (1, 2) of class t is booked unless the year loop runs InternalGainsHour
// and the class's outdoor temperature of that part is above the kind's
// limit. The year's, the months' and the classes' booking follow it.
bool FreeHeatBooked(const GainInputs& in, const RunState& run, FreeHeatKind kind, int p, int t);
// The person and solar parts again, counting only the classes whose outdoor
// temperature is at or below the free-heat limits, scaled to a whole year;
// what they leave out by class in `FreeHeatNotBookedClassPass`.
void InternalGainsHour(const GainInputs& in, const RunState& run, ResultState& results);

// PersonPart (when the free-person limit is below the highest class
// temperature) and SolarPart of the year set from PersonSolarTotals.
void PersonSolarParts(const GainInputs& in, const RunState& run, ResultState& results);

// Electricity Wh/m² of lighting, machines and extra users by day part and
// class over a year (UserElectricityByClass of the run's user-day type).
void UserPartsFromLoads(const GainInputs& in, const RunState& run, ResultState& results);

// The solar-cell production of class t (`production`, both day parts, Wh/m²
// over the class's hours) that falls in day part d, and how much of it the
// building uses itself: at most the demand of user electricity, fans,
// cooling-machine electricity and the electric heating units (`unitDemand`, the
// caller's sum of their electricity in the class and day part, Wh/m²), all
// over the class's climate hours of the day part. Returns the used part
// when `wantUsed`, else the production of the day part; `used` receives the
// used part. Without demand nothing is used: the used part returned is 0
// and `used` is left alone, or the production is returned and `used` is 0.
float SolarCellUseHour(const RunState& run, const ResultState& results, double production, int d, int t,
                       double unitDemand, bool wantUsed, float& used);

}  // namespace kd7
