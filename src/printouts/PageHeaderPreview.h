#pragma once
// What the header editor's preview shows: each shown box of a header with
// its caption, the text the page form prints in it and the columns it
// covers, and the value a report variable gives a box.
#include "print/PageHeaderDraft.h"

#include <array>
#include <string>

namespace kd7 {

class DataContainer;
class Printing;
struct PageFormSources;
struct ReportSources;

struct HeaderPreviewBox {
    bool shown = false;
    std::string caption, value;
    int columns = 1;  // 1..3, from the box's own column rightwards
};

// The boxes of `header` as the printed page carries them: shown exactly when
// their visibility is 1, their text as the page form writes it.
std::array<HeaderPreviewBox, kHeaderBoxes> HeaderPreview(Printing& engine, const PageHeaderDraft& header,
                                                         const PageFormSources& src);

// The chooser's value of report variable `n` (1..91) facing `direction`
// (0 South … 3 North); "–" for a number the chooser does not list.
std::string HeaderVariableValue(const DataContainer& catalogue, int n, int direction, const ReportSources& src);
// Whether variable n has a value per compass direction (the chooser then offers the directions).
bool HeaderVariableHasDirection(const DataContainer& catalogue, int n);

}  // namespace kd7
