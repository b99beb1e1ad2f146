/*
 * Works out what the solar-cell units of the supply set contribute in each class and adds it to
 * the year set, the month sets, the units and the set. StartSolarCells prepares the sums for a
 * pass, SolarCellsOfClass then adds to them class by class, and SaveSolarCells copies them so that
 * the pass for user-day type 2 can continue from where type 1 ended. The sums only grow within a
 * pass, so a class booked twice would count twice.
 */
#include "simulation/yearloop/SolarCellsOfClass.h"

#include "model/envelope/BuildingInput.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/PrimarEnergiUnitsSolar.h"
#include "model/supply/SupplyState.h"
#include "results/ResultState.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/project/RunState.h"
#include "simulation/yearloop/YearLoopTables.h"
#include "simulation/yearloop/GainParts.h"
#include "simulation/yearloop/MonthOffers.h"

#include <algorithm>

namespace kd7 {

namespace {

constexpr int kSolarCells = 14;
constexpr int kElectricity = 3;

bool IsSolarCellUnit(const PrimärEnergiUnits& u) { return u.Heater_Nr == kSolarCells; }

}  // namespace

// Adds up the units' power in kW and turns it into energy per floor area: 5 kW over 100 m² for 20
// hours gives 5000 / 100 * 20 = 1000 Wh/m².
double ElectricHeatingOfClass(const RunState& r, const YearLoopSupply& supply, float floorArea, int d, int t) {
    if (!supply.tables || !(floorArea > 0)) return 0.0;
    const Primärenergi& set = supply.set;
    const int n = std::min<int>(set.UnitNr, 25);
    double kW = 0;
    for (int i = 1; i <= n; ++i) {
        const auto unit = set.Unit(i);
        if (!unit || unit->Use == 0 || IsSolarCellUnit(*unit) || unit->FuelNr != kElectricity) continue;
        bool delivered = false;
        for (int use = 1; use <= 3; ++use)
            delivered = delivered || supply.tables->KVI_HEATGEN(i, SupplyState::HeatGenColumn(d, 0, use), t) != 0;
        // Added once per unit, however many of the three uses got heat.
        if (delivered) kW += unit->DayPower(3, d, 0, t);
    }
    return kW * 1000.0 / floorArea * r.Kv_ClimateClassHours(d, t);
}

void StartSolarCells(DriverTables& r, const YearLoopTables& loop, Primärenergi& set) {
    const int u = r.USERDAY_I;
    // Type 2 clears the mark only when the run begins with it; after type 1 it keeps what that
    // pass found.
    if (u == 1 || u == r.Pl_UserDayFirst) r.Pl_SolarCellsFound = 0;
    const bool restore = u == 2 && !loop.Pv_SavedSolarCells.empty();
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        if (!unit) continue;
        // Tilt and orientation as the production reads them.
        if (IsSolarCellUnit(*unit) || unit->Heater_TypeNr == 3) Right(*unit);
        // Type 1 clears every unit, type 2 only the solar cells, so other units keep their figures
        // from type 1. This comes after Right, which both passes need.
        if (u != 1 && !IsSolarCellUnit(*unit)) continue;
        unit->SolarCellEnergy.fill(0.0f);
        unit->SolarCellEnergysVärme.fill(0.0f);
        unit->SolCellEnergy.fill(0.0f);
        unit->SolCellEnergysVärme.fill(0.0f);
    }
    if (!restore) return;
    for (const auto& saved : loop.Pv_SavedSolarCells) {
        const auto unit = saved.slot <= set.UnitNr ? set.Unit(saved.slot) : nullptr;
        // A saved slot that now lies beyond the set or holds another kind of unit is passed over.
        if (!unit || !IsSolarCellUnit(*unit)) continue;
        unit->SolarCellEnergy = saved.booked;
        unit->SolarCellEnergysVärme = saved.used;
        unit->SolCellEnergy = saved.power;
        unit->SolCellEnergysVärme = saved.powerUsed;
    }
    // Only the restoring pass writes the set's sums here; for type 1 YearLoopSetUp has already
    // zeroed them.
    for (int k = 0; k <= 2; ++k) {
        set.SolarCellEnergy(k) = loop.Pv_SavedSetSolarCell(k);
        set.SolarCellEnergysVärme(k) = loop.Pv_SavedSetSolarCellUsed(k);
    }
}

