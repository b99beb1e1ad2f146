#include "model/loads/gui/MonthCutOffsPrint.h"

#include "print/MonthOperatingTimesPage.h"

namespace kd7 {

void PrintMonthCutOffs(Printing& engine, const MonthCutOffsWindow::PrintedRows& rows, const PageFormSources& src) {
    MonthTableTexts table;
    table.T = rows.rows;
    table.percent = rows.percent;
    // A row at full operation fills its unit's capacity: one bar across.
    PrintMonthOperatingTimes(engine, table, rows.percent, src);
}

}  // namespace kd7
