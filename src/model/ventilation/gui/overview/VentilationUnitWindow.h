#pragma once
// The settings of one ventilation unit ("CAV Inställningar", `VENT_CAV`,
// layout VentilationUnitWindow.ui), opened from the unit list: its name, on
// a copy that ok writes back.
#include "model/ventilation/gui/overview/VentilationUnitList.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;

namespace Ui {
class VentilationUnitWindow;
}  // namespace Ui

namespace kd7 {

// One unit's settings: its name, on a copy that ok writes back.
class VentilationUnitWindow : public QDialog {
    Q_OBJECT
public:
    VentilationUnitWindow(VentilationUnitList& list, QWidget* parent = nullptr);
    ~VentilationUnitWindow() override;

private:
    VentilationUnitList& list_;
    Aggregate_One_Class edit_;
    std::unique_ptr<Ui::VentilationUnitWindow> ui_;
};

// A name being typed: the hint shows and the box turns yellow until it is taken.
void MarkNameTyping(QLineEdit* box, QLabel* hint, bool typing);

}  // namespace kd7
