#include "analysis/gui/AnalysisCommands.h"
#include "analysis/StepCapture.h"
#include "output/report/ReportPageSources.h"

#include "base/Texts.h"
#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "print/gui/PdfPrint.h"
#include "ui/files/OptionForm.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "results/gui/ChangeResults.h"
#include "results/gui/CoRunPanel.h"
#include "results/gui/ResultWindow.h"
#include <QDialog>
#include <algorithm>
#include <cmath>
#include <QMainWindow>
#include <QTimer>

#include "analysis/gui/AnalysisResultWindow.h"
#include "analysis/gui/ComparisonWindow.h"
#include "analysis/gui/MeasureEditorWindow.h"
#include "analysis/gui/ProfitabilityWindow.h"
#include "analysis/gui/SetTotalMeasuresWindow.h"
#include "analysis/gui/TotalAnalysWindow.h"
#include "analysis/gui/TotalSimpleWindow.h"
#include "analysis/combined/gui/AutoCalcWindow.h"
#include "analysis/combined/gui/BatchWindow.h"
#include "analysis/combined/CombinedPageHead.h"
#include "analysis/combined/CombinedReportText.h"
#include "analysis/combined/gui/ResultCoOpWindow.h"
#include "analysis/series/gui/SeriesWindow.h"
#include "analysis/series/gui/ScenarioWindow.h"
#include "analysis/series/gui/StudyWindows.h"
#include "analysis/gui/EconomyWindow.h"
#include "analysis/EconomiClass.h"
#include "base/FormatPattern.h"
#include "simulation/regulation/RegulationCheckCalc.h"
#include "analysis/gui/PriceDialogs.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "print/EnergyDistributionPage.h"
#include "print/ResultPages.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/CollectorPage.h"
#include "printouts/PlantStatusPage.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "settings/PrinterProp.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "session/ParallelRuns.h"
#include "session/HeadlessSession.h"
#include "model/envelope/sketch/NewSet.h"
#include <QAction>
#include <QPushButton>
#include <QHBoxLayout>
#include <QApplication>
#include <QColorDialog>
#include <QStandardPaths>
#include <QCoreApplication>
#include <QEventLoop>
#include <QCloseEvent>
#include <QClipboard>
#include <QMimeData>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLineEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <memory>

