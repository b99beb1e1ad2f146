// The extreme-value windows and the custom-names window offscreen, opened
// from the main window's menu over a calculated default project. The hour
// counts are checked against sums taken straight from the run's class
// tables; the names window writes its file on OK and on "Använd
// standard-text" and recalculates, and leaves everything on "Avbryt".
#include "output/ExtremeValuePresenter.h"
#include "results/gui/Benamningar.h"
#include "results/gui/ChangeResults.h"
#include "results/gui/balance/DefinitionDialog.h"
#include "results/gui/balance/ExtremShow.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "ui/mainwindow/MainWindow.h"
#include "settings/language/Language.h"
#include "ui/program/Infobox.h"

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

std::string Box(QWidget& w, const QString& name) {
    auto* e = w.findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name.toStdString();
    return e ? e->text().toStdString() : std::string();
}

void Type(QWidget& w, const QString& name, const char* text) {
    auto* e = w.findChild<QLineEdit*>(name);
    ASSERT_NE(e, nullptr) << name.toStdString();
    e->setText(text);
}

void Click(QWidget& w, const QString& name) {
    auto* b = w.findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    b->click();
}

struct ExtremeDesk : test::DesktopOverSession {
    ExtremeDesk() {
        languageFile = "svenska.cod";
        windowSettings = false;
    }
    // The names file goes to the test's own folder, never the user's.
    void BeforeProject() override {
        session->services().settings.Benämningar().SetFilePath(tmp.path() / "CustomNames.txt");
    }
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    QDialog* open(const char* menuItem, const char* name) {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), menuItem), missing.end()) << menuItem;
        QAction* a = main->item(menuItem);
        EXPECT_NE(a, nullptr) << menuItem;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* w = main->programWindow(name);
        EXPECT_NE(w, nullptr) << name;
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    ExtremShow* openExtremes() { return qobject_cast<ExtremShow*>(open("MNUHelp_ShowExtremTemp", "Extrem_Show")); }

    // Damped hours of day part p in classes whose indoor temperature (type u) is above T.
    double hoursAbove(int p, double T, int u) const {
        const RunState& r = session->project().run;
        double sum = 0;
        for (int t = r.Kl_FtempMin(p); t <= r.Kl_FtempMax(p); ++t)
            if (T < r.ReturnTemp_Room(u, p, t)) sum += r.Kv_ClimateClassHours(p, t);
        return sum;
    }
};

TEST_F(ExtremeDesk, OpensOnTheIndoorTemperatureInLevelMode) {
    ExtremShow* w = openExtremes();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w->windowTitle().toStdString(), "Extremvärden, inomhustemperatur");
    EXPECT_TRUE(w->findChild<QRadioButton*>("Typeofvalues_2")->isChecked());
    EXPECT_TRUE(w->findChild<QRadioButton*>("Fixlimit_1")->isChecked());
    const char* levels[] = {"40", "35", "30", "25", "20"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Box(*w, QString("inputv_%1").arg(r)), levels[r]) << r;
    // The solar gain needs the matching work mode, which a default desktop lacks.
    EXPECT_FALSE(w->findChild<QRadioButton*>("Typeofvalues_3")->isEnabled());
    // The indoor maximum of the day part is the temperature at its warmest damped class.
    const RunState& r = session->project().run;
    EXPECT_EQ(Box(*w, "dvardet_0"), OneDecimalText(r.ReturnTemp_Room(1, 1, r.Kl_FtempMax(1))));
    EXPECT_NE(Box(*w, "dvardet_0"), "00.0 C");
    // No split in a default project: the workday and weekend columns are covered.
    EXPECT_FALSE(w->findChild<QLineEdit*>("dvardev_0")->isVisible());
    Shot(*w, "extreme_values.png");

    // The damped outdoor temperature: every hour lies at or above -50 °C and
    // none at or above 50 °C; the hours are the year's day and night hours.
    Click(*w, "Typeofvalues_1");
    EXPECT_EQ(w->windowTitle().toStdString(), "Extremvärden, dämpad utomhustemperatur");
    Type(*w, "inputv_3", "-50");
    Type(*w, "inputv_4", "50");
    EXPECT_EQ(Box(*w, "dvarde_3"), "3650");
    EXPECT_EQ(Box(*w, "nvarde_3"), "5110");
    EXPECT_EQ(Box(*w, "dvarde_4"), "0");
    EXPECT_EQ(Box(*w, "nvarde_4"), "0");
    EXPECT_EQ(Box(*w, "dvardet_0"), OneDecimalText(r.Kv_SmoothTempMax(1)));
    Shot(*w, "extreme_values_damped.png");
    // Help goes to the information box over the main window, above the
    // modal extreme-value window, in the language; its Cancel closes it.
    const std::size_t told = ui.messages().size();
    Click(*w, "hlp");
    EXPECT_EQ(ui.messages().size(), told);
    auto boxes = main->findChildren<Infobox*>();
    ASSERT_EQ(boxes.size(), 1);
    QPointer<Infobox> box = boxes.front();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->Ifotxt->toPlainText().toStdString(), session->services().settings.Language().Strings(302));
    EXPECT_EQ(box->Cancel->text().toStdString(), "&Avbryt");
    box->Cancel->click();
    settle();
    EXPECT_TRUE(box.isNull());
}

