#pragma once
// The average air-flow window ("Medelflöde"): shows the ventilation's
// average flows of the last run for the kind of average chosen in its list.
// It changes nothing.
#include "base/Texts.h"
#include "model/ventilation/gui/views/AverageFlowTable.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AverageFlow;
}

namespace kd7 {

class AverageFlowWindow : public QDialog {
    Q_OBJECT
public:
    // The list of kinds in the language of `text` (the built-in Swedish without one).
    AverageFlowWindow(const AverageFlowTable& table, char decimalSign, QWidget* parent = nullptr, const Texts& text = {});
    ~AverageFlowWindow() override;
    // Fills the nine values from the row of list position `kind`.
    void Fill(int kind);

private:
    std::unique_ptr<Ui::AverageFlow> ui_;
    const AverageFlowTable& table_;
    char decimalSign_;
};

}  // namespace kd7