void SaveSolarCells(YearLoopTables& r, const Primärenergi& set) {
    // Emptied first, so that saving again replaces the earlier copy instead of adding to it.
    r.Pv_SavedSolarCells.clear();
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        if (!unit || !IsSolarCellUnit(*unit)) continue;
        r.Pv_SavedSolarCells.push_back({i, unit->SolarCellEnergy, unit->SolarCellEnergysVärme, unit->SolCellEnergy,
                                        unit->SolCellEnergysVärme});
    }
    for (int k = 0; k <= 2; ++k) {
        r.Pv_SavedSetSolarCell(k) = set.SolarCellEnergy(k);
        r.Pv_SavedSetSolarCellUsed(k) = set.SolarCellEnergysVärme(k);
    }
}

void SolarCellsOfClass(const BuildingInput& building, RunState& r, ResultState& results, YearLoopSupply& supply,
                       YearLoopSinks& sinks, const YearLoopClass& w) {
    const int t = w.FtempI;
    Primärenergi& set = supply.set;
    const int n = std::min<int>(set.UnitNr, 25);
    const float area = building.Bv_Totalyta;
    const double h[3] = {double(r.Kv_ClimateClassHours(1, t)) + r.Kv_ClimateClassHours(2, t),
                         r.Kv_ClimateClassHours(1, t), r.Kv_ClimateClassHours(2, t)};
    // The week's share of this user-day type, as the set's energies take it.
    const double share = ClassEnergyWeight(r);
    ResultatClass& year = results.YearResultSet;
    constexpr int kSlot = static_cast<int>(ResultatClass::Slot::SolCellPart);
    // The electricity of the electric heating units, found once for all units.
    double heating[3] = {0, -1, -1};
    for (int i = 1; i <= n; ++i) {
        const auto unit = set.Unit(i);
        if (!unit || !IsSolarCellUnit(*unit) || unit->Use == 0) continue;
        // Set before the checks below, so the mark tells of a unit in use even when nothing can be
        // booked for it.
        r.Pl_SolarCellsFound = 1;
        // A building without floor area has no energy per m²; a run without
        // a sky has no production.
        if (!(area > 0) || !supply.solarProduction) continue;
        // The production of the class per m² floor area over its hours (Wh/m²).
        const double production = double(supply.solarProduction(*unit, t)) / area * h[0];
        // Unless the unit's electricity may be exported or stored, only what
        // the building uses counts.
        const bool limit = unit->NoLimitSolarCell == 0;
        double booked[3] = {0, 0, 0}, used[3] = {0, 0, 0};
        for (int d = 1; d <= 2; ++d) {
            if (heating[d] < 0) heating[d] = ElectricHeatingOfClass(r, supply, area, d, t);
            float u = 0;
            // Returns the energy that counts and gives the part used in the building through u.
            // Both day parts are handed the production of the whole class.
            booked[d] = SolarCellUseHour(r, results, production, d, t, heating[d], limit, u);
            used[d] = u;
        }
        booked[0] = booked[1] + booked[2];
        used[0] = used[1] + used[2];

        // Booked without the week's share, since the year set starts as new for each user-day
        // type. The month sets take a mean power: 300 Wh/m² over 20 hours is offered as 15.
        for (int d = 1; d <= 2; ++d) {
            FysikalClass& part = *year.SolCellPart();
            part.Ene(d, double(part.Ene(d)) + booked[d]);
            // The month sets by the class's months, as a mean power over the
            // class's hours of the day part.
            if (h[d] > 0 && booked[d] != 0)
                OfferMonthPart(sinks, "SolCellPart", kSlot, static_cast<float>(booked[d] / h[d]),
                               static_cast<float>(h[d]), t, d, 0, 0);
        }
        r.Lv_SolarCellEnergyByClass(t) = static_cast<float>(r.Lv_SolarCellEnergyByClass(t) + booked[0]);
        // Unlike the year set, these sums run on through both user-day types, so each adds its
        // share: 300 Wh/m² at 5/7 adds about 214.
        for (int k = 0; k <= 2; ++k) {
            unit->SolarCellEnergy_Add(k, static_cast<float>(booked[k] * share));
            unit->SolarCellEnergysVärme_Add(k, static_cast<float>(used[k] * share));
            set.SolarCellEnergy_Add(k, static_cast<float>(booked[k] * share));
            set.SolarCellEnergysVärme_Add(k, static_cast<float>(used[k] * share));
            // Index 0 is the mean over the whole day, not the sum of the parts: 200 Wh/m² in 10
            // hours and 100 in 20 give 20 and 5, but 300 / 30 = 10 for the day, all before the
            // share.
            if (h[k] > 0) {
                unit->SolCellEnergy(k, t) = static_cast<float>(unit->SolCellEnergy(k, t) + booked[k] / h[k] * share);
                unit->SolCellEnergysVärme(k, t) =
                    static_cast<float>(unit->SolCellEnergysVärme(k, t) + used[k] / h[k] * share);
            }
        }
    }
}

}  // namespace kd7
