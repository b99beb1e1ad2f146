// The main menus while an input window is open: the construction overview
// ("Konstruktioner") and the climate-control dialog ("Ventilation"), opened
// from their menu items, switch the File, project-id, location, Building and
// Data menus off; however the window ends (OK, Cancel, its close box, its
// deletion) the menus come back, and the busy pointer of the opening is gone.
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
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

}  // namespace
}  // namespace kd7
