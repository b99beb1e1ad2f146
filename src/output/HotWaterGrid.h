#pragma once
// The hot-water energy grid ("Varmvatten"): ten rows of 27 values by
// season, user-day type and day part, a description and a unit per row and
// coloured headings. It computes nothing; the caller fills it through
// SetData, SetHead, SetSort, ClearRows and Color3D and the window shows it.
#include "base/Texts.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace kd7 {

struct GridCell {
    std::string text;
    bool visible = true;
    int background = -1, foreground = -1;  // 0xRRGGBB; -1 the window's own
};

class HotWaterGrid {
public:
    static constexpr int kRows = 10, kColumns = 27, kHeads = 39;
    using Message = std::function<void(const std::string&)>;
    explicit HotWaterGrid(Message message = {});
    // The column heads (season, day type, day part) in the language of `text`.
    void SetLanguage(const Texts& text);

    // Column 1..27 of (season 0 year, 1 winter, 2 summer; day type 0 mean,
    // 1 weekend, 2 workday; day part 0 whole day, 1 day, 2 night); nothing
    // for an address outside, after its message.
    std::optional<int> GetObject(int s, int w, int d) const;

    // Colour mode 1 light, 2 strong, other modes leave the colours.
    void SetData(int s, int w, int d, int row, int mode, double value);
    void SetHead(int row, int mode, const std::string& text);
    void SetSort(int row, int mode, const std::string& text);
    void ClearRows();
    void Color3D();
    // One of the three heading lines above the grid (0..2); others are ignored.
    void SetSuperHead(int i, const std::string& text) {
        if (i >= 0 && i < 3) superHead_[static_cast<std::size_t>(i)].text = text;
    }

    const GridCell& cell(int row, int column) const { return cells_.at(row).at(column - 1); }
    const GridCell& description(int row) const { return descrp_.at(row); }
    const GridCell& unit(int row) const { return sort_.at(row); }
    const GridCell& heading(int i) const { return head_.at(i); }
    const GridCell& superHeading(int i) const { return superHead_.at(i); }

private:
    struct Colours {
        int light, strong, textOnLight, textOnStrong;
    };
    static void Paint(GridCell& c, const Colours& e, int mode);
    bool rowOk(int row) const;

    Message message_;
    std::array<Colours, 3> colours_;
    std::array<std::array<GridCell, kColumns>, kRows> cells_;
    std::array<GridCell, kRows> descrp_, sort_;
    std::array<GridCell, kHeads> head_;
    std::array<GridCell, 3> superHead_;
};

}  // namespace kd7
