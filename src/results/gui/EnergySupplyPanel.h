#pragma once
// The system view's energy-supply panel (`EnergySupplyInSiff`): a row per
// heat-supply unit of the last run in three tables (produced heat with the
// need in brackets, bought fuel or its CO2, fuel cost) over radiators,
// ventilation, tap water and total, each with a sums row, the status line
// and the "Visa CO2 data" choice. Thin over `EnergySupplyFiguresOf`; the
// rows grow with the units.
#include "output/EnergySupplyFigures.h"

#include <QScrollArea>

#include <array>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace kd7 {

class ResultPresenter;

class EnergySupplyPanel : public QScrollArea {
    Q_OBJECT
public:
    explicit EnergySupplyPanel(ResultPresenter& presenter, QWidget* parent = nullptr);

    // `SetPrimenergySiff`: every cell anew from the last run, whole building
    // or per m² as the view's choice stands. A failure throws and leaves the
    // cells written so far.
    void SetPrimenergySiff();
    // The last fill found one quantity unit for the bought fuel of all units.
    bool commonUnit() const { return figures_.commonUnit; }
    const EnergySupplyFigures& figures() const { return figures_; }

private:
    struct Row {
        QLabel* name;
        std::array<QLabel*, 4> cells;
    };
    struct Table {
        QLabel* heading;
        QLabel* deficit;
        QGridLayout* grid;
        std::array<QLabel*, 4> columns;
        std::vector<Row> rows;
        Row sums;
    };
    Row makeRow(int table, int gridRow, const QString& nameId, const QString& suffix);
    void showFigures(const EnergySupplyFigures& f);

    ResultPresenter& presenter_;
    QLabel* message_ = nullptr;
    QCheckBox* co2_ = nullptr;
    std::array<Table, 3> tables_{};
    EnergySupplyFigures figures_;
};

}  // namespace kd7
