#pragma once
// What the solar-cell results window shows and exports, Qt-free: the
// monthly production of the project's solar-cell units beside the monthly
// electricity of the building's consumers, in the chosen unit and day part;
// the value axis of the diagram; the bars of the month view in priority
// order; and the spreadsheet the window exports. It reads the last run's
// stored results only (the run's energy-supply set, the month result sets,
// the property shares of the run's regulation check).
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

// The value axis of a largest value Y: decade p, nice maximum M and the
// steps of the black (major) and grey (minor) lines.
struct SolarAxis {
    float decade = 1, maximum = 1, major = 1, minor = 0.1f;
};
SolarAxis SolarValueAxis(float largest);

struct SolarBar {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Colour colour = 0;
};

class SolarCellResults {
public:
    // The workbook's labels in the language of `texts` (Swedish without one).
    explicit SolarCellResults(const KD7module& project, Texts texts = {});

    // Consumers 1..12 of the window, their captions and bar colours;
    // `Caption` is caption j in the language of `texts`.
    static constexpr int kConsumers = 12;
    static const std::array<const char*, 13>& Captions();
    static std::string Caption(int j, const Texts& texts);
    static Colour ColourOf(int j);

    int SolarUnitCount() const { return static_cast<int>(unitIds_.size()); }
    std::int16_t SolarUnitId(int p) const { return unitIds_.at(static_cast<std::size_t>(p - 1)); }

    // 0 "Totalt", 1 "Dag", 2 "Natt".
    int dayPart = 0;
    // 0 kWh, 1 MWh, 2 Wh/m².
    int sort = 0;
    // Ticked consumers (element 0 unused).
    std::array<bool, 13> shown{};

    // Kind 1: the production of solar-cell position 1 in month m (1..12);
    // any other kind: consumer j in month m (0 the year); both in the chosen unit.
    float GetMonthValue(int kind, int j, int m) const;
    // Production of solar-cell position p, day part, month (Wh/m²).
    float Production(int p, int part, int m) const;
    std::string sorttext() const;

    // The largest value the month view draws, and its axis.
    float LargestMonthValue() const;
    // The month view's bars: production (yellow, once some consumer of
    // unit 1 has a priority 1..12) and the ticked consumers stacked in
    // priority order, in the diagram's units (x 0..120, y the values).
    std::vector<SolarBar> MonthBars() const;
    // Draws the month view (axis, lines, bars) on a surface.
    void DrawMonthView(DrawingSurface& s) const;
    // Production of solar-cell position p in outdoor class t over the year
    // (its class power times the year's hours of the class), chosen unit.
    float GetTempValue(int p, int t) const;
    // The outdoor-temperature view: the classes -100..100 with the
    // production of each position stacked per class; the value axis
    // follows the monthly production.
    void DrawTemperatureView(DrawingSurface& s) const;

    // The two blocks (absolute and per m²) into a workbook file.
    void Export(const std::filesystem::path& file) const;

private:
    float Convert(float v) const;
    float ConsumerValue(int j, int m) const;

    const KD7module& p_;
    Texts texts_;
    std::vector<std::int16_t> unitIds_;
    // (p, day part 0..2, month 0..12) production.
    std::vector<std::array<std::array<float, 13>, 3>> production_;
    // The run's year hours of each class in day part 0..2 (class + 100),
    // over which it booked the units' production; the months are split
    // from them.
    std::array<std::array<float, 201>, 3> classHours_{};
};

}  // namespace kd7
