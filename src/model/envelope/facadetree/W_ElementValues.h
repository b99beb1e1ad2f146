#pragma once
// The wall, window and door values that a facade element, its windows and
// parts, and the constructions and details of an element all carry, with
// their creation values.
#include <cstdint>
#include <string>

namespace kd7 {

struct W_ElementValues {
    std::string Name = "NYFASADDEL";
    std::int16_t nr = 0;
    std::int16_t Enabled = 1;
    float Height = 2.85f;
    float Width = 6.44f;
    float Bottom = 0.2f;
    float Left = 0;
    float Area = 18.354f;
    float Uval = 0.2f;
    float AirLeakage = 0.01f;
    float ThermalMass = 0.01f;
    float FönsterArea = 1;
    float FönsterUVal = 1;
    float FönsterAirLeakage = 0.01f;
    float FönsterThermalMass = 0;
    float FönsterGVal = 0.76f;
    float PortArea = 0;
    float PortUVal = 1;
    float PortAirLeakage = 0.01f;
    float PortThermalMass = 0;
    std::int16_t FasadIndata = 0;
    std::int16_t FönsterIndata = 0;
    std::int16_t PortIndata = 0;

    // Every value above from `o`.
    void CopyValues(const W_ElementValues& o) { *this = o; }
};

}  // namespace kd7
