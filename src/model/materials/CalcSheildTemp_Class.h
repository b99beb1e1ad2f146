#pragma once
// The outer surface temperature of a facade in sun and wind: the
// temperature at which the heat the surface gives to the outdoor air
// (free and forced convection, by its exposure to the wind) balances the
// absorbed sunshine and the heat conducted from inside; and, hour by hour
// over a standard year, how much the sunshine on the facade reduces the
// heat flow through it in the heating season.
#include "model/materials/FacadeMaterials_Class.h"

#include <cstdint>

namespace kd7 {

// The hours of a standard year as the calculation reads them.
class FacadeHourClimate {
public:
    virtual ~FacadeHourClimate() = default;
    // Outdoor temperature in tenths of a degree.
    virtual float TempTenths(int month, int day, int hour) const = 0;
    // Solar radiation, kind 1 direct and 2 diffuse, W/m².
    virtual float Radiation(int kind, int month, int hour, int day) const = 0;
    virtual float WindSpeed(int month, int day, int hour) const = 0;
};

class CalcSheildTemp_Class {
public:
    // Exposure: 1 windward, 0 side, -1 leeward.
    static constexpr std::int16_t kWindward = 1, kSide = 0, kLeeward = -1;

    FacadeMaterials_Class Materials;

    // °C; `material` 1..20 of the library's base materials (RangeError outside).
    double CalcSurfaceTemp(double radiation, double outdoorTemp, std::int16_t material, double indoorTemp,
                           double uValue, double windSpeed, std::int16_t exposure) const;
    // Wh/m² over the year's 8760 hours: (sunlit − shaded surface temperature)
    // × U for the sunlit hours below 17 °C. Radiation, outdoor temperature
    // and wind come from the climate.
    double CalcSurfaceTemp_Year(const FacadeHourClimate& climate, std::int16_t material, double indoorTemp,
                                double uValue, std::int16_t exposure) const;
    // Mean wind speed of the sunlit hours, m/s.
    double CalcAverageWind_Year(const FacadeHourClimate& climate) const;

    static int DaysInMonth(int month, int year);
};

}  // namespace kd7
