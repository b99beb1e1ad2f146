#include "analysis/series/SeriesRun.h"

#include "analysis/series/ResetCheck.h"
#include "base/Texts.h"
#include "files/FileMessages.h"

#include "platform/AtomicFile.h"
#include "platform/Cores.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxWorkbook.h"
#include "results/ResultUnits.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include "session/VariantRuns.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <system_error>

namespace kd7 {

namespace {

constexpr const char* kTitle = "Multi runs";

// The variants a series has for each worker whose session it makes, at the
// least, and for each worker it takes with a session kept from an analysis
// before (made, and its memory in use: no fresh page faults).
constexpr std::size_t kVariantsPerWorker = 16;
constexpr std::size_t kVariantsPerKeptWorker = 4;

// Joins its thread, if it runs, when the scope ends.
struct ThreadJoin {
    std::thread& t;
    ~ThreadJoin() {
        if (t.joinable()) t.join();
    }
};

// "%1" the range asked for, "%2" the last used column.
constexpr int kTextBeyondUsedColumns = 15250;

// A text with "%1", "%2" … filled in.
std::string Filled(std::string text, const std::vector<std::string>& args) {
    for (std::size_t k = args.size(); k-- > 0;) {
        const std::string mark = "%" + std::to_string(k + 1);
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[k].size())) 
            text.replace(at, mark.size(), args[k]);
    }
    return text;
}

void Put(XlsxEditor& e, const std::string& sheet, const SeriesCell& c) {
    if (const auto* t = std::get_if<std::string>(&c.value)) {
        if (t->empty()) e.Clear(sheet, c.row, c.column);
        else e.SetText(sheet, c.row, c.column, *t);
    } else if (const auto* d = std::get_if<double>(&c.value)) {
        e.SetNumber(sheet, c.row, c.column, *d);
    } else {
        e.Clear(sheet, c.row, c.column);
    }
    if (c.style) e.SetStyle(sheet, c.row, c.column, *c.style);
}


// A variant's cells of output kind `kind`, each set once: a cell's last
// value stands (its column is cleared before it is filled). Column A's
// labels, which every variant writes alike, only from the last one.
void PutOutputs(XlsxEditor& e, int kind, const SeriesVariant& v, bool last, const TextTable& texts,
                const ResultUnits& units) {
    const std::vector<SeriesCell> cells = SeriesOutputCells(v.figures, kind, v.column, texts, units, v.name);
    // In (row, column) order, the last of each cell's values (a sort of the
    // hundred cells rather than a tree of them: this runs for every column).
    std::vector<const SeriesCell*> final;
    final.reserve(cells.size());
    for (const SeriesCell& c : cells)
        if (last || c.column == v.column) final.push_back(&c);
    std::stable_sort(final.begin(), final.end(), [](const SeriesCell* a, const SeriesCell* b) {
        return std::pair(a->row, a->column) < std::pair(b->row, b->column);
    });
    const std::string sheet = SeriesOutputSheet(kind);
    for (std::size_t k = 0; k < final.size(); ++k)
        if (k + 1 == final.size() || final[k + 1]->row != final[k]->row || final[k + 1]->column != final[k]->column)
            Put(e, sheet, *final[k]);
}

// Sets each variant's output cells while the calculations run: column i
// once it and every column before it have ended, in the order the cells
// would be set after the run. The output sheets are parsed on a thread of
// its own at once (while the first columns calculate). With a core to
// spare (`ownCore`) that thread then sets the columns, a few at a time as
// they end; else the worker whose column lets the next ones be set sets
// them, one worker at a time: a thread of its own on cores the workers fill
// falls behind, and what it had not set when the last column ended would
// wait for it. `step(i)` sets column i's cells, false when no later column
// is to be set. Nothing is saved here: a run refused after its calculations
// never writes what was set.
class OutputWriter {
public:
    // `prepare` first, at once; what it throws ends the setting as a step's would.
    OutputWriter(std::size_t n, bool ownCore, std::function<void()> prepare, std::function<bool(std::size_t)> step)
        : ended_(n, 0), ownCore_(ownCore), prepare_(std::move(prepare)), step_(std::move(step)),
          thread_([this] { Loop(); }) {}
    OutputWriter(const OutputWriter&) = delete;
    OutputWriter& operator=(const OutputWriter&) = delete;
    ~OutputWriter() { Finish(); }

