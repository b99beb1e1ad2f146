/*
 * Plays a user's hands on the X display and reads back what the program's Qt windows show. A
 * driver thread sends pointer and key input through XTest on a connection of its own; settle()
 * then sends a numbered marker after it and waits until MarkerFilter, in the GUI thread, has
 * stored that number. Widgets are read the other way round: OnGui() runs a lambda in the GUI
 * thread while the driver waits, and the findings come back as copied values. Between calls a
 * window is known by its widget's address, looked up anew each time because it may have closed
 * meanwhile. InstallMarker() has to run before settle() can succeed.
 */
#include "Drive.h"

#include "LanguageWords.h"
#include "WindowChecks.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QApplication>
#include <QMainWindow>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace drive {

namespace {

std::mutex logLock;
// Opened once, at the first line logged. Append mode lets a program started again add to the same
// log; with no path, or one that cannot be opened, lines go to stderr.
FILE* logFile() {
    static FILE* f = [] {
        const char* path = std::getenv("KD7_DRIVE_LOG");
        // Close-on-exec ("e"): a viewer the program starts must not hold the log.
        FILE* out = path ? std::fopen(path, "ae") : nullptr;
        return out ? out : stderr;
    }();
    return f;
}

// The program's GUI thread marks each handled marker here; the driver's
// marker goes to the server after its input, so once the program has
// handled the marker it has handled the input before it.
std::atomic<unsigned> handledMarker{0};
// Zero until a Hands has opened the display. An atom has the same number for every client of the X
// server, so the GUI thread can compare the one the driver's connection got.
Atom markerAtom = 0;
// Zero until InstallMarker() has run; settle() returns false as long as it is.
std::atomic<unsigned long> markerWindow{0};

class MarkerFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* ev = static_cast<xcb_generic_event_t*>(message);
        // The top bit marks an event that came through XSendEvent, as the marker does. Without the
        // mask its type would read 161 (33 + 128) and never equal XCB_CLIENT_MESSAGE, which is 33.
        if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
        if (markerAtom == 0 || cm->type != markerAtom) return false;
        handledMarker.store(cm->data.data32[0]);
        // True ends the handling here: the marker means nothing to Qt.
        return true;
    }
};

}  // namespace

// The lock keeps lines from different threads whole. The flush after each line keeps the log
// complete up to the last line if the program crashes next.
void Log(const QString& line) {
    std::lock_guard<std::mutex> g(logLock);
    std::fprintf(logFile(), "%s\n", line.toUtf8().constData());
    std::fflush(logFile());
}

// Writes the reason first, so that it is in the log even if the GUI thread no longer answers the
// calls that follow. Call it from the driver's thread: the screenshot and the window list both go
// through OnGui().
[[noreturn]] void Fail(const QString& why) {
    Log("FAIL " + why);
    // What the screen showed, beside the log, for the one who reads it.
    if (const char* path = std::getenv("KD7_DRIVE_LOG"))
        OnGui([p = QString::fromUtf8(path) + ".png"] {
            if (QScreen* s = QGuiApplication::primaryScreen()) s->grabWindow(0).save(p);
        });
    // The five texts go into one arg() call, which fills the places in a single pass, so a title
    // that itself holds "%4" is left as it is.
    for (const Window& w : Windows())
        Log(QString("  open: %1 %2 \"%3\"%4%5").arg(w.cls, w.name, w.title,
                                                   w.message ? " message: " + w.messageText : QString(),
                                                   w.exposed ? QString() : " (not on the screen: " + MapState(w) + ")"));
    // _exit() runs no destructors or exit handlers, which could clash with the GUI thread still at
    // work, but it does not write out stdio buffers either, hence the flush.
    std::fflush(nullptr);
    _exit(3);
}

// Returns when f has run, so f may write to the caller's locals by reference. Calling it from the
// GUI thread would deadlock, as that thread would wait for itself. The event loop of an open modal
// dialog runs f too, so a dialog can be read while its exec() has not returned.
void OnGui(const std::function<void()>& f) {
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
}

struct Hands::Impl {
    Display* dpy = nullptr;
    // Number of the last marker sent. The first is 1, above the 0 that handledMarker starts with.
    unsigned serial = 0;
};

Hands::Hands() : d_(new Impl) {
    d_->dpy = XOpenDisplay(nullptr);
    if (d_->dpy) markerAtom = XInternAtom(d_->dpy, "KD7_DRIVE_MARKER", False);
}

