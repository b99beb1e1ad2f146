#pragma once
// The spreadsheet result export (`ExcelResults_Class`): the user's choice of
// results (six groups of rows, their order, the table options), its template
// file, and the export of one run block of the current calculation as cells.
// The cells go into a workbook (ProjectWorkbook.h) or, formatted, into the
// export dialog's preview grid: the same code fills both.
#include "base/Texts.h"
#include "model/regulation/RegulationResult.h"
#include "output/RunFigures.h"
#include "platform/XlsxWorkbook.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kd7 {

struct BBR24;
class Primärenergi;
class ResultatClass;
class TextTable;
class UserDialogs;

// What one run block reads from the calculated project.
struct ExportSources {
    const ResultatClass* year = nullptr;  // `YearResultSet`
    const Primärenergi* supply = nullptr; // the run's energy-supply set
    const BBR24* bbr24 = nullptr;         // the edition-24 summary of the run
    float um = -1;                        // `CalcUmWithBridges` of the run's check
    std::optional<RegulationResult> regulation;  // the run's regulation result; empty before a run
    float totalArea = 0;                  // `Bv_Totalyta`, m²
    std::string projectFile;              // `Ps_AktuelProjectFile`
    double changeTime = 999999999999.0;   // `Pv_ChangeTime`
    const TextTable* texts = nullptr;     // language texts 480, 481, 2871 … 2914
    bool english = false;                 // the program's language is not Swedish: English row texts
    // The figures the text prints of the quantities the workbook prints too
    // (the balance items, the month table's years): at the same decimals a
    // row shows the text's figure.
    RunFigures shown;
};

// `DateTime`: a spreadsheet date-time number shown "yyyy-mm-dd hh:mm".
enum class CellFormat { General, Integer, OneDecimal, TwoDecimals, ThreeDecimals, FourDecimals, DateTime };

// One cell of a run block, numbered from 1 as the sheet is (Landscape
// already exchanged). Texts are always text cells, never formulas.
struct ExportCell {
    int row = 1, column = 1;
    std::variant<std::string, double> value;
    CellFormat format = CellFormat::General;
    bool operator==(const ExportCell&) const = default;
};

// The cell as the preview shows it: numbers in their number format.
std::string CellText(const ExportCell& c);
XlsxWorkbook::Style StyleOf(CellFormat f);

class ExcelResults_Class {
public:
    static constexpr int kGroups = 6;
    static constexpr int kRowFirst = -2, kRowLast = 25;
    // Rows per group. The bought-energy group has 20 (the 19 of the original
    // dialog left "Köpt.Värme-El totalt" without an item and the last row
    // unreachable); the building group offers only "Um", the one row its
    // writer defines.
    static constexpr std::array<std::int16_t, kGroups> kRowCounts = {20, 20, 20, 14, 18, 1};
    // The specific-energy group ends with the run's regulation result in
    // these rows: edition, judged number, the three limits, the verdict.
    static constexpr int kRegulationRows = 10;  // six lines and the number's four account lines

    ExcelResults_Class() { reset(); }

    // ---- settings (the template) ----
    std::int16_t BreakFlag = 0;
    std::string Orientation;  // "Portrait" or "Landscape"
    std::int16_t PreviewMode = 0;
    std::int16_t FastRun = 0, MakeExcelSheet = 0;
    std::string TemplateName;
    std::int16_t AddProjectId = 1, AddSort = 1, AddHeader = 1, AddDescription = 1, KeepExcelOpen = 1,
                 DayAndNightValue = 1;
    std::int16_t Energyneed = 1, Powerneed = 2, BoughtEnergy = 3, HeatBalance = 4, SpecificEnergy = 5;
    std::int16_t TotalOrPerM2 = 1;
    std::int16_t BuildingParam = 6;
    std::int16_t LossesInPercent = 0;
    std::int16_t AddMultiInfo = 1;
    std::string KD7Fil, Exceldok, KörningsID, Kommentar;
    std::int16_t Act_NrOfRun = 0, NextFreeColumn = 0;

    // Element i (−2 auto flag, −1 row count, 0.. order numbers) of group g's row table.
    std::int16_t Sub(int g, int i) const;
    void Sub(int g, int i, std::int16_t v);
    std::int16_t& GroupOrder(int g);
    std::int16_t GroupOrder(int g) const;

    // Level k: 0 the groups, 1..6 the rows of group k − 1. A bad level or
    // index is told (OK/Cancel; Cancel sets BreakFlag) and reads −9999.
    std::int16_t Group(int k, int i, UserDialogs* ui = nullptr);
    void Group(int k, int i, std::int16_t v, UserDialogs* ui = nullptr);
    std::int16_t Order(int k, int i, UserDialogs* ui = nullptr);

    // ---- the template ----
    void reset();
    void CopyOf(const ExcelResults_Class& other);
    std::string Different(const ExcelResults_Class& other) const;
    std::string TemplateText() const;  // the file's lines, UTF-8, CR LF
    void LoadTemplateText(std::string_view utf8);
    // Written atomically (Windows-1252, as the template files are); throws FileError.
    void Save(const std::filesystem::path& file) const;
    // Throws FileError when the file cannot be read; tags it lacks change nothing.
    void load(const std::filesystem::path& file);

    // ---- the run block ----
    int CountRows() const;
    int CountCols(int firstColumn) const;
    // The cells of one run block from (r0, c0), in the block's own (Portrait)
    // numbering, exchanged for Landscape. A workbook export (PreviewMode 0)
    // moves NextFreeColumn past the block.
    std::vector<ExportCell> Export(const ExportSources& src, int r0, int c0, UserDialogs* ui = nullptr);
    // One cell through the orientation (rows and columns exchanged in Landscape).
    ExportCell Cell(int row, int column, std::variant<std::string, double> v,
                    CellFormat f = CellFormat::General) const;

    // ---- the project workbook's files ----
    bool CheckRunPossibility() const { return !KD7Fil.empty() && !KörningsID.empty(); }
    void SetProjektFiles(std::string_view which, const std::string& path);

private:
    std::array<std::array<std::int16_t, kRowLast - kRowFirst + 1>, kGroups> rows_{};
};

// The template's name before the user names it. The template file keeps it
// as this built-in name, whatever language it was shown in; the dialog shows
// it in its language. A name the user gave is kept and shown as given.
inline constexpr const char* kBuiltInTemplateName = "Ny mall för export av data";
std::string TemplateShownName(const std::string& stored, const Texts& texts);
// What the template keeps of a name shown in the dialog: the built-in name
// when it reads as the language's name of an unnamed template.
std::string TemplateStoredName(const std::string& shown, const Texts& texts);

// The row texts of a group, in index order (the writer's descriptions), in
// Swedish or in English.
const std::vector<std::string>& ExportRowTexts(int group, bool english = false);
// The dialog's item captions of a group, in index order (the built-in Swedish).
const std::vector<std::string>& ExportItemCaptions(int group);
// The same captions in the language of `texts`.
std::vector<std::string> ExportItemCaptions(int group, const Texts& texts);

}  // namespace kd7
