#include "simulation/physics/ClimateClasses.h"

#include "base/BitPattern.h"
#include "base/ClassConversion.h"
#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "climate/ClimateLibClass.h"
#include "climate/sun/SolarRadiation.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace kd7 {
namespace {

// Inertia limits of the smoothing levels: above the first the air
// temperature itself, at or below the last the heaviest level.
// Compared in single precision, as the inputs are stored: an index of
// exactly 0.2 belongs to level 1.
constexpr float kLimits[5] = {0.2f, 0.069f, 0.024f, 0.0083f, 0.0029f};
// Windows, roof windows and doors store next to no heat.
constexpr double kLightCoefficient = 0.069;

// A failure inside the stages: reported once per run, the tables keep what
// they hold.
struct StageError : std::exception {
    const char* what() const noexcept override { return "Division by zero"; }
};

double Divide(double a, double b) {
    if (b == 0.0 || !std::isfinite(b)) throw StageError{};
    return a / b;
}

// Class of a temperature that is a whole multiple of 0.5 °C.
int ClassOfHalfDegree(double t) { return static_cast<int>(std::lround(2.0 * t)); }

int ClampClass(int c) { return std::clamp(c, -100, 100); }

// The smoothing extremes by the physics' rows (1 warm day, 2 warm night,
// 3 cold day, 4 cold night); the climate stores them 0-based.
float LevelExtreme(const ClimateTables& t, int row, int step) { return t.Kv_RowTable(row - 1, step); }

void Notify(RunContext& ctx, const char* key, const std::string& text, MessageIcon icon) {
    ctx.Notice(key, text, false, icon);
}

// The compressed class hours of day part dp at step r of level k. Sets
// `noticed` where it gives a notice.
void CompressLevel(const ClimateTables& climate, RunState& run, int dp, int k, int r, double& ratio,
                   RunContext& ctx, bool& noticed) {
    const int b = 10 * (k - 1);
    double total = 0;
    for (int c = -100; c <= 100; ++c) {
        total += run.Kv_LevelHours(dp, k, c);
        run.Kv_ClimateClassHours(dp, c) = 0;
    }
    const auto add = [&](int target, int source) {
        // Merged source classes add up: the regrouping keeps every hour.
        run.Kv_ClimateClassHours(dp, ClampClass(target)) += run.Kv_LevelHours(dp, k, source);
    };

    run.Kv_PartExtremes(dp) = LevelExtreme(climate, dp, r);
    const float warmBase = LevelExtreme(climate, dp, b);
    if (warmBase != 0.0f) {
        ratio = static_cast<double>(LevelExtreme(climate, dp, r)) / warmBase;
    } else {
        noticed = true;
        Notify(ctx, "ClimateClasses.NoWarmExtreme", ctx.Text(1348) + std::to_string(dp), MessageIcon::Warning);
    }
    for (int c = TempToClass(warmBase); c >= 0; --c) add(static_cast<int>(std::floor(ratio * c + 0.5)), c);

    run.Kv_PartExtremes(dp + 4) = LevelExtreme(climate, dp + 2, r);
    const float coldBase = LevelExtreme(climate, dp + 2, b);
    if (coldBase != 0.0f) {
        ratio = static_cast<double>(LevelExtreme(climate, dp + 2, r)) / coldBase;
    } else {
        noticed = true;
        Notify(ctx, "ClimateClasses.NoColdExtreme", ctx.Text(1350) + std::to_string(dp), MessageIcon::Warning);
    }
    // The mirror of the warm side's rounding (nearest class, halves away from
    // 0 °C): a ratio of 1 keeps every cold class where it is.
    for (int c = TempToClass(coldBase); c <= -1; ++c) add(-static_cast<int>(std::floor(-ratio * c + 0.5)), c);

    // Hours outside the level's extremes are brought back by scaling.
    double sum = 0;
    for (int c = -100; c <= 100; ++c) sum += run.Kv_ClimateClassHours(dp, c);
    if (sum != 0.0) {
        const double f = total / sum;
        for (int c = -100; c <= 100; ++c)
            run.Kv_ClimateClassHours(dp, c) = static_cast<float>(run.Kv_ClimateClassHours(dp, c) * f);
    } else {
        noticed = true;
        Notify(ctx, "ClimateClasses.NoColdExtreme", ctx.Text(1350) + std::to_string(dp), MessageIcon::Warning);
    }
}

void AverageYearCorrection(RunState& run, float averageYearTemp) {
    DynArray<float, 2> hours{{{{0, 2}, {-100, 100}}}};
    ClassHoursTable level = NewClassHoursTable();
    DynArray<float, 2> factor{{{{0, 3}, {-100, 100}}}, 1.0f};
    for (int dp = 1; dp <= 2; ++dp)
        for (int c = -100; c <= 100; ++c) {
            hours(dp, c) = run.Kv_ClimateClassHours(dp, c);
            level(dp, 1, c) = run.Kv_LevelHours(dp, 1, c);
        }
    ClimateLibClass::AverageYearTables t;
    t.Kv_AverageYearTemp = averageYearTemp;
    t.Kv_HoursByClass = &hours;
    t.Kl_ClassHoursYear = &level;
    t.Kv_AverageYearFactor = &factor;
    ClimateLibClass::CreateTempFactor_AverageYear(t);
    for (int dp = 1; dp <= 2; ++dp)
        for (int c = -100; c <= 100; ++c) {
            run.Kv_ClimateClassHours(dp, c) = run.Kv_ClimateClassHours(dp, c) * factor(dp - 1, c);
            run.Kv_LevelHours(dp, 1, c) =
                static_cast<int16_t>(RoundHalfEven(static_cast<double>(run.Kv_LevelHours(dp, 1, c)) * factor(dp + 1, c)));
        }
}

// Shifts both tables by s classes; hours pushed beyond an end class stay in
// that end class.
void SiteCorrection(RunState& run, int s) {
    for (int dp = 1; dp <= 2; ++dp) {
        double hours[201] = {}, level[201] = {};
        for (int c = -100; c <= 100; ++c) {
            const int to = ClampClass(c + s) + 100;
            hours[to] += run.Kv_ClimateClassHours(dp, c);
            level[to] += run.Kv_LevelHours(dp, 1, c);
        }
        for (int c = -100; c <= 100; ++c) {
            run.Kv_ClimateClassHours(dp, c) = static_cast<float>(hours[c + 100]);
            run.Kv_LevelHours(dp, 1, c) = static_cast<int16_t>(RoundHalfEven(level[c + 100]));
        }
    }
}

// Whether a climate table spans the run table's bounds, dimension by
// dimension, so that both lay out their cells alike.
template <typename T, std::size_t N, typename Fixed>
bool SameBounds(const DynArray<T, N>& table, const Fixed&) {
    static_assert(Fixed::rank == N);
    for (std::size_t d = 0; d < N; ++d)
        if (table.lower(d) != Fixed::lower(d) || table.upper(d) != Fixed::upper(d)) return false;
    return true;
}

// The temperature of the first class from `first` towards `last` whose
// hours are not 0 (the coldest from -100 up, the warmest from 100 down);
// `last` when none has. Class c stands for c / 2 degrees, exactly.
template <typename HoursOf>
float SearchTemp(int first, int last, HoursOf hours) {
    const int dc = first < last ? 1 : -1;
    int c = first;
    while (c != last && hours(c) == 0) c += dc;
    return static_cast<float>(c / 2.0);
}

void Percentile(float& target, double s, double previous, double p, int c) {
    if (s >= p && target == -999.0f) {
        const double span = s - previous;
        target = static_cast<float>(span > 0 ? c / 2.0 - ((s - p) / span) / 2.0 : c / 2.0);
    }
}

// The bits ClassSolarKeep names, or nothing where any of them cannot be read.
std::optional<std::vector<unsigned char>> ClassSolarRead(const ClimateState& climate, const RunState& r, int set,
                                                         int lo, int hi) {
    if (lo < -100 || hi > 100) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(2048);
    auto put = [&out](const auto& v) { PutBits(out, v); };
    try {
        put(set);
        put(lo);
        put(hi);
        for (int c = lo; c <= hi; ++c) {
            put(r.Kv_ClimateClassHours(1, c));
            put(r.Kv_ClimateClassHours(2, c));
        }
        const ClimateTables& t = climate.tables;
        const int curves = climate.Bl_WindowReflection - 1;
        put(curves);
        put(t.SOLBELASTNING);
        put(t.Kv_ClimateShift(0));
        for (int kind = 1; kind <= 2; ++kind)
            for (int d = 0; d <= 4; ++d)
                for (int n = -4; n <= 4; ++n) put(t.Kv_SolarTable(curves, kind, d, n));
        const SolarTables& solar = climate.solar;
        for (int d = 0; d <= 4; ++d) put(solar.Kv_SolarMoveFactor(set, d));
        for (std::size_t k = 0; k < 2; ++k) {
            put(solar.Kv_SolarMoveFactor.lower(k));
            put(solar.Kv_SolarMoveFactor.upper(k));
            put(solar.Kv_SolarPolyLast.lower(k));
            put(solar.Kv_SolarPolyLast.upper(k));
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return out;
}


// The cells the regrouping and the statistics write, in one order for the
// keep and its return: cells(first, count) for each run of cells. `steps`:
// the regrouping went by the smoothing steps (levels 1..4). The class rows
// of the whole day come last, over the classes the restored bounds name.
template <typename Cells>
void ClassStageCells(RunState& r, bool steps, Cells cells) {
    cells(&r.Kv_LevelHours(1, 0, -100), 2 * 13 * 201);
    cells(&r.Kv_ClimateClassHours(1, -100), 2 * 201);
    if (steps) {
        cells(&r.Kv_PartExtremes(1), 2);
        cells(&r.Kv_PartExtremes(5), 2);
        cells(&r.Kl_SmoothStep, 1);
        cells(&r.Pv_DayPart, 1);
    }
    for (auto* t : {&r.Kv_AirTempMin, &r.Kv_AirTempMax, &r.Kv_SmoothTempMin, &r.Kv_SmoothTempMax, &r.Kv_PartHours,
                    &r.Kv_AirPartHours, &r.Kv_Temp20, &r.Kv_Temp80, &r.Kv_AirTemp20, &r.Kv_AirTemp80})
        cells(&(*t)(0), 3);
    cells(&r.Kv_AllTempMin(0), 1);
    cells(&r.Kv_AllTempMax(0), 1);
    cells(&r.Kv_YearScale(1), 2);
    cells(&r.Kv_AirYearScale(1), 2);
    for (auto* t : {&r.Kl_AllClassMin, &r.Kl_AllClassMax, &r.Kl_AirClassMin, &r.Kl_AirClassMax, &r.Kl_FtempMin,
                    &r.Kl_FtempMax})
        cells(&(*t)(0), 3);
    cells(&r.Kv_ClassTemp(1, -100), 2 * 201);
    for (auto* t : {&r.Kv_FikPartOfYear, &r.Kv_AirCumShare, &r.Kv_ClassShare, &r.Kv_AirClassShare})
        cells(&(*t)(0, -100), 3 * 201);
    const int lo = r.Kl_AllClassMin(0), hi = r.Kl_AllClassMax(0);
    if (lo <= hi) {
        cells(&r.Kv_ClimateClassHours(0, lo), hi - lo + 1);
        cells(&r.Kv_LevelHours(0, 1, lo), hi - lo + 1);
    }
}

void KeepClassStage(RunState& r, bool steps, std::vector<unsigned char>& out) {
    out.clear();
    ClassStageCells(r, steps, [&out](const auto* first, int count) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(first);
        out.insert(out.end(), bytes, bytes + sizeof(*first) * static_cast<std::size_t>(count));
    });
}

// The kept cells back; a run of cells that holds them already is left as it is.
void ReturnClassStage(RunState& r, bool steps, const std::vector<unsigned char>& kept) {
    std::size_t at = 0;
    ClassStageCells(r, steps, [&](auto* first, int count) {
        const std::size_t n = sizeof(*first) * static_cast<std::size_t>(count);
        if (std::memcmp(first, kept.data() + at, n) != 0) std::memcpy(first, kept.data() + at, n);
        at += n;
    });
}

// The climate's class hours of both day parts as one block of bytes.
std::size_t ClassHoursBytes(const ClimateTables& t) { return sizeof(t.Kl_ClassHours(1, 0, -100)) * 2 * 13 * 201; }

// The bits the regrouping and the statistics read but the climate's class
// hours (compared as a block): the inertia index, every level extreme and the
// site shift. Nothing where the hours are not one block like the run's or
// the average-year correction is on (it reads the project's target too).
std::optional<std::vector<unsigned char>> ClassStageRead(const ClimateState& climate,
                                                         const VentilationState& ventilation, const RunState& r,
                                                         double index) {
    const ClimateTables& t = climate.tables;
    if (climate.Kl_AverageYearOn == 1 || !SameBounds(t.Kl_ClassHours, r.Kv_LevelHours)) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(1024);
    try {
        PutBits(out, index);
        const auto& rows = t.Kv_RowTable;
        for (std::size_t d = 0; d < 2; ++d) {
            PutBits(out, rows.lower(d));
            PutBits(out, rows.upper(d));
        }
        for (int row = rows.lower(0); row <= rows.upper(0); ++row) {
            const auto* first = reinterpret_cast<const unsigned char*>(&rows(row, rows.lower(1)));
            const auto width = static_cast<std::size_t>(rows.upper(1) - rows.lower(1) + 1);
            out.insert(out.end(), first, first + sizeof(float) * width);
        }
        const bool shift = ventilation.AirControlOption(1, 4) == 1;
        PutBits(out, static_cast<int>(shift));
        if (shift) PutBits(out, static_cast<int>(std::floor(2.0 * ventilation.Bv_SpecialInairValueProject(1, 12))));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return out;
}

// Whether the keep read `read` and the climate's class hours `hours`.
bool ClassStageKept(const ClassStageKeep& keep, const std::vector<unsigned char>& read, const unsigned char* hours,
                    std::size_t hoursBytes) {
    return !keep.read.empty() && keep.read.size() == read.size() + hoursBytes &&
           std::memcmp(keep.read.data(), read.data(), read.size()) == 0 &&
           std::memcmp(keep.read.data() + read.size(), hours, hoursBytes) == 0;
}

}  // namespace

double BuildingInertiaIndex(const BuildingInput& b) {
    const double roofNet = static_cast<double>(b.Bv_Roof(0)) - b.Bv_Roof(3);
    double s = static_cast<double>(b.Bv_Roof(1)) * roofNet;
    double light = b.Bv_Roof(3);
    double gross = b.Bv_Roof(0);
    for (int d = 0; d <= 3; ++d) {
        const double wallNet = static_cast<double>(b.Bv_Wall(d, 0)) - b.Bv_Window(d, 0) - b.Bv_PortArea(d);
        s += static_cast<double>(b.Bv_Wall(d, 1)) * wallNet;
        light += static_cast<double>(b.Bv_Window(d, 0)) + b.Bv_PortArea(d);
        gross += b.Bv_Wall(d, 0);
    }
    s += kLightCoefficient * light;
    if (gross == 0.0) return std::numeric_limits<double>::quiet_NaN();
    return s / gross;
}

SmoothingChoice SmoothingStepOfIndex(float x) {
    if (x > kLimits[0]) return {0, 0};
    if (x <= kLimits[4]) return {5, 40};
    for (int k = 1; k <= 4; ++k) {
        const double hi = kLimits[k - 1], lo = kLimits[k];
        if (x > kLimits[k]) {
            const int b = 10 * (k - 1);
            int r = static_cast<int>(RoundHalfEven(b + 9.0 * (1.0 - (x - lo) / (hi - lo))));
            return {k, std::max(r, b)};
        }
    }
    return {5, 40};
}

int16_t SolarSetOfStorage(float storage) {
    if (600000.0f / 2 > storage) return 1;
    if (2500000.0f / 2 < storage) return 3;
    return 2;
}

double MovingFactorLimit(double first, double last) {
    const double mid = (first + last) / 2;
    const double a = (last - mid) * (last - mid), b = (first - mid) * (first - mid);
    return std::min(a > 0 ? 1000.0 / a : HUGE_VAL, b > 0 ? 1000.0 / b : HUGE_VAL);
}

namespace {

// The range of the air and smoothed temperatures and their classes.
void ClassRange(RunState& r) {
    for (int dp = 1; dp <= 2; ++dp) {
        auto air = [&](int c) { return r.Kv_LevelHours(dp, 1, c); };
        auto smooth = [&](int c) { return r.Kv_ClimateClassHours(dp, c); };
        r.Kv_AirTempMin(dp) = SearchTemp(-100, 100, air);
        r.Kv_AirTempMax(dp) = SearchTemp(100, -100, air);
        r.Kv_SmoothTempMin(dp) = SearchTemp(-100, 100, smooth);
        r.Kv_SmoothTempMax(dp) = SearchTemp(100, -100, smooth);
    }
    r.Kv_AirTempMin(0) = std::min(r.Kv_AirTempMin(1), r.Kv_AirTempMin(2));
    r.Kv_AirTempMax(0) = std::max(r.Kv_AirTempMax(1), r.Kv_AirTempMax(2));
    r.Kv_SmoothTempMin(0) = std::min(r.Kv_SmoothTempMin(1), r.Kv_SmoothTempMin(2));
    r.Kv_SmoothTempMax(0) = std::max(r.Kv_SmoothTempMax(1), r.Kv_SmoothTempMax(2));
    r.Kv_AllTempMin(0) = std::min(r.Kv_AirTempMin(0), r.Kv_SmoothTempMin(0));
    r.Kv_AllTempMax(0) = std::max(r.Kv_AirTempMax(0), r.Kv_SmoothTempMax(0));
    r.Kl_AllClassMin(0) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_AllTempMin(0)));
    r.Kl_AllClassMax(0) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_AllTempMax(0)));
    for (int i = 0; i <= 2; ++i) {
        if (i > 0) {
            r.Kl_AllClassMin(i) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_AirTempMin(i)));
            r.Kl_AllClassMax(i) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_AirTempMax(i)));
        }
        r.Kl_AirClassMin(i) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_AirTempMin(i)));
        r.Kl_AirClassMax(i) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_AirTempMax(i)));
        r.Kl_FtempMin(i) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_SmoothTempMin(i)));
        r.Kl_FtempMax(i) = static_cast<int16_t>(ClassOfHalfDegree(r.Kv_SmoothTempMax(i)));
    }
    for (int dp = 1; dp <= 2; ++dp)
        for (int c = -100; c <= 100; ++c)
            r.Kv_ClassTemp(dp, c) = c < 20 ? r.Kv_AirTempMin(dp) : r.Kv_AirTempMax(dp);
}

