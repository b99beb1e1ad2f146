// The air side of a day part of the year loop: fan power and fan heat, the
// chain of air temperatures through the unit, cooling (cold recovery,
// cooling battery and machine), heat recovery with its frost and exhaust
// limits, and the heating battery.
#include "simulation/yearloop/YearLoopAirSide.h"

#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "platform/Numerics.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunContext.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/physics/PhysicsTables.h"
#include "simulation/yearloop/MonthOffers.h"
#include "simulation/yearloop/YearLoopBuildingSide.h"
#include "simulation/yearloop/YearLoopTables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace kd7 {

namespace {

constexpr double kAirHeatCapacity = 1215.6;  // J/(m³·K)

// A result-set item of the loop's parts, by slot and name.
constexpr YearLoopItem Part(ResultatClass::Slot slot, std::string_view name) { return {static_cast<int>(slot), name}; }

// Heat carried by flow q (l/s·m²) over dt: W/m².
double AirPower(double q, double dt) { return q * dt * kAirHeatCapacity / 1000.0; }

}  // namespace

bool IsDistrictCooling(float coolFactor) { return std::abs(coolFactor - 1.0f) < 0.001f; }

// ---------------------------------------------------------------- fans and the air chain

namespace {

// One class's fans and air chain: its indices and flow, and the stores every system type clears.
struct AirChain {
    const BuildingInput& building;
    VentilationState& v;
    const DriverTables& driver;
    PhysicsTables& physics;
    YearLoopTables& loop;
    RunContext& ctx;
    YearLoopClass& w;
    int u, n, d;
    float q;
    void FanFlowEquivalent(float design);
    void zeroRises();
    void checkShare();
    void noPreheat();
    void Balanced(float& roomIn, const float& room, float intake);
    void ExhaustOnly(float& roomIn, const float& room);
};

// The flow equivalent of the fan power.
void AirChain::FanFlowEquivalent(float design) {
    if (q >= 0.01f && !w.NoFlowDefined && design >= 0.01f) {
        float flow = FanPowerHour(v, u, q, design, v.Bv_Fantal(u), w.MinFlow);
        const int control = v.Bv_FanControl(u, 0);
        if (control == 4 || control == 5) {
            if (flow > 10.0f * design) flow = v.Bv_FanControlData(u, 1) * design / v.Bv_Fantal(u);
        } else {
            flow = std::min(flow, design);
        }
        w.FanFlow(d) = flow;
    } else {
        w.FanFlow(d) = 0.0f;
    }
}

void AirChain::zeroRises() {
    w.FanTempRise(d) = w.SupplyRiseBeforeHX(d) = w.SupplyRiseAfterHX(d) = w.SupplyRiseAfterCoils(d) = 0.0f;
    w.ExtractRiseBeforeHX(d) = w.ExhaustRiseAfterHX(d) = w.ExhaustRiseLast(d) = 0.0f;
    w.SupplyFanLossRise(d) = w.ExhaustFanLossRise(d) = 0.0f;
    loop.Bv_FanTempRise(d, n) = 0.0f;
    physics.Bv_MotorRoomHeat(d, n) = 0.0f;
}

void AirChain::checkShare() {
    const float share = loop.Bv_FlowShareByClass(d, n);
    if (share < 0.0f) ctx.Notice(ctx.Text(1321), std::to_string(share), false);
}

void AirChain::noPreheat() {
    v.Bv_MinTempBeforeHX(u) = -99.0f;
    loop.Bv_MinTempBeforeHXRun(u) = -99.0f;
}

// Supply and exhaust fans (types 1-3): the fans' rises along both air paths.
void AirChain::Balanced(float& roomIn, const float& room, float intake) {
    if (roomIn > room) roomIn = room;
    if (q <= 1e-6f) {
        zeroRises();
        loop.InAirTemp_1(u, d, n) = loop.InAirTemp_2(u, d, n) = loop.InAirTemp_3(u, d, n) = intake;
        loop.ReturnTemp_1(u, d, n) = loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_3(u, d, n) = room;
        return;
    }
    const float hours = driver.Kv_ClassHours(d, n);
    const double gain = roomIn - loop.Bv_CoolCoilTemp(u, d, n);
    if (gain > 0) {
        loop.Bv_SupplyHeatGain(d, n) = static_cast<float>(AirPower(q, gain));
        loop.Bv_SupplyHeatGain(d, 101) += loop.Bv_SupplyHeatGain(d, n) * hours;
    } else {
        loop.Bv_SupplyCoolGain(d, n) = static_cast<float>(AirPower(q, -gain));
        loop.Bv_SupplyCoolGain(d, 101) += loop.Bv_SupplyCoolGain(d, n) * hours;
    }
    checkShare();
    // The fans' rows of the loss table, read once: the stores below would
    // have every entry read again.
    double loss[5][5];
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 4; ++col) loss[row][col] = v.Bv_SysLossTable(u, row, col);
    auto P = [&](int row, int col) { return loss[row][col]; };
    // The mean over both fans of fan efficiency times motor efficiency.
    const double heatShare = (P(4, 2) * P(4, 1) + P(3, 2) * P(3, 1)) / 20000.0;
    const double rise =
        w.FanFlow(d) / static_cast<double>(q) / kAirHeatCapacity * 1000.0 * heatShare * v.Bv_Fantal(u);
    w.FanTempRise(d) = static_cast<float>(rise);
    loop.Bv_FanTempRise(d, n) = w.FanTempRise(d);
    physics.Bv_MotorRoomHeat(d, n) = 0.0f;

