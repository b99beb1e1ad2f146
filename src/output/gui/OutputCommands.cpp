/*
 * Runs the menu commands that carry a project's figures, input, notes and reports out to windows,
 * files, the clipboard or a printer. RegisterOutputCommands makes one OutputCommands object,
 * leaves it in the keeping of the command table and adds its rows, which tie item names to methods
 * and to the state each needs. The handlers that open a window fill a services struct, mostly with
 * functions that go back to the session when called, and pass it to the window. The spreadsheet
 * settings live in the object and so carry over from one export to the next.
 */
#include "output/gui/OutputCommands.h"

#include "base/NumericHelpers.h"
#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandRows.h"
#include "ui/commands/CommandTable.h"
#include "platform/gui/DesktopOpener.h"
#include "platform/gui/PageSurfaces.h"
#include <QMainWindow>
#include <QTimer>

#include "simulation/regulation/RegulationCheckCalc.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/PageForm.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/PlantInputPages.h"
#include "print/Printing.h"
#include "print/PrintChoice.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/spreadsheet/gui/CopyToExcelForm.h"
#include "output/gui/CurveExportWindows.h"
#include "output/ShortSummary.h"
#include "output/ResultPresenter.h"
#include "settings/language/LanguageTable.h"
#include "settings/language/ShownLanguage.h"
#include "platform/Folders.h"
#include "platform/Encoding.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "output/report/gui/ReportDocumentWindow.h"
#include "output/report/gui/ReportGenerate.h"
#include "output/report/gui/Notes.h"
#include "session/ParallelRuns.h"
#include "output/export/gui/ExportfWindow.h"
#include "output/export/gui/VariableTableWindow.h"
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
#include <QGuiApplication>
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

// The functions handed to windows hold a plain `this`, so this object has to outlive every window
// it opens. RegisterOutputCommands sees to that by giving the command table a share of it.
class OutputCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    // Static, so that the rows can be listed without a host or an object; OutputCommandRows relies
    // on this.
    static std::span<const CommandRow<OutputCommands>> rows();

private:
    // A ticked item is a state, not a switch: the click that Qt takes as a
    // toggle is undone and the tick before it decides.
    void exportToSpreadsheet();
    // The curve exports: window-modal, so the main window waits while one is open.
    void openCurves(bool eight);
    void openCurves12() { openCurves(true); }
    void openCurves6() { openCurves(false); }
    // "Exportera kortfattad data": the short summary as a workbook, or A1:B27 to the clipboard.
    void exportShort(const std::string& unitText);
    void exportShortSummary() { exportShort("kWh/" + text(736)); }
    // The single fast export item runs the export the settings chose.
    void fastExport();
    // Modal: the main window waits while the export is chosen.
    void openInputExport();
    void openVariableTable();
    // The project's notes, plain or formatted; OK marks the project changed.
    void openNotes();
    // From the developer launcher: the report generator.
    void openReportGenerate();
    // `quick`: the menu item's tick, the result window's export without a dialog.
    void openSpreadsheetExport(bool quick);
    // The report generator's run window, filled with an instruction and its
    // template (both may be empty); `run` starts the run at once.
    void openReportRun(const std::filesystem::path& definition, const std::filesystem::path& templateFile, bool run);
    // The program's spreadsheet export settings; the export dialog edits a
    // copy and hands it back on OK, the confirmation window adds a run.
    ExcelResults_Class excelResults_;
    // Replaced each time the export asks for its sources. It is held here because ExportSourcesOf
    // gets only a bare pointer to the table, which would otherwise be gone once the function that
    // built it returns.
    std::shared_ptr<TextTable> exportTexts_;  // the language texts of the last export's cells
};

void OutputCommands::Register(CommandTable& c) { addRows(c, "output", rows()); }