// Hours and year factors.
void ClassHoursAndYearFactors(RunState& r, int& at) {
    const int lo = std::max(-100, r.Kl_AllClassMin(0) - 1), hi = std::min(100, r.Kl_AllClassMax(0) + 1);
    r.Kv_PartHours(0) = 0;
    r.Kv_AirPartHours(0) = 0;
    for (int dp = 1; dp <= 2; ++dp) {
        double h = 0, a = 0;
        for (int c = lo; c <= hi; ++c) {
            at = c;
            h += r.Kv_ClimateClassHours(dp, c);
            a += r.Kv_LevelHours(dp, 1, c);
        }
        r.Kv_PartHours(dp) = static_cast<float>(h);
        r.Kv_AirPartHours(dp) = static_cast<float>(a);
    }
    r.Kv_YearScale(1) = static_cast<float>(Divide(3650, r.Kv_PartHours(1)));
    r.Kv_YearScale(2) = static_cast<float>(Divide(5110, r.Kv_PartHours(2)));
    r.Kv_AirYearScale(1) = static_cast<float>(Divide(3650, r.Kv_AirPartHours(1)));
    r.Kv_AirYearScale(2) = static_cast<float>(Divide(5110, r.Kv_AirPartHours(2)));
}

// Shares, cumulative shares and the 20 % / 80 % temperatures.
void ClassShares(RunState& r, int& at) {
    for (int i = 0; i <= 2; ++i)
        for (int c = -100; c <= 100; ++c) {
            const float cum = c < 20 ? 0.0f : 100.0f;
            r.Kv_FikPartOfYear(i, c) = cum;
            r.Kv_AirCumShare(i, c) = cum;
            r.Kv_ClassShare(i, c) = 0;
            r.Kv_AirClassShare(i, c) = 0;
        }
    for (int i = 0; i <= 2; ++i) {
        r.Kv_Temp20(i) = r.Kv_Temp80(i) = r.Kv_AirTemp20(i) = r.Kv_AirTemp80(i) = -999.0f;
    }
    double C[3] = {0, 0, 0}, A[3] = {0, 0, 0};
    for (int c = r.Kl_AllClassMin(0); c <= r.Kl_AllClassMax(0); ++c) {
        at = c;
        r.Kv_ClimateClassHours(0, c) = r.Kv_ClimateClassHours(1, c) + r.Kv_ClimateClassHours(2, c);
        r.Kv_LevelHours(0, 1, c) = static_cast<int16_t>(r.Kv_LevelHours(1, 1, c) + r.Kv_LevelHours(2, 1, c));
        for (int i = 0; i <= 2; ++i) {
            const double share = i == 0 ? r.Kv_ClimateClassHours(0, c) / 87.6
                                        : Divide(r.Kv_ClimateClassHours(i, c), r.Kv_PartHours(i)) * 100;
            const double airShare = i == 0 ? r.Kv_LevelHours(0, 1, c) / 87.6
                                           : Divide(r.Kv_LevelHours(i, 1, c), r.Kv_AirPartHours(i)) * 100;
            const double prevC = c > -100 ? r.Kv_FikPartOfYear(i, c - 1) : 0.0;
            const double prevA = c > -100 ? r.Kv_AirCumShare(i, c - 1) : 0.0;
            r.Kv_ClassShare(i, c) = static_cast<float>(share);
            C[i] += r.Kv_ClassShare(i, c);
            r.Kv_FikPartOfYear(i, c) = static_cast<float>(C[i]);
            r.Kv_AirClassShare(i, c) = static_cast<float>(airShare);
            A[i] += r.Kv_AirClassShare(i, c);
            r.Kv_AirCumShare(i, c) = static_cast<float>(A[i]);
            Percentile(r.Kv_Temp20(i), r.Kv_FikPartOfYear(i, c), prevC, 20, c);
            Percentile(r.Kv_Temp80(i), r.Kv_FikPartOfYear(i, c), prevC, 80, c);
            Percentile(r.Kv_AirTemp20(i), r.Kv_AirCumShare(i, c), prevA, 20, c);
            Percentile(r.Kv_AirTemp80(i), r.Kv_AirCumShare(i, c), prevA, 80, c);
        }
    }
}

