#pragma once
// The person and solar gains of the last calculation per floor area, as
// the small display "Person och Sollaster" shows them: day time, night
// time and their total, in kWh/m² a year. With workdays and weekends
// calculated apart the figures are the week's mean (five workdays, two
// weekend days).
#include <array>
#include <string>

namespace kd7 {

struct ResultState;

// Wh/m² a year: solar and persons, day (D) and night (N) time, workday
// values and weekend (w) values.
struct PersonSolarGains {
    float SD = 0, SDw = 0, SN = 0, SNw = 0;
    float PD = 0, PDw = 0, PN = 0, PNw = 0;
};

// The gains the result accumulation kept (workday: user-day type 1,
// weekend: 2).
PersonSolarGains PersonSolarGainsOf(const ResultState& results);

// The six value lines, top to bottom: solar day, night, total; persons
// day, night, total ("Dag-tid: 3.6 kWh/m2").
std::array<std::string, 6> PersonSolarLines(const PersonSolarGains& g, bool split, char decimalSign);

}  // namespace kd7
