/*
 * Completes the year results once both user-day passes are done, on the year set and month sets
 * that ResultState holds. CollectResultsDetail keeps or restores the year items, then forms design
 * powers, extra electricity, hot water and the heat, cooling and electricity totals in that order,
 * as later steps use earlier ones. YearTotals fills the year column (month 0) and the month
 * totals, taking its hot water from HotWaterResults; MonthTableTotals forms the month totals
 * afresh once the months are complete. TransmissionTotals and SetPrimaryEnergyResults each work on
 * the year set alone.
 */
#include "simulation/accumulation/YearResultDetail.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "results/ResultNotices.h"
#include "platform/Numerics.h"
#include "simulation/accumulation/PartValues.h"
#include "simulation/accumulation/ResultCollectionRules.h"
#include "simulation/accumulation/WeekWeighting.h"

#include <array>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

namespace kd7 {

namespace {

// The day parts count from 1 (day) and 2 (night), the locked table's rows from 0.
float Locked(const DesignPowerRecord::PeriodUnit& table, int d) { return table(d - 1, 0); }

// The items the detail collection reads and writes; a later call starts from
// their values as the run left them.
#define KD7_DETAIL_ITEMS(X)                                                                                   \
    X(BuildingHeat) X(SecHeat) X(HeatBatt) X(HeatHX) X(HeatRad) X(CoolBatt) X(CoolMachEl) X(CoolMachWater) \
    X(CoolMachWaterEl) X(ExtraEl) X(HotWater) X(TotalHeat) X(BuildingCool) X(CoolMach) X(CoolNeed)        \
    X(CoolHX) X(CoolCh) X(CoolTotal) X(CoolMachDi) X(CoolMachWaterDi) X(CoolDistrict) X(CoolMachWaterFree) \
    X(LightPart) X(FanPart) X(PersonPart) X(AuxPart) X(SolCellPart) X(ElTotal)
#define KD7_DETAIL_POINTER(name) s.name().get(),
// The position in the list is the item's first index in DetailInputs: BuildingHeat is 0, SecHeat
// 1, HeatBatt 2. Keeping and restoring must see the same order, and the table needs a place for
// every item listed. The pointers are borrowed from the set, which must outlive the list.
std::vector<FysikalClass*> DetailItems(ResultatClass& s) { return {KD7_DETAIL_ITEMS(KD7_DETAIL_POINTER)}; }
#undef KD7_DETAIL_POINTER
#undef KD7_DETAIL_ITEMS

// Discards the messages of the lookups by name in YearTotals.
class SilentNotices final : public ResultNotices {
public:
    void Notice(std::string_view) override {}
};

// Copies five quantities for each item and period, either from the year set to DetailInputs or
// back. The index 0 to 4 must mean the same in both branches: power, maximum power, energy, power
// cost, energy cost.
void KeepOrRestore(ResultatClass& year, ResultState& results, bool afterRun) {
    const std::vector<FysikalClass*> items = DetailItems(year);
    auto& kept = results.DetailInputs;
    // The first call keeps the values even when it is not the driver's, since there is nothing to
    // restore yet. The driver's call replaces what an earlier run left.
    const bool keep = afterRun || !results.DetailInputsKept;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        FysikalClass& q = *items[static_cast<std::size_t>(i)];
        for (int p = 0; p <= 2; ++p) {
            if (keep) {
                kept(i, 0, p) = q.Eff(p);
                kept(i, 1, p) = q.MaxEff(p);
                kept(i, 2, p) = q.Ene(p);
                kept(i, 3, p) = q.KostEff(p);
                kept(i, 4, p) = q.KostEne(p);
            } else {
                q.Eff(p, kept(i, 0, p));
                q.MaxEff(p, kept(i, 1, p));
                q.Ene(p, kept(i, 2, p));
                q.KostEff(p, kept(i, 3, p));
                q.KostEne(p, kept(i, 4, p));
            }
        }
    }
    results.DetailInputsKept = true;
}

// Units count from 1, and an empty place in the supply set is passed over.
bool HasSolarCells(const Primärenergi& supply) {
    for (int u = 1; u <= supply.NrOfUnits; ++u) {
        const auto unit = supply.Unit(u);
        if (unit && unit->Heater_Nr == 14) return true;  // the heater number marks solar cells
    }
    return false;
}

// The order matters: the design powers come first, the hot water is set before the total heat that
// takes its energies, and the cooling step returns the flags that the electricity totals need.
void CompleteYear(const CollectionInputs& in, ResultState& results) {
    ResultatClass& year = results.YearResultSet;
    YearDesignPowers(in, results);

    // Extra electricity: the year's energy by the hours of the day parts.
    const ExtraElYear extra = ExtraElOf(in.loads, in.building.Bv_Totalyta);
    // Hot water of the simple model.
    const QVV_Class& qvv = in.loads.QVV;
    if (results.PartYearMode > 0) {
        // Both are set after the part-year scaling of the year set: the
        // year is the sum of the week's months, each scaled to its days of
        // operation when it was set.
        double extraDay = 0, extraNight = 0, hotDay = 0, hotNight = 0;
        // Type 1's months are read because YearTotals has by then added the weekend's into them,
        // so they hold the whole week.
        for (int m = 1; m <= 12; ++m) {
            const ResultatClass& month = results.MonthResultSets(1, m);
            extraDay += month.ExtraEl()->Ene(1);
            extraNight += month.ExtraEl()->Ene(2);
            hotDay += month.HotWater()->Ene(1);
            hotNight += month.HotWater()->Ene(2);
        }
        SetPartDayNight(*year.ExtraEl(), extra.power, extra.power, extraDay, extraNight);
        SetPartDayNight(*year.HotWater(), qvv.Eff(1), qvv.Eff(2), hotDay, hotNight);
        CompleteTotalHeat(year, hotDay, hotNight);
    } else {
        // The year's energy is split by 10 day hours and 14 night hours: 2400 becomes 1000 and
        // 1400. The power is the same in both parts.
        SetPartDayNight(*year.ExtraEl(), extra.power, extra.power, double(extra.energy) * (10.0 / 24.0),
                        double(extra.energy) * (14.0 / 24.0));
        const float hotDay = HotWaterDayEnergy(qvv);
        const float hotNight = HotWaterNightEnergy(qvv);
        SetPartDayNight(*year.HotWater(), qvv.Eff(1), qvv.Eff(2), hotDay, hotNight);
        CompleteTotalHeat(year, hotDay, hotNight);
    }

    const CoolingFlags flags = CompleteCooling(year, in.vent, in.run.Bv_CoolMachElWeek, results.CoolFactorUsed);
    ElectricityTotalsOptions o;
    o.yearSet = true;
    o.solarCells = HasSolarCells(in.supply.EnergySupply);
    CompleteElectricityTotals(year, flags, in.vent, o);
}

}  // namespace