    double before = P(1, 1) * rise / 100.0, afterHX = P(1, 2) * rise / 100.0, afterCoils = 0.0;
    double supplyLoss;
    if (P(3, 4) == 0) {
        supplyLoss = (1.0 - P(3, 2) * P(3, 1) / 10000.0) * rise / 2.0;
    } else {
        supplyLoss = (1.0 - P(3, 2) / 100.0) * rise / 2.0;
        if (P(3, 4) == 1) physics.Bv_MotorRoomHeat(d, n) = static_cast<float>((1.0 - P(3, 1) / 100.0) * rise / 2.0);
    }
    (P(3, 3) == 0 ? before : afterCoils) += supplyLoss;
    if (v.HxDataFlat(u, 9) == 1.0f) afterCoils += AirStreamHeat2(v, building, u, q, w.DayPartAirTemp(d), roomIn);

    double extract = P(2, 1) * rise / 100.0, exhaustHX = P(2, 2) * rise / 100.0,
           exhaustLast = P(2, 3) * rise / 100.0;
    double exhaustLoss;
    if (P(4, 4) == 0) {
        exhaustLoss = (1.0 - P(4, 2) * P(4, 1) / 10000.0) * rise / 2.0;
    } else {
        exhaustLoss = (1.0 - P(4, 2) / 100.0) * rise / 2.0;
        if (P(4, 4) == 1)
            physics.Bv_MotorRoomHeat(d, n) += static_cast<float>((1.0 - P(4, 1) / 100.0) * rise / 2.0);
    }
    // The exhaust fan's placement value reads the other way round.
    (P(4, 3) == 0 ? exhaustLast : extract) += exhaustLoss;
    if (v.HxDataFlat(u, 9) == 1.0f) extract += AirStreamHeat(v, building, u, q, w.DayPartAirTemp(d), room);

    w.SupplyRiseBeforeHX(d) = static_cast<float>(before);
    w.SupplyRiseAfterHX(d) = static_cast<float>(afterHX);
    w.SupplyRiseAfterCoils(d) = static_cast<float>(afterCoils);
    w.ExtractRiseBeforeHX(d) = static_cast<float>(extract);
    w.ExhaustRiseAfterHX(d) = static_cast<float>(exhaustHX);
    w.ExhaustRiseLast(d) = static_cast<float>(exhaustLast);
    w.SupplyFanLossRise(d) = static_cast<float>(supplyLoss);
    w.ExhaustFanLossRise(d) = static_cast<float>(exhaustLoss);

    float& in1 = loop.InAirTemp_1(u, d, n);
    in1 = std::max(intake, v.Bv_MinTempBeforeHX(u)) + w.SupplyRiseBeforeHX(d);
    loop.InAirTemp_2(u, d, n) = in1 + w.SupplyRiseAfterHX(d);
    if (v.Bv_SupplyAirTemp_high(u) < -50.0f && !physics.Bv_SupplyTempSet(d, n)) {
        // No cooling battery: heat to the lowest supply temperature, or not at all.
        loop.InAirTemp_3(u, d, n) = in1 + w.SupplyRiseBeforeHX(d) <= v.Bv_SupplyAirTemp_low(u)
                                     ? v.Bv_SupplyAirTemp_low(u) - w.SupplyRiseAfterCoils(d)
                                     : -1000.0f;
    } else {
        loop.InAirTemp_3(u, d, n) = roomIn - w.SupplyRiseAfterCoils(d);
    }
    loop.ReturnTemp_1(u, d, n) = room + w.ExtractRiseBeforeHX(d);
    loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_1(u, d, n) + w.ExhaustRiseAfterHX(d);
    loop.ReturnTemp_3(u, d, n) = loop.ReturnTemp_2(u, d, n) + w.ExhaustRiseLast(d);
}

