#pragma once
// "HVAC", the ventilation-system overview of one user-day type, thin over
// HvacOverview and laid out in code: fan type, two-part operation, the day
// and night start; it opens the air flows, the small sub-dialogs and the
// losses. Its OK hands its copy to the editing model.
#include "model/ventilation/gui/overview/HvacAirFlowWindow.h"
#include "model/ventilation/gui/overview/HvacOverview.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kd7 {

class HvacWindow : public QDialog {
    Q_OBJECT
public:
    HvacWindow(ClimateSystemPresenter& model, int u, const BuildingInput& building, const TextTable* texts,
               QWidget* parent = nullptr);
    ~HvacWindow() override;
    HvacOverview& overview() { return *overview_; }
    HvacAirFlowWindow* airFlow() const { return airFlow_; }
    void Fill();

private:
    void openAirFlow(int period);
    void openSmall(int which, int period = 0);
    std::unique_ptr<HvacOverview> overview_;
    const BuildingInput& building_;
    const TextTable* texts_;
    std::array<QRadioButton*, 3> fanType_{};
    std::array<QLineEdit*, 4> times_{};
    QCheckBox* twoPart_ = nullptr;
    QFrame* dayAndNight_ = nullptr;
    QFrame* parts_ = nullptr;
    QPointer<HvacAirFlowWindow> airFlow_;
};

}  // namespace kd7
