/*
 * Runs the program's main window: it builds the menu bar from a table, gives the menu names their
 * commands, and opens result views, editors and dialogs over one project session. A command goes
 * through run() into commands_ and often on to showProgramWindow(), which keeps one dialog per
 * name. Editors hand changes back through commitHooks(): store, mark the project, calculate, and
 * then afterProjectChange() refreshes menus and results. Menus have to be built before commands
 * are connected, and both before the first refresh. Printing and the combined run, whose result
 * can stand in for the project's own, are driven from here as well.
 */
#include "ui/mainwindow/MainWindow.h"

#include "model/envelope/uvalue/UValue_Class.h"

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
#include "model/regulation/gui/BBRText12.h"
#include "model/regulation/gui/PE_Faktor_Form.h"
#include "model/regulation/gui/BBR_Options.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBRZoneWindows.h"
#include "model/regulation/gui/BBR_Krav.h"
#include "model/regulation/gui/FEBY12_Windows.h"
#include "simulation/regulation/RegulationCheckCalc.h"
#include "analysis/gui/PriceDialogs.h"
#include "model/project/EconomyInput.h"
#include "simulation/project/KD7module.h"
#include "base/Version.h"

#include "session/ProjectSession.h"
#include "output/CalculationSummary.h"
#include "platform/gui/PageSurfaces.h"
#include "files/NewProject.h"
#include <QPrintDialog>
#include <QPrinter>
#include "print/BarDiagramPage.h"
#include "print/PageForm.h"
#include "solar/gui/SolarCellDetailWindow.h"
#include "solar/gui/SolarCellWindow.h"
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
#include "print/gui/HorizonPage.h"
#include "printouts/PlantStatusPage.h"
#include "print/plant/PlantInputPages.h"
#include "print/plant/SystemPage.h"
#include "print/plant/VentilationLossPage.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "print/PrintChoice.h"
#include "print/PageNumbering.h"
#include "print/ExtraElectricityPage.h"
#include "ui/PrintDialog.h"
#include "ui/PrintPreviewWindow.h"
#include "ui/files/ProjectIdWindow.h"
#include "settings/PrinterProp.h"
#include "simulation/project/RunContext.h"
#include "session/SystemFileCommands.h"
#include "output/ResultPresenter.h"
#include "output/spreadsheet/ProjectWorkbook.h"
#include "output/spreadsheet/gui/CopyToExcelForm.h"
#include "output/gui/CurveExportWindows.h"
#include "output/ShortSummary.h"
#include "ui/mainwindow/ExportSettingsForm.h"
#include "settings/language/LanguageTable.h"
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
#include "results/gui/Welcome.h"
#include "platform/Encoding.h"
#include "platform/Folders.h"
#include "platform/gui/DesktopWebBrowser.h"
#include "platform/gui/FormLanguageTexts.h"
#include "settings/folders/Adress.h"
#include "settings/language/LanguageTexts.h"
#include "settings/language/Language.h"
#include "settings/startup/ProgramBackup_Class.h"
#include "settings/ProgramSettings.h"
#include "platform/gui/QtUserDialogs.h"
#include "platform/gui/WindowFit.h"
#include "model/regulation/gui/ProjectAverageU.h"
#include "ui/mainwindow/EditMenuAction.h"
#include "ui/files/FileAdminWindows.h"
#include "ui/files/OptionForm.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "ui/program/AboutBox.h"
#include "ui/program/ProgramWindows.h"
#include "ui/program/RegistryCleanup.h"
#include "ui/program/UpdateCheck.h"
#include "ui/ProjectEditors.h"
#include "ui/program/TestFunctionForm.h"
#include "ui/program/Formhandler.h"
#include "ui/files/ImportExcelData.h"
#include "ui/files/ProjectSearchWindow.h"
#include "files/FileJoin.h"
#include "output/report/gui/ReportDocumentWindow.h"
#include "output/report/gui/ReportGenerate.h"
#include "output/report/gui/Notes.h"
#include "session/ParallelRuns.h"
#include "model/supply/gui/SystemWindow.h"
#include "settings/schedules/ShemaGrupp.h"
#include "climate/gui/climatedata/ClimateData2Window.h"
#include "climate/gui/climatedata/ClimateDataSvebyWindow.h"
#include "climate/gui/climatedata/ClimateDataWindow.h"
#include "climate/gui/horizon/HorizonHost.h"
#include "climate/gui/sun/HourRadiationWindow.h"
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/SelectNumOrGraph.h"
#include "climate/gui/sun/Sollastfordelning.h"
#include "climate/gui/sun/show_sun.h"
#include "climate/gui/climatedata/UserClimate.h"
#include "results/gui/balance/Power_show.h"
#include "output/export/gui/ExportfWindow.h"
#include "model/materials/gui/CalcSheildTempWindow.h"
#include "results/gui/charts/CopyGraphForm.h"
#include "output/export/gui/VariableTableWindow.h"
#include "climate/gui/sites/Sel_ort_Added.h"
#include "climate/gui/sites/StandardClimateFiles.h"
#include "climate/gui/Spcialesign.h"
#include "climate/gui/sites/sel_ort.h"
#include "climate/gui/sites/sel_ort_sveby.h"
#include "model/envelope/sketch/NewSet.h"
#include "model/envelope/gui/sketch/Graph_Menu.h"
#include "model/loads/gui/Byggnad.h"
#include "model/ventilation/gui/overview/ControlledArea.h"
#include "model/ventilation/gui/calculators/UnbalancedFlows2Window.h"
#include "model/loads/gui/HotWaterSystemWindow.h"
#include "model/loads/gui/HotWaterBenWindow.h"
#include "model/loads/gui/HotWaterWindow.h"
#include "model/ventilation/gui/system/FanScheduleDraft.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/overview/KlimateControlWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/overview/VentilationUnitListWindow.h"
#include "model/loads/gui/MonthCutOffsWindow.h"
#include "model/loads/gui/RoomTypeLoadWindow.h"
#include "model/loads/gui/user_2017.h"
#include "model/supply/gui/DimEffekt.h"
#include "model/loads/gui/ExtraEl.h"
#include "model/ventilation/gui/airing/FonsteroppningarForm.h"
#include "model/ventilation/gui/airing/ExtremWindow.h"
#include "model/supply/gui/BreakPointWindow.h"
#include "model/ventilation/gui/calculators/HumInAirWindow.h"
#include "model/ventilation/gui/calculators/IndoorTempWindow.h"
#include "model/ventilation/gui/views/AirFlowChartWindow.h"
#include "climate/gui/sun/SolarGraph.h"
#include "climate/gui/sun/editsun.h"
#include "model/ventilation/gui/calculators/IndoorTempCalcWindow.h"
#include "simulation/driver/Driver.h"
#include "model/ventilation/gui/views/FrequencyWindow.h"
#include "model/ventilation/gui/views/ClassTempTablesOfRun.h"
#include "model/ventilation/gui/calculators/LatentCoolWindow.h"
#include "model/ventilation/gui/calculators/LossisWindow.h"
#include "model/ventilation/gui/calculators/WindCalculationWindow.h"
#include "model/ventilation/gui/calculators/WindPressureWindow.h"
#include "model/supply/gui/DimUtetempForm.h"
#include "model/supply/gui/EnergyCurves.h"
#include "model/supply/gui/ResultCoEnergy.h"
#include "model/ventilation/gui/airing/ReturnAirWindow.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/HeatPumpWindow.h"
#include "simulation/accumulation/HeatPumpBuildingDemandOfRun.h"
#include "model/supply/gui/HeatSystemPartForms.h"
#include "settings/folders/Adress.h"
#include "model/envelope/gui/constructions/BerInreTyngd.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"
#include "model/envelope/gui/sketch/EasyInput.h"
#include "model/envelope/gui/facades/Wall.h"
#include "model/envelope/gui/uvalue/CalculateWall.h"
#include "model/envelope/gui/facades/Element.h"
#include "model/envelope/gui/uvalue/MaterialTablePresenter.h"
#include "model/envelope/gui/uvalue/Uval_calc.h"
#include "model/envelope/gui/uvalue/Uvalplatta.h"
#include "model/envelope/gui/constructions/WinList.h"
#include "model/envelope/gui/bridges/UM.h"
#include "model/envelope/gui/constructions/Kon_win.h"
#include "model/materials/Material.h"
#include "platform/AtomicFile.h"
#include "model/envelope/gui/leakage/CalcLeakForm.h"
#include "output/ResultPresenter.h"
#include "print/PageForm.h"
#include "results/gui/ResultWindow.h"
#include "simulation/project/KD7module.h"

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

namespace kd7 {

namespace {

// The materials a construction's layers can take: the conducting ones of the
// library the U-value calculator uses (the edited one of this run, else the
// built-in list).
std::vector<LayerMaterialChoice> LayerMaterials(const Material* kept, const std::function<std::string(int)>& text) {
    // Filled only when no library has been kept for this program run; with a kept one the pointer
    // goes straight to it. The local object lives until the function returns, which is as long as
    // the pointer is used, so the loop below can treat both cases alike.
    Material builtIn;
    const Material* library = kept;
    if (!library) {
        builtIn.Initialize(text);
        library = &builtIn;
    }
    std::vector<LayerMaterialChoice> out;
    // Walks the library in its own order, so the choices come in that order too. Entry() is tested
    // for null before DataType is read, and entries with a DataType other than 0 are left out:
    // five entries with the types 0, 0, 1, 0 and 2 give three choices.
    for (int m = 0; m < library->NrOfMaterials; ++m)
        if (const MaterialSpec* e = library->Entry(m); e && e->DataType == 0) out.push_back({e->Name, e->Lambda});
    return out;
}

// Window geometry is stored in twips, 1440 to the inch. At 96 pixels to the inch that makes 15 to
// a pixel, so a stored width of 15360 is 1024 pixels. Reading and storing both use this constant,
// and a change in one place alone would make the window grow or shrink from start to start.
constexpr int kTwipsPerPixel = 15;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Builds the one name a recent-files item goes by: RecentName(3) gives MNUFile_last(3), and the
// numbering starts at 1. The same string is the object name, the key in items_ and the key in
// commands_, so the item finds its command only as long as all of them are made here.
std::string RecentName(int i) { return "MNUFile_last(" + std::to_string(i) + ")"; }

// The tooltip of an item whose window is not built yet.
constexpr int kNotAvailableText = 6281;
// Numbers of texts that say why an item is off or a file is not there. Where they are used, an
// empty answer from text() is replaced by built-in Swedish words, so the tooltip or message has
// content without a language file too.
constexpr int kNoSiteInformationText = 6282;
constexpr int kNoHeatPartText = 6283;
constexpr int kNoManualText = 6284;

// An item without its window or routine is left out of the menu, except where
// the design itself has it off: there it stays, saying why.
bool HiddenAsMissing(const MenuItemSpec& m, const std::vector<std::string>& missing) {
    // The table's own disabled flag comes before the search. An item designed off gives false even
    // when its name is in the list, so it stays in sight with its reason; an item designed on
    // gives true as soon as its name is found there.
    return !m.disabled && std::find(missing.begin(), missing.end(), m.name) != missing.end();
}

// Items whose check mark is the state they show.
bool Checkable(const std::string& name) {
    // buildMenus() reads the table's checked flag for these names and no others, so an item that
    // is not listed starts without a mark whatever the table says. The export items are made
    // checkable later, in SetExportMenu(), from the export settings.
    return name == "MNUShowHelpTable" || name == "MNUShowHelpGraph" || name == "MNUHelp_ShowResInSiff" ||
           name == "MNU_ShowAllMenu" || name == "MNUDispFast" || name == "MNUBuilding_kon_sel_graf";
}

// The horizon windows' view of the main window: the open project, its
// editing state, the dialogs and the recalculation after OK.
class MainHorizonHost final : public HorizonHost {
public:
    // Holds references to the session and the number context and a pointer to the texts, so it
    // must not outlive them; the two callbacks are its own copies. The main window keeps the
    // object in horizonHost_ while the horizon window works on it.
    MainHorizonHost(ProjectSession& session, const NumericInputContext& numbers, const TextTable* texts,
                    std::function<void(const std::string&)> changed, std::function<void()> showDelete)
        : session_(session), numbers_(numbers), texts_(texts), changed_(std::move(changed)),
          showDelete_(std::move(showDelete)) {}
    KD7module& project() override { return session_.project(); }
    EditingState& editing() override { return session_.editing(); }
    UserDialogs& dialogs() override { return session_.services().ui; }
    const NumericInputContext& numericInput() override { return numbers_; }
    const TextTable* language() override { return texts_; }
    void showHorizonDelete() override { showDelete_(); }
    void inputChanged(const std::string& name) override { changed_(name); }
    // The heat-supply window that tests the collector is not built: the
    // collector horizon counts from the next calculation.
    void collectorHorizonChanged() override { changed_("Horizontalshading 2"); }

private:
    ProjectSession& session_;
    const NumericInputContext& numbers_;
    const TextTable* texts_;
    std::function<void(const std::string&)> changed_;
    std::function<void()> showDelete_;
};

// Big enough for the menu bar and the result window.
constexpr int kMinimumWidth = 1024, kMinimumHeight = 720;

}  // namespace

// Fits a stored window rectangle to a screen that exists now. With an available area of 1920 ×
// 1040 at 0, 0 and a stored 800 × 600 at 1500, 700, the size is raised to 1024 × 720, x is limited
// to 1920 − 1024 = 896 and y to 1040 − 720 = 320. The stored corner alone decides which screen is
// used, so a window that reached over two screens goes wholly onto the one with its corner.
QRect PlaceOnScreen(const QRect& stored) {
    QScreen* primary = QGuiApplication::primaryScreen();
    // With no screen to measure against, the stored corner is kept as it is and just the minimum
    // size is applied.
    if (!primary) return QRect(stored.topLeft(), stored.size().expandedTo(QSize(kMinimumWidth, kMinimumHeight)));
    // A stored place whose top left lies on no screen (a screen since
    // removed, a frame above the top) is not used.
    QScreen* screen = nullptr;
    // The loop has no break, so where two available areas both contain the corner the later one
    // counts. When none does, the pointer stays null; the primary screen then gives the limits and
    // the window is centred on it instead of being placed by the stored corner.
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().contains(stored.topLeft())) screen = s;
    const QRect avail = (screen ? screen : primary)->availableGeometry();
    // The minimum is applied first and the screen limit last, so a small screen wins: an available
    // area of 1000 × 700 gives 1000 × 700 and not 1024 × 720. It also keeps the upper limits below
    // from falling under the lower ones, which std::clamp requires.
    const QSize size = stored.size().expandedTo(QSize(kMinimumWidth, kMinimumHeight)).boundedTo(avail.size());
    QPoint at = screen ? stored.topLeft() : avail.center() - QPoint(size.width() / 2, size.height() / 2);
    // QRect::right() is one less than left plus width, so the limits are worked out from left and
    // width instead. A window exactly as wide as the area then gets the left edge as both limits
    // and is placed there.
    at.setX(std::clamp(at.x(), avail.left(), avail.left() + avail.width() - size.width()));
    at.setY(std::clamp(at.y(), avail.top(), avail.top() + avail.height() - size.height()));
    return QRect(at, size);
}

// Builds the window in a fixed order: geometry, timers, menus, commands and then the first refresh
// of the menus. The services are moved into s_ before anything reads them. Session, settings and
// texts in it may be absent, so the parts that need one of them test for it, and a window without
// a session still opens, with fewer commands.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent) : QMainWindow(parent), s_(std::move(services)) {
    setObjectName("Grunden");
    setWindowTitle("KD7");
    // The export items of the File menu are shown, none in fast mode, until
    // the export settings say otherwise.
    ui_.Pl_ExportChoice(1) = ui_.Pl_ExportChoice(3) = ui_.Pl_ExportChoice(5) = 1;
    // The work area holds the result window as a subwindow. As the central widget it belongs to
    // the main window, and its size is what the result window's first size is worked out from.
    area_ = new QMdiArea(this);
    area_->setObjectName("MDIArea");
    setCentralWidget(area_);
    statusBar()->showMessage(Q(ProgramVersionText()));
    // These views hold the open project itself; another project closes them
    // before the one they read is gone.
    if (s_.session)
        s_.session->beforeProjectReplaced = [this] {
            // close() also deletes the window, since showProgramWindow() sets WA_DeleteOnClose.
            // Names without an open window give null and are passed over. A new view that keeps a
            // reference to the project itself has to be added to this list; one that asks for the
            // project through a function can stay open.
            for (const char* name : {"MonthData", "ResSiff", "SolarCell_Form", "SolarCell_ShowDetail_Form",
                                     "BBRText12", "show_sun"})
                if (QDialog* w = programWindow(name)) w->close();
        };
    // A climate file without the site's regulation zones asks for them.
    if (s_.session && s_.settings) InstallZoneQuestion(*s_.session, *s_.settings, this);

    // The stored geometry, limited to the screen.
    ResizeBusy = true;
    // ResizeBusy is set around this block because resize() and move() can lead to resizeEvent()
    // and moveEvent(), and those would write a half-restored place back into the settings. Without
    // settings the window starts at 1024 × 720, the same size that serves as the minimum.
    if (s_.settings) {
        ProgramSettings& p = *s_.settings;
        const QRect g = PlaceOnScreen(QRect(p.Grunden_Left / kTwipsPerPixel, p.Grunden_Top / kTwipsPerPixel,
                                            p.Grunden_Width / kTwipsPerPixel, p.Grunden_Height / kTwipsPerPixel));
        resize(g.size());
        // move() places the frame: its title bar lands on the screen too.
        move(g.topLeft());
        // The value 2 means maximized, as storeGeometry() writes it. Size and place are set before
        // the state, so a window that starts maximized has an ordinary rectangle to go back to.
        if (p.Grunden_WindowState == 2) setWindowState(Qt::WindowMaximized);
    } else {
        resize(1024, 720);
    }
    ResizeBusy = false;

    grunTimer.setSingleShot(true);
    grunTimer.setInterval(100);
    TimerShutdown.setSingleShot(true);
    TimerShutdown.setInterval(20000);
    // An unanswered notice is closed after 20 000 ms, so whatever waits for noticeDone goes on
    // without the user. ShowNotice() starts the timer, and an answer to the notice stops it.
    connect(&TimerShutdown, &QTimer::timeout, this, [this] {
        NoticeDone = 1;
        if (notice_) notice_->close();
        emit noticeDone();
    });

    // The menus come first because the later steps look items up by name. connectCommands() also
    // collects the items that have no command, and MDIForm_Activate() is what switches those off,
    // so it has to run after it.
    buildMenus();
    // The help boxes start as their items are ticked.
    if (QAction* a = item("MNUShowHelpTable")) ui_.Pl_ShowHelpBox(1) = a->isChecked();
    if (QAction* a = item("MNUShowHelpGraph")) ui_.Pl_ShowHelpBox(2) = ui_.Pl_ShowHelpBox(3) = a->isChecked();
    connectCommands();
    MDIForm_Activate();
    MainMenuStates();
}

// Takes things down in the order they depend on each other: first the callbacks the session holds
// into this window, then the result window, then the open dialogs. The members these windows read
// are destroyed after this body has ended.
MainWindow::~MainWindow() {
    // The callback captures this window, so it is taken out of the session first. A session that
    // lives longer would otherwise call into a destroyed object the next time a project is
    // replaced.
    if (s_.session) {
        s_.session->beforeProjectReplaced = nullptr;
        RemoveZoneQuestion(*s_.session);
    }
    // The result window and the editors use the presenter and the editing
    // records held here: they go first.
    delete results_.data();
    // The slots are QPointers: a dialog that went together with a parent dialog deleted earlier in
    // the loop has become null, and deleting null does nothing. Clearing the map afterwards leaves
    // no slot for a later lookup to find.
    for (auto& [name, w] : windows_) delete w.data();
    windows_.clear();
}

ResultWindow* MainWindow::resultWindow() const { return results_.data(); }

// Gives the language text of a number, or an empty string when there is none. The table answers an
// unknown number with a string that begins with '<', and such an answer of more than one character
// is turned into an empty one. Callers can therefore test for empty and put in their built-in
// Swedish words. A lone '<' passes as a text.
std::string MainWindow::text(int n) const {
    if (!s_.texts) return {};
    std::string t = s_.texts->Strings(n);
    return t.size() > 1 && t.front() == '<' ? std::string() : t;
}

// Null for a name the menu does not hold. setVisible(), setEnabled() and ApplyMenuChanges() rely
// on that to pass over unknown names, so a shared list of names may contain items this menu lacks.
QAction* MainWindow::item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MainWindow::menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// Turns the flat table into nested menus. An entry is a menu when the next entry has a deeper
// level: the levels 0, 1, 1, 0 give one menu with two items and then an entry directly on the bar.
// A menu is entered in menus_, and its action in items_ under the same name, so it can be shown,
// hidden and disabled like an ordinary item.
void MainWindow::buildMenus() {
    const auto tree = MenuTree();
    std::vector<QMenu*> open;  // the menu of each level
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuItemSpec& m = tree[i];
        const bool isMenu = i + 1 < tree.size() && tree[i + 1].level > m.level;
        // Cutting the stack to the entry's level drops the menus that have ended. Going from level
        // 2 back to level 1 leaves one menu on it, the one of level 0, which is the parent of the
        // new entry. An entry may be at most one level deeper than the one before it, or the stack
        // would be filled up with null.
        open.resize(static_cast<std::size_t>(m.level));
        QMenu* parentMenu = m.level > 0 ? open.back() : nullptr;
        // Until the language step has run, the caption is the text number written in digits. An
        // entry without a number gets an empty caption.
        const QString design = m.text > 0 ? QString::number(m.text) : QString();
        auto place = [&](QAction* a) {
            if (parentMenu) parentMenu->addAction(a);
            else menuBar()->addAction(a);
        };
        // One table row stands for m.count numbered items. connectCommands() and
        // MDIForm_Activate() count on the numbers 1 to 15 being there and do not test for null, so
        // the count in the table has to be at least 15.
        if (m.count > 0) {
            // The recent files: captions from the list, hidden until filled.
            for (int k = 1; k <= m.count; ++k) {
                // The action belongs to the menu it stands in, or to the main window when it
                // stands directly on the bar, so Qt deletes it together with that parent.
                auto* a = new QAction(QString("&%1").arg(k), parentMenu ? static_cast<QObject*>(parentMenu) : this);
                a->setObjectName(Q(RecentName(k)));
                a->setVisible(false);
                place(a);
                items_[RecentName(k)] = a;
            }
            continue;
        }
        QAction* action = nullptr;
        if (isMenu) {
            QMenu* sub = parentMenu ? parentMenu->addMenu(design) : menuBar()->addMenu(design);
            sub->setObjectName(m.name);
            sub->menuAction()->setObjectName(QString(m.name) + "_action");
            menus_[m.name] = sub;
            // The reason of a disabled item shows on its tooltip.
            sub->setToolTipsVisible(true);
            // The number caption is remembered beside the control, because the language step
            // replaces it with words. MDIForm_Activate() puts the numbers back before it
            // translates, so the menus can be changed from one language to another again and
            // again.
            DesignMenuCaptions.emplace_back(sub, design);
            open.push_back(sub);
            action = sub->menuAction();
        } else {
            action = new QAction(design, parentMenu ? static_cast<QObject*>(parentMenu) : this);
            action->setObjectName(m.name);
            place(action);
            DesignMenuCaptions.emplace_back(action, design);
            // An empty key string means no shortcut. The first character is read directly, so the
            // table has to give an empty string and not a null pointer.
            if (*m.key) action->setShortcut(QKeySequence(m.key));
        }
        if (Checkable(m.name)) {
            action->setCheckable(true);
            action->setChecked(m.checked);
        }
        // The table's flags are only the starting state. MDIForm_Activate() and the functions for
        // the menu states change visibility and availability later, under the names entered here.
        action->setVisible(!m.hidden);
        action->setEnabled(!m.disabled);
        items_[m.name] = action;
    }
    // The built-in Swedish texts for numbers the language file lacks.
    if (s_.texts)
        for (const MenuItemSpec& m : tree)
            if (m.text > 0 && s_.texts->Strings(m.text).rfind('<', 0) == 0) s_.texts->SetStrings(m.text, m.design);
}

// Shares its name with QWidget::setVisible() but works on a menu item. Inside this class the name
// hides the base function, so the window itself is shown through show() or through the qualified
// QWidget::setVisible().
void MainWindow::setVisible(const char* name, bool visible) {
    if (QAction* a = item(name)) a->setVisible(visible);
}

void MainWindow::setEnabled(const char* name, bool enabled) {
    if (QAction* a = item(name)) a->setEnabled(enabled);
}

