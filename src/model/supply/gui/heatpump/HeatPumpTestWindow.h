#pragma once
// The heat-pump operation test window ("Test av värmepumpsdrift"): a thin
// window over HeatPumpOperationTest. The curves run in a worker on copies of
// the unit and the inputs (the unit's storage-tank simulation, which writes
// the dynamic cells and draws the day's curve as it goes); "Stoppa beräkning" ends the running curve and
// skips the rest, a second start during a run is refused and closing the
// window stops the run first. Layout HeatPumpTestWindow.ui.
#include "base/Texts.h"
#include "model/supply/gui/heatpump/HeatPumpOperationTest.h"

#include <QDialog>
#include <QString>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace Ui {
class HeatPumpTestWindow;
}
class QCheckBox;
class QChartView;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class HeatPumpTestWindow : public QDialog {
    Q_OBJECT
public:
    struct Services {
        kd7::Texts text;              // language texts by number
        std::function<void(const std::string&)> message;  // a message to the user
        // The colour dialog: the new colour, or nothing when cancelled.
        std::function<std::optional<std::uint32_t>(std::uint32_t current)> chooseColour;
    };
    HeatPumpTestWindow(const PrimärEnergiUnits& unit, std::optional<HeatPumpBuildingDemand> demand,
                       const std::string& decimalSign, Services services, QWidget* parent = nullptr);
    ~HeatPumpTestWindow() override;

    const HeatPumpOperationTest& test() const { return test_; }
    bool running() const { return busy_; }
    // The drawn curves: (hour, °C) per curve, as the graph shows them.
    const std::array<std::vector<std::pair<double, double>>, 6>& curves() const { return curves_; }
    // Starts a run as a click on the graph does; false when one goes on.
    bool startRun();
    void colourClicked(int k);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString word(int n, const char* builtIn) const;
    // The display kinds and the input boxes, built and wired.
    void buildDisplayAndInputs(Ui::HeatPumpTestWindow& u);
    void refresh();
    void drawFrame();
    void drawCurve(int k, const std::vector<std::pair<double, double>>& drawn);
    void after(bool wantsRun);
    void stopAndJoin();
    void finished(const std::shared_ptr<std::atomic<bool>>& run);

    std::unique_ptr<Ui::HeatPumpTestWindow> ui_;
    HeatPumpOperationTest test_;
    Services s_;
    std::array<QLineEdit*, HeatPumpOperationTest::kStaticCells> power_{};
    std::array<QLineEdit*, HeatPumpOperationTest::kDynamicCells> energy_{};
    std::array<QCheckBox*, 6> draw_{};
    std::array<QLabel*, 6> swatch_{};
    std::vector<QLabel*> radiatorHeaders_, ventilationHeaders_;
    std::array<QString, 2> radiatorHeader_;  // radiators alone, radiators with ventilation
    QChartView* graf_ = nullptr;
    std::array<std::vector<std::pair<double, double>>, 6> curves_{};
    bool filling_ = false;
    bool busy_ = false;
    std::shared_ptr<std::atomic<bool>> runningFlag_;
    std::thread worker_;
};

}  // namespace kd7