Hands::~Hands() {
    if (d_->dpy) XCloseDisplay(d_->dpy);
    delete d_;
}

// To be asked before any input is sent: the methods below use the display without testing it.
bool Hands::ok() const { return d_->dpy != nullptr; }

// Takes root window pixels, as ScreenPoint() gives them. XSync waits until the X server has dealt
// with the motion, not until the program has; settle() does that.
void Hands::move(QPoint g) {
    XTestFakeMotionEvent(d_->dpy, -1, g.x(), g.y(), CurrentTime);
    XSync(d_->dpy, False);
}

// Returns once the server has the press and the release. A caller who wants to see what the click
// did calls settle() afterwards.
void Hands::click(QPoint g, int button) {
    move(g);
    // The program sees the pointer arrive before the press, as from a hand.
    settle();
    XTestFakeButtonEvent(d_->dpy, static_cast<unsigned>(button), True, CurrentTime);
    XTestFakeButtonEvent(d_->dpy, static_cast<unsigned>(button), False, CurrentTime);
    XSync(d_->dpy, False);
}

void Hands::doubleClick(QPoint g) {
    move(g);
    settle();
    // No settle() between the two clicks: a slow answer from the program could stretch the gap
    // beyond the double-click time and make two single clicks of them.
    for (int i = 0; i < 2; ++i) {
        XTestFakeButtonEvent(d_->dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(d_->dpy, 1, False, CurrentTime);
    }
    XSync(d_->dpy, False);
}

void Hands::drag(QPoint from, QPoint to) {
    move(from);
    settle();
    // The press is settled before the pointer moves on, so the program knows where the drag began
    // when the first motion arrives.
    XTestFakeButtonEvent(d_->dpy, 1, True, CurrentTime);
    XSync(d_->dpy, False);
    settle();
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on the end: at i = 8 the
        // term is the whole distance. A drag of 80 pixels moves in steps of 10, so the program
        // sees motion under way and not one jump.
        move(from + (to - from) * i / kSteps);
        settle();
    }
    XTestFakeButtonEvent(d_->dpy, 1, False, CurrentTime);
    XSync(d_->dpy, False);
}

namespace {
// Short names stand for the left-hand modifier keys; other names are X key-sym names such as
// "Escape", "F10" or "a".
KeySym symOf(const std::string& name) {
    if (name == "ctrl") return XK_Control_L;
    if (name == "alt") return XK_Alt_L;
    if (name == "shift") return XK_Shift_L;
    return XStringToKeysym(name.c_str());
}
}  // namespace

