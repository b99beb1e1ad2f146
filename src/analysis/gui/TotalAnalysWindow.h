#pragma once
// "TotalAnalys", the measures analysis main window (TotalAnalys.ui), and
// "TotalAnalys_Reset" (TotalAnalys_Reset.ui), the choice of building after
// an analysis. The window works on a copy of the project's analysis
// (`TotalAnalysForm`): OK writes it back and, after a run, asks which
// building the project keeps; Cancel and closing leave the project's
// analysis and building as they were. The run goes to a worker thread that
// calculates on the parallel runner: the window answers meanwhile, shows the
// progress and stops after the calculations under way.
#include "platform/gui/DesignCaptions.h"
#include "analysis/AnalysisResultList.h"
#include "analysis/AutoAnalys.h"
#include "analysis/TotalAnalysForm.h"
#include "analysis/AnalysisTemplates.h"
#include "analysis/gui/FavouritesMenu.h"
#include "base/Texts.h"
#include "session/ParallelRuns.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QLabel;

namespace Ui {
class TotalAnalys;
class TotalAnalys_Reset;
}  // namespace Ui

namespace kd7 {

class ProjectSession;
class UserDialogs;

// The analysis's outputs from its window, once it has results.
enum class AnalysisOutput { PrintReport, CopyTotal, CopyEnergy, CopyCosts, Preview, Workbook, Belok };

// The design captions of the measures analysis windows and their language
// texts (the analysis window and its measure-package chooser share them).
std::span<const DesignCaption> TotalAnalysCaptions();

struct TotalAnalysServices {
    ProjectSession* session = nullptr;
    // Quiet sessions of the run's calculations, and its worker threads (0: every core).
    SessionFactory sessions;
    unsigned threads = 0;
    // The time of one calculation until a run has measured it.
    double secondsPerCalculation = 1.35;
    kd7::Texts text;
    char decimalSign = ',';
    // The folder of the tariff editor's favourites.
    std::filesystem::path tariffFavourites;
    // The main window: hidden while the analysis window is open.
    std::function<void(bool)> showMain;
    // The project changed (a building loaded back): mark it and show it.
    std::function<void()> projectChanged;
    // 1 while the building in memory belongs to a measures analysis.
    std::int16_t* ProjectAnalysisState = nullptr;
    // The measure editor, the result window and the profitability
    // calculator; null: "Not available yet".
    std::function<bool(QWidget* parent, TotalAnalysClass& working, int measure)> editMeasure;
    std::function<void(QWidget* parent, TotalAnalysClass& working)> showResults;
    std::function<void(QWidget* parent, const TotalAnalysClass& working)> openProfitability;
    // The report, the sheet copies, the export preview, the workbook and the
    // outside tool's file; null: "Not available yet".
    std::function<void(QWidget* parent, TotalAnalysClass& working, AnalysisOutput what)> output;
};

class TotalAnalys_Reset;

class TotalAnalys : public QDialog {
    Q_OBJECT
public:
    TotalAnalys(TotalAnalysServices services, QWidget* parent = nullptr);
    ~TotalAnalys() override;

    TotalAnalysForm& form() { return form_; }
    // Fills the controls from the working analysis.
    void SetData();
    bool running() const { return worker_.joinable(); }
    // The choice window that OK opened after a run (null otherwise).
    TotalAnalys_Reset* resetWindow() const { return reset_; }
    QAction* action(const char* name) const;
    FavouritesMenu& favourites() { return *favouritesMenu_; }
    // The last finished run of this window (null before one); the
    // profitability calculator takes its package from it.
    const AutoAnalysResult* lastRun() const { return lastRun_ ? lastRun_.get() : nullptr; }

