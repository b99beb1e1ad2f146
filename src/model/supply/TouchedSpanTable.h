#pragma once
// A large table that knows, for one of its subscripts, the span of values
// it has been written at: every cell outside the span reads +0. Copying one
// therefore moves only the source's span, and a copy of a table never
// written costs nothing. The unit's per-class results and the set's month
// store are such tables: a run writes them at the classes of its climate
// and the units of its set only, while the project's own copies stay as
// made.
//
// The cells outside the span are never read: they are made +0 when the span
// grows over them. So a table never written holds no cells at all, a new
// table's memory is not touched until it is written, and clearing one only
// forgets its span. Most units, tariffs and sets of a project are never
// written at most of their tables.
//
// Any access through a non-const table counts as a write at its subscript;
// reads through a const table do not.
#include "base/BoundedArray.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace kd7 {

template <typename T, std::size_t D, typename... Dims>
class TouchedSpanTable {
public:
    using Table = FixedArray<T, Dims...>;
    static constexpr std::size_t rank = Table::rank;
    static_assert(D < rank, "the tracked subscript must be one of the table's");
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>,
                  "cells are copied and made as bytes");
    static_assert(Table::size * sizeof(T) > 4096, "only for large tables");

    TouchedSpanTable() = default;
    TouchedSpanTable(const TouchedSpanTable& o) { *this = o; }
    TouchedSpanTable(TouchedSpanTable&& o) noexcept : cells_(std::move(o.cells_)), lo_(o.lo_), hi_(o.hi_) {
        o.lo_ = kEmptyLo, o.hi_ = kEmptyHi;  // o now holds no cells: all +0
    }
    TouchedSpanTable& operator=(const TouchedSpanTable& o) {
        if (this == &o) return *this;
        if (!o.empty()) {
            T* to = cells();
            const T* from = o.cells_.get();
            const std::size_t first = cell(o.lo_), end = cell(o.hi_ + 1);
            for (std::size_t b = 0; b < kOuter; ++b, to += kBlock, from += kBlock)
                std::memcpy(to + first, from + first, (end - first) * sizeof(T));
        }
        lo_ = o.lo_, hi_ = o.hi_;
        return *this;
    }
    TouchedSpanTable& operator=(TouchedSpanTable&& o) noexcept {
        // The cells change hands, and so do their spans.
        std::swap(cells_, o.cells_);
        std::swap(lo_, o.lo_);
        std::swap(hi_, o.hi_);
        return *this;
    }

    template <typename... I>
    const T& operator()(I... idx) const {
        const std::size_t off = offset(idx...);
        return within(tracked(idx...)) ? cells_[off] : Zero();
    }
    template <typename... I>
    T& operator()(I... idx) {
        const std::size_t off = offset(idx...);  // checks the subscripts before the span grows
        touch(tracked(idx...));
        return cells_[off];
    }

    // The cells at value i of the tracked subscript, written through one
    // mark of the span; for a table tracked on its last subscript. Valid
    // while the table is neither assigned nor moved.
    class Slice {
    public:
        template <typename... I>
        T& operator()(I... idx) {
            static_assert(sizeof...(I) == rank - 1, "wrong number of subscripts");
            const std::array<int, rank - 1> ix{static_cast<int>(idx)...};
            std::size_t off = 0;
            bool outside = false;
            for (std::size_t d = 0; d + 1 < rank; ++d) {
                const unsigned r = static_cast<unsigned>(ix[d]) - static_cast<unsigned>(Table::lows[d]);
                outside |= r >= kExtents[d];
                off = off * kExtents[d] + r;
            }
            if (outside) detail::SubscriptOutOfRange();
            return first_[off * kExtents[rank - 1]];
        }

    private:
        friend class TouchedSpanTable;
        explicit Slice(T* first) : first_(first) {}
        T* first_;  // the cell at i and the first value of every other subscript
    };
    Slice At(int i) {
        static_assert(D == rank - 1, "a slice is taken at the last subscript");
        if (i < kLo || i > kHi) detail::SubscriptOutOfRange();
        touch(i);
        return Slice(cells_.get() + (i - kLo));
    }

    // Every cell +0 again: the span is forgotten (the cells stay made, for
    // the next run to write).
    void clear() { lo_ = kEmptyLo, hi_ = kEmptyHi; }
    void fill(const T& v) {
        std::fill(cells(), cells_.get() + Table::size, v);
        lo_ = kLo, hi_ = kHi;
    }
    bool empty() const { return lo_ > hi_; }
    // The written span of the tracked subscript (first > last: none).
    int first() const { return lo_; }
    int last() const { return hi_; }

    bool operator==(const TouchedSpanTable& o) const {
        if (empty() && o.empty()) return true;
        // Outside both spans every cell of both is +0.
        const int a = std::min(lo_, o.lo_), z = std::max(hi_, o.hi_);
        for (std::size_t b = 0; b < kOuter; ++b)
            for (int i = a; i <= z; ++i)
                for (std::size_t k = 0; k < kInner; ++k)
                    if (!(at(b, i, k) == o.at(b, i, k))) return false;
        return true;
    }

