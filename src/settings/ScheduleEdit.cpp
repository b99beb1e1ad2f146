/*
 * Edits one day schedule on a working copy and puts it back into its group when asked. Row 0 of
 * the copy is midnight, rows 1 to Ntal are the changes, and row Ntal + 1 is the end of day at
 * 1440; column 0 holds minutes and column 1 the value. Adding, removing and sorting keep that end
 * row directly after the last change. Accept tidies the times of the working copy, and StoreInto
 * writes the copy as it stands, without checking the order, so Accept belongs before it.
 */
#include "settings/ScheduleEdit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kd7 {

namespace {

std::string Trim(const std::string& s) {
    // The casts to unsigned char matter: isspace is undefined for negative values, which letters
    // outside ASCII can give.
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// Takes a decimal comma or point. strtod reads as far as the number goes, so "8x" gives 8 and a
// text with no number gives 0.
double Number(const std::string& s) {
    std::string t = s;
    std::replace(t.begin(), t.end(), ',', '.');
    return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
}

}  // namespace

ScheduleEditModel::ScheduleEditModel(const ShemaGrupp& group, const ScheduleKey& key) : key_(key) {
    if (const Shema* s = group.FindShema(key.userDay, key.kind, key.season, key.room)) {
        work_ = s->Tilldela_shema();
        return;
    }
    // No schedule yet: on from 08:00 to 18:00. Equal day and night values
    // mean a load that only runs in the day part.
    const float night = key.dayValue == key.nightValue ? 0.0f : key.nightValue;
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

// Starts from the given schedule without looking in a group; the key is then used only by
// StoreInto.
ScheduleEditModel::ScheduleEditModel(const Shema& source, const ScheduleKey& key)
    : key_(key), work_(source.Tilldela_shema()) {}

// With a colon the parts are hours and minutes, without one the text is decimal hours: "8:30" and
// "8,5" both give 510. The range is not checked here; AddChange does that.
int ScheduleEditModel::ClockTextToMinutes(const std::string& text) {
    const std::string t = Trim(text);
    if (t.empty()) return 0;
    const auto colon = t.find(':');
    if (colon != std::string::npos) {
        const double h = Number(t.substr(0, colon));
        const double m = Number(t.substr(colon + 1));
        return static_cast<int>(std::lround(h * 60 + m));
    }
    return static_cast<int>(std::lround(Number(t) * 60));
}

// 510 gives "08:30", and the end of day, 1440, gives "24:00".
std::string ScheduleEditModel::Klockslag(int minutes) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minutes / 60, minutes % 60);
    return buf;
}

