#pragma once
// Workbooks of the spreadsheet result export: one run block in a workbook of
// its own, and the project workbook that collects the runs of a project side
// by side (`StartExcelDoc`, `AddExcelDoc`). Every run keeps the project copy
// that produced it, "<project>_<run>.kd7" beside the project file; the open
// project keeps its own file name. Workbooks are written atomically.
//
// The project workbook is this program's own file: adding a run reads it back
// and writes it anew with the new block, so what was added to it elsewhere is
// kept as cell values only (texts and numbers, no formats or formulas, first
// sheet only).
#include "output/spreadsheet/ExcelResults.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;
struct KD7module;

// The sources of a run block in a calculated project.
// `english`: the program's language is not Swedish (the row texts in English).
ExportSources ExportSourcesOf(const KD7module& p, const std::string& projectFile, const TextTable* texts,
                              bool english = false);

// Writes the project (the run's input) into a file; false when it failed
// (the writer has told why).
using ProjectCopyWriter = std::function<bool(const std::filesystem::path&)>;

// The project copy of run n: "proj.kd7" gives "proj_1.kd7" in the same folder.
std::filesystem::path RunCopyName(const std::string& kd7Fil, int run);

// The copy and the workbook of a run are two renames. From before the copy
// is written until the workbook holds its run, a note beside the workbook
// names the copy; the next write to the workbook (SettleUnfinishedRun) removes
// a copy written after the note whose run the workbook does not hold, so a
// run killed between the two renames leaves no copy of a run not in it.
std::filesystem::path RunPendingNote(const std::filesystem::path& workbook);
void SettleUnfinishedRun(const std::filesystem::path& workbook);

// The first sheet's cells of a workbook; throws FileError when it cannot be read.
std::vector<ExportCell> ReadWorkbookCells(const std::filesystem::path& file);
// A sheet of a workbook: the run block's, or one of its own after it (the result window's stored bar sets).
struct ExportSheet {
    std::string name;
    std::vector<ExportCell> cells;
};
// The sheets in their order, each laid out as the run block's sheet (the
// writer's default name for one named empty). Throws FileError when the
// workbook cannot be written; an old file stays.
void WriteExportWorkbook(const std::filesystem::path& file, const std::vector<ExportSheet>& sheets);

// One run block from A1 in a new workbook, then the sheets of `more`. Asks
// before it replaces a file (`askReplace`); false when nothing was written
// (the user has been told why).
bool ExportRunToWorkbook(ExcelResults_Class& x, const ExportSources& src, const std::filesystem::path& file,
                         UserDialogs& ui, bool askReplace = true, const std::vector<ExportSheet>& more = {});

// A new project workbook with run 1; asks before it replaces an existing one
// and, unless `ask` is off (the caller has said to start it), before it
// creates one.
bool StartExcelDoc(ExcelResults_Class& x, const ExportSources& src, UserDialogs& ui,
                   const ProjectCopyWriter& writeCopy, bool ask = true);
// The current calculation as the next run of the project workbook.
bool AddExcelDoc(ExcelResults_Class& x, const ExportSources& src, UserDialogs& ui,
                 const ProjectCopyWriter& writeCopy);

// The label of the confirmation window: the project's file name, "_" and the
// number of the next run.
std::string NextRunLabel(const ExcelResults_Class& x);

}  // namespace kd7
