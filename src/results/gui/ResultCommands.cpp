#include "results/gui/ResultCommands.h"
#include "output/report/ReportPageSources.h"
#include "model/ventilation/gui/HvacWindowCaptions.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "print/gui/PdfPrint.h"
#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include "model/project/EconomyInput.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "print/EnergyDistributionPage.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/CollectorPage.h"
#include "printouts/PlantStatusPage.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "settings/PrinterProp.h"
#include "output/ResultFigures.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "results/gui/balance/HeatBalanceTempWindow.h"
#include "results/gui/balance/DurationOfPowerWindow.h"
#include "results/gui/plant/HeatProductionWindow.h"
#include "base/FormatPattern.h"
#include "results/gui/balance/EnergyDistributionWindow.h"
#include "results/gui/balance/HeatBalanceWindow.h"
#include "results/gui/Benamningar.h"
#include "results/gui/ChangeResults.h"
#include "results/gui/balance/DefinitionDialog.h"
#include "results/gui/balance/ExtremShow.h"
#include "results/gui/plant/PlantStatusWindow.h"
#include "results/gui/balance/ShowEnergy.h"
#include "results/gui/balance/ShowHotwaterenergy.h"
#include "results/gui/balance/IndoorTempAverageShow.h"
#include "results/gui/plant/ShowPattern.h"
#include "results/gui/plant/ShowDatac.h"
#include "results/gui/balance/MonthData.h"
#include "results/gui/balance/ResSiff.h"
#include "results/gui/ResultWindow.h"
#include "platform/Folders.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/language/LanguageTable.h"
#include "ui/program/Infobox.h"
#include "settings/ProgramSettings.h"
#include "session/ParallelRuns.h"
#include "results/gui/balance/Power_show.h"
#include "results/gui/charts/CopyGraphForm.h"
#include "simulation/accumulation/HeatPumpBuildingDemandOfRun.h"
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

class ResultCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    // The windows these commands open speak the program's language.
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
        CommandContext::showProgramWindow(name, InLanguage(make, s_.texts), modal);
    }
    void Register(CommandTable& c);
    static std::span<const CommandRow<ResultCommands>> rows();

private:
    void showEnergyBars();
    void showPowerBars();
    void showPlant();
    void exportResultText();
    void toggleQuickChoice();
    void layOutResultWindow();
    void checkProjectFileOpens();
    void openYearBalance();
    void openMonthBalance();
    void openTemperatureBalance();
    void openDayBalance();
    void openBarOptions();
    void openEnergyDistribution();
    void openDurationOfPower();
    void openHeatProduction();
    void openMonthTable();
    void openPlantStatus();
    void openPartialAreaDiagram();
    void openIndoorTempAverages();
    void openDailyCourse();
    void openExtremeValues();
    void openResultNames();
    void openChangeResults();
    void openDefinition(DefinitionWindow kind);
    void openEnergyDefinition() { openDefinition(DefinitionWindow::Energy); }
    void openHeatDefinition() { openDefinition(DefinitionWindow::Heat); }
    void openElectricalDefinition() { openDefinition(DefinitionWindow::Electrical); }
    void toggleResultFigures();
    void openCopyGraph();
    void openHeaterPowers();
    void openAirPath();
    void openHotWaterGrid();
    // Shows the result window in one of its views.
    void resultView(void (ResultWindow::*view)()) {
        if (!s_.session) return;
        showResults(false);
        (resultWindow()->*view)();
    }
    // The heat-balance windows: 0 the year, 1 the months.
    void openHeatBalance(int view, bool modal);
    // The balance-by-temperature view's settings, kept while the program runs.
    BalanceViewSettings balanceView_;
    // The heat-production window's choices and colours, kept for the program run.
    std::shared_ptr<HeatSplitSettings> heatSplit_ = std::make_shared<HeatSplitSettings>();
    // The month table's last choices, which outlive the window for the printout.
    std::shared_ptr<MonthTableChoices> monthChoices_ = std::make_shared<MonthTableChoices>();
    // The daily course's stored reference, kept as long as the main window.
    std::shared_ptr<IndoorCourseTable> indoorCourse_ = std::make_shared<IndoorCourseTable>();
};

void ResultCommands::Register(CommandTable& c) { addRows(c, "results", rows()); }

