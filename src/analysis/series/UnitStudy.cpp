/*
 * Steps one parameter of one heating unit through a range, runs one calculation per value and lays
 * the delivered energies out as a table that can be written to a workbook. RunUnitStudy turns the
 * request into a study code and a list of values, shapes the table with LayOutUnitStudy and hands
 * the values to the variant workers. A worker changes its own project copy, and GatherUnitRow
 * fills a one-row table from the result. That row goes under a lock into the partial table meant
 * for `grown`, and after the run into the outcome. The code fixes both the columns and how they
 * are filled, so layout and gathering must agree on the column order.
 */
#include "analysis/series/UnitStudy.h"

#include "analysis/series/ParametricStudy.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/UnitParameterTexts.h"
#include "platform/XlsxWorkbook.h"
#include "session/VariantRuns.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <utility>

namespace kd7 {

namespace {

// A study of more values than this is a mistyped step.
constexpr std::size_t kMaxValues = 10000;

std::string ValueText(float v) {
    char buf[32];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // float, so 0.1f becomes "0.1" and not 0.100000001.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Layout and gathering both loop to this count, which keeps a negative count at 0 and the table at
// 120 part columns at most.
int UnitCount(const Primärenergi& set) { return std::clamp<int>(set.NrOfUnits, 0, 40); }

std::string UnitName(const Primärenergi& set, int u) {
    const auto unit = set.Unit(u);
    return unit ? unit->Name : std::string();
}

}  // namespace

// A class 2 unit with diagram 1 gives 20 + 1 = 21. With no diagram chosen (-1) it falls through to
// the total, as does class 0, which RunUnitStudy passes when the unit does not exist.
int UnitStudyCodeOf(int heaterClass, int diagram) {
    if (heaterClass == 1) return UnitStudyNone;
    if (heaterClass == 2 && diagram >= 0 && diagram <= 2) return UnitStudySolar + diagram;
    return UnitStudyTotal;
}

std::vector<std::string> UnitStudyDiagrams(int heaterClass, const Texts& texts) {
    if (heaterClass != 2) return {};
    // The position in this list is the diagram number UnitStudyCodeOf adds to UnitStudySolar, so
    // the order here must follow the order of the codes.
    return {TextOrDefault(texts, 12806, "Producerad energi från solfångare"), StudyQuantityCaption(1, texts),
            StudyQuantityCaption(2, texts)};
}

std::vector<float> UnitStudyValues(double min, double max, double step) {
    std::vector<float> out;
    const float fmin = StudySingle(min), fmax = StudySingle(max), fstep = StudySingle(step);
    // Written as a negated test so that a NaN step is turned away too.
    if (!(fstep > 0)) return out;
    // Each value is the sum before it plus the step, so rounding builds up and a last value meant
    // to equal the maximum is left out if the sum lands just above it. From 0 to 10 by 1 the sums
    // are exact and give 11 values.
    for (float v = fmin; v <= fmax && out.size() < kMaxValues; v += fstep) {
        out.push_back(v);
        // At 16 777 216 a float step of 1 is rounded away. The value is listed once and the loop
        // ends, instead of repeating it up to kMaxValues.
        if (v + fstep == v) break;  // a step too small to move on
    }
    return out;
}

std::string UnitStudyNeeds(double min, double max, double step, const Texts& texts) {
    if (!(StudySingle(step) > 0)) return TextOrDefault(texts, 11322, "Analysen behöver ingen simulering");
    // Counts the very list RunUnitStudy steps through, so the number told is the number of values
    // handed to the workers, the cap included.
    const std::size_t n = UnitStudyValues(min, max, step).size();
    // One calculation has a text of its own: English counts it in the singular.
    if (n == 1) return TextOrDefault(texts, 12826, "Analysen behöver 1 st simulering");
    return TextWith(texts, 11323, "Analysen behöver %1 st simuleringar", {std::to_string(n)});
}

std::string UnitStudyOutputName(int box, const Texts& texts) {
    switch (box) {
    case 1: return TextOrDefault(texts, 12821, "Radiator");
    case 2: return TextOrDefault(texts, 12822, "Ventilation");
    case 3: return TextOrDefault(texts, 12823, "Tappvarmvatten");
    default: return TextOrDefault(texts, 12820, "Totalt");
    }
}

UnitStudyTable LayOutUnitStudy(const Primärenergi& set, int code, const std::array<bool, 4>& shown,
                               std::size_t rows, const Texts& texts) {
    UnitStudyTable t;
    t.code = code;
    // Column 0 has a heading but no cells, which is why the cell vectors below are one shorter
    // than the headers.
    t.headers.push_back(" - ");
    if (code == UnitStudyTotal) {
        for (int b = 0; b < 4; ++b)
            if (shown[static_cast<std::size_t>(b)]) t.headers.push_back(UnitStudyOutputName(b, texts));
    } else if (code != UnitStudyNone) {
        // Two units give 1 + 6 headers. The order within a unit, radiators, ventilation, hot
        // water, is the one GatherUnitRow relies on for j = 1 to 3.
        for (int u = 1; u <= UnitCount(set); ++u) {
            const std::string n = UnitName(set, u), nr = std::to_string(u);
            t.headers.push_back(TextWith(texts, 12817, "Radiatorer %1%2", {n, nr}));
            t.headers.push_back(TextWith(texts, 12818, "Ventilation %1%2", {n, nr}));
            t.headers.push_back(TextWith(texts, 12819, "Tappvarmvatten %1%2", {n, nr}));
        }
    }
    const std::size_t columns = t.headers.size() - 1;
    t.study.assign(rows, std::vector<double>(columns, 0.0));
    t.parts = t.study;
    t.labels.assign(rows, std::string());
    t.ran.assign(rows, false);
    return t;
}

// Fills one row by the table's code: the separate parts go to `parts`, everything else to `study`.
// A row outside the table is ignored.
void GatherUnitRow(const Primärenergi& c, UnitStudyTable& t, std::size_t row) {
    if (row >= t.study.size()) return;
    std::vector<double>& study = t.study[row];
    std::vector<double>& parts = t.parts[row];
    auto set = [](std::vector<double>& cells, std::size_t column, double v) {
        // Columns are 1-based as in the headers, so unit 2 with j = 3 is column 3 * 1 + 3 = 6 and
        // lands in cells[5]. The bounds test matters when the calculated set has more units than
        // the one the table was laid out from.
        if (column >= 1 && column <= cells.size()) cells[column - 1] = v;
    };
    switch (t.code) {
    case UnitStudyParts:
        for (int u = 1; u <= UnitCount(c); ++u)
            for (int j = 1; j <= 3; ++j)
                set(parts, static_cast<std::size_t>(3 * (u - 1) + j), c.Energy(0, j, 3, u));
        break;
    case UnitStudyAdded: {
        // The sum runs on across the units: parts of 100, 50 and 20 are stored as 100, 150 and
        // 170, and the next unit continues from 170.
        double sum = 0;
        for (int u = 1; u <= UnitCount(c); ++u)
            for (int j = 1; j <= 3; ++j) {
                sum += c.Energy(0, j, 3, u);
                set(study, static_cast<std::size_t>(3 * (u - 1) + j), sum);
            }
        break;
    }
    case UnitStudyNone: break;
    default: set(study, 1, c.Energy(0, 3, 3, 1)); break;
    }
}

UnitStudyOutcome RunUnitStudy(const KD7module& project, const UnitStudyRequest& r, const SessionFactory& sessions,
                              const ParallelOptions& options,
                              const std::function<void(const UnitStudyTable&)>& grown) {
    UnitStudyOutcome out;
    if (std::none_of(r.shown.begin(), r.shown.end(), [](bool b) { return b; })) {
        out.kind = UnitStudyOutcome::Kind::NoOutput;
        return out;
    }
    const Primärenergi& set = project.supply.EnergySupply;
    // The inner max keeps the upper bound at 1 for an empty set, since std::clamp needs a range
    // that is not reversed.
    const int unit = std::clamp(r.unit, 1, std::max(1, UnitCount(set)));
    const auto u = set.Unit(unit);
    const int code = UnitStudyCodeOf(u ? u->Heater_TypeNr : 0, r.diagram);
    const std::vector<float> values = UnitStudyValues(r.min, r.max, r.step);
    // Laid out before the class is turned away, so a NoStudy outcome still carries a table with
    // its code and first header.
    out.table = LayOutUnitStudy(set, code, r.shown, values.size(), r.texts);
    if (code == UnitStudyNone) {
        out.kind = UnitStudyOutcome::Kind::NoStudy;
        return out;
    }
    for (std::size_t i = 0; i < values.size(); ++i) out.table.labels[i] = ValueText(values[i]);
    // The rows as the workers finish them, for `grown`.
    GrowingStudy<UnitStudyTable> partial;
    // Copied after the labels are set, so a partial table already has the text of each value, also
    // for rows not yet run.
    partial.table = out.table;
    // Each value is set on a worker's own copy of the project (its own units:
    // the set's copy clones them) when the worker takes it.
    VariantJob<UnitStudyTable> job;
    job.changedInput = "Parametric studie primheat";
    // `values` and `r` are held by reference, so the job must not outlive this call. When the copy
    // has no such unit the calculation still runs, unchanged.
    job.apply = [&values, unit, &r](std::size_t i, KD7module& copy, RunOptions&) {
        if (const auto cu = copy.supply.EnergySupply.Unit(unit)) SetValueOf(*cu, r.param, values[i]);
        return true;
    };
    const UnitStudyTable emptyRow = LayOutUnitStudy(set, code, r.shown, 1, r.texts);
    job.take = [&emptyRow, &partial](std::size_t i, ProjectSession& s) {
        UnitStudyTable row = emptyRow;
        // The set the calculation hands back: the run's own.
        GatherUnitRow(s.project().run.SupplyRun.EnergySupply, row, 0);
        // The workers share this table. Distinct rows are not enough to do without the lock,
        // because std::vector<bool> packs several flags into one byte.
        const std::lock_guard<std::mutex> lock(partial.lock);
        partial.table.study[i] = row.study[0];
        partial.table.parts[i] = row.parts[0];
        partial.table.ran[i] = true;
        return row;
    };
    const ParallelOptions o = WithGrowingTable(options, grown, partial);
    VariantWorkers workers(sessions, o);
    const auto done = RunVariants(project, values.size(), job, workers);
    // Runs after RunVariants has returned and fills the outcome from the workers' own rows, not
    // from the partial table. A row that is not handed over here keeps `ran` false, which the
    // export shows as a dash.
    TakeStudyOutcomes(done, out.table, r.texts, [&out](std::size_t i, const UnitStudyTable& row) {
        out.table.study[i] = row.study[0];
        out.table.parts[i] = row.parts[0];
        out.table.ran[i] = true;
    });
    return out;
}

void ExportUnitStudy(const UnitStudyTable& t, int diagram, const std::string& parameter, const std::string& needs,
                     const std::filesystem::path& file, const Texts& texts) {
    XlsxWorkbook wb;
    wb.Text(1, 1, parameter, XlsxWorkbook::Style::Bold);
    wb.Text(1, 2, needs);
    // Diagram 1 has the parts of two units, three rows each; any other diagram has a single row.
    const int lastRow = diagram == 1 ? 7 : 2;
    for (int row = 2; row <= lastRow; ++row) {
        wb.Text(row, 1, TextOrDefault(texts, 11318, "Producerad energi"), XlsxWorkbook::Style::Bold);
        wb.Text(row, 2, TextOrDefault(texts, 11319, "[kWh/år]"));
    }
    for (std::size_t i = 0; i < t.labels.size(); ++i) {
        // The first value stands in column 4 (D). The labels set the number of columns, so `study`
        // and `parts` must have at least as many rows.
        const int col = static_cast<int>(i) + 4;
        wb.Text(1, col, t.labels[i]);
        const std::vector<double>& cells = diagram == 1 ? t.parts[i] : t.study[i];
        // A value not calculated (stopped, failed) shows "–", not a 0 that
        // reads as a result.
        const bool ran = i < t.ran.size() && t.ran[i];
        // A table with fewer part columns than six leaves the rest blank.
        for (int row = 2; row <= lastRow; ++row) {
            // Sheet row 2 shows cell 0, sheet row 7 cell 5.
            const auto c = static_cast<std::size_t>(row - 2);
            if (c >= cells.size()) continue;
            if (ran) wb.Number(row, col, cells[c], XlsxWorkbook::Style::Integer);
            else wb.Text(row, col, "–");
        }
    }
    wb.ColumnWidth(1, 15);
    wb.Save(file);
}

}  // namespace kd7
