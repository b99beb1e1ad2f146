#include "simulation/yearloop/YearLoopBuildingSide.h"

#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "results/balance/EnergyBalance.h"
#include "results/ResultState.h"
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/physics/BalanceTemperatures.h"
#include "simulation/physics/DayPartTransmission.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/yearloop/HeatProductionDiagramBuild.h"
#include "simulation/yearloop/MonthOffers.h"
#include "simulation/yearloop/ClassStepHelpers.h"
#include "simulation/yearloop/SolarCellsOfClass.h"
#include "simulation/project/RunContext.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/physics/PhysicsTables.h"
#include "simulation/accumulation/WeekWeighting.h"
#include "simulation/project/RunOptions.h"
#include "simulation/project/RunState.h"
#include "simulation/yearloop/YearLoopTables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace kd7 {

namespace {

// Air carries q × ΔT × 1215.6 / 1000 W/m² (q in l/s·m²).
constexpr double kAirHeat = 1215.6 / 1000;

// y1 at or below x1, y2 at or above x2, linear between.
double Interpolate(double x, double x1, double x2, double y1, double y2) {
    if (x <= x1) return y1;
    if (x >= x2) return y2;
    return y1 + (y2 - y1) * (x - x1) / (x2 - x1);
}

double Hours(const DriverTables& driver, const YearLoopClass& w, int dp) { return driver.Kv_ClassHours(dp, w.FtempI); }

// ExtraLossPower and ExtraLossRelative, which give 0 in a run without extra
// losses: then without the calls (the stages ask per class and day part).
float ExtraPower(const VentilationState& vent, const DriverTables& driver, const YearLoopTables& loop, int system,
                 int circuit, int t, int u, int p) {
    return vent.Ll_ExtraLossOn == 0 ? 0.0f : ExtraLossPower(vent, driver, loop, system, circuit, t, u, p);
}
float ExtraRelative(const VentilationState& vent, const DriverTables& driver, int system, int circuit, float base, int u,
                    int p) {
    return vent.Ll_ExtraLossOn == 0 ? 0.0f : ExtraLossRelative(vent, driver, system, circuit, base, u, p);
}

// An item of the month sets by name (the sink functions) and by slot (the
// accumulator): the class loop's items are known, so none is looked up by
// name per class.
struct MonthItem {
    std::string_view name;
    int slot;
};
constexpr MonthItem Item(ResultatClass::Slot slot, std::string_view name) { return {name, static_cast<int>(slot)}; }
using S = ResultatClass::Slot;
// The same for the loop's parts (AddYearLoopPart).
constexpr YearLoopItem Part(S slot, std::string_view name) { return {static_cast<int>(slot), name}; }

// Offers a power to the month sets' maxima and raises the year set's
// maximum (`SetSlotMax` then `InitMax`); clip 0 keeps a negative result at 0.
// Through the class part of the class and day part (its months found once).
void RecordMax(YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w, MonthItem item,
               FysikalClass& part, double power, int clip) {
    const int t = w.FtempI, dp = w.Dag_;
    std::unique_ptr<std::optional<MonthClassPart>> own;
    ClassPartOf(sinks, own, t, dp, static_cast<float>(Hours(driver, w, dp)))
        .Max(item.name, item.slot, static_cast<float>(power));
    part.InitMax(dp, t, power, clip);
}

// The part of the month sets only (the year set is raised elsewhere), as RecordMax.
void MonthOnly(YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w, MonthItem item,
               double power) {
    std::unique_ptr<std::optional<MonthClassPart>> own;
    ClassPartOf(sinks, own, w.FtempI, w.Dag_, static_cast<float>(Hours(driver, w, w.Dag_)))
        .IdlePart(item.name, item.slot, static_cast<float>(power));
}

// The loss positions' maxima of day part dp (loss[0..kPositions]), to the
// month sets through `months` and to the year set. A part the building lacks
// (or without loss in the class) offers a zero. These maxima start at +0 with
// the pass and only ever rise (each is the larger of it and a power), so a
// zero changes none. The caller has checked the day part and class; the
// larger of two single powers is single: the year maxima need no checks.
// Out of line, as PostLosses: the walks over the months get their own
// registers.
[[gnu::noinline]] void LossRowMaxima(MonthClassPart& months, ResultatClass& year, const float* loss, int dp) {
    const int firstLoss = ResultatClass::TransmissionSlot(2, 0);
    months.MaxRow(
        "Transmission", firstLoss, loss, ResultatClass::kPositions + 1, 2, 0,
        [&](int e) { year.ItemOfSlot(firstLoss + e).SetMaxChecked(loss[e], dp); },
        // A year item that is there, without the call that makes one.
        [&](int e) -> FysikalClass* {
            const int slot = firstLoss + e;
            return slot == static_cast<int>(S::HeatWaterWaist) ? nullptr : year.UnitAt(slot);
        },
        [&](int e, FysikalClass* item) { item->SetMaxChecked(loss[e], dp); });
}

// MonthClassPart::Part as a row of one: the same additions, but a zero
// whose month items are all known to keep it is passed over whole (the heat
// aired out and stored in the mass are zero in most classes).
[[gnu::always_inline]] inline void PostPart(MonthClassPart& months, std::string_view name, int slot, float power) {
    months.IdlePart(name, slot, power);
}
// A part that is zero in some buildings and seldom in others: only its
// zeros go as a row (a row costs more than Part for a power that is not zero).
[[gnu::always_inline]] inline void PostZeroPart(MonthClassPart& months, std::string_view name, int slot, float power) {
    if (power == 0) PostPart(months, name, slot, power);
    else months.Part(name, slot, power);
}

}  // namespace

MonthClassPart& OwnClassPart(YearLoopSinks& sinks, std::unique_ptr<std::optional<MonthClassPart>>& own, int t, int dp,
                             float hours) {
    own = std::make_unique<std::optional<MonthClassPart>>();
    return StageClassPart(sinks, *own, t, dp, hours);
}

// ---- building-heat maximum, ventilation losses, secondary heat ----
void BuildingHeatAndSecondaryHeat(const BuildingInput& building, const VentilationState& vent,
                                  const DriverTables& driver, const PhysicsTables& physics, YearLoopTables& loop,
                                  ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w) {
    const int u = driver.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    const double k = physics.Bv_LossPerArea(dp, t);

    w.HeatNeedDiff(dp) = static_cast<float>(static_cast<double>(physics.Lv_BalansTemp(u, dp, t)) - w.ClassOutTemp);
    if (w.HeatNeedDiff(dp) > 0)
        RecordMax(sinks, driver, w, Item(S::BuildingHeat, "BuildingHeat"), *year.BuildingHeat(), w.HeatNeedDiff(dp) * k, 0);

    const float ventExtra = ExtraPower(vent, driver, loop, 1, 2, t, u, dp);
    const double ventExtraTotal = ventExtra + ExtraRelative(vent, driver, 1, 2, ventExtra, u, dp);

    const double need = physics.Bv_SupplyAirTempNeed(u, dp, t);
    const double supply = physics.InAirTemp_Room(u, dp, t);
    const double q = loop.Bv_FlowByClass(u, dp, t);
    double sec = ventExtraTotal;
    if (need > supply) {
        double s = std::max(0.0, (need - supply) * q * kAirHeat);
        s += ventExtra;
        s += ExtraRelative(vent, driver, 1, 1, static_cast<float>(s), u, dp);
        // Only a room at its lowest allowed temperature needs the heat; a warmer one rides on its surplus.
        if (static_cast<double>(HeldMinTemp(driver, physics, u, t, dp)) + 1 >= physics.ReturnTemp_Room(u, dp, t)) {
            AddClassPart(year, sinks, driver, w, Part(S::SecHeat, "SecHeat"), static_cast<float>(s));
            sec = s;
        }
    }
    w.SecHeatPower(dp) = static_cast<float>(sec);
    w.HeatPowerKW(dp, 0) = static_cast<float>(building.Bv_Totalyta * sec / 1000);
    loop.Bv_HeatParts(2, dp, t) = static_cast<float>(sec);
}

