#pragma once
// The controlled-area grid ("Controlled area"): the adjoining building
// part's envelope per orientation and its limits, loads and flows per
// season and time of day. Thin over `ControlledAreaPresenter`.
#include "model/ventilation/gui/overview/ControlledAreaPresenter.h"

#include <QDialog>

#include <map>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace kd7 {

class PictureBox;

class ControlledArea : public QDialog {
    Q_OBJECT
public:
    ControlledArea(ExternalBuildingPart& part, ControlledAreaPresenter::Services services, QWidget* parent = nullptr);

    ControlledAreaPresenter& editor() { return editor_; }

private:
    // The window's groups, built in tab order.
    void buildEnvelope(QVBoxLayout* main);
    void buildPeriods(QVBoxLayout* main);
    void buildBottom(QVBoxLayout* main);
    void showAll();
    // The power diagram with its energy boxes, below the grids.
    QWidget* makeDiagram();

    ControlledAreaPresenter editor_;
    std::map<std::pair<std::string, int>, QLineEdit*> boxes_;
    std::array<QCheckBox*, 4> visil_{};
    QCheckBox* buildingTemp_ = nullptr;
    QCheckBox* flowTemp_ = nullptr;
    PictureBox* picture_ = nullptr;
    std::map<std::string, QLineEdit*> energies_;
};

}  // namespace kd7
