// The climate, air, sun and heat windows of the developer launcher, in
// English and in Swedish: each window its button opens, and the windows and
// messages that window's own buttons open in one click, hold no word of the
// other language.
#include "climate/gui/climatedata/ClimateDataSvebyWindow.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "model/supply/Primarenergi.h"
#include "simulation/project/KD7module.h"
#include "solar/gui/SolarCellWindow.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "../climate/SvebyTestFiles.h"
#include "SupplyUnits.h"

#include <DeveloperDesk.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::ShownLanguage;
using test::ShownText;

// A launcher button, the program window it opens, and the buttons of that
// window whose windows and messages are read too (each clicked on a fresh
// window; "a>b" is button a, then button b of the window a opened).
// `saysWhy`: over this project the button tells why it opens nothing.
struct Entry {
    int index;
    const char* window;
    std::vector<const char*> buttons = {};
    bool saysWhy = false;
    // Names the window shows as they stand (a library's own names).
    std::vector<std::string> names = {};
};

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {2, "ControlledArea", {"Set_0"}},
        {3, "StandardClimateFiles"},
        {21, "System"},
        {29, "Sel_ort_Added"},
        {33, "HumInAir"},
        {35, "UnbalFlows_2"},
        {38, "KlimateControl", {"HvacOverview", "HvacOverview>Flow_0", "extrem_knapp"}},
        {40, "Hour_Radiation_Form", {}, true},  // the project has no standard year
        {41, "HeatPump"},
        {42, "SolarCell_Form", {}, true},  // nor solar cells
        {43, "SolarCell_ShowDetail_Form"},
        {44, "CalcSheildTemp", {}, false, {"Is"}},  // the library's Swedish name of ice
        {48, "ShowDatac"},
        {52, "CalculateWall"},
    };
    return entries;
}

struct LauncherAirAndSunWindows : ::testing::TestWithParam<ShownLanguage>, test::DeveloperDesk {
    // The program's data folder; empty for the shipped one.
    fs::path dataDir;

    void SetUp() override {
        const bool english = GetParam() == ShownLanguage::English;
        start(GetParam(), dataDir, [english](ProgramSettings& settings) {
            // The language chosen, as the program has it once the user chose it,
            // and its number format.
            settings.SetDefinedLanguage(english ? "English" : "Svenska");
            settings.DecimalSign = english ? "." : ",";
        });
    }

    // The launcher from its menu item, and the window its button opens.
    QDialog* open(const Entry& e) {
        QAction* item = main->item("MNU_TESTNEW");
        EXPECT_NE(item, nullptr);
        if (!item) return nullptr;
        item->trigger();
        QDialog* launcher = main->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>(QStringLiteral("Meny_%1").arg(e.index));
        EXPECT_NE(b, nullptr) << e.index;
        if (!b) return nullptr;
        b->click();
        QCoreApplication::processEvents();
        return main->programWindow(e.window);
    }

