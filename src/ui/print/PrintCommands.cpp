/*
 * Carries the print commands from menu row to finished job: a handler brings the results up to
 * date, printSetup finds out what this project can print and how many pages it takes, and a dialog
 * or a fixed set turns that into a PrintChoice. printChoice picks the target and guards the job,
 * runPrintJob draws it. withPrintSections is the shared core: it turns a choice into an ordered
 * list of drawing callbacks, which the page count, the real print and the preview each run on a
 * surface of their own. The host's printJob flag bars a second job, and the settings' PrinterProp
 * is shared, so a job or preview copies it first and puts it back afterwards. Results must be
 * current before printSetup, since it draws pages to count them.
 */
#include "ui/print/PrintCommands.h"
#include "output/report/ReportPageSources.h"

#include "base/Texts.h"
#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "output/RegulationPanel.h"
#include "model/regulation/BBR_Class.h"
#include "base/FormatPattern.h"
#include "model/regulation/RegulationNames.h"
#include "model/regulation/RegulationResult.h"
#include "output/ResultPresenter.h"

#include "simulation/regulation/RegulationCheckCalc.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"
#include "output/CalculationSummary.h"
#include "output/RunFigures.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/BarDiagramPage.h"
#include "printouts/DayPartDiagramPage.h"
#include "print/PageForm.h"
#include "print/DesignPowerPage.h"
#include "print/plant/HeatProductionPage.h"
#include "print/EnergyDistributionPage.h"
#include "print/gui/ChartImages.h"
#include "print/ResultPages.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/accumulation/SolarUnitEstimate.h"
#include "print/plant/CollectorPage.h"
#include "printouts/ResultsPage.h"
#include "print/InputPrintouts.h"
#include "print/gui/HorizonPrintout.h"
#include "printouts/PlantStatusPage.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/SystemPage.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "print/PrintChoice.h"
#include "platform/WordedError.h"
#include "print/PageNumbering.h"
#include "print/ExtraElectricityPage.h"
#include "ui/PrintDialog.h"
#include "ui/PrintPreviewWindow.h"
#include "ui/files/ProjectIdWindow.h"
#include "settings/PrinterProp.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/ShortSummary.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/EditMenuAction.h"
#include "ui/files/FileAdminWindows.h"
#include "ui/files/OptionForm.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "ui/program/ProgramWindows.h"
#include "ui/program/RegistryCleanup.h"
#include "ui/program/Formhandler.h"
#include "ui/files/ProjectSearchWindow.h"
#include "session/ParallelRuns.h"
#include "model/envelope/sketch/NewSet.h"
#include "simulation/driver/Driver.h"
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

// The result summary of the run and the energy balance of the year, the
// pages result kind 0 prints before its stored columns.
void PrintResultLead(Printing& engine, const KD7module& p, const std::string& name, const std::string& caption,
                     const ResultPageInput& balance, const PageFormSources& src) {
    // Built anew from the project on each call, so the dry run that counts these pages and the
    // later real print agree only as long as the project does not change in between.
    const CalculationSummary summary =
        SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, name,
                             [&engine](int n) { return engine.Text(n); });
    // The first character of the caption is cut off, so a caption of nine characters prints as
    // eight. An empty or one-character caption would leave nothing to print, and text 12400 takes
    // its place.
    PrintResultsPage(engine, summary, src,
                     caption.size() > 1 ? caption.substr(1) : TextOrDefault([&engine](int n) { return engine.Text(n); }, 12400, "Resultat"));
    // The break stands only between the two parts: the last page is left open, so a caller that
    // prints more after the lead must start a new page itself.
    engine.Output().newPage();
    PrintResults(engine, p.results.YearResultSet, balance, src);
}

// Holds the handlers and the little that must outlive a dialog, its last ticks and its
// one-document choice. Everything else is read from the session and the settings when a command
// runs, so no project data is kept between commands.
class PrintCommands final : public CommandContext {
public:
    using CommandContext::CommandContext;
    void Register(CommandTable& c);
    // Static, so that PrintCommandRows can list the commands without a host or an object.
    static std::span<const CommandRow<PrintCommands>> rows();

private:
    ResultPageInput resultPageInput();
    // File > Print: the result summary through the print engine into a PDF
    // file the user names. Every print command is off while it runs.
    void MNUPrint_Click();
    void openOlderPrintDialog();
    // The standard print set printed without the dialog.
    void mnuStandardPrint_Click();
    // What the print dialog offers and counts for this project.
    PrintDialogSetup printSetup();
    // The print run of the dialog's choice into a PDF the user names.
    void printChoice(const PrintChoice& choice, bool oneDocument);
    // The last three parameters are results. The caller sets them to false, false and empty
    // beforehand, because an exception from the drawing leaves them as they were, and written ==
    // false is then what leads to the failure message.
    void runPrintJob(const PrintTarget& where, const PrintChoice& choice, bool oneDocument,
                     const QPointer<PrintDialog>& dialog, UserDialogs& ui, const std::string& current,
                     PrinterProp& prints, bool& written, bool& aborted, std::string& failure);
    // The sections of a choice, handed to `run` while what they read lives.
    void withPrintSections(Printing& engine, const PrintChoice& choice, const std::string& name,
                           const PageFormSources& src, const PrintDialogSetup& setup,
                           const std::function<void(const std::vector<PrintSection>&)>& run);
    // The bodies of the longer sections, drawn when the run reaches them.
    int printPrimEnergySection(Printing& engine, const PageFormSources& src);
    // Like every section body, these return the number of pages they drew, which is what a
    // PrintSection's callback hands back to the run.
    int printDesignPowerSection(Printing& engine, KD7module& p, const PageFormSources& src);
    int printHeatProductionSection(Printing& engine, KD7module& p, const PageFormSources& src);
    int printHorizonSection(Printing& engine, KD7module& p, int k, const PageFormSources& src);
    // "Förhandsgranska" of one page kind (100 + kind) or diagram box of the dialog.
    void openPrintPreview(const PrintChoice& only, int pageNr, const PrintDialogSetup& setup);
    void printResultTables();

