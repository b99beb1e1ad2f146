#pragma once
// One time schedule as a step diagram over the 24 hours of a day inside a
// rectangle of the page (`DrawScheduleDiagram`): the frame, grid lines at 8,
// 18 and 24 hours, the axes with hour and value marks, and the schedule's
// value as a step line. Drawn on the engine's output, the preview as the
// printer.
#include "print/Printing.h"

namespace kd7 {

class Shema;

// Output x of time t (minutes) and output y of value v in the rectangle
// (x0, y0, w, h); the value axis runs from 0 to vmax. With vmax 0 every
// value lies on the time axis.
float ScheduleX(Printing& engine, double t, double x0, double w);
float ScheduleY(Printing& engine, double v, double y0, double h, double vmax);

// `fan`: the schedule is the fan schedule of the climate-control system
// (value marks at 0, at the middle when its `UppEVärde` is 50, and at the
// top); otherwise an internal-load schedule (marks at every fifth of the
// axis).
void DrawScheduleDiagram(Printing& engine, const Shema& schedule, bool fan, double x0, double y0, double w,
                         double h);

}  // namespace kd7
