#pragma once
// The sky seen from the site in whole-degree cells: azimuth 0 to 360 (0 and
// 360 north, 90 east, 180 south, 270 west) by altitude 0 to 90. A cell holds
// the share of open sky, 1 open and 0 fully blocked.
#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <span>
#include <vector>

namespace kd7 {

class SkyViewMatrix {
public:
    static constexpr int Azimuths = 361;
    static constexpr int Altitudes = 91;

    explicit SkyViewMatrix(float fill = 0.0f) : cells_(Azimuths * Altitudes, fill) {}

    // A cell outside the matrix is the caller's error.
    float& at(int azimuth, int altitude) { return cells_[index(azimuth, altitude)]; }
    float at(int azimuth, int altitude) const { return cells_[index(azimuth, altitude)]; }
    // For loops whose indexes are in range by construction.
    float& cell(int azimuth, int altitude) { return cells_[static_cast<std::size_t>(azimuth * Altitudes + altitude)]; }
    float cell(int azimuth, int altitude) const {
        return cells_[static_cast<std::size_t>(azimuth * Altitudes + altitude)];
    }
    void fill(float v) { cells_.assign(cells_.size(), v); }
    // Every cell, azimuth by azimuth and within one by altitude: the order
    // the horizon section stores them in.
    std::span<float> cells() { return cells_; }
    std::span<const float> cells() const { return cells_; }
    bool operator==(const SkyViewMatrix&) const = default;

private:
    static std::size_t index(int azimuth, int altitude) {
        if (azimuth < 0 || azimuth >= Azimuths || altitude < 0 || altitude >= Altitudes)
            SubscriptOutOfRange();
        return static_cast<std::size_t>(azimuth * Altitudes + altitude);
    }
    std::vector<float> cells_;
};

}  // namespace kd7
