/*
 * Turns the results of two passes, one for each user-day type, into one week's, and scales the
 * months to part-year operation. VentParts puts five times the first pass's energies and balance
 * rows into side tables; VentPartsWeek adds twice the second pass's and divides by seven. The
 * first must therefore run before the second pass refills the year set, and both must walk the
 * same items, rows and classes. VentPartsCost instead accumulates year-set figures into running
 * sums. MonthResults rebuilds the year set from the months, and PartYearShare gives its scale to
 * the steps that fill in values later.
 */
#include "simulation/accumulation/WeekWeighting.h"

#include "platform/Numerics.h"

#include <array>

namespace kd7 {

namespace {

// The loss items of one set weighted into the week, in table rows:
// 0 infiltration OfriVent(b), 1 ventilation Vent(b), j + 2 Transmission(b, j),
// for the account b: 1 the heat they take out, 2 the heat they bring in.
// Both are weighted: the balance counts what the air and the envelope bring
// in, and a week whose types bring in different heat would otherwise keep
// the last type's.
template <typename F>
void ForEachWeekItem(ResultatClass& set, int b, F&& f) {
    // j starts at 1, so the envelope items take rows 3 to 26, and row 2 is passed by in storing
    // and weighting alike.
    for (int j = 1; j <= 24; ++j) f(*set.Transmission(b, j), j + 2);
    f(*set.Vent(b), 1);
    f(*set.OfriVent(b), 0);
}

float Single(double v) { return CSng(v); }

// The rows of the balance table that the week weighting averages: the parts,
// storage and imbalance, and the fan heat out and the heat aired out.
constexpr int kWeekBalanceRows[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                    12, 13, 14, 15, 16, 17, 18, 19, 23, 24, 25};

}  // namespace

// Month 0 of the side tables is the year set, which has no user-day index; months 1 to 12 come
// from the sets of `userDay`. Values are assigned, not added, so nothing has to be cleared
// beforehand.
void VentParts(ResultState& results, int userDay) {
    for (int p = 0; p <= 2; ++p) {
        for (int m = 0; m <= 12; ++m) {
            ResultatClass& set = m == 0 ? results.YearResultSet : results.MonthResultSets(userDay, m);
            ForEachWeekItem(set, 1, [&](FysikalClass& x, int row) {
                results.WeekLossParts(m, p, row) = Single(5.0 * x.Ene(p));
            });
            ForEachWeekItem(set, 2, [&](FysikalClass& x, int row) {
                results.WeekGainParts(m, p, row) = Single(5.0 * x.Ene(p));
            });
        }
        // The side table counts classes from 0, the balance table from -100, hence t + 100: class
        // -100 is stored at 0 and class 100 at 200.
        for (int t = -100; t <= 100; ++t)
            for (int k : kWeekBalanceRows)
                results.WeekBalanceByTemp(p, k, t + 100) = results.BalanceByDayTemp(p, k, t) * 5.0f;
        for (int t = -100; t <= 100; ++t) {
            results.WeekAdjoiningPartByClass(p, t) = results.AdjoiningPartByClass(p, t) * 5.0f;
            results.WeekIntakeByClass(p, t) = results.IntakeByClass(p, t) * 5.0f;
        }
    }
}

// Overwrites the type-2 values in place, so it may run only once for each VentParts: a second call
// would weight the week mean as if it were a weekend value.
void VentPartsWeek(ResultState& results, int userDay) {
    for (int p = 0; p <= 2; ++p) {
        for (int m = 0; m <= 12; ++m) {
            ResultatClass& set = m == 0 ? results.YearResultSet : results.MonthResultSets(userDay, m);
            ForEachWeekItem(set, 1, [&](FysikalClass& x, int row) {
                // With 10 on a workday and 3 on a weekend day, VentParts stored 50, and the mean
                // is (50 + 2 * 3) / 7 = 8.
                x.Ene(p, (double(results.WeekLossParts(m, p, row)) + 2.0 * x.Ene(p)) / 7.0);
            });
            ForEachWeekItem(set, 2, [&](FysikalClass& x, int row) {
                x.Ene(p, (double(results.WeekGainParts(m, p, row)) + 2.0 * x.Ene(p)) / 7.0);
            });
        }
        for (int t = -100; t <= 100; ++t)
            for (int k : kWeekBalanceRows) {
                float& v = results.BalanceByDayTemp(p, k, t);
                v = Single((2.0 * v + results.WeekBalanceByTemp(p, k, t + 100)) / 7.0);
            }
        for (int t = -100; t <= 100; ++t) {
            float& v = results.AdjoiningPartByClass(p, t);
            v = Single((2.0 * v + results.WeekAdjoiningPartByClass(p, t)) / 7.0);
            float& i = results.IntakeByClass(p, t);
            i = Single((2.0 * i + results.WeekIntakeByClass(p, t)) / 7.0);
        }
    }
}

// Adds to the sums, so they must start from zero and take each day type once; the two weights then
// make up a whole week. A power of 14 on workdays and 7 on the others ends as 10 + 2 = 12, a
// weighted mean and not a peak.
void VentPartsCost(ResultState& results, int dayType) {
    const float f = Single(dayType == 1 ? 5.0 / 7.0 : 2.0 / 7.0);
    ResultatClass& y = results.YearResultSet;
    // `cell` maps the quantity number to the sum it belongs to: 0 energy, 1 power, 2 energy cost.
    // The table's first index follows this order.
    auto add = [f](const FysikalClass& x, int p, auto&& cell) {
        cell(0) += double(x.Ene(p) * f);
        cell(1) += double(x.Eff(p) * f);
        cell(2) += double(x.KostEne(p) * f);
    };
    for (int j = 0; j <= 24; ++j)
        for (int k = 0; k <= 2; ++k)
            for (int p = 0; p <= 2; ++p)
                add(*y.Transmission(k, j), p,
                    [&](int q) -> double& { return results.WeekTransmissionSums(q, k, p, j); });
    for (int k = 0; k <= 2; ++k)
        for (int p = 0; p <= 2; ++p) {
            add(*y.Vent(k), p, [&](int q) -> double& { return results.WeekVentSums(q, k, p); });
            add(*y.OfriVent(k), p, [&](int q) -> double& { return results.WeekInfiltrationSums(q, k, p); });
        }
}

// Works on the month sets in place, so one call for each pass: another would scale the months
// again.
void MonthResults(ResultState& results, int userDay) {
    if (results.PartYearMode <= 0) return;
    ResultatClass& y = results.YearResultSet;
    y.SetNew();
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& ms = results.MonthResultSets(userDay, m);
        const double days = results.OperatingDays(m);
        auto add = [&](const ResultatClass::ItemRef& yi, const ResultatClass::ItemRef& mi) {
            yi->AddSimpMonth(*mi, days, m);
        };
// Pairs the item of the year set with the same item of the month set. An item that is missing from
// the list below stays in the year set as SetNew left it, so a new item must be listed here to
// reach the year.
#define KD7_MONTH_ITEM(name) add(y.name(), ms.name());
        KD7_MONTH_ITEM(AuxPart) KD7_MONTH_ITEM(BuildingCool) KD7_MONTH_ITEM(BuildingHeat) KD7_MONTH_ITEM(CoolBatt)
        KD7_MONTH_ITEM(CoolCh) KD7_MONTH_ITEM(CoolHX) KD7_MONTH_ITEM(CoolMach) KD7_MONTH_ITEM(CoolMachDi)
        KD7_MONTH_ITEM(CoolMachEl) KD7_MONTH_ITEM(CoolMachWater) KD7_MONTH_ITEM(CoolMachWaterDi)
        KD7_MONTH_ITEM(CoolMachWaterEl) KD7_MONTH_ITEM(CoolMachWaterFree) KD7_MONTH_ITEM(CoolNeed)
        KD7_MONTH_ITEM(CoolTotal) KD7_MONTH_ITEM(ElTotal) KD7_MONTH_ITEM(ExtraEl) KD7_MONTH_ITEM(FanPart)
        KD7_MONTH_ITEM(FanHeatOut) KD7_MONTH_ITEM(HeatAiredOut) KD7_MONTH_ITEM(HeatStoredDayNight) KD7_MONTH_ITEM(HeatStoredMass)
        KD7_MONTH_ITEM(HeatToAdjoiningPart)
        KD7_MONTH_ITEM(HeatStoreCarried) KD7_MONTH_ITEM(HeatToIntake)
        KD7_MONTH_ITEM(HeatBatt) KD7_MONTH_ITEM(HeatHX) KD7_MONTH_ITEM(HeatRad) KD7_MONTH_ITEM(HotWater)
        KD7_MONTH_ITEM(LightPart) KD7_MONTH_ITEM(PersonPart) KD7_MONTH_ITEM(SecHeat) KD7_MONTH_ITEM(SolarPart)
        KD7_MONTH_ITEM(TotalHeat)
#undef KD7_MONTH_ITEM
        for (int i = 0; i <= 5; ++i) {
            add(y.Vent(i), ms.Vent(i));
            for (int j = 0; j <= 2; ++j) {
                add(y.Exch(i, j), ms.Exch(i, j));
                add(y.user(i, j), ms.user(i, j));
            }
        }
        for (int i = 0; i <= 2; ++i) {
            add(y.OfriVent(i), ms.OfriVent(i));
            for (int j = 0; j <= 24; ++j) add(y.Transmission(i, j), ms.Transmission(i, j));
        }
    }
}

// 15 days of operation in a month of 30 give 0.5.
double PartYearShare(const ResultState& results, int m) {
    if (results.PartYearMode <= 0) return 1.0;
    const double days = results.OperatingDays(m);
    return days > 0 ? days / FysikalClass::DaysOfMonth(m) : 0.0;
}

// With a = 7 and b = 14, selector 0 gives (35 + 28) / 7 = 9 and selector 4 gives 21. The selector
// is compared exactly, so one between the listed values ends in the last branch: 5 gives -1005.
float CombineDayTypeValues(double a, double b, double selector) {
    const double s = selector;
    double v;
    if (s == 0)
        v = (a * 5 + b * 2) / 7;
    else if (s == 1)
        v = -9999;
    else if (s == -1 || s == 2)
        v = a;
    else if (s == 3)
        v = b;
    else if (s == 4)
        v = a + b;
    else
        v = -1000 - s;
    return CSng(v);
}

}  // namespace kd7
