#pragma once
// The heat-pump test on the building ("Test på byggnad"): a thin window over
// HeatPumpBuildingTest that shows the heat pump's largest heat output and its
// COP per part at five outdoor temperatures beside the building's demand, and
// the year table. "Test" held down shows the unit's description. Layout
// HeatPumpBuildingTestWindow.ui.
#include "base/Texts.h"
#include "model/supply/gui/heatpump/HeatPumpBuildingTest.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class HeatPumpBuildingTestWindow;
}
class QTimer;

namespace kd7 {

class HeatPumpBuildingTestWindow : public QDialog {
    Q_OBJECT
public:
    // Without `demand` (no calculation yet) the demand and year tables say so.
    HeatPumpBuildingTestWindow(const PrimärEnergiUnits& unit, const std::string& decimalSign,
                               QWidget* parent = nullptr, const HeatPumpBuildingDemand* demand = nullptr,
                               kd7::Texts text = {});
    ~HeatPumpBuildingTestWindow() override;

    const HeatPumpBuildingTest& test() const { return test_; }
    // The description's timer (the tests tick it by hand).
    void descriptionTick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The layout's captions and table headers in the window's language.
    void translate();

    std::unique_ptr<Ui::HeatPumpBuildingTestWindow> ui_;
    HeatPumpBuildingTest test_;
    PrimärEnergiUnits unit_;
    kd7::Texts text_;
    std::string sign_;  // the program's decimal sign
    DescriptionHold hold_;
    QTimer* timer_ = nullptr;
};

}  // namespace kd7
