#pragma once
// The plant power curves (`EnergyCurves`' drawing): each heating unit's power
// over the outdoor-temperature classes of the last run, stacked in priority
// order, for one quantity, part of the day and use, in one display unit; an
// automatic value axis, grid, legend and colours by priority; and the value
// readout. Drawn on a DrawingSurface, so the window, a printout and a test
// draw the same picture. Reads the set only.
#include "platform/DrawingSurface.h"

#include <array>
#include <string>

namespace kd7 {

class Primärenergi;

// The value axis for a largest value: its top, label step and label format.
struct PlantValueAxis {
    double top = 0.01;
    double step = 0.001;
    std::string format = "0.000";
};
// The first row whose limit (1.01 × its top) lies above `largest`; past the
// table, 1 000 000 by 1 000 000 in "0 000".
PlantValueAxis PlantCurveAxis(double largest);

// `GetV`: a power in kW in display unit 0..7 ("W/m²" … "kWh/kWh").
// "temperature" maps no power to 20 °C and the plant's largest power to the
// design supply temperature.
double PlantCurveValue(double kW, int unit, double floorArea, double designSupplyTemp, double maxPlantPower);
const char* PlantCurveUnitText(int unit);
// Colour of the unit of priority u (1 black, 2 red, 3 green, 4 blue,
// 5 magenta, 6 yellow, later units as the sixth).
Colour PlantCurveColour(int u);
// The readout's value text: the label format with one more decimal.
std::string PlantReadoutText(double value, const std::string& format, char decimalSign = '.');

// The window's options. Quantity: list index 0 power need, 1 produced power,
// 2 bought power, 3 heat ratio, 4 power from source.
struct PlantCurveOptions {
    int quantity = 2;
    int dayPart = 0;  // 0 24 hours, 1 day-time, 2 night-time
    int use = 0;      // 0 total, 1 heat, 2 ventilation, 3 hot water
    int unit = 0;
    double minTemp = 0, maxTemp = 0;  // °C
    bool bars = false, solarCells = false, damped = false;
    double designSupplyTemp = 55;
    // What the drawing writes in the program's words and numbers: the
    // decimal sign, the unit "temperature" and the solar cells' mark.
    char decimalSign = '.';
    std::string temperatureText = "temperature";
    std::string electricityText = "El";
};

// The last run's class limits per part of the day (0 24 hours, 1 day, 2 night).
struct PlantCurveClimate {
    std::array<int, 3> dampedMin{}, dampedMax{}, outdoorMin{}, outdoorMax{};
};

// What the drawing leaves for the readout and the axis checks.
struct PlantCurveFrame {
    double tempHigh = 0, tempLow = 0;  // classes
    double largest = 0;
    PlantValueAxis axis;
};

class PlantPowerCurves {
public:
    PlantPowerCurves(const Primärenergi& set, double floorArea, PlantCurveClimate climate);

    PlantCurveOptions options;

    // "Complete temperature range": the range boxes' degrees from the
    // climate's 24-hour class limits (damped or outdoor).
    std::pair<double, double> CompleteRange() const;
    // Outdoor range width over damped range width (1 without a damped range).
    double RangeRatio() const;
    // The largest sum over the units of the chosen quantity, part of the day
    // and use over the damped classes, kW; for the unit "temperature".
    double MaxPlantPower() const;
    // "heat ratio" forces "kWh/kWh" and no bars; false: the unit list and
    // the bar option are greyed.
    bool UnitChoiceEnabled() const { return options.quantity != 3; }

    // A unit's power at class t, kW (0 outside -100..100), and in the display unit.
    double Power(int u, int t) const;
    double Value(int u, int t) const;
    double Convert(double kW) const;
    // "power need" and "heat ratio" show each unit's own value.
    bool Stacked() const;
    // Where unit u's bar starts: the top of the stack below it (0 unstacked).
    double Base(int u, int t) const;
    // The top of unit u's curve or bar at class t before the lift, in the
    // display unit: its own power, with the units before it below it unless
    // the quantity is "power need" or "heat ratio", converted as one sum.
    // Solar-cell units add nothing, so a solar-cell unit's stacked curve
    // follows the stack below it.
    double Top(int u, int t) const;
    bool IsSolarCell(int u) const;
    int Units() const;

    // `DrawCurve` on a surface; applies the heat-ratio rule to `options`.
    PlantCurveFrame Draw(DrawingSurface& s);
    // The readout at (x, y) in drawing coordinates, over a drawn picture,
    // with the options' decimal sign.
    void DrawReadout(DrawingSurface& s, double x, double y) const;
    // The display unit's text in the options' words.
    std::string UnitText() const;
    const PlantCurveFrame& frame() const { return frame_; }

private:
    double FMTemp(int t) const { return t * RangeRatio(); }

    const Primärenergi& set_;
    double area_;
    PlantCurveClimate climate_;
    double maxPlant_ = 0;
    PlantCurveFrame frame_;
};

}  // namespace kd7
