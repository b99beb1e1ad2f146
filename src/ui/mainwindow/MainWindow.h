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
#include "ui/mainwindow/MenuTree.h"
#include "ui/mainwindow/MainWindowServices.h"
#include "ui/commands/CommandHost.h"
#include "ui/commands/CommandTable.h"
#include "platform/WebBrowser.h"
#include "model/ventilation/Aggregate_All_Class.h"
#include "model/ventilation/RetAir_Class.h"
#include "ui/mainwindow/UiState.h"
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
class QMdiSubWindow;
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


// Where the main window opens (frame position and size, in pixels): the
// stored place when its top left lies on a screen, else centred on the
// primary screen; never smaller than the menus and the result window need
// unless the screen is, never past the screen's edges.
QRect PlaceOnScreen(const QRect& stored);

// Where the main window opens when no start has stored its place: the
// screen's free area from its top left, less the room a window frame takes,
// never smaller than the menus and the result window need unless the
// screen is (frame position and window size, in pixels).
QRect FirstStartPlace(const QRect& available);

class MainWindow : public QMainWindow, public CommandHost {
    Q_OBJECT
public:
    // Without a session the window shows its menus only (nothing to act on).
    explicit MainWindow(MainWindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The item of a name (a submenu's own action for a menu); nullptr for none.
    // Recent files are "MNUFile_last(1)" .. "MNUFile_last(15)".
    QAction* item(const std::string& name) const override;
    // The program's stored comparison of alternatives.
    const MultiCalkyl& economyComparison() const { return comparison_; }
    QMenu* menu(const std::string& name) const;
    // Runs the command of a menu item or of a name the rooms registered.
    void runCommand(const std::string& name) override { run(name); }
    // The menu items without a command (their window or routine is not built
    // yet): left out of the menus, or shown off with the reason where the
    // design has them off anyway.
    const std::vector<std::string>& missingItems() const { return missing_; }
    // Every registered command (its name, room and needs) with the menu item
    // it runs from, nullptr for a road that is no item: what the
    // user-session crawl walks.
    struct RegisteredCommand {
        CommandListing command;
        QAction* item = nullptr;
    };
    std::vector<RegisteredCommand> registeredCommands() const;

    UiState& uiState() override { return ui_; }
    // The program-wide values the options window writes.
    MainOptions& mainOptions() override { return mainOptions_; }
    int Pl_DiagramType = 0;
    // Set when a notice of the project reader was closed (by OK or by its timer).
    int NoticeDone = 0;
    // Set by the command window: -1 on, 0 off.
    int16_t DebugFlag = 0;
    // The program windows of the help and tool menus, opened once each.
    QDialog* programWindow(const std::string& name) const override;
    // 1 while the building in memory belongs to a measures analysis.
    std::int16_t projectAnalysisState() const { return ProjectAnalysisState; }
    // The diagram-type menu: the result window shows the type in its day and night pictures.
    ResultWindow* ShowDiagramType(int type);
    // The result window of the open project; nullptr before a project is open.
    ResultWindow* resultWindow() const override;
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
    // Shows a notice (`Message_ok`) that closes by itself after 20 seconds.
    void ShowNotice(const QString& text);
    // What the project reader tells: the progress window `Message`, which
    // goes 1.2 s later by itself, or, for an older format, the notice, which
    // the read waits for until OK or its 20 seconds.
    void ReadNotice(bool older, const QString& text);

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
    bool printJobRunning() const { return printing_; }
    // The shut-down question; true when the program may end.
    bool MNUEXIT_Click();

    // The menu states of settings/startup/WindowHelpers.h applied to the items.
    void ApplyMenuChanges(const std::vector<MenuChange>& changes);
    // The project menus shown (the load and every activated project).
    void MainMenuStates(bool projectActive = true);
    // An input window opens (the top menus off, the busy pointer) and closes.
    void DisableMainMenus();
    void EnableMainMenus();
    // "Visa energi" marks the partial areas of the climate diagram: it is
    // on while that diagram is the chosen one (the duration choice's third
    // curve or the diagram-type menu's climate diagram), off otherwise.
    void SetShowEnergyEnabled(bool on);
    bool showEnergyEnabled() const { return showEnergyOn_; }
    void applyShowEnergy(bool projectActive);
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
    // The command table filled by the rooms and the main window's own commands.
    void connectCommands();
    void registerWindowCommands();
    void registerProjectFileCommands();
    // MDIForm_Activate's steps.
    void showMenusOfTheMode();
    QString distributionNeedsTwoUnitsText() const;
    void restoreCaptions();
    void showInstalledItems();
    void showRecentFilesAndSupply();
    void disableWhatIsNotAvailable();
    void showTitle();
    void wireMenus();
    void run(const std::string& name);
    // `calculated`: the step ran the calculation.
    void afterProjectChange(bool calculated = false) override;
    // The result window shown with the project; `calculated`: a run has just
    // ended and its results are stored into a bar.
    void showResults(bool calculated) override;
    // An editor's OK: the change marked and named, then the calculation.
    // `runs` calculations after an OK that changed something.
    EditorCommitHooks commitHooks(const std::function<void()>& store, int runs = 1) override;
    // The developer setting: the DWORD "Developer" under the program's
    // registry key; on, the launcher and the language-file tool are shown.
    bool developerMode() const override;
    // Where the manual is installed.
    std::filesystem::path manualFile() const;
    // The language-file tool for the window of that name.
    void openFormhandler(const std::string& windowName) override;
    const NumericInputContext& numbers() override;
    char decimalChar() const override;
    void storeGeometry();
    void setVisible(const char* name, bool visible);
    void setEnabled(const char* name, bool enabled);
    std::string text(int n) const override;
    // The command host's own offers.
    QWidget* parentWindow() override { return this; }
    MainWindowServices& services() override { return s_; }
    QPointer<QDialog>& windowPlace(const std::string& name) override { return windows_[name]; }
    void forgetWindow(const std::string& name) override { windows_.erase(name); }
    void lockMenusWhileOpen(QDialog& window) override;
    ResultWindow* showDiagramType(int type) override { return ShowDiagramType(type); }
    void activate() override { MDIForm_Activate(); }
    void languageChanged() override;
    void rebuildProgramWindows();
    void LabelSystemMenu(QMdiSubWindow& sub) const;

    MainWindowServices s_;
    UiState ui_;
    QMdiArea* area_ = nullptr;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    CommandTable commands_;
    std::vector<std::string> missing_;
    // Menus holding only such items, hidden with them.
    std::vector<std::string> emptyMenus_;
    // The design captions (text numbers) of every menu control, written back
    // before each translation.
    std::vector<std::pair<QObject*, QString>> DesignMenuCaptions;
    MenuLock lock_;
    QTimer grunTimer;
    QTimer TimerShutdown;
    QPointer<QDialog> notice_;
    QPointer<QDialog> reading_;
    std::unique_ptr<WebBrowser> ownBrowser_;
    // The program's stored comparison of alternatives; its window edits a copy.
    MultiCalkyl comparison_;
    std::int16_t ProjectAnalysisState = 0;
    std::map<std::string, QPointer<QDialog>> windows_;
    // What made each program window the last time it opened (a language
    // switch builds the open ones anew with it).
    std::map<std::string, std::function<QDialog*()>> makers_;
    // The combination shown as the program's result, while it is.
    CombinedResult combined_;
    CombinedResult& combinedResult() override { return combined_; }
    float resultArea() const override;
    PageFormSources resultPageSources() const override;
    MultiCalkyl& comparison() override { return comparison_; }
    std::int16_t& analysisState() override { return ProjectAnalysisState; }
    std::string& pendingChange() override { return pendingChange_; }
    std::int16_t& debugFlag() override { return DebugFlag; }
    void arrangeExportMenu() override { SetExportMenu(); }
    ResultPresenter* resultPresenter() const override { return presenter_.get(); }
    QSize documentAreaSize() const override;
    bool& printJob() override { return printing_; }
    bool hasCommand(const std::string& name) const override { return commands_.count(name) != 0; }
    MainOptions mainOptions_;
    void showProgramWindow(const std::string& name, const std::function<QDialog*()>& make, bool modal) override;
    bool ResizeBusy = false;
    bool printing_ = false;
    bool showEnergyOn_ = false;
    // "Visa energi" hidden: a diagram type other than the climate diagram
    // was chosen from the diagram-type menu.
    bool showEnergyHidden_ = false;
    // The input windows open now that locked the main menus.
    int menuLocks_ = 0;
    // As objects: one being destroyed is no dialog any more.
    std::vector<QPointer<QObject>> inputWindows_;
    // The enabled states of the items an open input window also locks, as
    // they were before the first lock.
    std::vector<std::pair<std::string, bool>> lockedStates_;
    // The menus, the further items and the result window off again after a
    // refresh of the item states while an input window is open.
    void holdInputLock();
    std::unique_ptr<ResultPresenter> presenter_;
    QPointer<ResultWindow> results_;
    std::unique_ptr<WelcomeChoice> welcome_;
    QPointer<Welcome> welcomeWindow_;
    // The help-box and information-window options handed to the result window.
    void syncResultOptions();
    std::string pendingChange_;
    std::unique_ptr<NumericInputContext> numbers_;
};

}  // namespace kd7
