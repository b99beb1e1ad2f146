/*
 * Turns a row number of the numbers panel into the things shown on that row. One switch picks the
 * quantity of the year set together with its cost kind, and a separate lookup gives the number of
 * the language text. The two know different rows: row 38 has a quantity but gets -1 as its text.
 * Neither keeps state, so they can be called in any order.
 */
#include "results/ResultRows.h"

#include "results/ResultatClass.h"

namespace kd7 {

const FysikalClass* GetObject(const ResultatClass& y, int row, RowCost& kind) {
    const FysikalClass* item = nullptr;
    // Rows whose case names no kind (12..21, 36, 37, 38, 40) keep this start value, so row 19
    // comes back as Cooling.
    RowCost k = RowCost::Cooling;
    switch (row) {
        case 0: item = y.HeatRad(), k = RowCost::Heat; break;
        case 1: item = y.HeatBatt(), k = RowCost::Heat; break;
        case 2: item = y.HotWater(), k = RowCost::Heat; break;
        case 3: item = y.TotalHeat(), k = RowCost::Heat; break;
        case 4: item = y.HeatHX(), k = RowCost::Heat; break;
        case 5: item = y.CoolMachWaterEl(), k = RowCost::Electricity; break;
        case 6: item = y.CoolMachEl(), k = RowCost::Electricity; break;
        case 7: item = y.LightPart(), k = RowCost::Electricity; break;
        case 8: item = y.AuxPart(), k = RowCost::Electricity; break;
        case 9: item = y.FanPart(), k = RowCost::Electricity; break;
        case 10: item = y.ExtraEl(), k = RowCost::Electricity; break;
        case 11: item = y.ElTotal(), k = RowCost::Electricity; break;
        case 12: item = y.CoolMachWater(); break;
        case 13: item = y.CoolBatt(); break;
        case 14: item = y.CoolTotal(); break;
        case 15: item = y.CoolHX(); break;
        case 16: item = y.PrimEnergy_Radiator(); break;
        case 17: item = y.PrimEnergy_Ventilation(); break;
        case 18: item = y.PrimEnergy_Hotwater(); break;
        case 19: item = y.PrimEnergy_Total(); break;
        case 20: item = y.PrimEnergy_SolarCollector(); break;
        case 21: item = y.BBR(); break;
        case 36: item = y.PersonPart(); break;
        case 37: item = y.SolarPart(); break;
        case 38: item = y.CoolDistrict(); break;
        case 40: item = y.SolCellPart(); break;
        // Leaves before `kind` is written; row 22 or 39 therefore cannot disturb the caller's
        // value.
        default: return nullptr;
    }
    kind = k;
    return item;
}

int StoredRowText(int row) {
    // Indexed by the row itself, so its 18 entries and the bound 17 below must change together. A
    // text does not identify a row: rows 3, 11 and 14 share 2872.
    static constexpr int texts[] = {2892, 2889, 1542, 2872, 2891, 7065, 7066, 879, 881,
                                    1476, 1545, 2872, 2883, 2890, 2872, 2891, 1500, 1497};
    if (row >= 0 && row <= 17) return texts[row];
    if (row == 36) return 1500;
    if (row == 37) return 1497;
    if (row == 40) return 0;
    return -1;
}

}  // namespace kd7
