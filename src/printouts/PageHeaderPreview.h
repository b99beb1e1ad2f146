#pragma once
// What the header editor's preview shows: each shown box of a header with
// its caption, the text the page form prints in it and the columns it
// covers, and the value a report variable gives a box.
#include "print/PageHeaderDraft.h"

#include <array>
#include <string>

namespace kd7 {

class Printing;
struct PageFormSources;

struct HeaderPreviewBox {
    bool shown = false;
    std::string caption, value;
    int columns = 1;  // 1..3, from the box's own column rightwards
};

// The boxes of `header` as the printed page carries them: shown exactly when
// their visibility is 1, their text as the page form writes it.
std::array<HeaderPreviewBox, kHeaderBoxes> HeaderPreview(Printing& engine, const PageHeaderDraft& header,
                                                         const PageFormSources& src);

}  // namespace kd7
