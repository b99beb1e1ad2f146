#include "simulation/yearloop/GainParts.h"

#include "base/Interpolation.h"
#include "model/loads/LoadState.h"
#include "platform/Numerics.h"
#include "simulation/accumulation/PartAccumulation.h"
#include "simulation/project/RunContext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

namespace kd7 {

namespace {

constexpr double kDayHours = 3650.0;    // 365 × 10 h
constexpr double kNightHours = 5110.0;  // 365 × 14 h
constexpr double kNightOverDay = 1.4;   // 14 h / 10 h

int Lowest(const RunState& run) { return run.Kl_FtempMin(0); }
int Highest(const RunState& run) { return run.Kl_FtempMax(0); }

// Monthly operating time of column c in month m; month 0 is the run's
// 12-month mean (the input keeps the sum there).
double MonthOperation(const LoadState& loads, const RunState& run, int c, int m) {
    return m == 0 ? run.Lv_MonthFractionMean(c) : loads.Lv_MonthFraction(c, m);
}

bool BuildingAlwaysOperated(const LoadState& loads, const RunState& run) {
    return CSng(MonthOperation(loads, run, 0, 0)) >= 0.9999f;
}

// Winter value in the coldest 20 % of the day part's hours, summer value
// from 70 % on, linear between.
double Seasonal(const RunState& run, int p, int t, double winter, double summer) {
    return Interpolate<double>(run.Kv_FikPartOfYear(p, t), 20.0, 70.0, winter, summer);
}

// The person and solar items are named by the code itself, so no unknown
// name can reach the month sets' lookup.
class FixedNames final : public ResultNotices {
public:
    void Notice(std::string_view) override {}
};

// Month weight of column c for class t: the month shares weighted by the
// column's operating time (and the whole building's, when it is not in
// operation all year).
double MonthWeight(const LoadState& loads, const RunState& run, int c, int t) {
    const bool partBuilding = !BuildingAlwaysOperated(loads, run);
    double w = 0.0;
    for (int m = 1; m <= 12; ++m) {
        const double share = run.Kv_MonthShareRun(m, t);
        w += partBuilding ? loads.Lv_MonthFraction(c, m) * MonthOperation(loads, run, 0, m) * share
                          : share * loads.Lv_MonthFraction(c, m);
    }
    return w;
}

void RaiseTo(float& peak, double v) {
    if (v > peak) peak = CSng(v);
}

// The person and solar items of the month sets of the user-day type and
// the months with a share of a class: without monthly operating times each
// such month takes a part's power over the class hours × its share, in
// month order, as the year loop's month accumulator adds it. (The
// accumulator's tables of every item of the sets are not needed for two.)
class PersonSolarMonths {
public:
    PersonSolarMonths(ResultState& results, int u, int personSlot, int solarSlot) {
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& set = results.MonthResultSets(u, m);
            person_[static_cast<std::size_t>(m)] = set.UnitAt(personSlot);
            solar_[static_cast<std::size_t>(m)] = set.UnitAt(solarSlot);
        }
    }
    // The months of class t (its shares are set before the gains and not changed by them).
    void OfClass(const RunState& run, int t) {
        count_ = 0;
        for (int m = 1; m <= 12; ++m) {
            const double share = run.Kv_MonthShareRun(m, t);
            if (!(share > 0)) continue;
            month_[static_cast<std::size_t>(count_)] = static_cast<std::size_t>(m);
            share_[static_cast<std::size_t>(count_)] = share;
            ++count_;
        }
    }
    // A single-precision power of day part p (1, 2) to the person or the
    // solar item: its maximum with a stored power needs no range check, the
    // sum is checked.
    void AddSingle(bool solar, float power, double hours, int p) {
        const auto& items = solar ? solar_ : person_;
        const double v = power;
        for (int k = 0; k < count_; ++k)
            if (FysikalClass* q = items[month_[static_cast<std::size_t>(k)]])
                q->AddSimpXChecked(v, hours * share_[static_cast<std::size_t>(k)], p);
    }
    // A double power of day part p (1, 2) to the solar item: checked beyond
    // the single range.
    void AddSolar(double power, double hours, int p) {
        const bool fits = FysikalClass::FitsSingle(power);
        for (int k = 0; k < count_; ++k)
            if (FysikalClass* q = solar_[month_[static_cast<std::size_t>(k)]]) {
                const double h = hours * share_[static_cast<std::size_t>(k)];
                if (fits) q->AddSimpXChecked(power, h, p);
                else q->AddSimpX(power, h, p);
            }
    }

private:
    std::array<FysikalClass*, 13> person_{};
    std::array<FysikalClass*, 13> solar_{};
    int count_ = 0;
    std::array<std::size_t, 12> month_{};
    std::array<double, 12> share_{};
};

// ClassSolarGain, inline where the gains of every class are found.
[[gnu::always_inline]] inline float SolarGainOfClass(const RunState& run, int p, int t) {
    const int u = run.USERDAY_I;
    const float x = CSng(2.0 * run.Kv_ClassTemp(p, t));
    const int n = static_cast<int>(std::floor(x));
    const int m = std::min(n + 1, 100);
    const double a = run.Lv_GainPerArea(u, 4, p, n);
    const double b = run.Lv_GainPerArea(u, 4, p, m);
    return CSng(a * ((n + 1) - double(x)) + b * (double(x) - n));
}

void ScaleMonthParts(ResultState& results, int u, double fd, double fn) {
    for (int m = 1; m <= 12; ++m)
        for (const auto& item : {results.MonthResultSets(u, m).SolarPart(), results.MonthResultSets(u, m).PersonPart()}) {
            item->Ene(1, item->Ene(1) * fd);
            item->Ene(2, item->Ene(2) * fn);
            item->Ene(0, double(item->Ene(1)) + item->Ene(2));
        }
}

}  // namespace