void Hands::key(const std::string& keysym, const std::vector<std::string>& modifiers) {
    const KeySym sym = symOf(keysym);
    const KeyCode code = XKeysymToKeycode(d_->dpy, sym);
    if (code == 0) Fail(QString("no key for ") + keysym.c_str());
    // A key-sym on the shifted level of its key needs the shift key.
    bool shift = false;
    // For "A" the key's plain level gives "a" and its shifted level "A", so shift is held; for "a"
    // the plain level already fits.
    if (XkbKeycodeToKeysym(d_->dpy, code, 0, 0) != sym && XkbKeycodeToKeysym(d_->dpy, code, 0, 1) == sym) shift = true;
    std::vector<KeyCode> held;
    for (const auto& m : modifiers) held.push_back(XKeysymToKeycode(d_->dpy, symOf(m)));
    if (shift) held.push_back(XKeysymToKeycode(d_->dpy, XK_Shift_L));
    // Modifiers go down before the key and come up after it in reverse order, as on a real
    // keyboard. One left down would alter all later input.
    for (KeyCode m : held) XTestFakeKeyEvent(d_->dpy, m, True, CurrentTime);
    XTestFakeKeyEvent(d_->dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(d_->dpy, code, False, CurrentTime);
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(d_->dpy, *it, False, CurrentTime);
    XSync(d_->dpy, False);
}

void Hands::type(const QString& text) {
    for (const QChar c : text) {
        std::string sym;
        // X knows punctuation by name, so "." has to be sent as "period". Letters and digits are
        // their own names.
        switch (c.unicode()) {
        case ' ': sym = "space"; break;
        case '.': sym = "period"; break;
        case ',': sym = "comma"; break;
        case '-': sym = "minus"; break;
        case '+': sym = "plus"; break;
        case '/': sym = "slash"; break;
        case '_': sym = "underscore"; break;
        default: sym = QString(c).toStdString();
        }
        key(sym);
        settle();
    }
}

// Waits until the program has handled the input sent so far. False means that no marker window
// exists yet or that the time ran out, so the input may still be unhandled.
bool Hands::settle(int timeoutMs) {
    const unsigned long target = markerWindow.load();
    if (!target) return false;
    const unsigned serial = ++d_->serial;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = target;
    ev.xclient.message_type = markerAtom;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(serial);
    // With an empty event mask the server sends the event to the client that created the window,
    // which is the program itself.
    XSendEvent(d_->dpy, target, False, NoEventMask, &ev);
    XSync(d_->dpy, False);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Serials only grow, so a marker from an earlier call that timed out does not end this wait
    // when it arrives late: 5 is still less than 6.
    while (handledMarker.load() < serial) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // What the input posted (zero timers, deferred deletions) runs too.
    for (int i = 0; i < 3; ++i) OnGui([] {});
    // What the program asked of the server in answer (a popup's ungrab, a
    // window's unmap) is done before the next input is sent on this other
    // connection: a round trip on the program's own connection. Else a click
    // right after Escape on a menu can reach the closed menu's grab.
    OnGui([] {
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            if (xcb_connection_t* c = x11->connection())
                std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    });
    return true;
}

namespace {
// The GUI thread's own connection for looking up where windows are.
Display* guiDisplay() {
    // Kept open for the life of the process and meant for the GUI thread alone, apart from the
    // connection in Hands, since an Xlib connection is not to be shared freely between threads.
    static Display* d = XOpenDisplay(nullptr);
    return d;
}

// Zero when the widget has no native window yet; callers then fall back on Qt's own figures.
unsigned long nativeOf(const QWidget* top) {
    const QWindow* h = top->windowHandle();
    return h ? static_cast<unsigned long>(h->winId()) : 0;
}
}  // namespace

// Sets the X server's view of a window beside Qt's, for the log. "Unviewable" is mapped under an
// ancestor that is not mapped. The first text also stands when the window has gone or X cannot
// describe it.
QString MapState(const Window& w) {
    QString out = "no native window";
    OnGui([&] {
        QWidget* top = nullptr;
        for (QWidget* c : QApplication::topLevelWidgets())
            if (reinterpret_cast<quintptr>(c) == w.id) top = c;
        const unsigned long id = top ? nativeOf(top) : 0;
        Display* d = guiDisplay();
        XWindowAttributes a{};
        if (!id || !d || !XGetWindowAttributes(d, id, &a)) return;
        const char* state = a.map_state == IsViewable ? "viewable" : a.map_state == IsUnviewable ? "unviewable" : "unmapped";
        out = QString("X says %1, Qt visible %2").arg(state).arg(top->isVisible());
    });
    return out;
}

// Asks the X server where the window is and adds the point's place inside it: a window at 100,80
// with the point at 20,30 gives 120,110. Call it in the GUI thread.
QPoint ScreenPoint(const QWidget* w, QPoint local) {
    const QWidget* top = w->window();
    const QPoint inTop = w->mapTo(top, local);
    const unsigned long id = nativeOf(top);
    Display* d = guiDisplay();
    if (!id || !d) return w->mapToGlobal(local);
    int x = 0, y = 0;
    ::Window child = 0;
    if (!XTranslateCoordinates(d, id, DefaultRootWindow(d), 0, 0, &x, &y, &child)) return w->mapToGlobal(local);
    return QPoint(x, y) + inTop;
}

QRect ScreenFrame(const QWidget* top) {
    Display* d = guiDisplay();
    unsigned long id = nativeOf(top);
    if (!d || !id) return top->frameGeometry();
    // The outermost ancestor below the root is the window manager's frame.
    for (;;) {
        ::Window root = 0, parent = 0, *kids = nullptr;
        unsigned n = 0;
        if (!XQueryTree(d, id, &root, &parent, &kids, &n)) break;
        if (kids) XFree(kids);
        // Without a window manager's frame the parent is the root at once, and the window itself
        // is measured.
        if (!parent || parent == root) break;
        id = parent;
    }
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, id, &a)) return top->frameGeometry();
    // The frame's parent is the root, so x and y are screen coordinates. X gives the width without
    // the border, which is added for both sides: 800 with a border of 1 makes 802.
    return QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width);
}

