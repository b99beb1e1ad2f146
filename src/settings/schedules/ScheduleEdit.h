#pragma once
// The editing model of one time schedule: a working copy of the break
// points that the schedule editor window shows, adds to, removes from and
// sorts, and that OK checks for time order and hands back to its group.
// Row 0 is midnight, rows 1..Ntal the changes, row Ntal + 1 the end of day.
#include "base/Texts.h"
#include "platform/DrawingSurface.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// Who the schedule belongs to and the load values the owner showed.
struct ScheduleKey {
    int userDay = 1;  // 1..2
    int kind = 1;     // 1 lighting, 2 persons, 3 machines, 0 fans, -1 heating unit
    int season = 1;   // 1 summer, 2 winter
    int room = 1;     // room type
    float dayValue = 0;
    float nightValue = 0;
    bool daySplit = false;  // the owner keeps workdays and holidays apart
    int roomTypes = 1;      // room types the picker offers (1..roomTypes)
    // Whether load kind 1..3 of room r has its own winter schedule.
    std::function<bool(int kind, int room)> seasonal{};
};

// What the stored-schedule picker shows for a kind, season and room.
struct SchedulePick {
    bool found = false;   // a schedule is stored: it is previewed, OK copies it
    int room = 1;         // the room used (0..99)
    int season = 1;       // the season used: 1 when the load is the same all year
    bool sameYear = true; // " Samma hela året"
    bool roomShown = false;
    const Shema* schedule = nullptr;
};

// What the states of a fan schedule stand for, in l/s m²: 1 full speed,
// 0.5 half speed, 0 the hygiene flow of the day or the night part.
struct FanLevels {
    float full = 0;
    float half = 0;
    float hygieneDay = 0;
    float hygieneNight = 0;
    bool twoSpeeds = false;  // half speed is a state of its own
};

// What a press on the diagram takes hold of: the step at change `row`'s
// time (the time moves), or the level row `row` holds (the value moves).
struct ScheduleGrip {
    enum class Part { None, Time, Value };
    Part part = Part::None;
    int row = -1;
};

// One mark of the diagram's value axis; `label` empty when it has none.
struct ScheduleMark {
    float value = 0;
    std::string label;
};

// The diagram's value axis: its top and its marks.
struct ScheduleScale {
    float top = 0;
    std::vector<ScheduleMark> marks;
};

class ScheduleEditModel {
public:
    // Language texts of the refusals.
    static constexpr int TextTimeOutsideDay = 2226;
    static constexpr int TextNegative = 2211;
    static constexpr int TextScheduleFull = 9250;
    static constexpr int TextOutOfOrder = 9251;
    static constexpr int TextCannotCorrect = 9252;
    static constexpr int TextNotAFanState = 9700;
    static constexpr int TextNewScheduleName = 2304;
    // The fan states' names: off or hygiene flow, half speed, full speed
    // (two speeds); off, running (one speed).
    static constexpr int TextFanOff2 = 2234;
    static constexpr int TextFanHalf = 2300;
    static constexpr int TextFanFull2 = 2301;
    static constexpr int TextFanOff1 = 2299;
    static constexpr int TextFanRunning1 = 2302;

    // The key of user-day type u's fan schedule in a schedule group.
    static ScheduleKey FanKey(int userDay) { return ScheduleKey{userDay, 0, 1, 1, 0, 0}; }
    // Opens a copy of the fan schedule of user-day type u, or the default
    // (full speed 08:00-18:00, else state 0), with the flows of its states.
    static ScheduleEditModel ForFan(const ShemaGrupp& group, int userDay, const FanLevels& levels,
                                    const kd7::Texts& text = {});

    // Opens a copy of the key's schedule; a key without one gets the
    // default day 08:00-18:00 from the owner's day and night values, named
    // by language text 2304 while the group has no templates (`text` may be
    // empty: the English name).
    ScheduleEditModel(const ShemaGrupp& group, const ScheduleKey& key,
                      const kd7::Texts& text = {});
    // Edits a copy of a schedule that lives outside a group (a heating
    // unit's time pattern): the caller stores Working() after Accept.
    explicit ScheduleEditModel(const Shema& source, const ScheduleKey& key = {});

