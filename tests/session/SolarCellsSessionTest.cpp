// The solar cells of a calculated project, through the session as the
// program calculates: the year table lands in the per-user data folder after
// every calculation, and a folder that cannot take it is told once and
// changes nothing of the results.
#include "QuietSession.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// A dwelling with two solar-cell units added to its energy-supply set.
std::unique_ptr<ProjectSession> WithTwoSolarCellUnits(const fs::path& dataFolder,
                                                      const std::string& language = "english.cod") {
    HeadlessOptions o = test::QuietOptions();
    o.userDataDir = dataFolder;
    o.languageFile = language;
    auto s = MakeHeadlessSession(o);
    if (!s->NewProject(KindDwelling)) return nullptr;
    Primärenergi& set = s->project().supply.EnergySupply;
    for (int i = 0; i < 2; ++i) {
        test::AppendDefaultUnit(set);
        auto u = set.Unit(set.UnitNr);
        u->Name = "Solceller " + std::to_string(i + 1);
        u->Heater_Nr = 14;
        u->SolarArea = 20.0f + 10.0f * static_cast<float>(i);
        u->SolarDirection = 0;
        u->SolarInClin = 30;
    }
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

// The table's labels and month names are in the session's language; its
// layout (columns, tabs, rows) is the same in both.
struct TableLanguage {
    const char* file;
    const char* header;
    const char* collected;
    const char* exported;
    const char* unitHotWater;  // the last heating unit's hot-water row
};

const TableLanguage kTableLanguages[] = {
    {"svenska.cod", "Förbrukare\tÅr\tJanuari\tFebruari\tMars\t", "Total insamling \t", "Export el\t",
     "Uppvärmningsenhet varmvatten "},
    {"english.cod", "Consumer\tYear\tJanuary\tFebruary\tMarch\t", "Total collected \t", "Exported electricity\t",
     "Heating unit hot water "},
};

TEST(SolarCellsSession, TheYearTableIsWrittenToTheDataFolder) {
    for (const TableLanguage& lang : kTableLanguages) {
        SCOPED_TRACE(lang.file);
        test::TempDir tmp;
        const fs::path data = tmp.path() / "data";
        auto s = WithTwoSolarCellUnits(data, lang.file);
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->Calculate("Recalc").ok);
        const SolarCellsTables& t = s->project().run.SolarCells;
        ASSERT_EQ(t.UnitCount, 2);
        // Every solar-cell unit has its row, wherever it stands in the list.
        EXPECT_EQ(t.UnitPosition[1], s->project().supply.EnergySupply.UnitNr - 1);
        EXPECT_EQ(t.UnitPosition[2], s->project().supply.EnergySupply.UnitNr);
        const fs::path file = data / kCollectedSolarFile;
        ASSERT_TRUE(fs::is_regular_file(file));
        const auto lines = Lines(ReadFileText(file));
        ASSERT_GT(lines.size(), 38u);
        EXPECT_EQ(lines[0].rfind(lang.header, 0), 0u) << lines[0];
        EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), 13);  // the year and 12 months
        EXPECT_EQ(lines[1].rfind(lang.collected, 0), 0u) << lines[1];
        EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t'), 14);  // year, months, priority
        EXPECT_EQ(lines[3].rfind(lang.exported, 0), 0u) << lines[3];
        // Three rows a heating unit, each with a demand row: the last unit's
        // hot water is the last block.
        EXPECT_EQ(lines[lines.size() - 2].rfind(lang.unitHotWater, 0), 0u) << lines[lines.size() - 2];
        // Every label of the table is in the one language: no Swedish label in
        // the English table.
        if (std::string(lang.file) == "english.cod") {
            for (const std::string& line : lines)
                for (const char* sv : {"Förbrukare", "insamling", "behov", "Kylel", "Uppvärmningsenhet", "Januari", "brukarel"})
                    EXPECT_EQ(line.find(sv), std::string::npos) << line;
        }
        EXPECT_EQ(s->services().run.NoticeCount("SolarCellTable"), 0);
        // No temporary file is left beside it.
        int files = 0;
        for (const auto& e : fs::directory_iterator(data)) files += e.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, 1);
        // The run's demand is the project's: the dwelling's lighting and fans
        // reach the table's demand lines.
        EXPECT_GT(t.SumYear(0, 2) + t.SumYear(0, 3) + t.SumYear(0, 10), 0.0f);
    }
}

TEST(SolarCellsSession, AFolderThatCannotTakeTheTableIsANoticeAndTheResultsStand) {
    test::TempDir tmp;
    auto ok = WithTwoSolarCellUnits(tmp.path() / "data");
    ASSERT_TRUE(ok && ok->Calculate("Recalc").ok);
    // A plain file where the folder should be: no folder can be made there.
    const fs::path blocked = tmp.path() / "blocked";
    std::ofstream(blocked) << "x";
    auto s = WithTwoSolarCellUnits(blocked / "data");
    ASSERT_TRUE(s);
    const RunOutcome out = s->Calculate("Recalc");
    EXPECT_TRUE(out.ok);
    EXPECT_TRUE(s->project().results.ResultsCurrent);
    EXPECT_EQ(s->services().run.NoticeCount("SolarCellTable"), 1);
    EXPECT_TRUE(s->project().results == ok->project().results);
    EXPECT_TRUE(s->project().run.SolarCells == ok->project().run.SolarCells);
}

TEST(SolarCellsSession, AProjectWithoutSolarCellsWritesNothing) {
    test::TempDir tmp;
    HeadlessOptions o = test::QuietOptions();
    o.userDataDir = tmp.path() / "data";
    auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    EXPECT_EQ(s->project().run.SolarCells.UnitCount, 0);
    EXPECT_TRUE(s->project().run.SolarCells.YearTable.empty());
    EXPECT_FALSE(fs::exists(o.userDataDir / kCollectedSolarFile));
}

// As a user calls it: a saved project with two solar-cell units, calculated
// by kd7calc, leaves the year table in the user's data folder.
TEST(SolarCellsSession, Kd7calcWritesTheYearTableIntoTheUsersDataFolder) {
    test::TempDir tmp;
    {
        auto s = WithTwoSolarCellUnits(tmp.path() / "data");
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->SaveAsFile(tmp.path() / "sol.kd7"));
    }
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    // In the language of the call: English by default, Swedish when asked.
    for (const auto& [flag, header] : {std::pair{"", "Consumer\tYear\tJanuary\t"},
                                       std::pair{"--language sv ", "Förbrukare\tÅr\tJanuari\t"}}) {
        SCOPED_TRACE(flag);
        const fs::path xdg = tmp.path() / "xdg";
        fs::remove_all(xdg);
        const std::string cmd = "cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() +
                                "' XDG_DATA_HOME='" + xdg.string() + "' XDG_CONFIG_HOME='" +
                                (tmp.path() / "config").string() + "' '" + bin.string() + "' " + flag +
                                "--json sol.kd7 > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 0) << ReadFileText(tmp.path() / "err.txt");
        const fs::path file = xdg / "kd7" / kCollectedSolarFile;
        ASSERT_TRUE(fs::is_regular_file(file));
        const std::string text = ReadFileText(file);
        EXPECT_EQ(text.rfind(header, 0), 0u) << text.substr(0, 200);
    }
}

}  // namespace
}  // namespace kd7
