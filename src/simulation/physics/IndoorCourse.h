#pragma once
// The daily course of the indoor temperature per class, kept for the
// daily-course window: the day-course records of the class's last model call
// as phases (`IndoorCourseByTemp` of the run's user-day type).
#include "simulation/project/RunState.h"

namespace kd7 {

// Keeps the courses of the classes first..last of `run.USERDAY_I`; the other
// classes are marked not computed. A class whose model wrote no course (a
// system without a day model, a store that does not swing or no store) holds
// its day mean over hours 0..10 and its night mean over 10..24; a drift that
// ends before its day part and has no rest holds where it ended.
void KeepIndoorCourses(RunState& run, int first, int last);

}  // namespace kd7