TEST_F(ExtremeDesk, ModesShowTheStoredLevelsAndKeepWhatWasTyped) {
    ProgramSettings& s = session->services().settings;
    const float hours[] = {2, 12, 100, 500, 1000};
    for (int i = 1; i <= 5; ++i) s.SetLimitValue(i, 2, hours[i - 1]);
    ExtremShow* w = openExtremes();
    ASSERT_NE(w, nullptr);
    Type(*w, "inputv_0", "27");
    EXPECT_FLOAT_EQ(s.LimitValue(1, 1), 27.0f);
    Click(*w, "Fixlimit_0");
    EXPECT_EQ(s.FixTyp, 0);
    const char* shown[] = {"2", "12", "100", "500", "1000"};
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Box(*w, QString("inputv_%1").arg(r)), shown[r]) << r;
    // Time mode: a row asking for no hours shows the highest value.
    Type(*w, "inputv_4", "0");
    EXPECT_EQ(Box(*w, "dvarde_4"), Box(*w, "dvardet_0"));
    EXPECT_EQ(Box(*w, "nvarde_4"), Box(*w, "nvardet_0"));
    Shot(*w, "extreme_values_time.png");
    Click(*w, "Fixlimit_1");
    EXPECT_EQ(Box(*w, "inputv_0"), "27");
    EXPECT_EQ(Box(*w, "inputv_1"), "35");
    // Closed and opened again: the typed level is still there, in level mode.
    w->close();
    settle();
    ExtremShow* again = openExtremes();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->findChild<QRadioButton*>("Fixlimit_1")->isChecked());
    EXPECT_EQ(Box(*again, "inputv_0"), "27");
}

TEST_F(ExtremeDesk, SolarGainNeedsItsWorkMode) {
    // The desktop offers it only in the developer work mode; the window itself
    // takes the choice as given.
    ExtremShowServices e;
    ExtremShow w(ExtremeStatisticsOf(session->project()), session->services().settings, true, e, false);
    ASSERT_TRUE(w.findChild<QRadioButton*>("Typeofvalues_3")->isEnabled());
    Click(w, "Typeofvalues_3");
    EXPECT_EQ(w.presenter().quantity(), ExtremeQuantity::Solar);
    ExtremShow off(ExtremeStatisticsOf(session->project()), session->services().settings, false, e, false);
    off.findChild<QRadioButton*>("Typeofvalues_3")->click();
    EXPECT_EQ(off.presenter().quantity(), ExtremeQuantity::Indoor);
}

