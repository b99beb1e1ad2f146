/*
 * Stands between the session and the result windows: it stores finished runs in bars and builds
 * panels, charts, lines and exports from the project, the bars and the settings.
 * CalculationFinished is the step after a run; it settles a pending choice of bar, then stores
 * automatically or leaves the choice pending for the next run. StoreInBarPending and Pl_ProjectBar
 * carry that choice between calls, and ProjectLoaded resets both. The views are built anew at each
 * call and change their own copy of the view settings, not the stored ones.
 */
#include "output/ResultPresenter.h"

#include "analysis/EconomiClass.h"
#include "output/RegulationCheckText.h"
#include "output/ResultFigures.h"
#include "output/ShownSite.h"
#include "output/CalculationSummary.h"
#include "output/RunText.h"
#include "output/spreadsheet/ProjectWorkbook.h"

#include "base/FormatPattern.h"
#include "model/regulation/RegulationResult.h"
#include "base/Texts.h"
#include "session/ProjectSession.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/ShownLanguage.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

// The session's language texts as a table.
class ResultPresenter::Texts final : public TextTable {
public:
    explicit Texts(kd7::Texts text) : text_(std::move(text)) {}
    // Without a text function the number itself is shown, so text 4357 appears as "<4357>" and not
    // as a blank.
    std::string Strings(int n) const override { return text_ ? text_(n) : "<" + std::to_string(n) + ">"; }
    // The session's texts are read-only through this table; a written text is dropped.
    void SetStrings(int, std::string) override {}

private:
    kd7::Texts text_;
};

// The text table must exist before the results are named from it. SetMeAt is then run on the
// stored mode to derive chartKind_ and to replace a stored view 0.
ResultPresenter::ResultPresenter(ProjectSession& session)
    : session_(session),
      settings_(session.services().settings),
      texts_(std::make_unique<Texts>(session.services().text)) {
    NameResultsInLanguage();
    SetMeAt(settings_.Precentation_Mode_G, settings_.Precentation_Mode_D);
    ProjectLoaded();
}

// Defined here because Texts is complete only in this source file, and the unique_ptr needs the
// full type to delete it.
ResultPresenter::~ResultPresenter() = default;

const TextTable& ResultPresenter::texts() const { return *texts_; }

// The windows show the run's parts under the names of the language in use.
void ResultPresenter::NameResultsInLanguage() { session_.project().results.YearResultSet.Rename(*texts_); }

ResultViewSettings ResultPresenter::View() const {
    return ViewSettingsOf(settings_, session_.project().building.Bv_Totalyta, *texts_);
}

// Stores the view g and its detail d and derives the chart kind from them. A call with g 0 ends as
// g 1, d 3 and so with chart kind 3.
void ResultPresenter::SetMeAt(int g, int d) {
    // G 0 would call the energy-numbers view, which refreshes with G 0 again:
    // it shows the energy bars with the energy numbers instead, once.
    if (g == 0) g = 1, d = 3;
    settings_.Precentation_Mode_G = g;
    settings_.Precentation_Mode_D = d;
    const int pe = settings_.Precentation_Mode_PE;
    switch (g) {
        case 1: case 2: chartKind_ = d; break;
        // Details 1 and 3 give kind 3, details 2 and 4 give kind 4, and other details give 0.
        case 3: chartKind_ = d == 1 || d == 3 ? 3 : d == 2 || d == 4 ? 4 : 0; break;
        case 6: chartKind_ = pe == 0 ? 5 : 6; break;
        default: break;  // 4, 5: unchanged
    }
}