// Fills commands_, a table from menu name to function, and then ties the menu's leaf items to it.
// Many commands are entered under a test for session, settings or texts and use those without
// testing again when they run; when the service is not there, the name stays out and its item ends
// in missing_, which disables or hides it. Others are entered regardless and test when they run. A
// new command belongs above the loops at the end.
void MainWindow::connectCommands() {
    auto& c = commands_;
    c["MNUFile_new1"] = [this] { MNU_File_new_(1); };
    c["MNUFile_new2"] = [this] { MNU_File_new_(2); };
    c["MNUFile_new3"] = [this] { MNU_File_new_(3); };
    c["MNUFile_load"] = [this] { MNUFile_load_Click(); };
    c["MNUFile_save"] = [this] { MNUFile_save_Click(); };
    c["MNUFile_save_as"] = [this] { MNUFile_save_as_Click(); };
    c["MNUEdit_exit"] = [this] { close(); };
    c["MnuBackUp_1"] = [this] { RestoreBackUp(2); };
    c["MNU_recalc"] = [this] { MNU_recalc_Click(); };
    if (s_.session && s_.settings) {
        c["MNUPrint"] = [this] { MNUPrint_Click(); };
        c["mnuStandardPrint"] = [this] { mnuStandardPrint_Click(); };
    }
    c["MNU_emerge"] = [this] {
        if (!s_.session) return;
        // The menus an input window left off come back first.
        EnableMainMenus();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The second argument is the number of runs in a row, here two. setOverrideCursor() pushes
        // onto a stack in Qt, so it needs exactly one restoreOverrideCursor() after the run, or
        // the wait cursor stays.
        s_.session->Calculate("Refresh", 2);
        QApplication::restoreOverrideCursor();
        showResults(true);
    };
    c["MNU_ShowAllMenu"] = [this] {
        // The flag in ui_ leads and the mark follows it. A click on a checkable item has already
        // turned the mark, and setting it from the flag makes the two agree when the command is
        // run by name as well. The refresh afterwards shows or hides the items that depend on the
        // flag.
        ui_.Pl_ShowAllMenus = !ui_.Pl_ShowAllMenus;
        item("MNU_ShowAllMenu")->setChecked(ui_.Pl_ShowAllMenus);
        MDIForm_Activate();
    };
    c["MNUShowHelpTable"] = [this] {
        // A checkable action turns its mark before it emits triggered, so isChecked() is already
        // the new state here. The presenter is told before the result window is refreshed, or that
        // drawing would still follow the old choice.
        ui_.Pl_ShowHelpBox(1) = item("MNUShowHelpTable")->isChecked();
        syncResultOptions();
        // A help box shown under the old choice goes.
        if (results_) results_->refresh();
        MDIForm_Activate();
    };
    c["MNUShowHelpGraph"] = [this] {
        // The help on the graphs has two flags, 2 and 3, which are set together here and in the
        // constructor. syncResultOptions() hands number 3 to the presenter, so a change of number
        // 2 alone would not reach it.
        const bool on = item("MNUShowHelpGraph")->isChecked();
        ui_.Pl_ShowHelpBox(2) = on;
        ui_.Pl_ShowHelpBox(3) = on;
        syncResultOptions();
        if (results_) results_->refresh();
        MDIForm_Activate();
    };
    c["MNUView"] = [this] { OpenWelcome(true); };
    // The result views of the Data menu, as the result window's own buttons.
    c["MNUDispEnergy"] = [this] { resultView(&ResultWindow::showEnergyBars); };
    c["MNUDispPower"] = [this] { resultView(&ResultWindow::showPowerBars); };
    c["MNUDispPrimHeat"] = [this] { resultView(&ResultWindow::showPlant); };
    c["MNUDispFast"] = [this] {
        if (!s_.session) return;
        showResults(false);
        // The state lives in the result window, so it is read and turned there, and the mark is
        // then set from it, as MDIForm_Activate() also does. The call of showResults() before it
        // has made sure that results_ exists.
        const bool shown = !results_->quickChoiceShown();
        results_->setQuickChoiceShown(shown);
        item("MNUDispFast")->setChecked(shown);
    };
    c["MNURes_res"] = [this] {
        if (!s_.session) return;
        showResults(false);
        // Laid out again over the whole work area, as when it was first shown.
        if (QWidget* sub = results_->parentWidget()) {
            // showNormal() comes first, so that the rectangle is given to an ordinary subwindow
            // and not to a maximized or minimized one. The size is the area less 20 pixels each
            // way but at least 640 × 480: an area of 1000 × 700 gives 980 × 680. showResults()
            // uses the same formula.
            sub->showNormal();
            sub->setGeometry(0, 0, std::max(640, area_->width() - 20), std::max(480, area_->height() - 20));
            sub->raise();
        }
    };
    c["MNURes_lava"] = [this] {
        if (!s_.session) return;
        // Only checks that the project file can be opened; nothing is read.
        const std::string& f = s_.session->files().Ps_AktuelProjectFile;
        std::ifstream in(PathFromStored(f), std::ios::binary);
        if (!in) s_.session->services().ui.message(text(8475) + f, "KD7", MessageIcon::Warning);
    };
    c["Menu_SetLanguageTexts"] = [this] { SetLanguageTexts(); };
    // The site's extra climate information, in the chosen language.
    c["Climate_1"] = [this] {
        const std::string t = text(8607);
        QMessageBox::information(this, "KD7", Q(t.empty() || t.front() == '<' ? "Det finns för denna ort detaljerad information om fördelingen över året" : t));
    };
    c["Climate_2"] = [this] {
        const std::string t = text(8608);
        QMessageBox::information(this, "KD7", Q(t.empty() || t.front() == '<' ? "Det finns för denna ort detaljerad information om fukt" : t));
    };
    if (s_.settings)
        c["MNUManual"] = [this] {
            const std::string manual = manualFile().string();
            // The form with an error code is used so that a path that cannot be looked at counts
            // as no manual, instead of an exception leaving the menu command.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(manual, ec)) {
                // The item is hidden without a manual; should the file go
                // while the program runs, say so rather than fail in the
                // desktop's launcher.
                std::string none = text(kNoManualText);
                if (none.empty()) none = "Ingen manual är installerad.";
                if (s_.session) s_.session->services().ui.message(none, "KD7", MessageIcon::Information);
                else QMessageBox::information(this, "KD7", Q(none));
                return;
            }
            // No launcher and a launcher that reports failure end in the same message. The test in
            // front is needed because calling an empty std::function throws.
            if (!s_.openWithDesktop || !s_.openWithDesktop(manual))
                QMessageBox::information(this, "KD7", Q(text(239) + "\n" + text(240) + "\n" + text(241)));
        };
    for (int i = 1; i <= 15; ++i) c[RecentName(i)] = [this, i] { MNUFile_last_Click(i); };
    if (s_.settings)
        c["MNUCosts"] = [this] {
            // The cost constants are program settings and no project input, so OK raises
            // InputChanged but neither calculates nor gives the project a new change time.
            showProgramWindow("CostsKonstants", [this]() -> QDialog* {
                auto* w = new CostsKonstants(*s_.settings, this);
                connect(w, &QDialog::accepted, this, [this] { ui_.InputChanged = 1; });
                return w;
            }, true);
        };
    if (s_.session && s_.settings)
        c["MNUFile_id0"] = [this] {
            showProgramWindow("set_id", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // The form is filled from the settings and the project's record when the window is
                // made. On OK it comes back as a whole, and the project gets a new change time
                // only when StoreProjectIdForm() returns true.
                return new ProjectIdWindow(
                    *s_.settings, s_.session->services().ui, ProjectIdFormOf(*s_.settings, p.record),
                    [this](const ProjectIdForm& f) {
                        if (StoreProjectIdForm(f, *s_.settings, s_.session->project().record))
                            s_.session->SetChangeTime();
                    },
                    this);
            }, true);
        };
    if (s_.session && s_.settings)
        c["MNUEkonomiF"] = [this] { openEconomyWindow(); };
    if (s_.session && s_.settings) c["MNUPEFaktorer"] = [this] { openPeFactors(); };
    if (s_.session && s_.settings) c["MNU_OldSpecEn"] = [this] { openOlderSpecificEnergy(); };
    if (s_.session && s_.settings) c["MNUSpecEnergy"] = [this] { openComplianceReport(); };
    if (s_.session && s_.settings) {
        c["MNUMMcalc"] = [this] { openComparisonWindow(); };
        c["MNUTotalSimple"] = [this] { openSimpleAnalysis(); };
        c["MNU_Multiruns"] = [this] { openSeriesWindow(); };
        c["MNUBatch"] = [this] { openCombinedRun(); };
        c["MNUBatchLoad"] = [this] { openCombinedRun("MNU_Load"); };
        c["MNUBatchSave"] = [this] { openCombinedRun("MNU_Save"); };
        c["MNUBatch_New"] = [this] { openNewerCombinedRun(); };
        c["MNU_ParamBuilding"] = [this] { openBuildingStudy(); };
        c["MNU_ParamUnits"] = [this] { openUnitStudy(); };
        c["Mnu_Set_totalmeasures"] = [this] { openSetTotalMeasures(); };
        c["MNU_Total"] = [this] { openTotalAnalys(); };
    }
    if (s_.session) c["MNUExportExcel"] = [this] { openSpreadsheetExport(); };
    // The curve exports: window-modal, so the main window waits while one is open.
    auto openCurves = [this](bool eight) {
        // The two exports differ in their window name and class: true makes ExportFK12 and false
        // ExportFK. As each has its own name in windows_, neither is taken for the other when both
        // are asked for.
        if (!s_.session || !s_.texts) return;
        const std::string name = eight ? "ExportFK12" : "ExportFK";
        // A reference to the slot in the map; operator[] makes an empty slot for a new name. The
        // QPointer is null when the window has not been opened or has been deleted, and a new
        // window is made then; otherwise the open one is brought forward further down.
        QPointer<QDialog>& w = windows_[name];
        if (!w) {
            // The choices outlive the export window in a small object that is a child of the main
            // window and is found again by its object name. Both export windows share it. The
            // pointer they get stays valid, because the main window's destructor deletes the
            // dialogs itself, before Qt deletes the remaining children.
            auto* memory = findChild<CurveExportMemory*>("CurveExportMemory", Qt::FindDirectChildrenOnly);
            if (!memory) memory = new CurveExportMemory(this);
            CurveExportServices e;
            e.texts = s_.texts;
            e.ui = &s_.session->services().ui;
            e.remembered = &memory->choices;
            e.decimalSign = decimalChar();
            e.folder = s_.session->files().Ps_ProjectPath;
            e.toClipboard = [](const std::string& t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); };
            e.openDocument = [](const std::filesystem::path& file) {
                QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
            };
            auto tables = CurveTablesOf(s_.session->project());
            if (eight) w = new ExportFK12(std::move(tables), std::move(e), this);
            else w = new ExportFK(std::move(tables), std::move(e), this);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->setWindowModality(Qt::WindowModal);
            // The handler captures the name by value and erases the slot through it. The reference
            // w would be left hanging once the slot is gone, so it must not be used in the
            // handler.
            connect(w, &QDialog::finished, this, [this, name] { windows_.erase(name); });
        }
        w->show();
        w->raise();
        w->activateWindow();
    };
    // "Exportera kortfattad data": the short summary as a workbook, or A1:B27 to the clipboard.
    auto exportShort = [this](const std::string& unitText) {
        if (!s_.session || !s_.texts) return;
        UserDialogs& ui = s_.session->services().ui;
        const ShortSummary summary = CollectShortSummary(s_.session->project(), s_.session->services().heatPlants);
        const auto cells = ShortSummaryCells(summary, *s_.texts, s_.session->files().Ps_AktuelProjectFile, unitText);
        // With this setting at 1 the function ends in the branch, before a file name is asked for.
        // Text and HTML go into one object, so the receiving program can take plain lines or a
        // table. The clipboard takes the QMimeData object over, which is why it is not deleted
        // here.
        if (s_.settings && s_.settings->ExcelExportToClipboard == 1) {
            // The top-left block as text and as a table; no workbook is written.
            auto* data = new QMimeData;
            data->setText(QString::fromStdString(ShortSummaryClipboardText(cells)));
            data->setHtml(QString::fromStdString(ShortSummaryClipboardHtml(cells)));
            QGuiApplication::clipboard()->setMimeData(data);
            return;
        }
        FileChoice choice;
        choice.mode = FileChoice::Mode::Save;
        choice.title = "Exportera kortfattad data";
        choice.filter = "Excel (*.xlsx)|*.xlsx";
        choice.folder = s_.session->files().Ps_ProjectPath;
        choice.suggestedName = "*.xlsx";
        auto file = ui.chooseFile(choice);
        if (!file || file->empty()) return;
        // A name typed without an extension gets .xlsx, so rapport becomes rapport.xlsx. A name
        // with another extension is left as the user typed it.
        if (!file->has_extension()) *file += ".xlsx";
        // Writing reports failure by throwing. The message is shown and the function returns, so
        // the file is handed to the desktop only when the write has come back normally.
        try {
            WriteShortSummaryWorkbook(*file, cells);
        } catch (const std::exception& e) {
            ui.message(e.what(), "Exportera kortfattad data", MessageIcon::Critical);
            return;
        }
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string())));
    };
    auto openExportSettings = [this] {
        // The form works on the choice array of ui_ and gets a callback that rebuilds the export
        // part of the File menu from that array, so the menu follows the settings without a
        // restart. Two menu items, one for each form of the export menu, lead here.
        showProgramWindow("ExportSettingsForm", [this]() -> QDialog* {
            return new ExportSettingsForm(ui_.Pl_ExportChoice, [this] { SetExportMenu(); }, this);
        }, false);
    };
    if (s_.session && s_.texts) {
        c["MNUFileExportKurvs"] = [openCurves] { openCurves(true); };
        c["MNUFileExportKurvs6"] = [openCurves] { openCurves(false); };
        c["MNUShort"] = [exportShort] { exportShort("kWh/År"); };
    }
    c["MNUExportSetting"] = openExportSettings;
    c["MNUExportSetting_M"] = openExportSettings;
    // The single fast export item runs the export the settings chose.
    c["MNUFileExport_M"] = [this, openCurves] {
        // Element 0 of the choice names the one export of the fast mode: 1 for the input data, 2
        // for the curves, 3 for the results. SetExportMenu() uses the same numbers for the item's
        // caption. Another value, or a choice of 2 without texts, ends in a message as long as
        // there is a session.
        const int one = ui_.Pl_ExportChoice(0);
        if (one == 1) {
            if (QAction* a = item("MNUFileExportIndata")) a->trigger();
        } else if (one == 2 && s_.session && s_.texts) openCurves(true);
        else if (one == 3 && s_.session) openSpreadsheetExport();
        else if (s_.session) s_.session->services().ui.message(text(9153), "KD7", MessageIcon::Information);
    };
    if (s_.session) {
        c["MNUEnergyBalance"] = [this] { openHeatBalance(0, false); };
        c["MNUEnergyBalanceMonth"] = [this] { openHeatBalance(1, false); };
        c["MNUEnergyBalanceTemp"] = [this] { openHeatBalance(2, false); };
        c["MNUEnergyBalanceDay"] = [this] { openHeatBalance(3, false); };
    }
    if (s_.session)
        // "Skärmvisning": the bar-diagram options over the result window.
        c["MNUScreenOptions"] = [this] {
            // The bar options belong to the result window, so it is shown first and made if need
            // be.
            showResults(false);
            if (results_) results_->openBarOptions();
        };
    if (s_.session)
        c["MNUEnergyDistribution"] = [this] {
            showProgramWindow("EnergyDistribution",
                              [this]() -> QDialog* { return new EnergyDistributionWindow(*s_.session, this); }, false);
        };
    if (s_.session)
        // The solar cells of the last run; the window only reads its results.
        c["MNUSolarcells"] = [this] {
            // The window only reads the last run, so results that no longer fit the input are
            // calculated before it is made. The text given to Calculate() is the name of what
            // asked for the run.
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("SolarCell_Form");
            showProgramWindow("SolarCell_Form", [this]() -> QDialog* { return newSolarCellWindow(); }, false);
        };
    if (s_.session)
        c["MNU_DurationOfPower"] = [this] {
            showProgramWindow("DurationOfPower",
                              [this]() -> QDialog* { return new DurationOfPowerWindow(*s_.session, this); }, false);
        };
    // The function is stored twice, as the menu command and in heatProduction_ for the developer
    // launcher. Its settings sit behind a shared pointer in the capture, so both copies work on
    // the same choices and colours, and reopening the window finds them as they were left.
    if (s_.session)
        // Each heating unit's heat by consumer, month, day part and week part;
        // the window's choices and colours are kept for the program run.
        c["MNU_HeatProdDistrubition"] = heatProduction_ = [this, kept = std::make_shared<HeatSplitSettings>()] {
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Heatdiffracton");
            showProgramWindow("Heatdiffracton", [this, kept]() -> QDialog* {
                const KD7module& p = s_.session->project();
                HeatProductionServices h;
                h.ui = &s_.session->services().ui;
                h.text = [this](int n) { return text(n); };
                const ProgramSettings& settings = s_.session->services().settings;
                h.decimalSign = settings.DecimalSign.empty() ? '.' : settings.DecimalSign[0];
                h.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
                h.openWithDesktop = s_.openWithDesktop;
                h.chooseColour = [this](std::uint32_t c) -> std::optional<std::uint32_t> {
                    // A colour travels as one number with red in the lowest byte, then green, then
                    // blue: red 10, green 20 and blue 30 make 10 + 256 × 20 + 65536 × 30 =
                    // 1971210. The shifts on the way in undo exactly that sum. A cancelled colour
                    // dialog returns an invalid colour, which becomes an empty result and so
                    // leaves the choice of what to do to the window.
                    const QColor q = QColorDialog::getColor(QColor(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255)), this);
                    if (!q.isValid()) return std::nullopt;
                    return static_cast<std::uint32_t>(q.red() + 256 * q.green() + 65536 * q.blue());
                };
                const std::string& file = s_.session->files().Ps_AktuelProjectFile;
                // A project that has no file name yet shows text 2893 in the place of the name.
                h.title = text(2913) + (file.empty() ? text(2893) : file);
                h.changeTime = text(2914) + GeneralText(p.record.Pv_ChangeTime);
                return new HeatProductionWindow(HeatSplitSourcesOf(p), *kept, std::move(h), this);
            }, false);
        };
    if (s_.session)
        // The month table; its last choices outlive the window for the printout.
        c["mnuMonthValues"] = [this, choices = std::make_shared<MonthTableChoices>()] {
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("MonthData");
            showProgramWindow("MonthData", [this, choices]() -> QDialog* {
                MonthDataServices m;
                m.settings = &s_.session->services().settings;
                m.ui = &s_.session->services().ui;
                m.openWithDesktop = s_.openWithDesktop;
                // Given as a function and not as a value, so that the page head is made from the
                // project and its files as they are when the window asks for it, not as they were
                // at the opening.
                m.pageSources = [this] { return PageFormSourcesOf(s_.session->project(), s_.session->files()); };
                m.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
                return new MonthData(s_.session->project(), *choices, std::move(m), this);
            }, false);
        };
    if (s_.session)
        // The plant at one outdoor temperature; it only reads the last run's class tables.
        for (const char* n : {"mnuShowSystem", "MNU_Status"})
            c[n] = [this] {
                if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ShowData");
                showProgramWindow("ShowData", [this]() -> QDialog* {
                    auto print = [this](const PlantStatusPrintout& pr) {
                        const PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
                        // The drawing function takes the printout and the page sources by
                        // reference. It therefore has to be run before ChoosePdfAndPrint() returns
                        // and must not be kept for later.
                        ChoosePdfAndPrint(s_.session->services().settings, s_.session->services().ui, "Status.pdf",
                                          "KD7 Status", [&](Printing& e) { PrintPlantStatus(e, pr, src); });
                    };
                    PlantStatusWords w;
                    // The built-in words stay where the language file has none.
                    auto word = [this](std::string& into, int n) {
                        if (std::string t = text(n); !t.empty()) into = t;
                    };
                    // Each line pairs a built-in word with its text number. A wrong pairing shows
                    // only where the language table has that number, because the built-in word
                    // stands otherwise, so a new line should be checked with a language file
                    // loaded.
                    word(w.recoveredHeating, 9350);
                    word(w.recoveredCooling, 9351);
                    word(w.noData, 9352);
                    word(w.daytime, 9353);
                    word(w.nighttime, 9354);
                    word(w.workday, 9355);
                    word(w.weekend, 9356);
                    word(w.outdoorTemperature, 9357);
                    word(w.noAirTreatment, 9358);
                    word(w.actualValue, 9359);
                    word(w.portionOfMax, 9360);
                    word(w.airflow, 9361);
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
                    // Place 4 has no text number of its own and repeats the word of place 3. The
                    // line has to stand after the ones above, so that it takes over a language
                    // text and not just the built-in word.
                    w.places[4] = w.places[3];
                    // These texts lie in one run of numbers: 9040 to 9043 are the titles, 9044 to
                    // 9046 the heating words and 9047 to 9049 the losses. The loops depend on that
                    // order.
                    for (int i = 0; i < 4; ++i) word(w.duct.titles[static_cast<std::size_t>(i)], 9040 + i);
                    for (int i = 0; i < 3; ++i) {
                        word(w.duct.heating[static_cast<std::size_t>(i)], 9044 + i);
                        word(w.duct.losses[static_cast<std::size_t>(i)], 9047 + i);
                    }
                    // The window gets a function that returns the project, not the project itself.
                    // ShowData is not among the windows that are closed before a project is
                    // replaced, so it has to ask for the open one each time it reads.
                    auto* status = new PlantStatusWindow(
                        [this]() -> const KD7module& { return s_.session->project(); }, std::move(w), print, this);
                    // Opened after the key's own handling, the tool takes over as the modal window.
                    status->setLanguageTool([this] {
                        QTimer::singleShot(0, this, [this] { openFormhandler("ShowData"); });
                    });
                    return status;
                }, false);
            };
    if (s_.session)
        // "DELYTOR": the climate diagram of the result window with a partial area marked.
        c["MNUHelp_ShowEnergy"] = [this] {
            showProgramWindow("ShowEnergy", [this]() -> QDialog* {
                return new ShowEnergy([this](int area) {
                    // ShowDiagramType(0) brings the result window up with diagram 0 and returns
                    // it, so the mark is set in the window now on top. Null means there was no
                    // session, and nothing is marked.
                    if (ResultWindow* r = ShowDiagramType(0)) r->markArea(area);
                }, this);
            }, false);
        };
    if (s_.session)
        // The mean indoor temperatures of the last run; the view only reads them.
        c["MNU_IndoorTempAverageShow"] = [this] {
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("IndoorTempAverageShow");
            showProgramWindow("IndoorTempAverageShow", [this]() -> QDialog* {
                return new IndoorTempAverageShow([this]() -> const RunState& { return s_.session->project().run; },
                                                 this);
            }, false);
        };
    if (s_.session)
        // The daily course of the indoor temperature at one class of the last
        // run; its stored reference lives as long as the main window.
        c["MNUVisaDag"] = [this, reference = std::make_shared<IndoorCourseTable>()] {
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ShowPattern");
            showProgramWindow("ShowPattern", [this, reference]() -> QDialog* {
                return new ShowPattern([this]() -> const KD7module& { return s_.session->project(); }, reference,
                                       s_.texts, this);
            }, false);
        };
    if (s_.session)
        // The extreme values of the last run; they only read its statistics.
        c["MNUHelp_ShowExtremTemp"] = [this] {
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Extrem_Show");
            showProgramWindow("Extrem_Show", [this]() -> QDialog* {
                ExtremShowServices e;
                e.text = [this](int n) { return text(n); };
                e.help = [this](const std::string& t) { s_.session->services().ui.message(t, "KD7", MessageIcon::Information); };
                // The work mode is compared with language text 181. The test for an empty mode
                // comes first because text() gives an empty string for a number it does not know,
                // and two empty strings would otherwise count as a match.
                const bool solar = !ui_.Ps_WorkMode.empty() && ui_.Ps_WorkMode == text(181);
                return new ExtremShow(ExtremeStatisticsOf(s_.session->project()), s_.session->services().settings, solar,
                                      std::move(e), false, this);
            }, true);
        };
    if (s_.session && s_.settings) {
        c["MNUFile_tools"] = [this] { openOptions(); };
        c["LineBeforLastdesc"] = [this] { openRecentFilesEditor(); };
        c["MNUBackUp_Free"] = [this] { openRestore(); };
    }
    if (s_.session)
        // The user's own names of the result items; a stored change recalculates.
        c["MNUbename"] = [this] {
            showProgramWindow("Benämningar", [this]() -> QDialog* {
                auto* w = new Benamningar(s_.session->services().settings.Benämningar(), [this](const std::string& why) {
                    s_.session->services().ui.message(why, "KD7", MessageIcon::Warning);
                }, this);
                // Stored names take effect in the results through a new calculation.
                // afterProjectChange(true) then shows it as a finished run; the project itself
                // gets no change mark, since the names belong to the settings.
                connect(w, &Benamningar::changed, this, [this] {
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                    s_.session->Calculate("Benämningar");
                    QApplication::restoreOverrideCursor();
                    afterProjectChange(true);
                });
                return w;
            }, false);
        };
    if (s_.session)
        // The year result set as editable rows; the next calculation replaces them.
        c["MNUchg"] = [this] {
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ChangeResults");
            showProgramWindow("ChangeResults", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                ChangeResultsServices r;
                r.ui = &s_.session->services().ui;
                r.text = [this](int n) { return text(n); };
                const std::string& sign = s_.session->services().settings.DecimalSign;
                r.decimalSign = sign.empty() ? '.' : sign[0];
                r.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
                r.saveAs = [this](const std::filesystem::path& file) {
                    // The open project keeps its own name.
                    const FileState before = s_.session->files();
                    const bool ok = s_.session->SaveAsFile(file);
                    s_.session->files() = before;
                    return ok;
                };
                auto* w = new ChangeResults(p.results.YearResultSet, p.building.Bv_Totalyta, std::move(r), this);
                connect(w, &ChangeResults::written, this, [this] { afterProjectChange(); });
                return w;
            }, false);
        };
    {
        // The explanation windows "Begrepp"; each can open the others.
        auto open = std::make_shared<std::function<void(DefinitionWindow)>>();
        *open = [this, weak = std::weak_ptr<std::function<void(DefinitionWindow)>>(open)](DefinitionWindow kind) {
            static const char* const names[] = {"DefinitationEnergy", "DefinitationEnergyHeat",
                                                "DefinitationEnergyElectrical"};
            // The enum value is the index into the names, so the order of the names has to follow
            // the order of DefinitionWindow. Each kind has its own name, which lets the three
            // explanations be open side by side.
            showProgramWindow(names[static_cast<int>(kind)], [this, weak, kind]() -> QDialog* {
                // The function has to reach itself to open the next explanation. It holds a weak
                // pointer for that, because with a shared one the object would own itself and
                // never be freed. The three menu commands below hold the owning pointers, so the
                // lookup succeeds as long as they exist.
                auto next = [weak](DefinitionWindow k) {
                    if (auto o = weak.lock()) (*o)(k);
                };
                return new DefinitionDialog(kind, [this](int n) { return text(n); }, next, this);
            }, false);
        };
        c["MNUDefinitationEnergy"] = [open] { (*open)(DefinitionWindow::Energy); };
        c["MNUDefinitationEnergyHeat"] = [open] { (*open)(DefinitionWindow::Heat); };
        c["MNUDefinitationEnergyElectrical"] = [open] { (*open)(DefinitionWindow::Electrical); };
    }
    if (s_.session)
        // The results in figures; the check mark says whether they are shown.
        c["MNUHelp_ShowResInSiff"] = [this] {
            QAction* a = item("MNUHelp_ShowResInSiff");
            // The click has already turned the mark, so an open window with the mark now off means
            // that it should be closed. With the mark on, or with no open window, the command goes
            // on and shows the figures.
            if (QDialog* open = programWindow("ResSiff"); open && !a->isChecked()) {
                open->close();
                return;
            }
            if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ResSiff");
            showProgramWindow("ResSiff", [this, a]() -> QDialog* {
                ResSiffServices r;
                r.settings = &s_.session->services().settings;
                r.ui = &s_.session->services().ui;
                r.pageSources = [this] { return PageFormSourcesOf(s_.session->project(), s_.session->files()); };
                auto* w = new ResSiff(s_.session->project(), s_.session->files(), std::move(r), this);
                // Takes the mark away however the window is left. The action is the context object
                // of the connection, so the handler is disconnected when the action is deleted.
                connect(w, &QDialog::finished, a, [a] { a->setChecked(false); });
                return w;
            }, false);
            // Set by hand because the command can also be run by name, without a click that has
            // turned the mark.
            a->setChecked(true);
        };
    c["MNUEdit_copy"] = [this] { EditMenuAction(EditCopy); };
    c["MNUEdit_cut"] = [this] { EditMenuAction(EditCut); };
    c["MNUEdit_paste"] = [this] { EditMenuAction(EditPaste); };
    c["MNUEdit_clear"] = [this] { EditMenuAction(EditClear); };

    // The program windows.
    if (!s_.browser) {
        // When the caller gave no browser, the window makes one and owns it. s_.browser then
        // points to it, so the commands below can pass the pointer on without asking where it came
        // from. It is made before any of those commands can run.
        ownBrowser_ = std::make_unique<DesktopWebBrowser>();
        s_.browser = ownBrowser_.get();
    }
    if (s_.dataFolder.empty()) s_.dataFolder = UserDataFolder();
    if (s_.settings) {
        c["mnusc21"] = [this] {
            showProgramWindow("CheckUpdate", [this]() -> QDialog* {
                UpdateCheckServices u;
                u.address = s_.settings->UpdateAddress;
                u.texts = s_.texts;
                u.browser = s_.browser;
                u.dataFolder = s_.dataFolder;
                auto* w = new CheckUpdate(u, this);
                w->start();
                return w;
            }, false);
        };
        c["MNUHelp_aboat"] = [this] {
            showProgramWindow("About", [this]() -> QDialog* {
                return new Present_about_2017(*s_.settings, s_.texts, s_.browser, s_.settings->UpdateAddress, this);
            }, false);
        };
    }
    if (s_.registry && s_.dialogs)
        c["mnu_ClearReg"] = [this] {
            showProgramWindow("CleanReg", [this]() -> QDialog* {
                return new CleanReg(*s_.registry, *s_.dialogs, s_.texts, this);
            }, false);
        };
    if (s_.session) {
        // The system files and the import of envelope parts: a load changes
        // the project and recalculates, so the window shows the new state.
        auto after = [this](bool (*command)(ProjectSession&), bool loads) {
            return [this, command, loads] {
                // The command runs first, and the display is refreshed whatever came of it. The
                // flag is true only for a load that went through. After a save, or a load that was
                // given up, the menus and the result window are refreshed but no new run is
                // announced.
                const bool done = command(*s_.session);
                afterProjectChange(loads && done);
            };
        };
        c["mnu_SaveVent"] = after(&SaveVentSystem, false);
        c["mnuLoad_Vent"] = after(&LoadVentSystem, true);
        c["MNU_HeatSystem_Save"] = after(&SaveHeatSystem, false);
        c["MNU_HeatSystem_Load"] = after(&LoadHeatSystem, true);
        // The part dialogs work on the project's set here (the heat-supply
        // editor has its own items for its working set).
        c["MNU_HeatSystem_SavePart"] = [this] {
            ProjectSession& ps = *s_.session;
            // The dialog works on a copy of the folder path, and the setting is written after
            // exec(), just when the path has changed. The callbacks capture this copy and the
            // session by reference, which holds because exec() returns before this function ends.
            std::filesystem::path folder = ps.services().settings.Adress().Project()->Dir;
            SaveHeatSystemParForm form(ps.project().supply.EnergySupply, [&](int position) {
                return SaveHeatPart(ps.project().supply.EnergySupply, position, ps.services().ui, folder);
            }, this);
            form.exec();
            if (folder != ps.services().settings.Adress().Project()->Dir)
                ps.services().settings.Adress().Project()->SetDir(folder.string());
        };
        c["MNU_HeatSystem_LoadPart"] = [this] {
            ProjectSession& ps = *s_.session;
            std::filesystem::path folder = ps.services().settings.Adress().Project()->Dir;
            // Holds the outcome of the last insert, since the form can also be left without one.
            // When it is false the function returns below without a change mark and without a
            // calculation; a changed folder has been stored by then, so the choice of folder is
            // not lost.
            bool inserted = false;
            LoadHeatSystemParForm form(ps.project().supply.EnergySupply, ps.services().ui, ps.services().heatPlants,
                                       folder, [&](const HeatPartInsert& insert) {
                                           inserted = insert.Insert(ps.project().supply.EnergySupply);
                                           return inserted;
                                       }, this);
            form.exec();
            if (folder != ps.services().settings.Adress().Project()->Dir)
                ps.services().settings.Adress().Project()->SetDir(folder.string());
            if (!inserted) return;
            // One change mark, one recalculation.
            const EditorCommitHooks h = commitHooks([] {});
            // The part is already in the project's own set, so the hooks were made with an empty
            // store function. What is left for them is to mark the project and name the change,
            // and then to calculate for it.
            h.changed("EnergyProduce");
            h.calculate();
        };
        // The second text tells ImportFromProject() which part is wanted. It is captured as a
        // pointer to a string literal, which lives as long as the program, so the command can use
        // it at any later time.
        const std::pair<const char*, const char*> imports[] = {{"MNU_CopyConstruction", "All"},
                                                               {"MNU_CopyFacades", "Facades"},
                                                               {"MNU_CopyWindows", "Windows"},
                                                               {"MNU_Solarshadings", "Solarshadings"},
                                                               {"MNU_CopyThermalbridge", "Thermalbridge"}};
        for (auto [name, kind] : imports)
            c[name] = [this, kind] {
                afterProjectChange(ImportFromProject(*s_.session, kind));
            };
    }
    if (s_.session)
        c["MNU_Construc_Fasad"] = [this] {
            showProgramWindow("Wall", [this]() -> QDialog* {
                auto* w = new Wall(s_.session->editing().FacadeTree.get(), s_.session->services().ui,
                                   [this](int n) { return text(n); }, this);
                w->setObjectName("Wall");
                w->SetLayerMaterials(LayerMaterials(materialLibrary_.get(), [this](int n) { return text(n); }));
                connect(w, &QDialog::accepted, this, [this] { recalculateAfterFacadeTree("Wall"); });
                return w;
            }, false);
        };
    if (s_.session)
        c["MNU_Construc_Fasaddelar"] = [this] {
            showProgramWindow("Element", [this]() -> QDialog* {
                const char sign = decimalChar();
                auto* w = new Element(s_.session->editing().FacadeTree.get(), -1, -1,
                                      LayerMaterials(materialLibrary_.get(), [this](int n) { return text(n); }), sign,
                                      this);
                w->setObjectName("Element");
                connect(w, &QDialog::accepted, this, [this] { recalculateAfterFacadeTree("Element"); });
                return w;
            }, false);
        };
    if (s_.session)
        c["MNUUVALWALL"] = [this] {
            showProgramWindow("CalculateWall", [this]() -> QDialog* {
                const char sign = decimalChar();
                auto* w = new CalculateWall(s_.session->services().ui, sign, this);
                w->setObjectName("CalculateWall");
                return w;
            }, false);
        };
    if (s_.session && s_.settings)
        c["MNUTypicalBuilding"] = [this] {
            showProgramWindow("EasyInput", [this]() -> QDialog* {
                const std::filesystem::path library = s_.settings->Adress().TypeBuild()->Dir;
                auto* w = new EasyInput(*s_.session, library, [this](int n) { return text(n); },
                                        [this] { afterProjectChange(true); }, this);
                w->setObjectName("EasyInput");
                return w;
            }, false);
        };
    if (s_.session)
        c["mnuHumValues"] = [this] {
            showProgramWindow("HumInAir", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // The joint hours of temperature and moisture come with a standard-year climate only.
                std::function<double(int, int)> hours;
                if (p.climate.tables.Kl_SvebyNr > 0)
                    hours = [this](int t, int m) {
                        return static_cast<double>(
                            s_.session->project().climate.standardYear.SvebySites.SVEBYFIL().Humidity_Freq(t, m));
                    };
                const char sign = decimalChar();
                auto* w = new HumInAirWindow(std::move(hours), sign, this);
                w->setObjectName("HumInAir");
                return w;
            }, false);
        };
    if (s_.session)
        c["MNU_INdoortemp"] = [this] {
            showProgramWindow("Indoortempcalc", [this]() -> QDialog* {
                ProjectSession& session = *s_.session;
                IndoorTempCalcWindow::Setup setup;
                // The trial calculations run on a full copy of the project, owned by the window.
                // The open project keeps its input and its results until OK takes something over,
                // and a cancelled window leaves no trace in it.
                setup.project = std::make_unique<KD7module>(session.project());
                // The day type is used as an index with the values 1 and 2. A value outside, such
                // as 0, is moved to the nearer end, here 1.
                setup.u = std::clamp<int>(session.project().run.USERDAY_I, 1, 2);
                // The worker's calculations own what they read: the schedules
                // and the run options are copied here.
                setup.calculate = [schedules = std::make_shared<const ShemaGrupp>(s_.settings->GS()),
                                   options = session.options(), driver = session.services().driver](
                                      KD7module& copy, const std::string& change, std::string& why) {
                    // Context and arguments are made anew for each trial. The pointer to the
                    // schedules stays good because this function owns them through the shared
                    // pointer it has captured, independently of the settings.
                    ScriptedRunContext ctx;
                    ctx.SetQuiet(true);
                    DriverArguments args;
                    args.schedules = schedules.get();
                    args.options = options;
                    args.options.Ps_ChangedInput = change;
                    // A driver given with the services takes the place of the standard
                    // calculation; without one D____M_A_I_N runs. When the run fails, the reason
                    // told is its message, or the name of the step when the message is empty.
                    const RunOutcome out = driver ? driver(copy, ctx, args) : D____M_A_I_N(copy, ctx, args);
                    if (!out.ok) why = out.message.empty() ? out.step : out.message;
                    return out.ok;
                };
                setup.text = [this](int n) { return text(n); };
                setup.ui = &session.services().ui;
                setup.ok = [this, u = setup.u](const KD7module& found) {
                    // The found project is captured by reference, which holds because both hooks
                    // are called before this function returns. Nothing of the copy but what
                    // TakeCoolingLimit() takes over for day type u reaches the open project. u is
                    // captured by value, as the setup it came from is moved into the window.
                    const EditorCommitHooks h = commitHooks([this, &found, u] {
                        TakeCoolingLimit(found, u, s_.session->project());
                    });
                    h.changed("Inomhustemperatur 2");
                    h.calculate();
                };
                auto* w = new IndoorTempCalcWindow(std::move(setup), this);
                return w;
            }, true);
        };
    if (s_.session)
        c["MNUHelp_koll"] = [this] {
            showProgramWindow("koll", [this]() -> QDialog* {
                // Hands over a function that returns the climate tables. The window can stay open
                // while another project is loaded, so it must not keep a reference to the tables
                // of the project it was opened with.
                return new FrequencyWindow(
                    [this]() -> const ClimateTables& { return s_.session->project().climate.tables; }, this);
            }, false);
        };
    if (s_.session)
        c["MNU_FlowProfil"] = [this] {
            showProgramWindow("HVAC_ShowAirFlow", [this]() -> QDialog* {
                // The window asks for the profile through this function, so a redraw takes it from
                // the latest run. afterProjectChange() calls redraw() on an open chart after each
                // calculation it is told of.
                return new AirFlowChartWindow([this] { return AirFlowProfileOf(s_.session->project().run); }, this);
            }, false);
        };
    // The solar heat and radiation of the last run against the outdoor temperature.
    if (s_.session)
        c["MNU_FlowSun"] = [this] {
            showProgramWindow("SolarGraph", [this]() -> QDialog* { return new SolarGraph(*s_.session, this); }, false);
        };
    if (s_.session)
        c["MNULatentCool"] = [this] {
            showProgramWindow("LatentCool", [this]() -> QDialog* {
                const char sign = decimalChar();
                auto* w = new LatentCoolWindow(s_.session->project().climate.tables.MyClimate.Fuktkompensering,
                                               &s_.session->services().ui, sign, this);
                w->setObjectName("LatentCool");
                return w;
            }, true);
        };
    c["MNUWindPressur"] = [this] {
        // Works without session and settings, so the command is there in a bare window too;
        // decimalChar() then gives a point.
        showProgramWindow("WindPressure", [this]() -> QDialog* {
            const char sign = decimalChar();
            auto* w = new WindPressureWindow(sign, this);
            w->setObjectName("WindPressure");
            return w;
        }, false);
    };
    if (s_.session && s_.settings)
        c["MNUFileExportIndata"] = [this] {
            // Modal: the main window waits while the export is chosen.
            showProgramWindow("Exportf", [this]() -> QDialog* {
                ExportfServices e;
                e.source = [this] {
                    KD7module& p = s_.session->project();
                    // Project, schedules and day type are collected when the export asks for them
                    // and not when the window opens, so the export follows the state at that
                    // moment.
                    return InputExportSource{p, &s_.settings->GS(), p.run.USERDAY_I};
                };
                e.texts.languageText = [this](int n) { return text(n); };
                // Without a decimal sign in the settings this export falls back to a comma, where
                // decimalChar() would give a point.
                e.texts.decimalSign = !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : ',';
                e.texts.yearWord = s_.settings->Language().YearWord();
                e.table = s_.texts;
                e.ui = &s_.session->services().ui;
                // The entry for the project folder may be null, so reading and storing both test
                // it. Without the entry the export starts with no folder, and the folder chosen is
                // not remembered.
                if (const auto& folder = s_.settings->Adress().Project()) e.folder = folder->Dir;
                e.rememberFolder = [this](const std::filesystem::path& file) {
                    if (const auto& folder = s_.settings->Adress().Project()) folder->SetDir(file.string());
                };
                auto* w = new ExportfWindow(std::move(e), this);
                w->setObjectName("Exportf");
                return w;
            }, true);
        };
    if (s_.session && s_.settings)
        c["MNU_CopyGraph"] = [this] {
            // The graph the result window shows now; modal like the other exports.
            if (!results_) showResults(false);
            if (!results_) return;
            showProgramWindow("CopyGraphForm", [this]() -> QDialog* {
                auto* w = new CopyGraphForm(results_.data(), *s_.settings, s_.session->services().ui, this);
                w->setObjectName("CopyGraphForm");
                return w;
            }, true);
        };
    if (s_.session)
        c["MNU_exportfil"] = [this] {
            showProgramWindow("Export", [this]() -> QDialog* {
                const char sign = decimalChar();
                // The table of variables is put together once, from the project as it is at the
                // opening. A calculation made while the window is open shows in it first when it
                // is opened again.
                auto* w = new VariableTableWindow(ComposeVariableTable(s_.session->project()),
                                                  s_.dataFolder / "KD7_VAR.TXT", sign, s_.texts,
                                                  &s_.session->services().ui, this);
                w->setObjectName("Export");
                return w;
            }, false);
        };
    if (s_.session)
        c["MNU_EnergyLossis"] = [this] {
            showProgramWindow("LossisForm", [this]() -> QDialog* {
                // The losses' OK runs the calculation twice in a row.
                EditorCommitHooks h = commitHooks([] {}, 2);
                const char sign = decimalChar();
                // The window is given the project's own ventilation and the hooks an empty store
                // function, so writing the values is the window's part. The hooks are left with
                // marking the project and calculating, here for two runs.
                auto* w = new LossisWindow(s_.session->project().ventilation, &s_.session->services().ui, sign,
                                           std::move(h), this);
                w->setObjectName("LossisForm");
                return w;
            }, true);
        };
    if (s_.session)
        c["MNU_INdoortemp_2"] = [this] {
            showProgramWindow("KlomatTemperaturer", [this]() -> QDialog* {
                // The table's OK runs the calculation twice in a row.
                EditorCommitHooks h = commitHooks([] {}, 2);
                const char sign = decimalChar();
                auto* w = new IndoorTempWindow(s_.session->project().ventilation, &s_.session->services().ui, sign,
                                               std::move(h), this);
                w->setObjectName("KlomatTemperaturer");
                return w;
            }, false);
        };
    if (s_.session)
        c["MNUprov"] = [this] {
            showProgramWindow("WindCalculation_II", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // Storing the pressure test runs the calculation twice in a row.
                EditorCommitHooks h = commitHooks([] {}, 2);
                // The last two services are the decimal sign, a point when none is set, and
                // whether the program runs in Swedish. The language name is compared in upper
                // case, so its spelling in the settings does not matter, and a program without
                // settings counts as Swedish.
                PressureTestDialog::Services svc{&s_.session->services().ui, [this](int n) { return text(n); },
                                                 s_.settings && !s_.settings->DecimalSign.empty()
                                                     ? s_.settings->DecimalSign[0]
                                                     : '.',
                                                 !s_.settings || ToUpperUtf8(s_.settings->DefinedLanguage()) == "SVENSKA"};
                auto* w = new WindCalculationWindow(p.building, p.ventilation, std::move(svc), std::move(h), this);
                w->setObjectName("WindCalculation_II");
                return w;
            }, false);
        };
    if (s_.session)
        c["MNUBuilding_kon"] = [this] {
            showProgramWindow("Bygg_kon", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // The envelope's OK runs the calculation twice in a row.
                EditorCommitHooks h = commitHooks([] {}, 2);
                const char sign = decimalChar();
                ConstructionOverview::Services svc{s_.session->services().ui, [this](int n) { return text(n); },
                                                   std::move(h), sign,
                                                   !s_.settings || s_.settings->CheckChange != 0};
                auto* w = new Bygg_kon(p, p, std::move(svc), this);
                w->setObjectName("Bygg_kon");
                // The printout takes its choices from the settings, so without them the overview
                // opens and works but has no printout set.
                if (s_.settings) w->SetPrintout(*s_.settings, PageFormSourcesOf(p, s_.session->files()));
                return w;
            }, true);
        };
    if (s_.session && s_.settings)
        c["MNUEdit_Ucalc"] = [this] {
            showProgramWindow("Uval_calc", [this]() -> QDialog* {
                ProgramSettings& st = *s_.settings;
                const char sign = st.DecimalSign.empty() ? '.' : st.DecimalSign[0];
                LayerList stored;
                // The settings number the layers from −1 to 12, and the list holds them at 0 to
                // 13, hence the shift by one: layer −1 is element 0 and layer 12 is element 13.
                // The loops further down that write the layers back have to use the same shift.
                for (int i = -1; i <= 12; ++i) stored[static_cast<std::size_t>(i + 1)] = st.LagerMaterial(i);
                // One library for the program run: the one the user edited in an
                // earlier run (kept in the per-user data folder), else the
                // built-in list; the library editor changes it and keeps it.
                const std::filesystem::path libraryFile =
                    s_.dataFolder / Material::FileName(st.Language().DefinedLanguage());
                // Runs at the first opening in a program run. After that the library in memory is
                // used together with its edits, and the file is not read again. The built-in list
                // is put in place before the file is looked at, so there is a library to work with
                // whatever the file holds.
                if (!materialLibrary_) {
                    materialLibrary_ = std::make_shared<Material>();
                    materialLibrary_->Initialize([this](int n) { return text(n); });
                    std::error_code ec;
                    if (!s_.dataFolder.empty() && std::filesystem::is_regular_file(libraryFile, ec)) {
                        // The file is read into a second object, which replaces the built-in list
                        // only after a complete read. An exception and a result other than 1 are
                        // treated alike: the second object is dropped and the user is told which
                        // file could not be read.
                        auto kept = std::make_shared<Material>();
                        kept->Initialize([this](int n) { return text(n); });
                        bool read = false;
                        try {
                            read = kept->load2012(ReadFileText(libraryFile), sign) == 1;
                        } catch (const std::exception&) {
                            read = false;
                        }
                        // A damaged file leaves the built-in list whole rather than half a library.
                        if (read) materialLibrary_ = kept;
                        else
                            s_.session->services().ui.message(
                                "Materialbiblioteket " + libraryFile.string() +
                                    " kunde inte läsas; den inbyggda listan används.",
                                "KD7", MessageIcon::Warning);
                    }
                }
                // The functions below copy this shared pointer, so the library they work on stays
                // alive as long as the window holds them.
                auto library = materialLibrary_;
                const BuildingInput& b = s_.session->project().building;
                const std::array<float, 4> walls{b.Bv_Wall(0, 2), b.Bv_Wall(1, 2), b.Bv_Wall(2, 2), b.Bv_Wall(3, 2)};
                // With no construction editor open the value goes into the
                // building input, which then recalculates.
                auto apply = [this, library](const UValueRoute& r, const LayerList& layers) {
                    // The layers go into the settings in either case, so the next opening starts
                    // from them. Without r.recalculate the building input is left alone and
                    // nothing is calculated.
                    for (int i = -1; i <= 12; ++i) s_.settings->LagerMaterial(i) = layers[static_cast<std::size_t>(i + 1)];
                    if (!r.recalculate) return;
                    const EditorCommitHooks h =
                        commitHooks([this, r] { ApplyUValueRoute(r, s_.session->project().building); });
                    h.changed("Uvärdes beräkning");
                    h.calculate();
                };
                UValueCalculatorPresenter::Services svc{s_.session->services().ui, [this](int n) { return text(n); }, sign};
                auto* w = new Uval_calc(stored, *library, ActiveEditor::None, std::move(svc), walls, apply, this);
                w->setObjectName("Uval_calc");
                w->SetPrintout(st, PageFormSourcesOf(s_.session->project(), s_.session->files()));
                // The sketch is made at the first opening and handed to later windows as well, so
                // what was set up in it lasts for the program run. Window and main window share
                // the ownership, and neither has to outlive the other for it.
                if (!uValueSketch_) uValueSketch_ = std::make_shared<UValue_Class>();
                w->SetSketch(uValueSketch_);
                // The stored rows follow their materials as the working rows do.
                w->SetLibraryEditing(*library, [this, library, libraryFile, sign](const MaterialRenumbering& r) {
                    // Editing the library can renumber its materials, while the stored layers
                    // refer to them by number. The layers are copied out, renumbered and written
                    // back; without this a layer could point at another material after an
                    // insertion or removal.
                    LayerList kept;
                    for (int i = -1; i <= 12; ++i) kept[static_cast<std::size_t>(i + 1)] = s_.settings->LagerMaterial(i);
                    r.apply(kept);
                    for (int i = -1; i <= 12; ++i) s_.settings->LagerMaterial(i) = kept[static_cast<std::size_t>(i + 1)];
                    // The edited library outlives the program run.
                    if (s_.dataFolder.empty()) return;
                    // A failed write is told and has no other effect: the edited library stays in
                    // use until the program ends. The folder is created first, since a new user
                    // may not have one yet.
                    try {
                        std::filesystem::create_directories(s_.dataFolder);
                        library->store(libraryFile, 1, "KD7 material", sign);
                    } catch (const std::exception& e) {
                        s_.session->services().ui.message("Materialbiblioteket kunde inte sparas: " +
                                                              std::string(e.what()),
                                                          "KD7", MessageIcon::Warning);
                    }
                });
                return w;
            }, true);
        };
    if (s_.session && s_.settings)
        c["MNUEdit_UcalcBase"] = [this] {
            showProgramWindow("Uvalplatta", [this]() -> QDialog* {
                const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
                // The slab's U-value goes to the overview's draft while it is
                // open, else into the building input, which then recalculates.
                auto store = [this](float u) {
                    // With the overview open the value goes into its draft, and the overview's own
                    // OK or Cancel then decides over it. Writing to the project at the same time
                    // would let the draft overwrite the value later.
                    if (auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"))) {
                        o->presenter().draft.building.Bv_Base(2) = u;
                        return;
                    }
                    KD7module& p = s_.session->project();
                    // The same value again would give the project a change mark and a calculation
                    // for nothing, so the function ends here.
                    if (p.building.Bv_Base(2) == u) return;
                    const EditorCommitHooks h = commitHooks([this, u] { s_.session->project().building.Bv_Base(2) = u; });
                    h.changed("Bottenplatta");
                    h.calculate();
                };
                SlabCalculator::Services svc{s_.session->services().ui, [this](int n) { return text(n); }, sign,
                                             store};
                auto* w = new Uvalplatta(s_.settings->UvalBase(), std::move(svc), this);
                w->setObjectName("Uvalplatta");
                return w;
            }, true);
        };
    if (s_.session && s_.settings) {
        // The window list: a picked type's U-value and solar factor go into
        // the open window editor, else the open overview's draft, else the
        // building input, which then recalculates.
        auto windowList = [this] {
            Adress& adr = s_.settings->Adress();
            const std::filesystem::path dir = adr.DirName("Window");
            std::filesystem::path file = dir / adr.FileName("Window");
            // When the file named by the settings does not exist, the Swedish table in the same
            // folder is used. It may be missing too, which the test for an empty list further down
            // takes care of.
            if (!std::filesystem::exists(file)) file = dir / "Window [Svenska].KDI";
            std::ifstream in(file, std::ios::binary);
            // A file that cannot be opened is read as no bytes at all and left to the test for an
            // empty list below, so a missing table and an empty one give the same message with the
            // path tried.
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            WindowList list(ReadWindowTable(bytes), false);
            if (list.empty()) {
                s_.session->services().ui.message(
                    text(9470).empty() ? "Fönstertabellen saknas eller är tom:\n" + file.string()
                                       : text(9470) + "\n" + file.string());
                return;
            }
            // The list is moved into the function and from there into the window, which is why the
            // lambda is mutable. That works because showProgramWindow() calls it at most once.
            // When the window is already open it is not called at all, and the list just read is
            // dropped.
            showProgramWindow("WinList", [this, list = std::move(list)]() mutable -> QDialog* {
                const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
                auto apply = [this, sign](float u, float g, const std::array<bool, 4>& ticked) {
                    // Three places can take the values, tried from the innermost outwards: the
                    // window editor, the overview's draft and the project. The first two leave
                    // storing and calculating to their own OK, so only the last one goes through
                    // the commit hooks.
                    auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"));
                    if (auto* e = o ? o->findChild<Kon_win*>("Kon_win") : nullptr) {
                        e->takeWindowValues(WindowValueText(u, sign), WindowValueText(g, sign), ticked);
                        return;
                    }
                    if (o) {
                        PutWindowValues(o->presenter().draft.building, u, g, ticked);
                        return;
                    }
                    // The values are tried on a copy of the building first. If PutWindowValues()
                    // returns false it ends there, before the project is marked or calculated.
                    // Otherwise the same call is made on the project itself inside the store
                    // function, with the values captured by value.
                    BuildingInput probe = s_.session->project().building;
                    if (!PutWindowValues(probe, u, g, ticked)) return;
                    const EditorCommitHooks h = commitHooks([this, u, g, ticked] {
                        PutWindowValues(s_.session->project().building, u, g, ticked);
                    });
                    h.changed("Fönsterlista");
                    h.calculate();
                };
                auto* w = new WinList(std::move(list), [this](int n) { return text(n); }, apply, this);
                w->setObjectName("WinList");
                return w;
            }, true);
        };
        // Two menu items lead to the same list, each with its own copy of the function.
        c["MNUEdit_wincalc"] = windowList;
        c["MNUEdit_window"] = windowList;
    }
    if (s_.session)
        c["MNU_CalcWind"] = [this] {
            showProgramWindow("CalcLeakForm", [this]() -> QDialog* {
                const char sign = decimalChar();
                auto* w = new CalcLeakForm([this](int n) { return text(n); }, sign, this);
                w->setObjectName("CalcLeakForm");
                // The figures go into the overview's leakage fields; the
                // overview opens for them when it is not open.
                connect(w, &QDialog::accepted, this, [this, w] {
                    const auto [leaking, leakfakt] = w->figures();
                    // Opening the overview returns at once although it is modal, because
                    // showProgramWindow() runs no event loop of its own, so the next line finds
                    // the window there. An overview that was open already keeps its draft and gets
                    // the two figures added.
                    if (!programWindow("Bygg_kon")) run("MNUBuilding_kon");
                    if (auto* o = qobject_cast<Bygg_kon*>(programWindow("Bygg_kon"))) o->setLeakage(leaking, leakfakt);
                });
                return w;
            }, true);
        };
    if (s_.session && s_.settings) {
        // The editor version chooses the room-type editor or the per-zone one.
        c["MNUBuilding_user"] = [this] {
            // The two editors share one menu item, and the one not chosen is closed before the
            // chosen one opens: version 2017 closes "user" and opens "user_2017", another version
            // does the reverse. Having both open would let two editors change the same loads.
            if (QDialog* other = programWindow(userEditorVersion_ == 2017 ? "user" : "user_2017")) other->close();
            if (userEditorVersion_ == 2017) openZoneLoads();
            else openRoomTypeLoads();
        };
        c["MNUEdit_sun"] = [this] { openHorizon(); };
        auto classicHotWater = [this] {
            showProgramWindow("HotWater", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // This function hands on the table's answer unchanged, including the strings
                // beginning with '<' for unknown numbers, where MainWindow::text() would give an
                // empty one. The local name hides the member function inside this block.
                auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                HotWaterEditor::Services svc{s_.session->services().ui, text, commitHooks([] {}), {}};
                auto* w = new HotWaterWindow(p.loads, p.building.Bv_Totalyta, std::move(svc), numbers(), s_.texts, this);
                w->setObjectName("HotWater");
                return w;
            }, true);
        };
        c["MNUQtvv"] = [this, classicHotWater] {
            // A project set to the detailed hot-water model opens its own
            // window, one under the BEN lock the BEN edition.
            if (s_.session->project().loads.HotWaterModel.Model != 1) {
                // The detailed model, number 1, is tested first, so the BEN lock counts only under
                // another model. A UseBen other than 0 then opens the BEN window and 0 the classic
                // one.
                if (s_.session->project().loads.BenHotWater.UseBen != 0) return openBenHotWater();
                return classicHotWater();
            }
            showProgramWindow("HotWater_II_Form", [this, classicHotWater]() -> QDialog* {
                KD7module& p = s_.session->project();
                auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                HotWaterSystemEditor::Services svc{&s_.session->services().ui, text, commitHooks([] {}), {}};
                // OK may start the second day type as a copy of the first.
                svc.ventilation = &p.ventilation;
                svc.schedules = &s_.settings->GS();
                svc.climate = &p.climate.tables;
                auto* w = new HotWaterSystemWindow(p.loads, p.building.Bv_Totalyta, p.loads.Pl_BuildingType(0),
                                                   std::move(svc), numbers(), this);
                w->setObjectName("HotWater_II_Form");
                // Queued: the detailed window has closed before the classic one opens.
                connect(w, &HotWaterSystemWindow::classicRequested, this, classicHotWater, Qt::QueuedConnection);
                return w;
            }, true);
        };
        auto unitList = [this] {
            showProgramWindow("VENT_2017", [this]() -> QDialog* {
                auto* w = new VentilationUnitListWindow(ventilationUnits_, this);
                w->setObjectName("VENT_2017");
                return w;
            }, true);
        };
        // The system-values dialog: both user-day types side by side; its
        // "2016" goes back to the system-type dialog.
        auto systemValues = [this] {
            showProgramWindow("V_VAL_II", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                SystemValuesPresenter::Services svc;
                svc.ui = &s_.session->services().ui;
                svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                svc.hooks = commitHooks([] {});
                svc.decimalSign = decimalChar();
                // The coils' design powers of the last run: the year result
                // holds W/m², the dialog shows kW of the whole building.
                svc.coilPowers = [this] {
                    const KD7module& q = s_.session->project();
                    const ResultatClass& y = q.results.YearResultSet;
                    const double area = q.building.Bv_Totalyta;
                    std::array<double, 3> w{};
                    const FysikalClass* coils[3] = {y.HeatBatt(), y.CoolMachEl(), y.CoolMachWaterEl()};
                    // The larger of the two powers counts, multiplied by the floor area: 12 and 9
                    // W/m² over 1000 m² give 12 000 W. The function reads the session when it is
                    // called, so it follows a calculation made while the dialog is open.
                    for (int k = 0; k < 3; ++k) w[k] = std::max(coils[k]->Eff(1), coils[k]->Eff(2)) * area;
                    return w;
                };
                auto editor = std::make_unique<SystemValuesPresenter>(p.ventilation, p.building,
                                                                   p.climate.tables.SOLBELASTNING, std::move(svc));
                auto* w = new SystemValuesWindow(std::move(editor), s_.texts, [this] {
                    // The form number decides which dialog MNUVkv opens, so it is set before the
                    // command is queued; 1 leads to the system-type dialog. The queued call runs
                    // after the click has been dealt with and not in the middle of the dialog's
                    // own handling.
                    ui_.CurrentSystemForm = 1;
                    QMetaObject::invokeMethod(this, [this] { run("MNUVkv"); }, Qt::QueuedConnection);
                }, this);
                w->setObjectName("V_VAL_II");
                return w;
            }, true);
        };
        c["MNUVkv"] = [this, unitList, systemValues] {
            // The newer editor starts from the ventilation-unit list.
            if (ui_.Pl_VentEditor == 2017) return unitList();
            // Order of choice: Pl_VentEditor at 2017 gives the unit list, then CurrentSystemForm
            // at 2 the system values, and what remains the system-type dialog. The two dialogs set
            // the form number for each other, so the menu item comes back to the one the user
            // switched to last.
            if (ui_.CurrentSystemForm == 2) return systemValues();
            showProgramWindow("V_VAL_I", [this, unitList]() -> QDialog* {
                KD7module& p = s_.session->project();
                auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                // The fan schedules being edited go into the program's group
                // with the dialog's OK, which always ends in the calculation.
                auto fans = std::make_shared<QPointer<FanScheduleDraft>>();
                EditorCommitHooks hooks = commitHooks([] {});
                // The fan schedules live in the program's schedule group and not in the project,
                // and they are committed just before the calculation that reads them. The draft is
                // made further down as a child of the dialog, after these hooks; the shared
                // QPointer is filled then, and it becomes null when the dialog is deleted. The
                // original function is kept in calculate and called last.
                hooks.recalculate = [this, fans, calculate = hooks.recalculate] {
                    if (*fans && (*fans)->Commit(s_.settings->GS())) {
                        s_.session->SetChangeTime();
                        // The function from commitHooks() does nothing while pendingChange_ is
                        // empty. When the schedules are the only thing that changed, this name
                        // lets the calculation go ahead. A name already set by another change is
                        // kept.
                        if (pendingChange_.empty()) pendingChange_ = "Fläktschema";
                    }
                    calculate();
                };
                ClimateSystemPresenter::Services svc{&s_.session->services().ui, text, std::move(hooks)};
                svc.averageFlows = [this] { return AverageFlowView::FromRun(s_.session->project().run.Bv_AverageFlow); };
                svc.loads = &s_.session->project().loads;
                // The loss panel's temperature view is for the advanced user.
                if (ui_.Pl_AdvanceUser != 0)
                    svc.classTemps = [this](int u) { return ClassTempTablesOf(s_.session->project().run, u); };
                svc.decimalSign = decimalChar();
                // The full flow the last run found for the cooling need.
                svc.neededFlow = [this](int u) {
                    return static_cast<double>(s_.session->project().run.Bv_SupplyAirFlow_DimRun(u));
                };
                // The design powers of the last run: the year result's larger
                // day or night power (cooling is booked negative).
                svc.designPowers = [this] {
                    const ResultatClass& y = s_.session->project().results.YearResultSet;
                    ClimateDesignPowers d;
                    // Cooling is negative in the result, so the signs are turned before the larger
                    // power is taken: −20 and −35 give 35. Heating is positive and compared as it
                    // is, so 40 and 25 give 40.
                    d.cooling = std::max(-y.CoolCh()->Eff(1), -y.CoolCh()->Eff(2));
                    d.heating = std::max(y.BuildingHeat()->Eff(1), y.BuildingHeat()->Eff(2));
                    return d;
                };
                // "2018" shows the units without switching the menu item over for good, so
                // that this dialog stays reachable.
                auto* w = new SystemTypeWindow(p.ventilation, p.building, std::move(svc), s_.texts, unitList, this);
                w->setObjectName("V_VAL_I");
                // Its "2018" sister: the system-values dialog from now on.
                if (auto* bar = w->findChild<QHBoxLayout*>("buttons")) {
                    auto* newer = new QPushButton(QString::fromStdString(text(9109).empty() || text(9109)[0] == '<'
                                                                             ? std::string("Systemvärden...")
                                                                             : text(9109)), w);
                    newer->setObjectName("Command_2018_0");
                    // In a dialog Qt makes push buttons auto-default, so Enter in a field could
                    // press this one and leave the dialog with its edits dropped.
                    newer->setAutoDefault(false);
                    bar->insertWidget(0, newer);
                    connect(newer, &QPushButton::clicked, this, [this, w] {
                        // The number 2 makes the queued MNUVkv open the system-values dialog.
                        // Leaving by reject() drops the draft of this one, and because the command
                        // is queued the window closes before the other opens.
                        ui_.CurrentSystemForm = 2;
                        w->reject();
                        QMetaObject::invokeMethod(this, [this] { run("MNUVkv"); }, Qt::QueuedConnection);
                    });
                }
                *fans = new FanScheduleDraft(s_.settings->GS(), s_.session->services().ui, text, w);
                // The opening degrees are the project's own: a change is stored
                // and recalculated at once, whatever the dialog does after.
                connect(w, &SystemTypeWindow::airingRequested, this, [this, w, text] {
                    const KD7module& q = s_.session->project();
                    WindowAiringDialog::Services as{&s_.session->services().ui, text,
                                                    q.ventilation.Lv_MinTillatenTemp(q.run.USERDAY_I, 1)};
                    auto store = [this](const WindowAiring& a) {
                        const EditorCommitHooks h =
                            commitHooks([this, a] { s_.session->project().ventilation.Bv_Fonsteroppning = a; });
                        h.changed("Fönstervädring");
                        h.calculate();
                    };
                    auto* f = new FonsteroppningarForm(q.ventilation.Bv_Fonsteroppning, std::move(as), store, w);
                    f->setAttribute(Qt::WA_DeleteOnClose);
                    f->setWindowModality(Qt::ApplicationModal);
                    // The button is off while its form is open, so a second form cannot be started
                    // over the same values. It comes back when the form finishes, whichever way
                    // that is; with the dialog as the context object the handler is gone if the
                    // dialog is deleted first.
                    w->findChild<QPushButton*>("extrem_knapp")->setEnabled(false);
                    connect(f, &QDialog::finished, w, [w] {
                        if (auto* b = w->findChild<QPushButton*>("extrem_knapp")) b->setEnabled(true);
                    });
                    f->show();
                });
                // The return-air window over the dialogs: its OK fills the
                // system editor's recovery box.
                connect(w, &SystemTypeWindow::returnAirRequested, this, [this] { run("REturnAir"); });
                // The airing percentages too are the project's own, for the
                // user-day type the dialog shows.
                connect(w, &SystemTypeWindow::airingPercentRequested, this, [this, w, text] {
                    // The day type is read once, at the click. The store function keeps that
                    // number, so the percentages go to the type the form was opened for even if
                    // the dialog shows another one later.
                    const int u = w->editor().shownDayType();
                    AiringPercentDialog::Services as{&s_.session->services().ui, text};
                    auto store = [this, u](const VentilationState& next) {
                        const EditorCommitHooks h = commitHooks([this, u, next] {
                            VentilationState& v = s_.session->project().ventilation;
                            // Only the percentages of day type u are copied, for both values of p
                            // and the rows 0 to kRows − 1. Taking over the whole of next would
                            // also put back every other ventilation value as it was when the form
                            // opened.
                            for (int p = 0; p < 2; ++p)
                                for (int r = 0; r < AiringPercentDialog::kRows; ++r)
                                    v.AiringPercent(u, p, r) = next.AiringPercent(u, p, r);
                        });
                        h.changed("Fönstervädring");
                        h.calculate();
                    };
                    auto* f = new ExtremWindow(s_.session->project().ventilation, u, std::move(as), store, w);
                    f->setAttribute(Qt::WA_DeleteOnClose);
                    f->setWindowModality(Qt::ApplicationModal);
                    w->findChild<QPushButton*>("extrem_procent")->setEnabled(false);
                    connect(f, &QDialog::finished, w, [w] {
                        if (auto* b = w->findChild<QPushButton*>("extrem_procent")) b->setEnabled(true);
                    });
                    f->show();
                });
                return w;
            }, true);
        };
        // The system-type dialog asks for this command by name, through run(), when its return-air
        // button is used. The efficiency is worked out in a window of its own and delivered to
        // whichever target is open at that moment.
        c["REturnAir"] = [this] {
            showProgramWindow("Calc_ReturnAir", [this]() -> QDialog* {
                // The efficiency goes into the climate-control dialog open now:
                // the system editor's recovery box when the editor is open,
                // else the system-type dialog's editing copy for the type it
                // shows. Neither reaches the project before their own OK.
                auto deliver = [this](const RetAir_Class& edited, double efficiency) {
                    // The figures are kept whatever follows, so the next opening starts from them
                    // even when nothing is there to take the efficiency. The dialog is looked up
                    // at the time of delivery and not at the opening, as it may have been closed
                    // in between.
                    returnAir_ = edited;
                    auto* sys = qobject_cast<SystemTypeWindow*>(programWindow("V_VAL_I"));
                    if (!sys || !sys->isVisible()) {
                        s_.session->services().ui.message(
                            text(9011), "KD7", MessageIcon::Information);
                        return true;
                    }
                    // An efficiency outside 0 to 100 is moved to the nearer end, so 104.2 becomes
                    // 100.
                    const float e = std::clamp(static_cast<float>(efficiency), 0.0f, 100.0f);
                    SystemEditorWindow* ed = sys->systemEditor();
                    // The box is looked for only when the system editor exists and is visible.
                    // Otherwise, or when the box is not found, the value goes into the draft of
                    // the system-type dialog, for the day type shown there, and the dialog is
                    // filled again so that the user sees it.
                    if (QLineEdit* box = ed && ed->isVisible() ? ed->findChild<QLineEdit*>("invalue_5") : nullptr) {
                        box->setText(QString::number(static_cast<double>(e)));
                    } else {
                        ClimateSystemPresenter& m = sys->editor();
                        m.draft().Bv_Verkningsgrad(m.shownDayType()) = e;
                        sys->Fill();
                    }
                    return true;
                };
                return new ReturnAirWindow(returnAir_, deliver, this);
                // Over an open (modal) climate-control dialog it must be modal
                // itself to take the input.
            }, programWindow("V_VAL_I") != nullptr);
        };
        c["MNUMonthLimit"] = [this] {
            showProgramWindow("MonthCutOffs", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // The climate's month shares of each class and each class's day and night hours.
                const ClimateTables& k = p.climate.tables;
                MonthClassClimate climate;
                // The temperature classes run from −100 to 100 and the months from 0 to 12. A
                // class with 30 day hours and 10 night hours gets the shares 0.75 and 0.25. A
                // class without hours is passed over, which avoids a division by zero and leaves
                // its shares as they were created.
                for (int t = -100; t <= 100; ++t) {
                    for (int m = 0; m <= 12; ++m) climate.monthShare(m, t) = k.Kv_MonthPartOfClass(0, m, t);
                    const double day = k.Kl_ClassHours(1, 1, t), night = k.Kl_ClassHours(2, 1, t);
                    if (day + night > 0) {
                        climate.dayNight(1, t) = static_cast<float>(day / (day + night));
                        climate.dayNight(2, t) = static_cast<float>(night / (day + night));
                    }
                }
                MonthOperationEditor::Services svc{commitHooks([] {}), {}};
                auto* w = new MonthCutOffsWindow(p.loads, std::move(climate), std::move(svc), numbers(), s_.texts, this);
                w->setObjectName("MonthCutOffs");
                return w;
            }, true);
        };
        c["MNUClimateChange"] = [this] {
            showProgramWindow("ClimateData2", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                OwnClimatePresenter::Services svc;
                svc.message = [this](const std::string& m) {
                    s_.session->services().ui.message(m, "KD7", MessageIcon::None);
                };
                svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                svc.decimalSign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
                // The construction window would keep the climate it opened with.
                svc.hooks = commitHooks([this] {
                    // Runs as the store function of the hooks, so the overview is closed before
                    // the project is marked and calculated. An overview that is not open gives
                    // null and nothing happens.
                    if (QDialog* o = programWindow("Bygg_kon")) o->close();
                });
                return new ClimateData2Window(p.climate.tables, std::move(svc), s_.texts, this);
            }, true);
        };
        // The solar-load distribution: working copies; OK stores them and
        // calculates once.
        c["MNUSolFlyttning"] = [this] {
            showProgramWindow("Sollastfordelning", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                SolarLoadDistributionPresenter::Services svc;
                svc.message = [this](const std::string& m) {
                    s_.session->services().ui.message(m, "KD7", MessageIcon::Warning);
                };
                svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                svc.ui = &s_.session->services().ui;
                // The construction window would keep the distribution it opened with.
                svc.hooks = commitHooks([this] {
                    if (QDialog* o = programWindow("Bygg_kon")) o->close();
                });
                const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
                return new Sollastfordelning(p, std::move(svc), sign, this);
            }, false);
        };
        // The radiation on the facades at one outdoor temperature; a tried
        // angle or ground reflection is kept only when the user says so.
        c["MNUData_sun"] = [this] {
            showProgramWindow("show_sun", [this]() -> QDialog* {
                SolarFacadeView::Services svc;
                svc.ui = &s_.session->services().ui;
                svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                svc.hooks = commitHooks([this] {
                    if (QDialog* o = programWindow("Bygg_kon")) o->close();
                });
                return new show_sun(s_.session->project(), std::move(svc), this);
            }, true);
        };
        // A synthetic climate of fixed or lower levels; "Verkställ" makes it
        // the project's climate and calculates.
        c["MNUKlimatOwn"] = [this] {
            showProgramWindow("UserClimate", [this]() -> QDialog* {
                UserClimatePresenter::Services svc;
                svc.message = [this](const std::string& m) {
                    s_.session->services().ui.message(m, "KD7", MessageIcon::Warning);
                };
                svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                svc.hooks = commitHooks([this] {
                    if (QDialog* o = programWindow("Bygg_kon")) o->close();
                });
                return new UserClimate(s_.session->project().climate.tables, std::move(svc), this);
            }, false);
        };
        // The site from the climate folder and from the standard-climate table.
        c["MNULoc_sel"] = [this] { openSiteWindow(false); };
        c["mnusveby16"] = [this] { openSiteWindow(true); };
        // The largest power of each heating unit in the last calculation.
        c["MNUMaxHeatPower"] = [this] {
            // The table is worked out once, from the run that is there at the opening. The window
            // can stay open, and a later calculation does not change it until it is opened again.
            showProgramWindow("Power_show", [this]() -> QDialog* {
                return new Power_show(HeaterPowerTableOf(s_.session->project()), this);
            }, false);
        };
        c["MNUOptionB"] = [this] {
            showProgramWindow("SelectNumOrGraph", [this]() -> QDialog* {
                return new SelectNumOrGraph(s_.session->project().building.Pl_GraphicInput == 1,
                                            [this](int n) { return text(n); }, this);
            }, false);
        };
        // The project's notes, plain or formatted; OK marks the project changed.
        c["MNUNotes"] = [this] {
            showProgramWindow("Notes", [this]() -> QDialog* {
                NotesServices svc;
                svc.ui = &s_.session->services().ui;
                // Record and files are handed over as functions that return references. The notes
                // can stay open while another project is loaded, so they have to reach the project
                // that is open at the time of writing.
                svc.record = [this]() -> ProjectRecord& { return s_.session->project().record; };
                svc.files = [this]() -> FileState& { return s_.session->files(); };
                svc.timeStamp = [] { return NotesTimeStamp(std::chrono::system_clock::now()); };
                svc.markChanged = [this] { s_.session->SetChangeTime(); };
                svc.text = [this](int n) { return text(n); };
                svc.print = [this](const std::function<void(QtDrawingSurface&)>& draw) {
                    QPrinter printer;
                    QPrintDialog dialog(&printer, this);
                    // False tells the notes window that nothing was printed, either because the
                    // printer dialog was cancelled or because ending the document failed. Printer
                    // and page live inside this call, so the drawing has to be complete when
                    // draw() returns.
                    if (dialog.exec() != QDialog::Accepted) return false;
                    PrinterPageSurface page(printer);
                    draw(page);
                    return page.endDocument();
                };
                return new Notes(std::move(svc), this);
            }, false);
        };
        c["MNUSpecialeSign"] = [this] {
            showProgramWindow("Spcialesign", [this]() -> QDialog* { return new Spcialesign(this); }, false);
        };
        // The climate data of the project's climate: a standard-year site has its own window.
        c["MNULoc_selinfo"] = [this] {
            KD7module& p = s_.session->project();
            const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
            if (p.climate.tables.Kl_SvebyNr != 0) {
                showProgramWindow("ClimateData_Sveby", [this, sign]() -> QDialog* {
                    KD7module& q = s_.session->project();
                    return new ClimateDataSvebyWindow(q.climate.tables, q.climate.standardYear,
                                                      q.record.Kv_SvebyClimateSet, sign, s_.texts, this);
                }, true);
                return;
            }
            showProgramWindow("ClimateData", [this, sign]() -> QDialog* {
                ClimateDataPresenter::Services svc;
                svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                svc.decimalSign = sign;
                std::string language = s_.settings->DefinedLanguage();
                // The cast to unsigned char is needed because std::toupper() is undefined for
                // negative values, which the bytes of a non-ASCII letter can be. The name compared
                // with below is plain ASCII, so going byte by byte is enough.
                for (char& ch : language) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                svc.estonian = language == "EESTI";
                auto* w = new ClimateDataWindow(s_.session->project().climate.tables, s_.settings->Climate(),
                                                std::move(svc), s_.texts, this);
                // The curve editor gets the climate window as its parent. It therefore lies above
                // that modal window and can take input, which a child of the main window could
                // not.
                w->setSolarCurveEditor([this, w, sign] { openSolarCurveEditor(w, sign); });
                return w;
            }, true);
        };
        c["MNU_HeatGeneration"] = [this] { openHeatSupply(); };
        // The developer launcher: every button of its design, by index.
        c["MNU_TESTNEW"] = [this] {
            showProgramWindow("TestFunctionForm", [this]() -> QDialog* {
                // An entry holds the button's index, a caption, the command and, for those not yet
                // made, a fourth value that keeps the launcher open. Entries are pushed in groups
                // that belong together and sorted by index at the end, so a new one can be added
                // anywhere in the list.
                std::vector<TestFunctionForm::Entry> entries;
                entries.push_back({2, "SideBuilding", [this] { openControlledArea(); }});
                entries.push_back({3, "StandardClimateFiles", [this] {
                                       showProgramWindow("StandardClimateFiles", [this]() -> QDialog* {
                                           return new StandardClimateFiles({}, this);
                                       }, true);
                                   }});
                entries.push_back({4, "Manuell Lagra / Spara", [this] { openManualLoadSave(); }});
                // The older print dialog is reached from here only.
                entries.push_back({49, "printview2", [this] { openOlderPrintDialog(); }});
                // The report generator: its instructions, variables and equations; its
                // "Generate" fills the instruction into its template in the run window.
                entries.push_back({5, "9012", [this] {
                                       showProgramWindow("ReportGenerate", [this]() -> QDialog* {
                                           ReportGenerateServices svc;
                                           svc.ui = &s_.session->services().ui;
                                           svc.text = [this](int n) { return text(n); };
                                           svc.reportsFolder = PathFromStored(
                                               s_.session->services().settings.Adress().Reports()->Dir);
                                           svc.sources = [this] {
                                               ReportSources src;
                                               src.project = &s_.session->project();
                                               return src;
                                           };
                                           svc.openRun = [this](const std::filesystem::path& definition,
                                                                const std::filesystem::path& templateFile, bool run) {
                                               openReportRun(definition, templateFile, run);
                                           };
                                           svc.openDocument = [this](const std::filesystem::path& f) {
                                               // False both without a launcher and when the
                                               // launcher fails. The test in front keeps an empty
                                               // function from being called.
                                               return s_.openWithDesktop && s_.openWithDesktop(f.string());
                                           };
                                           svc.receive = [this](const ReportDefinition& d) {
                                               HeadlessOptions o;
                                               o.messages = nullptr;
                                               return ReadReportData(d, s_.session->project(),
                                                                     s_.session->services().settings.Language(),
                                                                     HeadlessJobSessions(o));
                                           };
                                           svc.projectChanged = [this] { return s_.session->Changed(); };
                                           svc.saveProject = [this] { return s_.session->Save(); };
                                           svc.settings = &s_.session->services().settings;
                                           svc.present = [this](const ReportDefinition& d) {
                                               return ReportSlotOf(d, s_.session->project(),
                                                                   s_.session->services().settings.Language(),
                                                                   "Present");
                                           };
                                           return new ReportGenerate(std::move(svc), this);
                                       }, false);
                                   }});
                entries.push_back({9, "Kommandotolk", [this] { openCommandWindow(); }});
                // The wall U-value tool, whose menu item is hidden.
                entries.push_back({28, "Uvärde för vägg", [this] { run("MNUUVALWALL"); }});
                // The run's air path at one outdoor temperature; no other window opens it.
                entries.push_back({48, "Visa data", [this] {
                                       if (!s_.session->project().results.ResultsCurrent)
                                           s_.session->Calculate("ShowDatac");
                                       showProgramWindow("ShowDatac", [this]() -> QDialog* {
                                           return new ShowDatac(
                                               [this]() -> const RunState& { return s_.session->project().run; },
                                               this);
                                       }, false);
                                   }});
                entries.push_back({20, "Sol och person värme", [this] { openPersonSolarGains(); }});
                entries.push_back({21, "3545", [this] { openHeatProductionSystem(); }});
                entries.push_back({26, "Varmvatten version 2017", [this] { openBenHotWater(); }});
                entries.push_back({29, "Egen klimatfil", [this] {
                                       showProgramWindow("Sel_ort_Added", [this]() -> QDialog* {
                                           Sel_ort_Added::Services svc{
                                               *s_.settings, s_.session->project().climate.standardYear.SvebySites,
                                               [this](const std::string& m) {
                                                   s_.session->services().ui.message(m, "KD7", MessageIcon::Warning);
                                               },
                                               {}, {}};
                                           return new Sel_ort_Added(std::move(svc), this);
                                       }, true);
                                   }});
                entries.push_back({34, "TotalAnalys II", [this] { openSimpleAnalysis(); }});
                entries.push_back({35, "Balans flöde", [this] { openUnbalancedFlows2(); }});
                // The profitability calculator over the project's measures analysis;
                // it reads the analysis and changes nothing.
                entries.push_back({50, "Lönsamhetskalkyl", [this] {
                                       showProgramWindow("Lönsamhetskalkyl", [this]() -> QDialog* {
                                           const KD7module& p = s_.session->project();
                                           ProfitabilityServices svc;
                                           svc.ui = &s_.session->services().ui;
                                           svc.texts = [this](int n) { return text(n); };
                                           svc.building = MeasureBuildingOf(p.building);
                                           svc.area = p.building.Bv_Totalyta;
                                           svc.decimalSign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                 ? s_.settings->DecimalSign[0]
                                                                 : '.';
                                           return new ProfitabilityWindow(p.MeasuresAnalysis, std::move(svc), this);
                                       }, false);
                                   }});
                // The 2017 climate-control dialog over its own editing copy; its
                // OK commits and recalculates.
                entries.push_back({38, "Klimatcvontrplversion 2017", [this] {
                                       showProgramWindow("KlimateControl", [this]() -> QDialog* {
                                           KD7module& p = s_.session->project();
                                           auto text = [this](int n) {
                                               return s_.texts ? s_.texts->Strings(n) : std::string();
                                           };
                                           ClimateSystemPresenter::Services svc{&s_.session->services().ui, text,
                                                                             commitHooks([] {})};
                                           svc.loads = &p.loads;
                                           svc.decimalSign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                 ? s_.settings->DecimalSign[0]
                                                                 : '.';
                                           svc.neededFlow = [this](int u) {
                                               return static_cast<double>(
                                                   s_.session->project().run.Bv_SupplyAirFlow_DimRun(u));
                                           };
                                           auto* w = new KlimateControlWindow(p.ventilation, p.building, std::move(svc),
                                                                              s_.texts, this);
                                           connect(w, &KlimateControlWindow::airingRequested, this, [this, w, text] {
                                               const KD7module& q = s_.session->project();
                                               WindowAiringDialog::Services as{
                                                   &s_.session->services().ui, text,
                                                   q.ventilation.Lv_MinTillatenTemp(q.run.USERDAY_I, 1)};
                                               auto store = [this](const WindowAiring& a) {
                                                   const EditorCommitHooks h = commitHooks(
                                                       [this, a] { s_.session->project().ventilation.Bv_Fonsteroppning = a; });
                                                   h.changed("Fönstervädring");
                                                   h.calculate();
                                               };
                                               auto* f = new FonsteroppningarForm(q.ventilation.Bv_Fonsteroppning,
                                                                                  std::move(as), store, w);
                                               f->setAttribute(Qt::WA_DeleteOnClose);
                                               f->show();
                                           });
                                           return w;
                                       }, false);
                                   }});
                // The heat-pump data calculator: nothing of the project in or out.
                entries.push_back({41, "HEATPUMP", [this] {
                                       showProgramWindow("HeatPump", [this]() -> QDialog* {
                                           const std::string sign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                        ? s_.settings->DecimalSign
                                                                        : ",";
                                           return new HeatPumpWindow(sign, this);
                                       }, false);
                                   }});
                entries.push_back({42, "SOLARCELLS", [this] {
                                       showProgramWindow("SolarCell_Form", [this]() -> QDialog* { return newSolarCellWindow(); }, false);
                                   }});
                entries.push_back({43, "SOLARCELLS 2", [this] { openSolarCellDetail(); }});
                // The hot-water energy grid in its colours, as the hot-water editor fills it.
                entries.push_back({22, "Varmvatten", [this] {
                                       showProgramWindow("ShowHotwaterenergy", [this]() -> QDialog* {
                                           auto* w = new ShowHotwaterenergy(this);
                                           w->setMessage([this](const std::string& m) {
                                               s_.session->services().ui.message(m);
                                           });
                                           // The colours are set before refresh(), so the first
                                           // drawing already shows them.
                                           w->grid().Color3D();
                                           w->refresh();
                                           return w;
                                       }, false);
                                   }});
                entries.push_back({10, "Auto Calculation Mode", [this] { openCalculationStation(); }});
                entries.push_back({0, "Control batch", [this] { openNewerCombinedRun(); }});
                entries.push_back({44, "Ytvärme på fasad", [this] {
                                       showProgramWindow("CalcSheildTemp", [this]() -> QDialog* {
                                           const KD7module& p = s_.session->project();
                                           const SVEBY16_ClimateClass* year =
                                               p.climate.tables.Kl_SvebyNr > 0
                                                   ? p.climate.standardYear.SvebySites.HourClimate()
                                                   : nullptr;
                                           const char sign = s_.settings && !s_.settings->DecimalSign.empty()
                                                                 ? s_.settings->DecimalSign[0]
                                                                 : '.';
                                           auto* w = new CalcSheildTempWindow(FacadeHoursOf(year), sign, this);
                                           w->setObjectName("CalcSheildTemp");
                                           return w;
                                       }, false);
                                   }});
                // The parametric studies: every value a copy of the project on the parallel runner.
                entries.push_back({23, "Parametriska studier", [this] { openBuildingStudy(); }});
                entries.push_back({25, "Uppvärmningsenheter", [this] { openUnitStudy(); }});
                entries.push_back({15, "Senario mode", [this] { openScenario(); }});
                // The same heat-production distribution as the main menu's.
                if (heatProduction_) entries.push_back({39, "Heatdiffracton_17", [this] { heatProduction_(); }});
                // The FEBY12 checks of the project.
                entries.push_back({17, "Feby Minienergihus", [this] { openFeby12(Feby12Window::MiniEnergy); }});
                entries.push_back({18, "Feby Nollenergihus", [this] { openFeby12(Feby12Window::ZeroEnergy); }});
                entries.push_back({19, "Feby Passivhus", [this] { openFeby12(Feby12Window::Passive); }});
                // Commands still in the making say so, and the launcher stays open.
                const auto notYet = [this] { s_.session->services().ui.message("Not implemented jet"); };
                for (const auto& [index, command] :
                     {std::pair{24, "Byggnaden"}, std::pair{27, "76"}})
                    entries.push_back({index, command, notYet, true});
                // The online translation test is not shipped: the same answer.
                entries.push_back({45, "Test_GoogleTranslate_Form", notYet, true});
                // The result window's print: all result tables, into the file the user chooses.
                entries.push_back({6, "3541", [this] { printResultTables(); }});
                // The hourly radiation of the project's standard year, from a copy of it.
                entries.push_back({40, "Solinst per timma", [this] {
                                       const KD7module& p = s_.session->project();
                                       const SVEBY16_ClimateClass* year =
                                           p.climate.tables.Kl_SvebyNr > 0
                                               ? p.climate.standardYear.SvebySites.HourClimate()
                                               : nullptr;
                                       // A null year means that the climate is no standard-year
                                       // site or gave no hourly data. The user is told and nothing
                                       // opens, because the window is built over *year and cannot
                                       // do without it.
                                       if (!year) {
                                           s_.session->services().ui.message(text(9313), "KD7");
                                           return;
                                       }
                                       const char sign = s_.settings && !s_.settings->DecimalSign.empty()
                                                             ? s_.settings->DecimalSign[0]
                                                             : '.';
                                       showProgramWindow("Hour_Radiation_Form", [this, year, sign]() -> QDialog* {
                                           return new HourRadiationWindow(*year, sign, this);
                                       }, false);
                                   }});
                // The program's report of the open project: its standard printout.
                entries.push_back({46, "Rapport", [this] { mnuStandardPrint_Click(); }});
                // Commands that only close the launcher.
                for (const auto& [index, command] :
                     {std::pair{7, "NUMERICAL PRESENTATION"}, std::pair{14, "BEN (Under utveckling, internt)"},
                      std::pair{16, "Exit"}, std::pair{30, "Skuggmodell 5"}, std::pair{31, "BBR 5"},
                      std::pair{36, "Sankey"}})
                    entries.push_back({index, command, [] {}});
                entries.push_back({1, "33", [this] { openProjectSearch(); }});
                // The building input as numbers.
                entries.push_back({8, "7101", [this] { s_.session->project().building.Pl_GraphicInput = 0; }});
                entries.push_back({11, "Återställ Bakup 1 (nyaste)", [this] { RestoreBackUp(1); }});
                entries.push_back({12, "Återställ Bakup 2", [this] { RestoreBackUp(2); }});
                entries.push_back({13, "Återställ Bakup 3 (älsta)", [this] { RestoreBackUp(3); }});
                entries.push_back({32, "Benämningar", [this] { run("MNUbename"); }});
                entries.push_back({33, "Latent kylbehov", [this] { run("mnuHumValues"); }});
                entries.push_back({37, "User version 2017", [this] { openZoneLoads(); }});
                entries.push_back({47, "Operativtemp", [this] { run("mnutemsurf"); }});
                // Stable: of two entries for one button the first pushed is the one the table holds.
                std::stable_sort(entries.begin(), entries.end(),
                                 [](const auto& x, const auto& y) { return x.index < y.index; });
                TestFunctionForm::Services svc;
                svc.text = [this](int n) { return text(n); };
                svc.say = [this](const std::string& m) { s_.session->services().ui.message(m); };
                svc.makeA = [this] { joinDeveloperFiles(); };
                return new TestFunctionForm(std::move(entries), std::move(svc), this);
            }, false);
        };
        c["MNU_ImportExcel"] = [this] {
            showProgramWindow("ImportExcelData", [this]() -> QDialog* {
                auto* w = new ImportExcelData(*s_.session, this);
                connect(w, &ImportExcelData::imported, this, [this] { afterProjectChange(); });
                return w;
            }, false);
        };
        // The design heating power; its lock and unlock store the settings
        // and recalculate once, Cancel keeps the project as it was.
        auto designPower = [this] {
            showProgramWindow("DimEffekt", [this]() -> QDialog* {
                const KD7module& p = s_.session->project();
                DesignPowerDialog::Sources src;
                src.programIndoorTemp = p.ventilation.Lv_MinTillatenTemp(p.run.USERDAY_I, 1);
                // The two figures of the run are added and divided by 1000, so 350 and 150 give
                // 0.5.
                src.programUA = (p.run.Bv_UA(6) + p.run.Bv_UA(8)) / 1000.0f;
                src.floorArea = p.building.Bv_Totalyta;
                src.compute = [this](DesignPowerData& d) {
                    // The project is read at each call, so the figures of an open dialog follow a
                    // calculation that its own lock or unlock has started.
                    const KD7module& q = s_.session->project();
                    DesignPower(d, DesignPowerSources{q.building, q.ventilation, q.run, q.results.YearResultSet});
                };
                src.ui = &s_.session->services().ui;
                src.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                auto store = [this](const DesignPowerRecord& r, const std::string& name) {
                    // An OK over unchanged settings ends here and gives neither a change mark nor
                    // a calculation. The comparison covers the whole record, so a new field counts
                    // as soon as the record's comparison includes it.
                    if (s_.session->project().supply.DesignPowerSettings == r) return;
                    const EditorCommitHooks h =
                        commitHooks([this, r] { s_.session->project().supply.DesignPowerSettings = r; });
                    h.changed(name);
                    h.calculate();
                };
                auto* w = new DimEffekt(p.supply.DesignPowerSettings, std::move(src), store, this);
                connect(w, &DimEffekt::designTempsRequested, this, [this] { run("mnu_dvut"); });
                return w;
            }, true);
        };
        c["MNU_DimEff"] = designPower;
        // The design outdoor temperatures of the last run; it only reads.
        c["mnu_dvut"] = [this] {
            showProgramWindow("DimUtetemp_Form", [this]() -> QDialog* {
                const KD7module& p = s_.session->project();
                // The window gets finished values, among them whether the results were current,
                // and keeps no link to the project. It is a picture of the moment it was opened.
                return new DimUtetempForm(
                    DesignOutdoorTemps::Of(p.run, p.climate.tables.Ks_SiteName, p.results.ResultsCurrent), this);
            }, true);
        };
        // The plant power curves of the last run; it only reads.
        c["MNUHeatProduceGraf"] = [this] {
            showProgramWindow("EnergyCurves", [this]() -> QDialog* { return new EnergyCurves(*s_.session, this); },
                              false);
        };
        // What each heating unit produced, bought and paid in the last run; it only reads.
        c["MNUResultCoEnergy"] = [this] {
            showProgramWindow("ResultCoEnergy", [this]() -> QDialog* {
                const KD7module& p = s_.session->project();
                // The table of heat plants may be absent, and it may lack the entry −1. In both
                // cases kWh is the unit, and the pointer is not used any further here.
                const PrimEnergyData* plants = s_.session->services().heatPlants;
                const std::string base = plants && plants->Sorts.Has(-1) ? plants->Sorts.Unit(-1).Name : "kWh";
                const bool sufficient = !presenter_ || presenter_->HeatProductionSufficient();
                const std::string& d = s_.session->services().settings.DecimalSign;
                return new ResultCoEnergy(p.run.SupplyRun.EnergySupply, resultArea(), base, sufficient,
                                          s_.texts, d.empty() ? '.' : d[0], heatProdChartKind_, this);
            }, false);
        };
        // The extra electricity users: OK writes a changed list and recalculates.
        c["MNU_Extrael"] = [this] {
            showProgramWindow("ExtraEl", [this]() -> QDialog* {
                ExtraElEditor::Services svc{&s_.session->services().ui,
                                            [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); }};
                auto commit = [this](const ExtraElEditor& e) {
                    // The edit is tried on a copy of the loads first. When Commit() returns false
                    // it ends there with the project untouched; otherwise the store function
                    // commits the same edit to the project, and the calculation follows. The
                    // editor is captured by reference, which holds because the hooks are used up
                    // before this function returns.
                    LoadState probe = s_.session->project().loads;
                    if (!e.Commit(probe)) return;
                    const EditorCommitHooks h =
                        commitHooks([this, &e] { e.Commit(s_.session->project().loads); });
                    h.changed("Extra elanvändare");
                    h.calculate();
                };
                return new ExtraEl(s_.session->project().loads, std::move(svc), commit, this);
            }, false);
        };
        c["MNUData_dim"] = designPower;
        // The interior mass's cooling and warming curve; it stores nothing.
        c["MNUUM"] = [this] {
            const char sign = decimalChar();
            showProgramWindow("UM", [this, sign]() -> QDialog* {
                // It opens with the project's envelope and bridges: the Um the check counts.
                const KD7module& p = s_.session->project();
                auto* w = new UM(sign,
                                 ProjectAverageUValue(p.building, BridgeTotalsOf(p.envelope.MyUm, s_.session->services().ui), sign),
                                 this);
                w->setObjectName("UM");
                return w;
            }, false);
        };
        c["MNU_tyngd"] = [this] {
            showProgramWindow("BerInreTyngd", [this]() -> QDialog* { return new BerInreTyngd(s_.texts, this); }, false);
        };
    }
    if (s_.session && s_.settings)
        c["MNUBuilding_kon_sel_graf"] = [this] {
            // Sketch input: the building is drawn; a building that does not
            // come from a drawing is drawn from its input first.
            KD7module& p = s_.session->project();
            EditingState& editing = s_.session->editing();
            // Choosing the item changes the project's way of input at once, before the drawing
            // window opens, and the mark is set from here so that it is right when the command was
            // run by name too.
            p.building.Pl_GraphicInput = 1;
            if (QAction* a = item("MNUBuilding_kon_sel_graf")) a->setChecked(true);
            auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
            if (editing.Pl_GraphicActive == 0 || p.envelope.BuildingArch.CubeNr == 0)
                NewSet(p.building, p.envelope.BuildingArch, editing, ModelContext{s_.session->services().ui, text});
            showProgramWindow("Graph_Menu", [this, text]() -> QDialog* {
                KD7module& q = s_.session->project();
                SketchPresenter::Services svc{s_.session->services().ui, text, {}, commitHooks([] {})};
                auto* w = new Graph_Menu(q.envelope.BuildingArch, q.building, std::move(svc), numbers(), s_.texts, this);
                // The drawing window reports its own calculations. The results are then shown
                // again without being taken in as a further run.
                connect(w, &Graph_Menu::calculated, this, [this] { showResults(false); });
                return w;
            }, false);
        };
    if (s_.session)
        c["MNU_buildingadministation"] = [this] {
            // The building's type, climate zone and apartments; read afresh at each opening.
            showProgramWindow("Byggnad", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
                BuildingTypeEditor::Services svc{s_.session->services().ui, text, commitHooks([] {})};
                return new Byggnad(p.loads, p.regulation, std::move(svc), this);
            }, false);
        };
    if (s_.session && s_.dialogs)
        c["MNUHelp_debug"] = [this] {
            showProgramWindow("debugg", [this]() -> QDialog* {
                KD7module& p = s_.session->project();
                // The targets point straight into ui_ and the open project. The window is modal,
                // so the menu cannot replace the project under those pointers while it is open.
                DebugTargets t;
                t.Pl_DebugFlags = &ui_.Pl_DebugFlags;
                t.building = &p.building;
                t.lowClass = p.run.Kl_FtempMin(0);
                t.highClass = p.run.Kl_FtempMax(0);
                t.folder = s_.dataFolder;
                auto* d = new debugg(t, s_.texts, *s_.dialogs, this);
                d->SetControlledArea([this] { openControlledArea(); });
                d->SetUnbalancedFlows([this] { openUnbalancedFlows2(); });
                return d;
            }, true);
        };

    if (s_.session)
        for (const MenuItemSpec& m : MenuTree()) {
            // Table entries that stand for a diagram get their command here. DiagramTypeOf() fills
            // in the type when it returns true, and each function captures its own copy of the
            // number. An entry made earlier under such a name is replaced, and rows of recent
            // files are left out.
            int type = 0;
            if (m.count == 0 && DiagramTypeOf(m.name, type)) c[m.name] = [this, type] { ShowDiagramType(type); };
        }

    // Has to stand before the loop below, which takes a name without a command as not built and
    // puts it among the items to be hidden or switched off.
    connectInputHelpCommands();

    for (const MenuItemSpec& m : MenuTree()) {
        if (m.count > 0) continue;
        const std::string name = m.name;
        QAction* a = item(name);
        // Menus are skipped, because they open their own items and need no command.
        if (menus_.count(name)) continue;
        if (c.count(name)) {
            // The item is tied to the name and not to the function, so the command is looked up at
            // the click. A command that is entered again under the same name later is therefore
            // the one that runs.
            connect(a, &QAction::triggered, this, [this, name] { run(name); });
        } else {
            // Its window or routine is not built yet: not shown, unless the
            // design has it off anyway, where it says why. An enabled item
            // always does something.
            missing_.push_back(name);
        }
    }
    // A menu with nothing but such items would open empty: it goes too.
    const auto tree = MenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (!menus_.count(tree[i].name)) continue;
        bool anyLeaf = false, anyBuilt = false;
        // Looks through the whole subtree, which ends at the first entry of the same level or a
        // higher one. Submenus are passed over because their own items follow in the same walk,
        // and a row of recent files counts as built. A menu without any leaf is not listed, so it
        // stays as the table has it.
        for (std::size_t k = i + 1; k < tree.size() && tree[k].level > tree[i].level; ++k) {
            if (menus_.count(tree[k].name)) continue;
            anyLeaf = true;
            if (tree[k].count > 0 || !HiddenAsMissing(tree[k], missing_)) anyBuilt = true;
        }
        if (anyLeaf && !anyBuilt) emptyMenus_.push_back(tree[i].name);
    }
    for (int i = 1; i <= 15; ++i) {
        // The recent files are connected on their own, because the table has one row for all of
        // them and the loop above skips that row.
        const std::string name = RecentName(i);
        connect(item(name), &QAction::triggered, this, [this, name] { run(name); });
    }
    // The standard print is designed off until the print dialog is there to
    // store its set; an empty set says so when chosen.
    if (c.count("mnuStandardPrint"))
        if (QAction* a = item("mnuStandardPrint")) a->setEnabled(true);
}