// A value less than 0.01 above a whole number is shown as that number: 2.004 gives "2", 2.5 gives
// "2.50" and 0.05 gives "5.00E-02".
std::string ScheduleEditModel::ShownValue(float value) {
    char buf[32];
    const double v = value;
    if (v - std::floor(v) < 0.01)
        std::snprintf(buf, sizeof buf, "%.0f", std::floor(v));
    else if (std::fabs(v) < 0.1)
        std::snprintf(buf, sizeof buf, "%.2E", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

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
    // The whole text must be a number, so "2,5" passes but "2x" does not; isfinite turns away
    // "inf", "nan" and overflow. On false the caller's value is unchanged.
    if (end == n.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    value = static_cast<float>(v);
    return true;
}

// Returns 0 when the change is in place, otherwise the number of the text that tells why not.
// Midnight and the end of day have fixed rows, so setting them changes a value but never Ntal.
int ScheduleEditModel::AddChange(const std::string& timeText, float value) {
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
    // A second change at the same time replaces the value, which also works when the schedule is
    // full.
    for (int i = 1; i <= n; ++i)
        if (work_.Mat(i, 0) == static_cast<float>(t)) {
            work_.Mat(i, 1) = value;
            return 0;
        }
    // Rows 0..100 hold at most 99 changes between midnight and the end of day.
    if (n >= Shema::MaxNtal) return TextScheduleFull;
    int at = n + 1;
    for (int i = 1; i <= n; ++i)
        if (work_.Mat(i, 0) > static_cast<float>(t)) {
            at = i;
            break;
        }
    // Rows move from the bottom up so that none is overwritten before it is copied, and the end
    // row moves too. Adding 720 to 480 and 1080 gives at = 2: 1440 goes to row 4, 1080 to row 3,
    // and 720 takes row 2.
    for (int i = n + 1; i >= at; --i) {
        work_.Mat(i + 1, 0) = work_.Mat(i, 0);
        work_.Mat(i + 1, 1) = work_.Mat(i, 1);
    }
    work_.Mat(at, 0) = static_cast<float>(t);
    work_.Mat(at, 1) = value;
    work_.Ntal = static_cast<std::int16_t>(n + 1);
    return 0;
}

bool ScheduleEditModel::RemoveChange(int row) {
    const int n = work_.Ntal;
    // Midnight and the end row cannot be removed.
    if (row < 1 || row > n) return false;
    // Running to n pulls the end row up as well; its old place is cleared below.
    for (int i = row; i <= n; ++i) {
        work_.Mat(i, 0) = work_.Mat(i + 1, 0);
        work_.Mat(i, 1) = work_.Mat(i + 1, 1);
    }
    work_.Mat(n + 1, 0) = 0;
    work_.Mat(n + 1, 1) = 0;
    work_.Ntal = static_cast<std::int16_t>(n - 1);
    return true;
}

void ScheduleEditModel::Sort() {
    const int n = work_.Ntal;
    std::vector<std::pair<float, float>> rows;
    // Changes after 1440 are dropped here, so m can be smaller than n.
    for (int i = 1; i <= n; ++i)
        if (work_.Mat(i, 0) <= 1440) rows.emplace_back(work_.Mat(i, 0), work_.Mat(i, 1));
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The end value is saved before the clearing wipes its row, then written back after the last
    // change kept.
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

// Equal times count as in order; the midnight and end rows are not compared.
bool ScheduleEditModel::InOrder() const {
    for (int i = 2; i <= work_.Ntal; ++i)
        if (work_.Mat(i, 0) < work_.Mat(i - 1, 0)) return false;
    return true;
}

ScheduleEditModel::AcceptResult ScheduleEditModel::Accept(const std::function<bool()>& ask) {
    // All work is done on a copy, so Declined and Refused leave work_ as it was.
    Shema trial = work_;
    int n = trial.Ntal;
    for (int i = 1; i <= n; ++i) trial.Mat(i, 0) = std::clamp(trial.Mat(i, 0), 0.0f, 1440.0f);
    // Changes at the end of day say nothing: the end-of-day row follows.
    while (n > 0 && trial.Mat(n, 0) >= 1440) {
        trial.Mat(n, 0) = trial.Mat(n + 1, 0);
        trial.Mat(n, 1) = trial.Mat(n + 1, 1);
        trial.Mat(n + 1, 0) = trial.Mat(n + 1, 1) = 0;
        --n;
    }
    trial.Ntal = static_cast<std::int16_t>(n);
    trial.Mat(n + 1, 0) = 1440;
    // The search starts at row 2, so 0 can mean that nothing is out of order.
    int first = 0;
    for (int i = 2; i <= n && first == 0; ++i)
        if (trial.Mat(i, 0) < trial.Mat(i - 1, 0)) first = i;
    if (first != 0) {
        if (!ask || !ask()) return AcceptResult::Declined;
        // Every row from the first wrong one on is set one minute after the row before it, even
        // rows that were in order: 480, 420, 1080 becomes 480, 481, 482. With 1440 followed by 600
        // the next time would be 1441, which is refused.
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

void ScheduleEditModel::StoreInto(ShemaGrupp& group, ShemaGruppMessages& msg) const {
    Shema stored = work_;
    if (stored.Vag)
        stored.CalcAverFan();
    else
        stored.CalcAver();
    stored.Satt = true;
    group.Tilldela_PShema(key_.userDay, key_.kind, key_.season, key_.room, stored, msg);
    // The averages are worked out again on the group's own schedule, chosen by the Vag it holds
    // after the store.
    Shema& in = group.LShema(key_.userDay, key_.kind, key_.season, key_.room, msg);
    if (in.Vag)
        in.CalcAverFan();
    else
        in.CalcAver();
}

}  // namespace kd7