// Stores the current year results in the given bar and keeps its file and name up to date. It does
// not check that the results are current; Staples_NewData and CalculationFinished do that before
// they get here.
void ResultPresenter::StoreInBar(int bar) {
    const KD7module& p = session_.project();
    const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
    // Carries the cooling factor of this run together with the one of the run stored before it, so
    // lastCoolFactor_ may be replaced only after StoreData.
    BarRunFigures run{p.ventilation.Bv_CoolFactor(u), lastCoolFactor_};
    if (run.coolFactor == 0) run.coolFactor = 1;  // no cooling machine: cooling shown as cooling
    StoreData(bars_, bar, p.results.YearResultSet, run, *texts_);
    lastCoolFactor_ = run.coolFactor;
    // A bar is named after the project's file; a name it took from a file
    // the project has since been saved under ("New office", then
    // "office.kd7") follows the file, a name the user gave stays.
    auto named = [this](const std::string& file) {
        return file.empty() ? texts_->Strings(4357) : std::filesystem::path(file).stem().string();
    };
    const std::string& file = session_.files().Ps_AktuelProjectFile;
    const std::string& before = bars_.Filename(bar);
    // Must be worked out before SetFilename, as it compares the old file with the new. A bar named
    // "office" from office.kd7 becomes "tower" once the project is tower.kd7, while a bar named
    // "Variant A" keeps its name.
    const bool automatic = bars_.Staplename(bar).empty() || (before != file && bars_.Staplename(bar) == named(before));
    bars_.SetFilename(bar, file);
    if (automatic) bars_.SetStaplename(bar, named(file));
}

void ResultPresenter::RefreshEconomy() {
    const KD7module& p = session_.project();
    economy_.Refresh(PricedEconomySettingsOf(p), p.results.YearResultSet, p.building.Bv_Totalyta,
                     &session_.run());
}

void ResultPresenter::ProjectLoaded() {
    // A choice is due only with several bars and automatic storing off. It is asked at the first
    // finished run, not at loading.
    StoreInBarPending = settings_.StaplesPropAutoStore != 1 && settings_.StaplesPropNrOfCol > 1 ? 1 : 0;
    // Forgets the bar picked for the previous project, so that the new one does not silently
    // overwrite it.
    Pl_ProjectBar = -1;
}

// Returns the bar that was filled, or -1 when no choice was pending or none was made.
int ResultPresenter::select_staple() {
    if (StoreInBarPending != 1) return -1;
    const int n = std::clamp<int>(settings_.StaplesPropNrOfCol, 1, 25);
    const int g = settings_.Precentation_Mode_G;
    int bar = -1;
    // Reached when the number of bars was lowered to one after the choice became pending; there is
    // then nothing to ask.
    if (n == 1) {
        bar = 0;
    } else if (Pl_ProjectBar >= 0 && Pl_ProjectBar <= n && (g == 3 || g == 6)) {
        // In views 3 and 6 the bar picked earlier for this project is used again without asking.
        // In the other views the question comes each time.
        bar = Pl_ProjectBar;
    } else {
        std::vector<std::string> names;
        // Entry i - 1 of the list is bar i. An unnamed bar is listed as "x" so that its entry is
        // not blank.
        for (int i = 1; i <= n; ++i) names.push_back(bars_.Staplename(i).empty() ? "x" : bars_.Staplename(i));
        BarChoice c;
        // A chooser set by the window replaces the plain dialog and can also return the
        // automatic-store choice. The dialog returns only a position counted from 0, hence the +
        // 1.
        if (chooseBar) {
            c = chooseBar(names);
        } else if (const auto chosen = session_.services().ui.choose(texts_->Strings(4368), "Res", names, 0)) {
            c.bar = *chosen + 1;
        }
        // A number outside 1 to n counts as no choice: the settings stay as they were and the user
        // is told that nothing was stored.
        if (c.bar >= 1 && c.bar <= n) {
            // The pick becomes the automatic bar's place; the box says
            // whether later results go there without asking.
            settings_.StaplesPropAutoStoreInCol = static_cast<std::int16_t>(c.bar);
            settings_.StaplesPropAutoStore = c.autoStore ? 1 : 0;
            bar = c.bar;
            Pl_ProjectBar = bar;
        } else {
            const kd7::Texts text = [this](int k) { return texts_->Strings(k); };
            session_.services().ui.message(
                TextWith(text, 15155, "No bar was chosen (%1): the results are not stored in a bar.",
                         {std::to_string(c.bar)}),
                "Res", MessageIcon::Information);
        }
    }
    // Cleared even when no bar was chosen, so the question is not repeated for the same run.
    StoreInBarPending = 0;
    if (bar >= 0) StoreInBar(bar);
    return bar;
}

