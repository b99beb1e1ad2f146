#pragma once
// The hygienic-flow calculator's window (`HygFlowCalcForm`), modeless from
// the system editor's "Beräkna..." beside the hygiene flows. Thin over
// `HygFlowCalc`; "Lägg in flöden som hygirnflöden" hands the two winter
// flows to `transfer` and closes.
#include "model/ventilation/gui/calculators/HygFlowCalc.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class HygFlowCalcForm;
}

namespace kd7 {

class HygFlowCalcWindow : public QDialog {
    Q_OBJECT
public:
    using Transfer = std::function<void(const std::string& day, const std::string& night)>;
    HygFlowCalcWindow(const LoadState& loads, double floorArea, char decimalSign, Texts text, Transfer transfer,
                      QWidget* parent = nullptr);
    ~HygFlowCalcWindow() override;
    const HygFlowCalc& calc() const { return calc_; }

private:
    void showOption(int option);
    std::unique_ptr<Ui::HygFlowCalcForm> ui_;
    HygFlowCalc calc_;
    Transfer transfer_;
};

}  // namespace kd7
