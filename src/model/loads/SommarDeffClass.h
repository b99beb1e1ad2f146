#pragma once
// How the calendar year is divided for the building's users: every month in
// a summer, a winter and a spring/autumn part, as days or as percentages of
// the month, both kept consistent; and the weight of every outdoor-
// temperature class per period. The model behind the period window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kd7 {

class SommarDeffClass {
public:
    // Period index k: 0 spring/autumn, 1 summer, 2 winter; month m 1..12
    // (0 exists and is not used); class t -100..100 stands for t/2 degrees.
    // An index outside these bounds throws RangeError.
    SommarDeffClass();

    std::int16_t InputKind = 1;  // 1 days were set last, 2 percentages

    // 31, 28 or 30; -9999 for a value that is not a month.
    static int MonthDays(int m);

    float Part(int k, int m) const;
    void Part(int k, int m, float value);
    float Day(int k, int m) const;
    void Day(int k, int m, float value);
    std::int16_t NoSprinAutum() const { return NoSpringAutumnFlag; }
    void NoSprinAutum(std::int16_t value);
    // Without spring/autumn: which 0 lets summer lead, otherwise winter.
    void Set_NoSprinAutum(int which);

    // Hours of month m in class t (row 0 of the climate's month-class hours).
    using MonthClassHours = std::function<float(int m, int t)>;
    // Hours of class t in the day part (p 1) and the night part (p 2).
    using ClassHours = std::function<float(int p, int t)>;
    void CreateFrequence(const MonthClassHours& monthClassHours, const ClassHours& classHours);
    // Frequency of class t in period k (0..3; 3 is never filled and gives 0).
    float PartOf(int k, int t) const;

    // The definition as the project file holds it: both forms of every
    // month, the form set last and the spring/autumn switch.
    using MonthTable = std::array<std::array<float, 13>, 3>;
    struct Stored {
        std::int16_t inputKind = 1;
        std::int16_t noSpringAutumn = 0;
        MonthTable days{};
        MonthTable parts{};
    };
    Stored Save() const { return {InputKind, NoSpringAutumnFlag, Days, Parts}; }
    // Takes a stored definition back when every value lies in its range
    // (days within the month, shares 0..100, the form 1 or 2, the switch 0
    // or 1); otherwise changes nothing and returns false.
    bool Restore(const Stored& s);

    bool operator==(const SommarDeffClass&) const = default;

private:
    std::array<std::array<float, 13>, 3> Days{};
    std::array<std::array<float, 13>, 3> Parts{};
    std::int16_t NoSpringAutumnFlag = 0;
    std::array<std::array<float, 201>, 4> Frequency{};
};

// Days of period k (0 spring/autumn, 1 summer, 2 winter) over the year.
float YearDays(const SommarDeffClass& periods, int k);
// The days and their share of a 365-day year, one decimal each, with the
// given decimal sign: "92.0" and "25.2".
std::array<std::string, 2> PeriodTotalFigures(float days, char decimalSign);
// "Totalt 92.0 dagar eller 25.2 %": the built-in text around those figures.
std::string PeriodTotalText(float days, char decimalSign);

}  // namespace kd7
