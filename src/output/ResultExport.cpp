/*
 * Turns stored result sets into spreadsheet cells and writes them out, and separately saves a
 * results text through a dialog. The workbook route has two steps: the layout is first built as a
 * plain list of cells with no file access, then that list is handed to the workbook writer, which
 * alone touches the disk. The text route runs from choice of file through the replace question and
 * line-end clean-up to the write, and reports a failed write to the user instead of throwing.
 */
#include "output/ResultExport.h"

#include "base/Texts.h"
#include "base/FormatPattern.h"
#include "output/ResultFigures.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxWorkbook.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <system_error>

namespace kd7 {

std::vector<SheetCell> ResultWorkbookCells(const StoredResultSets& bars, const ResultViewSettings& v,
                                           const TextTable& t, const WorkbookHeader& h) {
    std::vector<SheetCell> cells;
    // The bar count is held to 0..25; at 0 the loops over bars do nothing and only the captions in
    // the top rows remain.
    const int n = std::clamp<int>(v.StaplesPropNrOfCol, 0, 25);
    const ResultUnits units = v.Units();
    const std::string pUnit = v.PowerText(), eUnit = v.EnergyText();
    auto text = [&](int r, int c, std::string s, bool bold = false) { cells.push_back({r, c, std::move(s), bold, false}); };
    auto number = [&](int r, int c, double x) { cells.push_back({r, c, x, false, true}); };
    // Each bar takes a band of four rows: bar 1 has top 0 and figures in rows 2 to 4, bar 2 has
    // top 4 and figures in rows 6 to 8. Labels and numbers both count from here, so they must
    // change together.
    auto top = [](int i) { return 4 * (i - 1); };
    auto barLabels = [&](int i, int nameColumn, int labelColumn, bool bold) {
        // With a single bar there is nothing to tell apart, so its name is left out.
        if (n > 1) text(top(i) + 3, nameColumn, bars.Staplename(i));
        text(top(i) + 4, nameColumn, "");
        text(top(i) + 5, nameColumn, "");
        text(top(i) + 2, labelColumn, t.Strings(481), bold);
        text(top(i) + 3, labelColumn, t.Strings(480), bold);
        text(top(i) + 4, labelColumn, t.Strings(2876), bold);
    };

    // The file's name, as the run's sheet names it (no folder of the user's
    // machine in a file handed on); the change time as a reader writes it.
    text(1, 1, t.Strings(2913) +
                   (h.projectFile.empty() ? t.Strings(2893) : std::filesystem::path(h.projectFile).filename().string()));
    text(2, 1, t.Strings(2914) + ChangeTimeText(h.changeTime));
    // Power block.
    text(1, 2, t.Strings(2875) + " [" + pUnit + "]", true);
    text(2, 2, "");
    for (int i = 1; i <= n; ++i) barLabels(i, 2, 3, true);
    for (int k = 0; k <= 15; ++k) {
        text(1, k + 4, h.rowNames[k]);
        // The third index of the store picks the figure: 1 to 3 are powers, 4 to 6 the matching
        // energies, hence the j + 3 in the energy blocks.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 3; ++j) number(top(i) + 1 + j, k + 4, PowerInUnit(units, bars.StoredDataMem(k, i, j)));
    }
    // Energy block.
    text(1, 21, t.Strings(2871) + " [" + eUnit + "]", true);
    text(2, 21, "");
    for (int i = 1; i <= n; ++i) barLabels(i, 21, 22, true);
    for (int k = 0; k <= 15; ++k) {
        text(1, k + 23, h.rowNames[k]);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= 3; ++j)
                number(top(i) + 1 + j, k + 23, EnergyInUnit(units, bars.StoredDataMem(k, i, j + 3)));
    }
    // The net-need block reads sets 16 and 17, which the two loops above stop short of. Powers go
    // to columns 41 and 42, energies to 46 and 47.
    if (v.ShowBuildingNetNeed != 0) {
        text(1, 39, t.Strings(2917) + " [" + pUnit + "]", true);
        text(1, 40, "");
        text(1, 43, "");
        text(1, 44, t.Strings(2918) + " [" + eUnit + "]", true);
        for (int i = 1; i <= n; ++i) {
            barLabels(i, 39, 40, false);
            barLabels(i, 44, 45, false);
            for (int j = 1; j <= 3; ++j) {
                number(top(i) + 1 + j, 41, PowerInUnit(units, bars.StoredDataMem(16, i, j)));
                number(top(i) + 1 + j, 42, PowerInUnit(units, bars.StoredDataMem(17, i, j)));
                number(top(i) + 1 + j, 46, EnergyInUnit(units, bars.StoredDataMem(16, i, j + 3)));
                number(top(i) + 1 + j, 47, EnergyInUnit(units, bars.StoredDataMem(17, i, j + 3)));
            }
        }
    }
    return cells;
}

