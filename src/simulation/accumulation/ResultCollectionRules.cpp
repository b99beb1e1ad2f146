/*
 * Completes a result set in place from its day and night values: cooling first, then heat and
 * electricity. CompleteCooling turns the ventilation settings into flags and a cooling factor,
 * forms the machine cooling and clears what the system lacks. CompleteTotalHeat and
 * CompleteElectricityTotals read items it may have cleared, and the latter also takes its flags,
 * so both expect it to have run on the same set.
 */
#include "simulation/accumulation/ResultCollectionRules.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "simulation/accumulation/PartValues.h"

namespace kd7 {

namespace {

// The considered user-day types: 1 and 2 when the climate-control settings
// are split, else 1.
int LastConsidered(const VentilationState& vent) { return vent.HVACDAY == 1 ? 2 : 1; }

template <typename Pred>
bool Every(const VentilationState& vent, Pred pred) {
    for (int u = 1; u <= LastConsidered(vent); ++u)
        if (!pred(u)) return false;
    return true;
}

template <typename Pred>
bool Any(const VentilationState& vent, Pred pred) {
    for (int u = 1; u <= LastConsidered(vent); ++u)
        if (pred(u)) return true;
    return false;
}

// Gathers day and night sums in double and reads Eff, not MaxEff; SetOn then writes the summed
// powers as the maxima too.
struct Four {
    double effDay = 0, effNight = 0, eneDay = 0, eneNight = 0;
    void Add(const FysikalClass& q, double factor = 1) {
        effDay += double(q.Eff(1)) * factor;
        effNight += double(q.Eff(2)) * factor;
        eneDay += double(q.Ene(1)) * factor;
        eneNight += double(q.Ene(2)) * factor;
    }
    void SetOn(FysikalClass& q) const { SetPartDayNight(q, effDay, effNight, eneDay, eneNight); }
};

void Clear(FysikalClass& q) { SetPartDayNight(q, 0, 0, 0, 0); }

// The sum is finished before target is written, so target may also be one of the sources. A null b
// means a alone.
void SetToSum(FysikalClass& target, const FysikalClass& a, const FysikalClass* b) {
    Four s;
    if (b) s.Add(*b);
    s.Add(a);
    s.SetOn(target);
}

}  // namespace

CoolingFlags CoolingFlagsOf(const VentilationState& vent) {
    CoolingFlags f;
    f.noSupplyAir = Every(vent, [&](int u) { return vent.Bv_Systemval(u) == 4 || vent.Bv_Systemval(u) == 5; });
    // The three flags below build on this one, so a system without supply air reports no cooling
    // of any kind. The comparisons are exact. Where there is cooling, split settings with factors
    // 1 and 3 leave noDistrictCooling and noMachineCooling both false, and both kinds are counted.
    f.noCooling = Every(vent, [&](int u) { return vent.Bv_SupplyAirTemp_high(u) == -999.0f; }) || f.noSupplyAir;
    f.noDistrictCooling = !Any(vent, [&](int u) { return vent.Bv_CoolFactor(u) == 1.0f; }) || f.noCooling;
    f.noMachineCooling = Every(vent, [&](int u) { return vent.Bv_CoolFactor(u) == 1.0f; }) || f.noCooling;
    f.noWaterCooling = !Any(vent, [&](int u) { return vent.Bv_Systemval(u) == 3; }) || f.noCooling;
    return f;
}

float CoolFactorOf(const VentilationState& vent, const FixedArray<float, Dim<1, 2>>& coolEl, float previous) {
    const float f1 = vent.Bv_CoolFactor(1);
    const float f2 = vent.Bv_CoolFactor(2);
    if (vent.HVACDAY != 1) return f1;
    // At least one type is district-cooled here, so no more than one assignment runs: factors 1
    // and 3 give 3, while 1 and 1 leave previous.
    if (f1 == 1.0f || f2 == 1.0f) {
        float used = previous;
        if (f1 != 1.0f) used = f1;
        if (f2 != 1.0f) used = f2;
        return used;
    }
    const double w1 = coolEl(1);
    const double w2 = coolEl(2);
    // The threshold keeps the division away from zero. Factors 3 and 2 with 100 and 300 Wh give
    // (300 + 600) / 400 = 2.25; without electricity they give (15 + 4) / 7, about 2.71.
    if (CSng(w1 + w2) > 0.001f) return CSng((double(f1) * w1 + double(f2) * w2) / (w1 + w2));
    return CSng((5.0 * f1 + 2.0 * f2) / 7.0);
}

CoolingFlags CompleteCooling(ResultatClass& set, const VentilationState& vent,
                             const FixedArray<float, Dim<1, 2>>& coolEl, float& coolFactorUsed) {
    FysikalClass& coolCh = *set.CoolCh();
    // 1. Building cooling before the cooling item may be cleared below.
    {
        const FysikalClass& c = coolCh;
        SetPartDayNight(*set.BuildingCool(), -double(c.Eff(1)), -double(c.Eff(2)), -double(c.Ene(1)), -double(c.Ene(2)));
    }
    // 2. Flags and factor.
    const CoolingFlags f = CoolingFlagsOf(vent);
    // The variable is input as well as output: its old value survives when both split types are
    // district-cooled, so it must be set before the call.
    coolFactorUsed = CoolFactorOf(vent, coolEl, coolFactorUsed);
    // 3. Heating coil.
    if (f.noSupplyAir) Clear(*set.HeatBatt());
    else SumPartDayNight(*set.HeatBatt());
    // 4. Air-side machine.
    {
        Four s;
        // The electricity and district items are read before steps 7 and 8 clear them, so the
        // flags must decide what counts here; with no cooling the sums stay zero and are written
        // as such.
        if (!f.noCooling) {
            if (!f.noMachineCooling) s.Add(*set.CoolMachEl(), coolFactorUsed);
            if (!f.noDistrictCooling) s.Add(*set.CoolMachDi());
        }
        s.SetOn(*set.CoolMach());
    }
    // 5. Water-side machine.
    {
        Four s;
        if (!f.noWaterCooling) {
            if (!f.noMachineCooling) s.Add(*set.CoolMachWaterEl(), coolFactorUsed);
            if (!f.noDistrictCooling) s.Add(*set.CoolMachWaterDi());
        }
        s.SetOn(*set.CoolMachWater());
    }
    // 6. Air-side items and total cooling.
    if (f.noCooling) {
        for (const auto* q : {&set.CoolMach(), &set.CoolBatt(), &set.CoolNeed(), &set.CoolHX(), &set.CoolCh(),
                              &set.CoolTotal()})
            Clear(**q);
    } else {
        for (const auto* q : {&set.CoolMach(), &set.CoolBatt(), &set.CoolNeed(), &set.CoolHX(), &set.CoolCh()})
            SumPartDayNight(**q);
        // The total is CoolBatt plus the water-side cooling formed in step 5; CoolMach is not part
        // of it.
        SetToSum(*set.CoolTotal(), *set.CoolBatt(), f.noWaterCooling ? nullptr : set.CoolMachWater().get());
    }
    // 7. District cooling.
    if (f.noDistrictCooling) {
        Clear(*set.CoolMachDi());
        Clear(*set.CoolMachWaterDi());
        Clear(*set.CoolDistrict());
    } else {
        SumPartDayNight(*set.CoolMachDi());
        if (f.noWaterCooling) {
            Clear(*set.CoolMachWaterDi());
            SetToSum(*set.CoolDistrict(), *set.CoolMachDi(), nullptr);
        } else {
            SumPartDayNight(*set.CoolMachWaterDi());
            SetToSum(*set.CoolDistrict(), *set.CoolMachDi(), set.CoolMachWaterDi().get());
        }
    }
    // 8. Machine electricity.
    if (f.noMachineCooling) {
        Clear(*set.CoolMachEl());
        Clear(*set.CoolMachWaterEl());
    } else {
        SumPartDayNight(*set.CoolMachEl());
        if (f.noWaterCooling) Clear(*set.CoolMachWaterEl());
        else SumPartDayNight(*set.CoolMachWaterEl());
    }
    // 9. Water-side results.
    if (f.noWaterCooling) {
        Clear(*set.CoolMachWater());
        Clear(*set.CoolMachWaterFree());
    } else {
        SumPartDayNight(*set.CoolMachWater());
        SumPartDayNight(*set.CoolMachWaterFree());
    }
    return f;
}

ExtraElYear ExtraElOf(const LoadState& loads, float floorArea) {
    ExtraElYear e;
    const int n = loads.Bv_Antal_ExtraEl;
    // A zero area is accepted when there are no users, because the loop with its divisions is then
    // skipped.
    if (n > 0 && floorArea == 0.0f) throw WordedRangeError(14014, "Division by zero");
    for (int r = 0; r < n; ++r) {
        const ExtraElRecord& rec = loads.Bv_ExtraEl(r);
        // An Effekt of 2 on 100 m² adds 2 × 1000 / 100 = 20 to the power; with a Drifttid of 500
        // the energy grows by 10000.
        e.power += CSng(double(rec.Effekt) * 1000.0 / floorArea);
        e.energy = CSng(double(e.energy) + double(rec.Effekt) * 1000.0 * rec.Drifttid / floorArea);
    }
    return e;
}

// Day and night split 1000 × Ene(0) by percentage: Ene(0) = 20 with DayShare 60 gives 20 × 10 × 60
// = 12000 by day and 8000 by night.
float HotWaterDayEnergy(const QVV_Class& qvv) { return CSng(double(qvv.Ene(0)) * 10.0 * qvv.DayShare); }
float HotWaterNightEnergy(const QVV_Class& qvv) {
    return CSng((100.0 - qvv.DayShare) * (double(qvv.Ene(0)) * 10.0));
}

// CompleteCooling must come first: without supply air it clears the heating coil, whose values
// would otherwise still be counted here.
void CompleteTotalHeat(ResultatClass& set, double hotWaterDay, double hotWaterNight) {
    const FysikalClass& rad = *set.HeatRad();
    const FysikalClass& batt = *set.HeatBatt();
    // The heating power of the building: radiators and coil. The hot-water
    // power is a tap peak of a few minutes, not a load the heating carries
    // at its design hour; it stays the hot-water item's own and the energy
    // below still counts the hot water.
    const double effDay = double(rad.Eff(1)) + batt.Eff(1);
    const double effNight = double(rad.Eff(2)) + batt.Eff(2);
    const double eneDay = double(rad.Ene(1)) + batt.Ene(1) + hotWaterDay;
    const double eneNight = double(rad.Ene(2)) + batt.Ene(2) + hotWaterNight;
    SetPartDayNight(*set.TotalHeat(), effDay, effNight, eneDay, eneNight);
    ResetPartDayNight(*set.HeatRad());
}

void CompleteElectricityTotals(ResultatClass& set, const CoolingFlags& flags, const VentilationState& vent,
                               const ElectricityTotalsOptions& o) {
    // Monthly operation needs both tables; if either pointer is null, the stored energies are kept
    // and only re-totalled.
    const bool monthOp = o.monthSet && o.monthlyOperation && o.userPartMonthEnergy && o.monthFraction;
    if (o.monthSet)
        for (const auto* q : {&set.HotWater(), &set.ExtraEl(), &set.HeatHX()}) SumPartDayNight(**q);
    SumPartDayNight(*set.HeatBatt());
    // Lighting (column 1), persons (2) and machines (3) of the month.
    auto userPart = [&](FysikalClass& q, int kind) {
        // Replaces the day and night energies and leaves the powers alone: a month's 100 at
        // fraction 0.8 and part-year share 0.5 becomes 40. This has to happen before addMax reads
        // the items.
        if (monthOp)
            for (int p = 1; p <= 2; ++p)
                q.Ene(p, CSng(double((*o.userPartMonthEnergy)(p, kind, o.month)) * (*o.monthFraction)(kind, o.month) *
                              o.partYearShare));
        SumPartDayNight(q);
    };
    userPart(*set.LightPart(), 1);
    SumPartDayNight(*set.FanPart());
    userPart(*set.PersonPart(), 2);
    userPart(*set.AuxPart(), 3);
    SumPartDayNight(*set.SecHeat());

    double effDay = 0, effNight = 0, eneDay = 0, eneNight = 0;
    // Powers come from MaxEff, so the total is the sum of the parts' maxima, whether or not they
    // fall at the same time.
    auto addMax = [&](const FysikalClass& q) {
        effDay += q.MaxEff(1);
        effNight += q.MaxEff(2);
        eneDay += q.Ene(1);
        eneNight += q.Ene(2);
    };
    for (const auto* q : {&set.LightPart(), &set.FanPart(), &set.AuxPart(), &set.ExtraEl()}) addMax(**q);
    if (!flags.noMachineCooling) {
        addMax(*set.CoolMachEl());
        if (!flags.noWaterCooling) addMax(*set.CoolMachWaterEl());
    }
    if (o.yearSet || o.solarCells) {
        SumPartDayNight(*set.SolCellPart());
        // Solar cells lower the energies only; the power sums stay as they are.
        if (o.solarCells) {
            eneDay -= set.SolCellPart()->Ene(1);
            eneNight -= set.SolCellPart()->Ene(2);
        }
    }
    SetPartDayNight(*set.ElTotal(), effDay, effNight, eneDay, eneNight);

    // With split settings CompleteCooling applied one factor to both types, for instance 3 where
    // the factors are 1 and 3. The air-side machine cooling is formed again here; CoolMachWater
    // keeps the shared factor.
    if (o.monthSet && vent.Bv_CoolFactor(1) != vent.Bv_CoolFactor(2)) {
        const double f = vent.Bv_CoolFactor(o.userDay);
        Four s;
        s.Add(*set.CoolMachDi());
        s.Add(*set.CoolMachEl(), f);
        s.SetOn(*set.CoolMach());
    }
    // No flag is checked here: CompleteCooling has already zeroed CoolBatt and CoolMachWater where
    // the system lacks them.
    SetToSum(*set.CoolTotal(), *set.CoolBatt(), set.CoolMachWater().get());
}

}  // namespace kd7
