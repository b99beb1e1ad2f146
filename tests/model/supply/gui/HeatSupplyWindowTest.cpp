// The heat-supply editor offscreen through the desktop program: opened
// from the main window's "Värmeproduktion" item over a calculated project,
// a changed efficiency and an added heat pump reach the project on OK and the
// recalculated bought energy follows a hand calculation; Cancel leaves the
// saved project file byte for byte. Screenshots go to the test output.
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/HorizontalShadingW1.h"
#include "climate/horizon/ShadingFactor.h"
#include "model/supply/gui/EnergiTillforsel_2.h"

#include "analysis/gui/Fjarrvarmetaxa_man.h"
#include "model/supply/gui/SelectFuel.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/gui/TidstyrninsForm.h"

#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "LanguageWords.h"
#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <cmath>
#include <array>
#include <map>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Child;
using test::Shot;
using test::Press;

void Type(QWidget& w, const char* box, const char* text) {
    QLineEdit* e = Child<QLineEdit>(w, box);
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
}

struct HeatSupplyWindow : test::DesktopOverSession {
    // The language file of the run (a derived fixture chooses another in its constructor).
    HeatSupplyWindow() { languageFile = "svenska.cod"; }
    const Primärenergi& set() const { return session->project().supply.EnergySupply; }
    // The energies of the last run (the run works on its own copy of the set).
    const Primärenergi& run() const { return session->project().run.SupplyRun.EnergySupply; }
    EnergiTillforsel_2* open() {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNU_HeatGeneration"), missing.end());
        QAction* a = main->item("MNU_HeatGeneration");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        auto* w = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
        }
        return w;
    }
    void close(EnergiTillforsel_2* w, const char* button) {
        Child<QPushButton>(*w, button)->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(HeatSupplyWindow, ALowerEfficiencyBuysMoreEnergyForTheSameHeat) {
    ASSERT_EQ(set().UnitNr, 1);
    const PrimärEnergiUnits& unit = *set().Unit(1);
    const float efficiency = unit.Efficiency;
    const float perUnit = unit.Energy;
    ASSERT_GT(efficiency, 0.8f);
    // Delivered (2) and bought (3) energy of the year, all uses.
    const double delivered = run().Energy(0, 0, 2, 1);
    const double bought = run().Energy(0, 0, 3, 1);
    ASSERT_GT(delivered, 1.0);
    EXPECT_NEAR(bought, delivered / (efficiency * perUnit), 1e-4 * bought);

    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    // Filling the window ran none of the user's handlers.
    EXPECT_TRUE(w->editor().EditMarks().empty());
    EXPECT_FALSE(w->editor().UnsavedEdits);
    // One unit, listed and chosen.
    EXPECT_TRUE(Child<QListWidget>(*w, "SelectSystem")->isVisible());
    EXPECT_EQ(Child<QListWidget>(*w, "SelectSystem")->count(), 1);
    Type(*w, "DetailDataText_1", "0,8");
    EXPECT_TRUE(w->editor().Marked("DetailDataText(1)"));
    Shot(*w, "heat-supply-editor.png");
    close(w, "ok");
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);

    EXPECT_FLOAT_EQ(set().Unit(1)->Efficiency, 0.8f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    // The heat the building needs is the same; the fuel for it is 1/0.8 of the heat.
    EXPECT_NEAR(run().Energy(0, 0, 2, 1), delivered, 1e-4 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), delivered / (0.8 * perUnit), 1e-4 * bought);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), bought * efficiency / 0.8, 1e-4 * bought);
}

TEST_F(HeatSupplyWindow, AHeatPumpAddedFirstForHotWaterTakesThatHeatFromTheDistrictHeating) {
    const double water = run().Energy(0, 3, 2, 1);
    const double heating = run().Energy(0, 1, 2, 1) + run().Energy(0, 2, 2, 1);
    const double bought = run().Energy(0, 0, 3, 1);
    ASSERT_GT(water, 0.1);
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "AddUnit")->click();
    ASSERT_TRUE(Child<QWidget>(*w, "SelectANewUnitPic")->isVisible());
    Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(2);  // Bergvärmepump
    EXPECT_TRUE(Child<QRadioButton>(*w, "SelectANewUnitPrioritet_0")->isChecked());  // "Före"
    Shot(*w, "heat-supply-editor-add.png");
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    QListWidget* list = Child<QListWidget>(*w, "SelectSystem");
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(Child<QLineEdit>(*w, "NrOfUnits")->text(), "2");
    EXPECT_TRUE(list->item(0)->text().contains("Bergvärmepump")) << list->item(0)->text().toStdString();
    // The heat pump serves hot water only, at level 1.
    Child<QRadioButton>(*w, "WorkMode_1")->click();
    Child<QCheckBox>(*w, "Prior1_1")->click();
    Child<QCheckBox>(*w, "Prior1_2")->click();
    EXPECT_FALSE(Child<QCheckBox>(*w, "Prior1_1")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*w, "Prior1_3")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(*w, "Prior1_3")->isEnabled());  // the one use left at level 1
    Shot(*w, "heat-supply-editor-priorities.png");
    close(w, "ok");

    ASSERT_EQ(set().UnitNr, 2);
    const PrimärEnergiUnits& pump = *set().Unit(1);
    EXPECT_EQ(pump.Heater_Nr, 3);
    EXPECT_EQ(pump.Connect, 1);
    EXPECT_EQ(pump.Prior(1, 1), 0);
    EXPECT_EQ(pump.Prior(1, 2), 0);
    EXPECT_EQ(pump.Prior(1, 3), 1);
    EXPECT_EQ(set().Unit(2)->Name, "Fjärrvärme");
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    // The heat pump covers hot water and nothing else; the district heating keeps the space heating.
    EXPECT_NEAR(run().Energy(0, 1, 2, 1) + run().Energy(0, 2, 2, 1), 0.0, 1e-3);
    const double pumped = run().Energy(0, 3, 2, 1);
    EXPECT_GT(pumped, 0.5 * water);
    EXPECT_NEAR(run().Energy(0, 1, 2, 2) + run().Energy(0, 2, 2, 2), heating, 1e-3 * heating);
    EXPECT_NEAR(run().Energy(0, 3, 2, 2) + pumped, water, 1e-3 * water);
    // Its electricity is its heat over a COP above 1: less is bought in all.
    EXPECT_LT(run().Energy(0, 0, 3, 1), pumped);
    EXPECT_LT(run().Energy(0, 0, 3, 1) + run().Energy(0, 0, 3, 2), bought);
}

