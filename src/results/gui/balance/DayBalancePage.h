#pragma once
// The printed heat balance of one day's outdoor-temperature class: the page
// form, the day window's chart as a picture, the class and temperature line,
// and the day's table as the window shows it (items with their day, night
// and total figures, the hours row last). The table stands as the year's
// balance page has it: columns at 10, 12 and 14 cm, rows half a centimetre
// apart below the headings at 16.5 cm.
#include "output/HeatBalanceByClass.h"
#include "print/HeatBalancePage.h"

#include <string>
#include <utility>
#include <vector>

namespace kd7 {

// `rows` are the table's rows (HeatBalanceByClass::DayRows) with their
// captions as the window shows them, top to bottom. Draws on the current
// page; neither starts nor ends one.
void PrintDayBalance(Printing& engine, const std::string& title, const HeatBalanceByClass::Table& table,
                     const std::vector<std::pair<int, std::string>>& rows, const BalanceChartImage& chart,
                     const PageFormSources& src);

}  // namespace kd7