namespace {
// The result summary of the run and the energy balance of the year, the
// pages result kind 0 prints before its stored columns.
void PrintResultLead(Printing& engine, const KD7module& p, const std::string& name, const std::string& caption,
                     const ResultPageInput& balance, const PageFormSources& src) {
    const CalculationSummary summary =
        SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, name);
    // The caption's first character is cut off. A caption of one character or none is replaced by
    // "Resultat", so the page does not get an empty heading.
    PrintResultsPage(engine, summary, src, caption.size() > 1 ? caption.substr(1) : "Resultat");
    // The break lies between the two printouts and none follows the second. A caller that prints
    // something after the lead has to start the next page itself, as the section for kind 4 does.
    engine.Output().newPage();
    PrintResults(engine, p.results.YearResultSet, balance, src);
}
}  // namespace

// Gathers what the result pages need beside the year result. The stored bar values come from the
// presenter, which exists once the result window has been made. Before that the pages get no
// stored values, and the caller need not test for it.
ResultPageInput MainWindow::resultPageInput() {
    const KD7module& p = s_.session->project();
    ResultPageInput balance;
    balance.designPowerLocked = p.supply.DesignPowerSettings.Locked == 1;
    balance.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    balance.rows.YearWord = text(736);
    if (presenter_) balance.rows.storedValue = StoredValuesOf(presenter_->bars());
    return balance;
}

