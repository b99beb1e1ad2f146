#pragma once
// The in/out record of the design heating power (the design-power dialog and
// the set-point printout fill the choices, the calculation writes the
// results back). Pairs are indexed 0 day part, 1 night part. Powers are W/m²
// and flows l/s·m² of `Bv_Totalyta`, or kW and l/s for the whole building
// when `WholeBuilding` is 1. Data only; a new record is all zeros.
#include "base/BoundedArray.h"
#include "base/NumberFormats.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct DesignPowerData {
    using Pair = FixedArray<float, Dim<0, 1>>;
    int16_t IndoorTempByProgram = 0;  // the caller took the lowest allowed indoor temperature
    float IndoorTemp = 0;             // °C
    int16_t UAByProgram = 0;
    float UA = 0;  // kW/K
    // Design outdoor temperature of the building: the first entry set decides,
    // 0 the program's, 1 an own fixed value, 2 an own lowest one-hour temperature.
    FixedArray<int16_t, Dim<0, 2>> DUTChoice{};
    // 0..1 damped design temperature used, 2..3 one-hour design temperature
    // (one decimal), 4..5 damped design temperature.
    FixedArray<float, Dim<0, 5>> DesignTemp{};
    Pair OwnDUT{};
    // Bit 0 the own gain counts; bits 1..6 ground slab, ventilation, sun,
    // internal gains, heat-recovery rise, fan heat.
    int16_t GainOptions = 0;
    int16_t OwnGainOn = 0;
    Pair GainGround{};
    Pair GainVentilation{};
    Pair GainSun{};
    Pair GainInternal{};
    Pair GainSum{};
    Pair OwnGain{};
    // 0..1 after the gains, 2..3 transmission and leakage before them.
    FixedArray<float, Dim<0, 3>> BuildingPower{};
    // Ventilation-air design temperature: entry 0 set = the program's, else entry 1 (own).
    FixedArray<int16_t, Dim<0, 1>> EUTChoice{};
    Pair TotalPower{};
    Pair EUTByProgram{};
    Pair OwnEUT{};
    Pair CoilPower{};  // -999: own ventilation temperature out of range
    int16_t DayNightDiffer = 0;
    int16_t StaticTemp = 0;
    int16_t WholeBuilding = 0;
    Pair RecoveryRise{};   // K
    Pair FanRise{};        // K
    Pair CoilInletTemp{};  // °C
    Pair AirFlow{};

    bool operator==(const DesignPowerData&) const = default;
};

// The powers of the window and the page that add up, as both show them: the
// counted gains to their sum, the building's sum and those gains to the
// outdoor-dependent power, and the building's and the ventilation air's
// power to the total. Column 0 is part `day`, column 1 the night. They show
// at one last place, the fewest decimals from two at which each figure's own
// rounding adds up; where none does, at four, the totals keep their own
// rounding and the parts nearest half a digit take the lost digit, the outer
// total first. A gain not counted keeps its own value.
struct ShownPowers {
    int decimals = 2;
    std::array<std::array<float, 4>, 2> gains{};  // ground slab, ventilation, sun, internal gains
    std::array<float, 2> gainSum{}, dependent{}, building{}, coil{}, total{};
};
ShownPowers PowersAsShown(const DesignPowerData& d, int day);

// One of those powers as the page prints it at `decimals`, the trailing
// zeros kept; a figure that rounds to nothing has no sign.
std::string ShownPowerText(float value, int decimals, char decimalSign = '.');

}  // namespace kd7