// Stores the run without asking where the settings allow it, and otherwise marks the choice as
// due. Returns the bar, or -1 if nothing was stored in an automatic bar.
int ResultPresenter::Staples_NewData() {
    // View 6 neither stores automatically nor marks a choice as pending.
    if (settings_.Precentation_Mode_G == 6) return -1;
    if (!session_.project().results.ResultsCurrent) return -1;
    const int n = std::clamp<int>(settings_.StaplesPropNrOfCol, 1, 25);
    if (n == 1) {
        // Switching automatic storing on here makes the next block run too, so a single bar gets
        // the results both as bar 0 and as bar 1, and 1 is returned.
        settings_.StaplesPropAutoStore = 1;
        settings_.StaplesPropAutoStoreInCol = 1;
        // The single bar is also bar 0, which the one-bar views read.
        StoreInBar(0);
    }
    if (settings_.StaplesPropAutoStore == 1) {
        // The stored place can lie beyond the present number of bars: place 7 with 5 bars goes to
        // bar 5.
        const int bar = std::clamp<int>(settings_.StaplesPropAutoStoreInCol, 1, n);
        StoreInBar(bar);
        return bar;
    }
    // Nothing is stored now; the flag makes select_staple ask when the next run finishes.
    if (n > 1) StoreInBarPending = 1;
    return -1;
}

int ResultPresenter::CalculationFinished() {
    // A run that failed leaves its old figures: no bar takes them.
    if (!session_.project().results.ResultsCurrent) return -1;
    RefreshEconomy();
    // Comes before the storing steps, so the bars are filled from results already named in the
    // language in use.
    NameResultsInLanguage();
    // The pending choice goes first, because a pick with automatic storing ticked changes the
    // settings that Staples_NewData reads. In the other order the flag set there would be consumed
    // at once and the user asked in the same run.
    const int picked = select_staple();
    const int automatic = Staples_NewData();
    // If the user picks bar 3 without ticking automatic storing, the second step gives -1 and 3 is
    // returned.
    return automatic >= 0 ? automatic : picked;
}

bool ResultPresenter::ShowStoredHeat() const { return session_.project().results.ShowStoredHeat == 1; }

// Returns true when the setting changed and a new calculation was started; it does not tell how
// that calculation ended. An unchanged value costs no run.
bool ResultPresenter::SetShowStoredHeat(bool on) {
    if (ShowStoredHeat() == on) return false;
    // Set before Calculate, so that the new run starts with the new value.
    session_.project().results.ShowStoredHeat = on ? 1 : 0;
    session_.Calculate("Res", 1);
    return true;
}

// The first name goes to bar 1. Surplus names are ignored and bars without a name in the list keep
// theirs. An empty name makes StoreInBar name the bar after the project's file again.
void ResultPresenter::RenameBars(const std::vector<std::string>& names) {
    const int n = std::clamp<int>(settings_.StaplesPropNrOfCol, 1, 25);
    for (int i = 1; i <= n && i <= static_cast<int>(names.size()); ++i) bars_.SetStaplename(i, names[i - 1]);
}

NumbersPanel ResultPresenter::Numbers() const {
    const KD7module& p = session_.project();
    const auto& supply = p.run.SupplyRun.EnergySupply;  // the last run's energies
    SupplyMaxPower maxPower = [&supply](int period, int use) { return supply.MaxPower_Tot(period, use); };
    ResultViewSettings v = View();
    // Only the local copy is changed; the stored view remains 6.
    if (v.Precentation_Mode_G == 6) v.Precentation_Mode_G = 1;  // the system view's rows are the energy rows
    // Row 21 is the run's check, read as the regulation panel reads it.
    const RegulationResult check = RegulationResultOf(p.run.RegulationCheckRun);
    // The check is passed by address and lives only to the end of this function, so the panel must
    // hold values and not the pointer.
    return FillNumbersPanel(p.results.YearResultSet, bars_, shownBar, v, *texts_, p.run.Pl_SolarCellsFound == 1,
                            maxPower, &check);
}

