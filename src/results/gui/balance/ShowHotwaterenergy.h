#pragma once
// "Varmvatten": the hot-water energy grid. The cells, their texts, colours
// and visibility are those of `HotWaterGrid`; the window only shows them.
#include "output/HotWaterGrid.h"

#include <QDialog>

#include <array>

class QLabel;

namespace kd7 {

class ShowHotwaterenergy : public QDialog {
    Q_OBJECT
public:
    explicit ShowHotwaterenergy(QWidget* parent = nullptr);
    // The grid the caller fills; refresh() shows what it holds.
    HotWaterGrid& grid() { return grid_; }
    void setMessage(HotWaterGrid::Message m) { grid_ = HotWaterGrid(std::move(m)); }

public slots:
    void refresh();

private:
    HotWaterGrid grid_;
    std::array<std::array<QLabel*, HotWaterGrid::kColumns>, HotWaterGrid::kRows> cells_;
    std::array<QLabel*, HotWaterGrid::kRows> descrp_, sort_;
    std::array<QLabel*, HotWaterGrid::kHeads> head_;
    std::array<QLabel*, 3> superHead_;
};

}  // namespace kd7
