#pragma once
// The supply-air humidity window (`HumInAir`, "Fukthantering") from the main
// window's "Fukthantering". Thin over `HumInAirPresenter`; the chart shows the
// climate's hours by temperature (up) and moisture (across), the saturation
// curve, the coil line and the shown state; a click on it picks the state.
#include "model/ventilation/gui/calculators/HumInAirPresenter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class HumInAir;
}

namespace kd7 {

class HumInAirWindow : public QDialog {
    Q_OBJECT
public:
    HumInAirWindow(std::function<double(int t, int m)> hours, char decimalSign, QWidget* parent = nullptr,
                   Texts text = {});
    ~HumInAirWindow() override;
    const HumInAirPresenter& form() const { return form_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void calc();
    void draw();
    std::unique_ptr<Ui::HumInAir> ui_;
    HumInAirPresenter form_;
    std::function<double(int, int)> hours_;
    char decimalSign_;
    bool busy_ = false;
};

}  // namespace kd7
