#pragma once
// The energy balance of a run's results: the seventeen balance parts with
// their signs, the gains and losses sums of the year and of one month, the
// closure of the year result set and of the month result sets, the balance
// table by day part and outdoor class made to agree with the closed year,
// and the transmission sub-items made to add up to their building-part
// totals. Energies are Wh per m² of `Bv_Totalyta`, single precision.
//
// The driver runs, after both user-day types: EnergyBalanceYear,
// EnergyBalanceMonths, EnergyBalanceTemp, then BalanceTransmissionFacade on
// the year set and on the month sets (1, 0..12).
#include "base/BoundedArray.h"
#include "results/ResultatClass.h"

#include <string_view>

namespace kd7 {

struct BalanceTableMark;

struct ResultState;

// Balance parts k = 1..17: 1..7 gains, 8..10 cooling, 11..15 transmission
// of facade walls, windows, doors and gates, roof and slab on ground,
// 16 ventilation, 17 air leakage. The balance table adds 18 storage and
// 19 imbalance.
constexpr int kBalanceParts = 17;
constexpr int kBalanceStorage = 18;
constexpr int kBalanceImbalance = 19;
// Two more losses, with their rows of the balance table: the fans' heat that
// no air stream carries (`FanHeatOut`) and the surplus aired out
// (`HeatAiredOut`). The closure does not adjust them. The heat the building's
// store moves between the day parts (`HeatStoredDayNight`) is booked the same
// way: a loss while it goes into store, a gain when it comes back. So is the
// heat the building's mass stores while the room floats (`HeatStoredMass`),
// which has the table's storage row.
constexpr int kBalanceStoredMass = kBalanceStorage;
constexpr int kBalanceFanHeatOut = 23;
constexpr int kBalanceHeatAiredOut = 24;
constexpr int kBalanceStoredDayNight = 25;
// The heat that leaves through the surface towards the adjoining building
// part (`HeatToAdjoiningPart`): a loss as the envelope's. It has no row of
// the balance table by class (its rows and their flat numbers are fixed), so
// it is not one of kBalanceAllParts; its class values are a table of their
// own (`ResultState::AdjoiningPartByClass`).
constexpr int kBalanceAdjoiningPart = 26;
// What a class's day parts leave over their day where the store keeps a day
// part's mean away from the temperature its heat need is taken at
// (`HeatStoreCarried`), a loss as the others. It has no row of the balance
// table of its own: the table's storage row holds it beside the mass's.
constexpr int kBalanceStoreCarried = 27;
// The heat the supply air gives up between the outdoor air and the unit
// where an intake-air curve takes it in colder or warmer (`HeatToIntake`): a
// loss as the air's, negative while the intake warms the air. Like the
// adjoining part it has no row of the balance table by class; its class
// values are a table of their own (`ResultState::IntakeByClass`).
constexpr int kBalanceIntake = 28;
// Every part the balance counts, in the order of the views.
constexpr int kBalanceAllParts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                    kBalanceFanHeatOut, kBalanceHeatAiredOut, kBalanceStoredDayNight,
                                    kBalanceStoredMass};

// Second index of `Transmission` for the balance parts 11..15.
constexpr int kBuildingPartTotals[5] = {6, 11, 16, 24, 1};

// +1 for the gains 1..7, -1 for 8..17, the five further losses, the
// adjoining part and the intake, +1 for any other k.
int BalancePartSign(int k);
// Caption of part k (1..19, 23..28) in the balance views; empty for another k.
std::string_view BalancePartCaption(int k);
// The item of part k with loss account b (1 leaving, 2 entering) for the
// envelope parts; 18 and 23..25 and 27 the five further losses, 26 the
// adjoining part, 28 the intake; any other k gives Transmission(b, 1).
FysikalClass& BalancePart(ResultatClass& set, int k, int b = 1);
const FysikalClass& BalancePart(const ResultatClass& set, int k, int b = 1);