// The mean air temperature of each smoothed class: the air hours are
// handed out, coldest first, to the smoothed classes, coldest first,
// each taking as much of the air distribution as its own share.
void ClassMeanAirTemps(RunState& r, int& at) {
    for (int dp = 1; dp <= 2; ++dp) {
        double carry = 0, W = 0, acc = 0;
        int a = r.Kl_AllClassMin(0);
        for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) {
            at = c;
            while (acc < r.Kv_FikPartOfYear(dp, c) && a < 100 && carry < 100) {
                const double s = r.Kv_AirClassShare(dp, a);
                carry += s;
                acc += s;
                W += a * s;
                ++a;
            }
            const double own = r.Kv_ClassShare(dp, c);
            if (own > 0) {
                const double over = carry - own;
                W -= (a - 1) * over;
                r.Kv_ClassTemp(dp, c) = static_cast<float>(W / own / 2);
                carry = over;
                W = (a - 1) * over;
            } else if (c > -100) {
                r.Kv_ClassTemp(dp, c) = r.Kv_ClassTemp(dp, c - 1);
            }
        }
        r.Kv_ClassTemp(dp, r.Kl_FtempMax(0)) = r.Kl_AllClassMax(0) / 2.0f;
    }
}

}  // namespace

void ClimateClassStatistics(RunState& run, int* classAt) {
    auto& r = run;
    int own = 0;
    int& at = classAt ? *classAt : own;
    ClassRange(r);
    ClassHoursAndYearFactors(r, at);
    ClassShares(r, at);
    ClassMeanAirTemps(r, at);
}

