/*
 * Builds the header preview by asking the page form's own functions for each shown box's text and
 * column span.
 */
#include "printouts/PageHeaderPreview.h"

#include "print/PageForm.h"

namespace kd7 {

std::array<HeaderPreviewBox, kHeaderBoxes> HeaderPreview(Printing& engine, const PageHeaderDraft& header,
                                                         const PageFormSources& src) {
    std::array<HeaderPreviewBox, kHeaderBoxes> out{};
    const std::array<bool, kHeaderBoxes> shown = header.Shown();
    for (int i = 0; i < kHeaderBoxes; ++i) {
        const HeaderBoxDraft& b = header.box[static_cast<std::size_t>(i)];
        HeaderPreviewBox& p = out[static_cast<std::size_t>(i)];
        p.shown = shown[static_cast<std::size_t>(i)];
        // A hidden box keeps its defaults: empty texts and one column.
        if (!p.shown) continue;
        p.caption = b.caption;
        p.value = HeaderFieldText(engine, src, b.choice, b.variable, b.direction);
        // Takes the visibility of the whole header, not just this box.
        p.columns = HeaderBoxColumns(shown, i);
    }
    return out;
}

}  // namespace kd7
