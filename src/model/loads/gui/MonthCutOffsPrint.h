#pragma once
// The monthly operating periods window's printout: its rows on the page
// "Månadsdrifttider". Apart from the window so the page's names and the
// editor's stay in their own files.
#include "model/loads/gui/MonthCutOffsWindow.h"

namespace kd7 {

class Printing;
struct PageFormSources;

void PrintMonthCutOffs(Printing& engine, const MonthCutOffsWindow::PrintedRows& rows, const PageFormSources& src);

}  // namespace kd7
