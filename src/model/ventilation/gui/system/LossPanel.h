#pragma once
// The system editor's panel of fans and losses ("Avancerade indata för
// förlustberäkning") without a window: the two fans' efficiencies, where
// each sits and where its motor heat goes, the shares of the pressure
// losses, the lowest temperature before the heat exchanger; the
// recalculation while the user types (the remaining share, the fan-heat and
// duct-friction rises), the standard and loss-free values, and the storing
// into the loss table `Bv_SysLossTable`. Also the fan temperature-rise table
// ("Temperatur ökning över") and the temperatures of one outdoor class.
// Qt-free; LossPanelWindow is its window.
#include "model/ventilation/VentilationState.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct StoredBounds;

// The volumetric heat capacity of air the panel works with, J/(m³·K).
inline constexpr double kLossPanelAirHeat = 1215.6;

struct LossPanelFields {
    // Motor and fan efficiency, %, of the supply and the exhaust fan.
    std::string inEngEff, inFanEff, exEngEff, exFanEff;
    // 0 before, 1 after the heat exchanger.
    int inPosition = 1, exPosition = 1;
    // Where the motor heat goes: 0 in the duct, 1 heated, 2 unheated space;
    // -1 when no option is chosen.
    int inHeat = 0, exHeat = 0;
    // 0..2 supply-side shares, 3..5 exhaust-side shares, 6 the remaining
    // share, 7 the supply duct behind the sensor (all %), 8 the SFP.
    std::array<std::string, 9> lees{};
    std::string lowLimit = "-99";
    // What the recalculation writes: the rises at the six shares (0..5), at
    // the fans (6, 7), the motor heat outside the duct (8, 9), the supply air
    // after the sensor (10) and the supply-air caption (11).
    std::array<std::string, 12> diffTemp{};
    std::array<bool, 12> diffTempShown{};
    double suppFanMotorHeat = 0, exhFanMotorHeat = 0;
    bool suppMotorInDuct = true, exhMotorInDuct = true;
    char decimalSign = '.';  // of the figures the panel writes
};

// The layout the panel takes for a system kind and a heat recovery.
struct LossPanelLayout {
    bool supplyFan = false, exhaustFan = false;  // the fan frames
    bool exchanger = false;        // the exchanger's part of the drawing
    bool positionButtons = false;  // the four fan-position options
    bool sensor = false;           // the duct behind the supply-air sensor
    bool lowLimit = false;
};
LossPanelLayout LossPanelLayoutOf(int kind, double recovery);

// Keeps the shares consistent and writes the temperatures. `index` is the
// share box typed in (0 when a fan field or a button asks), `editField` the
// box being edited ("Lees6" when the user types the remaining share).
void RecalcLossPanel(LossPanelFields& f, int index, const std::string& editField, int kind,
                     const std::string& supplyTemp, const std::string& fanPower);

// The panel filled from user-day type u's loss table and lowest temperature.
LossPanelFields FillLossPanel(const VentilationState& v, int u, const std::string& fanPower, char decimalSign = '.');
// The standard values of `kind` (kind 0: a loss-free system). The supply
// temperature goes into the caption at the sensor, after `caption`.
void SetLossDefaults(LossPanelFields& f, int kind, const std::string& caption, const std::string& supplyTemp,
                     const std::string& fanPower);
// The panel's OK: the loss table and the lowest temperature of user-day
// type u by kind. The SFP of the panel goes back to the editor's box.
void StoreLossPanel(const LossPanelFields& f, int kind, VentilationState& v, int u);
// The boxes the panel's OK stores, as the panel captions them: the motor
// and fan efficiency of the supply and the exhaust fan (0..3) and the six
// loss shares.
struct LossPanelCaptions {
    std::array<std::string, 4> eff{};
    std::array<std::string, 6> share{};
};
// Before StoreLossPanel: every box the panel stores for `kind` whose field
// the project reader bounds (the efficiencies and the loss shares) is a
// number within those bounds; otherwise one message naming the box, and
// false. The shares at the exchanger count only where `exchanger` shows them.
bool LossPanelWithinBounds(const LossPanelFields& f, int kind, int u, bool exchanger, const StoredBounds& bounds,
                           const LossPanelCaptions& captions);
// The standard value of element (a, b) of the loss table for `kind` (a 0..5,
// b 0..6; the table's row is a + 1).
float LossDefault(int kind, int a, int b);

// The fan table: SFP and friction rise at five air flows (m³/s).
struct FanRiseTable {
    // 0 maximum, 1 half, 2 hygiene day, 3 hygiene night, 4 a tenth.
    std::array<std::string, 5> flow{};
    std::string part = "100";  // friction share of the pressure drop, %
    std::string minEff = "0";  // lowest power, % of the SFP at maximum
    std::string exponent = "2";
    std::string sfpMax;        // SFP at maximum flow
    int editedRow = 0;
    char decimalSign = '.';             // of the figures the table fills in
    std::array<std::string, 5> sfp{};   // 1..4
    std::array<std::string, 5> rise{};  // 0..4, °C
};
void RecalcFanRiseTable(FanRiseTable& t);

// The row (0..200) of the year loop's class tables for an outdoor
// temperature: its half-degree class, halves to even, held within ±50 °C.
int OutdoorClassRow(double outdoor);

// The class tables the temperature view reads, per day part (0 day, 1
// night) and row; empty tables show zeros.
struct ClassTempTables {
    struct Row {
        double outdoor = 0;
        std::array<double, 4> supply{}, exhaust{};
        std::array<double, 2> heat{}, cool{};
        double share = 0;
    };
    std::array<std::vector<Row>, 2> part;
};
struct ClassTempView {
    std::array<std::string, 14> in{};
    std::array<std::string, 8> out{};
    std::array<std::string, 4> shares{};
};
// "Dag" shows the day part, "Natt" the night part of the same tables.
ClassTempView ShowClassTemps(const ClassTempTables& t, const std::string& outdoor, bool night, char decimalSign = '.');

}  // namespace kd7
