#pragma once
// What the solar-cell detail window shows, Qt-free: for a chosen month and
// day (day 0 the month's mean day) the hourly demand of each consumer
// series, the share of the first solar-cell unit's production it received
// and the exported rest, in W/m² of the floor area; the same gathered by day
// or by month for the month and year diagrams; the power axis with its
// automatic scale; the outdoor temperature of each slot; and the priority
// editing that reruns the distribution of the run's tables.
//
// Layers: 0..8 consumers 2..10; 3u + 6, 3u + 7, 3u + 8 the radiator,
// ventilation and hot-water heat of heating unit u.
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

// The window's choices, kept beside the project so that a reopened window
// shows what it showed.
struct SolarCellDetailChoices {
    int ScaleSelected = 0;  // 0 automatic, 1..11 the scale table
    int MonthSelected = 6;  // list index: July
    int DiagramSelected = 0;
    int DaySelected = 15;
    int ConsumerUnitSelected = 0;
    int TypeSelected = 0;
    bool showDistributed = false;
    bool showSolar = true;
    // Show flags by consumer number (0..8 the fixed series by layer).
    std::array<bool, 101> ShowParameter_Show = [] {
        std::array<bool, 101> a{};
        a.fill(true);
        return a;
    }();
};

// The scale table: axis maximum (W/m²) and drawing factor by index 0..11.
struct SolarScale {
    float maximum = 0, factor = 0;
};
const std::array<SolarScale, 12>& SolarScaleTable();
// The scale index for a prepared axis maximum: the first index whose factor
// times the maximum, cut to a whole number, is at most 1000; 11 if none.
int SolarAutoScale(float axisMaximum);

struct SolarSlot {
    std::vector<float> demand, share;  // by layer, W/m²
    float exported = 0;
    float temperature = 0;  // °C
    float Production() const;
    float Demand() const;
};

class SolarCellDetail {
public:
    // `texts`: the language of the diagram's axis titles (none: the built-in Swedish).
    SolarCellDetail(const KD7module& project, SolarCellDetailChoices& choices, Texts texts = {});

    static constexpr int kFixedLayers = 9;
    int LastLayer() const { return 3 * heatingUnits_ + 8; }
    int Layers() const { return LastLayer() + 1; }
    static int ConsumerOfLayer(int layer);
    bool Shown(int layer) const;
    // Whether the run has solar-cell tables to show.
    bool HasData() const;

    int Year() const;
    int DaysOfMonth(int month) const;

    // One hour of a month and day (0 the mean over the month's days).
    SolarSlot Hour(int month, int day, int hour) const;
    // The slots of the chosen diagram type: 0 the day's hours, 1 the month's
    // days, 2 the month's hours, 3 the year's months, 4 the year's days.
    std::vector<SolarSlot> Slots() const;
    // The largest slot demand, or production when that is larger and shown.
    static float AxisMaximum(const std::vector<SolarSlot>& slots, bool solarShown);
    int ScaleIndex(const std::vector<SolarSlot>& slots) const;

    // Draws the chosen diagram.
    void Draw(DrawingSurface& s) const;

    // Fill and stripe colours of a layer.
    static Colour Fill(int layer);
    static Colour Stripe(int layer);

private:
    float Value(int row, int month, int day, int hour, int consumer) const;
    float Temperature(int month, int day, int hour) const;

    const KD7module& p_;
    SolarCellDetailChoices& c_;
    Texts texts_;
    int heatingUnits_ = 0;
};

// The priority in box k (0..11) of the window for the first solar-cell unit:
// 0..8 the consumers 2..10, 9..11 the radiator, ventilation and hot-water
// heat of heating unit n. -1 when there is no solar-cell unit.
int SolarDetailPriority(const KD7module& project, int k, int n);
// Stores a typed priority in the project's first solar-cell unit and in the
// run's copy, and reruns the distribution of the run's tables (the demand
// stays). False when there is no solar-cell unit.
bool SetSolarDetailPriority(KD7module& project, int k, int n, double value);

}  // namespace kd7
