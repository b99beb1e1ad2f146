#include "simulation/regulation/Feby12Calc.h"

#include "model/regulation/Swedish_Roules_Class.h"

#include <algorithm>

namespace kd7 {

namespace {
float DayNight(const FysikalClass* q) { return q ? (q->Ene(1) + q->Ene(2)) / 1000.0f : 0.0f; }
}  // namespace

Feby12Facts GatherFeby12Facts(const Feby12Sources& s) {
    Feby12Facts f;
    const BuildingInput& b = s.building;
    f.floorArea = b.Bv_Totalyta;
    f.volume = b.Bv_VOLYM;
    f.leaking = b.Bv_Leaking;
    f.envelope = b.Bv_Wall(0, 0) + b.Bv_Wall(1, 0) + b.Bv_Wall(2, 0) + b.Bv_Wall(3, 0) + b.Bv_Roof(0) + b.Bv_Base(0);
    f.um = s.um;
    f.weekSplit = s.weekSplit;
    for (int d = 1; d <= 2; ++d) {
        const int c = std::clamp<int>(s.run.Kl_AirClassMin(d), -100, 100);
        f.designTemp.at(d - 1) = c / 2.0f;
        for (int w = 1; w <= 2; ++w) {
            f.flow.at(w - 1).at(d - 1) = s.run.Bv_FlowByClass(w, d, c);
            f.recoveryTemp.at(w - 1).at(d - 1) = s.run.ReturnTemp_2(w, d, c);
        }
    }
    // The shipped link file is written from this table. It is the same in
    // every run, so it is made once (48 kB, with its strings) and only read.
    static const Swedish_Roules_Class links = Swedish_Roules_Class::StandardLinkTable();
    if (const std::int16_t slot = links.GetIndex(s.siteNr); slot >= 0) {
        const FileLink_Class& r = links.FileLink(slot);
        f.link = Feby12Facts::Link{FEBY_Index(r), BBR19Zon(r)};
    }
    const ResultatClass& y = s.year;
    f.resultElectricity = DayNight(y.CoolMachWaterEl()) + DayNight(y.CoolMachEl()) + DayNight(y.LightPart()) +
                          DayNight(y.AuxPart()) + DayNight(y.FanPart()) + DayNight(y.ExtraEl());
    for (int u = 1; u <= s.supply.UnitNr; ++u) {
        const auto unit = s.supply.Unit(u);
        if (!unit) continue;
        // The set holds the bought energy of the whole building in the unit's
        // own energy unit; the criteria read it per m² of floor area.
        const float perM2 = f.floorArea > 0 ? s.supply.Energy(0, 0, 3, u) / f.floorArea : 0.0f;
        f.units.push_back({unit->FuelNr, perM2, unit->Sort, unit->Energy});
    }
    return f;
}

}  // namespace kd7
