/*
 * Keeps one schedule's break points in a table of time and value rows while a window edits them,
 * and turns them into texts and a step diagram. A model starts from a schedule stored in a group,
 * from the default day or from a loose schedule, and edits a working copy, so the owner's group
 * stays as it was until StoreInto. The editing methods keep midnight in row 0 and the end of day
 * in row Ntal + 1, and the refusing ones return a language text number, 0 meaning no refusal. Rows
 * typed with SetRowTime or SetRow may be out of time order until Sort or Accept puts them right,
 * so Accept belongs before StoreInto.
 */
#include "settings/schedules/ScheduleEdit.h"

#include "settings/schedules/ScheduleTools.h"
#include "base/FormatPattern.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kd7 {

namespace {

// The casts to unsigned char matter: isspace is undefined for negative char values, which letters
// such as "ä" can give.
std::string Trim(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Reads as far as the text makes a number and ignores the rest: "8,5" gives 8.5, while empty or
// unreadable text gives 0. ParseValue does its own reading because it has to tell unreadable text
// from a real 0.
double Number(const std::string& s) {
    std::string t = s;
    std::replace(t.begin(), t.end(), ',', '.');
    return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
}

}  // namespace

// The group is copied into archive_, which later serves templates and picks, but the schedule is
// looked up in the caller's group. A stored schedule is taken over as it is, and the key's day and
// night values then play no part.
ScheduleEditModel::ScheduleEditModel(const ShemaGrupp& group, const ScheduleKey& key,
                                     const kd7::Texts& text)
    : key_(key), archive_(group) {
    if (const Shema* s = group.FindShema(key.userDay, key.kind, key.season, key.room)) {
        work_ = s->Tilldela_shema();
        return;
    }
    // The name is given just when the group has no templates; otherwise work_ keeps the name it
    // was constructed with.
    if (group.G_Antal == 0) {
        const std::string name = text ? text(TextNewScheduleName) : std::string();
        work_.Namn = name.empty() ? "New name for new schedule" : name;
    }
    // No schedule yet: on from 08:00 to 18:00. Equal day and night values
    // mean a load that only runs in the day part.
    const float night = key.dayValue == key.nightValue ? 0.0f : key.nightValue;
    // Two changes need four rows: midnight, 480 (08:00), 1080 (18:00) and the end of day at 1440.
    // With day value 10 and night value 4 the levels run 4, 10, 4; with 10 and 10 the night
    // becomes 0, giving 0, 10, 0.
    work_.Ntal = 2;
    work_.Mat(0, 0) = 0;
    work_.Mat(0, 1) = night;
    work_.Mat(1, 0) = 480;
    work_.Mat(1, 1) = key.dayValue;
    work_.Mat(2, 0) = 1080;
    work_.Mat(2, 1) = night;
    work_.Mat(3, 0) = 1440;
    work_.Mat(3, 1) = 0;
}

// archive_ stays default-constructed here, so templates and picks have no group behind them unless
// the caller fills it through Archive().
ScheduleEditModel::ScheduleEditModel(const Shema& source, const ScheduleKey& key)
    : key_(key), work_(source.Tilldela_shema()) {}

ScheduleEditModel ScheduleEditModel::ForFan(const ShemaGrupp& group, int userDay, const FanLevels& levels,
                                            const kd7::Texts& text) {
    // The fan's default day is the load default with full speed by day.
    ScheduleKey key = FanKey(userDay);
    // Asked before the model is built, since afterwards a default day can't be told from a stored
    // schedule.
    const bool stored = group.FindShema(key.userDay, key.kind, key.season, key.room) != nullptr;
    key.dayValue = 1;
    key.nightValue = 0;
    ScheduleEditModel m(group, key, text);
    if (!stored && group.G_Antal != 0) m.work_.Namn.clear();
    Shema& s = m.work_;
    // Written over a stored schedule too, so the flows follow the caller's present levels and not
    // those saved earlier. UppEVärde does double duty: TwoSpeeds() reads exactly 0.5 as the sign
    // of a fan with a half speed.
    s.Vag = true;
    s.VagHel = levels.full;
    s.VagHalv = levels.half;
    s.VagHygDag = levels.hygieneDay;
    s.VagHygNatt = levels.hygieneNight;
    s.UppEVärde = levels.twoSpeeds ? 0.5f : 1.0f;
    s.MaxEVärdeAuto = 0;
    s.MaxEVärde = 1.2f;
    return m;
}

// With a colon, the hours and minutes are read apart, and a missing part counts as 0. Without one
// the whole text is hours, so "8,5" is 8.5 * 60 = 510. Empty or unreadable text becomes 0, which
// AddChange takes as midnight.
int ScheduleEditModel::ClockTextToMinutes(const std::string& text) {
    const std::string t = Trim(text);
    if (t.empty()) return 0;
    const auto colon = t.find(':');
    const double minutes = colon != std::string::npos
                               ? Number(t.substr(0, colon)) * 60 + Number(t.substr(colon + 1))
                               : Number(t) * 60;
    // strtod also reads "nan" and "inf". NaN has to go before the clamp, which can't bound it, and
    // the clamp has to come before the cast, since converting a double that doesn't fit an int is
    // undefined.
    if (std::isnan(minutes)) return 0;
    // Half a minute goes to the even minute. A time far outside the day
    // stays outside it, so that it is refused rather than taken as midnight.
    constexpr double kFar = 1e6;
    return static_cast<int>(RoundHalfEven(std::clamp(minutes, -kFar, kFar)));
}

// Rounding the hour and minute separately could turn 599.7 into "09:60"; splitting the rounded 600
// gives "10:00". A time that isn't finite shows as "00:00".
std::string ScheduleEditModel::Klockslag(double time) {
    // Whole minutes first, so that the hour and the minute agree.
    const long minutes = std::isfinite(time) ? std::lround(time) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes / 60, minutes % 60);
    return buf;
}