// Exhaust air only: the exhaust fan's rise.
void AirChain::ExhaustOnly(float& roomIn, const float& room) {
    checkShare();
    zeroRises();
    noPreheat();
    // No unit takes the air in: it comes through the envelope as the
    // outdoor air, as the class's flow stage lets it into the room. Started
    // at an intake-air curve's temperature, the chain's two ends would lie
    // apart and the cooling coil or the exchanger would seem to close it.
    loop.InAirTemp_1(u, d, n) = loop.InAirTemp_2(u, d, n) = loop.InAirTemp_3(u, d, n) = roomIn =
        physics.Kv_ClassTemp(d, n);
    loop.ReturnTemp_1(u, d, n) = room + w.ExtractRiseBeforeHX(d);
    loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_1(u, d, n) + w.ExhaustRiseAfterHX(d);
    // The exhaust fan's power, FanFlow × Bv_Fantal W/m², warms the flow q;
    // Bv_Fantal / q alone (W per l/s over l/s·m²) gave twice that rise at
    // 0.5 l/s·m², and the balance lost the difference.
    if (q > 1e-20f)
        w.ExhaustRiseLast(d) =
            static_cast<float>(w.FanFlow(d) * static_cast<double>(v.Bv_Fantal(u)) / q / kAirHeatCapacity * 1000.0);
    // The later steps add the exhaust fan's rise.
    loop.ReturnTemp_3(u, d, n) = loop.ReturnTemp_2(u, d, n);
}

}  // namespace

void FanPowerAndAirChain(const BuildingInput& building, VentilationState& vent, const DriverTables& driver,
                         PhysicsTables& physics, YearLoopTables& loop, RunContext& ctx, YearLoopClass& w) {
    VentilationState& v = vent;
    const int u = driver.USERDAY_I, n = w.FtempI, d = w.Dag_;
    const float q = loop.Bv_FlowByClass(u, d, n);
    const float design = w.DesignFlow(d);
    const int type = v.Bv_Systemval(u);
    AirChain c{building, v, driver, physics, loop, ctx, w, u, n, d, q};

    // Step 1: the flow equivalent of the fan power.
    c.FanFlowEquivalent(design);

    float& roomIn = physics.InAirTemp_Room(u, d, n);
    const float& room = physics.ReturnTemp_Room(u, d, n);
    const float intake = driver.IntakeTemp(u, d, n);

    if (type >= 1 && type <= 3) {
        c.Balanced(roomIn, room, intake);
    } else if (type == 4) {
        c.ExhaustOnly(roomIn, room);
    } else {
        c.checkShare();
        c.zeroRises();
        c.noPreheat();
        loop.InAirTemp_1(u, d, n) = loop.InAirTemp_2(u, d, n) = loop.InAirTemp_3(u, d, n) = intake;
        loop.ReturnTemp_1(u, d, n) = loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_3(u, d, n) = room;
    }
}

// ---------------------------------------------------------------- cooling