ValueExplanation ResultPresenter::Explain(int row, int column) const {
    const KD7module& p = session_.project();
    ResultViewSettings v = View();
    // The same switch from view 6 to 1 as in Numbers, so that a row number means the same row in
    // the panel and in its explanation.
    if (v.Precentation_Mode_G == 6) v.Precentation_Mode_G = 1;
    // The whole panel is built again for its unit text alone, which keeps the explanation in the
    // unit the panel shows.
    const NumbersPanel panel = Numbers();
    const auto& supply = p.run.SupplyRun.EnergySupply;
    SupplyMaxPower maxPower = [&supply](int period, int use) { return supply.MaxPower_Tot(period, use); };
    // The current results and the bars are both passed; the flag tells whether shownBar names a
    // bar, which a negative value does not.
    return ExplainValue(p.results.YearResultSet, bars_, shownBar, shownBar >= 0, v, row, column,
                        p.building.Bv_Totalyta, panel.unitText, maxPower);
}

namespace {
// Gathers what the regulation panel and its two help calls need beyond the check itself. All three
// take their facts from here, so the help explains the same figures as the panel shows.
RegulationFacts FactsOf(const KD7module& p, bool showHelp, const std::string& decimalSign, const TextTable* texts) {
    RegulationFacts f;
    // Only a pointer is kept, so the text table must outlive the facts.
    f.texts = texts;
    const BBR_Class& c = p.run.RegulationCheckRun;
    // The installed power the check judged (the project's own figure where
    // it gives one), the one kd7calc reports.
    f.maxPowerElectric = RegulationResultOf(c).installedPower;
    f.um = c.UM_Ärvärde;
    f.bbrEnergy = p.results.YearResultSet.BBR()->Ene(0);
    f.showHelp = showHelp;
    // Only the first character of the setting is used, and an empty setting gives a point.
    f.decimalSign = decimalSign.empty() ? '.' : decimalSign[0];
    return f;
}
}  // namespace

RegulationPanelModel ResultPresenter::RegulationPanel() const {
    const KD7module& p = session_.project();
    return FillForm(p.run.RegulationCheckRun, FactsOf(p, showHelpTable, settings_.DecimalSign, texts_.get()));
}

RegulationHelp ResultPresenter::RegulationHelpDemand(int row) const {
    const KD7module& p = session_.project();
    return MoveInForm_Demand(p.run.RegulationCheckRun, FactsOf(p, showHelpTable, settings_.DecimalSign, texts_.get()), row);
}

RegulationHelp ResultPresenter::RegulationHelpActual(int row) const {
    const KD7module& p = session_.project();
    return MoveInForm_Actual(p.run.RegulationCheckRun, FactsOf(p, showHelpTable, settings_.DecimalSign, texts_.get()), row);
}

// Puts the bar settings' controls in the state for a single bar: automatic storing ticked and
// locked, the number fixed at "1", the other controls off. The flags use 0 for off and -1 for on.
void ResultPresenter::setOneStaple() {
    settings_.AutoSetData_Value = 1;
    settings_.AutoSetData_Enabled = 0;
    settings_.AutotNrC_Text = "1";
    settings_.AutotNrC_Enabled = settings_.AutoStapletextLab_Visible = settings_.AutoStapletext_Visible =
        settings_.Locks_Visible = 0;
}

// Turns the same controls on again but leaves the tick and the number text as they are, so values
// set by setOneStaple remain until the user changes them.
void ResultPresenter::setseveralStaple() {
    settings_.AutoSetData_Enabled = -1;
    settings_.AutotNrC_Enabled = settings_.AutoStapletextLab_Visible = settings_.AutoStapletext_Visible =
        settings_.Locks_Visible = -1;
}

