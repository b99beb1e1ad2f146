#include "platform/gui/WindowFit.h"

#include <algorithm>

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace kd7 {

namespace {
// The smallest screen the program is laid out for, less a task bar, and
// the room a window frame takes around the client area.
constexpr int kSmallScreenWidth = 1366, kSmallScreenHeight = 768 - 40;
constexpr int kFrameWidth = 16, kFrameHeight = 40;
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

    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    constexpr int bar = 20;  // room for a scroll bar
    window->resize(std::min(wanted.width() + bar, room.width()), std::min(wanted.height() + bar, room.height()));
    return true;
}

void KeepFrameOnScreen(QWindow* window) {
    if (!window || !window->isVisible()) return;
    const Qt::WindowType type = window->type();
    if (type != Qt::Window && type != Qt::Dialog) return;
    if (window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (avail.contains(frame)) return;
    // The title bar first: a window taller than the screen keeps its top on it.
    const int x = std::clamp(frame.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - frame.width()));
    const int y = std::clamp(frame.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    window->setFramePosition(QPoint(x, y));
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
void PlaceBeforeFirstMap(QWidget* w) {
    const QScreen* screen = w->screen();
    if (!screen || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) return;
    const QRect avail = screen->availableGeometry();
    const QMargins m = FrameOfOthers(w->windowHandle());
    const QRect client = w->geometry();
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
            const QVariant until = win->property(kPlacedUntil);
            if (!until.isValid()) {
                if (e->type() != QEvent::Expose || !win->isExposed()) return false;
                win->setProperty(kPlacedUntil, QDateTime::currentMSecsSinceEpoch() + 1000);
                KeepFrameOnScreen(win);
            } else if (QDateTime::currentMSecsSinceEpoch() < until.toLongLong()) {
                KeepFrameOnScreen(win);
            }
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
    static constexpr const char* kFitted = "kd7FittedToScreen";
    static constexpr const char* kPlacedUntil = "kd7PlacedOnScreenUntil";
};
}  // namespace

void FitEveryWindowToScreen() {
    if (qApp) qApp->installEventFilter(new FitOnFirstShow(qApp));
}

}  // namespace kd7
