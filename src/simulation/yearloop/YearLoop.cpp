#include "simulation/yearloop/YearLoop.h"
#include "simulation/yearloop/SolarCellsOfClass.h"
#include "simulation/yearloop/FanRiseTables.h"
#include "simulation/yearloop/GainParts.h"
#include "simulation/yearloop/MonthOffers.h"

#include "base/Interpolation.h"
#include "base/NumericHelpers.h"
#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultNotices.h"
#include "results/ResultState.h"
#include "settings/schedules/Shema.h"
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/accumulation/ClassEnergies.h"
#include "simulation/yearloop/ClassStartValues.h"
#include "simulation/physics/FanFlows.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/physics/PhysicsTables.h"
#include "simulation/physics/RoomBalance.h"
#include "simulation/project/RunState.h"
#include "simulation/yearloop/YearLoopTables.h"
#include "simulation/physics/SupplyAirPhysics.h"
#include "simulation/yearloop/YearLoopBuildingSide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace kd7 {

namespace {

// An unknown part name is a programming fault; it is told once per run and
// the calculation goes on.
class RunContextResultNotices final : public ResultNotices {
public:
    explicit RunContextResultNotices(RunContext& ctx) : ctx_(ctx) {}
    void Notice(std::string_view text) override { ctx_.Notice("YearLoopPartName", text, true); }

private:
    RunContext& ctx_;
};

// Workdays and weekends are calculated as different days: two passes run.
bool TwoUserDays(const DriverTables& driver) { return driver.Pl_UserDayLast == 2; }

// Input row r of the extra losses and column c of their weights for user-day type u.
int LossRow(const VentilationState& v, const DriverTables& driver, int u) {
    return TwoUserDays(driver) && v.Ll_ExtraLossWeekSplit == 1 ? u : 1;
}
int WeightColumn(const DriverTables& driver, int u) { return TwoUserDays(driver) ? u : 0; }

float ExtraLossInput(const VentilationState& v, int group, int r, int d) {
    return v.ExtraLossFlat(group + (r - 1) + 2 * (d - 1));
}

// Cuts a value to three decimals, as the export table shows it.
float ThreeDecimals(double x) { return static_cast<float>(std::trunc(x * 1000.0) / 1000.0); }

}  // namespace

// ---------------------------------------------------------------- extra losses

namespace {

void ExtraLossSums(const VentilationState& vent, const DriverTables& driver, const PhysicsTables& physics,
                   YearLoopTables& loop) {
    auto& w = loop.Kv_ExtraLossWeight;
    if (vent.Ll_ExtraLossOn == 0) {
        w.fill(1.0f);
        return;
    }
    w.fill(0.0f);
    const int mode = vent.Ll_ExtraLossDistrib;
    // The workday and weekend sums by their days per week.
    const double d1 = driver.DaysPerWeek(1), d2 = driver.DaysPerWeek(2), w1 = d1 / 7.0, w2 = d2 / 7.0;
    auto at = [&](int k, int p) -> float& { return w(k + 3 * p); };
    for (int n = physics.Kl_FtempMin(0); n <= physics.Kl_FtempMax(0); ++n) {
        const double h1 = driver.Kv_ClassHours(1, n), h2 = driver.Kv_ClassHours(2, n);
        const double t = n / 2.0;
        auto m = [&](int u, int p) { return static_cast<double>(vent.Lv_MinTillatenTemp(u, p)); };
        double add[3][3] = {};
        if (mode == 0) {
            add[0][1] = h1, add[1][1] = w1 * h1, add[2][1] = w2 * h1;
            add[0][2] = h2, add[1][2] = w1 * h2, add[2][2] = w2 * h2;
        } else if (mode == 1) {
            // Only the all-days sums are cut at 0; the workday and weekend sums
            // take the negative degree-hours of warm classes as they come.
            add[0][1] = std::max(0.0, (m(1, 1) - t) * h1);
            add[1][1] = (m(1, 1) - t) * h1 * d1 / 7.0;
            add[2][1] = d2 * (m(2, 1) - t) * h1 / 7.0;
            add[0][2] = std::max(0.0, (m(1, 2) - t) * h2);
            add[1][2] = (m(1, 2) - t) * h2 * d1 / 7.0;
            add[2][2] = d2 * (m(2, 2) - t) * h2 / 7.0;
        }
        for (int k = 0; k <= 2; ++k) {
            at(k, 1) += static_cast<float>(add[k][1]);
            at(k, 2) += static_cast<float>(add[k][2]);
            at(k, 0) += static_cast<float>(add[k][1] + add[k][2]);
        }
    }
}

}  // namespace

void ExtraLossWeights(VentilationState& vent, const DriverTables& driver, const PhysicsTables& physics,
                      YearLoopTables& loop) {
    if (vent.Ll_ExtraLossOn != 0 && !TwoUserDays(driver)) {
        // One kind of day: type 2 works with type 1's temperatures (in the
        // run's copy of the settings).
        for (int p = 1; p <= 2; ++p) {
            vent.Lv_MinTillatenTemp(2, p) = vent.Lv_MinTillatenTemp(1, p);
            vent.Lv_BörTemp(2, p) = vent.Lv_BörTemp(1, p);
        }
    }
    ExtraLossSums(vent, driver, physics, loop);
}

float ExtraLossPower(const VentilationState& v, const DriverTables& driver, const YearLoopTables& loop, int system,
                     int circuit, int t, int u, int p) {
    if (v.Ll_ExtraLossOn == 0) return 0.0f;
    const int r = LossRow(v, driver, u);
    if (system == 2 && circuit == 1)
        return ExtraLossInput(v, 20, r, v.Ll_ExtraLossDaySplit == 1 ? p : 1);
    if (system != 1 || (circuit != 1 && circuit != 2)) return 0.0f;
    const int g = circuit == 1 ? 0 : 16;
    const double weight = loop.Kv_ExtraLossWeight(WeightColumn(driver, u) + 3 * p);
    double input = 0, scale = 0;
    if (v.Ll_ExtraLossDaySplit == 0) {
        input = ExtraLossInput(v, g, r, 1);
        scale = 500;  // half of the yearly loss to each day part
    } else {
        input = ExtraLossInput(v, g, r, p);
        scale = 1000;
    }
    if (v.Ll_ExtraLossDistrib == 1) {
        const double d = v.Lv_MinTillatenTemp(r, p) - t / 2.0;
        if (d < 0) return 0.0f;
        return static_cast<float>(d * input / weight * scale);
    }
    if (v.Ll_ExtraLossDistrib == 0) {
        double share = 1.0;
        if (TwoUserDays(driver)) share = driver.DaysPerWeek(driver.USERDAY_I == 1 ? 1 : 2) / 7.0;
        return static_cast<float>(share * input / weight * scale);
    }
    return 0.0f;
}

