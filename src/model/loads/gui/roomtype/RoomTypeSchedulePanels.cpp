/*
 * Finds the schedule behind a panel and applies the panel's changes to the editor's own schedules,
 * without touching a widget. A panel number gives load kind and season; the editor's current
 * user-day type and room type complete the key, so the result depends on what is selected at the
 * time of the call. A cooling schedule is opened as a separate edit model and reaches the editor
 * through StoreCoolingSchedule.
 */
#include "model/loads/gui/roomtype/RoomTypeSchedulePanels.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"

namespace kd7 {

SchedulePanelView ViewSchedulePanel(const RoomTypeLoadEditor& e, int p, bool winterShown, char decimalSign) {
    SchedulePanelView v;
    if (p < 0 || p >= SchedulePanelCount) return v;
    // Panel 3 gives kind 2, season 2; panel 7 gives kind -1 (local cooling), season 2.
    const int j = SchedulePanelKind(p), b = SchedulePanelSeason(p);
    const int u = e.USERDAY_I, r = e.Ll_CurrentRoomType;
    const Shema* s = e.EditSchedules.FindShema(u, j, b, r);
    if (!s) return v;
    // A winter schedule can exist while winter is not shown; it stays stored and only the view is
    // empty.
    if (b == 2 && !winterShown) return v;
    v.shown = true;
    v.schedule = *s;
    // The means are computed on the copy, as the editor is const here, and must be ready before
    // Avg is read below.
    v.schedule.CalcAver();
    v.nameShown = !v.schedule.Namn.empty();
    const kd7::Texts text = [&e](int n) { return e.text(n); };
    v.dayLine = TextOrDefault(text, kTextScheduleMeanDay, "Medel dag") + " " +
                FormatPattern(v.schedule.Avg(1), "0.00", decimalSign);
    v.nightLine = TextOrDefault(text, kTextScheduleMeanNight, "Medel natt") + " " +
                  FormatPattern(v.schedule.Avg(2), "0.00", decimalSign);
    return v;
}

bool RenameSchedule(RoomTypeLoadEditor& e, int p, const std::string& name) {
    if (p < 0 || p >= SchedulePanelCount) return false;
    const int j = SchedulePanelKind(p), b = SchedulePanelSeason(p);
    const int u = e.USERDAY_I, r = e.Ll_CurrentRoomType;
    if (!e.HasSchedule(u, j, b, r)) return false;
    ShemaGruppMessages msg{e.ui(), [&e](int n) { return e.text(n); }};
    e.EditSchedules.LShema(u, j, b, r, msg).Namn = name;
    e.Pl_CalcPending = true;
    return true;
}

ScheduleEditModel OpenCoolingSchedule(const RoomTypeLoadEditor& e, int season, float dayHours, float nightHours) {
    ScheduleKey key;
    key.userDay = e.USERDAY_I;
    key.kind = -1;
    // A season other than 2 counts as summer.
    key.season = season == 2 ? 2 : 1;
    key.room = e.Ll_CurrentRoomType;
    // The share of each day part the cooling runs.
    key.dayValue = dayHours / 10.0f;
    key.nightValue = nightHours / 14.0f;
    key.roomTypes = e.Get_Llt_Max_rumstyper();
    const bool stored = e.HasSchedule(key.userDay, -1, key.season, key.room);
    ScheduleEditModel m(e.EditSchedules, key, [&e](int n) { return e.text(n); });
    // A running time runs from 0 to 1.
    if (!stored) m.Working().MaxEVärde = 1.2f;
    return m;
}

void StoreCoolingSchedule(RoomTypeLoadEditor& e, const ScheduleEditModel& edited) {
    e.StoreSchedule(edited);
    const ScheduleKey& k = edited.Key();
    // TakeScheduleMeans is given no user-day type, so the means are taken only when the edited
    // schedule belongs to the one in view and exists after storing.
    if (k.userDay == e.USERDAY_I && e.HasSchedule(k.userDay, -1, k.season, k.room))
        e.TakeScheduleMeans(-1, k.season, k.room);
}

bool RemoveCoolingSchedule(RoomTypeLoadEditor& e, int season, bool quiet) {
    const int u = e.USERDAY_I, r = e.Ll_CurrentRoomType, b = season == 2 ? 2 : 1;
    if (!e.HasSchedule(u, -1, b, r)) return false;
    if (!quiet && !e.ui().yes(e.DeleteScheduleQuestion(), "", false)) return false;
    // The means must be taken while the schedule still exists; this is how its operating hours
    // stay after the removal.
    e.TakeScheduleMeans(-1, b, r);
    ShemaGruppMessages msg{e.ui(), [&e](int n) { return e.text(n); }};
    e.EditSchedules.RemoveShema(u, -1, b, r, msg);
    e.Pl_CalcPending = true;
    return true;
}

}  // namespace kd7