std::span<const CommandRow<ResultCommands>> ResultCommands::rows() {
    using R = ResultCommands;
    using N = CommandNeeds;
    constexpr N P = N::Project;
    constexpr N PS = N::Project | N::Settings;
    constexpr N PR = N::Project | N::Result;
    static constexpr CommandRow<R> kRows[] = {
        {"MNUDispEnergy", &R::showEnergyBars},
        {"MNUDispPower", &R::showPowerBars},
        {"MNUDispPrimHeat", &R::showPlant},
        {"MNUFileExportResultat", &R::exportResultText},
        {"MNUDispFast", &R::toggleQuickChoice},
        {"MNURes_res", &R::layOutResultWindow},
        {"MNURes_lava", &R::checkProjectFileOpens},
        {"MNUEnergyBalance", &R::openYearBalance, P},
        {"MNUEnergyBalanceMonth", &R::openMonthBalance, P},
        {"MNUEnergyBalanceTemp", &R::openTemperatureBalance, P},
        {"MNUEnergyBalanceDay", &R::openDayBalance, P},
        {"MNUScreenOptions", &R::openBarOptions, P},
        {"MNUEnergyDistribution", &R::openEnergyDistribution, P},
        {"MNU_DurationOfPower", &R::openDurationOfPower, P},
        {"MNU_HeatProdDistrubition", &R::openHeatProduction, PR},
        {"mnuMonthValues", &R::openMonthTable, PR},
        {"mnuShowSystem", &R::openPlantStatus, PR},
        {"MNU_Status", &R::openPlantStatus, PR},
        {"MNUHelp_ShowEnergy", &R::openPartialAreaDiagram, P},
        {"MNU_IndoorTempAverageShow", &R::openIndoorTempAverages, PR},
        {"MNUVisaDag", &R::openDailyCourse, PR},
        {"MNUHelp_ShowExtremTemp", &R::openExtremeValues, PR | N::ModalParent},
        {"MNUbename", &R::openResultNames, P},
        {"MNUchg", &R::openChangeResults, PR},
        {"MNUDefinitationEnergy", &R::openEnergyDefinition},
        {"MNUDefinitationEnergyHeat", &R::openHeatDefinition},
        {"MNUDefinitationEnergyElectrical", &R::openElectricalDefinition},
        {"MNUHelp_ShowResInSiff", &R::toggleResultFigures, PR},
        {"MNU_CopyGraph", &R::openCopyGraph, PS | N::ModalParent},
        {"MNUMaxHeatPower", &R::openHeaterPowers, PS},
        // From the developer launcher.
        {"ShowDatac", &R::openAirPath, PS | N::Result | N::Road},
        {"ShowHotwaterenergy", &R::openHotWaterGrid, PS | N::Road},
    };
    return kRows;
}

// The explanation windows "Begrepp"; each can open the others.
void ResultCommands::openDefinition(DefinitionWindow kind) {
    static const char* const names[] = {"DefinitationEnergy", "DefinitationEnergyHeat",
                                        "DefinitationEnergyElectrical"};
    showProgramWindow(names[static_cast<int>(kind)], [this, kind]() -> QDialog* {
        return new DefinitionDialog(kind, [this](int n) { return text(n); },
                                    [this](DefinitionWindow k) { openDefinition(k); }, window());
    }, false);
}

// The result views of the Data menu, as the result window's own buttons.
void ResultCommands::showEnergyBars() {
    resultView(&ResultWindow::showEnergyBars);
}

void ResultCommands::showPowerBars() {
    resultView(&ResultWindow::showPowerBars);
}

void ResultCommands::showPlant() {
    resultView(&ResultWindow::showPlant);
}

// The result window's "to file" (CopyResToFile): its text to a chosen .txt file.
void ResultCommands::exportResultText() {
    if (!s_.session) return;
    showResults(false);
    resultWindow()->presenter().SaveResultsTextFile();
}

void ResultCommands::toggleQuickChoice() {
    if (!s_.session) return;
    showResults(false);
    const bool shown = !resultWindow()->quickChoiceShown();
    resultWindow()->setQuickChoiceShown(shown);
    item("MNUDispFast")->setChecked(shown);
}

void ResultCommands::layOutResultWindow() {
    if (!s_.session) return;
    showResults(false);
    // Laid out again over the whole work area, as when it was first shown.
    if (QWidget* sub = resultWindow()->parentWidget()) {
        sub->showNormal();
        sub->setGeometry(0, 0, std::max(640, host_.documentAreaSize().width() - 20), std::max(480, host_.documentAreaSize().height() - 20));
        sub->raise();
    }
}

void ResultCommands::checkProjectFileOpens() {
    if (!s_.session) return;
    // Only checks that the project file can be opened; nothing is read.
    const std::string& f = s_.session->files().Ps_AktuelProjectFile;
    std::ifstream in(PathFromStored(f), std::ios::binary);
    if (!in) s_.session->services().ui.message(text(8475) + f, "KD7", MessageIcon::Warning);
}