ChartGrid ResultPresenter::EnergyChart() const {
    const ResultViewSettings v = View();
    return EnergyBarGrid(bars_, v, v.StaplesPropESort, *texts_);
}

// Shows the chart in another unit without touching the setting. The unit is put both in the copied
// view and in the argument, so the two agree.
ChartGrid ResultPresenter::EnergyChart(int unit) const {
    ResultViewSettings v = View();
    v.StaplesPropESort = unit;
    return EnergyBarGrid(bars_, v, unit, *texts_);
}

ChartGrid ResultPresenter::PowerChart(int unit) const {
    ResultViewSettings v = View();
    v.StaplesPropPSort = unit;
    return PowerBarGrid(bars_, v, unit, *texts_);
}

ChartGrid ResultPresenter::PowerChart() const {
    const ResultViewSettings v = View();
    return PowerBarGrid(bars_, v, v.StaplesPropPSort, *texts_);
}

std::vector<DurationPoint> ResultPresenter::HeatingDuration(int period) const {
    const KD7module& p = session_.project();
    return DurationCurve(*p.results.YearResultSet.TotalHeat(), p.run.Kv_ClassHours, period);
}

// Builds one group of figures per heat unit of the last run, each split on three uses, and hands
// them to the grid with the labels of those uses in the same order.
ChartGrid ResultPresenter::HeatProductionChart(int graphType, bool perM2) const {
    const KD7module& p = session_.project();
    const auto& set = p.run.SupplyRun.EnergySupply;  // the last run's energies
    const int kind = HeatProductionKind(graphType);
    std::vector<HeatUnitFigures> units;
    // Units are numbered from 1.
    for (int i = 1; i <= set.UnitNr; ++i) {
        const auto unit = set.Unit(i);
        // A unit the set passes over produced nothing and gets no bar.
        if (!unit || unit->Use != 1) continue;
        HeatUnitFigures f;
        f.name = unit->Name;
        // The fuel name stays empty while it equals the name a newly made fuel has, so a default
        // name is not shown as if it had been chosen.
        if (!unit->Fuel.Name.empty() && unit->Fuel.Name != PrimEnergyDataFuel().Name) f.fuelName = unit->Fuel.Name;
        // The cost remains unset for tax systems other than 1 and 2, and the choice of shares
        // below depends on that.
        if (unit->Price.TaxeSystem == 1) f.tariffCost = unit->Price.Taxa.TotalKostnad;
        else if (unit->Price.TaxeSystem == 2) f.tariffCost = unit->Price.Taxa_man.TotalKostnad;
        // A tariff's cost is shared by the fuel each use bought: the same shares
        // as the priced fuel, and still there when the unit has no fixed price.
        const int shareKind = kind == 4 && f.tariffCost ? 3 : kind;
        // Kind 0 asks for no energies, and the figures keep their initial values.
        if (kind != 0)
            for (int j = 1; j <= 3; ++j) f.energy[j] = set.Energy(0, j, shareKind, i);
        units.push_back(std::move(f));
    }
    const std::array<std::string, 3> labels = {texts_->Strings(4346), texts_->Strings(4347), texts_->Strings(4348)};
    return HeatProductionGrid(units, graphType, perM2, p.building.Bv_Totalyta, labels, *texts_,
                              settings_.StaplesPropCool != 0);
}

// False also when the results are not current, so it does not by itself mean a shortage.
bool ResultPresenter::HeatProductionSufficient() const {
    const KD7module& p = session_.project();
    if (!p.results.ResultsCurrent) return false;
    const double uncovered = p.run.SupplyRun.UncoveredDemand(0, 0);
    // The floor of 1 keeps the tolerance above zero when there is no heat demand. A need of 50000
    // tolerates an uncovered 5, which absorbs rounding in the run's sums.
    const double need = std::max(1.0, static_cast<double>(p.results.YearResultSet.TotalHeat()->Ene(0)));
    return uncovered <= 1e-4 * need;
}

