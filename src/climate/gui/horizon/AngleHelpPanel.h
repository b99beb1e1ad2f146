#pragma once
// The angle help panel of the horizon windows ("AngleHelp"): the heights
// of the building and of an obstacle and their distance give the elevation
// angles seen from half the building, its top and the ground.
#include "base/NumericInput.h"

#include <QFrame>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class AngleHelpPanel;
}

namespace kd7 {

class AngleHelpPanel : public QFrame {
    Q_OBJECT
public:
    AngleHelpPanel(const NumericInputContext& numeric, QWidget* parent);
    ~AngleHelpPanel() override;
    // AngleHelp_Click: fills the three AngleText labels.
    void AngleHelp_Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const NumericInputContext& numeric_;
    std::unique_ptr<Ui::AngleHelpPanel> ui_;
    QLineEdit* building_;
    QLineEdit* obstacle_;
    QLineEdit* distance_;
    std::array<QLabel*, 3> angle_{};
};

}  // namespace kd7
