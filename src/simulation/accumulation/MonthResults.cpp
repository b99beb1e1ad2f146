#include "simulation/accumulation/MonthResults.h"

#include "platform/Numerics.h"
#include "simulation/accumulation/PartValues.h"
#include "simulation/accumulation/ResultCollectionRules.h"
#include "simulation/accumulation/WeekWeighting.h"

#include <exception>
#include <string>

namespace kd7 {

namespace {

// Locked design power of a day part d (1 day, 2 night), W/m².
float Locked(const DesignPowerRecord::PeriodUnit& table, int d) { return table(d - 1, 0); }

void CompleteMonth(int T, int M, const CollectionInputs& in, ResultState& results) {
    ResultatClass& set = results.MonthResultSets(T, M);
    const LoadState& loads = in.loads;
    const QVV_Class& qvv = loads.QVV;
    const bool monthly = loads.Ll_MonthFlags(1) == 1;

    // 1. Head values.
    const double monthPart = double(FysikalClass::DaysOfMonth(M)) / 365.0;
    const double dayWeight = 10.0 / 24.0;
    const float nightWeight = 14.0f / 24.0f;

    // 2. Heating items.
    const DesignPowerRecord& dp = in.supply.DesignPowerSettings;
    FysikalClass& building = *set.BuildingHeat();
    FysikalClass& sec = *set.SecHeat();
    FysikalClass& rad = *set.HeatRad();
    FysikalClass& batt = *set.HeatBatt();
    FysikalClass& hx = *set.HeatHX();
    if (dp.Locked != 0) {
        for (int d = 1; d <= 2; ++d) {
            building.Eff(d, Locked(dp.LockedBuildingPower, d));
            rad.Eff(d, Locked(dp.LockedRadiatorPower, d));
            batt.Eff(d, Locked(dp.LockedCoilPower, d));
            hx.Eff(d, Locked(dp.LockedRecoveryPower, d));
        }
    } else {
        for (int d = 1; d <= 2; ++d) rad.Eff(d, double(building.Eff(d)) + sec.Eff(d));
    }
    ResetPartDayNight(building);
    ResetPartDayNight(batt);
    ResetPartDayNight(hx);
    for (int i = 0; i <= 2; ++i) rad.Ene(i, double(building.Ene(i)) + sec.Ene(i));

    // 3. Extra electricity: the year's energy split by the hours of the day
    // parts, scaled to the month by its days and, with monthly operating
    // times, by the operated part of the month (the users' own and the
    // building's, each once).
    const ExtraElYear extra = ExtraElOf(loads, in.building.Bv_Totalyta);
    double extraOp = 1.0;
    if (monthly) extraOp = double(loads.Lv_MonthFraction(6, M)) * loads.Lv_MonthFraction(0, M);
    const double extraDay = double(extra.energy) * dayWeight * monthPart * extraOp;
    const double extraNight = double(CSng(double(extra.energy) * nightWeight)) * monthPart * extraOp;
    // Set after the part-year scaling of the month sets, so scaled here, once.
    const double operating = PartYearShare(results, M);
    const float on = operating > 0 ? 1.0f : 0.0f;  // a month without operation has no power either
    SetPartDayNight(*set.ExtraEl(), extra.power * on, extra.power * on, extraDay * operating,
                    extraNight * operating);

    // 4. Hot water of the simple model, the same way (the distribution
    // factor of the month and the building's operated part each once).
    const double hotDayShare = HotWaterDayEnergy(qvv);
    const double hotNightShare = HotWaterNightEnergy(qvv);
    double hotOp = 1.0;
    if (monthly) {
        const double distribution = loads.Bl_HotWaterRealYear != 0 ? double(loads.HotWaterMonthProfile(M)) : 1.0;
        hotOp = double(loads.Lv_MonthFraction(5, M)) * distribution * loads.Lv_MonthFraction(0, M);
    }
    SetPartDayNight(*set.HotWater(), qvv.Eff(1) * on, qvv.Eff(2) * on, hotDayShare * monthPart * hotOp * operating,
                    hotNightShare * monthPart * hotOp * operating);

    // 5. Total heat and the radiator totals.
    CompleteTotalHeat(set, set.HotWater()->Ene(1), set.HotWater()->Ene(2));

    // 6. Cooling.
    const CoolingFlags flags = CompleteCooling(set, in.vent, in.run.Bv_CoolMachElWeek, results.CoolFactorUsed);

    // 7. Remaining totals, electricity and cooling.
    ElectricityTotalsOptions o;
    o.monthSet = true;
    o.month = M;
    o.monthlyOperation = monthly;
    o.userPartMonthEnergy = &results.UserPartMonthEnergy;
    o.monthFraction = &loads.Lv_MonthFraction;
    o.partYearShare = operating;
    o.userDay = T;
    // The year loop books the solar cells into the months too: they add up to the year.
    o.solarCells = in.run.Pl_SolarCellsFound == 1;
    CompleteElectricityTotals(set, flags, in.vent, o);
}

}  // namespace

bool TypesCombined(const RunState& run) { return run.Pl_SplitAny != 0 && run.Pl_UserDayLast == 2; }

void CollectResults(int T, int M, const CollectionInputs& in, ResultState& results, RunContext& ctx) {
    try {
        CompleteMonth(T, M, in, results);
    } catch (const std::exception& e) {
        ctx.Notice("CollectResults", ctx.Text(1307) + e.what(), false, MessageIcon::Information, ctx.Text(1308));
    }
}

void MonthsOfPass(const BuildingInput& building, const LoadState& loads, const VentilationState& vent,
                  const SupplyState& supply, RunState& run, ResultState& results, RunContext& ctx) {
    const int u = run.USERDAY_I;
    const bool combined = TypesCombined(run);
    // The cooling-machine electricity of the pass, weighted by its share of
    // the week: read by the cooling factor of the split types.
    const ResultatClass& year = results.YearResultSet;
    const double e = double(year.CoolMachEl()->Ene(1)) + year.CoolMachEl()->Ene(2) + year.CoolMachWaterEl()->Ene(1) +
                     year.CoolMachWaterEl()->Ene(2);
    const double d1 = run.DaysPerWeek(1), d2 = run.DaysPerWeek(2);
    if (combined) {
        run.Bv_CoolMachElWeek(u) = CSng(u == 1 ? e * d1 / 7.0 : e * d2 / 7.0);
    } else {
        run.Bv_CoolMachElWeek(1) = CSng(e * d1 / 7.0);
        run.Bv_CoolMachElWeek(2) = d1 > 0 ? CSng(double(run.Bv_CoolMachElWeek(1)) * d2 / d1) : CSng(e * d2 / 7.0);
    }
    if (u == 1) results.MonthResultSets(1, 0).Zero();
    const CollectionInputs in{building, loads, vent, supply, run};
    const float weight = run.DaysPerWeek(u == 1 ? 1 : 2) / 7.0f;
    for (int m = 1; m <= 12; ++m) {
        CollectResults(u, m, in, results, ctx);
        ResultatClass& month = results.MonthResultSets(u, m);
        if (combined) month.MultiplyEnergy(weight);
        results.MonthResultSets(1, 0).AddOne(month);
    }
}

}  // namespace kd7
