#pragma once
// The editing model of one time schedule: a working copy of the break
// points that the schedule editor window shows, adds to, removes from and
// sorts, and that OK checks for time order and hands back to its group.
// Row 0 is midnight, rows 1..Ntal the changes, row Ntal + 1 the end of day.
#include "settings/Shema.h"
#include "settings/ShemaGrupp.h"

#include <functional>
#include <string>

namespace kd7 {

// Who the schedule belongs to and the load values the owner showed.
struct ScheduleKey {
    int userDay = 1;  // 1..2
    int kind = 1;     // 1 lighting, 2 persons, 3 machines, 0 fans, -1 heating unit
    int season = 1;   // 1 summer, 2 winter
    int room = 1;     // room type
    float dayValue = 0;
    float nightValue = 0;
};

class ScheduleEditModel {
public:
    // Language texts of the refusals.
    static constexpr int TextTimeOutsideDay = 2226;
    static constexpr int TextScheduleFull = 9250;
    static constexpr int TextOutOfOrder = 9251;
    static constexpr int TextCannotCorrect = 9252;

    // Opens a copy of the key's schedule; a key without one gets the
    // default day 08:00-18:00 from the owner's day and night values.
    ScheduleEditModel(const ShemaGrupp& group, const ScheduleKey& key);
    // Edits a copy of a schedule that lives outside a group (a heating
    // unit's time pattern): the caller stores Working() after Accept.
    explicit ScheduleEditModel(const Shema& source, const ScheduleKey& key = {});

    const ScheduleKey& Key() const { return key_; }
    Shema& Working() { return work_; }
    const Shema& Working() const { return work_; }
    int Ntal() const { return work_.Ntal; }
    float Time(int row) const { return work_.Mat(row, 0); }
    float Value(int row) const { return work_.Mat(row, 1); }

    // Minutes from a typed time: "8" 480, "8:30" / "8,5" / "8.5" 510, ":45" 45.
    static int ClockTextToMinutes(const std::string& text);
    static int TextToMinutes(const std::string& text) { return ClockTextToMinutes(text); }
    // "08:30" for 510, "24:00" for 1440.
    static std::string Klockslag(int minutes);
    // A value as the list shows it: whole when less than 0.01 above a whole
    // number, exponent form below 0.1, else two decimals.
    static std::string ShownValue(float value);
    // A typed value; "Halvfart" 0.5, "Helfart" 1, "Av" 0. False when unreadable.
    static bool ParseValue(const std::string& text, float& value);

    // Adds a change, or replaces the value at a time already present (00:00
    // the start, 24:00 the end of day). Returns 0, or the number of the
    // language text that says why nothing was written.
    int AddChange(const std::string& timeText, float value);
    // Removes change `row` (1..Ntal); false when there is no such change.
    bool RemoveChange(int row);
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

private:
    ScheduleKey key_;
    Shema work_;
};

}  // namespace kd7
