#pragma once
// A window control on a printed page as the screen shows it: the control
// with its children rendered into a picture and placed at a page position.
class QWidget;

namespace kd7 {

class Printing;

// Places the picture of `source` at (x, y) in the page's units (cm).
// `width` 0 takes the control's own width, `height` 0 the height that keeps
// its proportions; both are written back. A control without a size prints
// nothing, leaves both as they were and tells the user (the printout goes on).
void PrintControlImage(Printing& engine, QWidget& source, float x, float y, float& width, float& height);

// The control's own size on a page, in cm at its screen resolution.
void ControlPageSize(const QWidget& source, float& width, float& height);

}  // namespace kd7