namespace {

void ClearBuildingHeatOfClass(YearLoopTables& loop, int n) {
    loop.Bv_HeatParts(3, 1, n) = 0.0f;
    loop.Bv_HeatParts(3, 2, n) = 0.0f;
}

void WithCoolingBattery(const ClimateState& climate, VentilationState& vent, const DriverTables& driver,
                        PhysicsTables& physics, YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks,
                        YearLoopClass& w) {
    VentilationState& v = vent;
    const int u = driver.USERDAY_I, n = w.FtempI, d = w.Dag_;
    const double q = loop.Bv_FlowByClass(u, d, n);
    float& in1 = loop.InAirTemp_1(u, d, n);
    float& in2 = loop.InAirTemp_2(u, d, n);
    float& in3 = loop.InAirTemp_3(u, d, n);
    float& coil = loop.Bv_CoolCoilTemp(u, d, n);

    in3 = physics.InAirTemp_Room(u, d, n) - w.SupplyRiseAfterCoils(d);
    loop.Bv_HxHeat(d, n) = loop.Bv_HxHeat(-d, n) = 0.0f;
    coil = static_cast<float>(in1 + (static_cast<double>(in1) - in3) * LatentCoolShareOf(climate.tables.MyClimate));
    const double rest =
        w.SupplyRiseBeforeHX(d) + w.SupplyRiseAfterHX(d) - loop.ReturnTemp_1(u, d, n) + w.ExhaustRiseAfterHX(d);
    w.HxTempDiff = static_cast<float>(coil + rest);
    const double D = in1 + rest;
    // A cooling factor of about 0 cannot divide: it becomes 0.01 for the rest of the run.
    if (std::abs(v.Bv_CoolFactor(u)) < 0.001f) v.Bv_CoolFactor(u) = 0.01f;
    const double factor = v.Bv_CoolFactor(u);
    const double verk = driver.Bv_VerkningsgradRun(u);

    if (driver.Bv_HxEffByClass(u, n) > 0 && v.Bv_CoolRegen(u) != 0 && D > 0) {
        float& cool = loop.Bv_HxCool(d, n);
        cool = static_cast<float>(verk / 100.0 * D);
        loop.Bv_CoolParts(0, d, n) = cool;
        in2 = coil - cool + w.SupplyRiseBeforeHX(d);
        if (v.Bv_HxControl(u) == 0 && in3 > in2) {
            // The recovery would cool past the target: throttle it. The air
            // leaves the exchanger at the target, so the battery does not cool
            // again what the exchanger already cooled.
            cool = in1 - in3 + w.SupplyRiseAfterHX(d);
            loop.Bv_CoolParts(0, d, n) = cool;
            physics.Bv_HxEffActual(d, n) = static_cast<float>(cool / static_cast<double>(w.HxTempDiff));
            in2 = std::max(in3, in1 - cool + w.SupplyRiseAfterHX(d));
        } else {
            physics.Bv_HxEffActual(d, n) = static_cast<float>(verk / 100.0);
        }
        loop.Bv_HxCool(-d, n) = static_cast<float>(AirPower(q, cool) / factor);
        loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_1(u, d, n) + cool;
    } else {
        loop.Bv_HxCool(d, n) = loop.Bv_HxCool(-d, n) = 0.0f;
        in2 = coil + w.SupplyRiseBeforeHX(d) + w.SupplyRiseAfterHX(d);
        physics.Bv_HxEffActual(d, n) = 0.0f;
        loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_1(u, d, n);
    }
    loop.ReturnTemp_3(u, d, n) = loop.ReturnTemp_2(u, d, n) + w.ExhaustRiseLast(d);
    w.HxTempDiff = in2 - in3;  // the drop the battery must give

    float power = 0.0f;
    if (v.Bl_AC(u) != 0 && (d == 1 || v.Bl_ACnight(u) != 0) && w.HxTempDiff > 0) {
        power = static_cast<float>(AirPower(q, w.HxTempDiff));
        loop.Bv_CoolParts(1, d, n) = power;
    }
    w.CoolBattDayPower(d) = power;
    if (factor > 0.01) {
        if (IsDistrictCooling(static_cast<float>(factor)))
            AddClassPart(year, sinks, driver, w, Part(ResultatClass::Slot::CoolMachDi, "CoolMachDi"), power);
        else
            AddClassPart(year, sinks, driver, w, Part(ResultatClass::Slot::CoolMachEl, "CoolMachEl"),
                         static_cast<float>(power / factor));
    }
    loop.Bv_CoolBattPower(d, n) = power;
    loop.Bv_CoolParts(2, d, n) = power;
    AddClassPart(year, sinks, driver, w, Part(ResultatClass::Slot::CoolBatt, "CoolBatt"), power);
    w.HeatPowerKW(d, 1) = 0.0f;
    AddClassPart(year, sinks, driver, w, Part(ResultatClass::Slot::CoolHX, "CoolHX"), loop.Bv_HxCool(-d, n));
    ClearBuildingHeatOfClass(loop, n);
}

void NoCoolingBattery(VentilationState& vent, const DriverTables& driver, PhysicsTables& physics,
                      YearLoopTables& loop, YearLoopClass& w, bool& toHeatRecovery) {
    VentilationState& v = vent;
    const int u = driver.USERDAY_I, n = w.FtempI, d = w.Dag_;
    const double q = loop.Bv_FlowByClass(u, d, n);
    float& in1 = loop.InAirTemp_1(u, d, n);
    float& in2 = loop.InAirTemp_2(u, d, n);
    float& in3 = loop.InAirTemp_3(u, d, n);
    toHeatRecovery = false;

    loop.Bv_CoolCoilTemp(u, d, n) = in1;
    loop.Bv_HxHeat(d, n) = loop.Bv_HxHeat(-d, n) = 0.0f;
    w.HxTempDiff = loop.ReturnTemp_1(u, d, n) - (in1 + w.SupplyRiseAfterHX(d) + w.ExhaustRiseAfterHX(d));
    bool recover = false;
    if (w.HxTempDiff > 0) {
        // Warmer extract air: an exchanger that always runs heats as in the heating case.
        if (v.Bv_HxControl(u) == 1) {
            toHeatRecovery = true;
            return;
        }
    } else {
        recover = v.Bv_CoolRegen(u) != 0 && driver.Bv_HxEffByClass(u, n) > 0;
    }
    if (!recover) {
        loop.Bv_HxHeat(d, n) = loop.Bv_HxHeat(-d, n) = 0.0f;
        in2 = in1 + w.SupplyRiseAfterHX(d);
        in3 = in2;
        physics.InAirTemp_Room(u, d, n) = in3 + w.SupplyRiseAfterCoils(d);
        loop.Bv_HxCool(d, n) = loop.Bv_HxCool(-d, n) = 0.0f;
        loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_1(u, d, n);
        loop.ReturnTemp_3(u, d, n) = loop.ReturnTemp_2(u, d, n);
        physics.Bv_HxEffActual(d, n) = 0.0f;
    } else {
        // The extract air is the colder one: the exchanger cools the supply
        // air by its efficiency times the difference, never below the target.
        // The drop is kept positive, as in the path with a battery: taken
        // with the difference's own sign (0 or below) it would warm the
        // supply air it is to cool and cool the extract air that takes the
        // heat. Throttled, the air leaves the exchanger at the target.
        float& cool = loop.Bv_HxCool(d, n);
        const double across = -static_cast<double>(w.HxTempDiff);
        cool = static_cast<float>(driver.Bv_HxEffByClass(u, n) / 100.0 * across);
        loop.Bv_CoolParts(0, d, n) = cool;
        in2 = in1 - cool + w.SupplyRiseAfterHX(d);
        if (v.Bv_HxControl(u) == 0 && in3 > in2) {
            cool = in1 - in3 + w.SupplyRiseAfterHX(d);
            loop.Bv_CoolParts(0, d, n) = cool;
            physics.Bv_HxEffActual(d, n) = across > 0 ? static_cast<float>(cool / across) : 0.0f;
            in2 = in3;
        } else {
            physics.Bv_HxEffActual(d, n) = driver.Bv_VerkningsgradRun(u) / 100.0f;
        }
        if (std::abs(v.Bv_CoolFactor(u)) < 0.001f) v.Bv_CoolFactor(u) = 0.01f;
        loop.Bv_HxCool(-d, n) = static_cast<float>(AirPower(q, cool) / v.Bv_CoolFactor(u));
        in3 = in2;
        // The fan's share after the coils, as in every other branch.
        physics.InAirTemp_Room(u, d, n) = in3 + w.SupplyRiseAfterCoils(d);
        loop.ReturnTemp_2(u, d, n) = loop.ReturnTemp_1(u, d, n) + cool;
    }
    ClearBuildingHeatOfClass(loop, n);
}

}  // namespace

