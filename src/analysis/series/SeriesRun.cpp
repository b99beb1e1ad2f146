#include "analysis/series/SeriesRun.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxWorkbook.h"
#include "results/ResultUnits.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <system_error>

namespace kd7 {

namespace {

constexpr const char* kTitle = "Multi runs";

void Put(XlsxEditor& e, const std::string& sheet, const SeriesCell& c) {
    if (const auto* t = std::get_if<std::string>(&c.value)) {
        if (t->empty()) e.Clear(sheet, c.row, c.column);
        else e.SetText(sheet, c.row, c.column, *t);
    } else if (const auto* d = std::get_if<double>(&c.value)) {
        e.SetNumber(sheet, c.row, c.column, *d);
    } else {
        e.Clear(sheet, c.row, c.column);
    }
}

// What a variant's calculation hands back to the caller's thread.
struct VariantResult {
    ResultatClass year;
    Primärenergi supply;
    float floorArea = 0;
};

// The first default-named sheet there is, "UF" when none.
std::string SelectSheet(const XlsxEditor& e) {
    for (const char* base : {"Sheet", "Blad"})
        for (int k = 1; k <= 5; ++k)
            if (const std::string n = base + std::to_string(k); e.HasSheet(n)) return n;
    return "UF";
}

}  // namespace

int SeriesUserDay(const KD7module& project) {
    const int u = project.run.USERDAY_I;
    return u == 2 ? 2 : 1;
}

SeriesOutcome RunSeries(const KD7module& project, const SeriesRequest& r, const TextTable& texts,
                        const ResultUnits& units, int userDay, UserDialogs& ui, const SessionFactory& sessions,
                        const ParallelOptions& options) {
    SeriesOutcome out;
    auto refuse = [&](std::string why) {
        out.message = std::move(why);
        ui.message(out.message, kTitle, MessageIcon::Warning);
        return out;
    };
    Bytes bytes;
    try {
        bytes = ReadFileBytes(r.workbook, 256u << 20);
    } catch (const std::exception& e) {
        return refuse("The workbook cannot be read: " + std::string(e.what()) + "\n" + r.workbook.string());
    }
    std::optional<XlsxEditor> editor;
    std::optional<XlsxReader> book;
    try {
        editor.emplace(XlsxEditor::FromBytes(bytes));
        book.emplace(XlsxReader::FromBytes(bytes));
    } catch (const std::exception& e) {
        return refuse(std::string(e.what()) + "\n" + r.workbook.string());
    }
    const int first = ColNr(r.firstColumn), last = ColNr(r.lastColumn);
    if (first == 0) return refuse("\"" + r.firstColumn + "\" is no column of the workbook");
    if (last == 0) return refuse("\"" + r.lastColumn + "\" is no column of the workbook");
    if (!editor->HasSheet(kSeriesInputSheet)) return refuse("The workbook has no sheet \"Input data\"");
    std::vector<int> kinds;  // in the order the window writes them
    if (r.day) kinds.push_back(1);
    if (r.night) kinds.push_back(2);
    if (r.total) kinds.push_back(3);
    for (int k : kinds)
        if (!editor->HasSheet(SeriesOutputSheet(k)))
            return refuse(std::string("The workbook has no sheet \"") + SeriesOutputSheet(k) + "\"");
    // A cell no variant can be calculated from refuses its column before
    // anything is calculated, rather than run a part-read variant.
    for (int col = first; col <= last; ++col)
        if (auto fault = SeriesVariantFault(project, *book, col, userDay, texts)) {
            out.badCell = true;
            return refuse(*fault);
        }
    if (first > last) {
        out.ok = true;
        return out;
    }

    std::vector<CalculationJob<VariantResult>> jobs;
    std::vector<int> columns;  // the column of each job
    for (int col = first; col <= last; ++col) {
        CalculationJob<VariantResult> job;
        KD7module copy = project;
        const VariantReading reading = ReadSeriesVariant(copy, *book, col, userDay);
        if (reading.rowsRead == 0 && reading.stoppedAt != 0) {
            // Not even the first input is a number: the unit column, or a
            // column of texts, is no variant.
            out.notVariants.push_back(col);
            continue;
        }
        columns.push_back(col);
        if (reading.stoppedAt == 0) {
            // Only the file's being there counts; it is looked for beside the workbook.
            std::filesystem::path heat = reading.heatFile;
            if (heat.is_relative()) heat = r.workbook.parent_path() / heat;
            std::error_code ec;
            if (reading.heatFile.empty() || !std::filesystem::is_regular_file(heat, ec)) out.heatFileMissing = true;
        }
        job.project = std::move(copy);
        job.changedInput = "Multiruns";
        job.take = [](ProjectSession& s) {
            const KD7module& p = s.project();
            return VariantResult{p.results.YearResultSet, p.run.SupplyRun.EnergySupply, p.building.Bv_Totalyta};
        };
        jobs.push_back(std::move(job));
    }
    if (out.heatFileMissing) ui.message("Cant find heat file!", kTitle, MessageIcon::Information);

    ui.busyPointer(true);
    const auto outcomes = RunInParallel(jobs, sessions, options);
    ui.busyPointer(false);

    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const int col = columns[i];
        const auto& o = outcomes[i];
        if (o.status == JobStatus::NotRun) {
            out.message = "The series was stopped before column " + ColText(col);
            break;
        }
        if (o.status == JobStatus::Failed) {
            out.message = "The variant in column " + ColText(col) + " could not be calculated: " + o.message;
            break;
        }
        ++out.calculated;
        const SeriesFigures f = SeriesFiguresOf(o.value->year, o.value->supply, o.value->floorArea, texts);
        out.variants.push_back({col, SeriesVariantName(*book, col), f});
        if (kinds.empty()) continue;
        for (int k : kinds)
            for (const SeriesCell& c : SeriesOutputCells(f, k, col, texts, units, out.variants.back().name))
                Put(*editor, SeriesOutputSheet(k), c);
        ++out.written;
    }
    if (out.written > 0) {
        try {
            editor->Save(r.workbook);
        } catch (const std::exception& e) {
            out.written = 0;
            return refuse("The workbook cannot be written: " + std::string(e.what()) + "\n" + r.workbook.string());
        }
    }
    if (!out.message.empty()) {
        ui.message(out.message, kTitle, MessageIcon::Warning);
        return out;
    }
    out.ok = true;
    return out;
}

