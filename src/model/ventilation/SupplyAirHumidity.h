#pragma once
// What a cooling coil does to the supply air's moisture over the climate
// year: from the hours of each outdoor state (temperature 1 °C classes,
// moisture 1 g/kg classes) the ratio by which the total coil load exceeds
// its sensible part, and for one shown state its enthalpy, the moisture and
// enthalpy after the coil and the share of the coil's largest load it needs.
#include <functional>
#include <optional>

namespace kd7 {

// Enthalpy of moist air, kJ/kg dry air; t in °C, g in g/kg.
double MoistAirEnthalpy(double t, double g);
// Saturation pressure over water, hPa: 6.1 · 10^(7.45 T / (T + 235)).
double SaturationPressure(double t);
// Moisture content of saturated air at 1013 hPa, g/kg.
double SaturationMoisture(double t);

struct SupplyAirHumidityInput {
    double returnAir = 0;   // %; counts as 0..100
    double coolantIn = 0;   // °C
    double coolantOut = 0;  // °C
    double supplyTemp = 0;  // °C
    double lookTemp = 0;    // °C of the shown state
    double lookMoisture = 0;  // g/kg of the shown state
    // Hours of the climate year in temperature class t (-50..50) and moisture class m (0..100).
    std::function<double(int t, int m)> hours;
};

struct SupplyAirHumidityResult {
    std::optional<double> ratio;  // none when no hour takes part
    double enthalpy = 0;      // of the shown state
    double finalMoisture = 0;  // g/kg after the coil, at the supply temperature
    double finalEnthalpy = 0;
    double hoursAt = 0;       // hours of the shown state
    double hoursWorse = 0;    // hours of it or warmer and moister
    double share = 0;         // of the largest coil load, 0..1
};

// Nothing when the shown state lies outside the climate's tables.
std::optional<SupplyAirHumidityResult> SupplyAirHumidity(const SupplyAirHumidityInput& in);

}  // namespace kd7
