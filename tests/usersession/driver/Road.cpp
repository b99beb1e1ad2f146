#include "Road.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <unistd.h>
#include <functional>
#include <thread>

namespace drive {

namespace {

QWidget* byId(quintptr id) {
    for (QWidget* w : QApplication::allWidgets())
        if (reinterpret_cast<quintptr>(w) == id) return w;
    return nullptr;
}

QString plain(QString s) { return s.remove('&'); }

// A control of the window by object name or by its caption; in the GUI thread.
QWidget* findIn(QWidget* top, const QString& what) {
    if (!top) return nullptr;
    const bool byText = what.startsWith("text=");
    const QString key = byText ? what.mid(5) : what;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!byText && w->objectName() == key) return w;
        if (byText) {
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && plain(b->text()) == key) return b;
            if (auto* l = qobject_cast<QLabel*>(w); l && plain(l->text()) == key) return l;
        }
    }
    return nullptr;
}

QPoint centre(QWidget* w) { return ScreenPoint(w, w->rect().center()); }

// Where a hand clicks a control: a check box or radio button on its
// indicator (the box takes a click only on the indicator and its caption,
// and a box stretched over a wide cell has blank space at its centre), any
// other control at its centre.
QPoint aim(QWidget* w) {
    const bool radio = w && w->inherits("QRadioButton");
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && (radio || w->inherits("QCheckBox"))) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        const QRect r = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                   &o, b);
        if (r.isValid()) return ScreenPoint(w, r.center());
    }
    return centre(w);
}

}  // namespace

// The program's menu bar: the shown one with the most menus (a main window
// made anew keeps no menus in the bar it had).
QMenuBar* TheMenuBar() {
    QMenuBar* best = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* bar = qobject_cast<QMenuBar*>(w); bar && bar->isVisible() && bar->window()->isVisible())
            if (!best || bar->actions().size() > best->actions().size()) best = bar;
    return best;
}

namespace {

QAction* childAction(const QList<QAction*>& actions, const QString& name) {
    for (QAction* a : actions)
        if (a->objectName() == name || (a->menu() && a->menu()->objectName() == name)) return a;
    return nullptr;
}

struct Road {
    explicit Road(Hands& h) : hands(h) {}
    Hands& hands;
    quintptr current = 0;
    int line = 0;

    [[noreturn]] void fail(const QString& why) { Fail(QString("road line %1: %2").arg(line).arg(why)); }

    // The control once it is there and enabled (a window fills itself after it shows).
    QPoint controlCentre(const QString& what) {
        QPoint p, before(-1, -1);
        bool found = false, enabled = false;
        // Enabled, and where it was a moment ago: a window may still be placing itself.
        for (int i = 0; i < 200 && !(enabled && p == before); ++i) {
            if (i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            before = p;
            OnGui([&] {
                QWidget* w = findIn(byId(current), what);
                found = w != nullptr;
                if (!w) return;
                enabled = w->isEnabled();
                p = aim(w);
            });
        }
        if (!found) fail("no control " + what);
        if (!enabled) fail("the control " + what + " stays disabled");
        return p;
    }

    void press(const QString& what) {
        const QPoint at = controlCentre(what);
        Log(QString("  at %1,%2").arg(at.x()).arg(at.y()));
        hands.click(at);
        hands.settle();
    }

    // The right button on a control, as for its context menu.
    void rightPress(const QString& what) {
        const QPoint at = controlCentre(what);
        Log(QString("  at %1,%2").arg(at.x()).arg(at.y()));
        hands.click(at, 3);
        hands.settle();
    }

    // The pointer over a control: its centre, or, with `until`, a sweep over
    // it row by row until the control `until` of the window shows (what
    // lies under the pointer decides, a bar of a chart for one).
    void hover(const QString& what, const QString& until) {
        if (until.isEmpty()) {
            hands.move(controlCentre(what));
            hands.settle();
            return;
        }
        controlCentre(what);
        QRect area;
        OnGui([&] {
            if (QWidget* w = findIn(byId(current), what)) area = QRect(ScreenPoint(w, QPoint(0, 0)), w->size());
        });
        // "Name" shown, or "Name=Text": shown and saying that text.
        const QString name = until.section('=', 0, 0), text = until.section('=', 1);
        const auto shown = [&] {
            bool on = false;
            OnGui([&] {
                QWidget* w = findIn(byId(current), name);
                on = w && w->isVisible();
                if (on && until.contains('=')) {
                    auto* l = qobject_cast<QLabel*>(w);
                    on = l && l->text().simplified() == text;
                }
            });
            return on;
        };
        constexpr int kSteps = 24;
        for (int row = kSteps - 2; row >= 1; --row)
            for (int col = 1; col < kSteps; ++col) {
                const QPoint at(area.left() + area.width() * col / kSteps, area.top() + area.height() * row / kSteps);
                hands.move(at);
                hands.settle();
                if (shown()) {
                    Log(QString("  at %1,%2").arg(at.x()).arg(at.y()));
                    return;
                }
            }
        fail("the pointer over " + what + " never showed " + until);
    }

    // The tab of a page by its caption: a click on it.
    void tab(const QString& caption) {
        QPoint at;
        bool found = false;
        OnGui([&] {
            QWidget* top = byId(current);
            if (!top) return;
            for (QTabBar* bar : top->findChildren<QTabBar*>()) {
                if (!bar->isVisible()) continue;
                for (int i = 0; i < bar->count() && !found; ++i)
                    if (plain(bar->tabText(i)) == caption) {
                        at = ScreenPoint(bar, bar->tabRect(i).center());
                        found = true;
                    }
            }
        });
        if (!found) fail("no tab " + caption);
        hands.click(at);
        hands.settle();
    }

    // A window of the work area maximised as a hand does it: a double click
    // on its title bar.
    void maximise() {
        QPoint at;
        bool found = false;
        OnGui([&] {
            auto* sub = qobject_cast<QMdiSubWindow*>(byId(current));
            if (!sub) return;
            const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
            at = ScreenPoint(sub, QPoint(sub->width() / 3, std::max(4, title / 2)));
            found = true;
        });
        if (!found) fail("the current window is not a window of the work area");
        hands.doubleClick(at);
        hands.settle();
        bool maximised = false;
        OnGui([&] {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(byId(current))) maximised = sub->isMaximized();
        });
        if (!maximised) fail("a double click on the title bar did not maximise the window");
    }

