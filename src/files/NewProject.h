#pragma once
// A new project: the whole project state in its starting form, filled from
// one of the default input sets at a site, with both user-day types equal.
// Also the small procedures a new project and the project reader share: the
// copy of user-day type 1 into type 2, the reset of the monthly operating
// tables, and the class code of a wall value.
#include "files/DefaultInputSets.h"
#include "platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kd7 {

struct KD7module;
class PrimEnergyData;
struct LoadState;
struct ProjectRecord;
struct VentilationState;

struct NewProjectContext {
    DefaultSetContext set;
    // The folder of the temporary notes file and the time in its name.
    std::filesystem::path tempDir;
    const Clock* clock = nullptr;  // the system clock when none
    // The record of the project being replaced: its page-header names marked
    // to be kept survive the new project. None at start-up.
    const ProjectRecord* previous = nullptr;
    // The heat-plant base data: the new project's energy-supply set starts
    // with the standard unit of its heater types. Without it the set has no
    // unit and a calculation finds the heat uncovered.
    const PrimEnergyData* heatPlants = nullptr;
};

// Makes a new project of the given set. `site` is the climate's site number
// (a built-in site 0..5, or a numbered climate file); without one, the
// site of the program's language (37405, or 337418 for Estonian).
//
// The set is written for user-day type 1 and then copied into type 2, so
// both types start from the set's values. A site whose climate cannot be
// loaded is told by the climate loader; the project then has no climate
// until one is chosen.
KD7module NewProject(DefaultSet set, NewProjectContext& ctx, std::optional<std::int32_t> site = std::nullopt);
// As NewProject, written into `fresh`, a project as KD7module{} leaves it:
// the session fills its new project in place instead of keeping a second
// whole project beside it while the set is written.
void NewProjectInto(KD7module& fresh, DefaultSet set, NewProjectContext& ctx,
                    std::optional<std::int32_t> site = std::nullopt);

// Copies every input held per user-day type from type 1 into type 2 (the
// climate-control and system inputs, the room-type tables up to the number
// of room types in use) and sets the options window's tables of the record
// to their starting values.
void CopyDayType1To2(VentilationState& v, LoadState& l, ProjectRecord& r);

// The monthly operating tables in their neutral state: not in use, input in
// per cent, every item 0..8 running 100 % of every month (12 monthly
// fractions of 1, 365 days a year); the item states of items 0..6 are
// 0, 0, 2, 2, 0, 2, 2. The monthly day entries, items 9 and 10 and rows
// 9..12 of the hours table are left as they are.
void ResetInputTables(LoadState& l);


}  // namespace kd7