std::string ResultPresenter::ProjectLine() const {
    const std::string& file = session_.files().Ps_AktuelProjectFile;
    return file.empty() ? texts_->Strings(2893) : std::filesystem::path(file).stem().string();
}

std::string ResultPresenter::ResetCaption() const {
    // The never-changed marker decides before the file does, so a saved project without changes
    // still gets the text and not its file name.
    if (session_.project().record.Pv_ChangeTime == 999999999999.0) return texts_->Strings(4357);
    const std::string& file = session_.files().Ps_AktuelProjectFile;
    return std::filesystem::path(file).stem().string();
}

// Tells how the project was started or when it was last changed. The start line holds only while
// the change time equals the one noted at the start; the first change switches to the time.
std::string ResultPresenter::ChangeLine() const {
    const double t = session_.project().record.Pv_ChangeTime;
    const FileState& f = session_.files();
    // Until the first change the line tells how the project was started.
    if (f.Pl_StartKind >= 0 && f.Pv_StartChangeTime == t) {
        switch (f.Pl_StartKind) {
            case 0: return f.Ps_StartName;
            case 1: return texts_->Strings(5259);
            case 2: return texts_->Strings(4352) + f.Ps_StartName;
            case 3: return texts_->Strings(5258);
            case 4: return texts_->Strings(4353) + f.Ps_StartName;
            case 5: return texts_->Strings(5260);
            // An unknown kind falls through to the change time below.
            default: break;
        }
    }
    return t == 999999999999.0 ? texts_->Strings(4357) : ChangeTimeText(t);
}

std::string ResultPresenter::SiteLine() const {
    return texts_->Strings(10053) + ShownSiteName(session_.project().climate.tables);
}

std::string ResultPresenter::NotCurrentLine() const {
    const ResultState& r = session_.project().results;
    // Empty also when the results are out of date but no reason was recorded, so an empty line
    // does not prove that they are current.
    if (r.ResultsCurrent || r.NotCurrentReason.empty()) return {};
    const kd7::Texts text = [this](int n) { return texts_->Strings(n); };
    return TextWith(text, 14688, "Resultaten är inte aktuella: %1", {r.NotCurrentReason});
}

std::string ResultPresenter::FigureText() const { return FigureCopyText(bars_, View(), *texts_); }

std::string ResultPresenter::ResultsText() const {
    // Qualified with the namespace because the member of the same name would otherwise hide the
    // function.
    return kd7::ResultsText(session_.project().results.YearResultSet, View(), *texts_, ProjectLine(), ChangeLine());
}

std::vector<SheetCell> ResultPresenter::WorkbookCells() const {
    WorkbookHeader h;
    h.projectFile = session_.files().Ps_AktuelProjectFile;
    h.changeTime = session_.project().record.Pv_ChangeTime;
    const ResultatClass& y = session_.project().results.YearResultSet;
    // The row names come from the current results although the figures come from the bars. The
    // object is dereferenced unchecked, so the loop must stay within the indexes GetObject knows.
    for (int k = 0; k <= 15; ++k) h.rowNames[k] = RowCaption(*GetObject(y, k));
    return ResultWorkbookCells(bars_, View(), *texts_, h);
}

// Tells whether the stored bars are worth a sheet of their own in the exported workbook.
bool ResultPresenter::HoldsStoredBars() const {
    // One bar shown is the current run itself, already the run's sheet.
    const int n = std::clamp<int>(View().StaplesPropNrOfCol, 0, StoredResultSets::kBars);
    if (n < 2) return false;
    for (int i = 1; i <= n; ++i)
        if (StapelValue(bars_, i) != 0) return true;
    return false;
}

std::string ResultPresenter::ProjectName() const {
    const std::string& file = session_.files().Ps_AktuelProjectFile;
    return file.empty() ? texts_->Strings(2893) : ProjectNameOfFile(file);
}

