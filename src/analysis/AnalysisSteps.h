#pragma once
// The step states of a measures analysis held in memory and calculated on
// the analysis runner: the building as the analysis found it (a copy of the
// project with its own schedule group), and the building after each
// accepted step, held as the measure groups that make it from the start. A
// calculation makes its base step's building on a worker's own project,
// applies the measures and calculates it in the worker's quiet session (one
// pass: a second gives the same). The open project is only copied, never
// replaced by a step.
//
// A composed building (a batch description of zone projects by time zone
// and area zone) is held as one state per zone cell: every calculation runs
// each cell as its own job and composes the cells' energies, each scaled to
// its zone's floor area and weighted by its time zone's share of the time.
// A measure limited to zones (`PartOfBatch`) is applied only in the cells of
// the zones it names.
#include "analysis/AutoAnalys.h"
#include "base/Texts.h"
#include "files/BatchDescription.h"
#include "session/ParallelRuns.h"
#include "session/VariantRuns.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

// One zone cell of a composed building: its project as loaded, its time
// zone's share of the time, and the floor area its zone stands for (0: the
// project's own floor area).
struct ZoneCell {
    int t = 1, a = 1;
    std::shared_ptr<const KD7module> project;
    std::shared_ptr<const ShemaGrupp> schedules;
    float timeShare = 1;
    float zoneArea = 0;
};

struct ComposedBuilding {
    bool ok = false;
    std::string message;  // why the building cannot be calculated
    bool unreadable = false;  // the batch description file itself cannot be read (a file fault)
    std::vector<ZoneCell> cells;
    float Totalyta = 0;   // the composed building's floor area, m²
    float areaZones = 0;  // the batch description's counts, as filed
    int timeZones = 0;
};

// Area zones of a count filed as a Single: rounded, a half to the even number.
int AreaZoneCount(float Bv_ZonAntalArea);

// Loads every zone project of `table` (relative names from `folder`), each
// in a session of its own. A file that cannot be read, counts outside the
// table, a zone area that needs the building's total area when it is 0, or
// time shares that add up to nothing refuse the building with a message.
// `texts`: the language of the message.
ComposedBuilding LoadComposedBuilding(const BatchTable& table, const std::filesystem::path& folder,
                                      const SessionFactory& sessions, const Texts& texts = {});

// Reads the batch description file `file` and loads its zone projects.
ComposedBuilding LoadComposedBuilding(const std::filesystem::path& file, const SessionFactory& sessions,
                                      const Texts& texts = {});

class ProjectStepCalculator final : public StepCalculator {
public:
    // `start` and `schedules` are copied; `analysis` is copied for every
    // calculation (applying a measure may rewrite its data texts).
    ProjectStepCalculator(const KD7module& start, const ShemaGrupp& schedules, const TotalAnalysClass& analysis,
                          SessionFactory sessions, ParallelOptions parallel = {});
    // The same over a start the caller holds unchanged for the calculator's
    // life, shared rather than copied (a project is megabytes of tables).
    ProjectStepCalculator(std::shared_ptr<const KD7module> start, std::shared_ptr<const ShemaGrupp> schedules,
                          const TotalAnalysClass& analysis, SessionFactory sessions, ParallelOptions parallel = {});
    // A composed building: every state and calculation is cell by cell.
    ProjectStepCalculator(const ComposedBuilding& building, const TotalAnalysClass& analysis,
                          SessionFactory sessions, ParallelOptions parallel = {});

    void SetUtgångsData() override;
    std::vector<StepCalculation> Calculate(const std::vector<StepRequest>& requests) override;
    // The next call's requests on the same workers in the same batch, so they
    // wait for no batch of their own; a guess on a pass is asked when every
    // calculation has begun and no more of the pass's results are to come
    // than a quarter of the workers (not for a composed building), and again
    // as results come in: a guess the results overturn is asked again on the
    // step they then give, whatever else runs, and the guess on a guess
    // begins the pass after it, a few passes on.
    std::vector<StepCalculation> CalculateAndPrepare(const std::vector<StepRequest>& requests,
                                                     const StepLookahead& ahead) override;
    void SaveÅtgärdadByggnad(int step, int base, int measure, const std::vector<int>& measures) override;
    bool stopped() const override { return stopped_; }
    bool composed() const override { return composed_; }
    // Batches handed to the workers so far, and the calculations they made,
    // those calculated ahead on a wrong guess among them (what the analysis
    // cost; no figure depends on them).
    int batches() const { return batches_; }
    std::size_t calculations() const { return calculations_; }