void ResultCommands::openYearBalance() {
    openHeatBalance(0, false);
}

void ResultCommands::openMonthBalance() {
    openHeatBalance(1, false);
}

void ResultCommands::openTemperatureBalance() {
    openHeatBalance(2, false);
}

void ResultCommands::openDayBalance() {
    openHeatBalance(3, false);
}

// "Skärmvisning": the bar-diagram options over the result window.
void ResultCommands::openBarOptions() {
    showResults(false);
    if (resultWindow()) resultWindow()->openBarOptions();
}

void ResultCommands::openEnergyDistribution() {
    showProgramWindow("EnergyDistribution",
                      [this]() -> QDialog* { return new EnergyDistributionWindow(*s_.session, window()); }, false);
}

void ResultCommands::openDurationOfPower() {
    showProgramWindow("DurationOfPower",
                      [this]() -> QDialog* { return new DurationOfPowerWindow(*s_.session, window()); }, false);
}

// Each heating unit's heat by consumer, month, day part and week part;
// the window's choices and colours are kept for the program run.
void ResultCommands::openHeatProduction() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Heatdiffracton");
    showProgramWindow("Heatdiffracton", [this, kept = heatSplit_]() -> QDialog* {
        const KD7module& p = s_.session->project();
        HeatProductionServices h;
        h.ui = &s_.session->services().ui;
        h.text = [this](int n) { return text(n); };
        const ProgramSettings& settings = s_.session->services().settings;
        h.decimalSign = settings.DecimalSign.empty() ? '.' : settings.DecimalSign[0];
        h.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
        h.openWithDesktop = s_.openWithDesktop;
        h.chooseColour = [this](std::uint32_t c) -> std::optional<std::uint32_t> {
            const QColor q = QColorDialog::getColor(QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)), window());
            if (!q.isValid()) return std::nullopt;
            return static_cast<std::uint32_t>(q.red() + 256 * q.green() + 65536 * q.blue());
        };
        const std::string& file = s_.session->files().Ps_AktuelProjectFile;
        h.title = text(2913) + (file.empty() ? text(2893) : file);
        h.changeTime = text(2914) + ChangeTimeText(p.record.Pv_ChangeTime);
        return new HeatProductionWindow(HeatSplitSourcesOf(p), *kept, std::move(h), window());
    }, false);
}

// The month table; its last choices outlive the window for the printout.
void ResultCommands::openMonthTable() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("MonthData");
    showProgramWindow("MonthData", [this, choices = monthChoices_]() -> QDialog* {
        MonthDataServices m;
        m.settings = &s_.session->services().settings;
        m.ui = &s_.session->services().ui;
        m.openWithDesktop = s_.openWithDesktop;
        m.pageSources = [this] { return ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock()); };
        m.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
        return new MonthData(s_.session->project(), *choices, std::move(m), window());
    }, false);
}

// The plant at one outdoor temperature; it only reads the last run's class tables.
void ResultCommands::openPlantStatus() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ShowData");
    showProgramWindow("ShowData", [this]() -> QDialog* {
        auto print = [this](const PlantStatusPrintout& pr) {
            const PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
            ChoosePdfAndPrint(s_.session->services().settings, s_.session->services().ui, "Status.pdf",
                              "KD7 Status", [&](Printing& e) { PrintPlantStatus(e, pr, src); });
        };
        PlantStatusWords w;
        w.texts = s_.session->services().text;
        // The built-in words stay where the language file has none.
        auto word = [this](std::string& into, int n) {
            if (std::string t = text(n); !t.empty()) into = t;
        };
        word(w.recoveredHeating, 9350);
        word(w.recoveredCooling, 9351);
        word(w.noData, 9352);
        word(w.daytime, 9353);
        word(w.nighttime, 9354);
        word(w.workday, 9355);
        word(w.weekend, 9356);
        word(w.outdoorTemperature, 9357);
        word(w.noAirTreatment, 9358);
        word(w.demoOn, 15175);
        word(w.demoOff, 15176);
        word(w.actualValue, 9359);
        word(w.portionOfMax, 9360);
        word(w.airflow, 9361);
        word(w.airflowUnit, 17910);
        word(w.efficiency, 9362);
        word(w.heatingBattery, 9363);
        word(w.radiators, 9364);
        word(w.coolingBattery, 9365);
        word(w.coolingCoil, 9366);
        word(w.places[0], 9367);
        word(w.places[1], 9368);
        word(w.places[2], 9369);
        word(w.places[3], 9370);
        word(w.places[5], 9371);
        word(w.places[6], 9372);
        word(w.places[7], 9373);
        word(w.places[8], 9374);
        w.places[4] = w.places[3];
        for (int i = 0; i < 4; ++i) word(w.duct.titles[static_cast<std::size_t>(i)], 9040 + i);
        for (int i = 0; i < 3; ++i) {
            word(w.duct.heating[static_cast<std::size_t>(i)], 9044 + i);
            word(w.duct.losses[static_cast<std::size_t>(i)], 9047 + i);
        }
        const std::string& sign = s_.session->services().settings.DecimalSign;
        auto* status = new PlantStatusWindow(
            [this]() -> const KD7module& { return s_.session->project(); }, std::move(w), print,
            sign.empty() ? '.' : sign[0], window());
        // Opened after the key's own handling, the tool takes over as the modal window.
        status->setLanguageTool([this] {
            QTimer::singleShot(0, window(), [this] { host_.openFormhandler("ShowData"); });
        });
        return status;
    }, false);
}

