#include "simulation/physics/IndoorCourse.h"

#include <algorithm>

namespace kd7 {

namespace {

void Hold(DayCoursePhase& f, float temp, float start, float hours, int16_t count) {
    f = DayCoursePhase{};
    f.mode = 0;
    f.tempA = f.tempB = f.stopTemp = f.endTemp = f.averageTemp = temp;
    f.firstLength = f.secondLength = f.duration = hours;
    f.startHour = start;
    f.integral = temp * hours;
    f.stopTime = -1;
    f.count = count;
}

DayCoursePhase Held(float temp, float start, float hours, int16_t count) {
    DayCoursePhase f;
    Hold(f, temp, start, hours, count);
    return f;
}

// One day-course record as a phase, written straight into the table's: a
// held temperature becomes a flat curve over the record's length; a drift
// that has no course (its pair is degenerate) holds its mean. A record that
// was not written gives count 0.
void WritePhase(DayCoursePhase& f, const DayCourseRecord& r) {
    if (r.identifier == 0) {
        f = DayCoursePhase{};
        return;
    }
    const float direction = r.drift(2), upper = r.drift(3), lower = r.drift(4);
    const float time = r.drift(7), mean = r.drift(8);
    if (direction == 99) return Hold(f, upper, r.startHour, r.duration, r.identifier);
    // A degenerate pair has no course: the model holds it at its mean.
    if (time < 0 || upper <= lower) return Hold(f, mean, r.startHour, r.duration, r.identifier);
    f = DayCoursePhase{};
    f.mode = direction;
    f.tempA = upper;
    f.tempB = lower;
    f.stopTemp = r.drift(5);
    f.endTemp = r.drift(6);
    f.stopTime = time;
    // The curve runs until the stop is met or the record ends; a held rest
    // after the stop is a record of its own.
    f.firstLength = std::min(time, r.duration);
    f.secondLength = r.duration;
    f.averageTemp = mean;
    f.curveFactor = r.drift(10);
    f.startHour = r.startHour;
    f.duration = r.duration;
    f.integral = r.drift(11);
    f.count = r.identifier;
}

}  // namespace

void KeepIndoorCourses(RunState& run, int first, int last) {
    const int u = std::clamp<int>(run.USERDAY_I, 1, 2);
    IndoorCourseTable& table = run.IndoorCourseByTemp(u);
    run.IndoorCourseKept(u) = true;
    first = std::max(first, -100);
    last = std::min(last, 100);
    // Outside first..last the table must be new. Every class this function
    // writes gets a phase-1 count other than 0, and every other class of the
    // table is new whole (the table starts new, its run end puts it back to
    // new whole), so only the classes whose phase-1 count is not 0 need
    // clearing: the rest of the 96 kB is not written.
    // Either way such a class ends new, so what an earlier run left decides
    // only which cells are written, never a value.
    for (int c = -100; c <= 100; ++c) {
        if ((c < first || c > last) && table(c, 0).count != 0)
            for (int k = 0; k <= 7; ++k) table(c, k) = DayCoursePhase{};
    }
    for (int c = first; c <= last; ++c) {
        // A written record gives a phase whose count is its identifier, never 0.
        bool written = false;
        for (int k = 0; k <= 7; ++k) {
            const DayCourseRecord& rec = run.DayCourseRecords(k + 1, c);
            WritePhase(table(c, k), rec);
            written = written || rec.identifier != 0;
        }
        // A rest whose drift meets its stop at once holds the stop.
        for (int k : {1, 3}) {
            const DayCoursePhase& f = table(c, k);
            if (f.count > 0 && f.mode != 0 && f.stopTime >= 0 && f.stopTime < 0.01f && f.duration > 0.01f)
                table(c, k) = Held(f.stopTemp, f.startHour, f.duration, f.count);
        }
        // A drift that ends before its day part with no rest written holds
        // where it ended for the rest of the part.
        for (int k : {0, 2}) {
            const DayCoursePhase& f = table(c, k);
            if (f.count <= 0 || table(c, k + 1).count != 0) continue;
            const float end = f.startHour + std::min(f.firstLength, f.secondLength);
            const float partEnd = f.startHour < 10 ? 10.0f : 24.0f;
            if (end < partEnd - 0.01f) table(c, k + 1) = Held(f.mode == 0 && f.curveFactor == 0 ? f.tempA : f.endTemp,
                                                               end, partEnd - end, f.count);
        }
        if (!written) {
            table(c, 0) = Held(run.ReturnTemp_Room(u, 1, c), 0, 10, 1);
            table(c, 2) = Held(run.ReturnTemp_Room(u, 2, c), 10, 14, 1);
        }
        // Phase 1 of an empty class is still the computed mark.
        if (table(c, 0).count == 0) table(c, 0).count = -1;
        table(c, 0).flag = run.DayCourseRecords(1, c).nightCooling;
        table(c, 0).staticTemp = run.DayCourseRecords(1, c).staticTemp;
        table(c, 1).staticTemp = run.DayCourseRecords(2, c).staticTemp;
    }
}

}  // namespace kd7
