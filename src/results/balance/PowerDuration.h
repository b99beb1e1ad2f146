#pragma once
// Power duration curves: for how many hours of a chosen part of the year
// the building needs each heating or cooling power. The powers per
// outdoor-temperature class come from the last run's class peaks; the
// classes are ordered by their power and their hours accumulated into a
// stepped curve, with the largest power, the axis scales, and the table the
// printout and export list (largest power first).
#include "base/BoundedArray.h"

#include <array>
#include <functional>
#include <vector>

namespace kd7 {

// Heating power by (user-day type 1..2, kind 0..3, day part 1..2, class):
// kind 0 heat recovery, 1 the supply air's heating coil, 2 secondary heat,
// 3 the building's room heat. Cooling by (type, kind 0 ventilation air,
// 1 water circuit, day part, class). W/m².
using ClassHeatPowers = FixedArray<float, Dim<1, 2>, Dim<0, 3>, Dim<1, 2>, Dim<-100, 100>>;
using ClassCoolPowers = FixedArray<float, Dim<1, 2>, Dim<0, 1>, Dim<1, 2>, Dim<-100, 100>>;
using ClassHourTable = FixedArray<float, Dim<0, 2>, Dim<-100, 100>>;

struct PowerDurationSources {
    const ClassHeatPowers& heat;
    const ClassCoolPowers& cool;
    const ClassHourTable& classHours;  // (0 whole day, 1 day part, 2 night part; class)
    // Share 0..1 of the hours of class t in day part d (0, 1, 2) that fall in month m.
    std::function<double(int m, int t, int d)> monthShare;
    bool weekendSeparate = false;  // the weekend type had inputs of its own
    double floorArea = 0;          // m²
};

struct PowerDurationChoice {
    int type = 0;        // 0 heating total, 1 heating specified, 2 cooling total, 3 cooling specified
    int unit = 0;        // 0 W/m², 1 kW
    int dayPeriod = 0;   // 0 24 hours (the larger part), 1 day, 2 night
    int weekPeriod = 0;  // 0 all days, 1 workdays, 2 weekends
    int yearPeriod = 0;  // 0 the year, 1..12 a month, 13 the year weighted month by month
    // Per cent of the day and night hours counted in month m (index 13).
    std::array<double, 13> percentDay = Full(), percentNight = Full();
    static std::array<double, 13> Full() {
        std::array<double, 13> a{};
        a.fill(100);
        return a;
    }
};

struct PowerDurationPoint {
    double hours = 0;  // cumulative hours up to and including this class
    double power = 0;  // the class's total
    int cls = -999;    // outdoor-temperature class (t / 2 °C)
};

struct PowerDurationClass {
    std::array<double, 6> parts{};  // components 0 (sum) and 1..5 after the day and week choices
    std::array<double, 6> stack{};  // cumulative components of the split types
    double total = 0;
    double hours = 0;
};

struct PowerDuration {
    // Point 0 has 0 hours; the points run from the smallest power up.
    std::vector<PowerDurationPoint> points;
    double maxPower = 0;  // the largest power of a class with hours
    float valueMax = 1, valueStep = 1, valueSubStep = 0.5f;
    float timeMax = 1, timeStep = 1, timeSubStep = 0.5f;
    FixedArray<PowerDurationClass, Dim<-100, 100>> classes;
    int PointCount() const { return static_cast<int>(points.size()) - 1; }
};

// Hours of class t in the chosen part of the year and day.
double DurationHoursOf(const PowerDurationSources& s, const PowerDurationChoice& c, int t);

// largestLeft: the time axis scaled as for the largest power on the left.
PowerDuration PowerDurationOf(const PowerDurationSources& s, const PowerDurationChoice& c, bool largestLeft = true);

// The printed and exported rows: classes from the largest total down (equal
// totals lowest class first), only totals above 0, at most `limit` classes
// of the curve; classes without hours are skipped.
struct PowerDurationRow {
    double cumulativeHours = 0, hours = 0;
    std::array<double, 3> parts{};  // components 1, 2, 3
    double total = 0;
    double temperature = 0;  // class / 2 °C
};
std::vector<PowerDurationRow> PowerDurationTable(const PowerDuration& d);

}  // namespace kd7
