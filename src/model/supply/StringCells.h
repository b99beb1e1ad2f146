#pragma once
// A table of texts most of whose cells stay empty (a unit's file lines and
// labels, a tariff's extra-cost names). Copying one over another passes
// over the cells empty on both sides, most of them, instead of assigning
// each empty text anew; every other cell is assigned as before, so a copy
// holds the same texts.
#include "base/BoundedArray.h"

#include <string>

namespace kd7 {

template <typename... Dims>
class StringCells : public FixedArray<std::string, Dims...> {
public:
    StringCells() = default;
    StringCells(const StringCells&) = default;
    StringCells(StringCells&&) = default;
    StringCells& operator=(StringCells&&) = default;
    StringCells& operator=(const StringCells& o) {
        if (this == &o) return *this;
        std::string* to = this->begin();
        for (const std::string& s : o) {
            if (!s.empty() || !to->empty()) *to = s;
            ++to;
        }
        return *this;
    }
    bool operator==(const StringCells&) const = default;
};

}  // namespace kd7