TemplateOutcome WriteSeriesTemplate(const KD7module& project, const std::filesystem::path& workbook,
                                    const TextTable& texts, int userDay) {
    TemplateOutcome out;
    std::error_code ec;
    const bool exists = std::filesystem::exists(workbook, ec);
    try {
        std::optional<XlsxEditor> e;
        if (exists) {
            e.emplace(XlsxEditor::Open(workbook));
        } else {
            // A new workbook of one default sheet, which the steps below name.
            XlsxWorkbook fresh;
            const std::filesystem::path tmp = workbook.string() + ".kd7new";
            fresh.Save(tmp);
            try {
                e.emplace(XlsxEditor::Open(tmp));
            } catch (...) {
                std::filesystem::remove(tmp, ec);
                throw;
            }
            std::filesystem::remove(tmp, ec);
            out.created = true;
        }
        auto provide = [&](const char* name, bool addFirst) {
            if (e->HasSheet(name)) return;
            if (addFirst) e->AddSheet(e->NextDefaultSheetName());
            const std::string s = SelectSheet(*e);
            // Without a default-named sheet to take, the sheet is added under its
            // own name: the series needs it, and no sheet of the user's is taken.
            if (s == "UF" || !e->RenameSheet(s, name)) e->AddSheet(name);
        };
        provide(kSeriesInputSheet, false);
        for (const SeriesCell& c : SeriesTemplateCells(project, texts, userDay)) Put(*e, kSeriesInputSheet, c);
        provide("Output Total", false);
        provide("Output Day", true);
        provide("Output Night", true);
        e->Save(workbook);
    } catch (const std::exception& x) {
        out.message = std::string(x.what()) + "\n" + workbook.string();
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace kd7
