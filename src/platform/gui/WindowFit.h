#pragma once
// A window's first size on the screens consultants use: a window whose
// content is larger than the room it may take gets that content in a
// scroll area, so that its buttons stay reachable.
#include <QSize>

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

// Fits every window the program opens, once, as it is first shown: a
// window opened from another window's button gets the same treatment as one
// opened from the menus; each is kept on the screen when first exposed.
// Installed on the application object.
void FitEveryWindowToScreen();

}  // namespace kd7