float ExtraLossRelative(const VentilationState& v, const DriverTables& driver, int system, int circuit, float base,
                        int u, int p) {
    if (v.Ll_ExtraLossOn == 0) return 0.0f;
    const int d = v.Ll_ExtraLossDaySplit == 1 ? p : 1;
    int g = -1;
    if (system == 1 && circuit == 1) g = 8;
    if (system == 1 && circuit == 2) g = 24;
    if (system == 2 && circuit == 1) g = 28;
    if (g < 0) return 0.0f;
    return static_cast<float>(ExtraLossInput(v, g, LossRow(v, driver, u), d) / 100.0 * base);
}

// ---------------------------------------------------------------- parts

namespace {

// The part of a known slot, or by name (slot -1; an unknown name tells of it).
void AddYearLoopPartAt(ResultatClass& year, YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w,
                       std::string_view name, int slot, float power, int i, int j) {
    const int t = w.FtempI, dp = w.Dag_;
    const float hours = driver.Kv_ClassHours(dp, t);
    OfferMonthPart(sinks, name, slot, power, hours, t, dp, i, j);
    ResultatClass::ItemRef detached;
    FysikalClass* part = nullptr;
    if (slot >= 0) {
        part = year.UnitAt(slot);
    } else {
        RunContextResultNotices notices(sinks.ctx);
        detached = year.Unit(name, i, j, notices);
        part = detached.get();
    }
    if (part) AddYearPartEnergy(*part, slot, driver, t, dp, power, hours);
}

}  // namespace

namespace {

// AddYearPartEnergy, inline where the class loop posts its parts.
[[gnu::always_inline]] inline void YearPartEnergy(FysikalClass& part, int slot, const DriverTables& driver, int t,
                                                  int dp, float power, float hours) {
    const double energy = static_cast<double>(power) * hours;
    part.Ene(dp, static_cast<double>(part.Ene(dp)) + energy);
    // The cooling machines' electricity keeps its class's electric power in
    // the class table instead (the solar cells' share of use reads it).
    if (slot == static_cast<int>(ResultatClass::Slot::CoolMachEl) ||
        slot == static_cast<int>(ResultatClass::Slot::CoolMachWaterEl))
        return;
    // The class's own energy, weighted as the year set weights the user-day types.
    const double weighted = energy * ClassEnergyWeight(driver);
    part.AddEnergy(dp, t, weighted);
    part.AddEnergy(0, t, weighted);
}

}  // namespace

void AddYearPartEnergy(FysikalClass& part, int slot, const DriverTables& driver, int t, int dp, float power,
                       float hours) {
    YearPartEnergy(part, slot, driver, t, dp, power, hours);
}

void AddYearLoopPart(ResultatClass& year, YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w,
                     YearLoopItem item, float power) {
    AddYearLoopPartAt(year, sinks, driver, w, item.name, item.slot, power, 0, 0);
}

void AddClassPart(ResultatClass& year, YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w,
                  YearLoopItem item, float power) {
    if (item.slot < 0) {
        AddYearLoopPart(year, sinks, driver, w, item, power);
        return;
    }
    const int t = w.FtempI, dp = w.Dag_;
    const float hours = driver.Kv_ClassHours(dp, t);
    std::unique_ptr<std::optional<MonthClassPart>> own;
    // A row of one: a zero is passed over whole where the month items are
    // known to keep it (the recovery's and the coils' powers are zero in
    // many classes), and a positive power keeps them so.
    ClassPartOf(sinks, own, t, dp, hours).IdlePart(item.name, item.slot, power);
    if (FysikalClass* part = year.UnitAt(item.slot)) YearPartEnergy(*part, item.slot, driver, t, dp, power, hours);
}

double ClassEnergyWeight(const DriverTables& driver) {
    if (!TwoUserDays(driver) || driver.Pl_SplitAny == 0) return 1.0;
    return driver.DaysPerWeek(driver.USERDAY_I == 1 ? 1 : 2) / 7.0;
}

// ---------------------------------------------------------------- set-up

