#pragma once
// The schedule panels of the room-type editor, without their window: which
// of the eight panels (lighting, persons, machines and local cooling, each
// for summer and winter) show a schedule for the room type and user-day
// type in view, the name and means they show, renaming, and opening a
// local-cooling schedule for editing.
#include "model/loads/gui/roomtype/RoomTypeLoadEditor.h"
#include "settings/schedules/Shema.h"

#include <string>

namespace kd7 {

// Panel p: 0..5 lighting, persons, machines (summer, winter), 6 and 7 local
// cooling (summer, winter).
constexpr int SchedulePanelCount = 8;
constexpr int SchedulePanelOf(int kind, int season) { return kind == -1 ? 5 + season : 2 * (kind - 1) + (season - 1); }
constexpr int SchedulePanelKind(int p) { return p >= 6 ? -1 : p / 2 + 1; }
constexpr int SchedulePanelSeason(int p) { return p % 2 + 1; }

struct SchedulePanelView {
    bool shown = false;
    Shema schedule;         // a copy with its means computed
    bool nameShown = false;  // an unnamed schedule hides its name box
    std::string dayLine;     // "Medel dag 4,00"
    std::string nightLine;
};

// Language texts of the panels.
constexpr int kTextScheduleName = 15598;      // "- Namn -"
constexpr int kTextScheduleEdit = 15599;      // "Editera"
constexpr int kTextScheduleDelete = 10499;    // "Ta bort"
constexpr int kTextScheduleMeanDay = 15602;   // "Medel dag"
constexpr int kTextScheduleMeanNight = 15603;

// What panel p shows for the room type and user-day type in view. A winter
// panel of lighting, persons or machines shows only while its load varies
// over the year (`winterShown`), a local-cooling one while local cooling
// varies over the year.
SchedulePanelView ViewSchedulePanel(const RoomTypeLoadEditor& e, int p, bool winterShown, char decimalSign);

// The name typed into panel p's name box becomes its schedule's name.
// False when the panel has no schedule.
bool RenameSchedule(RoomTypeLoadEditor& e, int p, const std::string& name);

// "Använd och editera schema" of the local-cooling panel of season b: the
// schedule of its running time (1 runs, 0 off), or a default day from the
// operating hours typed for the day part (10 h) and the night part (14 h).
ScheduleEditModel OpenCoolingSchedule(const RoomTypeLoadEditor& e, int season, float dayHours, float nightHours);
// The schedule editor's OK for a local-cooling schedule: stored, and its
// means become the operating hours of the day and the night part.
void StoreCoolingSchedule(RoomTypeLoadEditor& e, const ScheduleEditModel& edited);
// "Ta bort" of a local-cooling panel: asks first unless quiet; the operating
// hours the schedule gave stay. False when kept.
bool RemoveCoolingSchedule(RoomTypeLoadEditor& e, int season, bool quiet);

}  // namespace kd7
