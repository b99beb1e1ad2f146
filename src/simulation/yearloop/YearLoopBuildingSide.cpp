#include "simulation/yearloop/YearLoopBuildingSide.h"

#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/physics/DayPartTransmission.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/yearloop/HeatProductionDiagramBuild.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

#include <cmath>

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

double Hours(const YearLoopFrame& f, int dp) { return f.run.Kv_ClassHours(dp, f.w.FtempI); }

// Offers a power to the month sets' maxima and raises the year set's
// maximum (`SetPartMax` then `InitMax`); clip 0 keeps a negative result at 0.
void RecordMax(YearLoopFrame& f, std::string_view name, FysikalClass& part, double power, int clip, int i = 0,
               int j = 0) {
    const int t = f.w.FtempI, dp = f.w.Dag_;
    if (f.monthPartMax) f.monthPartMax(name, static_cast<float>(power), t, dp, i, j);
    part.InitMax(dp, t, power, clip);
}

// The part of the month sets only (the year set is raised elsewhere).
void MonthOnly(YearLoopFrame& f, std::string_view name, double power, int i = 0, int j = 0) {
    if (f.monthPart)
        f.monthPart(name, static_cast<float>(power), static_cast<float>(Hours(f, f.w.Dag_)), f.w.FtempI, f.w.Dag_, i,
                    j);
}

}  // namespace

// ---- building-heat maximum, ventilation losses, secondary heat ----
void BuildingHeatAndSecondaryHeat(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    auto& year = f.results.YearResultSet;
    const double k = run.Bv_LossPerArea(dp, t);

    w.HeatNeedDiff(dp) = static_cast<float>(static_cast<double>(run.Lv_BalansTemp(u, dp, t)) - w.ClassOutTemp);
    if (w.HeatNeedDiff(dp) > 0) RecordMax(f, "BuildingHeat", *year.BuildingHeat(), w.HeatNeedDiff(dp) * k, 0);

    const float ventExtra = ExtraLossPower(f.vent, run, 1, 2, t, u, dp);
    const double ventExtraTotal = ventExtra + ExtraLossRelative(f.vent, run, 1, 2, ventExtra, u, dp);

    const double need = run.Bv_SupplyAirTempNeed(u, dp, t);
    const double supply = run.InAirTemp_Room(u, dp, t);
    const double q = run.Bv_FlowByClass(u, dp, t);
    double sec = ventExtraTotal;
    if (need > supply) {
        double s = std::max(0.0, (need - supply) * q * kAirHeat);
        s += ventExtra;
        s += ExtraLossRelative(f.vent, run, 1, 1, static_cast<float>(s), u, dp);
        // Only a room at its lowest allowed temperature needs the heat; a warmer one rides on its surplus.
        if (static_cast<double>(run.Lv_MinTempByClass(u, t, dp)) + 1 >= run.ReturnTemp_Room(u, dp, t)) {
            AddYearLoopPart(f, "SecHeat", static_cast<float>(s));
            sec = s;
        }
    }
    w.SecHeatPower(dp) = static_cast<float>(sec);
    w.HeatPowerKW(dp, 0) = static_cast<float>(f.building.Bv_Totalyta * sec / 1000);
    run.Bv_HeatParts(2, dp, t) = static_cast<float>(sec);
}

