#pragma once
// The time control of a heating unit ("Tidstyrning"): how the unit runs
// over the months and whether its operation is split by day part and by
// weekday/weekend. It works on a copy of the unit under edit and reads
// nothing back into the editor, so closing it changes nothing.
#include "base/Texts.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QTableWidget;

namespace kd7 {

// What the window shows of the unit copy, without Qt.
struct TimeControlView {
    std::string title;                     // the time control's caption and the unit's name
    std::array<std::string, 12> months{};  // "Januari" ..
    std::array<std::string, 12> percent{}; // the month's operation in per cent
    std::string split;                     // the day and week split in words
};
// In the language of `texts` (none: the built-in Swedish).
TimeControlView TimeControlOf(const PrimärEnergiUnits& unit, bool daySplit, bool weekSplit, const Texts& texts = {});

class TidstyrninsForm : public QDialog {
    Q_OBJECT
public:
    TidstyrninsForm(const PrimärEnergiUnits& unit, bool daySplit, bool weekSplit, QWidget* parent = nullptr,
                    const Texts& texts = {});
    const PrimärEnergiUnits& unit() const { return unit_; }

private:
    PrimärEnergiUnits unit_;  // the copy handed over
};

}  // namespace kd7
