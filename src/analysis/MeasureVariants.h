#pragma once
// Each measure of an analysis on its own copy of the session's project:
// the copy is changed by the measure (`SetTotalAnalysFaktorer`), calculated
// by the session's calculation, and its bought energies compared with the
// calculated copy of the project as it is (step 0). The saving is priced
// with the analysis's prices, set against the measure's investment, and the
// measures are ranked by profitability. Optionally the ranked measures are
// then taken one after the other into a package on one copy, with the
// package's rate after every step. The session's project is only copied.
#include "analysis/MeasureApply.h"
#include "analysis/MeasureRanking.h"
#include "model/analysis/TotalAnalysClass.h"
#include "base/NumberFormats.h"
#include "base/Texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class ProjectSession;
struct EconomyInput;

// Bought energies of a calculated project (kWh a year): electricity,
// heat and bought cooling, and the walls' transmission loss.
struct VariantEnergies {
    double el = 0, heat = 0, cool = 0;
    double wallLoss = 0;
    double total() const { return el + heat + cool; }
};
VariantEnergies EnergiesOf(const KD7module& calculated);

struct MeasureVariant {
    int nr = 0;
    std::string name;
    bool calculated = false;  // false: left out, `why` says why
    std::string why;
    VariantEnergies after;
    VariantEnergies saved;  // step 0 less after
    float Besparing = 0;    // kr a year, all carriers
    float kostnad = 0;      // investment, kr
    float Brukstid = 0;     // years
    float Lönsamhet = 0;    // saving per invested krona
    float IntRänta = 0;     // per cent
    bool savesNothing = false;  // calculated, but saves nothing: not ranked, no rate
};

struct PackageRow {
    int nr = 0;             // the measure taken at this step
    float Besparing = 0;    // the step's saving on the package before it, kr a year
    float IntRäntaTot = 0;  // the package's rate after this step, per cent
};

struct MeasureRankingResult {
    bool ok = false;
    std::string message;       // why the project itself could not be calculated
    VariantEnergies base;      // step 0
    std::vector<MeasureVariant> variants;
    std::vector<int> order;    // measure numbers by profitability (calculated ones)
    std::vector<PackageRow> package;
    std::vector<std::string> notices;
};

struct RankOptions {
    bool package = false;
};

// Ranks measures 1..AntalÅtgärder of `a` on copies of the session's
// project. The analysis is not changed (its measures are applied from a
// copy of it).
MeasureRankingResult RankMeasures(ProjectSession& s, const TotalAnalysClass& a, RankOptions options = {});

// The fixed heat, electricity and cooling prices of an analysis made without
// settings of its own (a measure list from the command line) are those of the
// project's economy (kr/kWh), so its savings are priced as the economy window
// prices the building.
void TakeEconomyPrices(TotalAnalysClass& a, const EconomyInput& economy);
// The same with one price per carrier: the heat priced as the heat supply of
// the project's last calculation prices it, where it gives a price
// (`CarrierPricesOf`), so the analysis prices heat as the heat pages and the
// economy window do.
void TakeCarrierPrices(TotalAnalysClass& a, const KD7module& p);

// A measure from the command line: "type=2,sub=3,data=0.15;0,cost=50000,
// unit=0,life=1,share=1,facades=1;1;1;1,roof=1,name=Bättre vägg" (any
// order; data fields and shares split by ';', '.' as decimal sign);
// "zones=1:2;2:2" limits it to those cells (time zone:area zone) of a
// composed building. The error in the words of `texts` (English without
// them), none when read.
std::optional<std::string> ReadMeasureSpec(std::string_view spec, TotalAnalysÅtgärdClass& m, const Texts& texts = {});
// A built-in package by name: office-new, office-renovation, school-new,
// school-renovation, flats-new, flats-renovation, its names and sources in
// the words of `texts` (Swedish without them). False for another name.
bool SetPackageOfName(TotalAnalysClass& a, std::string_view name, float roofArea, const Texts& texts = {});

// The prices as the ranking prints them: each at two decimals, or at the
// decimals it has (up to six), so that a product with it multiplies out.
struct ShownPrices {
    ShownFactor heat, el, cool;
};
ShownPrices ShownPricesOf(const TotalAnalysClass& a);

// One measure's line as the ranking prints it. The saving is its whole
// kronor; the energies saved are printed at the fewest decimals (0..2) at
// which they, times the printed prices, give that saving (where none does,
// at two decimals, and the saving is the rounding of their products' sum).
// The profitability is the printed saving over the printed investment at
// four decimals, and the rate printed beside it is that profitability's
// (`rateShown`), so that the line's rate solves its equation at the printed
// profitability and life; the JSON gives the measure's own (`IntRänta`, of
// its saving over its investment) at full digits beside its own
// profitability. A measure that pays back less than it costs over its life
// has no internal rate: its rate is printed as "–" (null in the JSON), not
// as the search's 0.
struct ShownMeasureLine {
    int energyDecimals = 0;
    double heat = 0, el = 0, cool = 0;    // kWh a year, as printed
    double saving = 0;                     // kr a year, as printed
    double investment = 0;                 // kr, as printed
    std::optional<double> profitability;   // none: no investment to divide by
    bool rate = false;                     // false: no internal rate
    double rateShown = 0;                  // per cent: the rate of the printed profitability
};
ShownMeasureLine ShownMeasureLineOf(const MeasureVariant& v, const ShownPrices& prices);

// The ranking as the terminal shows it.
std::string MeasureRankingText(const TotalAnalysClass& a, const MeasureRankingResult& r, const Texts& texts = {});

}  // namespace kd7
