#pragma once
// The solar-cell part of the heat-supply accounting redone for one user-day
// type of a run (`SammanslagenVärmeberäkning.Calc`): the energy-supply set is
// put into its state for the type (cleared for type 1, type 1's kept
// energies restored for type 2), every solar-cell unit produces its energy
// class by class, the energy is credited to the units and to the year result
// set, and the set recomputes its maximum electric powers.
#include <cstdint>

namespace kd7 {

struct RunState;
class ResultatClass;

// The energy-supply set as the solar-cell pass needs it (`Primärenergi`
// with its units).
class SolarCellSupply {
public:
    virtual ~SolarCellSupply() = default;
    virtual void ClearEnergy() = 0;
    virtual int UnitCount() const = 0;
    virtual void SetEnergy(int period, int part, int kind, int unit, float value) = 0;
    // The unit is a solar-cell unit (unit type 14).
    virtual bool IsSolarCell(int unit) const = 0;
    // Its mean net production at class t, W (`SolarProdFast`).
    virtual float SolarProduction(int unit, int t) const = 0;
    // Its credit is limited (`LimitMode` 0).
    virtual bool Limited(int unit) const = 0;
    // Credits energy (Wh/m² over the class's hours) to unit slot `unit` for
    // day part 1 or 2 of class t; returns the energy credited to the day part
    // (`KD7module.AddPrimEnergyHour`; with `limit` also written to `out`).
    virtual float AddPrimEnergyHour(float energy, int unit, int dayPart, int t, bool limit, float& out) = 0;
    // `SolCellEnergy`(period, t) of the unit.
    virtual void SetSolCellEnergy(int unit, int period, int t, float value) = 0;
    virtual void Set_MaxElectricalPower() = 0;
};

class SammanslagenVärmeberäkning {
public:
    // Reads `USERDAY_I`, the kept unit energies, the class range and the
    // class hours of `run`; adds to `Lv_SolarCellEnergyByClass` and sets
    // `Pl_SolarCellsFound`; adds the credited energy to the year set's
    // `SolCellPart`. `areaZones` (`AreaZoneCount`): the production of a
    // class is the building's, whatever the number of area zones, so it is
    // credited once when there is at least one zone.
    void Calc(RunState& run, ResultatClass& year, float floorArea, float areaZones, SolarCellSupply& supply);
};

}  // namespace kd7