// The first of two district-heating units switched off ("Enheten är
// avstängd"): the second, after it, takes all the heat the building needs,
// and buys it at its own efficiency. Months typed into the operation boxes
// reach the unit as shares, and the split boxes make their button live.
TEST_F(HeatSupplyWindow, AUnitSwitchedOffLeavesAllItsHeatToTheNextUnit) {
    ASSERT_EQ(set().UnitNr, 1);
    const double delivered = run().Energy(0, 0, 2, 1);
    ASSERT_GT(delivered, 1.0);

    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "AddUnit")->click();
    Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(0);  // Fjärrvärme
    Child<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->click();        // "Efter"
    Type(*w, "SelectANewUnitText", "Reserv");
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    QListWidget* list = Child<QListWidget>(*w, "SelectSystem");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(0);
    ASSERT_EQ(w->editor().CurrentUnitNr, 1);
    QRadioButton* off = Child<QRadioButton>(*w, "WorkMode_0");
    ASSERT_TRUE(off->isVisible());
    ASSERT_TRUE(off->isEnabled());
    off->click();
    EXPECT_TRUE(w->editor().Marked("WorkMode(0)"));

    // March at half operation: stored at once as 0.5, the box keeps the typed number.
    Type(*w, "Månadsdrift_2", "50");
    EXPECT_FLOAT_EQ(w->editor().CurrentUnit.MontUsage(3), 0.5f);
    EXPECT_EQ(Child<QLineEdit>(*w, "Månadsdrift_2")->text(), "50");
    // The run does not read it, and the frame says so.
    EXPECT_NE(Child<QLabel>(*w, "MontUsage_Info")->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    QPushButton* properties = Child<QPushButton>(*w, "DygnsuppdelningEgenskaperCommand");
    // Shown only with a split, and then ready to press.
    EXPECT_FALSE(properties->isVisible());
    Child<QCheckBox>(*w, "Vardag_Helg_UppdelningCheck")->click();
    EXPECT_TRUE(properties->isVisible());
    EXPECT_TRUE(properties->isEnabled());
    Child<QCheckBox>(*w, "Vardag_Helg_UppdelningCheck")->click();
    EXPECT_FALSE(properties->isVisible());
    Shot(*w, "heat-supply-work-mode.png");
    Shot(*Child<QWidget>(*w, "MontUsageFrame"), "heat-supply-monthly-operation.png");
    close(w, "ok");
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);

    ASSERT_EQ(set().UnitNr, 2);
    EXPECT_EQ(set().Unit(1)->Connect, 0);
    EXPECT_FLOAT_EQ(set().Unit(1)->MontUsage(3), 0.5f);
    EXPECT_FLOAT_EQ(set().Unit(1)->MontUsage(4), 1.0f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    // The unit that is off gives nothing and buys nothing; the next gives it all.
    EXPECT_NEAR(run().Energy(0, 0, 2, 1), 0.0, 1e-6 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), 0.0, 1e-6 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 2, 2), delivered, 1e-4 * delivered);
    const PrimärEnergiUnits& reserve = *set().Unit(2);
    EXPECT_NEAR(run().Energy(0, 0, 3, 2), delivered / (reserve.Efficiency * reserve.Energy), 1e-4 * delivered);
}

// Screenshots of the detail panel with each value menu; the panels the
// lines name are the ones shown.
TEST_F(HeatSupplyWindow, EachValueMenuLineShowsItsPanel) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    HeatSupplyEditor& e = w->editor();
    struct Shown {
        const char* name;
        std::function<void()> choose;
        const char* visible;
        const char* hidden;
    };
    const Shown lines[] = {
        {"power-1", [&] { e.PowerMenuChosen(1, true); }, "LimetedPowerLabel", "LimetedPower"},
        {"power-2", [&] { e.PowerMenuChosen(2, true); }, "LimetedPower", "Solarcollector"},
        {"cop-1", [&] { e.CopMenuChosen(1, true); }, "DetailDataText_3", "VPPic"},
        {"cop-3", [&] { e.CopMenuChosen(3, true); }, "VPPic", "DetailDataText_1"},
        {"cop-5", [&] { e.CopMenuChosen(5, true); }, "DetailDataText_6", "VPPic"},
        {"fuel-0", [&] { e.FuelMenuChosen(0, true); }, "NoFuel", "PropertySimple_FuelPrice"},
        {"fuel-1", [&] { e.FuelMenuChosen(1, true); }, "PropertySimple_FuelPrice", "NoFuel"},
        {"systemp-1", [&] { e.SysTempMenuChosen(1, true); }, "LimetedPowerLabel", "SysTempPic"},
        {"systemp-3", [&] { e.SysTempMenuChosen(3, true); }, "SysTempPic", "NoFuel"},
    };
    for (const Shown& l : lines) {
        SCOPED_TRACE(l.name);
        l.choose();
        w->refresh();
        EXPECT_TRUE(Child<QWidget>(*w, l.visible)->isVisible());
        EXPECT_FALSE(Child<QWidget>(*w, l.hidden)->isVisible());
        Shot(*w, (std::string("heat-supply-menu-") + l.name + ".png").c_str());
    }
    close(w, "Cancel");
}

TEST_F(HeatSupplyWindow, CancelLeavesTheSavedFileByteForByte) {
    const fs::path file = tmp.path() / "Värme.kd7";
    ui.scriptText(file.string());
    main->item("MNUFile_save_as")->trigger();
    ASSERT_TRUE(fs::exists(file));
    // The program's project folder is the one the project was saved in.
    EXPECT_EQ(fs::path(session->services().settings.Adress().Project()->Dir), tmp.path());
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(session->Changed());

    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "DetailDataText_1", "0,5");
    Type(*w, "HeaterName", "Annan");
    QComboBox* power = Child<QComboBox>(*w, "PowerMenyLista");
    power->setCurrentIndex(2);
    emit power->activated(2);
    Type(*w, "LimetedPower", "1");
    EXPECT_EQ(w->editor().CurrentUnit.Limited, 1);
    Child<QRadioButton>(*w, "WorkMode_0")->click();
    Type(*w, "Månadsdrift_2", "50");
    EXPECT_FLOAT_EQ(w->editor().CurrentUnit.MontUsage(3), 0.5f);
    Type(*w, "NrOfUnits", "3");
    EXPECT_EQ(Child<QListWidget>(*w, "SelectSystem")->count(), 3);
    close(w, "Cancel");
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(set().UnitNr, 1);

    main->item("MNUFile_save")->trigger();
    EXPECT_EQ(test::FileBytes(file), saved);
}

// A second district-heating unit after the first, and the first limited
// to half its design power: in every class and day part where the first
// unit's demand is above the limit (a power, holding in the day and in the
// night part alike), it delivers the limit shared over the parts as the
// demand is, and the second delivers the rest.
TEST_F(HeatSupplyWindow, APowerLimitOnTheFirstUnitMovesTheRestToTheNextUnit) {
    ASSERT_EQ(set().UnitNr, 1);
    const SupplyState before = session->project().run.SupplyRun;
    const double delivered = run().Energy(0, 0, 2, 1);
    // The demand of each class and day part, all of it on the one unit.
    std::map<int, std::array<double, 3>> demand;
    double design = 0;
    for (int t = -100; t <= 100; ++t) {
        std::array<double, 3> s{};
        for (int d = 1; d <= 2; ++d) {
            for (int j = 1; j <= 3; ++j) s[d] += before.UnitClassResults(d, j, 0, 1, t);
            design = std::max(design, s[d]);
        }
        if (s[1] + s[2] > 0) demand[t] = s;
    }
    ASSERT_GT(demand.size(), 3u);
    const double limit = std::round(design / 2);
    ASSERT_GT(limit, 0.0);

    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "AddUnit")->click();
    Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(0);  // Fjärrvärme
    Child<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->click();        // "Efter"
    Type(*w, "SelectANewUnitText", "Reserv");
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    QListWidget* list = Child<QListWidget>(*w, "SelectSystem");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Reserv");
    list->setCurrentRow(0);
    QComboBox* power = Child<QComboBox>(*w, "PowerMenyLista");
    ASSERT_GT(power->count(), 2);
    power->setCurrentIndex(2);
    emit power->activated(2);
    QLineEdit* box = Child<QLineEdit>(*w, "LimetedPower");
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(box->isReadOnly());
    Type(*w, "LimetedPower", QString::number(limit).toUtf8().constData());
    EXPECT_TRUE(w->editor().Marked("LimetedPower"));
    Shot(*w, "heat-supply-power-limit.png");
    close(w, "ok");
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);

    ASSERT_EQ(set().UnitNr, 2);
    EXPECT_EQ(set().Unit(1)->Limited, 1);
    EXPECT_FLOAT_EQ(set().Unit(1)->LimitedPower, static_cast<float>(limit));
    EXPECT_EQ(set().Unit(2)->Name, "Reserv");
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    const SupplyState& after = session->project().run.SupplyRun;
    int limited = 0;
    for (const auto& [t, s] : demand) {
        SCOPED_TRACE(t);
        for (int d = 1; d <= 2; ++d) {
            const double share = s[d] > limit ? limit / s[d] : 1.0;
            limited += s[d] > limit;
            for (int j = 1; j <= 3; ++j) {
                const double r = before.UnitClassResults(d, j, 0, 1, t);
                EXPECT_NEAR(after.UnitClassResults(d, j, 0, 1, t), r * share, 1e-4 * s[d] + 1e-6);
                EXPECT_NEAR(after.UnitClassResults(d, j, 0, 2, t), r * (1 - share), 1e-4 * s[d] + 1e-6);
            }
        }
    }
    EXPECT_GT(limited, 0);
    // The year: the heat is the same, split between the two.
    const double first = run().Energy(0, 0, 2, 1), second = run().Energy(0, 0, 2, 2);
    EXPECT_GT(second, 0.01 * delivered);
    EXPECT_LT(first, delivered);
    EXPECT_NEAR(first + second, delivered, 1e-4 * delivered);
}