// Fills the powers of day and night first and the totals of the two afterwards. The lock touches
// the heating powers only: cooling powers are taken from the classes either way, and the energies
// stay those of the run.
void YearDesignPowers(const CollectionInputs& in, ResultState& results) {
    ResultatClass& year = results.YearResultSet;
    FysikalClass& building = *year.BuildingHeat();
    FysikalClass& sec = *year.SecHeat();
    FysikalClass& batt = *year.HeatBatt();
    FysikalClass& hx = *year.HeatHX();
    FysikalClass& rad = *year.HeatRad();
    FysikalClass& coolBatt = *year.CoolBatt();
    FysikalClass& machEl = *year.CoolMachEl();
    FysikalClass& water = *year.CoolMachWater();
    FysikalClass& waterEl = *year.CoolMachWaterEl();
    const DesignPowerRecord& dp = in.supply.DesignPowerSettings;
    const int lo = in.run.Kl_FtempMin(0);
    const int hi = in.run.Kl_FtempMax(0);
    const bool combined = TypesCombined(in.run);
    const auto& heat = results.HeatPowerByClass;
    const auto& cool = results.CoolPowerByClass;

    // Heating: locked, the radiator value stands for the building heat and
    // the secondary heat is none, so that radiators = building + secondary
    // gives the locked value.
    for (int d = 1; d <= 2; ++d) {
        if (dp.Locked != 0) {
            sec.Eff(d, 0);
            batt.Eff(d, Locked(dp.LockedCoilPower, d));
            hx.Eff(d, Locked(dp.LockedRecoveryPower, d));
            rad.Eff(d, Locked(dp.LockedRadiatorPower, d));
            building.Eff(d, Locked(dp.LockedRadiatorPower, d));
        } else {
            // The second index of the heating table is the kind: 0 recovery, 1 coil, 2 secondary
            // heat, 3 building heat. The radiators have no kind of their own and are summed
            // further down.
            building.Eff(d, PeakOverClasses(heat, 3, d, lo, hi, combined));
            sec.Eff(d, PeakOverClasses(heat, 2, d, lo, hi, combined));
            batt.Eff(d, PeakOverClasses(heat, 1, d, lo, hi, combined));
            hx.Eff(d, PeakOverClasses(heat, 0, d, lo, hi, combined));
        }
    }
    // Cooling: the peaks, the machines' electricity by type 1's factor.
    const float factor = in.vent.Bv_CoolFactor(1);
    for (int d = 1; d <= 2; ++d) {
        coolBatt.Eff(d, PeakOverClasses(cool, 0, d, lo, hi, combined));
        // A factor below 0.01 gives no electric power instead of a division by almost zero. A coil
        // power of 30 with a factor of 3 gives 10.
        machEl.Eff(d, factor < 0.01f ? 0.0 : double(coolBatt.Eff(d)) / factor);
        water.Eff(d, PeakOverClasses(cool, 1, d, lo, hi, combined));
        waterEl.Eff(d, factor < 0.01f ? 0.0 : double(water.Eff(d)) / factor);
    }
    for (FysikalClass* q : {&building, &sec, &batt, &hx}) ResetPartDayNight(*q);
    for (int d = 1; d <= 2; ++d) {
        // The radiators carry building and secondary heat together, so both must be final here: 80
        // and 20 give 100.
        rad.Ene(d, double(building.Ene(d)) + sec.Ene(d));
        rad.Eff(d, double(building.Eff(d)) + sec.Eff(d));
    }
    ResetPartDayNight(rad);
    for (FysikalClass* q : {&coolBatt, &machEl, &water, &waterEl}) ResetPartDayNight(*q);
}