float ClassSolarGain(const RunState& run, int p, int t) { return SolarGainOfClass(run, p, t); }

void ExchangeParts(const RunState& run, ResultatClass& yearSet) {
    const double k = run.StorageKeepShare;
    const double s = run.StorageShiftShare;
    auto exchange = [k, s](double a, double b, double& day, double& night) {
        if ((a > 0 && b > 0) || (a < 0 && b < 0)) {
            if (std::fabs(a) > std::fabs(b)) {
                day = b + (a - b) * k;
                night = b + (a - b) * s / kNightOverDay;
            } else {
                day = a + (b - a) * s * kNightOverDay;
                night = a + (b - a) * k;
            }
        } else {
            day = a * k + b * s * kNightOverDay;
            night = b * k + a * s / kNightOverDay;
        }
    };
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) {
            const FysikalClass& user = *yearSet.user(i, j);
            FysikalClass& exch = *yearSet.Exch(i, j);
            double day = 0, night = 0;
            exchange(user.Eff(1), user.Eff(2), day, night);
            exch.Eff(1, day);
            exch.Eff(2, night);
            exchange(user.Ene(1), user.Ene(2), day, night);
            exch.Ene(1, day);
            exch.Ene(2, night);
        }
}
namespace {

// Clearing of the person and solar parts.
void ClearPersonSolarParts(ResultState& results, int u) {
    auto& totals = results.PersonSolarTotals;
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& ms = results.MonthResultSets(u, m);
        for (int p = 1; p <= 2; ++p) {
            ms.SolarPart()->Ene(p, 0);
            ms.PersonPart()->Ene(p, 0);
        }
    }
    for (int p = 1; p <= 2; ++p) {
        for (int c : {4, 5, 8, 9}) totals(u, c, p) = 0.0f;
        results.ClassHoursByTypeSum(p) = 0.0f;
    }
}

// Monthly user-part energies.
template <typename Gain>
void MonthlyUserPartEnergies(const LoadState& loads, RunState& run, ResultState& results, int lo, int hi,
                             const Gain& seasonalGain) {
    auto& e = results.UserPartMonthEnergy;
    const bool partBuilding = !BuildingAlwaysOperated(loads, run);
    for (int i = 1; i <= 3; ++i) {
        for (int p = 1; p <= 2; ++p) {
            e(p, i, 0) = 0.0f;
            for (int m = 1; m <= 12; ++m) {
                double sum = 0.0;
                for (int t = lo; t <= hi; ++t) {
                    const double share = run.Kv_MonthShareRun(m, t);
                    if (!(share > 0)) continue;
                    const double hours = partBuilding
                                             ? double(run.Kv_ClimateClassHours(p, t)) * MonthOperation(loads, run, 0, m)
                                             : double(run.Kv_ClassHours(p, t));
                    sum += seasonalGain(i, p, t) * share * hours;
                }
                e(p, i, m) = CSng(sum);
                e(p, i, 0) = CSng(double(e(p, i, 0)) + e(p, i, m));
            }
        }
        e(0, i, 0) = CSng(double(e(1, i, 0)) + e(2, i, 0));
    }
    for (int p = 1; p <= 2; ++p) {
        e(p, 11, 0) = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            double sum = 0.0;
            for (int t = lo; t <= hi; ++t) sum += run.Lv_HotWaterHeatToHouse(p, m, t);
            e(p, 11, m) = CSng(sum);
            e(p, 11, 0) = CSng(double(e(p, 11, 0)) + e(p, 11, m));
        }
    }
    e(0, 11, 0) = CSng(double(e(1, 11, 0)) + e(2, 11, 0));
}