namespace {

// The design flow of the call, on the run's copy so that a second run (or
// the second user-day type) does not compound the study factor.
float CallDesignFlow(VentilationState& v, const RunOptions& options, DriverTables& driver, int u, int type) {
    float& design = driver.Bv_SupplyAirFlow_DimRun(u);
    if (type == 2 && options.Pl_ParamStudy == 1)
        design = std::clamp(design * options.Pv_ParamFlowFactor, 1e-12f, 1e12f);
    if (design < driver.Bv_HygienFlowRun(u, 1)) design = driver.Bv_HygienFlowRun(u, 1);
    if (design <= 0.0f && type >= 0 && type <= 5) design = 0.001f;
    v.Bv_SupplyAirFlow_Dim(u) = design;
    return design;
}

// The year and month result sets as new. The per-class energies start from
// nothing, or for the second user-day type from what the first left (a
// repeated call adds nothing twice).
void StartResultSets(YearLoopTables& loop, ResultState& results, int u) {
    results.YearResultSet.SetNew();
    if (u == 1)
        ClearClassEnergies(results.YearResultSet);
    else
        RestoreClassEnergies(results.YearResultSet, loop.Pv_SavedClassEnergy);
    for (int m = 0; m <= 12; ++m) results.MonthResultSets(u, m).SetNew();
}

// The running shares of the fan schedule, and a water-borne system's
// average flows; a listed schedule that is missing is told (twice at most).
void FanScheduleShares(Shema* fanSchedule, bool fanScheduleListed, const DriverTables& driver,
                       PhysicsTables& physics, RunContext& ctx, int u, int type, float design, YearLoopClass& w) {
    physics.Bv_FanRunShare(0) = physics.Bv_FanRunShare(1) = 1.0f;
    w.FanScheduleFound = false;
    if (!fanScheduleListed) return;
    if (fanSchedule == nullptr) {
        if (physics.Pl_FanScheduleWarnings < 2)
            ctx.NoticeOncePerAction("FanScheduleMissing",
                                    ctx.TextOr(15704, "Kan ej hitta schema för fläkt, var god att åtgärda detta!"));
        ++physics.Pl_FanScheduleWarnings;
        return;
    }
    Shema& s = *fanSchedule;
    const float h1 = driver.Bv_HygienFlowRun(u, 1), h2 = driver.Bv_HygienFlowRun(u, 2);
    if (type == 3) {
        s.VagHel = std::max(h1, h2);
        s.VagHygNatt = s.VagHygDag = std::min(h1, h2);
        s.MaxEVärdeAuto = 0;
        s.CalcAverFan();
        w.ScheduleAverageFlow(1) = s.Avg(1);
        w.ScheduleAverageFlow(2) = s.Avg(2);
    } else {
        s.VagHel = design;
        s.VagHygNatt = h2;
        s.VagHygDag = h1;
        s.MaxEVärdeAuto = 0;
        s.CalcAverFan();
        physics.Bv_FanRunShare(0) = s.Avg(1) / design;
        physics.Bv_FanRunShare(1) = s.Avg(2) / design;
    }
    w.FanScheduleFound = true;
}

// The day parts' design flows, the fan curve's reference flow, and whether
// the call has any flow at all.
void DayPartDesignFlows(const VentilationState& v, const DriverTables& driver, PhysicsTables& physics,
                        YearLoopTables& loop, RunContext& ctx, int u, float design, YearLoopClass& w) {
    w.DesignFlow(0) = design;
    w.DesignFlow(2) = design;
    if (w.FanScheduleFound) {
        w.DesignFlow(1) = design * physics.Bv_FanRunShare(0);
    } else {
        w.DesignFlow(1) = design;
        physics.Bv_FanRunShare(0) = 1.0f;
    }
    w.MinFlow = v.Bv_FanFlowPercent(u) * design / 100.0f;
    loop.Ps_ExportLabel(3) = ctx.Text(1309);
    loop.Ps_ExportLabel(4) = ctx.Text(1310);
    w.NoFlowDefined =
        w.DesignFlow(1) == 0.0f && driver.Bv_HygienFlowRun(u, 1) == 0.0f && driver.Bv_HygienFlowRun(u, 2) == 0.0f;
}

// The balance table's rows 1..25 as new (row 0 is left as it is): what the
// runs before left lies in the marked classes and rows only, each row's
// classes side by side. The class loop writes only its own classes (one
// outside -100..100 is a subscript error before it writes).
void ClearBalanceTable(const PhysicsTables& physics, ResultState& results, int u) {
    BalanceTableMark& mark = results.BalanceWritten;
    const int low = mark.low, high = mark.high;
    results.AdjoiningPartByClass = {};
    results.IntakeByClass = {};
    for (int k = 0; k <= 2; ++k) {
        for (int row = 1; row <= 25; ++row) {
            if (mark.Whole(k, row))
                std::fill(&results.BalanceByDayTemp(k, row, -100), &results.BalanceByDayTemp(k, row, 101) + 1, 0.0f);
            else if (low <= high)
                std::fill(&results.BalanceByDayTemp(k, row, low), &results.BalanceByDayTemp(k, row, high) + 1, 0.0f);
        }
        mark.wholeRows(k) = 0;
    }
    // The second user-day type's week weighting writes back what the first
    // type's pass left: its classes stay marked.
    WrittenClasses marked;
    if (u == 2) marked.Take(low, high);
    marked.Take(physics.Kl_FtempMin(0), physics.Kl_FtempMax(0));
    mark.low = marked.low;
    mark.high = marked.high;
}

// Solar cells and the unit energies of the energy-supply set: cleared for
// the first user-day type, the first type's put back for the second.
void StartUnitEnergies(const YearLoopTables& loop, ResultatClass& year, YearLoopSupply& supply, int u) {
    year.SolCellPart()->Ene(1, 0.0);
    year.SolCellPart()->Ene(2, 0.0);
    if (u == 1) {
        if (supply.tables) supply.set.ClearEnergy(supply.tables->UncoveredDemand);
        for (int i = 0; i <= 2; ++i) {
            year.SolCellPart()->Ene(i, 0.0);
            supply.set.SolarCellEnergy(i) = 0.0f;
            supply.set.SolarCellEnergysVärme(i) = 0.0f;
        }
    } else {
        const int units = std::min<int>(supply.set.UnitNr, 25);
        for (int unit = 1; unit <= units; ++unit)
            for (int i = 0; i <= 2; ++i)
                for (int j = 0; j <= 3; ++j)
                    for (int k = 0; k <= 3; ++k)
                        supply.set.Energy(i, j, k, unit, loop.Pv_SavedUnitEnergy(i, j, k, unit));
    }
}

// Mean hot-water power of the day parts, kW for the building.
void DayPartHotWaterPower(const BuildingInput& building, const VentilationState& v, const LoadState& loads,
                          const DriverTables& driver, YearLoopTables& loop, int u, YearLoopClass& w) {
    const double share = loads.QVV.DayShare;
    const double yearly = loads.QVV.Ene(0);
    const double area = building.Bv_Totalyta;
    const double x1 = ExtraLossPower(v, driver, loop, 2, 1, 0, u, 1);
    const double x2 = ExtraLossPower(v, driver, loop, 2, 1, 0, u, 2);
    w.HotWaterPower(1) = static_cast<float>(share / 100.0 * 24.0 / 10.0 * (yearly + x1) * area / 8760.0);
    w.HotWaterPower(2) = static_cast<float>((100.0 - share) / 100.0 * 24.0 / 14.0 * (yearly + x2) * area / 8760.0);
    for (int d = 1; d <= 2; ++d) w.HotWaterPower(d) += ExtraLossRelative(v, driver, 2, 1, w.HotWaterPower(d), u, d);
}

}  // namespace

