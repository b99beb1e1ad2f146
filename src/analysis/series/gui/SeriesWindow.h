#pragma once
// The series window ("Multi runs"): the workbook, the variant columns and
// the output sheets; "Create " writes the input template from the open
// project, "run" calculates every variant column on copies of it
// (analysis/series/SeriesRun). While the series runs the window keeps
// answering: it shows how far it has come and "Stopp" ends it after the
// calculations under way. The open project is never changed.
#include "session/ParallelRuns.h"
#include "base/Texts.h"
#include "settings/language/LanguageTexts.h"

#include <QDialog>

#include <atomic>
#include <filesystem>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class Multiruns;
}

namespace kd7 {

class ProjectSession;
class TextTable;

class Multiruns : public QDialog {
    Q_OBJECT
public:
    // `texts` may be null (no language loaded); `workbook` is the workbook the window starts with, its
    // folder the one a typed name is taken in; `sessions` make the variants' sessions.
    Multiruns(ProjectSession& session, const TextTable* texts, SessionFactory sessions,
              const std::filesystem::path& workbook, QWidget* parent = nullptr);
    ~Multiruns() override;

    QLineEdit* path() const;
    QLineEdit* firstColumn() const;
    QLineEdit* lastColumn() const;
    QCheckBox* output(int index) const;  // 0 Total, 1 Day, 2 Night
    QPushButton* createButton() const;
    QPushButton* runButton() const;
    QPushButton* stopButton() const;
    QLabel* status() const;

private:
    void create();
    void run();
    // The workbook the box names: a relative name is in the window's folder.
    std::filesystem::path workbook() const;
    Texts texts() const;
    QString say(int n, const char* builtIn) const;

    std::unique_ptr<Ui::Multiruns> ui_;
    ProjectSession& session_;
    MapTextTable noTexts_;
    const TextTable& texts_;
    SessionFactory sessions_;
    std::atomic<bool> stop_{false};
    std::filesystem::path folder_;
};

}  // namespace kd7