// The gains of the class and day part: per m² by kind, and in all (kind 0).
template <typename Gain, typename Solar>
void ClassGains(const GainInputs& in, const LoadState& loads, RunState& run, int u, int p, int t, bool monthly,
                const Gain& seasonalGain, Solar& classSolar) {
    double total = 0.0;
    for (int i = 1; i <= 3; ++i) {
        const double v = seasonalGain(i, p, t);
        const float g = CSng(monthly ? v * MonthWeight(loads, run, i, t) : v);
        run.Lv_GainPerArea(u, i, p, t) = g;
        total += g;
    }
    total += run.Lv_HotWaterHeatToHouse(p, 0, t);
    if (in.solarLoadOn) {
        const double g = std::max(double(classSolar(p)), 0.0);
        total += monthly ? g * MonthWeight(loads, run, 4, t) : g;
    } else {
        run.Lv_GainPerArea(u, 4, p, t) = 0.0f;
    }
    run.Lv_GainPerArea(u, 0, p, t) = CSng(total);
    run.Pv_ExportTable(t, p) = run.Kv_ClassTemp(p, t);
    run.Pv_ExportTable(t, p + 4) = run.Lv_GainPerArea(u, 0, p, t);
    if (in.studyFactorMode == 1)
        run.Lv_GainPerArea(u, 0, p, t) = CSng(double(run.Lv_GainPerArea(u, 0, p, t)) * in.studyFactor);
}

// Scaling of the month parts to a full year.
void ScaleToFullYear(const LoadState& loads, RunState& run, ResultState& results, int u) {
    auto& totals = results.PersonSolarTotals;
    double fd = 1.0, fn = 1.0;
    if (loads.Ll_MonthFlags(1) <= 0 || BuildingAlwaysOperated(loads, run)) {
        if (results.ClassHoursByTypeSum(1) > 0) fd = kDayHours / results.ClassHoursByTypeSum(1);
        if (results.ClassHoursByTypeSum(2) > 0) fn = kNightHours / results.ClassHoursByTypeSum(2);
    }
    ScaleMonthParts(results, u, fd, fn);
    for (int c : {4, 8}) {
        totals(u, c, 1) = CSng(totals(u, c, 1) * fd);
        totals(u, c, 2) = CSng(totals(u, c, 2) * fn);
    }
}

// Captions of the export columns 1, 2, 5 and 6.
void ExportCaptions(const RunContext& ctx, RunState& run) {
    run.Ps_ExportLabel(1) = run.Ps_ExportLabel(2) = ctx.Text(1176);
    run.Ps_ExportLabel(5) = ctx.Text(1177);
    run.Ps_ExportLabel(6) = ctx.Text(1178);
}

}  // namespace

