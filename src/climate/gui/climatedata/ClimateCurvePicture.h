#pragma once
// `Kurva`: the day part's and the night part's cumulative share of hours
// against the outdoor temperature (per cent of the part's hours at or below
// a temperature), with the axes fixed at -60 and 40 degrees C.
#include "climate/ClimateTables.h"

#include <QWidget>

namespace kd7 {

class ClimateCurvePicture : public QWidget {
    Q_OBJECT
public:
    explicit ClimateCurvePicture(QWidget* parent = nullptr) : QWidget(parent) {}
    // Variant 1 of the table is drawn; a null table draws the axes only.
    void Show(const ClassHoursTable* hours);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const ClassHoursTable* hours_ = nullptr;
};

}  // namespace kd7