namespace {

// The hours of a class over both day parts.
double ClassYearHours(RunState& r, int c) {
    return static_cast<double>(r.Kv_ClimateClassHours(1, c)) + r.Kv_ClimateClassHours(2, c);
}

// What the first pass read of each class's curves: a curve without a
// moving factor gives the second pass the same (the moving factors are
// all the passes differ in), so it is read once.
struct FirstRead {
    std::array<float, 10> value;  // direction d, kind k at bit and place 2 d + k - 1
    std::uint16_t known = 0;
};

// The two passes over the classes' solar curves that form the class
// means, and what the second pass takes from the first.
struct ClassSolarPasses {
    const ClimateState& climate;
    const BuildingInput& building;
    const EnvelopeState& envelope;
    RunState& r;
    RunContext& ctx;
    const int set, lo, hi;
    // Whether every curve of every class was read from the curves.
    bool allFromCurves = true;

    OmgivningClass omgivning = envelope.Omgivning;
    SolarRunInput in;
    std::array<FirstRead, 201> firstRead;
    // Whether the first pass read every curve of every class the second one
    // visits, and only those (no class's hours below 0 or not a number), and
    // the sums it made: a second pass in which no curve moves then makes the
    // same sums in the same order.
    bool everyClassRead = true;
    std::array<std::array<float, 5>, 2> firstSolar{};
    float firstHours = 0;
    // The class under work, for the failure's report.
    int* at = nullptr;

