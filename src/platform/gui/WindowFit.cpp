#include "platform/gui/WindowFit.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace kd7 {

namespace {
// The smallest screen the program is laid out for, less a task bar, and
// the room a window frame takes around the client area.
constexpr int kSmallScreenWidth = 1366, kSmallScreenHeight = 768 - 40;
constexpr int kFrameWidth = 16, kFrameHeight = 40;
// The buttons that close a window (OK, Cancel, Close, their Swedish words, a
// button box): these stay in sight below the scroll area.
bool ClosesWindow(const QPushButton* b) {
    static const QStringList words{"ok", "cancel", "close", "avbryt", "stäng", "klar", "done"};
    return words.contains(b->text().remove('&').trimmed().toLower());
}

// Takes `w` out of whichever layout under `layout` holds it.
bool TakeFromLayout(QLayout* layout, QWidget* w) {
    if (!layout) return false;
    if (layout->indexOf(w) >= 0) {
        layout->removeWidget(w);
        return true;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (TakeFromLayout(layout->itemAt(i)->layout(), w)) return true;
    return false;
}

std::vector<QWidget*> ClosingButtons(QWidget* window, QLayout* layout) {
    std::vector<QWidget*> out;
    const auto laidOut = [layout](QWidget* w) {
        std::function<bool(QLayout*)> in = [&](QLayout* l) {
            if (!l) return false;
            if (l->indexOf(w) >= 0) return true;
            for (int i = 0; i < l->count(); ++i)
                if (in(l->itemAt(i)->layout())) return true;
            return false;
        };
        return in(layout);
    };
    for (QDialogButtonBox* box : window->findChildren<QDialogButtonBox*>())
        if (box->window() == window && !box->isHidden() && laidOut(box)) out.push_back(box);
    if (!out.empty()) return out;
    // A page of a stack or tab has its own buttons: they stay on it.
    const auto onPage = [window](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<const QStackedWidget*>(p)) return true;
        return false;
    };
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->window() == window && !b->isHidden() && ClosesWindow(b) && laidOut(b) && !onPage(b)) out.push_back(b);
    // Left to right, as they stood.
    std::sort(out.begin(), out.end(), [window](QWidget* a, QWidget* b) {
        return a->mapTo(window, QPoint(0, 0)).x() < b->mapTo(window, QPoint(0, 0)).x();
    });
    return out;
}

}  // namespace

QSize WindowRoom(const QWidget* window) {
    QSize room(kSmallScreenWidth, kSmallScreenHeight);
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) room = room.boundedTo(screen->availableGeometry().size());
    return {std::max(200, room.width() - kFrameWidth), std::max(150, room.height() - kFrameHeight)};
}

bool FitWindowToScreen(QWidget* window) {
    if (!window) return false;
    QLayout* layout = window->layout();
    if (!layout) return false;
    const QSize room = WindowRoom(window);
    const QSize wanted = window->size().expandedTo(layout->sizeHint()).expandedTo(layout->minimumSize());
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) return false;

    // OK, Cancel and Close leave the content: they stay in sight under it.
    const std::vector<QWidget*> closing = ClosingButtons(window, layout);
    for (QWidget* b : closing) TakeFromLayout(layout, b);

    // The content moves, with its layout, onto a widget inside a scroll area.
    auto* content = new QWidget;
    content->setObjectName(window->objectName() + "_content");
    content->setLayout(layout);  // takes the layout and its widgets over from the window
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(window->objectName() + "_scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    if (!closing.empty()) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(9, 4, 9, 9);
        row->addStretch();
        for (QWidget* b : closing) row->addWidget(b);
        outer->addLayout(row);
    }

    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    constexpr int bar = 20;  // room for a scroll bar
    window->resize(std::min(wanted.width() + bar, room.width()), std::min(wanted.height() + bar, room.height()));
    return true;
}