// ---- water-borne cooling and free cooling ----
void WaterBorneCooling(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const auto& v = f.vent;
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    // The balance of this day part reads them: no value of another class may stay behind.
    w.CoolWaterMach(dp) = 0;
    w.CoolWaterFree(dp) = 0;
    const bool applies = v.Bl_AC(u) != 0 && v.Bv_Systemval(u) == 3 &&
                         (dp == 1 || (v.Bv_NightFan(u) != 0 && v.Bl_ACnight(u) != 0));
    if (!applies) return;
    const double k = run.Bv_LossPerArea(dp, t);
    const double q = run.Bv_FlowByClass(u, dp, t);
    const double needGain = (static_cast<double>(w.ClassOutTemp) - run.Lv_BalansTemp(u, dp, t)) * k;
    const double ventCool =
        (static_cast<double>(run.ReturnTemp_Room(u, dp, t)) - run.InAirTemp_Room(u, dp, t)) * q * kAirHeat;
    w.CoolNeedGain(dp) = static_cast<float>(needGain);
    w.VentCoolPower(dp) = static_cast<float>(ventCool);
    if (ventCool >= needGain) return;
    const double cf = v.Bv_CoolFactor(u);
    const double rest = needGain - ventCool;
    if (w.DayPartAirTemp(dp) <= v.Bv_FreeCoolTemp(u) && v.Bl_FreeCool(u) == 1) {
        w.CoolWaterFree(dp) = static_cast<float>(rest);
        AddYearLoopPart(f, "CoolMachWaterFree", static_cast<float>(cf == 1.0 ? rest : rest / cf));
        return;
    }
    w.CoolWaterMach(dp) = static_cast<float>(rest);
    auto& year = f.results.YearResultSet;
    if (cf == 1.0) {
        AddYearLoopPart(f, "CoolMachWaterDi", static_cast<float>(rest));
    } else {
        year.CoolMachWaterDi()->Ene(dp, 0.0);
        AddYearLoopPart(f, "CoolMachWaterEl", static_cast<float>(rest / cf));
    }
    AddYearLoopPart(f, "CoolMachWater", static_cast<float>(rest));
    run.Bv_CoolParts(3, dp, t) = static_cast<float>(rest);
}

// ---- fan and user parts, the building heat ----
void FanAndUserParts(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const auto& v = f.vent;
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    auto& year = f.results.YearResultSet;
    const double k = run.Bv_LossPerArea(dp, t);

    w.FanPartPower(dp) = static_cast<float>(static_cast<double>(w.FanFlow(dp)) * v.Bv_Fantal(u));
    run.Bv_FanPowerByClass(u, dp, t) = w.FanPartPower(dp);

    // Seasonal values: entry 2 the cold end of the year, entry 1 the warm end.
    const double x = run.Kv_FikPartOfYear(dp, t);
    auto seasonal = [&](const ResultatClass::ItemRef& cold, const ResultatClass::ItemRef& warm, bool power) {
        return Interpolate(x, 20, 70, power ? cold->Eff(dp) : cold->Ene(dp), power ? warm->Eff(dp) : warm->Ene(dp));
    };
    w.LightPartPower(dp) = static_cast<float>(seasonal(year.user(1, 2), year.user(1, 1), false));
    if (v.Pl_UserPartMode == 1) {
        w.PersonPartPower(dp) = run.Lv_GainPerArea(u, 2, dp, t);
        w.SolarPartPower(dp) = run.Lv_GainPerArea(u, 4, dp, t);
    } else {
        const double p = seasonal(year.user(2, 2), year.user(2, 1), true);
        const double r = seasonal(year.Exch(2, 2), year.Exch(2, 1), true);
        w.PersonPartPower(dp) = static_cast<float>(r > 0 ? run.Lv_GainPerArea(u, 2, dp, t) / r * p : p);
        if (dp == 1) {
            // Part of the day–night difference of the sun moves into the day (the night pass keeps both).
            const double day = run.Lv_GainPerArea(u, 4, 1, t), night = run.Lv_GainPerArea(u, 4, 2, t);
            const double moved = v.Pv_UserPartShare * (day - night);
            w.SolarPartPower(1) = static_cast<float>(day + moved);
            w.SolarPartPower(2) = static_cast<float>(night - moved);
        }
    }
    w.AuxPartPower(dp) = static_cast<float>(seasonal(year.user(3, 2), year.user(3, 1), false));

    w.CoolChPower(dp) = 0;
    const double tMin = run.Lv_MinTempByClass(u, t, dp);
    const double tBal = run.Lv_BalansTemp(u, dp, t);
    if (w.ClassOutTemp > tMin) {
        const double g = (w.ClassOutTemp - tMin) * k;
        const double b = (static_cast<double>(run.GroundSideTemp(0, dp, t)) - tMin) *
                         static_cast<double>(f.building.Bv_Base(2)) * f.building.Bv_Base(0);
        if (b < g) {
            run.Bv_HeatParts(3, dp, t) = 0;
            year.CoolCh()->Ene_Add(dp, (tBal - w.ClassOutTemp) * k * Hours(f, dp));
            return;
        }
    }
    double heat = ExtraLossPower(v, run, 1, 1, t, u, dp);
    const double d = tBal - w.ClassOutTemp;
    if (d < 0) {
        w.CoolChPower(dp) = static_cast<float>(d * k);
        AddYearLoopPart(f, "CoolCh", w.CoolChPower(dp));
    } else {
        heat += d * k;
    }
    heat += ExtraLossRelative(v, run, 1, 1, static_cast<float>(heat + run.Bv_HeatParts(2, dp, t)), u, dp);
    run.Bv_HeatParts(3, dp, t) = static_cast<float>(heat);
    // The year set's energy follows in the balance stage.
    MonthOnly(f, "BuildingHeat", heat);
}

