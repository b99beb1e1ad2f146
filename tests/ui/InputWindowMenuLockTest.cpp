// The main menus while an input window is open: the construction overview
// ("Konstruktioner") and the climate-control dialog ("Ventilation"), opened
// from their menu items, switch the File, project-id, location, Building and
// Data menus off; however the window ends (OK, Cancel, its close box, its
// deletion) the menus come back, and the busy pointer of the opening is gone.
// The overview and the internal-loads window are not modal: the Tools menu
// stays on for the helpers that write into them, the result window and what
// else would change the project under them are off, and the program stays
// open until they are closed.
#include "results/gui/ResultWindow.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <MenuKeys.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

constexpr const char* kLocked[] = {"MNUFile", "MNUFile_id", "MNULoc", "MNUBuilding", "MNUData"};

struct InputWindowMenuLock : test::DwellingDesktop {
    // Names the menus that are off, and those that are on.
    std::string menuStates() {
        std::string off;
        for (const char* n : kLocked) {
            QAction* a = window->item(n);
            EXPECT_NE(a, nullptr) << n;
            if (a && !a->isEnabled()) off += std::string(n) + " ";
        }
        return off;
    }
};

enum class Ending { Ok, Cancel, CloseBox, Deleted };

TEST_F(InputWindowMenuLock, TheMenusAreOffWhileTheWindowIsOpenAndBackHoweverItEnds) {
    const struct {
        const char* item;
        const char* window;
        const char* ok;
        const char* cancel;
    } windows[] = {
        {"MNUBuilding_kon", "Bygg_kon", "ok", "Cancel"},
        {"MNUBuilding_user", "user", "OK_knapp", "cancel_knapp"},
        {"MNUVkv", "V_VAL_I", "ok", "Cancel"},
    };
    for (const auto& w : windows) {
        for (Ending e : {Ending::Ok, Ending::Cancel, Ending::CloseBox, Ending::Deleted}) {
            SCOPED_TRACE(std::string(w.window) + " ending " + std::to_string(static_cast<int>(e)));
            ASSERT_EQ(menuStates(), "");
            QAction* a = window->item(w.item);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
            QPointer<QDialog> d = window->programWindow(w.window);
            ASSERT_TRUE(d && d->isVisible());
            EXPECT_EQ(menuStates(), "MNUFile MNUFile_id MNULoc MNUBuilding MNUData ");
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            switch (e) {
                case Ending::Ok: test::Press(*d, w.ok); break;
                case Ending::Cancel: test::Press(*d, w.cancel); break;
                case Ending::CloseBox: d->close(); break;
                case Ending::Deleted: delete d.data(); break;
            }
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(!d || !d->isVisible());
            EXPECT_EQ(menuStates(), "");
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            // Each window gives the menus back once: opened again, it locks them again.
            EXPECT_EQ(window->programWindow(w.window), nullptr);
        }
    }
}

TEST_F(InputWindowMenuLock, UnderTheOverviewAndTheLoadsWindowOnlyWhatWritesIntoThemIsOnAndTheProgramStays) {
    // Beside the five menus: the undo, the economy, the total analysis and
    // the program-handling submenu would change the project underneath.
    constexpr const char* kAlsoOff[] = {"MnuBackUp_1", "MNUEKOHead", "MNU_Total", "PgrAdm"};
    constexpr const char* kStayOn[] = {"MNUEDit_m15", "MNUTypeIndata", "MNUEdit_percalc", "MNUEdit_Ucalc", "MNUHelp"};
    window->show();
    QCoreApplication::processEvents();
    const struct {
        const char* item;
        const char* window;
        const char* cancel;
    } windows[] = {{"MNUBuilding_kon", "Bygg_kon", "Cancel"}, {"MNUBuilding_user", "user", "cancel_knapp"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        std::vector<bool> before;
        for (const char* n : kAlsoOff) {
            QAction* a = window->item(n);
            ASSERT_NE(a, nullptr) << n;
            before.push_back(a->isEnabled());
        }
        ASSERT_TRUE(test::ChooseWithKeys(*window, w.item));
        QPointer<QDialog> d = window->programWindow(w.window);
        ASSERT_TRUE(d && d->isVisible());
        EXPECT_EQ(d->windowModality(), Qt::NonModal);
        EXPECT_EQ(menuStates(), "MNUFile MNUFile_id MNULoc MNUBuilding MNUData ");
        for (const char* n : kAlsoOff) EXPECT_FALSE(window->item(n)->isEnabled()) << n;
        for (const char* n : kStayOn) {
            ASSERT_NE(window->item(n), nullptr) << n;
            EXPECT_TRUE(window->item(n)->isEnabled()) << n;
        }
        ResultWindow* results = window->resultWindow();
        if (results) {
            EXPECT_FALSE(results->isEnabled());
        }

        // Closing the program is refused with the reason; the window stays.
        ui.clear();
        EXPECT_FALSE(window->close());
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible());
        ASSERT_TRUE(d && d->isVisible());
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages().back(), texts->Strings(20862));
        // The key of an item in a menu that is off does nothing (F9: the
        // File menu's joint runs).
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
        QTest::keyClick(window.get(), Qt::Key_F9);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->programWindow("Batch"), nullptr);

        test::Press(*d, w.cancel);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!d || !d->isVisible());
        EXPECT_EQ(menuStates(), "");
        for (std::size_t i = 0; i < std::size(kAlsoOff); ++i)
            EXPECT_EQ(window->item(kAlsoOff[i])->isEnabled(), before[i]) << kAlsoOff[i];
        if (results) {
            EXPECT_TRUE(results->isEnabled());
        }
    }
    // With no input window open the same key opens its window.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 5000));
    QTest::keyClick(window.get(), Qt::Key_F9);
    QCoreApplication::processEvents();
    QPointer<QDialog> batch = window->programWindow("Batch");
    EXPECT_TRUE(batch && batch->isVisible());
    if (batch) batch->close();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace kd7