// The source-power options swap their fields when ticked, and both COP
// input boxes bring the power-dependent fields of the diagram.
TEST_F(HeatSupplyWindow, TheSourceOptionsSwapTheirFieldsAndBothCopBoxesShowTheCombinedDiagram) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    QComboBox* power = Child<QComboBox>(*w, "PowerMenyLista");
    power->setCurrentIndex(2);
    emit power->activated(2);
    QCheckBox* source = Child<QCheckBox>(*w, "LimetedSourcePower");
    QCheckBox* air = Child<QCheckBox>(*w, "ExaustAirEnergyMax");
    ASSERT_TRUE(source->isVisible());
    air->click();
    EXPECT_TRUE(Child<QWidget>(*w, "AirFlowPart_text")->isVisible());
    EXPECT_FALSE(Child<QWidget>(*w, "LimetedSourcePowerValue_v")->isVisible());
    source->click();
    EXPECT_FALSE(air->isChecked());
    EXPECT_TRUE(Child<QWidget>(*w, "LimetedSourcePowerValue_v")->isVisible());
    EXPECT_FALSE(Child<QWidget>(*w, "AirFlowPart_text")->isVisible());
    EXPECT_FALSE(Child<QWidget>(*w, "ProdHeat")->isVisible());
    EXPECT_EQ(w->editor().CurrentUnit.LimetedSourcePower, 1);
    EXPECT_EQ(w->editor().CurrentUnit.LimetedPowerOfAir, 0);
    Type(*w, "LimetedSourcePowerValue_v", "4");
    EXPECT_FLOAT_EQ(w->editor().CurrentUnit.LimetedSourcePowerValue_v, 4.f);

    w->editor().CopMenuChosen(3, true);
    w->refresh();
    ASSERT_TRUE(Child<QWidget>(*w, "VPPic")->isVisible());
    EXPECT_FALSE(Child<QWidget>(*w, "HPtext_43")->isVisible());
    QCheckBox* byPower = Child<QCheckBox>(*w, "InputSelector_Check_1");
    byPower->click();
    EXPECT_EQ(w->editor().CurrentUnit.EfficencyMode, 2);
    EXPECT_TRUE(Child<QWidget>(*w, "HPtext_43")->isVisible());
    // The two sets of the combined diagram read apart: power red, temperature blue.
    EXPECT_TRUE(Child<QWidget>(*w, "HPtext_43")->styleSheet().contains("#fff0f0"));
    EXPECT_TRUE(Child<QWidget>(*w, "HPtext_17")->styleSheet().contains("#f0f0ff"));
    EXPECT_TRUE(Child<QWidget>(*w, "HPtext_47")->styleSheet().contains("#f0f0ff"));
    EXPECT_TRUE(Child<QWidget>(*w, "HPtext_16")->styleSheet().isEmpty());
    Shot(*w, "heat-supply-heat-pump.png");
    // Clearing the temperature box leaves power only; it cannot clear both.
    Child<QCheckBox>(*w, "InputSelector_Check_0")->click();
    byPower->click();
    EXPECT_TRUE(Child<QCheckBox>(*w, "InputSelector_Check_0")->isChecked());
    EXPECT_EQ(w->editor().CurrentUnit.EfficencyMode, 0);
    EXPECT_TRUE(Child<QWidget>(*w, "HPtext_17")->styleSheet().isEmpty());
    close(w, "Cancel");
    EXPECT_EQ(set().Unit(1)->LimetedSourcePower, 0);
}

// The File menu: the district-heating unit saved to a unit file and loaded
// into a second, default unit makes the two the same; OK recalculates with
// both, the second getting nothing the first can give.
TEST_F(HeatSupplyWindow, AUnitSavedFromTheFileMenuLoadsIntoAnotherUnit) {
    const fs::path file = tmp.path() / "fjv.huu";
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    auto* save = w->findChild<QAction*>("MNUFile_SaveUnit");
    auto* load = w->findChild<QAction*>("MNUFile_LoadUnit");
    ASSERT_NE(save, nullptr);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(Child<QPushButton>(*w, "LoadUnit")->isEnabled());
    const fs::path folderBefore = session->services().settings.Adress().Project()->Dir;
    ui.scriptText(file.string());
    save->trigger();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(test::FileBytes(file).substr(0, 4), std::string("\xE9\x13\x03\x00", 4));
    // The program's project folder remembers where the unit went.
    ASSERT_NE(folderBefore, tmp.path());
    EXPECT_EQ(fs::path(session->services().settings.Adress().Project()->Dir), tmp.path());
    Type(*w, "NrOfUnits", "2");
    QListWidget* list = Child<QListWidget>(*w, "SelectSystem");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    EXPECT_EQ(list->item(1)->text(), "");
    ui.scriptAnswer(AnswerYes);
    ui.scriptText(file.string());
    Child<QPushButton>(*w, "LoadUnit")->click();
    EXPECT_EQ(list->item(1)->text(), "Fjärrvärme");
    EXPECT_EQ(Child<QLineEdit>(*w, "HeaterName")->text(), "Fjärrvärme");
    close(w, "ok");
    ASSERT_EQ(set().UnitNr, 2);
    EXPECT_EQ(set().Unit(2)->Name, "Fjärrvärme");
    EXPECT_FLOAT_EQ(set().Unit(2)->Efficiency, set().Unit(1)->Efficiency);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_NEAR(run().Energy(0, 0, 2, 2), 0.0, 1e-6);
}

// The heater type chosen in its list loads the type's standard values on
// Yes and OK takes them; a power tariff shows the tariff button.
TEST_F(HeatSupplyWindow, AHeaterTypeChosenInTheListLoadsItsStandardValues) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    QComboBox* type = Child<QComboBox>(*w, "HeaterType");
    ASSERT_TRUE(type->isEnabled());
    ASSERT_GT(type->count(), 2);
    EXPECT_FALSE(Child<QPushButton>(*w, "TaxaEdit")->isVisible());
    Child<QRadioButton>(*w, "TaxeOption_1")->click();
    EXPECT_TRUE(Child<QPushButton>(*w, "TaxaEdit")->isVisible());
    Child<QRadioButton>(*w, "TaxeOption_0")->click();
    EXPECT_FALSE(Child<QPushButton>(*w, "TaxaEdit")->isVisible());
    ui.scriptAnswer(AnswerYes);
    type->setCurrentIndex(2);
    emit type->activated(2);
    EXPECT_EQ(Child<QLineEdit>(*w, "HeaterName")->text(), "Bergvärmepump");
    close(w, "ok");
    EXPECT_EQ(set().Unit(1)->Heater_Nr, 3);
    EXPECT_EQ(set().Unit(1)->Heater_TypeNr, 2);
    EXPECT_EQ(set().Unit(1)->Price.TaxeSystem, 0);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// The fuel panel: a typed price reaches the unit on OK and the year's cost