// ---- envelope, ventilation and the energy balance ----
void EnvelopeAndBalance(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    auto& year = f.results.YearResultSet;
    auto& bal = f.results.BalanceByDayTemp;
    const double h = Hours(f, dp);
    const double a = f.building.Bv_Totalyta;
    auto heat = [&](int kind) -> double { return run.Bv_HeatParts(kind, dp, t); };

    const auto& bh = year.BuildingHeat();
    bh->Ene(dp, bh->Ene(dp) + h * heat(3));
    // A running sum of the two parts, overwritten each time.
    year.HeatRad()->Ene(dp, static_cast<double>(bh->Ene(dp)) + year.SecHeat()->Ene(dp));
    w.HeatPowerKW(dp, 0) = static_cast<float>(w.HeatPowerKW(dp, 0) + a * heat(3) / 1000);

    const double tin = run.ReturnTemp_Room(u, dp, t);
    const double tout = w.DayPartAirTemp(dp);
    const double q = run.Bv_FlowByClass(u, dp, t);
    const double dT = static_cast<double>(run.ReturnTemp_3(u, dp, t)) - tout;
    w.VentTrans(1, dp) = static_cast<float>(dT > 0 ? dT * q * kAirHeat : 0.0);
    w.VentTrans(2, dp) = static_cast<float>(dT > 0 ? 0.0 : -dT * q * kAirHeat);

    w.LeakUA(dp) = LeakageLossFactor(f.building, f.vent, u, dp, tin, tout);
    DayPartTemps temps;
    temps.indoor = static_cast<float>(tin);
    temps.groundSide = run.GroundSideTemp(0, dp, t);
    temps.diffAir = static_cast<float>(tin - tout);
    temps.diffClass = static_cast<float>(tin - w.ClassOutTemp);
    temps.leakUA = w.LeakUA(dp);
    TransmissionHour(f.building, run.Bv_NetDirectionUA, temps, dp, w.Trans, w.LeakTrans);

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
    double s = 0;
    for (int r = 1; r <= 17; ++r) {
        bal(dp, r, t) = static_cast<float>(rows[r]);
        s += rows[r];
    }
    bal(dp, 18, t) = static_cast<float>(-s);
    w.BalanceResidual(dp) = static_cast<float>(s);

    const double hw = run.Lv_HotWaterPower(dp, 0, t);
    const double share = w.HotWaterHeatSharePct;
    bal(dp, 20, t) = static_cast<float>(hw * (100 - share) / 100);
    bal(dp, 21, t) = static_cast<float>(hw * share / 100);
    bal(dp, 22, t) = static_cast<float>(-hw * (100 - share) / 100);

    if (dp != 2) return;
    for (int r = 1; r <= 18; ++r)
        bal(0, r, t) = static_cast<float>((static_cast<double>(bal(2, r, t)) * 14 + bal(1, r, t) * 10) / 24);
    // Both day parts are posted after the night part.
    for (int d = 1; d <= 2; ++d) {
        const double hd = Hours(f, d);
        for (int k = 1; k <= 2; ++k) {
            for (int e = 0; e <= 24; ++e) {
                if (f.monthPart) f.monthPart("Transmission", w.Trans(k, d, e), static_cast<float>(hd), t, d, k, e);
                year.Transmission(k, e)->Ene_Add(d, static_cast<double>(w.Trans(k, d, e)) * hd);
            }
            if (f.monthPart) f.monthPart("OfriVent", w.LeakTrans(k, d), static_cast<float>(hd), t, d, k, 0);
            year.OfriVent(k)->Ene_Add(d, hd * w.LeakTrans(k, d));
            if (f.monthPart) f.monthPart("Vent", w.VentTrans(k, d), static_cast<float>(hd), t, d, k, 0);
            year.Vent(k)->Ene_Add(d, hd * w.VentTrans(k, d));
        }
    }
}

