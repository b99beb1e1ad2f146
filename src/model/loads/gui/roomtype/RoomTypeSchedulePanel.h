#pragma once
// One schedule panel of the room-type editor ("Shedule"): the day of a
// load's schedule drawn over the value boxes it replaces, with the means of
// the day and the night part, the schedule's name and the buttons that edit
// it ("Editera") and turn it back into plain values ("Ta bort"). The window
// places it and says what it shows; the panel tells what the user did.
#include "model/loads/gui/roomtype/RoomTypeSchedulePanels.h"

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace kd7 {

class PictureBox;

class RoomTypeSchedulePanel : public QWidget {
    Q_OBJECT
public:
    RoomTypeSchedulePanel(int p, QWidget* parent = nullptr);

    std::function<void(int p)> edit;
    std::function<void(int p)> remove;
    std::function<void(int p, const std::string& name)> renamed;

    // Shows the view, or hides the panel when it shows no schedule.
    void Show(const SchedulePanelView& view);
    // The name box's start text (the buttons carry their texts' numbers).
    void Translate(const kd7::Texts& text);
    // The two lines of means printed into the diagram.
    const std::string& DayLine() const { return dayLine_; }
    const std::string& NightLine() const { return nightLine_; }

private:
    int p_;
    PictureBox* picture_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    std::string dayLine_, nightLine_;
};

}  // namespace kd7
