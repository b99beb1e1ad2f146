/*
 * Runs the calculation on a private copy of the project and writes the cells gathered on the way
 * to a workbook. The driver hands table rows to SheetRows, which passes itself on to
 * ExcelHourCells and gets single cells back through SetCell. Only after the run has succeeded are
 * the headings and gathered cells put into the book and saved. A failed run or a FileError comes
 * back as a message with ok left false.
 */
#include "output/spreadsheet/EnergyDistributionExport.h"

#include "output/ResultFigures.h"

#include "base/Texts.h"
#include "platform/Errors.h"
#include "platform/XlsxWorkbook.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/accumulation/ClassRows.h"
#include "simulation/driver/Driver.h"
#include "simulation/yearloop/YearLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace kd7 {

namespace {

// The loop's class powers into the sheet's cells, through the class-row layout.
class SheetRows : public HourCellSink, public ClassRowSink {
public:
    explicit SheetRows(const RunState& run) : run_(run) {}
    // The unnamed first argument is dropped, so it cannot keep the cells of two passes apart.
    void Row(int, int t, const ClassTransmissionTable& trans, const ClassLeakageTable& leak,
             const ClassVentTable& vent) override {
        ExcelHourCells(t, trans, leak, vent, run_, *this);
    }
    void SetCell(int row, int column, float value) override { cells_[{row, column}] = value; }
    const std::map<std::pair<int, int>, float>& cells() const { return cells_; }

private:
    const RunState& run_;
    std::map<std::pair<int, int>, float> cells_;  // a later pass writes over an earlier one
};

// The column heads, from column B every second column: the class's day and
// night values side by side.
constexpr std::pair<int, const char*> kItems[] = {
    {19800, "Transmission south façade [Wh/m²]"},
    {19801, "Transmission west façade [Wh/m²]"},
    {19802, "Transmission east façade [Wh/m²]"},
    {19803, "Transmission north façade [Wh/m²]"},
    {19804, "Transmission all façades [Wh/m²]"},
    {19805, "Transmission south windows [Wh/m²]"},
    {19806, "Transmission west windows [Wh/m²]"},
    {19807, "Transmission east windows [Wh/m²]"},
    {19808, "Transmission north windows [Wh/m²]"},
    {19809, "Transmission all windows [Wh/m²]"},
    {19810, "Transmission south doors [Wh/m²]"},
    {19811, "Transmission west doors [Wh/m²]"},
    {19812, "Transmission east doors [Wh/m²]"},
    {19813, "Transmission north doors [Wh/m²]"},
    {19814, "Transmission all doors [Wh/m²]"},
    {19815, "Transmission ground slab [Wh/m²]"},
    {19816, "Transmission roof construction [Wh/m²]"},
    {19817, "Transmission roof windows [Wh/m²]"},
    {19818, "Transmission roof in all [Wh/m²]"},
    {19819, "Transmission in all [Wh/m²]"},
    {19820, "Leakage [Wh/m²]"},
    {19821, "Ventilation [Wh/m²]"},
    {19822, "Drain losses [Wh/m²]"},
};

}  // namespace

DistributionExportOutcome ExportEnergyDistribution(ProjectSession& session, const std::filesystem::path& file) {
    DistributionExportOutcome out;
    // Declared before rows, which keeps a reference to copy->run: the copy must outlive it.
    auto copy = std::make_unique<KD7module>(session.project());
    SheetRows rows(copy->run);
    DriverArguments args;
    args.schedules = &session.services().settings.GS();
    args.options = session.options();
    // Set after the options are assigned, since that assignment would overwrite it.
    args.options.Ps_ChangedInput = "Energifördelning";
    args.hourCells = &rows;
    ScriptedRunContext ctx;
    ctx.SetQuiet(true);
    const auto& driver = session.services().driver;
    const RunOutcome run = driver ? driver(*copy, ctx, args) : D____M_A_I_N(*copy, ctx, args);
    // Nothing has been written at this point, so a failed run leaves the target file as it was.
    if (!run.ok) {
        out.message = run.message.empty() ? run.step : run.message;
        return out;
    }

    // Gives an empty string without a text service, so row 1 then loses its labels while the heads
    // below fall back to built-in words.
    const auto text = [&session](int n) { return session.services().text ? session.services().text(n) : std::string(); };
    XlsxWorkbook book;
    const std::string& projectFile = session.files().Ps_AktuelProjectFile;
    book.Text(1, 1, text(2913) + (projectFile.empty() ? text(2893) : projectFile));
    // The change time as a consultant reads it, not its stored digits.
    book.Text(1, 2, text(2914) + ChangeTimeText(session.project().record.Pv_ChangeTime));
    book.Text(2, 1, "FTemp [°C]");
    // The bound must equal the number of entries in kItems. Item 0 lands in column 2 and item 22
    // in column 46, which leaves 48 and 49 for the durations.
    for (int i = 0; i < 23; ++i)
        book.Text(2, 2 + 2 * i, TextOrDefault(session.services().text, kItems[i].first, kItems[i].second));
    const std::string duration = TextOrDefault(session.services().text, 19823, "Duration [h]");
    book.Text(2, 48, duration);
    book.Text(2, 49, duration);
    const std::string day = TextOrDefault(session.services().text, 481, "Day"),
                      night = TextOrDefault(session.services().text, 480, "Night");
    // 24 pairs: the 23 items and the duration, whose pair i = 24 fills columns 48 and 49.
    for (int i = 1; i <= 24; ++i) {
        book.Text(3, 2 * i, day);
        book.Text(3, 2 * i + 1, night);
    }
    int last = 3;
    for (const auto& [at, value] : rows.cells()) {
        // A number cell cannot hold NaN or infinity, so such a value is written as 0.
        book.Number(at.first, at.second, std::isfinite(value) ? value : 0.0);
        last = std::max(last, at.first);
    }
    // Taken from the highest row used, not from a count of rows: cells down to row 12 give 9.
    // Without cells it is 0, and the book is still saved with its headings.
    out.rows = last - 3;
    try {
        book.Save(file);
    } catch (const FileError& e) {
        out.message = e.what();
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace kd7
