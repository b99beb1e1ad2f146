#pragma once
// The scenario window ("Körning av ett scenario"): the twelve counts with
// their estimates, the facade-area and other variation panels, the quality
// choice and the run (analysis/series/Scenario), which lists one line per
// calculation. While it runs the window keeps answering; "Avbryt beräkning"
// ends it after the calculations under way and keeps the lines listed. The
// open project is never changed.
#include "analysis/series/Scenario.h"
#include "session/ParallelRuns.h"

#include <QDialog>

#include <atomic>
#include <filesystem>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace Ui {
class Scenario;
}

namespace kd7 {

class ProjectSession;

class Scenario : public QDialog {
    Q_OBJECT
public:
    // `trims` is the variation table the program keeps while it runs;
    // `folder` holds the type files and "SENARIO_KD7.txt".
    Scenario(ProjectSession& session, SessionFactory sessions, ScenarioTrims& trims,
             const std::filesystem::path& folder, QWidget* parent = nullptr);
    ~Scenario() override;

    QLineEdit* count(int i) const;
    QPushButton* variationButton(int j) const;  // for count j + 2
    QRadioButton* quality(int i) const;
    QLabel* resText(int i) const;
    QListWidget* list() const;
    QWidget* resultView() const;
    QWidget* variationPanel() const;
    QLineEdit* share(int k) const;   // variation k = 1..5 of the panel
    QLineEdit* factor(int k) const;
    QPushButton* standardButton() const;
    QPushButton* panelOk() const;
    QPushButton* panelCancel() const;
    QPushButton* calcButton() const;
    QPushButton* oneButton() const;
    QPushButton* cancelCalcButton() const;
    const ScenarioOutcome& outcome() const { return outcome_; }
    void setThreads(unsigned threads) { threads_ = threads; }

private:
    ScenarioCounts counts() const;
    void recount();
    void openPanel(int parameter);
    void storePanel();
    void run();

    std::unique_ptr<Ui::Scenario> ui_;
    ProjectSession& session_;
    SessionFactory sessions_;
    ScenarioTrims& trims_;
    std::filesystem::path folder_;
    int parameter_ = 0;  // the count whose panel is open
    std::atomic<bool> stop_{false};
    unsigned threads_ = 0;
    ScenarioOutcome outcome_;
};

}  // namespace kd7