bool SupplyAirCoolOrHeat(const BuildingInput& building, const ClimateState& climate, VentilationState& vent,
                         DriverTables& driver, PhysicsTables& physics, YearLoopTables& loop, ResultatClass& year,
                         YearLoopSinks& sinks, YearLoopClass& w) {
    const int u = driver.USERDAY_I, n = w.FtempI, d = w.Dag_;
    if (loop.InAirTemp_1(u, d, n) > loop.InAirTemp_3(u, d, n)) {
        if (vent.Bv_SupplyAirTemp_high(u) > -50.0f) {
            WithCoolingBattery(climate, vent, driver, physics, loop, year, sinks, w);
            return true;
        }
        bool toHeatRecovery = false;
        NoCoolingBattery(vent, driver, physics, loop, w, toHeatRecovery);
        if (!toHeatRecovery) return true;
    }
    HeatRecovery(vent, driver, physics, loop, year, sinks, w);
    HeatingBattery(building, vent, driver, loop, year, sinks, w);
    return false;
}

// ---------------------------------------------------------------- heat recovery

int ReducedEfficiency(int e, double factor) {
    return static_cast<int>(RoundHalfEven(factor * e));
}

namespace {

// The limit checks: true when the efficiency of the class was lowered
// and the recovery is to be worked out again. A reduction that no
// longer lowers the whole-number efficiency (at 9 % and below 95 % rounds
// back) ends the repetition with that efficiency.
bool HxEfficiencyLowered(const VentilationState& v, YearLoopClass& w, int u, int n, int16_t& eff,
                         bool coldNeedsExactOne, float coldExhaust, float exhaust) {
    const int e = eff;
    const bool coldOn = coldNeedsExactOne ? v.Bv_HxOptions(u, 0) == 1.0f : true;
    if (coldOn && v.Bv_HxOptions(u, 2) == 1.0f && coldExhaust < v.HxDataFlat(u, 4) && !w.ReducedOnce(n)) {
        w.ReducedOnce(n) = true;
        const int next = ReducedEfficiency(e, 1.0 - v.HxDataFlat(u, 5) / 100.0);
        if (next < e) {
            eff = static_cast<int16_t>(next);
            return true;
        }
    }
    if (v.Bv_HxExhaustLimitOn(u) == 1 && exhaust < v.HxDataFlat(u, 6)) {
        const int next = ReducedEfficiency(e, 0.95);
        if (next < e) {
            eff = static_cast<int16_t>(next);
            return true;
        }
    }
    return false;
}

}  // namespace

