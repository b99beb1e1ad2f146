#pragma once
// "Obalanserat flöde": the unbalanced-flow calculator over UnbalancedFlows,
// opened from the system editor. It changes nothing in the project; OK
// closes it.
#include "base/Texts.h"

#include <QDialog>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kd7 {

class UnbalancedFlowsWindow : public QDialog {
    Q_OBJECT
public:
    UnbalancedFlowsWindow(kd7::Texts text, char decimalSign, QWidget* parent = nullptr);

private:
    void recalc();

    kd7::Texts text_;
    char sign_;
    QLineEdit *sf_, *ef_, *eff_;
    QComboBox* sort_;
    QLabel *unit_, *after_, *result_;
};

}  // namespace kd7
