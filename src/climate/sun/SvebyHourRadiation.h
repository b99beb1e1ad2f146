/*
 * Adapts a SVEBY16_ClimateClass to the HourRadiationSource interface: each override passes its
 * arguments on unchanged and in the same order, so every result is the year object's own.
 */
#pragma once
// The standard-year climate as the hourly radiation view reads it.
#include "climate/sun/HourRadiationSource.h"
#include "climate/standardyear/SVEBY16_ClimateClass.h"

namespace kd7 {

class SvebyHourRadiation final : public HourRadiationSource {
public:
    explicit SvebyHourRadiation(const SVEBY16_ClimateClass& year) : y_(year) {}
    float Radiation(int kind, int month, int hour, int tempClass) const override {
        return y_.Radiation(kind, month, hour, tempClass);
    }
    float Rad_Simplified_HR(int kind, int month, int hour, int tempClass) const override {
        return y_.Rad_Simplified_HR(kind, month, hour, tempClass);
    }
    std::string Radiation_FindIndex(int tempClass) const override { return y_.Radiation_FindIndex(tempClass); }
    float Radiation_Clean(int kind, int month, int hour, int day) const override {
        return y_.Radiation_Clean(kind, month, hour, day);
    }
    float Rad_Simplified_Clean_HR(int kind, int month, int hour, int day) const override {
        return y_.Rad_Simplified_Clean_HR(kind, month, hour, day);
    }
    float Part(int dayPart, int heaviness, int tempClass) const override { return y_.Part(dayPart, heaviness, tempClass); }

private:
    // Held by reference, not copied: the year object must outlive this view, and a change to it
    // shows in the next call. The reference also leaves the view without assignment.
    const SVEBY16_ClimateClass& y_;
};

}  // namespace kd7
