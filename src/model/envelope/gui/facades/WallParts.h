#pragma once
// The wall-parts window ("Väggdelar") over the construction overview's
// draft, thin over `WallPartsPresenter`: one complex wall of the wall list
// as parts with name, area and U-value, their sum and mean, commands to
// add, remove and change parts and "Ändra till enkel vägg". OK writes the
// wall into the draft (its facade takes the sum and the mean; the
// overview's OK stores and recalculates); Cancel drops the copy.
#include "model/envelope/gui/facades/WallPartsPresenter.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kd7 {

class ConstructionOverview;

class WallParts : public QDialog {
    Q_OBJECT
public:
    // wallIndex 1..4 of the draft's wall list.
    WallParts(ConstructionOverview& overview, int wallIndex, QWidget* parent = nullptr);
    ~WallParts() override;

    int WallIndex() const { return wallIndex_; }
    WallPartsPresenter& presenter() { return presenter_; }
    // True after "Ändra till enkel vägg" closed the window.
    bool turnedSimple() const { return turnedSimple_; }
    void accept() override;

private:
    void fill();
    void showTotals();
    void showPart();
    // The part's boxes into the part being edited; a box that is no number
    // is told and keeps the window (false).
    bool applyBoxes();
    bool changePart();

    ConstructionOverview& overview_;
    int wallIndex_;
    WallPartsPresenter presenter_;
    bool turnedSimple_ = false;
    QLineEdit* name_;
    QLabel* count_;
    QListWidget* list_;
    QLineEdit* partName_;
    QLineEdit* partArea_;
    QLineEdit* partU_;
    QLabel* sumArea_;
    QLabel* meanU_;
};

}  // namespace kd7