    bool oneDocument_ = true;  // the print dialog's last "all pages in one document"
    // The print dialog's ticks as it last closed, for the rest of the session.
    std::optional<PrintChoice> ticks_;
};

void PrintCommands::Register(CommandTable& c) { addRows(c, "print", rows()); }

std::span<const CommandRow<PrintCommands>> PrintCommands::rows() {
    using R = PrintCommands;
    using N = CommandNeeds;
    // Must have static storage: the function returns a span onto this array, which would dangle if
    // the rows were an ordinary local.
    static constexpr CommandRow<R> kRows[] = {
        {"MNUPrint", &R::MNUPrint_Click, N::Project | N::Settings | N::Result | N::ModalParent},
        {"mnuStandardPrint", &R::mnuStandardPrint_Click, N::Project | N::Settings | N::Result},
        // The developer launcher's older print dialog and the result window's print of its tables.
        {"printview2", &R::openOlderPrintDialog, N::Project | N::Settings | N::Road | N::Result | N::ModalParent},
        {"PrintResultTables", &R::printResultTables, N::Project | N::Settings | N::Road | N::Result},
    };
    return kRows;
}

// Gathers what the result pages need beside the result set. The stored values are filled in only
// when there is a result presenter, and the text figures only when the results are current;
// otherwise those members keep their defaults.
ResultPageInput PrintCommands::resultPageInput() {
    const KD7module& p = s_.session->project();
    ResultPageInput balance;
    balance.designPowerLocked = p.supply.DesignPowerSettings.Locked == 1;
    balance.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    balance.rows.YearWord = text(736);
    if (host_.resultPresenter()) balance.rows.storedValue = StoredValuesOf(host_.resultPresenter()->bars());
    // The page prints the text's figure of a quantity the text prints at the page's decimals.
    if (p.results.ResultsCurrent)
        balance.text = RunFiguresOf(
            SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, {}));
    return balance;
}

void PrintCommands::MNUPrint_Click() {
    // The job flag matters here although the menu item is off during a print: the run processes
    // events while it draws, so a handler could otherwise be entered a second time.
    if (!s_.session || !s_.settings || host_.printJob()) return;
    KD7module& p = s_.session->project();
    // Must come before printSetup, which draws the result pages to count them and would otherwise
    // count from outdated results.
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    PrintDialogSetup setup = printSetup();
    setup.oneDocument = oneDocument_;
    // The dialog reports its state back through these two callbacks, and the members they write
    // feed the next setup. That is how the ticks and the one-document choice survive the dialog
    // object.
    setup.oneDocumentChosen = [this](bool on) { oneDocument_ = on; };
    setup.ticks = ticks_;
    setup.ticksChosen = [this](const PrintChoice& c) { ticks_ = c; };
    // The factory takes setup by value, since the dialog and its preview callback go on using it
    // after this handler has returned.
    showProgramWindow("printview", [this, setup]() -> QDialog* {
        auto* d = new PrintDialog(*s_.settings, s_.session->services().ui, setup,
                                  [this](const PrintChoice& c, bool oneDocument) { printChoice(c, oneDocument); },
                                  window());
        d->SetPreview([this, setup](const PrintChoice& only, int pageNr) { openPrintPreview(only, pageNr, setup); });
        return d;
    }, true);
}

// Differs from MNUPrint_Click in what it remembers: no ticks are passed in or stored, and the
// dialog's one-document answer is dropped, so its prints always go into one document.
void PrintCommands::openOlderPrintDialog() {
    if (!s_.session || !s_.settings || host_.printJob()) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    showProgramWindow("printview2", [this, setup]() -> QDialog* {
        auto* d = new PrintDialog(*s_.settings, s_.session->services().ui, setup,
                                  [this](const PrintChoice& c, bool) { printChoice(c, true); }, window());
        d->AsOlderEdition();
        d->SetPreview([this, setup](const PrintChoice& only, int pageNr) { openPrintPreview(only, pageNr, setup); });
        return d;
    }, true);
}

void PrintCommands::mnuStandardPrint_Click() {
    if (!s_.session || !s_.settings || host_.printJob()) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    PrintChoice c = PrintChoice::Initial();
    ApplyStandardSet(c, *s_.settings);
    // The standard set comes from the settings and knows nothing of this project, so it is cut
    // down to what printSetup offers. A set that ticks kind 18, for example, loses it in a project
    // without a second day type.
    for (int k = 0; k < kPrintKinds; ++k) c.kind[k] = c.kind[k] && setup.kindShown[k];
    for (int i = 0; i < kDiagramBoxes; ++i) c.diagram[i] = c.diagram[i] && setup.diagramShown[i];
    // After the cut nothing may be left. The user is told so here, before printChoice would ask
    // for a file name.
    if (TotalPages(c, setup.pages) <= 0) {
        s_.session->services().ui.message(text(10196), "KD7");
        return;
    }
    printChoice(c, true);
}