// Installs the marker's window and filter; in the GUI thread.
void InstallMarker() {
    static MarkerFilter filter;
    qApp->installNativeEventFilter(&filter);
    auto* w = new QWidget;  // never shown: only its X window is used
    w->setAttribute(Qt::WA_DontShowOnScreen);
    // winId() makes Qt create the native window although the widget is never shown. It is stored
    // last, so by the time settle() finds a target the filter is in place. The widget must live as
    // long as markers may be sent to it.
    markerWindow.store(static_cast<unsigned long>(w->winId()));
}

namespace {

// The index counts earlier siblings of the same class, whatever their names, so unnamed controls
// can be told apart: the third unnamed push button of a parent is "QPushButton#[2]".
QString pathPart(const QObject* o) {
    const QObject* parent = o->parent();
    int index = 0;
    if (parent)
        for (const QObject* s : parent->children()) {
            if (s == o) break;
            if (s->metaObject() == o->metaObject()) ++index;
        }
    return QString("%1#%2[%3]").arg(o->metaObject()->className(), o->objectName()).arg(index);
}

// The path leaves out the window itself and holds no addresses, so a control can be found again in
// a window built anew, provided its children are made in the same order.
QString pathIn(const QWidget* w, const QWidget* top) {
    QStringList parts;
    for (const QObject* o = w; o && o != top; o = o->parent()) parts.prepend(pathPart(o));
    return parts.join('/');
}

// Visible on screen: itself and every parent up to the window, and not
// scrolled or clipped away entirely.
bool reallyVisible(const QWidget* w) {
    if (!w->isVisible()) return false;
    return !w->visibleRegion().isEmpty();
}

// The id is compared with living widgets and never followed as a pointer, as its widget may have
// been deleted.
QWidget* widgetOf(quintptr id) {
    for (QWidget* w : QApplication::allWidgets())
        if (reinterpret_cast<quintptr>(w) == id) return w;
    return nullptr;
}

Window describe(QWidget* w) {
    Window d;
    d.id = reinterpret_cast<quintptr>(w);
    d.name = w->objectName();
    d.cls = w->metaObject()->className();
    d.title = w->windowTitle();
    d.inner = QRect(ScreenPoint(w, QPoint(0, 0)), w->size());
    // A top-level window is measured with the window manager's frame. A subwindow draws its frame
    // inside its own widget, so that widget's rectangle is the frame; a panel has none.
    if (w->isWindow()) d.frame = ScreenFrame(w);
    else if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) d.frame = QRect(ScreenPoint(sub, QPoint(0, 0)), sub->size());
    else d.frame = d.inner;
    d.modal = w->isModal() || w->windowModality() != Qt::NonModal;
    if (const QWindow* h = w->window()->windowHandle()) d.exposed = h->isExposed();
    d.subwindow = qobject_cast<QMdiSubWindow*>(w) != nullptr;
    if (auto* m = qobject_cast<QMessageBox*>(w)) {
        d.message = true;
        d.messageText = m->text();
    }
    return d;
}

}  // namespace

// Each top-level window is followed by the subwindows and panels of its work areas. Menus, combo
// box lists and tool tips are left out, and so is the marker's own widget.
std::vector<Window> Windows() {
    std::vector<Window> out;
    OnGui([&out] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen)) continue;
            if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
            out.push_back(describe(w));
            for (QMdiArea* area : w->findChildren<QMdiArea*>()) {
                for (QMdiSubWindow* s : area->subWindowList())
                    if (s->isVisible()) out.push_back(describe(s));
                // The program's own panels over the work area (the presentation choice).
                for (QObject* o : area->viewport()->children() + area->children()) {
                    auto* panel = qobject_cast<QWidget*>(o);
                    if (!panel || !panel->isVisible() || qobject_cast<QMdiSubWindow*>(panel)) continue;
                    if (QByteArray(panel->metaObject()->className()).startsWith("kd7::")) {
                        Window d = describe(panel);
                        d.panel = true;
                        out.push_back(d);
                    }
                }
            }
        }
    });
    return out;
}

// Empty when the window has closed or is hidden. The panel mark is set in Windows() and not here.
std::optional<Window> WindowById(quintptr id) {
    std::optional<Window> out;
    OnGui([&] {
        if (QWidget* w = widgetOf(id); w && w->isVisible()) out = describe(w);
    });
    return out;
}

