#pragma once
// The twelve air-flow units (sorts) of the ventilation and the conversions
// between them and the internal unit, l/s per m² of heated floor area. One
// table for the air-flow quantity (`AirFlowClass`) and the main module's
// conversions; the climate-control window's own variants differ only in the
// cfm factor (see `AirFlowFactors`).
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

inline constexpr int kAirFlowUnitCount = 12;
inline constexpr std::int16_t kAirFlowSortPercent = 9;

// cfm per l/s: the ventilation model works with 2.119; the climate-control
// window's variants with 60 × 0.0353083 ft³ per litre = 2.118498.
inline constexpr double kCfmPerLitrePerSecond = 2.119;
inline constexpr double kCfmPerLitrePerSecondWindow = 60 * 0.0353083;
inline constexpr double kFeetPerMetre = 3.28;

// Sort 11 (cfm/ft²) takes the square feet of a square metre, 3.28 × 3.28,
// with either factor: the cfm factor alone would give a flow per square
// foot 10.76 times too large.
struct AirFlowFactors {
    double cfm = kCfmPerLitrePerSecond;
};
inline constexpr AirFlowFactors kAirFlowModelFactors{kCfmPerLitrePerSecond};
inline constexpr AirFlowFactors kAirFlowWindowFactors{kCfmPerLitrePerSecondWindow};

// What a conversion is based on: the floor area A (m²), the air volume V (m³)
// and the reference flow R (l/s m²) that counts as 100 %. Divisions by them
// are safe: a divisor of 0 gives 0.
struct AirFlowBasis {
    double area = 0;
    double volume = 0;
    double reference = 1;
};

// The unit's text; sort 9 is "% " followed by `percentWord` (language text
// 3850). Another sort names itself: "<Class:AirFlow Unknown sort:12>".
std::string AirFlowUnitText(int sort, std::string_view percentWord);

// v in l/s m² to the unit of `sort`, and x typed in that unit back to
// l/s m²; an unknown sort passes the value unchanged. Results are singles.
float AirFlowToUnit(int sort, double v, const AirFlowBasis& basis,
                    const AirFlowFactors& factors = kAirFlowModelFactors);
float AirFlowFromUnit(int sort, double x, const AirFlowBasis& basis,
                      const AirFlowFactors& factors = kAirFlowModelFactors);

// A single-precision value as the shortest text that reads back as the same
// single ("0.35", not the digits of its double), with the given decimal sign.
std::string SingleText(float v, char decimalSign = '.');

}  // namespace kd7
