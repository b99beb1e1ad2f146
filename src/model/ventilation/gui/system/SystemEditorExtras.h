#pragma once
// The system editor's supply-air diagram, comfort cooling `AC` and the
// cooling machine, leakage curve, fan-schedule name and removal, help
// buttons, the panel of fans and losses ("Fläktar och förluster...") and
// the fan table ("Temperatur ökning över"), beside the editor's own boxes.
// The editor makes one at its end; it finds the editor's boxes by name and
// adds its own to the editor's grid.
#include "base/Texts.h"
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/gui/system/HeatExchangerAdvancedWindow.h"
#include "model/ventilation/gui/system/LossPanelWindow.h"
#include "model/ventilation/gui/system/SupplyAirControl.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QCheckBox;
class QDialog;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace kd7 {

class SystemEditorExtras : public QObject {
    Q_OBJECT
public:
    SystemEditorExtras(QDialog& editorWindow, ClimateSystemPresenter& editor, kd7::Texts text);

    // What the editor's OK stores of these boxes.
    void Fill(ClimateEditorValues& v) const;

    void OpenLossPanel();
    LossPanelWindow* lossPanel() const { return lossPanel_; }
    // "set" beside "advanced": the heat exchanger's detailed settings.
    void OpenHeatExchanger();
    HeatExchangerAdvancedWindow* heatExchanger() const { return heatExchanger_; }

    void OpenFanTable();
    QDialog* fanTable() const { return fanTable_; }
    // Help button `index`.
    void Help(int index);
    QDialog* examples() const { return examples_; }
    const SupplyAirDiagram& supplyDiagram() const { return diagram_; }
    const LeakageCurve& leakageCurve() const { return leakage_; }

private:
    // The constructor's builders, in the order they create the controls.
    void buildSupplyAir(QWidget* side, QVBoxLayout* col);
    void buildComfortCooling(QWidget* side, QVBoxLayout* col);
    void buildCoolingMachine(QWidget* side, QVBoxLayout* col);
    void buildLeakage(QWidget* side, QVBoxLayout* col);
    void buildHeatExchanger(QWidget* side, QVBoxLayout* col);
    void buildSpecialDetails(QWidget* side, QVBoxLayout* col);
    void buildFanSchedule(QWidget* side, QVBoxLayout* col);
    void connectPanelButtons(QWidget* side, QVBoxLayout* col);
    void buildHelpButtons(QGridLayout* grid);
    void showStartCooling();
    // Comfort cooling as the box holds it (VAV and water-borne cooling
    // always, exhaust air and natural draught never).
    bool acOn() const;
    // The box switched: off keeps the upper outdoor temperature and writes
    // "-999" (no lower supply temperature) into the cold supply box; on
    // gives them back and shows the machine's factor.
    void switchCooling(bool on);
    // The supply-air rows, captions and cooling machine for the box's state.
    void showCooling(bool on);
    std::string langText(int n, const char* fallback) const;
    void drawSupplyAir();
    void drawLeakage();
    void showSchedule();
    SupplyAirBoxes boxes() const;
    QLineEdit* box(const char* name) const;

    QDialog& w_;
    ClimateSystemPresenter& editor_;
    kd7::Texts text_;
    int kind_ = 0;
    SupplyAirDiagram diagram_;
    LeakageCurve leakage_;
    QWidget* pic_ = nullptr;
    QWidget* leakPic_ = nullptr;
    QLabel* leakingExpl_ = nullptr;
    QLabel* leakfaktExpl_ = nullptr;
    QWidget* coolingFrame_ = nullptr;
    QRadioButton* chiller_ = nullptr;
    QRadioButton* district_ = nullptr;
    QLineEdit* factor_ = nullptr;
    CoolingChoices cooling_;
    QCheckBox* ac_ = nullptr;
    QCheckBox* stemp_ = nullptr;  // `STemp`
    QLabel* offCaption_ = nullptr;  // "Tilluft = 17°C" while nothing cools
    QString warmCaption_;           // the warm supply row's own caption
    DemandControl demand_;
    QCheckBox* demandBox_ = nullptr;
    QLineEdit* scheduleName_ = nullptr;
    QPushButton* scheduleRemove_ = nullptr;
    class FanSchedulePicture* schedulePicture_ = nullptr;
    QPointer<LossPanelWindow> lossPanel_;
    QPointer<HeatExchangerAdvancedWindow> heatExchanger_;
    // The exchanger's duct test case, kept between openings while the editor lives.
    HxTestCase hxTest_;
    QPointer<QDialog> fanTable_;
    QPointer<QDialog> examples_;
};

}  // namespace kd7