    const ScheduleKey& Key() const { return key_; }
    bool IsFan() const { return key_.kind == 0; }
    void SetDaySplit(bool on) { key_.daySplit = on; }
    // The window caption: what the schedule is for, and for a load whose
    // owner keeps workdays and holidays apart, which of them.
    std::string Caption(const kd7::Texts& text) const;
    bool TwoSpeeds() const { return work_.UppEVärde == 0.5f; }
    Shema& Working() { return work_; }
    const Shema& Working() const { return work_; }
    int Ntal() const { return work_.Ntal; }
    float Time(int row) const { return work_.Mat(row, 0); }
    float Value(int row) const { return work_.Mat(row, 1); }

    // Minutes from a typed time: "8" 480, "8:30" / "8,5" / "8.5" 510, ":45" 45;
    // halves to the even minute; a huge time stays far outside the day.
    static int ClockTextToMinutes(const std::string& text);
    static int TextToMinutes(const std::string& text) { return ClockTextToMinutes(text); }
    // "08:30" for 510, "24:00" for 1440; a time between whole minutes shows
    // its nearest minute (599.7 is "10:00").
    static std::string Klockslag(double minutes);
    // A value as the list shows it: whole when less than 0.01 above a whole
    // number, exponent form below 0.1, else two decimals, in `decimalSign`.
    static std::string ShownValue(float value, char decimalSign = '.') {
        return FormatVärde(value, false, decimalSign);
    }
    // The same with two integer digits ("02.50") where the list scrolls.
    static std::string FormatVärde(float value, bool twoDigits, char decimalSign = '.');
    // The program's decimal sign, in which the editor shows its figures
    // (ValueText, Shown, the diagram's scale). Typed values are read in
    // either sign; what schedule files store does not follow it.
    void SetDecimalSign(char sign) { decimalSign_ = sign; }
    char DecimalSign() const { return decimalSign_; }
    std::string Shown(float value) const { return ShownValue(value, decimalSign_); }
    // A value as the list shows it: a fan state by its name.
    std::string ValueText(float value, const kd7::Texts& text) const;
    // A typed value, in either decimal sign; "Halvfart" 0.5, "Helfart" 1,
    // "Av" 0. False when unreadable.
    static bool ParseValue(const std::string& text, float& value);

    // Adds a change, or replaces the value at a time already present (00:00
    // the start, 24:00 the end of day). Returns 0, or the number of the
    // language text that says why nothing was written: a time outside the
    // day, a negative value, a fan value that is no state, a full schedule.
    int AddChange(const std::string& timeText, float value);
    // A value typed into row `row` (0..Ntal) of the list: the last change's
    // value is also the end of day's, so the day ends as it was left.
    // Returns 0, or the text of the refusal (a negative value, a fan value
    // that is no state); no such row changes nothing and returns 0.
    int SetRowValue(int row, float value);
    // The read-out value with no change selected: the start and the end of
    // the day, and the value drawn for the off state, together. Refused
    // (text returned) like SetRowValue.
    int SetOffValue(float value);
    float OffValue() const { return offValue_; }
    // The options' off value: only what the diagram draws for the off
    // state; no value of the schedule changes.
    void SetShownOffValue(float value) { offValue_ = value; }
    // A clock time typed into row `row` of the grid (1..Ntal, the changes;
    // midnight and the end of day are fixed). The order is checked at OK.
    // False when there is no such row.
    bool SetRowTime(int row, int minutes);
    // One row written straight in: the count of changes n (0..99), then row
    // k (0..n + 1) at the time and value. The end of day stays at 24:00.
    // Returns 0, or the refusal's text (a negative value, a fan value that
    // is no state); an out-of-range count or row changes nothing.
    int SetRow(int n, int k, float minutes, float value);
    // The grip at a point of the diagram (minutes, value), within
    // `minutesNear` and `valueNear` of a step or a level; a step wins over
    // a level. Nothing where the point is near neither.
    ScheduleGrip GripAt(float minutes, float value, float minutesNear, float valueNear) const;
    // A change's step dragged to `minutes`: it stays between the changes
    // before and after it (so the order is kept) and on the smallest
    // selectable time. Of changes at one time, the first moves earlier and
    // the last later. Returns the row moved; midnight and the end of day
    // keep their times: 0.
    int DragTime(int row, float minutes);
    // A row's level dragged to `value`: a fan to its nearest state, a load
    // to a multiple of `step` at or above 0; then as SetRowValue.
    int DragValue(int row, float value, float step);
    // A value as a drag or a click on the diagram sets it: a fan's nearest
    // state, a load's nearest multiple of `step` at or above 0.
    float LevelOf(float value, float step) const;
    // A click on the diagram in the add mode: a change at `minutes` (on the
    // smallest selectable time) with the level clicked, as AddChange adds
    // it (at midnight or the end of day only the value is set). Returns 0,
    // or the refusal's text.
    int AddChangeAt(float minutes, float value, float step);
    // Removes change `row` (1..Ntal); false when there is no such change.
    bool RemoveChange(int row);
    // The remove panel's list, one line per row that may be chosen: line 0
    // the value at midnight ("0.00"), line i (1..Ntal) change i's clock time
    // and value ("00.00"), in the editor's decimal sign. Only lines 1..Ntal
    // can be removed.
    std::vector<std::string> ChangeListLines(const kd7::Texts& text) const;
    static constexpr int TextListMidnight = 2363;
    static constexpr int TextListAt = 2364;
    static constexpr int TextListValue = 2365;
    // Sorts the changes by time (equal times keep their order); changes past
    // the end of day are dropped.
    void Sort();
    // Whether the changes are in time order.
    bool InOrder() const;

