#include "analysis/AnalysisSteps.h"

#include "analysis/MeasureApply.h"
#include "analysis/series/ResetCheck.h"
#include "model/regulation/UmWithBridges.h"
#include "platform/AtomicFile.h"
#include "session/CombinedRun.h"
#include "settings/ProgramSettings.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace kd7 {

int AreaZoneCount(float n) {
    const double up = std::floor(static_cast<double>(n) + 0.5);
    // A half goes to the even number.
    if (up - static_cast<double>(n) == 0.5 && std::fmod(up, 2.0) != 0) return static_cast<int>(up - 1);
    return static_cast<int>(up);
}

ComposedBuilding LoadComposedBuilding(const BatchTable& t, const std::filesystem::path& folder,
                                      const SessionFactory& sessions, const Texts& texts) {
    ComposedBuilding out;
    const int times = t.Bv_ZonAntalTime;
    const int areas = AreaZoneCount(t.Bv_ZonAntalArea);
    if (times < 1 || times > 7 || areas < 1 || areas > 10) {
        out.message = TextWith(texts, 11130, "The batch description file has %1 time zones and %2 area zones; 1–7 and 1–10 can be calculated.",
                               {std::to_string(times), std::to_string(areas)});
        return out;
    }
    const auto& f = t.Bv_BatchFiler;
    const float total = f(0, 0).TotArea;
    float timeSum = 0;
    for (int i = 1; i <= times; ++i) {
        ZoneCell c;
        c.t = i;
        c.timeShare = CombinedTimeShare(t, i);
        timeSum += c.timeShare;
        float area = 0;  // the area of this time zone's area zones
        for (int j = 1; j <= areas; ++j) {
            c.a = j;
            const BatchFileEntry& def = f(0, j);
            // With one area zone the project stands for the building; else the
            // zone's area is given, or a share of the building's, or (100 %)
            // the project's own.
            c.zoneArea = areas == 1 || (def.AreaSort == 0 && def.Area == 100) ? 0
                         : def.AreaSort != 0                                  ? def.Area
                                                                              : def.Area * total / 100.0f;
            if (areas > 1 && def.AreaSort == 0 && def.Area != 100 && !(total > 0)) {
                out.message = TextWith(texts, 11131, "The total floor area of the batch description file is 0; area zone %1 is given as a share of it.",
                                       {std::to_string(j)});
                return out;
            }
            std::filesystem::path file(f(i, j).Filname);
            if (file.is_relative()) file = folder / file;
            JobSession js = sessions();
            if (f(i, j).Filname.empty() || !js.session || !js.session->OpenFile(file, false)) {
                out.message = TextWith(texts, 11132, "The zone project (time zone %1, area zone %2) cannot be read: %3",
                                       {std::to_string(i), std::to_string(j), f(i, j).Filname});
                return out;
            }
            c.project = std::make_shared<const KD7module>(js.session->project());
            c.schedules = std::make_shared<const ShemaGrupp>(js.session->services().settings.GS());
            if (!(c.project->building.Bv_Totalyta > 0)) {
                out.message = TextWith(texts, 11133, "The zone project %1 has no floor area.", {f(i, j).Filname});
                return out;
            }
            area += c.zoneArea > 0 ? c.zoneArea : c.project->building.Bv_Totalyta;
            out.cells.push_back(c);
        }
        if (i == 1) out.Totalyta = total > 0 ? total : area;
    }
    if (!(timeSum > 0)) {
        out.message = TextOrDefault(texts, 11134, "The time zones of the batch description file have no share of the time.");
        return out;
    }
    out.areaZones = t.Bv_ZonAntalArea;
    out.timeZones = times;
    out.ok = true;
    return out;
}