// More than a getter: the summary pages and the ventilation loss pages are counted by drawing them
// on a counting surface, so a call costs time. The result is a snapshot and does not follow later
// changes of the project.
PrintDialogSetup PrintCommands::printSetup() {
    KD7module& p = s_.session->project();
    PrintDialogSetup d;
    PrintPageSources& pg = d.pages;
    // What this window can print: the results and the plant and system pages.
    for (int k : {2, 3, 4, 6, 8, 9, 10, 13, 16, 20}) d.kindShown[k] = true;
    // Non-zero means that the holidays have a day type of their own. This adds kind 18, the system
    // page of day 2, and the diagram rows whose userDay is not 1.
    const bool twoDays = p.run.Pl_SplitAny != 0;
    d.kindShown[18] = twoDays;
    // Kind 2 stays in the list but is switched off when the project has no system value for day 1;
    // shown and enabled are separate marks.
    d.kindEnabled[2] = p.ventilation.Bv_Systemval(1) != 0;
    const ModelContext inputCtx{s_.session->services().ui, [this](int n) { return text(n); }};
    OfferInputKinds({p, s_.settings->GS(), inputCtx}, *s_.settings, &s_.session->services().ui, d.kindShown, pg);
    // The grid's result diagrams of the calculated project; the holiday rows with day types of their own.
    for (int box = 0; box < kDiagramBoxes; ++box)
        if (const auto b = GridDiagramOf(box)) d.diagramShown[box] = b->userDay == 1 || twoDays;
    // Boxes 12 and 13 are the energy and power bar charts, which the result presenter draws up, so
    // without a presenter they are not offered. The primary-energy box also needs at least one
    // supply unit.
    d.diagramShown[12] = d.diagramShown[13] = host_.resultPresenter() != nullptr;
    d.diagramShown[kPrimEnergyDiagramBox] = host_.resultPresenter() && p.supply.EnergySupply.UnitNr > 0;
    pg.extraElPages = ExtraElPageCount(p.loads);
    pg.designPowerFlag = true;
    // A negative unit count is taken as none, and the column count below is raised to at least
    // one, so that the page sums never run on zero or negative columns.
    pg.unitCount = std::max(0, static_cast<int>(p.supply.EnergySupply.UnitNr));
    pg.storedColumns = std::max<int>(1, s_.settings->StaplesPropNrOfCol);
    PageFormSources src = ReportPageSourcesOf(p, s_.session->files(), s_.session->run().clock());
    // The summary and the energy balance of the year come before the stored sets.
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
    const ResultPageInput balance = resultPageInput();
    // Counted rather than assumed, because the length of the summary depends on the project. The
    // print adds this same number to its table pages when it reports how long kind 4 was.
    pg.resultLeadPages = CountPrintedPages(*s_.settings, &s_.session->services().ui, [&](Printing& e) {
        PrintResultLead(e, p, std::filesystem::path(name).filename().string(), text(31), balance, src);
    });
    pg.ventLossTwoPages = CountPrintedPages(*s_.settings, &s_.session->services().ui, [&](Printing& e) {
                              PrintVentLossPages(e, p.ventilation, twoDays, src);
                          }) > 1;
    if (host_.resultPresenter()) {
        const ResultViewSettings view = host_.resultPresenter()->View();
        const int mode = view.Precentation_Mode_G;
        // The column selectors appear only in view modes 1, 2 and 6 with more than one stored
        // column. When they are hidden, resultTables prints the single column 0 and ignores the
        // selector values.
        pg.selectorsShown = (mode == 1 || mode == 2 || mode == 6) && pg.storedColumns > 1;
        for (int i = 1; i <= pg.storedColumns; ++i) d.columnNames.push_back(host_.resultPresenter()->bars().Staplename(i));
        ResultUnits u;
        u.StaplesPropESort = view.StaplesPropESort;
        u.StaplesPropPSort = view.StaplesPropPSort;
        u.Ps_YearWord = view.Ps_YearWord;
        d.currentEnergyUnit = EnergyUnitText(u);
        d.currentPowerUnit = PowerUnitText(u);
    }
    ResultUnits u;
    u.Ps_YearWord = text(736);  // the units in the program's language
    // Units are numbered from 1 while the lists start at 0, so entry 0 is unit 1 and entry 6 is
    // unit 7. withPrintSections adds the 1 back when it passes effVal and eneVal on as units; both
    // places must change together.
    for (int i = 1; i <= 7; ++i) d.energyUnits.push_back(EnergyUnitText(u, i));
    for (int i = 1; i <= 5; ++i) d.powerUnits.push_back(PowerUnitText(u, i));
    d.printerName = "PDF";
    d.printers = SystemPrinters();
    return d;
}

