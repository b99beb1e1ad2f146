#pragma once
// The print dialog "printview": which pages of the project to print, with the
// page total they make, the standard print set, the result tables' units and
// the document options. OK hands the choice to the print run of the caller
// (the main window), which shows its progress and closes the dialog.
#include "print/PrintChoice.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QGridLayout;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QComboBox;
class QLabel;
class QPrinter;
class QProgressBar;
class QPushButton;

namespace kd7 {

class QtDrawingSurface;

// Where a print run's pages go: a PDF file the user named, or a printer of
// the system. A printer given a file prints into it as PDF (no queue needed).
struct PrintTarget {
    std::string printer;         // empty: the PDF file
    std::filesystem::path file;  // the PDF file; beside a printer, the file it prints into
};

// The pages of one print job on its surface, one document after another:
// for a PDF file "name.pdf", "name-2.pdf" …, for a printer one job each.
// Both lay out A4 upright from the paper's corner, so the page routines
// draw the same on either.
class PrintJobSurface {
public:
    PrintJobSurface(PrintTarget target, std::string title);
    ~PrintJobSurface();
    PrintJobSurface(const PrintJobSurface&) = delete;
    PrintJobSurface& operator=(const PrintJobSurface&) = delete;
    QtDrawingSurface& page() { return *page_; }
    double unitsPerCm() const { return unitsPerCm_; }
    bool endDocument();
    void discardDocument();
    // Ends this document and starts the next; false when the end failed.
    bool nextDocument();
    // The file or the printer, for a message about a failure.
    std::string where() const;

private:
    void open();
    std::filesystem::path documentFile() const;

    PrintTarget target_;
    std::string title_;
    int document_ = 1;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QtDrawingSurface> page_;
    double unitsPerCm_ = 0;
};

// The system's printers by name (none where no print system runs).
std::vector<std::string> SystemPrinters();

class ProgramSettings;
class UserDialogs;

struct PrintDialogSetup {
    PrintPageSources pages;
    // The kinds and diagram boxes the window offers.
    std::array<bool, kPrintKinds> kindShown{};
    std::array<bool, kDiagramBoxes> diagramShown{};
    // A shown kind the user cannot tick or clear (the weekday system page
    // without a climate-control system).
    std::array<bool, kPrintKinds> kindEnabled = [] {
        std::array<bool, kPrintKinds> a{};
        a.fill(true);
        return a;
    }();
    // The names of the stored result columns 1..n (blank: "Stapel nr: n").
    std::vector<std::string> columnNames;
    std::vector<std::string> energyUnits, powerUnits;
    std::string currentEnergyUnit, currentPowerUnit;
    std::string printerName;
    // The printers offered beside "PDF-fil" (the system's, as the caller finds them).
    std::vector<std::string> printers;
    // "All pages in one document" as last chosen, and where a new choice goes,
    // so that the next printout of the session starts from it.
    bool oneDocument = true;
    std::function<void(bool)> oneDocumentChosen;
    // The pages ticked when the dialog last closed in this session (none:
    // the window's initial ticks), and where the ticks go as it closes,
    // printed or not, so that the next opening starts from them.
    std::optional<PrintChoice> ticks;
    std::function<void(const PrintChoice&)> ticksChosen;
};

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    using Run = std::function<void(const PrintChoice& choice, bool oneDocument)>;
    PrintDialog(ProgramSettings& settings, UserDialogs& ui, PrintDialogSetup setup, Run run,
                QWidget* parent = nullptr);

    PrintChoice Choice() const;
    // The printer chosen; empty for "PDF-fil".
    std::string PrinterName() const;
    void SetChoice(const PrintChoice& c);
    // The page total as the window shows it (recomputed on every page click).
    int Totalpage();
    int Shown() const { return shownTotal_; }
    // Item 0 applies the standard set, item 1 stores the choice as it.
    void Standardutskrift_Click(int item);
    void Ok_Button_Click();
    // The preview of one page kind (100 + kind) or diagram box, from the
    // sample button beside it; `only` ticks that page alone.
    using Preview = std::function<void(const PrintChoice& only, int pageNr)>;
    void SetPreview(Preview preview) { preview_ = std::move(preview); }
    void Look_Click(int pageNr);
    // The progress panel "gholder" over the dialog while its run prints:
    // the pages printed of the total, and the share of the printout running.
    void ShowProgress(int page, int total);
    void StepProgress(double share);
    void EndProgress();
    // The older edition "printview2": the same page choice, always one
    // document (it has no one-document option).
    void AsOlderEdition();
    void done(int result) override;

private:
    // The constructor's parts, in order.
    QToolButton* lookButton(int pageNr, bool shown);
    void kindRow(QGridLayout* grid, int row, int k, const PrintChoice& initial);
    void buildInputTab(QTabWidget* tabs, const PrintChoice& initial);
    void buildResultsTab(QTabWidget* tabs, const PrintChoice& initial);
    void buildDiagramTab(QTabWidget* tabs);
    void buildOptionsTab(QTabWidget* tabs);
    void buildFoot(QVBoxLayout* top);
    void buildProgressPanel();
    void setAll(bool tick);

    ProgramSettings& settings_;
    UserDialogs& ui_;
    PrintDialogSetup setup_;
    Run run_;
    Preview preview_;
    std::array<QCheckBox*, kPrintKinds> kind_{}, auto_{};
    std::array<QCheckBox*, kDiagramBoxes> diagram_{};
    std::array<QComboBox*, 3> selector_{};
    QComboBox* printer_ = nullptr;
    QComboBox *eneVal1_ = nullptr, *eneVal2_ = nullptr, *effVal1_ = nullptr, *effVal2_ = nullptr;
    QCheckBox *allsides_ = nullptr, *mmScale_ = nullptr;
    QLabel* toBeWr_ = nullptr;
    QWidget* gholder_ = nullptr;
    QLabel *nowpage_ = nullptr, *totpage_ = nullptr;
    QProgressBar *steps_ = nullptr, *pages_ = nullptr;
    QPushButton* ok_ = nullptr;
    int shownTotal_ = 0;
};

}  // namespace kd7