// Three forms, tested in this order: 0.004 is caught by the first and shows as "0", 0.03 becomes
// "3.00E-02", and 2.5 becomes "2.50", or "02.50" with twoDigits. The whole form is never padded,
// so 2 stays "2" even with twoDigits.
std::string ScheduleEditModel::FormatVärde(float value, bool twoDigits, char decimalSign) {
    char buf[32];
    const double v = value;
    // Only values just above a whole number count as whole: 2.004 is 2,
    // 2.996 is 3.00.
    if (v - std::floor(v) < 0.01)
        std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
    else if (v < 0.05)
        std::snprintf(buf, sizeof buf, "%.2E", v);
    else
        std::snprintf(buf, sizeof buf, twoDigits ? "%05.2f" : "%.2f", v);
    std::string shown = buf;
    std::replace(shown.begin(), shown.end(), '.', decimalSign);
    return shown;
}

std::string ScheduleEditModel::ValueText(float value, const kd7::Texts& text) const {
    if (!IsFan()) return Shown(value);
    // 0 stands for no name. A fan value that is no state, or a name the language texts lack, then
    // falls back to the figure. The exact comparisons hold because 0, 0.5 and 1 have exact float
    // forms.
    int n = 0;
    if (value == 1.0f) n = TwoSpeeds() ? TextFanFull2 : TextFanRunning1;
    else if (value == 0.5f) n = TextFanHalf;
    else if (value == 0.0f) n = TwoSpeeds() ? TextFanOff2 : TextFanOff1;
    const std::string name = n != 0 && text ? text(n) : std::string();
    return name.empty() ? Shown(value) : name;
}

