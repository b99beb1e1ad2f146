#pragma once
// What a consultant must never meet in a window, checked on one top-level
// window as it stands: a marker or internal value shown as text (9999,
// 999999999999, a lone -1 or -99, a twelve-digit run-backup code), an
// internal name (a window's or control's object or class name such as
// "BBR_Options", "BBRText12", "EnergyProduce"), a window larger than the
// smallest screen it must fit, an OK/Cancel/Close button out of sight, and
// a menu bar with two menus of the same title.
//
// Only Qt: the checker is also built into the library the user-session
// crawl preloads into the program as users run it, where nothing of the
// program's own is at hand.
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

class QAbstractItemView;
class QWidget;

namespace kd7::test {

enum class WindowProblemKind {
    MarkerText,        // a sentinel or code shown as a value
    InternalName,      // a program-internal name shown as text
    TooLarge,          // the window exceeds the screen limit
    ButtonOutOfSight,  // OK / Cancel / Close hidden, clipped or outside
    DuplicateMenu,     // two menus of one menu bar with the same title
};

struct WindowProblem {
    WindowProblemKind kind;
    QString where;  // the control: object name (or class) path from the window
    QString text;   // the text found, or what is wrong ("1400 x 800")
};

struct WindowCheckOptions {
    QSize screen{1366, 768};      // the window must fit inside it
    bool checkSize = true;        // false: skip the size and button checks
    QStringList internalNames;    // further names never to be shown
    QStringList allowedTexts;     // texts shown on purpose (a user's own "9999 Main St")
};

// Every problem found in `window` and the controls in it. The window is
// read as it is: show it first (and let events run) to check its size and
// its buttons at the size it opens with. Controls that are hidden (other
// than pages of a stack or tab) are not read.
std::vector<WindowProblem> CheckWindow(QWidget* window, const WindowCheckOptions& options = {});

// The texts a user can read in `window`, each with where it is, as the
// check reads them (title, labels, buttons, group boxes, line edits and
// spin boxes, combo, list, tree and table items and headers, tabs, menus,
// tool tips).
struct WindowText {
    QString where;
    QString text;
};
std::vector<WindowText> ShownWindowTexts(QWidget* window);

// A text as the user reads it: rich text made plain, accelerator marks
// taken out ("&&" stays one "&").
QString PlainText(const QString& text);

// Whether `w` is shown once `top` is: no ancestor up to `top` hidden,
// unless it is a page of a stack (a tab not in front: the user turns to it).
bool ShownInWindow(const QWidget* w, const QWidget* top);

// Whether `view` shows its header of orientation `o`.
bool HeaderShown(const QAbstractItemView* view, Qt::Orientation o);

// Whether `text` alone is a marker or code: 9999 and longer runs of nines,
// a lone -1 or -99 (with zero decimals), a twelve-digit code.
bool IsMarkerText(const QString& text);

// One line per problem ("ButtonOutOfSight BBR_Options/ok: 10,900 60x24"),
// for a test's failure message.
QString Describe(const std::vector<WindowProblem>& problems);

}  // namespace kd7::test
