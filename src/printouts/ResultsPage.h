#pragma once
// The result summary (`CalculationSummary`) as printed pages: the page form
// with the project's header, then one value row per figure under a heading
// cell per section, over as many pages as the rows need.
#include "print/PageForm.h"

#include <string>

namespace kd7 {

struct CalculationSummary;

// Draws the pages on the engine's output (the first page is the current
// one; the next ones are started with `newPage`). Returns the pages drawn.
int PrintResultsPage(Printing& engine, const CalculationSummary& summary, const PageFormSources& src,
                     const std::string& title);

}  // namespace kd7
