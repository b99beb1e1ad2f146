#pragma once
// "Användarbaserat klimat": the synthetic-climate dialog over
// UserClimatePresenter. "Verkställ" makes the edited copy the project's
// climate and recalculates; "Lämna menyn" leaves the climate as it was.
// "hämta/spara klimatmönsterfil" read and save all four curves of the copy;
// "importera/exportera tempkurvor" the curves ticked in the panel they open
// (`ImpExpPic`), while which the period, diagram and lock frames are disabled.
#include "climate/gui/climatedata/UserClimatePresenter.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;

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

    // The curve panel of "importera" (true) or "exportera" (false) tempkurvor.
    void showCurvePanel(bool import);
    QFrame* curvePanel() const { return curvePanel_; }

private:
    void showMode(int mode);
    void buildCurvePanel();
    void closeCurvePanel();
    // All four curves, or the ones ticked in the panel, to or from a file.
    void fileAction(bool import, const PatternCurves& curves, const std::string& title);
    QString text(int n, const char* fallback) const;

    std::unique_ptr<Ui::UserClimate> ui_;
    UserClimatePresenter editor_;
    QFrame* curvePanel_ = nullptr;
    QLabel* curveTitle_ = nullptr;
    std::array<QCheckBox*, 4> curveChoice_{};
    bool importing_ = false;
};

}  // namespace kd7