    // Column i has ended, its outcome final (called by its worker). The
    // writing thread is woken once a few columns wait for it, not for each
    // (a wake costs the worker a thirtieth of a column).
    void Ended(std::size_t i) {
        std::unique_lock lock(m_);
        ended_[i] = 1;
        ++endedCount_;
        if (!ownCore_) {
            SetDue(lock);
            return;
        }
        const bool wake = Due();
        lock.unlock();
        if (wake) changed_.notify_one();
    }
    // Once every column has ended: the thread ended and what is left set;
    // what a column's setting threw, for the caller to throw where it sets
    // the rest.
    std::exception_ptr Finish() {
        {
            std::lock_guard lock(m_);
            finished_ = true;
        }
        changed_.notify_one();
        if (thread_.joinable()) thread_.join();
        std::unique_lock lock(m_);
        SetDue(lock);
        return error_;
    }

private:
    void Loop() {
        try {
            prepare_();
        } catch (...) {
            std::lock_guard lock(m_);
            error_ = std::current_exception();
            over_ = true;
            return;
        }
        std::unique_lock lock(m_);
        prepared_ = true;
        SetDue(lock);
        if (!ownCore_) return;
        while (!over_) {
            changed_.wait(lock, [&] { return finished_ || over_ || Due(); });
            if (!Due()) return;  // finished, and nothing more has ended
            SetDue(lock);
        }
    }

    // Under m_: the next column has ended, and a batch of columns has; near
    // the run's end, any (so that little is left to set once it has ended).
    bool Due() const {
        return !over_ && next_ < ended_.size() && ended_[next_] &&
               (endedCount_ >= next_ + kWakeBatch || endedCount_ + kWakeBatch > ended_.size() || finished_);
    }
    static constexpr std::size_t kWakeBatch = 4;

    // Under m_ (let go while a column is set): the columns that may be set,
    // unless another thread sets them now.
    void SetDue(std::unique_lock<std::mutex>& lock) {
        if (setting_ || !prepared_) return;
        setting_ = true;
        while (!over_ && next_ < ended_.size() && ended_[next_]) {
            const std::size_t i = next_++;
            lock.unlock();
            bool more = false;
            std::exception_ptr error;
            try {
                more = step_(i);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error) error_ = error;
            if (!more) over_ = true;
        }
        setting_ = false;
    }

    std::mutex m_;
    std::condition_variable changed_;
    std::vector<char> ended_;     // guarded by m_
    std::size_t endedCount_ = 0;  // guarded by m_: columns ended
    std::size_t next_ = 0;        // guarded by m_: the next column to set
    // Guarded by m_: the output sheets parsed, a thread setting columns now,
    // no more columns to set, and every column ended.
    bool prepared_ = false, setting_ = false, over_ = false, finished_ = false;
    const bool ownCore_;
    std::function<void()> prepare_;
    std::function<bool(std::size_t)> step_;
    std::exception_ptr error_;  // guarded by m_
    std::thread thread_;        // last: starts once the rest is made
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

namespace {

// One series run, its steps in the order they run. The members stand in the
// order the steps make them: they end in the reverse order, so the threads
// that use them (the workbook's reader, the workers, the output writer, the
// thread the sessions end on, the one the read workbook is freed on) are
// joined before what they use ends.
class SeriesRunner {
public:
    SeriesRunner(const KD7module& project, const SeriesRequest& r, const TextTable& texts, const ResultUnits& units,
                 int userDay, UserDialogs& ui, const SessionFactory& sessions, const ParallelOptions& options)
        : project(project), r(r), texts(texts), units(units), userDay(userDay), ui(ui), sessions(sessions),
          options(options), runOptions(options) {}
    SeriesRunner(const SeriesRunner&) = delete;
    SeriesRunner& operator=(const SeriesRunner&) = delete;

