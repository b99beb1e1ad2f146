#pragma once
// The ventilation-system overview's windows, thin over HvacOverview,
// HvacAirFlow and HvacLosses, laid out in code: "HVAC" (the overview),
// "Luftflöde" (the air flows of one period), "Styrning av luftflödet" (the
// flow-control line), the seven small sub-dialogs and "Systemets
// förluster" (the losses). The overview's OK hands its copy to the editing
// model; the sub-dialogs and the losses dialog store nothing.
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

class HvacAirFlowWindow;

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

class HvacAirFlowWindow : public QDialog {
    Q_OBJECT
public:
    HvacAirFlowWindow(HvacOverview& overview, int period, const TextTable* texts, QWidget* parent = nullptr);
    ~HvacAirFlowWindow() override;
    HvacAirFlow& flows() { return *flows_; }
    void Fill();

private:
    void read();
    std::unique_ptr<HvacAirFlow> flows_;
    HvacOverview& overview_;
    const TextTable* texts_;
    QLineEdit *maxFlow_ = nullptr, *minFlow_ = nullptr, *breakPoint_ = nullptr, *hygFlow_ = nullptr;
    QComboBox *maxSort_ = nullptr, *minSort_ = nullptr, *hygSort_ = nullptr;
    QCheckBox *auto_ = nullptr, *outdoor_ = nullptr, *indoor_ = nullptr, *onlyNight_ = nullptr;
    QLabel* maxLabel_ = nullptr;
    bool filling_ = false;
};

// One of the overview's small sub-dialogs, by its form name: "HVAC_AirTemp",
// "HVAC_Cooling", "HVAC_FreeCooling", "HVAC_NightCooling", "HVAC_SFP",
// "HVAC_FanType", "HVAC_HeatExchange". `period` is the caption the air
// temperature takes ("", "Dagtid", "Nattid").
QDialog* NewHvacSubDialog(const QString& form, const QString& period, const TextTable* texts, QWidget* parent);

class HvacLossesWindow : public QDialog {
    Q_OBJECT
public:
    HvacLossesWindow(const VentilationState& v, int u, const BuildingInput& building, const TextTable* texts,
                     QWidget* parent = nullptr);
    ~HvacLossesWindow() override;
    HvacLosses& losses() { return *losses_; }
    void Fill();

private:
    void recalc(int index, const std::string& editing, QLineEdit* source);
    void fillRows();
    std::unique_ptr<HvacLosses> losses_;
    std::array<QLineEdit*, 9> lees_{};
    std::array<QLabel*, 12> diffTemp_{};
    QLineEdit *inEng_ = nullptr, *inFan_ = nullptr, *exEng_ = nullptr, *exFan_ = nullptr;
    std::array<QRadioButton*, 3> inHeat_{}, exHeat_{};
    std::array<QRadioButton*, 2> inPos_{}, exPos_{};
    std::array<QCheckBox*, HvacLosses::kRows> rowOn_{};
    std::array<QLineEdit*, HvacLosses::kRows> ua_{}, fixed_{};
    std::array<QLabel*, HvacLosses::kRows> rise_{};
    std::array<QWidget*, 4> sections_{};
    QCheckBox* heatLosses_ = nullptr;
};

}  // namespace kd7