    // Opens each entry's window (and the windows of its buttons) and adds
    // to `found` the texts of the other language it finds, "row > where | text".
    void readEntries(const std::vector<Entry>& entries, std::vector<std::string>& found) {
        const bool dump = std::getenv("KD7_DUMP_TEXTS") != nullptr;
        auto check = [&](const std::string& row, const std::vector<ShownText>& shown, std::vector<std::string> names = {}) {
            if (dump)
                for (const ShownText& t : shown) std::cout << row << " | " << t.where << " | " << t.text << "\n";
            for (const char* n : {"FEBY", "BEN", "BBR"}) names.push_back(n);
            for (const std::string& line : test::ForeignTexts(shown, GetParam(), names))
                found.push_back(row + " > " + line);
        };
        for (const Entry& e : entries) {
            const std::string row = "Meny_" + std::to_string(e.index) + " " + e.window;
            SCOPED_TRACE(row);
            const std::size_t saidBefore = ui.said().size();
            QDialog* w = open(e);
            if (e.saysWhy) {
                EXPECT_EQ(w, nullptr) << row;
                const std::vector<ShownText> said = test::SaidTexts(ui, saidBefore, e.window);
                EXPECT_FALSE(said.empty()) << row << " said nothing";
                check(row, said);
                ui.clear();
                continue;
            }
            EXPECT_NE(w, nullptr) << row << " opened no window";
            if (!w) continue;
            EXPECT_TRUE(w->isVisible());
            std::vector<ShownText> shown = test::WindowTexts(*w, e.window);
            for (ShownText& t : test::SaidTexts(ui, saidBefore, e.window)) shown.push_back(t);
            check(row, shown, e.names);
            w->close();
            QCoreApplication::processEvents();

            for (const char* path : e.buttons) {
                const std::string at = row + "/" + path;
                SCOPED_TRACE(at);
                QDialog* again = open(e);
                EXPECT_NE(again, nullptr);
                if (!again) continue;
                const std::set<QWidget*> before = shownNow();
                const std::size_t from = ui.said().size();
                std::vector<ShownText> more;
                // A window that waits for its answer is read and closed as it comes up.
                QTimer closer;
                closer.setInterval(20);
                QObject::connect(&closer, &QTimer::timeout, [&] {
                    if (QWidget* modal = QApplication::activeModalWidget(); modal && !before.count(modal) && modal != again) {
                        for (ShownText& s : test::WindowTexts(*modal, modal->objectName().toStdString())) more.push_back(s);
                        modal->close();
                    }
                });
                // "a>b": button a of the window, then button b of the window a opened.
                QWidget* in = again;
                std::vector<QWidget*> opened;
                const QStringList steps = QString::fromUtf8(path).split(QLatin1Char('>'));
                for (const QString& step : steps) {
                    auto* button = in ? in->findChild<QAbstractButton*>(step) : nullptr;
                    ASSERT_NE(button, nullptr) << at << ": " << step.toStdString();
                    ASSERT_TRUE(button->isVisible()) << at << ": " << step.toStdString();
                    ASSERT_TRUE(button->isEnabled()) << at << ": " << step.toStdString();
                    const std::set<QWidget*> seen = shownNow();
                    ui.scriptCancel();
                    closer.start();
                    button->click();
                    QCoreApplication::processEvents();
                    closer.stop();
                    in = nullptr;
                    for (QWidget* t : shownNow())
                        if (!seen.count(t)) {
                            opened.push_back(t);
                            in = t;
                        }
                }
                // All read before any is closed: closing a window may hide the one it opened.
                for (QWidget* t : opened)
                    for (ShownText& s : test::WindowTexts(*t, t->objectName().toStdString())) more.push_back(s);
                for (ShownText& s : test::SaidTexts(ui, from, path)) more.push_back(s);
                EXPECT_FALSE(more.empty()) << at << " showed nothing";
                check(at, more);
                for (QWidget* t : opened) t->close();
                ui.clear();
                again->close();
                QCoreApplication::processEvents();
            }
        }
    }

    static std::set<QWidget*> shownNow() {
        std::set<QWidget*> s;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) s.insert(t);
        return s;
    }
};

TEST_P(LauncherAirAndSunWindows, SpeakTheChosenLanguageOnly) {
    std::vector<std::string> found;
    readEntries(Entries(), found);
    std::string lines;
    for (const std::string& l : found) lines += "\n  " + l;
    EXPECT_TRUE(lines.empty()) << lines;
}

