#pragma once
// One step of a measures analysis turned into one row of results: the
// energies and powers of the calculated building by result kind
// (`SetEnergyResult`), the manual measures' own savings
// (`ApplyManualMeasure`), the yearly costs, the energy and money saved
// against the base step, the step's investment and service life, its
// profitability and internal rate (`SetStepEconomy`). Pure arithmetic over
// the calculation's results and the analysis's prices: the calculation
// itself is the caller's.
#include "model/analysis/TotalAnalysClass.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

inline constexpr int kResultKinds = 26;
using KindTable = std::array<float, kResultKinds>;

// Energies (kWh a year) and powers (kW) of a calculated building by result
// kind: 0 total, 1 electricity, 2 heat, 3 bought cooling, 4 always 0, 5 the
// cooling machines' electricity, 11 district heating, 12 electricity for
// heating, 13 compressor electricity, 14 other electricity, 15 other fuel,
// 16 that fuel's number (-999 none or several), 17 Um, 18 solar cells,
// 19 fuel 15.
struct StepEnergies {
    KindTable EnergiResult{};
    KindTable EffektResult{};
    // The calculated building's whole electricity and hot-water heat, kWh a
    // year: what the solar measures' areas are sized by.
    float ElTotalKWh = 0, HotWaterKWh = 0;
};

// The building of `calculated` with its last results' sizing figures.
MeasureBuilding MeasureBuildingOfCalculated(const KD7module& calculated);

// `b` with the solar measures' sizing figures of a calculated reference.
MeasureBuilding WithSizingFigures(MeasureBuilding b, const StepEnergies& reference);

// One row of the step tables.
struct StepRow {
    int measure = 0;  // the measure calculated (0: the reference)
    KindTable EnergiResult{}, EffektResult{}, DriftKostnad{}, EnergiBesparing{}, Besparing{};
    // The package up to this step.
    KindTable EnergiResultTot{}, BesparingTot{}, EnergiBesparingTot{};
    float kostnad = 0, KostnadTot = 0, KostnadI = 0;
    float Brukstid = 0, BrukstidI = 0, BruksTidTot = 0;
    float Lönsamhet = 0, LönsamhetTot = 0, LönsamhetI = 0;
    float IntRänta = 0, IntRäntaTot = 0, IntRäntaI = 0;
    float EnergiPerKrona = 0;
    float EffektBesparing0 = 0;  // -999999: the measure could not be calculated
    // What each manual measure did to electricity, heat and cooling: a
    // factor (per cent entries) or the kWh taken off.
    std::map<int, std::array<float, 3>> ManuellFaktor;
    float MEA = 0, MVA = 0;  // electricity and heat the manual measures saved, kWh
};

// The kinds of a calculated single building. The cooling is bought when
// `Bv_CoolFactor` of the first day type is 1 (or of the second, when the
// second day type is in use); `measureTyp` 8 counts the solar cells'
// production off the electricity, as a step that has not yet taken the
// measure does. `solarCellShare` (0..1) of the electricity is covered by the
// solar-cell measures of the step: off kind 1, onto kind 18.
StepEnergies EnergiesOfStep(const KD7module& calculated, int measureTyp = 0, bool measureTaken = true,
                            float solarCellShare = 0);

// What the capture needs besides the energies.
struct StepContext {
    const MeasureBuilding* building = nullptr;  // the cost and area units
    float Totalyta = 0;                         // floor area, m²
    // Step placed for each measure (0 none), and the measure of each earlier
    // step (index = step); manual measures of the package are applied again.
    const std::vector<std::int16_t>* TotalAnalysOrdning = nullptr;
    const std::vector<int>* ValdÅtgärd = nullptr;
};

// The manual savings of measure m (type 1) on `row`.
void ApplyManualMeasure(TotalAnalysClass& a, StepRow& row, int m, float Totalyta);

// Investment (kr) and service life (years) of the step of measure m: its
// own, or over its must and combination groups the sum, with the
// cost-weighted mean life when the lives differ.
struct StepInvestment {
    float kostnad = 0;
    float Brukstid = 0;
};
StepInvestment StepInvestmentOf(TotalAnalysClass& a, int m, const MeasureBuilding& b);

// Fills `row` (index rowNr, 0 = the reference) from `e` against `base`:
// energies with the manual measures, costs, savings, profitability and rate.
void SetStepEconomy(TotalAnalysClass& a, int rowNr, StepRow& row, const StepRow& base, const StepEnergies& e,
                    const StepInvestment& investment, const StepContext& ctx, bool notAllowed = false);

}  // namespace kd7
