#pragma once
// The return-air window `Calc_ReturnAir` ("Återluft"): a thin window over
// ReturnAirDialog, laid out in code, with the schematic of the flows drawn
// from what the presenter shows. OK hands the edited object and its
// efficiency to `deliver`; "Avbryt" hands nothing on.
#include "model/ventilation/gui/airing/ReturnAirDialog.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kd7 {

class ReturnAirWindow : public QDialog {
    Q_OBJECT
public:
    // Returns false when the efficiency had nowhere to go; the window then
    // stays open.
    using Deliver = std::function<bool(const RetAir_Class&, double efficiency)>;
    // Its figures carry the program's `decimalSign`.
    ReturnAirWindow(const RetAir_Class& stored, Deliver deliver, QWidget* parent = nullptr, Texts text = {},
                    char decimalSign = '.');

    ReturnAirDialog& dialog() { return dialog_; }

private:
    void show_();

    ReturnAirDialog dialog_;
    Deliver deliver_;
    Texts text_;
    QLineEdit *ext_, *extTemp_, *re_, *inlet_, *inletTemp_, *sup_, *supTemp_, *eff2_, *eff3_;
    QCheckBox *use2_, *use3_;
    QComboBox* sort_;
    QLabel* result_;
    QWidget* diagram_;
};

}  // namespace kd7
