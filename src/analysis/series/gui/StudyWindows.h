#pragma once
// The two parametric-study windows over one layout: the study of the
// building ("Parameterstudier för byggnaden") and of a heating unit
// ("Parameterstudier för uppvärmningsenheter"). Each value is a copy of the
// open project calculated on the parallel runner (analysis/series); the
// window keeps answering meanwhile, "Stopp" ends the study after the
// calculations under way, and the table is drawn as a chart and exported
// to a workbook. The open project and its results are never changed, so
// closing a study window has nothing to put back.
#include "analysis/series/ParametricStudy.h"
#include "analysis/series/UnitStudy.h"
#include "base/Texts.h"
#include "session/ParallelRuns.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class ParametricStudies;
}

namespace kd7 {

class ProjectSession;

// The chart data of a study: row 0 the series names (column 0 unused), the
// labels the categories, the rows the values.
struct StudyChartData {
    std::vector<std::string> series;
    std::vector<std::string> labels;
    std::vector<std::vector<double>> rows;
    // Rows calculated; none given: every row.
    std::vector<bool> ran;
};

class StudyWindowBase : public QDialog {
    Q_OBJECT
public:
    ~StudyWindowBase() override;

    QComboBox* parameterList() const;
    QComboBox* diagramList() const;
    QLineEdit* minimum() const;
    QLineEdit* maximum() const;
    QLineEdit* stepBox() const;
    QLabel* description() const;
    QLabel* status() const;
    QCheckBox* output(int box) const;
    QPushButton* drawButton() const;
    QPushButton* stopButton() const;
    QPushButton* exportButton() const;
    QPushButton* cancelButton() const;
    QChartView* chart() const;
    // Threads of the study's calculations (0: the machine's cores).
    void setThreads(unsigned threads) { threads_ = threads; }

protected:
    StudyWindowBase(ProjectSession& session, SessionFactory sessions, QWidget* parent);
    ParallelOptions runOptions();
    void running(bool on);
    void drawChart(const StudyChartData& d);
    // The status line after a study ("3 / 11", " Stop" after a stop) and the
    // first failed value's message.
    void showOutcome(std::size_t ran, std::size_t values, bool stopped, const std::string& message);
    double number(QLineEdit* box) const;
    std::optional<std::filesystem::path> exportPath();

    std::unique_ptr<Ui::ParametricStudies> ui_;
    ProjectSession& session_;
    SessionFactory sessions_;
    QChartView* chart_ = nullptr;
    std::atomic<bool> stop_{false};
    unsigned threads_ = 0;
};

class ParametricstudiesGenerell : public StudyWindowBase {
    Q_OBJECT
public:
    ParametricstudiesGenerell(ProjectSession& session, SessionFactory sessions, QWidget* parent = nullptr);
    const StudyTable& table() const { return table_; }
    // The study; the export to `file` (the window asks for it when empty).
    void draw();
    void exportTo(const std::filesystem::path& file);

private:
    void layOut();
    StudyChartData chartData() const;
    StudyTable table_;
};

class ParametricstudiesPrimHeat : public StudyWindowBase {
    Q_OBJECT
public:
    // `strings` gives the language's texts of the unit parameter list.
    ParametricstudiesPrimHeat(ProjectSession& session, SessionFactory sessions,
                              kd7::Texts strings, QWidget* parent = nullptr);
    const UnitStudyTable& table() const { return table_; }
    QLabel* noStudy() const;
    int selectedUnit() const { return selectedUnit_; }
    void draw();
    void exportTo(const std::filesystem::path& file);

private:
    void fillParameters();
    void parameterChosen();
    void layOut();
    kd7::Texts strings_;
    int selectedUnit_ = 1;
    UnitStudyTable table_;
};

}  // namespace kd7