// The common way into a job for the dialogs, the standard set, the result tables and the preview's
// print of a whole kind. It settles the target first, then locks, runs and unlocks, and last
// reports a failure.
void PrintCommands::printChoice(const PrintChoice& choice, bool oneDocument) {
    if (!s_.session || !s_.settings || host_.printJob()) return;
    UserDialogs& ui = s_.session->services().ui;
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    // Looked up by window name, as the caller may be a command without a dialog; null is a normal
    // case. The QPointer also turns null if the dialog is destroyed while the run processes
    // events, hence the new test before each use.
    QPointer<PrintDialog> dialog = qobject_cast<PrintDialog*>(programWindow("printview"));
    if (!dialog) dialog = qobject_cast<PrintDialog*>(programWindow("printview2"));
    // A printer of the system prints without a file; "PDF-fil" asks for one.
    PrintTarget where{dialog ? dialog->PrinterName() : std::string(), {}};
    if (where.printer.empty()) {
        FileChoice fileChoice;
        fileChoice.mode = FileChoice::Mode::Save;
        fileChoice.title = text(6124);
        fileChoice.filter = "PDF (*.pdf)|*.pdf";
        // A saved project suggests its own folder and name, so "House.xyz" leads to "House.pdf"
        // beside it. A project that was never saved has no folder to offer and gets "KD7.pdf".
        if (!current.empty()) {
            fileChoice.folder = std::filesystem::path(current).parent_path();
            fileChoice.suggestedName = std::filesystem::path(current).stem().string() + ".pdf";
        } else {
            fileChoice.suggestedName = "KD7.pdf";
        }
        const auto file = ui.chooseFile(fileChoice);
        // Cancelling leaves here, before the flag, the cursor or the commands have been touched,
        // so nothing needs to be undone. Keep the file question ahead of the lock for that reason.
        if (!file) return;
        where.file = *file;
        // Only a name without any extension gets one: "report" becomes "report.pdf", while
        // "report.txt" is kept as typed.
        if (where.file.extension().empty()) where.file += ".pdf";
    }

    // A second print started from an event while this one runs would
    // corrupt the page counters: every print command is off until it ends.
    host_.printJob() = true;
    const char* commands[] = {"MNUPrint", "mnuStandardPrint"};
    // The state of each command is remembered instead of simply switching both on at the end, so
    // that one that was off before the job stays off. A missing action counts as off.
    std::vector<bool> enabled;
    for (const char* n : commands) {
        QAction* a = item(n);
        enabled.push_back(a && a->isEnabled());
        if (a) a->setEnabled(false);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool written = false;
    bool aborted = false;
    std::string failure;
    PrinterProp& prints = s_.settings->prints();
    // prints refers to the live settings, and SetUpPage is handed them for the target's scale. The
    // copy is put back after the try block, whether the run ended normally or threw.
    const PrinterProp before = prints;
    try {
        runPrintJob(where, choice, oneDocument, dialog, ui, current, prints, written, aborted, failure);
    } catch (const std::exception& e) {
        // An exception becomes the failure text and the code goes on below, so that the settings,
        // the progress panel, the cursor, the commands and the flag are all restored on this path
        // too.
        failure = ReasonIn(e, Texts([this](int n) { return text(n); }));
    }
    prints = before;
    if (dialog) dialog->EndProgress();
    QApplication::restoreOverrideCursor();
    for (std::size_t i = 0; i < std::size(commands); ++i)
        if (QAction* a = item(commands[i])) a->setEnabled(enabled[i]);
    host_.printJob() = false;
    // Asked only after everything is restored, so the message box opens with the normal cursor and
    // the commands back in their places. A run the user aborted arrives with written set and shows
    // no message.
    if (!written) {
        const std::string head = text(8606);
        // An empty heading or one that starts with '<' counts as a missing text, and the Swedish
        // sentence is used instead.
        ui.message((head.empty() || head.front() == '<' ? std::string("Utskriften kunde inte skrivas: ") : head) + failure,
                   "KD7", MessageIcon::Warning);
    }
}

// The print run itself: its pages counted, then drawn page by page onto the target with the dialog's
// progress; what was written and why not. Throws what the drawing throws.
void PrintCommands::runPrintJob(const PrintTarget& where, const PrintChoice& choice, bool oneDocument,
                                const QPointer<PrintDialog>& dialog, UserDialogs& ui, const std::string& current,
                                PrinterProp& prints, bool& written, bool& aborted, std::string& failure) {
    KD7module& p = s_.session->project();
    const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
    PageFormSources src = ReportPageSourcesOf(p, s_.session->files(), s_.session->run().clock());
    // Taken anew here, so the job does not depend on the copy the dialog was opened with.
    const PrintDialogSetup setup = printSetup();

    // With every printout its own document: "name.pdf", "name-2.pdf" …
    // The job and the PDF are titled by the project's file name, never its folder.
    PrintJobSurface page(where, "KD7 " + std::filesystem::path(name).filename().string());
    Printing engine(*s_.settings, &ui);
    // Every page's foot carries its number in the job and the total.
    // The pages as drawn (a printout may need more than its kind's
    // estimate): the run drawn once on a surface that only counts.
    const int total = CountPrintedPages(*s_.settings, &ui, [&](Printing& e) {
        // The counting pass counts a new document as one more page, so the total covers the whole
        // job even if it is split into several files. It also ignores failures without asking: the
        // question belongs to the real pass, and the user would otherwise meet it twice.
        PrintRunHooks count;
        count.newPage = [&e] { e.Output().newPage(); };
        count.nextDocument = count.newPage;
        count.askFailure = [](const std::string&) { return PrintFailureAnswer::Ignore; };
        withPrintSections(e, choice, name, src, setup, [&](const std::vector<PrintSection>& sections) {
            RunPrintSections(sections, true, 0, count);
        });
    });
    engine.PrintPageNumber = 1;
    // The field is 16 bits wide, so a total of 40000 is held at 32767 instead of wrapping round to
    // a negative number.
    engine.PrintPageTotal = static_cast<std::int16_t>(std::min(total, 32767));
    PageNumberingSurface numbered(page.page(), engine.PrintPageNumber);
    engine.SetPrinter(&numbered);
    // Lets the progress panel repaint during a long run. User input is left out, so clicks and
    // keys are not acted on in the middle of a page.
    engine.yieldEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // Kept as a function because it is needed once for the first document and again after each
    // change of document, when page draws on a new surface.
    auto setUp = [&] {
        SetUpPage(prints, static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()), false);
    };
    setUp();
    engine.PrintJobActive = 1;

    PrintRunHooks hooks;
    hooks.newPage = [&] { numbered.newPage(); };
    hooks.nextDocument = [&] {
        // Read before the switch, because the error is to name the document that ended, and page
        // may already speak of the next one afterwards.
        const std::string ended = page.where();
        if (!page.nextDocument()) throw std::runtime_error(ended);
        // The numbering surface wraps the surface of the document just closed and must be pointed
        // at the new one before anything is drawn. The new first page does not come through
        // newPage, so the number is stepped by hand: if one document ends on page 3, the next
        // begins on 4.
        numbered.SetInner(page.page());
        ++engine.PrintPageNumber;
        setUp();
    };
    hooks.endDocument = [&] { return page.endDocument(); };
    hooks.discardDocument = [&] { page.discardDocument(); };
    hooks.texts = [this](int n) { return text(n); };
    hooks.askFailure = [&](const std::string& what) {
        // The wait cursor set by printChoice is lifted while the question is open and set again
        // afterwards. The two calls must stay paired, since override cursors are stacked and
        // printChoice removes exactly one at the end.
        QApplication::restoreOverrideCursor();
        const int a = ui.ask(TextOrDefault(hooks.texts, 14021, "Ett fel uppstod vid utskriften:") + "\n" + what, "KD7", Buttons::AbortRetryIgnore,
                             AnswerRetry, MessageIcon::Warning);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // An answer other than Abort or Retry is taken as Ignore, and the run goes on.
        return a == AnswerAbort ? PrintFailureAnswer::Abort
               : a == AnswerRetry ? PrintFailureAnswer::Retry
                                  : PrintFailureAnswer::Ignore;
    };
    // The dialog's progress panel follows the run when the dialog started it.
    if (dialog) {
        // Captures the QPointer itself rather than the raw dialog, so each call can see whether
        // the dialog still exists.
        engine.progress = [dialog](double share) {
            if (dialog) dialog->StepProgress(share);
        };
        hooks.pageDone = [dialog](int pages, int all) {
            if (dialog) dialog->ShowProgress(pages, all);
        };
    }
    // Declared outside the callback, since the sections live only inside withPrintSections while
    // the outcome is needed after it.
    PrintRunResult r;
    withPrintSections(engine, choice, name, src, setup, [&](const std::vector<PrintSection>& sections) {
        r = RunPrintSections(sections, oneDocument, total, hooks);
    });
    aborted = r.end == PrintRunEnd::Aborted;
    // An abort counts as written, because the user chose it and needs no failure message.
    // Otherwise the run's own result decides, and the text of the target becomes the reason shown.
    written = aborted || r.written;
    if (!written) failure = page.where();
}

