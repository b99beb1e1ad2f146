#pragma once
// "PRINTOUT SYSTEM": the climate-control system of one user-day type on a
// page (`Printing.PrintSystem`): system type, air flows (in the unit the
// user typed them), the options as check boxes, supply-air temperatures,
// specific fan power, heat recovery, cooling, free and night cooling,
// window airing, indoor temperature limits and the operating times of the
// fan schedule with its diagram; then, when the system has them, the
// special supply-air and heat-recovery settings in sentences
// (`PrintSupplyAirDetails`), which go on under the page form of a next
// page when the page is full.
#include "print/PageForm.h"

#include <string>

namespace kd7 {

class ShemaGrupp;
struct VentilationState;

struct SystemPageSources {
    int userDay = 1;              // 1 or 2: the caller passes the day type printed
    bool workdayWeekend = false;  // the project splits workdays and weekends
};

// The first row below the operating-times block (where the sentences begin).
struct SystemPagePlacement {
    float rowAfterTimes = 24;
    float lastRow = 24;
    int pages = 1;
};

// Draws the page below nothing (it draws its own page form).
SystemPagePlacement PrintSystem(Printing& engine, const VentilationState& vent, const ShemaGrupp& schedules,
                                const SystemPageSources& in, const PageFormSources& src);

// The sentences alone from `row` on; returns the row after them. Further
// pages, when needed, carry the form titled `title`.
float PrintSupplyAirDetails(Printing& engine, const VentilationState& vent, int userDay, float row,
                            const std::string& title, const PageFormSources& src, int* pages = nullptr);

// The operating-times block from row 24 on; returns the row it ends at.
float PrintOperatingTimes(Printing& engine, const ShemaGrupp& schedules, int userDay);

}  // namespace kd7
