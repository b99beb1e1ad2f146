#pragma once
// The ventilation-unit list ("Ventilationsaggreagat", form `VENT_2017`) over
// VentilationUnitList; one unit's settings open in VentilationUnitWindow. Ok
// writes the working set into the program's unit set; Cancel leaves it.
// Layout: VentilationUnitListWindow.ui.
#include "model/ventilation/gui/overview/VentilationUnitList.h"
#include "model/ventilation/gui/overview/VentilationUnitWindow.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QRadioButton;

namespace Ui {
class VentilationUnitListWindow;
}  // namespace Ui

namespace kd7 {

class VentilationUnitListWindow : public QDialog {
    Q_OBJECT
public:
    // `text`: the language of the lines and captions the window builds.
    VentilationUnitListWindow(Aggregate_All_Class& set, QWidget* parent = nullptr, Texts text = {});
    ~VentilationUnitListWindow() override;

    VentilationUnitList& list() { return list_; }
    VentilationUnitWindow* unitWindow() const { return unitWindow_; }
    void FillUnitList();
    // "Ställ in sommar/vinterperiod": the summer and winter periods window.
    std::function<void()> summerPeriods;

private:
    void showUnit();
    void takeName();

    Aggregate_All_Class& set_;
    VentilationUnitList list_;
    std::unique_ptr<Ui::VentilationUnitListWindow> ui_;
    std::array<QRadioButton*, VentilationUnitList::kTypes> types_{};
    QPointer<VentilationUnitWindow> unitWindow_;
    bool typing_ = false;  // a name typed and not yet taken
};

}  // namespace kd7
