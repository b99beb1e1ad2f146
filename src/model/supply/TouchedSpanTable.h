#pragma once
// A large table that knows, for one of its subscripts, the span of values
// it has been written at: every cell outside the span is still +0. Copying
// one therefore moves only the source's span and clears only what the
// receiver had written beyond it, and a copy of a table never written costs
// no more than clearing what the receiver wrote. The unit's per-class
// results and the set's month store are such tables: a run writes them at
// the classes of its climate and the units of its set only, while the
// project's own copies stay as made.
//
// Any access through a non-const table counts as a write at its subscript;
// reads through a const table do not.
#include "base/BoundedArray.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace kd7 {

template <typename T, std::size_t D, typename... Dims>
class TouchedSpanTable {
public:
    using Table = FixedArray<T, Dims...>;
    static constexpr std::size_t rank = Table::rank;
    static_assert(D < rank, "the tracked subscript must be one of the table's");
    static_assert(std::is_trivially_copyable_v<T>, "spans are copied as bytes");
    // Large tables keep their cells on the heap, and a move hands them over
    // whole; the moves below rely on that.
    static_assert(Table::size * sizeof(T) > 4096, "only for tables kept on the heap");

    TouchedSpanTable() = default;
    TouchedSpanTable(const TouchedSpanTable& o) { *this = o; }
    TouchedSpanTable(TouchedSpanTable&& o) noexcept : table_(std::move(o.table_)), lo_(o.lo_), hi_(o.hi_) {
        o.lo_ = kEmptyLo, o.hi_ = kEmptyHi;  // o now holds fresh, zero cells
    }
    TouchedSpanTable& operator=(const TouchedSpanTable& o) {
        if (this == &o) return *this;
        T* to = table_.begin();
        const T* from = o.table_.begin();
        for (std::size_t b = 0; b < kOuter; ++b, to += kBlock, from += kBlock) {
            if (o.empty()) {
                clear(to, lo_, hi_);
            } else {
                clear(to, lo_, std::min(hi_, o.lo_ - 1));
                clear(to, std::max(lo_, o.hi_ + 1), hi_);
                const std::size_t first = cell(o.lo_), end = cell(o.hi_ + 1);
                std::memcpy(to + first, from + first, (end - first) * sizeof(T));
            }
        }
        lo_ = o.lo_, hi_ = o.hi_;
        return *this;
    }
    TouchedSpanTable& operator=(TouchedSpanTable&& o) noexcept {
        // The cells change hands, and so do their spans.
        table_ = std::move(o.table_);
        std::swap(lo_, o.lo_);
        std::swap(hi_, o.hi_);
        return *this;
    }

    template <typename... I>
    const T& operator()(I... idx) const {
        return table_(idx...);
    }
    template <typename... I>
    T& operator()(I... idx) {
        T& c = table_(idx...);  // checks the subscripts before the span grows
        touch(std::get<D>(std::array<int, rank>{static_cast<int>(idx)...}));
        return c;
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
        return Slice(table_.begin() + (i - kLo));
    }

    // Every cell +0 again; only the written span is cleared.
    void clear() {
        T* to = table_.begin();
        for (std::size_t b = 0; b < kOuter; ++b, to += kBlock) clear(to, lo_, hi_);
        lo_ = kEmptyLo, hi_ = kEmptyHi;
    }
    void fill(const T& v) {
        table_.fill(v);
        lo_ = kLo, hi_ = kHi;
    }
    bool empty() const { return lo_ > hi_; }
    // The written span of the tracked subscript (first > last: none).
    int first() const { return lo_; }
    int last() const { return hi_; }

    bool operator==(const TouchedSpanTable& o) const { return (empty() && o.empty()) || table_ == o.table_; }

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
    static void clear(T* block, int a, int b) {
        if (a <= b) std::fill(block + cell(a), block + cell(b + 1), T{});
    }
    void touch(int i) {
        lo_ = std::min(lo_, i);
        hi_ = std::max(hi_, i);
    }

    Table table_{};
    int lo_ = kEmptyLo, hi_ = kEmptyHi;
};

}  // namespace kd7