QRect PlaceWindowFrame(const Placement& p, QSize frame) {
    constexpr int kStep = 24, kSteps = 8, kGap = 4;
    const QRect& avail = p.available;
    const int step = kStep * (p.cascade % kSteps);
    // Below the menu bar where the window meets it side by side.
    const auto clearTop = [&p](int left, int width) {
        const QRect& bar = p.keepClear;
        if (bar.isEmpty() || left > bar.right() || left + width - 1 < bar.left()) return INT_MIN;
        return bar.bottom() + 1 + kGap;
    };
    QPoint at;
    if (p.owner.isEmpty() || p.ownerIsMain) {
        // Centred over the owner's room below its menu bar, each further
        // window one step down and to the right.
        QRect room = p.owner.isEmpty() ? avail : p.owner.intersected(avail);
        if (room.isEmpty()) room = avail;
        const int top = std::max(room.top(), clearTop(room.left(), room.width()));
        room.setTop(std::min(top, room.bottom()));
        at = QPoint(room.left() + (room.width() - frame.width()) / 2 + step,
                    std::max(room.top(), room.top() + (room.height() - frame.height()) / 2) + step);
        at.setY(std::max(at.y(), top));
    } else {
        // Beside another window: cascaded from its top left.
        at = p.owner.topLeft() + QPoint(kStep + step, kStep + step);
    }
    at.setX(std::clamp(at.x(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width())));
    at.setY(std::max(at.y(), clearTop(at.x(), frame.width())));
    // On the screen: a window too tall to go below the menu bar keeps its
    // top as low as the screen lets it, a taller one its top on the screen.
    at.setY(std::clamp(at.y(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height())));
    return QRect(at, frame);
}

