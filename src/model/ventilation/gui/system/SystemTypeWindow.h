#pragma once
// The system-type dialog ("Klimathållningssystem", form `V_VAL_I`): the kind
// of climate-control system, the workday/holiday split and the indoor
// temperature limits, over ClimateSystemPresenter. Its OK commits the whole
// system into the project and recalculates; Cancel drops the editing copy.
// The detailed system editor opens from "Ändra Parametrar i systemet" and
// edits the same copy. Filling the controls runs no handler: only the
// user's own clicks and edits are listened to. Layout: SystemTypeWindow.ui.
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <utility>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class SystemTypeWindow;
}

namespace kd7 {

class SystemTypeSidePanel;

class SystemTypeWindow : public QDialog {
    Q_OBJECT
public:
    // `texts` may be null (captions stay Swedish). `openUnitList` is what
    // "2018" does: the newer editor's ventilation-unit list; hidden when empty.
    SystemTypeWindow(VentilationState& project, BuildingInput& building, ClimateSystemPresenter::Services services,
                     const TextTable* texts, std::function<void()> openUnitList = {}, QWidget* parent = nullptr);
    ~SystemTypeWindow() override;

    ClimateSystemPresenter& editor() { return *editor_; }
    // The detailed editor while it is open.
    SystemEditorWindow* systemEditor() const { return systemEditor_; }
    void Fill();
    void OkClick();
    void OpenSystemEditor();

signals:
    // "Fönstervädring": the opening-degree window is asked for; the window
    // stays disabled until it closes.
    void airingRequested();
    // "Infiltration och avstängning": the airing-percentages window `extrem`
    // is asked for; the button stays disabled until it closes.
    void airingPercentRequested();
    // The system editor's "Återluft...": the return-air window is asked for.
    void returnAirRequested();

private:
    std::unique_ptr<ClimateSystemPresenter> editor_;
    std::unique_ptr<Ui::SystemTypeWindow> ui_;
    const TextTable* texts_;
    std::array<QRadioButton*, 6> kinds_{};
    std::array<QLineEdit*, 13> temps_{};
    QPointer<SystemEditorWindow> systemEditor_;
    SystemTypeSidePanel* side_ = nullptr;  // solar load, heat limit, warning, system files
    // The help buttons `hlp` 0..5 and 10, each with the field it stands by.
    std::array<std::pair<QPushButton*, QWidget*>, 7> help_{};
    void buildHelpButtons();
};

}  // namespace kd7