    ClassSolarPasses(const ClimateState& climate_, const BuildingInput& building_, const EnvelopeState& envelope_,
                     RunState& run, RunContext& ctx_, int set_, int lo_, int hi_)
        : climate(climate_), building(building_), envelope(envelope_), r(run), ctx(ctx_), set(set_), lo(lo_), hi(hi_) {
        in.Pl_SolarMoveRow = static_cast<int16_t>(set);
    }

    double H(int c) const { return ClassYearHours(r, c); }
    void Pass(SolarTables& tables, bool first);
    void Means();
    void TwoPasses(ClassSolarKeep& keep, std::optional<std::vector<unsigned char>>& read);
};

void ClassSolarPasses::Pass(SolarTables& tables, bool first) {
    SolarRadiation sol(tables, climate, building, omgivning, in, envelope.BuildingHorizon, ctx.ui(),
                       [&ctx = ctx](int n) { return ctx.Text(n); });
    // The curves are read once for the pass, not per class and direction.
    SolarCurveSet curves(sol);
    // The curves that give the second pass what they gave the first.
    unsigned fixedCurves = 0;
    for (int d = 0; d <= 4; ++d)
        for (int kind = 1; kind <= 2; ++kind)
            if (!curves.Moves(d, kind) && curves.Readable(d, kind)) fixedCurves |= 1u << (2 * d + kind - 1);
    for (int d = 0; d <= 4; ++d) r.Kv_ClassSolar(1, d) = r.Kv_ClassSolar(2, d) = 0;
    r.Kv_ClassHourSums(0) = 0;
    if (first) {
        r.Kv_ClassHourSums(1) = r.Kv_ClassHourSums(2) = 0;
        r.Kv_ClassTempSpan(1) = -999;
    } else if (fixedCurves == 0x3FFu && everyClassRead) {
        for (int d = 0; d <= 4; ++d) {
            const auto k = static_cast<std::size_t>(d);
            r.Kv_ClassSolar(1, d) = firstSolar[0][k];
            r.Kv_ClassSolar(2, d) = firstSolar[1][k];
        }
        r.Kv_ClassHourSums(0) = firstHours;
        return;
    }
    for (int c = lo; c <= hi; ++c) {
        if (at) *at = c;
        const double h = H(c);
        if (first && (h > 0) != (h != 0)) everyClassRead = false;
        if (first ? !(h > 0) : h == 0) continue;
        const float tc = c / 2.0f;
        FirstRead* read = c >= -100 && c <= 100 ? &firstRead[static_cast<std::size_t>(c + 100)] : nullptr;
        // The class's curves at once, but those the first pass gave.
        const unsigned known = !first && read ? read->known & fixedCurves : 0u;
        std::array<float, 10> values;
        if (curves.ClassCurves(tc, 0x3FFu & ~known, values)) {
            for (std::size_t k = 0; k < 10; ++k)
                if (known & (1u << k)) values[k] = read->value[k];
            if (first && read) {
                read->value = values;
                read->known = static_cast<std::uint16_t>(read->known | 0x3FFu);
            }
            for (int d = 0; d <= 4; ++d) {
                const auto k = static_cast<std::size_t>(2 * d);
                r.Kv_ClassSolar(1, d) = static_cast<float>(r.Kv_ClassSolar(1, d) + values[k] * h);
                r.Kv_ClassSolar(2, d) = static_cast<float>(r.Kv_ClassSolar(2, d) + values[k + 1] * h);
            }
        } else {
            allFromCurves = false;
            // Where any curve fails, each goes on its own, and the one
            // that fails says why.
            auto radiation = [&](int d, int kind) {
                const auto k = static_cast<std::size_t>(2 * d + kind - 1);
                const auto bit = static_cast<std::uint16_t>(1u << k);
                if (known & bit) return read->value[k];
                bool fromCurves = false;
                const float v = curves.At(d, kind, tc, fromCurves);
                if (first && read && fromCurves) {
                    read->value[k] = v;
                    read->known = static_cast<std::uint16_t>(read->known | bit);
                }
                return v;
            };
            for (int d = 0; d <= 4; ++d) {
                r.Kv_ClassSolar(1, d) = static_cast<float>(r.Kv_ClassSolar(1, d) + radiation(d, 1) * h);
                r.Kv_ClassSolar(2, d) = static_cast<float>(r.Kv_ClassSolar(2, d) + radiation(d, 2) * h);
            }
        }
        if (first && !(read && read->known == 0x3FFu)) everyClassRead = false;
        r.Kv_ClassHourSums(0) = static_cast<float>(r.Kv_ClassHourSums(0) + h);
        if (first) {
            r.Kv_ClassHourSums(1) = static_cast<float>(r.Kv_ClassHourSums(1) + h * tc);
            if (r.Kv_ClassTempSpan(1) < -990) r.Kv_ClassTempSpan(1) = tc;
            r.Kv_ClassTempSpan(2) = tc;
        }
    }
}

void ClassSolarPasses::Means() {
    for (int d = 0; d <= 4; ++d) {
        r.Kv_ClassSolar(1, d) = static_cast<float>(Divide(r.Kv_ClassSolar(1, d), r.Kv_ClassHourSums(0)));
        r.Kv_ClassSolar(2, d) = static_cast<float>(Divide(r.Kv_ClassSolar(2, d), r.Kv_ClassHourSums(0)));
        r.Kv_ClassSolar(0, d) = r.Kv_ClassSolar(1, d) + r.Kv_ClassSolar(2, d);
    }
    for (int p = 0; p <= 2; ++p) r.Kv_ClassSolar(p, 5) = r.Kv_ClassSolar(p, 0);
}

void ClassSolarPasses::TwoPasses(ClassSolarKeep& keep, std::optional<std::vector<unsigned char>>& read) {
    // The radiation is read from a working copy of the solar tables: the
    // first pass without the moving factors, the second with them (the
    // curves' last polynomial, all a pass writes there, is never read back).
    // A pass reads only the moving factors and those polynomials, so the
    // facade table (29 kB, the solar step's) is not copied: a one-cell
    // placeholder stands in for it.
    const SolarTables& solar = climate.solar;
    SolarTables work{.Kl_SolarLoadTable = solar.Kl_SolarLoadTable,
                     .Kv_SolarMoveFactor = solar.Kv_SolarMoveFactor,
                     .Kv_SolarLoadAtSite = solar.Kv_SolarLoadAtSite,
                     .Kv_SolarDayShare = solar.Kv_SolarDayShare,
                     .Kv_SolarLoadFactor = solar.Kv_SolarLoadFactor,
                     .Bv_WindowDirShare = solar.Bv_WindowDirShare,
                     .Kv_SolarFacade = {},
                     .Kv_SolarPolyLast = solar.Kv_SolarPolyLast};
    for (int s = 0; s <= 3; ++s)
        for (int d = 0; d <= 4; ++d) work.Kv_SolarMoveFactor(s, d) = 0;
    std::optional<std::string> movingFactorNotice;
    Pass(work, true);
    for (int d = 0; d <= 4; ++d) {
        const auto k = static_cast<std::size_t>(d);
        firstSolar[0][k] = r.Kv_ClassSolar(1, d);
        firstSolar[1][k] = r.Kv_ClassSolar(2, d);
    }
    firstHours = r.Kv_ClassHourSums(0);
    if (r.Kv_ClassHourSums(0) == 0) ctx.Notice("ClimateClasses.NoHours", ctx.TextOr(15707, "Inga timmar"), false, MessageIcon::None);
    const double first = r.Kv_ClassTempSpan(1), last = r.Kv_ClassTempSpan(2);
    const double mid = (first + last) / 2;
    r.Kv_ClassTempSpan(0) = static_cast<float>(mid);
    for (int d = 0; d <= 4; ++d) {
        const double F = climate.solar.Kv_SolarMoveFactor(set, d);
        if (F * (first - mid) * (first - mid) > 1000 || F * (last - mid) * (last - mid) > 1000) {
            movingFactorNotice = "To lagre value on MOVINGFACTOR! cant be greater than " +
                                 FormatPattern(MovingFactorLimit(first, last), "0.0");
            ctx.Notice("ClimateClasses.MovingFactor", *movingFactorNotice, false, MessageIcon::None);
            break;
        }
    }
    Means();
    in.SolarMoveTemp = r.Kv_ClassTempSpan(0);
    work.Kv_SolarMoveFactor = climate.solar.Kv_SolarMoveFactor;
    Pass(work, false);
    Means();
    // Kept where every curve of both passes was read from the curves and
    // the class hours gave a mean (a pass that reports or notices no hours
    // goes its own way again).
    if (read && allFromCurves && firstHours != 0) {
        for (int p = 0; p <= 2; ++p)
            for (int d = 0; d <= 5; ++d)
                keep.classSolar[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)] = r.Kv_ClassSolar(p, d);
        for (int k = 0; k <= 2; ++k) {
            keep.hourSums[static_cast<std::size_t>(k)] = r.Kv_ClassHourSums(k);
            keep.tempSpan[static_cast<std::size_t>(k)] = r.Kv_ClassTempSpan(k);
        }
        keep.movingFactorNotice = movingFactorNotice;
        keep.read = std::move(*read);
    }
}