// is the bought energy at that price.
TEST_F(HeatSupplyWindow, ATypedFuelPriceGivesTheYearsCost) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    QLineEdit* price = Child<QLineEdit>(*w, "PropertySimple_FuelPrice");
    ASSERT_TRUE(price->isVisible());
    Type(*w, "PropertySimple_FuelPrice", "1,5");
    QComboBox* sort = Child<QComboBox>(*w, "PropertySimple_FuelSort");
    const int kwh = sort->findText("MWh");
    ASSERT_GE(kwh, 0);
    sort->setCurrentIndex(kwh);
    emit sort->activated(kwh);
    EXPECT_TRUE(Child<QWidget>(*w, "PropertySimple_FuelEnergy")->isVisible());
    EXPECT_EQ(Child<QLabel>(*w, "PropertySimple_FuelPriceSort")->text().toStdString(), "[kr/MWh FJV]");
    Shot(*w, "heat-supply-fuel.png");
    // Back to kWh before OK: the energy per unit stays as it was.
    const int back = sort->findText("kWh");
    sort->setCurrentIndex(back);
    emit sort->activated(back);
    close(w, "ok");
    EXPECT_FLOAT_EQ(set().Unit(1)->Price.Value(0), 1.5f);
    EXPECT_EQ(set().Unit(1)->Sort, "kWh");
    const double bought = run().Energy(0, 0, 3, 1);
    ASSERT_GT(bought, 1.0);
    EXPECT_NEAR(run().Energy(0, 0, 4, 1), 1.5 * bought, 1e-4 * bought);
}

// The fuel's CO2 factor shows the unit's, and a typed factor reaches the
// project at OK (it is kept in the unit as typed, as the fuel's other fields
// are); Cancel keeps the stored one.
TEST_F(HeatSupplyWindow, TheFuelsCo2FactorIsShownTypedAndStored) {
    const float stored = set().Unit(1)->FuelCO2;
    for (const char* button : {"Cancel", "ok"}) {
        EnergiTillforsel_2* w = open();
        ASSERT_NE(w, nullptr);
        QLineEdit* co2 = Child<QLineEdit>(*w, "PropertySimple_FuelCO2");
        ASSERT_TRUE(co2->isVisible());
        EXPECT_EQ(co2->text().replace(',', '.').toFloat(), set().Unit(1)->FuelCO2);
        EXPECT_EQ(Child<QLabel>(*w, "FuelCO2Label")->text().toStdString(), texts->Strings(17815));
        Type(*w, "PropertySimple_FuelCO2", "0,125");
        close(w, button);
        if (std::string(button) == "Cancel") {
            EXPECT_EQ(set().Unit(1)->FuelCO2, stored);
        }
    }
    EXPECT_NE(stored, 0.125f);
    EXPECT_FLOAT_EQ(set().Unit(1)->FuelCO2, 0.125f);
}

// A solar-cell unit added shows its rows; a row cleared gives priority 0, a
// typed priority ticks its row, and
// OK takes them into the project.
TEST_F(HeatSupplyWindow, ASolarCellUnitShowsItsRowsAndATickedRowIsStored) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Child<QWidget>(*w, "SolarCells")->isVisible());
    Child<QPushButton>(*w, "AddUnit")->click();
    QListWidget* kinds = Child<QListWidget>(*w, "SelectANewUnitTypelist");
    int cells = -1;
    for (int i = 0; i < kinds->count(); ++i)
        if (w->editor().HeaterTypes()[static_cast<std::size_t>(i)].find("Solcell") != std::string::npos) cells = i;
    ASSERT_GE(cells, 0);
    kinds->setCurrentRow(cells);
    Child<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->click();  // "Efter"
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    ASSERT_EQ(w->editor().CurrentUnit.Heater_Nr, 14);
    ASSERT_TRUE(Child<QWidget>(*w, "SolarCells")->isVisible());
    // Property lighting is served at first: cleared, its priority is 0.
    QCheckBox* light = Child<QCheckBox>(*w, "Solarcell_2");
    ASSERT_TRUE(light->isChecked());
    light->click();
    EXPECT_FALSE(light->isChecked());
    EXPECT_EQ(Child<QLineEdit>(*w, "PriorForSolarCell_2")->text(), "0");
    Type(*w, "PriorForSolarCell_3", "5");
    EXPECT_TRUE(Child<QCheckBox>(*w, "Solarcell_3")->isChecked());
    Shot(*w, "heat-supply-solar-cells.png");
    // Its collector view offers counting all the electricity (export or storage).
    w->editor().PowerMenuChosen(3, true);
    w->refresh();
    QCheckBox* sell = Child<QCheckBox>(*w, "SellEl");
    ASSERT_TRUE(sell->isVisible());
    EXPECT_FALSE(sell->isChecked());
    Press(*w, "SellEl");
    EXPECT_EQ(w->editor().CurrentUnit.NoLimitSolarCell, 1);
    // Its capital cost and life time are filed with the unit; a negative one is not taken.
    Type(*w, "CapitalCost", "125000");
    Type(*w, "LifeTime", "-5");
    EXPECT_GE(w->editor().CurrentUnit.LifeTime, 0);
    Type(*w, "LifeTime", "25");
    close(w, "ok");
    ASSERT_EQ(set().UnitNr, 2);
    EXPECT_EQ(set().Unit(2)->NoLimitSolarCell, 1);
    EXPECT_FLOAT_EQ(set().Unit(2)->CapitalCost, 125000);
    EXPECT_FLOAT_EQ(set().Unit(2)->LifeTime, 25);
    EXPECT_EQ(set().Unit(2)->Solceller_UseForLight_B, 0);
    EXPECT_EQ(set().Unit(2)->Solceller_UseForLight_U, 5);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

TEST_F(HeatSupplyWindow, OkWithoutUnitsTellsAndKeepsTheWindowOpen) {
    const float efficiency = set().Unit(1)->Efficiency;
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "NrOfUnits", "-3");
    Child<QPushButton>(*w, "ok")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(ui.saidContaining("minst en enhet")) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(set().UnitNr, 1);
    EXPECT_FALSE(session->Changed());
    Type(*w, "NrOfUnits", "1");
    close(w, "ok");
    EXPECT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_EQ(set().Unit(1)->Efficiency, efficiency);
}

// The line of a list with the given text; -1 when there is none.
int RowOf(QListWidget* list, const char* text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QString::fromUtf8(text)) return i;
    return -1;
}

// Runs `answer` on the modal window a click opens, once it is shown.
template <class W>
bool Answer(QPushButton* button, std::function<void(W&)> answer) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!d) return;
        shown = true;
        answer(*d);
    });
    button->click();
    QCoreApplication::processEvents();
    return shown;
}

