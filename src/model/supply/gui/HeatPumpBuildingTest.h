#pragma once
// The heat-pump test on the building, its power table: what the heat pump
// under edit can give for hot water, radiator heat and ventilation heating at
// five outdoor temperatures. Plain C++ over a copy of the unit: the editor's
// unit and the project are never changed by a test.
#include "model/supply/PrimarEnergiUnits.h"

#include <array>
#include <string>

namespace kd7 {

class HeatPumpBuildingTest {
public:
    static constexpr std::array<float, 5> kOutdoorTemps{-20, -10, 0, 10, 20};
    // Columns: 0 hot water, 1 radiators, 2 ventilation. The unit numbers its
    // parts 1 radiators, 2 ventilation coil, 3 hot water, so the hot-water
    // column shows part 3 (the hot-water box of the editor is part 3 too).
    static constexpr std::array<int, 3> kPartOfColumn{3, 1, 2};
    struct Row {
        float OutdoorTemp = 0;
        std::array<float, 3> COP{};
        std::array<float, 3> MaxPower{};  // kW of heat
    };

    // Runs the test on its own copy of `unit`.
    explicit HeatPumpBuildingTest(const PrimärEnergiUnits& unit);

    // The compressor's electric power: the power limit itself, or the limit
    // as heat at the reference COP (input type 1).
    float CompressorPower() const { return compressorPower_; }
    const std::array<Row, 5>& Rows() const { return rows_; }

    // "0.0" and "0.00" with the user's decimal sign.
    static std::string PowerText(float kW, const std::string& decimalSign);
    static std::string COPText(float cop, const std::string& decimalSign);

private:
    float compressorPower_ = 0;
    std::array<Row, 5> rows_{};
};

}  // namespace kd7