// ---- gains, power maxima and cooling machines ----
void GainsMaximaAndCoolingMachines(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const auto& v = f.vent;
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    auto& year = f.results.YearResultSet;
    const double h = Hours(f, dp);

    if (dp == 2 && f.hourCells) {
        FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>> trans{};
        FixedArray<float, Dim<1, 2>, Dim<1, 2>> leak{}, vent{};
        for (int d = 1; d <= 2; ++d) {
            const double hd = Hours(f, d);
            for (int k = 1; k <= 2; ++k) {
                for (int e = 0; e <= 24; ++e) trans(k, d, e) = static_cast<float>(w.Trans(k, d, e) * hd);
                leak(k, d) = static_cast<float>(w.LeakTrans(k, d) * hd);
                vent(k, d) = static_cast<float>(w.VentTrans(k, d) * hd);
            }
        }
        f.hourCells->Row(t - run.Kl_FtempMin(0) + 4, t, trans, leak, vent);
    }

    struct Gain {
        std::string_view name;
        const ResultatClass::ItemRef& part;
        float power;
    };
    const Gain gains[] = {{"FanPart", year.FanPart(), w.FanPartPower(dp)},
                          {"LightPart", year.LightPart(), w.LightPartPower(dp)},
                          {"PersonPart", year.PersonPart(), w.PersonPartPower(dp)},
                          {"AuxPart", year.AuxPart(), w.AuxPartPower(dp)},
                          {"SolarPart", year.SolarPart(), w.SolarPartPower(dp)}};
    for (const auto& g : gains) g.part->Ene_Add(dp, h * g.power);
    if (h > 0.000001)
        for (const auto& g : gains) MonthOnly(f, g.name, g.power);

    const double q = run.Bv_FlowByClass(u, dp, t);
    const double tin = run.ReturnTemp_Room(u, dp, t);
    const double tout = w.DayPartAirTemp(dp);
    const double tsup = run.InAirTemp_Room(u, dp, t);

    // The heating battery's power of the class is what the plant view shows.
    run.Bv_PlantHeatBatt(u, dp, t) = run.Bv_HeatParts(1, dp, t);
    RecordMax(f, "HeatBatt", *year.HeatBatt(), run.Bv_PlantHeatBatt(u, dp, t), 0);
    if (run.Bv_PlantHeatBatt(u, dp, t) < 0) run.Bv_PlantHeatBatt(u, dp, t) = 0;

    const double px = (static_cast<double>(run.InAirTemp_2(u, dp, t)) - run.InAirTemp_1(u, dp, t)) * q * kAirHeat;
    run.Bv_PlantHeatHX(u, dp, t) = static_cast<float>(px);
    RecordMax(f, "HeatHX", *year.HeatHX(), px, 0);
    const double ps = (static_cast<double>(run.Bv_SupplyAirTempNeed(u, dp, t)) - tsup) * q * kAirHeat;
    run.Bv_PlantSecHeat(u, dp, t) = static_cast<float>(ps);
    RecordMax(f, "SecHeat", *year.SecHeat(), ps, 0);
    run.Bv_PlantCoolHX(u, dp, t) = 0;
    run.Bv_PlantCoolBatt(u, dp, t) = 0;
    run.Bv_PlantCoolWater(u, dp, t) = 0;

    for (int e = 0; e <= 24; ++e) RecordMax(f, "Transmission", *year.Transmission(2, e), w.Trans(1, dp, e), 1, 2, e);

    const double pf = static_cast<double>(w.FanFlow(dp)) * v.Bv_Fantal(u);
    if (f.monthPartMax) f.monthPartMax("FanPart", static_cast<float>(pf), t, dp, 0, 0);
    const double tbal = run.Lv_BalansTemp(u, dp, t);
    const double need = (tbal - w.ClassOutTemp) * run.Bv_LossPerArea(dp, t);
    const auto& coolCh = year.CoolCh();
    if (coolCh->Eff(dp) > need) coolCh->Eff(dp, need);
    year.FanPart()->InitMax(dp, t, pf, 0);
    run.Bv_FanElPowerByClass(u, dp, t) = static_cast<float>(pf);

    run.Lv_CoolNeedHour = static_cast<float>(std::max(0.0, -need));
    if (run.Lv_CoolNeedMax < run.Lv_CoolNeedHour) run.Lv_CoolNeedMax = run.Lv_CoolNeedHour;

    const double cf = v.Bv_CoolFactor(u);
    double drop = static_cast<double>(run.Bv_CoolCoilTemp(u, dp, t)) - tsup;
    w.HxTempDiff = static_cast<float>(drop);
    if (drop > 0) {
        RoomBalanceExtras extras;
        extras.hotWaterHeatSharePct = w.HotWaterHeatSharePct;
        extras.fanSchedule = f.fanSchedule;
        ClassPhysics physics{f.building, f.vent, extras, run};
        // Only the decision's latch matters here.
        (void)CoolingNeedHour(physics, w.ClassOutTemp, 2);
        if (v.Bv_CoolRegen(u) != 0 && tout > tin) {
            const double pcx = (tout - tin) * run.Bv_HxEffByClass(u, t) / 100.0 * q * kAirHeat;
            run.Bv_PlantCoolHX(u, dp, t) = static_cast<float>(pcx);
            RecordMax(f, "CoolHX", *year.CoolHX(), pcx, 1);
            // The coil's drop shrinks by the nominal efficiency; the power above used the class's.
            drop -= (tout - tin) * run.Bv_VerkningsgradRun(u) / 100.0;
            w.HxTempDiff = static_cast<float>(drop);
            if (run.Bv_PlantCoolHX(u, dp, t) < 0) run.Bv_PlantCoolHX(u, dp, t) = 0;
        }
        const double pc = q * drop * kAirHeat;
        if (v.Bl_AC(u) != 0) {
            if (cf > 0.01) {
                if (cf == 1.0) {
                    RecordMax(f, "CoolMachDi", *year.CoolMachDi(), pc, 1);
                } else {
                    RecordMax(f, "CoolMachEl", *year.CoolMachEl(), pc / cf, 1);
                    year.CoolMachEl()->AddEnergy(dp, t, pc / cf);
                }
                RecordMax(f, "CoolMach", *year.CoolMach(), pc, 1);
            }
            const double price = f.elTariff ? (*f.elTariff)(dp + 1) : 0.0;
            const std::string_view name = cf == 1.0 ? "CoolMachDi" : "CoolMachEl";
            const auto& part = cf == 1.0 ? year.CoolMachDi() : year.CoolMachEl();
            if (f.monthPartCost) f.monthPartCost(name, static_cast<float>(price), t, dp, 0, 0);
            part->KostEff(dp, part->Eff(dp) * price);
            run.Bv_PlantCoolBatt(u, dp, t) = static_cast<float>(std::max(0.0, pc));
            RecordMax(f, "CoolBatt", *year.CoolBatt(), pc, 1);
        }
    }

    const bool water = (v.Bl_AC(u) & (v.Bl_ACnight(u) | static_cast<int16_t>(dp == 1 ? 1 : 0))) != 0 &&
                       v.Bv_Systemval(u) == 3 && tsup - v.Bv_FreeCoolTemp(u) < tout;
    if (water && cf > 0.01) {
        const double pa = (tin - tsup) * run.Bv_HygienFlowRun(u, dp) * kAirHeat;
        const double wc = -static_cast<double>(coolCh->Eff(dp)) - pa;
        if (cf == 1.0) {
            RecordMax(f, "CoolMachWaterDi", *year.CoolMachWaterDi(), wc, 0);
        } else {
            RecordMax(f, "CoolMachWaterEl", *year.CoolMachWaterEl(), wc / cf, 0);
            year.CoolMachWaterEl()->AddEnergy(dp, t, wc / cf);
        }
        run.Bv_PlantCoolWater(u, dp, t) = static_cast<float>(std::max(0.0, wc));
        RecordMax(f, "CoolMachWater", *year.CoolMachWater(), wc, 0);
    }
    if (v.Bv_Systemval(u) == 3 && dp == 2) {
        for (const auto* part : {&year.CoolMach(), &year.CoolMachEl(), &year.CoolMachDi(), &year.CoolMachWater(),
                                 &year.CoolMachWaterEl(), &year.CoolMachWaterDi()})
            (*part)->Eff(2, 0.0);
    }
}