    void choose(const QString& what, const QString& entry) {
        hands.click(controlCentre(what));
        hands.settle();
        // The entry's place in the open list.
        QPoint at;
        bool found = false;
        OnGui([&] {
            auto* box = qobject_cast<QComboBox*>(findIn(byId(current), what));
            if (!box) return;
            int index = entry.startsWith('#') ? entry.mid(1).toInt() : box->findText(entry);
            if (index < 0)
                for (int i = 0; i < box->count(); ++i)
                    if (box->itemText(i).contains(entry)) { index = i; break; }
            QAbstractItemView* view = box->view();
            if (index < 0 || !view || !view->isVisible()) return;
            const QModelIndex mi = view->model()->index(index, box->modelColumn(), view->rootIndex());
            view->scrollTo(mi);
            const QRect r = view->visualRect(mi);
            at = ScreenPoint(view->viewport(), r.center());
            found = true;
        });
        if (!found) fail("no entry " + entry + " in " + what);
        hands.settle();
        hands.click(at);
        hands.settle();
    }

    // An entry of a list or tree by its text: a click on it (twice with `twice`).
    void pick(const QString& what, const QString& entry, bool twice) {
        QPoint at;
        bool found = false;
        OnGui([&] {
            auto* view = qobject_cast<QAbstractItemView*>(findIn(byId(current), what));
            if (!view || !view->model()) return;
            const QModelIndexList hits = view->model()->match(view->model()->index(0, 0, view->rootIndex()),
                                                              Qt::DisplayRole, entry, 1,
                                                              Qt::MatchContains | Qt::MatchRecursive);
            if (hits.isEmpty()) return;
            view->scrollTo(hits.first());
            at = ScreenPoint(view->viewport(), view->visualRect(hits.first()).center());
            found = true;
        });
        if (!found) fail("no entry " + entry + " in " + what);
        hands.settle();
        if (twice) hands.doubleClick(at);
        else hands.click(at);
        hands.settle();
    }

    // A page of a tab widget by its caption: a click on its tab.
    void tab(const QString& what, const QString& caption) {
        QPoint at;
        bool found = false;
        OnGui([&] {
            auto* pages = qobject_cast<QTabWidget*>(findIn(byId(current), what));
            if (!pages) return;
            QTabBar* bar = pages->tabBar();
            // "A|B": the tab's caption in either language, for a road that may
            // find the program already switched (a second start).
            const QStringList captions = caption.split('|');
            for (int i = 0; i < bar->count() && !found; ++i)
                if (captions.contains(plain(bar->tabText(i)))) {
                    at = ScreenPoint(bar, bar->tabRect(i).center());
                    found = true;
                }
        });
        if (!found) fail("no tab " + caption + " in " + what);
        hands.click(at);
        hands.settle();
    }