// The print run's sections of a choice, drawing on `engine`, handed to
// `run` while what they read is alive: what the dialog's OK prints, and
// what the preview draws for one page kind.
void PrintCommands::withPrintSections(Printing& engine, const PrintChoice& choice, const std::string& name,
                                   const PageFormSources& src, const PrintDialogSetup& setup,
                                   const std::function<void(const std::vector<PrintSection>&)>& run) {
    KD7module& p = s_.session->project();
    const ResultPageInput balance = resultPageInput();
    ResultUnits shown;
    if (host_.resultPresenter()) {
        const ResultViewSettings view = host_.resultPresenter()->View();
        shown.StaplesPropESort = view.StaplesPropESort;
        shown.StaplesPropPSort = view.StaplesPropPSort;
    }
    const bool twoDays = p.run.Pl_SplitAny != 0;
    // The callbacks capture this function's locals by reference and are valid only until it
    // returns, so `run` must use them at once and must not store them. Loop variables such as box,
    // row, day and k are captured by value, as they are gone or changed by the time a callback
    // runs.
    std::vector<PrintSection> sections;
    // section is the place in the printing order, not the print kind: kind 4 is section 6, kind 20
    // is section 20. A box or kind of -1 means that the section has none.
    auto add = [&](int section, int box, int kind, std::function<int()> print) {
        sections.push_back({section, box, kind, {}, std::move(print)});
    };
    // The stored result columns of result kind r, each on its own page.
    auto resultTables = [&](int r, int powerUnit, int energyUnit) {
        // r picks only the column selector; the figures come from the same result set in the units
        // passed in. With three stored columns, selector 0 prints columns 1, 2 and 3 on three
        // pages, and selector 2 prints column 2 alone.
        std::vector<int> columns;
        if (!setup.pages.selectorsShown) columns.push_back(0);
        else if (choice.selector[r] == 0)
            for (int c = 1; c <= setup.pages.storedColumns; ++c) columns.push_back(c);
        else columns.push_back(choice.selector[r]);
        int pages = 0;
        for (int c : columns) {
            // Breaks only between tables. The first one starts on the page the caller has open,
            // otherwise a blank sheet would lead.
            if (pages > 0) engine.Output().newPage();
            PrintStoredResults(engine, p.results.YearResultSet, balance, powerUnit, energyUnit, c, src);
            ++pages;
        }
        return pages;
    };
    // The result diagrams of the grid, from the run's tables.
    GridDiagramSources grid;
    const bool holidays = setup.diagramShown[14];
    for (int box = 0; box < kDiagramBoxes; ++box) {
        const std::optional<GridDiagramBox> b = GridDiagramOf(box);
        if (!b || !choice.diagram[box]) continue;
        // Collected at the first ticked diagram and then shared by the others, so a choice without
        // grid diagrams does not pay for it.
        if (!grid.data) grid = GridDiagramSourcesOf(p, *s_.settings);
        const std::string row = GridRowCaption([this](int n) { return text(n); }, b->row, b->userDay, holidays);
        add(1, box, -1, [&, box, row] { return PrintGridDiagram(engine, box, grid, row, src, &s_.session->services().ui); });
    }
    // The presenter is tested again because the choice itself is not checked against the setup's
    // diagramShown in this function.
    if (choice.diagram[12] && host_.resultPresenter())
        add(1, 12, -1, [&] {
            PrintBarDiagram(engine, host_.resultPresenter()->EnergyChart(), text(5240), 4.5f, RenderChartPlan, src);
            return 1;
        });
    if (choice.diagram[13] && host_.resultPresenter())
        add(1, 13, -1, [&] {
            PrintBarDiagram(engine, host_.resultPresenter()->PowerChart(), text(5241), 4.5f, RenderChartPlan, src);
            return 1;
        });
    if (choice.diagram[kPrimEnergyDiagramBox] && host_.resultPresenter())
        add(1, kPrimEnergyDiagramBox, -1, [&] { return printPrimEnergySection(engine, src); });
    // Day 1 is kind 2 and day 2 is kind 18, yet both are section 4. Equal sections keep the order
    // in which they were added, so day 1 is printed first.
    for (int day : {1, 2}) {
        if (!choice.kind[day == 1 ? 2 : 18]) continue;
        add(4, -1, day == 1 ? 2 : 18, [&, day] {
            PageFormSources daySrc = ReportPageSourcesOf(p, s_.session->files(), s_.session->run().clock(), day);
            // The sources of the day are built separately and would carry their own time; taking
            // over `now` gives these pages the same time as the rest of the job.
            daySrc.now = src.now;
            PrintSystem(engine, p.ventilation, s_.settings->GS(), SystemPageSources{day, twoDays}, daySrc);
            return 1;
        });
    }
    if (choice.kind[3] && KindPageCount(choice, setup.pages, 3) > 0)
        add(5, -1, 3, [&] { return std::max(1, PrintExtraElectrical(engine, p.loads, src)); });
    if (choice.kind[4])
        add(6, -1, 4, [&] {
            // The result summary and the energy balance of the year lead.
            PrintResultLead(engine, p, std::filesystem::path(name).filename().string(), text(31), balance, src);
            // The lead leaves its last page open, so the first table needs this break. With two
            // lead pages and three columns the section reports 2 + 3 = 5 pages.
            engine.Output().newPage();
            return setup.pages.resultLeadPages + resultTables(0, shown.StaplesPropPSort, shown.StaplesPropESort);
        });
    // Here the units come from the dialog's own choices, while kind 4 above uses the units of the
    // result window's view.
    if (choice.kind[6])
        add(7, -1, 6, [&] { return resultTables(1, choice.effVal1 + 1, choice.eneVal1 + 1); });
    if (choice.kind[8])
        add(9, -1, 8, [&] { return printDesignPowerSection(engine, p, src); });
    if (choice.kind[9] && host_.resultPresenter())
        add(10, -1, 9, [&] { return printHeatProductionSection(engine, p, src); });
    if (choice.kind[10] && p.supply.EnergySupply.UnitNr > 0)
        add(11, -1, 10, [&] { return PrintUnitInputPages(engine, p, s_.session->services().heatPlants, src); });
    if (choice.kind[13])
        add(14, -1, 13, [&] { return resultTables(2, choice.effVal2 + 1, choice.eneVal2 + 1); });
    if (choice.kind[16])
        add(17, -1, 16, [&] {
            // Where the heat goes, then the same in detail by orientation.
            PrintEnergyDistribution(engine, p.results.YearResultSet, 1, true, true, RenderChartPlan, src);
            engine.Output().newPage();
            PrintEnergyDistributionByOrientation(engine, p.results.YearResultSet, 1, true, true, RenderChartPlan,
                                                 src);
            return 2;
        });
    if (choice.kind[20])
        add(20, -1, 20, [&] { return PrintVentLossPages(engine, p.ventilation, twoDays, src); });
    const ModelContext inputCtx{s_.session->services().ui, [this](int n) { return text(n); }};
    AddInputSections(sections, engine, choice, setup.pages, {p, s_.settings->GS(), inputCtx}, src);
    for (int k : {21, 22}) {
        if (!choice.kind[k] || KindPageCount(choice, setup.pages, k) <= 0) continue;
        add(k, -1, k, [&, k] { return printHorizonSection(engine, p, k, src); });
    }
    // The diagrams in the order of their boxes; the other sections keep the order they were added in.
    std::stable_sort(sections.begin(), sections.end(), [](const PrintSection& a, const PrintSection& b) {
        // Outside section 1, sections of equal number must compare as neither before nor after
        // each other; that is what lets the stable sort keep their order. Boxes 12 and 13 are
        // added after all grid boxes, so section 1 needs the box number as a second key.
        return a.section != b.section ? a.section < b.section : a.section == 1 && a.box < b.box;
    });
    // Called exactly once, also with an empty list, which is how the preview learns that a choice
    // prints nothing.
    run(sections);
}

