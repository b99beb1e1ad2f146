#pragma once
// "Obalanserat flöde", the newer calculator (`UnbalFlows_2`): besides the
// two flows, their unit and the balanced efficiency it takes the flow the
// exchanger is sized for and the largest efficiency rise, and hands the
// calculation to its own UnbalanceFlow_Class (a copy of the one it is given).
// It changes nothing in the project; OK closes it. Reached from the
// developer window.
#include "base/NumericInput.h"
#include "model/ventilation/UnbalanceFlow_Class.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kd7 {

class UnbalancedFlows2Window : public QDialog, private UnbalFlowForm {
    Q_OBJECT
public:
    UnbalancedFlows2Window(const UnbalanceFlow_Class& shared, const NumericInputContext& numbers,
                           QWidget* parent = nullptr);
    // The dialog's own calculator (its last result).
    const UnbalanceFlow_Class& calculator() const { return calc_; }

private:
    void recalc();
    // UnbalFlowForm over the boxes.
    std::string Name() const override { return "UnbalFlows_2"; }
    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string& text) override;
    bool Option(int index) const override;
    void SetOption(int index, bool value) override;
    int ListCount() const override;
    int ListIndex() const override;
    void SetListIndex(int index) override;
    QLineEdit* box(std::string_view control) const;
    std::string lang(int n) const;

    UnbalanceFlow_Class calc_;
    NumericInputContext numbers_;
    bool filling_ = true;
    QLineEdit *sf_, *ef_, *eff_, *maxRise_;
    std::array<QRadioButton*, 2> sized_{};
    QComboBox* sort_;
    QLabel *unit_, *after_, *result_;
};

}  // namespace kd7
