/*
 * Holds the state behind the extreme-value windows and keeps boxes, settings and tables in step.
 * `ExtremeStatisticsOf` copies the run's counters into a value the presenter owns, so later
 * choices need no access to the project. A change of quantity or mode goes through `fillBoxes`,
 * which loads the stored levels and then calls `compute`; a typed level goes through `setBox`,
 * which stores it and calls `compute` directly. The caption methods only read the current quantity
 * and mode.
 */
#include "output/ExtremeValuePresenter.h"

#include "base/ClassConversion.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <cmath>
#include <cstdio>

namespace kd7 {

ExtremeStatistics ExtremeStatisticsOf(const KD7module& p) {
    ExtremeStatistics s;
    const RunState& r = p.run;
    // Index 0 exists for the extremes and the total hours, whereas the hour tables below are
    // filled for 1 and 2 only.
    for (int d = 0; d <= 2; ++d) {
        s.outdoorMax(d) = r.Kv_AirTempMax(d);
        s.outdoorMin(d) = r.Kv_AirTempMin(d);
        s.dampedMax(d) = r.Kv_SmoothTempMax(d);
        s.dampedMin(d) = r.Kv_SmoothTempMin(d);
        s.outdoorClassMax(d) = r.Kl_AirClassMax(d);
        s.outdoorClassMin(d) = r.Kl_AirClassMin(d);
        s.dampedClassMax(d) = r.Kl_FtempMax(d);
        s.dampedClassMin(d) = r.Kl_FtempMin(d);
        s.dampedHoursTotal(d) = r.Kv_PartHours(d);
    }
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t) {
            s.outdoorHours(d, t) = r.Kv_LevelHours(d, 1, t);
            s.dampedHours(d, t) = r.Kv_ClimateClassHours(d, t);
            for (int u = 1; u <= 2; ++u) {
                // Rows 1 and 2 of the indoor table are the day and the night part.
                s.indoor(u, d, t) = r.ReturnTemp_Room(u, d, t);
                s.solar(u, d, t) = r.Lv_GainPerArea(u, 4, d, t);
            }
        }
    // Anything but 2 counts as user-day type 1, so the value can be used as an index.
    s.userDay = r.USERDAY_I == 2 ? 2 : 1;
    // Either setting alone is enough to make the weekend use its own user-day type in the chart.
    s.split = p.ventilation.HVACDAY == 1 || p.loads.Pl_SplitLoads == 1;
    return s;
}

// In time mode the numbers are hours and the same for each quantity; in level mode they are in the
// quantity's own unit, highest first.
std::array<float, 5> ExtremeDefaultLevels(ExtremeMode m, ExtremeQuantity q) {
    if (m == ExtremeMode::Time) return {1, 24, 48, 96, 240};
    switch (q) {
    case ExtremeQuantity::Solar: return {16, 8, 4, 2, 1};
    case ExtremeQuantity::Indoor: return {40, 35, 30, 25, 20};
    default: return {25, 20, 15, 10, 5};
    }
}

