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

// The gains of part `part` (0 day, 1 night) as two decimals show them:
// ground slab, ventilation, sun, internal gains. The counted ones are
// rounded so that they add up to their sum `GainSum` as it shows (each off
// its own figure by less than a last digit; -0.24 - 6.08 + 0.58 + 4.71 read
// beside a sum of -1.02); a gain not counted keeps its own figure.
inline std::array<float, 4> ShownGains(const DesignPowerData& d, int part) {
    const std::array<float, 4> gains{d.GainGround(part), d.GainVentilation(part), d.GainSun(part),
                                     d.GainInternal(part)};
    std::array<float, 4> shown = gains;
    std::vector<double> counted;
    for (int k = 0; k < 4; ++k)
        if ((d.GainOptions >> (k + 1) & 1) != 0) counted.push_back(gains[static_cast<std::size_t>(k)]);
    const auto units = ApportionedLastDigits(counted, d.GainSum(part), 2);
    if (!units) return shown;
    for (int k = 0, i = 0; k < 4; ++k)
        if ((d.GainOptions >> (k + 1) & 1) != 0)
            shown[static_cast<std::size_t>(k)] = static_cast<float>((*units)[static_cast<std::size_t>(i++)]) / 100.0f;
    return shown;
}

}  // namespace kd7