// "Bränsle …" opens the chooser of the standard fuels. "Avbryt" changes
// nothing; "Välj" on oil puts its name, sort, energy content and price into
// the unit, and OK prices the year's oil: the same heat bought as m³ of oil
// at 9950 kWh/m³ and the unit's efficiency, at 17000 kr/m³.
TEST_F(HeatSupplyWindow, AFuelChosenFromTheChooserPricesTheOilTheYearBuys) {
    const float efficiency = set().Unit(1)->Efficiency;
    const double delivered = run().Energy(0, 0, 2, 1);
    ASSERT_GT(delivered, 1.0);
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    QPushButton* fetch = Child<QPushButton>(*w, "FuelChoose");
    ASSERT_TRUE(fetch->isVisible());
    ASSERT_TRUE(fetch->isEnabled());
    const PrimärEnergiUnits before = w->editor().CurrentUnit;
    EXPECT_TRUE(Answer<SelectFuel>(fetch, [](SelectFuel& c) {
        auto* list = c.findChild<QListWidget*>("StdFuels");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(RowOf(list, "Fjärrkyla"), -1);  // set apart from the short list
        const int oil = RowOf(list, "Olja");
        ASSERT_GE(oil, 0);
        list->setCurrentRow(oil);
        EXPECT_TRUE(c.findChild<QLabel*>("HelpLine")->text().contains("9950"));
        c.findChild<QPushButton*>("Cancelby")->click();
    }));
    EXPECT_TRUE(w->editor().CurrentUnit == before);
    EXPECT_TRUE(w->editor().EditMarks().empty());

    EXPECT_TRUE(Answer<SelectFuel>(fetch, [](SelectFuel& c) {
        auto* all = c.findChild<QCheckBox*>("ShowAll");
        all->click();
        auto* list = c.findChild<QListWidget*>("StdFuels");
        EXPECT_GE(RowOf(list, "Fjärrkyla"), 0);
        list->setCurrentRow(RowOf(list, "Olja"));
        Shot(c, "heat-supply-fuel-chooser.png");
        c.findChild<QPushButton*>("SelectThis")->click();
    }));
    EXPECT_EQ(Child<QLineEdit>(*w, "PropertySimple_FuelName")->text(), "Olja");
    EXPECT_EQ(Child<QLineEdit>(*w, "PropertySimple_FuelPrice")->text(), "17000");
    EXPECT_EQ(Child<QLabel>(*w, "PropertySimple_FuelPriceSort")->text().toStdString(), "[kr/m³ Olja]");
    EXPECT_TRUE(Child<QWidget>(*w, "PropertySimple_FuelEnergy")->isVisible());
    close(w, "ok");
    ASSERT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_EQ(set().Unit(1)->Fuel.Name, "Olja");
    EXPECT_EQ(set().Unit(1)->Sort, "m³");
    EXPECT_FLOAT_EQ(set().Unit(1)->Energy, 9950.0f);
    EXPECT_FLOAT_EQ(set().Unit(1)->Fuel.Co2, 0.267f);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    const double m3 = delivered / (efficiency * 9950.0);
    EXPECT_NEAR(run().Energy(0, 0, 2, 1), delivered, 1e-4 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), m3, 1e-4 * m3);
    EXPECT_NEAR(run().Energy(0, 0, 4, 1), 17000.0 * m3, 1e-4 * 17000.0 * m3);
}

// "Effekttaxa I" shows the tariff button beside it; the tariff window opens
// on the unit's price. Its Cancel changes nothing; its OK with an energy
// fee of 0,5 kr/kWh and no fixed or power fees reaches the project with the
// editor's OK, and the recalculated tariff is priced over the heat the unit
// delivered in the year.
TEST_F(HeatSupplyWindow, APowerTariffFromTheTariffButtonPricesTheYearsHeat) {
    const double delivered = run().Energy(0, 0, 2, 1);
    ASSERT_GT(delivered, 1.0);
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    w->tariffFavourites = tmp.path() / "favourites";
    QPushButton* taxa = Child<QPushButton>(*w, "TaxaEdit");
    EXPECT_FALSE(taxa->isVisible());
    Child<QRadioButton>(*w, "TaxeOption_1")->click();
    ASSERT_TRUE(taxa->isVisible());
    ASSERT_TRUE(taxa->isEnabled());
    const PriceAdvanced before = w->editor().CurrentUnit.Price;
    EXPECT_TRUE(Answer<Fjarrvarmetaxa_man>(taxa, [](Fjarrvarmetaxa_man& t) {
        EXPECT_EQ(t.editor().mode(), 1);
        t.DTextBox(1, 0)->setText("9");
        t.reject();
    }));
    EXPECT_TRUE(w->editor().CurrentUnit.Price == before);

    EXPECT_TRUE(Answer<Fjarrvarmetaxa_man>(taxa, [](Fjarrvarmetaxa_man& t) {
        auto* energy = t.findChild<QComboBox*>("ValAvupplosning_0");
        energy->setCurrentIndex(0);
        emit energy->activated(0);
        auto* power = t.findChild<QComboBox*>("ValAvupplosning_1");
        power->setCurrentIndex(0);
        emit power->activated(0);
        // Every period and level row alike: the fee is the same whatever
        // the season and the power.
        for (int r = 1; r <= 12; ++r) {
            t.DTextBox(r, 0)->setText("0,5");
            if (t.DTextBox(r, 2)->text() != "Obegränsad") t.unlimitedButton(r)->click();
            t.DTextBox(r, 3)->setText("0");
            t.DTextBox(r, 4)->setText("0");
        }
        t.accept();
    }));
    EXPECT_TRUE(w->editor().Marked("TaxaEdit"));
    close(w, "ok");
    ASSERT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    EXPECT_EQ(set().Unit(1)->Price.TaxeSystem, 1);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    const auto& tariff = run().Unit(1)->Price.Taxa;
    EXPECT_NEAR(tariff.ÅrsEnergi, delivered, 1e-3 * delivered);
    EXPECT_FLOAT_EQ(set().Unit(1)->Price.Taxa.Energiavgift(1), 0.5f);
    EXPECT_FLOAT_EQ(tariff.FastKostnad, 0.0f);
    EXPECT_FLOAT_EQ(tariff.EffektKostnad, 0.0f);
    // The tariff's cost routine reads its energy fee by season and power
    // level while the window fills it by period, so only part of the year
    // takes the typed fee; the cost stays within the fee on all the heat.
    EXPECT_GT(tariff.EnergiKostnad, 0.0f);
    EXPECT_LE(tariff.EnergiKostnad, 0.5 * delivered * (1 + 1e-3));
    EXPECT_FLOAT_EQ(tariff.TotalKostnad, tariff.EnergiKostnad);
}

// A solar collector added before the first unit, its power view shown.
void AddCollector(EnergiTillforsel_2& w) {
    Child<QPushButton>(w, "AddUnit")->click();
    QListWidget* kinds = Child<QListWidget>(w, "SelectANewUnitTypelist");
    int collector = -1;
    for (int i = 0; i < kinds->count(); ++i)
        for (const char* kind : {"Solfångare", "Solar collector"})
            if (w.editor().HeaterTypes()[static_cast<std::size_t>(i)].find(kind) != std::string::npos) collector = i;
    ASSERT_GE(collector, 0);
    kinds->setCurrentRow(collector);
    Child<QRadioButton>(w, "SelectANewUnitPrioritet_0")->click();  // "Före"
    Child<QPushButton>(w, "SelectANewUnitPicOk")->click();
    QComboBox* power = Child<QComboBox>(w, "PowerMenyLista");
    if (w.editor().Menus().powerView != 3) {
        power->setCurrentIndex(3);
        emit power->activated(3);
    }
    ASSERT_EQ(w.editor().Menus().powerView, 3);
}

