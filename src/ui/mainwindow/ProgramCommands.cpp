#include "ui/mainwindow/ProgramCommands.h"
#include "output/report/ReportPageSources.h"

#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"

#include <QTimer>

#include "simulation/regulation/RegulationCheckCalc.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "session/ProjectSession.h"
#include "files/NewProject.h"
#include "files/ProjectDump.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "ui/PrintDialog.h"
#include "ui/files/ProjectIdWindow.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "ui/mainwindow/ExportSettingsForm.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/EditMenuAction.h"
#include "ui/files/FileAdminWindows.h"
#include "ui/files/OptionForm.h"
#include "ui/PageHeaderEditor.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "ui/program/AboutBox.h"
#include "ui/program/ProgramWindows.h"
#include "ui/program/RegistryCleanup.h"
#include "ui/program/UpdateCheck.h"
#include "ui/program/TestFunctionForm.h"
#include "ui/program/TranslationTestForm.h"
#include "ui/program/Formhandler.h"
#include "ui/files/ImportExcelData.h"
#include "ui/files/ProjectSearchWindow.h"
#include "files/FileJoin.h"
#include "session/ParallelRuns.h"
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

class ProgramCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    static std::span<const CommandRow<ProgramCommands>> rows();

private:
    // The open project as the header editor previews it.
    HeaderEditorSources headerSources();
    void openProjectId();
    void openExportSettings();
    void openUpdateCheck();
    void openAbout();
    void openCleanRegistry();
    void openDeveloperLauncher();
    void openImportExcel();
    void writeInputDump();
    void writeClassTable();
    void openDebugWindow();
    void openOptions();
    void openRecentFilesEditor();
    void openRestore();
    void openChangedVersion();
    void openCommandWindow();
    void openManualLoadSave();
    // "Leta efter fil" (from the launcher).
    void openProjectSearch();
    // The web translation client's test window (from the launcher).
    void openTranslationTest();
    // The launcher's "Make a": the list, the value table and the output chosen by the user.
    void joinDeveloperFiles();
    // "Känslighet": the sensitivity study is not in the program, and the item says so.
    void sayNotYet();
    // The places the manual load and save window used last.
    ManualPlaces manualPlaces_{};
};

void ProgramCommands::Register(CommandTable& c) { addRows(c, "program", rows()); }

std::span<const CommandRow<ProgramCommands>> ProgramCommands::rows() {
    using R = ProgramCommands;
    using N = CommandNeeds;
    static constexpr CommandRow<R> kRows[] = {
        {"MNUFile_id0", &R::openProjectId, N::Project | N::Settings | N::ModalParent},
        {"MNUExportSetting", &R::openExportSettings},
        {"MNUExportSetting_M", &R::openExportSettings},
        {"MNUFile_tools", &R::openOptions, N::Project | N::Settings | N::ModalParent},
        {"LineBeforLastdesc", &R::openRecentFilesEditor, N::Project | N::Settings | N::ModalParent},
        {"MNUBackUp_Free", &R::openRestore, N::Project | N::Settings | N::ModalParent},
        {"mnusc21", &R::openUpdateCheck, N::Settings},
        {"MNUHelp_aboat", &R::openAbout, N::Settings},
        {"mnu_ClearReg", &R::openCleanRegistry, N::Registry | N::Dialogs},
        {"MNU_TESTNEW", &R::openDeveloperLauncher, N::Project | N::Settings},
        {"MNU_ImportExcel", &R::openImportExcel, N::Project | N::Settings},
        {"MNUPrinta", &R::writeInputDump, N::Project | N::Settings},
        {"MNU_ex", &R::writeClassTable, N::Project | N::Settings},
        {"MNUHelp_debug", &R::openDebugWindow, N::Project | N::Dialogs | N::ModalParent},
        {"MNUData_sens", &R::sayNotYet, N::Project},
    };
    return kRows;
}

