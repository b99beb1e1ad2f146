#pragma once
// A table whose indexes run over given ranges (-100..100, 1..2, ...), the way
// the climate tables are declared. Storage is one flat vector; an index
// outside its range throws RangeError ("Subscript out of range") instead of
// touching memory it does not own.
#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kd7 {

template <typename T, std::size_t N>
class OffsetGrid {
public:
    using Range = std::pair<int, int>;  // first and last index, both included

    OffsetGrid() { lo_.fill(0); n_.fill(1); data_.assign(1, T{}); }
    explicit OffsetGrid(const std::array<Range, N>& ranges, T fill = T{}) {
        std::size_t total = 1;
        for (std::size_t d = 0; d < N; ++d) {
            lo_[d] = ranges[d].first;
            n_[d] = ranges[d].second - ranges[d].first + 1;
            total *= static_cast<std::size_t>(n_[d]);
        }
        data_.assign(total, fill);
    }

    template <typename... I>
    T& operator()(I... idx) { return data_[offset({static_cast<int>(idx)...})]; }
    template <typename... I>
    const T& operator()(I... idx) const { return data_[offset({static_cast<int>(idx)...})]; }

    template <typename... I>
    bool contains(I... idx) const {
        const int ix[N] = {static_cast<int>(idx)...};
        for (std::size_t d = 0; d < N; ++d)
            if (ix[d] < lo_[d] || ix[d] >= lo_[d] + n_[d]) return false;
        return true;
    }
    int lower(std::size_t d) const { return lo_[d]; }
    int upper(std::size_t d) const { return lo_[d] + n_[d] - 1; }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    bool operator==(const OffsetGrid& o) const = default;

private:
    std::size_t offset(std::initializer_list<int> idx) const {
        static_assert(N > 0);
        std::size_t off = 0;
        std::size_t d = 0;
        for (int i : idx) {
            if (i < lo_[d] || i >= lo_[d] + n_[d]) throw RangeError("Subscript out of range");
            off = off * static_cast<std::size_t>(n_[d]) + static_cast<std::size_t>(i - lo_[d]);
            ++d;
        }
        return off;
    }
    std::array<int, N> lo_{};
    std::array<int, N> n_{};
    std::vector<T> data_;
};

}  // namespace kd7