// ---- water-borne cooling and free cooling ----
void WaterBorneCooling(const VentilationState& vent, const DriverTables& driver, const PhysicsTables& physics,
                       YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w) {
    const int u = driver.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    // The balance of this day part reads them: no value of another class may stay behind.
    w.CoolWaterMach(dp) = 0;
    w.CoolWaterFree(dp) = 0;
    const bool applies = vent.Bl_AC(u) != 0 && vent.Bv_Systemval(u) == 3 &&
                         (dp == 1 || (vent.Bv_NightFan(u) != 0 && vent.Bl_ACnight(u) != 0));
    if (!applies) return;
    const double k = physics.Bv_LossPerArea(dp, t);
    const double q = loop.Bv_FlowByClass(u, dp, t);
    const double needGain = (static_cast<double>(w.ClassOutTemp) - physics.Lv_BalansTemp(u, dp, t)) * k;
    const double ventCool =
        (static_cast<double>(physics.ReturnTemp_Room(u, dp, t)) - physics.InAirTemp_Room(u, dp, t)) * q * kAirHeat;
    w.CoolNeedGain(dp) = static_cast<float>(needGain);
    w.VentCoolPower(dp) = static_cast<float>(ventCool);
    if (ventCool >= needGain) return;
    const double cf = vent.Bv_CoolFactor(u);
    const double rest = needGain - ventCool;
    if (w.DayPartAirTemp(dp) <= vent.Bv_FreeCoolTemp(u) && vent.Bl_FreeCool(u) == 1) {
        w.CoolWaterFree(dp) = static_cast<float>(rest);
        // The heat free cooling takes out of the room, as the class's balance
        // row books it: no machine runs, so its cooling factor has no part in
        // it (divided by it, the year's balance lost 1 − 1/2.5 of it).
        AddClassPart(year, sinks, driver, w, Part(S::CoolMachWaterFree, "CoolMachWaterFree"),
                     static_cast<float>(rest));
        return;
    }
    w.CoolWaterMach(dp) = static_cast<float>(rest);
    if (cf == 1.0) {
        AddClassPart(year, sinks, driver, w, Part(S::CoolMachWaterDi, "CoolMachWaterDi"), static_cast<float>(rest));
    } else {
        year.CoolMachWaterDi()->Ene(dp, 0.0);
        AddClassPart(year, sinks, driver, w, Part(S::CoolMachWaterEl, "CoolMachWaterEl"),
                     static_cast<float>(rest / cf));
    }
    AddClassPart(year, sinks, driver, w, Part(S::CoolMachWater, "CoolMachWater"), static_cast<float>(rest));
    loop.Bv_CoolParts(3, dp, t) = static_cast<float>(rest);
}

// ---- fan and user parts, the building heat ----
void FanAndUserParts(const BuildingInput& building, const VentilationState& vent, const DriverTables& driver,
                     const PhysicsTables& physics, YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks,
                     YearLoopClass& w) {
    const int u = driver.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    const double k = physics.Bv_LossPerArea(dp, t);

    w.FanPartPower(dp) = static_cast<float>(static_cast<double>(w.FanFlow(dp)) * vent.Bv_Fantal(u));
    loop.Bv_FanPowerByClass(u, dp, t) = w.FanPartPower(dp);

    // Seasonal values: entry 2 the cold end of the year, entry 1 the warm end.
    const double x = physics.Kv_FikPartOfYear(dp, t);
    auto seasonal = [&](const ResultatClass::ItemRef& cold, const ResultatClass::ItemRef& warm, bool power) {
        return Interpolate(x, 20, 70, power ? cold->Eff(dp) : cold->Ene(dp), power ? warm->Eff(dp) : warm->Ene(dp));
    };
    w.LightPartPower(dp) = static_cast<float>(seasonal(year.user(1, 2), year.user(1, 1), false));
    if (vent.Pl_UserPartMode == 1) {
        w.PersonPartPower(dp) = driver.Lv_GainPerArea(u, 2, dp, t);
        w.SolarPartPower(dp) = driver.Lv_GainPerArea(u, 4, dp, t);
    } else {
        const double p = seasonal(year.user(2, 2), year.user(2, 1), true);
        const double r = seasonal(year.Exch(2, 2), year.Exch(2, 1), true);
        w.PersonPartPower(dp) = static_cast<float>(r > 0 ? driver.Lv_GainPerArea(u, 2, dp, t) / r * p : p);
        if (dp == 1) {
            // Part of the day–night difference of the sun moves into the day (the night pass keeps both).
            const double day = driver.Lv_GainPerArea(u, 4, 1, t), night = driver.Lv_GainPerArea(u, 4, 2, t);
            const double moved = vent.Pv_UserPartShare * (day - night);
            w.SolarPartPower(1) = static_cast<float>(day + moved);
            w.SolarPartPower(2) = static_cast<float>(night - moved);
        }
    }
    w.AuxPartPower(dp) = static_cast<float>(seasonal(year.user(3, 2), year.user(3, 1), false));

    w.CoolChPower(dp) = 0;
    const double tMin = driver.Lv_MinTempByClass(u, t, dp);
    const double tBal = physics.Lv_BalansTemp(u, dp, t);
    if (w.ClassOutTemp > tMin) {
        const double g = (w.ClassOutTemp - tMin) * k;
        const double b = (static_cast<double>(driver.GroundSideTemp(0, dp, t)) - tMin) *
                         static_cast<double>(building.Bv_Base(2)) * building.Bv_Base(0);
        // A class warmer outdoors than the room's minimum needs no heat,
        // unless an adjoining part takes more from the room at that minimum
        // than the outdoor air brings (a cold store or an unheated hall
        // next door): then the balance temperature decides, as in a colder
        // class, so the heat the part takes is made up.
        const double partUA = physics.Bv_UA(7);
        const bool partTakesMore =
            partUA != 0 && g + (vent.ExternalPart.Temp(dp - 1) - tMin) * partUA / building.Bv_Totalyta <= 0;
        if (b < g && !partTakesMore) {
            loop.Bv_HeatParts(3, dp, t) = 0;
            year.CoolCh()->Ene_Add(dp, (tBal - w.ClassOutTemp) * k * Hours(driver, w, dp));
            return;
        }
    }
    double heat = ExtraPower(vent, driver, loop, 1, 1, t, u, dp);
    const double d = tBal - w.ClassOutTemp;
    if (d < 0) {
        w.CoolChPower(dp) = static_cast<float>(d * k);
        AddClassPart(year, sinks, driver, w, Part(S::CoolCh, "CoolCh"), w.CoolChPower(dp));
    } else {
        heat += d * k;
    }
    heat += ExtraRelative(vent, driver, 1, 1, static_cast<float>(heat + loop.Bv_HeatParts(2, dp, t)), u, dp);
    loop.Bv_HeatParts(3, dp, t) = static_cast<float>(heat);
    // The year set's energy follows in the balance stage.
    MonthOnly(sinks, driver, w, Item(S::BuildingHeat, "BuildingHeat"), heat);
}