// Captions these windows had in one language whatever the language chosen,
// by window and control: each shows the chosen language's text.
TEST_P(LauncherAirAndSunWindows, CaptionsFollowTheChosenLanguage) {
    const bool english = GetParam() == ShownLanguage::English;
    const struct {
        int index;
        const char* window;
        const char* control;
        const char* english;
        const char* swedish;
    } captions[] = {
        {2, "ControlledArea", "Visil_1", "enabled", "aktiv"},
        {2, "ControlledArea", "BuildingtempLoc", "Use the building's temperature", "Använd byggnadens temperatur"},
        {2, "ControlledArea", "Zero_0", "Zero", "Nollställ"},
        {35, "UnbalFlows_2", "Flowselect_Option_0", "The heat-recovery coil is sized for the supply-air flow",
         "Återvinningsbatteriet är dimensionerat för tilluftsflödet"},
        {33, "HumInAir", "SetPointTemp_2_TextLabel", "Coolant out", "Köldbärare ut"},
        {38, "KlimateControl", "coolon", "Controlled cooling", "Kontrollerad kyla"},
        {38, "KlimateControl", "SYSTEMVAL_0", "&No climate-control system", "&Inget Klimathållningssystem"},
        {38, "KlimateControl", "Week_1", "Holiday", "Helgdag"},
        {38, "KlimateControl", "Lossis_WeekSet", "Give weekday and weekend separately", "Ange för vardag och helg separat"},
        // "" is the window's title; a list its first item.
        {44, "CalcSheildTemp", "", "Facade surface temperature", "Yttemperatur på fasad"},
        {44, "CalcSheildTemp", "List1", "Clear glass", "Klarglas"},
        {48, "ShowDatac", "Namn_1", "Outdoor air into the heat exchanger", "Uteluft in i värmeväxlaren"},
        {48, "ShowDatac", "Namn_6", "Room air", "Rumsluft"},
        {48, "ShowDatac", "Namn_10", "Exhaust air leaving the unit", "Avluft ut ur aggregatet"},
        {48, "ShowDatac", "Namn_11", "", ""},
        {48, "ShowDatac", "Data1_11", "", ""},
        // No band marked yet.
        {52, "CalculateWall", "skt", "–", "–"},
        {52, "CalculateWall", "vps", "–", "–"},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.control);
        const Entry e{c.index, c.window};
        QDialog* w = open(e);
        ASSERT_NE(w, nullptr);
        QWidget* control = *c.control ? w->findChild<QWidget*>(c.control) : w;
        ASSERT_NE(control, nullptr);
        QString shown;
        if (control == w) shown = w->windowTitle();
        else if (auto* b = qobject_cast<QAbstractButton*>(control)) shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(control)) shown = l->text();
        else if (auto* list = qobject_cast<QListWidget*>(control); list && list->count() > 0) shown = list->item(0)->text();
        EXPECT_EQ(shown.toStdString(), english ? c.english : c.swedish);
        w->close();
        QCoreApplication::processEvents();
    }
    // The air-flow dialog the overview opens, and its flow-control view.
    QDialog* w = open({38, "KlimateControl"});
    ASSERT_NE(w, nullptr);
    w->findChild<QAbstractButton*>("HvacOverview")->click();
    QCoreApplication::processEvents();
    auto* overview = w->findChild<QDialog*>("HVAC");
    ASSERT_NE(overview, nullptr);
    overview->findChild<QAbstractButton*>("Flow_0")->click();
    QCoreApplication::processEvents();
    auto* flows = overview->findChild<QDialog*>("HVAC_AirFlow");
    ASSERT_NE(flows, nullptr);
    EXPECT_EQ(flows->windowTitle().toStdString(), english ? "Air flow" : "Luftflöde");
    EXPECT_EQ(flows->findChild<QLabel*>("TimePeriod")->text().toStdString(), english ? "Whole day" : "Hela dygnet");
    EXPECT_EQ(flows->findChild<QAbstractButton*>("Cancel")->text().toStdString(), english ? "Cancel" : "Avbryt");
    w->close();
    QCoreApplication::processEvents();
}

