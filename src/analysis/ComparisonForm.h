#pragma once
// What the comparison window (`MultiCalcyl`) shows and does, without a
// window: a working copy of the program's `MultiCalkyl`, the typed entries
// of its columns A..E, the take-over of the project's energies into a
// column, the view of every column (`SetForm`), the chart's data table
// (`DrawChart`) and the copied table text. The program's central heat price
// and `CostSame` are held here too: the take-over changes the copies, and
// the caller stores them with the comparison on OK only.
#include "analysis/MultiCalkyl.h"
#include "base/Texts.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

// The program's central prices as the comparison uses them.
struct CentralPrices {
    float EnergyCostHeat = 0, EnergyCostElectr = 0, EnergyCostCool = 0;
    std::int16_t CostSame = 0;
};

// A heating unit's year as the take-over reads it.
struct HeatUnitYear {
    std::string Sort;   // its counting unit ("kWh", a fuel unit …)
    float price = 0;    // per counting unit
    float energy = 0;   // the year's energy of kind 3, in its counting unit
};
// The project's last calculation: Wh per m² a year (day + night part).
struct TakeOverSource {
    double heatNet = 0;      // `TotalHeat`
    double el = 0;           // `ElTotal`
    double coolMachine = 0;  // `CoolMachDi` + `CoolMachWaterDi`
    float Bv_Totalyta = 0;
    std::vector<HeatUnitYear> units;  // in priority order
};

struct KD7module;
// What the take-over reads of a calculated project: its year result, floor
// area and heating units.
TakeOverSource TakeOverSourceOf(const KD7module& p);

// The input rows of a column, in the window's order.
enum class AltField {
    energivh, EnergyCostH, EnergiprisökningH, kostnadh, energivE, EnergyCostE, EnergiprisökningE, kostnadE,
    energivC, EnergyCostC, EnergiprisökningC, kostnadC, EnergiprisökningF, kostnadt, Kalkylränta, Kalkylperiod,
    InvestCost
};
inline constexpr int kAltFields = 17;
const char* AltFieldName(AltField f);

struct ComparisonColumn {
    bool visible = false;
    std::string Descript;
    std::array<std::string, kAltFields> box;       // the input boxes' texts
    std::array<bool, kAltFields> boxVisible{};
    bool heatShown = true, elShown = true, coolShown = true;  // energy and price boxes of a carrier
    bool BackH = false, BackE = false, BackC = false;
    bool pricesEnabled = true;
    std::string summakostnad, nuvärde, NuvärdeTotalt;
    std::string RefkostnadDrift, RefkostnadNuDrift, RefkostnadInvest, Refkostnad, PayOff;
    bool diffVisible = true;
    std::string SetReference, Destcsk;
};

// The chart's table: one row per shown alternative, one series a column.
struct ChartTable {
    std::vector<std::string> series;
    std::vector<std::string> rows;
    std::vector<std::vector<double>> values;  // [row][series]
};

struct ComparisonView {
    std::array<ComparisonColumn, 5> col;
    bool compareRows = true;           // more than one alternative
    bool equalPriceBoxEnabled = true;  // off while the central prices apply
    std::string heatUnit = "MWh", heatPriceUnit = "kr/kWh";
    int graphView = 1;                 // 0: no chart
};

class ComparisonForm {
public:
    using Texts = kd7::Texts;
    ComparisonForm(const MultiCalkyl& stored, const CentralPrices& central, Texts texts, char decimalSign = '.');

    MultiCalkyl calk;
    CentralPrices central;

    // Enter in a box of column i: the typed text to the comparison, the
    // row's own step, then Calc and the view.
    void Enter(AltField f, int i, const std::string& text);
    // "Verkställ": the text of one box to the comparison without the row's
    // own step (no shared prices or costs turned typed); Calc and the view.
    void Store(AltField f, int i, const std::string& text);
    // The back buttons: kind 0 heat, 1 electricity, 2 cooling.
    void Back(int kind, int i);
    void SetReference(int i);
    void SetDescript(int i, const std::string& text);
    // "Ange data" of column i.
    void TakeOver(int i, const TakeOverSource& source);
    // "Ändra energi och pris": the program's central prices, changed in the
    // price window, go into alternatives A..E.
    void TakeCentralPrices(const CentralPrices& prices);
    // The options panel's OK.
    void SetOptions(int nrOfSim, int graphView, int fetch, bool equalPrice, bool equalChange, bool equalPeriod,
                    bool equalRent);

    // `SetForm`: the central prices where they apply, the shared values,
    // Calc, then every text and visibility.
    void Refresh();
    const ComparisonView& view() const { return view_; }
    // `DrawChart`: the data of the chosen diagram; `lastSeries` names the investment.
    ChartTable DrawChart(const std::string& lastSeries) const;
    // Copy Table: text 983, a tab and a description per shown alternative,
    // a tab, text 2491 and a CR.
    std::string StringOfCalc() const;

private:
    struct Saved {
        float Heat = 0, El = 0, Cool = 0;
    };
    std::string text(int n) const { return texts_ ? texts_(n) : std::to_string(n); }
    float number(const std::string& t) const;
    std::array<Saved, 6> SavedEnergy{};
    Texts texts_;
    char decimalSign_;
    ComparisonView view_;
};

}  // namespace kd7