int PrintCommands::printPrimEnergySection(Printing& engine, const PageFormSources& src) {
    // The run's primary-energy number as its account weighs it: the heat of
    // each carrier with its factor, the cooling and the electricity, adding
    // up to the number the regulation panel and kd7calc give. Up to edition
    // 24 that number is the specific energy, and the page's heading says so.
    const BBR_Class& check = s_.session->project().run.RegulationCheckRun;
    Blankett(engine, PrimaryEnergyPageTitle(check, s_.texts), 1, std::string(), 0, src);
    const RegulationResult r = RegulationResultOf(check);
    const ChartGrid grid = PrimaryEnergyGrid(check, s_.texts);
    const char sign = engine.DecimalSign();
    // The page is still printed, with the panel's notice instead of a diagram, and it still counts
    // as one page.
    if (!r.number || grid.barNames.empty()) {
        // No number to draw: why, as the regulation panel says it.
        RegulationFacts facts;
        facts.texts = s_.texts;
        facts.decimalSign = sign;
        PrintCell why{FillForm(check, facts).notice, "", 2.0f, 4.5f, 17.0f, 0.5f, 10, false, false, 1, 0};
        engine.PrintTextAt(why);
        return 1;
    }
    constexpr float kFiguresTop = 21.5f, kLine = 0.5f;
    PrintPrimEnergyDiagram(engine, grid, 4.5f, RenderChartPlan, kFiguresTop - 0.5f);
    // Each bar's figure as page text: the account's weighted figures as
    // every output prints them, the heat's split by carrier made up of the
    // heat's figure. At the fewest decimals at which all, each its own
    // rounding, add up as printed; else at four, the number its own rounding.
    std::vector<double> bars;
    for (const auto& bar : grid.values) bars.push_back(bar.at(0));
    std::vector<double> weighted;
    // Finds how many leading bars belong to the heat by taking away those of the other account
    // lines. Property electricity always takes one, the others only when not zero. Five bars with
    // a heat line, cooling of 3.2 and property electricity give 5 - 2 = 3 heat bars; with cooling
    // at 0 there are four bars and 4 - 1 = 3.
    std::size_t heatBars = bars.size();
    const RegulationAccountLine* heat = nullptr;
    for (const RegulationAccountLine& l : r.account) {
        weighted.push_back(l.weighted);
        if (l.part == RegulationPart::Heat) heat = &l;
        else if (heatBars > 0 && (l.part == RegulationPart::PropertyElectricity || l.weighted != 0)) --heatBars;
    }
    // Relies on the heat bars coming first in the chart. Without a heat line in the account the
    // list is empty.
    const std::vector<double> carriers(bars.begin(), bars.begin() + static_cast<std::ptrdiff_t>(heat ? heatBars : 0));
    std::optional<int> decimals;
    // Two sums must hold at the same decimals: the account lines against the number, and the
    // carriers against the heat. For 10.126 + 20.126 = 30.252, two decimals would print 10.13 +
    // 20.13 beside 30.25 and fail, while three decimals agree, so three is taken.
    for (int n = 2; n <= 4 && !decimals; ++n)
        if (AddsUpAsShown({weighted, *r.number}, n, kSingleDigits) &&
            (!heat || AddsUpAsShown({carriers, heat->weighted}, n, kSingleDigits)))
            decimals = n;
    const ShownProducts account = AccountAsShown(r.account, *r.number, sign, decimals.value_or(4));
    const std::string pattern = DecimalsPattern(account.decimals);
    std::vector<double> figures;
    // Walks the account with the same conditions as the countdown of heatBars above, so that one
    // figure results for each bar. Changing one of the two tests alone would shift figures to the
    // wrong bar names.
    for (std::size_t i = 0; i < r.account.size(); ++i) {
        const RegulationAccountLine& l = r.account[i];
        if (&l == heat && heatBars > 1) {
            // The carriers are fitted to the heat figure as it is shown, not to its unrounded
            // value, so the split adds up on paper.
            for (double c : TermsAsShown(carriers, account.lines[i].productShown, 2, account.decimals).parts)
                figures.push_back(c);
        } else if (&l == heat || l.part == RegulationPart::PropertyElectricity || l.weighted != 0) {
            figures.push_back(account.lines[i].productShown);
        }
    }
    // A chart whose bars are not the account's lines shows its own figures.
    if (figures.size() != bars.size()) figures = TermsAsShown(bars, *r.number, 2, account.decimals).parts;
    std::vector<std::string> shown;
    for (double figure : figures) shown.push_back(FormatPattern(figure, pattern, sign, kSingleDigits));
    const std::string unit = " [kWh/m²]";
    float y = kFiguresTop;
    std::string sum;
    for (std::size_t b = 0; b < shown.size(); ++b, y += kLine) {
        PrintCell name{grid.barNames[b], "", 2.0f, y, 9.0f, 0.45f, 9, false, false, 1, 0};
        PrintCell value{shown[b] + unit, "", 11.5f, y, 5.0f, 0.45f, 9, false, false, 1, 0};
        engine.PrintTextAt(name);
        engine.PrintTextAt(value);
        // Joins the very strings printed beside the bars, so a reader can check the last line by
        // hand: "10.126 + 20.126 => 30.252".
        sum += (sum.empty() ? "" : " + ") + shown[b];
    }
    PrintCell total{grid.seriesLabels.at(0) + ": " + sum + " => " + account.total + unit, "",
                    2.0f, y + 0.2f, 17.0f, 0.45f, 9, true, false, 1, 0};
    engine.PrintTextAt(total);
    return 1;
}

