#pragma once
// The building type and climate zone window ("Byggnad"), opened from the
// main window's menu. Thin over `BuildingTypeEditor`.
#include "model/loads/gui/BuildingTypeEditor.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kd7 {

class Byggnad : public QDialog {
    Q_OBJECT
public:
    Byggnad(LoadState& loads, RegulationInput& regulation, BuildingTypeEditor::Services services,
            QWidget* parent = nullptr);

    void ok_Click();

private:
    void typeStep();

    BuildingTypeEditor editor_;
    QComboBox* type_ = nullptr;
    QComboBox* zone_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLabel* countLabel_ = nullptr;
};

}  // namespace kd7
