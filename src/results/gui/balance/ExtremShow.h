#pragma once
// The extreme-value windows over `ExtremeValuePresenter`: "Extrem_Show" and
// its variant "ExtremTab", which adds the bar chart of the hours above each
// indoor temperature from 20 to 30 °C, its read-out and, for a project split
// into workday and weekend, the choice of the day type. Both only read the
// last run's results.
#include "output/ExtremeValuePresenter.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class ExtremShow;
}

namespace kd7 {

class ExtremeBars;

struct ExtremShowServices {
    ExtremeValuePresenter::Text text;
    // Shows a help text in the information box.
    std::function<void(const std::string&)> help;
};

class ExtremShow : public QDialog {
    Q_OBJECT
public:
    // variant: the bar-chart window "ExtremTab".
    ExtremShow(ExtremeStatistics stats, ProgramSettings& settings, bool solarAvailable, ExtremShowServices services,
               bool variant, QWidget* parent = nullptr);
    ~ExtremShow() override;

    const ExtremeValuePresenter& presenter() const { return presenter_; }
    // The variant opened by "Visa ny variant", while it is open.
    ExtremShow* variant() const { return variant_; }
    ExtremeBars* bars() const { return bars_; }
    // The read-out of the chart at x (T - 20) and y (hours).
    void readOut(double x, double y);
    std::string valueText(int i) const;

private:
    void showAll();
    void chooseDayType(int d);

    ExtremeValuePresenter presenter_;
    ExtremShowServices s_;
    bool isVariant_;
    bool filling_ = false;
    std::unique_ptr<Ui::ExtremShow> ui_;
    ExtremeBars* bars_ = nullptr;
    QPointer<ExtremShow> variant_;
    ProgramSettings& settings_;
    bool solar_;
};

// The bar chart: stacked night (grey) and day (light grey) hours per 0.1 °C.
class ExtremeBars : public QWidget {
    Q_OBJECT
public:
    ExtremeBars(const ExtremeValuePresenter& presenter, std::string dayTypeText, QWidget* parent = nullptr);
    void setDayTypeText(std::string t) { dayTypeText_ = std::move(t); update(); }
    ChartScale scale() const;
    // Widget position to chart coordinates (x = T - 20, y = hours).
    QPointF toChart(QPointF widget) const;

signals:
    void pointed(double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QRectF plot() const;
    const ExtremeValuePresenter& p_;
    std::string dayTypeText_;
};

}  // namespace kd7
