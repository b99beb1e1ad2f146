#pragma once
// A heat pump's performance as measured test points: `HEATPUMP_EN_Class` is
// one point (heat-carrier and brine temperatures, heat output, electric input,
// COP, compressor level, label and standard), `HEATPUMP_EN_ALL_Class` a
// numbered list of them. The heat-pump window fills and shows them.
#include "base/BoundedArray.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class HEATPUMP_EN_Class {
public:
    float HeatCarrierTemp = 45;  // supply water °C
    float BrineTemp = 0;         // source °C
    float HeatPower = 17.3f;
    float ElectricalPower = 3.6f;  // in the unit of HeatPower
    // Stored, not derived: set once here and afterwards by the window.
    float COP = 17.3f / 3.6f;
    float PowerControlLevel = 60;  // compressor frequency, Hz
    std::string Name = "(B0/45)";
    std::string Standard = "EN 255";

    void CopyOf(const HEATPUMP_EN_Class& p) { *this = p; }
    bool operator==(const HEATPUMP_EN_Class&) const = default;
};

class HEATPUMP_EN_ALL_Class {
public:
    std::string Name;
    std::int16_t PointsNr = 2;  // points 0..PointsNr - 1
    std::int16_t PowerControl = 1;

    // Two new points.
    HEATPUMP_EN_ALL_Class() { SetNewPointNr(2); }

    // The point of index i (shared, not a copy); the index after the last is empty.
    std::shared_ptr<HEATPUMP_EN_Class> Point(int i) const { return points_.at(index(i)); }
    void Point(int i, std::shared_ptr<HEATPUMP_EN_Class> p) { points_.at(index(i)) = std::move(p); }

    // n new points with the creation values; the earlier points are dropped.
    void SetNewPointNr(std::int16_t n) {
        if (n < 0) detail::SubscriptOutOfRange();
        points_.assign(static_cast<std::size_t>(n) + 1, nullptr);
        for (int i = 0; i < n; ++i) points_[static_cast<std::size_t>(i)] = std::make_shared<HEATPUMP_EN_Class>();
        PointsNr = n;
    }

private:
    std::size_t index(int i) const {
        if (i < 0 || i >= static_cast<int>(points_.size())) detail::SubscriptOutOfRange();
        return static_cast<std::size_t>(i);
    }
    std::vector<std::shared_ptr<HEATPUMP_EN_Class>> points_;
};

}  // namespace kd7
