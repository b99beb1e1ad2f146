// The windows the other disabled-controls tables do not open: those behind
// the buttons of the climate-control dialog, the result window, the print
// dialog and the settings, and the result, regulation, analysis and program
// windows of their menu items, opened as a user opens them over each
// default set. The controls shown but disabled are exactly the ones the
// table below lists with the reason each waits for.
#include "results/gui/ResultWindow.h"
#include "session/ProjectSession.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <DisabledControls.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::DisabledShown;
using test::Joined;

// A menu item and the buttons pressed one after another in the windows it
// and each button open (an empty item: the result window itself).
struct Road {
    const char* item;
    std::vector<const char*> buttons;
};

const Road kRoads[] = {
    // The climate-control dialog's buttons: the system editor, window
    // airing, the airing percentages, the units' list; then its "2018",
    // which hands the menu item over to the system-values dialog, and that
    // dialog's system editor for each user-day type.
    {"MNUVkv", {"WorkMode_0"}},
    {"MNUVkv", {"extrem_knapp"}},
    {"MNUVkv", {"extrem_procent"}},
    {"MNUVkv", {"Command_2018_1"}},
    {"MNUVkv", {"Command_2018_0"}},
    {"MNUVkv", {"Setting_1"}},
    {"MNUVkv", {"Setting_2"}},
    // The heat-production window's own windows.
    {"MNU_HeatGeneration", {"TimeControl"}},
    {"MNU_HeatGeneration", {"FuelChoose"}},
    {"MNU_HeatGeneration", {"TaxaEdit"}},
    {"MNU_HeatGeneration", {"Command2"}},
    {"MNUEnergyBalance", {}},
    {"MNUEnergyBalanceMonth", {}},
    {"MNUEnergyBalanceTemp", {}},
    {"MNUEnergyBalanceDay", {}},
    {"MNUEnergyDistribution", {}},
    {"mnuMonthValues", {}},
    {"MNUFileExportKurvs", {}},
    {"MNUFileExportKurvs6", {}},
    // The result window and the windows behind its buttons.
    {"", {"StaplesOptions"}},
    {"", {"ReportDiagram"}},
    // The print dialog.
    {"MNUPrint", {}},
    {"MNUResultCoEnergy", {}},
    {"MNUScreenOptions", {}},
    {"MNU_HeatProdDistrubition", {}},
    {"MNUMaxHeatPower", {}},
    {"MNUHelp_ShowResInSiff", {}},
    {"mnuShowSystem", {}},
    {"MNU_Status", {}},
    {"MNU_Multiruns", {}},
    {"Scenario", {}},
    {"ProfitabilityWindow", {}},
    {"MNUPEFaktorer", {}},
    // The compliance report's calculation basis and requirements.
    {"MNUSpecEnergy", {"Command1"}},
    {"MNUSpecEnergy", {"BBRKrav"}},
    {"FEBY12_Passive", {}},
    {"FEBY12_MiniEnergy", {}},
    {"FEBY12_ZeroEnergy", {}},
    {"MNU_OldSpecEn", {}},
    {"MNU_Total", {}},
    {"Mnu_Set_totalmeasures", {}},
    {"MNU_ParamBuilding", {}},
    {"MNU_ParamUnits", {}},
    {"MNUCosts", {}},
    {"MNUEkonomiF", {}},
    {"MNUFile_tools", {"priser"}},
    {"MNUFile_tools", {"OptionBlankett"}},
    {"MNUBackUp_Free", {}},
    {"MNU_TESTNEW", {}},
    // The 2017 hot-water window, entry 26 of the developer launcher.
    {"MNU_TESTNEW", {"Meny_26"}},
    {"mnusc21", {}},
    {"MNUHelp_aboat", {}},
};

bool Ticked(QWidget* w, const char* box) {
    auto* b = w->findChild<QAbstractButton*>(box);
    return b && b->isChecked();
}

void InsertNumbered(std::set<std::string>& out, const std::string& stem, int from, int to) {
    for (int i = from; i <= to; ++i) out.insert(stem + std::to_string(i));
}

