#pragma once
// The roof editor window ("Tak"), thin over `RoofPresenter`. OK stores into
// the construction overview's draft and closes; Cancel drops what was typed.
// The mouse over its background or frames closes the help text window.
#include "model/envelope/gui/constructions/RoofPresenter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Kon_roof;
}

class QLineEdit;

namespace kd7 {

class UmItegated;

class Kon_roof : public QDialog {
    Q_OBJECT
public:
    explicit Kon_roof(ConstructionOverview& overview, QWidget* parent = nullptr);
    ~Kon_roof() override;

    RoofPresenter& presenter() { return *presenter_; }
    QLineEdit* rvarde(int i) const;
    void accept() override;
    // The U-value calculator's result into the U-value field, as typed.
    void takeUValue(const std::string& shown);
    // The input help's roof-window value, as typed: `u` the U-value (box 6),
    // else the solar factor (box 5). OK stores it with the rest.
    void takeWindowValue(bool u, const std::string& shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void refresh();
    void takeValue(int i, const std::string& shown);
    UmItegated* openBridges();

    ConstructionOverview& overview_;
    std::unique_ptr<RoofPresenter> presenter_;
    std::unique_ptr<Ui::Kon_roof> form_;
};

}  // namespace kd7
