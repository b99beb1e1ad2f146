#pragma once
// A table of texts most of whose cells stay empty (a unit's file lines and
// labels, a tariff's extra-cost names). The table knows how far into it
// (in storage order) a cell may have been written: every cell past that
// reach is still empty. Copying one over another therefore looks only at
// the cells before the larger of the two reaches, and of those passes over
// the cells empty on both sides; every other cell is assigned as before, so
// a copy holds the same texts. Reading the texts of most tables so costs a
// few cache lines instead of the whole table.
//
// Any access through a non-const table counts as a write at its cell
// (begin() and end() as a write anywhere); reads through a const table do
// not.
#include "base/BoundedArray.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace kd7 {

template <typename... Dims>
class StringCells {
public:
    using Table = FixedArray<std::string, Dims...>;
    static constexpr std::size_t rank = Table::rank;
    static constexpr std::size_t size = Table::size;
    static constexpr auto lows = Table::lows;
    static constexpr auto highs = Table::highs;

    StringCells() = default;
    StringCells(const StringCells&) = default;
    // The source's cells, moved out, are left unknown: it counts them all as written.
    StringCells(StringCells&& o) noexcept : t_(std::move(o.t_)), reach_(o.reach_) { o.reach_ = size; }
    StringCells& operator=(StringCells&& o) noexcept {
        t_ = std::move(o.t_);
        reach_ = o.reach_;
        o.reach_ = size;
        return *this;
    }
    StringCells& operator=(const StringCells& o) {
        if (this == &o) return *this;
        std::string* to = t_.begin();
        const std::string* from = o.t_.begin();
        const std::size_t n = std::max(reach_, o.reach_);
        for (std::size_t i = 0; i < n; ++i)
            if (!from[i].empty() || !to[i].empty()) to[i] = from[i];
        // Past the source's reach every cell of both is empty now.
        reach_ = o.reach_;
        return *this;
    }

    template <typename... I>
    const std::string& operator()(I... idx) const {
        return t_(idx...);
    }
    template <typename... I>
    std::string& operator()(I... idx) {
        std::string& c = t_(idx...);  // checks the subscripts before the reach grows
        reach_ = std::max(reach_, static_cast<std::size_t>(&c - t_.begin()) + 1);
        return c;
    }
    template <typename... I>
    static bool contains(I... idx) {
        return Table::contains(idx...);
    }
    static constexpr int lower(std::size_t d = 0) { return Table::lower(d); }
    static constexpr int upper(std::size_t d = 0) { return Table::upper(d); }

    const std::string* begin() const { return t_.begin(); }
    const std::string* end() const { return t_.end(); }
    std::string* begin() {
        reach_ = size;
        return t_.begin();
    }
    std::string* end() {
        reach_ = size;
        return t_.end();
    }
    void fill(const std::string& v) {
        t_.fill(v);
        reach_ = v.empty() ? 0 : size;
    }
    // Cells from the first on that may hold a text; every later one is empty.
    std::size_t reach() const { return reach_; }

    bool operator==(const StringCells& o) const {
        const std::size_t n = std::max(reach_, o.reach_);
        return std::equal(t_.begin(), t_.begin() + n, o.t_.begin());
    }

private:
    Table t_{};
    std::size_t reach_ = 0;
};

}  // namespace kd7