// What each window disables as it opens over a default set, and why.
std::set<std::string> Expected(const std::string& window, const KD7module& p, QWidget* w) {
    std::set<std::string> out;
    if (window == "ExportFK12" || window == "ExportFK") {
        // Without a weekday/weekend split every week-part list has the one
        // text that says so.
        if (!p.run.Pl_SplitAny) {
            out.insert("WeekPeriod0");
            InsertNumbered(out, "WeekPeriod_", 0, window == "ExportFK12" ? 7 : 5);
        }
        if (window == "ExportFK") return out;
        // "Dagar" waits for a climate with day-by-day temperatures.
        if (!p.climate.tables.MyClimate.DetaljedTemp) out.insert("Omfang_1");
        // Previews wait for a column; exports for a column, a day part and a scope.
        int used = 0;
        for (int i = 0; i < 8; ++i)
            if (auto* c = w->findChild<QWidget*>(QString("Kolumnval_%1").arg(i)))
                used += c->property("currentIndex").toInt() > 0;
        if (used == 0) {
            InsertNumbered(out, "PreShow_", 0, 13);
            InsertNumbered(out, "Export_", 0, 2);
        }
    } else if (window == "FEBY12_Passivhus" || window == "FEBY12_MiniEnergihus" || window == "FEBY12_Nollenergihus") {
        // A value under a ticked "Auto" comes from the calculation; the
        // sums of the columns are the window's own.
        const bool zero = window == "FEBY12_Nollenergihus";
        out.insert("ET_4");
        if (zero) out.insert("EF_4");
        for (int i = 0; i <= 12; ++i) {
            if (Ticked(w, ("AT_" + std::to_string(i)).c_str())) out.insert("ET_" + std::to_string(i));
            if (zero && Ticked(w, ("AF_" + std::to_string(i)).c_str())) out.insert("EF_" + std::to_string(i));
        }
        // (Rows the building's fuels leave out are hidden, not disabled.)
        for (auto it = out.begin(); it != out.end();) {
            auto* box = w->findChild<QWidget*>(QString::fromStdString(*it));
            it = box && box->isVisibleTo(w) ? std::next(it) : out.erase(it);
        }
    } else if (window == "printview") {
        // "OK" waits for a page to print.
        auto* total = w->findChild<QLabel*>("ToBeWr");
        if (total && total->text().trimmed().toInt() == 0) out.insert("Ok_button");
    } else if (window == "Lönsamhetskalkyl") {
        // "Ta bort markerade åtgärder" waits for a marked measure.
        out.insert("Command3");
    } else if (window == "Restore_OldRuns_Form") {
        // "Ok" waits for a copy to be chosen in the list.
        out.insert("Ok_CommandButton");
    } else if (window == "PE_Faktor_Form") {
        // The weight column belongs to editions 29 on; editions 25 to 28 have
        // no standard factors in the program to take.
        const int edition = p.RegulationCheck.Version;
        if (edition < 29) {
            out.insert("<QLabel>");  // the column's heading
            InsertNumbered(out, "PE_Vikt_TB_", 1, 22);
        }
        if (edition >= 25 && edition <= 28) out.insert("STD_Check");
    } else if (window == "BBRText12") {
        // The heated area is typed only with "Editera" ticked; the mean air
        // flow only when it is the user's own value.
        if (!Ticked(w, "EditAtemp")) out.insert("Atemp");
        if (!Ticked(w, "FlowSel_3")) out.insert("AvFlow");
    } else if (window == "OptionRes") {
        // An axis's scale boxes while it scales itself; the digit boxes
        // follow the chosen way of rounding.
        for (const char* axis : {"E", "P"})
            if (Ticked(w, (std::string("StaplesProp") + axis + "AutoT").c_str()))
                for (const char* f : {"Min", "Max", "Lab", "Tic"})
                    out.insert(std::string("StaplesProp") + axis + f + "T");
        if (!Ticked(w, "DigOption_1")) out.insert("NrOfDecimal");
        if (!Ticked(w, "DigOption_2")) out.insert("NrOfDigit");
    } else if (window == "V_VAL_II") {
        // Exhaust air and natural draught do not cool.
        for (int d = 1; d <= 2; ++d) {
            const std::string box = "CoolDemand_Day_" + std::to_string(d);
            auto* b = w->findChild<QWidget*>(QString::fromStdString(box));
            const int kind = p.ventilation.Bv_Systemval(d);
            if (b && b->isVisibleTo(w) && (kind == 4 || kind == 5)) out.insert(box);
        }
    } else if (window == "V_CAV") {
        // (Opened for the first user-day type.) Exhaust air and natural
        // draught recover no heat; water-borne cooling has no forced night
        // cooling, and VAV has it only with its fans on at night.
        const int kind = p.ventilation.Bv_Systemval(1);
        if (kind < 1 || kind > 3) out.insert("invalue_5");
        auto* forced = w->findChild<QWidget*>("ANK");
        if (forced && forced->isVisibleTo(w) && (kind == 3 || (kind == 2 && !Ticked(w, "nightfan_0"))))
            out.insert("ANK");
    } else if (window == "MonthData") {
        // The year table and the power values cannot be chosen; the
        // electricity total always counts as electricity, and the cooling
        // machines' box, where it shows, follows the system's cooling factors.
        out.insert({"TableType_1", "Types_1", "IsEl_1"});
        if (auto* b = w->findChild<QWidget*>("IsEl_2"); b && b->isVisibleTo(w)) out.insert("IsEl_2");
    } else if (window == "HotWater_BEN") {
        // The 2017 hot-water window locks each box that its input kinds
        // calculate. The BEN lock calculates every energy and design box.
        const bool ben = Ticked(w, "UseBen");
        auto chosen = [w](const char* combo) {
            auto* c = w->findChild<QComboBox*>(combo);
            return c ? c->currentIndex() : -1;
        };
        const int energy = chosen("Energy_DataType"), k = chosen("Power_DataType");
        const char* energyBoxes[3] = {"Volym", "Energy_Building", "Energy_Spec"};
        for (int i = 0; i < 3; ++i)
            if (ben || i != energy) out.insert(energyBoxes[i]);
        if (ben) out.insert("Energy_DataType");
        // Of the design chain the box of the chosen quantity is typed; the
        // flow per tapping point and the accumulator always are.
        if (ben || k != 0 || Ticked(w, "AreaSameAsBuilding")) out.insert("HotWater_BuildingArea");
        const char* chain[6] = {nullptr, "NrOfUnits", "Flow_Norm", "Flow_Expected", "Power_Building", "Power_Spec"};
        for (int q = 1; q <= 5; ++q)
            if (ben || q != k) out.insert(chain[q]);
        // The design-flow methods are the dwellings'; a method's own factors
        // are typed only under the user's own method (the last).
        if (!Ticked(w, "typval_0") && !Ticked(w, "typval_1")) out.insert("DimMetod");
        if (chosen("DimMetod") != 5) out.insert({"gm", "Qm", "a", "Fi"});
        // Under the BEN lock only the constant flow with its temperature profile.
        if (ben) out.insert({"DistSTAR_Option_0", "DistSTAR_Option_1", "DistSTAR_Option_3"});
        for (auto it = out.begin(); it != out.end();) {
            auto* box = w->findChild<QWidget*>(QString::fromStdString(*it));
            it = box && box->isVisibleTo(w) ? std::next(it) : out.erase(it);
        }
    }
    return out;
}

