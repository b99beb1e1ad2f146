#include "output/spreadsheet/ProjectWorkbook.h"

#include "output/CalculationSummary.h"
#include "output/RunFigures.h"

#include "base/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "platform/XlsxReader.h"
#include "platform/XlsxWorkbook.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <map>
#include <system_error>

namespace kd7 {

std::filesystem::path RunCopyName(const std::string& kd7Fil, int run) {
    const std::filesystem::path p(kd7Fil);
    std::filesystem::path ext = p.extension();
    if (ext.empty()) ext = ".kd7";
    return p.parent_path() / (p.stem().string() + "_" + std::to_string(run) + ext.string());
}

std::filesystem::path RunPendingNote(const std::filesystem::path& workbook) {
    return workbook.parent_path() / ("." + workbook.filename().string() + ".kd7-run");
}

void SettleUnfinishedRun(const std::filesystem::path& workbook) {
    namespace fs = std::filesystem;
    const fs::path note = RunPendingNote(workbook);
    std::error_code ec;
    if (!fs::is_regular_file(note, ec)) return;
    std::string named;
    try {
        named = ReadFileText(note);
    } catch (const std::exception&) {
        return;
    }
    const fs::path copy(named);
    // The note is a file on disk like any other: only a run copy's name
    // ("<project>_<run>.kd7") is ever removed by it, never another file.
    const std::string stem = copy.stem().string();
    const std::size_t cut = stem.rfind('_');
    const bool runCopyName = copy.extension() == ".kd7" && cut != std::string::npos && cut + 1 < stem.size() &&
                             stem.find_first_not_of("0123456789", cut + 1) == std::string::npos;
    if (!runCopyName) {
        fs::remove(note, ec);
        return;
    }
    const auto noted = fs::last_write_time(note, ec);
    // A copy older than the note is not the unfinished run's (an earlier run
    // of another workbook): it stays.
    bool ours = !named.empty() && fs::is_regular_file(copy, ec) && !ec && fs::last_write_time(copy, ec) >= noted && !ec;
    if (ours && fs::exists(workbook, ec)) {
        try {
            // Row 1 (column 1 turned) names each run's copy.
            for (const ExportCell& c : ReadWorkbookCells(workbook))
                if ((c.row == 1 || c.column == 1) && std::holds_alternative<std::string>(c.value) &&
                    std::get<std::string>(c.value) == copy.filename().string())
                    ours = false;
        } catch (const std::exception&) {
            // A workbook that cannot be read may hold it: nothing is removed.
            return;
        }
    }
    if (ours) fs::remove(copy, ec);
    fs::remove(note, ec);
}

std::vector<ExportCell> ReadWorkbookCells(const std::filesystem::path& file) {
    const XlsxReader r = XlsxReader::Open(file);
    std::vector<ExportCell> out;
    if (r.SheetNames().empty()) return out;
    for (const auto& [rc, v] : r.Cells(r.SheetNames().front())) {
        if (const auto* s = std::get_if<std::string>(&v)) out.push_back({rc.first, rc.second, *s, CellFormat::General});
        else if (const auto* d = std::get_if<double>(&v)) out.push_back({rc.first, rc.second, *d, CellFormat::General});
    }
    return out;
}

void WriteExportWorkbook(const std::filesystem::path& file, const std::vector<ExportSheet>& sheets) {
    XlsxWorkbook wb;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const ExportSheet& sheet = sheets[i];
        if (i > 0) wb.AddSheet(sheet.name);
        else if (!sheet.name.empty()) wb.SheetName(sheet.name);
        // A later cell of the same place wins, as a second write into a sheet does.
        std::map<std::pair<int, int>, const ExportCell*> placed;
        for (const ExportCell& c : sheet.cells) placed[{c.row, c.column}] = &c;
        for (const auto& [rc, c] : placed) {
            if (const auto* s = std::get_if<std::string>(&c->value)) wb.Text(c->row, c->column, *s, StyleOf(c->format));
            else wb.Number(c->row, c->column, std::get<double>(c->value), StyleOf(c->format));
        }
        wb.ColumnWidth(1, 30);
    }
    if (!file.parent_path().empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    wb.Save(file);
}

namespace {

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

// The sheet's name in the program's language, for the result workbook
// and the project workbook: "Results" ("Resultat").
std::string SheetNameOf(const ExportSources& src, int n, const char* builtIn) {
    const std::string t = src.texts ? src.texts->Strings(n) : std::string();
    return t.empty() || t.front() == '<' ? builtIn : t;
}

// The program's language for the workbook's messages; none: the built-in words.
Texts TextsOf(const ExportSources& src) {
    if (!src.texts) return {};
    const TextTable* t = src.texts;
    return [t](int n) { return t->Strings(n); };
}

bool Write(UserDialogs& ui, const std::filesystem::path& file, const std::vector<ExportSheet>& sheets,
           const Texts& text) {
    try {
        WriteExportWorkbook(file, sheets);
        return true;
    } catch (const std::exception& e) {
        ui.message(TextWith(text, 11260, "The workbook could not be written: %1", {ReasonIn(e, text)}) + "\n" +
                       file.string(),
                   TextOrDefault(text, 19366, "Arbetsboken skrevs inte"), MessageIcon::Warning);
        return false;
    }
}

bool CanRun(const ExcelResults_Class& x, UserDialogs& ui, const Texts& text) {
    if (x.CheckRunPossibility()) return true;
    ui.message(x.KD7Fil.empty() ? TextOrDefault(text, 11268, "KD7 fil saknas")
                                : TextOrDefault(text, 11269, "KörningsID saknas"),
               TextOrDefault(text, 11270, "Ofullständigt!"), MessageIcon::Warning);
    return false;
}

// The run header (project copy, run name, comment) in lines 1 to 3 of the
// run's first column, through the orientation like the block below it.
void RunHeader(const ExcelResults_Class& x, std::vector<ExportCell>& cells, int column, const std::string& copy,
               bool first, bool english) {
    if (first) {
        cells.push_back(x.Cell(1, 1, std::string(english ? "KD7 files" : "KD7 filer")));
        cells.push_back(x.Cell(2, 1, std::string(english ? "Run IDs" : "KörningsID'er")));
        cells.push_back(x.Cell(3, 1, std::string(english ? "Comments" : "Kommentarer")));
    }
    cells.push_back(x.Cell(1, column, copy));
    cells.push_back(x.Cell(2, column, x.KörningsID));
    cells.push_back(x.Cell(3, column, x.Kommentar));
}

// Run `run` into `cells` at `column`: the project copy first, so that a run
// in the workbook always has its project file; nothing of the settings
// changes when a step fails.
bool WriteRun(ExcelResults_Class& x, const ExportSources& src, UserDialogs& ui, const ProjectCopyWriter& writeCopy,
              std::vector<ExportCell> cells, int run, int column) {
    const std::filesystem::path copy = RunCopyName(x.KD7Fil, run);
    SettleUnfinishedRun(x.Exceldok);
    const std::filesystem::path note = RunPendingNote(x.Exceldok);
    if (writeCopy) {
        try {
            WriteFileAtomic(note, std::filesystem::absolute(copy).string());
        } catch (const std::exception&) {
            // A folder that takes no note takes no workbook either: its write tells why.
        }
        if (!writeCopy(copy)) {
            SettleUnfinishedRun(x.Exceldok);
            return false;
        }
    }
    ExportSources s = src;
    s.projectFile = copy.string();
    const ExcelResults_Class before = x;
    const std::int16_t preview = x.PreviewMode;
    x.PreviewMode = 0;
    // In both orientations a block runs on in the direction the header
    // column counts: the next run starts where this block's last column
    // (a row in Landscape, the block being transposed) ends.
    RunHeader(x, cells, run == 1 ? 2 : column, copy.filename().string(), run == 1, src.english);
    std::vector<ExportCell> block = x.Export(s, 4, column, &ui);
    x.PreviewMode = preview;
    // The workbook read back holds no number formats: the earlier runs' figures
    // take those of this run's block, line by line (the blocks share their lines).
    const bool landscape = x.Orientation == "Landscape";
    std::map<int, CellFormat> formats;
    for (const ExportCell& c : block)
        if (std::holds_alternative<double>(c.value)) formats[landscape ? c.column : c.row] = c.format;
    for (ExportCell& c : cells)
        if (std::holds_alternative<double>(c.value) && c.format == CellFormat::General)
            if (const auto f = formats.find(landscape ? c.column : c.row); f != formats.end()) c.format = f->second;
    cells.insert(cells.end(), block.begin(), block.end());
    if (!Write(ui, x.Exceldok, {{SheetNameOf(src, 3232, "Results"), cells}}, TextsOf(src))) {
        x.CopyOf(before);
        // The workbook as it was: its copy goes with the note.
        SettleUnfinishedRun(x.Exceldok);
        return false;
    }
    std::error_code ec;
    std::filesystem::remove(note, ec);
    x.Act_NrOfRun = static_cast<std::int16_t>(run);
    return true;
}

}  // namespace

bool ExportRunToWorkbook(ExcelResults_Class& x, const ExportSources& src, const std::filesystem::path& file,
                         UserDialogs& ui, bool askReplace, const std::vector<ExportSheet>& more) {
    const Texts text = TextsOf(src);
    if (askReplace && Exists(file) &&
        !ui.yes(TextWith(text, 11267, "%1 already exists. Do you want to replace it?", {file.filename().string()}),
                TextOrDefault(text, 11261, "Ny fil"), false))
        return false;
    const std::int16_t preview = x.PreviewMode, next = x.NextFreeColumn;
    x.PreviewMode = 0;
    const std::vector<ExportCell> cells = x.Export(src, 1, 1, &ui);
    x.PreviewMode = preview;
    x.NextFreeColumn = next;  // a workbook of its own is no project workbook
    std::vector<ExportSheet> sheets{{SheetNameOf(src, 3232, "Results"), cells}};
    sheets.insert(sheets.end(), more.begin(), more.end());
    return Write(ui, file, sheets, text);
}

bool StartExcelDoc(ExcelResults_Class& x, const ExportSources& src, UserDialogs& ui,
                   const ProjectCopyWriter& writeCopy, bool ask) {
    const Texts text = TextsOf(src);
    if (!CanRun(x, ui, text)) return false;
    const std::filesystem::path book(x.Exceldok);
    const std::string title = TextOrDefault(text, 11261, "Ny fil");
    if (!Exists(book)) {
        if (ask && !ui.yes(TextOrDefault(text, 11265, "EXCEL fil hittas ej vill du skapa följande fil?") + "\n" +
                               x.Exceldok,
                           title, true))
            return false;
    } else if (!ui.yes(TextOrDefault(text, 11266, "The workbook") + "\n" + x.Exceldok + "\n" +
                           TextOrDefault(text, 11271,
                                         "already exists. Do you want to replace it and start again with run 1?"),
                       title, false)) {
        return false;
    }
    return WriteRun(x, src, ui, writeCopy, {}, 1, 1);
}

bool AddExcelDoc(ExcelResults_Class& x, const ExportSources& src, UserDialogs& ui,
                 const ProjectCopyWriter& writeCopy) {
    const Texts text = TextsOf(src);
    if (!CanRun(x, ui, text)) return false;
    if (!Exists(x.Exceldok)) {
        ui.message(TextOrDefault(text, 11264, "EXCEL fil hittas ej!") + "\n" + x.Exceldok,
                   TextOrDefault(text, 11262, "Saknad fil"), MessageIcon::Warning);
        return false;
    }
    std::vector<ExportCell> cells;
    try {
        cells = ReadWorkbookCells(x.Exceldok);
    } catch (const std::exception& e) {
        ui.message(TextWith(text, 11263, "The workbook cannot be read: %1", {ReasonIn(e, text)}) + "\n" + x.Exceldok,
                   TextOrDefault(text, 11262, "Saknad fil"), MessageIcon::Warning);
        return false;
    }
    // The workbook says how far it is filled; a template kept from an
    // earlier session never makes the next run overwrite one.
    const bool landscape = x.Orientation == "Landscape";
    int lastColumn = 0, runs = 0;
    for (const ExportCell& c : cells) {
        const int row = landscape ? c.column : c.row, column = landscape ? c.row : c.column;
        lastColumn = std::max(lastColumn, column);
        if (row == 1 && column >= 2) ++runs;
    }
    const int column = std::max<int>({x.NextFreeColumn, lastColumn + 1, 2});
    const int run = std::max<int>(x.Act_NrOfRun, runs) + 1;
    return WriteRun(x, src, ui, writeCopy, std::move(cells), run, column);
}

ExportSources ExportSourcesOf(const KD7module& p, const std::string& projectFile, const TextTable* texts,
                              bool english) {
    ExportSources s;
    s.english = english;
    s.year = &p.results.YearResultSet;
    // The run's copy of the set holds the energies the run handed it; the
    // project's own set never gets any.
    s.supply = &p.run.SupplyRun.EnergySupply;
    s.bbr24 = &p.run.Bbr24Check;
    s.um = p.run.RegulationCheckRun.UM_Ärvärde;
    if (p.results.ResultsCurrent) s.regulation = RegulationResultOf(p.run.RegulationCheckRun);
    s.totalArea = p.building.Bv_Totalyta;
    s.projectFile = projectFile;
    s.changeTime = p.record.Pv_ChangeTime;
    s.texts = texts;
    // The text's figures of the run, for the rows that print the same quantities.
    if (p.results.ResultsCurrent)
        s.shown = RunFiguresOf(
            SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, {}));
    return s;
}

// The file name the next run's project copy will be written under.
std::string NextRunLabel(const ExcelResults_Class& x) {
    return RunCopyName(x.KD7Fil, x.Act_NrOfRun + 1).filename().string();
}

}  // namespace kd7
