#pragma once
// The one family of indexed tables with the program's own bounds (lower
// bounds other than 0 included). A subscript outside the bounds throws
// RangeError ("Subscript out of range") instead of touching memory.
//
//   FixedArray<float, Dim<-100, 101>>              fixed bounds, known at compile time
//   FixedArray<float, Dim<0, 2>, Dim<-100, 101>>   any number of dimensions
//   DynArray<float, 2>                             bounds set at run time (ReDim)
//
// Both are values: copying copies the contents. Small fixed tables are held
// inline; large ones on the heap, so that a project with many class tables
// never lands on the stack and a copy is still a deep, independent copy.
#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <cstdlib>
#include <cstring>
#include <new>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace kd7 {

template <int Lo, int Hi>
struct Dim {
    static_assert(Hi >= Lo, "an empty dimension");
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    static constexpr std::size_t n = static_cast<std::size_t>(Hi - Lo + 1);
};

namespace detail {

[[noreturn]] inline void SubscriptOutOfRange() { throw WordedRangeError(11180, "Subscript out of range"); }

// Inline storage for small tables.
template <typename T, std::size_t N, bool Inline>
class ArrayStorage {
public:
    T* data() { return v_.data(); }
    const T* data() const { return v_.data(); }
    bool operator==(const ArrayStorage&) const = default;

private:
    std::array<T, N> v_{};
};

// Elements whose new value is all zero bytes: numbers and plain records
// without initialisers of their own.
template <typename T>
inline constexpr bool kZeroBytesNew =
    std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T> && !std::is_member_pointer_v<T>;

struct FreeTable {
    void operator()(void* p) const noexcept { std::free(p); }
};

// Heap storage with value semantics for large tables. A new table of zero
// elements comes from calloc, not from writing zeros: memory fresh from the
// system is zero already and is not touched until used, so a new project's
// tables cost no page until the calculation writes them. A copy does not
// zero what it then overwrites.
template <typename T, std::size_t N>
class ArrayStorage<T, N, false> {
    static constexpr bool kZeroed = kZeroBytesNew<T>;
    static_assert(alignof(T) <= alignof(std::max_align_t), "calloc's alignment");
    using Owner = std::conditional_t<kZeroed, std::unique_ptr<T[], FreeTable>, std::unique_ptr<T[]>>;

public:
    ArrayStorage() : v_(New()) {}
    ArrayStorage(const ArrayStorage& o) : v_(Uninitialised()) { copyFrom(o); }
    ArrayStorage(ArrayStorage&& o) noexcept : ArrayStorage() { swap(o); }
    ArrayStorage& operator=(const ArrayStorage& o) {
        if (this != &o) copyFrom(o);
        return *this;
    }
    ArrayStorage& operator=(ArrayStorage&& o) noexcept {
        swap(o);
        return *this;
    }
    T* data() { return v_.get(); }
    const T* data() const { return v_.get(); }
    bool operator==(const ArrayStorage& o) const { return std::equal(data(), data() + N, o.data()); }

private:
    static Owner New() {
        if constexpr (kZeroed) {
            void* p = std::calloc(N, sizeof(T));
            if (!p) throw std::bad_alloc();
            return Owner(static_cast<T*>(p));
        } else {
            return std::make_unique<T[]>(N);
        }
    }
    static Owner Uninitialised() {
        if constexpr (kZeroed) {
            void* p = std::malloc(N * sizeof(T));
            if (!p) throw std::bad_alloc();
            return Owner(static_cast<T*>(p));
        } else {
            return std::make_unique<T[]>(N);
        }
    }
    void swap(ArrayStorage& o) noexcept { std::swap(v_, o.v_); }
    // Two tables never overlap: a plain copy, not the overlapping move that
    // std::copy becomes (which the address sanitizer runs byte by byte).
    void copyFrom(const ArrayStorage& o) {
        if constexpr (std::is_trivially_copyable_v<T>) std::memcpy(data(), o.data(), N * sizeof(T));
        else std::copy(o.data(), o.data() + N, data());
    }
    Owner v_;
};

}  // namespace detail

template <typename T, typename... Dims>
class FixedArray {
    static_assert(sizeof...(Dims) > 0, "a table needs at least one dimension");

public:
    static constexpr std::size_t rank = sizeof...(Dims);
    static constexpr std::size_t size = (Dims::n * ...);
    static constexpr std::array<int, rank> lows{Dims::lo...};
    static constexpr std::array<int, rank> highs{Dims::hi...};

