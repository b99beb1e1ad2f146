#pragma once
// Copies between the user-day types before the passes of a run: the
// climate-control settings of type 1 into type 2 when only the loads or the
// hot water are split by workday and weekend, and the internal loads of
// type 1 into type 2 where no schedule drives them when only the climate
// control is split. The driver calls them on its run copies; the project's
// input is never written.
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"

#include <string_view>

namespace kd7 {

class ShemaGrupp;

// Which of the two copies takes a setting: the main copy, the shorter
// copy, or both.
enum class HvacCopyBy { Both, MainOnly, ShortOnly };

// One per-day-type setting of the climate-control system with the elements
// a copy takes.
struct HvacCopyEntry {
    std::string_view name;
    HvacCopyBy by;
    void (*copy)(VentilationState& v, int source, int target);
};

// The settings the two copies walk, in one table.
const HvacCopyEntry* HvacCopyTable(int& count);

// The main copy (`KD7module.CopyHvacDayType`): every entry copied by the
// main copy, from `source` to `target` (each 1..2; RangeError otherwise).
void CopyHvacDayType(VentilationState& v, int source, int target);
// The shorter copy (`KD7module.SetHvacDayTypeFrom`), target first.
void SetHvacDayTypeFrom(VentilationState& v, int target, int source);

// The internal loads of user-day type 1 into type 2
// (`KD7module.CopyLoadsToDayType2`) in the run's copy, for room types
// 1..`roomTypes` (`Ll_Max_rumstyper`, rounded, at most 100): levels,
// simultaneity factors (kinds 1..3, both day parts and seasons) and the
// summer/winter switch of every kind and room type for which `schedules`
// holds no schedule of user-day type 1 in either season. Without a schedule group everything is copied. Room type
// 0 is never copied.
void CopyLoadsToDayType2(float roomTypes, LoadRunCopy& loads, const ShemaGrupp* schedules);

}  // namespace kd7
