#pragma once
#include "solar/SolarCellDetail.h"
#include "output/HeatBalanceByClass.h"
// The main window `Grunden`: the menu tree (built from ui/MenuTree), the
// document area of the project's windows, the File menu, the undo item, the
// menu locking, its two one-shot timers and the shut-down. The flows
// themselves live in the project session (session/ProjectSession); this
// window calls them and shows what they leave.
#include "analysis/MultiCalkyl.h"
#include "analysis/SimpleAnalysis.h"
#include "analysis/series/Scenario.h"
#include "session/FileAdminForms.h"
#include "files/BatchDescription.h"
#include "output/spreadsheet/ExcelResults.h"
#include "settings/startup/WindowHelpers.h"
#include "ui/MenuTree.h"
#include "platform/WebBrowser.h"
#include "model/ventilation/Aggregate_All_Class.h"
#include "model/ventilation/RetAir_Class.h"
#include "ui/UiState.h"
#include "ui/PrintDialog.h"
#include "session/OptionsForm.h"
#include "editors/EditorCommit.h"
#include "results/WelcomeChoice.h"

#include <QMainWindow>
#include <QRect>
#include <QPointer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QMdiArea;
class QMessageBox;

namespace kd7 {
struct ResultPageInput;
struct PageFormSources;
struct BBRText13Sheet;

class Printing;
class SommarDeffClass;

class UValue_Class;

class Material;
class ProjectSession;
class Registry;
class ResultPresenter;
class ResultWindow;
class Welcome;
class UserDialogs;
class WebBrowser;
class ProgramSettings;
class ProgramBackup_Class;
class TextTable;
class ResultPresenter;
class ResultWindow;
struct RoomTypeLoadInput;
struct NumericInputContext;
class HorizonHost;
class PrimEnergyData;

struct MainWindowServices {
    ProjectSession* session = nullptr;
    ProgramSettings* settings = nullptr;
    // The language table the captions come from.
    TextTable* texts = nullptr;
    // Reloads the language texts from the language file (the language item).
    std::function<void()> reloadLanguage;
    // The run marker of the backups; closing marks the run ended cleanly.
    ProgramBackup_Class* backup = nullptr;
    // Opens a file or address with the desktop's own program; false on failure.
    std::function<bool(const std::string&)> openWithDesktop;
    // The program's own registry and the user's dialogs (the registry clean-up window).
    Registry* registry = nullptr;
    UserDialogs* dialogs = nullptr;
    // Opens web pages; nullptr: the desktop's browser.
    WebBrowser* browser = nullptr;
    // The user's data folder (update log, debug files); empty: the usual one.
    std::filesystem::path dataFolder;
    // The heat-plant data the options window's files page may read anew.
    PrimEnergyData* heatPlants = nullptr;
};

// Where the main window opens (frame position and size, in pixels): the
// stored place when its top left lies on a screen, else centred on the
// primary screen; never smaller than the menus and the result window need
// unless the screen is, never past the screen's edges.
QRect PlaceOnScreen(const QRect& stored);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without a session the window shows its menus only (nothing to act on).
    explicit MainWindow(MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The item of a name (a submenu's own action for a menu); nullptr for none.
    // Recent files are "MNUFile_last(1)" .. "MNUFile_last(15)".
    QAction* item(const std::string& name) const;
    // The program's stored comparison of alternatives.
    const MultiCalkyl& economyComparison() const { return comparison_; }
    QMenu* menu(const std::string& name) const;
    // The items present but disabled because their window is not built yet.
    const std::vector<std::string>& missingItems() const { return missing_; }

    UiState& uiState() { return ui_; }
    // The program-wide values the options window writes.
    MainOptions& mainOptions() { return mainOptions_; }
    int Pl_DiagramType = 0;
    // Set when a notice of the project reader was closed (by OK or by its timer).
    int NoticeDone = 0;
    // Set by the command window: -1 on, 0 off.
    int16_t DebugFlag = 0;
    // The program windows of the help and tool menus, opened once each.
    QDialog* programWindow(const std::string& name) const;
    // 1 while the building in memory belongs to a measures analysis.
    std::int16_t projectAnalysisState() const { return ProjectAnalysisState; }
    // The diagram-type menu: the result window shows the type in its day and night pictures.
    ResultWindow* ShowDiagramType(int type);
    // The result window of the open project; nullptr before a project is open.
    ResultWindow* resultWindow() const;
    // The presentation-mode choice window (`Welcome`): from the View menu
    // (`fromMenu`) or at start-up, where a stored ticked choice is applied
    // without showing it (nullptr then). The menus stay locked until a mode
    // is chosen.
    Welcome* OpenWelcome(bool fromMenu);
    Welcome* welcomeWindow() const;
    WelcomeChoice& welcomeChoice();
    // The result window in presentation mode 0..3 (`ResActivate`).
    void ResActivate(int mode);

    // The project the start opened or made: the captions, the item states
    // and its result window (with its figures when `calculated`).
    void ActivateProject(bool calculated);
    // Re-applies every caption in the current language and the item states.
    void MDIForm_Activate();
    // Reloads the language texts and translates the window again.
    void SetLanguageTexts();
    void LOCKME();
    void UNLOCKME();
    void SetExportMenu();
    // Shows a notice that closes by itself after 20 seconds.
    void ShowNotice(const QString& text);

    // File menu and undo.
    void MNUFile_new_Clicka();
    void MNU_File_new_(int kind);
    void MNUFile_load_Click();
    void MNUFile_last_Click(int i);
    void MNUFile_save_Click();
    void MNUFile_save_as_Click();
    void RestoreBackUp(int n);
    void ShowRestorePos();
    void MNU_recalc_Click();
    // File > Print: the result summary through the print engine into a PDF
    // file the user names. Every print command is off while it runs.
    void MNUPrint_Click();
    // The standard print set printed without the dialog.
    void mnuStandardPrint_Click();
    void printResultTables();
    void openOlderPrintDialog();
    bool printJobRunning() const { return printing_; }
    // The shut-down question; true when the program may end.
    bool MNUEXIT_Click();

    // The menu states of settings/startup/WindowHelpers.h applied to the items.
    void ApplyMenuChanges(const std::vector<MenuChange>& changes);
    // The project menus shown (the load and every activated project).
    void MainMenuStates(bool projectActive = true);
    // An input window opens (the top menus off, the busy pointer) and closes.
    void DisableMainMenus();
    // The electricity tariff (`energitaxa`), from the settings window.
    void openElTariff();
    void EnableMainMenus();
    // The Edit menu on the focused control (1 copy, 2 cut, 3 paste, 4 clear).
    void EditMenuAction(int action);

signals:
    void noticeDone();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void buildMenus();
    void connectCommands();
    // The schedule list and the reference-value helpers (MainWindowInputHelp.cpp).
    void connectInputHelpCommands();
    // The summer and winter periods window over the definition kept for the program run.
    void openSummerPeriods();
    // "Hjälp till indata": its writing buttons change the project, closing recalculates once.
    void openInputHelp();
    // "Person och Sollaster" over the last calculation's gains.
    void openPersonSolarGains();
    void run(const std::string& name);
    // `calculated`: the step ran the calculation.
    void afterProjectChange(bool calculated = false);
    // After an OK that wrote the in-memory facade-element tree.
    void recalculateAfterFacadeTree(const char* origin);
    // The result window shown with the project; `calculated`: a run has just
    // ended and its results are stored into a bar.
    void showResults(bool calculated);
    // Shows the result window in one of its views.
    void resultView(void (ResultWindow::*view)());
    // An editor's OK: the change marked and named, then the calculation.
    // `runs` calculations after an OK that changed something.
    EditorCommitHooks commitHooks(const std::function<void()>& store, int runs = 1);
    void openRoomTypeLoads();
    void openZoneLoads();
    // The developer setting: the DWORD "Developer" under the program's
    // registry key; on, the launcher and the language-file tool are shown.
    bool developerMode() const;
    // Where the manual is installed.
    std::filesystem::path manualFile() const;
    // "Leta efter fil" (from the launcher).
    void openProjectSearch();
    // The launcher's "Make a": the list, the value table and the output chosen by the user.
    void joinDeveloperFiles();
    // The language-file tool for the window of that name.
    void openFormhandler(const std::string& windowName);
    // "Val av ort" from the climate folder, or over the standard-climate sites.
    void openSiteWindow(bool standardClimate);
    // The page form of the economy printouts.
    void economyPageForm(Printing& engine, const std::string& title);
    void openHorizon();
    void openHeatSupply();
    // The heat-production system editor (from the developer launcher).
    void openHeatProductionSystem();
    const NumericInputContext& numbers();
    char decimalChar() const;
    void storeGeometry();
    void setVisible(const char* name, bool visible);
    void setEnabled(const char* name, bool enabled);
    std::string text(int n) const;

    MainWindowServices s_;
    // The summer/winter period definition: made when first shown, kept for the program run.
    // Opens the heat-production distribution (main menu and developer launcher).
    std::function<void()> heatProduction_;
    UiState ui_;
    // The program's ventilation units, edited by the unit list.
    Aggregate_All_Class ventilationUnits_;
    // The program's return-air arrangement; its window edits a copy and
    // hands it back on OK.
    RetAir_Class returnAir_;
    QMdiArea* area_ = nullptr;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, std::function<void()>> commands_;
    std::vector<std::string> missing_;
    // Menus holding only such items, hidden with them.
    std::vector<std::string> emptyMenus_;
    // The design captions (text numbers) of every menu control, written back
    // before each translation.
    std::vector<std::pair<QObject*, QString>> DesignMenuCaptions;
    MenuLock lock_;
    QTimer grunTimer;
    QTimer TimerShutdown;
    QPointer<QMessageBox> notice_;
    std::unique_ptr<WebBrowser> ownBrowser_;
    // The program's stored comparison of alternatives; its window edits a copy.
    MultiCalkyl comparison_;
    bool comparisonNamed_ = false;
    // The program's simple measures analysis; its window works on a copy and
    // hands it back when the user keeps the edited places.
    TotalAnalyse_Simple_Class simpleAnalysis_;
    void openSimpleAnalysis();
    void openSeriesWindow();
    void openBuildingStudy();
    void openUnitStudy();
    // The scenario's variation table, kept while the program runs.
    ScenarioMemory scenario_;
    void openScenario();
    void openSetTotalMeasures();
    // The measures analysis main window; 1 while the building in memory
    // belongs to an analysis, 0 once a building is loaded back.
    void openTotalAnalys();
    std::int16_t ProjectAnalysisState = 0;
    void openManualLoadSave();
    void openControlledArea();
    void openUnbalancedFlows2();
    void openCommandWindow();
    // The report generator's run window, filled with an instruction and its
    // template (both may be empty); `run` starts the run at once.
    void openReportRun(const std::filesystem::path& definition, const std::filesystem::path& templateFile, bool run);
    // The BEN edition of the hot-water editor ("Varmvatten version 2017").
    void openBenHotWater();
    // The places the manual load and save window used last.
    ManualPlaces manualPlaces_{};
    // The program's spreadsheet export settings; the export dialog edits a
    // copy and hands it back on OK, the confirmation window adds a run.
    ExcelResults_Class excelResults_;
    void openSpreadsheetExport();
    std::shared_ptr<TextTable> exportTexts_;  // the language texts of the last export's cells
    std::map<std::string, QPointer<QDialog>> windows_;
    // The combined run's zone table: kept for the program's run, filed only
    // as a batch description.
    BatchTable batchTable_ = DefaultBatchTable();
    // While a combined run's results window shows the combination as the
    // program's result: the floor area it stands for (the window's area
    // box), which the windows over that result use instead of the open
    // project's own.
    std::optional<float> combinedArea_;
    float resultArea() const;
    // Meanwhile the printouts' page head describes the combination.
    std::function<PageFormSources(PageFormSources)> combinedHead_;
    PageFormSources resultPageSources() const;
    // and the compliance report explains the combination's limits (`primary`:
    // the primary-energy editions' sheet).
    std::function<void(BBRText13Sheet&, bool primary)> combinedReport_;
    void openEconomyWindow();
    void openOptions();
    void openRecentFilesEditor();
    void openRestore();
    void openChangedVersion();
    MainOptions mainOptions_;
    void openPeFactors();
    void openOlderSpecificEnergy();
    void openBBROptions();
    void openRequirementTable();
    enum class Feby12Window { Passive, MiniEnergy, ZeroEnergy };
    void openFeby12(Feby12Window kind);
    void openComplianceReport();
    void openComparisonWindow();
    // The heat-balance windows: 0 the year, 1 the months.
    void openHeatBalance(int view, bool modal);
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal);
    void openCalculationStation();
    void openCombinedRun(const char* command = nullptr);
    void runCombined();
    void openNewerCombinedRun();
    // "Editera solkurvor" over the project's climate, from the climate data window.
    void openSolarCurveEditor(QWidget* parent, char decimalSign);
    // The solar-cell results window over the last run, and the detail window
    // with its choices kept between openings.
    QDialog* newSolarCellWindow();
    void openSolarCellDetail();
    std::shared_ptr<SolarCellDetailChoices> solarDetailChoices_ = std::make_shared<SolarCellDetailChoices>();
    bool ResizeBusy = false;
    bool printing_ = false;
    // What the print dialog offers and counts for this project.
    PrintDialogSetup printSetup();
    ResultPageInput resultPageInput();
    // The print run of the dialog's choice into a PDF the user names.
    void printChoice(const PrintChoice& choice, bool oneDocument);
    // The sections of a choice, handed to `run` while what they read lives.
    void withPrintSections(Printing& engine, const PrintChoice& choice, const std::string& name,
                           const PageFormSources& src, const PrintDialogSetup& setup,
                           const std::function<void(const std::vector<PrintSection>&)>& run);
    // "Förhandsgranska" of one page kind (100 + kind) or diagram box of the dialog.
    void openPrintPreview(const PrintChoice& only, int pageNr, const PrintDialogSetup& setup);
    std::unique_ptr<ResultPresenter> presenter_;
    // The heat-production results window's chart (1 produced heat, 2 bought fuel, 3 cost), kept while the program runs.
    int heatProdChartKind_ = 1;
    // The balance-by-temperature view's settings, kept while the program runs.
    BalanceViewSettings balanceView_;
    // Which internal-heat editor opens: 2017 the per-zone one, else the room-type one.
    int userEditorVersion_ = 0;
    QPointer<ResultWindow> results_;
    std::unique_ptr<WelcomeChoice> welcome_;
    QPointer<Welcome> welcomeWindow_;
    // The help-box and information-window options handed to the result window.
    void syncResultOptions();
    std::unique_ptr<RoomTypeLoadInput> roomLoads_;
    std::string pendingChange_;
    std::unique_ptr<NumericInputContext> numbers_;
    std::unique_ptr<HorizonHost> horizonHost_;
    // The U-value calculator's material library for the program run.
    std::shared_ptr<Material> materialLibrary_;
    // The graphic layer editor's construction, kept for its next opening in this run.
    std::shared_ptr<UValue_Class> uValueSketch_;
};

}  // namespace kd7
