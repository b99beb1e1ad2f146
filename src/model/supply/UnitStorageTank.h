#pragma once
// The heat-pump operation test: a heat pump that heats one circuit of the
// heating system through a storage volume, switching on at a start and off
// at a stop temperature, simulated second by second over a day. For one
// system part, day part and outdoor temperature it finds the band that gives
// the wanted mean circuit temperature and reports the cycle in the test
// window's result boxes, with the day's temperature curve drawn on the
// unit's picture (`PicW`, colour `PicWc`).
#include "base/Texts.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;

// What the operation test reads and writes of its window ("Test av
// värmepumpsdrift"). The window implements it; tests use a plain one.
class HeatPumpTestView {
public:
    virtual ~HeatPumpTestView() = default;
    // Result box `Energyneed`(box), box 0..53.
    virtual void SetEnergyneed(int box, std::string_view text) = 0;
    // The window's running flag is 1: a test runs and Stop was not pressed.
    virtual bool Running() const = 0;
    // Lets the window handle its events between passes and while drawing.
    virtual void Yield() = 0;
    // The decimal sign of the figures written, and the language of the
    // message about a pump too small for its circuit.
    virtual char DecimalSign() const { return '.'; }
    virtual Texts Language() const { return {}; }
};

// Box of result row 1..9 for day part 1..2 and system part 1..3.
int EnergyneedBox(int dayPart, int part, int row);

// The storage volume in m3 a test of `part` works with: per kW of heat power
// (StorageTankVolume(volumeIndex) litres per kW) when StorageTankVolume(-1)
// is -3, otherwise StorageTankVolume(part) litres.
float TestStorageVolume(const PrimärEnergiUnits& unit, int part, int volumeIndex, float compressorPower);
// The volume's heat capacity in kJ/K (water, 4131.246 kJ per m3 and K).
float TestStorageHeatCapacity(float volume);

// Runs the test for system part `part` (1 radiators, 2 ventilation coil,
// 3 hot water) and day part `dayPart` (1..2) at `outdoorTemp` (°C), for the
// mean circuit temperature `target` (°C), `compressorPower` and the circuit's
// `heatNeed` (kW). `tankIndex` must lie in -2..3 and is otherwise unused.
// Returns the mean temperature reached, or the target when no simulation
// runs, or 0 when a pump too small for its circuit stopped it (a message
// through `ui`). Writes IntegradPower and IntegradCool (kJ) and
// HeatCircTempMaxCOPRes, HeatCircTempMinCOPRes of the unit. Where no cycle
// runs (heat power below the need, no volume) the energies read "–": the
// unit's sums are an earlier circuit's.
float TempIncrease(PrimärEnergiUnits& unit, HeatPumpTestView& view, UserDialogs& ui, int part, float outdoorTemp,
                   int dayPart, float target, int tankIndex, int volumeIndex, float compressorPower, float heatNeed);

// Kept for the interface; always 0.
inline float DynamicSystemTemp(float, float, float, float, float, float) { return 0; }

}  // namespace kd7
