#pragma once
// The storey editor window ("Våningsplan"), thin over `FloorPresenter`,
// offered on the construction overview's areas panel. OK sets the
// overview's storey fields and total floor area; Cancel drops what was
// typed. The mouse over its background or frames closes the help text.
#include "model/envelope/gui/constructions/RoofPresenter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Kon_floor;
}

namespace kd7 {

class Kon_floor : public QDialog {
    Q_OBJECT
public:
    explicit Kon_floor(ConstructionOverview& overview, QWidget* parent = nullptr);
    ~Kon_floor() override;

    FloorPresenter& presenter() { return *presenter_; }
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ConstructionOverview& overview_;
    std::unique_ptr<FloorPresenter> presenter_;
    std::unique_ptr<Ui::Kon_floor> form_;
};

}  // namespace kd7