// ---- heat demand by kind, flow statistics, month sums ----
void HeatDemandAndStatistics(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const int u = run.USERDAY_I, dp = w.Dag_, t = w.FtempI;
    const double phw = w.HotWaterPower(dp);

    w.HeatPowerKW(dp, 2) = static_cast<float>(phw);
    // The hot-water energy of the class: the day part's mean power over its hours in the year.
    w.HotWaterEnergy(dp, 2) = static_cast<float>(phw * Hours(f, dp));
    run.Lv_HotWaterDemandByClass(dp, t) = w.HeatPowerKW(dp, 2);
    run.Lv_RadiatorDemandByClass(dp, t) = w.HeatPowerKW(dp, 0);
    if (w.HeatPowerKW(dp, 0) < -0.001f && f.options.Pl_AutoAnalysis != 0)
        f.ctx.Notify({RunNotification::Kind::NegativeRadiatorEnergy, u, t, dp});
    run.Lv_BatteryDemandByClass(dp, t) = w.HeatPowerKW(dp, 1);
    // Classes outside the climate take the values of its coldest and warmest class.
    auto extend = [&](int from, int to) {
        for (int c = from; c <= to; ++c) {
            run.Lv_HotWaterDemandByClass(dp, c) = run.Lv_HotWaterDemandByClass(dp, t);
            run.Lv_RadiatorDemandByClass(dp, c) = run.Lv_RadiatorDemandByClass(dp, t);
            run.Lv_BatteryDemandByClass(dp, c) = run.Lv_BatteryDemandByClass(dp, t);
        }
    };
    if (t == run.Kl_FtempMin(0)) extend(-100, t - 1);
    if (t == run.Kl_FtempMax(0)) extend(t + 1, 100);

    const double h = Hours(f, dp);
    const double qh = run.Bv_FlowByClass(u, dp, t) * h;
    const double tout = w.DayPartAirTemp(dp);
    const double tcl = w.ClassOutTemp;
    auto count = [&](int pair, int condition) {
        run.Bv_FlowStats(pair) = static_cast<float>(run.Bv_FlowStats(pair) + qh);
        run.Bv_FlowStats(pair + 1) = static_cast<float>(run.Bv_FlowStats(pair + 1) + h);
        run.Bv_AverageFlow(condition, dp, u) = static_cast<float>(run.Bv_AverageFlow(condition, dp, u) + qh);
        run.Bv_AverageFlow(condition, dp, 0) = static_cast<float>(run.Bv_AverageFlow(condition, dp, 0) + h);
    };
    if (tout < 10) count(0, 1);
    if (run.Lv_BalansTemp(u, dp, t) > tcl) count(3, 2);
    if (run.Lv_MinTempByClass(u, t, dp) > tcl) count(6, 3);

    const double tin = run.ReturnTemp_Room(u, dp, t);
    for (int m = 1; m <= 12; ++m) {
        const double wm = run.Kv_MonthShareRun(m, t);
        auto& s = run.Lv_MonthTempSums;
        s(dp, 0, m) = static_cast<float>(s(dp, 0, m) + wm);
        s(dp, 1, m) = static_cast<float>(s(dp, 1, m) + tin * wm);
        s(dp, 2, m) = static_cast<float>(s(dp, 2, m) + tcl * wm);
        s(dp, 3, m) = static_cast<float>(s(dp, 3, m) + wm * tout);
    }
    run.Bv_AverageFlow(0, dp, u) = static_cast<float>(run.Bv_AverageFlow(0, dp, u) + qh);
    run.Bv_AverageFlow(0, dp, 0) = static_cast<float>(run.Bv_AverageFlow(0, dp, 0) + h);

    const float chain[7] = {run.InAirTemp_1(u, dp, t),   run.InAirTemp_2(u, dp, t), run.InAirTemp_3(u, dp, t),
                            run.InAirTemp_Room(u, dp, t), run.ReturnTemp_1(u, dp, t), run.ReturnTemp_2(u, dp, t),
                            run.ReturnTemp_3(u, dp, t)};
    for (int p = 0; p <= 6; ++p) run.Bv_AirTempsByClass(u, p, dp, t) = chain[p];
}

