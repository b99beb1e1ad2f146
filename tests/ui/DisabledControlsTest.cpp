// The result, export, regulation and options windows opened as a user opens
// them, over each default set: the controls shown disabled are exactly those
// their descriptions disable. A control is listed where it is shown
// (visible in its window) and off while its parent is on.
#include "model/regulation/gui/BBR_Options.h"
#include "output/report/ReportDefinition.h"
#include "output/report/gui/ReportGenerate.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/ChartFile.h"
#include "results/charts/LegendStyles.h"
#include "results/gui/charts/GraphOption.h"
#include "results/gui/charts/OptionFonts.h"
#include "results/gui/charts/OptionLegend.h"
#include "results/gui/balance/DurationOfPowerWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/folders/Adress.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "QuietSession.h"
#include <TempDir.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace kd7 {
namespace {

std::set<std::string> DisabledShown(QWidget& window) {
    std::set<std::string> off;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        if (!w->isVisibleTo(&window) || w->isEnabled()) continue;
        QWidget* parent = w->parentWidget();
        if (parent && parent != &window && !parent->isEnabled()) continue;  // the parent is listed
        if (qobject_cast<QTabBar*>(parent)) continue;  // the tab bar's own scroll arrows
        off.insert(w->objectName().toStdString());
    }
    return off;
}

struct Opening {
    const char* window;   // the program window's name (names apart by "|": whichever is open)
    const char* command;  // the menu item or command that opens it
    // The controls the window's description disables in the state it opened in.
    std::function<std::set<std::string>(QDialog&)> disabled;
};

bool Ticked(QDialog& d, const char* box) {
    auto* b = d.findChild<QCheckBox*>(box);
    return b && b->isChecked();
}

