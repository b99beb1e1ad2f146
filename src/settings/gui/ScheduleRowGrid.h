#pragma once
// The schedule editor's row grid: seven rows of the schedule at a time,
// eight clock times around seven values (or fan states, one box ticked per
// row), and a scroll bar when the day has more changes than rows. What the
// user types acts on the model at once; what the grid writes itself acts on
// nothing. Midnight and the end of day are fixed: their time boxes are
// read-only and yellow.
#include "base/Texts.h"
#include "settings/schedules/ScheduleEdit.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace kd7 {

class ScheduleRowGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int Rows = 7;
    ScheduleRowGrid(ScheduleEditModel& model, const kd7::Texts& text, QWidget* parent);
    // Shows the model from the scroll bar's first row; a box being typed in
    // keeps its text.
    void Refill();
    // After an edit: the owner redraws (the list, the diagram and this grid).
    std::function<void()> edited;
    // A value the model refused: the language text of the reason.
    std::function<void(int)> refused;

protected:
    // Return in a box ends its edit, and does not press the editor's OK.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int first() const;
    void timeTyped(int box);
    void valueTyped(int box);
    void stateClicked(int box, int state);
    ScheduleEditModel& model_;
    std::array<QLineEdit*, Rows + 1> time_{};
    std::array<QLineEdit*, Rows> value_{};
    // hygiene (or off), half speed, full speed
    std::array<std::array<QCheckBox*, 3>, Rows> state_{};
    std::array<QLabel*, 4> caple_{};
    QScrollBar* scroll_ = nullptr;
};

}  // namespace kd7
