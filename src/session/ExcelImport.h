#pragma once
// The import of a "50 + projekt" calculation sheet (`ImportExcelData`): the
// main building inputs from the sheet "BYGGNAD" of a workbook, in the column
// of the chosen variant (F original, G tuning values, H BBR 22, I BBR 19),
// and the standard-year site named in row 99.
//
// The import is one step: every cell is read and checked into a copy of the
// building input first, and only a complete import replaces the project's
// values and recalculates. A failure names the cell and changes nothing.
#include "model/envelope/BuildingInput.h"
#include "model/envelope/records/BuildingSheild_Class.h"

#include <array>
#include <filesystem>
#include <string>

namespace kd7 {

class ProjectSession;
class SVEBY16_DataClass;
class XlsxReader;

inline constexpr const char* kImportSheet = "BYGGNAD";
inline constexpr const char* kImportChangedInput = "IMPORT FROM EXCEL";
// The columns of the four variants, option 0..3.
inline constexpr std::array<char, 4> kImportColumns{'F', 'G', 'H', 'I'};
// The thermal-bridge values a cell numbers 1..3.
inline constexpr std::array<float, 3> kImportBridges{0.05f, 0.02f, 0.0075f};

// What the sheet gives: the building input and the slab of the ground model
// as they become, and the site text of row 99.
struct ExcelImportValues {
    BuildingInput building;
    GroundSlab_Class slab;
    std::string siteText;
    int svebyNr = 0;  // the site found for the text
};

struct ExcelImportCheck {
    bool ok = false;
    std::string message;  // the failure, naming the cell ("F7: …")
    ExcelImportValues values;
};

// The first standard-year site (1..NrOfSite) whose name, in lower case,
// contains `text` in lower case; 0 for none or an empty text.
int FindStandardSite(const SVEBY16_DataClass& sites, const std::string& text);

enum class ExcelImportOutcome { Imported, Refused };

// The import of the workbook file into the session's project: read, check,
// put the project on the site, replace the values, calculate twice under
// "IMPORT FROM EXCEL". A failure (no workbook, no sheet, a bad cell, a
// climate that does not load) is said through the session's dialogs with
// "ERROR! " before it, and the project stays as it was.
ExcelImportOutcome ImportExcelFile(ProjectSession& session, const std::filesystem::path& workbook, int option);

}  // namespace kd7