namespace kd7 {

namespace {

// The options of an analysis window's worker sessions: they take the open
// session's texts and language, so no worker reads the language file, and
// are kept between analyses.
HeadlessOptions WindowJobOptions(ProjectSession& session) { return WorkerOptionsOf(session); }

class AnalysisCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    static std::span<const CommandRow<AnalysisCommands>> rows();

private:
    void openCosts();
    void openProfitability();
    ProfitabilityServices profitabilityServices(char decimalSign);
    // The electricity tariff (`energitaxa`), from the settings window.
    void openElTariff();
    // The page form of the economy printouts.
    void economyPageForm(Printing& engine, const std::string& title);
    void openEconomyWindow();
    void openSimpleAnalysis();
    void openSetTotalMeasures();
    // The measures analysis main window; 1 while the building in memory
    // belongs to an analysis, 0 once a building is loaded back.
    void openTotalAnalys();
    void openComparisonWindow();
    void openSeriesWindow();
    void openBuildingStudy();
    void openUnitStudy();
    void openScenario();
    void openCombinedRun(const char* command = nullptr);
    void openCombinedRunWindow() { openCombinedRun(); }
    void loadCombinedRun() { openCombinedRun("MNU_Load"); }
    void saveCombinedRun() { openCombinedRun("MNU_Save"); }
    void openNewerCombinedRun();
    void runCombined();
    // The results window over a combined run's outcome, which becomes the
    // program's result while the window is open.
    void showCombined(std::shared_ptr<const CombinedOutcome> kept);
    // The sketch editor's road to the results of the last combined run.
    void showLastCombined();
    void enterCoRunView();
    void openCalculationStation();
    // The program's simple measures analysis; its window works on a copy and
    // hands it back when the user keeps the edited places.
    TotalAnalyse_Simple_Class simpleAnalysis_;
    // The scenario's variation table, kept while the program runs.
    ScenarioMemory scenario_;
    // The combined run's zone table: kept for the program's run, filed only
    // as a batch description.
    BatchTable batchTable_ = DefaultBatchTable();
    // The last combined run's outcome and its zone table, for the program's run.
    std::shared_ptr<const CombinedOutcome> lastCombined_;
    BatchTable lastCombinedTable_ = DefaultBatchTable();
    bool comparisonNamed_ = false;
};

void AnalysisCommands::Register(CommandTable& c) { addRows(c, "analysis", rows()); }

std::span<const CommandRow<AnalysisCommands>> AnalysisCommands::rows() {
    using R = AnalysisCommands;
    using N = CommandNeeds;
    static constexpr CommandRow<R> kRows[] = {
        {"MNUCosts", &R::openCosts, N::Settings | N::ModalParent},
        {"MNUEkonomiF", &R::openEconomyWindow, N::Project | N::Settings | N::Result | N::ModalParent},
        {"MNUMMcalc", &R::openComparisonWindow, N::Project | N::Settings | N::Result | N::ModalParent},
        {"MNUTotalSimple", &R::openSimpleAnalysis, N::Project | N::Settings | N::Result},
        {"MNU_Multiruns", &R::openSeriesWindow, N::Project | N::Settings},
        {"MNUBatch", &R::openCombinedRunWindow, N::Project | N::Settings},
        {"MNUBatchLoad", &R::loadCombinedRun, N::Project | N::Settings},
        {"MNUBatchSave", &R::saveCombinedRun, N::Project | N::Settings},
        {"MNUBatch_New", &R::openNewerCombinedRun, N::Project | N::Settings},
        {"MNU_ParamBuilding", &R::openBuildingStudy, N::Project | N::Settings},
        {"MNU_ParamUnits", &R::openUnitStudy, N::Project | N::Settings},
        {"Mnu_Set_totalmeasures", &R::openSetTotalMeasures, N::Project | N::Settings | N::ModalParent},
        {"MNU_Total", &R::openTotalAnalys, N::Project | N::Settings},
        // From the developer launcher.
        {"AutoCalc", &R::openCalculationStation, N::Project | N::Settings | N::Road},
        {"Scenario", &R::openScenario, N::Project | N::Settings | N::Road},
        {"ProfitabilityWindow", &R::openProfitability, N::Project | N::Settings | N::Road},
        // From the options window's "Energi och Effekt priser".
        {"energitaxa", &R::openElTariff, N::Project | N::Settings | N::Road},
        // From the sketch editor's "showresult".
        {"ResultCoOp", &R::showLastCombined, N::Project | N::Settings | N::Road},
    };
    return kRows;
}

void AnalysisCommands::openCosts() {
    showProgramWindow("CostsKonstants", [this]() -> QDialog* {
        auto* w = new CostsKonstants(*s_.settings, window(), [this](int n) { return text(n); });
        QObject::connect(w, &QDialog::accepted, window(), [this] { ui_.InputChanged = 1; });
        return w;
    }, true);
}

// The profitability calculator over the project's measures analysis;
// it reads the analysis and changes nothing.
void AnalysisCommands::openProfitability() {
    showProgramWindow("Lönsamhetskalkyl", [this]() -> QDialog* {
        const char sign = s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
        return new ProfitabilityWindow(s_.session->project().MeasuresAnalysis, profitabilityServices(sign),
                                       window());
    }, false);
}

// The profitability calculator's services over the open project's building.
ProfitabilityServices AnalysisCommands::profitabilityServices(char decimalSign) {
    const KD7module& p = s_.session->project();
    ProfitabilityServices svc;
    svc.ui = &s_.session->services().ui;
    svc.texts = [this](int n) { return text(n); };
    // The solar measures sized by the project's last results, as the analysis sizes them.
    svc.building = MeasureBuildingOfCalculated(p);
    svc.area = p.building.Bv_Totalyta;
    svc.decimalSign = decimalSign;
    svc.settings = s_.settings;
    svc.pageSources = [this] { return resultPageSources(); };
    return svc;
}

void AnalysisCommands::economyPageForm(Printing& engine, const std::string& title) {
    const PageFormSources src = resultPageSources();
    Blankett(engine, title, 1, std::string(), 0, src);
}

void AnalysisCommands::openEconomyWindow() {
    // Prices from the last calculation: calculate first when it is not current.
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Ekonomi");
    showProgramWindow("Ekonomi", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        // One price per carrier: the window shows and prices with the heat
        // supply's own heat price where it gives one (CarrierPricesOf).
        const CarrierPrices prices = CarrierPricesOf(p);
        const float ownHeatPrice = EconomySettingsOf(p.economy).PriceHeat;
        EconomyForm form(PricedEconomySettingsOf(p), EconomyEnergiesOf(p.results.YearResultSet), resultArea(),
                         p.ventilation.Bv_CoolFactor(u) == 1, sign);
        const std::string currency = s_.settings->EnergyCostSort.empty() ? "kr" : s_.settings->EnergyCostSort;
        auto* w = new Ekonomi(std::move(form), *s_.settings, s_.session->services().ui, currency, text(711), window());
        w->pageForm = [this](Printing& e, const std::string& title) { economyPageForm(e, title); };
        QObject::connect(w, &QDialog::accepted, window(), [this, w, prices, ownHeatPrice, currency, sign] {
            EconomySettings stored = w->storedSettings();
            if (prices.heatFromSupply) {
                // The heat supply's price is not the economy's to store: an
                // untouched box keeps the economy's own heat price; a typed
                // one becomes it, and the user is told which price the heat
                // keeps, so that no typed figure is dropped without a word.
                if (std::fabs(stored.PriceHeat - prices.heat) <= 1e-6f * std::max(1.0f, std::fabs(prices.heat))) {
                    stored.PriceHeat = ownHeatPrice;
                } else {
                    const Texts texts = [this](int n) { return text(n); };
                    s_.session->services().ui.message(
                        TextWith(texts, 20100,
                                 "The heat is priced with the heat supply's own price, %1 %2/kWh, which the "
                                 "heat-supply window sets. The heat price typed here is kept as the economy's "
                                 "own and is used when the heat supply gives no price.",
                                 {FormatPattern(prices.heat, "0.00", sign), currency}),
                        TextOrDefault(texts, 6161, "Economy"), MessageIcon::Information);
                }
            }
            ApplyEconomySettings(stored, s_.session->project().economy);
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            calculateBusy("Ekonomi");
            afterProjectChange();
        });
        return w;
    }, true);
}

