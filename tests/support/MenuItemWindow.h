#pragma once
// A program window as a user opens it from its menu item: the item made
// available (some wait for a calculated project or all menus shown),
// triggered, and what it posted handled.
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace kd7::test {

inline QDialog* FromMenuItem(MainWindow& main, const char* item, const char* window) {
    QAction* a = main.item(item);
    EXPECT_NE(a, nullptr) << item;
    if (!a) return nullptr;
    a->setEnabled(true);
    a->trigger();
    QCoreApplication::processEvents();
    return main.programWindow(window);
}

}  // namespace kd7::test
