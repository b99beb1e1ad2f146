#pragma once
// What the profitability window "Lönsamhetskalkyl" shows and does, over the
// calculator: the measures of a measures analysis (name, investment, yearly
// saving, lifetime) in a table the user may edit, the options of the
// diagrams, and the drawing of the chosen diagram. It works on its own
// copy: nothing of the analysis or the project changes.
#include "analysis/ProfitabilityCalculator.h"
#include "base/Texts.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class TotalAnalysClass;
struct AutoAnalysResult;
struct MeasureBuilding;

namespace profitability {

// One measure as the window takes it over.
struct ProfitabilityMeasure {
    std::string name;
    float investment = 0;           // kr
    float saving = 0;               // kr a year
    float heatSaving = 0, elSaving = 0;  // kr a year, parts of the saving
    float lifetime = 1;             // years
    float heatKWh = 0, elKWh = 0;   // kWh a year
};

// The measures of an analysis: with a finished run, its package step by
// step (investment, saving and lifetime as the run found them); without one,
// the analysis's measures with their costs for `building` and no saving.
// A step whose measure is gone is named "Åtgärd <n>" in the language of `texts`.
std::vector<ProfitabilityMeasure> ProfitabilityMeasuresOf(const TotalAnalysClass& a, const AutoAnalysResult* run,
                                                          const MeasureBuilding& building, const Texts& texts = {});

// The window's texts by number, with the Swedish ones when no language file
// is at hand.
std::string DefaultText(int number);
inline constexpr int kTextTitle = 9561;
inline constexpr int kTextNotNumber = 9591;
inline constexpr int kTextFirstDiagram = 9569;  // nine diagram names follow in order

// Columns of the measure table.
enum Column { Name, InvestmentKkr, SavingKkr, Lifetime, OwnRate, AccumulatedRate, kColumns };

class ProfitabilityForm {
public:
    // `use` is the energy use before the measures per m² and year: heat, electricity.
    ProfitabilityForm(const std::vector<ProfitabilityMeasure>& measures, DrawO& surface, float area = 0,
                      float heatBefore = 0, float elBefore = 0);

    DiagramWindow window;
    TotalAnalysCalcylClass calc;
    Diagram diagram = Diagram::Investment;

    int rows() const { return window.count(); }
    // The text a cell shows.
    std::string Cell(int row, int column) const;
    // A typed cell: empty when taken, else why not (the table keeps its value).
    std::string SetCell(int row, int column, const std::string& text);
    // Unit choices 0 kr, 1 kkr, 2 Mkr of the cost and saving axes.
    void SetUnits(int cost, int saving);
    // An option text (calculation period, interest, requirement, axes, use
    // before): empty when taken, else why not.
    std::string SetNumber(std::string& field, const std::string& text, bool positive);
    // The marks of the table's rows (DelAct): a user's click marks or
    // unmarks the measure of the row; the removal button follows the marks.
    void MarkClicked(int row, bool marked);
    bool Marked(int row) const;
    // Takes the marked measures out of the window's table (the analysis
    // keeps them).
    void RemoveMarked();
    // The unit list `index` (0, 1) of the electricity-saving column set to
    // `position` (0 or 1); the column is held in the new unit, so the bars
    // stay the same energy.
    void UnitChosen(int index, int position);
    static const std::array<std::string, 2>& UnitTexts();

    // Refreshes the table and draws the chosen diagram: empty when drawn,
    // else the message why it was refused (nothing is drawn then).
    std::string Redraw();

    kd7::Texts texts;  // by number; DefaultText when empty
    std::string text(int n) const;

private:
    float area_ = 0;
};

}  // namespace profitability
}  // namespace kd7
