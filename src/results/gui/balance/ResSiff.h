#pragma once
// The results in figures ("Resultat i siffror") over `ResultFiguresPresenter`:
// powers and energies per part, per m² or for the whole building, the
// building's net demand in a panel of its own, the copies to the clipboard
// (tab-separated text; the table also as HTML cells) and the results
// printout into a PDF.
#include "output/ResultFigures.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QTableWidget;

namespace Ui {
class ResSiff;
}

namespace kd7 {

class ProgramSettings;
class UserDialogs;
struct FileState;
struct KD7module;
struct PageFormSources;

struct ResSiffServices {
    ProgramSettings* settings = nullptr;
    UserDialogs* ui = nullptr;
    std::function<PageFormSources()> pageSources;
    // The result window shows a combined (batch) run's result: the caption
    // says so and the window turns yellow. Empty: never.
    std::function<bool()> batchResultShown;
};

class ResSiff : public QDialog {
    Q_OBJECT
public:
    ResSiff(const KD7module& project, const FileState& files, ResSiffServices services, QWidget* parent = nullptr);
    ~ResSiff() override;

    const ResultFiguresPresenter& presenter() const { return presenter_; }
    QTableWidget* table() const;
    QTableWidget* netTable() const;
    void done(int r) override;

protected:
    bool event(QEvent* e) override;

private:
    void show_();
    // The caption and background of a single or a combined run.
    void showKindOfRun();
    // The "?" of each row: its help text in the program's information box.
    void addHelpButtons(QTableWidget* t, const std::vector<const FigureRow*>& rows, const char* prefix);

    const KD7module& project_;
    ResultFiguresPresenter presenter_;
    ResSiffServices s_;
    std::unique_ptr<Ui::ResSiff> ui_;
};

}  // namespace kd7
