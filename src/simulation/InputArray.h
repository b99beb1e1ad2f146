#pragma once
// Fixed-bound arrays of the simulation input, indexed as the input names
// them (lower bounds other than 0 included). An index outside the bounds
// throws RangeError, as a subscript error of the caller.
#include "platform/Errors.h"

#include <array>
#include <cstddef>

namespace kd7 {

template <typename T, int Lo, int Hi>
class InputArray {
public:
    T& operator()(int i) { return v_[slot(i)]; }
    const T& operator()(int i) const { return v_[slot(i)]; }
    void fill(T value) { v_.fill(value); }
    bool operator==(const InputArray&) const = default;

private:
    static std::size_t slot(int i) {
        if (i < Lo || i > Hi) throw RangeError("Subscript out of range");
        return static_cast<std::size_t>(i - Lo);
    }
    std::array<T, Hi - Lo + 1> v_{};
};

template <typename T, int Lo1, int Hi1, int Lo2, int Hi2>
class InputArray2 {
public:
    T& operator()(int i, int j) { return v_[slot(i, j)]; }
    const T& operator()(int i, int j) const { return v_[slot(i, j)]; }
    void fill(T value) { v_.fill(value); }
    bool operator==(const InputArray2&) const = default;

private:
    static std::size_t slot(int i, int j) {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) throw RangeError("Subscript out of range");
        return static_cast<std::size_t>(i - Lo1) * (Hi2 - Lo2 + 1) + static_cast<std::size_t>(j - Lo2);
    }
    std::array<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1)> v_{};
};

}  // namespace kd7