// A solar collector added after the district heating: its estimate shows
// at once and follows the inputs. The collector's radiation in kW grows
// with its area while the radiation per m² stays; a vertical collector
// facing south gathers more than one facing north. The data sheet goes to
// a PDF that names the unit and its figures; OK takes the collector into
// the project and recalculates, and the estimate changed nothing else.
TEST_F(HeatSupplyWindow, ACollectorsEstimateFollowsItsAreaAndDirectionAndItsDataSheetPrints) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddCollector(*w));
    ASSERT_TRUE(Child<QWidget>(*w, "TestResFrame")->isVisible());
    auto value = [&](int row) {
        return Child<QLabel>(*w, QString("TestRes_%1").arg(row).toUtf8().constData())->text().replace(',', '.').toDouble();
    };
    Type(*w, "InclinationDegree", "90");
    Type(*w, "RiktningDegree", "0");
    Type(*w, "SolarArea", "100");
    // A wall facing south takes some 600 to 950 kWh/m² of sun in a Swedish
    // year (published irradiation on vertical south surfaces, Stockholm to
    // Malmö).
    EXPECT_GT(value(4), 600.0);
    EXPECT_LT(value(4), 950.0);
    const double perM2 = value(0), whole100 = value(1);
    ASSERT_GT(perM2, 0.0);
    ASSERT_GT(whole100, 1.0);
    Type(*w, "SolarArea", "200");
    EXPECT_NEAR(value(1), 2 * whole100, 0.11);  // one decimal shown
    EXPECT_DOUBLE_EQ(value(0), perM2);
    Type(*w, "RiktningDegree", "180");
    EXPECT_LT(value(0), perM2);
    EXPECT_LT(value(4), value(0) * 8760 / 1000.0);  // a year's mean below its peak day
    Type(*w, "RiktningDegree", "0");
    EXPECT_DOUBLE_EQ(value(0), perM2);
    for (int r = 0; r < 10; ++r)
        EXPECT_TRUE(Child<QLabel>(*w, QString("TestRes_%1").arg(r).toUtf8().constData())->isVisible()) << r;
    Shot(*w, "heat-supply-collector-estimate.png");

    const fs::path pdf = tmp.path() / "Solfångare.pdf";
    ui.scriptText(pdf.string());
    QPushButton* print = Child<QPushButton>(*w, "PrinSolar");
    ASSERT_TRUE(print->isEnabled());
    print->click();
    ASSERT_TRUE(fs::exists(pdf));
    // A copy beside the screenshots, to be looked at.
    fs::copy_file(pdf, fs::path(KD7_TEST_OUTPUT_DIR) / "heat-supply-collector-sheet.pdf",
                  fs::copy_options::overwrite_existing);
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(sheet.contains("Solfångare")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Solfångaryta")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QString::fromStdString(w->editor().CurrentUnit.Name))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(Child<QLabel>(*w, "TestRes_1")->text())) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Nettoenergi för aktuell byggnad")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("Mot ")) << sheet.toStdString();  // beside the plan view

    const PrimärEnergiUnits shown = w->editor().CurrentUnit;
    close(w, "ok");
    ASSERT_EQ(main->programWindow("EnergiTillforsel_2"), nullptr);
    ASSERT_EQ(set().UnitNr, 2);
    EXPECT_FLOAT_EQ(set().Unit(1)->SolarArea, 200.0f);
    EXPECT_EQ(set().Unit(1)->SolarInClin, 90);
    EXPECT_EQ(set().Unit(1)->SolarDirection, 0);
    // The estimate's copy had the collector's power kind; the unit kept its own.
    EXPECT_EQ(set().Unit(1)->PowerType, shown.PowerType);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// The collector's estimate and its data sheet in the program's language:
// the estimate's captions in the window, and the printed sheet (its rows,
// row 7 "as above for the whole collector" too) in the same words.
struct CollectorLanguage : HeatSupplyWindow, ::testing::WithParamInterface<test::ShownLanguage> {
    CollectorLanguage() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
};

