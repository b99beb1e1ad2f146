#pragma once
// What the result window shows, without the window: the stored result sets
// and where a new result goes, the presentation modes and the chart kind,
// the numbers panel, the bar charts, the duration curve, the heat-production
// diagram and status, and the copies and exports. The window calls
// `CalculationFinished` once after each calculation (a signal, never a
// window event) and draws what the presenter returns.
#include "analysis/EconomiClass.h"
#include "output/ResultExport.h"
#include "output/RegulationPanel.h"
#include "results/charts/BarCharts.h"
#include "results/charts/DurationCurve.h"
#include "results/charts/HeatProductionChart.h"
#include "results/ResultNumbers.h"
#include "results/StoredResultSets.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ProjectSession;
class ProgramSettings;

class ResultPresenter {
public:
    explicit ResultPresenter(ProjectSession& session);
    ~ResultPresenter();
    ProjectSession& session() { return session_; }

    StoredResultSets& bars() { return bars_; }
    const StoredResultSets& bars() const { return bars_; }
    const TextTable& texts() const;
    void NameResultsInLanguage();

    // The view as the settings stand now.
    ResultViewSettings View() const;
    // `SetMeAt`: the presentation and numbers modes; the window then redraws.
    // G 0 shows the energy bars with the energy numbers (D 3) once.
    void SetMeAt(int g, int d);
    // 0..6 from the modes: what the numbers panel and chart show.
    int ChartKind() const { return chartKind_; }

    // After a calculation: refreshes the present-value comparison from the
    // new results, then stores them into a bar: `select_staple` (a bar when
    // one is pending) and then `Staples_NewData` (the automatic bar). Results
    // that are not current go into no bar. Returns the bar stored, or -1.
    int CalculationFinished();
    // What the bar-choice panel gave: the bar picked (1..n; 0 none) and its
    // box "store every new result into this bar".
    struct BarChoice {
        int bar = 0;
        bool autoStore = false;
    };
    // The bar-choice panel over the bar names 1..n; the window sets it, a
    // plain choice of the user dialogs serves without one.
    std::function<BarChoice(const std::vector<std::string>& names)> chooseBar;
    // A project has come in (loaded, new, restored) and the window has just
    // been made: with several bars and no automatic bar the next run asks
    // for its bar; the project owns no bar yet.
    void ProjectLoaded();
    // `select_staple`: stores into the pending bar (bar 0 with one bar, the
    // project's bar in the duration and system views, else the one the user
    // picks); returns the bar stored, or -1.
    int select_staple();
    // `Staples_NewData`: the automatic store (one bar shown: bar 1 always);
    // otherwise the next `select_staple` asks. Nothing in the system view.
    int Staples_NewData();
    // `StoreInBarPending` and `Pl_ProjectBar` (-1 none).
    int StoreInBarPending = 0;
    int Pl_ProjectBar = -1;
    // "Visa lagrad värme" (`ViewInput`, `ShowStoredHeat`): the persons' and
    // the sun's gains shown as stored heat. A change runs the project again;
    // true when it did.
    bool ShowStoredHeat() const;
    bool SetShowStoredHeat(bool on);
    // `EditName_Ok`: the names of bars 1..n; bar 0 keeps its own.
    void RenameBars(const std::vector<std::string>& names);
    // The present-value comparison of the project as last calculated and its
    // reference (`PresentEconomy`, `ReferenceEconomy`): what the report
    // variables and the economy window read.
    const EconomyComparison& Economy() const { return economy_; }
    // `SetPrecent` and `SetRef` over the project's economy input and year
    // results, as after a calculation and after the economy window's OK.
    void RefreshEconomy();
    // Stores the current results into `bar` under the project's name.
    void StoreInBar(int bar);

    // The bar the numbers panel shows: -1 the current results.
    int shownBar = -1;
    NumbersPanel Numbers() const;
    // The explanation box of a value of the numbers panel: column 0 whole
    // day, 1 day part, 2 night part; the bar list is shown when `shownBar` is
    // a bar (several bars).
    ValueExplanation Explain(int row, int column) const;

    // The regulation panel of the last run's check (`BBR_Calc`, `FillForm`)
    // and its help boxes (`MoveInForm_Demand`, `MoveInForm_Actual`).
    RegulationPanelModel RegulationPanel() const;
    RegulationHelp RegulationHelpDemand(int row) const;
    RegulationHelp RegulationHelpActual(int row) const;
    // `ShowHelpOptions`(1) "Visa hjälpruta i tabell" and (3) "Visa hjälpruta
    // i diagram", kept while the program runs.
    bool showHelpTable = true;
    bool showHelpGraph = true;
    // `Pl_ShowInfoOnClick`: a release over a diagram opens the information window.
    bool showInfoOnClick = false;
    // The heat-production diagram per m² of floor area (`PerM2`(1)), kept while the program runs.
    bool heatProductionPerM2 = false;

    // `setOneStaple` and `setseveralStaple`: the bar view's switches.
    void setOneStaple();
    void setseveralStaple();
    // The caption after `StoredataAreaCancel_Click`: "Nytt projekt" for a
    // project without a file yet, else the project's title.
    std::string ResetCaption() const;

    ChartGrid EnergyChart() const;
    ChartGrid PowerChart() const;
    // The same bars in another unit (`DrawEnergy`/`DrawPower` with a unit
    // index), as the bar options preview an automatic axis.
    ChartGrid EnergyChart(int unit) const;
    ChartGrid PowerChart(int unit) const;
    // The heating power's duration curve of the whole day (W/m²).
    std::vector<DurationPoint> HeatingDuration(int period = 0) const;
    // `DrawPrimEnergy` over the units of the energy-supply set.
    ChartGrid HeatProductionChart(int graphType, bool perM2) const;
    // The heat production covers the need: the year loop left no uncovered heat.
    bool HeatProductionSufficient() const;

    // The project and change lines of the window's header (`Text1`, `Text2`).
    std::string ProjectLine() const;
    std::string ChangeLine() const;
    // "Klimatfil" and the site of the current climate (`SiteShowLabel`).
    std::string SiteLine() const;
    // Why the results are not current (`NotCurrentLabel`): the climate that
    // failed to load or the error that ended the run; empty while the
    // results are current or nothing said why.
    std::string NotCurrentLine() const;
    // `SetToString` and `OUT_Text`.
    std::string FigureText() const;
    std::string ResultsText() const;
    // The stored bar sets as cells (power, energy and net-need blocks).
    std::vector<SheetCell> WorkbookCells() const;
    // More than one bar is shown and one of them holds a run.
    bool HoldsStoredBars() const;
    // The workbook kd7calc writes of the run (--export-workbook), with a
    // sheet of the stored bar sets when there are any; false (the user told
    // why) when the results are not current or the file cannot be written.
    bool ExportWorkbook(const std::filesystem::path& file) const;
    // `CopyToExcel`: a save dialog for the .xlsx, then the export.
    std::optional<std::filesystem::path> ChooseAndExportWorkbook() const;
    // The summary kd7calc prints of the run, under the project file's name.
    std::string SummaryFileText() const;
    // `CopyResToFile`: the save dialog (".txt", asks before replacing), then
    // the summary.
    std::optional<std::filesystem::path> SaveResultsTextFile() const;

private:
    // The project file's name, or "Unsaved project".
    std::string ProjectName() const;
    ProjectSession& session_;
    ProgramSettings& settings_;
    class Texts;
    std::unique_ptr<Texts> texts_;
    StoredResultSets bars_;
    int chartKind_ = 1;
    float lastCoolFactor_ = 0;
    EconomyComparison economy_;
};

}  // namespace kd7