    template <typename... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of subscripts");
        return store_.data()[offset(static_cast<int>(idx)...)];
    }
    template <typename... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == rank, "wrong number of subscripts");
        return store_.data()[offset(static_cast<int>(idx)...)];
    }
    template <typename... I>
    static bool contains(I... idx) {
        static_assert(sizeof...(I) == rank, "wrong number of subscripts");
        const std::array<int, rank> ix{static_cast<int>(idx)...};
        for (std::size_t d = 0; d < rank; ++d)
            if (ix[d] < lows[d] || ix[d] > highs[d]) return false;
        return true;
    }
    static constexpr int lower(std::size_t d = 0) { return lows[d]; }
    static constexpr int upper(std::size_t d = 0) { return highs[d]; }

    void fill(const T& v) { std::fill(begin(), end(), v); }
    T* begin() { return store_.data(); }
    T* end() { return store_.data() + size; }
    const T* begin() const { return store_.data(); }
    const T* end() const { return store_.data() + size; }
    bool operator==(const FixedArray&) const = default;

private:
    // Unrolled over the dimensions, so that every subscript inlines it. An
    // index below its low bound wraps around to a large unsigned distance, so
    // one comparison per dimension checks both bounds.
    template <typename... I>
    [[gnu::always_inline]] static std::size_t offset(I... idx) {
        std::size_t off = 0;
        bool outside = false;
        ((outside |= static_cast<unsigned>(idx) - static_cast<unsigned>(Dims::lo) >= Dims::n,
          off = off * Dims::n + (static_cast<unsigned>(idx) - static_cast<unsigned>(Dims::lo))),
         ...);
        if (outside) detail::SubscriptOutOfRange();
        return off;
    }
    detail::ArrayStorage<T, size, (size * sizeof(T) <= 4096)> store_;
};

// Tables whose bounds the program sets while it runs.
template <typename T, std::size_t N>
class DynArray {
public:
    using Range = std::pair<int, int>;  // first and last index, both included

    DynArray() {
        lo_.fill(0);
        n_.fill(1);
        data_.assign(1, T{});
    }
    explicit DynArray(const std::array<Range, N>& ranges, T fill = T{}) { ReDim(ranges, fill); }

    // New bounds; the contents are cleared to `fill`.
    void ReDim(const std::array<Range, N>& ranges, T fill = T{}) {
        std::size_t total = 1;
        for (std::size_t d = 0; d < N; ++d) {
            if (ranges[d].second < ranges[d].first) detail::SubscriptOutOfRange();
            lo_[d] = ranges[d].first;
            n_[d] = ranges[d].second - ranges[d].first + 1;
            total *= static_cast<std::size_t>(n_[d]);
        }
        data_.assign(total, fill);
    }

    template <typename... I>
    T& operator()(I... idx) {
        static_assert(sizeof...(I) == N, "wrong number of subscripts");
        return data_[offset(std::make_index_sequence<N>{}, static_cast<int>(idx)...)];
    }
    template <typename... I>
    const T& operator()(I... idx) const {
        static_assert(sizeof...(I) == N, "wrong number of subscripts");
        return data_[offset(std::make_index_sequence<N>{}, static_cast<int>(idx)...)];
    }
    template <typename... I>
    bool contains(I... idx) const {
        const int ix[N] = {static_cast<int>(idx)...};
        for (std::size_t d = 0; d < N; ++d)
            if (ix[d] < lo_[d] || ix[d] >= lo_[d] + n_[d]) return false;
        return true;
    }
    int lower(std::size_t d = 0) const { return lo_[d]; }
    int upper(std::size_t d = 0) const { return lo_[d] + n_[d] - 1; }
    void fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    bool operator==(const DynArray& o) const = default;

private:
    // As FixedArray's: unrolled, one unsigned comparison per dimension.
    template <std::size_t... D, typename... I>
    [[gnu::always_inline]] std::size_t offset(std::index_sequence<D...>, I... idx) const {
        std::size_t off = 0;
        bool outside = false;
        ((outside |= static_cast<unsigned>(idx) - static_cast<unsigned>(lo_[D]) >= static_cast<unsigned>(n_[D]),
          off = off * static_cast<std::size_t>(n_[D]) + (static_cast<unsigned>(idx) - static_cast<unsigned>(lo_[D]))),
         ...);
        if (outside) detail::SubscriptOutOfRange();
        return off;
    }
    std::array<int, N> lo_{};
    std::array<int, N> n_{};
    std::vector<T> data_;
};

}  // namespace kd7
