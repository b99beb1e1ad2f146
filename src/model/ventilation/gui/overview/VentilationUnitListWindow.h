#pragma once
// The ventilation-unit list ("Ventilationsaggreagat", form `VENT_2017`) over
// VentilationUnitList, and the settings of one unit ("CAV Inställningar",
// `VENT_CAV`, VentilationUnitWindow). Ok writes the working set into the
// program's unit set; Cancel leaves it. Layouts: VentilationUnitListWindow.ui,
// VentilationUnitWindow.ui.
#include "model/ventilation/gui/overview/VentilationUnitList.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QRadioButton;

namespace Ui {
class VentilationUnitListWindow;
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

class VentilationUnitListWindow : public QDialog {
    Q_OBJECT
public:
    VentilationUnitListWindow(Aggregate_All_Class& set, QWidget* parent = nullptr);
    ~VentilationUnitListWindow() override;

    VentilationUnitList& list() { return list_; }
    VentilationUnitWindow* unitWindow() const { return unitWindow_; }
    void FillUnitList();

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