namespace {

// A class whose two parts both float but whose day leaves a deficit has a
// room colder than the course's means: with no heating and no cooling the
// room settles where its losses meet its gains. Both parts float lower by
// the same δ, which takes k·δ (the part's loss per kelvin) off each part's
// heat leaving through the envelope and with the air, so that the day's
// parts add up; the items leaving shrink in proportion to their size.
void FloatLower(const PhysicsTables& physics, ResultState& results, YearLoopClass& w, double open[3],
                const double partHours[3]) {
    const int t = w.FtempI;
    auto& bal = results.BalanceByDayTemp;
    const double deficit = -(partHours[1] * open[1] + partHours[2] * open[2]);
    const double perKelvin = partHours[1] * physics.Bv_LossPerArea(1, t) + partHours[2] * physics.Bv_LossPerArea(2, t);
    if (!(deficit > 0) || !(perKelvin > 0)) return;
    const double delta = deficit / perKelvin;
    for (int d = 1; d <= 2; ++d) {
        double leaving = static_cast<double>(w.LeakTrans(1, d)) + w.VentTrans(1, d);
        for (int e : kBuildingPartTotals) leaving += w.Trans(1, d, e);
        if (!(leaving > 0)) continue;
        const double less = std::min(physics.Bv_LossPerArea(d, t) * delta, leaving);
        const double f = 1 - less / leaving;
        for (int e = 0; e <= 24; ++e) w.Trans(1, d, e) = static_cast<float>(w.Trans(1, d, e) * f);
        w.LeakTrans(1, d) = static_cast<float>(w.LeakTrans(1, d) * f);
        w.VentTrans(1, d) = static_cast<float>(w.VentTrans(1, d) * f);
        for (int r = 11; r <= 15; ++r)
            bal(d, r, t) = static_cast<float>(static_cast<double>(w.Trans(2, d, kBuildingPartTotals[r - 11])) -
                                              w.Trans(1, d, kBuildingPartTotals[r - 11]));
        bal(d, 16, t) = static_cast<float>(static_cast<double>(w.VentTrans(2, d)) - w.VentTrans(1, d));
        bal(d, 17, t) = static_cast<float>(static_cast<double>(w.LeakTrans(2, d)) - w.LeakTrans(1, d));
        open[d] += less;
    }
}

// The room's course over the class's day. Where the room floats in a day
// part, that part warms the building's mass and the other part takes the
// heat back (or the other way round): what the two parts leave open cancels
// over the class's 24 hours (10 by day, 14 by night), and that is the heat
// stored in the mass. A surplus left over the whole day is heat that neither
// an air flow nor cooling removes: it is aired out in the part that floats.
// A class whose parts both heat holds its room at its minimum, and stores
// nothing.
//
// What the day leaves over once the mass has taken its share is, in part,
// the store's too: each part's heat need is taken at the temperature its
// controls hold (the balance temperature) and its losses at its mean, and
// where the store holds a part's mean away from that temperature (a night
// that cools from a warm day more slowly than its free temperature says),
// the part's loss coefficient × (held − mean) × its hours is heat the store
// carries that neither the need nor the losses book. Summed over the day's
// two parts it need not cancel, so it is booked as an item of its own: as
// much of what is left over as those differences account for, of their sign
// and no more, so that whatever else leaves a day open stays open.
// The loss coefficient is the room's with its air: the supply air's need is
// taken at the held temperature too, and the balance books the room's air
// at its mean, so the part's flow × (held − mean) is the store's as well
// (a day ventilated at 5 l/s·m² loses six times its envelope's). A part the
// water-borne cooling cools is the exception: its cooling takes what the air
// removes at the part's mean, so only the envelope's share is left there.
// The store meets the supply air's need as well where a part's heating
// leaves it: a heated part is held at its lowest allowed temperature, the
// heating takes the envelope's need there, and the supply air is lifted to
// the temperature it needs only in a room within 1 K of that temperature;
// a room the store keeps warmer on its mean is left to warm that air itself.
// So is a part held there whose gains leave its heating at nothing: what
// they leave over at that temperature goes to the air first.
double StoreCarriedOverDay(const DriverTables& driver, const PhysicsTables& physics, const YearLoopTables& loop,
                           int t, double leftOver, const double partHours[3], const bool cooled[3]) {
    const int u = driver.USERDAY_I;
    double carried = 0;
    for (int d = 1; d <= 2; ++d) {
        // A difference within the single-precision temperatures' resolution
        // is none (a large flow would make a figure of it).
        const double heldOverMean =
            static_cast<double>(physics.Lv_BalansTemp(u, d, t)) - physics.Lv_BalansTempAlt(u, d, t);
        const double air = cooled[d] ? 0.0 : static_cast<double>(loop.Bv_FlowByClass(u, d, t)) * kAirHeat;
        const double airNeed =
            air * (static_cast<double>(physics.Bv_SupplyAirTempNeed(u, d, t)) - physics.InAirTemp_Room(u, d, t));
        const double unmet = airNeed - loop.Bv_HeatParts(2, d, t);
        const bool heated = loop.Bv_HeatParts(3, d, t) > 1e-6;
        // A part held at its lowest allowed temperature whose gains there
        // exceed its envelope's losses (its balance temperature below the
        // class's) gets no heating, and that surplus warms its supply air
        // first: the store meets only what is left of the air's need.
        const bool heldAtMinimum =
            std::fabs(static_cast<double>(physics.DayCourseRecords(d, t).staticTemp) -
                      HeldMinTemp(driver, physics, u, t, d)) < 1e-3;
        const double surplus =
            heated || !heldAtMinimum
                ? 0.0
                : std::min(0.0, (static_cast<double>(physics.Lv_BalansTemp(u, d, t)) - t / 2.0) *
                                    physics.Bv_LossPerArea(d, t));
        // An unheated part whose supply air is warmed to its need has the
        // envelope's loss at the mean in that need: only the air's share is left.
        const double envelope = !heated && airNeed > 1e-6 && unmet <= 1e-6 ? 0.0 : physics.Bv_LossPerArea(d, t);
        if (std::fabs(heldOverMean) >= 1e-4) carried += partHours[d] * (envelope + air) * heldOverMean;
        if ((heated || heldAtMinimum) && unmet + surplus > 1e-6) carried -= partHours[d] * (unmet + surplus);
    }
    // A day that closes to rounding leaves nothing the store carries.
    if (!std::isfinite(carried) || !std::isfinite(leftOver) || std::fabs(leftOver) < 1e-6) return 0;
    return carried >= 0 ? std::clamp(leftOver, 0.0, carried) : std::clamp(leftOver, carried, 0.0);
}

void ClassDayStore(const DriverTables& driver, const PhysicsTables& physics, const YearLoopTables& loop,
                   MonthClassPart* const months[3], ResultState& results, YearLoopClass& w) {
    const int t = w.FtempI;
    auto& year = results.YearResultSet;
    auto& bal = results.BalanceByDayTemp;
    constexpr double kPartHours[3] = {0, 10, 14};
    bool heated[3] = {false, false, false}, floats[3] = {false, false, false};
    bool cooled[3] = {false, false, false};  // by the water-borne cooling
    for (int d = 1; d <= 2; ++d) {
        const double heat = static_cast<double>(loop.Bv_HeatParts(3, d, t)) + loop.Bv_HeatParts(2, d, t);
        const double cool = std::fabs(static_cast<double>(w.CoolBattDayPower(d))) + std::fabs(w.CoolWaterMach(d)) +
                            std::fabs(w.CoolWaterFree(d));
        heated[d] = heat > 1e-6;
        floats[d] = !heated[d] && cool <= 1e-6;
        cooled[d] = std::fabs(static_cast<double>(w.CoolWaterMach(d))) + std::fabs(w.CoolWaterFree(d)) > 1e-6;
    }
    // Two heated parts leave nothing to the store, unless the store keeps
    // one's mean away from the temperature its heat need is taken at (a day
    // set back below a heated night, its supply air heated, that floats down
    // from the night's temperature).
    const int u = driver.USERDAY_I;
    auto keptAway = [&](int d) {
        return std::fabs(static_cast<double>(physics.Lv_BalansTemp(u, d, t)) - physics.Lv_BalansTempAlt(u, d, t)) >= 1e-4;
    };
    if (heated[1] && heated[2] && !keptAway(1) && !keptAway(2)) return;
    double open[3] = {0, w.BalanceResidual(1), w.BalanceResidual(2)};
    if (floats[1] && floats[2]) FloatLower(physics, results, w, open, kPartHours);
    const double surplus = kPartHours[1] * open[1] + kPartHours[2] * open[2];  // Wh/m² over the class's day
    double aired[3] = {0, 0, 0};
    if (surplus > 0) {
        if (floats[1] && floats[2])
            aired[1] = aired[2] = surplus / 24;
        else if (floats[1])
            aired[1] = surplus / kPartHours[1];
        else if (floats[2])
            aired[2] = surplus / kPartHours[2];
    }
    const double dayLeft = aired[1] > 0 || aired[2] > 0 ? 0.0 : surplus / 24;
    // Spread over the day's hours as what is left over is.
    const double carried =
        dayLeft == 0 ? 0.0 : StoreCarriedOverDay(driver, physics, loop, t, surplus, kPartHours, cooled) / 24;
    for (int d = 1; d <= 2; ++d) {
        const double stored = open[d] - aired[d] - dayLeft;
        const double h = driver.Kv_ClassHours(d, t);
        year.HeatStoredMass()->Ene_Add(d, h * stored);
        year.HeatAiredOut()->Ene_Add(d, h * aired[d]);
        year.HeatStoreCarried()->Ene_Add(d, h * carried);
        if (h > 0.000001) {
            PostPart(*months[d], "HeatStoredMass", static_cast<int>(S::HeatStoredMass), static_cast<float>(stored));
            PostPart(*months[d], "HeatAiredOut", static_cast<int>(S::HeatAiredOut), static_cast<float>(aired[d]));
            PostPart(*months[d], "HeatStoreCarried", static_cast<int>(S::HeatStoreCarried),
                     static_cast<float>(carried));
        }
        // The table's storage row holds the mass's and the store's.
        bal(d, kBalanceStoredMass, t) = static_cast<float>(-(stored + carried));
        bal(d, kBalanceHeatAiredOut, t) = static_cast<float>(bal(d, kBalanceHeatAiredOut, t) - aired[d]);
        bal(d, kBalanceImbalance, t) = static_cast<float>(-(dayLeft - carried));
        w.BalanceResidual(d) = static_cast<float>(dayLeft - carried);
    }
}

// The day part's transmission, leakage and ventilation items of a class to
// the month sets (through `months`, the class part of the day part) and the
// year set, item by item. Out of line and one for each day part d (1 or
// 2): the class loop's most frequent additions get their own registers, and
// the items' fields of the part are fixed offsets.
template <int d>
[[gnu::noinline]] void PostLosses(MonthClassPart& months, ResultatClass& year, const YearLoopClass& w, double hd) {
    static_assert(d >= 1 && d <= 2);
    constexpr int kPositions = ResultatClass::kPositions + 1;
    static_assert(kPositions <= 32 && 2 * 3 <= MonthPartAccumulator::kRowMarks);
    // A zero power over finite hours adds a zero: that leaves every energy
    // from +0 to +inf as it is, so only the others take the addition (most
    // items of a row are zero).
    const bool finiteHours = std::isfinite(hd);
    const bool upwardKeeps = finiteHours && hd >= 0;
    // Bit e of a row's mark: the year item of the row's slot e is there and
    // holds an energy of day part d from +0 to +inf. Set where an item is
    // found so, cleared where an addition takes it out of that range; the
    // class loop's only writer of these energies is this one (the year set
    // is cleared before the loop and scaled after it), so the marks, kept
    // by the loop's accumulator, hold from class to class. A zero whose
    // month items keep it and whose year item is marked is passed over.
    std::uint32_t* const kept = months.RowMarks(year);
    for (int k = 1; k <= 2; ++k) {
        const float* trans = &w.Trans(k, d, 0);
        const int first = ResultatClass::TransmissionSlot(k, 0);
        std::uint32_t none = 0;
        std::uint32_t& mark = kept ? kept[(k - 1) * 3 + d] : none;
        months.RowIdleBitsOf<d>(
            "Transmission", first, trans, kPositions, k, 0,
            [&](int e) {
                FysikalClass& item = year.ItemOfSlot(first + e);
                if (trans[e] == 0 && finiteHours && std::bit_cast<std::uint32_t>(item.Ene(d)) <= 0x7f800000u) {
                    mark |= 1u << e;
                    return;
                }
                item.Ene_Add(d, static_cast<double>(trans[e]) * hd);
                if (std::bit_cast<std::uint32_t>(item.Ene(d)) > 0x7f800000u) [[unlikely]] mark &= ~(1u << e);
            },
            finiteHours ? mark : 0u,
            // A power above zero: the addition as above, to a year item
            // that is there (an absent one goes the plain way, where it is
            // made). Over hours from +0 up it keeps a marked energy from +0
            // to +inf; over others the plain way checks.
            [&](int e) -> FysikalClass* {
                const int slot = first + e;
                if (!upwardKeeps || slot == static_cast<int>(S::HeatWaterWaist)) return nullptr;
                return year.UnitAt(slot);
            },
            [&](int e, FysikalClass* item) { item->Ene_Add(d, static_cast<double>(trans[e]) * hd); });
        // The year items by their slots, as the month parts (inline). One
        // account of the air's items is zero in each class: it is passed
        // over where its month items keep it.
        const int leakSlot = ResultatClass::OfriVentSlot(k);
        months.IdlePartOf<d>("OfriVent", leakSlot, w.LeakTrans(k, d), k);
        year.ItemOfSlot(leakSlot).Ene_Add(d, hd * w.LeakTrans(k, d));
        const int ventSlot = ResultatClass::VentSlot(k);
        months.IdlePartOf<d>("Vent", ventSlot, w.VentTrans(k, d), k);
        year.ItemOfSlot(ventSlot).Ene_Add(d, hd * w.VentTrans(k, d));
    }
}

}  // namespace

