#pragma once
// The hourly radiation view as a window of its own: it draws from its own
// copy of the standard year, so a project replaced or a climate read anew
// while it is open leaves it showing the year it opened with.
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "climate/sun/SvebyHourRadiation.h"
#include "climate/gui/sun/Hour_Radiation_Form.h"

#include <QDialog>

namespace kd7 {

// The year as the view reads it. The month's class limits (kind 0, hour 0,
// class -100 and 100) are the year's own limits of the days' mean classes:
// the year's Radiation of kind 0 is the sum of direct and diffuse, which
// would leave the view a range of one class around 0 °C.
class YearHourRadiation final : public HourRadiationSource {
public:
    explicit YearHourRadiation(const SVEBY16_ClimateClass& year) : year_(year), hours_(year) {}
    float Radiation(int kind, int month, int hour, int tempClass) const override {
        if (kind == 0 && hour == 0 && (tempClass == -100 || tempClass == 100))
            return year_.DailyMeanClassLimit(month, tempClass == 100);
        return hours_.Radiation(kind, month, hour, tempClass);
    }
    float Rad_Simplified_HR(int kind, int month, int hour, int tempClass) const override {
        return hours_.Rad_Simplified_HR(kind, month, hour, tempClass);
    }
    std::string Radiation_FindIndex(int tempClass) const override { return hours_.Radiation_FindIndex(tempClass); }
    float Radiation_Clean(int kind, int month, int hour, int day) const override {
        return hours_.Radiation_Clean(kind, month, hour, day);
    }
    float Rad_Simplified_Clean_HR(int kind, int month, int hour, int day) const override {
        return hours_.Rad_Simplified_Clean_HR(kind, month, hour, day);
    }
    float Part(int dayPart, int heaviness, int tempClass) const override {
        return hours_.Part(dayPart, heaviness, tempClass);
    }

private:
    const SVEBY16_ClimateClass& year_;
    SvebyHourRadiation hours_;
};

class HourRadiationWindow : public QDialog {
    Q_OBJECT
public:
    HourRadiationWindow(const SVEBY16_ClimateClass& year, char decimalSign, QWidget* parent = nullptr,
                        const Texts& texts = {});
    ~HourRadiationWindow() override;

    Hour_Radiation_Form* form() const { return form_; }

private:
    SVEBY16_ClimateClass year_;
    YearHourRadiation source_{year_};
    Hour_Radiation_Form* form_ = nullptr;
};

}  // namespace kd7