// "DELYTOR": the climate diagram of the result window with a partial area marked.
void ResultCommands::openPartialAreaDiagram() {
    showProgramWindow("ShowEnergy", [this]() -> QDialog* {
        return new ShowEnergy([this](int area) {
            if (ResultWindow* r = host_.showDiagramType(0)) r->markArea(area);
        }, window());
    }, false);
}

// The mean indoor temperatures of the last run; the view only reads them.
void ResultCommands::openIndoorTempAverages() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("IndoorTempAverageShow");
    showProgramWindow("IndoorTempAverageShow", [this]() -> QDialog* {
        const std::string& sign = s_.session->services().settings.DecimalSign;
        return new IndoorTempAverageShow([this]() -> const RunState& { return s_.session->project().run; },
                                         window(), s_.session->services().text, sign.empty() ? '.' : sign[0]);
    }, false);
}

// The daily course of the indoor temperature at one class of the last
// run; its stored reference lives as long as the main window.
void ResultCommands::openDailyCourse() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ShowPattern");
    showProgramWindow("ShowPattern", [this, reference = indoorCourse_]() -> QDialog* {
        return new ShowPattern([this]() -> const KD7module& { return s_.session->project(); }, reference,
                               s_.texts, window());
    }, false);
}

// The extreme values of the last run; they only read its statistics.
void ResultCommands::openExtremeValues() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Extrem_Show");
    showProgramWindow("Extrem_Show", [this]() -> QDialog* {
        ExtremShowServices e;
        e.text = [this](int n) { return text(n); };
        // The information box over the main window; modal, as the
        // extreme-value window that asks for it is.
        e.help = [this](const std::string& t) {
            const LanguageTable texts(s_.session->services().settings.Language());
            auto* box = new Infobox(QString::fromStdString(t), texts, window());
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::ApplicationModal);
            box->show();
        };
        const bool solar = !ui_.Ps_WorkMode.empty() && ui_.Ps_WorkMode == text(181);
        return new ExtremShow(ExtremeStatisticsOf(s_.session->project()), s_.session->services().settings, solar,
                              std::move(e), false, window());
    }, true);
}

// The user's own names of the result items; a stored change recalculates.
void ResultCommands::openResultNames() {
    showProgramWindow("Benämningar", [this]() -> QDialog* {
        auto* w = new Benamningar(s_.session->services().settings.Benämningar(), [this](const std::string& why) {
            s_.session->services().ui.message(why, "KD7", MessageIcon::Warning);
        }, window());
        QObject::connect(w, &Benamningar::changed, window(), [this] {
            calculateBusy("Benämningar");
            afterProjectChange(true);
        });
        return w;
    }, false);
}

// The year result set as editable rows; the next calculation replaces them.
// Opened from the menu the window has no OK: what is typed reaches a file
// through "Save as" only.
void ResultCommands::openChangeResults() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ChangeResults");
    showProgramWindow("ChangeResults", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        ChangeResultsServices r;
        r.ui = &s_.session->services().ui;
        r.text = [this](int n) { return text(n); };
        const std::string& sign = s_.session->services().settings.DecimalSign;
        r.decimalSign = sign.empty() ? '.' : sign[0];
        r.okShown = false;
        r.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
        r.saveAs = [this](const std::filesystem::path& file) {
            // The open project keeps its own name.
            const FileState before = s_.session->files();
            const bool ok = s_.session->SaveAsFile(file);
            s_.session->files() = before;
            return ok;
        };
        auto* w = new ChangeResults(p.results.YearResultSet, p.building.Bv_Totalyta, std::move(r), window());
        QObject::connect(w, &ChangeResults::written, window(), [this] { afterProjectChange(); });
        return w;
    }, false);
}