// printing_ keeps a second print from being started while one runs. Stale results are calculated
// before the setup, since the setup counts pages by drawing them. The setup is captured by value,
// so dialog and preview keep the counts of the opening, while printChoice() works out its own when
// OK comes.
void MainWindow::MNUPrint_Click() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    showProgramWindow("printview", [this, setup]() -> QDialog* {
        auto* d = new PrintDialog(*s_.settings, s_.session->services().ui, setup,
                                  [this](const PrintChoice& c, bool oneDocument) { printChoice(c, oneDocument); },
                                  this);
        d->SetPreview([this, setup](const PrintChoice& only, int pageNr) { openPrintPreview(only, pageNr, setup); });
        return d;
    }, true);
}

// Takes the same road as MNUPrint_Click() with the dialog in its older form. The choice between
// one and several documents is ignored here, and the printout comes as one document.
void MainWindow::openOlderPrintDialog() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    showProgramWindow("printview2", [this, setup]() -> QDialog* {
        auto* d = new PrintDialog(*s_.settings, s_.session->services().ui, setup,
                                  [this](const PrintChoice& c, bool) { printChoice(c, true); }, this);
        d->AsOlderEdition();
        d->SetPreview([this, setup](const PrintChoice& only, int pageNr) { openPrintPreview(only, pageNr, setup); });
        return d;
    }, true);
}

