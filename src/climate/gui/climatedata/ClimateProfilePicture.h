#pragma once
// `VarakKurvs`: the shape of the month last edited in the own-climate
// window (the day part red, the night part cyan, as per cent of the largest
// class weight) on a light grey ground with a tick every degree.
#include "climate/ClimateProfile.h"

#include <QWidget>

namespace kd7 {

class ClimateProfilePicture : public QWidget {
    Q_OBJECT
public:
    explicit ClimateProfilePicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void Show(ClimateMonthProfile profile);
    const ClimateMonthProfile& profile() const { return profile_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ClimateMonthProfile profile_;
};

}  // namespace kd7
