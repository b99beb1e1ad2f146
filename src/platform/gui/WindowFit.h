#pragma once
#include <vector>
// A window's first size on the screens consultants use: a window whose
// content is larger than the room it may take gets that content in a
// scroll area, so that its buttons stay reachable.
#include <QRect>
#include <QSize>

class QMainWindow;
class QWidget;
class QWindow;

namespace kd7 {

// The room a window may take at its first opening: the screen's free area,
// never more than a 1,366 × 768 screen's less its task bar, less the frame.
QSize WindowRoom(const QWidget* window);

// Puts the window's laid-out content into a scroll area when its size or
// its size hint exceeds the room, and sizes the window to fit. A window
// without a layout, or one that fits, is left as it is. Returns whether the
// content was put in a scroll area.
bool FitWindowToScreen(QWidget* window);

// Moves a shown window whose frame lies partly off its screen's free area
// onto it (a maximized or minimized window is left as it is).
void KeepFrameOnScreen(QWindow* window);
// The same, and clear of `keepClear` (the main window's title and menu bar,
// as MainTitleAndMenuBar gives it) where the frame lies over it: below it
// when it fits there, else as low as the screen lets it.
void KeepFrameOnScreen(QWindow* window, const QRect& keepClear);

// The main window's frame from its top down to the foot of its menu bar
// (empty without a shown menu bar).
QRect MainTitleAndMenuBar(const QMainWindow* main);

// Where a window the program opens goes, as frames on one screen: over
// its owner, below the main window's menu bar (`keepClear`, the main
// window's frame from its top down to the menu bar's foot), moved on by
// `cascade` steps for each window already open, and within `available`.
// An owner that is no main window gets the new window cascaded from its own
// top left. A window too tall to fit below the menu bar keeps its top as low
// as the screen lets it.
struct Placement {
    QRect available;   // the screen's free area
    QRect owner;       // the owner's frame (empty: none, the screen is the owner)
    bool ownerIsMain;  // the owner is the main window
    QRect keepClear;   // title and menu bar of the main window (empty: none)
    int cascade = 0;   // windows of the program open already
};
QRect PlaceWindowFrame(const Placement& p, QSize frame);

// Where a help box of `box`'s size goes beside the row it explains (`row`,
// the rectangle of the row's name and values, in the coordinates of
// `room`, the part of the box's parent that lies in the window and on the
// screen): right of the row level with it, else below it, else above it,
// else left of it, the first that lies wholly in `room`. Where none does,
// below or above, whichever has more room: over other rows, never the row.
QPoint PlaceBesideRow(const QRect& room, const QRect& row, QSize box, int gap = 2);

// As above, and clear of `keepClear` too (the other values of the panel,
// its buttons): of the places beside the row, beside all of `keepClear`
// and beside each of its rectangles, the free one in `room` nearest the
// row (the first tried of equals, right of the row first). Where none is
// free, as above.
QPoint PlaceBesideRow(const QRect& room, const QRect& row, QSize box, const std::vector<QRect>& keepClear,
                      int gap = 2);

// The part of `parent` that is in sight on its screen: within every
// widget it lies in, the window's and the screen's free area, in
// `parent`'s own coordinates.
QRect VisibleRoom(const QWidget* parent);

// Fits every window the program opens, once, as it is first shown: a
// window opened from another window's button gets the same treatment as one
// opened from the menus; each is kept on the screen when first exposed.
// Installed on the application object.
void FitEveryWindowToScreen();

}  // namespace kd7
