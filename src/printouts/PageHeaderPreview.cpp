#include "printouts/PageHeaderPreview.h"

#include "output/report/ReportCatalogue.h"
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
        if (!p.shown) continue;
        p.caption = b.caption;
        p.value = HeaderFieldText(engine, src, b.choice, b.variable, b.direction);
        p.columns = HeaderBoxColumns(shown, i);
    }
    return out;
}

bool HeaderVariableHasDirection(const DataContainer& catalogue, int n) {
    const int kind = catalogue.RelType1(n);
    return kind >= 6 && kind <= 9;
}

std::string HeaderVariableValue(const DataContainer& catalogue, int n, int /*direction*/, const ReportSources& src) {
    if (n < 1 || n > 91) return "–";
    // The catalogue keeps no value per direction: every variable has one value.
    return catalogue.FormatedValue(n, ReportCode{}, src);
}

}  // namespace kd7