ComposedBuilding LoadComposedBuilding(const std::filesystem::path& file, const SessionFactory& sessions,
                                      const Texts& texts) {
    ComposedBuilding out;
    BatchTable t;
    try {
        const Bytes b = ReadFileBytes(file, 1u << 20);
        const BatchReadResult r =
            ReadBatchDescription(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()), t, texts);
        if (!r.ok) {
            out.unreadable = true;
            out.message = TextWith(texts, 11135, "The batch description file %1 cannot be read: %2", {file.string(), r.message});
            return out;
        }
    } catch (const std::exception& e) {
        out.unreadable = true;
        out.message = TextWith(texts, 11135, "The batch description file %1 cannot be read: %2",
                               {file.string(), ReasonIn(e, texts)});
        return out;
    }
    return LoadComposedBuilding(t, file.parent_path(), sessions, texts);
}

ProjectStepCalculator::ProjectStepCalculator(const KD7module& start, const ShemaGrupp& schedules,
                                             const TotalAnalysClass& analysis, SessionFactory sessions,
                                             ParallelOptions parallel)
    : ProjectStepCalculator(std::make_shared<const KD7module>(start), std::make_shared<const ShemaGrupp>(schedules),
                            analysis, std::move(sessions), std::move(parallel)) {}

ProjectStepCalculator::ProjectStepCalculator(std::shared_ptr<const KD7module> start,
                                             std::shared_ptr<const ShemaGrupp> schedules,
                                             const TotalAnalysClass& analysis, SessionFactory sessions,
                                             ParallelOptions parallel)
    : start_{{std::move(start), std::move(schedules)}},
      cells_(1),
      analysis_(analysis),
      sessions_(std::move(sessions)),
      parallel_(std::move(parallel)),
      workers_(std::make_unique<VariantWorkers>(sessions_, parallel_, true)),
      scratch_(workers_->threads()) {}

ProjectStepCalculator::ProjectStepCalculator(const ComposedBuilding& building, const TotalAnalysClass& analysis,
                                             SessionFactory sessions, ParallelOptions parallel)
    : cells_(building.cells),
      composed_(true),
      analysis_(analysis),
      sessions_(std::move(sessions)),
      parallel_(std::move(parallel)),
      workers_(std::make_unique<VariantWorkers>(sessions_, parallel_, true)),
      scratch_(workers_->threads()) {
    for (ZoneCell& c : cells_) {
        start_.push_back({c.project, c.schedules});
        c.project.reset();
        c.schedules.reset();
    }
}

void ProjectStepCalculator::SetUtgångsData() {
    states_.clear();
    made_.clear();
    states_[-1] = {};
    states_[0] = {};
    prepared_.clear();
    stopped_ = false;
}

const ProjectStepCalculator::Levels& ProjectStepCalculator::StateOf(int step) const {
    // A step never made stands for the step before it, as a step without a
    // measure refers to its base.
    static const Levels start;
    auto it = states_.upper_bound(step);
    return it == states_.begin() ? start : std::prev(it)->second;
}

void ProjectStepCalculator::MakeStep(std::size_t k, const Levels& levels, KD7module& project, ShemaGrupp& schedules,
                                     TotalAnalysClass& analysis, const PrimEnergyData* heatPlants, Scratch* own) const {
    const KD7module& base = *start_[k].project;
    if (own) {
        const InputSlices slices = own->resetTo == &base ? own->changed : kAllInputSlices;
        // Unknown until the copy is whole (a copy that throws leaves it partial).
        own->resetTo = nullptr;
        AssignInputs(project, base, slices);
        own->resetTo = &base;
        CheckResetToBase(project, base);
        // Any slice, should a measure below throw past its marks.
        own->changed = kAllInputSlices;
    } else {
        AssignInputs(project, base);
    }
    schedules = *start_[k].schedules;
    InputSlices changed = 0;
    for (const std::vector<int>& measures : levels) {
        ResetAnalysis(analysis, own);
        MeasureRunState run;
        if (own) own->analysisKnown = false;
        for (int j : measures)
            if (AppliesInCell(analysis, j, cells_[k])) {
                if (own) own->applied.push_back(j);
                SetTotalAnalysFaktorer(analysis, j, {project, &schedules, heatPlants}, run);
            }
        if (own) own->analysisKnown = true;
        changed |= run.changedSlices;
    }
    if (own) own->changed = changed;
    ResetAnalysis(analysis, own);
}

