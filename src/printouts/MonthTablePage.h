#pragma once
// The month table's printout "Månadsdata": the options chosen in the
// window (table type, day part, quantity) and the grid with its headings,
// its columns spread over the page.
#include "base/Texts.h"
#include "output/MonthTable.h"
#include "print/PageForm.h"

#include <array>

namespace kd7 {

class Printing;

// The columns for a page W twips wide: width (W − 2100) / 13 rounded to the
// nearest whole number, the first at 2100; the section
// bands W + 100 wide.
struct MonthPageColumns {
    int width = 0;
    std::array<int, 13> left{};
    int bandWidth = 0;
};
MonthPageColumns ScaleMonthPage(int pageWidth);

// The printed heading: the quantity ("Energi" or "Effekt", in the language
// of `texts`) and the unit of the cells.
std::string MonthPageHeading(const MonthTableChoices& choices, const MonthTableFormat& format, const Texts& texts = {});

// Draws the page on the current page.
void PrintMonthTable(Printing& engine, const MonthTableGrid& grid, const MonthTableChoices& choices,
                     const MonthTableFormat& format, const PageFormSources& src);

}  // namespace kd7