void YearLoopSetUp(const BuildingInput& building, VentilationState& vent, const LoadState& loads,
                   const RunOptions& options, Shema* fanSchedule, bool fanScheduleListed, DriverTables& driver,
                   PhysicsTables& physics, YearLoopTables& loop, ResultState& results, YearLoopSupply& supply,
                   RunContext& ctx, YearLoopClass& w) {
    VentilationState& v = vent;
    const int u = driver.USERDAY_I;
    const int type = v.Bv_Systemval(u);

    w.Step = 11;
    ExtraLossWeights(v, driver, physics, loop);
    loop.Bv_FlowStats.fill(0.0f);
    w.FanRiseTable.fill(0.0f);
    const float design = CallDesignFlow(v, options, driver, u, type);

    w.UncoveredHeat = false;
    ++loop.Pl_YearLoopRuns;
    StartResultSets(loop, results, u);
    w.Step = 12;

    FanScheduleShares(fanSchedule, fanScheduleListed, driver, physics, ctx, u, type, design, w);
    DayPartDesignFlows(v, driver, physics, loop, ctx, u, design, w);

    // The per-class tables the class body accumulates into.
    w.ReducedOnce.fill(false);
    ClearBalanceTable(physics, results, u);
    for (int m = 1; m <= 12; ++m)
        for (int d = 0; d <= 2; ++d)
            for (int q = 0; q <= 3; ++q) loop.Lv_MonthTempSums(d, q, m) = 0.0f;
    for (int d = 0; d <= 2; ++d) {
        loop.Bv_SupplyHeatGain(d, 101) = 0.0f;
        loop.Bv_SupplyCoolGain(d, 101) = 0.0f;
    }

    ResultatClass& year = results.YearResultSet;
    StartUnitEnergies(loop, year, supply, u);
    w.SupplyRunningSum = 0.0;
    year.HeatBatt()->Ene(1, 0.0);
    year.HeatBatt()->Ene(2, 0.0);

    DayPartHotWaterPower(building, v, loads, driver, loop, u, w);

    year.BuildingHeat()->Ene(1, 0.0);
    year.BuildingHeat()->Ene(2, 0.0);
    year.SecHeat()->Ene(1, 0.0);
    year.SecHeat()->Ene(2, 0.0);
    year.CoolMachWaterEl()->ZeroEnergy();
    year.CoolMachEl()->ZeroEnergy();
    StartSolarCells(driver, loop, supply.set);
}

// ---------------------------------------------------------------- air flows of a class

namespace {

struct ClassCalls {
    RunState& run;
    RunContext& ctx;
    const YearLoopClassValues& w;
    RoomBalanceExtras extras;
    ClassPhysics phys;
    ClassCalls(const BuildingInput& building, const VentilationState& vent, const Shema* fan, RunState& r,
               RunContext& c, const YearLoopClassValues& wv)
        : run(r), ctx(c), w(wv), extras(MakeExtras(fan, vent)), phys{building, vent, extras, r} {}
    static RoomBalanceExtras MakeExtras(const Shema* fan, const VentilationState& vent) {
        RoomBalanceExtras e;
        e.fanSchedule = fan;
        SetAdjoiningPartTemps(e, vent);
        return e;
    }
    // The fan flow share of day part d for cooling with outdoor air at the air temperature a.
    double FanShare(int d, float a) {
        const int u = run.USERDAY_I, n = w.FtempI;
        return CalcFanFlowShare(phys, run.InAirTemp_Room(u, d, n), a, n, d, ctx);
    }
    // The supply-air temperature day part d needs at flow q with leakage air at a.
    void Required(int d, float q, float a) {
        float to = w.ClassOutTemp;
        RequiredSupplyTemp(phys, to, w.FtempI, d, q, a);
    }
    // The same for a caller that asks day part d at several flows with nothing
    // else of the balance changed in between: the flow-free part is taken once.
    void Required(int d, float q, float a, SupplyTempNeedKeep& keep) {
        float to = w.ClassOutTemp;
        RequiredSupplyTemp(phys, to, w.FtempI, d, q, a, keep);
    }
};

// One class's air flows as the system types set them, day part d 1 (day) or
// 2 (night): the design flow, the fans' running share and the hygiene flow
// the run gives the class, and the flow, flow share and air temperature the
// type writes.
struct ClassFlows {
    const RunOptions& options;
    RunState& r;
    VentilationState& v;
    YearLoopClass& w;
    ClassCalls calls;
    const int u, n;
    const float T;
    FixedArray<float, Dim<1, 2>>& airTemp;

    ClassFlows(const BuildingInput& building, VentilationState& vent, const RunOptions& o, Shema* fanSchedule,
               RunState& run, RunContext& ctx, YearLoopClass& wv)
        : options(o), r(run), v(vent), w(wv), calls(building, vent, fanSchedule, run, ctx, wv), u(run.USERDAY_I),
          n(wv.FtempI), T(wv.ClassOutTemp), airTemp(wv.DayPartAirTemp) {}