void HeatRecovery(const VentilationState& vent, DriverTables& driver, PhysicsTables& physics, YearLoopTables& loop,
                  ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w) {
    const VentilationState& v = vent;
    const int u = driver.USERDAY_I, n = w.FtempI, d = w.Dag_;
    const double q = loop.Bv_FlowByClass(u, d, n);
    float& in1 = loop.InAirTemp_1(u, d, n);
    float& in2 = loop.InAirTemp_2(u, d, n);
    float& in3 = loop.InAirTemp_3(u, d, n);
    float& rt2 = loop.ReturnTemp_2(u, d, n);
    float& rt3 = loop.ReturnTemp_3(u, d, n);
    int16_t& eff = driver.Bv_HxEffByClass(u, n);
    const double verk = driver.Bv_VerkningsgradRun(u);
    const float limit = physics.Bv_SupplyTempLimit(u, d, n);

    loop.Bv_HxCool(d, n) = loop.Bv_HxCool(-d, n) = 0.0f;
    loop.Bv_CoolCoilTemp(u, d, n) = in1;
    w.HxTempDiff = loop.ReturnTemp_1(u, d, n) - in1;
    // InAirTemp_2 is the air that reaches the coils: out of the exchanger and
    // through the supply fan's share after it. That rise is fan heat, so the
    // heating battery lifts the air from there to the room's supply
    // temperature less the fan's share after the coils, in every branch.
    const float afterHX = w.SupplyRiseAfterHX(d);
    const float afterCoils = w.SupplyRiseAfterCoils(d);
    if (w.HxTempDiff <= 0 || eff <= 0) {
        loop.Bv_HxHeat(d, n) = loop.Bv_HxHeat(-d, n) = 0.0f;
        in2 = in1 + afterHX;
        in3 = physics.InAirTemp_Room(u, d, n) - afterCoils;
        rt2 = loop.ReturnTemp_1(u, d, n);
        physics.Bv_HxEffActual(d, n) = 0.0f;
        loop.Bv_HeatParts(0, d, n) = 0.0f;
        rt3 = rt2 + w.ExhaustRiseLast(d);
        return;
    }

    const bool detailed = v.Bv_HxOptions(u, 0) > 0;
    const bool ductOrNoHeating = v.HxDataFlat(u, 9) == 1.0f || v.Bv_HxOptions(u, 3) == 1.0f;
    for (;;) {
        const int e = eff;
        double rise = e / 100.0 * w.HxTempDiff;
        loop.Bv_HxHeat(d, n) = static_cast<float>(rise);
        in2 = static_cast<float>(in1 + rise + afterHX);
        rt3 = static_cast<float>(rt2 - rise);
        if (v.Bv_HxControl(u) == 0 && in2 > in3) {
            // The exchanger would pass the target.
            if (!ductOrNoHeating) {
                rise = static_cast<double>(in3) - afterHX - in1;
                physics.Bv_HxEffActual(d, n) = static_cast<float>(rise / w.HxTempDiff);
                in2 = in3;
            } else if (in3 > limit) {
                in3 = limit - afterCoils;
                in2 = in3;
                rise = static_cast<double>(in2) - afterHX - in1;
                physics.Bv_HxEffActual(d, n) = static_cast<float>(rise / w.HxTempDiff);
                physics.InAirTemp_Room(u, d, n) = limit;
            } else {
                physics.Bv_HxEffActual(d, n) = static_cast<float>(verk / 100.0);
            }
            rt3 = static_cast<float>(rt2 - rise);
            if (detailed && HxEfficiencyLowered(v, w, u, n, eff, true, rt2, rt3)) continue;
        } else {
            if (!ductOrNoHeating) {
                physics.Bv_HxEffActual(d, n) = static_cast<float>(verk / 100.0);
            } else if (v.Bv_HxControl(u) != 0 || in3 <= limit) {
                rise = static_cast<double>(in3) - afterHX - in1;
                physics.Bv_HxEffActual(d, n) = static_cast<float>(verk / 100.0);
            } else {
                const double full = static_cast<double>(in3) - afterHX - in1;
                physics.InAirTemp_Room(u, d, n) = limit;
                in3 = limit - afterCoils;
                in2 = in3;
                rise = static_cast<double>(in2) - afterHX - in1;
                physics.Bv_HxEffActual(d, n) = full != 0 ? static_cast<float>(rise / full * verk / 100.0) : 0.0f;
            }
        }
        const double power = AirPower(q, rise);
        loop.Bv_HxHeat(-d, n) = static_cast<float>(power);
        rt2 = static_cast<float>(loop.ReturnTemp_1(u, d, n) - rise + w.ExhaustRiseAfterHX(d));
        rt3 = rt2 + w.ExhaustRiseLast(d);
        loop.Bv_HeatParts(0, d, n) = static_cast<float>(power);
        if (detailed && HxEfficiencyLowered(v, w, u, n, eff, false, rt3, rt3)) continue;
        break;
    }
    AddClassPart(year, sinks, driver, w, Part(ResultatClass::Slot::HeatHX, "HeatHX"), loop.Bv_HeatParts(0, d, n));
    rt3 = rt2 + w.ExhaustRiseLast(d);
}

