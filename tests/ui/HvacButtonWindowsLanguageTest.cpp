// One language at a time in the windows and messages the climate-control,
// hot-water and monthly-data windows open from their own buttons (the window test opens
// only what the menus reach): each window, and each message or file
// question it gives on its first show, holds no word of the other language.
#include "model/ventilation/gui/overview/VentilationUnitListWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/TemperatureCurveWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct Case {
    const char* file;
    ShownLanguage shown;
};

// A menu item, the window it opens and the button of that window; `then`:
// a button of the modal window that button opens, clicked before it is read;
// `first`: a choice in the menu's window clicked before the button.
struct Button {
    const char* item;
    const char* window;
    const char* button;
    const char* then = nullptr;
    const char* first = nullptr;
};

constexpr Button kButtons[] = {
    {"MNUVkv", "V_VAL_I", "WorkMode_0"},      // the system editor
    {"MNUVkv", "V_VAL_I", "WorkMode_0", "CalcHygFlow"},  // the hygienic-flow calculator
    // Active night cooling's settings, for a constant-air-volume system.
    {"MNUVkv", "V_VAL_I", "WorkMode_0", "AktivNattkylaParameter", "SYSTEMVAL_1"},
    {"MNUVkv", "V_VAL_I", "extrem_knapp"},    // window airing
    {"MNUVkv", "V_VAL_I", "extrem_procent"},  // airing percentages and shut-off
    {"MNUVkv", "V_VAL_I", "Command_2018_1"},  // the ventilation-unit list
    {"MNUVkv", "V_VAL_I", "Command_2018_1", "AgregatType_Command"},  // one unit's settings
    {"MNUVkv", "V_VAL_I", "WorkMode_0", "extrem_knapp"},  // the system editor's unbalanced-flow tool
    {"mnuMonthValues", "MonthData", "Export"},  // the workbook's file question
    {"MNUQtvv", "HotWater", "hlp_0"},           // the hot-water helps' messages
    {"MNUQtvv", "HotWater", "hlp_1"},
    {"MNUQtvv", "HotWater", "hlp_2"},
};

struct HvacButtonWindows : test::DwellingDesktop, ::testing::WithParamInterface<Case> {
    HvacButtonWindows() { languageFile = GetParam().file; }

    std::vector<ShownText> said(std::size_t from) { return test::SaidTexts(ui, from); }
};

TEST_P(HvacButtonWindows, SpeakTheChosenLanguageOnly) {
    // A climate-control system of its own, so that the editor's button shows.
    for (int u = 1; u <= 2; ++u)
        if (session->project().ventilation.Bv_Systemval(u) == 0) session->project().ventilation.Bv_Systemval(u) = 1;
    // Forced night cooling ticked, so that the editor offers its settings.
    session->project().ventilation.Bl_ForcedNightCool(1) = 1;
    std::vector<std::string> found;
    int opened = 0;
    for (const Button& b : kButtons) {
        const char* row = b.then ? b.then : b.button;
        SCOPED_TRACE(row);
        QAction* item = window->item(b.item);
        ASSERT_NE(item, nullptr);
        item->setEnabled(true);
        item->trigger();
        QCoreApplication::processEvents();
        QWidget* w = window->programWindow(b.window);
        ASSERT_NE(w, nullptr);
        if (b.first) {
            auto* choice = w->findChild<QAbstractButton*>(b.first);
            ASSERT_NE(choice, nullptr);
            choice->click();
            QCoreApplication::processEvents();
        }
        auto* button = w->findChild<QAbstractButton*>(b.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        std::set<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) before.insert(t);
        const std::size_t saidBefore = ui.said().size();
        std::vector<ShownText> texts;
        std::vector<std::string> names;
        auto read = [&](QWidget& shown) {
            for (ShownText& t : test::WindowTexts(shown, shown.objectName().toStdString())) texts.push_back(t);
            // The ventilation units' names are the user's own (made "Aggregat n").
            if (auto* units = qobject_cast<VentilationUnitListWindow*>(&shown)) {
                Aggregate_All_Class set;
                set.CopyOf(units->list().work());
                for (int i = 0; i <= set.NrOfAggregat; ++i) names.push_back(set.Aggregat(0, 0, i)->Name);
            }
        };
        // A window shown modal is read and closed as it comes up.
        bool thenClicked = false;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && !before.count(modal)) {
                if (b.then && !thenClicked)
                    if (auto* next = modal->findChild<QAbstractButton*>(b.then); next && next->isVisible()) {
                        EXPECT_TRUE(next->isEnabled()) << b.then;
                        thenClicked = true;
                        next->click();
                        return;
                    }
                read(*modal);
                ++opened;
                modal->close();
            }
        });
        closer.start();
        ui.scriptCancel();
        button->click();
        QCoreApplication::processEvents();
        closer.stop();
        auto shownSince = [&before] {
            std::vector<QWidget*> shown;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && !before.count(t)) shown.push_back(t);
            return shown;
        };
        if (b.then && !thenClicked) {
            const std::size_t windowsBefore = shownSince().size();
            const int openedBefore = opened;
            for (QWidget* t : shownSince())
                if (auto* next = t->findChild<QAbstractButton*>(b.then); next && next->isVisible()) {
                    // A disabled button would open nothing and the row would read nothing new.
                    EXPECT_TRUE(next->isEnabled()) << b.then;
                    thenClicked = true;
                    closer.start();  // the window it opens may be modal
                    next->click();
                    QCoreApplication::processEvents();
                    closer.stop();
                    // Shown beside the others, or modal and read and closed by the closer.
                    EXPECT_TRUE(shownSince().size() > windowsBefore || opened > openedBefore)
                        << b.then << " opened no window";
                    break;
                }
        }
        EXPECT_EQ(thenClicked, b.then != nullptr);
        // All read before any is closed: closing a window may hide the one it opened.
        const std::vector<QWidget*> shown = shownSince();
        for (QWidget* t : shown) read(*t);
        opened += static_cast<int>(shown.size());
        for (QWidget* t : shown) t->close();
        for (ShownText& t : said(saidBefore)) texts.push_back(t);
        for (std::string& line : test::ForeignTexts(texts, GetParam().shown, names))
            found.push_back(std::string(row) + " > " + line);
        ui.clear();
        w->close();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(opened, 3);
    std::string lines;
    for (const std::string& l : found) lines += "\n  " + l;
    EXPECT_TRUE(found.empty()) << GetParam().file << ":" << lines;
}

