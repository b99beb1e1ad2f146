// The hourly solar-cell step runs over the standard year's hours. On a
// climate without them (the built-in sites, climate files) the run says so
// (the run's flag); the year's figure is the year loop's estimate from the
// climate's radiation curves all the same, which the regulation report's
// solar line (shown and printed) and kd7calc's summary give without a
// remark.
#include "QuietSession.h"
#include "TempDir.h"
#include "model/regulation/BBRText13Sheet.h"
#include "platform/AtomicFile.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<ProjectSession> Dwelling(bool solarCells) {
    auto s = test::QuietSession();
    if (!s->NewProject(KindDwelling)) return nullptr;
    if (solarCells) {
        Primärenergi& set = s->project().supply.EnergySupply;
        test::AppendDefaultUnit(set);
        auto u = set.Unit(set.UnitNr);
        u->Name = "Solceller";
        u->Heater_Nr = 14;
        u->SolarArea = 40.0f;
        u->SolarDirection = 0;
        u->SolarInClin = 30;
    }
    if (!s->Calculate("Recalc").ok) return nullptr;
    return s;
}

TEST(SolarCellsWithoutHours, TheRunSaysSoAndTheReportGivesTheYearsEstimate) {
    const auto s = Dwelling(true);
    ASSERT_TRUE(s);
    const KD7module& p = s->project();
    ASSERT_EQ(p.climate.standardYear.SvebySites.HourClimate(), nullptr);
    EXPECT_TRUE(p.run.SolarCells.WithoutHourlyClimate);
    const BBR_Class& c = p.run.RegulationCheckRun;
    EXPECT_FALSE(c.SolcellerUtanTimvärden);
    EXPECT_GT(c.Solceller_Tot_ÄrVärde, 0.0f);
    const std::string line = TotSolElText(c, p.building.Bv_Totalyta);
    EXPECT_NE(line.find("Totalt insamlad solel"), std::string::npos) << line;
    EXPECT_EQ(line.find("ej beräknade"), std::string::npos) << line;
    // The report sheet, which its printout draws line by line, carries it.
    const BBRText13Sheet sheet = FillBBRText13(c, "Stockholm", p.building.Bv_Totalyta);
    const BBRSheetLine* shown = sheet.Line("TotSolEl");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Text, line);

    // Without solar cells there is nothing to say.
    const auto plain = Dwelling(false);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->project().run.SolarCells.WithoutHourlyClimate);
    EXPECT_FALSE(plain->project().run.RegulationCheckRun.SolcellerUtanTimvärden);
    EXPECT_EQ(TotSolElText(plain->project().run.RegulationCheckRun, 100), "");
}

TEST(SolarCellsWithoutHours, Kd7calcGivesTheYearsEstimate) {
    test::TempDir tmp;
    for (const bool cells : {true, false}) {
        SCOPED_TRACE(cells);
        const auto s = Dwelling(cells);
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->SaveAsFile(tmp.path() / "sol.kd7"));
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string cmd = "cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() +
                                "' XDG_DATA_HOME='" + (tmp.path() / "xdg").string() + "' XDG_CONFIG_HOME='" +
                                (tmp.path() / "config").string() + "' '" + bin.string() +
                                "' sol.kd7 > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        ASSERT_EQ(WEXITSTATUS(rc), 0) << ReadFileText(tmp.path() / "err.txt");
        const std::string out = ReadFileText(tmp.path() / "out.txt");
        const std::size_t at = out.find("  Solar cells ");
        ASSERT_NE(at, std::string::npos) << out;
        const std::string row = out.substr(at, out.find('\n', at) - at);
        EXPECT_EQ(row.find(" 0.0 kWh/m²") == std::string::npos, cells) << row;
        EXPECT_EQ(row.find("(not calculated: no hourly climate data)"), std::string::npos) << row;
    }
}

}  // namespace
}  // namespace kd7
