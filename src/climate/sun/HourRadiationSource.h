#pragma once
// What the hourly radiation view reads of the standard-year climate: the
// radiation by month, hour and outdoor-temperature class (kind 0 total or
// the class limits, 1 direct, 2 diffuse), measured or simplified, the days
// of a class, one day's hours, and the share of the year's hours in a
// class. The standard-year climate object offers these; a thin adapter
// hands it to the view.
#include <string>

namespace kd7 {

class HourRadiationSource {
public:
    virtual ~HourRadiationSource() = default;
    // With hour 0, class -100 gives the month's lowest class, 100 its highest.
    virtual float Radiation(int kind, int month, int hour, int tempClass) const = 0;
    virtual float Rad_Simplified_HR(int kind, int month, int hour, int tempClass) const = 0;
    // ";" month "-" day for each day of the class.
    virtual std::string Radiation_FindIndex(int tempClass) const = 0;
    virtual float Radiation_Clean(int kind, int month, int hour, int day) const = 0;
    virtual float Rad_Simplified_Clean_HR(int kind, int month, int hour, int day) const = 0;
    virtual float Part(int dayPart, int heaviness, int tempClass) const = 0;
};

}  // namespace kd7