    QString boxText(const QString& what) {
        QString t;
        OnGui([&] {
            QWidget* w = findIn(byId(current), what);
            if (auto* e = qobject_cast<QLineEdit*>(w)) t = e->text();
            else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) t = sp->text();
            else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) t = c->lineEdit()->text();
        });
        return t;
    }

    // Typed key by key, each waited for (a completer's list may open on the way);
    // typed again from the start when the box does not hold the text.
    void fill(const QString& what, const QString& text) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            hands.click(controlCentre(what));
            hands.settle();
            hands.key("a", {"ctrl"});
            hands.key("BackSpace");
            hands.settle();
            for (int i = 0; i < text.size(); ++i) {
                hands.type(text.mid(i, 1));
                for (int k = 0; k < 50 && !boxText(what).endsWith(text.left(i + 1)); ++k)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (boxText(what) == text) return;
        }
        fail("the box " + what + " holds \"" + boxText(what) + "\", not \"" + text + "\"");
    }

    void keys(const QString& spec) {
        QStringList parts = spec.split('+');
        const QString last = parts.takeLast();
        std::vector<std::string> mods;
        for (const QString& m : parts) mods.push_back(m.toStdString());
        hands.key(last.toStdString(), mods);
        hands.settle();
    }

    void read(const QString& what, const QString& label) {
        QString text;
        bool found = false;
        OnGui([&] {
            QWidget* w = findIn(byId(current), what);
            if (!w) return;
            found = true;
            if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
            else if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
            else if (auto* c = qobject_cast<QComboBox*>(w)) text = c->currentText();
            else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) text = s->text();
        });
        if (!found) fail("no control " + what);
        Log("READ " + label + "=" + text.simplified());
    }

    // Whether a box is ticked, as the user sees it: "READ LABEL=ticked|clear".
    void ticked(const QString& what, const QString& label) {
        bool found = false, on = false;
        OnGui([&] {
            // Also a box on a page of a tab not shown: what it holds, not where a click goes.
            QWidget* top = byId(current);
            auto* b = top ? top->findChild<QAbstractButton*>(what) : nullptr;
            if (!b || !b->isCheckable()) return;
            found = true;
            on = b->isChecked();
        });
        if (!found) fail("no box " + what);
        Log("READ " + label + "=" + (on ? "ticked" : "clear"));
    }

    // A cell of a table by its row's caption (a text in its first column):
    // logs "READ LABEL=<the cell's text>".
    void cell(const QString& what, const QString& rowCaption, int column, const QString& label) {
        QString text;
        bool found = false;
        OnGui([&] {
            auto* view = qobject_cast<QAbstractItemView*>(findIn(byId(current), what));
            if (!view || !view->model()) return;
            QAbstractItemModel* m = view->model();
            const QString want = QString(rowCaption).replace('_', ' ');
            for (int r = 0; r < m->rowCount() && !found; ++r)
                if (m->index(r, 0).data().toString().simplified() == want) {
                    text = m->index(r, column).data().toString();
                    found = true;
                }
        });
        if (!found) fail("no row " + rowCaption + " in " + what);
        Log("READ " + label + "=" + text.simplified());
    }

    // The colour a control is painted in, as the user sees it: red, green or plain.
    void colour(const QString& what, const QString& label) {
        QColor c;
        bool found = false;
        OnGui([&] {
            QWidget* w = findIn(byId(current), what);
            if (!w) return;
            found = true;
            const QImage img = w->grab().toImage();
            c = img.pixelColor(std::min(3, img.width() - 1), std::min(3, img.height() - 1));
        });
        if (!found) fail("no control " + what);
        const int r = c.red(), g = c.green(), b = c.blue();
        const QString name = r > g + 60 && r > b + 60 ? "red" : g > r + 40 && g > b + 20 ? "green" : "plain";
        Log("READ " + label + "=" + name);
    }

    void answer(const QString& text) {
        auto box = WaitWindow("QMessageBox", 10000);
        if (!box) fail("no message came");
        Log("MESSAGE " + box->messageText.simplified());
        QPoint at;
        bool found = false;
        OnGui([&] {
            auto* m = qobject_cast<QMessageBox*>(byId(box->id));
            if (!m) return;
            QAbstractButton* b = m->defaultButton();
            for (QAbstractButton* each : m->buttons())
                if (!text.isEmpty() && plain(each->text()) == text) b = each;
            if (!b && !m->buttons().isEmpty()) b = m->buttons().first();
            if (!b) return;
            at = centre(b);
            found = true;
        });
        if (!found) fail("message without the button " + text);
        hands.click(at);
        hands.settle();
    }

    void step(const QString& raw) {
        const QString s = raw.trimmed();
        if (s.isEmpty() || s.startsWith('#')) return;
        const QString verb = s.section(' ', 0, 0);
        const QString a = s.section(' ', 1, 1);
        const QString rest = s.section(' ', 2);
        Log(QString("STEP %1 %2").arg(line).arg(s));
        if (verb == "window") {
            auto w = WaitWindow(a, rest.isEmpty() ? 20000 : rest.toInt() * 1000);
            if (!w) fail("no window " + a);
            current = w->id;
        } else if (verb == "press") press(s.section(' ', 1));
        else if (verb == "rightpress") rightPress(a);
        else if (verb == "hover") hover(a, rest);
        else if (verb == "maximise") maximise();
        else if (verb == "tab") {
            // "tab PAGES CAPTION" names the page set; "tab CAPTION" takes any tab bar of the window.
            bool named = false;
            OnGui([&] { named = qobject_cast<QTabWidget*>(findIn(byId(current), a)) != nullptr; });
            if (named && !rest.isEmpty()) tab(a, rest);
            else tab(s.section(' ', 1));
        } else if (verb == "choose") choose(a, rest);
        else if (verb == "fill") fill(a, rest);
        else if (verb == "pick") pick(a, rest, false);
        else if (verb == "pick2") pick(a, rest, true);
        else if (verb == "key") keys(a);
        else if (verb == "menu") {
            QString why;
            if (!ClickMenuPath(hands, a.split('/'), &why)) fail(why);
        } else if (verb == "read") read(a, rest);
        else if (verb == "ticked") ticked(a, rest);
        else if (verb == "closebox") {
            auto w = WindowById(current);
            if (!w) fail("the window to close is gone");
            if (!CloseWithBox(hands, *w)) fail("the close box did not close " + w->name);
        } else if (verb == "menus-answer") {
            if (!MenuBarAnswers(hands)) fail("the menu bar does not open its menus on a click");
        } else if (verb == "answer") answer(s.section(' ', 1));
        else if (verb == "gone") {
            if (WindowById(current)) fail("the window is still open");
        } else if (verb == "sleep") std::this_thread::sleep_for(std::chrono::milliseconds(a.toInt()));
        else if (verb == "expect-exit") {
            // The program ends the driver with it; still here after the time,
            // it did not end.
            const int seconds = a.isEmpty() ? 10 : a.toInt();
            std::this_thread::sleep_for(std::chrono::seconds(seconds > 0 ? seconds : 10));
            fail(QString("the program did not end within %1 s").arg(seconds > 0 ? seconds : 10));
        } else if (verb == "kill") {
            // As a crash or a power cut ends it: no handler runs, nothing is
            // saved or cleaned up. The runner knows this end by the line.
            Log("KILLED");
            ::kill(::getpid(), SIGKILL);
        } else if (verb == "dump") Dump();
        else if (verb == "menus") DumpMenus();
        else if (verb == "tree") OnGui([&] {
            if (QWidget* top = byId(current))
                for (QWidget* w : top->findChildren<QWidget*>())
                    if (w->isVisible())
                        Log(QString("  %1 %2").arg(w->metaObject()->className(), w->objectName()));
        });
        else if (verb == "colour") colour(a, rest);
        else if (verb == "fits") {
            const QString screen = qEnvironmentVariable("KD7_DRIVE_SCREEN", "1366x768");
            for (const QString& p : WindowShape(current, QSize(screen.section('x', 0, 0).toInt(),
                                                                 screen.section('x', 1, 1).toInt())))
                if (p.startsWith("window ")) fail(p);
        }
        else if (verb == "covers" || verb == "place" || verb == "drag-title") {
            QRect frame, client;
            OnGui([&] {
                if (QWidget* top = byId(current); top && top->isWindow()) {
                    frame = ScreenFrame(top);
                    client = QRect(ScreenPoint(top, QPoint(0, 0)), top->size());
                }
            });
            if (frame.isEmpty()) fail("the current window is no window of its own on the screen");
            if (verb == "place")
                Log(QString("READ %1=%2,%3 %4x%5").arg(a).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
            else if (verb == "covers") {
                const QString screen = qEnvironmentVariable("KD7_DRIVE_SCREEN", "1366x768");
                const double area = screen.section('x', 0, 0).toDouble() * screen.section('x', 1, 1).toDouble();
                const QRect on = frame & QRect(0, 0, screen.section('x', 0, 0).toInt(), screen.section('x', 1, 1).toInt());
                const double share = 100.0 * on.width() * on.height() / area;
                if (share < a.toDouble())
                    fail(QString("the window's frame %1,%2 %3x%4 covers %5 % of the screen")
                             .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).arg(share, 0, 'f', 1));
            } else {
                // The title bar: the frame's band above the client area.
                const QPoint from(frame.center().x(), frame.top() + std::max(2, (client.top() - frame.top()) / 2));
                hands.drag(from, from + QPoint(a.toInt(), s.section(' ', 2, 2).toInt()));
                hands.settle();
            }
        }
        else if (verb == "clear-of-menus") {
            const QString screen = qEnvironmentVariable("KD7_DRIVE_SCREEN", "1366x768");
            const QString p = CoversTheMenuBar(current, QSize(screen.section('x', 0, 0).toInt(),
                                                              screen.section('x', 1, 1).toInt()));
            if (!p.isEmpty()) fail(p);
        }
        else if (verb == "cell") cell(a, s.section(' ', 2, 2), s.section(' ', 3, 3).toInt(), s.section(' ', 4));
        else if (verb == "shot") OnGui([&] { QGuiApplication::primaryScreen()->grabWindow(0).save(a); });
        else fail("unknown step " + verb);
    }
};

}  // namespace