// Prints the stored standard set without a dialog. What cannot be printed now is taken out of the
// set by combining it with the setup: a diagram kept in the set is dropped, for example, while
// there is no presenter. A set left without pages ends in a message and not in an empty document.
void MainWindow::mnuStandardPrint_Click() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    PrintChoice c = PrintChoice::Initial();
    ApplyStandardSet(c, *s_.settings);
    for (int k = 0; k < kPrintKinds; ++k) c.kind[k] = c.kind[k] && setup.kindShown[k];
    for (int i = 0; i < kDiagramBoxes; ++i) c.diagram[i] = c.diagram[i] && setup.diagramShown[i];
    if (TotalPages(c, setup.pages) <= 0) {
        s_.session->services().ui.message("Standardutskriften har inga sidor att skriva ut.", "KD7");
        return;
    }
    printChoice(c, true);
}

// Works out what can be printed now and how many pages it takes. It is called when a print dialog
// opens and again inside printChoice(), so it must leave the project as it is. Some of the counts
// come from drawing the pages on a counting surface, which makes the call a costly one.
PrintDialogSetup MainWindow::printSetup() {
    KD7module& p = s_.session->project();
    PrintDialogSetup d;
    PrintPageSources& pg = d.pages;
    // What this window can print: the results and the plant and system pages.
    for (int k : {2, 3, 4, 6, 8, 9, 10, 13, 16, 20}) d.kindShown[k] = true;
    const bool twoDays = p.run.Pl_SplitAny != 0;
    // Kind 18 is the system page of the second day type, and it is offered only when the run has
    // split the days. Kind 2 covers the first day type and is there in any case.
    d.kindShown[18] = twoDays;
    const ModelContext inputCtx{s_.session->services().ui, [this](int n) { return text(n); }};
    // Adds the pages of the building's input to the kinds set above and their page counts to pg,
    // from the project, the schedules and the settings.
    OfferInputKinds({p, s_.settings->GS(), inputCtx}, *s_.settings, &s_.session->services().ui, d.kindShown, pg);
    d.diagramShown[12] = d.diagramShown[13] = presenter_ != nullptr;
    pg.extraElPages = ExtraElPageCount(p.loads);
    pg.designPowerFlag = true;
    pg.unitCount = std::max(0, static_cast<int>(p.supply.EnergySupply.UnitNr));
    // A setting of 0 or less still counts as one stored column, so the loops over the columns have
    // something to go through.
    pg.storedColumns = std::max<int>(1, s_.settings->StaplesPropNrOfCol);
    PageFormSources src = PageFormSourcesOf(p, s_.session->files());
    // The summary and the energy balance of the year come before the stored sets.
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
    const ResultPageInput balance = resultPageInput();
    // The lead is drawn once to count its pages, with the same function and the same file name as
    // in the real print. If the two calls were given different texts, the count and the printout
    // could differ.
    pg.resultLeadPages = CountPrintedPages(*s_.settings, &s_.session->services().ui, [&](Printing& e) {
        PrintResultLead(e, p, std::filesystem::path(name).filename().string(), text(31), balance, src);
    });
    pg.ventLossTwoPages = CountPrintedPages(*s_.settings, &s_.session->services().ui, [&](Printing& e) {
                              PrintVentLossPages(e, p.ventilation, twoDays, src);
                          }) > 1;
    if (presenter_) {
        // The column selectors are shown in the presentation modes 1, 2 and 6, and only when more
        // than one column is stored. Without them withPrintSections() prints column 0 instead of a
        // chosen one. Column names are asked for from 1 upwards, as the columns are numbered.
        const ResultViewSettings view = presenter_->View();
        const int mode = view.Precentation_Mode_G;
        pg.selectorsShown = (mode == 1 || mode == 2 || mode == 6) && pg.storedColumns > 1;
        for (int i = 1; i <= pg.storedColumns; ++i) d.columnNames.push_back(presenter_->bars().Staplename(i));
        ResultUnits u;
        u.StaplesPropESort = view.StaplesPropESort;
        u.StaplesPropPSort = view.StaplesPropPSort;
        d.currentEnergyUnit = EnergyUnitText(u);
        d.currentPowerUnit = PowerUnitText(u);
    }
    ResultUnits u;
    // The lists offer seven energy units and five power units, numbered from 1. A position in a
    // list starts at 0, which is why withPrintSections() adds one to the chosen position: position
    // 0 stands for unit 1.
    for (int i = 1; i <= 7; ++i) d.energyUnits.push_back(EnergyUnitText(u, i));
    for (int i = 1; i <= 5; ++i) d.powerUnits.push_back(PowerUnitText(u, i));
    d.printerName = "PDF";
    d.printers = SystemPrinters();
    return d;
}

// Carries out a print. The target is settled first, then the print commands go off, the run is
// drawn once to count the pages and once for real, and settings and commands are put back. Errors
// inside the run end in one message after the wait cursor and the flag have been taken back.
// Cancelling the question for a file ends the call before anything has been changed.
void MainWindow::printChoice(const PrintChoice& choice, bool oneDocument) {
    if (!s_.session || !s_.settings || printing_) return;
    UserDialogs& ui = s_.session->services().ui;
    const std::string& current = s_.session->files().Ps_AktuelProjectFile;
    // The print may come from the ordinary dialog, from the older one or from neither. The
    // QPointer is tested again wherever it is used, since the dialog can be gone by the time the
    // pages are drawn.
    QPointer<PrintDialog> dialog = qobject_cast<PrintDialog*>(programWindow("printview"));
    if (!dialog) dialog = qobject_cast<PrintDialog*>(programWindow("printview2"));
    // A printer of the system prints without a file; "PDF-fil" asks for one.
    PrintTarget where{dialog ? dialog->PrinterName() : std::string(), {}};
    if (where.printer.empty()) {
        FileChoice fileChoice;
        fileChoice.mode = FileChoice::Mode::Save;
        fileChoice.title = text(6124);
        fileChoice.filter = "PDF (*.pdf)|*.pdf";
        if (!current.empty()) {
            fileChoice.folder = std::filesystem::path(current).parent_path();
            // The suggestion takes the project's name and folder, so hus.abc gives hus.pdf beside
            // it. A project that has not been saved gets KD7.pdf and no folder.
            fileChoice.suggestedName = std::filesystem::path(current).stem().string() + ".pdf";
        } else {
            fileChoice.suggestedName = "KD7.pdf";
        }
        const auto file = ui.chooseFile(fileChoice);
        if (!file) return;
        where.file = *file;
        if (where.file.extension().empty()) where.file += ".pdf";
    }

    // A second print started from an event while this one runs would
    // corrupt the page counters: every print command is off until it ends.
    printing_ = true;
    const char* commands[] = {"MNUPrint", "mnuStandardPrint"};
    // The state of each command is remembered and put back at the end, so an item that was off
    // before the print does not come out of it switched on.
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
    // Setting up a page changes the printer settings, which belong to the program and not to this
    // job. The copy is put back after the try block, so a print that throws leaves them as they
    // were too.
    const PrinterProp before = prints;
    try {
        KD7module& p = s_.session->project();
        const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
        PageFormSources src = PageFormSourcesOf(p, s_.session->files());
        // One time is taken for the whole job, so the pages carry the same time even when the
        // print takes a while.
        src.now = LocalTimeFields(s_.session->run().clock().now());
        const PrintDialogSetup setup = printSetup();

        // With every printout its own document: "name.pdf", "name-2.pdf" …
        PrintJobSurface page(where, "KD7 " + name);
        Printing engine(*s_.settings, &ui);
        // Every page's foot carries its number in the job and the total.
        // The pages as drawn (a printout may need more than its kind's
        // estimate): the run drawn once on a surface that only counts.
        const int total = CountPrintedPages(*s_.settings, &ui, [&](Printing& e) {
            PrintRunHooks count;
            // In the counting run a new document counts as a page break, and an error is passed
            // over without asking. The user is therefore asked about an error once, in the real
            // run, and not twice.
            count.newPage = [&e] { e.Output().newPage(); };
            count.nextDocument = count.newPage;
            count.askFailure = [](const std::string&) { return PrintFailureAnswer::Ignore; };
            withPrintSections(e, choice, name, src, setup, [&](const std::vector<PrintSection>& sections) {
                RunPrintSections(sections, true, 0, count);
            });
        });
        engine.PrintPageNumber = 1;
        // The total is stored in 16 bits, so a larger count is limited: 40 000 pages would be
        // shown as 32767, where a plain cast would give a negative number.
        engine.PrintPageTotal = static_cast<std::int16_t>(std::min(total, 32767));
        PageNumberingSurface numbered(page.page(), engine.PrintPageNumber);
        engine.SetPrinter(&numbered);
        // Lets windows repaint and the progress move while pages are drawn. User input is held
        // back during this, so a click cannot start another command in the middle of the print.
        engine.yieldEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
        auto setUp = [&] {
            SetUpPage(prints, static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()), false);
        };
        setUp();
        engine.PrintJobActive = 1;

        PrintRunHooks hooks;
        // The break goes through the numbering surface and not directly to the page, so the page
        // number in the foot follows it.
        hooks.newPage = [&] { numbered.newPage(); };
        hooks.nextDocument = [&] {
            // The place is read before the change to the next document, so an error names the one
            // that could not be ended. After the change the numbering surface is pointed at the
            // new page, the number is stepped by hand so that it runs on across the documents, and
            // the page is set up again.
            const std::string ended = page.where();
            if (!page.nextDocument()) throw std::runtime_error(ended);
            numbered.SetInner(page.page());
            ++engine.PrintPageNumber;
            setUp();
        };
        hooks.endDocument = [&] { return page.endDocument(); };
        hooks.discardDocument = [&] { page.discardDocument(); };
        hooks.askFailure = [&](const std::string& what) {
            // The wait cursor is taken off for the question and put back after it, which keeps
            // Qt's cursor stack even. An answer other than Abort or Retry counts as Ignore.
            QApplication::restoreOverrideCursor();
            const int a = ui.ask("Ett fel uppstod vid utskriften:\n" + what, "KD7", Buttons::AbortRetryIgnore,
                                 AnswerRetry, MessageIcon::Warning);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            return a == AnswerAbort ? PrintFailureAnswer::Abort
                   : a == AnswerRetry ? PrintFailureAnswer::Retry
                                      : PrintFailureAnswer::Ignore;
        };
        // The dialog's progress panel follows the run when the dialog started it.
        if (dialog) {
            // The function holds its own QPointer and tests it at each step, so a dialog that has
            // gone in the meantime just stops showing progress while the print goes on.
            engine.progress = [dialog](double share) {
                if (dialog) dialog->StepProgress(share);
            };
            hooks.pageDone = [dialog](int pages, int all) {
                if (dialog) dialog->ShowProgress(pages, all);
            };
        }
        PrintRunResult r;
        // The result is taken out through r, because the sections exist only while the callback
        // runs.
        withPrintSections(engine, choice, name, src, setup, [&](const std::vector<PrintSection>& sections) {
            r = RunPrintSections(sections, oneDocument, total, hooks);
        });
        // A run the user has aborted counts as written, so no error message follows a deliberate
        // stop. In the other cases an unwritten job gives the surface's own description of the
        // target as the failure text.
        aborted = r.end == PrintRunEnd::Aborted;
        written = aborted || r.written;
        if (!written) failure = page.where();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    prints = before;
    if (dialog) dialog->EndProgress();
    QApplication::restoreOverrideCursor();
    for (std::size_t i = 0; i < std::size(commands); ++i)
        if (QAction* a = item(commands[i])) a->setEnabled(enabled[i]);
    // Cleared after the commands are back and before the message is shown, so a new print can be
    // started as soon as the message has been read.
    printing_ = false;
    if (!written) {
        const std::string head = text(8606);
        ui.message((head.empty() || head.front() == '<' ? std::string("Utskriften kunde inte skrivas: ") : head) + failure,
                   "KD7", MessageIcon::Warning);
    }
}