// ---- envelope, ventilation and the energy balance ----
namespace {

// The day part's air: room and outdoor temperatures, flow and the air's rise over the outdoor temperature.
struct PartAir {
    double tin, tout, q, dT;
};

// One class's day part of the energy balance, step by step.
struct PartBalance {
    const BuildingInput& building;
    const VentilationState& vent;
    const DriverTables& driver;
    const PhysicsTables& physics;
    const YearLoopTables& loop;
    ResultatClass& year;
    decltype(ResultState::BalanceByDayTemp)& bal;
    YearLoopClass& w;
    int u, dp, t;
    double h;
    // The heat through the surface towards the adjoining building part, W/m²
    // (a loss while the room is the warmer); 0 without a part.
    double adjoining = 0;
    // The heat the intake gives the supply air before the unit, W/m² (the
    // air taken in warmer than outdoors: positive); 0 without a curve.
    double intake = 0;
    double heat(int kind) const { return loop.Bv_HeatParts(kind, dp, t); }
    void BuildingHeat(double a);
    PartAir AirAndTransmission();
    double PartRows(std::ptrdiff_t& rowStep);
    void Leftovers(const PartAir& air, double s, double& fanOut, double& airedOut, double& stored);
    void HotWaterRows();
    void DayRows(std::ptrdiff_t rowStep);
};

// The building's heat into the year and the heating power.
void PartBalance::BuildingHeat(double a) {
    const auto& bh = year.BuildingHeat();
    bh->Ene(dp, bh->Ene(dp) + h * heat(3));
    // A running sum of the two parts, overwritten each time.
    year.HeatRad()->Ene(dp, static_cast<double>(bh->Ene(dp)) + year.SecHeat()->Ene(dp));
    w.HeatPowerKW(dp, 0) = static_cast<float>(w.HeatPowerKW(dp, 0) + a * heat(3) / 1000);
}

// Ventilation and transmission losses of the part.
PartAir PartBalance::AirAndTransmission() {
    const double tin = physics.ReturnTemp_Room(u, dp, t);
    const double tout = w.DayPartAirTemp(dp);
    const double q = loop.Bv_FlowByClass(u, dp, t);
    const double dT = static_cast<double>(loop.ReturnTemp_3(u, dp, t)) - tout;
    w.VentTrans(1, dp) = static_cast<float>(dT > 0 ? dT * q * kAirHeat : 0.0);
    w.VentTrans(2, dp) = static_cast<float>(dT > 0 ? 0.0 : -dT * q * kAirHeat);

    // The windows, doors and leaks face the outdoor air of the day part, as
    // the heating reckons them; `tout` is the air on the unit's intake side,
    // which the water-borne system's flow stage takes for it (an intake-air
    // curve, pre-heating).
    const double outdoor = physics.Kv_ClassTemp(dp, t);
    w.LeakUA(dp) = LeakageLossFactor(building, vent, u, dp, tin, outdoor);
    DayPartTemps temps;
    temps.indoor = static_cast<float>(tin);
    temps.groundSide = driver.GroundSideTemp(0, dp, t);
    temps.diffAir = static_cast<float>(tin - outdoor);
    temps.diffClass = static_cast<float>(tin - w.ClassOutTemp);
    temps.leakUA = w.LeakUA(dp);
    TransmissionHour(building, physics.Bv_NetDirectionUA, temps, dp, w.Trans, w.LeakTrans);
    // The room's balance and its heating take the part's conductance at the
    // part's own temperature of the day part; the balance books it here.
    if (const double partUA = physics.Bv_UA(7); partUA != 0)
        adjoining = partUA * (tin - vent.ExternalPart.Temp(dp - 1)) / building.Bv_Totalyta;
    return {tin, tout, q, dT};
}

// The part's balance rows 1..17; their sum.
double PartBalance::PartRows(std::ptrdiff_t& rowStep) {
    auto net = [&](int e) -> double { return static_cast<double>(w.Trans(2, dp, e)) - w.Trans(1, dp, e); };
    const double rows[18] = {0,
                             heat(3) + heat(2),
                             heat(1),
                             w.SolarPartPower(dp),
                             w.PersonPartPower(dp),
                             w.FanPartPower(dp),
                             w.AuxPartPower(dp),
                             w.LightPartPower(dp),
                             -static_cast<double>(w.CoolBattDayPower(dp)),
                             -static_cast<double>(w.CoolWaterMach(dp)),
                             -static_cast<double>(w.CoolWaterFree(dp)),
                             net(6),
                             net(11),
                             net(16),
                             net(24),
                             net(1),
                             static_cast<double>(w.VentTrans(2, dp)) - w.VentTrans(1, dp),
                             static_cast<double>(w.LeakTrans(2, dp)) - w.LeakTrans(1, dp)};
    // The class's rows lie a row step apart: the part's cell is found (and
    // checked) once, the row subscripts are constants within the table.
    float* const partRows = &bal(dp, 0, t);
    rowStep = &bal(dp, 1, t) - partRows;
    double s = 0;
    for (int r = 1; r <= 17; ++r) {
        partRows[r * rowStep] = static_cast<float>(rows[r]);
        s += rows[r];
    }
    return s;
}

// What the rows leave over: the fans' heat out, the day-night store, the heat aired out and the imbalance.
void PartBalance::Leftovers(const PartAir& air, double s, double& fanOut, double& airedOut, double& stored) {
    const double tin = air.tin, q = air.q, dT = air.dT;
    // The fans' heat that the air streams carry: what the supply and exhaust
    // air take on between intake and outlet beyond the room's own exchange,
    // the heating battery and the cooling battery. The rest of the fans'
    // electricity leaves outside any air stream (motors, fan losses).
    const double qc = q * kAirHeat;
    // A unit's supply air starts at its intake's temperature: where an
    // intake-air curve moves that away from the outdoor air, the air takes
    // that heat on (or gives it up) before any fan or coil; it is the
    // intake's, not the fans'. The water-borne system reckons its air from
    // the intake side already (`tout`), so its ventilation row holds it.
    const int system = vent.Bv_Systemval(u);
    if (qc > 1e-9 && (system == 1 || system == 2))
        intake = qc * (static_cast<double>(driver.IntakeTemp(u, dp, t)) - air.tout);
    const double carried = qc > 1e-9 ? qc * (dT - (tin - static_cast<double>(physics.InAirTemp_Room(u, dp, t)))) -
                                           heat(1) + static_cast<double>(w.CoolBattDayPower(dp)) - intake
                                     : 0.0;
    fanOut = static_cast<double>(w.FanPartPower(dp)) - carried;
    s -= fanOut;
    s -= adjoining;
    s += intake;
    // The heat demand sees the internal gains after the store has moved part
    // of them between the day and the night (`Lv_GainPerArea`, items 1..4);
    // the balance books them as they arise. The difference is the heat put
    // into store (positive) or taken back from it (negative). It cancels over
    // a whole day, not within one day part, a month's classes or a class row
    // of the balance table, so it is booked as an item of its own.
    const double heatingSees = static_cast<double>(driver.Lv_GainPerArea(u, 1, dp, t)) +
                               driver.Lv_GainPerArea(u, 2, dp, t) + driver.Lv_GainPerArea(u, 3, dp, t) +
                               driver.Lv_GainPerArea(u, 4, dp, t);
    const double booked = static_cast<double>(w.LightPartPower(dp)) + w.PersonPartPower(dp) +
                          w.AuxPartPower(dp) + w.SolarPartPower(dp);
    stored = booked - heatingSees;
    s -= stored;
    // With the fans off and no radiator heat, what the day part's gains leave
    // over (a warm night) is heat that neither cooling nor an air flow takes
    // away: it is aired out. Where air flows, the model's room temperature
    // already holds the balance, and what is left there is storage.
    airedOut = qc <= 1e-9 && heat(3) + heat(2) <= 1e-6 && s > 0 ? s : 0.0;
    s -= airedOut;
    bal(dp, kBalanceFanHeatOut, t) = static_cast<float>(-fanOut);
    bal(dp, kBalanceHeatAiredOut, t) = static_cast<float>(-airedOut);
    bal(dp, kBalanceStoredDayNight, t) = static_cast<float>(-stored);
    // What the part leaves open; a floating class's course moves what its
    // mass stores out of it once both parts are known.
    bal(dp, kBalanceStoredMass, t) = 0;
    bal(dp, kBalanceImbalance, t) = static_cast<float>(-s);
    w.BalanceResidual(dp) = static_cast<float>(s);
    year.FanHeatOut()->Ene_Add(dp, h * fanOut);
    year.HeatAiredOut()->Ene_Add(dp, h * airedOut);
    year.HeatStoredDayNight()->Ene_Add(dp, h * stored);
    if (adjoining != 0) year.HeatToAdjoiningPart()->Ene_Add(dp, h * adjoining);
    if (intake != 0) year.HeatToIntake()->Ene_Add(dp, -h * intake);
}

void PartBalance::HotWaterRows() {
    const double hw = driver.Lv_HotWaterPower(dp, 0, t);
    const double share = w.HotWaterHeatSharePct;
    bal(dp, 20, t) = static_cast<float>(hw * (100 - share) / 100);
    bal(dp, 21, t) = static_cast<float>(hw * share / 100);
    bal(dp, 22, t) = static_cast<float>(-hw * (100 - share) / 100);
}

void PartBalance::DayRows(std::ptrdiff_t rowStep) {
    // The day's rows from the two parts, as the part's rows above.
    float* const dayRows = &bal(0, 0, t);
    const std::ptrdiff_t partStep = &bal(1, 0, t) - dayRows;
    // Rows 1..19 run on from the parts' rows to the store and the imbalance;
    // 23..25 are the fans' heat out, the heat aired out and the day-night store.
    static_assert(kBalanceStoredMass == 18 && kBalanceImbalance == 19 && kBalanceFanHeatOut == 23 &&
                  kBalanceHeatAiredOut == 24 && kBalanceStoredDayNight == 25);
    auto dayMean = [&](int r) {
        float* const cell = dayRows + r * rowStep;
        *cell = static_cast<float>((static_cast<double>(cell[2 * partStep]) * 14 + cell[partStep] * 10) / 24);
    };
    for (int r = 1; r <= kBalanceImbalance; ++r) dayMean(r);
    for (int r = kBalanceFanHeatOut; r <= kBalanceStoredDayNight; ++r) dayMean(r);
}

}  // namespace

