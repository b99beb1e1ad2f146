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

class Kon_wall : public QDialog {
    Q_OBJECT
public:
    Kon_wall(ConstructionOverview& overview, bool checkChange, QWidget* parent = nullptr);
    ~Kon_wall() override;

    FacadeWallPresenter& presenter() { return *presenter_; }
    FacadeRowBox* row(int i) const;
    void accept() override;

private:
    void refresh();
    UmItegated* openBridges();

    ConstructionOverview& overview_;
    std::unique_ptr<FacadeWallPresenter> presenter_;
    std::unique_ptr<Ui::Kon_wall> form_;
};

}  // namespace kd7