// The needs belong with what a handler takes for granted: openInputExport, for one, dereferences
// both session and settings without a test, so its row names Project and Settings. fastExport
// tests the session itself and its row names no need. A handler that starts using more state needs
// its row widened too.
std::span<const CommandRow<OutputCommands>> OutputCommands::rows() {
    using R = OutputCommands;
    using N = CommandNeeds;
    // Static storage is required, since the returned span only points at the array and does not
    // own it.
    static constexpr CommandRow<R> kRows[] = {
        {"MNUExportExcel", &R::exportToSpreadsheet, N::Project},
        {"MNUFileExportKurvs", &R::openCurves12, N::Project},
        {"MNUFileExportKurvs6", &R::openCurves6, N::Project},
        {"MNUShort", &R::exportShortSummary, N::Project},
        {"MNUFileExport_M", &R::fastExport},
        {"MNUFileExportIndata", &R::openInputExport, N::Project | N::Settings | N::ModalParent},
        {"MNU_exportfil", &R::openVariableTable, N::Project},
        {"MNUNotes", &R::openNotes, N::Project | N::Settings},
        {"ReportGenerate", &R::openReportGenerate, N::Project | N::Settings | N::Road},
    };
    return kRows;
}

// Qt has already flipped the tick when this runs. Ticked before the click: isChecked() is now
// false, quick becomes true and the tick is put back, so the export runs without a dialog.
// Unticked before: isChecked() is true, quick becomes false, the tick is cleared and a dialog
// opens. An item that is missing or not checkable gives the dialog as well.
void OutputCommands::exportToSpreadsheet() {
    bool quick = false;
    if (QAction* a = item("MNUExportExcel"); a && a->isCheckable()) {
        quick = !a->isChecked();
        a->setChecked(quick);
    }
    openSpreadsheetExport(quick);
}

// Opens the eight-column window or the six-column one. Each has its own place in the host, so a
// second command brings the open window forward with the tables and choices it already has, and
// builds nothing.
void OutputCommands::openCurves(bool eight) {
    if (!s_.session || !s_.texts) return;
    const std::string name = eight ? "ExportFK12" : "ExportFK";
    // A reference, not a copy: assigning `w` below is what stores the new window in the host's
    // place.
    QPointer<QDialog>& w = host_.windowPlace(name);
    if (!w) {
        // The memory is made at the first curve window and belongs to the main window, so the
        // choices outlive each dialog. Both kinds of window get the same object, and a choice
        // remembered by one is found by the other.
        auto* memory = window()->findChild<CurveExportMemory*>("CurveExportMemory", Qt::FindDirectChildrenOnly);
        if (!memory) memory = new CurveExportMemory(window());
        CurveExportServices e;
        e.texts = s_.texts;
        e.ui = &s_.session->services().ui;
        e.remembered = &memory->choices;
        e.decimalSign = decimalChar();
        e.folder = s_.session->files().Ps_ProjectPath;
        e.toClipboard = [](const std::string& t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); };
        e.openDocument = [](const std::filesystem::path& file) {
            OpenWithDesktop(file.string());
        };
        // The tables are taken from the project here, once for each window built, and the window
        // then owns them.
        auto tables = CurveTablesOf(s_.session->project());
        if (eight) w = new ExportFK12(std::move(tables), std::move(e), window());
        else w = new ExportFK(std::move(tables), std::move(e), window());
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Modality has to be set before show(); on a window already visible Qt does not apply it
        // until the window is hidden and shown again.
        w->setWindowModality(Qt::WindowModal);
        // WA_DeleteOnClose deletes the dialog only later, from the event loop, so the host is told
        // at `finished` and need not wait for the pointer to empty itself. `name` is captured by
        // value because this function has long returned by then.
        QObject::connect(w, &QDialog::finished, window(), [this, name] { host_.forgetWindow(name); });
    }
    w->show();
    w->raise();
    w->activateWindow();
}

