#pragma once
// The facade wall editor window ("Fasader"), thin over `FacadeWallPresenter`:
// wall area, heaviness and U-value of the four facades. OK stores into the
// construction overview's draft and closes; Cancel drops what was typed.
#include "model/envelope/gui/facades/FacadeWallPresenter.h"

#include <QDialog>

#include <memory>

namespace Ui {
class Kon_wall;
}

namespace kd7 {

class FacadeRowBox;
class UmItegated;
struct UValueRoute;
struct FacadeUChoice;

class Kon_wall : public QDialog {
    Q_OBJECT
public:
    Kon_wall(ConstructionOverview& overview, bool checkChange, QWidget* parent = nullptr);
    ~Kon_wall() override;

    FacadeWallPresenter& presenter() { return *presenter_; }
    FacadeRowBox* row(int i) const;
    void accept() override;
    // The U-value calculator's result into the U-value row: the facades the
    // route names take `shown`, the row takes the route's mode.
    void takeUValue(const std::string& shown, const UValueRoute& route);
    // The U-value row's mode and the field of it the user was last in: the
    // facades a calculator opened over this editor ticks.
    FacadeUChoice uValueChoice() const;

private:
    void refresh();
    UmItegated* openBridges();

    ConstructionOverview& overview_;
    std::unique_ptr<FacadeWallPresenter> presenter_;
    std::unique_ptr<Ui::Kon_wall> form_;
};

}  // namespace kd7
