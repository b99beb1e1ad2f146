#pragma once
// "Solskydds Parametrar": the shading-device dialog over
// ShadingDevicePresenter. The construction editors open it modally on their
// editing copies; OK writes only those copies, Cancel nothing.
#include "climate/gui/sun/ShadingDevicePresenter.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace Ui {
class SolSkPar;
}

namespace kd7 {

class PictureBox;

class SolSkPar : public QDialog {
    Q_OBJECT
public:
    SolSkPar(ShadingDeviceCopies& copies, int facade, float breakLow, float breakHigh,
             ShadingDevicePresenter::Services services, QWidget* parent = nullptr);
    ~SolSkPar() override;

    ShadingDevicePresenter& editor() { return editor_; }
    QLineEdit* solv(int i) const { return solv_.at(i); }
    QLineEdit* ta(int i) const { return ta_.at(i); }
    QCheckBox* facade(int i) const { return facade_.at(i); }
    QRadioButton* stdSel(int group, int k) const { return std_.at(group).at(k); }
    PictureBox* graph2() const { return graph2_; }
    // The all-facades table: row 0..4, column 0 direct cold, 1 diffuse cold,
    // 2 lower limit, 3 upper limit, 4 direct warm, 5 diffuse warm.
    QLineEdit* tableCell(int row, int column) const { return cells_.at(row).at(column); }

    void accept() override;

private:
    void show_();
    void drawGraph();
    void buildTable();
    void fillTable();
    void drawGraph2(int row);

    std::unique_ptr<Ui::SolSkPar> ui_;
    ShadingDevicePresenter editor_;
    std::array<QLineEdit*, 4> solv_{};
    std::array<QLineEdit*, 6> ta_{};
    std::array<QCheckBox*, 5> facade_{};
    std::array<std::array<QRadioButton*, 6>, 5> std_{};
    std::array<std::array<QLineEdit*, 6>, 5> cells_{};
    PictureBox* graph2_ = nullptr;
    bool filling_ = false;
};

}  // namespace kd7