std::optional<Window> WaitWindow(const QString& name, int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto all = Windows();
        // The newest (last made) of the name first: a message over its window.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if ((it->name == name || it->cls == name) && it->exposed) return *it;
        if (std::chrono::steady_clock::now() > until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool ClickMenuPath(Hands& hands, const QStringList& names, QString* why) {
    QList<QAction*> level;
    QWidget* holder = nullptr;
    // The main window fills its menu bar once it has shown.
    for (int k = 0; k < 100; ++k) {
        if (k) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        OnGui([&] {
            if (QMenuBar* bar = TheMenuBar()) {
                holder = bar;
                level = bar->actions();
            }
        });
        if (holder && childAction(level, names.value(0))) break;
    }
    if (!holder) {
        *why = "no main window with a menu bar";
        return false;
    }
    for (int i = 0; i < names.size(); ++i) {
        QPoint at;
        bool found = false, enabled = false, visibleInMenu = false;
        QWidget* const menuHolder = holder;
        const QList<QAction*> menuLevel = level;
        // A menu just opened may still be placing itself: its item is looked for again a moment later.
        for (int tries = 0; tries < 160; ++tries) {
            if (tries) std::this_thread::sleep_for(std::chrono::milliseconds(25));
            holder = menuHolder;
            level = menuLevel;
            found = enabled = visibleInMenu = false;
        OnGui([&] {
            QAction* a = childAction(level, names[i]);
            if (!a) return;
            found = true;
            enabled = a->isEnabled() && a->isVisible();
            if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
                const QRect r = bar->actionGeometry(a);
                visibleInMenu = r.isValid() && bar->rect().contains(r.center());
                at = ScreenPoint(bar, r.center());
            } else if (auto* menu = qobject_cast<QMenu*>(holder)) {
                const QRect r = menu->actionGeometry(a);
                visibleInMenu = menu->isVisible() && r.isValid() && menu->rect().contains(r);
                at = ScreenPoint(menu, r.center());
            }
            if (a->menu()) {
                holder = a->menu();
                level = a->menu()->actions();
            }
        });
            if (!found || !enabled || visibleInMenu) break;
        }
        if (!found) {
            *why = "no menu item " + names.mid(0, i + 1).join('/');
            hands.key("Escape");
            hands.settle();
            return false;
        }
        if (!enabled) {
            *why = "disabled " + names.mid(0, i + 1).join('/');
            for (int k = 0; k < i; ++k) hands.key("Escape");
            hands.settle();
            return false;
        }
        if (!visibleInMenu) {
            *why = "menu item outside its menu " + names.mid(0, i + 1).join('/');
            for (int k = 0; k <= i; ++k) hands.key("Escape");
            hands.settle();
            return false;
        }
        // No hand moves from one menu to the next in under a fifth of a second;
        // a press on the menu bar much sooner after a menu closed with Escape is
        // at times dropped by the toolkit.
        if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        hands.click(at);
        hands.settle();
        // A menu opens on the click; wait until it shows before reading its items.
        if (i + 1 < names.size()) {
            bool open = false;
            for (int k = 0; k < 200 && !open; ++k) {
                if (k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                OnGui([&] { open = holder && holder->isVisible(); });
            }
        }
    }
    return true;
}

bool MenuBarAnswers(Hands& hands) {
    QPoint at;
    bool found = false;
    OnGui([&] {
        QMenuBar* bar = TheMenuBar();
        if (!bar) return;
        for (QAction* a : bar->actions())
            if (a->isVisible() && a->isEnabled() && a->menu()) {
                at = ScreenPoint(bar, bar->actionGeometry(a).center());
                found = true;
                break;
            }
    });
    if (!found) return false;
    // As a hand comes back from the closed window to the menu bar.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    hands.click(at);
    hands.settle();
    bool open = false;
    for (int k = 0; k < 200 && !open; ++k) {
        if (k) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        OnGui([&] { open = qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; });
    }
    if (open) {
        hands.key("Escape");
        hands.settle();
    }
    return open;
}

bool CloseWithBox(Hands& hands, const Window& w) {
    if (w.panel) return false;
    if (w.subwindow) {
        // A subwindow's own title bar: its close button at the right end.
        const int bar = w.inner.top() - w.frame.top();
        hands.click(QPoint(w.frame.right() - 10, w.frame.top() + std::max(bar, 20) / 2));
    } else {
        // The window manager's frame: the close button ends the title bar.
        const int bar = w.inner.top() - w.frame.top();
        if (bar < 8) {
            hands.key("F4", {"alt"});
        } else {
            hands.click(QPoint(w.frame.right() - 8, w.frame.top() + bar / 2));
        }
    }
    hands.settle();
    for (int i = 0; i < 40; ++i) {
        if (!WindowById(w.id)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

void Dump() {
    for (const Window& w : Windows()) {
        Log(QString("WINDOW %1 class=%2 title=\"%3\" frame=%4,%5 %6x%7%8")
                .arg(w.name, w.cls, w.title)
                .arg(w.frame.x()).arg(w.frame.y()).arg(w.frame.width()).arg(w.frame.height())
                .arg(w.modal ? " modal" : ""));
        for (const Control& c : Controls(w.id))
            Log(QString("  %1 %2 \"%3\"%4 %5").arg(c.kind, c.name, c.text, c.enabled ? "" : " disabled", c.path));
    }
}

void DumpMenus() {
    std::function<void(QMenu*, QString)> walk = [&](QMenu* menu, const QString& path) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            const QString here = path + "/" + (a->menu() ? a->menu()->objectName() : a->objectName());
            Log(QString("MENU %1 \"%2\"%3%4").arg(here, a->text().remove('&'), a->isVisible() ? "" : " hidden",
                                                 a->isEnabled() ? "" : " disabled"));
            if (a->menu()) walk(a->menu(), here);
        }
    };
    OnGui([&] {
        if (QMenuBar* bar = TheMenuBar())
            for (QAction* a : bar->actions())
                if (a->menu()) {
                    Log(QString("MENU %1 \"%2\"%3").arg(a->menu()->objectName(), a->text().remove('&'),
                                                        a->isVisible() ? "" : " hidden"));
                    walk(a->menu(), a->menu()->objectName());
                }
    });
}

int RunRoad(Hands& hands, const std::string& file) {
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) Fail("cannot read the road " + QString::fromStdString(file));
    QTextStream in(&f);
    Road road(hands);
    bool skipping = false;
    while (!in.atEnd()) {
        ++road.line;
        const QString s = in.readLine().trimmed();
        // "if-window NAME SECONDS" … "end": the steps between only when the window comes.
        if (s.startsWith("if-window ")) {
            Log(QString("STEP %1 %2").arg(road.line).arg(s));
            const int seconds = s.section(' ', 2, 2).isEmpty() ? 3 : s.section(' ', 2, 2).toInt();
            auto w = WaitWindow(s.section(' ', 1, 1), seconds * 1000);
            skipping = !w;
            if (w) road.current = w->id;
            continue;
        }
        if (s == "end") {
            skipping = false;
            continue;
        }
        if (!skipping) road.step(s);
    }
    return 0;
}

}  // namespace drive