TEST(DisabledControls, OnlyWhereTheirDescriptionsDisableThem) {
    const auto none = [](QDialog&) { return std::set<std::string>{}; };
    const Opening openings[] = {
        {"OptionForm", "MNUFile_tools", none},
        {"energitaxa", "energitaxa", none},
        {"Total_Simple_Form", "MNUTotalSimple", none},
        {"MultiCalcyl", "MNUMMcalc", none},
        // The compliance report of the set's edition: either of its two names.
        {"BBRText29|BBRText13", "MNUSpecEnergy", none},
        {"CopyToExcelForm", "MNUExportExcel", none},
        // OK waits for a page to print.
        {"printview", "MNUPrint", [](QDialog&) { return std::set<std::string>{"Ok_button"}; }},
        // "Part of week" only with a weekend of its own.
        {"DurationOfPower", "MNU_DurationOfPower",
         [](QDialog& d) {
             const auto& w = static_cast<DurationOfPowerWindow&>(d);
             // A scale's maximum is typed only while the scale is fixed.
             std::set<std::string> off;
             if (!w.sources().weekendSeparate) off.insert("WeekPeriod");
             for (const auto& [fix, box] : {std::pair{"FixTimescale", "Timescale"}, std::pair{"FixValuescale", "Valuescale"}})
                 if (!d.findChild<QCheckBox*>(fix)->isChecked()) off.insert(box);
             return off;
         }},
        // Each value under its "Auto" box, the zone box below edition 22, the
        // size box of a building under 50 m² or of a type that is always large,
        // the air flow of the three computed kinds.
        {"BBR_Options", "BBR_Options",
         [](QDialog& d) {
             const auto& o = static_cast<BBR_Options&>(d);
             std::set<std::string> off;
             // (Every default set is larger than 50 m².)
             if (Ticked(d, "StorCheckAuto") || o.BuiCom()->currentIndex() != 0) off.insert("StorCheck");
             if (Ticked(d, "ElCheckAuto")) off.insert("ElCheck");
             if (Ticked(d, "AirflowDVUT_Auto")) off.insert("AirFlowVal_DVUT");
             if (Ticked(d, "InstalledPower_Auto")) off.insert("InstalledPower");
             if (auto* sel = d.findChild<QComboBox*>("AirFlowSel"); sel && sel->currentIndex() < 3)
                 off.insert("AirFlowVal");
             if (o.presenter().Work().Version < 22) off.insert("ZonAuto");
             return off;
         }},
        {"EnergyDistribution", "MNUEnergyDistribution", none},
        {"Uval_calc", "MNUEdit_Ucalc", none},
    };
    const std::map<int, const char*> sets = {
        {KindStandard, "standard"}, {KindOffice, "office"}, {KindDwelling, "dwelling"}, {KindSchool, "school"}};
    for (const auto& [kind, setName] : sets) {
        test::TempDir tmp;
        ScriptedUserDialogs ui;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, kind)) << setName;
        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        s.dataFolder = tmp.path() / "data";
        auto main = std::make_unique<MainWindow>(s);
        main->show();
        for (const Opening& w : openings) {
            if (QAction* a = main->item(w.command)) {
                a->setEnabled(true);
                a->trigger();
            } else {
                main->runCommand(w.command);
            }
            QCoreApplication::processEvents();
            QDialog* d = nullptr;
            for (const QString& name : QString::fromLatin1(w.window).split('|'))
                if (!d) d = main->programWindow(name.toStdString());
            ASSERT_NE(d, nullptr) << w.window << " " << setName;
            EXPECT_EQ(DisabledShown(*d), w.disabled(*d)) << w.window << " over the " << setName << " set";
            d->reject();
            d->close();
            QCoreApplication::processEvents();
        }
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The report diagram designer, opened as a user opens it: the report
// generator from the launcher, an instruction edited, a diagram file chosen
// on its graph panel and "Options". Its description disables nothing.
TEST(DisabledControls, TheReportDiagramDesignerDisablesNothing) {
    const std::map<int, const char*> sets = {
        {KindStandard, "standard"}, {KindOffice, "office"}, {KindDwelling, "dwelling"}, {KindSchool, "school"}};
    for (const auto& [kind, setName] : sets) {
        test::TempDir tmp;
        ScriptedUserDialogs ui;
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        std::unique_ptr<ProjectSession> session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, kind)) << setName;
        const std::filesystem::path reports = tmp.path() / "reports";
        std::filesystem::create_directories(reports);
        session->services().settings.Adress().Reports()->Dir = reports.string();
        Graph chart;
        chart.SerieCount = 1;
        chart.FileCount = 1;
        chart.SerieRefIndexText(1) = "Floor";
        chart.FileRefIndex(1) = 1;
        chart.LegendName = "Standard";
        SaveChartFile(reports / "a.KD7ReportDiagram", chart, Legends());
        ReportDefinition def;
        def.variables = {{"Floor", 52, "Floor", "000001", ""}};
        ASSERT_TRUE(SaveReportDefinition(def, reports / "r.KD7Report"));

        MainWindowServices s;
        s.session = session.get();
        s.settings = &session->services().settings;
        LanguageTable texts(session->services().settings.Language());
        s.texts = &texts;
        s.dataFolder = tmp.path() / "data";
        auto main = std::make_unique<MainWindow>(s);
        main->show();
        QAction* launch = main->item("MNU_TESTNEW");
        ASSERT_NE(launch, nullptr);
        launch->setEnabled(true);
        launch->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        ASSERT_NE(launcher, nullptr);
        auto* entry = launcher->findChild<QPushButton*>("Meny_5");
        ASSERT_NE(entry, nullptr);
        entry->click();
        auto* gen = qobject_cast<ReportGenerate*>(main->programWindow("ReportGenerate"));
        ASSERT_NE(gen, nullptr) << setName;
        const auto pick = [](QListWidget* l, int row) {
            ASSERT_NE(l, nullptr);
            ASSERT_GT(l->count(), row);
            l->setCurrentRow(row);
            emit l->itemClicked(l->item(row));
        };
        const auto press = [gen](const char* name) {
            auto* b = gen->findChild<QPushButton*>(name);
            ASSERT_NE(b, nullptr) << name;
            b->click();
        };
        pick(gen->findChild<QListWidget*>("InstrucFileList"), 0);
        press("Edit");
        press("DiagramListAdd");
        pick(gen->findChild<QListWidget*>("Graphlist"), 0);
        press("GraphOptions");
        QCoreApplication::processEvents();
        auto* designer = gen->findChild<GraphOption*>("GraphOption");
        ASSERT_NE(designer, nullptr) << setName;
        EXPECT_EQ(DisabledShown(*designer), std::set<std::string>{}) << "over the " << setName << " set";
        // An axis not set here shows its cover in place of its settings;
        // ticked, the settings are there to edit.
        auto* use = designer->findChild<QCheckBox*>("UsePrimAxis");
        auto* fields = designer->findChild<QWidget*>("PrimAxisFields");
        auto* cover = designer->findChild<QWidget*>("PrimAxisHide");
        ASSERT_TRUE(use && fields && cover);
        use->setChecked(false);
        EXPECT_FALSE(fields->isVisibleTo(designer));
        EXPECT_TRUE(cover->isVisibleTo(designer));
        use->setChecked(true);
        EXPECT_TRUE(fields->isVisibleTo(designer));
        EXPECT_TRUE(fields->isEnabled());
        EXPECT_FALSE(cover->isVisibleTo(designer));
        // Its legend and font windows, from their buttons, disable nothing either.
        auto* legend = designer->findChild<QCheckBox*>("Legent");
        ASSERT_NE(legend, nullptr);
        legend->setChecked(true);
        for (const char* button : {"EditLegend", "LegendFontButton"}) {
            auto* b = designer->findChild<QPushButton*>(button);
            ASSERT_NE(b, nullptr) << button;
            b->click();
        }
        QCoreApplication::processEvents();
        for (QWidget* w : {static_cast<QWidget*>(&designer->legendWindow()), static_cast<QWidget*>(&designer->fontWindow())}) {
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(DisabledShown(*w), std::set<std::string>{}) << w->objectName().toStdString() << " over the " << setName << " set";
        }
        designer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gen->close();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace kd7
