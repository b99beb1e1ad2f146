#pragma once
// The heat-production results window `ResultCoEnergy`: three tables (produced
// heat beside the need, bought fuel, fuel cost, per m²) with a row per unit
// of the last run's energy-supply set and a sums row, and the bar chart of one
// quantity chosen with the `Graf` buttons. It only reads; the figures are
// taken once, when the window opens.
#include "model/supply/Primarenergi.h"
#include "model/supply/gui/HeatProductionResults.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <array>

class QChartView;
class QLabel;
class QRadioButton;

namespace kd7 {

class ResultCoEnergy : public QDialog {
    Q_OBJECT
public:
    // `chartKind` 1..3: the chart shown first (0 draws none); the `Graf`
    // buttons write their choice back into it. Without `texts` the built-in
    // texts show.
    ResultCoEnergy(const Primärenergi& set, double floorArea, std::string baseSort, bool sufficient,
                   const TextTable* texts, char decimalSign, int& chartKind, QWidget* parent = nullptr);
    ~ResultCoEnergy() override;

    int chartKind() const { return chartKind_; }
    const HeatProductionTables& tables() const { return tables_; }
    const ChartGrid& chartData() const { return chart_; }

private:
    void DrawPrimEnergy(int kind);

    Primärenergi set_;  // the set as the window opened; a later run changes nothing here
    MapTextTable builtIn_;
    const TextTable& texts_;
    int& chartSetting_;
    HeatProductionTables tables_;
    ChartGrid chart_;
    int chartKind_ = 1;
    double floorArea_ = 0;
    std::array<QRadioButton*, 3> graf_{};
    QChartView* view_ = nullptr;
};

}  // namespace kd7
