#pragma once
// The scenario window ("Körning av ett scenario"): the twelve counts with
// their estimates, the facade-area and other variation panels, the quality
// choice and the run (analysis/series/Scenario), which lists one line per
// calculation. While it runs the window keeps answering; "Avbryt beräkning"
// ends it after the calculations under way and keeps the lines listed. The
// open project is never changed. Shortly after opening one calculation of a
// copy of the project is timed on a thread of its own; the estimates then
// use that time. "Command1" edits the energy-supply set of a primary heating
// system in the energy-supply window, "Ta bort set" gives the system back
// its building type's own set; the energy-generation panel keeps its table
// in the scenario's memory; "EDIT" opens a grid of building types by
// climates whose texts the memory keeps too. Above the bars a row of climate boxes and a row
// of building-type boxes show, grey, the climate and type under way.
#include "analysis/series/Scenario.h"
#include "session/ParallelRuns.h"

#include <QDialog>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace Ui {
class Scenario;
}

namespace kd7 {

class ProjectSession;

class Scenario : public QDialog {
    Q_OBJECT
public:
    // `memory` is what the program keeps of the scenario while it runs;
    // `folder` holds the type files and "SENARIO_KD7.txt".
    Scenario(ProjectSession& session, SessionFactory sessions, ScenarioMemory& memory,
             const std::filesystem::path& folder, QWidget* parent = nullptr);
    ~Scenario() override;

    // The energy-supply window over `start`; `store` keeps what its OK
    // hands back. Given by the owner; without it "Command1" does nothing.
    using SupplyWindow =
        std::function<QDialog*(const Primärenergi& start, std::function<void(const Primärenergi&)> store, QWidget* parent)>;
    SupplyWindow supplyWindow;

    QLineEdit* count(int i) const;
    QPushButton* variationButton(int j) const;  // for count j + 2
    QRadioButton* quality(int i) const;
    QLabel* resText(int i) const;
    QListWidget* list() const;
    QWidget* variationPanel() const;
    QLineEdit* share(int k) const;   // variation k = 1..5 of the panel
    QLineEdit* factor(int k) const;
    QPushButton* standardButton() const;
    QPushButton* panelOk() const;
    QPushButton* calcButton() const;
    QPushButton* oneButton() const;
    QPushButton* supplyButton() const;
    QSpinBox* supplySlot() const;
    QPushButton* removeSupplyButton() const;
    QLabel* keptSupplies() const;  // the systems that have a set of their own
    QWidget* generationPanel() const;
    QLineEdit* generationCell(int row, int column) const;  // row 0..20, column 0 share .. 3 efficiency
    QPushButton* generationButton(int which) const;        // 0 "Standard värde", 1 Ok, 2 Cancel
    QWidget* bars() const;
    // The building-type grid: one column per type, one row per climate.
    QWidget* gridPanel() const;
    QTableWidget* grid() const;
    QPushButton* gridButton(int which) const;  // 0 "EDIT", 1 "Hide", 2 "Redraw", 3 "Sätt "
    // The rows of boxes: how many of each are shown (at most 110), and the
    // climate and building type under way (0 when none is).
    QWidget* boxes() const;
    int climateBoxes() const { return climateBoxes_; }
    int typeBoxes() const { return typeBoxes_; }
    int climateUnderWay() const { return climateUnderWay_; }
    int typeUnderWay() const { return typeUnderWay_; }
    const ScenarioOutcome& outcome() const { return outcome_; }
    void setThreads(unsigned threads) { threads_ = threads; }
    // The time per calculation the estimates use; measured() once timed.
    float secondsEach() const { return secondsEach_; }
    bool measured() const { return measured_; }

signals:
    // The climate and building type under way changed: once per job, in run
    // order, also where several jobs ended between two reports of the run.
    void underWayChanged(int climate, int type);

private:
    ScenarioCounts counts() const;
    void recount();
    void openPanel(int parameter);
    void storePanel();
    void openGenerationPanel();
    void storeGenerationPanel();
    void editSupply();
    void removeSupply();
    void showKeptSupplies();
    void startMeasurement();
    void measurementDone(double seconds, bool ok);
    void run();
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The chosen language (the session's texts) and a control's text in it.
    const Texts& texts() const;
    QString say(int n, const char* swedish) const;
    QString waitText() const;
    void sayTexts();
    void paintBars(QWidget& w) const;
    void paintBoxes(QWidget& w) const;
    void layOutGrid();
    void fitGridColumns();

    std::unique_ptr<Ui::Scenario> ui_;
    ProjectSession& session_;
    SessionFactory sessions_;
    ScenarioMemory& memory_;
    std::filesystem::path folder_;
    int parameter_ = 0;  // the count whose panel is open
    std::atomic<bool> stop_{false};
    unsigned threads_ = 0;
    ScenarioOutcome outcome_;
    float secondsEach_ = kScenarioSecondsEach;
    bool measured_ = false;
    std::thread measuring_;  // joined before the window goes
    int climateBoxes_ = 0, typeBoxes_ = 0;
    int climateUnderWay_ = 0, typeUnderWay_ = 0;
    bool fillingGrid_ = false;
};

}  // namespace kd7
