/*
 * Moves the page header's boxes from the settings into a free-standing copy and back, and works
 * out which of them show and how wide they are. Edits to the copy reach the settings when Commit
 * writes it out, so dropping the copy cancels them. From and Commit must carry the same six values
 * per box, index slots in the same order.
 */
#include "print/PageHeaderDraft.h"

#include "settings/ProgramSettings.h"

namespace kd7 {

PageHeaderDraft PageHeaderDraft::From(ProgramSettings& s) {
    PageHeaderDraft d;
    for (int i = 0; i < kHeaderBoxes; ++i) {
        HeaderBoxDraft& b = d.box[static_cast<std::size_t>(i)];
        b.caption = s.BlanketHeader(i);
        b.visible = s.BlanketHeaderVisible(i);
        b.choice = s.BlanketHeaderIndex(i, 0);
        b.variable = s.BlanketHeaderIndex(i, 1);
        b.direction = s.BlanketHeaderIndex(i, 2);
        b.multiLine = s.BlanketHeaderMLine(i);
    }
    return d;
}

void PageHeaderDraft::Commit(ProgramSettings& s) const {
    for (int i = 0; i < kHeaderBoxes; ++i) {
        const HeaderBoxDraft& b = box[static_cast<std::size_t>(i)];
        s.BlanketHeader(i) = b.caption;
        s.BlanketHeaderVisible(i) = b.visible;
        s.BlanketHeaderIndex(i, 0) = b.choice;
        s.BlanketHeaderIndex(i, 1) = b.variable;
        s.BlanketHeaderIndex(i, 2) = b.direction;
        s.BlanketHeaderMLine(i) = b.multiLine;
    }
}

std::array<bool, kHeaderBoxes> PageHeaderDraft::Shown() const {
    std::array<bool, kHeaderBoxes> v{};
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = box[i].visible == 1;
    return v;
}

int HeaderBoxColumns(const std::array<bool, kHeaderBoxes>& shown, int i) {
    if (i < 0 || i >= kHeaderBoxes) return 0;
    auto on = [&](int j) { return j < kHeaderBoxes && shown[static_cast<std::size_t>(j)]; };
    // Boxes 0..9 form the left column, 10..19 the middle and 20..29 the right, so adding 10 or 20
    // gives the neighbours in the same row.
    const int column = i / 10;
    if (column == 2) return 1;
    if (column == 1) return on(i + 10) ? 1 : 2;
    // Box 4 covers one column when 14 is shown, two when just 24 is, and three when both are
    // hidden.
    if (on(i + 10)) return 1;
    return on(i + 20) ? 2 : 3;
}

std::vector<std::string> HeaderContentList(ProgramSettings& s) {
    std::vector<std::string> list;
    for (int n = 0; n <= 10; ++n) list.push_back(s.Standard_Header(n));
    for (const char* id : {"ID1", "ID2", "ID3", "ID4", "INDATA"}) list.emplace_back(id);
    return list;
}

}  // namespace kd7