void EnvelopeAndBalance(const BuildingInput& building, const VentilationState& vent, const DriverTables& driver,
                        const PhysicsTables& physics, const YearLoopTables& loop, ResultState& results,
                        YearLoopSinks& sinks, YearLoopClass& w) {
    const int u = driver.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    auto& year = results.YearResultSet;
    const double h = Hours(driver, w, dp);
    const double a = building.Bv_Totalyta;
    PartBalance p{building, vent, driver, physics, loop, year, results.BalanceByDayTemp, w, u, dp, t, h};
    p.BuildingHeat(a);
    const PartAir air = p.AirAndTransmission();
    std::ptrdiff_t rowStep = 0;
    const double s = p.PartRows(rowStep);
    double fanOut = 0, airedOut = 0, stored = 0;
    p.Leftovers(air, s, fanOut, airedOut, stored);
    results.AdjoiningPartByClass(dp, t) = static_cast<float>(-p.adjoining);
    if (dp == 2)
        results.AdjoiningPartByClass(0, t) = static_cast<float>(
            (static_cast<double>(results.AdjoiningPartByClass(2, t)) * 14 + results.AdjoiningPartByClass(1, t) * 10) /
            24);
    results.IntakeByClass(dp, t) = static_cast<float>(p.intake);
    if (dp == 2)
        results.IntakeByClass(0, t) = static_cast<float>(
            (static_cast<double>(results.IntakeByClass(2, t)) * 14 + results.IntakeByClass(1, t) * 10) / 24);
    // The class part of the day part finds its months once: the night part
    // posts the course of the class's day and both parts' losses through
    // its own and the day part's.
    std::unique_ptr<std::optional<MonthClassPart>> own, ownDay;
    MonthClassPart& months = ClassPartOf(sinks, own, t, dp, static_cast<float>(h));
    if (h > 0.000001) {
        PostZeroPart(months, "FanHeatOut", static_cast<int>(S::FanHeatOut), static_cast<float>(fanOut));
        PostPart(months, "HeatAiredOut", static_cast<int>(S::HeatAiredOut), static_cast<float>(airedOut));
        PostZeroPart(months, "HeatStoredDayNight", static_cast<int>(S::HeatStoredDayNight), static_cast<float>(stored));
        if (p.adjoining != 0)
            months.Part("HeatToAdjoiningPart", static_cast<int>(S::HeatToAdjoiningPart), static_cast<float>(p.adjoining));
        if (p.intake != 0)
            months.Part("HeatToIntake", static_cast<int>(S::HeatToIntake), static_cast<float>(-p.intake));
    }
    MonthClassPart* parts[3] = {nullptr, nullptr, nullptr};
    if (dp == 2) {
        parts[1] = &ClassPartOf(sinks, ownDay, t, 1, static_cast<float>(Hours(driver, w, 1)));
        parts[2] = &months;
        ClassDayStore(driver, physics, loop, parts, results, w);
    }

    p.HotWaterRows();

    if (dp != 2) return;
    p.DayRows(rowStep);
    // Both day parts are posted after the night part.
    PostLosses<1>(*parts[1], year, w, Hours(driver, w, 1));
    PostLosses<2>(*parts[2], year, w, Hours(driver, w, 2));
}
namespace {

// RecordMax through the class's months. The month maxima
// start at +0 with the pass and only ever rise (the larger of it and a
// power), so none is ever below zero: an offer that is not above zero
// (a zero, a negative power, NaN) leaves each as it is and needs no walk
// over the months; the year maximum still takes it (InitMax checks the
// class and clips). Inline at each call, where the item and clip are constants.
struct ClassMaxima {
    MonthClassPart& months;
    int dp, t;
    void operator()(MonthItem item, FysikalClass& part, double power, int clip) const __attribute__((always_inline)) {
        const float offer = static_cast<float>(power);
        if (offer > 0) months.Max(item.name, item.slot, offer);
        part.InitMax(dp, t, power, clip);
    }
};

// The class's air: its user day, day part and class, its flow and temperatures.
struct ClassAir {
    int u, dp, t;
    double q, tin, tout, tsup;
};

// The air-borne cooling of the class: the exchanger's cold recovery and
// the cooling machine of the coil, where the coil cools the supply air.
void AirCoolingMachines(const BuildingInput& building, const VentilationState& vent, const Shema* fanSchedule,
                        const ElTariffs* elTariff, RunState& run, ResultatClass& year, YearLoopSinks& sinks,
                        YearLoopClass& w, const ClassMaxima& recordMax, const ClassAir& air, double cf, double drop) {
    const auto [u, dp, t, q, tin, tout, tsup] = air;
    RoomBalanceExtras extras;
    extras.hotWaterHeatSharePct = w.HotWaterHeatSharePct;
    extras.fanSchedule = fanSchedule;
    SetAdjoiningPartTemps(extras, vent);
    ClassPhysics physics{building, vent, extras, run};
    // Only the decision's latch matters here.
    (void)CoolingNeedHour(physics, w.ClassOutTemp, 2);
    if (vent.Bv_CoolRegen(u) != 0 && tout > tin) {
        const double pcx = (tout - tin) * run.Bv_HxEffByClass(u, t) / 100.0 * q * kAirHeat;
        run.Bv_PlantCoolHX(u, dp, t) = static_cast<float>(pcx);
        recordMax(Item(S::CoolHX, "CoolHX"), *year.CoolHX(), pcx, 1);
        // The coil's drop shrinks by the nominal efficiency; the power above used the class's.
        drop -= (tout - tin) * run.Bv_VerkningsgradRun(u) / 100.0;
        w.HxTempDiff = static_cast<float>(drop);
        if (run.Bv_PlantCoolHX(u, dp, t) < 0) run.Bv_PlantCoolHX(u, dp, t) = 0;
    }
    const double pc = q * drop * kAirHeat;
    if (vent.Bl_AC(u) != 0) {
        if (cf > 0.01) {
            if (cf == 1.0) {
                recordMax(Item(S::CoolMachDi, "CoolMachDi"), *year.CoolMachDi(), pc, 1);
            } else {
                recordMax(Item(S::CoolMachEl, "CoolMachEl"), *year.CoolMachEl(), pc / cf, 1);
                year.CoolMachEl()->AddEnergy(dp, t, pc / cf);
            }
            recordMax(Item(S::CoolMach, "CoolMach"), *year.CoolMach(), pc, 1);
        }
        const double price = elTariff ? (*elTariff)(dp + 1) : 0.0;
        const std::string_view name = cf == 1.0 ? "CoolMachDi" : "CoolMachEl";
        const auto& part = cf == 1.0 ? year.CoolMachDi() : year.CoolMachEl();
        if (sinks.monthPartCost) sinks.monthPartCost(name, static_cast<float>(price), t, dp, 0, 0);
        part->KostEff(dp, part->Eff(dp) * price);
        run.Bv_PlantCoolBatt(u, dp, t) = static_cast<float>(std::max(0.0, pc));
        recordMax(Item(S::CoolBatt, "CoolBatt"), *year.CoolBatt(), pc, 1);
    }
}

void WaterCoolingMachines(const VentilationState& vent, RunState& run, ResultatClass& year, const ClassMaxima& recordMax,
                          const ClassAir& air, double cf) {
    const auto [u, dp, t, q, tin, tout, tsup] = air;
    const auto& coolCh = year.CoolCh();
    // The machine's electricity and power go with the machine's cooling: it
    // runs wherever the water-borne step did not hand the class to free
    // cooling. (A supply-air margin below the free-cooling limit would leave
    // cooling the machine gives in the cold classes without electricity.)
    const bool freeCooled = tout <= vent.Bv_FreeCoolTemp(u) && vent.Bl_FreeCool(u) == 1;
    const bool water = (vent.Bl_AC(u) & (vent.Bl_ACnight(u) | static_cast<int16_t>(dp == 1 ? 1 : 0))) != 0 &&
                       vent.Bv_Systemval(u) == 3 && !freeCooled;
    if (water && cf > 0.01) {
        const double pa = (tin - tsup) * run.Bv_HygienFlowRun(u, dp) * kAirHeat;
        const double wc = -static_cast<double>(coolCh->Eff(dp)) - pa;
        if (cf == 1.0) {
            recordMax(Item(S::CoolMachWaterDi, "CoolMachWaterDi"), *year.CoolMachWaterDi(), wc, 0);
        } else {
            recordMax(Item(S::CoolMachWaterEl, "CoolMachWaterEl"), *year.CoolMachWaterEl(), wc / cf, 0);
            year.CoolMachWaterEl()->AddEnergy(dp, t, wc / cf);
        }
        run.Bv_PlantCoolWater(u, dp, t) = static_cast<float>(std::max(0.0, wc));
        recordMax(Item(S::CoolMachWater, "CoolMachWater"), *year.CoolMachWater(), wc, 0);
    }
    if (vent.Bv_Systemval(u) == 3 && dp == 2) {
        for (const auto* part : {&year.CoolMach(), &year.CoolMachEl(), &year.CoolMachDi(), &year.CoolMachWater(),
                                 &year.CoolMachWaterEl(), &year.CoolMachWaterDi()})
            (*part)->Eff(2, 0.0);
    }
}

}  // namespace