TEST_P(CollectorLanguage, TheEstimateAndItsDataSheetSpeakTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddCollector(*w));
    Type(*w, "SolarArea", "50");
    const QString first = english ? "Max daily mean irradiation on the unit" : "Max dagsmedelinstrålning mot enhet";
    const QString whole = english ? "As above for the whole solar collector" : "Som ovan för hela solfångaren";
    EXPECT_EQ(Child<QLabel>(*w, "TestResLabel_0")->text().toStdString(), first.toStdString());
    EXPECT_EQ(Child<QLabel>(*w, "TestResLabel_7")->text().toStdString(), whole.toStdString());
    std::vector<test::ShownText> shown;
    for (int r = 0; r < 10; ++r)
        shown.push_back({"estimate row " + std::to_string(r),
                         Child<QLabel>(*w, QString("TestResLabel_%1").arg(r).toUtf8().constData())->text().toStdString()});
    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});

    const fs::path pdf = tmp.path() / "collector.pdf";
    ui.scriptText(pdf.string());
    Child<QPushButton>(*w, "PrinSolar")->click();
    ASSERT_TRUE(fs::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString sheet = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    EXPECT_TRUE(sheet.contains(first)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(whole)) << sheet.toStdString();
    // The estimate's rows as printed, from the heading of the yield down.
    const QString heading =
        english ? "Calculated yearly production on the current building" : "Beräknad årsproduktion på aktuell byggnad";
    const qsizetype at = sheet.indexOf(heading);
    ASSERT_GE(at, 0) << sheet.toStdString();
    EXPECT_EQ(test::ForeignWords(sheet.mid(at).toStdString(), GetParam()), std::vector<std::string>{});
    close(w, "Cancel");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CollectorLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

// The fuel chooser's help line in the chosen language: oil with the sort the
// data file names, and oil whose sort is left unset in the base data (the
// sort line then shows that there is none, never the mark of its unset
// field). The language's data file names the fuels; the help line holds
// no word of the other language.
struct FuelHelpLanguage : HeatSupplyWindow, ::testing::WithParamInterface<test::ShownLanguage> {
    FuelHelpLanguage() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
};

TEST_P(FuelHelpLanguage, TheHelpLineNamesTheSortOrShowsThatItIsUnset) {
    const bool english = GetParam() == test::ShownLanguage::English;
    const PrimEnergyData* standard = session->services().heatPlants;
    ASSERT_NE(standard, nullptr);
    struct Case {
        const char* what;
        bool unsetSort;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {
        {"a sort of the data file", false,
         "Fuel: Heating oil (Oil), unit m³, Energy content 9950 kWh/m³, price 17000 kr/m³",
         "Bränsle: Olja (Olja), sort m³, Energiinnehåll 9950 kWh/m³, pris 17000 kr/m³"},
        {"an unset sort", true, "Fuel: Heating oil (Oil), unit –, Energy content 9950 kWh/–, price 17000 kr/–",
         "Bränsle: Olja (Olja), sort –, Energiinnehåll 9950 kWh/–, pris 17000 kr/–"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrimEnergyData plants = *standard;
        if (c.unsetSort) {
            const std::int16_t sort = plants.Fuels.Unit(4).FuelsSortNr();
            ASSERT_TRUE(plants.Sorts.Has(sort));
            plants.Sorts.Unit(sort) = PrimEnergyDataUnitBlockUnit{};
        }
        HeatSupplyEditor::Services e{ui, [this](int n) { return texts->Strings(n); }, &plants, false, ","};
        EnergiTillforsel_2 w(std::move(e), set(), [](HeatSupplyEditor&) { return false; }, main.get());
        w.show();
        std::string help;
        // Oil, named as the language's data file names it.
        const std::string oil = plants.Fuels.Unit(4).FuelsName();
        EXPECT_TRUE(Answer<SelectFuel>(Child<QPushButton>(w, "FuelChoose"), [&help, &oil](SelectFuel& chooser) {
            auto* list = chooser.findChild<QListWidget*>("StdFuels");
            ASSERT_NE(list, nullptr);
            const int row = RowOf(list, oil.c_str());
            ASSERT_GE(row, 0) << oil;
            list->setCurrentRow(row);
            help = chooser.findChild<QLabel*>("HelpLine")->text().toStdString();
            chooser.findChild<QPushButton*>("Cancelby")->click();
        }));
        EXPECT_EQ(help, english ? c.english : c.swedish);
        EXPECT_EQ(help.find("unset"), std::string::npos) << help;
        EXPECT_EQ(help.find("UNSET"), std::string::npos) << help;
        EXPECT_EQ(test::ForeignWords(help, GetParam()), std::vector<std::string>{}) << help;
        w.close();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FuelHelpLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

// The chooser, the tariff window and the estimate used, then Cancel: the
// saved project file is the same byte for byte.
TEST_F(HeatSupplyWindow, CancelAfterTheChooserTheTariffWindowAndAnEstimateLeavesTheFileByteForByte) {
    const fs::path file = tmp.path() / "Värme.kd7";
    ui.scriptText(file.string());
    main->item("MNUFile_save_as")->trigger();
    ASSERT_TRUE(fs::exists(file));
    // The program's project folder is the one the project was saved in.
    EXPECT_EQ(fs::path(session->services().settings.Adress().Project()->Dir), tmp.path());
    const std::string saved = test::FileBytes(file);
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    w->tariffFavourites = tmp.path() / "favourites";
    EXPECT_TRUE(Answer<SelectFuel>(Child<QPushButton>(*w, "FuelChoose"), [](SelectFuel& c) {
        auto* list = c.findChild<QListWidget*>("StdFuels");
        list->setCurrentRow(RowOf(list, "Gas"));
        c.findChild<QPushButton*>("SelectThis")->click();
    }));
    EXPECT_EQ(w->editor().CurrentUnit.Fuel.Name, "Gas");
    Child<QRadioButton>(*w, "TaxeOption_2")->click();
    EXPECT_TRUE(Answer<Fjarrvarmetaxa_man>(Child<QPushButton>(*w, "TaxaEdit"), [](Fjarrvarmetaxa_man& t) {
        t.DTextBox(1, 0)->setText("0,7");
        t.accept();
    }));
    QComboBox* power = Child<QComboBox>(*w, "PowerMenyLista");
    power->setCurrentIndex(3);
    emit power->activated(3);
    Type(*w, "SolarArea", "30");
    close(w, "Cancel");
    EXPECT_FALSE(session->Changed());
    main->item("MNUFile_save")->trigger();
    EXPECT_EQ(test::FileBytes(file), saved);
}
}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The time control opens from its button and from the split properties
// on a copy of the unit under edit: it shows the months as typed and the
// split, and closing it leaves the unit, its marks and the project alone.
TEST_F(HeatSupplyWindow, TheTimeControlShowsACopyOfTheUnitAndChangesNothing) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Månadsdrift_2", "50");
    Child<QCheckBox>(*w, "DygnsuppdelningCheck")->click();
    const PrimärEnergiUnits before = w->editor().CurrentUnit;
    const std::vector<std::string> marks = w->editor().EditMarks();
    for (const char* button : {"DygnsuppdelningEgenskaperCommand", "TimeControl"}) {
        SCOPED_TRACE(button);
        QPushButton* b = Child<QPushButton>(*w, button);
        ASSERT_TRUE(b->isEnabled());
        EXPECT_TRUE(Answer<TidstyrninsForm>(b, [&](TidstyrninsForm& t) {
            EXPECT_EQ(t.windowTitle().toStdString(), "Tidstyrning av Fjärrvärme");
            auto* table = t.findChild<QTableWidget*>("MonthTable");
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->item(2, 0)->text().toStdString(), "Mars");
            EXPECT_EQ(table->item(2, 1)->text().toStdString(), "50");
            EXPECT_EQ(table->item(3, 1)->text().toStdString(), "100");
            EXPECT_EQ(t.findChild<QLabel*>("SplitText")->text().toStdString(), "Dygnsuppdelning");
            if (std::string(button) == "TimeControl") Shot(t, "heat-supply-time-control.png");
            t.findChild<QPushButton*>("CloseCommand")->click();
        }));
        EXPECT_TRUE(w->editor().CurrentUnit == before);
        EXPECT_EQ(w->editor().EditMarks(), marks);
    }
    close(w, "Cancel");
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A second unit added, renamed and stored on leaving it (Yes), the first
// removed (No keeps it, Yes removes it), the one left given a lower
// efficiency and then reset to its heater type's standard values: OK
// leaves one unit that delivers all the heat at the standard efficiency.
TEST_F(HeatSupplyWindow, AUnitEditedStoredRemovedAndResetReachesTheProjectOnOk) {
    const double delivered = run().Energy(0, 0, 2, 1);
    const float standard = set().Unit(1)->Efficiency;
    ASSERT_GT(delivered, 1.0);
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "AddUnit")->click();
    Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(0);  // Fjärrvärme
    Child<QRadioButton>(*w, "SelectANewUnitPrioritet_1")->click();        // "Efter"
    Type(*w, "SelectANewUnitText", "Reserv");
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    QListWidget* list = Child<QListWidget>(*w, "SelectSystem");
    ASSERT_EQ(list->count(), 2);
    ASSERT_EQ(w->editor().CurrentUnitNr, 2);
    Type(*w, "HeaterName", "Reserv 2");
    ui.scriptAnswer(AnswerYes);  // store the edits before leaving
    list->setCurrentRow(0);
    ASSERT_EQ(w->editor().CurrentUnitNr, 1);
    EXPECT_EQ(w->editor().WorkSet.Unit(2)->Name, "Reserv 2");

    QPushButton* remove = Child<QPushButton>(*w, "SubUnit");
    ASSERT_TRUE(remove->isVisible());
    ui.scriptAnswer(AnswerNo);
    remove->click();
    EXPECT_EQ(list->count(), 2);
    ui.scriptAnswer(AnswerYes);
    remove->click();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Reserv 2");
    EXPECT_EQ(w->editor().CurrentUnit.Name, "Reserv 2");
    EXPECT_EQ(Child<QLineEdit>(*w, "NrOfUnits")->text(), "1");

    Type(*w, "DetailDataText_1", "0,5");
    EXPECT_FLOAT_EQ(w->editor().CurrentUnit.Efficiency, 0.5f);
    QComboBox* type = Child<QComboBox>(*w, "HeaterType");
    ui.scriptAnswer(AnswerYes);
    type->setCurrentIndex(0);
    emit type->activated(0);
    EXPECT_FLOAT_EQ(w->editor().CurrentUnit.Efficiency, standard);
    close(w, "ok");

    ASSERT_EQ(set().UnitNr, 1);
    const PrimärEnergiUnits& u = *set().Unit(1);
    EXPECT_EQ(u.Heater_Nr, 1);
    EXPECT_FLOAT_EQ(u.Efficiency, standard);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_NEAR(run().Energy(0, 0, 2, 1), delivered, 1e-4 * delivered);
    EXPECT_NEAR(run().Energy(0, 0, 3, 1), delivered / (standard * u.Energy), 1e-4 * delivered);
}

// An own detailed horizon for the collector: "Ange" opens the horizon editor
// on the collector's horizon, modal. Cancel there changes nothing; OK stores
// it as an input change, recalculates and tests the collector again.
TEST_F(HeatSupplyWindow, TheCollectorsOwnHorizonOpensTheHorizonEditor) {
    session->project().envelope.CollectorHorizon.HorizonType = 5;
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddCollector(*w));
    QComboBox* shield = Child<QComboBox>(*w, "Sheild");
    shield->setCurrentIndex(2);
    emit shield->activated(2);
    QPushButton* set = Child<QPushButton>(*w, "SheildSet");
    ASSERT_TRUE(set->isVisible());
    ASSERT_TRUE(set->isEnabled());
    const bool changed = session->Changed();
    int kind = 0;
    for (const char* button : {"Cancel", "ok"}) {
        // The editor shows once its window has drawn the horizon: wait for it.
        int tries = 0;
        std::function<void()> answer = [&] {
            HorizontalShading* h = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<HorizontalShading*>(t); found && found->isVisible()) h = found;
            if (!h && ++tries < 10000) return QTimer::singleShot(0, answer);
            ASSERT_NE(h, nullptr);
            kind = h->HorizonKind;
            h->findChild<QPushButton*>(button)->click();
            if (h->isVisible()) static_cast<QDialog*>(h)->reject();  // never left waiting
        };
        QTimer::singleShot(0, answer);
        set->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(kind, 2) << button;
        if (std::string(button) == "Cancel") { EXPECT_EQ(session->Changed(), changed); }
    }
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_NE(main->programWindow("EnergiTillforsel_2"), nullptr);  // the editor stays open
}