    double designFlow(int d) const { return static_cast<double>(w.DesignFlow(d)); }
    double fanRunShare(int d) const { return static_cast<double>(r.Bv_FanRunShare(d - 1)); }
    double hygieneFlow(int d) const { return static_cast<double>(r.Bv_HygienFlowRun(u, d)); }
    float& flow(int d) { return r.Bv_FlowByClass(u, d, n); }
    float& flowShare(int d) { return r.Bv_FlowShareByClass(d, n); }
    // A parametric study scales the flows it found.
    void applyStudyFactor() {
        if (options.Pl_ParamStudy == 1) {
            flow(1) *= options.Pv_ParamFlowFactor;
            flow(2) *= options.Pv_ParamFlowFactor;
        }
    }
    // The supply air day part d needs, or the class's minimum without a design flow.
    void requiredOrMinimum(int d) {
        if (designFlow(d) > 0.001)
            calls.Required(d, flow(d), airTemp(d));
        else
            r.Bv_SupplyAirTempNeed(u, d, n) = r.Lv_MinTempByClass(u, n, d);
    }
};

// No mechanical ventilation: no flow, the air at the class's temperatures.
void NoSystemFlows(ClassFlows& f) {
    f.flowShare(1) = f.flowShare(2) = 0.0f;
    f.flow(1) = f.flow(2) = 0.0f;
    f.airTemp(1) = f.r.Kv_ClassTemp(1, f.n);
    f.airTemp(2) = f.r.Kv_ClassTemp(2, f.n);
}

// The night's flow of a CAV system cooling with the coldest air it may bring in.
float CavNightCoolFlow(ClassFlows& f) {
    return static_cast<float>(HourAirFlowSystem(f.calls.phys, 2, f.n, f.r.Lv_MinTempByClass(f.u, f.n, 2), false,
                                                f.airTemp(2)) *
                              f.designFlow(2));
}

// Forced outdoor air takes only the night's surplus: where its flow would
// need warmer supply air (the radiators or the coil heating what it cools),
// the flow goes down until it does not, to no less than the hygiene flow.
void CavForcedNightSurplus(ClassFlows& f) {
    RunState& r = f.r;
    const int u = f.u, n = f.n;
    const float ts = r.InAirTemp_Room(u, 2, n);
    SupplyTempNeedKeep nightKeep;
    auto needsHeat = [&](float q) {
        f.calls.Required(2, q, f.airTemp(2), nightKeep);
        return r.Bv_SupplyAirTempNeed(u, 2, n) > ts + 0.1f;
    };
    if (!(f.designFlow(2) > 0.001 && f.flow(2) > 0 && needsHeat(f.flow(2)))) return;
    float lo = std::min(f.flow(2), static_cast<float>(f.hygieneFlow(2))), hi = f.flow(2);
    if (!needsHeat(lo)) {
        for (int i = 0; i < 30; ++i) {
            const float mid = (lo + hi) / 2;
            (needsHeat(mid) ? hi : lo) = mid;
        }
        f.flow(2) = lo;
    } else {
        // No surplus even at the hygiene flow: the night runs the hygiene
        // flow on the system's own supply air (the curve's value, as the day
        // part has it), as without forced cooling.
        f.flow(2) = lo;
        r.InAirTemp_Room(u, 2, n) = std::max(ts, r.InAirTemp_Room(u, 1, n));
    }
    f.flowShare(2) = static_cast<float>(f.flow(2) / f.designFlow(2));
    r.Bv_DayPartFlowByClass(2, n) = f.flow(2);
}

// Constant air volume: each day part's flow from its curve, the night's
// from forced cooling when the day needs cooling.
void ConstantVolumeFlows(ClassFlows& f) {
    RunState& r = f.r;
    const int n = f.n;
    const bool lowAction0 = f.v.AktivNattKyla.Lowtempaction == 0;
    f.flow(1) = static_cast<float>(DayPartFlow(f.calls.phys, 1, f.T, true));
    if (CoolingNeedHour(f.calls.phys, f.T, 1) && lowAction0)
        f.flow(2) = CavNightCoolFlow(f);
    else
        f.flow(2) = static_cast<float>(DayPartFlow(f.calls.phys, 2, f.T, true));
    f.applyStudyFactor();
    for (int d = 1; d <= 2; ++d)
        f.flowShare(d) = f.fanRunShare(d) != 0 && f.designFlow(d) != 0
                             ? static_cast<float>(f.flow(d) / f.designFlow(d))
                             : 0.0f;
    f.w.Step = 122;
    HourAirFlowStep(f.calls.phys, n, f.airTemp, f.w.FanRiseTable);
    for (int d = 1; d <= 2; ++d) r.Bv_DayPartFlowByClass(d, n) = f.flow(d);
    f.requiredOrMinimum(1);
    if (CoolingNeedHour(f.calls.phys, f.T, 1)) {
        f.flow(2) = lowAction0 ? CavNightCoolFlow(f) : static_cast<float>(f.flowShare(2) * f.designFlow(2));
        if (lowAction0) CavForcedNightSurplus(f);
    }
    f.requiredOrMinimum(2);
    f.w.Step = 13;
}

// Variable air volume: the fans' share follows the rooms' cooling need, no
// lower than the hygiene flow.
void VariableVolumeFlows(ClassFlows& f) {
    RunState& r = f.r;
    const VentilationState& v = f.v;
    const int u = f.u, n = f.n;
    f.flowShare(1) = static_cast<float>(f.calls.FanShare(1, f.airTemp(1)));
    if (f.designFlow(1) * f.fanRunShare(1) == 0)
        f.flowShare(1) = 0.0f;
    else if (f.flowShare(1) < f.hygieneFlow(1) / f.designFlow(1))
        f.flowShare(1) = static_cast<float>(f.hygieneFlow(1) / f.designFlow(1));
    f.flowShare(2) = static_cast<float>(f.calls.FanShare(2, f.airTemp(2)));
    // The night limit divides by the running share, the day limit does not.
    if (f.fanRunShare(2) * f.designFlow(2) == 0)
        f.flowShare(2) = 0.0f;
    else if (f.flowShare(2) < f.hygieneFlow(2) / (f.fanRunShare(2) * f.designFlow(2)))
        f.flowShare(2) = static_cast<float>(f.hygieneFlow(2) / (f.fanRunShare(2) * f.designFlow(2)));
    if (r.ReturnTemp_Room(u, 1, n) > r.Lv_MaxTempByClass(u, n, 1)) f.flowShare(1) = 1.0f;
    // The boxes run, in each day part, the share that holds the room as its
    // course runs it, two-flow operation or not. The course's hours at each
    // flow level count its drifts at the two ends of the boxes' range, not
    // hours at a second fan speed: weighting the design flow with them had a
    // two-flow system book the design flow all day (4.30 l/s·m² where 2.71
    // held the room at 19 °C) and its nights' held hours at no flow at all.
    for (int d = 1; d <= 2; ++d) f.flow(d) = static_cast<float>(f.flowShare(d) * f.designFlow(d));
    // A forced night runs the flow the room's course was cooled with: the
    // design flow, or (going down in flow) the flow that brings the room to
    // the night's minimum, never less than the system's own.
    if (f.designFlow(2) > 0.001 && CoolingNeedHour(f.calls.phys, f.T, 1)) {
        const double forced = v.AktivNattKyla.Lowtempaction == 1 ? f.designFlow(2)
                                                                 : DayPartHygieneFlow(f.calls.phys, 2, f.T);
        if (forced > f.flow(2)) {
            f.flow(2) = static_cast<float>(forced);
            f.flowShare(2) = static_cast<float>(forced / f.designFlow(2));
        }
    }
    // A forced night that goes down in flow and runs below the design flow
    // books the mean of its course's two flows (the design flow while it
    // cools, then the flow that holds it); held at its minimum all night at
    // that mean it would want warmer supply air than either phase does, and
    // the coil would heat what the forced air carries off. Its boxes close to
    // the flow that holds the minimum with the air they get, no further than
    // their lowest flow: the air's need is taken there.
    const bool forcedGoingDown = v.AktivNattKyla.Lowtempaction != 1 && f.designFlow(2) > 0.001 &&
                                 CoolingNeedHour(f.calls.phys, f.T, 1);
    for (int d = 1; d <= 2; ++d) {
        double need = f.flow(d);
        if (d == 2 && forcedGoingDown && need > 0 && need < f.designFlow(2) - 0.001) {
            const double holds = room_detail::FlowForTemp(f.calls.phys, d, n, r.Lv_MinTempByClass(u, n, d),
                                                          r.InAirTemp_Room(u, d, n), r.Kv_ClassTemp(d, n));
            need = std::clamp(holds, std::min(DayPartHygieneFlow(f.calls.phys, d, f.T), need), need);
        }
        // Its leaks let in the day part's outdoor air, not the intake's.
        f.calls.Required(d, static_cast<float>(need), r.Kv_ClassTemp(d, n));
    }
}

// Water-borne cooling: the fans' share is found as for cooling by air, then
// the class books only the low flow, which is what the rooms get.
void WaterCooledFlows(ClassFlows& f) {
    RunState& r = f.r;
    const VentilationState& v = f.v;
    const int u = f.u, n = f.n;
    auto& A = f.airTemp;
    // Each day part's supply air is asked at two flows.
    SupplyTempNeedKeep keep[2];
    HourAirFlowStep(f.calls.phys, n, A, f.w.FanRiseTable);
    for (int d = 1; d <= 2; ++d) A(d) = std::max(v.Bv_MinTempBeforeHX(u), r.IntakeTemp(u, d, n));
    f.flowShare(1) = static_cast<float>(f.calls.FanShare(1, A(1)));
    if (v.Bv_NightFan(u) == 0) {
        f.flowShare(2) = static_cast<float>(r.Bv_DayPartBaseFlow(u, 2) / f.designFlow(2));
    } else if (f.T < r.Bv_ForcedNightCool_ONRun(u) || A(2) > v.Bv_ForcedNightCool_OFF(u)) {
        // Active cooling has raised the run's switch-on temperature above every class.
        f.flowShare(2) = static_cast<float>(f.calls.FanShare(2, A(2)));
    } else {
        f.flowShare(2) = 1.0f;
    }
    for (int d = 1; d <= 2; ++d)
        if (r.Bv_DayPartBaseFlow(u, d) / f.designFlow(d) > f.flowShare(d))
            f.flowShare(d) = static_cast<float>(r.Bv_DayPartBaseFlow(u, d) / f.designFlow(d));
    if (r.ReturnTemp_Room(u, 1, n) > r.Lv_MaxTempByClass(u, n, 1)) f.flowShare(1) = 1.0f;
    for (int d = 1; d <= 2; ++d) f.flow(d) = static_cast<float>(f.flowShare(d) * f.designFlow(d));
    // The leaks let in the day part's outdoor air, which the balance and the
    // heating reckon them against; A is the air on the unit's intake side,
    // which an intake-air curve or pre-heating moves away from it.
    const float leak[3] = {0.0f, r.Kv_ClassTemp(1, n), r.Kv_ClassTemp(2, n)};
    f.calls.Required(1, f.flow(1), leak[1], keep[0]);
    f.calls.Required(2, f.flow(2), leak[2], keep[1]);
    // Supply air is priced for the flow cooling by air would need; the
    // class books only the low flow.
    f.flowShare(1) = f.flowShare(2) = 1.0f;
    const double b1 = f.w.FanScheduleFound ? r.Bv_DayPartBaseFlow(u, 1) : f.hygieneFlow(1);
    const double b2 = f.w.FanScheduleFound ? r.Bv_DayPartBaseFlow(u, 2) : f.hygieneFlow(2);
    f.flow(1) = static_cast<float>(DayPartLowFlow(f.calls.phys, 1, f.T, b1, b2));
    f.flow(2) = static_cast<float>(DayPartLowFlow(f.calls.phys, 2, f.T, b1, b2));
    // The supply air the rooms get is the low flow: what it needs to be
    // heated to is that flow's (with the smaller flow cooling by air would
    // need, a cold day part at its minimum lost the booked flow's extra
    // cooling and nothing heated it back).
    f.calls.Required(1, f.flow(1), leak[1], keep[0]);
    f.calls.Required(2, f.flow(2), leak[2], keep[1]);
}

// Exhaust air (type 4) and natural draught (type 5): the hygiene flow, or
// the temperature-controlled exhaust flow, of outdoor air; no supply fan
// and no heat recovery.
void ExhaustOrNaturalFlows(ClassFlows& f, int type, bool diagnosticMode, RunContext& ctx) {
    RunState& r = f.r;
    VentilationState& v = f.v;
    const int u = f.u, n = f.n;
    auto& A = f.airTemp;
    if (type == 4 && v.AirControlOption(u, 2) == 1) {
        // Temperature-controlled exhaust flow between the hygiene and the low flow.
        for (int d = 1; d <= 2; ++d)
            f.flow(d) = static_cast<float>(
                Global::InterpolateAnyOrder(r.Kv_ClassTemp(d, n), v.Bv_SpecialInairValueProject(u, 5),
                                            v.Bv_SpecialInairValueProject(u, 4), f.hygieneFlow(d),
                                            v.MinFlowAbsolute(u, f.w.DesignFlow(0), r.Bv_FlowSortRun(5))) *
                f.fanRunShare(d));
    } else {
        f.flow(1) = static_cast<float>(f.hygieneFlow(1));
        f.flow(2) = static_cast<float>(f.hygieneFlow(2));
    }
    f.applyStudyFactor();
    // The supply air is outdoor air.
    for (int d = 1; d <= 2; ++d) {
        r.InAirTemp_Room(u, d, n) = A(d);
        r.InAirTemp_Room(u, -d, n) = A(d);
        r.InAirTemp_2(u, d, n) = A(d);
        r.Bv_SupplyAirTempNeed(u, d, n) = A(d);
    }
    f.flowShare(1) = f.flowShare(2) = 1.0f;
    f.calls.Required(1, f.flow(1), A(1));
    f.calls.Required(2, f.flow(2), A(2));
    // No supply fan and no heat recovery (on the run's copies).
    v.Bv_SysLossTable(u, 3, 1) = 100.0f;
    v.Bv_SysLossTable(u, 3, 2) = 100.0f;
    v.Bv_SysLossTable(u, 3, 3) = 1.0f;
    if (type == 5) {
        v.Bv_SysLossTable(u, 4, 1) = 100.0f;
        v.Bv_SysLossTable(u, 4, 2) = 100.0f;
        v.Bv_SysLossTable(u, 4, 3) = 1.0f;
    }
    v.Bv_Verkningsgrad(u) = 0.0f;
    r.Bv_VerkningsgradRun(u) = 0.0f;
    f.w.Step = type == 4 ? 142 : 1425;
    if (diagnosticMode && n == r.Kl_FtempMax(0)) {
        std::string text = ctx.Text(1311) + "\n" + ctx.Text(1312) + "\n" + ctx.Text(1313) + "\n" + ctx.Text(1289) +
                           "\n1 " + std::to_string(ThreeDecimals(f.w.ExtraValue)) + " 0 " + std::to_string(f.T) +
                           " Lv_BalansTemp(USERDAY_I,Dag_, FtempI)=" + std::to_string(r.Lv_BalansTemp(u, 1, n));
        ctx.Notice("YearLoopDiagnostic", text);
    }
    f.w.Step = type == 4 ? 14 : 145;
}

// The flows found, by outdoor temperature and into the export table; a
// day part without flow needs no warmer supply air than the minimum.
void BookClassFlows(ClassFlows& f, RunContext& ctx) {
    RunState& r = f.r;
    const int u = f.u, n = f.n;
    for (int d = 1; d <= 2; ++d) {
        if (f.flow(d) <= 0.01f) r.Bv_SupplyAirTempNeed(u, d, n) = r.Lv_MinTempByClass(u, n, d);
        r.Bv_FlowByOutTemp(n, 2 * (d - 1) + (u - 1)) = f.flow(d);
    }
    // The captions are the same for every class: written at the pass's first.
    if (n == r.Kl_FtempMin(0)) {
        r.Ps_ExportLabel(30) = ctx.Text(1318);
        r.Ps_ExportLabel(31) = ctx.Text(1319);
        r.Ps_ExportLabel(32) = ctx.Text(1320);
    }
    r.Pv_ExportTable(n, 30) = ThreeDecimals(r.InAirTemp_Room(u, 1, n));
    r.Pv_ExportTable(n, 31) = ThreeDecimals(f.flow(1));
    r.Pv_ExportTable(n, 32) = ThreeDecimals(f.flow(2));
}

}  // namespace

