#pragma once
// The heat-supply editor's window ("Värmeproduktion", form
// EnergiTillforsel_2): a thin window over HeatSupplyEditor. It shows what
// the editor holds (filling a control never runs the user's handlers) and
// hands what the user does to it. The layout is EnergiTillforsel_2.ui.
// OK hands the editor to the owner, which writes the working set into the
// project and recalculates; Cancel closes and the project stays as it was.
#include "base/Texts.h"
#include "model/supply/gui/HeatSupplyEditor.h"
#include "print/plant/CollectorPage.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>

namespace Ui {
class EnergiTillforsel_2;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kd7 {

class Adress;

class EnergiTillforsel_2 : public QDialog {
    Q_OBJECT
public:
    // `commit` writes the editor's working set into the project; false keeps the window open.
    EnergiTillforsel_2(HeatSupplyEditor::Services services, const Primärenergi& source,
                       std::function<bool(HeatSupplyEditor&)> commit, QWidget* parent = nullptr);
    ~EnergiTillforsel_2() override;

    HeatSupplyEditor& editor() { return editor_; }
    // Shows the editor's state in every control.
    void refresh();

    // Prints a collector's data sheet ("Skriv ut"): the owner chooses the
    // file and the page form. Empty: the button is disabled.
    std::function<void(const PrimärEnergiUnits& unit, const CollectorSheet& sheet)> printSheet;
    // "calculation help" opens the break-point window through `open`; until
    // it is given the button stays disabled.
    void setBreakPointWindow(std::function<void()> open);
    // "Ange" of an own collector horizon opens the horizon editor through
    // `open`, which is given what to run once the horizon is stored; until
    // it is given the button stays disabled.
    void setHorizonEditor(std::function<void(std::function<void()> stored)> open);
    // The collector test again, as after a horizon was stored.
    void collectorHorizonStored();
    // The folder of the tariff favourites of the tariff window.
    std::filesystem::path tariffFavourites;
    // The named directories whose schedule folder the unit pattern's
    // template files start in; none: no start folder.
    Adress* scheduleFolders = nullptr;

    // The buttons' commands (also the tests' way in).
    void openFuelChooser();
    void openTariff();
    void printCollector();
    // The time control of the unit under edit (a copy; nothing comes back).
    void openTimeControl();
    // The heating-system part dialogs over the working set.
    void openPartInsert();
    void openPartSave();

private:
    void connectControls();
    // Handlers of the controls: `after` runs a handler, then refreshes.
    template <typename F>
    auto after(F f);
    template <typename F>
    void typed(QLineEdit* box, F f);
    // The steps of `connectControls`.
    void connectPowerInputs(Ui::EnergiTillforsel_2& u);
    void connectTimeControlAndNewUnit(Ui::EnergiTillforsel_2& u);
    void buildFileMenu(Ui::EnergiTillforsel_2& u);
    void connectFuelAndButtons(Ui::EnergiTillforsel_2& u);
    // A text of the catalogue; empty where it has none.
    QString text(int n) const;
    // The steps of `refresh`.
    void refreshUnitList(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e);
    void refreshMenus(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e, const QString& marked, const ValueMenuView& m);
    void refreshSourceAndFuel(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e, const QString& marked, const ValueMenuView& m);
    void refreshEstimateAndCells(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e);
    void refreshPriorities(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e);
    void refreshNewUnitPanel(Ui::EnergiTillforsel_2& u, const HeatSupplyEditor& e);
    void ok_Click();
    // The test on the building works on a copy of the heat pump under edit.
    bool heatPumpTestable() const;
    void openHeatPumpTest();
    void openOperationTest();
    // The monthly operation boxes, their chart and the day/week split boxes.
    void buildOperationPanel();
    void drawMonthUsage();
    // The estimate table below the collector inputs.
    void buildEstimatePanel();

    std::unique_ptr<Ui::EnergiTillforsel_2> ui_;
    HeatSupplyEditor editor_;
    std::function<bool(HeatSupplyEditor&)> commit_;
    kd7::Texts text_;
    // A text of the program's language.
    QString word(int n) const;
    std::function<std::optional<HeatPumpBuildingDemand>()> buildingDemand_;
    bool debugMode_ = false;
    std::string decimalSign_;
    std::array<QLineEdit*, 12> months_{};
    QLabel* monthChart_ = nullptr;
    QCheckBox* daySplit_ = nullptr;
    QCheckBox* weekSplit_ = nullptr;
    QPushButton* splitProperties_ = nullptr;
    QCheckBox* useOwnFuel_ = nullptr;
    QLineEdit* fuelCO2_ = nullptr;  // `PropertySimple_FuelCO2`
    QWidget* fuelCO2Row_ = nullptr;
    UserDialogs& dialogs_;
    const PrimEnergyData* base_ = nullptr;
    QWidget* estimateFrame_ = nullptr;
    std::array<QLabel*, 10> estimateCaption_{}, estimateValue_{}, estimateUnit_{};
    QPushButton* estimateButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* operationTest_ = nullptr;
};

}  // namespace kd7