// Month weights: the climate loader's, or from the month hours when the
// climate has them.
void MonthWeights(const ClimateState& climate, RunState& r, int lo, int hi) {
    auto H = [&](int c) { return ClassYearHours(r, c); };
    const auto& monthParts = climate.tables.Kv_MonthPartOfClass;
    if (monthParts.lower(0) <= 0 && monthParts.upper(0) >= 0 && monthParts.lower(1) == 0 && monthParts.upper(1) == 12 &&
        monthParts.lower(2) == -100 && monthParts.upper(2) == 101) {
        // The climate's first plane has the run table's rows, one after the other.
        std::copy_n(&monthParts(0, 0, -100), 13 * 202, &r.Kv_MonthShareRun(0, -100));
    } else {
        for (int m = 0; m <= 12; ++m)
            for (int c = -100; c <= 101; ++c) r.Kv_MonthShareRun(m, c) = monthParts(0, m, c);
    }
    if (climate.Kl_MonthTables == 1) {
        const auto& months = climate.tables.Kl_TempDistribution1;
        for (int c = lo; c <= hi; ++c) {
            const double year = months(0, c);
            r.Kv_MonthShareRun(0, c) = static_cast<float>(year);
            for (int m = 1; m <= 12; ++m)
                r.Kv_MonthShareRun(m, c) = year > 0 ? static_cast<float>(months(m, c) / year) : 0.0f;
        }
        double sums[13] = {};
        for (int c = lo; c <= hi; ++c) {
            if (!(r.Kv_MonthShareRun(0, c) > 0)) continue;
            sums[0] += H(c);
            for (int m = 1; m <= 12; ++m) sums[m] += H(c) * r.Kv_MonthShareRun(m, c);
        }
        r.Kv_MonthShareRun(0, 101) = static_cast<float>(sums[0]);
        for (int m = 1; m <= 12; ++m)
            r.Kv_MonthShareRun(m, 101) = static_cast<float>(Divide(sums[m], sums[0]) * 365);
        for (int c = lo; c <= hi; ++c)
            for (int m = 1; m <= 12; ++m)
                if (r.Kv_MonthShareRun(m, 101) > 0)
                    r.Kv_MonthShareRun(m, c) = static_cast<float>(r.Kv_MonthShareRun(m, c) / r.Kv_MonthShareRun(m, 101) *
                                                                  Global::DaysInMonth(static_cast<int16_t>(m)));
    }
}

}  // namespace

