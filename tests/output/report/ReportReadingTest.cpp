// The report's reading over several project files: each file calculated in
// a session of its own gives what it gives alone, the open project is only
// read (its unsaved change stays, unsaved and not calculated), and a file
// that cannot be read leaves its slot empty with the reader's words.
#include "QuietSession.h"
#include "TempDir.h"

#include "output/report/ReportDocument.h"
#include "session/ParallelRuns.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace kd7;

// Runs ReadReportData on project files in a temporary folder and compares the ReportReading it
// returns with slots made directly by ReportSlotOf. Slot 0 of held belongs to the open project and
// slot j to refFiles[j - 1], so held has one entry more than files. The first test checks the
// contents of the slots, the slot of a file that fails and the untouched open project; the second
// checks how many files are taken.
TEST(ReportReading, FilesInSessionsOfTheirOwnAndTheOpenProjectOnlyRead) {
    kd7::test::TempDir tmp;
    {
        const auto w = test::QuietSession();
        ASSERT_TRUE(w->NewProject(KindOffice));
        ASSERT_TRUE(w->SaveAsFile(tmp / "a.kd7"));
        ASSERT_TRUE(w->NewProject(KindSchool));
        ASSERT_TRUE(w->SaveAsFile(tmp / "b.kd7"));
    }
    std::stringstream whole;
    whole << std::ifstream(tmp / "a.kd7", std::ios::binary).rdbuf();
    // The first third of a.kd7 gives a file that exists and can be opened but is no whole project,
    // so the failure comes from the reader and not from a missing file.
    std::ofstream(tmp / "cut.kd7", std::ios::binary) << whole.str().substr(0, whole.str().size() / 3);

    ReportDefinition d;
    d.variables = {{"Area", 52, "", "000001", ""}, {"Heat", 1001, "", "301021", ""}, {"Cool", 1101, "", "301021", ""}};
    d.equations = {{"Twice", "Area*2", ""}};
    // The cut file stands between the two good ones: b.kd7 must still land in slot 3, so a failure
    // may neither stop the reading nor move later files forward.
    d.refFiles = {(tmp / "a.kd7").string(), (tmp / "cut.kd7").string(), (tmp / "b.kd7").string()};

    // The open project with a change not yet calculated or saved.
    const auto s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    // Taken before the area is doubled. Finding the same total after the reading shows that the
    // open project was not calculated with its new area.
    const double heatBefore = s->project().results.YearResultSet.TotalHeat()->Ene(0);
    const float area = s->project().building.Bv_Totalyta * 2;
    s->project().building.Bv_Totalyta = area;
    // The area was written straight into the building, so the session is told of the change
    // separately.
    s->SetChangeTime();
    ASSERT_TRUE(s->Changed());

    const Language& lang = s->services().settings.Language();
    ParallelOptions o;
    o.threads = 2;
    std::vector<std::size_t> told;
    o.progress = [&](std::size_t done, std::size_t) { told.push_back(done); };
    const ReportReading r = ReadReportData(d, s->project(), lang, HeadlessJobSessions(test::QuietOptions()), o);

    EXPECT_TRUE(s->Changed());
    EXPECT_EQ(s->project().building.Bv_Totalyta, area);
    EXPECT_EQ(s->project().results.YearResultSet.TotalHeat()->Ene(0), heatBefore);
    // The last count is 3 with only two files read: a file that fails counts as done too.
    EXPECT_EQ(told.back(), 3u);

    ASSERT_EQ(r.files, 3);
    ASSERT_EQ(r.held.size(), 4u);
    EXPECT_EQ(r.held[0].name, "Present");
    EXPECT_EQ(r.held[0].variables, ReportSlotOf(d, s->project(), lang, "Present").variables);
    // j is the slot, so slot 1 is compared with refFiles[0] and slot 3 with refFiles[2].
    for (int j : {1, 3}) {
        const auto alone = test::QuietSession();
        ASSERT_TRUE(alone->OpenFile(d.refFiles[static_cast<std::size_t>(j - 1)], false));
        alone->Calculate("alone", 2);
        const ReportSlot a = ReportSlotOf(d, alone->project(), lang, "alone");
        EXPECT_TRUE(r.held[static_cast<std::size_t>(j)].read);
        EXPECT_EQ(r.held[static_cast<std::size_t>(j)].variables, a.variables) << j;
        EXPECT_EQ(r.held[static_cast<std::size_t>(j)].equations, a.equations) << j;
        EXPECT_EQ(r.held[static_cast<std::size_t>(j)].identity, a.identity) << j;
        EXPECT_EQ(a.identity.size(), 7u);
    }
    // An office and a school must give different values; otherwise two slots filled from the same
    // file would pass the comparisons above.
    EXPECT_NE(r.held[1].variables, r.held[3].variables);
    const ReportSlot& cut = r.held[2];
    EXPECT_FALSE(cut.read);
    EXPECT_EQ(cut.variables, std::vector<std::string>(3));
    EXPECT_EQ(cut.message.rfind((tmp / "cut.kd7").string() + " cannot be read: ", 0), 0u) << cut.message;
    // The text " cannot be read: " is 17 characters long, so a size above the path plus 18 asks
    // for at least two characters of reason.
    EXPECT_GT(cut.message.size(), (tmp / "cut.kd7").string().size() + 18) << "the reader's own words follow";
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], cut.message);
    // What was read, as the list of the reading shows it.
    ASSERT_EQ(r.loadView.size(), 4u);
    // A line ends with the slot's first variable, here Area; for the slot that failed the message
    // stands in its place.
    EXPECT_EQ(r.loadView[0], "Reference Simulation : Present Info : " + r.held[0].variables[0]);
    EXPECT_EQ(r.loadView[1], "Simulation : 1 Info : " + r.held[1].variables[0]);
    EXPECT_EQ(r.loadView[2], "Simulation : 2 Info : " + cut.message);
}

// None of the files exists, so only the counting matters: 30 names give 30 files and 31 slots,
// while 31 and 33 names both give 31 files and 32 slots.
TEST(ReportReading, AtMostThirtyOneFilesAreRead) {
    ReportDefinition d;
    d.variables = {{"Area", 52, "", "000001", ""}};
    const auto s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    for (std::size_t n : {30u, 31u, 33u}) {
        d.refFiles.assign(n, "/no/such/file.kd7");
        const ReportReading r =
            ReadReportData(d, s->project(), s->services().settings.Language(), HeadlessJobSessions(test::QuietOptions()));
        EXPECT_EQ(r.files, std::min<int>(int(n), 31));
        EXPECT_EQ(r.held.size(), std::size_t(r.files) + 1);
        const bool told = !r.messages.empty() && r.messages[0] == "cant handle more than 32 files";
        // The message is expected at 31 names as well as at 33, and ahead of the messages about
        // single files.
        EXPECT_EQ(told, n >= 31) << n;
    }
}

}  // namespace