// The figures of these windows in the program's decimal sign only: the
// air-path table's, the surface temperatures' and the wall's U-value.
TEST_P(LauncherAirAndSunWindows, FiguresTakeTheProgramsDecimalSign) {
    const char sign = GetParam() == ShownLanguage::English ? '.' : ',';
    const char other = sign == '.' ? ',' : '.';
    const auto figures = [](QDialog& w, const char* name, int from, int to) {
        std::vector<std::pair<std::string, std::string>> v;
        for (int i = from; i <= to; ++i) {
            const QString n = to < 0 ? QString::fromUtf8(name) : QStringLiteral("%1_%2").arg(name).arg(i);
            QWidget* c = w.findChild<QWidget*>(n);
            EXPECT_NE(c, nullptr) << n.toStdString();
            if (auto* l = qobject_cast<QLabel*>(c)) v.emplace_back(n.toStdString(), l->text().toStdString());
            if (auto* e = qobject_cast<QLineEdit*>(c)) v.emplace_back(n.toStdString(), e->text().toStdString());
            if (to < 0) break;
        }
        return v;
    };
    const struct {
        int index;
        const char* window;
        const char* control;  // numbered from..to; to -1: the one control
        int from, to;
    } rows[] = {
        {48, "ShowDatac", "Data1", 0, 10},
        {48, "ShowDatac", "Data2", 0, 10},
        {44, "CalcSheildTemp", "ResText", 0, 8},
        {52, "CalculateWall", "Resulttesx", 0, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.window) + "/" + r.control);
        QDialog* w = open({r.index, r.window});
        ASSERT_NE(w, nullptr);
        if (r.index == 52) {
            // A part of 10 m² at 0.25 W/m²,K.
            auto* area = w->findChild<QLineEdit*>("AreaText");
            auto* u = w->findChild<QLineEdit*>("UValText");
            ASSERT_TRUE(area && u);
            area->setText("10");
            Q_EMIT area->textEdited(area->text());
            u->setText(sign == ',' ? "0,25" : "0.25");
            Q_EMIT u->textEdited(u->text());
        }
        for (const auto& [name, text] : figures(*w, r.control, r.from, r.to)) {
            EXPECT_NE(text.find(sign), std::string::npos) << name << " " << text;
            EXPECT_EQ(text.find(other), std::string::npos) << name << " " << text;
        }
        w->close();
        QCoreApplication::processEvents();
    }
}

// The surface-temperature tool's library names follow the language the
// program shows, also where the settings name that language otherwise
// ("Swedish" beside the Swedish file, or a name left from another choice).
TEST_P(LauncherAirAndSunWindows, LibraryNamesFollowTheLanguageShown) {
    const bool english = GetParam() == ShownLanguage::English;
    // The name alone, the language file kept.
    session->services().settings.Language().SetDefinedLanguage(english ? "Svenska" : "Swedish");
    QDialog* w = open({44, "CalcSheildTemp"});
    ASSERT_NE(w, nullptr);
    auto* list = w->findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 18);
    EXPECT_EQ(list->item(0)->text().toStdString(), english ? "Clear glass" : "Klarglas");
    EXPECT_EQ(list->item(16)->text().toStdString(), english ? "Water" : "Vatten");
    EXPECT_EQ(list->item(18)->text().toStdString(), english ? "Air" : "Luft");
    w->close();
    QCoreApplication::processEvents();
}