// The print run's sections of a choice, drawing on `engine`, handed to
// `run` while what they read is alive: what the dialog's OK prints, and
// what the preview draws for one page kind.
void MainWindow::withPrintSections(Printing& engine, const PrintChoice& choice, const std::string& name,
                                   const PageFormSources& src, const PrintDialogSetup& setup,
                                   const std::function<void(const std::vector<PrintSection>&)>& run) {
    // Builds the printout as a list of sections: the number they are ordered by, the diagram box
    // or page kind they belong to, and a function that prints and returns the number of pages. The
    // functions capture locals of this call by reference. The list is therefore handed to run here
    // and must not be kept after the call.
    KD7module& p = s_.session->project();
    const ResultPageInput balance = resultPageInput();
    // The units are those the result window shows now; without a presenter the defaults of
    // ResultUnits stand. They are used for kind 4, while the kinds 6 and 13 have units chosen in
    // the dialog.
    ResultUnits shown;
    if (presenter_) {
        const ResultViewSettings view = presenter_->View();
        shown.StaplesPropESort = view.StaplesPropESort;
        shown.StaplesPropPSort = view.StaplesPropPSort;
    }
    const bool twoDays = p.run.Pl_SplitAny != 0;
    std::vector<PrintSection> sections;
    auto add = [&](int section, int box, int kind, std::function<int()> print) {
        sections.push_back({section, box, kind, {}, std::move(print)});
    };
    // The stored result columns of result kind r, each on its own page.
    auto resultTables = [&](int r, int powerUnit, int energyUnit) {
        // Without selectors one column is printed, number 0. With them, selector 0 means all
        // stored columns and another number that column alone. With three stored, 0 prints the
        // columns 1, 2 and 3 on three pages and 2 prints column 2 on one.
        std::vector<int> columns;
        if (!setup.pages.selectorsShown) columns.push_back(0);
        else if (choice.selector[r] == 0)
            for (int c = 1; c <= setup.pages.storedColumns; ++c) columns.push_back(c);
        else columns.push_back(choice.selector[r]);
        int pages = 0;
        for (int c : columns) {
            // The break stands in front of the second and later columns, because the first one
            // goes onto the page that is already open.
            if (pages > 0) engine.Output().newPage();
            PrintStoredResults(engine, p.results.YearResultSet, balance, powerUnit, energyUnit, c, src);
            ++pages;
        }
        return pages;
    };
    // The charts are drawn from the presenter, so a chosen chart is left out while there is none.
    // Both charts carry section number 1 and keep the order in which they are added here.
    if (choice.diagram[12] && presenter_)
        add(1, 12, -1, [&] {
            PrintBarDiagram(engine, presenter_->EnergyChart(), text(5240), 4.5f, RenderChartPlan, src);
            return 1;
        });
    if (choice.diagram[13] && presenter_)
        add(1, 13, -1, [&] {
            PrintBarDiagram(engine, presenter_->PowerChart(), text(5241), 4.5f, RenderChartPlan, src);
            return 1;
        });
    // Day 1 is kind 2 and day 2 is kind 18. The day is captured by value, since the function runs
    // after the loop has gone on. The time of the job is copied into the day's own page sources,
    // which would otherwise have a time of their own.
    for (int day : {1, 2}) {
        if (!choice.kind[day == 1 ? 2 : 18]) continue;
        add(4, -1, day == 1 ? 2 : 18, [&, day] {
            PageFormSources daySrc = PageFormSourcesOf(p, s_.session->files(), day);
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
            // The lead ends without a break, so one is made before the first stored column. Its
            // pages were counted in printSetup() and are added here to the number of columns
            // printed.
            engine.Output().newPage();
            return setup.pages.resultLeadPages + resultTables(0, shown.StaplesPropPSort, shown.StaplesPropESort);
        });
    if (choice.kind[6])
        add(7, -1, 6, [&] { return resultTables(1, choice.effVal1 + 1, choice.eneVal1 + 1); });
    if (choice.kind[8])
        add(9, -1, 8, [&] {
            // From a copy of the settings: printing leaves the project as it was.
            DesignPowerData design = SetpointHeatRecord(
                p.supply.DesignPowerSettings,
                {p.ventilation.Lv_MinTillatenTemp(p.run.USERDAY_I, 1), p.run.Bv_UA(6), p.run.Bv_UA(8)});
            DesignPower(design, DesignPowerSources{p.building, p.ventilation, p.run, p.results.YearResultSet});
            PrintSetpointHeat(engine, design, src);
            return 1;
        });
    if (choice.kind[9] && presenter_)
        add(10, -1, 9, [&] {
            const std::string title = text(3610).empty() ? "Värmegenerering resultat" : text(3610);
            Blankett(engine, title, 1, std::string(), 0, src);
            const ChartGrid production =
                presenter_->HeatProductionChart(std::max(1, presenter_->View().Precentation_Mode_PE), false);
            PrintHeatProduction(
                engine,
                HeatProductionInputOf(p.run.SupplyRun, s_.session->services().heatPlants,
                                      presenter_->HeatProductionSufficient()),
                title, src, [&](float x, float y, float w, float h) {
                    // Centimetres become pixels at 150 to the inch: a width of 12.7 cm is 5 inches
                    // and so 750 pixels. When the chart cannot be drawn its place on the page is
                    // left blank and the page is printed all the same.
                    const int pw = static_cast<int>(std::lround(w / 2.54 * 150));
                    const int ph = static_cast<int>(std::lround(h / 2.54 * 150));
                    const std::optional<ChartImage> img = RenderChartPlan(BarDiagramPlan(production), pw, ph);
                    if (!img) return;
                    float x1 = x, y1 = y, x2 = x + w, y2 = y + h;
                    engine.Output().image(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2), engine.PageY(y2),
                                          img->width, img->height, img->pixels);
                });
            return 1;
        });
    if (choice.kind[10] && p.supply.EnergySupply.UnitNr > 0)
        add(11, -1, 10, [&] { return PrintUnitInputPages(engine, p, s_.session->services().heatPlants, src); });
    if (choice.kind[13])
        add(14, -1, 13, [&] { return resultTables(2, choice.effVal2 + 1, choice.eneVal2 + 1); });
    if (choice.kind[16])
        add(17, -1, 16, [&] {
            // Where the heat goes, then the same in detail by orientation.
            PrintEnergyDistribution(engine, p.results.YearResultSet, 1, true, true, RenderChartPlan, src);
            // Both printouts draw on the page that is open, so the break between them is made
            // here, and the section reports two pages.
            engine.Output().newPage();
            PrintEnergyDistributionByOrientation(engine, p.results.YearResultSet, 1, true, true, RenderChartPlan,
                                                 src);
            return 2;
        });
    if (choice.kind[20])
        add(20, -1, 20, [&] { return PrintVentLossPages(engine, p.ventilation, twoDays, src); });
    const ModelContext inputCtx{s_.session->services().ui, [this](int n) { return text(n); }};
    // The pages of the building's input are added by a function of their own. Their section
    // numbers decide where the sort below places them, not the point at which they are added.
    AddInputSections(sections, engine, choice, setup.pages, {p, s_.settings->GS(), inputCtx}, src);
    for (int k : {21, 22}) {
        if (!choice.kind[k] || KindPageCount(choice, setup.pages, k) <= 0) continue;
        add(k, -1, k, [&, k] {
            // Works on a copy of the horizon, so the name put in for the heading does not reach
            // the project. Kind 21 is the building's horizon and 22 the collector's.
            ShadingFactor h = k == 21 ? p.envelope.BuildingHorizon : p.envelope.CollectorHorizon;
            h.HorizonName = k == 21 ? "Horisont för byggnad" : "Horisont för solfångare";
            return PrintHorizonPage(engine, h, h.HorizonName, src, s_.session->services().ui);
        });
    }
    // Sections are printed by number, whatever the order above. The sort is stable, so those that
    // share a number keep the order they were added in, as the two charts of section 1 do.
    std::stable_sort(sections.begin(), sections.end(),
                     [](const PrintSection& a, const PrintSection& b) { return a.section < b.section; });
    run(sections);
}

// Prepares the preview of one page kind. Nothing is drawn here: the preview window gets functions
// for drawing a page, printing the whole kind and printing one page. They run after this function
// has returned, so they capture the choice and the setup by value.
void MainWindow::openPrintPreview(const PrintChoice& only, int pageNr, const PrintDialogSetup& setup) {
    if (!s_.session || !s_.settings || printing_) return;
    // Draws the kind's printout anew, as the print run would, onto pages of
    // `dpi`; the pages are not kept beyond the call.
    auto drawPages = [this, only, setup](int dpi) {
        std::vector<QImage> pages;
        UserDialogs& ui = s_.session->services().ui;
        PrinterProp& prints = s_.settings->prints();
        // Drawing for the preview changes the printer settings as a print does, and raises the
        // preview flag among them. The copy is put back after the try block, so an error leaves no
        // preview settings behind for the next print.
        const PrinterProp before = prints;
        try {
            const std::string& current = s_.session->files().Ps_AktuelProjectFile;
            const std::string name = current.empty() ? s_.session->NeverSavedName() : current;
            PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
            src.now = LocalTimeFields(s_.session->run().clock().now());
            PreviewPageSurface surface(dpi);
            Printing engine(*s_.settings, &ui);
            // The total in the foot is the estimate from the page counts of the setup;
            // printChoice() draws the run once to count it instead.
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
            // An error is shown and then passed over, so the remaining pages can still be drawn
            // and looked at.
            hooks.askFailure = [&](const std::string& what) {
                ui.message("Ett fel uppstod vid utskriften:\n" + what, "Förhandsgranska", MessageIcon::Warning);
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
            ui.message(std::string("Ett fel uppstod vid utskriften:\n") + e.what(), "Förhandsgranska",
                       MessageIcon::Warning);
        }
        prints = before;
        return pages;
    };
    PreviewPrintout printout;
    printout.draw = [drawPages](int, int sub) {
        // The whole kind is drawn for each page the window asks for, at 96 dots to the inch. Pages
        // are numbered from 1. A number outside the printout gives no picture but still the page
        // count, from which the window can tell how far it can turn.
        const std::vector<QImage> pages = drawPages(96);
        PreviewPrintout::Page page;
        page.pages = static_cast<int>(pages.size());
        if (sub >= 1 && sub <= page.pages) page.image = pages[static_cast<std::size_t>(sub - 1)];
        return page;
    };
    printout.printAll = [this, only](int) { printChoice(only, true); };
    printout.printPage = [this, only, drawPages](int, int sub) {
        const std::vector<QImage> pages = drawPages(200);
        // A kind of a single page goes through the ordinary print, which draws it on the target
        // itself and not as a picture. For several pages the wanted one is taken from the drawing
        // made here at 200 dots to the inch.
        if (pages.size() <= 1) {
            printChoice(only, true);
            return;
        }
        // One page of several: the page as the preview drew it, as a picture.
        if (sub < 1 || sub > static_cast<int>(pages.size())) return;
        // The conversion gives 32 bits to a pixel, so a scan line can be read as an array of
        // words. The rows are then copied behind each other, row y starting at y × width, into one
        // block without gaps.
        const QImage img = pages[static_cast<std::size_t>(sub - 1)].convertToFormat(QImage::Format_ARGB32);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(img.width()) * img.height());
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(img.constScanLine(y));
            std::copy(line, line + img.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * img.width());
        }
        ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, "Sida.pdf", "KD7 Förhandsgranska",
                          [&](Printing& e) {
                              DrawingSurface& out = e.Output();
                              // The picture fills an A4 page of 21.0 × 29.7 cm. The scale comes
                              // from the width of the page: 2100 units give 100 to the centimetre
                              // and a height of 2970.
                              const double cm = out.deviceWidth() / 21.0;
                              out.image(0, 0, 21.0 * cm, 29.7 * cm, img.width(), img.height(), pixels);
                          });
    };
    // The preview becomes a child of the print dialog it came from, so it lies above that modal
    // window and can take input. Without a dialog the main window is the parent.
    auto* parent = qobject_cast<QWidget*>(programWindow("printview"));
    if (!parent) parent = qobject_cast<QWidget*>(programWindow("printview2"));
    showProgramWindow("PrePrintForm", [&]() -> QDialog* {
        auto* w = new PrePrintForm(std::move(printout), pageNr, parent ? parent : this);
        w->Form_Resize();
        return w;
    }, true);
}

// Shows a diagram in the project's one result window and returns that window, so the caller can go
// on with it, as the marking of a partial area does. It is null without a session. showResults()
// makes the window when there is none, which is why it is used without a test after that.
ResultWindow* MainWindow::ShowDiagramType(int type) {
    if (!s_.session) return nullptr;
    Pl_DiagramType = type;
    // The diagrams show in the project's one result window.
    showResults(false);
    results_->showDiagramType(type);
    if (QWidget* sub = results_->parentWidget()) sub->raise();
    return results_.data();
}

// Null both for a name that has not been opened and for a window that has been deleted. Unlike
// operator[] on the map, this lookup leaves no empty slot behind.
QDialog* MainWindow::programWindow(const std::string& name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.data();
}

QDialog* MainWindow::newSolarCellWindow() {
    // The functions put into these services run later, when the user presses a button in the
    // window. They capture the main window and read project, files and settings from the session
    // at that time.
    SolarCellWindowServices w;
    w.ui = &s_.session->services().ui;
    w.print = [this](const QImage& picture) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
        ChoosePdfAndPrint(s_.session->services().settings, s_.session->services().ui, "Solcell.pdf", "KD7 Solcell",
                          [&](Printing& e) {
                              Blankett(e, "Solcell", 1, std::nullopt, 0, src);
                              // The diagram at 3.6 cm from the left, 5 cm down, 13 × 15 cm.
                              float x1 = 3.6f, y1 = 5.0f, x2 = 16.6f, y2 = 20.0f;
                              const double px1 = e.PageX(x1), py1 = e.PageY(y1), px2 = e.PageX(x2), py2 = e.PageY(y2);
                              std::vector<std::uint32_t> pixels;
                              pixels.reserve(static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height()));
                              for (int y = 0; y < argb.height(); ++y) {
                                  const auto* line = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
                                  pixels.insert(pixels.end(), line, line + argb.width());
                              }
                              e.Output().image(px1, py1, px2, py2, argb.width(), argb.height(), pixels);
                          });
    };
    w.openDetail = [this] { openSolarCellDetail(); };
    return new SolarCellWindow(s_.session->project(), std::move(w), this);
}

void MainWindow::openSolarCellDetail() {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("SolarCell_ShowDetail_Form");
    showProgramWindow("SolarCell_ShowDetail_Form", [this]() -> QDialog* {
        return new SolarCellDetailWindow(s_.session->project(), *solarDetailChoices_, this);
    }, false);
}

// Opens the window of a name, or brings the open one forward. make is called only when no window
// of that name is open, so values it has captured are used at most once, and an open window keeps
// the modality it was made with. The call returns at once for a modal window too; what should
// follow the window belongs in a handler for accepted or finished.
void MainWindow::showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) {
    QPointer<QDialog>& w = windows_[name];
    if (!w) {
        w = make();
        // Larger than a small laptop screen: its content scrolls.
        FitWindowToScreen(w);
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Modal without a nested event loop: the window blocks the others until it closes.
        w->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        // A closed window is made anew next time, never shown while it is being deleted.
        connect(w, &QDialog::finished, this, [this, name] { windows_.erase(name); });
        // The translators' language-file tool, on the windows it handles.
        static const char* const handled[] = {"CalculateMaxPower_fromFluid", "DurationOfPower", "EnergyCurves",
                                              "ShowData", "Formhandler"};
        if (developerMode() && std::find(std::begin(handled), std::end(handled), name) != std::end(handled)) {
            InstallFormhandlerOpener(w, [this](const std::string& window) {
                // Opened from its own window, the tool reopens for itself.
                QTimer::singleShot(0, this, [this, window] { openFormhandler(window); });
            });
        }
    }
    // Runs for a new window and for one that was open already, so choosing the menu item again
    // brings a covered window to the front.
    w->show();
    w->raise();
    w->activateWindow();
}

void MainWindow::openElTariff() {
    if (!s_.session) return;
    showProgramWindow("energitaxa", [this]() -> QDialog* {
        auto* w = new energitaxa(s_.session->project().economy, decimalChar(), this);
        w->setObjectName("energitaxa");
        // The tariff is not kept in the project file: the results change, the file does not.
        connect(w, &QDialog::accepted, this, [this] {
            // The new tariff changes the costs, so one run is made and shown as a finished one.
            // There is no call of SetChangeTime() here, which keeps the project from being marked
            // as unsaved.
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("energitaxa", 1);
            QApplication::restoreOverrideCursor();
            afterProjectChange(true);
        });
        return w;
    }, false);
}

void MainWindow::openOptions() {
    showProgramWindow("OptionForm", [this]() -> QDialog* {
        // The form edits mainOptions_, which is first filled from the live switches in ui_. They
        // are copied back in the handler for stored, so leaving the form without storing keeps the
        // switches as they were.
        mainOptions_.AdvancedInput = ui_.Pl_AdvanceUser;
        mainOptions_.ShowTextCodes = ui_.Pl_ViewTextCodes;
        ProjectSession& session = *s_.session;
        NumericInputContext numbers{session.services().ui, [this](int n) { return text(n); }, s_.settings->DecimalSign};
        auto form = std::make_unique<OptionsForm>(*s_.settings, mainOptions_, &session.project().record,
                                                  std::move(numbers), [this](int n) { return text(n); });
        OptionFormServices o;
        o.ui = &session.services().ui;
        o.texts = s_.texts;
        if (s_.heatPlants)
            o.readHeatPlantFile = [this](const std::filesystem::path& file) {
                HeatPlantReadOptions r;
                r.fileName = file.filename().string();
                r.decimalSign = s_.settings->DecimalSign.empty() ? "." : s_.settings->DecimalSign;
                QApplication::setOverrideCursor(Qt::WaitCursor);
                s_.heatPlants->ReadFile(file, s_.session->services().ui, r);
                QApplication::restoreOverrideCursor();
            };
        // The settings window closes itself before the price window opens.
        o.openPrices = [this] { QTimer::singleShot(0, this, [this] { openElTariff(); }); };
        auto* w = new OptionForm(std::move(form), std::move(o), this);
        // A newly stored language reaches the menus through the refresh, which puts the text
        // numbers back and translates them again.
        connect(w, &OptionForm::languageStored, this, [this] { MDIForm_Activate(); });
        connect(w, &OptionForm::stored, this, [this] {
            ui_.Pl_AdvanceUser = mainOptions_.AdvancedInput;
            ui_.Pl_ViewTextCodes = mainOptions_.ShowTextCodes;
            // The free heat limits live in the project.
            s_.session->SetChangeTime();
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The name of the changed option becomes the reason given for the run. Without one the
            // general name is used, so the calculation is never started without a reason.
            s_.session->Calculate(mainOptions_.ChangedInputName.empty() ? "Inställningar" : mainOptions_.ChangedInputName);
            QApplication::restoreOverrideCursor();
            afterProjectChange(true);
        });
        return w;
    }, true);
}

void MainWindow::openRecentFilesEditor() {
    showProgramWindow("LastFileEdit", [this]() -> QDialog* {
        auto* w = new LastFileEdit(*s_.settings, this);
        // The File menu shows the edited list.
        connect(w, &LastFileEdit::stored, this, [this] { MDIForm_Activate(); });
        return w;
    }, true);
}

void MainWindow::openRestore() {
    showProgramWindow("Restore_OldRuns_Form", [this]() -> QDialog* {
        RestoreServices r;
        r.ui = &s_.session->services().ui;
        r.folder = s_.session->services().backupDir;
        r.text = [this](int n) { return text(n); };
        r.restore = [this](const std::filesystem::path& copy) {
            // The display is refreshed only after a restore that went through. The outcome is also
            // returned, so the window can tell whether to stay open.
            const bool ok = s_.session->RestoreRunCopy(copy);
            if (ok) afterProjectChange(true);
            return ok;
        };
        // Queued: this window is closing when the other opens.
        r.changedVersion = [this] { QTimer::singleShot(0, this, [this] { openChangedVersion(); }); };
        return new Restore_OldRuns_Form(std::move(r), this);
    }, true);
}

void MainWindow::openChangedVersion() {
    showProgramWindow("ReadFileWhithDate", [this]() -> QDialog* {
        ReadFileWhithDateServices r;
        r.ui = &s_.session->services().ui;
        r.text = [this](int n) { return text(n); };
        r.chooseFile = [this]() -> std::optional<std::filesystem::path> {
            // The question starts in the project folder, and the chosen file's place is stored
            // there for the next time. Cancel and an empty path give an empty result before the
            // folder is touched.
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
        return new ReadFileWhithDate(std::move(r), this);
    }, true);
}

void MainWindow::openSpreadsheetExport() {
    SpreadsheetExportServices e;
    e.ui = &s_.session->services().ui;
    e.templateFolder = UserDataFolder();
    e.sources = [this] {
        // The figures of the current input: calculate first when they are not.
        if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("ExcelExport");
        // The export sources keep a plain pointer to the language table, so the table has to live
        // on after this function has returned. exportTexts_ holds it; the table of the previous
        // export is dropped in the same step.
        auto texts = std::make_shared<LanguageTable>(s_.session->services().settings.Language());
        ExportSources src = ExportSourcesOf(s_.session->project(), s_.session->files().Ps_AktuelProjectFile, texts.get());
        exportTexts_ = std::move(texts);
        return src;
    };
    // The run's copy; the open project keeps its own file name.
    e.writeCopy = [this](const std::filesystem::path& f) { return s_.session->WriteCopyTo(f); };
    // Both forms work on the same excelResults_. OffersConfirmation() decides which one opens: the
    // short confirmation when it returns true, else the full export form. The services are
    // captured by value, as the function that makes the form needs its own copy.
    if (OffersConfirmation(excelResults_)) {
        showProgramWindow("ConfirmCopyToExcelForm",
                          [this, e]() -> QDialog* { return new ConfirmCopyToExcelForm(excelResults_, e, this); }, false);
        return;
    }
    showProgramWindow("CopyToExcelForm", [this, e]() -> QDialog* { return new CopyToExcelForm(excelResults_, e, this); },
                      false);
}

void MainWindow::economyPageForm(Printing& engine, const std::string& title) {
    // Uses resultPageSources() and not the plain page sources, so a page printed while a combined
    // run stands as the result carries the head of the combination.
    const PageFormSources src = resultPageSources();
    Blankett(engine, title, 1, std::string(), 0, src);
}

void MainWindow::openEconomyWindow() {
    // Prices from the last calculation: calculate first when it is not current.
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Ekonomi");
    showProgramWindow("Ekonomi", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
        const char sign = s_.settings->DecimalSign.empty() ? '.' : s_.settings->DecimalSign[0];
        // Energies and area are those that stand as the result now. resultArea() gives the
        // combined area while a combination is shown, so the costs per m² are worked out with the
        // area the energies belong to.
        EconomyForm form(EconomySettingsOf(p.economy), EconomyEnergiesOf(p.results.YearResultSet), resultArea(),
                         p.ventilation.Bv_CoolFactor(u) == 1, sign);
        const std::string currency = s_.settings->EnergyCostSort.empty() ? "kr" : s_.settings->EnergyCostSort;
        auto* w = new Ekonomi(std::move(form), *s_.settings, s_.session->services().ui, currency, text(711), this);
        w->pageForm = [this](Printing& e, const std::string& title) { economyPageForm(e, title); };
        // The window's settings are read in the handler for accepted, while the window still
        // exists. They go into the project before Calculate() is called, because the calculation
        // reads them there.
        connect(w, &QDialog::accepted, this, [this, w] {
            ApplyEconomySettings(w->storedSettings(), s_.session->project().economy);
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("Ekonomi");
            QApplication::restoreOverrideCursor();
            afterProjectChange();
        });
        return w;
    }, true);
}

// The project's own primary-energy factors for the chosen edition; OK
// stores them in the project and recalculates.
void MainWindow::openPeFactors() {
    showProgramWindow("PE_Faktor_Form", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto* w = new PE_Faktor_Form(p.PeFactors, p.RegulationCheck.Version, numbers(), this);
        connect(w, &QDialog::accepted, this, [this] {
            // The order matters: the project is marked, then calculated, and the refresh comes
            // last, so that it shows the new figures and the mark of an unsaved project together.
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("PE_Faktor_Form");
            QApplication::restoreOverrideCursor();
            afterProjectChange();
        });
        return w;
    }, true);
}

void MainWindow::openControlledArea() {
    showProgramWindow("ControlledArea", [this]() -> QDialog* {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        // The window is given the project's external part together with hooks whose store function
        // is empty, so the hooks only mark the project and calculate after its OK.
        ControlledAreaPresenter::Services svc{s_.session->services().ui, numbers(), commitHooks([] {}), text};
        return new ControlledArea(s_.session->project().ventilation.ExternalPart, std::move(svc), this);
    }, true);
}

// The calculator keeps nothing: it starts from the class's own settings.
void MainWindow::openUnbalancedFlows2() {
    showProgramWindow("UnbalFlows_2", [this]() -> QDialog* {
        return new UnbalancedFlows2Window(UnbalanceFlow_Class{}, numbers(), this);
    }, false);
}

// Its "Menu" has set the detailed hot-water model: the hot-water item then
// opens the detailed window, queued so that this one has closed first.
void MainWindow::openBenHotWater() {
    showProgramWindow("HotWater_BEN", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        HotWaterBenEditor::Services svc{s_.session->services().ui, text, commitHooks([] {}), {}};
        auto* w = new HotWaterBenWindow(p.loads, p.building.Bv_Totalyta, std::move(svc), numbers(), s_.texts, this);
        w->setObjectName("HotWater_BEN");
        connect(w, &HotWaterBenWindow::detailedRequested, this, [this] { run("MNUQtvv"); }, Qt::QueuedConnection);
        return w;
    }, true);
}

// "Kommandotolk": typed developer and presentation switches; closing it by
// its button calculates again.
void MainWindow::openReportRun(const std::filesystem::path& definition, const std::filesystem::path& templateFile,
                               bool run) {
    showProgramWindow("ReportDocumentWindow", [this]() -> QDialog* {
        ReportDocumentServices svc;
        svc.ui = &s_.session->services().ui;
        svc.project = [this]() -> const KD7module& { return s_.session->project(); };
        svc.language = &s_.session->services().settings.Language();
        HeadlessOptions o;
        o.messages = nullptr;
        svc.sessions = HeadlessJobSessions(o);
        svc.text = [this](int n) { return text(n); };
        svc.reportsFolder = PathFromStored(s_.session->services().settings.Adress().Reports()->Dir);
        svc.openDocument = [this](const std::filesystem::path& f) {
            return s_.openWithDesktop && s_.openWithDesktop(f.string());
        };
        return new ReportDocumentWindow(std::move(svc), this);
    }, false);
    // The window is looked up by name after the call, because one that was open already did not
    // pass through the function above. An empty path leaves the definition or template the window
    // has. Generating comes last, when both have been set.
    auto* w = qobject_cast<ReportDocumentWindow*>(programWindow("ReportDocumentWindow"));
    if (!w) return;
    if (!definition.empty()) w->setDefinition(definition);
    if (!templateFile.empty()) w->setTemplate(templateFile);
    if (run) w->generate();
}

void MainWindow::openCommandWindow() {
    showProgramWindow("CmdCmd", [this]() -> QDialog* {
        // The window gets pointers to three switches, here, in ui_ and in the settings, so a typed
        // command can change them directly. They live as long as the main window, which is longer
        // than the dialog.
        CommandTargets t{&DebugFlag, &ui_.ShowPrimHeatTemp, &s_.settings->NumericalPresentation};
        return new CmdCmd(t, s_.texts, [this] {
            s_.session->Calculate("Kommandotolk");
            afterProjectChange();
        }, this);
    }, true);
}

void MainWindow::openManualLoadSave() {
    showProgramWindow("ManualSaveandStore", [this]() -> QDialog* {
        ManualFileSteps steps{s_.session->services().ui,
                              [this](const std::filesystem::path& f) {
                                  // The main window is refreshed after an open that succeeded. The
                                  // save goes straight to the session, and its outcome is left to
                                  // the window.
                                  const bool ok = s_.session->OpenFile(f);
                                  if (ok) afterProjectChange();
                                  return ok;
                              },
                              [this](const std::filesystem::path& f) { return s_.session->SaveAsFile(f); }};
        return new ManualSaveandStore(manualPlaces_, std::move(steps), this);
    }, true);
}

// The series from a workbook: variants calculated on copies, so the open
// project and its results stay as they are; nothing to recalculate after it.
void MainWindow::openSeriesWindow() {
    showProgramWindow("Multiruns", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        return new Multiruns(*s_.session, s_.texts, HeadlessJobSessions(o), s_.dataFolder / "series.xlsx", this);
    }, false);
}

// The parametric studies run on copies: the open project and its results
// stay as they are, and closing the window has nothing to put back.
void MainWindow::openBuildingStudy() {
    showProgramWindow("ParametricstudiesGenerell", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        return new ParametricstudiesGenerell(*s_.session, HeadlessJobSessions(o), this);
    }, false);
}

void MainWindow::openUnitStudy() {
    showProgramWindow("ParametricstudiesPrimHeat", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        return new ParametricstudiesPrimHeat(*s_.session, HeadlessJobSessions(o),
                                             [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); },
                                             this);
    }, false);
}

