/*
 * Derives an item's period 0 from periods 1 and 2, powers by the larger value and energies by the
 * sum. One route writes new day and night values first, one feeds stored values back through it,
 * and one only re-totals. Zeroing works item by item, for the year set over a fixed list.
 */
#include "simulation/accumulation/PartValues.h"

#include "base/Interpolation.h"

namespace kd7 {

void SetPartDayNight(FysikalClass& item, double dayPower, double nightPower, double dayEnergy,
                     double nightEnergy) {
    item.Eff(1, dayPower);
    item.Eff(2, nightPower);
    item.Eff(0, MaxOf(dayPower, nightPower));
    // The maximum powers become equal to the given powers, so ResetPartDayNight drops a higher
    // maximum stored before; SumPartDayNight keeps it.
    item.MaxEff(1, dayPower);
    item.MaxEff(2, nightPower);
    item.MaxEff(0, MaxOf(dayPower, nightPower));
    item.Ene(1, dayEnergy);
    item.Ene(2, nightEnergy);
    // The sum of what was asked for, not of the limited stored values.
    item.Ene(0, dayEnergy + nightEnergy);
}

void ResetPartDayNight(FysikalClass& item) {
    SetPartDayNight(item, item.Eff(1), item.Eff(2), item.Ene(1), item.Ene(2));
}

void SumPartDayNight(FysikalClass& item) {
    item.Eff(0, MaxOf<double>(item.Eff(1), item.Eff(2)));
    item.MaxEff(0, MaxOf<double>(item.MaxEff(1), item.MaxEff(2)));
    item.Ene(0, double(item.Ene(1)) + item.Ene(2));
}

void ZeroPart(FysikalClass& item) {
    for (int p = 0; p <= 2; ++p) {
        item.Eff(p, 0);
        item.Ene(p, 0);
        item.KostEff(p, 0);
        item.KostEne(p, 0);
        item.MaxEff(p, 0);
    }
}

void ClearYearParts(ResultatClass& y) {
    // A balance item added to the year set stays uncleared until it is listed here.
    for (const auto* item :
         {&y.HeatBatt(), &y.HeatRad(), &y.BuildingCool(), &y.BuildingHeat(), &y.CoolBatt(), &y.CoolCh(),
          &y.CoolHX(), &y.CoolMach(), &y.CoolMachEl(), &y.CoolMachDi(), &y.CoolMachWater(),
          &y.CoolMachWaterEl(), &y.CoolMachWaterDi(), &y.CoolMachWaterFree(), &y.CoolNeed(),
          &y.CoolTotal(), &y.ElTotal(), &y.ExtraEl(), &y.FanPart(), &y.HeatHX(), &y.HotWater(),
          &y.LightPart(), &y.PersonPart(), &y.SecHeat(), &y.TotalHeat()})
        ZeroPart(**item);
}

}  // namespace kd7
