#pragma once
// The fan schedule of the climate-control system as its editor shows it
// beside its name: the day drawn in fan states ("Shedule"), with the mean
// flow of the day part and of the night part ("mflow_0", "mflow_1").
#include "base/Texts.h"
#include "settings/schedules/Shema.h"

#include <QWidget>

class QLabel;

namespace kd7 {

class PictureBox;

class FanSchedulePicture : public QWidget {
    Q_OBJECT
public:
    FanSchedulePicture(kd7::Texts text, char decimalSign, QWidget* parent = nullptr);
    // Shows `schedule` (a fan schedule), or hides itself when there is none.
    void Show(const Shema* schedule);
    PictureBox* picture() const { return picture_; }

private:
    kd7::Texts text_;
    char decimalSign_;
    PictureBox* picture_ = nullptr;
    QLabel* day_ = nullptr;
    QLabel* night_ = nullptr;
};

}  // namespace kd7
