#pragma once
// Wind pressure on the surfaces of a simple building (four facades, two roof
// slopes, the base): form factors from the angle the wind meets each surface
// (or typed), the wind speed over the height by the terrain, and the mean
// pressure per surface, the area-weighted mean and the mean deviation from
// it across the envelope. A stand-alone calculator: no project state.
#include <array>
#include <optional>

namespace kd7 {

inline constexpr int kWindSurfaces = 7;  // facade 1..4, roof slope 1..2, base

struct WindPressureInput {
    double windSpeed = 5;  // reference wind speed, m/s
    int terrain = 0;       // 0 the given speed at every height, 1 open .. 4 city
    double height = 8;     // m
    int points = 100;      // height points
    double incidence = 20;       // angle of the wind on facade 1, degrees
    double ridgeDirection = 20;  // wind direction against the ridge, degrees
    std::array<double, 2> roofAngle{45, 45};  // windward, leeward slope
    bool autoForm = false;  // form factors from the built-in tables
    std::array<double, kWindSurfaces> formFactor{0.7, 0.5, 1.2, 0.6, 1.2, 0.6, -0.3};
    std::array<double, kWindSurfaces> areaShare{100, 100, 100, 100, 50, 50, 0};  // %
};

struct WindPressureResult {
    std::array<double, kWindSurfaces> formFactor{};  // as used (tables: to two decimals)
    // Mean pressure over the height, Pa; none for a surface of share 0 or without height points.
    std::array<std::optional<double>, kWindSurfaces> pressure{};
    std::optional<double> mean;       // area-weighted mean pressure, Pa
    std::optional<double> deviation;  // area-weighted mean |P − mean|, Pa
};

// Form factor of a wall for a wind at `angle` degrees to its normal.
double FormFactorWall(double angle);
// Form factor of roof slope 1 (windward) or 2 (leeward) at roof angle `angle`
// for a wind at `direction` degrees against the ridge.
double RoofFormFactor(double angle, int slope, double direction);
// Wind speed at height z over the terrain.
double TerrainWindSpeed(int terrain, double windSpeed, double z);
WindPressureResult CalcPressures(const WindPressureInput& in);

}  // namespace kd7
