#pragma once
// The simple wall editor window ("Vägg"), thin over `WallSimplePresenter`:
// one wall of the construction overview's wall list with its borrowing
// lists and the standard solar protections. The protections go into a copy
// of the draft's shading rows; OK writes the wall and its row into the
// draft (the overview's OK stores and recalculates), Cancel drops both.
// "Köldbryggor" opens the facade part's bridge list; its OK adds the
// bridges to a copy of the draft's U-value model on this wall's direction,
// which this window's OK hands to the draft.
#include "model/envelope/records/SolarProtectionTables.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/envelope/gui/facades/WallSimplePresenter.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class Wall_Simple;
}

class QComboBox;

namespace kd7 {

class ConstructionOverview;
class ThermalBridge_Wall_Form;
class WallBridgeList;

class Wall_Simple : public QDialog {
    Q_OBJECT
public:
    // wallIndex 1..4 of the draft's wall list.
    Wall_Simple(ConstructionOverview& overview, int wallIndex, QWidget* parent = nullptr);
    ~Wall_Simple() override;

    WallSimplePresenter& presenter() { return *presenter_; }
    const SolarProtectionTables& tables() const { return tables_; }
    void accept() override;
    // True after "Ändra till komplex vägg" closed the window: the wall is a
    // complex wall of one part with this window's area and U-value.
    bool turnedComplex() const { return turnedComplex_; }
    ThermalBridge_Wall_Form* bridgeList() const { return bridgeList_; }
    // The U-value model this window's OK hands on, when the bridge list added to it.
    const std::optional<UmClass>& bridgeModel() const { return bridgeModel_; }

private:
    void storeBridges(const WallBridgeList& list);
    void push();
    void pull();
    QComboBox* list(WallSimplePresenter::Group g) const;

    ConstructionOverview& overview_;
    int wallIndex_;
    float heavyBefore_;
    SolarProtectionTables tables_;
    std::unique_ptr<WallSimplePresenter> presenter_;
    std::unique_ptr<Ui::Wall_Simple> form_;
    std::optional<UmClass> bridgeModel_;
    ThermalBridge_Wall_Form* bridgeList_ = nullptr;
    bool turnedComplex_ = false;
};

}  // namespace kd7