void AnalysisCommands::openSimpleAnalysis() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Totalanalys");
    showProgramWindow("Total_Simple_Form", [this]() -> QDialog* {
        auto interest = [this] { return EconomySettingsOf(s_.session->project().economy).InterestRate; };
        auto* w = new Total_Simple_Form(simpleAnalysis_, *s_.session, s_.session->services().ui,
                                        s_.dataFolder / "TOTAL", interest, window());
        QObject::connect(w, &Total_Simple_Form::kept, window(),
                [this](const TotalAnalyse_Simple_Class& a) { simpleAnalysis_ = a; });
        w->useTexts([this](int n) { return text(n); });
        QObject::connect(w, &Total_Simple_Form::variantChosen, window(), [this] {
            ui_.InputChanged = 1;
            afterProjectChange(true);
        });
        return w;
    }, false);
}

// "Lägg till åtgärder ur en totalmall": the window applies the ticked
// measures and calculates; the main window then shows the new project.
// Modal: the measures go into the project the window opened over.
void AnalysisCommands::openSetTotalMeasures() {
    showProgramWindow("Set_totalmeasures", [this]() -> QDialog* {
        auto* w = new Set_totalmeasures(*s_.session, [this](int n) { return text(n); }, window());
        QObject::connect(w, &QDialog::accepted, window(), [this, w] {
            if (w->outcome().changed) ui_.InputChanged = 1;
            afterProjectChange(true);
        });
        return w;
    }, true);
}

