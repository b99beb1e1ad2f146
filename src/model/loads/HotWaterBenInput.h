#pragma once
// What the BEN hot-water editor keeps beside the simple hot-water record:
// the inputs that record has no place for (the week split, the energy's
// input type and its yearly figure, the year distribution, the accumulator,
// the power input and the BEN lock), and the record's own fields that its
// file section leaves out. Filed as a late section of the project file;
// `Stored` stays 0 until the editor's OK wrote it once.
#include <cstdint>

namespace kd7 {

struct HotWaterBenInput {
    std::int16_t Stored = 0;
    float WorkdayShare = 50;     // [%] of the week's use on the five workdays
    std::int16_t EnergyInput = 1;  // 0 volume, 1 yearly energy, 2 specific energy, 3 BEN data
    float YearEnergy = 30;       // [MWh/år]
    float Volume = 0;            // [m³/år]
    std::int16_t YearOption = 2;   // 0 even, 1 typical energy, 2 constant flow, 3 typical flow
    float Accumulator = 500;     // [l]
    std::int16_t PowerInput = 0;   // the quantity typed: 0 area .. 5 specific power
    std::int16_t AreaSameAsBuilding = 1;
    std::int16_t UseBen = 0;       // the BEN lock
    float CirculationLoss = 0;   // [kWh/m², år]
    // QVV fields the record's section does not file.
    float ColdWaterSummer = 0, ColdWaterWinter = 0;  // [°C]
    std::int16_t PowerIsTotal = 0;
    float BuildingPower = 0;  // [kW]

    bool operator==(const HotWaterBenInput&) const = default;
};

}  // namespace kd7
