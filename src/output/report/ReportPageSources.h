#pragma once
// The page form's sources of a project for the windows that print: the
// project's part (`PageFormSourcesOf`) and the report variables' values for
// the header boxes that show one ("INDATA"), formatted in the printing
// engine's language and number format.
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
PageFormSources ReportPageSourcesOf(const KD7module& project, const FileState& files, int userDay = 1);

}  // namespace kd7