// "Totalanalys": the measures analysis over a copy of the project's
// analysis; the main window is hidden while it is open. OK stores the
// analysis (and, after a run, the building chosen in the reset window).
void AnalysisCommands::openTotalAnalys() {
    if (!s_.session) return;
    showProgramWindow("TotalAnalys", [this]() -> QDialog* {
        TotalAnalysServices t;
        t.session = s_.session;
        t.sessions = HeadlessJobSessions(WindowJobOptions(*s_.session));
        t.text = [this](int n) { return text(n); };
        const std::string& sign = s_.settings->DecimalSign;
        t.decimalSign = sign.empty() ? ',' : sign.front();
        t.tariffFavourites = s_.dataFolder;
        t.ProjectAnalysisState = &host_.analysisState();
        t.showMain = [this](bool shown) { window()->setVisible(shown); };
        t.projectChanged = [this] {
            ui_.InputChanged = 1;
            afterProjectChange(true);
        };
        const char sep = t.decimalSign;
        // The measure editor over the window's working copy; its OK stores there.
        t.editMeasure = [this, sep](QWidget* parent, TotalAnalysClass& working, int measure) {
            const KD7module& p = s_.session->project();
            MeasureEditorServices m;
            m.building = &p.building;
            const MeasureBuilding sized = MeasureBuildingOfCalculated(p);
            m.elTotal = sized.ElTotal;
            m.hotWater = sized.HotWater;
            m.roomTypes = p.loads.Ll_Max_rumstyper;
            // A composed building (method 1) offers its zones.
            m.batchLoaded = working.CombinedBuilding;
            m.batchTable = &batchTable_;
            m.decimalSign = sep;
            for (int i = 0; i <= 100; ++i) m.roomNames.push_back(p.loads.Ps_Typename(i));
            m.ventilation = &p.ventilation;
            m.projectFolder = s_.session->files().Ps_ProjectPath;
            m.dialogs = &s_.session->services().ui;
            m.texts = [this](int n) { return text(n); };
            return OpenMeasureEditor(parent, working, measure, m);
        };
        // The result window and its exports read the run stored in the working copy.
        t.showResults = [this](QWidget* parent, TotalAnalysClass& working) {
            AnalysisResultServices r;
            r.settings = s_.settings;
            r.ui = &s_.session->services().ui;
            r.openDocument = [this](const std::filesystem::path& f) {
                return s_.openWithDesktop && s_.openWithDesktop(f.string());
            };
            r.dataFolder = s_.dataFolder;
            r.texts = [this](int n) { return text(n); };
            OpenAnalysisResults(parent, working, r);
        };
        // The analysis's report, sheet copies, export preview, workbook and
        // the outside tool's file.
        t.output = [this, sep](QWidget* parent, TotalAnalysClass& working, AnalysisOutput what) {
            AnalysisResultServices r;
            r.settings = s_.settings;
            r.ui = &s_.session->services().ui;
            r.openDocument = [this](const std::filesystem::path& f) {
                return s_.openWithDesktop && s_.openWithDesktop(f.string());
            };
            r.dataFolder = s_.dataFolder;
            r.texts = [this](int n) { return text(n); };
            switch (what) {
            case AnalysisOutput::CopyTotal: CopyResultSheet(working, ResultSheet::Savings, r.texts); break;
            case AnalysisOutput::CopyEnergy: CopyResultSheet(working, ResultSheet::Energy, r.texts); break;
            case AnalysisOutput::CopyCosts: CopyResultSheet(working, ResultSheet::Cost, r.texts); break;
            case AnalysisOutput::Workbook: ExportAnalysisWorkbook(working, r); break;
            case AnalysisOutput::Belok:
                if (const auto f = ExportBelokFile(working, r))
                    r.ui->message(f->string(), TextOrDefault(r.texts, 19102, "Skapa indatafil till BELOK program"));
                break;
            case AnalysisOutput::Preview: {
                QWidget* panel = CreateExportPreview(parent, working, r);
                panel->show();
                panel->raise();
                break;
            }
            case AnalysisOutput::PrintReport: {
                const MeasureBuilding building = MeasureBuildingOfCalculated(s_.session->project());
                const PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
                ChoosePdfAndPrint(*s_.settings, *r.ui, TextOrDefault(r.texts, 16865, "Totalkoncept") + ".pdf",
                                  TextOrDefault(r.texts, 11509, "Totalkoncept"),
                                  [&](Printing& engine) {
                    PrintAnalysisReport(engine, working, building, [&](Printing& e, const std::string& title) {
                        Blankett(e, title, 2, std::nullopt, 0, src);
                    }, r.texts, sep);
                });
                break;
            }
            }
        };
        // The profitability calculator over the package of the window's last run.
        t.openProfitability = [this, sep](QWidget* parent, const TotalAnalysClass& working) {
            ProfitabilityServices svc = profitabilityServices(sep);
            if (const auto* w = qobject_cast<const TotalAnalys*>(parent)) svc.run = w->lastRun();
            if (svc.run && !svc.run->steps.empty() && svc.area > 0) {
                // Use before the measures: the reference step's heat and electricity per m².
                svc.heatBefore = svc.run->steps.front().EnergiResult[2] / svc.area;
                svc.elBefore = svc.run->steps.front().EnergiResult[1] / svc.area;
            }
            OpenProfitabilityCalculator(parent, working, svc);
        };
        return new TotalAnalys(std::move(t), window());
    }, false);
}

