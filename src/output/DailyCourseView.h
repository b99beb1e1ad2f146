#pragma once
// "Dygnsförlopp vid ett visst utetemperaturtillstånd": the indoor temperature
// of the current user-day type through the 24 hours of one outdoor-temperature
// class of the last run, drawn from the run's kept daily course
// (`IndoorCourseByTemp`) with the set point, the permitted band, the day and
// night means and, when asked, a stored reference course. Reads the run's
// tables only; the window owns the reference.
#include "output/graphs/SchedulePattern.h"
#include "platform/DrawingSurface.h"
#include "simulation/physics/PhysicsTables.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

struct KD7module;
struct RunState;
class TextTable;

// The diagram's temperature axis on load: over the run's classes the highest
// room temperature of a day rounded up to the next ten above, the lowest down
// to the next ten below (23.4 gives 30, 30 gives 40, 18.2 gives 0).
struct DailyCourseAxis {
    double max = 30;
    double min = 15;
};
DailyCourseAxis DailyCourseAxisOf(const RunState& run, int userDay);

// The grid's step in degrees for an axis span: 1 below 20, 5 below 40, else 10.
double DailyCourseGridStep(double span);

// The fictive outdoor temperature of a press at x on a slider `width` wide:
// -50 at the left edge, 50 at the right.
double DailyCourseSliderTemp(double x, double width);

// The class (index -100..100) of a fictive outdoor temperature q against the
// classes' day and night temperatures; none when q is warmer than every day.
std::optional<int> DailyCourseClassOf(const RunState& run, double q);

// The reference: for every class the night-cooling mark and phases 1..4
// (their values and counts) of the current course; static temperatures stay.
void StoreDailyCourseReference(const IndoorCourseTable& current, IndoorCourseTable& reference);

// A phase as the drawing routine reads it.
PatternPeriod PatternOfPhase(const DayCoursePhase& phase);

// The empty diagram: hours 0..24 across, `max` at the top to `min` at the
// bottom, the day (0..10) and the night (10..24) backgrounds and a white grid.
void DrawEmptyDailyCourse(DrawingSurface& s, double max, double min);

struct DailyCourseOptions {
    double max = 30, min = 15;
    bool clearFirst = true;                      // "Nollställ"
    const IndoorCourseTable* reference = nullptr;  // "Rita Ref": the stored reference
    char decimalSign = '.';                        // in the figures beside the diagram
};

// What the window shows beside the diagram after a drawing.
struct DailyCourseShown {
    bool notComputed = false;   // "Tillstånd vid denna temperatur är ej beräknade ..."
    bool nightCooling = false;  // "Aktiv nattkyla"
    bool nightCoolingRef = false;
    std::string dayMean, nightMean, dayStatic, nightStatic;
    std::array<PatternColumn, 4> columns;  // the phase fields, by display column
};

// Draws class t (an index; outside -100..100 draws nothing and shows the class
// as not computed) for the project's current user-day type.
DailyCourseShown DrawDailyCourse(DrawingSurface& s, const KD7module& project, int t, const DailyCourseOptions& o,
                                 const TextTable* texts);

}  // namespace kd7
