#pragma once
// The user-session driver: a library preloaded into the released desktop
// program that works it as a user does. Widgets are found through Qt's own
// object tree; every press, click and key goes through the X server (XTEST),
// so the program sees the same events a user's hand would give it.
//
// The driver runs on a thread of its own and asks the program's GUI thread
// for what it shows through blocking calls; it never touches a widget from
// its own thread.
class QWidget;
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// One control of a window as the driver sees it.
struct Control {
    QString path;      // window-relative path: class#objectName[index]/…
    QString kind;      // push, check, radio, tool, combo, edit, spin
    QString name;      // objectName
    QString text;      // visible text (buttons, check boxes)
    QRect global;      // on the screen
    bool enabled = false;
    int entries = 0;   // combo boxes: number of entries
    int current = -1;  // combo boxes: current index
};

// One window the program shows: a top-level window or a subwindow of the
// main window's work area.
struct Window {
    quintptr id = 0;   // stable while the window lives
    QString name;      // objectName
    QString cls;       // class name
    QString title;
    QRect frame;       // on the screen, with the window manager's frame
    QRect inner;
    bool modal = false;
    bool subwindow = false;
    bool panel = false;
    bool exposed = false;  // its window is on the screen (mapped and shown by the X server)    // a panel of the program's over the work area: no frame of its own
    bool message = false;  // a QMessageBox
    QString messageText;
};

// Sends input through the X server and waits until the program has handled it.
class Hands {
public:
    Hands();
    ~Hands();
    bool ok() const;
    void click(QPoint global, int button = 1);
    void doubleClick(QPoint global);
    // The left button pressed at `from`, the pointer carried to `to` in
    // steps, and released there: a drag as a hand makes it.
    void drag(QPoint from, QPoint to);
    void move(QPoint global);
    // A key by X key-sym name ("Escape", "Return", "Tab", "a"), with modifiers
    // ("ctrl", "alt", "shift").
    void key(const std::string& keysym, const std::vector<std::string>& modifiers = {});
    void type(const QString& text);
    // Waits until every event sent so far has been handled by the program.
    bool settle(int timeoutMs = 20000);

private:
    struct Impl;
    Impl* d_;
};

// Where a point of a widget is on the screen, from the X server's own
// placing of its window (the toolkit's idea of it can lag the window
// manager's). In the GUI thread.
QPoint ScreenPoint(const QWidget* w, QPoint local);
// The window manager's frame around a top-level window. In the GUI thread.
QRect ScreenFrame(const QWidget* top);

// Runs f in the GUI thread and waits for it.
void OnGui(const std::function<void()>& f);

std::vector<Window> Windows();
// How the X server holds a window that is not on the screen (for failure logs).
QString MapState(const Window& w);
std::vector<Control> Controls(quintptr window);
std::optional<Window> WindowById(quintptr id);
// Texts a window shows (labels, buttons, items, headers, title) for the checks.
QStringList WindowTexts(quintptr window);
// What the window tests' checker finds in what the window shows: marker
// texts, internal names, a menu twice, an OK/Cancel/Close button out of
// sight ("kind: where: text" each).
QStringList ShownTextProblems(quintptr window, QSize screen);
// Texts of the window that hold a word of the language not shown
// (the language tests' word lists), one line each; `names` (the
// project's own) are left out.
QStringList ForeignLanguageTexts(quintptr window, bool swedishShown, const QStringList& names = {});
// The window's own problems: larger than the screen, a button outside it.
QStringList WindowShape(quintptr window, QSize screen);
// Empty, or what is wrong where a window that fits on the screen below the
// main window's menu bar covers that menu bar.
QString CoversTheMenuBar(quintptr window, QSize screen);

void Log(const QString& line);
[[noreturn]] void Fail(const QString& why);  // logs and ends the process with exit code 3

}  // namespace drive
