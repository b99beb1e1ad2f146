#pragma once
// The right-hand column of the system-type dialog: the solar load, the
// limited heating system (set in the heating system, which the box says),
// the warning that a changed system kind is undone only by Cancel, and the
// system files ("Spara", "Hämta" and the list of the climate-control
// folder's templates) over SystemTypeTemplates.
#include "model/ventilation/gui/system/SystemTypeTemplates.h"
#include "settings/language/LanguageTexts.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QTimer;

namespace kd7 {

class SystemTypeSidePanel : public QWidget {
    Q_OBJECT
public:
    // `schedules` gives the dialog's working fan-schedule group when asked.
    SystemTypeSidePanel(ClimateSystemPresenter& model, const VentilationState& project,
                        SystemTypeTemplates::Services services, std::function<ShemaGrupp&()> schedules,
                        const TextTable* texts, QWidget* parent);
    ~SystemTypeSidePanel() override;

    SystemTypeTemplates& templates() { return *templates_; }
    // The user chose a kind: the warning shows for two seconds.
    void KindChosen();
    void Fill();

signals:
    // A template was read into the editing copy: the dialog shows it.
    void templateRead();

private:
    void fillFiles();

    ClimateSystemPresenter& model_;
    std::unique_ptr<SystemTypeTemplates> templates_;
    std::function<ShemaGrupp&()> schedules_;
    QCheckBox* solar_ = nullptr;
    QFrame* warning_ = nullptr;
    QTimer* warningTimer_ = nullptr;
    QListWidget* files_ = nullptr;
};

}  // namespace kd7
