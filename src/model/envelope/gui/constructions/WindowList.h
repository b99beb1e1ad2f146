#pragma once
// The window list ("FÖNSTER - U-värde och solfaktor") without its window:
// the reference table of window types with a U-value and a solar factor
// each, shown eight rows at a time, and where a picked row's values go.
//
#include "model/envelope/BuildingInput.h"
#include "model/envelope/records/WindowTable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class WindowPresenter;

// A value as the editors' fields show it: shortest form, the given decimal sign.
std::string WindowValueText(float v, char decimalSign);

class WindowList {
public:
    static constexpr int kRows = 8;
    static constexpr std::size_t kMaxTypes = kMaxWindowTypes;

    // `fromPartEditor`: opened by a part editor, which takes the values
    // itself; the facade boxes are hidden then.
    WindowList(std::vector<WindowType> table, bool fromPartEditor);

    // An empty table: the window closes before it is shown.
    bool empty() const { return table_.empty(); }
    bool scrollEnabled() const { return table_.size() > kRows - 1; }
    int scrollMax() const { return scrollEnabled() ? static_cast<int>(table_.size()) - (kRows - 1) : 0; }
    int first() const { return first_; }
    void scrollTo(int v);
    // The types shown, from the first row on, at most eight.
    std::vector<WindowType> shown() const;

    // A click on row r of the lists (0..7); rows past the table pick nothing.
    void pick(int r);
    // The shown row that is picked, if it is in view.
    std::optional<int> pickedRow() const;
    // OK needs a picked row: without one it would write U 0 and g 0.
    bool okEnabled() const { return picked_.has_value(); }
    bool facadesShown() const { return !fromPartEditor_; }

    std::array<bool, 4> facade{};  // south, east, west, north ticked

    // The picked type's U-value and solar factor.
    std::optional<std::pair<float, float>> values() const;

private:
    std::vector<WindowType> table_;
    bool fromPartEditor_;
    int first_ = 0;
    std::optional<std::size_t> picked_;
};

// The picked values into a window input (the building's or an overview's
// working copy): the ticked facades get U and g; when the boxes are not all
// alike the two input modes become one value per facade. False when no
// facade is ticked (nothing written).
bool PutWindowValues(BuildingInput& b, float u, float g, const std::array<bool, 4>& ticked);

// The same into the open window editor's fields, as texts: ticked facades'
// direction fields; alike boxes write the one-for-all field as well (when
// south is ticked) and bring the solar factor to one value for all, mixed
// boxes bring both rows to one value per facade. False when nothing ticked.
bool PutWindowValues(WindowPresenter& e, const std::string& u, const std::string& g, const std::array<bool, 4>& ticked);

// One facade's (0..3 south, east, west, north) U-value (`u`) or solar
// factor alone: the building input, or the open window editor's fields;
// the facades then have values of their own.
void PutWindowValue(BuildingInput& b, int facade, bool u, float value);
void PutWindowValue(WindowPresenter& e, int facade, bool u, const std::string& value);

}  // namespace kd7
