#include "output/spreadsheet/EnergyDistributionExport.h"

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

namespace kd7 {

namespace {

// The loop's class powers into the sheet's cells, through the class-row layout.
class SheetRows : public HourCellSink, public ClassRowSink {
public:
    explicit SheetRows(const RunState& run) : run_(run) {}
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

constexpr const char* kItems[] = {
    "Transmision South façade [Wh/m²]", "Transmision West façade [Wh/m²]",   "Transmision East façade [Wh/m²]",
    "Transmision North façade [Wh/m²]", "Transmision All Façade [Wh/m²]",    "Transmision South windows [Wh/m²]",
    "Transmision West windows [Wh/m²]", "Transmision East windows [Wh/m²]",  "Transmision North windows [Wh/m²]",
    "Transmision All windows [Wh/m²]",  "Transmision South doors [Wh/m²]",   "Transmision West doors [Wh/m²]",
    "Transmision East doors [Wh/m²]",   "Transmision North doors [Wh/m²]",   "Transmision All doors [Wh/m²]",
    "Transmision Ground slab [Wh/m²]",  "Transmision Roof construction [Wh/m²]", "Transmision Roof windows [Wh/m²]",
    "Transmision Roof total [Wh/m²]",   "Transmision Total [Wh/m²]",         "Leakage [Wh/m²]",
    "Ventilation [Wh/m²]",              "Avloppsförluster [Wh/m²]"};

}  // namespace

DistributionExportOutcome ExportEnergyDistribution(ProjectSession& session, const std::filesystem::path& file) {
    DistributionExportOutcome out;
    auto copy = std::make_unique<KD7module>(session.project());
    SheetRows rows(copy->run);
    DriverArguments args;
    args.schedules = &session.services().settings.GS();
    args.options = session.options();
    args.options.Ps_ChangedInput = "Energifördelning";
    args.hourCells = &rows;
    ScriptedRunContext ctx;
    ctx.SetQuiet(true);
    const auto& driver = session.services().driver;
    const RunOutcome run = driver ? driver(*copy, ctx, args) : D____M_A_I_N(*copy, ctx, args);
    if (!run.ok) {
        out.message = run.message.empty() ? run.step : run.message;
        return out;
    }

    const auto text = [&session](int n) { return session.services().text ? session.services().text(n) : std::string(); };
    XlsxWorkbook book;
    const std::string& projectFile = session.files().Ps_AktuelProjectFile;
    book.Text(1, 1, text(2913) + (projectFile.empty() ? text(2893) : projectFile));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.0f", session.project().record.Pv_ChangeTime);
    book.Text(1, 2, text(2914) + stamp);
    book.Text(2, 1, "FTemp [°C]");
    for (int i = 0; i < 23; ++i) book.Text(2, 2 + 2 * i, kItems[i]);
    book.Text(2, 48, "Duration [h]");
    book.Text(2, 49, "Duration [h]");
    for (int i = 1; i <= 24; ++i) {
        book.Text(3, 2 * i, "Dag");
        book.Text(3, 2 * i + 1, "Natt");
    }
    int last = 3;
    for (const auto& [at, value] : rows.cells()) {
        book.Number(at.first, at.second, std::isfinite(value) ? value : 0.0);
        last = std::max(last, at.first);
    }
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