// The same program over a project with a standard year chosen (Lund, its
// hours written for the test) and a solar-cell unit, calculated: the sun
// and solar-cell windows open instead of telling why they cannot.
struct LauncherSunWindowsOverAYear : LauncherAirAndSunWindows {
    void SetUp() override {
        // The standard year's site file and hours in a data folder of the test's own.
        const fs::path data = tmp.path() / "program";
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
        fs::create_directories(data / "climate" / "Sveby16");
        WriteFileAtomic(data / "climate" / "Sveby16" / "57401 Malmo.clm", test::ReferenceClimateFile(data));
        dataDir = data;
        LauncherAirAndSunWindows::SetUp();
        if (HasFatalFailure()) return;
        KD7module& p = session->project();
        const SVEBY16_DataClass& sites = p.climate.standardYear.SvebySites;
        int lund = 0;
        for (int i = 1; i <= sites.NrOfSite; ++i)
            if (sites.SiteName(i, 0) == "Lund") lund = i;
        ASSERT_GT(lund, 0);
        ASSERT_FALSE(sites.SVEBY_Name(lund).empty());
        // Sunny days, -10 °C in January to 20 °C in July.
        const auto year = [](int month, int day, int hour) {
            test::SvebyHour r;
            const double season = std::cos(3.14159265 * (month - 1 + day / 31.0) / 6.0);
            r.temp = 5 - 15 * season + (hour >= 10 && hour <= 16 ? 3 : 0) + (day % 5);
            const double sun = std::max(0.0, std::sin(3.14159265 * (hour - 6) / 12.0));
            r.rad1 = hour >= 6 && hour <= 18 ? (400 - 250 * season) * sun : 0;
            r.rad2 = r.rad1 / 3;
            return r;
        };
        // The site's year file and its reference site's hours.
        for (const std::string& file : {std::string("Lund2016.csv"), sites.SVEBY_Name(lund)})
            WriteFileAtomic(data / "climate" / "Sveby16" / file, test::SvebyHourFileText(year));
        ASSERT_TRUE(session->UseStandardYearSite(lund, 0)) << (ui.messages().empty() ? std::string() : ui.messages().back());
        ASSERT_NE(sites.HourClimate(), nullptr);
        // A solar-cell unit of 40 m² facing south at 30°.
        Primärenergi& set = p.supply.EnergySupply;
        test::AppendDefaultUnit(set);
        auto u = set.Unit(set.UnitNr);
        u->Name = "PV1";
        u->Heater_Nr = 14;
        u->SolarArea = 40;
        u->SolarDirection = 0;
        u->SolarInClin = 30;
        ASSERT_TRUE(session->Calculate("Recalc").ok);
    }
};

TEST_P(LauncherSunWindowsOverAYear, SpeakTheChosenLanguageOnly) {
    const std::vector<Entry> entries = {
        {40, "Hour_Radiation_Form"},
        {42, "SolarCell_Form", {"Detail"}},
        {43, "SolarCell_ShowDetail_Form"},
    };
    std::vector<std::string> found;
    readEntries(entries, found);
    std::string lines;
    for (const std::string& l : found) lines += "\n  " + l;
    EXPECT_TRUE(lines.empty()) << lines;
}

// The hourly radiation's temperature range is the year's classes of the
// days' mean temperatures, in the program's decimal sign. By hand from the
// year written: the coldest day, 30 December, has 5 - 15 cos(π 11.97/6) +
// 7·3/24 = -9.12 °C, class -18 (-9.0 °C); the warmest, 4 July,
// 5 - 15 cos(π 6.13/6) + 0.875 + 4 = 24.84 °C, class 50 (25.0 °C).
TEST_P(LauncherSunWindowsOverAYear, TheHourlyRadiationSpansTheYearsTemperatures) {
    const char sign = GetParam() == ShownLanguage::English ? '.' : ',';
    QDialog* w = open({40, "Hour_Radiation_Form"});
    ASSERT_NE(w, nullptr);
    const auto degrees = [w, sign](const char* label) {
        std::string t = w->findChild<QLabel*>(label)->text().toStdString();
        EXPECT_NE(t.find(sign), std::string::npos) << t;
        EXPECT_NE(t.find("°C"), std::string::npos) << t;
        std::replace(t.begin(), t.end(), ',', '.');
        return std::atof(t.c_str());
    };
    const double lo = degrees("MinTemp_Label"), hi = degrees("MaxTemp_Label");
    EXPECT_DOUBLE_EQ(lo, -9.0);
    EXPECT_DOUBLE_EQ(hi, 25.0);
    // The chosen class starts in the middle of the range.
    EXPECT_NEAR(degrees("Actual_Temp_Label"), (lo + hi) / 2, 0.5);
    w->close();
    QCoreApplication::processEvents();
}