namespace {

// `%g` drops trailing zeros, so 25 shows as "25" and 22.5 as "22.5".
std::string Plain(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// The settings' own starting levels are not the user's.
bool NoneStored(const ProgramSettings& s, int j) {
    // Row `j` is 1 for levels and 2 for hours; row 0 is only filler. All five values must match to
    // count as untouched: 28, 27, 26, 25, 24 is replaced by the defaults, but 29, 27, 26, 25, 24
    // is kept as the user's. Five zeros also count as nothing stored.
    static constexpr float start[3][5] = {{}, {28, 27, 26, 25, 24}, {1, 6, 24, 48, 96}};
    bool zero = true, initial = true;
    for (int i = 1; i <= 5; ++i) {
        zero = zero && s.LimitValue(i, j) == 0;
        initial = initial && s.LimitValue(i, j) == start[j][i - 1];
    }
    return zero || initial;
}

}  // namespace

// Leaves boxes and tables empty until `open` or one of the choices fills them. The settings are
// held by reference and must outlive the presenter.
ExtremeValuePresenter::ExtremeValuePresenter(ExtremeStatistics stats, ProgramSettings& settings, Text text,
                                             bool solarAvailable)
    : stats_(std::move(stats)), settings_(settings), text_(std::move(text)), solar_(solarAvailable) {}

// The built-in text is used when there is no lookup, when it gives nothing, or when its answer
// starts with '<'.
std::string ExtremeValuePresenter::text(int n, const char* builtIn) const {
    std::string t = text_ ? text_(n) : std::string();
    return t.empty() || t.front() == '<' ? std::string(builtIn) : t;
}

// The mode is set before the quantity is chosen, because `chooseQuantity` fills the boxes for the
// mode in force.
void ExtremeValuePresenter::open() {
    settings_.FixTyp = 1;
    m_ = ExtremeMode::Level;
    chooseQuantity(ExtremeQuantity::Indoor);
}

// Without solar data a request for solar changes nothing, and the earlier quantity stays.
void ExtremeValuePresenter::chooseQuantity(ExtremeQuantity q) {
    if (q == ExtremeQuantity::Solar && !solar_) return;
    q_ = q;
    fillBoxes();
}

// The enum's numeric value is what the settings store, so renumbering `ExtremeMode` would change
// the meaning of stored settings.
void ExtremeValuePresenter::chooseMode(ExtremeMode m) {
    m_ = m;
    settings_.FixTyp = static_cast<std::int16_t>(m);
    fillBoxes();
}

// Levels are stored per mode, not per quantity, so the same five come back when the user moves
// from one quantity to another. The defaults are written to the settings first and the boxes are
// then read from there, which gives one path for both cases.
void ExtremeValuePresenter::fillBoxes() {
    const int j = m_ == ExtremeMode::Level ? 1 : 2;
    if (NoneStored(settings_, j)) {
        const auto d = ExtremeDefaultLevels(m_, q_);
        for (int i = 1; i <= 5; ++i) settings_.SetLimitValue(i, j, d[static_cast<std::size_t>(i - 1)]);
    }
    for (int i = 1; i <= 5; ++i) boxes_[static_cast<std::size_t>(i - 1)] = Plain(settings_.LimitValue(i, j));
    compute();
}

// `r` counts from 0 and the settings from 1; other rows are ignored. The box keeps the text as
// typed, and `compute` works from that text, while the settings take the number read from it.
void ExtremeValuePresenter::setBox(int r, const std::string& t) {
    if (r < 0 || r > 4) return;
    boxes_[static_cast<std::size_t>(r)] = t;
    settings_.SetLimitValue(r + 1, m_ == ExtremeMode::Level ? 1 : 2, static_cast<float>(ExtremeBoxNumber(t)));
    compute();
}

void ExtremeValuePresenter::compute() {
    ExtremeTables next = ComputeExtremes(stats_, q_, m_, boxes_);
    // A stopped computation leaves the cells it did not reach as they were.
    for (std::size_t i = 0; i < 4; ++i)
        if (next.extremes[i]) tables_.extremes[i] = next.extremes[i];
    for (std::size_t r = 0; r < 5; ++r) {
        auto keep = [](std::optional<std::string>& to, const std::optional<std::string>& from) {
            if (from) to = from;
        };
        keep(tables_.rows[r].day, next.rows[r].day);
        keep(tables_.rows[r].night, next.rows[r].night);
        keep(tables_.rows[r].workDay, next.rows[r].workDay);
        keep(tables_.rows[r].workNight, next.rows[r].workNight);
        keep(tables_.rows[r].weekDay, next.rows[r].weekDay);
        keep(tables_.rows[r].weekNight, next.rows[r].weekNight);
    }
    // The column layout is taken over only from a computation that ran to its end.
    if (!next.stopped) tables_.dayTypeColumns = next.dayTypeColumns;
    tables_.stopped = next.stopped;
}

// The enum's order must match both this array and the text numbers from 1074 on.
std::string ExtremeValuePresenter::windowCaption() const {
    static const char* const builtIn[] = {"Extremvärden, utomhustemperatur", "Extremvärden, dämpad utomhustemperatur",
                                          "Extremvärden, inomhustemperatur", "Extremvärden, solinstrålning"};
    const int q = static_cast<int>(q_);
    return text(1074 + q, builtIn[q]);
}

std::string ExtremeValuePresenter::frameCaption() const {
    if (q_ == ExtremeQuantity::Solar) return text(1059, "Antal timmar med solinstrålning lika med och över vald nivå");
    if (m_ == ExtremeMode::Time) return text(1063, "Temperatur som nås eller överskrids under valt antal timmar");
    return text(1055, "Antal timmar med temperatur lika med och över vald nivå");
}

std::string ExtremeValuePresenter::levelOptionCaption() const {
    return q_ == ExtremeQuantity::Solar ? text(1060, "Solinstrålning") : text(1064, "Temperatur");
}

std::string ExtremeValuePresenter::rowHead(int i) const {
    if (q_ == ExtremeQuantity::Solar) return i == 0 ? text(1061, "Max solinstrålning") : text(1062, "Min solinstrålning");
    return i == 0 ? text(1058, "Max temp") : text(1057, "Min temp");
}

// In time mode the boxes hold hours whatever the quantity.
std::string ExtremeValuePresenter::unitCaption() const {
    if (m_ == ExtremeMode::Time) return text(1065, "timmar");
    return q_ == ExtremeQuantity::Solar ? std::string("W/m²") : text(1067, "°C");
}

// With split user days `dayType` 1 reads user-day type 2; otherwise both day types read type 1.
// The day type itself is passed on in either case.
int ExtremeValuePresenter::chartHours(int p, double T) const {
    return HoursAboveIndoor(stats_, p, static_cast<float>(T), chartUserDay(), dayType);
}

}  // namespace kd7