void AnalysisCommands::openComparisonWindow() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Ekonomi");
    if (!comparisonNamed_) {
        // The alternatives' first name is a language text.
        host_.comparison() = MultiCalkyl(text(3663));
        comparisonNamed_ = true;
    }
    showProgramWindow("MultiCalcyl", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        ProgramSettings& ps = *s_.settings;
        TakeOverSource src = TakeOverSourceOf(p);
        const char sign = ps.DecimalSign.empty() ? '.' : ps.DecimalSign[0];
        ComparisonForm form(host_.comparison(), {ps.EnergyCostHeat, ps.EnergyCostElectr, ps.EnergyCostCool, ps.CostSame},
                            [this](int n) { return text(n); }, sign);
        const std::string currency = ps.EnergyCostSort.empty() ? "kr" : ps.EnergyCostSort;
        auto* w = new MultiCalcyl(std::move(form), std::move(src), ps, s_.session->services().ui, currency, text(711),
                                  [this](int n) { return text(n); }, window());
        w->pageForm = [this](Printing& e, const std::string& title) { economyPageForm(e, title); };
        QObject::connect(w, &MultiCalcyl::centralPricesChanged, window(), [this] { ui_.InputChanged = 1; });
        QObject::connect(w, &QDialog::accepted, window(), [this, w] {
            // The central heat price and CostSame the take-over changed go
            // with the rest, on OK only.
            host_.comparison().SetEqual(w->form().calk);
            host_.comparison().Calc();
            s_.settings->EnergyCostHeat = w->form().central.EnergyCostHeat;
            s_.settings->CostSame = w->form().central.CostSame;
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            calculateBusy("Ekonomi");
            afterProjectChange();
        });
        return w;
    }, true);
}

// The series from a workbook: variants calculated on copies, so the open
// project and its results stay as they are; nothing to recalculate after it.
void AnalysisCommands::openSeriesWindow() {
    showProgramWindow("Multiruns", [this]() -> QDialog* {
        return new Multiruns(*s_.session, s_.texts, HeadlessJobSessions(WindowJobOptions(*s_.session)), s_.dataFolder / "series.xlsx", window());
    }, false);
}

// The parametric studies run on copies: the open project and its results
// stay as they are, and closing the window has nothing to put back.
void AnalysisCommands::openBuildingStudy() {
    showProgramWindow("ParametricstudiesGenerell", [this]() -> QDialog* {
        return new ParametricstudiesGenerell(*s_.session, HeadlessJobSessions(WindowJobOptions(*s_.session)), window());
    }, false);
}

void AnalysisCommands::openUnitStudy() {
    showProgramWindow("ParametricstudiesPrimHeat", [this]() -> QDialog* {
        return new ParametricstudiesPrimHeat(*s_.session, HeadlessJobSessions(WindowJobOptions(*s_.session)),
                                             [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); },
                                             window());
    }, false);
}