    // The building of a step (-1: as the analysis found it) in zone cell
    // (t, a) (1, 1 for a single building); null when none. Made at the first
    // call for the step (its input; its results are the start's), kept until
    // the next SetUtgångsData.
    const KD7module* GetUtgångsData(int step, int t = 1, int a = 1) const;

private:
    struct State {
        std::shared_ptr<const KD7module> project;
        std::shared_ptr<const ShemaGrupp> schedules;
    };
    using States = std::vector<State>;  // one per zone cell
    // A step's building is the start with the measures of each accepted step
    // before it applied in turn, each group on a fresh copy of the analysis
    // (as the step was made): held as those groups, not as a project, so an
    // accepted step costs no copy of the project.
    using Levels = std::vector<std::vector<int>>;
    const Levels& StateOf(int step) const;
    // The workers' sessions and their copies, kept over every pass (each
    // worker's project is its session's own) and, in the pool with the
    // session, for the next analysis's storage.
    struct Scratch : ReusedJobSession::Keep {
        std::unique_ptr<ShemaGrupp> schedules;
        std::unique_ptr<TotalAnalysClass> analysis;
        // The base the worker's project was last reset to, and the input
        // slices measures may have changed since: the next reset to the same
        // base copies only those (the driver writes only the run state and
        // the results).
        const KD7module* resetTo = nullptr;
        InputSlices changed = kAllInputSlices;
        // The measures applied to `analysis` since it was last the
        // calculator's analysis: applying measure j writes only measure j and
        // the analysis's scratch text, so putting those back makes it the
        // calculator's again without copying all 256 measures. Not known
        // while an application is under way (one that throws leaves it so,
        // and the next reset copies the whole analysis).
        std::vector<int> applied;
        bool analysisKnown = true;
    };
    // Worker w's copies, from its thread: kept with its session from an
    // earlier analysis (their storage only), or new.
    Scratch& ScratchOf(unsigned w);
    // `analysis` (with `own`, the worker's) made the calculator's analysis again.
    void ResetAnalysis(TotalAnalysClass& analysis, Scratch* own) const;
    // Cell k's building of `levels` made on `project` and `schedules`; with
    // `own`, the worker's project whose changes it keeps track of.
    void MakeStep(std::size_t k, const Levels& levels, KD7module& project, ShemaGrupp& schedules,
                  TotalAnalysClass& analysis, const PrimEnergyData* heatPlants, Scratch* own = nullptr) const;
    bool AppliesInCell(const TotalAnalysClass& a, int measure, const ZoneCell& cell) const;
    // One calculation: the building of `levels` with the request's measures.
    struct Job {
        Levels levels;
        StepRequest q;
    };
    // A batch's calculations by zone cell, each marked once finished.
    struct Batch {
        std::vector<StepCalculation> cell;
        std::unique_ptr<std::atomic<bool>[]> finished;
    };
    // jobs[0..count) in one batch, and those `more` adds to `jobs` (room made
    // beforehand); whole[r] false: job r was not calculated in every zone
    // cell (a stop, or never added).
    std::vector<StepCalculation> CalculateJobs(const std::vector<Job>& jobs, std::size_t count, Batch& batch,
                                               std::vector<bool>& whole,
                                               const std::function<std::size_t(std::size_t)>& more);
    void CalculateCell(std::size_t i, unsigned w, JobSession& js, const StepRequest& q, const std::vector<Job>& jobs,
                       StepCalculation& c, std::vector<float>& ownArea);
    bool StopAsked() const;

    States start_;
    std::vector<ZoneCell> cells_;  // the cells' weights (their projects are in start_)
    bool composed_ = false;
    TotalAnalysClass analysis_;
    SessionFactory sessions_;
    ParallelOptions parallel_;
    std::unique_ptr<VariantWorkers> workers_;
    // Element w by worker w's thread only: its copies once it has had a job.
    std::vector<Scratch*> scratch_;
    std::map<int, Levels> states_;
    // GetUtgångsData's buildings, by step and cell.
    mutable std::map<std::pair<int, std::size_t>, std::unique_ptr<KD7module>> made_;
    // Calculated by one call for the next: the building (its base's levels
    // and its measures) and what its calculation gave. A calculation reads
    // only these and the start, so an equal request gives the same result.
    struct Prepared {
        Levels levels;
        int measure = 0;
        std::vector<int> apply;
        StepCalculation result;
        bool taken = false;
    };
    std::vector<Prepared> prepared_;
    bool stopped_ = false;
    int batches_ = 0;
    std::size_t calculations_ = 0;
};

// The building quantities the cost units read, of the open project.
AutoAnalysOptions AutoAnalysOptionsOf(const KD7module& project);
// Of a composed building: its floor area, and its area zones' envelopes
// together (each scaled to its zone's floor area).
AutoAnalysOptions AutoAnalysOptionsOf(const ComposedBuilding& building);

}  // namespace kd7
