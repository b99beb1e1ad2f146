#pragma once
// The page form's sources of a project for the windows that print: the
// project's part (`PageFormSourcesOf`) and the report variables' values for
// the header boxes that show one ("INDATA"), formatted in the printing
// engine's language and number format.
#include "platform/Clock.h"
#include "print/PageForm.h"

namespace kd7 {

struct FileState;
struct KD7module;

class DataContainer;
struct ReportSources;

// The chooser's value of report variable `n` (1..91) facing `direction`
// (0 South … 3 North); "–" for a number the chooser does not list.
std::string HeaderVariableValue(const DataContainer& catalogue, int n, int direction, const ReportSources& src);
// Whether variable n has a value per compass direction (the chooser then offers the directions).
bool HeaderVariableHasDirection(const DataContainer& catalogue, int n);

// `project` must outlive the sources' use (the print run that asked for them).
// The print date is `clock`'s: each page's header field "print date" reads
// it, and a source without it printed the form's unset date.
PageFormSources ReportPageSourcesOf(const KD7module& project, const FileState& files, const Clock& clock,
                                    int userDay = 1);

}  // namespace kd7
