#pragma once
// The print dialog as a user works it: File > Print, the named boxes
// clicked, OK. False when a step could not be taken.
#include "ui/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>

#include <initializer_list>
#include <string>

namespace kd7::test {

inline QDialog* OpenPrintDialog(MainWindow& w) {
    QAction* a = w.item("MNUPrint");
    if (!a || !a->isEnabled()) return nullptr;
    a->trigger();
    return w.programWindow("printview");
}

// The dialog opens with the ticks it closed with: the boxes named end up
// ticked and every other page box cleared, as a user would leave them.
inline bool PrintThroughDialog(MainWindow& w, std::initializer_list<const char*> boxes) {
    QDialog* d = OpenPrintDialog(w);
    if (!d) return false;
    const QRegularExpression page(QStringLiteral("^(Qption|DurationCheck)\\d+$"));
    for (QAbstractButton* c : d->findChildren<QAbstractButton*>(page)) {
        bool named = false;
        for (const char* b : boxes) named = named || c->objectName() == QLatin1String(b);
        if (!named && c->isChecked() && !c->isHidden() && c->isEnabled()) c->click();
    }
    for (const char* b : boxes) {
        auto* c = d->findChild<QAbstractButton*>(b);
        // A box the window does not offer is hidden; one on another tab only not shown.
        if (!c || c->isHidden()) return false;
        if (!c->isChecked()) c->click();
    }
    auto* ok = d->findChild<QPushButton*>("Ok_button");
    if (!ok || !ok->isEnabled()) return false;
    ok->click();
    QApplication::processEvents();
    return true;
}

}  // namespace kd7::test