// The scenario's calculations are copies; its files go to the per-user folder.
void AnalysisCommands::openScenario() {
    showProgramWindow("Scenario", [this]() -> QDialog* {
        auto* w = new Scenario(*s_.session, HeadlessJobSessions(WindowJobOptions(*s_.session)), scenario_, s_.dataFolder, window());
        // "Command1": the energy-supply window over a scenario set; its OK
        // hands the set to the scenario, the project's own set stays.
        w->supplyWindow = [this](const Primärenergi& start, std::function<void(const Primärenergi&)> store,
                                 QWidget* parent) -> QDialog* {
            const SessionServices& svc = s_.session->services();
            HeatSupplyEditor::Services e{svc.ui, [this](int n) { return text(n); }, svc.heatPlants, host_.debugFlag() != 0,
                                         s_.settings->DecimalSign.empty() ? "," : s_.settings->DecimalSign};
            auto commit = [store, start](HeatSupplyEditor& editor) {
                Primärenergi set = start;
                if (!editor.Commit(set)) return false;
                store(set);
                return true;
            };
            auto* d = new EnergiTillforsel_2(std::move(e), start, commit, parent);
            d->setObjectName("EnergiTillforsel_2");
            d->scheduleFolders = &s_.settings->Adress();
            return d;
        };
        return w;
    }, false);
}

// The combined run: the zone table edited on a copy; OK calculates every
// zone pair's file in a session of its own and the combined result becomes
// the program's year result, shown in its results window. Closing that
// window opens the first zone pair's file (asking first about unsaved
// changes, as every open does).
void AnalysisCommands::openCombinedRun(const char* command) {
    showProgramWindow("Batch", [this]() -> QDialog* {
        HeadlessOptions o = WindowJobOptions(*s_.session);
        o.quiet = true;
        auto* w = new Batch(batchTable_, HeadlessJobSessions(o), s_.session->services().ui,
                            [this](int n) { return text(n); }, window());
        QObject::connect(w, &Batch::runRequested, window(), [this](const BatchTable& t) {
            batchTable_ = t;
            QTimer::singleShot(0, window(), [this] { runCombined(); });
        });
        return w;
    }, false);
    if (command)
        if (auto* b = host_.windowPlace("Batch") ? host_.windowPlace("Batch")->findChild<QPushButton*>(command) : nullptr) b->click();
}

// The newer combined run: each file is calculated when it is chosen; RUN
// shows the combination in the result-naming window without replacing the
// program's year result.
void AnalysisCommands::openNewerCombinedRun() {
    showProgramWindow("Batch_New", [this]() -> QDialog* {
        HeadlessOptions o = WindowJobOptions(*s_.session);
        o.quiet = true;
        auto* w = new Batch(batchTable_, HeadlessJobSessions(o), s_.session->services().ui,
                            [this](int n) { return text(n); }, window(), true);
        // A pair's kept result and RUN's combination open in the result-naming
        // window over the set itself; it belongs to the combined run, not to
        // the open project, so there is no "save as" of the project there.
        w->resultWindow = [this](ResultatClass& set, float& area, QWidget* parent) -> QDialog* {
            ChangeResultsServices r;
            r.ui = &s_.session->services().ui;
            r.text = [this](int n) { return text(n); };
            const std::string& sign = s_.session->services().settings.DecimalSign;
            r.decimalSign = sign.empty() ? '.' : sign[0];
            auto* d = new ChangeResults(set, area, std::move(r), parent);
            if (auto* b = d->findChild<QPushButton*>("SaveAs")) b->hide();
            return d;
        };
        return w;
    }, false);
}

void AnalysisCommands::runCombined() {
    HeadlessOptions o = WindowJobOptions(*s_.session);
    o.quiet = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CombinedRunOptions ro;
    ro.logFolder = s_.dataFolder;
    const CombinedOutcome r = RunCombinedFiles(batchTable_, HeadlessJobSessions(o), [this](int n) { return text(n); }, ro);
    QApplication::restoreOverrideCursor();
    UserDialogs& ui = s_.session->services().ui;
    const Texts texts = [this](int n) { return text(n); };
    const std::string title = TextOrDefault(texts, 10321, "Samkörning av filer");
    if (!r.ok) {
        ui.message(r.message, title, MessageIcon::Warning);
        return;
    }
    if (r.climateDiffers) ui.message(TextOrDefault(texts, 19106, "Inte samma klimatfil!"), title);
    lastCombined_ = std::make_shared<const CombinedOutcome>(r);
    lastCombinedTable_ = batchTable_;
    showCombined(lastCombined_);
}

