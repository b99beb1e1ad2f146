// Whether the system-values dialog offers "Inget Klimathållningssystem" is
// the program's setting: the options window's box turns it on and off and it
// is kept in the settings file; a project opened in the dialog with no
// workday system turns it on by itself, and it stays on for the next project.
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "platform/AtomicFile.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/files/OptionForm.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

using test::Press;

// Both tests read the settings through the live session and the file on disk, so the settings
// folder lies inside the fixture's temporary directory: what the options window saves on OK is the
// KD7.INI the first test reads back.
struct NoSystemChoice : test::DwellingDesktop {
    std::filesystem::path ini;
    void SetUp() override {
        // The base set-up comes first, since the lines after it use the fixture's session and
        // window.
        test::DwellingDesktop::SetUp();
        ini = tmp.path() / "ini";
        settings().IniDir = ini.string();
        window->show();
    }
    ProgramSettings& settings() { return session->services().settings; }

    // The menu item may bring up V_VAL_I first; its Command_2018_0 button then leads on to
    // V_VAL_II. The checks are EXPECT because a function that returns a value can't use ASSERT, so
    // callers must test the result for null.
    SystemValuesWindow* openSystemValues() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        // Only a visible V_VAL_I is pressed; one that exists but is hidden is passed over.
        if (auto* older = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
            older && older->isVisible()) {
            Press(*older, "Command_2018_0");
            QCoreApplication::processEvents();
        }
        auto* w = qobject_cast<SystemValuesWindow*>(window->programWindow("V_VAL_II"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Both halves offer the option, or neither does.
    static bool offered(SystemValuesWindow& w) {
        auto* workday = w.findChild<QRadioButton*>("SYSTEMVAL_1_0");
        auto* weekend = w.findChild<QRadioButton*>("SYSTEMVAL_2_0");
        EXPECT_TRUE(workday && weekend);
        if (!workday || !weekend) return false;
        // isHidden tells whether the button itself was hidden, whatever its parents' state, so the
        // answer doesn't depend on which part of the dialog is showing.
        EXPECT_EQ(workday->isHidden(), weekend->isHidden());
        return !workday->isHidden();
    }
    // The options window's box, clicked on its page, then OK.
    void tickInOptions(bool on) {
        // A failed ASSERT here leaves only this helper, and the calling test runs on; the tests
        // therefore check the setting again after each call.
        auto* o = fromMenu<OptionForm>("MNUFile_tools", "OptionForm");
        ASSERT_NE(o, nullptr);
        QCheckBox* box = o->control<QCheckBox>("ShowNoClimateSystem");
        ASSERT_NE(box, nullptr);
        // A tab page sits in the tab widget's inner stack, so the tab widget is the page's
        // grandparent. Climbing through every ancestor brings the right page forward even where
        // tab widgets are nested; indexOf gives -1 for a widget that is no page.
        for (QWidget* p = box->parentWidget(); p; p = p->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
                if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->isVisible());
        // A click toggles, so it is sent only when the state differs. It aims at the mark near the
        // left edge, as the middle of a wide box may lie beyond its text.
        if (box->isChecked() != on) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on);
        QTest::mouseClick(o->ok(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(NoSystemChoice, TheOptionsBoxDecidesAndIsKeptInTheSettingsFile) {
    KD7module& p = session->project();
    // A project with system 0 would turn the setting on as the dialog opens, so the first check
    // needs a system here.
    ASSERT_NE(p.ventilation.Bv_Systemval(1), 0);
    ASSERT_EQ(settings().NoSystemChoice, 0);
    SystemValuesWindow* w = openSystemValues();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(offered(*w));
    Press(*w, "Cancel");
    QCoreApplication::processEvents();

    tickInOptions(true);
    EXPECT_EQ(settings().NoSystemChoice, 1);
    const std::string file = ReadFileText(ini / "KD7.INI");
    // The file holds name and value parted by a tab; finding them shows the setting reached the
    // disk and not just memory.
    EXPECT_NE(file.find("NoSystemChoice\t1"), std::string::npos);
    w = openSystemValues();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(offered(*w));
    Press(*w, "Cancel");
    QCoreApplication::processEvents();

    tickInOptions(false);
    EXPECT_EQ(settings().NoSystemChoice, 0);
    w = openSystemValues();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(offered(*w));
}

TEST_F(NoSystemChoice, AProjectWithoutAWorkdaySystemTurnsTheSettingOnForGood) {
    KD7module& p = session->project();
    const int system = p.ventilation.Bv_Systemval(1);
    // Written straight into the project, so nothing but opening the dialog can have turned the
    // setting on.
    p.ventilation.Bv_Systemval(1) = 0;
    SystemValuesWindow* w = openSystemValues();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(offered(*w));
    EXPECT_TRUE(w->findChild<QRadioButton*>("SYSTEMVAL_1_0")->isChecked());
    // Checked before Cancel; the options window and the reopened dialog below show that Cancel
    // doesn't take it back.
    EXPECT_EQ(settings().NoSystemChoice, 1);
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    // The options window shows it on; a project with a system still gets the offer.
    auto* o = fromMenu<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->control<QCheckBox>("ShowNoClimateSystem")->isChecked());
    o->close();
    QCoreApplication::processEvents();
    // The accessor yields a reference, so the saved int is cast to the element type behind it.
    p.ventilation.Bv_Systemval(1) = static_cast<std::remove_reference_t<decltype(p.ventilation.Bv_Systemval(1))>>(system);
    w = openSystemValues();
    ASSERT_NE(w, nullptr);
    // With its system restored, the project no longer calls for the option; the offer now rests on
    // the setting alone.
    EXPECT_TRUE(offered(*w));
}

}  // namespace
}  // namespace kd7
