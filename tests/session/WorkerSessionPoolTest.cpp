// The worker sessions an analysis leaves in the open session's pool are taken
// by the next analysis over the same kind of sessions and give what fresh
// sessions give (what the earlier analysis left in them, its run controls
// and its variant's project, is put back first); sessions of another kind
// (another language, a heat-plant file changed since) are never handed out.
// The desktop's workers follow the desktop's language and its heat-plant data.
#include "model/supply/PrimEnergyData.h"
#include "session/HeadlessSession.h"
#include "session/ParallelRuns.h"
#include "session/VariantRuns.h"
#include "session/WorkerSessionPool.h"
#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kd7;
namespace fs = std::filesystem;

float Heat(ProjectSession& s) { return s.project().results.YearResultSet.TotalHeat()->Ene(0); }

TEST(WorkerSessionPool, TheNextAnalysisTakesTheKeptSessionsAndGivesWhatFreshOnesGive) {
    const auto open = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*open, KindOffice));
    const KD7module& base = open->project();
    HeadlessOptions o = test::QuietOptions();
    o.languageTexts = open->services().languageTexts;
    o.workerPool = std::make_shared<WorkerSessionPool>();
    ParallelOptions three;
    three.threads = 3;

    // A study first: every variant with a solar factor and a wider wall.
    int madeFirst = 0;
    {
        VariantJob<float> study;
        study.apply = [](std::size_t i, KD7module& p, RunOptions& r) {
            p.building.Bv_Wall(0, 0) *= 2;
            r.Pl_ParamStudy = 1;
            r.Pv_StudySolarFactor = 0.5f + 0.25f * static_cast<float>(i);
            return true;
        };
        study.take = [](std::size_t, ProjectSession& s) { return Heat(s); };
        VariantWorkers workers(HeadlessJobSessions(o), three);
        for (const auto& v : RunVariants(base, 6, study, workers)) ASSERT_EQ(v.status, JobStatus::Done) << v.message;
        madeFirst = workers.SessionsMade();
        ASSERT_GT(madeFirst, 0);
    }
    EXPECT_EQ(o.workerPool->Held(), static_cast<std::size_t>(madeFirst));

    // The next analysis (another window's factory over the same options)
    // makes no session it was left, and its plain variants are the base as
    // it is.
    CalculationJob<float> alone;
    alone.project = base;
    alone.take = Heat;
    const JobOutcome<float> fresh = RunCalculationJob(alone, HeadlessJobSessions(test::QuietOptions()));
    ASSERT_EQ(fresh.status, JobStatus::Done) << fresh.message;
    VariantJob<float> plain;
    plain.take = [](std::size_t, ProjectSession& s) { return Heat(s); };
    VariantWorkers next(HeadlessJobSessions(o), three);
    const auto out = RunVariants(base, 6, plain, next);
    // Only a worker the study left without a session (it found no variant
    // left) makes one.
    EXPECT_LE(next.SessionsMade(), 3 - madeFirst) << "the kept sessions are taken";
    for (const auto& v : out) {
        ASSERT_EQ(v.status, JobStatus::Done) << v.message;
        EXPECT_EQ(v.value, fresh.value) << "bit for bit";
    }
    // The jobs' runner takes them too: a copy job in a kept session.
    const auto jobs = RunInParallel(std::vector<CalculationJob<float>>{alone}, HeadlessJobSessions(o), three);
    ASSERT_EQ(jobs.front().status, JobStatus::Done) << jobs.front().message;
    EXPECT_EQ(jobs.front().value, fresh.value);
}

