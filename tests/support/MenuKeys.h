#pragma once
// A menu item chosen as a user does it with the keyboard: the main window
// made the active one, Alt with the top menu's underlined letter, the
// arrow keys down to the item (right into a submenu), Return. An item that
// cannot be reached so (hidden, off, under a menu that is off, or a menu
// without an underlined letter) fails the test and is not chosen.
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd7::test {

// The key of the letter that follows the single '&' of a caption; 0 for none.
inline int MnemonicKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper().unicode();
    }
    return 0;
}

inline bool ChooseWithKeys(MainWindow& main, const char* item) {
    QAction* target = main.item(item);
    if (!target) {
        ADD_FAILURE() << "no item " << item;
        return false;
    }
    // The menus from the bar down to the item, by their own actions.
    QMenuBar* bar = main.menuBar();
    std::vector<QAction*> chain{target};
    for (QAction* a = target; !bar->actions().contains(a);) {
        QMenu* in = nullptr;
        // Not the bar's own list of the menus that do not fit on it.
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o); m && !qobject_cast<QToolButton*>(m->parent())) in = m;
        if (!in) break;
        a = in->menuAction();
        chain.insert(chain.begin(), a);
    }
    if (chain.size() < 2 || !bar->actions().contains(chain.front())) {
        std::string where;
        for (QAction* a : chain)
            for (QObject* o : a->associatedObjects())
                where += a->objectName().toStdString() + " in " + o->metaObject()->className() + " " +
                         o->objectName().toStdString() + "; ";
        ADD_FAILURE() << item << " is not in a menu of the bar: " << where;
        return false;
    }
    const int key = MnemonicKey(chain.front()->text());
    if (key == 0) {
        ADD_FAILURE() << item << ": its top menu \"" << chain.front()->text().toStdString() << "\" has no letter";
        return false;
    }
    bool chosen = false;
    const QMetaObject::Connection c = QObject::connect(target, &QAction::triggered, [&chosen] { chosen = true; });
    main.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, 5000));
    QMenu* popup = chain.front()->menu();
    // Two top menus with one letter take turns, as the keys do.
    for (int tries = 0; tries < 4 && popup && !popup->isVisible(); ++tries) {
        if (QWidget* other = QApplication::activePopupWidget()) QTest::keyClick(other, Qt::Key_Escape);
        QTest::keyClick(bar, static_cast<Qt::Key>(key), Qt::AltModifier);
        QCoreApplication::processEvents();
    }
    bool reached = popup && popup->isVisible();
    EXPECT_TRUE(reached) << item << ": Alt+" << QString(QChar(key)).toStdString() << " did not open its menu";
    for (std::size_t level = 1; reached && level < chain.size(); ++level) {
        QAction* want = chain[level];
        // From the highlighted row down, at most once round the menu.
        for (qsizetype n = 0; popup->activeAction() != want && n <= popup->actions().size(); ++n)
            QTest::keyClick(popup, Qt::Key_Down);
        reached = popup->activeAction() == want;
        EXPECT_TRUE(reached) << item << ": the arrow keys do not reach \"" << want->text().toStdString() << "\"";
        if (!reached) break;
        if (level + 1 < chain.size()) {
            QTest::keyClick(popup, Qt::Key_Right);
            QCoreApplication::processEvents();
            popup = want->menu();
            reached = popup && popup->isVisible();
            EXPECT_TRUE(reached) << item << ": the submenu \"" << want->text().toStdString() << "\" did not open";
        } else {
            QTest::keyClick(popup, Qt::Key_Return);
        }
    }
    // A menu left open is closed as a user would.
    while (QWidget* open = QApplication::activePopupWidget()) {
        QTest::keyClick(open, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (QApplication::activePopupWidget() == open) open->close();
    }
    QObject::disconnect(c);
    QCoreApplication::processEvents();
    return chosen;
}

}  // namespace kd7::test