void InternalGains(const GainInputs& in, GainPresentation presentation, const RunContext& ctx, RunState& run,
                   ResultState& results) {
    const LoadState& loads = in.loads;
    const int u = run.USERDAY_I;
    const int lo = Lowest(run), hi = Highest(run);
    ResultatClass& year = results.YearResultSet;
    auto& totals = results.PersonSolarTotals;

    ClearPersonSolarParts(results, u);

    // The exchanged user parts, found once; their values are read where used.
    const FysikalClass* exch[4][3] = {};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 2; ++j) exch[i][j] = year.Exch(i, j).get();
    // The persons before the exchange, summer (1) and winter (2).
    const FysikalClass* personsBefore[3] = {nullptr, year.user(2, 1).get(), year.user(2, 2).get()};
    auto seasonalGain = [&](int i, int p, int t) {
        return Seasonal(run, p, t, exch[i][2]->Ene(p), exch[i][1]->Ene(p));
    };

    if (loads.Ll_MonthFlags(1) == 1) MonthlyUserPartEnergies(loads, run, results, lo, hi, seasonalGain);

    const bool monthly = loads.Ll_MonthFlags(1) > 0;
    const double s = run.StorageShiftShare;
    // The month sets' items by slot: per class and day part, no name to look up.
    constexpr int kPersonPartSlot = static_cast<int>(ResultatClass::Slot::PersonPart);
    constexpr int kSolarPartSlot = static_cast<int>(ResultatClass::Slot::SolarPart);
    // With monthly operating times the accumulator weights the months;
    // without, the two items' months take the plain additions. (On the
    // heap: an empty optional of it would be cleared whole on every call.)
    FixedNames names;
    std::unique_ptr<MonthPartAccumulator> weighted;
    if (monthly) weighted = std::make_unique<MonthPartAccumulator>(results, run, loads, in.tables, names);
    PersonSolarMonths plain(results, u, kPersonPartSlot, kSolarPartSlot);
    auto addSingle = [&](int slot, float power, double hours, int t, int p) {
        if (weighted) weighted->AddSingleToSlot(slot, power, hours, t, p);
        else plain.AddSingle(slot == kSolarPartSlot, power, hours, p);
    };
    auto addSolar = [&](double power, double hours, int t, int p) {
        if (weighted) weighted->AddToSlot(kSolarPartSlot, power, hours, t, p);
        else plain.AddSolar(power, hours, p);
    };
    // The set-up writes the export rows of these classes.
    run.ExportRowsWritten.Take(lo, hi);
    for (int t = lo; t <= hi; ++t) {
        if (!weighted) plain.OfClass(run, t);
        // With the solar load on, the loop leaves the solar table as it is:
        // the solar gain of the class and day part is found once, where it
        // is first used. Off, the loop clears the table as it goes.
        std::array<std::optional<float>, 3> solarOfClass;
        auto classSolar = [&](int p) {
            if (!in.solarLoadOn) return SolarGainOfClass(run, p, t);
            auto& g = solarOfClass[static_cast<std::size_t>(p)];
            if (!g) g = SolarGainOfClass(run, p, t);
            return *g;
        };
        for (int p = 1; p <= 2; ++p) {
            ClassGains(in, loads, run, u, p, t, monthly, seasonalGain, classSolar);

            // The person and solar parts of the class.
            const double h = run.Kv_ClassHours(p, t);
            const double persons = run.Lv_GainPerArea(u, 2, p, t);
            if (presentation == GainPresentation::StoredHeat) {
                RaiseTo(totals(u, 5, p), persons);
                addSingle(kPersonPartSlot, static_cast<float>(persons), h, t, p);
                totals(u, 4, p) = CSng(totals(u, 4, p) + persons * h);
                const double solar = std::max(double(classSolar(p)), 0.0);
                RaiseTo(totals(u, 9, p), solar);
                addSingle(kSolarPartSlot, static_cast<float>(solar), h, t, p);
                totals(u, 8, p) = CSng(totals(u, 8, p) + solar * h);
            } else {
                // The persons' power before the exchange for the totals; the
                // month sets take the exchanged gain.
                const double before = Seasonal(run, p, t, personsBefore[2]->Eff(p), personsBefore[1]->Eff(p));
                RaiseTo(totals(u, 5, p), before);
                addSingle(kPersonPartSlot, static_cast<float>(persons), h, t, p);
                totals(u, 4, p) = CSng(totals(u, 4, p) + before * h);
                if (p == 1) {
                    const double sd = std::max(double(classSolar(1)), 0.0);
                    const double sn = std::max(double(classSolar(2)), 0.0);
                    const double d = sd - sn;
                    const double dayValue = sd + s * d;
                    const double nightValue = sn - s * d / kNightOverDay;
                    const double hd = run.Kv_ClassHours(1, t), hn = run.Kv_ClassHours(2, t);
                    RaiseTo(totals(u, 9, 1), dayValue);
                    addSolar(dayValue, hd, t, 1);
                    totals(u, 8, 1) = CSng(totals(u, 8, 1) + dayValue * hd);
                    RaiseTo(totals(u, 9, 2), nightValue);
                    addSolar(nightValue, hn, t, 2);
                    totals(u, 8, 2) = CSng(totals(u, 8, 2) + nightValue * hn);
                }
            }
            results.ClassHoursByTypeSum(p) = CSng(double(results.ClassHoursByTypeSum(p)) + h);
        }
    }

    ScaleToFullYear(loads, run, results, u);
    ExportCaptions(ctx, run);
}

