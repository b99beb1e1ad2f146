#pragma once
// "Användarbaserat klimat": the synthetic-climate dialog over
// UserClimateEditor. "Verkställ" makes the edited copy the project's
// climate and recalculates; "Lämna menyn" leaves the climate as it was.
#include "climate/gui/climatedata/UserClimateEditor.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UserClimate;
}

namespace kd7 {

class UserClimate : public QDialog {
    Q_OBJECT
public:
    UserClimate(ClimateTables& project, UserClimateEditor::Services services, QWidget* parent = nullptr);
    ~UserClimate() override;
    UserClimateEditor& editor() { return editor_; }
    void Rita_kurva();

private:
    void showMode(int mode);

    std::unique_ptr<Ui::UserClimate> ui_;
    UserClimateEditor editor_;
};

}  // namespace kd7
