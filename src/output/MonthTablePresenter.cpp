/*
 * Turns the month table's choices into a finished grid. Each choice is limited to its range,
 * copied to the program's shared record and followed by a Refresh, which rebuilds format, store
 * and grid from the project's results. The printout takes its choices from the shared record,
 * while the export writes the grid that Refresh last produced.
 */
#include "output/MonthTablePresenter.h"

#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

MonthTablePresenter::MonthTablePresenter(const KD7module& project, const ProgramSettings& settings,
                                         MonthTableChoices& shared)
    : project_(project), settings_(settings), shared_(shared) {
    const auto& v = project.ventilation;
    cooling_ = CoolingMachineSwitch(v.HVACDAY == 1, v.Bv_CoolFactor(1), v.Bv_CoolFactor(2));
    options_.isEl[2] = cooling_.checked;
    // The printout follows what the window shows.
    shared_ = options_.choices;
    Refresh();
}

void MonthTablePresenter::ChooseDayPart(int i) {
    // An index outside the list goes to the nearest end: -1 becomes 0 and 5 becomes 2.
    options_.choices.DayPart = static_cast<std::int16_t>(std::clamp(i, 0, 2));
    shared_.DayPart = options_.choices.DayPart;
    Refresh();
}

void MonthTablePresenter::ChooseTableType(int i) {
    options_.choices.TableType = static_cast<std::int16_t>(std::clamp(i, 0, 1));
    shared_.TableType = options_.choices.TableType;
    Refresh();
}

void MonthTablePresenter::ChooseQuantity(int i) {
    options_.choices.Types = static_cast<std::int16_t>(std::clamp(i, 0, 1));
    shared_.Types = options_.choices.Types;
    Refresh();
}

void MonthTablePresenter::Refresh() {
    format_ = MonthTableFormatOf(settings_, project_.building.Bv_Totalyta);
    const ProjectMonthTable table(project_);
    // The store must be started from the same sources before MonthTableValues reads both.
    store_.start(table.sources);
    grid_ = MonthTableValues(table.sources, store_, table.unitNames, options_, format_);
}

// Fills a store of its own, so the window's store and grid stay as they are. Options other than
// the shared choices and isEl keep their defaults; the format is that of the last Refresh.
MonthTableGrid MonthTablePresenter::PrintableGrid() const {
    const ProjectMonthTable table(project_);
    MonthValueToShow_Class store;
    store.start(table.sources);
    MonthTableOptions o;
    o.choices = shared_;
    o.isEl = options_.isEl;
    return MonthTableValues(table.sources, store, table.unitNames, o, format_, true);
}

std::string MonthTablePresenter::HeatTypeCaption() const {
    static constexpr const char* captions[3] = {"Producerad värme", "Köpt energi", "Kostnad"};
    static constexpr int numbers[3] = {7493, 5285, 7026};
    const int i = std::clamp(options_.heatType, 0, 2);
    const std::string t = settings_.Language().Strings(numbers[i]);
    return t.empty() ? captions[i] : t;
}

void MonthTablePresenter::Export(const std::filesystem::path& file) const {
    WriteWorkbook(file, MonthTableSheet(grid_, HeatTypeCaption(), [this](int n) { return settings_.Language().Strings(n); }));
}

}  // namespace kd7
