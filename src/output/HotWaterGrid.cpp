/*
 * Maps season, day type and day part to one of 27 columns and stores formatted text, visibility
 * and colours in plain cell arrays. Values, row descriptions and units are written separately, but
 * share the row check and Paint. The colour table is indexed by season, 0 being the year, while
 * the columns run winter, summer, year, so small functions translate between the two orders. A bad
 * address is reported through the message callback and changes nothing.
 */
#include "output/HotWaterGrid.h"

#include "output/ClassViewFormats.h"

namespace kd7 {

namespace {

// Season entry of a heading: winter, summer, the whole year, block by block.
int SeasonOfHeading(int i) {
    // Headings lie in three lines of 3, 9 and 27 entries, and each line is divided evenly among
    // the seasons. Heading 7 gives (7 - 3) / 3 = 1, summer; heading 20 gives (20 - 12) / 9 = 0,
    // winter.
    if (i < 3) return i == 0 ? 1 : i == 1 ? 2 : 0;
    if (i < 12) return (i - 3) / 3 == 0 ? 1 : (i - 3) / 3 == 1 ? 2 : 0;
    return (i - 12) / 9 == 0 ? 1 : (i - 12) / 9 == 1 ? 2 : 0;
}

// Season entry of a value column 1..27.
int SeasonOfColumn(int column) {
    // Nine columns per season: column 10 gives 9 / 9 = 1, the first summer column.
    const int block = (column - 1) / 9;
    return block == 0 ? 1 : block == 1 ? 2 : 0;
}

bool StrongRow(int row) { return row == 2 || row == 5 || row == 8; }

}  // namespace

HotWaterGrid::HotWaterGrid(Message message) : message_(std::move(message)) {
    colours_[0] = {0xFFFFC0, 0xFFFF00, 0x000000, 0x000000};
    colours_[1] = {0x00FFFF, 0x0000FF, 0x000000, 0xFFFFFF};
    colours_[2] = {0xFFC0C0, 0xFF0000, 0x000000, 0xFFFFFF};
    for (auto& row : cells_)
        for (GridCell& c : row) c.text = "0.0";
    for (GridCell& c : sort_) c.text = "%";
    // An empty text set fills the heads with the built-in words, so the grid has headings before a
    // language is chosen.
    SetLanguage({});
}

void HotWaterGrid::SetLanguage(const Texts& text) {
    const std::string seasons[] = {TextOrDefault(text, 796, "Vinter"), TextOrDefault(text, 797, "Sommar"),
                                   TextOrDefault(text, 11400, "Hela året")};
    const std::string days[] = {TextOrDefault(text, 17170, "Vardag"), TextOrDefault(text, 17347, "Helg"),
                                TextOrDefault(text, 8446, "Medel")};
    const std::string parts[] = {TextOrDefault(text, 8447, "Dagtid"), TextOrDefault(text, 8448, "Nattid"),
                                 TextOrDefault(text, 13502, "Dygn")};
    for (int i = 0; i < 3; ++i) head_[i].text = seasons[i];
    // Day types and day parts repeat within each season, hence the remainder: heading 7 gives (7 -
    // 3) % 3 = 1, the second day type.
    for (int i = 3; i < 12; ++i) head_[i].text = days[(i - 3) % 3];
    for (int i = 12; i < kHeads; ++i) head_[i].text = parts[(i - 12) % 3];
}

void HotWaterGrid::Paint(GridCell& c, const Colours& e, int mode) {
    if (mode == 1) {
        c.background = e.light;
        c.foreground = e.textOnLight;
    } else if (mode == 2) {
        c.background = e.strong;
        c.foreground = e.textOnStrong;
    }
}

std::optional<int> HotWaterGrid::GetObject(int s, int w, int d) const {
    auto fail = [this](const char* what, int i) -> std::optional<int> {
        if (message_) message_(std::string("Cant access index for ") + what + " " + std::to_string(i));
        return std::nullopt;
    };
    // The address is checked before any arithmetic, since an index out of range could otherwise
    // land on another valid column.
    if (s < 0 || s > 2) return fail("YearData", s);
    if (w < 0 || w > 2) return fail("WeekData", w);
    if (d < 0 || d > 2) return fail("DayData", d);
    // Turns the argument codes into display positions. Season 2, day type 1, day part 0 become S =
    // 1, W = 1, D = 3, so the column is 9 + 3 + 3 = 15.
    const int S = s == 1 ? 0 : s == 2 ? 1 : 2;
    const int W = w == 2 ? 0 : w == 1 ? 1 : 2;
    const int D = d == 0 ? 3 : d;
    return 9 * S + 3 * W + D;
}

bool HotWaterGrid::rowOk(int row) const {
    if (row >= 0 && row < kRows) return true;
    if (message_) message_("Cant access row " + std::to_string(row));
    return false;
}

void HotWaterGrid::SetData(int s, int w, int d, int row, int mode, double value) {
    if (!rowOk(row)) return;
    const std::optional<int> column = GetObject(s, w, d);
    if (!column) return;
    GridCell& c = cells_[row][*column - 1];
    c.text = HotWaterCellText(value);
    c.visible = true;
    // The season can index the colours directly because GetObject has already refused values
    // outside 0..2.
    Paint(c, colours_[s], mode);
}

void HotWaterGrid::SetHead(int row, int mode, const std::string& text) {
    if (!rowOk(row)) return;
    descrp_[row].text = text;
    descrp_[row].visible = true;
    // Descriptions use the winter colours and units the year colours, as in Color3D.
    Paint(descrp_[row], colours_[1], mode);
}

void HotWaterGrid::SetSort(int row, int mode, const std::string& text) {
    if (!rowOk(row)) return;
    sort_[row].text = text;
    sort_[row].visible = true;
    Paint(sort_[row], colours_[0], mode);
}

// Hides the rows but keeps their texts and colours; SetData, SetHead and SetSort make their own
// cell visible again.
void HotWaterGrid::ClearRows() {
    for (GridCell& c : superHead_) c.text.clear();
    for (int r = 0; r < kRows; ++r) {
        descrp_[r].visible = sort_[r].visible = false;
        for (GridCell& c : cells_[r]) c.visible = false;
    }
}

// Repaints every heading and row by position, overriding colours given earlier through the mode
// arguments.
void HotWaterGrid::Color3D() {
    for (int i = 0; i < kHeads; ++i) Paint(head_[i], colours_[SeasonOfHeading(i)], 1);
    for (int r = 0; r < kRows; ++r) {
        const int mode = StrongRow(r) ? 2 : 1;
        for (int c = 1; c <= kColumns; ++c) Paint(cells_[r][c - 1], colours_[SeasonOfColumn(c)], mode);
        Paint(descrp_[r], colours_[1], mode);
        Paint(sort_[r], colours_[0], mode);
    }
}

}  // namespace kd7
