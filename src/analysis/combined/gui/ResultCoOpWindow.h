#pragma once
// The results window of a combined run: the combined energies (day, night,
// total) and largest powers of the 16 quantities, per m² or for the whole
// building of the given area, with the number options; copy to the
// clipboard as text and export as a workbook. Closing it hands over to
// `finished` (the main window loads the first zone pair's file).
#include "analysis/combined/CombinedResultTable.h"
#include "files/BatchDescription.h"
#include "model/regulation/BBR_Zoner_Class.h"
#include "print/PageForm.h"
#include "results/ResultatClass.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QRadioButton;
class QTableWidget;
class QPushButton;
class QLabel;

namespace Ui {
class ResultCoOp;
}

namespace kd7 {

class UserDialogs;
class ProgramSettings;

struct ResultCoOpSettings {
    std::int16_t* ResDecimals = nullptr;  // the program's settings, kept
    std::int16_t* ResPer_m2Co = nullptr;
    std::int16_t* ResPrefixCo = nullptr;
    // The printouts: the print settings, the page head and the zone table
    // with the areas the run gave the area zones. No printouts without them.
    ProgramSettings* printSettings = nullptr;
    std::function<PageFormSources()> pageSources{};
    BatchTable table{};
    std::array<float, 11> zoneAreas{};
    // The main window's commands the window offers over the combined result
    // (economy, heat production, compliance report, about, end); none when null.
    std::function<void(const std::string&)> command{};
    // The combined regulation check (cell (0, 0) of the multi-zone check)
    // and the weighted air flows; no check table without it.
    std::optional<BBR_Zon_Class> regulation{};
    std::array<float, 4> airFlows{};
};

class ResultCoOp : public QDialog {
    Q_OBJECT
public:
    ResultCoOp(ResultatClass result, float area, std::string projectName, double changeTime,
               std::string climateNames, ResultCoOpSettings settings, UserDialogs& dialogs,
               CombinedTextOf text, QWidget* parent = nullptr);
    ~ResultCoOp() override;

    CombinedView view() const;
    void exportTo(const std::filesystem::path& file);
    std::string copyText() const;
    // The results printout (the zone files, then the results) per m² or for
    // the whole building, into a PDF the user names.
    void print(bool wholeBuilding);
    // The list of the zone files alone, into a PDF the user names.
    void printFiles();

    QTableWidget* energies() const;
    QTableWidget* powers() const;
    QTableWidget* regulation() const;
    QRadioButton* perM2() const;
    QRadioButton* wholeBuilding() const;
    QRadioButton* digitOption(int i) const;
    QLineEdit* digitsBox() const;
    QPushButton* copyButton() const;
    QPushButton* exportButton() const;
    QPushButton* newRunButton() const;
    QPushButton* okButton() const;
    QPushButton* printButton(bool wholeBuilding) const;
    QPushButton* commandButton(const char* name) const;
    QLabel* climateLabel() const;

signals:
    // The window closed; `again` when the user asked for a new run.
    void finishedRun(bool again);

private:
    void show_();
    void fillCheck();
    void digitOptionClicked(int i);

    std::unique_ptr<Ui::ResultCoOp> ui_;
    ResultatClass result_;
    float area_;
    double changeTime_;
    ResultCoOpSettings settings_;
    UserDialogs& dialogs_;
    CombinedTextOf text_;
    int decimals_ = 0;
    bool again_ = false;
};

}  // namespace kd7
