#pragma once
// The building's heat balance as the heat-balance views show it: the items
// (order, label, how each is read from a result set and signed, colour and
// fills), their values for one period of the year set or for one month set,
// the gain and loss totals and the storage term, and the table a view shows
// (texts "0.00", swatches, chart values). Every heat-balance view, export
// and printout takes its rows from here, so an item added to the list shows
// in all of them. Values in kWh/m² (the sets hold Wh/m²).
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "results/charts/ChartColour.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct ClimateTables;
class FysikalClass;
class ResultatClass;

enum class BalanceSide { Gain, Loss };
// The bar's brush: solid, or black diagonal hatches over the colour
// (Up the chart's pattern 13, Down its pattern 14). The swatch beside a
// table row uses the same kinds.
enum class BalanceFill { Solid, Up, Down };
// How an item's value is formed.
enum class BalanceSource {
    ItemIn,            // + E(item): heat a result item brings in
    ItemOut,           // − E(item): heat a result item takes out (the cooling)
    HotWaterToBuilding,  // + HW × s / 100
    HotWaterDrained,     // + HW × (100 − s) / 100
    Transmission,      // − Tj × F: the tap heat kept in the building leaves through the envelope
    Ventilation,       // − max(ventilation, 0)
    Leakage,           // − air leakage
    DrainLosses,       // − HW × (100 − s) / 100
    FurtherLosses,     // − (fan heat out + aired out + stored day/night + stored in the mass)
    Storage,           // − St
    FreeHeatNotBooked, // + the person and solar heat above the free-heat limits
    AdjoiningPart,     // − E(item): the heat to the adjoining building part
    IntakeAir,         // − E(item): the heat to the air intake (what it gives the air, signed)
};

// Whether an item of this source has a row and a bar only where some column
// holds other than 0 (the unbooked free heat, the adjoining part, the intake).
bool ShownWhereNotZero(BalanceSource source);

struct HeatBalanceItem {
    int k;                   // chart series and stacking order (1 next to the zero line)
    std::string_view label;  // built-in text, where the language has none
    BalanceSide side;
    BalanceSource source;
    // The result item of ItemIn and ItemOut sources.
    const FysikalClass* (*item)(const ResultatClass&) = nullptr;
    int part = 0;            // second index of `Transmission`
    Rgb colour{};
    BalanceFill bar = BalanceFill::Solid;
    BalanceFill swatch = BalanceFill::Solid;
    int text = 0;            // language number of the label
};

// The items in display order: the gains from the top of their stack down,
// then the losses from the zero line outwards.
std::span<const HeatBalanceItem> HeatBalanceItems();
// An item's label in the language of `texts`.
std::string HeatBalanceLabel(const HeatBalanceItem& item, const Texts& texts);

// One column of the balance. `value` follows HeatBalanceItems(); an empty
// value cannot be formed (the transmission rows when the five parts sum
// to 0, which leaves the factor undefined).
struct HeatBalanceColumn {
    std::vector<std::optional<double>> value;
    double gains = 0;   // "Värme till byggnaden"
    double losses = 0;  // "Värme från byggnaden"
    double storage = 0; // St in kWh/m² (before its sign on the "Lagring" row)
};

// The heat the free-heat limits leave unbooked (`ResultState::
// FreeHeatNotBooked`, `FreeHeatNotBookedPart`), Wh/m²: the year, the day
// part, the night part. The building receives it: a gain of its own.
using FreeHeatNotBookedParts = std::array<double, 3>;

// Period p (1 day part, 2 night part, 0 the whole year) of the year set;
// s the per cent of the tap hot-water heat that warms the building. The
// day and night parts are closed by their storage; the year has none.
HeatBalanceColumn YearBalanceColumn(const ResultatClass& year, float s, int p,
                                    const FreeHeatNotBookedParts& unbooked = {});
// A month set: the whole day of the month, envelope and air items as
// account 1 − account 2, no storage; `unbooked` (Wh/m²) the month's heat
// above the free-heat limits (`ResultState::FreeHeatNotBookedMonth`).
HeatBalanceColumn MonthBalanceColumn(const ResultatClass& month, float s, double unbooked = 0.0);

// "0.00" with the decimal sign; never "-0.00". An empty value is "–".
std::string BalanceText(std::optional<double> value, char decimalSign = '.');

// What a balance view shows: headings of the value columns, the rows in
// display order (items with their swatch, the two totals bold without one),
// the unit, and the chart's values [bar][item] in the order of the items.
struct HeatBalanceRow {
    std::string label;
    std::vector<std::string> cells;  // one per value column
    int item = -1;                   // index into HeatBalanceItems(); -1 a total row
    bool total() const { return item < 0; }
};
struct HeatBalanceTable {
    std::vector<std::string> headings;
    std::vector<HeatBalanceRow> rows;
    std::string unit = "kWh/m²";
    std::vector<std::vector<double>> chart;
};

// "Dag", "Natt", "Totalt" of the year set; labels and headings in the
// language of `texts`.
HeatBalanceTable YearHeatBalance(const ResultatClass& year, float s, char decimalSign = '.', const Texts& texts = {},
                                 const FreeHeatNotBookedParts& unbooked = {});
// "Jan" … "Dec" of the month sets (u, 1..12).
HeatBalanceTable MonthHeatBalance(const FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>& months, int u, float s,
                                  char decimalSign = '.', const Texts& texts = {},
                                  const FixedArray<float, Dim<1, 12>>* unbooked = nullptr);

// The switching buttons of the balance windows: month and temperature views
// need the climate's temperature distribution, the day view its daily values.
struct BalanceSwitches {
    bool monthAndTemp = false;
    bool day = false;
};
BalanceSwitches BalanceSwitchesOf(const ClimateTables& climate);

}  // namespace kd7