bool InternalGainsHourRuns(const GainInputs& in, const RunState& run) {
    // Both limits and the class in °C (a class index counts half degrees).
    const double highest = Highest(run) / 2.0;
    return !(in.freeSolarLimit >= highest && in.freePersonLimit >= highest);
}

bool FreeHeatBooked(const GainInputs& in, const RunState& run, FreeHeatKind kind, int p, int t) {
    if (!InternalGainsHourRuns(in, run)) return true;
    const float limit = kind == FreeHeatKind::Solar ? in.freeSolarLimit : in.freePersonLimit;
    return run.Kv_ClassTemp(p, t) <= limit;
}

void InternalGainsHour(const GainInputs& in, const RunState& run, ResultState& results) {
    const int u = run.USERDAY_I;
    const int lo = Lowest(run), hi = Highest(run);
    auto& totals = results.PersonSolarTotals;
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& ms = results.MonthResultSets(u, m);
        for (int p : {1, 2, 0}) {
            ms.SolarPart()->Ene(p, 0);
            ms.PersonPart()->Ene(p, 0);
        }
    }
    // One free-heat part: `power` of a class and day part counts where the
    // class's outdoor temperature is at or below `limit`.
    FixedNames names;
    MonthPartAccumulator months(results, run, in.loads, in.tables, names);
    // The heat of the warmer classes, which the building receives all the
    // same, is kept for the balance's check.
    double notBooked = 0.0, notBookedPart[3] = {0.0, 0.0, 0.0};
    auto freePart = [&](int energyCol, int peakCol, FreeHeatKind kind, std::string_view item, auto&& power) {
        for (int p = 1; p <= 2; ++p) totals(u, energyCol, p) = totals(u, peakCol, p) = 0.0f;
        for (int t = lo; t <= hi; ++t)
            for (int p = 1; p <= 2; ++p) {
                if (!FreeHeatBooked(in, run, kind, p, t)) {
                    const double perHour = power(p, t) * run.Kv_YearScale(p);
                    const double heat = perHour * run.Kv_ClassHours(p, t);
                    notBooked += heat;
                    notBookedPart[p] += heat;
                    results.FreeHeatNotBookedClassPass(u, kind == FreeHeatKind::Solar ? 1 : 2, p, t) = CSng(perHour);
                    continue;
                }
                const double v = power(p, t);
                const double h = run.Kv_ClassHours(p, t);
                RaiseTo(totals(u, peakCol, p), v);
                totals(u, energyCol, p) = CSng(totals(u, energyCol, p) + v * h);
                months.AddToPart(item, v, h, t, p);
            }
        for (int p = 1; p <= 2; ++p)
            totals(u, energyCol, p) = CSng(double(totals(u, energyCol, p)) * run.Kv_YearScale(p));
    };
    auto solar = [&](int p, int t) { return std::max(double(ClassSolarGain(run, p, t)), 0.0); };
    auto persons = [&](int p, int t) { return double(run.Lv_GainPerArea(u, 2, p, t)); };
    // The heat left out, month by month: booked into the month sets' own
    // items by the same month shares as the booked heat, read, and the
    // items put back as they were, so that each month's share of a class
    // follows one rule for what is booked and what is not.
    {
        std::array<FysikalClass, 13> keptSolar, keptPersons;
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& ms = results.MonthResultSets(u, m);
            keptSolar[static_cast<std::size_t>(m)] = *ms.SolarPart();
            keptPersons[static_cast<std::size_t>(m)] = *ms.PersonPart();
        }
        auto leftOut = [&](FreeHeatKind kind, std::string_view item, auto&& power) {
            for (int t = lo; t <= hi; ++t)
                for (int p = 1; p <= 2; ++p)
                    if (!FreeHeatBooked(in, run, kind, p, t)) months.AddToPart(item, power(p, t), run.Kv_ClassHours(p, t), t, p);
        };
        leftOut(FreeHeatKind::Solar, "SolarPart", solar);
        leftOut(FreeHeatKind::Persons, "PersonPart", persons);
        ScaleMonthParts(results, u, run.Kv_YearScale(1), run.Kv_YearScale(2));
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& ms = results.MonthResultSets(u, m);
            results.FreeHeatNotBookedMonthPass(u, m) = CSng(double(ms.SolarPart()->Ene(0)) + ms.PersonPart()->Ene(0));
            *ms.SolarPart() = keptSolar[static_cast<std::size_t>(m)];
            *ms.PersonPart() = keptPersons[static_cast<std::size_t>(m)];
        }
    }
    freePart(8, 9, FreeHeatKind::Solar, "SolarPart", solar);
    freePart(4, 5, FreeHeatKind::Persons, "PersonPart", persons);
    ScaleMonthParts(results, u, run.Kv_YearScale(1), run.Kv_YearScale(2));
    results.FreeHeatNotBookedPass(u) = CSng(notBooked);
    for (int p = 1; p <= 2; ++p) results.FreeHeatNotBookedPassPart(u, p) = CSng(notBookedPart[p]);
}