    SeriesOutcome Run() {
        StartReading();
        SizeWorkers();
        StartWorkers();
        if (auto o = TakeWorkbook()) return *o;
        if (auto o = FindVariantColumns()) return *o;
        StartOutputWriter();
        CalculateVariants();
        if (auto o = CollectVariants()) return *o;
        if (auto o = SaveWorkbook()) return *o;
        if (!out.message.empty()) {
            ui.message(out.message, title, MessageIcon::Warning);
            return out;
        }
        out.ok = true;
        return out;
    }

private:
    SeriesOutcome refuse(std::string why) {
        out.message = std::move(why);
        ui.message(out.message, title, MessageIcon::Warning);
        return out;
    }
    SeriesOutcome refuseCell(std::string why) {
        out = SeriesOutcome();
        out.badCell = true;
        return refuse(std::move(why));
    }
    // Output sheets that cannot be filled: nothing is written.
    SeriesOutcome refuseWrite(const std::exception& e) {
        return refuse(TextWith(say, 11251, "The workbook cannot be written: %1", {ReasonIn(e, say)}) + "\n" + r.workbook.filename().string());
    }
    std::optional<std::string> fault(std::size_t i) {
        return SeriesVariantFault(project, *baseRows, cells[i], userDay, texts);
    }

    void ReadBook() {
        Bytes bytes;
        try {
            bytes = ReadFileBytes(r.workbook, 256u << 20);
        } catch (...) {
            read.readFault = std::current_exception();
            return;
        }
        // One unpacked and parsed workbook: the input cells are read from
        // the same parts the outputs are written into.
        try {
            read.editor.emplace(XlsxEditor::FromBytes(bytes));
            read.book.emplace(read.editor->Read({kSeriesInputSheet}));
        } catch (...) {
            read.parseFault = std::current_exception();
        }
    }

    // The workbook is read and parsed on a thread of its own from the start,
    // while this one sets up the run's workers (their threads, the sessions
    // kept from an analysis before) and each worker whose session is ready
    // makes its project the base; the first one makes its session (as long
    // as ten variants take) if it has none, and then the others' are made
    // one after the other. No variant runs until the workbook is read, and a
    // worker whose session is not ready by then joins in once it is.
    void StartReading() {
        try {
            reader = std::thread([this] { ReadBook(); });
        } catch (const std::system_error&) {
            ReadBook();  // no thread to be had: read here, before the workers are set up
        }
    }

    // No more workers than the range has variants for: a worker's new
    // session and its first calculation cost about what ten variants do (the
    // fresh memory's page faults, which do not scale over threads), so on a
    // short series more workers only make it slower. A session kept from an
    // analysis before costs none of that.
    void SizeWorkers() {
        if (!runOptions.stopFlag) runOptions.stopFlag = &badFound;  // else each variant after it returns at once
        // The last column the input sheet uses (0 for none).
        auto usedLastOf = [](const XlsxReader& book) {
            int used = 0;
            for (const auto& [at, value] : book.Cells(kSeriesInputSheet))
                if (!std::holds_alternative<std::monostate>(value)) used = std::max(used, at.second);
            return used;
        };
        // Every column: its range is known once the workbook is read.
        if (r.allColumns && reader.joinable()) reader.join();
        firstAsked = ColNr(r.firstColumn);
        lastAsked = !r.allColumns ? ColNr(r.lastColumn)
                    : read.book   ? std::max(firstAsked, usedLastOf(*read.book))
                                  : firstAsked;
        range = firstAsked > 0 && lastAsked >= firstAsked ? static_cast<std::size_t>(lastAsked - firstAsked + 1) : 1;
        kept = std::min(KeptWorkerSessions(sessions), range / kVariantsPerKeptWorker);
        runOptions.threads = std::max<unsigned>(
            1, std::min<unsigned>(ParallelThreadCount(options, range),
                                  static_cast<unsigned>(std::min<std::size_t>(kept + range / kVariantsPerWorker, range))));
        workerCount = ParallelThreadCount(runOptions, static_cast<std::size_t>(-1));
    }

    void StartWorkers() {
        // Both made before the workers, which write them until they end.
        based.assign(workerCount, 0);
        rowsOf.resize(workerCount);
        workers = std::make_unique<VariantWorkers>(sessions, runOptions, true);
        // Each ready worker's project is made the base while the workbook is
        // read, not at its first column.
        workers->Prelude([this](unsigned w, JobSession& js) {
            if (!js.session || w >= based.size()) return;
            try {
                KD7module& copy = js.session->project();
                AssignInputs(copy, project);
                rowsOf[w] = std::make_unique<SeriesRows>(copy, userDay);
                based[w] = 1;
            } catch (...) {
                // Made again at its first variant, which tells why it cannot be.
                based[w] = 0;
            }
        });
    }