// ---------------------------------------------------------------- heating battery

void HeatingBattery(const BuildingInput& building, const VentilationState& vent, const DriverTables& driver,
                    YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w) {
    const VentilationState& v = vent;
    const int u = driver.USERDAY_I, n = w.FtempI, d = w.Dag_;
    const double q = loop.Bv_FlowByClass(u, d, n);
    const int type = v.Bv_Systemval(u);
    const double preheatTo = v.Bv_MinTempBeforeHX(u);
    const double intake = driver.IntakeTemp(u, d, n);
    const double air = w.DayPartAirTemp(d);
    double power = 0.0;
    if (type >= 1 && type <= 3) {
        if (v.Bv_HxOptions(u, 3) == 1.0f) {
            loop.InAirTemp_3(u, d, n) = loop.InAirTemp_2(u, d, n);
            // The pre-heater warms the air the intake delivers, as below: from
            // the outdoor air it would also book what an intake-air curve
            // gave the air before it. The water-borne system's flow stage
            // has put its intake-side air in `air` already.
            if (preheatTo > intake) power = AirPower(q, preheatTo - (type == 3 ? air : intake));
        } else {
            power =
                AirPower(q, std::max(static_cast<double>(loop.InAirTemp_3(u, d, n)) - loop.InAirTemp_2(u, d, n), 0.0));
            if (preheatTo > intake) power += AirPower(q, preheatTo - intake);
        }
    } else if (preheatTo > air) {
        power = AirPower(q, preheatTo - air);
    }
    loop.Bv_HeatParts(1, d, n) = static_cast<float>(power);
    AddClassPart(year, sinks, driver, w, Part(ResultatClass::Slot::HeatBatt, "HeatBatt"),
                 loop.Bv_HeatParts(1, d, n));
    w.HeatPowerKW(d, 1) = static_cast<float>(building.Bv_Totalyta * power / 1000.0);
}

}  // namespace kd7
