#include "results/MultiResult.h"

#include "platform/Numerics.h"
#include "base/NumericInput.h"

#include <algorithm>

namespace kd7 {

double MultiResult::FactValue() const { return Global::ValDot(Fact_); }

void MultiResult::SetFact(int dayType, const DaysPerWeek& days, char decimalSign) {
    if (dayType == 1 || dayType == 2) Fact_ = NumberText(double(days(dayType)) / 7.0, decimalSign);
}

void MultiResult::SetFact(int dayType, char decimalSign) {
    DaysPerWeek days;
    days(1) = 5.0f;
    days(2) = 2.0f;
    SetFact(dayType, days, decimalSign);
}

void MultiResult::SomWintFac(int t, int season, double value) {
    float& cell = SomWintFac_(t, season);
    cell = CSng(value);
}

void MultiResult::SET_SomWintFac(const ClassHours& hours) {
    double total = 0;
    for (int t = -100; t <= 100; ++t) total += double(hours(1, t)) + hours(2, t);
    double running = 0;
    for (int t = -100; t <= 100; ++t) {
        running += double(hours(1, t)) + hours(2, t);
        const double share = total > 0 ? running / total : 0.0;
        // Clamped so that the ramp's ends give exactly 0 and 1.
        const double summer = std::clamp((share - 0.2) / 0.6, 0.0, 1.0);
        SomWintFac(t, 1, summer);
        SomWintFac(t, 2, 1 - summer);
    }
}

void MultiResult::AddResult(const ResultatClass& result, int dayType, const DaysPerWeek& days) {
    const float weight = CSng(double(days(dayType == 1 ? 1 : 2)) / 7.0);
    AddResult2(result, weight);
}

void MultiResult::AddResult2(const ResultatClass& result, float share) {
    Res_.AddTime(Res_, result, share);
    // The larger of a power and an empty set's 0 would drop every negative
    // power (cooling is booked negative): the first result's stand.
    if (empty_) Res_.SetPowersOf(result);
    empty_ = false;
}

}  // namespace kd7