int PrintCommands::printDesignPowerSection(Printing& engine, KD7module& p, const PageFormSources& src) {
    // The window's and kd7calc's figures; printing leaves the project as it was.
    PrintSetpointHeat(engine, DesignPowerPageRecord(p), src);
    return 1;
}

// Needs a result presenter and does not test for it; withPrintSections adds this section only when
// there is one.
int PrintCommands::printHeatProductionSection(Printing& engine, KD7module& p, const PageFormSources& src) {
    const std::string title = text(3610).empty() ? "Värmegenerering resultat" : text(3610);
    Blankett(engine, title, 1, std::string(), 0, src);
    const ChartGrid production =
        host_.resultPresenter()->HeatProductionChart(std::max(1, host_.resultPresenter()->View().Precentation_Mode_PE), false);
    PrintHeatProduction(
        engine,
        HeatProductionInputOf(p.run.SupplyRun, s_.session->services().heatPlants,
                              host_.resultPresenter()->HeatProductionSufficient()),
        title, src, [&](float x, float y, float w, float h) {
            // The rectangle is in centimetres and the picture is drawn at 150 pixels per inch: a
            // width of 17 cm gives 17 / 2.54 * 150, rounded to 1004 pixels. If no picture can be
            // made, the rest of the page is printed without it.
            const int pw = static_cast<int>(std::lround(w / 2.54 * 150));
            const int ph = static_cast<int>(std::lround(h / 2.54 * 150));
            const std::optional<ChartImage> img = RenderChartPlan(BarDiagramPlan(production), pw, ph);
            if (!img) return;
            float x1 = x, y1 = y, x2 = x + w, y2 = y + h;
            engine.Output().image(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2), engine.PageY(y2),
                                  img->width, img->height, img->pixels);
        });
    return 1;
}

int PrintCommands::printHorizonSection(Printing& engine, KD7module& p, int k, const PageFormSources& src) {
    // A copy on purpose: the next statement overwrites its name with the page title, and the
    // project's own horizon must keep the name it has.
    ShadingFactor h = k == 21 ? p.envelope.BuildingHorizon : p.envelope.CollectorHorizon;
    h.HorizonName = k == 21 ? TextOrDefault([this](int n) { return text(n); }, 12401, "Horisont för byggnad")
                            : TextOrDefault([this](int n) { return text(n); }, 12402, "Horisont för solfångare");
    // The same printout as the horizon windows print: the page, then its parts table.
    return PrintHorizonPrintout(engine, h, h.HorizonName, src, s_.session->services().ui);
}

