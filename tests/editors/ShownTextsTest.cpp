// What a user reads in the program's windows holds no marker, code or
// internal name: the windows opened from their menu items, read by the
// window checker the user-session crawl uses.
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <MenuItemWindow.h>
#include <WindowChecks.h>

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kd7 {
namespace {

struct ShownTexts : test::DesktopOverSession {
    QDialog* open(const char* item, const char* window) { return test::FromMenuItem(*main, item, window); }
    static std::vector<test::WindowProblem> Of(const std::vector<test::WindowProblem>& all,
                                               std::initializer_list<test::WindowProblemKind> kinds) {
        std::vector<test::WindowProblem> out;
        std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const test::WindowProblem& p) {
            return std::find(kinds.begin(), kinds.end(), p.kind) != kinds.end();
        });
        return out;
    }
};

// With all menus shown the menu bar holds one menu of each title: the
// checks' menu is no second "Help".
TEST_F(ShownTexts, AllMenusShownHoldOneMenuOfEachTitle) {
    QAction* all = main->item("MNU_ShowAllMenu");
    ASSERT_NE(all, nullptr);
    all->setEnabled(true);
    all->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main->item("MNUHelp1")->isVisible());
    test::WindowCheckOptions o;
    o.checkSize = false;
    const auto duplicates = Of(test::CheckWindow(main.get(), o), {test::WindowProblemKind::DuplicateMenu});
    EXPECT_TRUE(duplicates.empty()) << test::Describe(duplicates).toStdString();
    EXPECT_EQ(main->item("MNUHelp1")->text().toStdString(), "&Troubleshooting");
}

// "Results in figures" of a project never changed: no change-time marker
// as its heading, and once changed the time as a reader writes it.
TEST_F(ShownTexts, ResultsInFiguresShowNoMarkerOrCode) {
    ASSERT_EQ(session->project().record.Pv_ChangeTime, 999999999999.0);
    QPointer<QDialog> w = open("MNUHelp_ShowResInSiff", "ResSiff");
    ASSERT_NE(w, nullptr);
    const auto problems = Of(test::CheckWindow(w), {test::WindowProblemKind::MarkerText,
                                                    test::WindowProblemKind::InternalName});
    EXPECT_TRUE(problems.empty()) << test::Describe(problems).toStdString();
    w->close();
    QCoreApplication::processEvents();
    main->item("MNUHelp_ShowResInSiff")->setChecked(false);
    session->project().record.Pv_ChangeTime = 270102031036.0;
    w = open("MNUHelp_ShowResInSiff", "ResSiff");
    ASSERT_NE(w, nullptr);
    const auto texts = test::ShownWindowTexts(w);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const test::WindowText& t) {
        return t.text.contains("2027-01-02 03:10");
    })) << "the change time";
    const auto coded = Of(test::CheckWindow(w), {test::WindowProblemKind::MarkerText});
    EXPECT_TRUE(coded.empty()) << test::Describe(coded).toStdString();
}

}  // namespace
}  // namespace kd7