// The scenario's calculations are copies; its files go to the per-user folder.
void MainWindow::openScenario() {
    showProgramWindow("Scenario", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        auto* w = new Scenario(*s_.session, HeadlessJobSessions(o), scenario_, s_.dataFolder, this);
        // "Command1": the energy-supply window over a scenario set; its OK
        // hands the set to the scenario, the project's own set stays.
        w->supplyWindow = [this](const Primärenergi& start, std::function<void(const Primärenergi&)> store,
                                 QWidget* parent) -> QDialog* {
            const SessionServices& svc = s_.session->services();
            HeatSupplyEditor::Services e{svc.ui, [this](int n) { return text(n); }, svc.heatPlants, DebugFlag != 0,
                                         s_.settings->DecimalSign.empty() ? "," : s_.settings->DecimalSign};
            // The set is edited on a copy of the one the window started from. When Commit()
            // returns false nothing is handed to the scenario, and the project's own set is not
            // involved in either case.
            auto commit = [store, start](HeatSupplyEditor& editor) {
                Primärenergi set = start;
                if (!editor.Commit(set)) return false;
                store(set);
                return true;
            };
            auto* d = new EnergiTillforsel_2(std::move(e), start, commit, parent);
            d->setObjectName("EnergiTillforsel_2");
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
void MainWindow::openCombinedRun(const char* command) {
    showProgramWindow("Batch", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        o.quiet = true;
        auto* w = new Batch(batchTable_, HeadlessJobSessions(o), s_.session->services().ui,
                            [this](int n) { return text(n); }, this);
        connect(w, &Batch::runRequested, this, [this](const BatchTable& t) {
            // The table is kept before the run is started, since runCombined() reads batchTable_.
            // The zero timer lets the window finish its own handling of the click before the long
            // calculation begins.
            batchTable_ = t;
            QTimer::singleShot(0, this, [this] { runCombined(); });
        });
        return w;
    }, false);
    // Presses the window's own button of the given name, so the menu item and the button take the
    // same road. When the window or the button is not there, nothing is pressed.
    if (command)
        if (auto* b = windows_["Batch"] ? windows_["Batch"]->findChild<QPushButton*>(command) : nullptr) b->click();
}

// The newer combined run: each file is calculated when it is chosen; RUN
// shows the combination in the result-naming window without replacing the
// program's year result.
void MainWindow::openNewerCombinedRun() {
    showProgramWindow("Batch_New", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        o.quiet = true;
        auto* w = new Batch(batchTable_, HeadlessJobSessions(o), s_.session->services().ui,
                            [this](int n) { return text(n); }, this, true);
        // A pair's kept result and RUN's combination open in the result-naming
        // window over the set itself; it belongs to the combined run, not to
        // the open project, so there is no "save as" of the project there.
        w->resultWindow = [this](ResultatClass& set, float& area, QWidget* parent) -> QDialog* {
            // No save function is set among the services, and the button for it is hidden to
            // match. The result set and the area come from the combined-run window, not from the
            // open project.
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

// While a combined run stands as the result its area counts, otherwise the floor area of the open
// project. That time ends with afterProjectChange(true) or when the combined results window is
// closed. Windows that work out values per m² should ask here and not read the building.
float MainWindow::resultArea() const {
    return combinedArea_ ? *combinedArea_ : s_.session->project().building.Bv_Totalyta;
}

PageFormSources MainWindow::resultPageSources() const {
    PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
    src.now = LocalTimeFields(s_.session->run().clock().now());
    return combinedArea_ && combinedHead_ ? combinedHead_(std::move(src)) : src;
}

void MainWindow::runCombined() {
    HeadlessOptions o;
    o.messages = nullptr;
    o.quiet = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CombinedRunOptions ro;
    ro.logFolder = s_.dataFolder;
    const CombinedOutcome r = RunCombinedFiles(batchTable_, HeadlessJobSessions(o), [this](int n) { return text(n); }, ro);
    QApplication::restoreOverrideCursor();
    UserDialogs& ui = s_.session->services().ui;
    if (!r.ok) {
        ui.message(r.message, "Samkörning av filer", MessageIcon::Warning);
        return;
    }
    if (r.climateDiffers) ui.message("Inte samma klimatfil!", "Samkörning av filer");
    // The combination as the program's result: the year result, the run's
    // energy-supply set, which the heat-production and economy windows read
    // (units of the first pair's file), and the combined check of the zones
    // for the compliance report. Put again after anything recalculates the
    // open project while the results window shows the combination.
    auto kept = std::make_shared<const CombinedOutcome>(r);
    auto apply = [this, kept] {
        KD7module& p = s_.session->project();
        p.results.YearResultSet = kept->result;
        if (kept->supply) p.run.SupplyRun.EnergySupply = *kept->supply;
        if (kept->regulation) kept->regulation->zone(0, 0).PutInto(p.run.RegulationCheckRun);
        combinedArea_ = kept->totalArea;
    };
    combinedHead_ = [this, kept, table = batchTable_](PageFormSources src) {
        return CombinedPageSources(std::move(src), table, *kept, [this](int n) { return text(n); });
    };
    combinedReport_ = [this, kept, table = batchTable_](BBRText13Sheet& sheet, bool primary) {
        const float fgeo = s_.session->project().run.RegulationCheckRun.Primärenergifaktor_Ort;
        DescribeCombination(sheet, primary, fgeo, table, *kept, [this](int n) { return text(n); }, decimalChar());
    };
    apply();
    showProgramWindow("ResultCoOp", [this, &r, apply]() -> QDialog* {
        ResultCoOpSettings rs{&s_.settings->ResDecimals, &s_.settings->ResPer_m2Co, &s_.settings->ResPrefixCo};
        rs.printSettings = s_.settings;
        rs.pageSources = [this] { return resultPageSources(); };
        rs.table = batchTable_;
        for (int a = 0; a <= 10; ++a) rs.zoneAreas[static_cast<std::size_t>(a)] = r.BatchZoneArea(a);
        if (r.regulation) rs.regulation = r.regulation->zone(0, 0);
        rs.airFlows = r.airFlows;
        rs.command = [this, apply](const std::string& name) {
            // The windows over the combination take the area the results
            // window shows (its area box may have changed it); a window
            // still open over the open project's figures is made anew.
            if (auto* results = qobject_cast<ResultCoOp*>(programWindow("ResultCoOp")); results && combinedArea_)
                combinedArea_ = results->view().area;
            std::vector<std::string> stale;
            if (name == "MNUResultCoEnergy") stale = {"ResultCoEnergy"};
            else if (name == "MNUEkonomiF") stale = {"Ekonomi"};
            else if (name == "MNUSpecEnergy") stale = {"BBRText13", "BBRText29"};
            for (const std::string& n : stale)
                if (QDialog* old = programWindow(n)) old->close();
            if (name == "MNUEnd") QTimer::singleShot(0, this, [this] { close(); });
            else if (name == "MNUOptions") {
                // The settings' OK recalculates the open project; the
                // combination stays the program's result while its window is open.
                openOptions();
                QDialog* results = windows_["ResultCoOp"].data();
                if (auto* o = qobject_cast<OptionForm*>(windows_["OptionForm"].data()); o && results)
                    connect(o, &OptionForm::stored, results, [this, apply] {
                        apply();
                        showResults(false);
                    });
            } else run(name == "MNUAbout" ? std::string("MNUHelp_aboat") : name);
        };
        ResultatClass shown = r.result;
        if (s_.texts) shown.Rename(*s_.texts);
        auto* w = new ResultCoOp(std::move(shown), r.totalArea, s_.session->files().Ps_AktuelProjectFile,
                                 s_.session->project().record.Pv_ChangeTime, r.climateNames, rs,
                                 s_.session->services().ui, [this](int n) { return text(n); }, this);
        connect(w, &ResultCoOp::finishedRun, this, [this](bool again) {
            combinedArea_.reset();
            QTimer::singleShot(0, this, [this, again] {
                const std::string first = batchTable_.Bv_BatchFiler(1, 1).Filname;
                if (!first.empty() && s_.session->OpenFile(first)) afterProjectChange();
                if (again) openCombinedRun();
            });
        });
        return w;
    }, false);
}

// The calculation station: files dropped into its folder are calculated in
// quiet sessions of their own, so the open project stays as it is. The menus
// are off while the station's window is open and come back when it closes;
// its Exit is the program's ordinary exit.
void MainWindow::openCalculationStation() {
    showProgramWindow("AutoCalc", [this]() -> QDialog* {
        HeadlessOptions o;
        o.messages = nullptr;
        o.quiet = true;
        StationOptions so;
        // The user number of the log lines: a per-user setting.
        const std::string user =
            s_.settings->Reg().GetRegString(Register::HKEY_CURRENT_USER, Register::ProgramKey, "AutoCalcUser");
        if (!user.empty()) so.userNumber = user;
        auto* w = new AutoCalc(so, HeadlessJobSessions(o), [this] { QTimer::singleShot(0, this, [this] { close(); }); },
                               this);
        w->setWindowState(Qt::WindowMaximized);
        menuBar()->setEnabled(false);
        connect(w, &QObject::destroyed, this, [this] { menuBar()->setEnabled(true); });
        return w;
    }, false);
}

void MainWindow::openSimpleAnalysis() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Totalanalys");
    showProgramWindow("Total_Simple_Form", [this]() -> QDialog* {
        auto interest = [this] { return EconomySettingsOf(s_.session->project().economy).InterestRate; };
        auto* w = new Total_Simple_Form(simpleAnalysis_, *s_.session, s_.session->services().ui,
                                        s_.dataFolder / "TOTAL", interest, this);
        connect(w, &Total_Simple_Form::kept, this,
                [this](const TotalAnalyse_Simple_Class& a) { simpleAnalysis_ = a; });
        return w;
    }, false);
}

// "Lägg till åtgärder ur en totalmall": the window applies the ticked
// measures and calculates; the main window then shows the new project.
// Modal: the measures go into the project the window opened over.
void MainWindow::openSetTotalMeasures() {
    showProgramWindow("Set_totalmeasures", [this]() -> QDialog* {
        auto* w = new Set_totalmeasures(*s_.session, [this](int n) { return text(n); }, this);
        connect(w, &QDialog::accepted, this, [this, w] {
            if (w->outcome().changed) ui_.InputChanged = 1;
            afterProjectChange(true);
        });
        return w;
    }, true);
}

// "Totalanalys": the measures analysis over a copy of the project's
// analysis; the main window is hidden while it is open. OK stores the
// analysis (and, after a run, the building chosen in the reset window).
void MainWindow::openTotalAnalys() {
    if (!s_.session) return;
    showProgramWindow("TotalAnalys", [this]() -> QDialog* {
        TotalAnalysServices t;
        t.session = s_.session;
        HeadlessOptions o;
        o.messages = nullptr;
        t.sessions = HeadlessJobSessions(o);
        t.text = [this](int n) { return text(n); };
        const std::string& sign = s_.settings->DecimalSign;
        t.decimalSign = sign.empty() ? ',' : sign.front();
        t.tariffFavourites = s_.dataFolder;
        t.ProjectAnalysisState = &ProjectAnalysisState;
        t.showMain = [this](bool shown) { QWidget::setVisible(shown); };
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
            m.roomTypes = p.loads.Ll_Max_rumstyper;
            // A composed building (method 1) offers its zones.
            m.batchLoaded = working.CombinedBuilding;
            m.batchTable = &batchTable_;
            m.decimalSign = sep;
            for (int i = 0; i <= 100; ++i) m.roomNames.push_back(p.loads.Ps_Typename(i));
            m.ventilation = &p.ventilation;
            m.projectFolder = s_.session->files().Ps_ProjectPath;
            m.dialogs = &s_.session->services().ui;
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
            OpenAnalysisResults(parent, working, r);
        };
        // The analysis's report, sheet copies, export preview, workbook and
        // the outside tool's file.
        t.output = [this](QWidget* parent, TotalAnalysClass& working, AnalysisOutput what) {
            AnalysisResultServices r;
            r.settings = s_.settings;
            r.ui = &s_.session->services().ui;
            r.openDocument = [this](const std::filesystem::path& f) {
                return s_.openWithDesktop && s_.openWithDesktop(f.string());
            };
            r.dataFolder = s_.dataFolder;
            switch (what) {
            case AnalysisOutput::CopyTotal: CopyResultSheet(working, ResultSheet::Savings); break;
            case AnalysisOutput::CopyEnergy: CopyResultSheet(working, ResultSheet::Energy); break;
            case AnalysisOutput::CopyCosts: CopyResultSheet(working, ResultSheet::Cost); break;
            case AnalysisOutput::Workbook: ExportAnalysisWorkbook(working, r); break;
            case AnalysisOutput::Belok:
                if (const auto f = ExportBelokFile(working, r))
                    r.ui->message(f->string(), "Skapa indatafil till BELOK program");
                break;
            case AnalysisOutput::Preview: {
                QWidget* panel = CreateExportPreview(parent, working, r);
                panel->show();
                panel->raise();
                break;
            }
            case AnalysisOutput::PrintReport: {
                const MeasureBuilding building = MeasureBuildingOf(s_.session->project().building);
                const PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
                ChoosePdfAndPrint(*s_.settings, *r.ui, "Totalkoncept.pdf", "Totalkoncept", [&](Printing& engine) {
                    PrintAnalysisReport(engine, working, building, [&](Printing& e, const std::string& title) {
                        Blankett(e, title, 2, std::nullopt, 0, src);
                    });
                });
                break;
            }
            }
        };
        // The profitability calculator over the package of the window's last run.
        t.openProfitability = [this, sep](QWidget* parent, const TotalAnalysClass& working) {
            const KD7module& p = s_.session->project();
            ProfitabilityServices svc;
            svc.ui = &s_.session->services().ui;
            svc.texts = [this](int n) { return text(n); };
            svc.building = MeasureBuildingOf(p.building);
            svc.area = p.building.Bv_Totalyta;
            svc.decimalSign = sep;
            if (const auto* w = qobject_cast<const TotalAnalys*>(parent)) svc.run = w->lastRun();
            if (svc.run && !svc.run->steps.empty() && svc.area > 0) {
                // Use before the measures: the reference step's heat and electricity per m².
                svc.heatBefore = svc.run->steps.front().EnergiResult[2] / svc.area;
                svc.elBefore = svc.run->steps.front().EnergiResult[1] / svc.area;
            }
            OpenProfitabilityCalculator(parent, working, svc);
        };
        return new TotalAnalys(std::move(t), this);
    }, false);
}

// The specific-energy check of the older rule sets, over a calculated
// project; OK stores the check data, marks the project changed and
// recalculates. Modal: the window works on the project it opened with, so
// no other project may be opened under it.
void MainWindow::openOlderSpecificEnergy() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("BBRText12");
    showProgramWindow("BBRText12", [this]() -> QDialog* {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        auto* w = new BBRText12(s_.session->project(), s_.session->services().ui, numbers(), text, this);
        w->SetRegulationPage(s_.browser, s_.settings->RegulationPageAddress);
        auto stored = [this] {
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("BBRText12");
            QApplication::restoreOverrideCursor();
            afterProjectChange();
        };
        connect(w, &QDialog::accepted, this, stored);
        // The settings panel's OK stores while the window stays open: the
        // recalculated figures are shown in it.
        connect(w, &BBRText12::checkDataStored, this, [w, stored] {
            stored();
            w->Refresh();
        });
        return w;
    }, true);
}

void MainWindow::openBBROptions() {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("BBR_Options");
    showProgramWindow("BBR_Options", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        BBR_OptionsFacts f;
        f.Bv_Totalyta = p.building.Bv_Totalyta;
        // The run's supply set holds the powers the run found.
        const auto& supply = p.results.ResultsCurrent ? p.run.SupplyRun.EnergySupply : p.supply.EnergySupply;
        f.MaxPower_ElectricKW0 = supply.MaxPower_Electric(0) * f.Bv_Totalyta / 1000.0f;
        f.MaxPower_ElectricKW1 = supply.MaxPower_Electric(1) * f.Bv_Totalyta / 1000.0f;
        const int site = p.climate.tables.Kl_SvebyNr;
        if (site > 0) {
            const auto& sites = p.climate.standardYear.SvebySites;
            f.SelectedSiteNr = site;
            f.SiteZone = static_cast<int>(std::lround(sites.BBR(site)));
            const int near = static_cast<int>(std::lround(sites.NearPrimEnergyFaktorOrt(site)));
            const char d = decimalChar();
            f.FactorTip = FactorTipText(sites.SiteName(site, 0), sites.PrimEnergyFaktor(site), near,
                                        near > 0 ? sites.SiteName(near, 0) : std::string(),
                                        near > 0 ? sites.PrimEnergyFaktor(near) : 0.0f, d);
        }
        // The zone the run's check found for the site, also of a climate that is no standard-climate site.
        if (!f.SiteZone && p.run.RegulationCheckRun.RunFacts.SiteZone)
            f.SiteZone = static_cast<int>(std::lround(*p.run.RegulationCheckRun.RunFacts.SiteZone));
        if (p.results.ResultsCurrent) SetRunLimits(f, p.run.RegulationCheckRun);
        for (int k = 0; k < 3; ++k) f.AirFlows[static_cast<std::size_t>(k)] = RegulationAirFlow(p.run, k);
        f.AirFlowDVUT = RegulationDesignAirFlow(p.run);
        const auto& year = p.results.YearResultSet;
        auto kwh = [](const FysikalClass* q) { return q ? q->Ene(0) / 1000.0f : 0.0f; };
        f.ItemEnergy = {kwh(year.LightPart()), kwh(year.AuxPart()), kwh(year.ExtraEl())};
        auto* w = new BBR_Options(p.RegulationCheck, f, numbers(), BBR_Class::StandardFile(s_.dataFolder), s_.browser,
                                  s_.settings ? s_.settings->RegulationPageAddress : std::string(), this);
        connect(w, &QDialog::accepted, this, [this, w] {
            // The edited copy replaces the project's check; the run checks it anew.
            s_.session->project().RegulationCheck = w->Result();
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("BBR_Options");
            QApplication::restoreOverrideCursor();
            afterProjectChange();
            // An open report shows the recalculated check of the chosen edition:
            // refilled when it is the edition's report, else replaced by that
            // one at the same place.
            const bool primary = s_.session->project().RegulationCheck.Version >= 29;
            for (const char* name : {"BBRText13", "BBRText29"}) {
                auto* report = qobject_cast<BBRText13*>(programWindow(name));
                if (!report) continue;
                if ((std::string(name) == "BBRText29") == primary) {
                    report->FillData();
                    report->raise();
                } else {
                    const QPoint at = report->pos();
                    report->close();
                    windows_.erase(name);
                    openComplianceReport();
                    if (QDialog* other = programWindow(primary ? "BBRText29" : "BBRText13")) other->move(at);
                }
                break;
            }
        });
        return w;
    }, true);
}

void MainWindow::openFeby12(Feby12Window kind) {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("FEBY12");
    const char* name = kind == Feby12Window::Passive      ? "FEBY12_Passivhus"
                       : kind == Feby12Window::MiniEnergy ? "FEBY12_MiniEnergihus"
                                                          : "FEBY12_Nollenergihus";
    showProgramWindow(name, [this, kind]() -> QDialog* {
        const KD7module& p = s_.session->project();
        // Automatic values come from the last run's building.
        const Feby12Facts* facts = p.results.ResultsCurrent ? &p.run.Feby12Building : nullptr;
        Feby12PrintServices print;
        print.settings = s_.settings;
        print.ui = &s_.session->services().ui;
        print.form = [this] { return PageFormSourcesOf(s_.session->project(), s_.session->files()); };
        auto commit = [this](const std::function<void(FEBY12_class&)>& store) {
            store(s_.session->project().Feby12);
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("FEBY12");
            QApplication::restoreOverrideCursor();
            afterProjectChange();
        };
        if (kind == Feby12Window::ZeroEnergy) {
            auto* w = new FEBY12_Nollenergihus(p.Feby12.Nollenergihus, facts, numbers(), print, this);
            connect(w, &QDialog::accepted, this, [w, commit] {
                commit([w](FEBY12_class& f) { w->presenter().Commit(f.Nollenergihus); });
            });
            return w;
        }
        const bool passive = kind == Feby12Window::Passive;
        auto* w = new FEBY12_PAMWindow(passive ? p.Feby12.Passivhus : p.Feby12.Minienergihus, p.Feby12, facts,
                                       numbers(), print, this);
        connect(w, &QDialog::accepted, this, [w, commit, passive] {
            commit([w, passive](FEBY12_class& f) { w->presenter().Commit(passive ? f.Passivhus : f.Minienergihus); });
        });
        return w;
    }, false);
}

void MainWindow::openRequirementTable() {
    if (!s_.session) return;
    showProgramWindow("BBR_Krav", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        const BBR_Class& c = p.run.RegulationCheckRun;
        BBR_KravInputs in;
        in.A_Temp = c.A_Temp;
        in.Fgeo = c.Primärenergifaktor_Värme_TOT(0);
        in.qmedel = RegulationAirFlow(p.run, 0);
        in.q = c.Luftflöde_DVUT_Eget;
        return new BBR_Krav(HasRequirementTable(p.RegulationCheck.Version), in, numbers(), this);
    }, false);
}

void MainWindow::openComplianceReport() {
    if (!s_.session) return;
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("BBRText13");
    // Editions from 29 judge the primary-energy number and have a report of their own.
    const bool primary = s_.session->project().RegulationCheck.Version >= 29;
    const std::string name = primary ? "BBRText29" : "BBRText13";
    showProgramWindow(name, [this, primary]() -> QDialog* {
        auto sheet = [this, primary] {
            const KD7module& p = s_.session->project();
            const char d = decimalChar();
            const std::string& climate = p.climate.tables.MyClimate.Name;
            BBRText13Sheet s = primary ? FillBBRText29(p.run.RegulationCheckRun, climate, resultArea(),
                                                       p.PeFactors.UseStandard == 0, s_.session->services().ui, d)
                                       : FillBBRText13(p.run.RegulationCheckRun, climate, resultArea(), d);
            if (combinedArea_ && combinedReport_) combinedReport_(s, primary);
            return s;
        };
        auto* w = new BBRText13(sheet, s_.session->services().ui, this);
        if (primary) w->SetKind("BBRText29", "Primärenergital");
        if (s_.settings) {
            w->SetPrintout(*s_.settings, [this] { return resultPageSources(); });
            w->SetRegulationPage(s_.browser, s_.settings->RegulationPageAddress);
        }
        if (HasRequirementTable(s_.session->project().RegulationCheck.Version))
            w->SetRequirementTable([this] { openRequirementTable(); });
        if (primary)
            w->SetDetails([this] {
                const KD7module& p = s_.session->project();
                const int site = p.climate.tables.Kl_SvebyNr;
                float fgeo = 1;
                if (site > 0) {
                    const auto& sites = p.climate.standardYear.SvebySites;
                    const int near = static_cast<int>(std::lround(sites.NearPrimEnergyFaktorOrt(site)));
                    fgeo = DetailsSiteFactor(sites.PrimEnergyFaktor(site), near > 0 ? sites.PrimEnergyFaktor(near) : 1.0f);
                }
                // The run's units hold the building's bought energy in their own unit.
                const float area = resultArea();
                const auto& supply = p.run.SupplyRun.EnergySupply;
                const BBR_Edition& ed = p.run.RegulationCheckRun.VERSIONSDATA();
                std::vector<BBRDetailsUnit> units;
                for (int u = 1; u <= supply.UnitNr; ++u) {
                    const auto unit = supply.Unit(u);
                    if (!unit || unit->Heater_Nr == 10 || unit->Heater_Nr == 14) continue;  // solar collectors, cells
                    BBRDetailsUnit d;
                    d.fuel = unit->Fuel.Name;
                    const int carrier = PrimEnergyDataFuel::CarrierOf(unit->FuelNr).value_or(0);
                    d.weight = ed.Viktningsfaktor(carrier).value_or(999.0f);
                    for (int j = 1; j <= 3; ++j)
                        d.energy[static_cast<std::size_t>(j - 1)] =
                            area > 0 ? supply.Energy(0, j, 3, u) / area * static_cast<double>(unit->Energy) : 0.0;
                    units.push_back(std::move(d));
                }
                const char d = decimalChar();
                return MakeBBRDetails(units, fgeo, area > 0, d);
            });
        // The options as a dialog: the report refills when they close, however they were closed.
        w->SetOptions([this, w] {
            openBBROptions();
            if (QDialog* o = programWindow("BBR_Options"))
                connect(o, &QDialog::finished, w, [w] { w->FillData(); });
        });
        return w;
    }, false);
}

void MainWindow::openComparisonWindow() {
    if (!s_.session->project().results.ResultsCurrent) s_.session->Calculate("Ekonomi");
    if (!comparisonNamed_) {
        // The alternatives' first name is a language text.
        comparison_ = MultiCalkyl(text(3663));
        comparisonNamed_ = true;
    }
    showProgramWindow("MultiCalcyl", [this]() -> QDialog* {
        const KD7module& p = s_.session->project();
        ProgramSettings& ps = *s_.settings;
        TakeOverSource src;
        const EconomyEnergies e = EconomyEnergiesOf(p.results.YearResultSet);
        src.heatNet = e.heat;
        src.el = e.el;
        src.coolMachine = e.coolMachine;
        src.Bv_Totalyta = p.building.Bv_Totalyta;
        const auto& supply = p.supply.EnergySupply;
        for (int u = 1; u <= supply.NrOfUnits; ++u)
            if (auto unit = supply.Unit(u))
                src.units.push_back({unit->Sort, unit->Price.Value(), supply.Energy(0, 0, 3, u)});
        const char sign = ps.DecimalSign.empty() ? '.' : ps.DecimalSign[0];
        ComparisonForm form(comparison_, {ps.EnergyCostHeat, ps.EnergyCostElectr, ps.EnergyCostCool, ps.CostSame},
                            [this](int n) { return text(n); }, sign);
        const std::string currency = ps.EnergyCostSort.empty() ? "kr" : ps.EnergyCostSort;
        auto* w = new MultiCalcyl(std::move(form), std::move(src), ps, s_.session->services().ui, currency, text(711),
                                  [this](int n) { return text(n); }, this);
        w->pageForm = [this](Printing& e, const std::string& title) { economyPageForm(e, title); };
        connect(w, &QDialog::accepted, this, [this, w] {
            // The central heat price and CostSame the take-over changed go
            // with the rest, on OK only.
            comparison_.SetEqual(w->form().calk);
            comparison_.Calc();
            s_.settings->EnergyCostHeat = w->form().central.EnergyCostHeat;
            s_.settings->CostSame = w->form().central.CostSame;
            s_.session->SetChangeTime();
            ui_.InputChanged = 1;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            s_.session->Calculate("Ekonomi");
            QApplication::restoreOverrideCursor();
            afterProjectChange();
        });
        return w;
    }, true);
}

void MainWindow::openHeatBalance(int view, bool modal) {
    using View = HeatBalanceWindow::View;
    if (view == 3) {
        // By day of the climate year; its settings outlive the window.
        showProgramWindow("EnergybalanceDay", [this]() -> QDialog* {
            auto* w = new HeatBalanceDayWindow(*s_.session, balanceView_, this);
            connect(w, &HeatBalanceDayWindow::switchRequested, this, [this](int to) { openHeatBalance(to, true); });
            return w;
        }, modal);
        return;
    }
    if (view == 2) {
        // By outdoor temperature; its settings outlive the window.
        showProgramWindow("EnergybalanceTemp", [this]() -> QDialog* {
            auto* w = new HeatBalanceTempWindow(*s_.session, balanceView_, this);
            connect(w, &HeatBalanceTempWindow::switchRequested, this, [this](int to) { openHeatBalance(to, true); });
            return w;
        }, modal);
        return;
    }
    const View v = view == 1 ? View::Months : View::Year;
    showProgramWindow(v == View::Months ? "EnergyBalanceMonth" : "EnergyBalance", [this, v]() -> QDialog* {
        auto* w = new HeatBalanceWindow(v, *s_.session, this);
        // A switch closes the window first; the other view then opens modal.
        connect(w, &HeatBalanceWindow::switchRequested, this, [this](View to) {
            if (to == View::Year || to == View::Months) openHeatBalance(to == View::Months ? 1 : 0, true);
            else if (to == View::Temp) openHeatBalance(2, true);
            else if (to == View::Day) openHeatBalance(3, true);
        });
        return w;
    }, modal);
}

void MainWindow::run(const std::string& name) {
    auto it = commands_.find(name);
    if (it != commands_.end()) it->second();
}