void CollectResultsDetail(const CollectionInputs& in, ResultState& results, RunContext& ctx, bool afterRun) {
    // Made before the try block because the normal path and the error path both send it, so a
    // listener that saw the start also sees the end.
    const RunNotification ended{RunNotification::Kind::DetailCollectionEnded};
    try {
        // Must come before anything in CompleteYear writes to the items; otherwise completed
        // values would be kept as if they were the run's.
        KeepOrRestore(results.YearResultSet, results, afterRun);
        results.DetailResultsDone = true;
        RunNotification started{RunNotification::Kind::DetailCollectionStarted};
        started.value = results.ShowStoredHeat;
        ctx.Notify(started);
        CompleteYear(in, results);
        ctx.Notify(ended);
    } catch (const std::exception& e) {
        // The end is told before the message is shown, so the collection no longer counts as
        // running while the user reads it.
        ctx.Notify(ended);
        ctx.Notice("CollectResultsDetail", ctx.Text(1307) + e.what(), false, MessageIcon::Information,
                   ctx.Text(1308));
    }
}

// Sets the year column of type `u` first and then spreads it over the months by operated days and
// the monthly profile. It overwrites the hot water of these sets.
void HotWaterResults(int u, const LoadState& loads, ResultState& results) {
    const QVV_Class& qvv = loads.QVV;
    FysikalClass& y = *results.MonthResultSets(u, 0).HotWater();
    y.Eff(1, qvv.Eff(1));
    y.Eff(2, qvv.Eff(2));
    y.Eff(0, qvv.Eff(1) > qvv.Eff(2) ? qvv.Eff(1) : qvv.Eff(2));
    const double p = qvv.DayShare;
    const double e = qvv.Ene(0);
    // DayShare is a percentage, so the factor 10 is 1000 / 100. With an energy of 5 and a share of
    // 40, day gets 2000 and night 3000, together the 5000 of the total.
    y.Ene(1, e * p * 10.0);
    y.Ene(2, (100.0 - p) * e * 10.0);
    y.Ene(0, e * 1000.0);

    // Without monthly operating times the building runs every day of each
    // month and the hot water all the time.
    const bool monthly = loads.Ll_MonthFlags(1) == 1;
    auto days = [&](int m) { return monthly ? double(loads.Lv_MonthDays(0, m)) : double(FysikalClass::DaysOfMonth(m)); };
    auto operation = [&](int m) { return monthly ? double(loads.Lv_MonthFraction(5, m)) : 1.0; };
    // The operated days of the year, each month's days times its operated fraction; without
    // monthly operating times this is the sum of the month lengths.
    float s = 0;
    for (int m = 1; m <= 12; ++m) s = CSng(double(s) + operation(m) * days(m));
    double kept[3] = {};
    for (int m = 1; m <= 12; ++m) {
        // The profile raises or lowers single months. They add up to the year figure only if its
        // mean, weighted by operated days, is 1.
        const double f = loads.Bl_HotWaterRealYear != 0 ? double(loads.HotWaterMonthProfile(m)) : 1.0;
        FysikalClass& month = *results.MonthResultSets(u, m).HotWater();
        // When no month has any operation, the fraction is left out and 365 is the divisor, so the
        // energy is still spread over the year and nothing is divided by zero. Otherwise a fully
        // operated January with f = 1 in a year of 365 days gets 31 / 365: 310 of 3650.
        const float w = s == 0.0f ? CSng(f * days(m)) : CSng(f * days(m) * operation(m));
        const double divisor = s == 0.0f ? 365.0 : double(s);
        for (int d = 1; d <= 2; ++d) month.Ene(d, double(y.Ene(d)) * w / divisor);
        // Set after the part-year scaling of the month sets: scaled here, once.
        if (results.PartYearMode > 0) {
            const double operating = PartYearShare(results, m);
            for (int d = 1; d <= 2; ++d) month.Ene(d, double(month.Ene(d)) * operating);
        }
        // Formed after the scaling, so that the total matches the day and night values as stored.
        month.Ene(0, double(month.Ene(1)) + month.Ene(2));
        for (int d = 0; d <= 2; ++d) kept[d] += month.Ene(d);
    }
    // The year column is then what the months keep.
    if (results.PartYearMode > 0)
        for (int d = 0; d <= 2; ++d) y.Ene(d, kept[d]);
}

