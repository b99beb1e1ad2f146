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
// not. A table never written holds no cells: its texts are made at the first
// write, so the many empty tables of a project cost no memory.
#include "base/BoundedArray.h"

#include <algorithm>
#include <cstddef>
#include <memory>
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
    StringCells(const StringCells& o) { *this = o; }
    // The source is left without cells: every cell of it empty.
    StringCells(StringCells&& o) noexcept : t_(std::move(o.t_)), reach_(o.reach_) { o.reach_ = 0; }
    StringCells& operator=(StringCells&& o) noexcept {
        t_ = std::move(o.t_);
        reach_ = o.reach_;
        o.reach_ = 0;
        return *this;
    }
    StringCells& operator=(const StringCells& o) {
        if (this == &o) return *this;
        const std::size_t n = std::max(reach_, o.reach_);
        if (o.reach_ == 0) {
            // Nothing to take: only what this one wrote is emptied.
            if (t_)
                for (std::string* c = t_->begin(); c != t_->begin() + n; ++c) c->clear();
        } else {
            std::string* to = cells().begin();
            const std::string* from = o.t_->begin();
            for (std::size_t i = 0; i < n; ++i)
                if (!from[i].empty() || !to[i].empty()) to[i] = from[i];
        }
        // Past the source's reach every cell of both is empty now.
        reach_ = o.reach_;
        return *this;
    }

    template <typename... I>
    const std::string& operator()(I... idx) const {
        if (t_) return (*t_)(idx...);
        if (!Table::contains(idx...)) detail::SubscriptOutOfRange();
        return Empty().begin()[0];
    }
    template <typename... I>
    std::string& operator()(I... idx) {
        Table& t = cells();
        std::string& c = t(idx...);  // checks the subscripts before the reach grows
        reach_ = std::max(reach_, static_cast<std::size_t>(&c - t.begin()) + 1);
        return c;
    }
    template <typename... I>
    static bool contains(I... idx) {
        return Table::contains(idx...);
    }
    static constexpr int lower(std::size_t d = 0) { return Table::lower(d); }
    static constexpr int upper(std::size_t d = 0) { return Table::upper(d); }

    const std::string* begin() const { return (t_ ? *t_ : Empty()).begin(); }
    const std::string* end() const { return (t_ ? *t_ : Empty()).end(); }
    std::string* begin() {
        reach_ = size;
        return cells().begin();
    }
    std::string* end() {
        reach_ = size;
        return cells().end();
    }
    void fill(const std::string& v) {
        if (!v.empty() || t_) cells().fill(v);
        reach_ = v.empty() ? 0 : size;
    }
    // Cells from the first on that may hold a text; every later one is empty.
    std::size_t reach() const { return reach_; }

    bool operator==(const StringCells& o) const {
        const std::size_t n = std::max(reach_, o.reach_);
        const std::string* a = begin();
        const std::string* b = o.begin();
        return std::equal(a, a + n, b);
    }

private:
    // Every cell of a table without cells, for reading: made once, never written.
    static const Table& Empty() {
        static const Table empty{};
        return empty;
    }
    Table& cells() {
        if (!t_) t_ = std::make_unique<Table>();
        return *t_;
    }

    std::unique_ptr<Table> t_;  // null: every cell empty (none was ever written)
    std::size_t reach_ = 0;
};

}  // namespace kd7