void ClassAirFlows(const BuildingInput& building, VentilationState& vent, const RunOptions& options,
                   Shema* fanSchedule, bool diagnosticMode, RunState& run, RunContext& ctx, YearLoopClass& w) {
    ClassFlows f(building, vent, options, fanSchedule, run, ctx, w);
    const int type = vent.Bv_Systemval(f.u);
    switch (type) {
        case 0: NoSystemFlows(f); break;
        case 1: ConstantVolumeFlows(f); break;
        case 2: VariableVolumeFlows(f); break;
        case 3: WaterCooledFlows(f); break;
        case 4:
        case 5: ExhaustOrNaturalFlows(f, type, diagnosticMode, ctx); break;
        default: break;  // rejected by the loop before this stage
    }
    BookClassFlows(f, ctx);
}

// ---------------------------------------------------------------- the loop

namespace {

// The start of every class: the base loads (class temperature, day-part
// air temperatures, gains, leakage, the class's cleared heat flows and unit
// work values, the export hours) and the loop's own per-day-part markers.
void StartOfClass(const BuildingInput& building, const VentilationState& vent, YearLoopSupply& supply, RunState& r,
                  YearLoopClass& w) {
    const int n = w.FtempI;
    // The air chain's six temperatures start the class as not computed.
    const std::array<ClassTempTable*, 6> marked{&r.InAirTemp_1,  &r.InAirTemp_2,  &r.InAirTemp_3,
                                                &r.ReturnTemp_1, &r.ReturnTemp_2, &r.ReturnTemp_3};
    const ClassStart s = ClassBaseLoads(n, building, vent, supply.set.UnitNr,
                                        supply.tables ? &supply.tables->UnitClassResults : nullptr, marked, r);
    w.ClassOutTemp = s.classTemp;
    w.PreviousClass = static_cast<int>(s.classIndexLessOne);
    w.RoomTempDiff = s.indoorSwing;
    w.ExtraValue = s.supplyAirDiff;
    for (int d = 1; d <= 2; ++d) {
        w.DayPartAirTemp(d) = s.outdoorTemp(d);
        w.InternalGain(d) = s.gains(d);
        w.LeakFactor(d) = s.leakCoef(d);
        w.HeatPowerKW(d, 0) = w.HeatPowerKW(d, 1) = w.HeatPowerKW(d, 2) = 0.0f;
        w.CoolingPath(d) = false;
        // Only the cooling-coil branch sets the coil's power; a class whose
        // supply side takes another branch must not book the power of the
        // last class that cooled (the balance and the fans' heat read it).
        w.CoolBattDayPower(d) = 0.0f;
    }
}

// The heat the class hands to the energy-supply set (radiator side, coil and
// hot water, kW for the building) as per-class energies of the radiator heat
// and the total heat (Wh/m²): what the duration curve of heating power reads.
void ClassHeatEnergies(const BuildingInput& building, const DriverTables& driver, ResultatClass& year,
                       const YearLoopClass& w) {
    const double area = building.Bv_Totalyta;
    if (!(area > 0)) return;
    const int n = w.FtempI;
    const double weight = ClassEnergyWeight(driver) * 1000.0 / area;
    FysikalClass& rad = *year.HeatRad();
    FysikalClass& total = *year.TotalHeat();
    for (int d = 1; d <= 2; ++d) {
        const double h = driver.Kv_ClassHours(d, n) * weight;
        const double radiator = w.HeatPowerKW(d, 0) * h;
        const double all = (static_cast<double>(w.HeatPowerKW(d, 0)) + w.HeatPowerKW(d, 1) + w.HeatPowerKW(d, 2)) * h;
        rad.AddEnergy(d, n, radiator);
        rad.AddEnergy(0, n, radiator);
        total.AddEnergy(d, n, all);
        total.AddEnergy(0, n, all);
    }
}

}  // namespace