// The same view opened as a user reaches it over a standard-year site: from
// the climate data window's "Solinst per timma". Its range is the year's
// day classes too (hand figures above), not one class around 0 °C.
TEST_P(LauncherSunWindowsOverAYear, TheClimateDataWindowsHourlyRadiationSpansTheYearsTemperatures) {
    const char sign = GetParam() == ShownLanguage::English ? '.' : ',';
    ASSERT_NE(session->project().climate.tables.Kl_SvebyNr, 0);
    QAction* item = main->item("MNULoc_selinfo");
    ASSERT_NE(item, nullptr);
    item->trigger();
    QCoreApplication::processEvents();
    auto* data = qobject_cast<ClimateDataSvebyWindow*>(main->programWindow("ClimateData_Sveby"));
    ASSERT_NE(data, nullptr);
    data->findChild<QPushButton*>("HourRadiation")->click();
    QWidget* w = data->hourRadiation();
    ASSERT_NE(w, nullptr);
    const auto degrees = [w, sign](const char* label) {
        std::string t = w->findChild<QLabel*>(label)->text().toStdString();
        EXPECT_NE(t.find(sign), std::string::npos) << t;
        std::replace(t.begin(), t.end(), ',', '.');
        return std::atof(t.c_str());
    };
    EXPECT_DOUBLE_EQ(degrees("MinTemp_Label"), -9.0);
    EXPECT_DOUBLE_EQ(degrees("MaxTemp_Label"), 25.0);
    EXPECT_NEAR(degrees("Actual_Temp_Label"), 8.0, 0.5);
    data->close();
    QCoreApplication::processEvents();
}

// Captions of the solar-cell window that stayed in its design's Swedish.
TEST_P(LauncherSunWindowsOverAYear, SolarCellCaptionsFollowTheChosenLanguage) {
    const bool english = GetParam() == ShownLanguage::English;
    QDialog* w = open({42, "SolarCell_Form"});
    ASSERT_NE(w, nullptr);
    const struct {
        const char* control;  // "" the window's title
        const char* english;
        const char* swedish;
    } captions[] = {
        {"", "SOLAR CELLS", "SOLCELLER"},
        {"Frame2", "Type", "Typ"},
        {"DiagramType_0", "Months", "Månader"},
        {"Frame1", "Part of the day", "Del av dygn"},
        {"Frame3", "Unit", "Sort"},
        {"Periody_0", "The whole year", "Hela året"},
        {"Periody_1", "Part of the year", "Del av året"},
        {"Unit_Check_Frame", "Consumers shown", "Visad värmeenhet"},
        {"Export", "Export to MS Excel", "Exportera till MS Excel"},
        {"Detail", "Hourly values...", "Timvärden..."},
        {"ok", "OK", "Ok"},
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.control);
        QWidget* control = *c.control ? w->findChild<QWidget*>(c.control) : w;
        ASSERT_NE(control, nullptr);
        QString shown = control->windowTitle();
        if (auto* b = qobject_cast<QAbstractButton*>(control)) shown = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(control)) shown = g->title();
        EXPECT_EQ(shown.toStdString(), english ? c.english : c.swedish);
    }
    w->close();
    QCoreApplication::processEvents();
}

