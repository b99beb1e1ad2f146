#pragma once
// Supply sets for fixtures, built unit by unit: the program itself grows a
// set only through its editor's add panel (Add_SpecItem) and its count box,
// so the fixtures do the same through the set's public list.
#include <cstdint>
#include <memory>
#include <string>

namespace kd7::test {

// A default unit at the end of the list, named by its place; 0 when the list is full.
template <class Set>
std::int16_t AppendDefaultUnit(Set& set) {
    if (set.UnitNr >= Set::kMaxUnits) return 0;
    auto u = std::make_shared<typename Set::Unit_t>();
    u->Name = "new system nr " + std::to_string(set.UnitNr + 1);
    return set.Add_SpecItem(u, set.UnitNr + 1) ? 1 : 0;
}

// Slots 1..n fitted to a list of n units, the count left as it is: new
// default units after the count, empty slots after n.
template <class Set>
void FitUnitSlots(Set& set, int n) {
    for (int i = set.UnitNr + 1; i <= n; ++i) set.Unit(i, std::make_shared<typename Set::Unit_t>());
    for (int i = n + 1; i <= set.UnitNr; ++i) set.Unit(i, nullptr);
}

}  // namespace kd7::test
