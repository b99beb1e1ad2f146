#pragma once
// The arithmetic that ranks the steps of a measures analysis: the internal
// rate of return of one step from its profitability and service life
// (`GetRent`), of a package of steps (`CalculateRent_Acc_TV`), the order by
// profitability (`Sortera`), the building areas of the cost units
// (`CalcArea`), and the progress line of a running analysis.
// Rates are fractions inside, per cent outside; sentinels instead of errors:
// -9999 no rate, 100000 a negligible investment.
#include "base/Texts.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct MeasureBuilding;
class TotalAnalysÅtgärdClass;

inline constexpr float kNoRate = -9999.0f;
inline constexpr float kNoInvestment = 100000.0f;
// A step that costs nothing and saves has no rate of return: its rate is kept
// as this marker, which ranks it first, and is shown as "–" (as is a
// negligible investment's).
inline constexpr float kRateWithoutInvestment = 99999.0f;
inline bool IsRateWithoutInvestment(float rate) { return rate >= kRateWithoutInvestment; }
// Profitability of a measure or combination alone: its yearly saving per
// krona invested. Without investment one that saves pays at once (1e20,
// ranked first); one that saves nothing or loses money is no gain (0) and
// is never ranked before the ones that pay.
inline float ProfitabilityOf(float saving, float investment) {
    if (std::fabs(investment) > 0.00001f) return saving / investment;
    return saving > 0 ? 1e20f : 0.0f;
}
// The rate search finds no rate below 0 %: a step whose rate came out at
// the search's floor (it shows as 0.00) while its profitability is at or
// below the search's own floor, or returns less than the investment over
// its life, has no internal rate of its own and shows "–", not 0.00.
inline bool HasNoOwnRate(float rate, float lönsamhet, float brukstid) {
    return rate < 0.005f &&
           (!(lönsamhet > 0.005f) || !(brukstid > 0) || static_cast<double>(lönsamhet) * brukstid < 1.0);
}

// One step of a package: its yearly money saving (kr), investment (kr) and
// service life (years).
struct PackageStep {
    float Besparing = 0;
    float kostnad = 0;
    float Brukstid = 0;
};

// The rate (per cent) at which a yearly saving of F per invested krona over
// n years repays the investment, settled far below the 0.01 % it is printed
// to: 0 for F <= 0.005, no life, or a saving that never repays (F·n <= 1).
float GetRent(float F, float n);
// The rate (per cent) of the package of all `steps`, each over its own
// life. A package that does not repay its investment gets its negative
// rate down to -99.99 %, below that -9999.
float CalculateRent_Acc_TV(const std::vector<PackageStep>& steps);

// Positions 1..n of the steps by descending profitability (ties: the lower
// step first); flag 0 keeps the analysis's order. `lönsamhet`[j - 1] is
// step j's. Result [p - 1] = the step at position p.
std::vector<int> Sortera(int flag, const std::vector<float>& lönsamhet);

// The building area (m²) that a cost basis names: 0 none, 1 floor area,
// 2 facades without windows; the cost units 3..10 as the measure's cost
// operations give them (floor, facade, roof, slab, window, treated area,
// flats, solar area; `m` is the measure whose treated area counts, none:
// a new measure). Another kind is told (`notice`) and gives 0.
float CalcArea(int kind, const MeasureBuilding& b, const TotalAnalysÅtgärdClass* m = nullptr,
               std::string* notice = nullptr);

// "59sek ", "1min 0sek ", "1tim 1min " (the words in the language of `texts`).
std::string TidVisning(std::int32_t seconds, const Texts& texts = {});

// The progress line of a running analysis and its running time estimate.
struct AnalyticProgress {
    float StepWidthSAA = 0;
    std::int16_t ActualSimulations = 0;
    bool CombinedBuilding = false;
    std::int16_t SimuleringsRäknare[3] = {0, 0, 0};
    std::int32_t AnalysTidTotal = 0;
    std::int32_t AnalysTidKvar = 0;
};
// `elapsedSeconds` since the analysis started (the caller's clock).
std::string InfoOfAnalyticText(AnalyticProgress& a, float progress, int n, std::int32_t elapsedSeconds,
                               const Texts& texts = {});

}  // namespace kd7