// The same cells serve both ways out: one setting sends them to the clipboard and ends there,
// otherwise a file is asked for, written and opened. A cancelled or empty file choice ends the
// command without a message.
void OutputCommands::exportShort(const std::string& unitText) {
    if (!s_.session || !s_.texts) return;
    UserDialogs& ui = s_.session->services().ui;
    const ShortSummary summary =
        CollectShortSummary(s_.session->project(), s_.session->services().heatPlants, s_.session->services().text);
    const auto cells = ShortSummaryCells(summary, *s_.texts, s_.session->files().Ps_AktuelProjectFile, unitText);
    if (s_.settings && s_.settings->ExcelExportToClipboard == 1) {
        // The top-left block as text and as a table; no workbook is written.
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(ShortSummaryClipboardText(cells)));
        data->setHtml(QString::fromStdString(ShortSummaryClipboardHtml(cells)));
        // The clipboard takes ownership of `data`, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = text(6130);
    choice.filter = "Excel (*.xlsx)|*.xlsx";
    choice.folder = s_.session->files().Ps_ProjectPath;
    choice.suggestedName = "*.xlsx";
    auto file = ui.chooseFile(choice);
    if (!file || file->empty()) return;
    // Only a name without an extension is completed: "summary" becomes "summary.xlsx", while
    // "summary.xlsx" stays as it is.
    if (!file->has_extension()) *file += ".xlsx";
    try {
        WriteShortSummaryWorkbook(*file, cells, text(14695));
    } catch (const std::exception& e) {
        ui.message(e.what(), text(6130), MessageIcon::Critical);
        // Returning here keeps a workbook that failed to be written from being opened below.
        return;
    }
    OpenWithDesktop(file->string());
}

// Choice 1 is the input export, 2 the eight-column curves and 3 the spreadsheet. Any other value,
// or 2 without language texts, gives the message, and without a session choices other than 1 do
// nothing.
void OutputCommands::fastExport() {
    const int one = ui_.Pl_ExportChoice(0);
    if (one == 1) {
        // Triggered through the menu item and not called directly, so a disabled item also stops
        // the fast export, as Qt ignores trigger() on a disabled action.
        if (QAction* a = item("MNUFileExportIndata")) a->trigger();
    } else if (one == 2 && s_.session && s_.texts) openCurves(true);
    else if (one == 3 && s_.session) {
        // Here the tick is read as it stands, not inverted as in exportToSpreadsheet, because no
        // click on that item has flipped it.
        const QAction* a = item("MNUExportExcel");
        openSpreadsheetExport(a && a->isChecked());
    }
    else if (s_.session) s_.session->services().ui.message(text(9153), "KD7", MessageIcon::Information);
}

void OutputCommands::openInputExport() {
    showProgramWindow("Exportf", [this]() -> QDialog* {
        ExportfServices e;
        // A function and not a finished source, so the window gets the project, settings and user
        // day as they are when it asks.
        e.source = [this] {
            KD7module& p = s_.session->project();
            return InputExportSource{p, &s_.settings->GS(), p.run.USERDAY_I};
        };
        e.texts.languageText = [this](int n) { return text(n); };
        // Only the first character of the setting counts, and an empty setting gives a comma.
        e.texts.decimalSign = !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : ',';
        e.texts.yearWord = s_.settings->Language().YearWord();
        e.table = s_.texts;
        e.ui = &s_.session->services().ui;
        // Without a project folder entry the dialog starts with no folder, and the function below
        // then remembers nothing.
        if (const auto& folder = s_.settings->Adress().Project()) e.folder = folder->Dir;
        e.rememberFolder = [this](const std::filesystem::path& file) {
            if (const auto& folder = s_.settings->Adress().Project()) folder->SetDir(file.string());
        };
        auto* w = new ExportfWindow(std::move(e), window());
        w->setObjectName("Exportf");
        return w;
    }, true);
}

void OutputCommands::openVariableTable() {
    showProgramWindow("Export", [this]() -> QDialog* {
        const char sign = decimalChar();
        // The table is composed while the window is being built, so later changes to the project
        // do not reach a window that is already open.
        auto* w = new VariableTableWindow(ComposeVariableTable(s_.session->project(), [this](int n) { return text(n); }),
                                          s_.dataFolder / "KD7_VAR.TXT", sign, s_.texts,
                                          &s_.session->services().ui, window());
        w->setObjectName("Export");
        return w;
    }, false);
}

