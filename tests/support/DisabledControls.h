#pragma once
// The controls of a window the user sees but cannot use, by object name:
// the outermost disabled one of a branch (a disabled frame stands for what
// it holds), a control of no name by its class in angle brackets, and the
// disabled items of its menus as "menu/item text". Child windows are left
// to their own listing.
#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

#include <set>
#include <string>

namespace kd7::test {

inline std::set<std::string> DisabledShown(QWidget* w) {
    std::set<std::string> out;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (c->isWindow() || !c->isVisibleTo(w) || c->isEnabled()) continue;
        if (c->objectName().startsWith("qt_")) continue;  // Qt's own parts of a control
        QWidget* parent = c->parentWidget();
        if (parent && parent != w && !parent->isEnabled()) continue;
        if (qobject_cast<QTabBar*>(parent)) continue;  // a tab bar's own scroll arrows
        out.insert(c->objectName().isEmpty() ? std::string("<") + c->metaObject()->className() + ">"
                                             : c->objectName().toStdString());
    }
    for (QMenu* m : w->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->isVisible() && !a->isEnabled())
                out.insert(m->objectName().toStdString() + "/" + a->text().toStdString());
    return out;
}

inline std::string Joined(const std::set<std::string>& s) {
    std::string t;
    for (const std::string& x : s) t += (t.empty() ? "" : ", ") + x;
    return t;
}

}  // namespace kd7::test