HeaderEditorSources ProgramCommands::headerSources() {
    HeaderEditorSources h;
    h.page = [this] { return ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock()); };
    h.report = [this] {
        ReportSources r;
        r.project = &s_.session->project();
        r.texts = [this](int n) { return text(n); };
        r.yearWord = text(736);
        r.decimalSign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        return r;
    };
    return h;
}

void ProgramCommands::openProjectId() {
    showProgramWindow("set_id", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto* w = new ProjectIdWindow(
            *s_.settings, s_.session->services().ui, ProjectIdFormOf(*s_.settings, p.record),
            [this](const ProjectIdForm& f) {
                if (StoreProjectIdForm(f, *s_.settings, s_.session->project().record)) {
                    s_.session->SetChangeTime();
                    // The title's "*" says the project has changed, as after any other edit.
                    afterProjectChange();
                }
            },
            window());
        w->SetHeaderSources(headerSources());
        return w;
    }, true);
}

void ProgramCommands::openExportSettings() {
    showProgramWindow("ExportSettingsForm", [this]() -> QDialog* {
        return new ExportSettingsForm(ui_.Pl_ExportChoice, [this] { host_.arrangeExportMenu(); }, window());
    }, false);
}

void ProgramCommands::openUpdateCheck() {
    showProgramWindow("CheckUpdate", [this]() -> QDialog* {
        UpdateCheckServices u;
        u.address = s_.settings->UpdateAddress;
        u.texts = s_.texts;
        u.browser = s_.browser;
        u.dataFolder = s_.dataFolder;
        auto* w = new CheckUpdate(u, window());
        w->start();
        return w;
    }, false);
}

void ProgramCommands::sayNotYet() {
    const Texts said = [this](int n) { return text(n); };
    s_.session->services().ui.message(TextOrDefault(said, 11883, "Not implemented jet"));
}

void ProgramCommands::openAbout() {
    showProgramWindow("About", [this]() -> QDialog* {
        return new Present_about_2017(*s_.settings, s_.texts, s_.browser, s_.settings->UpdateAddress, window());
    }, false);
}

void ProgramCommands::openCleanRegistry() {
    showProgramWindow("CleanReg", [this]() -> QDialog* {
        return new CleanReg(*s_.registry, *s_.dialogs, s_.texts, window());
    }, false);
}

void ProgramCommands::openImportExcel() {
    showProgramWindow("ImportExcelData", [this]() -> QDialog* {
        auto* w = new ImportExcelData(*s_.session, window());
        QObject::connect(w, &ImportExcelData::imported, window(), [this] { afterProjectChange(); });
        return w;
    }, false);
}

// The text dump of the project's input, "prfil.txt", beside the debug picture.
void ProgramCommands::writeInputDump() {
    DumpContext d;
    d.projectFile = s_.session->files().Ps_AktuelProjectFile;
    for (int i = 0; i < 6; ++i) d.partdesk[static_cast<std::size_t>(i)] = s_.settings->Partdesk(i);
    d.decimalSign = decimalChar();
    d.languageText = [this](int n) { return text(n); };
    WriteGlobalsDump(s_.session->project(), d, s_.dataFolder, s_.session->services().ui);
}

// The temperature-class table of the last run, "KD7_deb.TXT", in the data
// folder beside the debug picture. The run keeps no per-class byte table of
// its own, so its cells read 0 over the run's classes.
void ProgramCommands::writeClassTable() {
    const KD7module& p = s_.session->project();
    const auto table = std::make_unique<ClassByteTable>();
    try {
        WriteClassTableFile(s_.dataFolder, *table, p.run.Kl_FtempMin(0), p.run.Kl_FtempMax(0), text(184), text(185),
                            decimalChar());
    } catch (const KD7Error& e) {
        s_.session->services().ui.message(text(5755) + (s_.dataFolder / kDebugBalanceFileName).string() + "\n" +
                                              e.what(),
                                          "KD7", MessageIcon::Warning);
    }
}