std::vector<Control> Controls(quintptr window) {
    std::vector<Control> out;
    OnGui([&] {
        QWidget* top = widgetOf(window);
        if (!top) return;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!reallyVisible(w)) continue;
            // Controls of a window inside this one (a subwindow) are that window's.
            if (w->window() != top->window()) continue;
            // window() gives the main window for everything inside its subwindows too, so it
            // cannot tell them apart; the parents are walked to find a subwindow in between.
            if (!qobject_cast<QMdiSubWindow*>(top)) {
                bool inSub = false;
                for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
                    if (qobject_cast<QMdiSubWindow*>(p)) inSub = true;
                if (inSub) continue;
            }
            Control c;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // Any other kind of button counts as "push".
                c.kind = qobject_cast<QCheckBox*>(w)      ? "check"
                         : qobject_cast<QRadioButton*>(w) ? "radio"
                         : qobject_cast<QToolButton*>(w)  ? "tool"
                                                          : "push";
                c.text = b->text();
                // The work area's own subwindow buttons (minimise, close) are the frame's.
                if (c.kind == "tool" && qobject_cast<QMdiSubWindow*>(w->parentWidget())) continue;
            } else if (auto* box = qobject_cast<QComboBox*>(w)) {
                c.kind = "combo";
                c.entries = box->count();
                c.current = box->currentIndex();
                c.text = box->currentText();
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                // Boxes are typed into by roads; the crawl leaves them as they are.
                if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                    continue;
                c.kind = "edit";
                c.text = e->text();
            } else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w)) {
                // The line edit inside a spin box was skipped above, so a number box gives one
                // control and not two.
                c.kind = "edit";
                c.text = sp->text();
            } else {
                continue;
            }
            c.path = pathIn(w, top);
            c.name = w->objectName();
            // The part in sight, not the whole control: a 100x24 button with its lower 14 rows
            // scrolled away gives 100x10, so a click aimed inside it does not fall on what covers
            // the rest.
            const QRect vis = w->visibleRegion().boundingRect();
            c.global = QRect(ScreenPoint(w, vis.topLeft()), vis.size());
            c.enabled = w->isEnabled();
            out.push_back(c);
        }
    });
    return out;
}

// Takes in more than can be seen at the moment: text scrolled out of sight, every entry of a combo
// box, every tab's label and, for a main window, the texts of its subwindows. The title comes
// first, even if empty.
QStringList WindowTexts(quintptr window) {
    QStringList out;
    OnGui([&] {
        QWidget* top = widgetOf(window);
        if (!top) return;
        out << top->windowTitle();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
            else if (auto* c = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->text();
            else if (auto* t = qobject_cast<QTabWidget*>(w)) {
                for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
            }
        }
    });
    return out;
}

QStringList ShownTextProblems(quintptr window, QSize screen) {
    QStringList out;
    // A window that has just grown (longer texts after a language switch)
    // asks the window manager for its new size; until the answer comes its
    // layout squeezes the controls into the old one. Read it once the size
    // has come, as a user sees it a moment later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (bool settled = false; !settled && std::chrono::steady_clock::now() < until;) {
        OnGui([&] {
            QWidget* top = widgetOf(window);
            // Never waits for more than the screen holds: a hint of 1500x700 on a 1366x768 screen
            // asks for 1366x700. A widget without a layout has no valid hint and counts as
            // settled.
            const QSize wanted = top ? top->minimumSizeHint().boundedTo(screen) : QSize();
            settled = !top || !wanted.isValid() || (top->width() >= wanted.width() && top->height() >= wanted.height());
        });
        // Sleeps in the driver's thread, so the GUI thread is free to receive the new size. After
        // a second the window is checked as it stands.
        if (!settled) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    OnGui([&] {
        QWidget* top = widgetOf(window);
        if (!top) return;
        kd7::test::WindowCheckOptions o;
        o.screen = screen;
        for (const auto& p : kd7::test::CheckWindow(top, o)) {
            using K = kd7::test::WindowProblemKind;
            // The window's own size is measured on the screen, with the window manager's frame (WindowShape).
            const char* kind = p.kind == K::MarkerText ? "marker text" : p.kind == K::InternalName ? "internal name"
                             : p.kind == K::DuplicateMenu ? "menu twice"
                             : p.kind == K::ButtonOutOfSight ? "button out of sight" : nullptr;
            // Kinds of problem not named above leave a null here and are dropped.
            if (kind) out << QString("%1: %2: %3").arg(kind, p.where, p.text.left(80));
        }
    });
    return out;
}