// ---- the close of the class ----
void CloseOfClass(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const int u = run.USERDAY_I, t = w.FtempI;
    auto& bal = f.results.BalanceByDayTemp;
    for (int r = 20; r <= 22; ++r)
        bal(0, r, t) = static_cast<float>((static_cast<double>(bal(2, r, t)) * 14 + bal(1, r, t) * 10) / 24);

    run.Lv_SolarCellEnergyByClass(t) = 0;

    for (int kind = 0; kind <= 2; ++kind)
        for (int p = 1; p <= 2; ++p) {
            run.Lv_DemandByKind(u, p, kind, t) = w.HeatPowerKW(p, kind);
            run.Lv_EnergyByKind(u, p, kind, t) = w.HotWaterEnergy(p, kind);
        }

    if (f.supplyState) {
        // The set's uses are 1 radiators, 2 ventilation coil, 3 hot water: kind + 1.
        EnergyMatrix demand{};
        for (int d = 1; d <= 2; ++d)
            for (int kind = 0; kind <= 2; ++kind) demand(d, kind + 1) = w.HeatPowerKW(d, kind);
        UnitRunContext ctx;
        ctx.ClassTempTable = &run.Kv_ClassTemp;
        ctx.SolarProduction = f.solarProduction;
        SupplyClassTables tables = f.supplyState->ClassTables();
        const DistributionHours hours{run.Kv_ClassHours, run.Kv_ClimateClassHours, f.climate.tables.Kv_MonthPartOfClass,
                                      f.loads.Lv_MonthFraction, f.loads.Ll_MonthFlags(1)};
        // The week share of the user-day type when workdays and weekends differ.
        const float share = run.Pl_SplitAny != 0 ? (u == 1 ? 5.0f / 7.0f : 2.0f / 7.0f) : 1.0f;
        // A set without a unit in use leaves the value alone: then the whole demand is uncovered.
        float remaining = std::max(0.0f, MatrixSum(demand));
        f.supply.AddEnergy(ctx, tables, hours, demand, static_cast<std::int16_t>(t), remaining, share);
        w.Uncovered = remaining;
    }
    if (std::fabs(w.Uncovered) > 0.00001f) w.UncoveredHeat = true;
}

