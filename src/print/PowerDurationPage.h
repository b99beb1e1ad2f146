#pragma once
// The printed table of a power duration curve: the type of power, the
// chosen parts of the year, day and week, and one row per class from the
// largest power down (cumulative hours with the class's own in brackets,
// the three components, the total and the outdoor temperature), at most 59
// rows.
#include "print/PageForm.h"
#include "results/balance/PowerDuration.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

class Printing;

constexpr int kDurationPageRows = 59;

struct PowerDurationPageTexts {
    std::string title;         // the window's caption
    std::string typeOfPower;   // the chosen type
    std::string choices;       // "Part of year = … Part of day = … Part of week = …"
    std::string timeUnit;      // the rows' unit of time; empty: the language's "hour"
    std::array<std::string, 3> parts;  // the legend texts of the components
};

// Returns the number of data rows printed.
int PrintPowerDurationTable(Printing& engine, const std::vector<PowerDurationRow>& rows,
                            const PowerDurationPageTexts& texts, const PageFormSources& src);

}  // namespace kd7
