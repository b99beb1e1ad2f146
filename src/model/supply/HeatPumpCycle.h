#pragma once
// A heat pump's on/off operation, second by second: the pump heats one
// circuit (radiators, ventilation coil or hot water) through the circuit's
// water volume between a start and a stop temperature, and the band is moved
// until the mean circuit temperature meets the wanted one. It reports the
// cycle (mean, start and stop temperature, running and cycle time, the share
// of time running, COP, energies) and the temperature of one cycle. The unit
// is read only.
#include "model/supply/PrimarEnergiUnits.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

struct HeatPumpCycleInput {
    int Part = 1;               // 1 radiators, 2 ventilation coil, 3 hot water
    float OutdoorTemp = 0;      // °C
    float Target = 0;           // wanted mean circuit temperature, °C
    float CompressorPower = 0;  // kW electric
    float Need = 0;             // kW of heat the circuit draws at the target temperature
};

struct HeatPumpCycleResult {
    enum class Outcome {
        NoNeed,        // no heat need: nothing to simulate
        NoVolume,      // the circuit has no water volume
        TooSmall,      // the pump cannot keep up with the need
        Stopped,       // the run was stopped: the figures are those of the last pass
        Done,
    };
    Outcome outcome = Outcome::NoNeed;
    float MeanTemp = 0, StartTemp = 0, StopTemp = 0;
    float Utilisation = 0;  // share of the cycle with the compressor running
    float COP = 0;          // heat delivered over electricity over the cycle
    float EnergyIn = 0;     // kWh of heat the pump gave
    float EnergyOut = 0;    // kWh the circuit drew
    int RunSeconds = 0, CycleSeconds = 0;
    int Passes = 0;
    std::vector<float> Temps;  // the circuit temperature at each second of the last cycle
    // The cells' texts: "0.000" and "hh:mm:ss".
    static std::string Number(float v, const std::string& decimalSign);
    static std::string Clock(int seconds);
};

// `running` is asked between passes and during the steps: false ends the run.
// `pass` is told the number of each pass as it starts.
HeatPumpCycleResult RunHeatPumpCycle(const PrimärEnergiUnits& unit, const HeatPumpCycleInput& in,
                                     const std::function<bool()>& running = {},
                                     const std::function<void(int)>& pass = {});

}  // namespace kd7