// ---- the closing steps of the call ----
void YearLoopClosingSteps(YearLoopFrame& f) {
    auto& run = f.run;
    auto& w = f.w;
    const int u = run.USERDAY_I;
    auto& year = f.results.YearResultSet;

    if (f.climate.Kl_MonthTables == 1) {
        auto& s = run.Lv_MonthTempSums;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= 2; ++d) {
                const double wsum = s(d, 0, m);
                if (!(wsum > 0)) continue;
                for (int q = 1; q <= 3; ++q) s(d, q, m) = static_cast<float>(s(d, q, m) / wsum);
            }
            for (int q = 1; q <= 3; ++q)
                s(0, q, m) = static_cast<float>((14.0 * s(2, q, m) + 10.0 * s(1, q, m)) / 24);
        }
    }
    auto& fs = run.Bv_FlowStats;
    for (int i : {0, 3, 6}) fs(i) = static_cast<float>(fs(i) / (fs(i + 1) + 1e-10));

    if (f.supplyState) f.supply.SumEnergy(f.supplyState->UncoveredDemand);
    f.supply.OkCalc = w.UncoveredHeat ? 0 : 1;

    if (w.UncoveredHeat) {
        if (f.options.Pl_AutoAnalysis != 0) {
            f.ctx.Notify({RunNotification::Kind::UncoveredHeat, u});
        } else {
            if (run.Pl_UncoveredWarned == 0)
                f.ctx.Notice("UncoveredHeat", f.ctx.Text(7478), false, MessageIcon::None);
            run.Pl_UncoveredWarned = 1;
        }
    }

    if (f.supplyState) BuildHeatProductionDiagram(f);
    f.ctx.Notify({RunNotification::Kind::YearLoopFinished, u});

    const auto& cell = year.SolCellPart();
    cell->Ene(0, static_cast<double>(cell->Ene(1)) + cell->Ene(2));
    if (f.elTariff) {
        // Sum1 reads the tariff of each day part at (p, 2): entries 2 and 3.
        struct Tariff {
            const FixedArray<float, Dim<0, 5>>& t;
            float operator()(int p, int) const { return t(p + 1); }
        } tariff{*f.elTariff};
        year.Sum1(tariff);
    }
    for (int d = 1; d <= 2; ++d) {
        run.Bv_SupplyHeatGain(d, 101) = run.Bv_SupplyHeatGain(d, 101) * run.Kv_AirYearScale(d);
        run.Bv_SupplyCoolGain(d, 101) = run.Bv_SupplyCoolGain(d, 101) * run.Kv_AirYearScale(d);
    }
    year.Sum2(f.vent.Bv_Systemval(u), run.Kv_AirYearScale, run.Kv_YearScale);
    // The radiator heat is the running sum of the building heat and the
    // secondary heat; both were just scaled to the year, so form it anew.
    for (int d = 1; d <= 2; ++d)
        year.HeatRad()->Ene(d, static_cast<double>(year.BuildingHeat()->Ene(d)) + year.SecHeat()->Ene(d));
    for (int m = 1; m <= 12; ++m) {
        f.results.MonthResultSets(u, m).SetSumEne_Transmission();
        f.results.MonthResultSets(u, m).SetSumSolar();
    }
    year.SetSumEne_Transmission();
    year.SetSumSolar();

    if (u == 1 && f.supplyState) {
        const int n = std::min<int>(f.supply.UnitNr, 25);
        for (int unit = 1; unit <= n; ++unit)
            for (int i = 0; i <= 2; ++i)
                for (int j = 0; j <= 3; ++j)
                    for (int k = 1; k <= 3; ++k) run.Pv_SavedUnitEnergy(i, j, k, unit) = f.supply.Energy(i, j, k, unit);
        for (int c = run.Kl_FtempMin(0); c <= run.Kl_FtempMax(0); ++c)
            for (int unit = 1; unit <= n; ++unit)
                for (int kind = 1; kind <= 3; ++kind)
                    run.Pv_SavedUnitClassEnergy(1, kind, 0, unit, c) =
                        f.supplyState->UnitClassResults(1, kind, 0, unit, c);
    }
}

}  // namespace kd7