void WriteWorkbook(const std::filesystem::path& file, const std::vector<SheetCell>& cells, const std::string& sheet) {
    XlsxWorkbook wb;
    if (!sheet.empty()) wb.SheetName(sheet);
    for (const SheetCell& c : cells) {
        // Bold wins over the number format, so a cell with both flags set would lose its two
        // decimals.
        const auto style = c.bold          ? XlsxWorkbook::Style::Bold
                           : c.twoDecimals ? XlsxWorkbook::Style::TwoDecimals
                                           : XlsxWorkbook::Style::Plain;
        if (const auto* s = std::get_if<std::string>(&c.value)) wb.Text(c.row, c.column, *s, style);
        else wb.Number(c.row, c.column, std::get<double>(c.value), style);
    }
    wb.ColumnWidth(1, 15);
    wb.Save(file);
}

std::string ReplaceQuestion(const Texts& texts, const std::filesystem::path& file) {
    std::string t = TextOrDefault(texts, 18732, "%1 already exists. Do you want to replace it?");
    // Only the first %1 is filled, and a translation without one still names the file, because the
    // name is then put in front.
    const std::size_t at = t.find("%1");
    const std::string name = file.filename().string();
    return at == std::string::npos ? name + " " + t : t.replace(at, 2, name);
}

std::optional<std::filesystem::path> SaveResultsText(
    UserDialogs& ui, const std::string& text, const std::filesystem::path& folder, const Texts& texts,
    const std::function<void(const std::filesystem::path&)>& onChosen) {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = TextOrDefault(texts, 18733, "Save the results as text");
    choice.filter = TextOrDefault(texts, 18734, "Text files (*.txt)|*.txt");
    choice.folder = folder;
    choice.suggestedName = TextOrDefault(texts, 16835, "Results") + ".txt";
    auto chosen = ui.chooseFile(choice);
    if (!chosen || chosen->empty()) return std::nullopt;
    std::filesystem::path file = *chosen;
    // The ending is appended, not swapped: "run.v2" becomes "run.v2.txt". This comes before the
    // existence check so that the question concerns the file really written.
    if (file.extension() != ".txt" && file.extension() != ".TXT") file += ".txt";
    // Called before the replace question too, so a user who declines to replace has still had the
    // choice passed on.
    if (onChosen) onChosen(file);
    // With the error code, a failed query does not throw and counts as no existing file.
    std::error_code ec;
    if (std::filesystem::exists(file, ec) &&
        !ui.yes(ReplaceQuestion(texts, file), TextOrDefault(texts, 18735, "Save the results"),
                false))
        return std::nullopt;
    // Lines end as kd7calc ends them (LF), whatever the text brought: a
    // lone CR ends no line in a Linux or Windows reader.
    std::string lines;
    // No character yields more than one, so the text's size plus a final LF is enough.
    lines.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') lines += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n') lines += '\n';
    }
    // An empty text also gets here, and is written as one LF.
    if (lines.empty() || lines.back() != '\n') lines += '\n';
    try {
        WriteFileAtomic(file, lines);
    } catch (const std::exception& e) {
        ui.message(TextOrDefault(texts, 18737, "The results could not be written: ") + e.what(),
                   TextOrDefault(texts, 18735, "Save the results"), MessageIcon::Warning);
        return std::nullopt;
    }
    return file;
}

}  // namespace kd7
