/*
 * Turns the heat-supply units of a run into the finished cell texts of three tables: produced
 * heat, bought fuel or its carbon dioxide, and cost. `EnergySupplyFiguresOf` gathers the choices
 * from the session and hands them with the run's set to `FillEnergySupplyFigures`. That function
 * first collects the units and looks for a common quantity unit, then formats one row per unit
 * while adding the raw numbers up in `S`, and last formats the sums from `S`. The sums are
 * therefore built from unrounded values, not from the texts shown.
 */
#include "output/EnergySupplyFigures.h"

#include "model/supply/Primarenergi.h"
#include "model/supply/PrimEnergyData.h"
#include "results/ResultFormat.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kd7 {

namespace {

// Stands in each cell and sum when figures per m² are asked for without a floor area.
constexpr const char* kUnset = "–";
// Stands for a tariff cost of zero. The sums row also compares the text from `DFstr` with it, so
// the spelling here must stay equal to the one `DFstr` gives for a left-out figure.
constexpr const char* kMissing = "- - -";

// The language texts of the panel.
constexpr int kProducedHeading = 4330, kBoughtHeading = 4341, kCostHeading = 4342;
constexpr int kStatusCovered = 4331, kStatusDeficit = 4335, kDeficitWarning = 4350;
constexpr int kSumProduced = 4332, kSumBought = 4333, kSumCost = 4334;
constexpr int kColumnTexts[4] = {4346, 4347, 4348, 4349};
constexpr int kShowCo2 = 15623, kCo2Heading = 15624, kSumCo2 = 15625;

// Yearly total of a unit priced by tariff: `TaxeSystem` 1 reads `Taxa`, any other value
// `Taxa_man`. Callers ask only when `TaxeSystem` is not 0, since 0 means a plain price per
// quantity.
double TariffCost(const PrimärEnergiUnits& u) {
    return u.Price.TaxeSystem == 1 ? u.Price.Taxa.TotalKostnad : u.Price.Taxa_man.TotalKostnad;
}

}  // namespace