    enum class AcceptResult { Accepted, Declined, Refused };
    // OK: times are clamped to the day, trailing changes at 24:00 dropped,
    // and changes out of order offered an automatic correction (each from
    // the first one out of order one minute after the one before). `ask`
    // answers that offer; Declined and Refused leave the window open.
    AcceptResult Accept(const std::function<bool()>& ask);
    // Stores the working copy under the key it was opened for.
    void StoreInto(ShemaGrupp& group, ShemaGruppMessages& msg) const;

    // The value axis of the diagram: a fan schedule's states under a top of
    // 1.2; a load's marks by the automatic scale of its largest value.
    // Nothing when the scale has no height (every value 0): the diagram is
    // then left as it was.
    std::optional<ScheduleScale> Scale(const kd7::Texts& text) const;
    // Draws the diagram: value axis with its marks, time axis with the
    // hours, and the schedule's step curve. False (nothing drawn) when
    // Scale gives nothing.
    bool Draw(DrawingSurface& picture, const kd7::Texts& text) const;

    // The templates (the group's global list) and the stored schedules the
    // picker copies from, as they were when the editor opened. Template
    // changes reach the owner's group only with OK (StoreInto).
    ShemaGrupp& Archive() { return archive_; }
    const ShemaGrupp& Archive() const { return archive_; }
    void ArchiveChanged() { archiveChanged_ = true; }
    bool TemplatesChanged() const { return archiveChanged_; }
    // The picker for kind 0 (fans) .. 3, season choice 1/2 and room text's number.
    SchedulePick Pick(int kind, int seasonChoice, int room) const;
    // Another schedule's changes, count and name into the edited one, which
    // keeps what it is for (a fan's states and flows, or a load). A fan
    // takes only schedules in fan states: else TextNotAFanState, nothing
    // changed.
    int Take(const Shema& source);
    // Loads template k (1..G_Antal) of the archive (Take); `namn`, the
    // window's name box, gets " (name)" added, which becomes the name.
    int LoadTemplate(int k, std::string& namn);
    // The picker's OK: the edited schedule becomes a copy of the pick (Take).
    // 0, TextNothingStored when there is none, or Take's refusal.
    static constexpr int TextNothingStored = 9808;
    int TakePick(int kind, int seasonChoice, int room);

private:
    ScheduleKey key_;
    Shema work_;
    ShemaGrupp archive_;
    bool archiveChanged_ = false;
    float offValue_ = 0;
    char decimalSign_ = '.';
};

}  // namespace kd7
