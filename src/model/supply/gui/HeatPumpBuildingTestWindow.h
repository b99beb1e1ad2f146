#pragma once
// The heat-pump test on the building ("Test på byggnad"): a thin window over
// HeatPumpBuildingTest that shows the heat pump's largest heat output and its
// COP per part at five outdoor temperatures. Layout HeatPumpBuildingTestWindow.ui.
#include "model/supply/gui/HeatPumpBuildingTest.h"

#include <QDialog>

#include <memory>
#include <string>

namespace Ui {
class HeatPumpBuildingTestWindow;
}

namespace kd7 {

class HeatPumpBuildingTestWindow : public QDialog {
    Q_OBJECT
public:
    HeatPumpBuildingTestWindow(const PrimärEnergiUnits& unit, const std::string& decimalSign,
                               QWidget* parent = nullptr);
    ~HeatPumpBuildingTestWindow() override;

    const HeatPumpBuildingTest& test() const { return test_; }

private:
    std::unique_ptr<Ui::HeatPumpBuildingTestWindow> ui_;
    HeatPumpBuildingTest test_;
};

}  // namespace kd7
