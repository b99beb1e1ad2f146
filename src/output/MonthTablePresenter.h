#pragma once
// The month-table window without the window: the choices it offers, the
// grid computed afresh from the last calculation at each choice, the grid of
// its printout and its spreadsheet export.
#include "output/MonthTable.h"
#include "output/MonthTableSources.h"

#include <filesystem>
#include <memory>

namespace kd7 {

class ProgramSettings;
struct KD7module;

class MonthTablePresenter {
public:
    // `shared` is the program's record of the last choices; the window
    // opens with the month table of the whole day and writes that there.
    MonthTablePresenter(const KD7module& project, const ProgramSettings& settings, MonthTableChoices& shared);

    const MonthTableGrid& grid() const { return grid_; }
    const MonthTableOptions& options() const { return options_; }
    const MonthTableFormat& format() const { return format_; }
    const MonthTableChoices& shared() const { return shared_; }
    // The cooling-machine box as the window opens with it.
    const CoolingSwitch& coolingSwitch() const { return cooling_; }

    void ChooseDayPart(int i);
    void ChooseTableType(int i);
    void ChooseQuantity(int i);
    // Computes the grid from the results as they are now.
    void Refresh();

    // The printout's grid, from the shared choices.
    MonthTableGrid PrintableGrid() const;
    // The caption of the chosen kind of heat production.
    std::string HeatTypeCaption() const;
    // Writes the shown grid as a workbook; FileError when it cannot.
    void Export(const std::filesystem::path& file) const;

private:
    const KD7module& project_;
    const ProgramSettings& settings_;
    MonthTableChoices& shared_;
    MonthTableOptions options_;
    MonthTableFormat format_;
    CoolingSwitch cooling_;
    MonthValueToShow_Class store_;
    MonthTableGrid grid_;
};

}  // namespace kd7