// "Data" of "Del av året" shows the panel of days in operation: the
// calendar's days in the chosen language, the year's box their sum (by hand
// 31+28+31+30+31+30+31+31+30+31+30+31 = 365). What the boxes hold changes no
// figure of the window; "Återställ orginal" puts the calendar back; the
// panel's ok closes the window as the window's own does.
TEST_P(LauncherSunWindowsOverAYear, DataShowsTheDaysInOperation) {
    const bool english = GetParam() == ShownLanguage::English;
    auto* w = qobject_cast<SolarCellWindow*>(open({42, "SolarCell_Form"}));
    ASSERT_NE(w, nullptr);
    auto* part = w->findChild<QWidget*>("Part");
    auto* data = w->findChild<QPushButton*>("PartSet");
    ASSERT_NE(part, nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(part->isVisible());
    EXPECT_FALSE(data->isEnabled());
    w->findChild<QRadioButton*>("Periody_1")->setChecked(true);
    ASSERT_TRUE(data->isEnabled());
    data->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(part->isVisible());

    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const char* const englishLabels[13] = {"Total", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul",   "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* const swedishLabels[13] = {"Totalt", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                           "Jul",    "Aug", "Sep", "Okt", "Nov", "Dec"};
    const auto box = [w](int i) { return w->findChild<QLineEdit*>(QString("TPart_%1").arg(i)); };
    int sum = 0;
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(box(i), nullptr);
        auto* label = w->findChild<QLabel*>(QString("TPartL_%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), english ? englishLabels[i] : swedishLabels[i]);
        if (i > 0) {
            EXPECT_EQ(box(i)->text().toInt(), days[i - 1]);
            sum += box(i)->text().toInt();
        }
    }
    EXPECT_EQ(sum, 365);
    EXPECT_EQ(box(0)->text().toInt(), sum);
    const std::vector<ShownText> shown = test::WindowTexts(*part, "Part");
    std::string lines;
    for (const std::string& l : test::ForeignTexts(shown, GetParam(), {})) lines += "\n  " + l;
    EXPECT_TRUE(lines.empty()) << lines;
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text().toStdString(),
              english ? "Enter the number of days in operation" : "Ange antal dagar med drift");

    // The run's production, drawn and exported, whatever the boxes hold.
    const QImage before = w->diagram();
    std::vector<float> months;
    for (int m = 1; m <= 12; ++m) months.push_back(w->results().GetMonthValue(1, 1, m));
    box(7)->setText("5");
    box(0)->setText("40");
    w->redraw();
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(w->results().GetMonthValue(1, 1, m), months[m - 1]) << m;
    EXPECT_TRUE(w->diagram() == before);
    w->findChild<QPushButton*>("reset")->click();
    EXPECT_EQ(box(7)->text(), "31");
    EXPECT_EQ(box(0)->text(), "365");

    const QPointer<QDialog> window = w;
    w->findChild<QPushButton*>("ok_1")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_EQ(main->programWindow("SolarCell_Form"), nullptr);
}

// The window's months over the year written: every month has sun, so every
// month produces, and July, with the year's strongest sun (400 + 250 W/m² at
// noon), the most. The twelve make the run's year production of the unit
// (Wh/m² of the floor area, here in kWh) to rounding, in each part of the
// day too: the months split the run's own regrouped temperature classes,
// over which it booked the production (the climate's classes put them about
// 4 % apart over this year).
TEST_P(LauncherSunWindowsOverAYear, EveryMonthWithSunProducesAndTheMonthsMakeTheYear) {
    auto* w = qobject_cast<SolarCellWindow*>(open({42, "SolarCell_Form"}));
    ASSERT_NE(w, nullptr);
    const KD7module& p = session->project();
    const Primärenergi& set = p.run.SupplyRun.EnergySupply;
    float year = -1;
    for (int u = 1; u <= set.UnitNr; ++u)
        if (set.Unit(u) && set.Unit(u)->Heater_Nr == 14) year = set.Unit(u)->SolarCellEnergy(0);
    ASSERT_GT(year, 0);
    const double yearKWh = double(year) * p.building.Bv_Totalyta / 1000.0;
    double sum = 0, largest = 0;
    int sunniest = 0;
    for (int m = 1; m <= 12; ++m) {
        const double v = w->results().GetMonthValue(1, 1, m);
        EXPECT_GT(v, 0) << m;
        sum += v;
        if (v > largest) largest = v, sunniest = m;
    }
    EXPECT_EQ(sunniest, 7);
    EXPECT_NEAR(sum, yearKWh, 1e-5 * yearKWh);
    const auto unit = set.Unit(w->results().SolarUnitId(1));
    ASSERT_NE(unit, nullptr);
    for (int part = 1; part <= 2; ++part) {
        w->findChild<QRadioButton*>(QString("DayPart_%1").arg(part))->click();
        ASSERT_EQ(w->results().dayPart, part);
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += w->results().GetMonthValue(1, 1, m);
        const double partKWh = double(unit->SolarCellEnergy(part)) * p.building.Bv_Totalyta / 1000.0;
        EXPECT_NEAR(months, partKWh, 1e-5 * yearKWh) << part;
    }
    w->close();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Languages, LauncherSunWindowsOverAYear,
                         ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish), [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

INSTANTIATE_TEST_SUITE_P(Languages, LauncherAirAndSunWindows,
                         ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish), [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