void OutputCommands::openNotes() {
    showProgramWindow("Notes", [this]() -> QDialog* {
        NotesServices svc;
        svc.ui = &s_.session->services().ui;
        // The record and the file state are fetched anew at each call, so the window keeps no
        // reference of its own into the session's project.
        svc.record = [this]() -> ProjectRecord& { return s_.session->project().record; };
        svc.files = [this]() -> FileState& { return s_.session->files(); };
        svc.timeStamp = [] { return Global::TimeStamp(SystemClock{}); };
        svc.markChanged = [this] { s_.session->SetChangeTime(); };
        svc.text = [this](int n) { return text(n); };
        // The dialog must be accepted before the page surface is made, since it sets up the
        // printer the surface draws on. False means cancelled, otherwise the result is that of
        // endDocument(). The surface is declared after the printer and so is destroyed before it.
        svc.print = [this](const std::function<void(QtDrawingSurface&)>& draw) {
            QPrinter printer;
            QPrintDialog dialog(&printer, window());
            if (dialog.exec() != QDialog::Accepted) return false;
            PrinterPageSurface page(printer);
            draw(page);
            return page.endDocument();
        };
        return new Notes(std::move(svc), window());
    }, false);
}

void OutputCommands::openReportGenerate() {
    showProgramWindow("ReportGenerate", [this]() -> QDialog* {
        ReportGenerateServices svc;
        svc.ui = &s_.session->services().ui;
        svc.text = [this](int n) { return text(n); };
        svc.reportsFolder = PathFromStored(
            s_.session->services().settings.Adress().Reports()->Dir);
        svc.sources = [this] {
            ReportSources src;
            src.project = &s_.session->project();
            src.decimalSign = ReportDecimalSign(s_.session->services().settings);
            return src;
        };
        // The way from the generator to the run window: openReportRun opens it, fills it and, if
        // asked, starts it.
        svc.openRun = [this](const std::filesystem::path& definition,
                             const std::filesystem::path& templateFile, bool run) {
            openReportRun(definition, templateFile, run);
        };
        svc.openDocument = [this](const std::filesystem::path& f) {
            // Without a desktop opener the answer is false and nothing is called.
            return s_.openWithDesktop && s_.openWithDesktop(f.string());
        };
        svc.receive = [this](const ReportDefinition& d) {
            // The workers take the open session's texts and language and read no language file.
            const HeadlessOptions o = WorkerOptionsOf(*s_.session);
            return ReadReportData(d, s_.session->project(),
                                  s_.session->services().settings.Language(),
                                  HeadlessJobSessions(o), {},
                                  ReportDecimalSign(s_.session->services().settings));
        };
        svc.projectChanged = [this] { return s_.session->Changed(); };
        svc.saveProject = [this] { return s_.session->Save(); };
        svc.settings = &s_.session->services().settings;
        svc.present = [this](const ReportDefinition& d) {
            return ReportSlotOf(d, s_.session->project(),
                                s_.session->services().settings.Language(),
                                "Present", ReportDecimalSign(s_.session->services().settings));
        };
        return new ReportGenerate(std::move(svc), window());
    }, false);
}