namespace {
// The screen of a shown window or dialog in its normal state, which the
// program may move; none for any other.
const QScreen* MovableOn(QWindow* window) {
    if (!window || !window->isVisible()) return nullptr;
    const Qt::WindowType type = window->type();
    if (type != Qt::Window && type != Qt::Dialog) return nullptr;
    if (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return nullptr;
    return window->screen();
}
}  // namespace

void KeepFrameOnScreen(QWindow* window) {
    const QScreen* screen = MovableOn(window);
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (avail.contains(frame)) return;
    // The title bar first: a window taller than the screen keeps its top on it.
    const int x = std::clamp(frame.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    window->setFramePosition(QPoint(x, y));
}

void KeepFrameOnScreen(QWindow* window, const QRect& keepClear) {
    KeepFrameOnScreen(window);
    const QScreen* screen = keepClear.isEmpty() ? nullptr : MovableOn(window);
    if (!screen) return;
    const QRect frame = window->frameGeometry();
    if (!frame.intersects(keepClear)) return;
    constexpr int kGap = 4;  // as a window first placed below the menu bar
    const QRect avail = screen->availableGeometry();
    const int lowest = std::max(avail.top(), avail.bottom() + 1 - frame.height());
    const int top = std::min(keepClear.bottom() + 1 + kGap, lowest);
    if (top > frame.top()) window->setFramePosition(QPoint(frame.left(), top));
}

namespace {
// The frame another window of the program has on this screen: the one a new
// window will get (unknown for the first window, which gets none).
QMargins FrameOfOthers(const QWindow* self) {
    for (const QWindow* w : QGuiApplication::topLevelWindows())
        if (w != self && w->isVisible() && w->isExposed() && !w->frameMargins().isNull()) return w->frameMargins();
    return {};
}

// Before a window is first mapped: where its requested place would put the
// frame partly off the screen, the window moves in. Until it is framed the
// toolkit may take a window's place as its client area's, so the client is
// placed below where the title bar is to go.
// The main window the program shows (the owner's, else the first shown).
const QMainWindow* MainOf(const QWidget* owner) {
    for (const QWidget* o = owner; o; o = o->parentWidget())
        if (const auto* m = qobject_cast<const QMainWindow*>(o->window()); m && m->isVisible()) return m;
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (const auto* m = qobject_cast<const QMainWindow*>(t); m && m->isVisible()) return m;
    return nullptr;
}

// The main window's frame from its top down to the foot of its menu bar.
QRect TitleAndMenuBar(const QMainWindow* main) {
    if (!main) return {};
    const QWidget* bar = main->menuWidget();
    if (!bar || !bar->isVisible()) return {};
    const QRect frame = main->frameGeometry();
    const int foot = bar->mapToGlobal(QPoint(0, bar->height() - 1)).y();
    return QRect(QPoint(frame.left(), frame.top()), QPoint(frame.right(), std::max(frame.top(), foot)));
}

// The other windows of the program already open on the screen (dialogs
// and free windows, not the main window).
int OpenWindowsBesides(const QWidget* self) {
    int n = 0;
    for (const QWidget* t : QApplication::topLevelWidgets())
        if (t != self && t->isVisible() && !t->inherits("QMainWindow") &&
            (t->windowType() == Qt::Window || t->windowType() == Qt::Dialog))
            ++n;
    return n;
}

// A window the program did not place itself goes over its owner, below the
// main window's menu bar; one it placed keeps its place, moved onto the
// screen where its frame would lie partly off it.
void PlaceBeforeFirstMap(QWidget* w) {
    const QScreen* screen = w->screen();
    if (!screen || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) return;
    const QRect avail = screen->availableGeometry();
    const QMargins m = FrameOfOthers(w->windowHandle());
    const QRect client = w->geometry();
    if (!w->testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (owner && !owner->isVisible()) owner = nullptr;
        const QMainWindow* main = MainOf(owner);
        if (!owner) owner = main;
        Placement p;
        p.available = avail;
        p.owner = owner ? owner->frameGeometry() : QRect();
        p.ownerIsMain = owner && owner == main;
        p.keepClear = TitleAndMenuBar(main);
        p.cascade = OpenWindowsBesides(w);
        const QRect frame = PlaceWindowFrame(p, client.marginsAdded(m).size());
        w->move(frame.left() + m.left(), frame.top() + m.top());
        return;
    }
    const QRect frame = client.marginsAdded(m);
    if (avail.contains(frame)) return;
    const int x = std::clamp(frame.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    w->move(x + m.left(), y + m.top());
}

class FitOnFirstShow final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        // Placed by the toolkit or the window manager before the frame's size
        // was known, a window can start with its title bar above the screen.
        // Once, when it is first on the screen, it is moved wholly onto it.
        // The frame's size is known only once the window manager has framed
        // it, so the moves of its first second are checked too.
        if (e->type() == QEvent::Expose || e->type() == QEvent::Move) {
            auto* win = qobject_cast<QWindow*>(o);
            if (!win) return false;
            if (!win->property(kPlacedFrom).isValid()) {
                if (e->type() != QEvent::Expose || !win->isExposed()) return false;
                win->setProperty(kPlacedFrom, QDateTime::currentMSecsSinceEpoch());
                if (win->type() != Qt::Window && win->type() != Qt::Dialog) return false;
                // A window the manager frames where the toolkit asked for
                // its client (the client's place unchanged) gets no event
                // when its frame becomes known: it is looked at again on a
                // timer of its own, which ends with the watch.
                auto* again = new QTimer(win);
                again->setInterval(100);
                QObject::connect(again, &QTimer::timeout, win, [win, again] {
                    if (!Watch(win)) again->deleteLater();
                });
                again->start();
            }
            Watch(win);
            return false;
        }
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const Qt::WindowType type = w->windowType();
        if (!w->isWindow() || (type != Qt::Window && type != Qt::Dialog) || w->property(kFitted).toBool())
            return false;
        // A main window's layout holds its menu bar, docks and central area;
        // it is sized and placed by its own stored place, never moved into a
        // scroll area.
        if (w->inherits("QMainWindow")) return false;
        w->setProperty(kFitted, true);
        FitWindowToScreen(w);
        PlaceBeforeFirstMap(w);
        return false;
    }
    // Keeps the frame on the screen while the watch lasts: from the window's
    // first exposure until a second after it is first found framed (a window
    // manager under load may frame it late), ten seconds at most for a window
    // no manager frames. False once the watch is over.
    static bool Watch(QWindow* win) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - win->property(kPlacedFrom).toLongLong() > 10000) return false;
        if (!win->frameMargins().isNull()) {
            if (!win->property(kFramedAt).isValid()) win->setProperty(kFramedAt, now);
            if (now - win->property(kFramedAt).toLongLong() > 1000) return false;
        }
        KeepFrameOnScreen(win);
        return true;
    }
    static constexpr const char* kFitted = "kd7FittedToScreen";
    static constexpr const char* kFramedAt = "kd7FramedAt";
    static constexpr const char* kPlacedFrom = "kd7PlacedOnScreenFrom";
};
}  // namespace

