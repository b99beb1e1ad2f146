#pragma once
// The 24-hour flow pattern painted on a widget: the bands and the pattern
// of FanDayPattern, the pattern's lines twice as wide as the two axes.
#include "model/ventilation/gui/views/FanDayDiagram.h"

class QWidget;

namespace kd7 {

// Clears `w` to white and, for a drawn diagram, paints it over the whole widget.
void PaintFanDay(QWidget& w, const FanDayDiagram& d);

}  // namespace kd7
