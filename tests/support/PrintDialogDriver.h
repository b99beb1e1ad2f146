#pragma once
// The print dialog as a user works it: File > Print, the named boxes
// pressed with the mouse (their tab brought up first with a click on it),
// OK. False when a step could not be taken: a box the window does not
// offer, or one a user cannot reach, is never ticked.
#include "ui/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <initializer_list>
#include <string>

namespace kd7::test {

inline QDialog* OpenPrintDialog(MainWindow& w) {
    QAction* a = w.item("MNUPrint");
    if (!a || !a->isEnabled()) return nullptr;
    a->trigger();
    return w.programWindow("printview");
}

// The page of a tab widget that holds the control brought up as a user
// does it: a click on that page's tab. False when the tab is not there to
// click (hidden or disabled) or the page did not come up.
inline bool ShowTabOf(QWidget* control) {
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (!tabs) continue;
        const int index = tabs->indexOf(w);
        if (index < 0) continue;
        if (tabs->currentIndex() != index) {
            QTabBar* bar = tabs->tabBar();
            if (!bar->isVisible() || !bar->isTabEnabled(index) || !bar->isTabVisible(index)) return false;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            QApplication::processEvents();
            if (tabs->currentIndex() != index) return false;
        }
    }
    return true;
}

// A box pressed with the mouse on its mark, on its own tab, as a user
// reaches it; false when the user could not (hidden, disabled, or not shown
// after its tab came up).
inline bool PressBox(QAbstractButton* box) {
    if (!box || box->isHidden() || !box->isEnabled()) return false;
    if (!ShowTabOf(box) || !box->isVisible()) return false;
    QStyleOptionButton o;
    o.initFrom(box);
    o.text = box->text();
    o.icon = box->icon();
    QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, box);
    if (!mark.isValid()) mark = QRect(0, 0, 12, box->height());
    const bool before = box->isChecked();
    QTest::mouseClick(box, Qt::LeftButton, {}, mark.center());
    QApplication::processEvents();
    return box->isChecked() != before;
}

// A button of the dialog pressed with the mouse on its own tab: a box on
// its mark (true when its tick changed), any other at its centre.
inline bool PressControl(QAbstractButton* b) {
    if (qobject_cast<QCheckBox*>(b)) return PressBox(b);
    if (!b || b->isHidden() || !b->isEnabled() || !ShowTabOf(b) || !b->isVisible()) return false;
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    return true;
}

// The box ticked (or cleared) by pressing it when it is not so already.
inline bool SetBox(QAbstractButton* box, bool ticked) {
    if (!box) return false;
    if (box->isChecked() == ticked) return true;
    return PressBox(box);
}

// The dialog opens with the ticks it closed with: the boxes named end up
// ticked and every other page box cleared, as a user would leave them.
// The dialog so chosen, still open; none when a step could not be taken.
inline QDialog* ChooseInPrintDialog(MainWindow& w, std::initializer_list<const char*> boxes) {
    QDialog* d = OpenPrintDialog(w);
    if (!d) return nullptr;
    const QRegularExpression page(QStringLiteral("^(Qption|DurationCheck)\\d+$"));
    for (QAbstractButton* c : d->findChildren<QAbstractButton*>(page)) {
        bool named = false;
        for (const char* b : boxes) named = named || c->objectName() == QLatin1String(b);
        // A tick the user cannot reach does not print either (a page the window does not offer).
        if (!named && c->isChecked() && !c->isHidden() && c->isEnabled() && !PressBox(c)) return nullptr;
    }
    for (const char* b : boxes)
        if (!SetBox(d->findChild<QAbstractButton*>(b), true)) return nullptr;
    return d;
}

// OK pressed with the mouse; what it starts runs within the press.
inline bool PressPrintOk(QDialog* d) {
    auto* ok = d ? d->findChild<QPushButton*>("Ok_button") : nullptr;
    if (!ok || !ok->isEnabled() || !ok->isVisible()) return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    return true;
}

inline bool PrintThroughDialog(MainWindow& w, std::initializer_list<const char*> boxes) {
    return PressPrintOk(ChooseInPrintDialog(w, boxes));
}

}  // namespace kd7::test