// Writes the run, with the stored bars as an extra sheet if there are any. Returns false without
// writing when the results are not current.
bool ResultPresenter::ExportWorkbook(const std::filesystem::path& file) const {
    const KD7module& p = session_.project();
    UserDialogs& ui = session_.services().ui;
    const kd7::Texts tx = [this](int n) { return texts_->Strings(n); };
    // Results of an earlier input would be figures of no building in the file.
    if (!p.results.ResultsCurrent) {
        ui.message(TextOrDefault(tx, 19455, "The results are not current: calculate the project before it is exported."),
                   TextOrDefault(tx, 18730, "Export the results"), MessageIcon::Warning);
        return false;
    }
    // kd7calc's workbook of the run, then the stored bar sets beside it.
    std::vector<ExportSheet> more;
    if (HoldsStoredBars()) {
        ExportSheet bars{TextOrDefault(tx, 19456, "Stored bars"), {}};
        for (const SheetCell& c : WorkbookCells())
            bars.cells.push_back({c.row, c.column, c.value, c.twoDecimals ? CellFormat::TwoDecimals : CellFormat::General});
        more.push_back(std::move(bars));
    }
    ExcelResults_Class x;
    // The last argument asks for the other language form whenever the program's language is not
    // shown as Swedish.
    const ExportSources src = ExportSourcesOf(p, session_.files().Ps_AktuelProjectFile, texts_.get(),
                                              !ShowsSwedish(settings_.Language()));
    return ExportRunToWorkbook(x, src, file, ui, false, more);
}

// Builds the summary from the project's parts first; the writer then takes that summary along with
// the project itself.
std::string ResultPresenter::SummaryFileText() const {
    const KD7module& p = session_.project();
    const kd7::Texts tx = [this](int n) { return texts_->Strings(n); };
    const CalculationSummary sum = SummarizeCalculation(
        {p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, ProjectName(), tx);
    // kd7calc's whole text, by kd7calc's writer.
    return RunWholeText(sum, p, tx);
}

// Empty both when the user backs out and when the export fails, so a caller cannot tell the two
// apart. Whether the results are current is tested only in ExportWorkbook, after the file has been
// chosen.
std::optional<std::filesystem::path> ResultPresenter::ChooseAndExportWorkbook() const {
    UserDialogs& ui = session_.services().ui;
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    const kd7::Texts tx = [this](int n) { return texts().Strings(n); };
    choice.title = TextOrDefault(tx, 18730, "Export the results");
    choice.filter = TextOrDefault(tx, 18731, "Excel workbooks (*.xlsx)|*.xlsx");
    const auto& folder = settings_.Adress().Project();
    // Without a project folder the choice's folder is left as it was made.
    if (folder) choice.folder = folder->Dir;
    choice.suggestedName = TextOrDefault(tx, 16835, "Results") + ".xlsx";
    auto chosen = ui.chooseFile(choice);
    if (!chosen || chosen->empty()) return std::nullopt;
    std::filesystem::path file = *chosen;
    // The ending is added, not exchanged: "report.v2" becomes "report.v2.xlsx". This comes before
    // the existence test, so the question concerns the file that will be written.
    if (file.extension() != ".xlsx") file += ".xlsx";
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as not existing instead of
    // throwing, and the export itself meets the problem. The user is asked only when the file is
    // there.
    if (std::filesystem::exists(file, ec) &&
        !ui.yes(ReplaceQuestion(tx, file), TextOrDefault(tx, 18730, "Export the results"),
                false))
        return std::nullopt;
    if (!ExportWorkbook(file)) return std::nullopt;
    return file;
}

std::optional<std::filesystem::path> ResultPresenter::SaveResultsTextFile() const {
    const auto& folder = settings_.Adress().Project();
    // The whole text is made before the save function is entered, so it is built even if the user
    // then cancels.
    return SaveResultsText(session_.services().ui, SummaryFileText(), folder ? folder->Dir : std::string(),
                           [this](int n) { return texts().Strings(n); },
                           [&folder](const std::filesystem::path& f) {
                               // Hands the chosen path to the project folder, if there is one. The
                               // folder is captured by reference to a local, so the callback must
                               // not be kept after this call.
                               if (folder) folder->SetDir(f.string());
                           });
}

}  // namespace kd7