    // The workbook read: its faults, the range's columns and the sheets the
    // run needs. A refusal, or the outcome of an empty range, when the run
    // goes no further.
    std::optional<SeriesOutcome> TakeWorkbook() {
        if (reader.joinable()) reader.join();
        if (read.readFault) {
            try {
                std::rethrow_exception(read.readFault);
            } catch (const std::exception& e) {
                // Why, in the user's words: a file fault by its cause (the limit here is the workbook's).
                const Texts said = [this](int n) { return texts.Strings(n); };
                const auto* f = dynamic_cast<const FileError*>(&e);
                const std::string why = !f ? ReasonIn(e, said)
                                        : f->fault() == FileFault::TooLarge
                                            ? TextWith(said, 12641, "The file is larger than a workbook can be, over %1 MB.", {"256"})
                                            : FileFaultText(*f, said);
                return refuse(TextWith(said, 11263, "The workbook cannot be read: %1", {why}) + "\n" + r.workbook.filename().string());
            }
        }
        if (read.parseFault) {
            try {
                std::rethrow_exception(read.parseFault);
            } catch (const std::exception& e) {
                return refuse(ReasonIn(e, Texts([this](int n) { return texts.Strings(n); })) + "\n" + r.workbook.filename().string());
            }
        }
        first = ColNr(r.firstColumn), last = r.allColumns ? lastAsked : ColNr(r.lastColumn);
        if (first == 0) return refuse(TextWith(say, 12644, "\"%1\" is no column of the workbook", {r.firstColumn}));
        if (last == 0) return refuse(TextWith(say, 12644, "\"%1\" is no column of the workbook", {r.lastColumn}));
        if (!editor->HasSheet(kSeriesInputSheet))
            return refuse(TextWith(say, 11241, "The workbook has no sheet \"%1\"", {kSeriesInputSheet}));
        // In the order the window writes them.
        if (r.day) kinds.push_back(1);
        if (r.night) kinds.push_back(2);
        if (r.total) kinds.push_back(3);
        for (int k : kinds)
            if (!editor->HasSheet(SeriesOutputSheet(k)))
                return refuse(TextWith(say, 11241, "The workbook has no sheet \"%1\"", {SeriesOutputSheet(k)}));
        if (first > last) {
            out.ok = true;
            return out;
        }
        return std::nullopt;
    }

    // The range may not reach beyond the columns the input sheet uses (a
    // mistyped B:XFE would be thousands of empty variants).
    std::optional<SeriesOutcome> FindVariantColumns() {
        for (const auto& [at, value] : book->Cells(kSeriesInputSheet)) {
            if (std::holds_alternative<std::monostate>(value)) continue;
            usedLast = std::max(usedLast, at.second);
            if (at.first < 3) continue;
            if (usedColumns.size() <= static_cast<std::size_t>(at.second)) usedColumns.resize(static_cast<std::size_t>(at.second) + 1, 0);
            usedColumns[static_cast<std::size_t>(at.second)] = 1;
        }
        auto used = [&](int col) { return static_cast<std::size_t>(col) < usedColumns.size() && usedColumns[static_cast<std::size_t>(col)]; };
        // The variant columns; a column without an input cell is none (its
        // empty cells would read as a building of no size).
        for (int col = first; col <= last && col <= usedLast; ++col) (used(col) ? columns : empty).push_back(col);

        // A cell no variant can be calculated from refuses the first column that
        // holds one, and nothing is written, rather than a part-read variant.
        // Only a column with an input cell can hold one. Each column is checked
        // where it is calculated, just before: what is found is told after the
        // run, which starts no variant once a bad cell is found, and a column
        // the run did not check is checked then.
        cells = SeriesColumnsOf(*book, columns);
        // The base's rows once for the run (it is never changed): what each
        // column's check and reset read of them.
        baseRows.emplace(const_cast<KD7module&>(project), userDay);
        if (last > usedLast) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (auto f = fault(i)) return refuseCell(*f);
            return refuse(Filled(texts.Strings(kTextBeyondUsedColumns),
                                 {r.firstColumn + ":" + r.lastColumn, usedLast > 0 ? ColText(usedLast) : "–"}));
        }
        out.notVariants = empty;
        faults.resize(columns.size());
        checked.assign(columns.size(), 0);
        readings.resize(columns.size());
        return std::nullopt;
    }