void PrintCommands::openPrintPreview(const PrintChoice& only, int pageNr, const PrintDialogSetup& setup) {
    if (!s_.session || !s_.settings || host_.printJob()) return;
    // Draws the kind's printout anew, as the print run would, onto pages of
    // `dpi`; the pages are not kept beyond the call.
    auto drawPages = [this, only, setup](int dpi) {
        std::vector<QImage> pages;
        UserDialogs& ui = s_.session->services().ui;
        PrinterProp& prints = s_.settings->prints();
        // As in a print job, the live settings are changed for the drawing and put back below,
        // also after an exception. Without that the preview mark would stay set for the next real
        // print.
        const PrinterProp before = prints;
        try {
            const std::string& current = s_.session->files().Ps_AktuelProjectFile;
            const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
            PageFormSources src = ReportPageSourcesOf(s_.session->project(), s_.session->files(), s_.session->run().clock());
            PreviewPageSurface surface(dpi);
            Printing engine(*s_.settings, &ui);
            // This total is the setup's estimate, without the dry run that runPrintJob makes. The
            // number of pages the preview window is told comes from the pages really drawn.
            const int total = TotalPages(only, setup.pages);
            engine.PrintPageNumber = 1;
            engine.PrintPageTotal = static_cast<std::int16_t>(std::min(total, 32767));
            PageNumberingSurface numbered(surface, engine.PrintPageNumber);
            engine.SetPreview(&numbered);
            prints.preview = true;
            SetUpPage(prints, static_cast<float>(surface.unitsPerCm()), static_cast<float>(surface.unitsPerCm()),
                      true);
            PrintRunHooks hooks;
            hooks.newPage = [&] { numbered.newPage(); };
            hooks.nextDocument = hooks.newPage;
            hooks.texts = [this](int n) { return text(n); };
            // There is no retry or abort in a preview: the user gets a message and the drawing
            // goes on, so the pages that do work are still shown.
            hooks.askFailure = [&](const std::string& what) {
                ui.message(TextOrDefault(hooks.texts, 14021, "Ett fel uppstod vid utskriften:") + "\n" + what,
                           TextOrDefault(hooks.texts, 10060, "Förhandsgranska"), MessageIcon::Warning);
                return PrintFailureAnswer::Ignore;
            };
            bool any = false;
            withPrintSections(engine, only, name, src, setup, [&](const std::vector<PrintSection>& sections) {
                any = !sections.empty();
                RunPrintSections(sections, true, total, hooks);
            });
            // A kind that prints nothing shows an empty sheet.
            if (any) pages = surface.pages();
        } catch (const std::exception& e) {
            const Texts texts = [this](int n) { return text(n); };
            ui.message(TextOrDefault(texts, 14021, "Ett fel uppstod vid utskriften:") + "\n" + ReasonIn(e, texts),
                       TextOrDefault(texts, 10060, "Förhandsgranska"), MessageIcon::Warning);
        }
        prints = before;
        return pages;
    };
    PreviewPrintout printout;
    printout.texts = [this](int n) { return text(n); };
    // Each request draws the whole printout again at 96 dpi, as no pages are kept. sub counts from
    // 1; outside the range the image stays empty, but the page count is still reported.
    printout.draw = [drawPages](int, int sub) {
        const std::vector<QImage> pages = drawPages(96);
        PreviewPrintout::Page page;
        page.pages = static_cast<int>(pages.size());
        if (sub >= 1 && sub <= page.pages) page.image = pages[static_cast<std::size_t>(sub - 1)];
        return page;
    };
    printout.printAll = [this, only](int) { printChoice(only, true); };
    printout.printPage = [this, only, drawPages](int, int sub) {
        // Drawn at 200 dpi, both to learn the number of pages and to have a picture sharp enough
        // for paper.
        const std::vector<QImage> pages = drawPages(200);
        // With one page or none, printing the page is the same as printing the kind, so it goes
        // the normal way and is drawn directly instead of as a picture.
        if (pages.size() <= 1) {
            printChoice(only, true);
            return;
        }
        // One page of several: the page as the preview drew it, as a picture.
        if (sub < 1 || sub > static_cast<int>(pages.size())) return;
        // Converted first, because the loop below reads each scan line as one 32-bit value per
        // pixel, which holds only for a format of that width.
        const QImage img = pages[static_cast<std::size_t>(sub - 1)].convertToFormat(QImage::Format_ARGB32);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(img.width()) * img.height());
        // Copied row by row through constScanLine, so the result is tightly packed whatever the
        // length of the image's own rows.
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
            std::copy(line, line + img.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * img.width());
        }
        const std::string title = "KD7 " + TextOrDefault([this](int n) { return text(n); }, 10060, "Förhandsgranska");
        ChoosePdfAndPrint(*s_.settings, s_.session->services().ui,
                          TextOrDefault([this](int n) { return text(n); }, 16848, "Sida") + ".pdf", title,
                          [&](Printing& e) {
                              DrawingSurface& out = e.Output();
                              // Takes the device width as the 21.0 cm of an A4 sheet and derives
                              // the scale from it: a width of 2100 units gives 100 per centimetre,
                              // and the picture fills 2100 by 2970 units.
                              const double cm = out.deviceWidth() / 21.0;
                              out.image(0, 0, 21.0 * cm, 29.7 * cm, img.width(), img.height(), pixels);
                          });
    };
    // The preview belongs to whichever print dialog is open, so that it comes up in front of it;
    // without one the main window is the parent.
    auto* parent = qobject_cast<QWidget*>(programWindow("printview"));
    if (!parent) parent = qobject_cast<QWidget*>(programWindow("printview2"));
    // Captures by reference and moves printout into the window, so the factory must run at most
    // once and before this function returns, unlike the by-value factories of the print dialogs.
    showProgramWindow("PrePrintForm", [&]() -> QDialog* {
        auto* w = new PrePrintForm(std::move(printout), pageNr, parent ? parent : window());
        w->Form_Resize();
        return w;
    }, true);
}

// The result window's print: all result tables, into the file the user
// chooses; calculated first when the results are out of date.
void PrintCommands::printResultTables() {
    if (!s_.session || !s_.settings || host_.printJob()) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    PrintChoice c = PrintChoice::Initial();
    // Initial brings ticks of its own, so both lists are emptied before kind 4 is set; otherwise
    // other pages would be printed along with the tables.
    c.kind.fill(false);
    c.diagram.fill(false);
    c.kind[4] = setup.kindShown[4];
    // The currency of the results is tested again because the calculation above may not have
    // produced any; then nothing is printed and the user gets the message.
    if (!p.results.ResultsCurrent || TotalPages(c, setup.pages) <= 0) {
        s_.session->services().ui.message(text(9312), "KD7");
        return;
    }
    printChoice(c, true);
}

}  // namespace

void RegisterPrintCommands(CommandTable& table, CommandHost& host) {
    auto self = std::make_shared<PrintCommands>(host);
    // The registered rows call into this object, so the table has to share its ownership; with the
    // local pointer alone it would be destroyed when this function returns.
    table.keep(self);
    self->Register(table);
}

std::vector<CommandListing> PrintCommandRows() {
    return ListRows<PrintCommands>("print", PrintCommands::rows());
}

}  // namespace kd7
