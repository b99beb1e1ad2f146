#pragma once
// The climate-control system editor (form `V_CAV`) for the shown user-day
// type: supply-air temperatures, heat recovery, flows, fan power and, for
// natural draught, the leakage. Its OK stores into the system-type dialog's
// editing copy (ClimateSystemPresenter::StoreEditor), never into the project;
// Cancel stores nothing. "Aktiv nattkyla..." opens the night-cooling dialog
// over the copy's settings (its OK stores into the copy), "Dygnsflöde..." the
// last run's average flows, the "Ställ in..." buttons the temperature-curve
// panel of their curve, "Spec." the fan-power panel, "SFP" the SFP editor
// (whose "Äldre menyn" opens the older one); the night-operation boxes and
// the minimum and hygiene flows' unit lists feed the 24-hour pattern.
// "Fläktar och förluster..." opens the panel of fans and losses
// (SystemEditorExtras adds it and the editor's other side parts). Layout:
// SystemEditorWindow.ui.
#include "model/ventilation/gui/system/AktivnattkylaWindow.h"
#include "model/ventilation/gui/views/AverageFlowWindow.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/gui/views/FanDayDiagram.h"
#include "model/ventilation/gui/system/FanPowerPanelWindow.h"
#include "model/ventilation/gui/system/sfp/SfpDesignWindow.h"
#include "model/ventilation/gui/system/sfp/SfpVariationWindow.h"
#include "model/ventilation/gui/system/TemperatureCurveWindow.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;

#include <memory>

namespace Ui {
class SystemEditorWindow;
}

namespace kd7 {

class TextTable;
class SystemEditorExtras;
class SystemEditorCooling;

class SystemEditorWindow : public QDialog {
    Q_OBJECT
public:
    SystemEditorWindow(ClimateSystemPresenter& editor, const TextTable* texts, QWidget* parent = nullptr);
    ~SystemEditorWindow() override;

    // What the boxes hold now.
    ClimateEditorValues Values() const;
    void OkClick();
    void OpenNightCooling();
    void OpenAverageFlow();
    // The specific-fan-power panel ("Spec.").
    void OpenFanPanel();
    FanPowerPanelWindow* fanPanel() const { return fanPanel_; }
    // The SFP editor with design and break flow ("SFP").
    void OpenSfpEditor();
    SfpDesignWindow* sfpEditor() const { return sfpEditor_; }
    // The older SFP variation editor (the newer one's "Äldre menyn").
    void OpenSfpVariation();
    SfpVariationWindow* sfpVariation() const { return sfpVariation_; }
    // The 24-hour flow pattern of the boxes as they are now.
    FanDayDiagram fanDay() const;
    // Opens the temperature-curve panel: 0 intake air, 1 outdoor- and 2
    // indoor-temperature-controlled flow.
    void OpenCurve(int mode);
    TemperatureCurveWindow* curveWindow() const { return curveWindow_; }
    const ClimateCurveState& curveState() const { return curveState_; }
    // The panels while they are open.
    AktivnattkylaWindow* nightCooling() const { return nightCooling_; }
    AverageFlowWindow* averageFlow() const { return averageFlow_; }
    // The supply-air diagram, cooling machine, leakage, schedule name, help
    // buttons, the panel of fans and losses and the fan table.
    SystemEditorExtras* extras() const { return extras_; }
    // Cold recovery, free cooling, the cooling power and limit, "Kyl ej tilluft".
    SystemEditorCooling* cooling() const { return cooling_; }

signals:
    // "Återluft...": the return-air window is asked for; its OK fills the
    // recovery box `invalue_5`.
    void returnAirRequested();

private:
    // The constructor's builders, in the order they create and wire the controls.
    void connectSupplyAirBoxes(const ClimateEditorValues& v, const std::array<QLineEdit*, 7>& boxes);
    void buildFlowUnits(const ClimateEditorValues& v, const std::string& percent);
    void showRecoveryAndLeakage(int kind, const ClimateEditorValues& v);
    void buildNightCooling(int kind, const ClimateEditorValues& v);
    void buildTemperatureFlow(int kind);
    void connectNightOperation();
    void connectFlowCalculator();
    void connectAutoFlow();
    void connectHygieneCalculation();
    void connectFanSchedule(QWidget* parent);
    void addExtras(int kind, const ClimateEditorValues& v, const TextTable* texts);
    void showBaseFlow();
    void changeMaxFlowUnit(int sort);
    void showNeededFlow();
    void drawFanDay();
    void showNightBoxes();
    // The forced night cooling box (`ANK`) clicked.
    void forcedNightCoolingClicked(bool on);
    // The minimum (0) and hygiene day (1) and night (2) flows: the box in
    // the unit, the box in l/s m², the unit list.
    QLineEdit* flowTyped(int i) const;
    QLineEdit* flowBase(int i) const;
    QComboBox* flowSort(int i) const;
    void showCurveSwitches();

    ClimateSystemPresenter& editor_;
    const TextTable* texts_;
    std::unique_ptr<Ui::SystemEditorWindow> ui_;
    // What the open panels show: the night-cooling dialog edits the record,
    // the average-flow window reads the table.
    AktivNattKylaRecord nightRecord_;
    QPointer<FanPowerPanelWindow> fanPanel_;
    QWidget* dayPicture_ = nullptr;
    QCheckBox* supportVentilation_ = nullptr;  // `HygienExist`, natural draught only
    void buildSupportVentilation(int kind, bool on);
    AverageFlowTable averageFlows_{};
    QPointer<AktivnattkylaWindow> nightCooling_;
    QPointer<AverageFlowWindow> averageFlow_;
    // The curves of the shown type as this editor edits them.
    ClimateCurveState curveState_;
    TemperatureCurve curve_{curveState_};
    QPointer<TemperatureCurveWindow> curveWindow_;
    // The fan curve of the shown type as this editor edits it.
    FanCurveChoice fanCurve_;
    QPointer<SfpDesignWindow> sfpEditor_;
    QPointer<SfpVariationWindow> sfpVariation_;
    SfpDesignPresenter::Inputs sfpInputs() const;
    void takeSfp(const SfpDesignPresenter::Result& r);
    SystemEditorExtras* extras_ = nullptr;
    SystemEditorCooling* cooling_ = nullptr;
};

}  // namespace kd7
