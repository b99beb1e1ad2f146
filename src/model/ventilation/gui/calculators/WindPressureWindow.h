#pragma once
// The wind-pressure calculator's window (`WindPressure`,
// "Vindtrycksberäkning"), modeless from the main window's
// "Vindtrycksberäkning". Thin over `WindPressurePresenter`; it stores nothing.
#include "model/ventilation/gui/calculators/WindPressurePresenter.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class WindPressure;
}

namespace kd7 {

class WindPressureWindow : public QDialog {
    Q_OBJECT
public:
    explicit WindPressureWindow(char decimalSign, QWidget* parent = nullptr, Texts text = {});
    ~WindPressureWindow() override;
    const WindPressurePresenter& form() const { return form_; }

private:
    QLineEdit* box(int i) const;
    void calc();
    void push();
    void draw();

    std::unique_ptr<Ui::WindPressure> ui_;
    WindPressurePresenter form_;
    // Keeps the window's own writes to the boxes from starting a calculation.
    bool ready_ = false;
};

}  // namespace kd7
