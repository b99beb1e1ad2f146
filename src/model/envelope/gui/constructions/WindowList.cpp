/*
 * Keeps the scroll position and the pick of the window table, and writes picked values to one of
 * two targets. The pick is an index into the whole table, so it survives scrolling, and
 * pickedRow() converts it back to a visible row. The writers take either the building input, as
 * numbers, or the open window editor, as texts that reach the draft only at that editor's OK. In
 * both, column or row 1 is the solar factor and 2 the U-value.
 */
#include "model/envelope/gui/constructions/WindowList.h"

#include "model/envelope/gui/constructions/WindowPresenter.h"

#include <algorithm>
#include <cstdio>

namespace kd7 {

std::string WindowValueText(float v, char decimalSign) {
    char buf[32];
    // %g drops trailing zeros and keeps six significant digits, so 1.9f gives "1.9" and 2.0f gives
    // "2".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', decimalSign);
    return s;
}

WindowList::WindowList(std::vector<WindowType> table, bool fromPartEditor)
    : table_(std::move(table)), fromPartEditor_(fromPartEditor) {
    if (table_.size() > kMaxTypes) table_.resize(kMaxTypes);
}

void WindowList::scrollTo(int v) { first_ = std::clamp(v, 0, scrollMax()); }

std::vector<WindowType> WindowList::shown() const {
    // The clamp in scrollTo() keeps first_ within the table, so b is valid even when the table is
    // empty.
    const auto b = table_.begin() + first_;
    return {b, b + std::min<std::ptrdiff_t>(kRows, table_.end() - b)};
}

void WindowList::pick(int r) {
    if (r < 0 || r >= kRows) return;
    // With first_ 3, a click on row 2 picks type 5. At first_ 6 that type is row -1, out of view.
    const std::size_t i = static_cast<std::size_t>(first_ + r);
    if (i < table_.size()) picked_ = i;
}

std::optional<int> WindowList::pickedRow() const {
    if (!picked_) return std::nullopt;
    const int r = static_cast<int>(*picked_) - first_;
    if (r < 0 || r >= kRows) return std::nullopt;
    return r;
}

std::optional<std::pair<float, float>> WindowList::values() const {
    if (!picked_) return std::nullopt;
    const WindowType& t = table_[*picked_];
    return std::pair{static_cast<float>(WindowValue(t.u)), static_cast<float>(WindowValue(t.g))};
}

namespace {
// Four unticked boxes are not mixed, so callers test Any first; after that, alike means all four
// ticked.
bool Mixed(const std::array<bool, 4>& t) { return !(t[0] == t[1] && t[1] == t[2] && t[2] == t[3]); }
bool Any(const std::array<bool, 4>& t) { return t[0] || t[1] || t[2] || t[3]; }
}  // namespace

bool PutWindowValues(BuildingInput& b, float u, float g, const std::array<bool, 4>& ticked) {
    if (!Any(ticked)) return false;
    // Alike boxes leave the modes as they are, since every facade gets the same value.
    if (Mixed(ticked)) b.Bl_Window(1) = b.Bl_Window(2) = 4;
    for (int f = 0; f < 4; ++f) {
        if (!ticked[static_cast<std::size_t>(f)]) continue;
        b.Bv_Window(f, 2) = u;
        b.Bv_Window(f, 1) = g;
    }
    return true;
}

bool PutWindowValues(WindowPresenter& e, const std::string& u, const std::string& g, const std::array<bool, 4>& ticked) {
    if (!Any(ticked)) return false;
    const bool mixed = Mixed(ticked);
    auto put = [&](FacadeRow& row, const std::string& v, int modeWhenAlike) {
        if (mixed) row.switchTo(4);
        else {
            // The U-value passes 0 and keeps its mode. The editor's OK spreads the one-for-all or
            // pair fields over the directions in modes 1 and 2, so those fields must hold the new
            // value too.
            if (modeWhenAlike) row.switchTo(modeWhenAlike);
            if (ticked[0]) row.at(FacadeField::v0) = v;
            // All four alike: the pair fields show the same value.
            row.at(FacadeField::vns0) = row.at(FacadeField::vov0) = v;
        }
        for (int f = 0; f < 4; ++f)
            if (ticked[static_cast<std::size_t>(f)]) row.at(FacadeRow::direction(f)) = v;
    };
    put(e.rows[2], u, 0);
    put(e.rows[1], g, 1);
    return true;
}

void PutWindowValue(BuildingInput& b, int facade, bool u, float value) {
    if (facade < 0 || facade > 3) return;
    b.Bl_Window(u ? 2 : 1) = 4;
    b.Bv_Window(facade, u ? 2 : 1) = value;
}

void PutWindowValue(WindowPresenter& e, int facade, bool u, const std::string& value) {
    if (facade < 0 || facade > 3) return;
    FacadeRow& row = e.rows[u ? 2 : 1];
    // In mode 4 the editor's OK takes the direction fields as they stand; in modes 1 and 2 it
    // would overwrite this value.
    row.switchTo(4);
    row.at(FacadeRow::direction(facade)) = value;
}

}  // namespace kd7