// Sum of Ene(p) of the seven gains.
float BalanceGains(const ResultatClass& set, int p);
// Minus the sum of Ene(p) of the cooling, of the seven envelope-and-air
// items with account 1, of the five further losses (fan heat out, heat
// aired out, heat stored day → night, heat stored in the mass, heat carried
// by the store), of the heat to the adjoining building part and of the heat
// to the intake: negative while heat leaves.
float BalanceLosses(const ResultatClass& set, int p);
// A month's losses: minus the cooling, the five further losses, the heat to
// the adjoining part and to the intake, plus (account 2 − account 1) of the seven
// envelope-and-air items.
float BalanceLossesMonth(const ResultatClass& month, int p);
// The envelope-and-air part of BalanceLossesMonth alone.
float EnvelopeBalanceMonth(const ResultatClass& month, int p);

// Adds the item's share s = Ene(0) × r / S of the year residual; the day and
// night parts follow in proportion (see the source). Items of 0.001 or less
// take no share.
void SpreadYearResidual(FysikalClass& item, float r, float S);
// Adds s = Ene(0) × (rSum / 2) / S0 to both the day and the night part.
void SpreadDayNightResidual(FysikalClass& item, float rSum, float S0);

// Closes the year result set: the residual of the whole year goes to the
// seven envelope-and-air items in proportion to their size, then the summed
// residual of the day and night parts. `unbooked` (Wh/m², year) is heat the
// building receives that the gains do not book (the person and solar heat
// above the free-heat limits): a gain of its own, no residual, so none of
// it is spread into the envelope.
void EnergyBalanceYear(ResultatClass& year, float unbooked = 0.0f);

// Makes the month sets (u, 1..12) add up to the year item by item, then
// closes every month on the same terms as the year: heat leaving through
// account 1, the residual taken up by the account-1 envelope-and-air items.
// `unbooked` (Wh/m² by month, may be null) is the heat above the free-heat
// limits, a gain of its own as in the year's closure: its months are first
// made to add up to the year's `yearUnbooked` as the items are, and none of
// it is spread into the envelope.
void EnergyBalanceMonths(const ResultatClass& year, FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>& months,
                         int u, FixedArray<float, Dim<1, 12>>* unbooked = nullptr, float yearUnbooked = 0.0f);

// Class hours per day part and class (`Kv_ClassHours`, also `LoopClassHours`).
using ClassHourTable = FixedArray<float, Dim<0, 2>, Dim<-100, 100>>;

// Sets the whole-day row of the class hours to day + night, and scales
// parts 1..17 of the balance table so that, for every day part, the
// hour-weighted sum equals the signed energy of the closed year set.
// The table's mark (what may be other than +0) is widened by what it writes.
void EnergyBalanceTemp(const ResultatClass& year, FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>>& table,
                       BalanceTableMark& written, ClassHourTable& classHours);

// Transmission(b, jn).Ene(p) × factor for the four j.
void ScaleFacadeParts(ResultatClass& set, float factor, int b, int p, int j1, int j2, int j3, int j4);
// The four values from their parent: value / 4 each, except that "Facade"
// parts become 0 when the facades have no net wall heat-loss coefficient
// (`facadeUA` 0).
void SplitFacadeParts(ResultatClass& set, float value, int b, int p, std::string_view kind, int j1, int j2, int j3,
                      int j4, float facadeUA);
// The per-facade walls, windows and doors made to add up to their totals,
// the roof parts to the roof, then the facade sums and the building total
// formed anew. `facadeUA` is the sum of the facades' net wall UA values.
void BalanceTransmissionFacade(ResultatClass& set, float facadeUA);

// A value of the user-day choice from the two types' values: 0 the weekly
// mean (5 first + 2 second) / 7, 1 -9999, -1 and 2 first, 3 second, 4 the
// sum, another choice -1000 - choice.
float DayTypeValue(float first, float second, float choice);

}  // namespace kd7
