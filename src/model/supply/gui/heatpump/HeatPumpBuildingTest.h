#pragma once
// The heat-pump test on the building: what the heat pump under edit can give
// for hot water, radiator heat and ventilation heating at five outdoor
// temperatures beside the building's demand, and a year table of the heat it
// delivers when it serves one part alone and under the entered priorities,
// with its electricity and mean COP. Plain C++ over a copy of the unit: the
// editor's unit and the project are never changed by a test.
#include "base/Texts.h"
#include "model/supply/HeatPumpBuildingDemand.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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
        std::array<float, 3> Demand{};    // kW, the larger of day and night at this temperature
    };
    // Year sums in kWh by column (hot water, radiators, ventilation).
    struct Year {
        std::array<float, 3> Demand{};     // the building's demand
        std::array<float, 3> Alone{};      // delivered when the heat pump serves that part alone
        std::array<float, 3> Priority{};   // delivered under the entered priorities and work mode
        std::array<float, 3> Electric{};   // electricity of the priority run
        float PriorityDemand = 0;          // the demand summed in the priority run
        int ModelCalls = 0;                // calls of the unit's hourly model
        // Mean COP of a column: its single-part heat over the priority run's
        // electricity; of the whole: the demand over all electricity. No
        // electricity: no COP.
        std::optional<float> MeanCOP(int column) const;
        std::optional<float> MeanCOP() const;
    };

    // Runs the power table on its own copy of `unit`; with `demand` also the
    // grey demand and the year table, the priorities and work mode taken
    // from `unit` itself.
    explicit HeatPumpBuildingTest(const PrimärEnergiUnits& unit, const HeatPumpBuildingDemand* demand = nullptr);

    // The compressor's electric power: the power limit itself, or the limit
    // as heat at the reference COP (input type 1).
    float CompressorPower() const { return compressorPower_; }
    const std::array<Row, 5>& Rows() const { return rows_; }
    bool HasYear() const { return hasYear_; }
    const Year& YearTable() const { return year_; }

    // "0.0" and "0.00" with the user's decimal sign.
    static std::string PowerText(float kW, const std::string& decimalSign);
    static std::string COPText(float cop, const std::string& decimalSign);
    // kWh shown as MWh, "0.0".
    static std::string EnergyText(float kWh, const std::string& decimalSign);
    // A missing COP shows "–".
    static std::string MeanCOPText(std::optional<float> cop, const std::string& decimalSign);

private:
    void runYear(const PrimärEnergiUnits& prepared, const HeatPumpBuildingDemand& demand);

    float compressorPower_ = 0;
    std::array<Row, 5> rows_{};
    bool hasYear_ = false;
    Year year_{};
};

// The unit's description ("Test" held down): the heat pump's COP at five
// temperatures. A unit that is no heat pump by its kind (`Heater_TypeNr`)
// has none; heat pumps numbered 1, 6, 12 or 13 (`Heater_Nr`) list the
// Carnot-type model's figures, every other heat pump its radiator COP at
// -20 .. 20 °C. Texts by number; figures in the program's decimal sign.
std::string HeatPumpUnitDescription(const PrimärEnergiUnits& unit, const kd7::Texts& text,
                                    const std::string& decimalSign = ".");

// How long the description stays: hidden at the 101st tick after the
// pointer last moved over the button, or when the button is released.
class DescriptionHold {
public:
    void Press() { running_ = true; }  // the count keeps its value
    void Move() { count_ = 0; }
    // One tick; true when the description is to hide now.
    bool Tick() {
        if (!running_) return false;
        ++count_;
        if (count_ > 100) {
            running_ = false;
            return true;
        }
        return false;
    }
    void Release() { running_ = false; }
    bool Running() const { return running_; }

private:
    std::int16_t count_ = 0;
    bool running_ = false;
};

}  // namespace kd7
