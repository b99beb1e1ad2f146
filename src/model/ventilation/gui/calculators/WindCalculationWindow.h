#pragma once
// The pressure-test window (`WindCalculation_II`, "Vind"), modeless from the
// main window's "Provtryckning". Thin over `PressureTestDialog`: every change
// of a box recomputes the results; "Lägg in dessa data i byggnaden" stores
// the rates in the building, recalculates and closes; "Avbryt" remembers the
// inputs with the project and closes; the title bar closes without either.
#include "editors/EditorCommit.h"
#include "model/ventilation/gui/calculators/PressureTestDialog.h"

#include <QDialog>

#include <memory>

namespace Ui {
class WindCalculation_II;
}

namespace kd7 {

class WindCalculationWindow : public QDialog {
    Q_OBJECT
public:
    WindCalculationWindow(BuildingInput& b, VentilationState& v, PressureTestDialog::Services s,
                          EditorCommitHooks hooks, QWidget* parent = nullptr);
    ~WindCalculationWindow() override;
    const PressureTestDialog& dialog() const { return dialog_; }

private:
    void pull();
    void push();
    void changed();
    void store();
    void remember();

    std::unique_ptr<Ui::WindCalculation_II> ui_;
    BuildingInput& building_;
    VentilationState& ventilation_;
    PressureTestDialog::Services services_;
    PressureTestDialog dialog_;
    EditorCommitHooks hooks_;
    bool pushing_ = false;
};

}  // namespace kd7