TEST_F(ExtremeDesk, BarChartCountsTheHoursAboveEachTemperature) {
    ExtremShow* w = openExtremes();
    ASSERT_NE(w, nullptr);
    Click(*w, "ShowExt");
    ExtremShow* tab = w->variant();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->objectName().toStdString(), "ExtremTab");
    EXPECT_TRUE(tab->isVisible());
    EXPECT_FALSE(tab->findChild<QPushButton*>("TYpd_0")->isVisible());
    ASSERT_NE(tab->bars(), nullptr);
    EXPECT_TRUE(tab->bars()->isVisible());  // the chart is on screen in the window the button opened
    // The read-out at 21 °C: the full hours of the first day type.
    for (double T : {20.0, 21.0, 22.5}) {
        tab->readOut(T - 20, 3);
        const long day = std::lround(hoursAbove(1, T, 1)), night = std::lround(hoursAbove(2, T, 1));
        EXPECT_NEAR(std::stod(tab->valueText(1)), static_cast<double>(day), 1.0) << T;
        EXPECT_NEAR(std::stod(tab->valueText(2)), static_cast<double>(night), 1.0) << T;
        EXPECT_EQ(std::stol(tab->valueText(0)), std::stol(tab->valueText(1)) + std::stol(tab->valueText(2)));
        EXPECT_EQ(tab->valueText(4), "3");
    }
    // The temperature read out in the program's decimal sign.
    for (const char* sign : {",", "."}) {
        session->services().settings.DecimalSign = sign;
        tab->readOut(2.5, 3);
        EXPECT_EQ(tab->valueText(3), std::string("22") + sign + "5");
    }
    // The scale fits the largest bar from 20 to 30 °C.
    long largest = 1;
    for (int T = 20; T <= 30; ++T) largest = std::max(largest, std::lround(hoursAbove(1, T, 1)) + std::lround(hoursAbove(2, T, 1)));
    EXPECT_GE(tab->bars()->scale().maximum, largest - 2);
    Shot(*tab, "extreme_values_chart.png");
}

TEST_F(ExtremeDesk, BarChartOfASplitProjectShowsTheChosenDayType) {
    session->project().ventilation.HVACDAY = 1;
    session->Calculate("test");
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    ExtremShow* w = openExtremes();
    ASSERT_NE(w, nullptr);
    // The split opens the workday and weekend columns, each all-days count their sum.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(std::stol(Box(*w, QString("dvarde_%1").arg(r))),
                  std::stol(Box(*w, QString("dvardev_%1").arg(r))) + std::stol(Box(*w, QString("dvardeh_%1").arg(r))));
    EXPECT_TRUE(w->findChild<QLineEdit*>("dvardev_0")->isVisible());
    Shot(*w, "extreme_values_split.png");
    Click(*w, "ShowExt");
    ExtremShow* tab = w->variant();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->findChild<QPushButton*>("TYpd_0")->isVisible());
    EXPECT_FALSE(tab->findChild<QPushButton*>("TYpd_0")->isEnabled());
    Click(*tab, "TYpd_1");
    EXPECT_EQ(tab->findChild<QLabel*>("WT_Text")->text().toStdString(), "Helg");
    tab->readOut(1, 0);
    // 2/7 of the weekend hours above 21 °C, rounded.
    EXPECT_NEAR(std::stod(tab->valueText(1)), std::round(hoursAbove(1, 21, 2) * 2 / 7), 1.0);
    EXPECT_NEAR(std::stod(tab->valueText(2)), std::round(hoursAbove(2, 21, 2) * 2 / 7), 1.0);
    Shot(*tab, "extreme_values_chart_weekend.png");
}

TEST_F(ExtremeDesk, NamesWindowWritesOnOkAndNotOnCancel) {
    BenämningarClass& names = session->services().settings.Benämningar();
    const fs::path file = names.FilePath();
    ASSERT_FALSE(fs::exists(file));
    const std::string before = names.Benämning_Mitt_Nr(0);

    // Cancel stores nothing and writes nothing.
    QDialog* w = open("MNUbename", "Benämningar");
    ASSERT_NE(w, nullptr);
    Shot(*w, "custom_names.png");
    Type(*w, "Name_0", "Ytterväggar");
    Click(*w, "Cancel");
    settle();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(names.Benämning_Mitt_Nr(0), before);
    EXPECT_FALSE(names.UseThis);

    // OK without a change: switched on, saved and calculated again.
    session->project().results.ResultsCurrent = false;
    w = open("MNUbename", "Benämningar");
    ASSERT_NE(w, nullptr);
    Click(*w, "OK");
    settle();
    EXPECT_TRUE(names.UseThis);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(session->project().results.ResultsCurrent);

    // A name and the free word replacements: entries 27 and 34.
    w = open("MNUbename", "Benämningar");
    ASSERT_NE(w, nullptr);
    Type(*w, "Name_0", "Ytterväggar");
    Type(*w, "Name_15", "Luftflyttare");
    Type(*w, "Replaced_0", "Tak");
    Type(*w, "Replacement_7", "Vind");
    Click(*w, "OK");
    settle();
    EXPECT_EQ(names.Benämning_Mitt_Nr(0), "Ytterväggar");
    EXPECT_EQ(names.Benämning_Org_Nr(27), "Tak");
    EXPECT_EQ(names.Benämning_Mitt_Nr(34), "Vind");
    EXPECT_NE(session->services().text(440).find("tterväggar"), std::string::npos) << session->services().text(440);
    // The result window names the fans so after the recalculation.
    ResultWindow* res = main->resultWindow();
    ASSERT_NE(res, nullptr);
    bool shown = false;
    for (QLabel* l : reinterpret_cast<QWidget*>(res)->findChildren<QLabel*>())
        shown = shown || l->text().contains("Luftflyttare", Qt::CaseInsensitive);
    EXPECT_TRUE(shown);

    // The standard texts: the names stay stored, their use is off.
    w = open("MNUbename", "Benämningar");
    ASSERT_NE(w, nullptr);
    Click(*w, "Standard");
    settle();
    EXPECT_FALSE(names.UseThis);
    EXPECT_EQ(names.Benämning_Mitt_Nr(0), "Ytterväggar");
    const std::string stored = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    EXPECT_NE(stored.find("Ytterväggar"), std::string::npos);
    w = open("MNUbename", "Benämningar");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(*w, "Name_0"), "Ytterväggar");
    Click(*w, "Cancel");
}

