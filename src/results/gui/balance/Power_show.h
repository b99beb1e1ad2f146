#pragma once
// "Effekter i värmare": the largest power of each heating unit to
// radiators, ventilation and hot water and to all three together, from the
// last calculation (output/HeaterPowerTable). Not modal; reads only. The
// weekday and weekend columns show only when the project describes
// workdays and weekends apart.
#include "base/Texts.h"
#include "output/HeaterPowerTable.h"

#include <QDialog>

class QLabel;

namespace kd7 {

class Power_show : public QDialog {
    Q_OBJECT
public:
    explicit Power_show(HeaterPowerTable table, QWidget* parent = nullptr, Texts text = {});
    const HeaterPowerTable& table() const { return table_; }
    // The label of a row (0 the sum, 4u the unit's total, 4u + c its use c) and column 0..11.
    QLabel* cell(int row, int column) const;

private:
    void SetCaptionRow(int row, int gridRow);
    HeaterPowerTable table_;
    Texts text_;
};

}  // namespace kd7