void Df_MainFlowCalc(YearLoopFrame& f) {
    RunState& r = f.run;
    YearLoopClass& w = f.w;
    w = YearLoopClass{};
    const int u = r.USERDAY_I;
    // The services of the stages, and their views of the call.
    YearLoopSinks sinks{f.ctx, f.monthPart, f.monthPartMax, f.monthPartCost, f.hourCells, f.monthSlotPart,
                        f.monthSlotMax, f.months};
    YearLoopSupply supply{f.supply, f.supplyState, f.solarProduction};
    const HeatProductionDiagramMode diagram{f.showPrimHeatTemp, f.resultsCollected};
    ResultatClass& year = f.results.YearResultSet;
    DriverTables& driver = r;
    PhysicsTables& physics = r;
    YearLoopTables& loop = r;
    // The class parts of each class for the stages: its months are found
    // once per day part (the class hours are set before the loop).
    std::optional<MonthClassPart> classParts[3];
    // The loop writes its class tables and export rows at these classes.
    loop.YearLoopClassesWritten.Take(r.Kl_FtempMin(0), r.Kl_FtempMax(0));
    loop.ExportRowsWritten.Take(r.Kl_FtempMin(0), r.Kl_FtempMax(0));
    try {
        YearLoopSetUp(f.building, f.vent, f.loads, f.options, f.fanSchedule, f.fanScheduleListed, driver, physics,
                      loop, f.results, supply, f.ctx, w);
        for (int n = r.Kl_FtempMin(0); n <= r.Kl_FtempMax(0); ++n) {
            w.FtempI = n;
            w.Step = 1;
            const int type = f.vent.Bv_Systemval(u);
            if (type < 0 || type > 5) {
                f.ctx.NoticeOncePerAction("YearLoopSystemType", f.ctx.Text(1315) + "\n" + f.ctx.Text(1316) + f.ctx.Text(1317),
                                         MessageIcon::Question);
                return;
            }
            StartOfClass(f.building, f.vent, supply, r, w);
            ClassAirFlows(f.building, f.vent, f.options, f.fanSchedule, f.diagnosticMode, r, f.ctx, w);
            for (int d = 1; d <= 2; ++d)
                sinks.classParts[d] = &classParts[d].emplace(sinks, n, d, driver.Kv_ClassHours(d, n));
            for (int d = 1; d <= 2; ++d) {
                w.Dag_ = d;
                r.Pv_DayPart = static_cast<int16_t>(d);
                FanPowerAndAirChain(f.building, f.vent, driver, physics, loop, f.ctx, w);
                KeepFanRises(f.vent, loop, w, u, d, n);
                w.CoolingPath(d) =
                    SupplyAirCoolOrHeat(f.building, f.climate, f.vent, driver, physics, loop, year, sinks, w);
                BuildingHeatAndSecondaryHeat(f.building, f.vent, driver, physics, loop, year, sinks, w);
                WaterBorneCooling(f.vent, driver, physics, loop, year, sinks, w);
                FanAndUserParts(f.building, f.vent, driver, physics, loop, year, sinks, w);
                EnvelopeAndBalance(f.building, f.vent, driver, physics, loop, f.results, sinks, w);
                GainsMaximaAndCoolingMachines(f.building, f.vent, f.fanSchedule, f.elTariff, r, year, sinks, w);
                HeatDemandAndStatistics(f.loads, driver, physics, loop, f.options, f.ctx, w);
            }
            CloseOfClass(f.climate, f.loads, driver, physics, loop, f.results, supply, w);
            SolarCellsOfClass(f.building, r, f.results, supply, sinks, w);
            // The set's largest electric power over its units, which the
            // regulation check reads as the building's installed electric
            // heating power: the units raised theirs in this class.
            supply.set.Set_MaxElectricalPower();
            ClassHeatEnergies(f.building, driver, year, w);
            if (std::abs(w.Uncovered) > 1e-5f) w.UncoveredHeat = true;
        }
        YearLoopClosingSteps(f.climate, f.vent, f.options, driver, physics, loop, f.results, supply, diagram,
                             f.elTariff, f.ctx, w);
        // The free gains: only the person and solar heat of the classes at
        // or below the options' limits counts. With both limits at or above
        // the warmest class all of it counts, as the class loop booked it.
        f.results.FreeHeatNotBookedPass(u) = 0.0f;
        for (int p = 1; p <= 2; ++p) f.results.FreeHeatNotBookedPassPart(u, p) = 0.0f;
        for (int m = 1; m <= 12; ++m) f.results.FreeHeatNotBookedMonthPass(u, m) = 0.0f;
        for (int k = 1; k <= 2; ++k)
            for (int p = 1; p <= 2; ++p)
                for (int t = -100; t <= 100; ++t) f.results.FreeHeatNotBookedClassPass(u, k, p, t) = 0.0f;
        if (f.gains && InternalGainsHourRuns(*f.gains, r)) {
            InternalGainsHour(*f.gains, r, f.results);
            PersonSolarParts(*f.gains, r, f.results);
        }
        if (u == 1 && TwoUserDays(r)) SaveClassEnergies(year, r.Pv_SavedClassEnergy);
    } catch (const std::exception& e) {
        // The classes already done keep their results; the driver goes on.
        const std::string text = f.ctx.Text(2715) + " : " + f.ctx.ReasonOf(e) + "\n" + f.ctx.Text(1322) + " " +
                                 std::to_string(w.FtempI) + " / " + std::to_string(w.Dag_) + "  " +
                                 f.ctx.TextOr(15302, "Step") + " = " + std::to_string(w.Step);
        f.ctx.FailureNotice("Module:GLOBAL-Df_MainFlowCalc", text, f.ctx.TextOr(15300, "Calculation"), e);
    }
}

}  // namespace kd7