void ProgramCommands::openDebugWindow() {
    showProgramWindow("debugg", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        DebugTargets t;
        t.Pl_DebugFlags = &ui_.Pl_DebugFlags;
        t.building = &p.building;
        t.lowClass = p.run.Kl_FtempMin(0);
        t.highClass = p.run.Kl_FtempMax(0);
        t.folder = s_.dataFolder;
        t.decimalSign = decimalChar();
        auto* d = new debugg(t, s_.texts, *s_.dialogs, window());
        d->SetControlledArea([this] { run("ControlledArea"); });
        d->SetUnbalancedFlows([this] { run("UnbalancedFlows2"); });
        return d;
    }, true);
}

void ProgramCommands::openOptions() {
    showProgramWindow("OptionForm", [this]() -> QDialog* {
        host_.mainOptions().AdvancedInput = ui_.Pl_AdvanceUser;
        host_.mainOptions().ShowTextCodes = ui_.Pl_ViewTextCodes;
        ProjectSession& session = *s_.session;
        NumericInputContext numbers{session.services().ui, [this](int n) { return text(n); }, s_.settings->DecimalSign};
        auto form = std::make_unique<OptionsForm>(*s_.settings, host_.mainOptions(), &session.project().record,
                                                  std::move(numbers), [this](int n) { return text(n); });
        OptionFormServices o;
        o.ui = &session.services().ui;
        o.texts = s_.texts;
        if (s_.heatPlants)
            o.readHeatPlantFile = [this](const std::filesystem::path& file) {
                HeatPlantReadOptions r;
                r.fileName = file.filename().string();
                r.decimalSign = s_.settings->DecimalSign.empty() ? "." : s_.settings->DecimalSign;
                r.texts = [this](int n) { return text(n); };
                QApplication::setOverrideCursor(Qt::WaitCursor);
                s_.heatPlants->ReadFile(file, s_.session->services().ui, r);
                QApplication::restoreOverrideCursor();
            };
        // The settings window closes itself before the price window opens.
        o.openPrices = [this] { QTimer::singleShot(0, window(), [this] { run("energitaxa"); }); };
        if (s_.settings) o.openPageHeader = [this](QWidget* over) {
            // Modal over the settings window, without a nested event loop.
            auto* e = new OptionalBlankett(*s_.settings, s_.session->services().ui, over);
            e->SetSources(headerSources());
            e->setAttribute(Qt::WA_DeleteOnClose);
            e->setWindowModality(Qt::ApplicationModal);
            e->show();
        };
        auto* w = new OptionForm(std::move(form), std::move(o), window());
        QObject::connect(w, &OptionForm::languageStored, window(), [this] {
            // Qt's own buttons and dialogs switch with the program's texts.
            if (s_.followLanguage) s_.followLanguage();
            host_.languageChanged();
            host_.activate();
        });
        QObject::connect(w, &OptionForm::stored, window(), [this](bool projectChanged) {
            // The number signs the open windows read by reference take the settings' present ones.
            host_.numbers();
            ui_.Pl_AdvanceUser = host_.mainOptions().AdvancedInput;
            ui_.Pl_ViewTextCodes = host_.mainOptions().ShowTextCodes;
            // The free heat limits and the workdays live in the project: a
            // change of them is calculated; a language or display setting
            // alone changes texts only, neither results nor the "changed" mark.
            if (!projectChanged) {
                afterProjectChange();
                return;
            }
            s_.session->SetChangeTime();
            calculateBusy(host_.mainOptions().ChangedInputName.empty() ? "OptionForm" : host_.mainOptions().ChangedInputName);
            afterProjectChange(true);
        });
        return w;
    }, true);
}

void ProgramCommands::openRecentFilesEditor() {
    showProgramWindow("LastFileEdit", [this]() -> QDialog* {
        auto* w = new LastFileEdit(*s_.settings, [this](int n) { return text(n); }, window());
        // The File menu shows the edited list.
        QObject::connect(w, &LastFileEdit::stored, window(), [this] { host_.activate(); });
        return w;
    }, true);
}