// ---- gains, power maxima and cooling machines ----
void GainsMaximaAndCoolingMachines(const BuildingInput& building, const VentilationState& vent,
                                   const Shema* fanSchedule, const ElTariffs* elTariff, RunState& run,
                                   ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w) {
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    const double h = Hours(run, w, dp);

    // The row's tables are the class's own, of the sink's types: handed on as they are.
    if (dp == 2 && sinks.hourCells)
        sinks.hourCells->Row(t - run.Kl_FtempMin(0) + 4, t, w.Trans, w.LeakTrans, w.VentTrans);

    // The five gain parts are the result sets' first slots, in slot order.
    static_assert(static_cast<int>(S::FanPart) == 0 && static_cast<int>(S::AuxPart) == 1 &&
                  static_cast<int>(S::LightPart) == 2 && static_cast<int>(S::PersonPart) == 3 &&
                  static_cast<int>(S::SolarPart) == 4);
    const float gainPowers[] = {w.FanPartPower(dp), w.AuxPartPower(dp), w.LightPartPower(dp), w.PersonPartPower(dp),
                                w.SolarPartPower(dp)};
    for (int g = 0; g < 5; ++g) year.ItemOfSlot(g).Ene_Add(dp, h * gainPowers[g]);
    // The month sets and the maxima below share the class's months. With the
    // run's accumulator the class part takes items by slot alone: the gains
    // go as one row (each item takes the same addition, the slots' checks
    // are made once). The sinks by name take each item by its own name.
    std::unique_ptr<std::optional<MonthClassPart>> own;
    MonthClassPart& months = ClassPartOf(sinks, own, t, dp, static_cast<float>(h));
    const bool bySlot = sinks.months != nullptr;
    if (h > 0.000001) {
        if (bySlot) months.Row({}, 0, gainPowers, 5, 0, 0, [](int) {});
        else {
            static constexpr std::string_view kGainNames[] = {"FanPart", "AuxPart", "LightPart", "PersonPart",
                                                              "SolarPart"};
            for (int g = 0; g < 5; ++g) months.Part(kGainNames[g], g, gainPowers[g]);
        }
    }
    const ClassMaxima recordMax{months, dp, t};

    const double q = run.Bv_FlowByClass(u, dp, t);
    const double tin = run.ReturnTemp_Room(u, dp, t);
    const double tout = w.DayPartAirTemp(dp);
    const double tsup = run.InAirTemp_Room(u, dp, t);
    const ClassAir air{u, dp, t, q, tin, tout, tsup};

    // The heating battery's power of the class is what the plant view shows.
    run.Bv_PlantHeatBatt(u, dp, t) = run.Bv_HeatParts(1, dp, t);
    recordMax(Item(S::HeatBatt, "HeatBatt"), *year.HeatBatt(), run.Bv_PlantHeatBatt(u, dp, t), 0);
    if (run.Bv_PlantHeatBatt(u, dp, t) < 0) run.Bv_PlantHeatBatt(u, dp, t) = 0;

    // The exchanger's own rise: InAirTemp_2 holds the supply fan's share after it too.
    const double px = (static_cast<double>(run.InAirTemp_2(u, dp, t)) - run.InAirTemp_1(u, dp, t) -
                       w.SupplyRiseAfterHX(dp)) *
                      q * kAirHeat;
    run.Bv_PlantHeatHX(u, dp, t) = static_cast<float>(px);
    recordMax(Item(S::HeatHX, "HeatHX"), *year.HeatHX(), px, 0);
    const double ps = (static_cast<double>(run.Bv_SupplyAirTempNeed(u, dp, t)) - tsup) * q * kAirHeat;
    run.Bv_PlantSecHeat(u, dp, t) = static_cast<float>(ps);
    recordMax(Item(S::SecHeat, "SecHeat"), *year.SecHeat(), ps, 0);
    run.Bv_PlantCoolHX(u, dp, t) = 0;
    run.Bv_PlantCoolBatt(u, dp, t) = 0;
    run.Bv_PlantCoolWater(u, dp, t) = 0;

    // The day part and class passed the year maxima above (InitMax checks both).
    LossRowMaxima(months, year, &w.Trans(1, dp, 0), dp);

    const double pf = static_cast<double>(w.FanFlow(dp)) * vent.Bv_Fantal(u);
    // The fans' part is that power as the fan stage found it: its addition
    // above raised each month item's maximum to it (an addition takes the
    // larger of the item's power and its own), and the accumulator's month
    // items take nothing else between, so the offer would leave each as it is.
    const float fanOffer = static_cast<float>(pf);
    const bool fanMaxPosted = bySlot && h > 0.000001 &&
                              std::bit_cast<std::uint32_t>(fanOffer) == std::bit_cast<std::uint32_t>(gainPowers[0]);
    if (fanOffer > 0 && !fanMaxPosted) months.Max("FanPart", static_cast<int>(S::FanPart), fanOffer);
    const double tbal = run.Lv_BalansTemp(u, dp, t);
    const double need = (tbal - w.ClassOutTemp) * run.Bv_LossPerArea(dp, t);
    const auto& coolCh = year.CoolCh();
    if (coolCh->Eff(dp) > need) coolCh->Eff(dp, need);
    year.FanPart()->InitMax(dp, t, pf, 0);
    run.Bv_FanElPowerByClass(u, dp, t) = static_cast<float>(pf);

    run.Lv_CoolNeedHour = static_cast<float>(std::max(0.0, -need));
    if (run.Lv_CoolNeedMax < run.Lv_CoolNeedHour) run.Lv_CoolNeedMax = run.Lv_CoolNeedHour;

    const double cf = vent.Bv_CoolFactor(u);
    double drop = static_cast<double>(run.Bv_CoolCoilTemp(u, dp, t)) - tsup;
    w.HxTempDiff = static_cast<float>(drop);
    if (drop > 0) AirCoolingMachines(building, vent, fanSchedule, elTariff, run, year, sinks, w, recordMax, air, cf, drop);

    WaterCoolingMachines(vent, run, year, recordMax, air, cf);
}

