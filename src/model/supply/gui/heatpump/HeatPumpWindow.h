#pragma once
// The heat-pump window ("VÄRMEPUMP"): a thin window over HeatPumpDataSheet.
// A stand-alone calculator: it reads nothing from the project, writes
// nothing back and keeps its data while it is open. Layout HeatPumpWindow.ui.
#include "base/Texts.h"
#include "model/supply/gui/heatpump/HeatPumpDataSheet.h"

#include <QDialog>

#include <array>
#include <memory>

namespace Ui {
class HeatPumpWindow;
}
class QCheckBox;
class QChartView;
class QLabel;
class QLineEdit;

namespace kd7 {

class HeatPumpWindow : public QDialog {
    Q_OBJECT
public:
    // `texts`: the language of its captions (empty: the built-in Swedish).
    explicit HeatPumpWindow(const std::string& decimalSign, QWidget* parent = nullptr, kd7::Texts texts = {});
    ~HeatPumpWindow() override;

    const HeatPumpDataSheet& sheet() const { return sheet_; }
    // What the chart shows now (the tests read the curves as data).
    const HeatPumpDataSheet::Chart& drawn() const { return drawn_; }

private:
    // The constructor's builders, in the order they create and wire the controls.
    void translateCaptions(Ui::HeatPumpWindow& u);
    void buildCopTable(Ui::HeatPumpWindow& u);
    void fillDataSets(Ui::HeatPumpWindow& u);
    void connectPointEditors(Ui::HeatPumpWindow& u);
    void buildModelList(Ui::HeatPumpWindow& u);
    void showPoints();
    void showPoint();
    void showTable();
    void draw();
    QString word(int n, const char* builtIn) const;

    std::unique_ptr<Ui::HeatPumpWindow> ui_;
    HeatPumpDataSheet sheet_;
    HeatPumpDataSheet::Chart drawn_;
    bool loaded_ = false;
    bool filling_ = false;  // the window writes its own controls: no handler acts
    std::array<QLineEdit*, HeatPumpDataSheet::kCols> brine_{};
    std::array<QLineEdit*, HeatPumpDataSheet::kRows> varm_{};
    std::array<QLineEdit*, HeatPumpDataSheet::kCols * HeatPumpDataSheet::kRows> data_{};
    std::array<QCheckBox*, 4> brainUse_{};
    std::array<QCheckBox*, 6> varmUse_{};
    std::array<QLabel*, HeatPumpDataSheet::kRows> colo_{};
    QChartView* chart_ = nullptr;
    kd7::Texts texts_;
};

}  // namespace kd7
