#pragma once
// The sketch of the opening degree over the indoor temperature for one day
// part of the opening-degree window: axes with their captions, the low and
// high temperatures marked, and the curve the calculation takes. The
// window hands it the points as the user types; without points only the
// axes show.
#include <QWidget>

#include <utility>
#include <vector>

namespace kd7 {

class OpeningSketch : public QWidget {
    Q_OBJECT
public:
    struct Captions {
        QString title, xAxis, yAxis, low, high;
    };
    OpeningSketch(Captions captions, QWidget* parent = nullptr);

    void SetCurve(std::vector<std::pair<double, double>> points, double low, double high);
    const std::vector<std::pair<double, double>>& points() const { return points_; }
    QSize sizeHint() const override { return {260, 160}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Captions captions_;
    std::vector<std::pair<double, double>> points_;
    double low_ = 0, high_ = 0;
};

}  // namespace kd7