// From the menu the rows have no OK: what is typed is written only by
// "Save as", into the year set and a file of its own, the open project
// keeping its name; the whole-building view and Cancel write nothing.
TEST_F(ExtremeDesk, ResultRowsFromTheMenuWriteBackOnlyBySaveAs) {
    KD7module& p = session->project();
    ResultatClass& year = p.results.YearResultSet;
    const float heat = year.HeatRad()->Ene(0), area = p.building.Bv_Totalyta;
    ASSERT_GT(heat, 0);
    auto* w = qobject_cast<ChangeResults*>(open("MNUchg", "ChangeResults"));
    ASSERT_NE(w, nullptr);
    Shot(*w, "result_rows.png");
    EXPECT_FALSE(w->findChild<QPushButton*>("OK")->isVisible());
    EXPECT_TRUE(w->findChild<QPushButton*>("SaveAs")->isVisible());
    // The run's year set in kWh/m² and W/m².
    EXPECT_EQ(w->cell(0, 2), ChangeResultsTable::Stra(0, heat));
    EXPECT_EQ(w->cell(0, 5), ChangeResultsTable::Stra(1, year.HeatRad()->MaxEff(0)));
    EXPECT_EQ(w->findChild<QLabel*>("EU_0")->text().toStdString(), "kWh/m2");
    for (int hidden : {5, 13, 18, 21, 22, 23}) EXPECT_FALSE(w->rowVisible(hidden)) << hidden;
    EXPECT_TRUE(w->rowVisible(20));
    // The whole building: MWh and kW of the floor area; "Save as" refuses there.
    QTest::mouseClick(w->findChild<QCheckBox*>("ShowTotal"), Qt::LeftButton);
    EXPECT_EQ(w->cell(0, 2), ChangeResultsTable::Stra(2, static_cast<double>(heat) * area));
    EXPECT_EQ(w->findChild<QLabel*>("EU_0")->text().toStdString(), "MWh");
    Shot(*w, "result_rows_building.png");
    const std::size_t told = ui.messages().size();
    QTest::mouseClick(w->findChild<QPushButton*>("SaveAs"), Qt::LeftButton);
    ASSERT_EQ(ui.messages().size(), told + 1);
    EXPECT_EQ(ui.messages().back(), "välj först att visa per m²");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(year.HeatRad()->Ene(0), heat);
    QTest::mouseClick(w->findChild<QCheckBox*>("ShowTotal"), Qt::LeftButton);
    // Cancel after an edit writes nothing.
    Type(*w, "E_0_2", "1");
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    settle();
    EXPECT_EQ(year.HeatRad()->Ene(0), heat);
    // "Save as" writes the edit into the year set and saves it under the
    // chosen name; the window stays and the project keeps its own name.
    w = qobject_cast<ChangeResults*>(open("MNUchg", "ChangeResults"));
    ASSERT_NE(w, nullptr);
    EXPECT_NE(w->findChild<QLabel*>("ReplacedNotice")->text().toStdString(), "");
    const std::string before = session->files().Ps_AktuelProjectFile;
    const fs::path saved = tmp.path() / "edited.kd7";
    ui.scriptText(saved.string());
    Type(*w, "E_0_2", "1.5");
    QTest::mouseClick(w->findChild<QPushButton*>("SaveAs"), Qt::LeftButton);
    settle();
    EXPECT_FLOAT_EQ(year.HeatRad()->Ene(0), 1500.0f);
    EXPECT_FLOAT_EQ(p.building.Bv_Totalyta, area);
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, before);
    EXPECT_EQ(main->programWindow("ChangeResults"), w);
    QTest::mouseClick(w->findChild<QPushButton*>("Cancel"), Qt::LeftButton);
    settle();
}