// An analysis's batch threads go back to the pool with its sessions, and the
// next analysis of as many workers takes them instead of making threads; one
// of another size makes its own. A prelude the first analysis left to its
// threads never runs in the next (it refers to what the first one freed).
TEST(WorkerSessionPool, TheNextAnalysisTakesTheKeptThreadsOfItsSize) {
    const std::unique_ptr<ProjectSession> open = test::QuietSession();
    ASSERT_TRUE(open->NewProject(KindDwelling));
    const KD7module& base = open->project();
    CalculationJob<float> alone;
    alone.project = base;
    alone.take = Heat;
    const JobOutcome<float> fresh = RunCalculationJob(alone, HeadlessJobSessions(test::QuietOptions()));
    ASSERT_EQ(fresh.status, JobStatus::Done) << fresh.message;
    VariantJob<float> plain;
    plain.take = [](std::size_t, ProjectSession& s) { return Heat(s); };

    struct Case {
        const char* what;
        unsigned next;       // the next analysis's workers
        bool taken;          // it takes the kept threads
        std::size_t after;   // the sets kept once it is over
    };
    const Case cases[] = {{"as many workers", 3, true, 1}, {"fewer workers", 2, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessOptions o = test::QuietOptions();
        o.languageTexts = open->services().languageTexts;
        o.workerPool = std::make_shared<WorkerSessionPool>();
        ParallelOptions three;
        three.threads = 3;
        {
            auto left = std::make_unique<std::atomic<int>>(0);
            VariantWorkers first(HeadlessJobSessions(o), three, true);
            for (const auto& v : RunVariants(base, 4, plain, first)) ASSERT_EQ(v.status, JobStatus::Done) << v.message;
            // Posted as the analysis ends: begun at once or never.
            first.Prelude([p = left.get()](unsigned, JobSession&) { ++*p; });
        }
        ASSERT_EQ(o.workerPool->HeldThreads(), 1u);
        ParallelOptions next;
        next.threads = c.next;
        std::atomic<std::size_t> heldWhileRunning{99};
        VariantJob<float> watched = plain;
        watched.take = [&](std::size_t, ProjectSession& s) {
            heldWhileRunning = o.workerPool->HeldThreads();
            return Heat(s);
        };
        {
            VariantWorkers second(HeadlessJobSessions(o), next, true);
            for (const auto& v : RunVariants(base, 6, watched, second)) {
                ASSERT_EQ(v.status, JobStatus::Done) << v.message;
                EXPECT_EQ(v.value, fresh.value) << "bit for bit";
            }
        }
        EXPECT_EQ(heldWhileRunning.load(), c.taken ? 0u : 1u);
        EXPECT_EQ(o.workerPool->HeldThreads(), c.after);
    }
}

// What a pool hands out after a session made over `kept` was given back.
struct KindCase {
    const char* what;
    bool swedishAsked;
    bool plantsRewritten;
    bool handedOut;
};

TEST(WorkerSessionPool, HandsOutOnlySessionsOfTheKindAskedFor) {
    const KindCase cases[] = {
        {"the same options", false, false, true},
        {"another language", true, false, false},
        {"the heat-plant file written since", false, true, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir data;
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data" / "HeatPlants", data / "HeatPlants", fs::copy_options::recursive);
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data" / "language", data / "language", fs::copy_options::recursive);
        auto pool = std::make_shared<WorkerSessionPool>();
        HeadlessOptions o = test::QuietOptions();
        o.dataDir = data.path();
        o.workerPool = pool;
        const SessionFactory kept = HeadlessJobSessions(o);
        std::unique_ptr<ReusedJobSession> w = TakeWorkerSession(kept);
        ASSERT_TRUE(w->ForJob(false).session);
        GiveBackWorkerSession(kept, std::move(w));
        ASSERT_EQ(pool->Held(), 1u);

        HeadlessOptions asked = o;
        asked.languageTexts.reset();  // another analysis, another share of the same file
        if (c.swedishAsked) asked.languageFile = "svenska.cod";
        if (c.plantsRewritten) {
            const fs::path plants = data / "HeatPlants" / "Data English.KD7HPData";
            fs::last_write_time(plants, fs::last_write_time(plants) + std::chrono::seconds(2));
        }
        const std::unique_ptr<ReusedJobSession> again = TakeWorkerSession(HeadlessJobSessions(asked));
        EXPECT_EQ(again->HasSession(), c.handedOut);
        EXPECT_EQ(pool->Held(), 0u) << "taken, or let go as of no use";
    }
}

// The heat-plant data a session holds, as text.
std::string PlantsOf(const ProjectSession& s) {
    return s.services().heatPlants ? s.services().heatPlants->WriteData() : std::string();
}

struct LanguageCase {
    const char* definedLanguage;  // as the desktop's start sets it
    const char* languageFile;     // the language entry's file
    bool swedish;
};

TEST(DesktopWorkers, FollowTheDesktopsLanguageAndItsHeatPlantData) {
    HeadlessOptions sv = test::QuietOptions();
    sv.languageFile = "svenska.cod";
    const auto swedish = MakeHeadlessSession(sv);
    const auto english = test::QuietSession();
    ASSERT_FALSE(PlantsOf(*swedish).empty());
    ASSERT_NE(PlantsOf(*swedish), PlantsOf(*english));

    const LanguageCase cases[] = {
        {"Svenska", "Svenska.cod", true},
        {"English", "English.cod", false},
        {"", "svenska.cod", true},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.languageFile);
        // A desktop-like program's settings: its texts read from the file and
        // the language chosen as the start chooses it.
        HeadlessOptions desk = test::QuietOptions();
        desk.languageFile = c.swedish ? "svenska.cod" : "english.cod";
        const auto open = MakeHeadlessSession(desk);
        ProgramSettings& settings = open->services().settings;
        settings.Language().SetDefinedLanguage(c.definedLanguage);
        settings.Adress().Language()->FileName = c.languageFile;

        const SessionFactory workers = HeadlessJobSessions(WorkerOptionsIn(settings));
        const JobSession a = workers(), b = workers();
        ASSERT_TRUE(a.session && b.session);
        const ProjectSession& want = c.swedish ? *swedish : *english;
        EXPECT_EQ(PlantsOf(*a.session), PlantsOf(want));
        EXPECT_EQ(a.session->services().heatPlants, b.session->services().heatPlants) << "one reading shared";
        EXPECT_EQ(a.session->services().settings.Language().Strings(1476), settings.Language().Strings(1476));
    }
    // kd7calc's workers: the run's own reading and its file.
    const HeadlessOptions run = WorkerOptionsOf(*swedish);
    EXPECT_EQ(run.languageFile, "svenska.cod");
    EXPECT_EQ(run.workerPool, swedish->services().workerPool);
    EXPECT_EQ(PlantsOf(*HeadlessJobSessions(run)().session), PlantsOf(*swedish));
}

}  // namespace