ProjectStepCalculator::Scratch& ProjectStepCalculator::ScratchOf(unsigned w) {
    if (scratch_[w]) return *scratch_[w];
    std::unique_ptr<ReusedJobSession::Keep>& slot = workers_->Kept(w);
    auto* own = dynamic_cast<Scratch*>(slot.get());
    if (!own) {
        slot = std::make_unique<Scratch>();
        own = static_cast<Scratch*>(slot.get());
    }
    // Another analysis's copies: nothing of what they held is known (its
    // base may lie where this one's does), so the first reset is whole.
    own->resetTo = nullptr;
    own->changed = kAllInputSlices;
    own->applied.clear();
    own->analysisKnown = false;
    scratch_[w] = own;
    return *own;
}

void ProjectStepCalculator::ResetAnalysis(TotalAnalysClass& analysis, Scratch* own) const {
    if (!own || !own->analysisKnown) {
        analysis = analysis_;
        if (own) {
            own->applied.clear();
            own->analysisKnown = true;
        }
        return;
    }
    PutBackAppliedMeasures(analysis, analysis_, own->applied);
    own->applied.clear();
}

const KD7module* ProjectStepCalculator::GetUtgångsData(int step, int t, int a) const {
    if (states_.empty()) return nullptr;
    for (std::size_t c = 0; c < cells_.size(); ++c) {
        if (composed_ && (cells_[c].t != t || cells_[c].a != a)) continue;
        const Levels& levels = StateOf(step);
        if (levels.empty()) return start_[c].project.get();
        std::unique_ptr<KD7module>& made = made_[{step, c}];
        if (!made) {
            auto p = std::make_unique<KD7module>(*start_[c].project);
            ShemaGrupp schedules(*start_[c].schedules);
            TotalAnalysClass analysis(analysis_);
            JobSession& js = workers_->Between();
            MakeStep(c, levels, *p, schedules, analysis, js.session ? js.session->services().heatPlants : nullptr);
            made = std::move(p);
        }
        return made.get();
    }
    return nullptr;
}

namespace {

// The composed building's energies: each cell's kWh scaled to its zone's
// floor area and weighted by its time zone's share; the Um weighted by
// area and time; the other fuel's number kept while it is the only one.
// No powers: the zones' peaks do not add up.
StepEnergies ComposeCells(const std::vector<ZoneCell>& cells, const std::vector<StepCalculation>& c,
                          const std::vector<float>& ownArea) {
    StepEnergies out;
    KindTable& E = out.EnergiResult;
    std::map<int, float> timeZoneArea;
    for (std::size_t k = 0; k < cells.size(); ++k)
        timeZoneArea[cells[k].t] += cells[k].zoneArea > 0 ? cells[k].zoneArea : ownArea[k];
    float other = 0;  // 0 none yet
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const ZoneCell& z = cells[k];
        const float area = z.zoneArea > 0 ? z.zoneArea : ownArea[k];
        const float f = z.timeShare * area / ownArea[k];
        const KindTable& e = c[k].energies.EnergiResult;
        for (std::size_t j = 0; j < E.size(); ++j)
            if (j != 16 && j != 17) E[j] += f * e[j];
        out.ElTotalKWh += f * c[k].energies.ElTotalKWh;
        out.HotWaterKWh += f * c[k].energies.HotWaterKWh;
        E[17] += z.timeShare * area / timeZoneArea[z.t] * e[17];
        if (e[16] != -999.0f) other = other == 0 || other == e[16] ? e[16] : -999.0f;
    }
    E[16] = other == 0 ? -999.0f : other;
    return out;
}

}  // namespace

// A measure limited to zones is applied only in the cells of its zones.
bool ProjectStepCalculator::AppliesInCell(const TotalAnalysClass& a, int measure, const ZoneCell& cell) const {
    if (!composed_) return true;
    const TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(measure);
    return m == nullptr || m->AppliesInZone(cell.t, cell.a);
}

std::vector<StepCalculation> ProjectStepCalculator::Calculate(const std::vector<StepRequest>& requests) {
    return CalculateAndPrepare(requests, {});
}