    // Only the figures the output sheets take are kept of a variant (the
    // texts are only read while the workers run).
    SeriesFigures take(ProjectSession& s) const {
        const KD7module& p = s.project();
        return SeriesFiguresOf(p.results.YearResultSet, p.run.SupplyRun.EnergySupply, p.building.Bv_Totalyta, texts);
    }

    // Column i on worker w's session into `o` (Done without figures: the
    // column is no variant).
    void calculate(std::size_t i, unsigned w, ProjectSession& s, JobOutcome<SeriesFigures>& o) {
        KD7module& copy = s.project();
        const bool whole = !based[w];
        based[w] = 0;  // unknown until the copy is whole
        // A column's reading writes only its rows' targets, and the
        // calculation none of the input: after its first column a worker's
        // project is made the base again by putting back only those.
        if (whole) AssignInputs(copy, project);
        // The copy's rows for the reset and reading of this column and the
        // worker's next ones: made again after a whole assignment, which may
        // give the slices new storage (a reading writes only through them,
        // and the calculation writes no input).
        if (whole || !rowsOf[w]) rowsOf[w] = std::make_unique<SeriesRows>(copy, userDay);
        const SeriesRows& rows = *rowsOf[w];
        if (!whole) {
            ResetSeriesVariant(copy, rows, project, *baseRows, userDay);
            CheckResetToBase(copy, project);
        }
        based[w] = 1;
        if (badFound || outputsFailed) return;
        faults[i] = SeriesVariantFault(copy, *baseRows, cells[i], userDay, texts);
        checked[i] = 1;
        if (faults[i]) {
            badFound = true;
            return;
        }
        const VariantReading reading = ReadSeriesVariant(copy, rows, cells[i], userDay);
        // Not even the first input is a number: the unit column, or a column
        // of texts, is no variant.
        if (reading.rowsRead == 0 && reading.stoppedAt != 0) return;
        readings[i].variant = true;
        if (reading.stoppedAt == 0) {
            // Only the file's being there counts; it is looked for beside the
            // workbook. No name, or the template's placeholder, names none:
            // a sound run is not told of a file it never asked for.
            std::filesystem::path heat = reading.heatFile;
            if (heat.is_relative()) heat = r.workbook.parent_path() / heat;
            std::error_code ec;
            const bool named = !reading.heatFile.empty() && reading.heatFile != kSeriesHeatFilePlaceholder;
            readings[i].heatMissing = named && !std::filesystem::is_regular_file(heat, ec);
        }
        const RunOutcome run = s.Calculate("Multiruns", 1);
        if (!run.ok) {
            o.status = JobStatus::Failed;
            o.message = run.message.empty() ? TextWith(say, 12648, "The calculation did not complete (%1)", {run.step}) : run.message;
            return;
        }
        o.value = take(s);
    }

    // The variants' columns are set while the others calculate, as the
    // list below will take them: a column that is no variant is passed, and
    // the setting ends at the first that failed. The last variant's column
    // is set again after the run with column A's labels (setting a cell
    // again to the same value leaves the sheet as it was).
    void StartOutputWriter() {
        outcomes.resize(columns.size());
        if (!kinds.empty())
            writer.emplace(
                columns.size(), workerCount < UsableCores(), [this] { PrepareOutputSheets(); },
                [this](std::size_t i) { return SetOutputColumn(i); });
    }
    void PrepareOutputSheets() {
        // The output sheets are parsed here, not before the run.
        try {
            for (int k : kinds) editor->Prepare(SeriesOutputSheet(k));
        } catch (...) {
            outputsFailed = true;  // no variant is calculated for a sheet that cannot take its cells
            throw;
        }
    }
    bool SetOutputColumn(std::size_t i) {
        const JobOutcome<SeriesFigures>& o = outcomes[i];
        if (badFound) return false;  // refused: nothing is written
        if (o.status == JobStatus::Done && !readings[i].variant) return true;
        if (o.status != JobStatus::Done || !o.value) return false;
        const SeriesVariant v{columns[i], SeriesVariantName(*book, columns[i]), *o.value};
        try {
            for (int k : kinds) PutOutputs(*editor, k, v, false, texts, units);
        } catch (...) {
            outputsFailed = true;  // an output sheet that cannot take its cells: no more variants
            throw;
        }
        ++streamed;
        return true;
    }