void ClimateClassSolarAndMonths(const ClimateState& climate, const BuildingInput& building,
                                const EnvelopeState& envelope, RunState& run, RunContext& ctx, int* classAt) {
    auto& r = run;
    r.Kl_SolarSet = SolarSetOfStorage(building.Lv_MaxStoreEffekt);
    const int set = r.Kl_SolarSet;
    const int lo = r.Kl_AllClassMin(0), hi = r.Kl_AllClassMax(0);

    for (int s = 0; s <= 3; ++s)
        for (int d = 0; d <= 4; ++d) r.Kv_SolarSetTable(1, s, d) = r.Kv_SolarSetTable(2, s, d) = 0;

    ClassSolarKeep& keep = r.Keeps.classSolar;
    std::optional<std::vector<unsigned char>> read = ClassSolarRead(climate, r, set, lo, hi);
    const bool kept = read && !keep.read.empty() && *read == keep.read;
    if (!kept) keep.read.clear();
    ClassSolarPasses passes(climate, building, envelope, r, ctx, set, lo, hi);
    passes.at = classAt;

    // Means that read the bits the last kept means of this run state read are those,
    // with their notice.
    if (kept) {
        for (int p = 0; p <= 2; ++p)
            for (int d = 0; d <= 5; ++d)
                r.Kv_ClassSolar(p, d) = keep.classSolar[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)];
        for (int k = 0; k <= 2; ++k) {
            r.Kv_ClassHourSums(k) = keep.hourSums[static_cast<std::size_t>(k)];
            r.Kv_ClassTempSpan(k) = keep.tempSpan[static_cast<std::size_t>(k)];
        }
        if (keep.movingFactorNotice)
            ctx.Notice("ClimateClasses.MovingFactor", *keep.movingFactorNotice, false, MessageIcon::None);
    } else {
        passes.TwoPasses(keep, read);
    }

    MonthWeights(climate, r, lo, hi);
}

