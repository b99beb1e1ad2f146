#pragma once
// The bar-diagram options of the result window (`OptionRes`) without the
// window: what the window shows when it opens, the number of bars and the
// bar names, the automatic axis preview, the unit and cost labels, the
// digits help, and the apply that checks and stores the settings.
//
// Nothing reaches the settings before Apply: the decimals count, the bar
// names and every other choice wait for OK, and an axis text that is not a
// number refuses the whole apply (the window stays open as typed).
#include "base/NumericInput.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

class ProgramSettings;
struct StoredResultSets;
class TextTable;

// The result window's first value axis as last drawn.
struct BarAxisRange {
    double minimum = 0, maximum = 100;
    int majorDivisions = 10, minorDivisions = 2;
};

// The four fields of one axis row: minimum, maximum, labelled ticks, sub ticks.
struct BarAxisFields {
    std::string min, max, lab, tic;
    bool autoScale = false;  // the "Auto" box; the fields are then greyed and read only
};

class BarOptions {
public:
    static constexpr int kNamedBars = 21;  // the working list's own places
    static constexpr std::array<const char*, 5> kPrimEnergyUnits = {"kWh", "MWh", "Wh/m²", "kWh/m²", "MWh/m²"};

    // Fill: the settings as they stand, the names of bars 1..12 from the
    // result window and its chart's current axes.
    BarOptions(const ProgramSettings& s, const StoredResultSets& bars, BarAxisRange energyChart,
               BarAxisRange powerChart, const TextTable& texts);

    // ---- what the window shows and edits ----
    bool stacked = false, autoStore = false, internalElec = false, compare = false, bw = false, cool = false;
    int primEnergySort = 0, powerSort = 0, energySort = 0;
    int maxBars = 1;     // TotNrC offers 1..maxBars
    int bars = 1;        // TotNrC's choice
    int autoStoreBar = 1;  // AutotNrC's choice, 1..bars
    BarAxisFields energy, power;
    bool useEnergyCost = false, usePowerCost = false, energyCostTable = false, powerCostTable = false;
    std::string energyCostSort, powerCostSort;  // currency texts
    // Heat, electricity and cooling: energy prices, then power prices.
    std::array<std::string, 3> energyPrices, powerPrices;
    int digitOption = 0;  // 0 no decimals, 1 fixed decimals, 2 fixed digits
    std::string nrOfDecimal = "0", nrOfDigit = "0";

    // The bar list `Selectserie` (places 0..bars-1) and the bar being named.
    const std::vector<std::string>& BarList() const { return barList_; }
    int NamedBar() const { return named_; }
    const std::string& NameBox() const { return barList_.empty() ? empty_ : barList_[named_]; }
    void ChooseBar(int place);
    // The name box's text after a key.
    void TypeName(const std::string& text);

    // A change of the number of bars. True when the result window shows one bar.
    bool SetBars(int n);
    // The "Auto" box of an axis row: checked, the fields show the chart's axis.
    void SetAuto(bool energyRow, bool on);
    // A new energy or power unit: the chart is drawn again in it, so an
    // automatic row takes the axis of that drawing.
    void SetChartAxis(bool energyRow, BarAxisRange range);

    // The labels the unit and cost choices give.
    struct Labels {
        std::string priceUnitEnergy, priceUnitPower;  // OutSortE, OutSortP
        std::string axisUnitEnergy, axisUnitPower;    // AxiesSortE, AxiesSortP
        bool coverEnergy = true, coverPower = true, coverBoth = true;  // HideIns(1), (2), (0)
    };
    Labels CostLabels() const;
    std::string EnergyUnit(int index) const;
    std::string PowerUnit(int index) const;
    static int EnergyUnits() { return 8; }
    static int PowerUnits() { return 6; }

    // The help panel's title and text of help button i.
    std::string HelpTitle() const;
    std::string HelpText(int i) const;
    // The example line of the digits help for the chosen option.
    std::string DigitsExample() const;

    // Reloads the cost boxes and labels from the settings, as after the
    // price window closed.
    void ReloadCosts(const ProgramSettings& s);

    // OK: reads the eight axis fields through the decimal-sign reader; when
    // one is refused nothing is stored and false is returned. Otherwise
    // stores every option, writes the bar names into the result sets and
    // returns true.
    bool Apply(ProgramSettings& s, StoredResultSets& bars, const NumericInputContext& ctx) const;

private:
    void FillAxis(BarAxisFields& f, bool autoOn, BarAxisRange chart, double min, double max, int lab, int tic);
    std::string Text(int n) const;
    // Text n, or `builtIn` where the language has none.
    std::string Word(int n, const char* builtIn) const;

    const TextTable& texts_;
    std::string yearWord_;
    float area_ = 0;
    std::vector<std::string> names_;  // working list: at least kNamedBars places
    std::vector<std::string> barList_;
    int named_ = 0;
    BarAxisRange energyChart_, powerChart_;
    std::string autoStoreName_;
    std::string empty_;
};

// Str of Basic: a leading blank for a number that is not negative.
std::string BasicStr(double value);

}  // namespace kd7
