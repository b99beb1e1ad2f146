#pragma once
// The drawn parts of the plant status window: bar columns against their
// scale frames and the weather picture of the operating point. They only
// paint what `output/PlantStatus` computed.
#include "output/PlantStatus.h"

#include <QWidget>

#include <vector>

namespace kd7 {

class PlantBars : public QWidget {
    Q_OBJECT
public:
    explicit PlantBars(QWidget* parent = nullptr) : QWidget(parent) {}
    void setColumns(std::vector<BarColumn> columns);
    const std::vector<BarColumn>& columns() const { return columns_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<BarColumn> columns_;
};

// Ten pictures from bright sun (0) to falling snow (9).
class WeatherPicture : public QWidget {
    Q_OBJECT
public:
    explicit WeatherPicture(QWidget* parent = nullptr) : QWidget(parent) {}
    void setPicture(int k);
    int picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int picture_ = 0;
};

}  // namespace kd7