// Opened from the menu over results that no longer match the project, the
// extreme values and the result rows calculate first: they never show, nor
// write back into, figures of a project that is gone.
TEST_F(ExtremeDesk, WindowsOverAStaleRunCalculateFirst) {
    KD7module& p = session->project();
    const float heat = p.results.YearResultSet.HeatRad()->Ene(0);
    ASSERT_GT(heat, 0);
    for (const auto& [item, name] : {std::pair{"MNUHelp_ShowExtremTemp", "Extrem_Show"}, std::pair{"MNUchg", "ChangeResults"}}) {
        SCOPED_TRACE(name);
        p.results.YearResultSet.HeatRad()->Ene(0, 12345.0f);
        p.results.ResultsCurrent = false;
        QDialog* w = open(item, name);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(p.results.ResultsCurrent);
        EXPECT_FLOAT_EQ(p.results.YearResultSet.HeatRad()->Ene(0), heat);
        if (auto* rows = qobject_cast<ChangeResults*>(w)) { EXPECT_EQ(rows->cell(0, 2), ChangeResultsTable::Stra(0, heat)); }
        w->close();
        settle();
    }
}

TEST_F(ExtremeDesk, DefinitionWindowsExplainTheirSpots) {
    auto* w = qobject_cast<DefinitionDialog*>(open("MNUDefinitationEnergyElectrical", "DefinitationEnergyElectrical"));
    ASSERT_NE(w, nullptr);
    const auto T = [this](int n) { return session->services().text(n); };
    EXPECT_FALSE(w->explanationShown());
    Shot(*w, "definition_electrical.png");
    for (int i : {4, 5}) {
        Click(*w, QString("AskMe_%1").arg(i));
        EXPECT_TRUE(w->explanationShown());
        EXPECT_EQ(w->explanationHeading(), T(5278));
        EXPECT_EQ(w->explanationText(1), T(5279) + std::to_string(i) + T(5280));
    }
    Click(*w, "AskMe_1");
    EXPECT_EQ(w->explanationText(1), T(5263));
    EXPECT_EQ(w->subheading(2), T(5264));
    EXPECT_EQ(w->explanationText(4), T(5269));
    Shot(*w, "definition_electrical_explained.png");
    Click(*w, "ExplainClose");
    EXPECT_FALSE(w->explanationShown());
    // "Värme" closes this window and opens the heat window.
    Click(*w, "HeatButton");
    settle();
    EXPECT_EQ(main->programWindow("DefinitationEnergyElectrical"), nullptr);
    auto* heat = qobject_cast<DefinitionDialog*>(main->programWindow("DefinitationEnergyHeat"));
    ASSERT_NE(heat, nullptr);
    EXPECT_TRUE(heat->isVisible());
    Click(*heat, "AskMe_3");
    EXPECT_EQ(heat->explanationHeading(), "Fel i start av förklaringstext!");
    Shot(*heat, "definition_heat.png");
    Click(*heat, "EnergyButton");
    settle();
    auto* energy = qobject_cast<DefinitionDialog*>(main->programWindow("DefinitationEnergy"));
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->windowTitle().toStdString(), "Begrepp Energi");
    energy->close();
    settle();
    // A language without the texts: the built-in Swedish ones.
    DefinitionDialog bare(DefinitionWindow::Electrical, [](int n) { return "<" + std::to_string(n) + ">"; }, {});
    bare.ask(0);
    EXPECT_EQ(bare.explanationText(1), DefinitionBuiltIn(5262));
}

}  // namespace
}  // namespace kd7