void AnalysisCommands::showLastCombined() {
    if (!lastCombined_) {
        const Texts texts = [this](int n) { return text(n); };
        s_.session->services().ui.message(
            TextOrDefault(texts, 15738, "Ingen samkörning av filer har gjorts sedan programmet startades."),
            TextOrDefault(texts, 10321, "Samkörning av filer"), MessageIcon::Information);
        return;
    }
    showCombined(lastCombined_);
}

void AnalysisCommands::showCombined(std::shared_ptr<const CombinedOutcome> kept) {
    const CombinedOutcome& r = *kept;
    const BatchTable& table = lastCombinedTable_;
    // The combination as the program's result: the year result, the run's
    // energy-supply set, which the heat-production and economy windows read
    // (units of the first pair's file), and the combined check of the zones
    // for the compliance report. Put again after anything recalculates the
    // open project while the results window shows the combination.
    auto apply = [this, kept] {
        KD7module& p = s_.session->project();
        p.results.YearResultSet = kept->result;
        if (kept->supply) p.run.SupplyRun.EnergySupply = *kept->supply;
        if (kept->regulation) kept->regulation->zone(0, 0).PutInto(p.run.RegulationCheckRun);
        host_.combinedResult().area = kept->totalArea;
    };
    host_.combinedResult().head = [this, kept, table](PageFormSources src) {
        return CombinedPageSources(std::move(src), table, *kept, [this](int n) { return text(n); });
    };
    host_.combinedResult().report = [this, kept, table](BBRText13Sheet& sheet, bool primary) {
        const float fgeo = s_.session->project().run.RegulationCheckRun.Primärenergifaktor_Ort;
        DescribeCombination(sheet, primary, fgeo, table, *kept, [this](int n) { return text(n); }, decimalChar());
    };
    apply();
    showProgramWindow("ResultCoOp", [this, &r, &table, apply]() -> QDialog* {
        ResultCoOpSettings rs{&s_.settings->ResDecimals, &s_.settings->ResPer_m2Co, &s_.settings->ResPrefixCo};
        rs.printSettings = s_.settings;
        rs.pageSources = [this] { return resultPageSources(); };
        rs.table = table;
        for (int a = 0; a <= 10; ++a) rs.zoneAreas[static_cast<std::size_t>(a)] = r.BatchZoneArea(a);
        if (r.regulation) rs.regulation = r.regulation->zone(0, 0);
        rs.airFlows = r.airFlows;
        rs.command = [this, apply](const std::string& name) {
            // The windows over the combination take the area the results
            // window shows (its area box may have changed it); a window
            // still open over the open project's figures is made anew.
            if (auto* results = qobject_cast<ResultCoOp*>(programWindow("ResultCoOp")); results && host_.combinedResult().area)
                host_.combinedResult().area = results->view().area;
            std::vector<std::string> stale;
            if (name == "MNUResultCoEnergy") stale = {"ResultCoEnergy"};
            else if (name == "MNUEkonomiF") stale = {"Ekonomi"};
            else if (name == "MNUSpecEnergy") stale = {"BBRText13", "BBRText29"};
            for (const std::string& n : stale)
                if (QDialog* old = programWindow(n)) old->close();
            if (name == "MNUEnd") QTimer::singleShot(0, window(), [this] { window()->close(); });
            else if (name == "MNUOptions") {
                // The settings' OK recalculates the open project; the
                // combination stays the program's result while its window is open.
                run("MNUFile_tools");
                QDialog* results = host_.windowPlace("ResultCoOp").data();
                if (auto* o = qobject_cast<OptionForm*>(host_.windowPlace("OptionForm").data()); o && results)
                    QObject::connect(o, &OptionForm::stored, results, [this, apply] {
                        apply();
                        showResults(false);
                    });
            } else run(name == "MNUAbout" ? std::string("MNUHelp_aboat") : name);
        };
        ResultatClass shown = r.result;
        if (s_.texts) shown.Rename(*s_.texts);
        auto* w = new ResultCoOp(std::move(shown), r.totalArea, s_.session->files().Ps_AktuelProjectFile,
                                 s_.session->project().record.Pv_ChangeTime, r.climateNames, rs,
                                 s_.session->services().ui, [this](int n) { return text(n); }, window());
        QObject::connect(w, &ResultCoOp::finishedRun, window(), [this](bool again) {
            host_.combinedResult().area.reset();
            QTimer::singleShot(0, window(), [this, again] {
                const std::string first = lastCombinedTable_.Bv_BatchFiler(1, 1).Filname;
                if (!first.empty() && s_.session->OpenFile(first)) afterProjectChange();
                if (again) openCombinedRun();
            });
        });
        return w;
    }, false);
    enterCoRunView();
}

