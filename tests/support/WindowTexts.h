#pragma once
// Every text a user can read in a window: its title, labels, buttons,
// check and radio boxes, group boxes, tab captions, menus and their items,
// combo, list, tree and table items and headers, and tool tips. Pages of a
// tab or stack that are not in front count (the user turns to them);
// controls hidden otherwise do not. Accelerator marks and rich-text markup
// are taken out.
#include "LanguageWords.h"
#include "WindowChecks.h"
#include "platform/UserDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace kd7::test {

inline std::string PlainShownText(const QString& s) { return PlainText(s).toStdString(); }

// A control the user can see once the window is shown: none of its
// ancestors up to `top` hidden, unless that one is a page of a stack.
inline bool ShownIn(const QWidget* w, const QWidget* top) { return ShownInWindow(w, top); }

inline void AddShownText(std::vector<ShownText>& out, const std::string& where, const QString& text) {
    const std::string t = PlainShownText(text);
    if (t.find_first_not_of(" \t\r\n") != std::string::npos) out.push_back({where, t});
}

inline void AddActionTexts(std::vector<ShownText>& out, const std::string& where, const QList<QAction*>& actions,
                           std::set<const QMenu*>& seen) {
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const std::string name = where + "/" + (a->objectName().isEmpty() ? std::string("action") : a->objectName().toStdString());
        AddShownText(out, name, a->text());
        if (a->toolTip() != a->text() && a->toolTip() != QString(a->text()).remove(QLatin1Char('&')))
            AddShownText(out, name + " tooltip", a->toolTip());
        if (QMenu* m = a->menu(); m && seen.insert(m).second) {
            AddShownText(out, name, m->title());
            AddActionTexts(out, name, m->actions(), seen);
        }
    }
}

// A column the view hides (a file model's size and type, say) is not read.
inline bool ColumnHidden(const QAbstractItemView* v, int c) {
    if (auto* t = qobject_cast<const QTreeView*>(v)) return t->isColumnHidden(c);
    if (auto* t = qobject_cast<const QTableView*>(v)) return t->isColumnHidden(c);
    return false;
}

inline void AddModelTexts(std::vector<ShownText>& out, const std::string& where, const QAbstractItemModel* m,
                          const QModelIndex& parent = {}, int depth = 0, const QAbstractItemView* view = nullptr) {
    if (!m || depth > 3) return;
    const int rows = std::min(m->rowCount(parent), 400);
    const int cols = std::min(m->columnCount(parent), 60);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (ColumnHidden(view, c)) continue;
            const QModelIndex i = m->index(r, c, parent);
            AddShownText(out, where + " item", m->data(i, Qt::DisplayRole).toString());
            AddShownText(out, where + " item tooltip", m->data(i, Qt::ToolTipRole).toString());
            if (c == 0 && m->hasChildren(i)) AddModelTexts(out, where, m, i, depth + 1, view);
        }
}

// The texts of one window (and of every control in it).
inline std::vector<ShownText> WindowTexts(QWidget& window, const std::string& name) {
    std::vector<ShownText> out;
    std::set<const QMenu*> seen;
    AddShownText(out, name + " title", window.windowTitle());
    QList<QWidget*> all = window.findChildren<QWidget*>();
    all.prepend(&window);
    for (QWidget* w : all) {
        if (!ShownIn(w, &window)) continue;
        if (qobject_cast<QMenu*>(w) && w != &window) continue;  // reached through its action
        if (w == &window || w->isWindow()) NoteWindowRead(w->metaObject()->className(), typeid(*w));
        const std::string at = name + "/" + (w->objectName().isEmpty() ? w->metaObject()->className()
                                                                        : w->objectName().toStdString());
        AddShownText(out, at + " tooltip", w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w)) AddShownText(out, at, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) AddShownText(out, at, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) AddShownText(out, at, g->title());
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) AddShownText(out, at + " item", c->itemText(i));
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i)) {
                    AddShownText(out, at + " tab", t->tabText(i));
                    AddShownText(out, at + " tab tooltip", t->tabToolTip(i));
                }
        } else if (qobject_cast<QHeaderView*>(w)) {
            // read with its view
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* m = v->model();
            AddModelTexts(out, at, m, {}, 0, v);
            if (m)
                for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                    if (!HeaderShown(v, o)) continue;
                    const int n = std::min(o == Qt::Horizontal ? m->columnCount() : m->rowCount(), 400);
                    for (int i = 0; i < n; ++i)
                        if (o == Qt::Vertical || !ColumnHidden(v, i))
                            AddShownText(out, at + " header", m->headerData(i, o, Qt::DisplayRole).toString());
                }
        }
        if (qobject_cast<QTabWidget*>(w)) continue;  // its tab bar is a child of its own
        AddActionTexts(out, at, w->actions(), seen);
    }
    return out;
}

// What the program said since message `from` (logs and pointer changes left
// out): each message's text and its title, named by `where`.
inline std::vector<ShownText> SaidTexts(const ScriptedUserDialogs& ui, std::size_t from, const std::string& where = {}) {
    std::vector<ShownText> texts;
    const std::string lead = where.empty() ? std::string() : where + " ";
    for (std::size_t k = from; k < ui.said().size(); ++k) {
        const auto& s = ui.said()[k];
        if (s.kind == "log" || s.kind == "pointer") continue;
        texts.push_back({lead + s.kind, s.text});
        texts.push_back({lead + s.kind + " title", s.title});
    }
    return texts;
}

}  // namespace kd7::test
