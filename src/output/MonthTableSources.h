#pragma once
// The month table's sources in a calculated project: the year and month
// result sets, the energy-supply set the run filled and the floor area.
#include "results/balance/MonthTables.h"

#include <string>
#include <vector>

namespace kd7 {

class Primärenergi;
struct KD7module;

// The energy-supply set as the month tables read it.
class SupplySetEnergies final : public SupplyEnergySource {
public:
    explicit SupplySetEnergies(const Primärenergi& set) : set_(set) {}
    float Energy(int period, int part, int kind, int unit) const override;
    float EnergyMonthCal(int period, int part, int kind, int unit, int month) const override;
    float EnergyMonth(int period, int part, int kind, int unit, int month) const override;
    int UnitCount() const override;

private:
    const Primärenergi& set_;
};

// What a month table of `project` reads; `supply` must outlive it.
struct ProjectMonthTable {
    explicit ProjectMonthTable(const KD7module& project);
    SupplySetEnergies supply;
    MonthTableSources sources;
    std::vector<std::string> unitNames;  // heating units 1..N
};

}  // namespace kd7