// The result window's co-run panel while the combination's window is open:
// its buttons act through that window, and its return closes it, which opens
// the first zone pair's file. Closed in any way, the co-run view ends.
void AnalysisCommands::enterCoRunView() {
    auto* results = qobject_cast<ResultCoOp*>(programWindow("ResultCoOp"));
    if (!results) return;
    // The result window shows the combination, which is the program's result now.
    showResults(false);
    ResultWindow* rw = resultWindow();
    if (!rw) return;
    CoRunPanel& panel = rw->coRunPanel();
    panel.enter(CoRunFileList(lastCombinedTable_), CoRunReturnFile(lastCombinedTable_),
                [this](const std::string& name) { return host_.item(name); }, s_.settings->Batch_minne != 0);
    QObject::connect(&panel, &CoRunPanel::action, results, [results](int i) {
        using A = CoRunPanel::Action;
        switch (i) {
        case A::PrintPerM2: results->print(false); break;
        case A::PrintWhole: results->print(true); break;
        case A::PrintFiles: results->printFiles(); break;
        // A new run ends this one first, so that its window shows the new combination.
        case A::NewRun: results->newRunButton()->click(); break;
        case A::Settings: results->commandButton("MNUOptions")->click(); break;
        case A::About: results->commandButton("MNUAbout")->click(); break;
        case A::End: results->commandButton("MNUEnd")->click(); break;
        default: break;
        }
    });
    QObject::connect(&panel, &CoRunPanel::returnRequested, results, &QDialog::reject);
    QObject::connect(results, &ResultCoOp::finishedRun, &panel, [&panel] { panel.leave(); });
}

// The calculation station: files dropped into its folder are calculated in
// quiet sessions of their own, so the open project stays as it is. The menus
// are off while the station's window is open and come back when it closes;
// its Exit is the program's ordinary exit.
void AnalysisCommands::openCalculationStation() {
    showProgramWindow("AutoCalc", [this]() -> QDialog* {
        HeadlessOptions o = WindowJobOptions(*s_.session);
        o.quiet = true;
        StationOptions so;
        // The user number of the log lines: a per-user setting.
        const std::string user =
            s_.settings->Reg().GetRegString(Register::HKEY_CURRENT_USER, Register::ProgramKey, "AutoCalcUser");
        if (!user.empty()) so.userNumber = user;
        so.text = [this](int n) { return text(n); };
        auto* w = new AutoCalc(so, HeadlessJobSessions(o), [this] { QTimer::singleShot(0, window(), [this] { window()->close(); }); },
                               window());
        w->setTexts([this](int n) { return text(n); });
        w->setWindowState(Qt::WindowMaximized);
        // The window may outlive these commands when the program closes with
        // it open: its handler holds only the menu bar.
        QMenuBar* bar = qobject_cast<QMainWindow*>(window())->menuBar();
        bar->setEnabled(false);
        QObject::connect(w, &QObject::destroyed, bar, [bar] { bar->setEnabled(true); });
        return w;
    }, false);
}

void AnalysisCommands::openElTariff() {
    if (!s_.session) return;
    showProgramWindow("energitaxa", [this]() -> QDialog* {
        auto* w = new energitaxa(s_.session->project().economy, decimalChar(), window(), [this](int n) { return text(n); });
        w->setObjectName("energitaxa");
        // The tariff is not kept in the project file: the results change, the file does not.
        QObject::connect(w, &QDialog::accepted, window(), [this] {
            ui_.InputChanged = 1;
            calculateBusy("energitaxa", 1);
            afterProjectChange(true);
        });
        return w;
    }, false);
}

}  // namespace

void RegisterAnalysisCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<AnalysisCommands>(host);
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> AnalysisCommandRows() {
    return ListRows<AnalysisCommands>("analysis", AnalysisCommands::rows());
}

}  // namespace kd7
