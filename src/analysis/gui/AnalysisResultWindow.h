#pragma once
// The result window of a measures analysis, "Resultat av totalanalys"
// (`TotalAnalysResultat`): the three result sheets on tabs, table 1 (the
// reference, the steps and the package) and table 2 (the measures not taken
// and why), and "Skriv ut", which prints the page of the active tab's sheet
// and both tables. Its content is computed once, when it opens; it files
// the recomputed step count in the analysis and changes nothing else.
#include "analysis/AnalysisResultTables.h"
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"

#include <QDialog>
#include <QImage>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QTabWidget;
class QTableWidget;
class QLabel;

namespace Ui {
class INDATAM;
}

namespace kd7 {

class DrawingSurface;
class Printing;
class ProgramSettings;
class UserDialogs;

struct AnalysisResultServices {
    ProgramSettings* settings = nullptr;
    UserDialogs* ui = nullptr;
    // Shows a written workbook in the user's spreadsheet program; none: not shown.
    std::function<bool(const std::filesystem::path&)> openDocument;
    // The per-user data folder the outside tool reads from (empty: the user's).
    std::filesystem::path dataFolder;
    // The program's language: built-in measure names and headings of the
    // exports follow it (none: the built-in Swedish).
    Texts texts;
};

// Sheet kinds of the page: 1 energy use, 2 operating cost, 3 savings.
enum class ResultSheet { Energy = 1, Cost = 2, Savings = 3 };

// A sheet drawn on `surface` (its whole area), its texts in the language of
// `texts`; and the same on an image of `size` pixels (the window's tabs, the
// clipboard copies and the printed page use it).
void DrawResultSheet(DrawingSurface& surface, const TotalAnalysClass& a, ResultSheet kind, const Texts& texts);
QImage ResultSheetImage(const TotalAnalysClass& a, ResultSheet kind, QSize size, const Texts& texts = {});

class TotalAnalysResultat : public QDialog {
    Q_OBJECT
public:
    TotalAnalysResultat(TotalAnalysClass& analysis, const AnalysisResultServices& services,
                        QWidget* parent = nullptr);
    ~TotalAnalysResultat() override;

    const AnalysisResultTables& tables() const { return tables_; }
    QTabWidget* tabs() const { return tabs_; }
    QTableWidget* table1() const { return table1_; }
    QTableWidget* table2() const { return table2_; }
    // The sheet of the active tab: tab 0 savings, 1 energy, 2 operating cost.
    ResultSheet activeSheet() const;
    // "Skriv ut": the page into a PDF file the user chooses.
    void print();
    // The landscape page of the printable result laid out on `page`.
    void drawPage(DrawingSurface& page, ResultSheet kind) const;
    // The diagram settings panel `INDATAM` (INDATAM.ui): it lies beyond the
    // window's right edge, so it is never shown; only its colour-box row
    // follows "Använd bruktidsfärg" and its colour box takes a colour.
    QWidget* indata() const { return indata_; }

private:
    TotalAnalysClass analysis_;  // as it was when the window opened
    AnalysisResultTables tables_;
    PrintableResultTables printable_;  // the printed page's, made once like the window's
    AnalysisResultServices services_;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* table1_ = nullptr;
    QTableWidget* table2_ = nullptr;
    QPushButton* print_ = nullptr;
    QWidget* indata_ = nullptr;
    std::unique_ptr<Ui::INDATAM> indataUi_;
};

// The analysis's outputs from its main window: a sheet as a picture on the
// clipboard; the workbook into a file the user chooses, then shown; the
// outside tool's file into the data folder. Each tells a failure in a
// message; the written file, or nothing.
void CopyResultSheet(const TotalAnalysClass& a, ResultSheet kind, const Texts& texts = {});
std::optional<std::filesystem::path> ExportAnalysisWorkbook(const TotalAnalysClass& a,
                                                            const AnalysisResultServices& services);
std::optional<std::filesystem::path> ExportBelokFile(const TotalAnalysClass& a, const AnalysisResultServices& services);

// The report "Totalkoncept": every measure's description rows (64 rows a
// page), then the three sheets with their captions from a new page, placed
// by `ReportDiagramPlaces`. `pageForm` draws the page form of each page.
// Returns the pages drawn. Shares in the descriptions are written with
// `decimalSign`.
int PrintAnalysisReport(Printing& engine, const TotalAnalysClass& a, const MeasureBuilding& building,
                        const std::function<void(Printing&, const std::string& title)>& pageForm,
                        const Texts& texts = {}, char decimalSign = ',');

// The export preview: the energy tables in profitability order and in
// measure-number order (every row; the panel scrolls), "Exportera till
// excel" and "avbryt".
QWidget* CreateExportPreview(QWidget* parent, const TotalAnalysClass& a, const AnalysisResultServices& services);

// Opens the result window over `working` (modeless, one at a time under
// `parent`: an open one is closed first).
void OpenAnalysisResults(QWidget* parent, TotalAnalysClass& working, const AnalysisResultServices& services);

}  // namespace kd7
