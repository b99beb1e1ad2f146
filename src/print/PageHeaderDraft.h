#pragma once
// The header editor's working copy of the page header: per box its caption,
// visibility, content choice, report variable, direction and multi-line
// flag, taken from the settings when the editor opens and written back only
// by its OK. The grid rule of the boxes' widths is shared with the page form.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class ProgramSettings;

inline constexpr int kHeaderBoxes = 30;

struct HeaderBoxDraft {
    std::string caption;
    std::int16_t visible = 0;     // 1 shown; any other value hidden
    std::int16_t choice = 0;      // content choice 0..15, -1 none
    std::int16_t variable = 0;    // choice 15: the report variable's number 1..91, -1 none
    std::int16_t direction = 0;   // choice 15: 0 South, 1 East, 2 West, 3 North
    std::int16_t multiLine = 0;
};

struct PageHeaderDraft {
    std::array<HeaderBoxDraft, kHeaderBoxes> box{};

    static PageHeaderDraft From(ProgramSettings& settings);
    // OK: every box's caption, visibility, content and multi-line flag.
    void Commit(ProgramSettings& settings) const;
    std::array<bool, kHeaderBoxes> Shown() const;
};

// The columns (1..3) box i covers: a left box reaches the right edge
// unless a box right of it in its row is shown, a middle box unless the
// right one is; a right box covers its own column. The box need not be shown.
int HeaderBoxColumns(const std::array<bool, kHeaderBoxes>& shown, int i);

// The content list of each box: Standard_Header 0..10, "ID1".."ID4", "INDATA".
std::vector<std::string> HeaderContentList(ProgramSettings& settings);

}  // namespace kd7
