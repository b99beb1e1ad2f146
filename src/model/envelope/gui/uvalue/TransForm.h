#pragma once
// "Beräkna transmission": the yearly transmission loss per m² of floor area
// by group, thin over `TransmissionLoss`. The energy-distribution view
// opens it without waiting; every change of a field, the check box and
// "Beräkna" recalculate the view. It has no OK: it changes nothing.
#include "base/Texts.h"
#include "model/envelope/gui/uvalue/TransmissionLoss.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TransForm;
}

class QLabel;

namespace kd7 {

class TransForm : public QDialog {
    Q_OBJECT
public:
    // `text` gives the captions in the chosen language (the built-in Swedish without one).
    TransForm(std::function<const KD7module&()> project, char decimalSign, QWidget* parent = nullptr,
              const Texts& text = {});
    ~TransForm() override;

    TransmissionLoss& presenter() { return presenter_; }
    // The shown result of a group (TransmissionLoss::Group) or, for -1, the sum; row as TransmissionLoss::Row.
    QString shown(int group, int row) const;
    // Reads the fields, calculates and shows the results (`Calc_Click`).
    void calculate();

private:
    void showMode();
    QLabel* resultLabel(int group, int row) const;

    TransmissionLoss presenter_;
    std::unique_ptr<Ui::TransForm> form_;
    bool filling_ = false;
};

}  // namespace kd7