bool ProjectStepCalculator::StopAsked() const {
    return (parallel_.stopFlag && parallel_.stopFlag->load()) || (parallel_.stopRequested && parallel_.stopRequested());
}

std::vector<StepCalculation> ProjectStepCalculator::CalculateAndPrepare(const std::vector<StepRequest>& requests,
                                                                        const StepLookahead& ahead) {
    // What the calls before calculated for this one and the ones after it;
    // after a stop, nothing more is handed out than the runner would begin.
    std::vector<Prepared> prepared = std::move(prepared_);
    prepared_.clear();
    if (!prepared.empty() && StopAsked()) prepared.clear();
    std::vector<StepCalculation> out(requests.size());
    std::vector<Job> jobs;
    std::vector<std::size_t> job(requests.size(), 0);
    std::vector<bool> had(requests.size(), false);
    for (std::size_t r = 0; r < requests.size(); ++r) {
        const StepRequest& q = requests[r];
        const Levels& levels = StateOf(q.base);
        for (Prepared& p : prepared)
            if (!p.taken && p.measure == q.measure && p.apply == q.apply && p.levels == levels) {
                out[r] = std::move(p.result);
                p.taken = had[r] = true;
                break;
            }
        if (had[r]) continue;
        job[r] = jobs.size();
        jobs.push_back({levels, q});
    }
    const std::size_t own = jobs.size();
    for (const StepRequest& q : ahead.next) jobs.push_back({StateOf(q.base), q});
    // Guesses from the call's results so far, asked when the call's last
    // calculations run and workers have none, and again as results come in:
    // each guess's requests, and the guess on that guess for the pass after
    // it, up to kGuessedPasses passes on. Room for their requests is made
    // now, as the workers read the jobs while they are added.
    // One worker has no idle time to fill: a guess would only add calculations.
    const bool guessing = ahead.guess && !composed_ && !requests.empty() && workers_->threads() > 1;
    const std::size_t fixed = jobs.size();
    constexpr std::size_t kGuessedPasses = 4;
    // A pass has at most one request per measure; a guess corrected as
    // results come in asks again on another step.
    const std::size_t perPass =
        static_cast<std::size_t>(std::clamp<int>(analysis_.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures)) + 1;
    if (guessing) jobs.resize(fixed + 2 * kGuessedPasses * perPass);
    Batch batch;
    std::size_t used = fixed;
    const std::size_t few = std::max<std::size_t>(1, workers_->threads() / 4);
    // The results so far of the call's requests and of `ahead.next`.
    auto ownSoFar = [&] {
        std::vector<const StepCalculation*> soFar(requests.size() + ahead.next.size(), nullptr);
        auto finished = [&](std::size_t k) {
            return batch.finished && batch.finished[k].load(std::memory_order_acquire) ? &batch.cell[k] : nullptr;
        };
        for (std::size_t r = 0; r < requests.size(); ++r) soFar[r] = had[r] ? &out[r] : finished(job[r]);
        for (std::size_t k = 0; k < ahead.next.size(); ++k) soFar[requests.size() + k] = finished(own + k);
        return soFar;
    };
    // The guess made at each depth on the results it was given: asked again
    // on the same results (the same finished calculations), a guess gives
    // the same, so only a depth whose results changed is guessed again.
    struct Guessed {
        std::vector<const StepCalculation*> soFar;
        bool made = false;
        StepGuess g;
    };
    std::vector<Guessed> guessed;
    auto more = [&](std::size_t) -> std::size_t {
        const std::size_t before = used;
        std::vector<const StepCalculation*> soFar = ownSoFar();
        StepGuessing guess = ahead.guess;
        for (std::size_t depth = 0; depth < kGuessedPasses && guess; ++depth) {
            // A pass is guessed on once few of its own results are still to
            // come (the later, the surer the guess), whatever else runs: a
            // guess the last results overturn is corrected at once, not once
            // the calculations of the wrong one have ended.
            if (static_cast<std::size_t>(std::count(soFar.begin(), soFar.end(), nullptr)) > few) break;
            if (depth >= guessed.size() || guessed[depth].soFar != soFar) {
                guessed.resize(depth);
                Guessed x{soFar, false, {}};
                x.made = guess(soFar, x.g);
                guessed.push_back(std::move(x));
            }
            if (!guessed[depth].made) break;
            const StepGuess& g = guessed[depth].g;
            Levels levels = StateOf(g.base);
            for (const std::vector<int>& b : g.before) levels.push_back(b);
            if (!g.measures.empty()) levels.push_back(g.measures);
            soFar.assign(g.next.size(), nullptr);
            for (std::size_t o = 0; o < g.next.size(); ++o) {
                // In the guess's order; the results stay in its requests' order.
                const std::size_t i = g.order.size() == g.next.size() ? g.order[o] : o;
                const StepRequest& q = g.next[i];
                auto same = [&](const Levels& l, int measure, const std::vector<int>& apply) {
                    return measure == q.measure && apply == q.apply && l == levels;
                };
                bool found = false;
                for (const Prepared& p : prepared)
                    if (!p.taken && same(p.levels, p.measure, p.apply)) {
                        soFar[i] = &p.result;
                        found = true;
                        break;
                    }
                for (std::size_t k = fixed; k < used && !found; ++k)
                    if (same(jobs[k].levels, jobs[k].q.measure, jobs[k].q.apply)) {
                        found = true;
                        if (batch.finished && batch.finished[k].load(std::memory_order_acquire)) soFar[i] = &batch.cell[k];
                    }
                if (found) continue;
                if (used == jobs.size()) return used - before;
                jobs[used++] = {levels, q};
            }
            guess = g.then;
        }
        return used - before;
    };
    // With every request of its own calculated before, nothing is begun:
    // a guess on those results would be the next call's own requests, which
    // that call begins as soon (and their guesses with them).
    const std::size_t count = fixed;
    std::vector<bool> whole;
    std::vector<StepCalculation> done =
        CalculateJobs(jobs, count, batch, whole, guessing ? std::function<std::size_t(std::size_t)>(more) : nullptr);
    for (std::size_t r = 0; r < requests.size(); ++r) {
        if (had[r]) continue;
        if (!whole[job[r]]) {
            // A building with a zone not calculated is not combined.
            stopped_ = true;
            out[r].ok = false;
            out[r].why = "not calculated: the analysis was stopped";
            continue;
        }
        out[r] = std::move(done[job[r]]);
    }
    // Kept for later calls: what this one calculated beside its requests,
    // and what earlier ones did for buildings beyond this call's (a step
    // further on the same steps).
    const Levels* now = requests.empty() ? nullptr : &StateOf(requests.front().base);
    for (Prepared& p : prepared)
        if (!p.taken && now && p.levels.size() > now->size() && std::equal(now->begin(), now->end(), p.levels.begin()))
            prepared_.push_back(std::move(p));
    for (std::size_t k = own; k < used; ++k)
        if (whole[k]) prepared_.push_back({std::move(jobs[k].levels), jobs[k].q.measure, jobs[k].q.apply, std::move(done[k])});
    return out;
}

