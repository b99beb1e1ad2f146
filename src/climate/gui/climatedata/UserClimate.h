#pragma once
// "Användarbaserat klimat": the synthetic-climate dialog over
// UserClimatePresenter. "Verkställ" makes the edited copy the project's
// climate and recalculates; "Lämna menyn" leaves the climate as it was.
#include "climate/gui/climatedata/UserClimatePresenter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class UserClimate;
}

namespace kd7 {

class UserClimate : public QDialog {
    Q_OBJECT
public:
    UserClimate(ClimateTables& project, UserClimatePresenter::Services services, QWidget* parent = nullptr);
    ~UserClimate() override;
    UserClimatePresenter& editor() { return editor_; }
    void Rita_kurva();

private:
    void showMode(int mode);

    std::unique_ptr<Ui::UserClimate> ui_;
    UserClimatePresenter editor_;
};

}  // namespace kd7
