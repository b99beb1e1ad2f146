#pragma once
// One energy reference site: a name and up to twenty values.
#include <array>
#include <string>
#include <string_view>

namespace kd7 {

class ClimateRefEnergyClass {
public:
    std::string Name;

    float Data(int i) const { return i >= 0 && i <= 20 ? data_[static_cast<std::size_t>(i)] : -1.0f; }
    void SetData(int i, float v) {
        if (i >= 0 && i <= 20) data_[static_cast<std::size_t>(i)] = v;
    }

    // Fills the entry from a line already read; `start` is the position
    // before the first field (0) and `tab` the 1-based position of the first
    // tab. Both are moved along the line. More than 21 fields throw FormatError.
    int LoadFromFile(std::string_view line, std::size_t& start, std::size_t& tab);

private:
    // One spare element: a line of 21 fields keeps its last value out of reach.
    std::array<float, 22> data_{};
};

}  // namespace kd7