// With combined types the call for type 1 adds the weekend's months into the workdays', so it must
// be made once for a run; a repeat would count the weekend twice.
void YearTotals(int u, const LoadState& loads, bool combined, ResultState& results) {
    // The weekend's weighted months into the workdays' (which hold 5/7 of
    // the workday): every reader of the months then reads the week, as the
    // year does. Before the hot water, which is the week's already.
    if (combined && u == 1)
        for (int m = 1; m <= 12; ++m) results.MonthResultSets(1, m).AddOne(results.MonthResultSets(2, m));
    // The month loop below reads HotWater for the total heat, so it has to be filled by now.
    HotWaterResults(u, loads, results);
    ResultatClass& column = results.MonthResultSets(u, 0);
    SilentNotices notices;
    // HotWater is not in the list because HotWaterResults has just set it for this column. Only
    // energies are copied; the column's powers are not touched.
    constexpr std::array<std::string_view, 14> kCopied = {
        "HeatBatt", "HeatRad",    "CoolBatt", "CoolMachWater", "CoolMachEl", "CoolMachWaterEl", "ExtraEl",
        "LightPart", "FanPart",   "PersonPart", "AuxPart",     "SolarPart",  "SecHeat",         "HeatWaterWaist"};
    ResultatClass& yearSet = results.YearResultSet;
    for (int p = 0; p <= 2; ++p) {
        for (std::string_view name : kCopied)
            column.Unit(name, 0, 0, notices)->Ene(p, yearSet.Unit(name, 0, 0, notices)->Ene(p));
        double el = 0, heat = 0, cool = 0;
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& s = results.MonthResultSets(u, m);
            auto e = [&](const ResultatClass::ItemRef& q) { return double(q->Ene(p)); };
            // Less the solar cells' electricity, as the year's (0 without them).
            const double monthEl = e(s.LightPart()) + e(s.CoolMachEl()) + e(s.CoolMachWaterEl()) + e(s.FanPart()) +
                                   e(s.ExtraEl()) + e(s.AuxPart()) - e(s.SolCellPart());
            // Recovered heat (HeatHX) is not part of the total, and SecHeat is not added by itself
            // either.
            const double monthHeat = e(s.HeatBatt()) + e(s.HeatRad()) + e(s.HotWater());
            const double monthCool = e(s.CoolBatt()) + e(s.CoolMachWater());
            s.ElTotal()->Ene(p, monthEl);
            s.TotalHeat()->Ene(p, monthHeat);
            s.CoolTotal()->Ene(p, monthCool);
            // Reads back the stored month value instead of the local one, so the year column is
            // the sum of what the months hold.
            el += s.ElTotal()->Ene(p);
            heat += s.TotalHeat()->Ene(p);
            cool += s.CoolTotal()->Ene(p);
        }
        column.ElTotal()->Ene(p, el);
        column.TotalHeat()->Ene(p, heat);
        column.CoolTotal()->Ene(p, cool);
    }
}

