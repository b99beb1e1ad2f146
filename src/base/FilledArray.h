#pragma once
// A bounded table with every element set to one value, for default member
// initialisers of state slices (e.g. -999 "not set", 9999 "not started").
namespace kd7 {

template <typename Array, typename T>
Array Filled(const T& value) {
    Array a;
    a.fill(value);
    return a;
}

}  // namespace kd7
