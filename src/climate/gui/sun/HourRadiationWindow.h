#pragma once
// The hourly radiation view as a window of its own: it draws from its own
// copy of the standard year, so a project replaced or a climate read anew
// while it is open leaves it showing the year it opened with.
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "climate/sun/SvebyHourRadiation.h"
#include "climate/gui/sun/Hour_Radiation_Form.h"

#include <QDialog>

namespace kd7 {

class HourRadiationWindow : public QDialog {
    Q_OBJECT
public:
    HourRadiationWindow(const SVEBY16_ClimateClass& year, char decimalSign, QWidget* parent = nullptr,
                        const Texts& texts = {});
    ~HourRadiationWindow() override;

    Hour_Radiation_Form* form() const { return form_; }

private:
    SVEBY16_ClimateClass year_;
    SvebyHourRadiation source_{year_};
    Hour_Radiation_Form* form_ = nullptr;
};

}  // namespace kd7