void PersonSolarParts(const GainInputs& in, const RunState& run, ResultState& results) {
    const int u = run.USERDAY_I;
    const auto& totals = results.PersonSolarTotals;
    auto setPart = [&](FysikalClass& item, int energyCol, int peakCol) {
        item.Ene(1, totals(u, energyCol, 1));
        item.Ene(2, totals(u, energyCol, 2));
        item.Ene(0, double(item.Ene(1)) + item.Ene(2));
        const float peak = totals(u, peakCol, 1);
        for (int p = 0; p <= 2; ++p) {
            item.Eff(p, peak);
            item.MaxEff(p, peak);
        }
    };
    // The limit in °C against the highest class's temperature.
    if (in.freePersonLimit < Highest(run) / 2.0) setPart(*results.YearResultSet.PersonPart(), 4, 5);
    setPart(*results.YearResultSet.SolarPart(), 8, 9);
}

void UserPartsFromLoads(const GainInputs& in, const RunState& run, ResultState& results) {
    const int u = run.USERDAY_I;
    const int lo = Lowest(run), hi = Highest(run);
    const LoadState& loads = in.loads;
    const ResultatClass& year = results.YearResultSet;
    for (int p = 1; p <= 2; ++p)
        for (int t = lo; t <= hi; ++t) results.UserElectricityByClass(u, p, t) = 0.0f;
    for (int p = 1; p <= 2; ++p) {
        const double hours = p == 1 ? kDayHours : kNightHours;
        double extra = 0.0;
        for (int k = 0; k < loads.Bv_Antal_ExtraEl; ++k) {
            const ExtraElRecord& x = loads.Bv_ExtraEl(k);
            extra += double(x.Effekt) * 1000.0 * x.Drifttid / in.floorArea / hours;
        }
        const double summer = double(year.user(3, 1)->Ene(p)) + year.user(1, 1)->Ene(p) + extra;
        const double winter = double(year.user(3, 2)->Ene(p)) + year.user(1, 2)->Ene(p) + extra;
        for (int t = lo; t <= hi; ++t) {
            const double v = Seasonal(run, p, t, winter, summer);
            float& cell = results.UserElectricityByClass(u, p, t);
            cell = CSng(cell + v * run.Kv_ClimateClassHours(p, t));
        }
    }
}

float SolarCellUseHour(const RunState& run, const ResultState& results, double production, int d, int t,
                       double unitDemand, bool wantUsed, float& used) {
    const int u = run.USERDAY_I;
    double share;
    if (results.HourSolarLoaded != 0) {
        share = results.HourSolarShare(d, t) * production;
    } else {
        double g1 = ClassSolarGain(run, 1, t), g2 = ClassSolarGain(run, 2, t);
        // Without solar gain through windows the cells' own weights of the
        // two day parts (10/24 and 2/24 of the day's mean) split it: a
        // building without windows still has sun on its panels.
        if (g1 + g2 == 0) g1 = 10, g2 = 2;
        share = CSng(production * (d == 1 ? g1 : g2) / (g1 + g2));
    }
    const ResultatClass& year = results.YearResultSet;
    // The cooling machines' class tables hold their electric power (W/m²):
    // over the class's hours of the day part, as the rest of the demand.
    const double machines = (double(year.CoolMachEl()->Energy(d, t)) + year.CoolMachWaterEl()->Energy(d, t)) *
                            run.Kv_ClimateClassHours(d, t);
    // The fans use electricity as the users do (W/m² of the class).
    const double fans = double(run.Bv_FanElPowerByClass(u, d, t)) * run.Kv_ClimateClassHours(d, t);
    const double demand = double(results.UserElectricityByClass(u, d, t)) + machines + fans + unitDemand;
    // Electricity that may be exported or stored counts without a user.
    if (demand <= 1e-10) {
        if (wantUsed) return 0.0f;
        used = 0.0f;
        return CSng(share);
    }
    used = CSng(share / demand > 1 ? demand : share);
    return wantUsed ? used : CSng(share);
}

}  // namespace kd7