// Forms the totals from the parts and overwrites them, so it may be repeated whenever a part of a
// month has changed. The sums must stay the same as those in YearTotals, or the months would no
// longer agree with the year column.
void MonthTableTotals(ResultState& results) {
    for (int p = 0; p <= 2; ++p) {
        for (int m = 1; m <= 12; ++m) {
            ResultatClass& s = results.MonthResultSets(1, m);
            auto e = [&](const ResultatClass::ItemRef& q) { return double(q->Ene(p)); };
            // Less the solar cells' electricity, as the year's (0 without them).
            const double monthEl = e(s.LightPart()) + e(s.CoolMachEl()) + e(s.CoolMachWaterEl()) + e(s.FanPart()) +
                                   e(s.ExtraEl()) + e(s.AuxPart()) - e(s.SolCellPart());
            const double monthHeat = e(s.HeatBatt()) + e(s.HeatRad()) + e(s.HotWater());
            const double monthCool = e(s.CoolBatt()) + e(s.CoolMachWater());
            s.ElTotal()->Ene(p, monthEl);
            s.TotalHeat()->Ene(p, monthHeat);
            s.CoolTotal()->Ene(p, monthCool);
        }
    }
}

// Changes only account 1, the heat that goes out, and leaves the group totals as they are. A group
// with parts 10, 20, 30 and 40 and a total of 90 has the ratio 0.9 and ends as 9, 18, 27 and 36.
void TransmissionTotals(ResultatClass& year) {
    struct Group {
        int first, last, total;
    };
    // Items 0 and 1 belong to no group and keep their values.
    constexpr Group kGroups[] = {{2, 5, 6}, {7, 10, 11}, {12, 15, 16}, {17, 20, 21}, {22, 23, 24}};
    for (int p = 0; p <= 2; ++p) {
        for (const Group& g : kGroups) {
            double s = 0;
            for (int j = g.first; j <= g.last; ++j) s += year.Transmission(1, j)->Ene(p);
            // Written as a negation so that a NaN sum is skipped as well as one near zero; the
            // parts of such a group stay unchanged.
            if (!(std::abs(s) > 0.0001)) continue;
            const double r = year.Transmission(1, g.total)->Ene(p) / s;
            for (int j = g.first; j <= g.last; ++j) {
                FysikalClass& q = *year.Transmission(1, j);
                q.Ene(p, double(q.Ene(p)) * r);
            }
        }
    }
}

void SetPrimaryEnergyResults(const Primärenergi& supply, float floorArea, const RegulationFigures* check,
                             ResultatClass& year) {
    // Checked before anything is written, so the year set is unchanged when this throws.
    if (floorArea == 0.0f) throw WordedRangeError(14014, "Division by zero");
    struct Source {
        FysikalClass* item;
        int selection, part, kind;
    };
    // Selection, part and kind are the arguments for Combined. Parts 1 to 3 are the radiators,
    // ventilation and hot water, and part 0 is the total; the solar collectors have a selection
    // and a kind of their own.
    const Source sources[] = {{year.PrimEnergy_Radiator().get(), 0, 1, 3},
                              {year.PrimEnergy_Ventilation().get(), 0, 2, 3},
                              {year.PrimEnergy_Hotwater().get(), 0, 3, 3},
                              {year.PrimEnergy_Total().get(), 0, 0, 3},
                              {year.PrimEnergy_SolarCollector().get(), -2, 0, 2}};
    // All three periods are divided by the same floor area: a combined figure of 15 over 300 m²
    // gives 50.
    for (int t = 0; t <= 2; ++t) {
        for (const Source& s : sources)
            s.item->Ene(t, double(supply.Combined(s.selection, s.part, t, s.kind)) / floorArea * 1000.0);
        for (const Source& s : sources) s.item->Eff(t, 0);
        for (const Source& s : sources) s.item->MaxEff(t, 0);
    }
    // The three period places hold unrelated figures here, so place 0 is not the sum of 1 and 2
    // and must not be formed again from them. Without a check the item keeps what it had.
    if (check) {
        FysikalClass& bbr = *year.BBR();
        bbr.Ene(0, check->specificEnergy);
        bbr.Ene(1, check->editionNumber);
        bbr.Ene(2, check->energyLimit);
    }
}

}  // namespace kd7