    // Column i on worker w: its outcome, whatever is thrown.
    void RunColumn(std::size_t i, unsigned w, JobSession& js) {
        JobOutcome<SeriesFigures>& o = outcomes[i];
        o.status = JobStatus::Failed;
        try {
            if (!js.session) {
                o.message = TextOrDefault(say, 12649, "The calculation failed");
                return;
            }
            o.status = JobStatus::Done;
            calculate(i, w, *js.session, o);
        } catch (const std::exception& e) {
            o = FailedJob<SeriesFigures>(e.what());
        } catch (...) {
            // Nothing may leave a worker thread.
            o = FailedJob<SeriesFigures>(TextOrDefault(say, 12649, "The calculation failed"));
        }
        if (writer) writer->Ended(i);
    }

    void CalculateVariants() {
        ui.busyPointer(true);
        workers->Run(columns.size(), [this](std::size_t i, unsigned w, JobSession& js) { RunColumn(i, w, js); });
        writeError = writer ? writer->Finish() : nullptr;
        // The sessions end on a thread of their own while the outputs are written.
        ending = std::thread([w = std::move(workers)]() mutable { w.reset(); });
        ui.busyPointer(false);
    }

    // The run's checks, then the variants in column order, the rest of their
    // cells set.
    std::optional<SeriesOutcome> CollectVariants() {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (auto f = checked[i] ? faults[i] : fault(i)) return refuseCell(*f);
        if (writeError) {
            try {
                std::rethrow_exception(writeError);
            } catch (const std::exception& e) {
                return refuseWrite(e);
            }
        }
        for (const ColumnReading& x : readings) out.heatFileMissing = out.heatFileMissing || x.heatMissing;
        if (out.heatFileMissing) ui.message(TextOrDefault(say, 12645, "Cannot find the heat file!"), title, MessageIcon::Information);

        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            const int col = columns[i];
            const auto& o = outcomes[i];
            if (o.status == JobStatus::Done && !readings[i].variant) {
                out.notVariants.push_back(col);
                continue;
            }
            if (o.status == JobStatus::NotRun) {
                out.message = TextWith(say, 12646, "The series was stopped before column %1", {ColText(col)});
                break;
            }
            if (o.status == JobStatus::Failed) {
                out.message = TextWith(say, 12647, "The variant in column %1 could not be calculated: %2", {ColText(col), o.message});
                break;
            }
            ++out.calculated;
            out.variants.push_back({col, SeriesVariantName(*book, col), *o.value});
        }
        if (!kinds.empty()) {
            const std::size_t n = out.variants.size();
            try {
                for (std::size_t v = std::min(streamed, n > 0 ? n - 1 : 0); v < n; ++v)
                    for (int k : kinds) PutOutputs(*editor, k, out.variants[v], v + 1 == n, texts, units);
            } catch (const std::exception& e) {
                return refuseWrite(e);
            }
            out.written = static_cast<int>(n);
        }
        std::sort(out.notVariants.begin(), out.notVariants.end());
        return std::nullopt;
    }

    std::optional<SeriesOutcome> SaveWorkbook() {
        if (out.written <= 0) return std::nullopt;
        try {
            // Durable before the run ends (written, flushed to the disk and
            // renamed over the old workbook); the old workbook's storage is
            // freed on a thread of its own, which no one waits for.
            // The output sheets print on A4 one page wide, however many
            // variants, their row names in a column wide enough for them.
            if (!out.variants.empty())
                for (int k : kinds)
                    FinishSeriesOutputSheet(*editor, k, out.variants.back().figures, out.variants.back().column, texts,
                                            units);
            const Bytes packed = editor->ToBytes();
            // What was read is freed while the file is written and flushed,
            // not after (the input sheet's cells alone take most of a
            // millisecond): nothing reads it once the workbook is packed.
            try {
                released = std::thread([c = std::move(cells), b = std::move(book), e = std::move(editor)]() mutable {
                    c.clear();
                    b.reset();
                    e.reset();
                });
            } catch (const std::system_error&) {
                // No thread to be had: it was freed here, with the closure that held it.
            }
            ReplacedFile old;
            WriteFileAtomic(r.workbook, packed.data(), packed.size(), &old);
            ReleaseInBackground(std::move(old));
        } catch (const std::exception& e) {
            out.written = 0;
            out.writeFailed = true;
            // A file fault by its cause, as the reading says it.
            const auto* f = dynamic_cast<const FileError*>(&e);
            return refuse(TextWith(say, 11251, "The workbook cannot be written: %1", {f ? FileFaultText(*f, say) : ReasonIn(e, say)}) + "\n" + r.workbook.filename().string());
        }
        return std::nullopt;
    }

