#pragma once
// A bounded table with every element set to one value, for default member
// initialisers of state slices (e.g. -999 "not set", 9999 "not started"),
// and a class span of a table put back to new.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace kd7 {

template <typename Array, typename T>
Array Filled(const T& value) {
    Array a;
    a.fill(value);
    return a;
}

// Classes lo..hi (bounded to -100..100) of a table whose last index is the
// class, -100..100, back to the element's default, in every row of the
// other indices: what a run wrote of a table it writes only by class.
template <typename Table>
void ClearClassSpan(Table& table, int lo, int hi) {
    constexpr std::size_t last = Table::rank - 1;
    static_assert(Table::lower(last) == -100 && Table::upper(last) == 100, "the last index is not the class");
    constexpr std::ptrdiff_t row = 201;
    lo = std::max(lo, -100);
    hi = std::min(hi, 100);
    if (lo > hi) return;
    using T = std::remove_reference_t<decltype(*table.begin())>;
    for (auto* r = table.begin(); r != table.end(); r += row) std::fill(r + (lo + 100), r + (hi + 101), T{});
}

// The classes of the tables by class that their writers may have written
// since the tables were last put back to new (none while low > high): a
// writer takes in the classes it writes (Take), the tables' reset clears
// them (ClearClassSpan) and forgets them. Kept within -100..100.
struct WrittenClasses {
    int16_t low = 1;
    int16_t high = 0;
    bool empty() const { return low > high; }
    void Take(int first, int last) {
        first = std::max(first, -100);
        last = std::min(last, 100);
        if (first > last) return;
        low = static_cast<int16_t>(empty() ? first : std::min<int>(first, low));
        high = static_cast<int16_t>(empty() ? last : std::max<int>(last, high));
    }
    void Take(int c) { Take(c, c); }
    bool operator==(const WrittenClasses&) const = default;
};

template <typename Table>
void ClearClassSpan(Table& table, WrittenClasses span) {
    ClearClassSpan(table, span.low, span.high);
}

// Fills every table of a std::tie of tables (a struct's Tables()) with its
// element's new value.
template <typename... T>
void FillTablesNew(std::tuple<T&...> tables) {
    std::apply([](auto&... t) { (t.fill({}), ...); }, tables);
}

// The bytes of the tables a std::tie lists: a struct holding its tables
// inline and listing each once in Tables() is that size.
template <typename... T>
constexpr std::size_t TableBytes(std::tuple<T&...>*) {
    return (sizeof(T) + ...);
}

}  // namespace kd7