EnergySupplyFigures FillEnergySupplyFigures(const Primärenergi& set, const EnergySupplyChoice& c,
                                            const TextTable& t) {
    EnergySupplyFigures out;
    const char sign = c.decimalSign;
    const double A = c.floorArea;
    const bool perM2 = c.perM2;
    // Per m² of no floor area there is no figure to show.
    const bool unset = perM2 && !(A > 0);
    // Gives 0 when the area is unset, so the sums can be added up without dividing by zero.
    const auto perA = [&](double v) { return !perM2 ? v : unset ? 0 : v / A; };
    // Here `j` is the use (0 total, 1 radiators, 2 ventilation, 3 tap water) and `i` the unit from
    // 1. Kind 1 is the need, 2 the produced heat and 3 the bought fuel.
    const auto E = [&set](int j, int kind, int i) { return static_cast<double>(set.Energy(0, j, kind, i)); };
    const int n = std::max<int>(0, set.UnitNr);

    out.headings = {t.Strings(kProducedHeading), t.Strings(c.co2 ? kCo2Heading : kBoughtHeading),
                    t.Strings(kCostHeading)};
    for (std::size_t k = 0; k < 4; ++k) out.columns[k] = t.Strings(kColumnTexts[k]);

    std::vector<const PrimärEnergiUnits*> units;
    // Units are numbered from 1 but stored from 0, hence the `i - 1` further down. The raw
    // pointers are used until the function returns, so the set must keep its units alive that
    // long.
    for (int i = 1; i <= n; ++i) {
        const auto u = set.Unit(i);
        if (!u) throw std::runtime_error("heat-supply unit " + std::to_string(i) + " is missing");
        units.push_back(u.get());
    }

    // The common quantity unit: units counted in the reference sort neither set nor break it.
    std::optional<std::string> common;
    int first = 0;
    out.commonUnit = false;
    // With reference "kWh", the sorts kWh, m³, m³ give common m³ and `first` 2, while kWh, m³, ton
    // give no common unit. Once `common` is set the first branch is closed, so a false result
    // stays false. If all units use the reference, `first` stays 0; with no units the answer is
    // false.
    for (int i = 1; i <= n; ++i) {
        const std::string& f = units[static_cast<std::size_t>(i - 1)]->Sort;
        if (!common) {
            out.commonUnit = true;
            if (f != c.referenceSort) common = f, first = i;
        } else if (f != c.referenceSort && f != *common) {
            out.commonUnit = false;
        }
    }

    // Indexed by use `j` and then table, not by column `k`; the sums loop maps back through
    // `kSupplyColumns`.
    double S[4][3] = {};
    for (int i = 1; i <= n; ++i) {
        const PrimärEnergiUnits& u = *units[static_cast<std::size_t>(i - 1)];
        EnergySupplyFigures::Row row;
        row.name = u.Name;
        const bool tariff = u.Price.TaxeSystem != 0;
        const double price = u.Price.Value();
        // A tariff's yearly cost is shared by the fuel each use bought.
        const double bought = E(0, 3, i);
        for (std::size_t k = 0; k < 4; ++k) {
            const int j = kSupplyColumns[k];
            const double co2 = E(j, 5, i) * u.Energy;  // kg: fuel bought × its energy × kg per kWh
            S[j][0] += perA(E(j, 2, i));
            S[j][1] += perA(c.co2 ? co2 : E(j, 3, i));
            // A tariff of 12000 kr with 20000 bought in total, 15000 of it for radiators, puts
            // 15000 / 20000 × 12000 = 9000 kr on radiators.
            if (!tariff) S[j][2] += perA(E(j, 3, i)) * price;
            else if (bought > 0.01) S[j][2] += perA(E(j, 3, i) / bought) * TariffCost(u);
            // Must come before the formatting below, which divides by `A` directly.
            if (unset) {
                for (auto& cells : row.cells) cells[k] = kUnset;
                continue;
            }
            // The need is set against the produced heat in the same unit.
            row.cells[0][k] = perM2 ? AFstrM2(E(j, 2, i) / A, E(j, 1, i) / A, sign) : AFstr(E(j, 2, i), E(j, 1, i), sign);
            if (c.co2) row.cells[1][k] = CO2Fstr(perA(co2), perM2, sign);
            else row.cells[1][k] = perM2 ? BFstrM2(E(j, 3, i) / A, u.Sort, u.Fuel.NameShort, sign)
                                         : BFstr(E(j, 3, i), u.Sort, u.Fuel.NameShort, sign);
            if (!tariff) {
                row.cells[2][k] = perM2 ? CFstrM2(E(j, 3, i) / A, price, sign) : CFstr(E(j, 3, i), price, sign);
            } else {
                // The lower bound keeps the division defined for a unit that bought nothing. The
                // total column takes the whole tariff without dividing.
                const double D = std::max(bought, 1e-10);
                const double C = perA(j == 0 ? TariffCost(u) : E(j, 3, i) / D * TariffCost(u));
                row.cells[2][k] = C == 0 ? kMissing : FstrKr(C, perM2 ? 1 : 0, sign) + (perM2 ? " kr/m²" : " kr");
            }
        }
        out.rows.push_back(std::move(row));
    }

    out.sufficient = set.OkCalc != 0;
    out.message = t.Strings(out.sufficient ? kStatusCovered : kStatusDeficit);
    out.deficit = t.Strings(kDeficitWarning);
    out.co2Box = t.Strings(kShowCo2);
    out.sumHeads = {t.Strings(kSumProduced), t.Strings(c.co2 ? kSumCo2 : kSumBought), t.Strings(kSumCost)};
    // The sums are per m² when the cells are, and say so.
    const std::string area = perM2 ? "/m²" : "";
    for (std::size_t k = 0; k < 4; ++k) {
        const int j = kSupplyColumns[k];
        if (unset) {
            for (auto& sums : out.sums) sums[k] = kUnset;
            continue;
        }
        if (out.sufficient) out.sums[0][k] = Fstr(S[j][0], 0, sign) + " kWh" + area;
        else {
            // Unit 1 is offered the building's whole need. It reads as in the unit
            // rows: unsigned, and left out where the production met it.
            const double need = perA(E(j, 1, 1));
            // The sign handed to `DFstr` tells the two cases apart: the need as it is when
            // production equals it, negated otherwise. A left-out figure gets no area suffix.
            const std::string d = DFstr(S[j][0], S[j][0] == need ? need : -need, sign);
            out.sums[0][k] = d == kMissing ? d : d + area;
        }
        // Without a named common unit (`first` 0) the fuel sum stands as a bare number.
        if (c.co2) out.sums[1][k] = CO2Fstr(S[j][1], perM2, sign);
        else if (first >= 1) out.sums[1][k] = Fstr(S[j][1], 0, sign) + " " + units[static_cast<std::size_t>(first - 1)]->Sort + area;
        else out.sums[1][k] = Fstr(S[j][1], 0, sign) + area;
        out.sums[2][k] = FstrKr(S[j][2], 0, sign) + " kr" + area;
    }
    return out;
}

// Reads the set the last run left in the project and calculates nothing itself, so a run must have
// been made for the figures to mean anything.
EnergySupplyFigures EnergySupplyFiguresOf(const ProjectSession& session, bool perM2, bool co2,
                                          const TextTable& texts) {
    const KD7module& p = session.project();
    const PrimEnergyData* plants = session.services().heatPlants;
    EnergySupplyChoice c;
    c.floorArea = p.building.Bv_Totalyta;
    c.perM2 = perM2;
    c.co2 = co2;
    // Entry -1 of the plant data's sorts is the reserved reference; "kWh" serves when there are no
    // plant data or no such entry.
    c.referenceSort = plants && plants->Sorts.Has(-1) ? plants->Sorts.Unit(-1).Name : "kWh";
    const std::string& sign = session.services().settings.DecimalSign;
    // Only the first character of the setting counts, and a point is used when it is empty.
    c.decimalSign = sign.empty() ? '.' : sign[0];
    return FillEnergySupplyFigures(p.run.SupplyRun.EnergySupply, c, texts);
}

}  // namespace kd7
