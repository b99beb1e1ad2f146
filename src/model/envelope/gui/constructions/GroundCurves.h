#pragma once
// The two small diagrams of the ground editor's settings frames, drawn on
// a drawing surface over the outdoor-temperature classes of the climate:
// the lowest basement temperature a period asks for, and what the ground
// model computes for floor heating (basement temperature, medium
// temperature, heating power) with the legend texts. The surface's user
// scale is (0, 1335)-(2415, 0): y grows upwards.
#include "base/Texts.h"
#include "model/envelope/records/BuildingSheild_Class.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

// The classes the climate holds for the day part shown (index t is t/2 °C).
struct ClassRange {
    int low = -40, high = 40;
};

// A power in W as a short text: M above 1 000 000, k above 1000, one
// decimal up to 100 and for the ranges just above a unit's threshold.
std::string FKM_Format(double v, char decimalSign = '.');

inline constexpr double kCurveWidth = 2415, kCurveHeight = 1335;

// Refills the record's set-temperature curve and draws it with its grid;
// a curve flatter than 0.1 °C is one black line at mid-height.
void DrawBasementTemp(DrawingSurface& s, Basement_Value_Class& v, ClassRange r);

struct FloorHeatLegend {
    bool basementShown = false;
    std::array<std::string, 3> text;  // basement temperature, medium temperature, power
    static constexpr std::array<Colour, 3> colour{0x0000C0, 0x800000, 0x008000};
    // With "Auto" beside the design floor temperature: the temperature
    // worked out, which the record now holds, and its text ("0.0").
    std::optional<float> designFloorTemp;
    std::string designText;
};
// Computes period (week, day) over the classes with the temperature below
// the slab and draws the three curves; the basement's only when the ground
// model has a basement. With "Auto" the record's design floor temperature
// becomes the highest medium temperature the classes need (held at or above
// the lowest floor temperature only); worked out once per drawing. The
// legend is in the language of `texts` when given.
FloorHeatLegend DrawFloorHeat(DrawingSurface& s, BuildingSheild_Class& shield, int week, int day, ClassRange r,
                              float tempBelowSlab, char decimalSign = '.', const Texts& texts = {});

// The fixed sketch of the manual medium-temperature curve shown while the
// temperature is not computed: flat at the design temperature on the cold
// side, falling, flat at the lowest temperature on the warm side (dark blue,
// width 3), with a dashed line at the lowest temperature and dashed
// verticals through the two bends. It illustrates the fields only.
inline constexpr double kSketchColdBend = 700, kSketchWarmBend = 1700, kSketchDesignY = 1035, kSketchLowestY = 300;
void DrawManualFloorHeat(DrawingSurface& s);

}  // namespace kd7