std::vector<StepCalculation> ProjectStepCalculator::CalculateJobs(const std::vector<Job>& jobs, std::size_t count,
                                                                  Batch& batch, std::vector<bool>& whole,
                                                                  const std::function<std::size_t(std::size_t)>& more) {
    whole.assign(jobs.size(), false);
    if (count == 0) return {};
    // One job per request and zone cell.
    const std::size_t n = cells_.size();
    batch.cell.assign(jobs.size() * n, {});
    batch.finished = std::make_unique<std::atomic<bool>[]>(batch.cell.size());
    std::vector<StepCalculation>& cell = batch.cell;
    std::vector<float> ownArea(cell.size(), 0);
    auto work = [&](std::size_t i, unsigned w, JobSession& js) {
        const StepRequest& q = jobs[i / n].q;
        StepCalculation& c = cell[i];
        // Its result is read by the guess, once finished.
        struct Finished {
            std::atomic<bool>& f;
            ~Finished() { f.store(true, std::memory_order_release); }
        } finished{batch.finished[i]};
        try {
            CalculateCell(i, w, js, q, jobs, c, ownArea);
        } catch (const std::exception& e) {
            c.ok = false;
            c.why = js.session ? ReasonIn(e, js.session->services().text) : std::string(e.what());
        } catch (...) {
            // Nothing may leave a worker thread.
            c.ok = false;
            c.why = TextOrDefault(js.session ? js.session->services().text : Texts{}, 12649, "The calculation failed");
        }
    };
    std::function<std::size_t(std::size_t)> grows;
    if (more) grows = [&](std::size_t running) { return more(running / n) * n; };
    const std::vector<bool> ran = workers_->Run(count * n, work, grows);
    ++batches_;
    calculations_ += static_cast<std::size_t>(std::count(ran.begin(), ran.end(), true));
    std::vector<StepCalculation> out(jobs.size());
    for (std::size_t r = 0; r < ran.size() / n; ++r) {
        bool all = true;
        for (std::size_t k = 0; k < n; ++k) all = all && ran[r * n + k];
        whole[r] = all;
        if (!all) continue;
        if (!composed_) {
            out[r] = std::move(cell[r]);
            continue;
        }
        StepCalculation& o = out[r];
        o.ok = true;
        for (std::size_t k = 0; k < n; ++k) {
            const StepCalculation& c = cell[r * n + k];
            if (!c.why.empty() && o.why.find(c.why) == std::string::npos) o.why += (o.why.empty() ? "" : "; ") + c.why;
            o.allowed = o.allowed && c.allowed;
            o.ok = o.ok && c.ok;
        }
        if (o.ok && o.allowed) {
            const std::vector<StepCalculation> part(cell.begin() + static_cast<std::ptrdiff_t>(r * n),
                                                    cell.begin() + static_cast<std::ptrdiff_t>((r + 1) * n));
            const std::vector<float> areas(ownArea.begin() + static_cast<std::ptrdiff_t>(r * n),
                                           ownArea.begin() + static_cast<std::ptrdiff_t>((r + 1) * n));
            o.energies = ComposeCells(cells_, part, areas);
        }
    }
    return out;
}

