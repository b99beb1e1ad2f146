#pragma once
// A map of sites as dots on a latitude/longitude frame with a one-degree
// grid (the outline pictures are not shipped). x is the east longitude, y
// the latitude; a click reports the point in map coordinates.
#include <QWidget>

#include <functional>
#include <vector>

namespace kd7 {

class SiteMap : public QWidget {
public:
    struct Dot {
        double x, y;
    };
    SiteMap(double left, double top, double right, double bottom, QWidget* parent = nullptr);
    void setDots(std::vector<Dot> dots, double radius);
    // The highlighted site (a larger yellow dot), or none.
    void setHighlight(const Dot* d, double radius);
    std::function<void(double x, double y)> clicked;
    std::function<void(double x, double y)> moved;
    // The widget point of a map point (tests click where a site lies).
    QPoint pointOf(double x, double y) const;
    QSize sizeHint() const override { return {260, 360}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QPointF mapPoint(const QPointF& p) const;
    double left_, top_, right_, bottom_;
    std::vector<Dot> dots_;
    double radius_ = 0.2;
    bool lit_ = false;
    Dot light_{0, 0};
    double lightRadius_ = 0.5;
};

}  // namespace kd7
