#pragma once
// The heat-pump operation test ("Test av värmepumpsdrift") without Qt: one
// heat pump against given power needs of its three circuits for the day and
// night part of a chosen outdoor temperature. The static grid (`Powerneed`
// 0..44) shows the operating points, the largest power and the utilisation;
// the dynamic grid (`Energyneed` 0..53) the on/off cycles of up to six
// curves (circuit × day part), each the unit's storage-tank simulation
// (TempIncrease). The window runs the curves in a worker on copies of the
// unit and the inputs; nothing goes back to the editor.
#include "base/Texts.h"
#include "model/supply/HeatPumpBuildingDemand.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class HeatPumpOperationTest {
public:
    static constexpr int kStaticCells = 45, kDynamicCells = 54, kCurves = 6;
    // The swatches' first colours (0xRRGGBB): day red, green, blue; night dark red, dark green, dark blue.
    static constexpr std::array<std::uint32_t, 6> kDefaultColours{0xFF0000, 0x00FF00, 0x0000FF,
                                                                  0x800000, 0x008000, 0x000080};
    static const std::vector<std::string>& DisplayTypes();

    // `unit` is copied; `demand` (the last calculation) fills the needs in
    // automatic mode and gives the class temperatures; without it the class
    // temperature is the class's own.
    HeatPumpOperationTest(const PrimärEnergiUnits& unit, std::optional<HeatPumpBuildingDemand> demand,
                          std::string decimalSign = ",");

    // ---- cells ----
    const std::string& Powerneed(int i) const { return powerneed_.at(static_cast<std::size_t>(i)); }
    bool PowerneedRed(int i) const { return red_.at(static_cast<std::size_t>(i)); }
    bool PowerneedVisible(int i) const { return powerVisible_.at(static_cast<std::size_t>(i)); }
    const std::string& Energyneed(int i) const { return energyneed_.at(static_cast<std::size_t>(i)); }
    bool EnergyneedVisible(int i) const { return energyVisible_.at(static_cast<std::size_t>(i)); }
    // The nine cells of curve k, in the order mean temperature, running time,
    // utilisation, start and stop temperature, COP, cycle time, energy in and out.
    static std::array<int, 9> CurveCells(int k);

    // ---- inputs; each returns true when the change asks for a test run ----
    std::string TempText = "5", CompressorText = "5", DeadTimeText = "30", DeTempText = "5";
    bool Autos = false;
    bool RadVent() const { return radVent_; }
    bool Draw(int k) const { return draw_.at(static_cast<std::size_t>(k)); }
    std::uint32_t Colour(int k) const { return colour_.at(static_cast<std::size_t>(k)); }
    void SetColour(int k, std::uint32_t rgb) { colour_.at(static_cast<std::size_t>(k)) = rgb; }
    std::int16_t TempClass() const { return tempClass_; }
    bool FillGuard() const { return fillGuard_; }
    const PrimärEnergiUnits& Unit() const { return unit_; }
    char DecimalSign() const { return decimalSign_.empty() ? '.' : decimalSign_.front(); }

    // A change of `Temp` or `Kompressoreffekt`. An outdoor temperature outside
    // -50..50 °C is refused: `error` gets the text number and nothing changes.
    bool TempChanged(int* error = nullptr);
    bool CellEdited(int i, const std::string& text);
    bool SettingEdited();  // `DeadTime` or `DeTemp`
    // The circuit switch (also at start-up) and the curve boxes.
    bool SetRadVent(bool combined);
    void SetDraw(int k, bool ticked);
    // The static evaluation; true when a test run should follow.
    bool CalcPowerneed(bool evaluate);

    // ---- the test run ----
    // One curve's call of the unit's simulation.
    struct Job {
        int curve = 0;
        int part = 1, dayPart = 1;  // circuit 1..3, day part 1..2
        float outdoorTemp = 0;      // °C of the day part
        float target = 0;           // the circuit's heat-carrier temperature, °C
        float compressorPower = 0;  // kW
        float need = 0;             // kW
        std::uint32_t colour = 0;   // the curve's swatch, 0xRRGGBB
    };
    // The ticked curves in run order (radiators, ventilation unless combined,
    // hot water; day before night), their inputs taken from the cells now;
    // their cells of rows 1..6 are emptied.
    std::vector<Job> StartRun();
    // A dynamic cell as the simulation writes it.
    void SetEnergyneed(int box, std::string text) { energyneed_.at(static_cast<std::size_t>(box)) = std::move(text); }
    // The curve's simulation left no energies ("–"): its pump's heat power
    // is below the need or its circuit has no volume.
    bool CurveNotRun(int curve) const { return Energyneed(CurveCells(curve)[7]) == "–"; }
    // The worker's copy of the unit, prepared for the cycles.
    PrimärEnergiUnits RunUnit() const;

private:
    double num(const std::string& text) const;
    std::string fmt(double v, int decimals) const;
    void set(int i, double v, int decimals) { powerneed_.at(static_cast<std::size_t>(i)) = fmt(v, decimals); }
    void showUtilisation(int mode, int target, int a, int b);
    void seviwvv();
    float classTemp(int d) const;

    PrimärEnergiUnits unit_;
    std::optional<HeatPumpBuildingDemand> demand_;
    std::string decimalSign_;
    std::array<std::string, kStaticCells> powerneed_{};
    std::array<bool, kStaticCells> red_{}, powerVisible_{};
    std::array<std::string, kDynamicCells> energyneed_{};
    std::array<bool, kDynamicCells> energyVisible_{};
    std::array<bool, kCurves> draw_{};
    std::array<std::uint32_t, kCurves> colour_ = kDefaultColours;
    bool radVent_ = false;
    std::int16_t tempClass_ = 0;
    bool fillGuard_ = false;
    HeatDemand needTable_{};
};

// What the worker hands back of one curve: the day's temperature curve as
// the simulation drew it (hour, °C) and the messages it gave.
struct OperationCurve {
    std::vector<std::pair<double, double>> points;
    std::vector<std::string> messages;
};

// The worker's loop: the jobs in order on the one unit copy, each the unit's
// simulation; a cleared `running` ends the curve under way after its pass
// (its figures are those of that pass) and no later curve starts. `cell`
// gets every dynamic cell as the simulation writes it (box, text, with
// `decimalSign`), `curveDone` each curve that ran.
void RunOperationJobs(PrimärEnergiUnits unit, const std::vector<HeatPumpOperationTest::Job>& jobs,
                      const std::function<bool()>& running, char decimalSign, const Texts& texts,
                      const std::function<void(int box, const std::string& text)>& cell,
                      const std::function<void(int curve, OperationCurve&&)>& curveDone);

}  // namespace kd7