    const KD7module& project;
    const SeriesRequest& r;
    const TextTable& texts;
    const ResultUnits& units;
    const int userDay;
    UserDialogs& ui;
    const SessionFactory& sessions;
    const ParallelOptions& options;

    SeriesOutcome out;
    // The messages' title in the run's language.
    const std::string title = TextOrDefault([this](int n) { return texts.Strings(n); }, 12849, kTitle);
    const Texts say = [this](int n) { return texts.Strings(n); };
    struct Reading {
        std::optional<XlsxEditor> editor;
        std::optional<XlsxReader> book;
        std::exception_ptr readFault, parseFault;  // the file's reading, its unpacking and parsing
    } read;
    std::thread reader;
    const ThreadJoin joinReader{reader};
    std::atomic<bool> badFound{false};
    std::atomic<bool> outputsFailed{false};  // by the output writer: no later variant is calculated
    ParallelOptions runOptions;
    int firstAsked = 0, lastAsked = 0;
    std::size_t range = 1, kept = 0;
    unsigned workerCount = 0;
    // Element w only by worker w's thread: its project was wholly made the base.
    std::vector<char> based;
    // Element w only by worker w's thread: its project's rows, while its
    // project keeps its storage.
    std::vector<std::unique_ptr<SeriesRows>> rowsOf;
    std::unique_ptr<VariantWorkers> workers;
    std::thread ending, released;
    const ThreadJoin joinEnding{ending}, joinReleased{released};
    std::optional<XlsxEditor>& editor = read.editor;
    std::optional<XlsxReader>& book = read.book;
    int first = 0, last = 0;
    std::vector<int> kinds;  // the output sheets, in the order the window writes them
    int usedLast = 0;
    std::vector<char> usedColumns;  // by column: it has an input cell (rows 3..)
    std::vector<int> columns, empty;
    std::vector<SeriesColumn> cells;
    std::optional<SeriesRows> baseRows;
    std::vector<std::optional<std::string>> faults;
    std::vector<char> checked;  // element i only by variant i's worker
    // Each variant is read into a worker's own copy of the project when the
    // worker takes it, so the series holds as many copies as it has workers.
    struct ColumnReading {
        bool variant = false;
        bool heatMissing = false;
    };
    std::vector<ColumnReading> readings;
    std::vector<JobOutcome<SeriesFigures>> outcomes;
    std::size_t streamed = 0;  // variants set, by the writer's thread until it ends
    std::optional<OutputWriter> writer;
    std::exception_ptr writeError;
};

}  // namespace

SeriesOutcome RunSeries(const KD7module& project, const SeriesRequest& r, const TextTable& texts,
                        const ResultUnits& units, int userDay, UserDialogs& ui, const SessionFactory& sessions,
                        const ParallelOptions& options) {
    SeriesRunner run(project, r, texts, units, userDay, ui, sessions, options);
    return run.Run();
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
        // The descriptions and units as wide as their longest text, the sheet
        // on A4 one page wide: at the default width the values cut them.
        std::size_t longest[4] = {};
        for (const SeriesCell& c : SeriesTemplateCells(project, texts, userDay)) {
            Put(*e, kSeriesInputSheet, c);
            if (const auto* t = std::get_if<std::string>(&c.value); t && (c.column == 1 || c.column == 3))
                longest[c.column] = std::max(longest[c.column], CharCount(*t));
        }
        for (int column : {1, 3})
            if (longest[column] > 0)
                e->WidenColumn(kSeriesInputSheet, column, std::min(60.0, 1.1 * static_cast<double>(longest[column]) + 1));
        e->FitToPageWidth(kSeriesInputSheet);
        provide("Output Total", false);
        provide("Output Day", true);
        provide("Output Night", true);
        e->Save(workbook);
    } catch (const std::exception& x) {
        out.message = ReasonIn(x, Texts([&texts](int n) { return texts.Strings(n); })) + "\n" + workbook.filename().string();
        return out;
    }
    out.ok = true;
    return out;
}

}  // namespace kd7
