#pragma once
// One average-year site: names, station number, position, elevation and two
// normal values (the second -99 when missing).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ClimateRefAverageYearClass {
public:
    std::string Name;
    std::string NameSec;
    std::string Land;
    std::int32_t WMO = 0;
    float Latitud = 0;
    float Longitud = 0;
    float n1 = 0;
    float n2 = 0;
    float N = 0;
    float Elevation = 0;

    std::string Data(int i) const { return i >= 0 && i <= 50 ? data_[static_cast<std::size_t>(i)] : "-1"; }
    void SetData(int i, std::string v) {
        if (i >= 0 && i <= 50) data_[static_cast<std::size_t>(i)] = std::move(v);
    }

    // Takes the next line of `lines` from `next` that is not a comment ("'").
    // Returns false when only comments were left. More than 51 fields throw
    // FormatError.
    bool LoadFromFile(const std::vector<std::string_view>& lines, std::size_t& next);
    bool IsTheSite(const std::string& name, float latitude, float longitude) const;

private:
    std::array<std::string, 51> data_{};
};

}  // namespace kd7