// The collector's horizon opens in the window it is kept in, as the
// building's does from the menu: a simplified one in the simple dialog, a
// detailed one in the editor, each on the collector's horizon; Cancel there
// keeps the project as it was.
TEST_F(HeatSupplyWindow, TheCollectorsHorizonOpensInTheWindowOfItsKind) {
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddCollector(*w));
    QComboBox* shield = Child<QComboBox>(*w, "Sheild");
    shield->setCurrentIndex(2);
    emit shield->activated(2);
    QPushButton* set = Child<QPushButton>(*w, "SheildSet");
    ASSERT_TRUE(set->isVisible() && set->isEnabled());
    struct Case {
        int type;
        bool simple;
    };
    for (const Case c : {Case{1, true}, Case{5, false}}) {
        SCOPED_TRACE(c.type);
        ShadingFactor& collector = session->project().envelope.CollectorHorizon;
        collector.HorizonType = c.type;
        const ShadingFactor before = collector;
        const bool changed = session->Changed();
        int tries = 0;
        int kind = 0;
        bool simple = false, editor = false;
        std::function<void()> answer = [&] {
            QDialog* shown = nullptr;
            for (QWidget* t : QApplication::topLevelWidgets()) {
                if (!t->isVisible()) continue;
                if (auto* s = qobject_cast<HorizontalShadingW1*>(t)) simple = true, kind = s->HorizonKind, shown = s;
                if (auto* e = qobject_cast<HorizontalShading*>(t)) editor = true, kind = e->HorizonKind, shown = e;
            }
            if (!shown && ++tries < 10000) return QTimer::singleShot(0, answer);
            if (!shown) {
                // Neither horizon window: whatever waits is closed, never left waiting.
                ADD_FAILURE() << "no horizon window";
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
                return;
            }
            shown->findChild<QPushButton*>("Cancel")->click();
            if (shown->isVisible()) shown->reject();  // never left waiting
        };
        QTimer::singleShot(0, answer);
        set->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(simple, c.simple);
        EXPECT_EQ(editor, !c.simple);
        EXPECT_EQ(kind, 2);
        EXPECT_TRUE(session->project().envelope.CollectorHorizon == before);
        EXPECT_EQ(session->Changed(), changed);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// "Dygnsschema..." opens the schedule editor on the unit's day-time control
// pattern: the standard one (on 08:00-18:00) while it has none. The editor's
// Cancel keeps nothing; its OK keeps the pattern with the window, the
// window's Cancel drops it and the window's OK takes it into the project,
// where the next opening finds it as stored.
TEST_F(HeatSupplyWindow, AUnitsDaySchedulePatternReachesTheProjectOnlyThroughBothOks) {
    const auto times = [](ScheduleEditorWindow& s) {
        QStringList out;
        auto* list = s.findChild<QTableWidget*>("Lista");
        for (int i = 0; i < list->rowCount(); ++i) out << list->item(i, 0)->text();
        return out;
    };
    const auto openPattern = [&](EnergiTillforsel_2& w) -> ScheduleEditorWindow* {
        QPushButton* b = Child<QPushButton>(w, "HeatUnitPattern");
        if (!b || !b->isVisible() || !b->isEnabled()) return nullptr;
        b->click();
        QCoreApplication::processEvents();
        auto* s = w.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        if (s && !s->isVisible()) return nullptr;
        return s;
    };
    const auto onAt6 = [](ScheduleEditorWindow& s) {
        s.findChild<QLineEdit*>("Tid")->setText("6:00");
        s.findChild<QLineEdit*>("Varde")->setText("1");
        s.findChild<QPushButton*>("LaggTill")->click();
    };
    ASSERT_EQ(set().DayTimeControlPattern_NrOf, 0);
    const std::string name = set().Unit(1)->Name;

    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    ScheduleEditorWindow* s = openPattern(*w);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->windowTitle().toStdString(), "Schema för värmeenhet " + name);
    EXPECT_EQ(times(*s), (QStringList{"00:00", "08:00", "18:00", "24:00"}));
    onAt6(*s);
    s->findChild<QPushButton*>("cancel_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->editor().WorkSet.DayTimeControlPattern_NrOf, 0);
    EXPECT_EQ(w->editor().CurrentUnit.DayTimeControlPatternNr, 0);

    s = openPattern(*w);
    ASSERT_NE(s, nullptr);
    onAt6(*s);
    s->findChild<QPushButton*>("OK_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(w->editor().WorkSet.DayTimeControlPattern_NrOf, 1);
    EXPECT_EQ(w->editor().CurrentUnit.DayTimeControlPatternNr, 1);
    close(w, "Cancel");
    EXPECT_EQ(set().DayTimeControlPattern_NrOf, 0);
    EXPECT_EQ(set().Unit(1)->DayTimeControlPatternNr, 0);

    w = open();
    ASSERT_NE(w, nullptr);
    s = openPattern(*w);
    ASSERT_NE(s, nullptr);
    onAt6(*s);
    s->findChild<QPushButton*>("OK_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Opened again before OK: the pattern as stored, not the standard one.
    s = openPattern(*w);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(times(*s), (QStringList{"00:00", "06:00", "08:00", "18:00", "24:00"}));
    Shot(*w, "heat-supply-day-schedule.png");
    s->findChild<QPushButton*>("cancel_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    close(w, "ok");
    ASSERT_EQ(set().DayTimeControlPattern_NrOf, 1);
    EXPECT_EQ(set().Unit(1)->DayTimeControlPatternNr, 1);
    const auto stored = set().DayTimeControlPattern(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Ntal, 3);
    EXPECT_FLOAT_EQ(stored->Mat(1, 0), 360);
    EXPECT_FLOAT_EQ(stored->Mat(1, 1), 1);
    EXPECT_FLOAT_EQ(stored->Mat(3, 0), 1080);

    // Saved and opened again, the project still holds it.
    const auto file = tmp.path() / "pattern.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(session->OpenFile(file, false));
    ASSERT_EQ(set().Unit(1)->DayTimeControlPatternNr, 1);
    const auto reopened = set().DayTimeControlPattern(1);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->Ntal, 3);
    EXPECT_FLOAT_EQ(reopened->Mat(1, 0), 360);
    EXPECT_FLOAT_EQ(reopened->Mat(3, 0), 1080);
}

// The pattern's figures show in the program's decimal sign; a value typed
// in either sign is taken.
TEST_F(HeatSupplyWindow, TheUnitsPatternShowsItsFiguresInTheProgramsDecimalSign) {
    session->services().settings.DecimalSign = ",";
    EnergiTillforsel_2* w = open();
    ASSERT_NE(w, nullptr);
    Child<QPushButton>(*w, "HeatUnitPattern")->click();
    QCoreApplication::processEvents();
    auto* s = w->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(s, nullptr);
    auto* list = s->findChild<QTableWidget*>("Lista");
    for (const char* typed : {"0.25", "0,25"}) {
        list->item(1, 1)->setText(typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(list->item(1, 1)->text().toStdString(), "0,25") << typed;
    }
    s->findChild<QPushButton*>("cancel_knapp")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    close(w, "Cancel");
}

}  // namespace
}  // namespace kd7
