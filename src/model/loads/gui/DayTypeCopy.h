#pragma once
// Starting the second user-day type as a copy of the first, when the
// detailed hot-water window switches the project to two different day
// types: every climate-control input kept per day type, and the internal
// loads' schedules and values per room type. The first day type is left
// as it was.
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "settings/schedules/ShemaGrupp.h"

#include <span>

namespace kd7 {

// One per-day-type table of the climate-control input: its name, the copy
// of day type 1 into day type 2, and whether the two are equal.
struct DayTypeTable {
    const char* name;
    void (*copy)(VentilationState&);
    bool (*same)(const VentilationState&);
    // Gives day type 1 values of its own (for checking the copy).
    void (*vary)(VentilationState&);
};

// Every climate-control input the project keeps per day type.
std::span<const DayTypeTable> DayTypeTables();

// Day type 2 of every table takes day type 1's values.
void CopyDayTypeValues(VentilationState& v);

// The largest room-type number the load tables and schedules hold.
inline constexpr int kLastRoomType = 100;

// For room types 1..Ll_Max_rumstyper, load kinds 1..3 and parts 1..2: where
// day type 1 has a schedule, day type 2 gets a copy of it; otherwise day
// type 2's schedule is removed and it takes day type 1's load values.
// Returns false, changing nothing, when there are more room types than the
// tables hold.
bool CopyDayTypeSchedules(LoadState& loads, ShemaGrupp& schedules, ShemaGruppMessages& msg);

}  // namespace kd7
