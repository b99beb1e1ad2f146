#include "simulation/driver/RunInvariants.h"

#include "platform/Numerics.h"
#include "platform/TextFill.h"
#include "results/RunDesignPowers.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

namespace kd7 {

namespace {

// Every quantity of a result set, by a name for the message (the item as
// the source names it; the language names are not filled in every set).
void ForEachItem(const ResultatClass& set, const std::function<void(std::string_view, const FysikalClass&)>& f) {
#define KD7_VISIT_ITEM(name) f(#name, *set.name());
    KD7_RESULT_BALANCE_ITEMS(KD7_VISIT_ITEM)
    KD7_VISIT_ITEM(SolCellPart)
    KD7_VISIT_ITEM(HeatWaterWaist)
    KD7_RESULT_REGULATION_ITEMS(KD7_VISIT_ITEM)
#undef KD7_VISIT_ITEM
    for (int i = 0; i <= ResultatClass::kAccounts; ++i)
        for (int j = 0; j <= ResultatClass::kPositions; ++j) f("Transmission", *set.Transmission(i, j));
    for (int i = 0; i <= ResultatClass::kVentLast; ++i) f("Vent", *set.Vent(i));
    for (int i = 0; i <= ResultatClass::kOfriVentLast; ++i) f("OfriVent", *set.OfriVent(i));
    for (int i = 0; i <= ResultatClass::kLoadKinds; ++i)
        for (int j = 0; j <= ResultatClass::kLoadColumns; ++j) {
            f("user", *set.user(i, j));
            f("Exch", *set.Exch(i, j));
        }
}

// The first quantity of the set with a value that is no number.
std::string NonFiniteItem(const ResultatClass& set) {
    std::string found;
    ForEachItem(set, [&found](std::string_view name, const FysikalClass& q) {
        if (!found.empty()) return;
        for (int p = 0; p <= 2; ++p)
            if (!std::isfinite(q.Ene(p)) || !std::isfinite(q.Eff(p)) || !std::isfinite(q.MaxEff(p))) {
                found = std::string(name);
                return;
            }
    });
    return found;
}

std::string Bounds(double lo, double hi) { return NumberText(lo) + " … " + NumberText(hi); }

struct Say {
    const RunContext& ctx;
    std::string noNumber(const std::string& what) const {
        return FilledText(ctx.TextOr(19359, "the figure \"%1\" is no number"), {what});
    }
    std::string outside(const std::string& what, double value, double lo, double hi, const char* unit) const {
        return FilledText(ctx.TextOr(10682, "%1 is %2 %4, outside %3 %4"),
                          {what, NumberText(RoundTo(value, 1)), Bounds(lo, hi), unit});
    }
};

}  // namespace

std::string BrokenRunInvariant(const KD7module& p, const RunOptions& options, const RunContext& ctx) {
    const Say say{ctx};
    const ResultState& r = p.results;
    const ResultatClass& y = r.YearResultSet;

    // Every figure a number: the year, the month sets and the balance.
    if (const std::string item = NonFiniteItem(y); !item.empty()) return say.noNumber(item);
    for (int u = 0; u <= 2; ++u)
        for (int m = 0; m <= 12; ++m)
            if (const std::string item = NonFiniteItem(r.MonthResultSets(u, m)); !item.empty())
                return say.noNumber(item);
    if (!std::isfinite(r.YearBalanceResidual))
        return say.noNumber(ctx.TextOr(12011, "Imbalance before closure"));

    // The year's energy of each part, kWh/m²: a need, never below zero, and
    // no more than any building has.
    struct Part {
        int text;
        const char* caption;
        double kwh;
    };
    auto kwh = [](const FysikalClass* q) { return q->Ene(0) / 1000.0; };
    const Part parts[] = {
        {12001, "Space heating (radiators and coils)", kwh(y.HeatRad()) + kwh(y.HeatBatt())},
        {12002, "Hot water", kwh(y.HotWater())},
        {12003, "Fans", kwh(y.FanPart())},
        {12004, "Cooling", kwh(y.CoolTotal())},
        {12005, "Household electricity (lighting, equipment)", kwh(y.LightPart()) + kwh(y.AuxPart())},
        {12007, "Extra electricity users", kwh(y.ExtraEl())},
    };
    for (const Part& part : parts) {
        if (!std::isfinite(part.kwh)) return say.noNumber(ctx.TextOr(part.text, part.caption));
        if (part.kwh < kLeastYearEnergyKWh || part.kwh > kMostYearEnergyKWh)
            return say.outside(ctx.TextOr(part.text, part.caption), part.kwh, 0, kMostYearEnergyKWh, "kWh/m²");
    }

    // What each heat-supply unit bought over the year (its own energy unit):
    // never less than nothing.
    const auto& set = p.run.SupplyRun.EnergySupply;
    for (int i = 1; i <= std::min<int>(set.UnitNr, set.kMaxUnits); ++i) {
        const auto unit = set.Unit(i);
        if (!unit) continue;
        const double bought = set.Energy(0, 0, 3, i);
        const std::string what = FilledText(ctx.TextOr(10685, "the energy bought by the unit %1"), {unit->Name});
        if (!std::isfinite(bought)) return say.noNumber(what);
        const double area = p.building.Bv_Totalyta > 0 ? p.building.Bv_Totalyta : 1.0;
        if (bought / area < kLeastYearEnergyKWh)
            return say.outside(what, bought, 0, kMostYearEnergyKWh * area, unit->Sort.c_str());
    }

    // The year's balance closed: what it left open before its closure. With
    // a free-heat limit below a class the climate has, the balance books the
    // sun's or the persons' heat of the warmer classes as no gain, by the
    // user's choice: that heat is counted back before the balance is judged.
    const double losses = -BalanceLosses(y, 0) / 1000.0;
    const double open = (double(r.YearBalanceResidual) + r.FreeHeatNotBooked) / 1000.0;
    if (!std::isfinite(r.FreeHeatNotBooked)) return say.noNumber(ctx.TextOr(12011, "Imbalance before closure"));
    if (options.Pl_ParamStudy == 0 && std::isfinite(losses) &&
        std::fabs(open) > kMostOpenBalanceKWh + kMostOpenBalanceShare * std::fabs(losses))
        return FilledText(ctx.TextOr(10683, "the year's energy balance is open by %1 kWh/m², %2 % of the losses, "
                                            "beyond %3 %"),
                          {NumberText(RoundTo(open, 1)),
                           NumberText(RoundTo(losses != 0 ? 100.0 * open / losses : 100.0, 1)),
                           NumberText(100.0 * kMostOpenBalanceShare)});

    // The design case: the design outdoor temperature and heating power.
    const ShownDesignPower design = DesignPowerAsShown(
        p.supply.DesignPowerSettings, DesignPowerSources{p.building, p.ventilation, p.run, p.results.YearResultSet});
    const double t = design.data.DesignTemp(design.shown);
    const std::string temp = ctx.TextOr(12043, "Design outdoor temperature");
    if (!std::isfinite(t)) return say.noNumber(temp);
    if (t < kLeastDesignOutdoorTemp || t > kMostDesignOutdoorTemp)
        return say.outside(temp, t, kLeastDesignOutdoorTemp, kMostDesignOutdoorTemp, "°C");
    const std::string power = ctx.TextOr(12040, "Design heating power");
    if (!std::isfinite(design.total)) return say.noNumber(power);
    // No heater delivers negative heat: a design power below 0 is no building's.
    if (design.total < 0 || design.total > kMostDesignPowerW)
        return say.outside(power, design.total, 0, kMostDesignPowerW, "W/m²");

    // The run's design cooling power: what the chiller takes out, never a
    // heat it adds (rounding aside).
    const double cooling = RunDesignPowersOf(y).cooling;
    const std::string coolingName = ctx.TextOr(20250, "Design cooling power");
    if (!std::isfinite(cooling)) return say.noNumber(coolingName);
    if (cooling < kLeastDesignPowerW || cooling > kMostDesignPowerW)
        return say.outside(coolingName, cooling, 0, kMostDesignPowerW, "W/m²");
    return {};
}

RunOutcome JudgeRun(KD7module& p, const RunOptions& options, RunContext& ctx, RunOutcome out) {
    if (!out.ok || !p.results.ResultsCurrent) return out;
    const std::string broken = BrokenRunInvariant(p, options, ctx);
    if (broken.empty()) return out;
    const std::string text = FilledText(ctx.TextOr(10684, "The results cannot be a building's: %1"), {broken});
    p.results.ResultsCurrent = false;
    p.results.InvariantBroken = true;
    p.results.NotCurrentReason = text;
    ctx.Notice(kInvariantsBrokenStep, text, false, MessageIcon::Warning);
    return {false, std::string(kInvariantsBrokenStep), text};
}

}  // namespace kd7
