/*
 * Estimates how warm a sunlit outer surface gets and how that adds up over a year. CalcSurfaceTemp
 * solves the heat balance of one hour by halving steps; CalcSurfaceTemp_Year runs it with and
 * without sun for the hours that qualify and sums the difference times the U-value.
 * CalcAverageWind_Year gives the mean wind of the hours with sun.
 */
#include "model/materials/CalcSheildTemp_Class.h"

#include <cmath>

namespace kd7 {
namespace {
// The yearly sums walk a year without a leap day.
constexpr int kYear = 2017;
}  // namespace

// The heat transfer depends on the temperature sought, so a trial value is moved until its last
// step is at most 0.01 K. With sun and 0 °C outdoors the trials run 200, then 100 or 300, and so
// on, down to a step of 100 / 2^14, about 0.006.
double CalcSheildTemp_Class::CalcSurfaceTemp(double radiation, double outdoorTemp, std::int16_t material,
                                             double indoorTemp, double uValue, double windSpeed,
                                             std::int16_t exposure) const {
    const FacadeMaterial_Class& m = Materials.Material(material);
    double qSun = (1 - m.SolarReflectance) * m.SolarAbsorptance * radiation;
    double ts;
    if (radiation >= 0) {
        ts = outdoorTemp + 200;
    } else {
        ts = outdoorTemp - 200;
        qSun = -qSun;
    }
    double step = 100;
    double previous = ts + 1;
    // Halving from 100 K, the search ends after 15 steps.
    while (std::fabs(previous - ts) > 0.01) {
        const double d = std::fabs(outdoorTemp - ts);
        const double v = d / 50 + windSpeed;
        const double qIn = uValue * (indoorTemp - ts);
        const double qFree = 2 * std::pow(d, 0.25);
        double hc;
        if (exposure == kWindward) {
            if (v >= 10) return outdoorTemp;
            hc = 5 + 4.5 * v - 0.14 * v * v;
        } else if (exposure == kLeeward) {
            if (v >= 8) return outdoorTemp;
            hc = 5 + 1.5 * v;
        } else {
            // Both formulas give about 26 at v = 5, so the balance has no jump where they meet.
            hc = v > 5 ? 7.41 * std::pow(v, 0.78) : (v / 2 + 1.5) * v + v / 5 + 5;
        }
        const double f = qFree + hc * d - qSun - qIn;
        previous = ts;
        ts = f > 0 ? ts - step : ts + step;
        step /= 2;
    }
    return ts;
}

int CalcSheildTemp_Class::DaysInMonth(int month, int year) {
    if (month == 2) return year % 4 == 0 ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

double CalcSheildTemp_Class::CalcSurfaceTemp_Year(const FacadeHourClimate& climate, std::int16_t material,
                                                  double indoorTemp, double uValue, std::int16_t exposure) const {
    double sum = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysInMonth(month, kYear); ++day)
            for (int hour = 0; hour <= 23; ++hour) {
                const double t = climate.TempTenths(month, day, hour) / 10.0;
                // Radiation takes the hour before the day, unlike TempTenths and WindSpeed. The
                // cast makes the addition run in double.
                const double r = static_cast<double>(climate.Radiation(2, month, hour, day)) +
                                 climate.Radiation(1, month, hour, day);
                if (!(r > 0 && uValue > 0 && t < 17)) continue;
                const double w = climate.WindSpeed(month, day, hour);
                const double sunlit = CalcSurfaceTemp(r, t, material, indoorTemp, uValue, w, exposure);
                // The same hour without sun, so that the sum holds the sun's share alone.
                const double shaded = CalcSurfaceTemp(0, t, material, indoorTemp, uValue, w, exposure);
                sum += (sunlit - shaded) * uValue;
            }
    return sum;
}

double CalcSheildTemp_Class::CalcAverageWind_Year(const FacadeHourClimate& climate) const {
    double sum = 0;
    int count = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= DaysInMonth(month, kYear); ++day)
            for (int hour = 0; hour <= 23; ++hour) {
                const double r = static_cast<double>(climate.Radiation(2, month, hour, day)) +
                                 climate.Radiation(1, month, hour, day);
                // Sun is the sole condition here; the yearly sum above also asks for a temperature
                // below 17.
                if (r > 0) {
                    sum += climate.WindSpeed(month, day, hour);
                    ++count;
                }
            }
    // The mean of the sunlit hours; none gives 0.
    return count > 0 ? sum / count : 0.0;
}

}  // namespace kd7
