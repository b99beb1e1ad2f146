// A project whose climate fails to load is not calculated: the session and
// kd7calc refuse with the loader's message, the results stay not current,
// nothing is written and no figure is printed; the next load that succeeds
// makes the project calculable again.
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The program's data folder, copied, without the Stockholm climate file.
fs::path DataWithoutStockholm(const fs::path& into) {
    const fs::path data = into / "data";
    fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
    EXPECT_TRUE(fs::remove(data / "climate" / "klm" / "Stokholm.klm"));
    return data;
}

struct Calc {
    int status = -1;
    std::string out, err;
};

// kd7calc as a user calls it, with its data folder chosen.
Calc RunKd7calc(const fs::path& dir, const fs::path& data, const std::string& args) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && KD7_DATA_DIR='" + data.string() + "' HOME='" +
                            dir.string() + "' XDG_CONFIG_HOME='" + (dir / "config").string() + "' '" +
                            bin.string() + "' " + args + " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadText(dir / "out.txt"), ReadText(dir / "err.txt")};
}

TEST(FailedClimate, Kd7calcRefusesWithTheLoadersMessageAndWritesNothing) {
    test::TempDir tmp;
    const fs::path missing = DataWithoutStockholm(tmp.path());
    const fs::path full = fs::path(KD7_SOURCE_DIR) / "data";

    // A new dwelling at Stockholm, whose climate file is gone.
    for (const char* args : {"", "--json", "--site Stockholm"}) {
        const Calc c = RunKd7calc(tmp.path(), missing, args);
        EXPECT_EQ(c.status, 3) << args;
        EXPECT_EQ(c.out, "") << args;
        EXPECT_NE(c.err.find("Stokholm.klm"), std::string::npos) << args << ": " << c.err;
        EXPECT_NE(c.err.find("did not run"), std::string::npos) << c.err;
    }
    // Another site still calculates from the same folder.
    EXPECT_EQ(RunKd7calc(tmp.path(), missing, "--json --site Malmö").status, 0);

    // --new --save writes no file.
    const Calc made = RunKd7calc(tmp.path(), missing, "--new office --save kontor.kd7");
    EXPECT_EQ(made.status, 3);
    EXPECT_EQ(made.out, "");
    EXPECT_FALSE(fs::exists(tmp.path() / "kontor.kd7"));

    // A project saved where the climate was there, opened where it is not:
    // refused, and the file stays as it was.
    ASSERT_EQ(RunKd7calc(tmp.path(), full, "--new office --save kontor.kd7").status, 0);
    const std::string saved = ReadText(tmp.path() / "kontor.kd7");
    const Calc opened = RunKd7calc(tmp.path(), missing, "--json kontor.kd7");
    EXPECT_EQ(opened.status, 3);
    EXPECT_EQ(opened.out, "");
    EXPECT_NE(opened.err.find("Stokholm.klm"), std::string::npos) << opened.err;
    EXPECT_EQ(ReadText(tmp.path() / "kontor.kd7"), saved);
    // With the climate back it calculates again.
    const Calc again = RunKd7calc(tmp.path(), full, "--json kontor.kd7");
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find("\"current\":true"), std::string::npos);
}

TEST(FailedClimate, TheSessionRefusesToCalculateAndKeepsTheResultsNotCurrent) {
    test::TempDir tmp;
    HeadlessOptions o = test::QuietOptions(3);
    o.dataDir = DataWithoutStockholm(tmp.path());
    const auto s = MakeHeadlessSession(o);
    s->NewProject(KindDwelling);
    const KD7module& p = s->project();
    EXPECT_FALSE(p.results.ResultsCurrent);
    EXPECT_NE(p.climate.tables.LoadFailure.find("Stokholm.klm"), std::string::npos) << p.climate.tables.LoadFailure;
    EXPECT_EQ(p.results.NotCurrentReason, p.climate.tables.LoadFailure);
    // Asked again, it refuses again, through the run context.
    const RunOutcome out = s->Calculate("Recalc");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.step, kClimateRefusedStep);
    EXPECT_EQ(out.message, p.climate.tables.LoadFailure);
    EXPECT_EQ(s->run().NoticeCount(kClimateRefusedStep), 1);
    EXPECT_FALSE(p.results.ResultsCurrent);
    // Nothing of a run: no heating on an empty climate.
    EXPECT_EQ(p.results.YearResultSet.HeatRad()->Ene(0), 0.0f);
}

TEST(FailedClimate, AFailureMarkRefusesAndItsClearingCalculatesAgain) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    EXPECT_EQ(ClimateRefusal(s->project().climate.tables), "");
    s->project().climate.tables.LoadFailure = "Klimatfilen kan inte läsas.";
    EXPECT_FALSE(s->Calculate("Recalc").ok);
    EXPECT_EQ(s->project().results.NotCurrentReason, "Klimatfilen kan inte läsas.");
    s->project().climate.tables.LoadFailure.clear();
    EXPECT_TRUE(s->Calculate("Recalc").ok);
    EXPECT_TRUE(s->project().results.ResultsCurrent);
    EXPECT_EQ(s->project().results.NotCurrentReason, "");
}

}  // namespace
}  // namespace kd7
