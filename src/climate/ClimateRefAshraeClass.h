#pragma once
// One line of the ASHRAE design-climate library: a country heading (kind 1)
// or a station with its numeric fields (kind 2).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

class ClimateRefAshraeClass {
public:
    std::string Name;
    std::string Land;
    std::int32_t WMO = 0;
    float Latitud = 0;
    float Longitud = 0;
    float Elevation = 0;
    float STdP = 0;
    float Dates = 0;

    // -1 outside 0..50; the write ignores such an index.
    double Data(int i) const { return i >= 0 && i <= 50 ? data_[static_cast<std::size_t>(i)] : -1; }
    void SetData(int i, double v) {
        if (i >= 0 && i <= 50) data_[static_cast<std::size_t>(i)] = v;
    }

    // Takes one line of the library file. A station line without a tab after
    // its name, or with more than 51 fields, throws FormatError.
    void LoadFromFile(std::string_view line);

private:
    std::array<double, 51> data_{};
};

}  // namespace kd7
