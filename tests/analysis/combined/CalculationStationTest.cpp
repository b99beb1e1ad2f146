// The calculation station over temporary folders with an injected clock:
// one file a tick, each logged and moved into its day folder; faulty files
// are logged with the reader's words and moved too; the open project is
// never touched.
#include "analysis/combined/CalculationStation.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Shared by the session that holds the open project and by the job sessions the station makes, so
// both read the same data folder of the source tree.
HeadlessOptions Options() {
    HeadlessOptions o;
    o.dataDir = fs::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

// Binary mode keeps newline translation out, so equal strings mean equal files. A file that cannot
// be opened gives an empty string, not an error, so check existence separately where that matters.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets fresh folders and a saved project that serves both as the file to drop and,
// through its bytes in before, as the reference that it was not changed.
class CalculationStationTest : public ::testing::Test {
protected:
    // The order matters: the project can be saved only once the session exists, and before must be
    // read after the save. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        in = dir / "in";
        out = dir / "out";
        fs::create_directories(in);
        fs::create_directories(out);
        open = MakeHeadlessSession(Options());
        ASSERT_TRUE(open->NewProject(0));
        project = (dir / "project.kd7").string();
        ASSERT_TRUE(open->SaveAsFile(project));
        before = Bytes(project);
    }
    // The clock captures this and reads now at each call, so a test moves time by changing now
    // between ticks. The station must therefore not outlive the fixture.
    CalculationStation Station() {
        StationOptions o;
        o.inFolder = in;
        o.outFolder = out;
        o.clock = [this] { return now; };
        return CalculationStation(o, HeadlessJobSessions(Options()));
    }
    // Copies without an overwrite option, so it throws if the name is already in the folder.
    void Drop(const std::string& name) { fs::copy_file(project, in / name); }

    // Declared first and so destroyed last, after the session that saved into it.
    test::TempDir dir;
    fs::path in, out;
    std::unique_ptr<ProjectSession> open;
    std::string project, before;
    StationTime now{2017, 5, 1, 8, 9, 10};
};

TEST_F(CalculationStationTest, ThreeFilesDroppedAtOnceTakeThreeTicks) {
    for (const char* n : {"a.kd7", "b.kd7", "c.kd7"}) Drop(n);
    CalculationStation s = Station();
    s.Go();
    const KD7module was = open->project();
    for (int tick = 0; tick < 3; ++tick) {
        EXPECT_TRUE(s.Tick());
        EXPECT_EQ(s.State(), StationState::Idle);
        // Only the seconds field moves and nothing carries into minutes; from 10 it reaches 13,
        // well below 60. The step gives each file its own time stamp.
        now.second += 1;
    }
    EXPECT_FALSE(s.Tick());
    ASSERT_EQ(s.Log().size(), 3u);
    EXPECT_EQ(s.Log()[0], "Calcylation User=0000000 Time 2017-05-01 08:09:10 File:a.kd7 Result:Passed");
    EXPECT_NE(s.Log()[2].find("File:c.kd7 Result:Passed"), std::string::npos);
    // The log's time 2017-05-01 08:09:10 returns without separators as the prefix 20170501080910,
    // and its date part names the day folder.
    EXPECT_TRUE(fs::exists(out / "OUTKD7_20170501" / "20170501080910_a.kd7"));
    EXPECT_TRUE(fs::exists(out / "OUTKD7_20170501" / "20170501080911_b.kd7"));
    EXPECT_TRUE(fs::exists(out / "OUTKD7_20170501" / "20170501080912_c.kd7"));
    EXPECT_TRUE(fs::is_empty(in));
    // The moved file is the dropped file, byte for byte; the open project is as it was.
    EXPECT_EQ(Bytes(out / "OUTKD7_20170501" / "20170501080910_a.kd7"), before);
    EXPECT_EQ(open->project().results.YearResultSet.TotalHeat()->Ene(0), was.results.YearResultSet.TotalHeat()->Ene(0));
    EXPECT_EQ(Bytes(project), before);
}

