#pragma once
// A bounded table with every element set to one value, for default member
// initialisers of state slices (e.g. -999 "not set", 9999 "not started"),
// and a class span of a table put back to new.
#include <algorithm>
#include <cstddef>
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
