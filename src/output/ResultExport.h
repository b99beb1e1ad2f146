#pragma once
// The result window's exports: the stored result sets as a spreadsheet
// workbook (.xlsx, written directly, no spreadsheet program needed) and the
// results text as a .txt file chosen in a save dialog that asks before it
// replaces a file. Both files are written atomically.
#include "base/Texts.h"
#include "results/StoredResultSets.h"
#include "results/ResultViewSettings.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {

class TextTable;
class UserDialogs;

// One cell of the workbook, numbered from 1 as the layout names them.
struct SheetCell {
    int row = 1, column = 1;
    std::variant<std::string, double> value;
    bool bold = false;
    bool twoDecimals = false;  // number format "0.00"
};

struct WorkbookHeader {
    std::string projectFile;       // `Ps_AktuelProjectFile`, "" for a new project
    double changeTime = 999999999999.0;  // `Pv_ChangeTime`
    std::array<std::string, 16> rowNames;  // captions of `Desc_E`(0..15)
};

// The cells of the export: the power block (columns B..T), the energy block
// (U..AM) and, with `ShowBuildingNetNeed`, the net-need block.
std::vector<SheetCell> ResultWorkbookCells(const StoredResultSets& bars, const ResultViewSettings& v,
                                           const TextTable& texts, const WorkbookHeader& header);

// Writes the cells as a one-sheet workbook with column A 15 wide, the sheet
// named `sheet` (the spreadsheet's default when empty). Throws FileError when
// the file cannot be written (an old file then stays).
void WriteWorkbook(const std::filesystem::path& file, const std::vector<SheetCell>& cells,
                   const std::string& sheet = {});

// "FILE already exists. Do you want to replace it?" in the language of `texts`.
std::string ReplaceQuestion(const Texts& texts, const std::filesystem::path& file);

// `CopyResToFile`: asks for a .txt file (starting in `folder`), asks before
// replacing one, writes `text`, every line ended by LF. The written file, or nothing
// when the user cancelled or the write failed (the user has been told why).
// `texts` gives the dialog's texts in the language (none: English).
// `chosen` hears of the chosen file before it is written, so the folder the
// user went to is kept even when the write fails.
std::optional<std::filesystem::path> SaveResultsText(
    UserDialogs& ui, const std::string& text, const std::filesystem::path& folder, const Texts& texts = {},
    const std::function<void(const std::filesystem::path&)>& chosen = {});

}  // namespace kd7