// The system-values dialog, which the system-type dialog's button opens in
// its place, with its file panel shown and both user-day halves.
TEST_P(HvacButtonWindows, TheSystemValuesDialogSpeaksTheChosenLanguageOnly) {
    session->project().ventilation.HVACDAY = 1;
    window->item("MNUVkv")->trigger();
    QCoreApplication::processEvents();
    QWidget* older = window->programWindow("V_VAL_I");
    ASSERT_NE(older, nullptr);
    older->findChild<QAbstractButton*>("Command_2018_0")->click();
    QCoreApplication::processEvents();
    QWidget* w = window->programWindow("V_VAL_II");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    w->findChild<QAbstractButton*>("ShowFileHandeling")->click();
    std::vector<std::string> found = test::ForeignTexts(test::WindowTexts(*w, "V_VAL_II"), GetParam().shown);
    std::string lines;
    for (const std::string& l : found) lines += "\n  " + l;
    EXPECT_TRUE(found.empty()) << GetParam().file << ":" << lines;
    w->close();
    QCoreApplication::processEvents();
}

// The system editor with each temperature curve switched on, so that its
// "set" button shows, and the curve panel each button opens.
TEST_P(HvacButtonWindows, TheEditorsCurveButtonsAndTheirPanelsSpeakTheChosenLanguageOnly) {
    for (int u = 1; u <= 2; ++u) session->project().ventilation.Bv_Systemval(u) = 1;
    window->item("MNUVkv")->trigger();
    QCoreApplication::processEvents();
    auto* types = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    ASSERT_NE(types, nullptr);
    types->findChild<QAbstractButton*>("WorkMode_0")->click();
    QCoreApplication::processEvents();
    SystemEditorWindow* e = types->systemEditor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    std::vector<ShownText> texts;
    const struct {
        const char* on;
        const char* set;
    } kCurves[] = {{"SpecialInair", "SpecialInairSet"}, {"outdtcaf", "outdtcafSET"}, {"indtcaf", "indtcafSET"}};
    int panels = 0;
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.set);
        auto* box = e->findChild<QCheckBox*>(c.on);
        ASSERT_NE(box, nullptr);
        if (!box->isChecked()) box->click();
        QCoreApplication::processEvents();
        auto* set = e->findChild<QPushButton*>(c.set);
        ASSERT_NE(set, nullptr);
        ASSERT_TRUE(set->isVisible());
        for (ShownText& t : test::WindowTexts(*e, std::string("V_CAV ") + c.on)) texts.push_back(t);
        set->click();
        QCoreApplication::processEvents();
        TemperatureCurveWindow* panel = e->curveWindow();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isVisible());
        for (ShownText& t : test::WindowTexts(*panel, std::string("SpecialInairPanel ") + c.set)) texts.push_back(t);
        ++panels;
        panel->findChild<QPushButton*>("SpecialInairOK")->click();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(panels, 3);
    // The panel's own captions, which the word lists need not know.
    const bool english = GetParam().shown == ShownLanguage::English;
    for (const char* want : {english ? "Higher flow in winter" : "Högre flöde vintertid",
                             english ? "Intake temperature" : "Inkommande temperatur"})
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.text == want; }))
            << want;
    std::string lines;
    for (const std::string& l : test::ForeignTexts(texts, GetParam().shown)) lines += "\n  " + l;
    EXPECT_TRUE(lines.empty()) << GetParam().file << ":" << lines;
    e->reject();
    types->close();
    QCoreApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Languages, HvacButtonWindows,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska"); });

}  // namespace
}  // namespace kd7