// The flag says which language is right, and texts of the other one are returned, each cut to 160
// characters. The names given are passed on as the project's own words.
QStringList ForeignLanguageTexts(quintptr window, bool swedishShown, const QStringList& names) {
    QStringList out;
    OnGui([&] {
        QWidget* top = widgetOf(window);
        if (!top) return;
        std::vector<kd7::test::ShownText> texts;
        for (const kd7::test::WindowText& t : kd7::test::ShownWindowTexts(top))
            texts.push_back({t.where.toStdString(), t.text.toStdString()});
        const auto shown = swedishShown ? kd7::test::ShownLanguage::Swedish : kd7::test::ShownLanguage::English;
        std::vector<std::string> own;
        for (const QString& n : names) own.push_back(n.toStdString());
        for (const std::string& line : kd7::test::ForeignTexts(texts, shown, own))
            out << QString::fromStdString(line).left(160);
    });
    return out;
}

// Empty text means nothing to report, which includes a window that has gone, a subwindow and a
// main window.
QString CoversTheMenuBar(quintptr window, QSize screen) {
    QString out;
    OnGui([&] {
        QWidget* top = widgetOf(window);
        if (!top || qobject_cast<QMdiSubWindow*>(top) || top->inherits("QMainWindow")) return;
        const QMainWindow* main = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMainWindow*>(t); m && m->isVisible() && m->menuWidget()) main = m;
        if (!main || !main->menuWidget()->isVisible()) return;
        const QWidget* bar = main->menuWidget();
        const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        const QRect frame = ScreenFrame(top);
        // Only a window that would fit below the menu bar is blamed for covering it. With a bar at
        // y 30 and 22 high, bottom() is 51, and a 768 high screen leaves 768 - 51 - 1 = 716 rows:
        // a 700 high window over the bar is reported, a 720 high one is not.
        if (frame.height() > screen.height() - menus.bottom() - 1 || !frame.intersects(menus)) return;
        out = QString("window at %1,%2 (%3x%4) covers the main window's menu bar (%5,%6 %7x%8)")
                  .arg(frame.left()).arg(frame.top()).arg(frame.width()).arg(frame.height())
                  .arg(menus.left()).arg(menus.top()).arg(menus.width()).arg(menus.height());
    });
    return out;
}

QStringList WindowShape(quintptr window, QSize screen) {
    QStringList out;
    OnGui([&] {
        QWidget* top = widgetOf(window);
        if (!top || qobject_cast<QMdiSubWindow*>(top)) return;
        const QRect frame = ScreenFrame(top);
        const QSize s = frame.size();
        // A window too large cannot lie wholly on the screen either, so it gets this one line and
        // not both. QRect's right() is the last column inside: a frame from 0 to 1365 fits a
        // screen 1366 wide.
        if (s.width() > screen.width() || s.height() > screen.height())
            out << QString("window %1x%2 is larger than the screen %3x%4")
                       .arg(s.width()).arg(s.height()).arg(screen.width()).arg(screen.height());
        // A title bar above the screen cannot be taken to move the window.
        else if (frame.top() < 0 || frame.left() < 0 || frame.right() >= screen.width() ||
                 frame.bottom() >= screen.height())
            out << QString("window at %1,%2 (%3x%4) lies partly off the screen %5x%6")
                       .arg(frame.left()).arg(frame.top()).arg(s.width()).arg(s.height())
                       .arg(screen.width()).arg(screen.height());
        for (QPushButton* b : top->findChildren<QPushButton*>()) {
            // isVisibleTo() still counts a button that is clipped away, which is the case sought
            // here. Buttons of dialogs owned by this window belong to those dialogs.
            if (!b->isVisibleTo(top) || b->window() != top) continue;
            const QRect r(b->mapTo(top, QPoint(0, 0)), b->size());
            // The whole button must be inside; one pixel over the edge is enough for a line.
            if (!QRect(QPoint(0, 0), top->size()).contains(r))
                out << QString("button \"%1\" lies outside its window").arg(b->text());
        }
    });
    return out;
}

}  // namespace drive
