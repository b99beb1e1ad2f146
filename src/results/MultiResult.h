#pragma once
// The combined result of the user-day types of one calculation: each type's
// year result set added with the share of the week it covers, the weight of
// the type being run, and summer and winter factors per outdoor-temperature
// class from the climate's distribution of hours.
//
// The driver clears `Res` (NewCalculation) before the types run, calls SetFact at the
// start of each type and AddResult after it, and copies `Res` into the year
// result set (SET_ALL) when the types are combined.
#include "base/BoundedArray.h"
#include "results/ResultatClass.h"

#include <string>

namespace kd7 {

class MultiResult {
public:
    // Hours of the year per day part (1 day, 2 night) and class, as
    // `Kv_ClimateClassHours` holds them.
    using ClassHours = FixedArray<float, Dim<0, 2>, Dim<-100, 100>>;
    // Days per week of user-day type 1 and 2 (`DaysPerWeek`, 5 and 2 new).
    using DaysPerWeek = FixedArray<float, Dim<1, 2>>;

    std::string Name = "Result";

    // The weight of the type being run, as decimal text (15 significant
    // digits); empty until SetFact is first called.
    const std::string& Fact() const { return Fact_; }
    void Fact(std::string text) { Fact_ = std::move(text); }
    // Fact read as a number, either decimal sign accepted; 0 while empty.
    double FactValue() const;
    // The week share of the type, its days / 7 (the shares AddResult weights
    // by, so the energy-supply set agrees with the year); any other type
    // leaves Fact as it is. Without days, a new project's 5 and 2.
    void SetFact(int dayType, const DaysPerWeek& days, char decimalSign = '.');
    void SetFact(int dayType, char decimalSign = '.');

    // Factor of class t (-100..100) for season 1 summer or 2 winter; outside
    // those bounds a RangeError.
    float SomWintFac(int t, int season) const { return SomWintFac_(t, season); }
    void SomWintFac(int t, int season, double value);
    // Summer is 0 for the coldest fifth of the year's hours, 1 for the
    // warmest fifth, and passes over linearly in the share of hours between;
    // winter is 1 − summer. With no hours at all every class counts as winter.
    void SET_SomWintFac(const ClassHours& Kv_ClimateClassHours);

    ResultatClass& Res() { return Res_; }
    const ResultatClass& Res() const { return Res_; }
    void Res(ResultatClass set) { Res_ = std::move(set); }

    // Clears every value of `Res` for a new calculation. SetNew alone keeps
    // the totals, the radiator heat and the load tables, so a second
    // calculation would add onto the first one's.
    void NewCalculation() {
        Res_.reset();
        empty_ = true;
    }

    // Adds `result` with the week share of the type: days of type 1 / 7 for
    // dayType 1, of type 2 for any other value.
    void AddResult(const ResultatClass& result, int dayType, const DaysPerWeek& days);
    // Adds `result` by time share: energies weighted, powers the larger.
    // The first result after NewCalculation brings its powers as they are.
    void AddResult2(const ResultatClass& result, float share);

public:
    bool operator==(const MultiResult&) const = default;

private:
    std::string Fact_;
    FixedArray<float, Dim<-100, 100>, Dim<1, 2>> SomWintFac_;
    ResultatClass Res_;
    bool empty_ = true;
};

}  // namespace kd7