// With `quick` the result window writes its workbook and `e` is not used. Otherwise the
// confirmation window or the full dialog opens, depending on what the kept settings offer at that
// moment.
void OutputCommands::openSpreadsheetExport(bool quick) {
    SpreadsheetExportServices e;
    e.ui = &s_.session->services().ui;
    e.templateFolder = UserDataFolder();
    e.table = s_.texts;
    e.text = [this](int n) { return text(n); };
    // Called when the window wants its figures, not when it opens, so input changed in between is
    // calculated first and the texts follow the language set at that time.
    e.sources = [this] {
        // The figures of the current input: calculate first when they are not.
        if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ExcelExport");
        auto texts = std::make_shared<LanguageTable>(s_.session->services().settings.Language());
        ExportSources src = ExportSourcesOf(s_.session->project(), s_.session->files().Ps_AktuelProjectFile, texts.get(),
                                            !ShowsSwedish(s_.session->services().settings.Language()));
        exportTexts_ = std::move(texts);
        return src;
    };
    // The run's copy; the open project keeps its own file name.
    e.writeCopy = [this](const std::filesystem::path& f) { return s_.session->WriteCopyTo(f); };
    if (quick) {
        // The quick export: the result window's own workbook, no dialog.
        if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ExcelExport");
        // The result window has to exist before it can export, so it is shown if there is none. If
        // there is still none after that, the command ends quietly.
        if (!host_.resultPresenter()) host_.showResults(false);
        if (ResultPresenter* r = host_.resultPresenter()) r->ChooseAndExportWorkbook();
        return;
    }
    // Whichever window closes, the menu item shows the quick-export choice it leaves.
    const auto tick = [this] {
        if (QAction* a = host_.item("MNUExportExcel")) {
            a->setCheckable(true);
            a->setChecked(excelResults_.FastRun == 1);
        }
    };
    // The window's maker ties the tick to it: a window built anew (a switch of
    // language) keeps the tie.
    const auto ticked = [this, tick](QDialog* w) {
        // `tick` and `ticked` are captured by value, as is `e` below, because the maker can run
        // again after this function has returned.
        QObject::connect(w, &QDialog::finished, window(), tick);
        return w;
    };
    if (OffersConfirmation(excelResults_))
        showProgramWindow("ConfirmCopyToExcelForm",
                          [this, e, ticked]() -> QDialog* { return ticked(new ConfirmCopyToExcelForm(excelResults_, e, window())); },
                          false);
    else
        showProgramWindow("CopyToExcelForm",
                          [this, e, ticked]() -> QDialog* { return ticked(new CopyToExcelForm(excelResults_, e, window())); },
                          false);
}

// "Kommandotolk": typed developer and presentation switches; closing it by
// its button calculates again.
void OutputCommands::openReportRun(const std::filesystem::path& definition, const std::filesystem::path& templateFile,
                               bool run) {
    // The sessions, the reports folder and the decimal sign are settled when the window is built,
    // while the project is looked up at each call.
    showProgramWindow("ReportDocumentWindow", [this]() -> QDialog* {
        ReportDocumentServices svc;
        svc.ui = &s_.session->services().ui;
        svc.project = [this]() -> const KD7module& { return s_.session->project(); };
        svc.language = &s_.session->services().settings.Language();
        svc.sessions = HeadlessJobSessions(WorkerOptionsOf(*s_.session));
        svc.text = [this](int n) { return text(n); };
        svc.reportsFolder = PathFromStored(s_.session->services().settings.Adress().Reports()->Dir);
        svc.decimalSign = ReportDecimalSign(s_.session->services().settings);
        svc.openDocument = [this](const std::filesystem::path& f) {
            return s_.openWithDesktop && s_.openWithDesktop(f.string());
        };
        return new ReportDocumentWindow(std::move(svc), window());
    }, false);
    // The window is fetched by name because showProgramWindow is given only its maker. The cast
    // gives null when there is no such window, and nothing is then filled or run.
    auto* w = qobject_cast<ReportDocumentWindow*>(programWindow("ReportDocumentWindow"));
    if (!w) return;
    // An empty path leaves what the window already holds. Definition and template go in before
    // generate(), since the run is to use them.
    if (!definition.empty()) w->setDefinition(definition);
    if (!templateFile.empty()) w->setTemplate(templateFile);
    if (run) w->generate();
}

}  // namespace

void RegisterOutputCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<OutputCommands>(host);
    // The table's share keeps the object alive after `self` goes out of scope at the end of this
    // function.
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> OutputCommandRows() { return ListRows<OutputCommands>("output", OutputCommands::rows()); }

}  // namespace kd7
