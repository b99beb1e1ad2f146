#pragma once
// The canvas of a window's diagram: the window paints it (the fan-power
// panel and the two SFP editors).
#include <QWidget>

#include <functional>
#include <utility>

namespace kd7 {

class PaintedPlot : public QWidget {
public:
    PaintedPlot(std::function<void(QWidget&)> paint, QSize minimum, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)) {
        setMinimumSize(minimum);
    }

protected:
    void paintEvent(QPaintEvent*) override { paint_(*this); }

private:
    std::function<void(QWidget&)> paint_;
};

}  // namespace kd7
