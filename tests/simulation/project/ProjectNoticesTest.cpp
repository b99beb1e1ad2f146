// A notice the project itself causes (a heating unit without an efficiency,
// a schedule the project names and does not hold) is told once over the
// runs of one action of the user's (an open takes two or three runs), once
// for each cause, and again in the next action; every run counts it.
#include "model/supply/PrimarEnergiUnits.h"
#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

TEST(ProjectNotices, ACauseInTheProjectIsToldOncePerActionOverItsRuns) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.quiet = false;
    o.dialogs = &ui;
    const auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(s->NewProject(KindDwelling));
    // Two units fresh from creation (efficiency 0) ahead of the dwelling's own.
    auto& set = s->project().supply.EnergySupply;
    for (const char* name : {"Unit B", "Unit A"}) {
        auto fresh = std::make_shared<PrimärEnergiUnits>();
        ASSERT_EQ(fresh->Efficiency, 0.0f);
        fresh->Name = name;
        ASSERT_TRUE(set.Add_SpecItem(fresh, 1));
    }
    set.NrOfUnits = set.UnitNr;
    // And a lighting schedule the project names and does not hold.
    s->services().settings.GS().ExistShema(1, 1, 1, 1, 77);

    const auto times = [&ui](const std::string& part) {
        const auto said = ui.messages();
        return std::count_if(said.begin(), said.end(),
                             [&part](const std::string& m) { return m.find(part) != std::string::npos; });
    };
    const auto missing = [&ui] {
        std::vector<std::string> said;
        for (const std::string& m : ui.messages())
            if (m.find("Cannot find the schedule") != std::string::npos) said.push_back(m);
        return said;
    };
    struct Action {
        const char* what;
        std::vector<int> calls;  // the runs of each calculation of the action
    };
    const Action actions[] = {{"an open: its start's runs and the activation's", {2, 1}},
                              {"a recalculation", {1}},
                              {"three runs in one calculation", {3}}};
    for (const Action& a : actions) {
        SCOPED_TRACE(a.what);
        ui.clear();
        {
            const ProjectSession::Action action(*s);
            for (int n : a.calls) ASSERT_TRUE(s->Calculate("Recalc", n).ok);
        }
        EXPECT_EQ(times(" Unit A"), 1);
        EXPECT_EQ(times(" Unit B"), 1);
        EXPECT_EQ(s->run().NoticeCount("UnitWithoutEfficiency"), 2);  // in the last run
        const std::vector<std::string> schedules = missing();
        ASSERT_FALSE(schedules.empty());
        // Each schedule told once: no text twice.
        for (const std::string& m : schedules) EXPECT_EQ(std::count(schedules.begin(), schedules.end(), m), 1) << m;
        EXPECT_GE(s->run().NoticeCount("MissingSchedule"), 1);
    }
}

}  // namespace
}  // namespace kd7