private:
    static constexpr std::array<std::size_t, rank> kExtents{static_cast<std::size_t>(Dims::n)...};
    static constexpr std::size_t product(std::size_t from, std::size_t to) {
        std::size_t p = 1;
        for (std::size_t d = from; d < to; ++d) p *= kExtents[d];
        return p;
    }
    static constexpr int kLo = Table::lows[D], kHi = Table::highs[D];
    static constexpr int kEmptyLo = kHi + 1, kEmptyHi = kLo - 1;
    // Cells per value of the tracked subscript, the block those values span,
    // and how many such blocks the subscripts before it make.
    static constexpr std::size_t kInner = product(D + 1, rank);
    static constexpr std::size_t kBlock = kExtents[D] * kInner;
    static constexpr std::size_t kOuter = product(0, D);

    static constexpr std::size_t cell(int i) { return static_cast<std::size_t>(i - kLo) * kInner; }
    // The cell of a subscript, in storage order; one outside the table throws.
    template <typename... I>
    static std::size_t offset(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of subscripts");
        const std::array<int, rank> ix{static_cast<int>(idx)...};
        std::size_t off = 0;
        bool outside = false;
        for (std::size_t d = 0; d < rank; ++d) {
            const unsigned r = static_cast<unsigned>(ix[d]) - static_cast<unsigned>(Table::lows[d]);
            outside |= r >= kExtents[d];
            off = off * kExtents[d] + r;
        }
        if (outside) detail::SubscriptOutOfRange();
        return off;
    }
    template <typename... I>
    static int tracked(I... idx) {
        return std::get<D>(std::array<int, rank>{static_cast<int>(idx)...});
    }
    bool within(int i) const { return i >= lo_ && i <= hi_; }
    // Cell k of value i in block b as read: +0 outside the span.
    T at(std::size_t b, int i, std::size_t k) const {
        return within(i) ? cells_[b * kBlock + cell(i) + k] : T{};
    }
    static const T& Zero() {
        static constexpr T zero{};
        return zero;
    }
    // The cells, made at the first write; what they hold outside the span is
    // never read.
    T* cells() {
        if (!cells_) {
            void* p = std::malloc(Table::size * sizeof(T));
            if (!p) throw std::bad_alloc();
            cells_.reset(static_cast<T*>(p));
        }
        return cells_.get();
    }
    // Values a..b of every block made +0.
    void zero(int a, int b) {
        T* to = cells_.get();
        for (std::size_t k = 0; k < kOuter; ++k, to += kBlock) std::fill(to + cell(a), to + cell(b + 1), T{});
    }
    // The span grown over value i; the values it takes in are made +0 first.
    void touch(int i) {
        if (within(i)) return;
        cells();
        if (empty()) {
            zero(i, i);
            lo_ = hi_ = i;
        } else if (i < lo_) {
            zero(i, lo_ - 1);
            lo_ = i;
        } else {
            zero(hi_ + 1, i);
            hi_ = i;
        }
    }

    std::unique_ptr<T[], detail::FreeTable> cells_;  // null: never written
    int lo_ = kEmptyLo, hi_ = kEmptyHi;
};

}  // namespace kd7
