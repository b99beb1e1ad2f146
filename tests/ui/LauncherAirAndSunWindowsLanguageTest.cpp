// The climate, air, sun and heat windows of the developer launcher, in
// English and in Swedish: each window its button opens, and the windows and
// messages that window's own buttons open in one click, hold no word of the
// other language.
#include "platform/Registry.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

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

struct LauncherAirAndSunWindows : ::testing::TestWithParam<ShownLanguage> {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = GetParam() == ShownLanguage::English ? "english.cod" : "svenska.cod";
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        // The language chosen, as the program has it once the user chose it.
        settings.SetDefinedLanguage(GetParam() == ShownLanguage::English ? "English" : "Svenska");
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices w;
        w.session = session.get();
        w.settings = &settings;
        w.texts = texts.get();
        w.dialogs = &ui;
        w.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(w);
        main->show();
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

    static std::set<QWidget*> shownNow() {
        std::set<QWidget*> s;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) s.insert(t);
        return s;
    }
};

TEST_P(LauncherAirAndSunWindows, SpeakTheChosenLanguageOnly) {
    const bool dump = std::getenv("KD7_DUMP_TEXTS") != nullptr;
    std::vector<std::string> found;
    auto check = [&](const std::string& row, const std::vector<ShownText>& shown, std::vector<std::string> names = {}) {
        if (dump)
            for (const ShownText& t : shown) std::cout << row << " | " << t.where << " | " << t.text << "\n";
        for (const char* n : {"FEBY", "BEN", "BBR"}) names.push_back(n);
        for (const std::string& line : test::ForeignTexts(shown, GetParam(), names))
            found.push_back(row + " > " + line);
    };
    for (const Entry& e : Entries()) {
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
        ASSERT_NE(w, nullptr) << row << " opened no window";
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
            ASSERT_NE(again, nullptr);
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
    std::string lines;
    for (const std::string& l : found) lines += "\n  " + l;
    EXPECT_TRUE(found.empty()) << lines;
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
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.control);
        const Entry e{c.index, c.window};
        QDialog* w = open(e);
        ASSERT_NE(w, nullptr);
        auto* control = w->findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr);
        QString shown;
        if (auto* b = qobject_cast<QAbstractButton*>(control)) shown = b->text();
        else if (auto* l = qobject_cast<QLabel*>(control)) shown = l->text();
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

INSTANTIATE_TEST_SUITE_P(Languages, LauncherAirAndSunWindows,
                         ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish), [](const auto& info) {
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