void ClimateClassSetup(const ClimateState& climate, const BuildingInput& building, const EnvelopeState& envelope,
                       const VentilationState& ventilation, float averageYearTemp, RunState& run, RunContext& ctx) {
    const ClimateTables& tables = climate.tables;
    bool classStage = true;
    SmoothingChoice choice;
    double ratio = 0;
    int classAt = 0;  // the class the later stages work on
    try {
        // A stage that reads the bits the last kept one of this run state read
        // writes what that one wrote.
        ClassStageKeep& keep = run.Keeps.classStage;
        const double index = BuildingInertiaIndex(building);
        std::optional<std::vector<unsigned char>> read = ClassStageRead(climate, ventilation, run, index);
        const unsigned char* hours =
            read ? reinterpret_cast<const unsigned char*>(&tables.Kl_ClassHours(1, 0, -100)) : nullptr;
        const bool kept = read && ClassStageKept(keep, *read, hours, ClassHoursBytes(tables));
        if (kept) {
            // The hours come with the rest of the keep.
        } else if (SameBounds(tables.Kl_ClassHours, run.Kv_LevelHours)) {
            keep.read.clear();
            // Both day parts' rows lie one after the other in both tables.
            for (int c = -100; c <= 100; ++c) run.Kv_ClimateClassHours(1, c) = run.Kv_ClimateClassHours(2, c) = 0;
            std::copy_n(&tables.Kl_ClassHours(1, 0, -100), 2 * 13 * 201, &run.Kv_LevelHours(1, 0, -100));
        } else {
            keep.read.clear();
            for (int c = -100; c <= 100; ++c) {
                run.Kv_ClimateClassHours(1, c) = run.Kv_ClimateClassHours(2, c) = 0;
                for (int j = 0; j <= 12; ++j)
                    for (int dp = 1; dp <= 2; ++dp) run.Kv_LevelHours(dp, j, c) = tables.Kl_ClassHours(dp, j, c);
            }
        }
        const float x = CSng(index);
        if (std::isnan(x)) throw StageError{};
        choice = SmoothingStepOfIndex(x);
        // The building's inertia is the same in every run of an action (one
        // a user-day type): told once. The figure keeps its leading zero.
        if (choice.level == 0) {
            ctx.NoticeOncePerAction("ClimateClasses.Light",
                                    ctx.Text(1337) + FormatPattern(x, "0.0##") + ") \n" + ctx.Text(1338) + "\n" +
                                        ctx.Text(1339) + FormatPattern(kLimits[0], "0.0##"),
                                    MessageIcon::Question);
        } else if (choice.level == 1) {
            ctx.NoticeOncePerAction("ClimateClasses.Moderate",
                                    ctx.Text(1341) + FormatPattern(x, "0.0##") + ")\n" + ctx.Text(1342) + "\n" +
                                        ctx.Text(1343),
                                    MessageIcon::Information);
        }
        const bool steps = choice.level != 0 && choice.level != 5;
        if (kept) {
            ReturnClassStage(run, steps, keep.wrote);
            classStage = false;
        } else {
            bool noticed = false;
            if (!steps) {
                // Outside the steps: the level's own distribution.
                const int k = choice.level == 0 ? 1 : 5;
                for (int dp = 1; dp <= 2; ++dp)
                    for (int c = -100; c <= 100; ++c) run.Kv_ClimateClassHours(dp, c) = run.Kv_LevelHours(dp, k, c);
            } else {
                run.Kl_SmoothStep = static_cast<int16_t>(choice.step);
                for (int dp = 1; dp <= 2; ++dp) {
                    run.Pv_DayPart = static_cast<int16_t>(dp);
                    CompressLevel(tables, run, dp, choice.level, choice.step, ratio, ctx, noticed);
                }
            }
            if (climate.Kl_AverageYearOn == 1) AverageYearCorrection(run, averageYearTemp);
            if (ventilation.AirControlOption(1, 4) == 1)
                SiteCorrection(run,
                               static_cast<int>(std::floor(2.0 * ventilation.Bv_SpecialInairValueProject(1, 12))));

            classStage = false;
            ClimateClassStatistics(run, &classAt);
            if (read && !noticed) {
                KeepClassStage(run, steps, keep.wrote);
                keep.read = std::move(*read);
                keep.read.insert(keep.read.end(), hours, hours + ClassHoursBytes(tables));
            }
        }
        ClimateClassSolarAndMonths(climate, building, envelope, run, ctx, &classAt);
    } catch (const std::exception& e) {
        if (run.Pl_ClimateErrorShown) return;
        std::string text;
        if (classStage) {
            text = ctx.Text(1354) + e.what() + " in loop Pv_DayPart " + std::to_string(run.Pv_DayPart) +
                   " q0=" + std::to_string(10 * (choice.level - 1)) + " q1=" + std::to_string(choice.step) + " " +
                   FormatPattern(ratio, "0.000");
            ctx.Notice("ClimateClasses.Error", text, false, MessageIcon::Warning, ctx.Text(1349));
        } else {
            // Where the stages stood: the class, its mean air temperature and its day hours.
            const int c = std::clamp(classAt, -100, 100);
            text = ctx.Text(1357) + e.what() + "\n in loop Pv_DayPart " + std::to_string(run.Pv_DayPart) +
                   " MTempI = " + FormatPattern(run.Kv_ClassTemp(1, c), "0.0") + " FTempI = " + std::to_string(classAt) +
                   " " + FormatPattern(run.Kv_ClimateClassHours(1, c), "0.0");
            ctx.Notice("ClimateClasses.Error", text, false, MessageIcon::Warning, ctx.Text(1358));
        }
        run.Pl_ClimateErrorShown = true;
    }
}

}  // namespace kd7
