#pragma once
// The system-values dialog ("Klimathållningssystem", form `V_VAL_II`) over
// SystemValuesPresenter: workday and weekend halves with system type, indoor
// temperatures, cooling demand and the coils' design-power limits. OK
// commits and recalculates once; Cancel keeps nothing. "Ändra Parametrar i
// systemet" opens the system editor on the same editing copy. The layout is
// built in code: the limit frames and the second half come and go with the
// user's switches. Filling the controls runs no handler.
#include "model/ventilation/gui/system/SystemValuesPresenter.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kd7 {

class SystemEditorWindow;

class SystemValuesWindow : public QDialog, public SystemFormView {
    Q_OBJECT
public:
    // `openOlder` is what "2016" does (the system-type dialog), `openUnits`
    // what "Specifiera flera aggregat" does (the ventilation-unit list);
    // each button is hidden when its action is empty.
    SystemValuesWindow(std::unique_ptr<SystemValuesPresenter> editor, const TextTable* texts,
                       std::function<void()> openOlder = {}, QWidget* parent = nullptr,
                       std::function<void()> openUnits = {});
    ~SystemValuesWindow() override;

    SystemValuesPresenter& editor() { return *editor_; }
    SystemEditorWindow* systemEditor() const { return systemEditor_; }
    void SetSystemFormControls() override { Fill(); }
    void Fill();
    void OkClick();
    void OpenSystemDetails(int d);

    // The activation's tool tips: the design's text numbers on the system
    // kinds, the airing button and the set-point row, translated, and the
    // CAV kind's note on demand-controlled supply air.
    void Activate();

signals:
    // "Fönstervädring" of either half: the window-airing dialog.
    void airingRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Half {
        QGroupBox* frame = nullptr;
        std::array<QRadioButton*, 6> system{};
        std::array<QLineEdit*, 13> temp{};
        std::array<QLabel*, 13> tempLabel{};
        QCheckBox* coolDay = nullptr;
        QCheckBox* coolNight = nullptr;
        QPushButton* setting = nullptr;
        QPushButton* windows = nullptr;
        QCheckBox* limits = nullptr;
        QGroupBox* limitFrame = nullptr;
        std::array<QCheckBox*, 3> coilOn{};
        std::array<QLineEdit*, 3> coilValue{};
    };
    void buildHalf(int d);
    void buildFilePanel(QGridLayout* grid, QWidget* bar);
    QString said(int n, const char* builtIn) const;
    // System type `code` in the chosen language.
    QString systemName(int code) const;
    // The working schedule group the fan schedules are edited in.
    ShemaGrupp& schedules();
    // After a template was read or written: the boxes and the lists.
    void FillFiles();

    std::unique_ptr<SystemValuesPresenter> editor_;
    const TextTable* texts_;
    std::array<Half, 3> half_{};
    QCheckBox* split_ = nullptr;
    QCheckBox* solar_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPointer<SystemEditorWindow> systemEditor_;
    QGroupBox* files_ = nullptr;
    std::array<QListWidget*, 2> fileLists_{};
    QLineEdit* fileName_ = nullptr;
    QLineEdit* unitName_ = nullptr;
    // The activation's tool-tip texts: the kinds' from 3374 on (0, 2, 3, 4;
    // CAV's 3375 with the note), the airing button's, the set-point row's.
    static constexpr int kKindTip = 3374;
    static constexpr int kAiringTip = 3379;
    static constexpr int kSetpointTip = 3380;
    static constexpr int kDemandSupplyAirTip = 20451;
    // Used when no fan-schedule draft is attached (the dialog alone).
    ShemaGrupp ownSchedules_;
};

}  // namespace kd7