QRect MainTitleAndMenuBar(const QMainWindow* main) { return TitleAndMenuBar(main); }

void FitEveryWindowToScreen() {
    if (qApp) qApp->installEventFilter(new FitOnFirstShow(qApp));
}

QPoint PlaceBesideRow(const QRect& room, const QRect& row, QSize box, int gap) {
    const auto clampX = [&](int x) { return std::max(room.left(), std::min(x, room.right() + 1 - box.width())); };
    const auto clampY = [&](int y) { return std::max(room.top(), std::min(y, room.bottom() + 1 - box.height())); };
    const int below = row.bottom() + 1 + gap, above = row.top() - gap - box.height();
    const QPoint tries[] = {
        {row.right() + 1 + gap, clampY(row.top())},
        {clampX(row.left()), below},
        {clampX(row.left()), above},
        {row.left() - gap - box.width(), clampY(row.top())},
    };
    for (const QPoint& at : tries) {
        const QRect r(at, box);
        if (room.contains(r) && !r.intersects(row)) return at;
    }
    // No free room: over the rows on the side with more of it.
    const int roomBelow = room.bottom() - row.bottom(), roomAbove = row.top() - room.top();
    return {clampX(row.left()), roomBelow >= roomAbove ? below : above};
}

QPoint PlaceBesideRow(const QRect& room, const QRect& row, QSize box, const std::vector<QRect>& keepClear, int gap) {
    const auto clampX = [&](int x) { return std::max(room.left(), std::min(x, room.right() + 1 - box.width())); };
    const auto clampY = [&](int y) { return std::max(room.top(), std::min(y, room.bottom() + 1 - box.height())); };
    const auto free = [&](const QPoint& at) {
        const QRect r(at, box);
        if (!room.contains(r) || r.intersects(row)) return false;
        return std::none_of(keepClear.begin(), keepClear.end(), [&](const QRect& k) { return r.intersects(k); });
    };
    // Beside the row, beside the whole of what is in the way, beside each part of it.
    std::vector<QRect> around{row};
    std::vector<QRect> rest(keepClear.begin(), keepClear.end());
    const auto distance = [&](const QRect& k) {
        const QPoint d = k.center() - row.center();
        return d.manhattanLength();
    };
    std::stable_sort(rest.begin(), rest.end(), [&](const QRect& a, const QRect& b) { return distance(a) < distance(b); });
    QRect all = row;
    for (const QRect& k : rest) all |= k;
    around.push_back(all);
    around.insert(around.end(), rest.begin(), rest.end());
    // Of the free places the one nearest the row; the first found of equals.
    const auto apart = [&](const QPoint& at) {
        const QRect r(at, box);
        const int dx = std::max({0, row.left() - r.right() - 1, r.left() - row.right() - 1});
        const int dy = std::max({0, row.top() - r.bottom() - 1, r.top() - row.bottom() - 1});
        return dx + dy;
    };
    std::optional<QPoint> best;
    for (const QRect& k : around) {
        const QPoint tries[] = {
            {k.right() + 1 + gap, clampY(row.top())},
            {k.right() + 1 + gap, clampY(k.top())},
            {clampX(row.left()), k.bottom() + 1 + gap},
            {clampX(row.left()), k.top() - gap - box.height()},
            {k.left() - gap - box.width(), clampY(row.top())},
            {k.left() - gap - box.width(), clampY(k.top())},
            {clampX(k.left()), k.bottom() + 1 + gap},
            {clampX(k.left()), k.top() - gap - box.height()},
        };
        for (const QPoint& at : tries)
            if (free(at) && (!best || apart(at) < apart(*best))) best = at;
    }
    return best ? *best : PlaceBesideRow(room, row, box, gap);
}

QRect VisibleRoom(const QWidget* parent) {
    QRect room = parent->rect();
    // Each widget above clips what it holds, up to the window.
    for (const QWidget* w = parent; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* up = w->parentWidget();
        if (!up) break;
        room &= QRect(parent->mapFrom(up, QPoint(0, 0)), up->size());
    }
    if (const QScreen* screen = parent->screen()) {
        const QRect free = screen->availableGeometry();
        room &= free.translated(-parent->mapToGlobal(QPoint(0, 0)));
    }
    return room;
}

}  // namespace kd7
