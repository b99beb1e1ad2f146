/*
 * Adapts a calculated project to the interface the month tables read, passing energy queries on to
 * the supply set and answering 0 for units that are not there.
 */
#include "output/MonthTableSources.h"

#include "model/supply/Primarenergi.h"
#include "simulation/accumulation/MonthResults.h"
#include "simulation/project/KD7module.h"

namespace kd7 {

namespace {

// The range is tested first, so Unit is not called with a number outside 1..UnitNr.
bool InList(const Primärenergi& s, int unit) { return unit >= 1 && unit <= s.UnitNr && s.Unit(unit) != nullptr; }

}  // namespace

// A unit slot the run did not fill counts nothing.
float SupplySetEnergies::Energy(int period, int part, int kind, int unit) const {
    return InList(set_, unit) ? set_.Energy(period, part, kind, unit) : 0.0f;
}

float SupplySetEnergies::EnergyMonthCal(int period, int part, int kind, int unit, int month) const {
    return InList(set_, unit) ? set_.EnergyMonth_CAL(period, part, kind, unit, month) : 0.0f;
}

float SupplySetEnergies::EnergyMonth(int period, int part, int kind, int unit, int month) const {
    return InList(set_, unit) ? set_.EnergyMonth(period, part, kind, unit, month) : 0.0f;
}

int SupplySetEnergies::UnitCount() const { return set_.UnitNr; }

// The member order matters: sources is built from supply, so supply must be declared, and thereby
// initialised, before it.
ProjectMonthTable::ProjectMonthTable(const KD7module& p)
    : supply(p.run.SupplyRun.EnergySupply),
      sources{p.results.YearResultSet, p.results.MonthResultSets, supply, p.building.Bv_Totalyta,
              false} {  // type 1's months hold the week: the weekend's are added in
    const Primärenergi& s = p.run.SupplyRun.EnergySupply;
    // An empty slot still adds an empty name, so unit i stays at index i - 1.
    for (int i = 1; i <= s.UnitNr; ++i) unitNames.push_back(s.Unit(i) ? s.Unit(i)->Name : std::string());
}

}  // namespace kd7
