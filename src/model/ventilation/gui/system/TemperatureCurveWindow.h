#pragma once
// The temperature-curve panel of the system editor, a thin window over
// TemperatureCurve: every typed point goes into the editor's curve state at
// once; OK only closes (the system editor's OK or Cancel decides whether
// the points reach the copy). Layout: TemperatureCurveWindow.ui.
#include "model/ventilation/gui/system/TemperatureCurve.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TemperatureCurveWindow;
}

namespace kd7 {

class TemperatureCurveWindow : public QDialog {
    Q_OBJECT
public:
    // `curve` is open in the mode to show.
    explicit TemperatureCurveWindow(TemperatureCurve& curve, QWidget* parent = nullptr);
    ~TemperatureCurveWindow() override;

private:
    void showBoxes();

    TemperatureCurve& curve_;
    std::unique_ptr<Ui::TemperatureCurveWindow> ui_;
};

}  // namespace kd7