    void accept() override;
    void reject() override;

signals:
    // After each calculation of a run (on the window's thread).
    void calculationDone(int done, int planned);
    // The run has ended; `stopped` when the user stopped it.
    void runEnded(bool stopped);

protected:
    void closeEvent(QCloseEvent* e) override;
    // Each activation closes a result window left open, brings the window
    // to the front after 300 ms and selects the first measure after 500 ms.
    void changeEvent(QEvent* e) override;

private:
    // connectControls' groups, in order.
    void connectMethod();
    void connectList();
    void connectSortPanel();
    void connectRun();
    void connectOptionsPanel();
    void connectPricePanel();
    void connectLifePanel();
    struct RunOutcome;
    void buildMenus();
    void buildLifeRows();
    void buildResultTables();
    void connectControls();
    void showPanel(int page);
    void fillStopRules();
    void fillRule(int k, bool waiting = false);
    void refreshEstimate();
    void selectionChanged();
    void countEdited();
    void startRun();
    void runFinished(std::shared_ptr<RunOutcome> out);
    void stopRun();
    void reevaluate();
    void fillResultList();
    void showDetails(int row);
    void layOutLives();
    void openPricePanel(bool fromButton);
    void editTariff(int p);
    void addMeasure();
    void editMeasure();
    void deleteMeasure();
    void cloneMeasure();
    void putIn();
    void goTox();
    void showResults();
    void setLocked(bool editing);
    void notAvailable();
    void chooseFavourite(const Favourite& f);
    void closeWithoutStoring();
    void store();
    void waitForRun();
    std::string text(int n, const char* swedish) const;
    // Text n with its %1 put in; the window's name, the title of its messages.
    std::string text(int n, const char* swedish, const std::string& value) const;
    std::string title() const;
    UserDialogs& ui() const;

    TotalAnalysServices s_;
    TotalAnalysForm form_;
    std::unique_ptr<Ui::TotalAnalys> ui_;
    // The building as the window found it, and as the last run started.
    KD7module start_;
    ShemaGrupp startSchedules_;
    std::shared_ptr<KD7module> runStart_;
    std::shared_ptr<ShemaGrupp> runStartSchedules_;
    bool measuresPutIn_ = false;
    TotalAnalysClass opened_;  // the working copy as the window opened
    bool stored_ = false;  // OK or Cancel done: closing asks nothing
    bool filling_ = false;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    AnalysisResultList results_;
    std::shared_ptr<const AutoAnalysResult> lastRun_;
    std::vector<float> IntRänta_, IntRäntaTot_;
    double measuredSeconds_ = 0;
    QElapsedTimer runClock_;
    std::int32_t progressTotal_ = 0;
    int zoneRuns_ = 0;  // zone cells of each step calculation of the running composed building
    std::vector<QCheckBox*> ruleBoxes_;
    std::vector<QLineEdit*> ruleTexts_;
    std::vector<QLabel*> ruleLabels_;
    std::vector<QLabel*> lifeLabels_;
    std::vector<QLineEdit*> lifeYears_;
    std::vector<QPushButton*> lifeColours_;
    std::vector<QLabel*> lifeHeads_;
    std::vector<QAction*> copyItems_;
    std::vector<QWidget*> outputButtons_;  // shown with the results, like "Visa resultat"
    // The favourites' copy, stored in the settings at OK.
    FavouriteList favourites_;
    TemplateContext templates_;
    std::unique_ptr<FavouritesMenu> favouritesMenu_;
    void output(AnalysisOutput what);
    QAction* exitOn_ = nullptr;
    QAction* exitOff_ = nullptr;
    QMenu* exitMenu_ = nullptr;
    TotalAnalys_Reset* reset_ = nullptr;
};

// "Vilken byggnad vill du ha inmatad i programmet?": the building the
// analysis started from, with the package's measures, or with the ticked
// ones. The choice replaces the project's building and calculates it.
class TotalAnalys_Reset : public QDialog {
    Q_OBJECT
public:
    // `original`: the building as the analysis window found it; `start`:
    // the one the run started from (with the measures put in), which the
    // measures go onto.
    struct Buildings {
        KD7module original, start;
        ShemaGrupp originalSchedules, startSchedules;
    };
    TotalAnalys_Reset(ProjectSession& session, Buildings buildings, bool measuredShown, std::function<void()> changed,
                      std::int16_t* analysisState, QWidget* parent = nullptr);
    ~TotalAnalys_Reset() override;

    // 0 "Orginal", 1 "Åtgärdad byggnad", 2 "Delåtgärdad byggnad" (the boxes).
    void choose(int which);
    // The boxes' "Ok": the ticked measures.
    void applyTicked();

private:
    void load(ResetChoice choice, const std::vector<bool>& ticked, const char* changeName);

    ProjectSession& session_;
    Buildings b_;
    std::function<void()> changed_;
    std::int16_t* analysisState_ = nullptr;
    std::unique_ptr<Ui::TotalAnalys_Reset> ui_;
};

}  // namespace kd7