// ---- heat demand by kind, flow statistics, month sums ----
void HeatDemandAndStatistics(const LoadState& loads, const DriverTables& driver, const PhysicsTables& physics,
                             YearLoopTables& loop, const RunOptions& options, RunContext& ctx, YearLoopClass& w) {
    const int u = driver.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    const double phw = w.HotWaterPower(dp);

    w.HeatPowerKW(dp, 2) = static_cast<float>(phw);
    w.HotWaterEnergy(dp, 2) = HotWaterHourEnergy(loads, driver, physics, dp, t, phw);
    loop.Lv_HotWaterDemandByClass(dp, t) = w.HeatPowerKW(dp, 2);
    loop.Lv_RadiatorDemandByClass(dp, t) = w.HeatPowerKW(dp, 0);
    if (w.HeatPowerKW(dp, 0) < -0.001f && options.Pl_AutoAnalysis != 0)
        ctx.Notify({RunNotification::Kind::NegativeRadiatorEnergy, u, t, dp});
    loop.Lv_BatteryDemandByClass(dp, t) = w.HeatPowerKW(dp, 1);
    // Classes outside the climate take the values of its coldest and warmest class.
    auto extend = [&](int from, int to) {
        for (int c = from; c <= to; ++c) {
            loop.Lv_HotWaterDemandByClass(dp, c) = loop.Lv_HotWaterDemandByClass(dp, t);
            loop.Lv_RadiatorDemandByClass(dp, c) = loop.Lv_RadiatorDemandByClass(dp, t);
            loop.Lv_BatteryDemandByClass(dp, c) = loop.Lv_BatteryDemandByClass(dp, t);
        }
    };
    if (t == physics.Kl_FtempMin(0)) extend(-100, t - 1);
    if (t == physics.Kl_FtempMax(0)) extend(t + 1, 100);

    const double h = Hours(driver, w, dp);
    const double qh = loop.Bv_FlowByClass(u, dp, t) * h;
    const double tout = w.DayPartAirTemp(dp);
    const double tcl = w.ClassOutTemp;
    auto count = [&](int pair, int condition) {
        loop.Bv_FlowStats(pair) = static_cast<float>(loop.Bv_FlowStats(pair) + qh);
        loop.Bv_FlowStats(pair + 1) = static_cast<float>(loop.Bv_FlowStats(pair + 1) + h);
        loop.Bv_AverageFlow(condition, dp, u) = static_cast<float>(loop.Bv_AverageFlow(condition, dp, u) + qh);
        loop.Bv_AverageFlow(condition, dp, 0) = static_cast<float>(loop.Bv_AverageFlow(condition, dp, 0) + h);
    };
    if (tout < 10) count(0, 1);
    if (physics.Lv_BalansTemp(u, dp, t) > tcl) count(3, 2);
    if (driver.Lv_MinTempByClass(u, t, dp) > tcl) count(6, 3);

    const double tin = physics.ReturnTemp_Room(u, dp, t);
    for (int m = 1; m <= 12; ++m) {
        const double wm = physics.Kv_MonthShareRun(m, t);
        auto& s = loop.Lv_MonthTempSums;
        s(dp, 0, m) = static_cast<float>(s(dp, 0, m) + wm);
        s(dp, 1, m) = static_cast<float>(s(dp, 1, m) + tin * wm);
        s(dp, 2, m) = static_cast<float>(s(dp, 2, m) + tcl * wm);
        s(dp, 3, m) = static_cast<float>(s(dp, 3, m) + wm * tout);
    }
    loop.Bv_AverageFlow(0, dp, u) = static_cast<float>(loop.Bv_AverageFlow(0, dp, u) + qh);
    loop.Bv_AverageFlow(0, dp, 0) = static_cast<float>(loop.Bv_AverageFlow(0, dp, 0) + h);

    const float chain[7] = {loop.InAirTemp_1(u, dp, t),   loop.InAirTemp_2(u, dp, t), loop.InAirTemp_3(u, dp, t),
                            physics.InAirTemp_Room(u, dp, t), loop.ReturnTemp_1(u, dp, t), loop.ReturnTemp_2(u, dp, t),
                            loop.ReturnTemp_3(u, dp, t)};
    for (int p = 0; p <= 6; ++p) loop.Bv_AirTempsByClass(u, p, dp, t) = chain[p];
}

