#pragma once
// The schedule printout: the time schedules of one user-day type, the fan
// schedule of the climate-control system (when it has 18 or more break
// points) and the internal-load schedules of every room type, each as a
// block with its name and two averages, its step diagram on the left and one
// line per time interval on the right. Blocks and lines that do not fit
// continue on the next page under the page form.
#include "print/PageForm.h"

#include <functional>

namespace kd7 {

class ShemaGrupp;
struct KD7module;

// What the printout reads besides the schedules: the user-day type, the
// number of room types (`Ll_Max_rumstyper`) and `LI_Different_in_Year`
// (per load kind 1..3 and room type: the two periods of the year differ).
struct ScheduleSources {
    int userDay = 1;
    int roomTypes = 0;
    std::function<bool(int kind, int roomType)> differentInYear;
};

// The project's room types and year-differences for the user-day type.
ScheduleSources ScheduleSourcesOf(const KD7module& project, int userDay);

// The size figures of what the printout prints: `blocks` B (a long schedule
// 1 + (Ntal - 6) / 10, any other 1) and `lines` L (a long schedule Ntal + 2).
struct ScheduleSize {
    double blocks = 0;
    int lines = 0;
};
ScheduleSize ScheduleSizeOf(const ShemaGrupp& schedules, const ScheduleSources& in);

// B + L; 0 when nothing would be printed.
double SchedulePageCount(const ShemaGrupp& schedules, const ScheduleSources& in);

// The pages `PrintScheduleMax` draws (1 or more).
int ScheduleMaxPages(const ShemaGrupp& schedules, const ScheduleSources& in);

// Draws every page (the first is the current one, the next are started with
// `newPage`); returns the pages drawn.
int PrintScheduleMax(Printing& engine, const ShemaGrupp& schedules, const ScheduleSources& in,
                     const PageFormSources& src);

}  // namespace kd7