void MainWindow::MDIForm_Activate() {
    ShowRestorePos();
    // The older distribution item stays disabled: the heat-production distribution is reached from
    // `MNU_HeatProdDistrubition` and the developer launcher.
    if (QAction* a = item("mnu_DistrubHeatgeneration")) {
        a->setText("Fördelni... kräver minst 2 enheter");
        a->setEnabled(false);
        a->setVisible(true);
    }
    for (const char* n : {"mnutemsurf", "MNU_Construc", "MNU_Construc_Parts"}) setVisible(n, true);
    // The launcher is a tool for the program's developers.
    setVisible("MNU_TESTNEW", developerMode());
    for (const char* n : {"mnuStandardPrint", "MNUFileExportResultat", "MNUOptionB", "MNUEKOHead",
                          "MNU_buildingadministation", "MNUBuilding_m0", "mnusc11", "MNU_INdoortemp_2"})
        setVisible(n, ui_.Pl_ShowAllMenus);
    // Hidden items that are the only road to their windows or views: shown
    // with all menus.
    for (const char* n : {"MNUBuilding_kon_sel_graf", "MNU_Parameter", "MNUView", "MNUData_win", "MNUDispDuration",
                          "MNU_recalc"})
        setVisible(n, ui_.Pl_ShowAllMenus);
    // The first help menu holds only the temperature-frequency check (also
    // the developers'); its other items do nothing and stay hidden.
    setVisible("MNUHelp1", ui_.Pl_ShowAllMenus || developerMode());
    // Hidden when the start locked the menus, so the lock kept it disabled.
    if (!welcomeWindow_ || !welcomeWindow_->isVisible()) setEnabled("MNUHelp1", true);
    setVisible("MNUHelp_koll", ui_.Pl_ShowAllMenus || developerMode());
    for (const char* n : {"MNUHelp_user", "MNUHelp_search"}) setVisible(n, false);
    // What the site's climate holds: the temperature distribution item says
    // the site has one only when its tables were found, and the heat balance
    // by day needs the climate's daily values (a built-in site has neither).
    const ClimateTables* climate = s_.session ? &s_.session->project().climate.tables : nullptr;
    setVisible("Climate_1", ui_.Pl_ShowAllMenus && climate && climate->Kl_StaFileFound == 1);
    setVisible("MNUEnergyBalanceDay", climate && climate->MyClimate.DetaljedTemp);
    if (s_.session) s_.session->files().Pl_StampUnread = 0;
    for (const char* n : {"MNU_IndoorTempAverageShow", "MNUVisaDag", "MNUTypeIndata", "MNU_FlowSun", "MNUDiagramtyp_Flow", "MNU_Total",
                          "MNUEnergyBalance", "Värmebalans", "MNU_FlowProfil"})
        setVisible(n, true);
    setVisible("MNUEdit_tabeller", false);
    setVisible("MNUEkonomiF", true);
    setVisible("MNUchg", ui_.Pl_AdvanceUser != 0);
    setVisible("Mnudetal", ui_.Pl_AdvanceUser != 0);
    for (const char* n : {"MNUFile_load", "MNUFile_save", "MNUFile_tools", "MNUFile_last"}) setEnabled(n, true);

    // Captions: the design captions (text numbers) back, then translated.
    for (auto& [control, design] : DesignMenuCaptions) {
        if (design.isEmpty()) continue;
        if (auto* m = qobject_cast<QMenu*>(control)) m->setTitle(design);
        else if (auto* a = qobject_cast<QAction*>(control)) a->setText(design);
    }
    if (s_.texts) SetFormLanguageTexts(*this, *s_.texts, "en");
    if (QAction* a = item("mnu_DistrubHeatgeneration")) a->setText("Fördelni... kräver minst 2 enheter");

    // The internal items are the developers' (their captions say so).
    for (const char* n : {"MNUData_sun", "MNUData_sens"}) setVisible(n, developerMode());
    // The manual item is there when the manual is installed.
    if (s_.settings) {
        std::error_code ec;
        setVisible("MNUManual", std::filesystem::is_regular_file(manualFile(), ec));
    }
    for (const char* n : {"MNUSolarcells", "mnu_dvut", "MNUbename", "MNU_EnergyLossis", "MNU_HeatSystem_SavePart",
                          "MNU_HeatSystem_LoadPart", "mnu_const", "MNU_OldSpecEn"})
        setVisible(n, true);
    if (QAction* a = item("MNUDispFast")) a->setChecked(!results_ || results_->quickChoiceShown());

    // The recent files.
    if (s_.settings) {
        const std::vector<RecentFileEntry> recent = s_.settings->SetIndivid();
        for (int i = 1; i <= 15; ++i) {
            QAction* a = item(RecentName(i));
            const bool shown = i <= static_cast<int>(recent.size());
            a->setVisible(shown);
            if (shown) a->setText(QString("&%1 %2").arg(i).arg(Q(recent[static_cast<std::size_t>(i - 1)].Caption)));
        }
    }
    grunTimer.start();
    SetExportMenu();
    // The heat-supply editor is built: its item shows (the setting only renames it).
    if (s_.session && s_.settings) setVisible("MNU_HeatGeneration", true);
    if (s_.session) setVisible("MNU_tyngd", true);
    if (s_.session) setVisible("MNUUM", true);
    if (ui_.Pl_HeatProduction2020 != 0)
        if (QAction* a = item("MNU_HeatGeneration")) {
            a->setVisible(true);
            a->setText("2020 Värmeproduktion");
        }
    // What is not built stays unavailable whatever the steps above did.
    std::string notAvailable = text(kNotAvailableText);
    if (notAvailable.empty()) notAvailable = "Inte tillgängligt ännu";
    for (const std::string& n : missing_)
        if (QAction* a = item(n)) {
            a->setEnabled(false);
            a->setToolTip(Q(notAvailable));
            if (const MenuItemSpec* m = FindMenuItem(n); m && HiddenAsMissing(*m, missing_)) a->setVisible(false);
        }
    for (const std::string& n : emptyMenus_) setVisible(n.c_str(), false);
    // The site's extra climate information is not in the climate files yet.
    std::string noInformation = text(kNoSiteInformationText);
    if (noInformation.empty()) noInformation = "Det finns ingen sådan information för denna ort";
    for (const char* n : {"Climate_1", "Climate_2"})
        if (QAction* a = item(n); a && !a->isEnabled()) a->setToolTip(Q(noInformation));
    if (s_.session) setEnabled("MNU_recalc", true);
    if (QAction* a = item("MNU_HeatSystem_SavePart"); a && s_.session) {
        // Without a unit there is nothing to choose: the item says so instead of doing nothing.
        const bool units = s_.session->project().supply.EnergySupply.UnitNr > 0;
        a->setEnabled(units);
        std::string why = text(kNoHeatPartText);
        if (why.empty()) why = "Värmesystemet har inga delar att spara";
        a->setToolTip(units ? QString() : Q(why));
    }
    setEnabled("Menu_SetLanguageTexts", static_cast<bool>(s_.reloadLanguage));
    if (!s_.session) {
        for (const char* n : {"MNUFile_load", "MNUFile_save", "MNUFile_save_as", "MnuBackUp_1", "MNU_recalc"})
            setEnabled(n, false);
    }

    QString title = "KD7";
    if (s_.session) {
        const FileState& f = s_.session->files();
        const std::string name = f.Ps_ProjectFileName.empty() ? f.Ps_ProjectPath : f.Ps_ProjectFileName;
        if (!name.empty()) title += " - " + Q(name);
        if (s_.session->Changed()) title += " *";
    }
    setWindowTitle(title);
}

void MainWindow::SetLanguageTexts() {
    ui_.Pl_ViewTextCodes = 0;
    if (s_.reloadLanguage) s_.reloadLanguage();
    MDIForm_Activate();
}

void MainWindow::LOCKME() {
    lock_.Lock([this](const std::string& n) { QAction* a = item(n); return a && a->isEnabled(); },
               [this](const std::string& n, bool on) {
                   if (QAction* a = item(n)) a->setEnabled(on);
               });
}

void MainWindow::UNLOCKME() {
    lock_.Unlock([this](const std::string& n, bool on) {
        if (QAction* a = item(n)) a->setEnabled(on);
    });
}

void MainWindow::SetExportMenu() {
    const auto& e = ui_.Pl_ExportChoice;
    if (e(0) == 0) {
        if (QMenu* m = menu("MNUFileExport")) {
            m->menuAction()->setVisible(true);
            if (const std::string t = text(39); !t.empty()) m->setTitle(Q(t));
        }
        setVisible("MNUFileExport_M", false);
        setVisible("MNUExportSetting_M", false);
        const std::pair<const char*, int> items[] = {
            {"MNUFileExportIndata", 1}, {"MNUFileExportKurvs", 3}, {"MNUFileExportKurvs6", 3}, {"MNUExportExcel", 5}};
        for (auto [name, k] : items)
            if (QAction* a = item(name)) {
                a->setVisible(e(k) == 1);
                a->setCheckable(true);
                a->setChecked(e(k + 1) == 1);
            }
    } else {
        setVisible("MNUFileExport", false);
        setVisible("MNUFileExport_M", true);
        setVisible("MNUExportSetting_M", true);
        const char* caption = e(0) == 1 ? "Exportera indata" : e(0) == 2 ? "Exportera kurvor"
                                                            : e(0) == 3 ? "Exportera resultat" : nullptr;
        if (caption)
            if (QAction* a = item("MNUFileExport_M")) a->setText(caption);
    }
}

void MainWindow::ShowNotice(const QString& message) {
    NoticeDone = 0;
    if (!notice_) {
        notice_ = new QMessageBox(QMessageBox::Information, "KD7", message, QMessageBox::Ok, this);
        notice_->setAttribute(Qt::WA_DeleteOnClose);
        connect(notice_, &QMessageBox::finished, this, [this] {
            TimerShutdown.stop();
            NoticeDone = 1;
            emit noticeDone();
        });
    } else {
        notice_->setText(message);
    }
    notice_->show();
    TimerShutdown.start();
}

void MainWindow::recalculateAfterFacadeTree(const char* origin) {
    // The facade-element tree is not filed with the project: the project is
    // not marked changed, but the figures are worked out anew.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->Calculate(origin);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

void MainWindow::ActivateProject(bool calculated) {
    afterProjectChange(calculated);
    MainMenuStates(calculated);
}

void MainWindow::afterProjectChange(bool calculated) {
    // A run of the open project ends the combination's time as the result.
    if (calculated) combinedArea_.reset();
    MDIForm_Activate();
    // An open air-flow chart shows the run that just ended.
    if (auto it = windows_.find("HVAC_ShowAirFlow"); calculated && it != windows_.end() && it->second)
        if (auto* chart = dynamic_cast<AirFlowChartWindow*>(it->second.data())) chart->redraw();
    if (auto it = windows_.find("SolarGraph"); calculated && it != windows_.end() && it->second)
        if (auto* graph = dynamic_cast<SolarGraph*>(it->second.data())) graph->rita();
    // A project that came with a run (new, opened, restored) stores its
    // results into a bar like any other run.
    showResults(calculated && s_.session && s_.session->project().results.ResultsCurrent);
}

// The result window's print: all result tables, into the file the user
// chooses; calculated first when the results are out of date.
void MainWindow::printResultTables() {
    if (!s_.session || !s_.settings || printing_) return;
    KD7module& p = s_.session->project();
    if (!p.results.ResultsCurrent) s_.session->Calculate("Print");
    const PrintDialogSetup setup = printSetup();
    PrintChoice c = PrintChoice::Initial();
    c.kind.fill(false);
    c.diagram.fill(false);
    c.kind[4] = setup.kindShown[4];
    if (!p.results.ResultsCurrent || TotalPages(c, setup.pages) <= 0) {
        s_.session->services().ui.message(text(9312), "KD7");
        return;
    }
    printChoice(c, true);
}

void MainWindow::showResults(bool calculated) {
    if (!s_.session) return;
    if (!results_) {
        presenter_ = std::make_unique<ResultPresenter>(*s_.session);
        auto* w = new ResultWindow(*presenter_);
        w->setObjectName("Res");
        QMdiSubWindow* sub = area_->addSubWindow(w);
        // Closing the result window hides it; the next project or run shows it again.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->resize(std::max(640, area_->width() - 20), std::max(480, area_->height() - 20));
        results_ = w;
        // The regulation panel names the check; the menu item follows it.
        connect(w, &ResultWindow::regulationHeadingChanged, this, [this](const QString& heading) {
            if (QAction* a = item("MNUSpecEnergy")) a->setText(heading);
        });
        connect(w, &ResultWindow::regulationOptionsRequested, this, [this] { openBBROptions(); });
        connect(w, &ResultWindow::printTablesRequested, this, [this] { printResultTables(); });
    }
    syncResultOptions();
    if (calculated) results_->calculationFinished();
    else results_->refresh();
    if (QWidget* sub = results_->parentWidget()) sub->show();
    results_->show();
}

void MainWindow::resultView(void (ResultWindow::*view)()) {
    if (!s_.session) return;
    showResults(false);
    (results_.data()->*view)();
}

void MainWindow::syncResultOptions() {
    if (!presenter_) return;
    presenter_->showHelpTable = ui_.Pl_ShowHelpBox(1);
    presenter_->showHelpGraph = ui_.Pl_ShowHelpBox(3);
    presenter_->showInfoOnClick = mainOptions_.ShowGraphInfoMenu != 0;
}

WelcomeChoice& MainWindow::welcomeChoice() {
    if (!welcome_) welcome_ = std::make_unique<WelcomeChoice>(s_.settings ? *s_.settings : s_.session->services().settings);
    return *welcome_;
}

Welcome* MainWindow::welcomeWindow() const { return welcomeWindow_.data(); }

Welcome* MainWindow::OpenWelcome(bool fromMenu) {
    if (!s_.settings && !s_.session) return nullptr;
    if (welcomeWindow_) {
        welcomeWindow_->raise();
        return welcomeWindow_;
    }
    WelcomeChoice& choice = welcomeChoice();
    if (choice.Open(fromMenu)) {
        ResActivate(choice.ChosenPresentation);
        return nullptr;
    }
    LOCKME();
    const TextTable* texts = s_.texts ? s_.texts : presenter_ ? &presenter_->texts() : nullptr;
    static const MapTextTable kNoTexts;
    auto* w = new Welcome(choice, texts ? *texts : kNoTexts, area_);
    w->setAttribute(Qt::WA_DeleteOnClose);
    connect(w, &Welcome::chosen, this, [this](int mode) {
        UNLOCKME();
        ResActivate(mode);
    });
    connect(w, &Welcome::tool, this, [this](int i) {
        static const char* const kTools[] = {"MNUEdit_ucalc", "MNUEkonomiF", "MNUEdit_wincalc", "MNUEdit_UcalcBase",
                                             "MNUQtvv"};
        if (i >= 0 && i < 5 && commands_.count(kTools[i])) run(kTools[i]);
    });
    welcomeWindow_ = w;
    w->show();
    w->raise();
    return w;
}

void MainWindow::ResActivate(int mode) {
    const auto [g, d] = ResultViewOfMode(mode);
    ProgramSettings* settings = s_.settings ? s_.settings : s_.session ? &s_.session->services().settings : nullptr;
    if (settings) {
        settings->Precentation_Mode_G = g;
        settings->Precentation_Mode_D = d;
    }
    if (results_) {
        results_->setView(g, d);
        if (QWidget* sub = results_->parentWidget()) sub->show();
        results_->show();
    }
}

void MainWindow::openSolarCurveEditor(QWidget* parent, char sign) {
    KD7module& p = s_.session->project();
    editsun::Services svc;
    svc.editor.decimalSign = sign;
    // The curves are the climate's, not the project's input: storing them
    // calculates without marking the project changed.
    svc.editor.hooks.recalculate = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s_.session->Calculate("Editsun", 1);
        QApplication::restoreOverrideCursor();
        afterProjectChange(true);
    };
    svc.ui = &s_.session->services().ui;
    svc.text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
    svc.folderChosen = [this](const std::filesystem::path& file) {
        if (file.has_parent_path()) s_.session->services().settings.Adress().Project()->SetDir(file.parent_path().string());
    };
    svc.tMin = p.run.Kv_AirTempMin(0);
    svc.tMax = p.run.Kv_AirTempMax(0);
    auto* w = new editsun(p.climate.tables, p.climate.Bl_WindowReflection - 1, std::move(svc), parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
}

EditorCommitHooks MainWindow::commitHooks(const std::function<void()>& store, int runs) {
    EditorCommitHooks h;
    h.inputChanged = [this, store](const std::string& name) {
        store();
        s_.session->SetChangeTime();
        pendingChange_ = name;
    };
    h.recalculate = [this, runs] {
        // An OK that changed nothing leaves the results as they are.
        if (pendingChange_.empty()) return;
        const std::string name = std::exchange(pendingChange_, {});
        QApplication::setOverrideCursor(Qt::WaitCursor);
        s_.session->Calculate(name, runs);
        QApplication::restoreOverrideCursor();
        afterProjectChange(true);
    };
    return h;
}

// The first character of the program's decimal sign, for editors that read numbers by one character.
char MainWindow::decimalChar() const {
    return s_.settings && !s_.settings->DecimalSign.empty() ? s_.settings->DecimalSign[0] : '.';
}

const NumericInputContext& MainWindow::numbers() {
    if (!numbers_) {
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        numbers_ = std::make_unique<NumericInputContext>(NumericInputContext{
            s_.session->services().ui, text, s_.settings->DecimalSign, s_.settings->ThousandSign,
            s_.settings->LocaleMoneyDecimalSign, s_.settings->LocaleMoneyThousandSign, {}});
    }
    return *numbers_;
}

void MainWindow::openSiteWindow(bool standardClimate) {
    ClimateLoadContext* climate = s_.session->services().climate;
    auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
    if (!climate) {
        s_.session->services().ui.message(text(9208), "KD7", MessageIcon::Information);
        return;
    }
    auto after = [this] { afterProjectChange(true); };
    if (standardClimate) {
        showProgramWindow("sel_ort_sveby", [this, climate, text, after]() -> QDialog* {
            return new sel_ort_sveby({*s_.session, climate->climateDir, text, after}, this);
        }, true);
        return;
    }
    // The site menu's window is the one the user switched to last.
    const bool corrected = s_.settings && s_.settings->SiteDialog == 1;
    const std::string name = corrected ? "sel_ort_int" : "sel_ort";
    showProgramWindow(name, [this, climate, text, after, corrected]() -> QDialog* {
        SiteReadOptions read{s_.settings ? s_.settings->DefinedLanguage() : std::string(), text, climate->readText};
        auto other = [this, corrected] {
            if (s_.settings) {
                s_.settings->SiteDialog = corrected ? 0 : 1;
                if (s_.settings->DontUseReg == 0)
                    s_.settings->Reg().Transfer_One_FromTo_Reg("Save", &s_.settings->SiteDialog, "Long", "SiteDialog");
            }
            // After the closing window has left the list of open windows.
            QTimer::singleShot(0, this, [this] { openSiteWindow(false); });
        };
        sel_ort::Services svc{*s_.session, climate->climateDir, std::move(read), text, after, std::move(other)};
        if (corrected) return new sel_ort_int(std::move(svc), this);
        return new sel_ort(std::move(svc), this);
    }, true);
}

void MainWindow::openHorizon() {
    showProgramWindow("HorizontalShading", [this]() -> QDialog* {
        // The horizon window writes into the project itself on OK and then
        // reports the change: mark it and calculate.
        horizonHost_ = std::make_unique<MainHorizonHost>(
            *s_.session, numbers(), s_.texts,
            [this](const std::string& name) {
                const EditorCommitHooks h = commitHooks([] {});
                h.changed(name);
                h.calculate();
            },
            [this] { setVisible("MNUEdit_sunDelete", true); });
        auto* w = new HorizontalShading(*horizonHost_, 1, this);
        w->setObjectName("HorizontalShading");
        return w;
    }, true);
}

void MainWindow::openZoneLoads() {
    showProgramWindow("user_2017", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        // OK hands the zones' set back and marks the change; the set is not
        // read by the calculation, so nothing is recalculated.
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string&) { s_.session->SetChangeTime(); };
        auto* w = new user_2017(p.loads.InternalLoads, std::move(hooks), numbers(), this);
        w->setObjectName("user_2017");
        w->summerPeriods = [this] { openSummerPeriods(); };
        w->switchEditor = [this] {
            userEditorVersion_ = 2016;
            run("MNUBuilding_user");
        };
        return w;
    }, false);
}

void MainWindow::openRoomTypeLoads() {
    showProgramWindow("user", [this]() -> QDialog* {
        KD7module& p = s_.session->project();
        roomLoads_ = std::make_unique<RoomTypeLoadInput>(RoomTypeLoadInputOf(p));
        UserDialogs& ui = s_.session->services().ui;
        auto text = [this](int n) { return s_.texts ? s_.texts->Strings(n) : std::string(); };
        RoomTypeLoadEditor::Services svc{ui, text, commitHooks([this] {
                                             StoreRoomTypeLoadInput(*roomLoads_, s_.session->project());
                                         }), {}};
        auto* w = new RoomTypeLoadWindow(*roomLoads_, s_.settings->GS(), p.building.Bv_Totalyta, std::move(svc),
                                         numbers(), s_.texts, this);
        w->setObjectName("user");
        w->switchEditor = [this] {
            userEditorVersion_ = 2017;
            run("MNUBuilding_user");
        };
        w->SetPrintout(*s_.settings, PageFormSourcesOf(p, s_.session->files()));
        // Template files start in the named directories' schedule folder and
        // keep the folder last chosen there.
        w->scheduleFolder = [this] {
            const AdressSpecPtr& a = s_.settings->Adress().Schedule();
            return a ? std::filesystem::path(a->Dir) : std::filesystem::path();
        };
        w->scheduleFolderChosen = [this](const std::filesystem::path& folder) {
            const AdressSpecPtr& a = s_.settings->Adress().Schedule();
            if (a && a->Update == 1) a->Dir = folder.string();
        };
        return w;
    }, true);
}

void MainWindow::openHeatSupply() {
    showProgramWindow("EnergiTillforsel_2", [this]() -> QDialog* {
        const SessionServices& svc = s_.session->services();
        HeatSupplyEditor::Services e{svc.ui, [this](int n) { return text(n); }, svc.heatPlants,
                                     DebugFlag != 0, s_.settings->DecimalSign.empty() ? "," : s_.settings->DecimalSign};
        auto commit = [this](HeatSupplyEditor& editor) {
            Primärenergi& set = s_.session->project().supply.EnergySupply;
            const Primärenergi before = set;
            if (!editor.Commit(set)) return false;
            const EditorCommitHooks h = commitHooks([] {});
            if (!(set == before)) h.changed("EnergyProduce");
            h.calculate();
            return true;
        };
        // The estimate reads the last calculation of the project as it is.
        const char sign = e.decimalSign.empty() ? ',' : e.decimalSign.front();
        e.solarEstimate = [this, sign](const PrimärEnergiUnits& unit, bool cells, std::array<std::string, 10>& texts) {
            return EstimateSolarUnit(s_.session->project(), unit, cells, texts, s_.session->services().ui, sign);
        };
        e.buildingDemand = [this] { return HeatPumpBuildingDemandOfRun(s_.session->project().run); };
        auto* w = new EnergiTillforsel_2(std::move(e), s_.session->project().supply.EnergySupply, commit, this);
        w->setObjectName("EnergiTillforsel_2");
        // "calculation help": the project's break-point set on a copy; OK
        // stores a changed set and recalculates, Cancel keeps it.
        w->setBreakPointWindow([this] {
            showProgramWindow("CalculateMaxPower_fromFluid", [this]() -> QDialog* {
                const KD7module& p = s_.session->project();
                auto accept = [this](const BreakPointEditor& edited) {
                    CalculateMaxPFF_Class probe = s_.session->project().ventilation.BreakPoints;
                    if (!edited.Commit(probe)) return;
                    const EditorCommitHooks h = commitHooks(
                        [this, probe] { s_.session->project().ventilation.BreakPoints = probe; });
                    h.changed("Brytpunkter");
                    h.calculate();
                };
                return new BreakPointWindow(p.ventilation.BreakPoints, p.building.Bv_Totalyta, s_.texts,
                                            s_.session->services().ui, accept, this);
            }, true);
        });
        w->printSheet = [this](const PrimärEnergiUnits& unit, const CollectorSheet& sheet) {
            const PageFormSources src = PageFormSourcesOf(s_.session->project(), s_.session->files());
            ChoosePdfAndPrint(*s_.settings, s_.session->services().ui, sheet.title + ".pdf", sheet.title,
                              [&](Printing& engine) { PrintCollectorSheet(engine, unit, sheet, src); });
        };
        return w;
    }, true);
}

void MainWindow::openHeatProductionSystem() {
    showProgramWindow("System", [this]() -> QDialog* {
        // A trial takes the project as it is now, with the working set, and
        // calculates that copy in a worker: the project and its results stay.
        auto prepare = [this](const Primärenergi& set) {
            auto project = std::make_shared<const KD7module>(s_.session->project());
            auto schedules = std::make_shared<const ShemaGrupp>(s_.settings->GS());
            return std::function<std::optional<Primärenergi>()>([project, schedules, set] {
                std::string message;
                return CalculateWithSet(*project, set, schedules.get(), message);
            });
        };
        auto commit = [this](const HeatProductionSystem& editor) {
            Primärenergi& set = s_.session->project().supply.EnergySupply;
            const Primärenergi before = set;
            editor.Commit(set);
            const EditorCommitHooks h = commitHooks([] {});
            if (!(set == before)) h.changed("EnergyProduce");
            h.calculate();
        };
        auto* w = new SystemWindow(s_.session->project().supply.EnergySupply, std::move(prepare), std::move(commit), this);
        // The stored units live in the heat-plant directory.
        if (const auto& dir = s_.settings->Adress().HeatPlant()) w->setUnitFolder(QString::fromStdString(dir->Dir));
        return w;
    }, false);
}

void MainWindow::MNUFile_new_Clicka() { MNU_File_new_(0); }

void MainWindow::MNU_File_new_(int kind) {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (kind >= 1 && kind <= 3) s_.session->NewStandardBuilding(kind);
    else s_.session->NewProject(kind);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

void MainWindow::MNUFile_load_Click() {
    if (!s_.session) return;
    s_.session->Open();
    afterProjectChange(true);
}

void MainWindow::MNUFile_last_Click(int i) {
    if (!s_.session) return;
    if (s_.settings && i > 0) s_.settings->NewStart = -1;
    s_.session->OpenRecent(i);
    afterProjectChange(true);
}

void MainWindow::MNUFile_save_Click() {
    if (!s_.session) return;
    if (s_.session->Save())
        statusBar()->showMessage(QString("Uppdaterad kl:") + QTime::currentTime().toString("hh:mm:ss"));
    afterProjectChange();
}

void MainWindow::MNUFile_save_as_Click() {
    if (!s_.session) return;
    s_.session->SaveAs();
    afterProjectChange();
}

std::filesystem::path MainWindow::manualFile() const {
    // Beside the program's installed data (the language and climate folders).
    return s_.settings ? PathFromStored(s_.settings->ProgramDir) / "kd7_manual.PDF" : std::filesystem::path();
}

bool MainWindow::developerMode() const {
    if (!s_.settings) return false;
    return s_.settings->Reg().GetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer") != 0;
}

void MainWindow::openProjectSearch() {
    showProgramWindow("SökProjekt", [this]() -> QDialog* {
        return new SokProjekt(*s_.settings, s_.session->services().ui, [this](int n) { return text(n); }, this);
    }, false);
}

void MainWindow::joinDeveloperFiles() {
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

void MainWindow::openFormhandler(const std::string& windowName) {
    if (QDialog* old = programWindow("Formhandler")) old->close();
    showProgramWindow("Formhandler", [this, windowName]() -> QDialog* {
        return new Formhandler(windowName, *s_.settings, s_.session->services().ui, [this](int n) { return text(n); },
                               this);
    }, true);
}

void MainWindow::RestoreBackUp(int n) {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->RestoreBackUp(n);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

void MainWindow::ShowRestorePos() { setVisible("MnuBackUp_1", s_.session && s_.session->ShowRestorePos()); }

void MainWindow::MNU_recalc_Click() {
    if (!s_.session) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s_.session->Calculate("Recalc", 1);
    QApplication::restoreOverrideCursor();
    afterProjectChange(true);
}

bool MainWindow::MNUEXIT_Click() {
    if (!s_.session) return true;
    return s_.session->QueryClose();
}

void MainWindow::storeGeometry() {
    if (!s_.settings || isMinimized()) return;
    ProgramSettings& p = *s_.settings;
    // The frame's place (what move() takes at the next start) and the
    // window's size; a maximized window keeps the place it came from.
    if (!isMaximized()) {
        p.Grunden_Top = pos().y() * kTwipsPerPixel;
        p.Grunden_Left = pos().x() * kTwipsPerPixel;
        p.Grunden_Height = height() * kTwipsPerPixel;
        p.Grunden_Width = width() * kTwipsPerPixel;
    }
    p.Grunden_WindowState = isMaximized() ? 2 : 0;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ui_.Pl_Quitting = 1;
    // Cancel (or a save that did not happen) keeps the program open.
    if (!MNUEXIT_Click()) {
        ui_.Pl_Quitting = 0;
        event->ignore();
        return;
    }
    storeGeometry();
    if (s_.settings) {
        try {
            s_.settings->SaveIniFile();
        } catch (const std::exception& e) {
            QMessageBox::warning(this, "- * KD7 * -", QString::fromStdString(e.what()));
        }
    }
    // Only a close that goes through ends the run cleanly.
    if (s_.backup) s_.backup->QuitSafe();
    event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The window's size is a setting, never a change of the project.
    if (ResizeBusy) return;
    ResizeBusy = true;
    if (s_.settings && s_.settings->NewStart != -1) storeGeometry();
    ui_.Pl_MainInsideWidth = area_->width() * kTwipsPerPixel;
    ui_.Pl_MainInsideHeight = area_->height() * kTwipsPerPixel;
    ResizeBusy = false;
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (!ResizeBusy) storeGeometry();
}

void MainWindow::ApplyMenuChanges(const std::vector<MenuChange>& changes) {
    for (const MenuChange& c : changes) {
        QAction* a = item(std::string(c.name));
        if (!a) continue;
        if (c.what == MenuChange::Visible) a->setVisible(c.on);
        else a->setEnabled(c.on);
    }
}

void MainWindow::MainMenuStates(bool projectActive) {
    ApplyMenuChanges(kd7::MainMenuStates(ui_.PrintDiagramMode, projectActive));
    // "Visa energi" is there whenever a project is.
    if (QAction* a = item("MNUHelp_ShowEnergy"); a && projectActive && commands_.count("MNUHelp_ShowEnergy"))
        a->setEnabled(true);
}

void MainWindow::DisableMainMenus() {
    ApplyMenuChanges(kd7::DisableMainMenus());
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MainWindow::EnableMainMenus() {
    ApplyMenuChanges(kd7::EnableMainMenus(ui_.PrintDiagramMode));
    // With the menus "Visa energi" becomes available again.
    if (QAction* a = item("MNUHelp_ShowEnergy"); a && commands_.count("MNUHelp_ShowEnergy")) a->setEnabled(true);
    // The busy pointer of the opening input window, if it is still set.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    show();
}

void MainWindow::EditMenuAction(int action) {
    QWidget* focus = QApplication::focusWidget();
    QString form;
    if (QMdiSubWindow* sub = area_->activeSubWindow()) form = sub->widget() ? sub->widget()->objectName() : QString();
    else if (focus) form = focus->window()->objectName();
    QtUserDialogs dialogs(this);
    kd7::EditMenuAction(action, focus, form, [this](int n) { return text(n); }, dialogs);
}

}  // namespace kd7