// The state words must match letter for letter. A number must use up the whole text, so "2x" fails
// where Number would read 2. On false, value is left untouched; negative numbers pass here and are
// refused by the methods that write them.
bool ScheduleEditModel::ParseValue(const std::string& text, float& value) {
    const std::string t = Trim(text);
    if (t == "Halvfart") { value = 0.5f; return true; }
    if (t == "Helfart") { value = 1.0f; return true; }
    if (t == "Av") { value = 0.0f; return true; }
    std::string n = t;
    std::replace(n.begin(), n.end(), ',', '.');
    if (n.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(n.c_str(), &end);
    if (end == n.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    value = static_cast<float>(v);
    return true;
}

// The checks come before the first write, so a refusal leaves the schedule as it was. Midnight and
// the end of day have fixed rows, so 0 and 1440 set a value there and never add a row. The same
// goes for a time already present, which is why replacing still works in a full schedule.
int ScheduleEditModel::AddChange(const std::string& timeText, float value) {
    if (value < 0) return TextNegative;
    if (IsFan() && value != 0.0f && value != 0.5f && value != 1.0f) return TextNotAFanState;
    const int t = ClockTextToMinutes(timeText);
    if (t < 0 || t > 1440) return TextTimeOutsideDay;
    const int n = work_.Ntal;
    if (t == 0) {
        work_.Mat(0, 1) = value;
        return 0;
    }
    if (t == 1440) {
        work_.Mat(n + 1, 1) = value;
        return 0;
    }
    for (int i = 1; i <= n; ++i)
        if (work_.Mat(i, 0) == static_cast<float>(t)) {
            work_.Mat(i, 1) = value;
            return 0;
        }
    // Rows 0..100 hold at most 99 changes between midnight and the end of day.
    if (n >= Shema::MaxNtal) return TextScheduleFull;
    // Without a later change the new one takes row n + 1, and the end of day moves down one.
    int at = n + 1;
    for (int i = 1; i <= n; ++i)
        if (work_.Mat(i, 0) > static_cast<float>(t)) {
            at = i;
            break;
        }
    // Runs from the bottom up so that no row is overwritten before it is copied, and starts at n +
    // 1 to carry the end of day along. Adding 720 to changes at 480 and 1080 gives at = 2: rows 3
    // and 2 move to 4 and 3, and Ntal becomes 3.
    for (int i = n + 1; i >= at; --i) {
        work_.Mat(i + 1, 0) = work_.Mat(i, 0);
        work_.Mat(i + 1, 1) = work_.Mat(i, 1);
    }
    work_.Mat(at, 0) = static_cast<float>(t);
    work_.Mat(at, 1) = value;
    work_.Ntal = static_cast<std::int16_t>(n + 1);
    return 0;
}

// The rows below move up, the end of day included. Removing row 1 from changes at 480 and 1080
// puts 1080 in row 1 and 1440 in row 2, clears row 3 and leaves Ntal at 1. Rows 0 and Ntal + 1 are
// refused, as the day can't do without them.
bool ScheduleEditModel::RemoveChange(int row) {
    const int n = work_.Ntal;
    if (row < 1 || row > n) return false;
    for (int i = row; i <= n; ++i) {
        work_.Mat(i, 0) = work_.Mat(i + 1, 0);
        work_.Mat(i, 1) = work_.Mat(i + 1, 1);
    }
    work_.Mat(n + 1, 0) = 0;
    work_.Mat(n + 1, 1) = 0;
    work_.Ntal = static_cast<std::int16_t>(n - 1);
    return true;
}

std::vector<std::string> ScheduleEditModel::ChangeListLines(const kd7::Texts& text) const {
    std::vector<std::string> lines;
    lines.push_back(TextOrDefault(text, TextListMidnight, "Vid midnatt: ") +
                    FormatPattern(work_.Mat(0, 1), "0.00", decimalSign_));
    for (int i = 1; i <= work_.Ntal; ++i)
        lines.push_back(TextOrDefault(text, TextListAt, "Kl ") + Klockslag(work_.Mat(i, 0)) +
                        TextOrDefault(text, TextListValue, " värde ") +
                        FormatPattern(work_.Mat(i, 1), "00.00", decimalSign_));
    return lines;
}

void ScheduleEditModel::Sort() {
    const int n = work_.Ntal;
    std::vector<std::pair<float, float>> rows;
    for (int i = 1; i <= n; ++i)
        rows.emplace_back(std::clamp(work_.Mat(i, 0), 0.0f, 1440.0f), std::max(work_.Mat(i, 1), 0.0f));
    // Compares times alone; comparing whole pairs would reorder changes at one time by their
    // value.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Changes at the end of day say nothing: the end-of-day row follows.
    while (!rows.empty() && rows.back().first >= 1440) rows.pop_back();
    // Saved before the rows are cleared, because the end of day may land higher up. Changes at
    // 1080, 1500 and 480 become 480 and 1080: 1500 is clamped to 1440 and dropped, and the end of
    // day goes from row 4 to row 3.
    const float end = work_.Mat(n + 1, 1);
    for (int i = 1; i <= n + 1; ++i) work_.Mat(i, 0) = work_.Mat(i, 1) = 0;
    const int m = static_cast<int>(rows.size());
    for (int i = 0; i < m; ++i) {
        work_.Mat(i + 1, 0) = rows[i].first;
        work_.Mat(i + 1, 1) = rows[i].second;
    }
    work_.Mat(m + 1, 0) = 1440;
    work_.Mat(m + 1, 1) = end;
    work_.Ntal = static_cast<std::int16_t>(m);
}

// Equal times count as in order, which agrees with Accept and lets DragTime stop a change right on
// its neighbour.
bool ScheduleEditModel::InOrder() const {
    for (int i = 2; i <= work_.Ntal; ++i)
        if (work_.Mat(i, 0) < work_.Mat(i - 1, 0)) return false;
    return true;
}

// Works on a copy, so Declined and Refused leave the edited rows exactly as typed. Just the
// trailing changes at 1440 are dropped; one with an earlier time after it stays and makes that
// later row the first out of order.
ScheduleEditModel::AcceptResult ScheduleEditModel::Accept(const std::function<bool()>& ask) {
    Shema trial = work_;
    int n = trial.Ntal;
    for (int i = 1; i <= n; ++i) {
        trial.Mat(i, 0) = std::clamp(trial.Mat(i, 0), 0.0f, 1440.0f);
        trial.Mat(i, 1) = std::max(trial.Mat(i, 1), 0.0f);
    }
    // Changes at the end of day say nothing: the end-of-day row follows.
    while (n > 0 && trial.Mat(n, 0) >= 1440) {
        trial.Mat(n, 0) = trial.Mat(n + 1, 0);
        trial.Mat(n, 1) = trial.Mat(n + 1, 1);
        trial.Mat(n + 1, 0) = trial.Mat(n + 1, 1) = 0;
        --n;
    }
    trial.Ntal = static_cast<std::int16_t>(n);
    trial.Mat(n + 1, 0) = 1440;
    int first = 0;
    for (int i = 2; i <= n && first == 0; ++i)
        if (trial.Mat(i, 0) < trial.Mat(i - 1, 0)) first = i;
    if (first != 0) {
        // A missing callback counts as a no. The question comes before the correction is tried, so
        // a yes can still end in Refused.
        if (!ask || !ask()) return AcceptResult::Declined;
        // Every row from the first misplaced one is rewritten, also those that were fine: 480,
        // 420, 1080 becomes 480, 481, 482. Rewriting the misplaced row alone could leave it later
        // than the one after it.
        for (int i = first; i <= n; ++i) {
            const float t = trial.Mat(i - 1, 0) + 1;
            // A correction never reaches past the end of day.
            if (t > 1440) return AcceptResult::Refused;
            trial.Mat(i, 0) = t;
        }
    }
    work_ = trial;
    return AcceptResult::Accepted;
}

// With no changes, row 0 is also the last row, so its value covers the whole day and the end of
// day as well.
int ScheduleEditModel::SetRowValue(int row, float value) {
    if (row < 0 || row > work_.Ntal) return 0;
    if (value < 0) return TextNegative;
    if (IsFan() && value != 0 && value != 0.5f && value != 1) return TextNotAFanState;
    if (row == work_.Ntal) work_.Mat(row + 1, 1) = value;
    work_.Mat(row, 1) = value;
    return 0;
}

// The minutes are stored unchecked; Accept and Sort clamp them to 0..1440.
bool ScheduleEditModel::SetRowTime(int row, int minutes) {
    if (row < 1 || row > work_.Ntal) return false;
    work_.Mat(row, 0) = static_cast<float>(minutes);
    return true;
}

// The count is set first, then the end of day, then row k, so a value meant for row n + 1 isn't
// overwritten by the copied one. Going from 2 changes to 4 fills rows 3 and 4 with copies of row 2
// and puts the end of day in row 5. Going down makes the former change in row n + 1 the end of
// day.
int ScheduleEditModel::SetRow(int n, int k, float minutes, float value) {
    if (n < 0 || n > 99 || k < 0 || k > n + 1) return 0;
    if (value < 0) return TextNegative;
    if (IsFan() && value != 0 && value != 0.5f && value != 1) return TextNotAFanState;
    const int before = work_.Ntal;
    work_.Ntal = static_cast<decltype(work_.Ntal)>(n);
    // A longer day repeats its last change until the new rows are typed.
    for (int i = before + 1; i <= n; ++i) {
        work_.Mat(i, 0) = work_.Mat(before, 0);
        work_.Mat(i, 1) = work_.Mat(before, 1);
    }
    if (n != before) {
        work_.Mat(n + 1, 0) = 1440;
        work_.Mat(n + 1, 1) = work_.Mat(n, 1);
    }
    work_.Mat(k, 0) = k == n + 1 ? 1440.0f : (k == 0 ? 0.0f : minutes);
    work_.Mat(k, 1) = value;
    // The day ends with the value its last change leaves.
    if (k == n) work_.Mat(n + 1, 1) = value;
    return 0;
}

// best starts at the allowed distance and shrinks with each hit, so the nearest step wins and, at
// equal distance, the later row. A step can be gripped along its height, between the levels on
// either side of it. With a step from 0 to 10 at 480, a press at 485 and value 5 takes row 1 if
// minutesNear is at least 5.
ScheduleGrip ScheduleEditModel::GripAt(float minutes, float value, float minutesNear, float valueNear) const {
    ScheduleGrip grip;
    const int n = work_.Ntal;
    const auto end = [&](int i) { return i == n ? 1440.0f : work_.Mat(i + 1, 0); };
    float best = minutesNear;
    for (int i = 1; i <= n; ++i) {
        const float lo = std::min(work_.Mat(i - 1, 1), work_.Mat(i, 1)) - valueNear;
        const float hi = std::max(work_.Mat(i - 1, 1), work_.Mat(i, 1)) + valueNear;
        const float d = std::fabs(minutes - work_.Mat(i, 0));
        if (d <= best && value >= lo && value <= hi) {
            best = d;
            grip = {ScheduleGrip::Part::Time, i};
        }
    }
    if (grip.part != ScheduleGrip::Part::None) return grip;
    best = valueNear;
    for (int i = 0; i <= n; ++i) {
        // Rows may be out of order while they are being typed, so the level's two ends are sorted
        // before the test.
        const float t0 = std::min(work_.Mat(i, 0), end(i)), t1 = std::max(work_.Mat(i, 0), end(i));
        const float d = std::fabs(value - work_.Mat(i, 1));
        if (minutes >= t0 && minutes <= t1 && d <= best) {
            best = d;
            grip = {ScheduleGrip::Part::Value, i};
        }
    }
    return grip;
}

// The row moved can differ from the one passed in, so the caller has to go on dragging with the
// returned row. 0 can't be mistaken for a moved row, as midnight never moves.
int ScheduleEditModel::DragTime(int row, float minutes) {
    const int n = work_.Ntal;
    if (row < 1 || row > n) return 0;
    // Changes at one time part in the direction of the drag.
    const float now = work_.Mat(row, 0);
    while (minutes < now && row > 1 && work_.Mat(row - 1, 0) == now) --row;
    while (minutes > now && row < n && work_.Mat(row + 1, 0) == now) ++row;
    const float step = work_.UppTVärde >= 1 ? work_.UppTVärde : 1.0f;
    // With a step of 15, 487 goes to 480 and 488 to 495. The clamp comes after this, so a change
    // pushed against a neighbour takes the neighbour's time even when that is off the step.
    float t = std::round(minutes / step) * step;
    // Between its neighbours where they are in order; else within the day.
    float lo = work_.Mat(row - 1, 0), hi = row == n ? 1440.0f : work_.Mat(row + 1, 0);
    // std::clamp needs its lower bound at or below the upper one, which neighbours out of order
    // would break.
    if (lo > hi) lo = 0, hi = 1440;
    t = std::clamp(t, std::max(lo, 0.0f), std::min(hi, 1440.0f));
    work_.Mat(row, 0) = t;
    return row;
}

float ScheduleEditModel::LevelOf(float value, float step) const {
    if (IsFan()) {
        // The nearest state the fan has.
        std::vector<float> states{0, 1};
        if (TwoSpeeds()) states.push_back(0.5f);
        // At equal distance the first in the list wins, and 0 and 1 come before 0.5: 0.25 gives 0
        // and 0.75 gives 1.
        return *std::min_element(states.begin(), states.end(),
                                 [&](float a, float b) { return std::fabs(a - value) < std::fabs(b - value); });
    }
    // With a step of 0.5, 2.37 becomes 2.5. A step of 0 or less leaves the value unrounded.
    const float v = step > 0 ? std::round(value / step) * step : value;
    return std::max(v, 0.0f);
}

int ScheduleEditModel::DragValue(int row, float value, float step) {
    if (row < 0 || row > work_.Ntal) return 0;
    return SetRowValue(row, LevelOf(value, step));
}

int ScheduleEditModel::AddChangeAt(float minutes, float value, float step) {
    if (!std::isfinite(minutes) || !std::isfinite(value)) return TextTimeOutsideDay;
    const float unit = work_.UppTVärde >= 1 ? work_.UppTVärde : 1.0f;
    // Rounded before the range test, so a click just outside the diagram still counts: with a unit
    // of 1, 1440.3 becomes 1440 and sets the end of day.
    const float t = std::round(minutes / unit) * unit;
    if (t < 0 || t > 1440) return TextTimeOutsideDay;
    // The time goes over as text, 450 as "07:30", and so ends on a whole minute whatever the unit.
    return AddChange(Klockslag(t), LevelOf(value, step));
}

int ScheduleEditModel::SetOffValue(float value) {
    if (value < 0) return TextNegative;
    if (IsFan() && value != 0 && value != 0.5f && value != 1) return TextNotAFanState;
    offValue_ = value;
    work_.Mat(0, 1) = value;
    work_.Mat(work_.Ntal + 1, 1) = value;
    return 0;
}

// Looks in archive_, so it sees the schedules as they were at opening. The room and season are
// filled in even when nothing is found; a room outside 1..roomTypes returns before the lookup.
SchedulePick ScheduleEditModel::Pick(int kind, int seasonChoice, int room) const {
    SchedulePick p;
    // Fans have no room types.
    p.roomShown = kind != 0 && key_.roomTypes > 1;
    p.room = std::clamp(room, 0, 99);
    if (key_.roomTypes <= 1 && kind != 0) p.room = 1;
    if (kind == 0 && p.room == 0) p.room = 1;
    if (p.room > key_.roomTypes || p.room < 1) return p;
    // The callback is tested before it is called, because an empty std::function throws. Without
    // one, a load counts as the same all year and season 1 is used whatever the choice.
    const bool seasonal = kind >= 1 && kind <= 3 && key_.seasonal && key_.seasonal(kind, p.room);
    p.sameYear = !seasonal;
    p.season = seasonal && seasonChoice == 2 ? 2 : 1;
    p.schedule = archive_.FindShema(key_.userDay, kind, p.season, p.room);
    p.found = p.schedule != nullptr;
    return p;
}

// The rows are checked, midnight and end of day included, before anything is written, so a refusal
// leaves the edited schedule whole.
int ScheduleEditModel::Take(const Shema& source) {
    if (IsFan())
        for (int i = 0; i <= source.Ntal + 1; ++i) {
            const float v = source.Mat(i, 1);
            if (v != 0 && v != 0.5f && v != 1) return TextNotAFanState;
        }
    Shema s = source.Tilldela_shema();
    // What the schedule is for stays: a load stays a load, a fan its flows.
    s.Vag = work_.Vag;
    s.VagHel = work_.VagHel;
    s.VagHalv = work_.VagHalv;
    s.VagHygDag = work_.VagHygDag;
    s.VagHygNatt = work_.VagHygNatt;
    s.UppEVärde = work_.UppEVärde;
    if (IsFan()) {
        s.MaxEVärdeAuto = work_.MaxEVärdeAuto;
        s.MaxEVärde = work_.MaxEVärde;
    }
    work_ = s;
    return 0;
}

// namn is changed after Take has agreed, so a refusal leaves the name box alone, and work_.Namn is
// set last because Take brings in the template's own name. "A" with template "B" gives "A (B)",
// and a further load adds another pair of brackets. A k out of range returns 0 with nothing
// changed.
int ScheduleEditModel::LoadTemplate(int k, std::string& namn) {
    if (k < 1 || k > archive_.G_Antal) return 0;
    const Shema t = archive_.GShema(k);
    if (const int refused = Take(t)) return refused;
    namn += " (" + t.Namn + ")";
    work_.Namn = namn;
    return 0;
}

int ScheduleEditModel::TakePick(int kind, int seasonChoice, int room) {
    const SchedulePick p = Pick(kind, seasonChoice, room);
    if (!p.found) return TextNothingStored;
    return Take(*p.schedule);
}

// Rows are stored as they stand, without a check of their order. The average is worked out on a
// copy, as this method is const, and again through a reference to the schedule held by the group.
// Fans and loads have different averages, so Vag picks the method both times.
void ScheduleEditModel::StoreInto(ShemaGrupp& group, ShemaGruppMessages& msg) const {
    if (archiveChanged_) CopyTemplates(archive_, group);
    Shema stored = work_;
    if (stored.Vag)
        stored.CalcAverFan();
    else
        stored.CalcAver();
    stored.Satt = true;
    group.Tilldela_PShema(key_.userDay, key_.kind, key_.season, key_.room, stored, msg);
    Shema& in = group.LShema(key_.userDay, key_.kind, key_.season, key_.room, msg);
    if (in.Vag)
        in.CalcAverFan();
    else
        in.CalcAver();
}

std::string ScheduleEditModel::Caption(const kd7::Texts& text) const {
    const auto name = [&](int n, const char* fallback) { return TextOrDefault(text, n, fallback); };
    switch (key_.kind) {
        case 0: return name(2297, "Drifttider för fläktar");
        case 1:
        case 2:
        case 3: {
            static constexpr int kTexts[] = {2285, 2289, 2293};
            static constexpr const char* kFallbacks[] = {"Schema för belysning", "Schema för personer",
                                                         "Schema för maskiner"};
            // The cases above limit kind to 1..3, which keeps kind - 1 inside both arrays.
            std::string c = name(kTexts[key_.kind - 1], kFallbacks[key_.kind - 1]);
            if (key_.daySplit)
                c += " " + (key_.userDay == 1 ? name(4428, "Vardagar") : name(10070, "Helgdagar"));
            return c;
        }
        default: return name(9253, "Schema");
    }
}

std::optional<ScheduleScale> ScheduleEditModel::Scale(const kd7::Texts& text) const {
    const auto name = [&](int n) { return text ? text(n) : std::string(); };
    ScheduleScale scale;
    if (IsFan()) {
        scale.top = 1.2f;
        if (TwoSpeeds())
            scale.marks = {{0, name(TextFanOff2)}, {0.5f, name(TextFanHalf)}, {1, name(TextFanFull2)}};
        else
            scale.marks = {{0, name(TextFanOff1)}, {1, name(TextFanRunning1)}};
        return scale;
    }
    // A load's scale follows its largest value, rounded up to 1, 2 or 5
    // times a power of ten.
    Shema s = work_;
    s.MaxEVärdeAuto = 1;
    s.SetMax();
    // Written as a negated test so that NaN is turned away along with 0.
    if (!(s.MaxEVärde > 0)) return std::nullopt;
    scale.top = s.MaxEVärde;
    const double m = s.MaxEVärde;
    const auto mark = [&](double y, bool labelled) {
        // Marks are placed at two decimals, the same precision Shown prints. A top of 2 gets marks
        // at 0, 0.5, 1, 1.5 and 2; a top of 5 gets one per 0.5, with labels on the whole numbers.
        const float level = static_cast<float>(std::floor(y * 100 + 0.5) / 100);
        scale.marks.push_back({level, labelled ? Shown(level) : std::string()});
    };
    if (s.ScaleVärde == 1)
        for (int i = 0; i <= 10; ++i) mark(i * m / 10, true);
    else if (s.ScaleVärde == 2)
        for (int i = 0; i <= 4; ++i) mark(i * m / 4, true);
    else if (s.ScaleVärde == 5)
        for (int i = 0; i <= 10; ++i) mark(i * m / 10, i % 2 == 0);
    return scale;
}

// The scale is fetched before the surface is cleared, so without one the previous picture stays.
bool ScheduleEditModel::Draw(DrawingSurface& g, const kd7::Texts& text) const {
    const auto scale = Scale(text);
    if (!scale) return false;
    const double m = scale->top;
    const double left = 500.0 / 8000 * 1440;  // the margin of the value axis, in minutes
    const double bottom = m * 300 / 5000;     // the margin of the time axis, in values
    g.setBackColour(RGB(255, 255, 255));
    g.clear();
    // Sets drawing units of minutes across and schedule values upwards, with the axes in the
    // negative margins. left is 90 minutes and bottom is 6 % of the top value.
    g.setScale(-left, m + bottom / 4, 1440 + left / 4, -bottom);
    g.setLineWidth(1);
    g.setLineStyle(LineStyle::Solid);
    g.setFont(SurfaceFont{"Arial", 7});
    const double half = std::fabs(g.textHeight("H")) / 2;

    // The curve first, so that the axes stay on top of it.
    const int n = work_.Ntal;
    // Each box holds the level of the row before it until the next change. The last one runs to
    // 1440 whatever time its row has, so the end-of-day row's own value isn't drawn.
    for (int i = 1; i <= n + 1; ++i)
        g.fillBox(work_.Mat(i - 1, 0), 0, i == n + 1 ? 1440 : work_.Mat(i, 0), work_.Mat(i - 1, 1), RGB(0, 255, 0));
    g.setForeColour(0);
    g.setLineWidth(2);
    for (int i = 1; i <= n + 1; ++i) {
        const double t0 = work_.Mat(i - 1, 0), t1 = i == n + 1 ? 1440 : work_.Mat(i, 0);
        g.line(t0, work_.Mat(i - 1, 1), t1, work_.Mat(i - 1, 1));
        if (i <= n) g.line(t1, work_.Mat(i - 1, 1), t1, work_.Mat(i, 1));
    }
    g.setLineWidth(1);

    // Value axis.
    const double tick = IsFan() ? 0.2 : 0.3;
    g.line(-0.1 * left, 0, -0.1 * left, IsFan() ? 1 : m);
    for (const ScheduleMark& k : scale->marks) {
        g.line(-tick * left, k.value, -0.1 * left, k.value);
        // Labels end just left of the tick, and a long one is held at the picture's left edge.
        // Adding half a text height centres it on its mark.
        if (!k.label.empty()) g.printAt(std::max(-left, -0.35 * left - g.textWidth(k.label)), k.value + half, k.label, 0);
    }
    // Time axis: a mark every hour, a longer one and the hour every third.
    g.line(0, -0.1 * bottom, 1440, -0.1 * bottom);
    for (int t = 0; t <= 1440; t += 60) g.line(t, -0.1 * bottom, t, (t % 180 == 0 ? -0.3 : -0.2) * bottom);
    for (int h = 0; h <= 24; h += 3) {
        const std::string hour = std::to_string(h);
        g.printAt(h * 60 - g.textWidth(hour) / 2, -0.3 * bottom, hour, 0);
    }
    return true;
}

}  // namespace kd7