// Cell i (request i / n, zone cell i % n) on worker w's session into `c`: the step made in the
// worker's own copies, its measures applied, calculated and its energies taken. Throws what the
// calculation throws.
void ProjectStepCalculator::CalculateCell(std::size_t i, unsigned w, JobSession& js, const StepRequest& q,
                                          const std::vector<Job>& jobs, StepCalculation& c,
                                          std::vector<float>& ownArea) {
    if (!js.session) throw std::runtime_error("The calculation failed");
    const std::size_t n = cells_.size();
    ProjectSession& s = *js.session;
    // The worker's own copies, reset to the step's base: the project
    // is its session's own, and their storage is kept from one
    // calculation to the next.
    Scratch& own = ScratchOf(w);
    const std::size_t k = i % n;
    if (!own.schedules) own.schedules = std::make_unique<ShemaGrupp>(*start_[k].schedules);
    if (!own.analysis) own.analysis = std::make_unique<TotalAnalysClass>(analysis_);
    MakeStep(k, jobs[i / n].levels, s.project(), *own.schedules, *own.analysis, s.services().heatPlants, &own);
    KD7module* copy = &s.project();
    ShemaGrupp& schedules = *own.schedules;
    TotalAnalysClass& a = *own.analysis;
    MeasureRunState run;
    const ZoneCell& zone = cells_[i % n];
    const InputSlices levelsChanged = own.changed;
    own.changed = kAllInputSlices;
    own.analysisKnown = false;
    for (int j : q.apply)
        if (AppliesInCell(a, j, zone)) {
            own.applied.push_back(j);
            SetTotalAnalysFaktorer(a, j, {*copy, &schedules, s.services().heatPlants, s.services().text}, run);
        }
    own.analysisKnown = true;
    own.changed = levelsChanged | run.changedSlices;
    for (std::string& m : run.notices) c.why += (c.why.empty() ? "" : "; ") + m;
    if (q.measure > 0 && run.KandidatTillåten[static_cast<std::size_t>(q.measure)] == 0) {
        c.allowed = false;
        if (c.why.empty()) c.why = run.FelText[static_cast<std::size_t>(q.measure)];
        return;
    }
    DriverArguments args;
    args.schedules = &schedules;
    args.options = s.options();
    args.options.Pl_AutoAnalysis = 1;
    args.options.Ps_ChangedInput = composed_ ? "Totalanalys 6" : "Totalanalys 2";
    // One pass: the driver writes only the run state and the results,
    // and reads neither, so a second pass would give the same figures.
    const RunOutcome r = s.services().driver(*copy, s.run(), args);
    if (!r.ok) {
        c.why = r.message.empty()
                    ? TextWith(s.services().text, 12648, "The calculation did not complete (%1)", {r.step})
                    : r.message;
        return;
    }
    const TotalAnalysÅtgärdClass* m = q.measure > 0 ? a.ÅtgärdIfAny(q.measure) : nullptr;
    // The step's own measure has not entered the package yet.
    // The solar cells of the step's measures and of those before it in the cell.
    double uncovered = 1.0;
    auto cover = [&](int j) {
        if (const TotalAnalysÅtgärdClass* mj = a.ÅtgärdIfAny(j); mj && AppliesInCell(a, j, zone))
            uncovered *= 1.0 - mj->SolarCellShare();
    };
    for (const std::vector<int>& level : jobs[i / n].levels)
        for (int j : level) cover(j);
    for (int j : q.apply) cover(j);
    c.energies = EnergiesOfStep(*copy, m ? m->typ : 0, m == nullptr, static_cast<float>(1.0 - uncovered));
    // Kind 17: the mean U-value of the step's envelope with its bridges.
    c.energies.EnergiResult[17] = CalcUmWithBridges(copy->building, copy->envelope.MyUm, *js.dialogs);
    ownArea[i] = copy->building.Bv_Totalyta;
    if (composed_ && !(ownArea[i] > 0)) {
        c.why = TextOrDefault(s.services().text, 13779, "Zonprojektet har ingen golvarea");
        return;
    }
    c.ok = true;
}