// The results in figures; the check mark says whether they are shown.
void ResultCommands::toggleResultFigures() {
    QAction* a = item("MNUHelp_ShowResInSiff");
    if (QDialog* open = programWindow("ResSiff"); open && !a->isChecked()) {
        open->close();
        return;
    }
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ResSiff");
    showProgramWindow("ResSiff", [this, a]() -> QDialog* {
        ResSiffServices r;
        r.settings = &s_.session->services().settings;
        r.ui = &s_.session->services().ui;
        r.pageSources = [this] { return ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock()); };
        r.batchResultShown = [this] { return host_.combinedResult().area.has_value(); };
        auto* w = new ResSiff(s_.session->project(), s_.session->files(), std::move(r), window());
        QObject::connect(w, &QDialog::finished, a, [a] { a->setChecked(false); });
        return w;
    }, false);
    a->setChecked(true);
}

void ResultCommands::openCopyGraph() {
    // The graph the result window shows now; modal like the other exports.
    if (!resultWindow()) showResults(false);
    if (!resultWindow()) return;
    showProgramWindow("CopyGraphForm", [this]() -> QDialog* {
        auto* w = new CopyGraphForm(resultWindow(), *s_.settings, s_.session->services().ui, window());
        w->setObjectName("CopyGraphForm");
        return w;
    }, true);
}

// The largest power of each heating unit in the last calculation.
void ResultCommands::openHeaterPowers() {
    showProgramWindow("Power_show", [this]() -> QDialog* {
        return new Power_show(HeaterPowerTableOf(s_.session->project()), window(),
                              [this](int n) { return text(n); });
    }, false);
}

// The run's air path at one outdoor temperature; no other window opens it.
void ResultCommands::openAirPath() {
    if (!s_.session->project().results.ResultsCurrent)
        s_.session->Calculate("ShowDatac");
    showProgramWindow("ShowDatac", [this]() -> QDialog* {
        const std::string& sign = s_.session->services().settings.DecimalSign;
        return new ShowDatac(
            [this]() -> const RunState& { return s_.session->project().run; },
            window(), [this](int n) { return text(n); }, sign.empty() ? '.' : sign[0]);
    }, false);

}

// The hot-water energy grid in its colours, as the hot-water editor fills it.
void ResultCommands::openHotWaterGrid() {
    showProgramWindow("ShowHotwaterenergy", [this]() -> QDialog* {
        auto* w = new ShowHotwaterenergy(window());
        w->setMessage([this](const std::string& m) {
            s_.session->services().ui.message(m);
        });
        // The column heads in the program's language.
        w->grid().SetLanguage([this](int n) { return text(n); });
        w->grid().Color3D();
        w->refresh();
        return w;
    }, false);

}

void ResultCommands::openHeatBalance(int view, bool modal) {
    using View = HeatBalanceWindow::View;
    if (view == 3) {
        // By day of the climate year; its settings outlive the window.
        showProgramWindow("EnergybalanceDay", [this]() -> QDialog* {
            auto* w = new HeatBalanceDayWindow(*s_.session, balanceView_, window());
            QObject::connect(w, &HeatBalanceDayWindow::switchRequested, window(), [this](int to) { openHeatBalance(to, true); });
            return w;
        }, modal);
        return;
    }
    if (view == 2) {
        // By outdoor temperature; its settings outlive the window.
        showProgramWindow("EnergybalanceTemp", [this]() -> QDialog* {
            auto* w = new HeatBalanceTempWindow(*s_.session, balanceView_, window());
            QObject::connect(w, &HeatBalanceTempWindow::switchRequested, window(), [this](int to) { openHeatBalance(to, true); });
            return w;
        }, modal);
        return;
    }
    const View v = view == 1 ? View::Months : View::Year;
    showProgramWindow(v == View::Months ? "EnergyBalanceMonth" : "EnergyBalance", [this, v]() -> QDialog* {
        auto* w = new HeatBalanceWindow(v, *s_.session, window());
        // A switch closes the window first; the other view then opens modal,
        // but the view by temperature from the year leaves the program free.
        QObject::connect(w, &HeatBalanceWindow::switchRequested, window(), [this, v](View to) {
            if (to == View::Year || to == View::Months) openHeatBalance(to == View::Months ? 1 : 0, true);
            else if (to == View::Temp) openHeatBalance(2, v == View::Months);
            else if (to == View::Day) openHeatBalance(3, true);
        });
        return w;
    }, modal);
}

}  // namespace

void RegisterResultCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<ResultCommands>(host);
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> ResultCommandRows() {
    return ListRows<ResultCommands>("results", ResultCommands::rows());
}

}  // namespace kd7