// Controls found disabled for want of their code, in windows other helpers
// edit this round: reported at each run, left to those windows' owners.
const std::map<std::string, std::set<std::string>> kLeftToOwners = {};

// Windows whose disabled controls another table holds.
const std::set<std::string> kTabledElsewhere = {"V_VAL_I", "OptionForm", "energitaxa", "EnergiTillforsel_2"};

bool QtOwn(const QWidget& w) {
    return qobject_cast<const QFileDialog*>(&w) || qobject_cast<const QColorDialog*>(&w) ||
           qobject_cast<const QFontDialog*>(&w) || w.inherits("QPrintDialog") || w.inherits("QPageSetupDialog");
}

void Dismiss(QWidget& w) {
    if (auto* d = qobject_cast<QDialog*>(&w)) d->reject();
    else w.close();
}

struct WindowsBehindButtons : test::DesktopOverSession, ::testing::WithParamInterface<int> {
    // The main window's questions (what to print, where to save) are the scripted ones.
    WindowsBehindButtons() { mainWindowDialogs = true; }
    std::map<std::string, std::set<std::string>> found;  // "road > window" -> its disabled controls
    std::vector<QPointer<QWidget>> handled;

    bool seen(QWidget* w) const {
        for (const QPointer<QWidget>& h : handled)
            if (h.data() == w) return true;
        return false;
    }
    void take(QWidget& w, const std::string& path) {
        handled.emplace_back(&w);
        if (QtOwn(w)) return;
        const std::string name = w.objectName().isEmpty() ? w.metaObject()->className() : w.objectName().toStdString();
        const std::string key = path + " > " + name;
        if (kTabledElsewhere.count(name)) return;
        std::set<std::string> off = DisabledShown(&w);
        if (const auto left = kLeftToOwners.find(name); left != kLeftToOwners.end())
            for (const std::string& c : left->second)
                if (off.erase(c)) std::cout << "[ left to its owner ] " << key << " / " << c << "\n";
        found[key] = off;
        EXPECT_EQ(off, Expected(name, session->project(), &w)) << key << " disables: " << Joined(off);
    }
    // The button `buttons[next]` of `w`, pressed, and what it opens read.
    void press(QWidget& w, const std::vector<const char*>& buttons, std::size_t next, const std::string& path) {
        if (next >= buttons.size() || QtOwn(w)) return;
        auto* b = w.findChild<QAbstractButton*>(buttons[next]);
        if (!b || !b->isVisibleTo(&w)) {
            // A button the set's choices hide (a system kind without an editor).
            std::cout << "[ not shown ] " << path << " / " << buttons[next] << "\n";
            return;
        }
        EXPECT_TRUE(b->isEnabled()) << path << " / " << buttons[next];
        if (b->isEnabled()) open([b] { b->click(); }, buttons, next + 1, path + " / " + buttons[next]);
    }
    // What `act` shows, modal or not, each read, its next button pressed and closed.
    void open(const std::function<void()>& act, const std::vector<const char*>& buttons, std::size_t next,
              const std::string& path) {
        std::set<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) before.insert(t);
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || before.count(modal) || seen(modal)) return;
            closer.stop();
            const QPointer<QWidget> m(modal);
            take(*modal, path);
            if (m) press(*m, buttons, next, path);
            if (m) Dismiss(*m);
            closer.start();
        });
        closer.start();
        ui.scriptCancel();
        act();
        QCoreApplication::processEvents();
        closer.stop();
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.count(t) && !seen(t)) shown.emplace_back(t);
        for (const QPointer<QWidget>& t : shown)
            if (t && !seen(t)) take(*t, path);
        for (const QPointer<QWidget>& t : shown)
            if (t) press(*t, buttons, next, path);
        for (const QPointer<QWidget>& t : shown)
            if (t) Dismiss(*t);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(WindowsBehindButtons, OnlyTheListedControlsAreDisabled) {
    ASSERT_TRUE(test::NewCalculated(*session, GetParam()));
    main->MDIForm_Activate();
    for (const Road& r : kRoads) {
        const std::string item = *r.item ? r.item : "Res";
        if (!*r.item) {
            // The result window lives in the main window's area, not as a window of its own.
            main->MNU_recalc_Click();
            ResultWindow* res = main->resultWindow();
            ASSERT_NE(res, nullptr);
            res->show();
            QCoreApplication::processEvents();
            take(*res, item);
            press(*res, r.buttons, 0, item);
            continue;
        }
        QAction* a = main->item(r.item);
        if (!a) {  // a command of no menu item of its own
            open([&] { main->runCommand(r.item); }, r.buttons, 0, item);
            continue;
        }
        // The developer launcher's item shows in developer mode only.
        if (!a->isVisible() && item != "MNU_TESTNEW") {
            std::cout << "[ not shown ] " << r.item << "\n";
            continue;
        }
        open([a] { a->setEnabled(true); a->trigger(); }, r.buttons, 0, item);
    }
    // Every road reached its window (the result window's buttons included).
    for (const char* w : {"Res > Res", "MNUPrint > printview", "Res / ReportDiagram > GraphOption",
                          "Res / StaplesOptions > OptionRes", "MNUVkv / Setting_1 > V_CAV",
                          "MNUPEFaktorer > PE_Faktor_Form", "MNUBackUp_Free > Restore_OldRuns_Form"})
        EXPECT_TRUE(found.count(w)) << w;
    EXPECT_GT(found.size(), 25u);
    for (const auto& [key, off] : found) std::cout << "[ read ] " << key << "\n";
}

INSTANTIATE_TEST_SUITE_P(EachDefaultSet, WindowsBehindButtons,
                         ::testing::Values(KindStandard, KindOffice, KindDwelling, KindSchool));

}  // namespace
}  // namespace kd7