TEST_F(CalculationStationTest, CutAndGarbageFilesAreLoggedWithTheReadersWordsAndMoved) {
    const std::string bytes = Bytes(project);
    for (const auto& [name, content] :
         {std::pair<std::string, std::string>{"cut.kd7", bytes.substr(0, bytes.size() / 2)},
          {"empty.kd7", ""},
          {"garbage.kd7", std::string(5000, '\xA7')},
          {"tiny.kd7", bytes.substr(0, 7)}}) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the first tick.
        std::ofstream(in / name, std::ios::binary) << content;
    }
    CalculationStation s = Station();
    s.Go();
    // Counts the ticks that handled a file. The bound of 10 ends the loop even if a faulty file
    // were never moved out and kept being taken again.
    int ticks = 0;
    while (s.Tick() && ticks < 10) ++ticks;
    EXPECT_EQ(ticks, 4);
    ASSERT_EQ(s.Log().size(), 4u);
    for (const std::string& line : s.Log()) {
        EXPECT_EQ(line.find("Result:Passed"), std::string::npos) << line;
        EXPECT_NE(line.find("cannot be read"), std::string::npos) << line;
    }
    EXPECT_TRUE(fs::is_empty(in));
    // The clock stands still in this test, so the stamp is the one from SetUp.
    EXPECT_TRUE(fs::exists(out / "OUTKD7_20170501" / "20170501080910_cut.kd7"));
}

TEST_F(CalculationStationTest, AnEmptyFolderLogsNothingAndOtherFilesStay) {
    std::ofstream(in / "notes.txt") << "x";
    CalculationStation s = Station();
    EXPECT_FALSE(s.Tick());  // stopped: nothing happens
    EXPECT_EQ(s.State(), StationState::Stopped);
    s.Go();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.Tick());
    EXPECT_TRUE(s.Log().empty());
    EXPECT_EQ(s.State(), StationState::Idle);
    EXPECT_TRUE(fs::exists(in / "notes.txt"));
    // Ticks that find no project file do not create the day folder either.
    EXPECT_FALSE(fs::exists(out / "OUTKD7_20170501"));
}

TEST_F(CalculationStationTest, HaltThenGoResumesWithTheSameFolders) {
    Drop("a.kd7");
    Drop("b.kd7");
    CalculationStation s = Station();
    s.Go();
    EXPECT_TRUE(s.Tick());
    s.Halt();
    EXPECT_EQ(s.State(), StationState::Stopped);
    EXPECT_FALSE(s.Tick());
    EXPECT_TRUE(fs::exists(in / "b.kd7"));
    s.Go();
    // Set to a fixed second so that the moved name shows b.kd7 was handled after the restart, not
    // before the halt.
    now.second = 20;
    EXPECT_TRUE(s.Tick());
    EXPECT_TRUE(fs::exists(out / "OUTKD7_20170501" / "20170501080920_b.kd7"));
    EXPECT_EQ(s.Options().inFolder, in);
}

TEST_F(CalculationStationTest, AGrowingFileWaitsAndFolderFaultsAreToldOnce) {
    CalculationStation s = Station();
    s.Go();
    {
        std::ofstream(in / "a.kd7", std::ios::binary) << Bytes(project).substr(0, 100);
    }
    // Seen at a size, then grown: it waits for a tick at which it stayed.
    fs::remove_all(out);
    EXPECT_FALSE(s.Tick());
    ASSERT_EQ(s.Log().size(), 1u);
    EXPECT_EQ(s.Log()[0], "Folder missing: " + out.string());
    EXPECT_FALSE(s.Tick());
    EXPECT_EQ(s.Log().size(), 1u);
    fs::create_directories(out);
    // The 100-byte a.kd7 is still there, so the copy needs leave to overwrite it.
    fs::copy_file(project, in / "a.kd7", fs::copy_options::overwrite_existing);
    EXPECT_FALSE(s.Tick());  // it grew since the last tick
    EXPECT_TRUE(s.Tick());
    // "Result:Passed" is 13 characters, so this compares the end of the line. A line shorter than
    // that would make substr throw.
    EXPECT_EQ(s.Log().back().substr(s.Log().back().size() - 13), "Result:Passed");
    // A missing input folder is told and the station goes on.
    fs::remove_all(in);
    EXPECT_FALSE(s.Tick());
    EXPECT_EQ(s.Log().back(), "Folder missing: " + in.string());
    EXPECT_TRUE(s.Running());
}

}  // namespace
}  // namespace kd7