void ProgramCommands::openRestore() {
    showProgramWindow("Restore_OldRuns_Form", [this]() -> QDialog* {
        RestoreServices r;
        r.ui = &s_.session->services().ui;
        r.folder = s_.session->services().backupDir;
        r.text = [this](int n) { return text(n); };
        r.restore = [this](const std::filesystem::path& copy) {
            const bool ok = s_.session->RestoreRunCopy(copy);
            if (ok) afterProjectChange(true);
            return ok;
        };
        // Queued: this window is closing when the other opens.
        r.changedVersion = [this] { QTimer::singleShot(0, window(), [this] { openChangedVersion(); }); };
        r.openOlderFormat = [this](std::int16_t format) {
            QTimer::singleShot(0, window(), [this, format] {
                if (s_.session->OpenOlderFormat(format)) afterProjectChange(true);
            });
        };
        return new Restore_OldRuns_Form(std::move(r), window());
    }, true);
}

void ProgramCommands::openChangedVersion() {
    showProgramWindow("ReadFileWhithDate", [this]() -> QDialog* {
        ReadFileWhithDateServices r;
        r.ui = &s_.session->services().ui;
        r.text = [this](int n) { return text(n); };
        r.chooseFile = [this]() -> std::optional<std::filesystem::path> {
            FileChoice c;
            c.mode = FileChoice::Mode::Open;
            c.title = text(220);
            c.filter = text(215);
            c.folder = s_.settings->Adress().Project()->Dir;
            const auto file = s_.session->services().ui.chooseFile(c);
            if (!file || file->empty()) return std::nullopt;
            s_.settings->Adress().Project()->SetDir(file->string());
            return std::filesystem::path(*file);
        };
        r.load = [this](const std::filesystem::path& file, std::int32_t stamp) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool ok = s_.session->OpenFileWithStamp(file, stamp);
            QApplication::restoreOverrideCursor();
            if (ok) afterProjectChange(true);
            return ok;
        };
        return new ReadFileWhithDate(std::move(r), window());
    }, true);
}

void ProgramCommands::openCommandWindow() {
    showProgramWindow("CmdCmd", [this]() -> QDialog* {
        CommandTargets t{&host_.debugFlag(), &ui_.ShowPrimHeatTemp, &s_.settings->NumericalPresentation};
        return new CmdCmd(t, s_.texts, [this] {
            // The diagram mode the commands chose is drawn by this run and the later ones.
            s_.session->SetHeatProductionDiagram(ui_.ShowPrimHeatTemp);
            s_.session->Calculate("Kommandotolk");
            afterProjectChange();
        }, window());
    }, true);
}

void ProgramCommands::openManualLoadSave() {
    showProgramWindow("ManualSaveandStore", [this]() -> QDialog* {
        ManualFileSteps steps{s_.session->services().ui,
                              [this](const std::filesystem::path& f) {
                                  const bool ok = s_.session->OpenFile(f);
                                  if (ok) afterProjectChange();
                                  return ok;
                              },
                              [this](const std::filesystem::path& f) { return s_.session->SaveAsFile(f); },
                              s_.session->services().text};
        return new ManualSaveandStore(manualPlaces_, std::move(steps), window());
    }, true);
}

void ProgramCommands::openProjectSearch() {
    showProgramWindow("SökProjekt", [this]() -> QDialog* {
        return new SokProjekt(*s_.settings, s_.session->services().ui, [this](int n) { return text(n); }, window());
    }, false);
}

void ProgramCommands::openTranslationTest() {
    showProgramWindow("Test_GoogleTranslate_Form", [this]() -> QDialog* {
        const Texts said = [this](int n) { return text(n); };
        return new TranslationTestForm(said, window());
    }, false);
}

