#pragma once
// What a consultant reads first after a calculation, as named figures with
// units: energy by part, bought energy by carrier, the design heating
// power and the energy balance of the year. kd7calc prints it as text or
// JSON; the tests compare windows and exports with it.
#include "base/Texts.h"

#include <limits>
#include <string>
#include <vector>

namespace kd7 {

struct BuildingInput;
struct ClimateTables;
struct ResultState;
struct RunState;
struct SupplyState;
struct VentilationState;

struct SummaryFigure {
    std::string key;      // stable name for scripts ("heating")
    std::string caption;  // shown on the terminal
    double value = 0;
    std::string unit;     // "kWh/m2", "kWh", "W/m2", "kW", "°C"
    std::string text{};     // a figure that is a text ("ground slab, sun"): shown instead of the value
    // The decimals of the group of another section it is the sum of (the
    // balance block's gains and losses, of the items); -1: its own section's.
    int decimals = -1;
    // The figure as printed where it is a part of a sum in another section
    // that adds up at no precision (a balance item, given or taking the digit
    // its gains or losses need); NaN: as its own section prints it.
    double printed = std::numeric_limits<double>::quiet_NaN();
};

struct SummarySection {
    std::string key;
    std::string caption;
    std::vector<SummaryFigure> figures;
};

struct CalculationSummary {
    std::string project;
    std::string site;
    double area = 0;  // heated floor area, m²
    bool current = false;  // the results belong to the project as it is
    // Why results that a run left as current are not taken: a figure that is
    // no number or far outside physics (empty when none).
    std::string implausible;
    // Why the results are not current: the run's reason (a climate refused,
    // a step that failed, an invariant the results break) or `implausible`;
    // empty while current.
    std::string reason;
    std::vector<SummarySection> sections;

    // The figure of a section, or null.
    const SummaryFigure* Find(const std::string& section, const std::string& key) const;
};

// What the summary reads: the input it shows and what the last run left.
struct SummarySources {
    const ClimateTables& climate;         // the site's name
    const BuildingInput& building;        // the floor area; the design case's envelope
    const VentilationState& ventilation;  // the design case's indoor temperature
    const SupplyState& supply;            // the design-power settings
    const RunState& run;                  // the last run's tables and energy-supply set
    const ResultState& results;
};

// Captions in the language of `texts`; English without one.
CalculationSummary SummarizeCalculation(const SummarySources& from, const std::string& projectName,
                                        const Texts& texts = {});

// The first figure of a summary that no building can have (one that is no
// number, a design outdoor temperature above 40 °C, a design heating power
// beyond ±10,000 W/m²), told; empty when there is none. The summary of a run
// with one is not current.
std::string ImplausibleSummaryFigure(const CalculationSummary& s, const Texts& texts = {});

// The month table section ("months"): twelve months of five quantities,
// then the year; its row names ("Jan" … "Dec", "Year" for m 0) and its five
// column captions, in the language of `texts`.
bool IsMonthTable(const SummarySection& s);
constexpr int kMonthTableColumns = 5;
std::string MonthTableRowName(const Texts& texts, int m);

// A figure's unit as a page writes it ("kWh/m²" for the key "kWh/m2"):
// the keys stay plain for scripts, what a reader reads takes the sign.
std::string ShownUnitText(const std::string& unit);

// The decimals every page prints figure i of a section with: a figure with
// its building total one, the total none (kW one), any other figure two;
// figures printed beside their sum (the carriers and the bought energy in
// all, the building and the ventilation air and the design power, the
// months and the year, the balance items and their gains and losses) the
// fewest decimals, up to two more, at which each part rounded on its own
// adds up to its sum rounded on its own; where none does, two more. The
// balance block's imbalance takes the decimals of its gains and losses.
int PrintedDecimals(const SummarySection& s, std::size_t i);
// Every figure of a section as the pages print it: its own rounding at its
// decimals. In a group that adds up at no precision every sum keeps its own
// rounding and the fewest parts, those nearest half a digit, give up or take
// the digit it needs (a zero and a balance item the workbook prints move
// only where no other part can).
std::vector<double> PrintedFigures(const SummarySection& s);
// The balance block's gains and losses take the decimals of the items that
// make them up, so that the items add up to them as printed; where those add
// up at no precision, the items are apportioned to the block's own figures.
void TieBalanceSums(CalculationSummary& s);
// Whether a closed balance's gains and losses (both positive) are one
// figure: apart by no more than their single-precision sums leave, a
// millionth of the larger side. NaN or infinities are never closed.
bool BalanceSidesClosed(double gains, double losses);

// Columns: caption, value per m² and for the building where both exist;
// units as pages write them.
std::string SummaryText(const CalculationSummary& s, const Texts& texts = {});
// {"project":…, "site":…, "area_m2":…, "current":…, "reason":…,
//  "sections":{"energy":{"heating":{"value":…,"unit":"kWh/m2"},…}}}; a summary
// that is not current has its reason and no sections (null). A figure that is
// no number is refused (NonFiniteJsonNumber), never written as nan.
std::string SummaryJson(const CalculationSummary& s);

}  // namespace kd7
