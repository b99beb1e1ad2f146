#pragma once
// The 2017 climate-control dialog ("Klimathållningssystem", form
// `KlimateControl`), thin over ClimateControlDialog and the editing model
// it owns. Laid out in code: its losses panel lies over the dialog when
// shown. "Ändra Parametrar i systemet" opens the system editor and
// "Systemöversikt..." the ventilation system overview, both on the same
// editing copy. OK commits and recalculates; Cancel drops the copy.
#include "model/ventilation/gui/overview/ClimateControlDialog.h"
#include "model/ventilation/gui/overview/HvacWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kd7 {

class KlimateControlWindow : public QDialog {
    Q_OBJECT
public:
    KlimateControlWindow(VentilationState& project, BuildingInput& building, ClimateSystemPresenter::Services services,
                         const TextTable* texts, QWidget* parent = nullptr);
    ~KlimateControlWindow() override;

    ClimateControlDialog& dialog() { return *dialog_; }
    ClimateSystemPresenter& editor() { return *model_; }
    SystemEditorWindow* systemEditor() const { return systemEditor_; }
    HvacWindow* overview() const { return overview_; }
    void Fill();

signals:
    // "Fönstervädring": the opening-degree window is asked for.
    void airingRequested();

private:
    // Builders of the constructor: the column of system kinds, the losses panel.
    void buildKindsColumn(QHBoxLayout* top);
    void buildLossPanel();
    QString tr2(int n, const char* fallback) const;
    void colour();
    void fillLosses();
    void readLosses();
    void openSystemEditor();
    void openOverview();
    void ok();
    void cancel();

    std::unique_ptr<ClimateSystemPresenter> model_;
    std::unique_ptr<ClimateControlDialog> dialog_;
    BuildingInput& building_;
    const TextTable* texts_;
    std::array<QRadioButton*, 6> kinds_{};
    std::array<QLineEdit*, 6> boxes_{};
    QCheckBox* coolon_ = nullptr;
    QCheckBox* heaton_ = nullptr;
    QCheckBox* workholi_ = nullptr;
    std::array<QPushButton*, 2> week_{};
    QLabel* helgVar_ = nullptr;
    std::array<QWidget*, 6> coolRows_{};
    QFrame* panel_ = nullptr;
    QCheckBox* active_ = nullptr;
    QLabel* deactivated_ = nullptr;
    QCheckBox* weekSet_ = nullptr;
    QCheckBox* daySet_ = nullptr;
    std::array<QRadioButton*, 2> distrib_{};
    std::array<std::array<QLineEdit*, 4>, 4> forlost_{};
    QPointer<SystemEditorWindow> systemEditor_;
    QPointer<HvacWindow> overview_;
};

}  // namespace kd7
