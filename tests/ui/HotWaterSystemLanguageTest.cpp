// One language at a time in the detailed hot-water window (Tappvarmvatten
// for a project on the detailed model): every tab with the detailed inputs
// shown, and the distribution grid its button opens, hold no word of the
// other language.
#include "model/loads/gui/HotWaterSystemWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;

// One run of the suite: the language file to load and the language its texts must be in. The two
// have to match, since the check looks for words foreign to the second.
struct Case {
    const char* file;
    ShownLanguage shown;
};

struct HotWaterSystemLanguage : test::DwellingDesktop, ::testing::WithParamInterface<Case> {
    // Set in the constructor because GoogleTest runs it before SetUp, and the parameter can
    // already be read here.
    HotWaterSystemLanguage() { languageFile = GetParam().file; }
};

TEST_P(HotWaterSystemLanguage, TheWindowAndItsGridSpeakTheChosenLanguageOnly) {
    HotWater_Class& m = session->project().loads.HotWaterModel;
    // Model 1 makes the menu item open HotWater_II_Form; with 0 it opens the classic editor and
    // the cast below gives null.
    m.Model = 1;
    m.ShowDetailedInputs = 1;
    m.VolumeOfAcumulator = 500;
    m.VolumeOfAcumulatorAuto = 0;
    window->item("MNUQtvv")->trigger();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<HotWaterSystemWindow*>(window->programWindow("HotWater_II_Form"));
    ASSERT_NE(w, nullptr);
    std::vector<test::ShownText> shown;
    auto* tabs = w->findChild<QTabWidget*>("Flikar");
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        for (test::ShownText& t : test::WindowTexts(*w, "HotWater_II_Form tab " + std::to_string(i)))
            shown.push_back(t);
    }
    // The grid opens over the window.
    auto* grid = w->findChild<QPushButton*>("ShowCop");
    ASSERT_NE(grid, nullptr);
    // The loop left the last tab in front. setCurrentWidget takes only a page of the tabs, so the
    // button has to be a direct child of its page.
    tabs->setCurrentWidget(grid->parentWidget());
    grid->click();
    QCoreApplication::processEvents();
    QWidget* table = w->findChild<QDialog*>("ShowHotwaterenergy");
    ASSERT_NE(table, nullptr);
    for (test::ShownText& t : test::WindowTexts(*table, "ShowHotwaterenergy")) shown.push_back(t);
    table->close();

    // All foreign texts are gathered into one message, so a failed run lists every one instead of
    // stopping at the first.
    std::string lines;
    for (const std::string& l : test::ForeignTexts(shown, GetParam().shown)) lines += "\n  " + l;
    EXPECT_TRUE(lines.empty()) << GetParam().file << ":" << lines;
    w->close();
    QCoreApplication::processEvents();
}

// GoogleTest allows only letters, digits and underscores in these names, so the file name with its
// dot cannot serve. Anything but English becomes "svenska"; a third language would need its own
// name, as duplicates are refused.
INSTANTIATE_TEST_SUITE_P(Languages, HotWaterSystemLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska"); });

}  // namespace
}  // namespace kd7