// ---- the close of the class ----
void CloseOfClass(const ClimateState& climate, const LoadState& loads, const DriverTables& driver,
                  const PhysicsTables& physics, YearLoopTables& loop, ResultState& results, YearLoopSupply& supply,
                  YearLoopClass& w) {
    const int u = driver.USERDAY_I, t = w.FtempI;
    auto& bal = results.BalanceByDayTemp;
    for (int r = 20; r <= 22; ++r)
        bal(0, r, t) = static_cast<float>((static_cast<double>(bal(2, r, t)) * 14 + bal(1, r, t) * 10) / 24);

    loop.Lv_SolarCellEnergyByClass(t) = 0;

    for (int kind = 0; kind <= 2; ++kind)
        for (int p = 1; p <= 2; ++p) {
            loop.Lv_DemandByKind(u, p, kind, t) = w.HeatPowerKW(p, kind);
            loop.Lv_EnergyByKind(u, p, kind, t) = w.HotWaterEnergy(p, kind);
        }

    if (supply.tables) {
        // The set's uses are 1 radiators, 2 ventilation coil, 3 hot water: kind + 1.
        EnergyMatrix demand{};
        for (int d = 1; d <= 2; ++d)
            for (int kind = 0; kind <= 2; ++kind) demand(d, kind + 1) = w.HeatPowerKW(d, kind);
        UnitRunContext ctx;
        ctx.ClassTempTable = &physics.Kv_ClassTemp;
        // The run's production, called through a reference: a copy per class
        // would copy what it holds.
        if (supply.solarProduction) ctx.SolarProduction = std::cref(supply.solarProduction);
        // The heat pumps' source and supply temperatures per class, for the plant status.
        ctx.BrineTempByClass = &supply.tables->BrineTempByClass;
        ctx.HeatCircTempByClass = &supply.tables->HeatCircTempByClass;
        SupplyClassTables tables = supply.tables->ClassTables();
        // With part-year operation the units take the class's demand in the
        // months' operating shares only, as the month results do.
        std::array<float, 13> partYear{};
        if (results.PartYearMode > 0)
            for (int m = 1; m <= 12; ++m) partYear[static_cast<std::size_t>(m)] =
                static_cast<float>(PartYearShare(results, m));
        const DistributionHours hours{driver.Kv_ClassHours, physics.Kv_ClimateClassHours,
                                      climate.tables.Kv_MonthPartOfClass, loads.Lv_MonthFraction,
                                      loads.Ll_MonthFlags(1), results.PartYearMode > 0 ? partYear.data() : nullptr};
        // The week share of the user-day type when workdays and weekends differ.
        const float share = driver.Pl_SplitAny != 0 ? driver.DaysPerWeek(u == 1 ? 1 : 2) / 7.0f : 1.0f;
        // A set without a unit in use leaves the value alone: then the whole demand is uncovered.
        float remaining = std::max(0.0f, MatrixSum(demand));
        supply.set.AddEnergyOn(ctx, tables, hours, demand, static_cast<std::int16_t>(t), remaining, share);
        w.Uncovered = remaining;
    }
    if (std::fabs(w.Uncovered) > 0.00001f) w.UncoveredHeat = true;
}

// ---- the closing steps of the call ----
void YearLoopClosingSteps(const ClimateState& climate, const VentilationState& vent, const RunOptions& options,
                          const DriverTables& driver, const PhysicsTables& physics, YearLoopTables& loop,
                          ResultState& results, YearLoopSupply& supply, const HeatProductionDiagramMode& diagram,
                          const ElTariffs* elTariff, RunContext& ctx, const YearLoopClass& w) {
    const int u = driver.USERDAY_I;
    auto& year = results.YearResultSet;

    if (climate.Kl_MonthTables == 1) DailyMeans(loop);
    auto& fs = loop.Bv_FlowStats;
    for (int i : {0, 3, 6}) fs(i) = static_cast<float>(fs(i) / (fs(i + 1) + 1e-10));

    if (supply.tables) supply.set.SumEnergy(supply.tables->UncoveredDemand);
    supply.set.OkCalc = w.UncoveredHeat ? 0 : 1;

    if (w.UncoveredHeat) {
        if (options.Pl_AutoAnalysis != 0) {
            ctx.Notify({RunNotification::Kind::UncoveredHeat, u});
        } else {
            // The cause is the project's supply: told once per action, not
            // once per run of it (an open runs twice) nor per user-day type.
            if (loop.Pl_UncoveredWarned == 0)
                ctx.NoticeOncePerAction("UncoveredHeat", ctx.Text(7478), MessageIcon::None);
            loop.Pl_UncoveredWarned = 1;
        }
    }

    if (supply.tables)
        BuildHeatProductionDiagram(driver, physics, supply.set, *supply.tables, diagram, results.HeatProduction);
    ctx.Notify({RunNotification::Kind::YearLoopFinished, u});

    const auto& cell = year.SolCellPart();
    cell->Ene(0, static_cast<double>(cell->Ene(1)) + cell->Ene(2));
    if (elTariff) {
        // Sum1 reads the tariff of each day part at (p, 2): entries 2 and 3.
        struct Tariff {
            const FixedArray<float, Dim<0, 5>>& t;
            float operator()(int p, int) const { return t(p + 1); }
        } tariff{*elTariff};
        year.Sum1(tariff);
    }
    for (int d = 1; d <= 2; ++d) {
        loop.Bv_SupplyHeatGain(d, 101) = loop.Bv_SupplyHeatGain(d, 101) * physics.Kv_AirYearScale(d);
        loop.Bv_SupplyCoolGain(d, 101) = loop.Bv_SupplyCoolGain(d, 101) * physics.Kv_AirYearScale(d);
    }
    year.Sum2(vent.Bv_Systemval(u), physics.Kv_AirYearScale, physics.Kv_YearScale);
    // The radiator heat is the running sum of the building heat and the
    // secondary heat; both were just scaled to the year, so form it anew.
    for (int d = 1; d <= 2; ++d)
        year.HeatRad()->Ene(d, static_cast<double>(year.BuildingHeat()->Ene(d)) + year.SecHeat()->Ene(d));
    for (int m = 1; m <= 12; ++m) {
        results.MonthResultSets(u, m).SetSumEne_Transmission();
        results.MonthResultSets(u, m).SetSumSolar();
        // The further losses and the heat to the adjoining part and to the
        // intake reach the months by day part only.
        ResultatClass& ms = results.MonthResultSets(u, m);
        for (const auto* item : {&ms.FanHeatOut(), &ms.HeatAiredOut(), &ms.HeatStoredDayNight(), &ms.HeatStoredMass(),
                                 &ms.HeatToAdjoiningPart(), &ms.HeatStoreCarried(), &ms.HeatToIntake()}) {
            FysikalClass& q = **item;
            q.Ene(0, double(q.Ene(1)) + q.Ene(2));
            q.Eff(0, std::max(q.Eff(1), q.Eff(2)));
        }
    }
    year.SetSumEne_Transmission();
    year.SetSumSolar();

    if (u == 1) SaveSolarCells(loop, supply.set);
    if (u == 1 && supply.tables) {
        const int n = std::min<int>(supply.set.UnitNr, 25);
        for (int unit = 1; unit <= n; ++unit)
            for (int i = 0; i <= 2; ++i)
                for (int j = 0; j <= 3; ++j)
                    for (int k = 0; k <= 3; ++k)
                        loop.Pv_SavedUnitEnergy(i, j, k, unit) = supply.set.Energy(i, j, k, unit);
        for (int c = physics.Kl_FtempMin(0); c <= physics.Kl_FtempMax(0); ++c)
            for (int unit = 1; unit <= n; ++unit)
                for (int kind = 1; kind <= 3; ++kind)
                    loop.Pv_SavedUnitClassEnergy(kind, unit, c) =
                        supply.tables->UnitClassResults(1, kind, 0, unit, c);
    }
}

}  // namespace kd7
