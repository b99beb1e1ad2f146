#pragma once
// The specific-fan-power panel over the system editor (`SFPSpec`): the SFP
// at full flow (a second view of the editor's box), the lowest fan power in
// operation, the exponent and its types, the part-load values and the
// power-against-flow diagram, all from FanPowerPanel. Its OK leaves it open;
// Cancel hides it. It writes only the editor's SFP box.
#include "base/Texts.h"
#include "model/ventilation/gui/system/FanPowerPanel.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QLabel;
class QRadioButton;

namespace kd7 {

class FanPowerPanelWindow : public QDialog {
    Q_OBJECT
public:
    // `sfpBox` is the editor's SFP box; qmax the full flow in l/s m².
    FanPowerPanelWindow(QLineEdit& sfpBox, FanPowerPanelValues values, double qmax, char decimalSign,
                        QWidget* parent = nullptr, const kd7::Texts& text = {});
    const FanPowerPanelValues& values() const { return v_; }
    const FanPowerDiagram& diagram() const { return d_; }

private:
    void redraw();
    void paintDiagram(QWidget& w) const;

    QLineEdit& sfpBox_;
    FanPowerPanelValues v_;
    double qmax_;
    char sign_;
    FanPowerDiagram d_;
    QLineEdit* fantal2_ = nullptr;
    QLineEdit* sfp0_ = nullptr;
    QLineEdit* zero_ = nullptr;
    QLineEdit* exponent_ = nullptr;
    std::array<QRadioButton*, 4> types_{};
    std::array<QLabel*, 4> help_{};
    QWidget* plot_ = nullptr;
};

}  // namespace kd7
