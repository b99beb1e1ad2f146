// The Economy menu once all menus are shown, after the start's choice of
// presentation locked the menus and unlocked them again while the menu was
// still hidden: on, its items reached with the keys open their windows, in
// both languages. Qt reads a hidden menu as off; the lock once kept that
// as the menu's own state and gave it back, so the menu came out greyed.
#include "ui/mainwindow/MainWindow.h"
#include "results/gui/Welcome.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <MenuKeys.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct EconomyMenu : test::DesktopOverSession {
    void startAsTheProgramDoes() {
        main->ActivateProject(true);
        main->MDIForm_Activate();
        // The start's choice of presentation, pressed with the mouse.
        Welcome* welcome = main->OpenWelcome(false);
        ASSERT_NE(welcome, nullptr);
        ASSERT_FALSE(main->menu("MNUFile")->menuAction()->isEnabled());  // locked while it is up
        auto* first = welcome->findChild<QPushButton*>("PrecentationMode_0");
        ASSERT_NE(first, nullptr);
        QTest::mouseClick(first, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(main->menu("MNUFile")->menuAction()->isEnabled());
        main->MDIForm_Activate();
    }
};

struct SwedishEconomyMenu : EconomyMenu {
    SwedishEconomyMenu() { languageFile = "svenska.cod"; }
};

void EveryItemOpensItsWindow(test::DesktopOverSession& f) {
    MainWindow& main = *f.main;
    QAction* head = main.item("MNUEKOHead");
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(head->isVisible());  // only with all menus
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNU_ShowAllMenu"));
    EXPECT_TRUE(head->isVisible());
    EXPECT_TRUE(head->isEnabled()) << head->toolTip().toStdString();
    const struct {
        const char* item;
        const char* window;
    } items[] = {{"MNUCosts", "CostsKonstants"}, {"MNUMMcalc", "MultiCalcyl"}};
    for (const auto& it : items) {
        SCOPED_TRACE(it.item);
        ASSERT_TRUE(test::ChooseWithKeys(main, it.item));
        QDialog* w = main.programWindow(it.window);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        w->reject();
        QCoreApplication::processEvents();
    }
    // Hidden again with the other menus, and back on when shown once more.
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNU_ShowAllMenu"));
    EXPECT_FALSE(head->isVisible());
    ASSERT_TRUE(test::ChooseWithKeys(main, "MNU_ShowAllMenu"));
    EXPECT_TRUE(head->isVisible() && head->isEnabled());
}

TEST_F(EconomyMenu, IsOnWithAllMenusAfterTheStartsChoiceAndItsItemsOpenTheirWindows) {
    startAsTheProgramDoes();
    EveryItemOpensItsWindow(*this);
}

TEST_F(SwedishEconomyMenu, IsOnWithAllMenusAfterTheStartsChoiceAndItsItemsOpenTheirWindows) {
    startAsTheProgramDoes();
    EveryItemOpensItsWindow(*this);
}

}  // namespace
}  // namespace kd7