void ProgramCommands::joinDeveloperFiles() {
    UserDialogs& ui = s_.session->services().ui;
    FileChoice c;
    c.filter = "Text (*.txt)|*.txt|All files (*.*)|*.*";
    c.title = text(9280).empty() ? "Lista att komplettera" : text(9280);
    c.suggestedName = "new 2.txt";
    const auto list = ui.chooseFile(c);
    if (!list) return;
    c.title = text(9281).empty() ? "Värdetabell" : text(9281);
    c.suggestedName = "new 1.txt";
    c.folder = list->parent_path();
    const auto values = ui.chooseFile(c);
    if (!values) return;
    c.mode = FileChoice::Mode::Save;
    c.title = text(9282).empty() ? "Spara sammanfogad fil" : text(9282);
    c.suggestedName = "new 3.txt";
    const auto out = ui.chooseFile(c);
    if (!out) return;
    try {
        JoinFiles(*list, *values, *out);
    } catch (const KD7Error& e) {
        ui.message(e.what(), "KD7", MessageIcon::Warning);
    }
}

// The developer launcher: every button of its design, by index.
void ProgramCommands::openDeveloperLauncher() {
    showProgramWindow("TestFunctionForm", [this]() -> QDialog* {
        std::vector<TestFunctionForm::Entry> entries;
        entries.push_back({2, "SideBuilding", [this] { run("ControlledArea"); }});
        entries.push_back({3, "StandardClimateFiles", [this] { run("StandardClimateFiles"); }});
        entries.push_back({4, "Manuell Lagra / Spara", [this] { openManualLoadSave(); }});
        // The older print dialog is reached from here only.
        entries.push_back({49, "printview2", [this] { run("printview2"); }});
        // The report generator: its instructions, variables and equations; its
        // "Generate" fills the instruction into its template in the run window.
        entries.push_back({5, "5103", [this] { run("ReportGenerate"); }});
        entries.push_back({9, "Kommandotolk", [this] { openCommandWindow(); }});
        // The wall U-value tool, whose menu item is hidden: a slot of its own
        // after the design's, which keeps 28 for the command in the making.
        entries.push_back({52, "Uvärde för vägg", [this] { run("MNUUVALWALL"); }});
        // The run's air path at one outdoor temperature; no other window opens it.
        entries.push_back({48, "Visa data", [this] { run("ShowDatac"); }});
        entries.push_back({20, "Sol och person värme", [this] { run("Persol"); }});
        entries.push_back({21, "3545", [this] { run("HeatProductionSystem"); }});
        entries.push_back({26, "Varmvatten version 2017", [this] { run("HotWater_BEN"); }});
        entries.push_back({29, "Egen klimatfil", [this] { run("Sel_ort_Added"); }});
        entries.push_back({34, "TotalAnalys II", [this] { run("MNUTotalSimple"); }});
        entries.push_back({35, "Balans flöde", [this] { run("UnbalancedFlows2"); }});
        // The profitability calculator over the project's measures analysis;
        // it reads the analysis and changes nothing.
        entries.push_back({50, "Lönsamhetskalkyl", [this] { run("ProfitabilityWindow"); }});
        // The 2017 climate-control dialog over its own editing copy; its
        // OK commits and recalculates.
        entries.push_back({38, "Klimatcvontrplversion 2017", [this] { run("KlimateControlWindow"); }});
        // The heat-pump data calculator: nothing of the project in or out.
        entries.push_back({41, "HEATPUMP", [this] { run("HeatPumpWindow"); }});
        entries.push_back({42, "SOLARCELLS", [this] { run("SolarCell_Form"); }});
        entries.push_back({43, "SOLARCELLS 2", [this] { run("SolarCell_ShowDetail_Form"); }});
        // The hot-water energy grid in its colours, as the hot-water editor
        // fills it: a slot of its own after the design's (22 is in the making).
        entries.push_back({51, "Varmvatten", [this] { run("ShowHotwaterenergy"); }});
        entries.push_back({10, "Auto Calculation Mode", [this] { run("AutoCalc"); }});
        entries.push_back({0, "Control batch", [this] { run("MNUBatch_New"); }});
        entries.push_back({44, "Ytvärme på fasad", [this] { run("CalcSheildTempWindow"); }});
        // The parametric studies: every value a copy of the project on the parallel runner.
        entries.push_back({23, "Parametriska studier", [this] { run("MNU_ParamBuilding"); }});
        entries.push_back({25, "Uppvärmningsenheter", [this] { run("MNU_ParamUnits"); }});
        entries.push_back({15, "Senario mode", [this] { run("Scenario"); }});
        // The same heat-production distribution as the main menu's.
        if (hasCommand("MNU_HeatProdDistrubition"))
            entries.push_back({39, "Heatdiffracton_17", [this] { run("MNU_HeatProdDistrubition"); }});
        // The FEBY12 checks of the project.
        entries.push_back({17, "Feby Minienergihus", [this] { run("FEBY12_MiniEnergy"); }});
        entries.push_back({18, "Feby Nollenergihus", [this] { run("FEBY12_ZeroEnergy"); }});
        entries.push_back({19, "Feby Passivhus", [this] { run("FEBY12_Passive"); }});
        // Commands still in the making say so, and the launcher stays open.
        const auto notYet = [this] {
            const Texts said = [this](int n) { return text(n); };
            s_.session->services().ui.message(TextOrDefault(said, 11883, "Not implemented jet"));
        };
        for (const auto& [index, command] :
             {std::pair{22, "103"}, std::pair{24, "Byggnaden"}, std::pair{27, "76"}, std::pair{28, "76"}})
            entries.push_back({index, command, notYet, true});
        // The web translation client's test window: it shows its samples and asks nothing.
        entries.push_back({45, "Test_GoogleTranslate_Form", [this] { openTranslationTest(); }});
        // The result window's print: all result tables, into the file the user chooses.
        entries.push_back({6, "3541", [this] { run("PrintResultTables"); }});
        // The hourly radiation of the project's standard year, from a copy of it.
        entries.push_back({40, "Solinst per timma", [this] { run("HourRadiationWindow"); }});
        // The program's report of the open project: its standard printout.
        entries.push_back({46, "Rapport", [this] { run("mnuStandardPrint"); }});
        // Commands that only close the launcher.
        for (const auto& [index, command] :
             {std::pair{7, "NUMERICAL PRESENTATION"}, std::pair{14, "BEN (Under utveckling, internt)"},
              std::pair{16, "Exit"}, std::pair{30, "Skuggmodell 5"}, std::pair{31, "BBR 5"},
              std::pair{36, "Sankey"}})
            entries.push_back({index, command, [] {}});
        entries.push_back({1, "33", [this] { openProjectSearch(); }});
        // The building input as numbers.
        entries.push_back({8, "7101", [this] { s_.session->project().building.Pl_GraphicInput = 0; }});
        entries.push_back({11, "Återställ Bakup 1 (nyaste)", [this] { run("RestoreBackUp1"); }});
        entries.push_back({12, "Återställ Bakup 2", [this] { run("MnuBackUp_1"); }});
        entries.push_back({13, "Återställ Bakup 3 (älsta)", [this] { run("RestoreBackUp3"); }});
        entries.push_back({32, "Benämningar", [this] { run("MNUbename"); }});
        entries.push_back({33, "Latent kylbehov", [this] { run("mnuHumValues"); }});
        entries.push_back({37, "User version 2017", [this] { run("user_2017"); }});
        entries.push_back({47, "Operativtemp", [this] { run("mnutemsurf"); }});
        // Stable: of two entries for one button the first pushed is the one the table holds.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& x, const auto& y) { return x.index < y.index; });
        TestFunctionForm::Services svc;
        svc.text = [this](int n) { return text(n); };
        svc.say = [this](const std::string& m) { s_.session->services().ui.message(m); };
        svc.makeA = [this] { joinDeveloperFiles(); };
        return new TestFunctionForm(std::move(entries), std::move(svc), window());
    }, false);
}

}  // namespace

void RegisterProgramCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<ProgramCommands>(host);
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> ProgramCommandRows() {
    return ListRows<ProgramCommands>("program", ProgramCommands::rows());
}

}  // namespace kd7