void ProjectStepCalculator::SaveÅtgärdadByggnad(int step, int base, int, const std::vector<int>& measures) {
    Levels to = StateOf(base);
    if (!measures.empty()) to.push_back(measures);
    states_[step] = std::move(to);
    made_.clear();
}

AutoAnalysOptions AutoAnalysOptionsOf(const KD7module& p) {
    AutoAnalysOptions o;
    o.Totalyta = p.building.Bv_Totalyta;
    o.building = MeasureBuildingOfCalculated(p);
    return o;
}

AutoAnalysOptions AutoAnalysOptionsOf(const ComposedBuilding& b) {
    // The building's envelope is its area zones' together, each scaled to
    // its zone's floor area; the time zones are the same building at other
    // hours, so the first one's zones stand for it. Every zone counts,
    // whatever its place in the batch description.
    AutoAnalysOptions o;
    MeasureBuilding& m = o.building;
    for (const ZoneCell& c : b.cells) {
        if (!c.project || c.t != b.cells.front().t) continue;
        const MeasureBuilding z = MeasureBuildingOfCalculated(*c.project);
        const float f = c.zoneArea > 0 && z.Totalyta > 0 ? c.zoneArea / z.Totalyta : 1.0f;
        for (int d = 0; d < 4; ++d) {
            m.Wall[d] += f * z.Wall[d];
            m.Window[d] += f * z.Window[d];
        }
        m.Roof += f * z.Roof;
        m.Base += f * z.Base;
        m.ElTotal += f * z.ElTotal;
        m.HotWater += f * z.HotWater;
    }
    o.Totalyta = m.Totalyta = b.Totalyta;
    o.areaZones = b.areaZones;
    o.timeZones = b.timeZones;
    o.zoneRuns = static_cast<int>(std::count_if(b.cells.begin(), b.cells.end(), [](const ZoneCell& c) { return c.project != nullptr; }));
    return o;
}

}  // namespace kd7
