// A standard-year climate placed in the climate folder, calculated with as a
// user does: kd7calc --new SET --standard-year SITE, and the project it saved
// opened again. The heating follows the year's degree-hours against the
// built-in site's; a missing or damaged file is refused with a message that
// names it, exit 2, and nothing written.
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "session/SiteSelection.h"
#include "climate/sites/SiteFiles.h"
#include "climate/sites/LoadClimateBySite.h"
#include "climate/ClimateTables.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"

#include "../climate/SvebyTestFiles.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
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

struct Calc {
    int status = -1;
    std::string out, err;
};

Calc RunKd7calc(const fs::path& dir, const fs::path& data, const std::string& args) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && KD7_DATA_DIR='" + data.string() + "' HOME='" +
                            dir.string() + "' XDG_CONFIG_HOME='" + (dir / "config").string() + "' '" +
                            bin.string() + "' " + args + " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadText(dir / "out.txt"), ReadText(dir / "err.txt")};
}

// The space heating of kd7calc --json, or NaN.
double Heating(const std::string& json) {
    const std::string key = "\"heating\":{\"value\":";
    const std::size_t at = json.find(key);
    return at == std::string::npos ? std::nan("") : std::atof(json.c_str() + at + key.size());
}


// A year of a yearly and a daily swing about `mean`, the sun of SquareDay.
test::SvebyHour Year(double mean, int m, int d, int h) {
    static constexpr int before[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const double doy = before[m] + d;
    test::SvebyHour r = test::SquareDay(m, d, h);
    r.temp = mean - 9 * std::cos(2 * std::numbers::pi * (doy - 20) / 365) - 3 * std::cos(2 * std::numbers::pi * (h - 3) / 24);
    r.temp = std::round(r.temp * 10) / 10;
    return r;
}

double DegreeHoursBelow17(double mean) {
    static constexpr int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double dh = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= days[m]; ++d)
            for (int h = 0; h <= 23; ++h) dh += std::max(0.0, 17 - Year(mean, m, d, h).temp);
    return dh;
}

struct Fixture {
    test::TempDir tmp;
    fs::path data = tmp.path() / "data";
    fs::path sveby = data / "climate" / "Sveby16";
    Fixture() {
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
        fs::create_directories(sveby);
        WriteFileAtomic(sveby / "57401 Malmo.clm", test::ReferenceClimateFile(data));
    }
    // A session over the fixture's data folder that tells `ui`.
    std::unique_ptr<ProjectSession> session(UserDialogs& ui) const {
        HeadlessOptions o = test::QuietOptions();
        o.dataDir = data;
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        return MakeHeadlessSession(o);
    }
    void year(double mean) {
        WriteFileAtomic(sveby / "Lund2016.csv",
                        test::SvebyHourFileText([mean](int m, int d, int h) { return Year(mean, m, d, h); }));
    }
};

// The built-in Malmö's degree-hours below 17 °C, from its class hours.
double BuiltInMalmoDegreeHours(const fs::path& data) {
    ScriptedUserDialogs ui;
    ClimateLoadContext ctx(ui);
    ctx.climateDir = data / "climate";
    auto k = std::make_unique<ClimateTables>();
    const int site = *BuiltInSiteOfName("Malmö");
    k->Kl_SiteNr = site;
    EXPECT_TRUE(LoadClimateBySite(*k, ctx, site));
    double dh = 0;
    for (int part = 1; part <= 2; ++part)
        for (int t = -100; t <= 100; ++t) dh += k->Kl_ClassHours(part, 1, t) * std::max(0.0, 17 - t / 2.0);
    return dh;
}

TEST(StandardYearClimate, Kd7calcCalculatesOnTheYearAndTheHeatingFollowsItsDegreeHours) {
    Fixture f;
    const Calc builtIn = RunKd7calc(f.tmp.path(), f.data, "--json --site Malmö");
    ASSERT_EQ(builtIn.status, 0) << builtIn.err;
    const double heatBuiltIn = Heating(builtIn.out), dhBuiltIn = BuiltInMalmoDegreeHours(f.data);
    ASSERT_GT(heatBuiltIn, 0);

    // A year colder than the built-in Malmö and one warmer: by hand the
    // degree-hours, so the heating, go up and down.
    for (const double mean : {1.0, 13.0}) {
        SCOPED_TRACE("year mean " + std::to_string(mean));
        f.year(mean);
        const double dh = DegreeHoursBelow17(mean);
        const Calc c = RunKd7calc(f.tmp.path(), f.data, "--json --new dwelling --save lund.kd7 --standard-year Lund");
        ASSERT_EQ(c.status, 0) << c.err;
        const double heat = Heating(c.out);
        EXPECT_EQ(dh > dhBuiltIn, heat > heatBuiltIn) << dh << " / " << dhBuiltIn << " °Ch, " << heat << " / "
                                                       << heatBuiltIn << " kWh/m2";
        EXPECT_GT(std::abs(heat - heatBuiltIn), 1.0);
        // The summary names the chosen site, not its reference climate file's.
        EXPECT_NE(c.out.find("\"site\":\"Lund(Sveby 2016"), std::string::npos) << c.out.substr(0, 200);

        // The saved project names the site: opened again it loads the same year.
        const Calc again = RunKd7calc(f.tmp.path(), f.data, "--json lund.kd7");
        ASSERT_EQ(again.status, 0) << again.err;
        EXPECT_NEAR(Heating(again.out), heat, 0.05);
        fs::remove(f.tmp.path() / "lund.kd7");
    }
}

// The user's own climate folder, as the desktop program reads it once it has
// been pointed out: kd7calc reads a project's standard year there with
// --climate-folder, and without it says which file the data folder lacks.
TEST(StandardYearClimate, Kd7calcReadsTheYearFromAClimateFolderOfTheUsers) {
    Fixture f;
    f.year(4);
    const fs::path own = f.tmp.path() / "my climate";
    fs::create_directories(own);
    fs::rename(f.sveby, own / "Sveby16");
    // A new project starts on a built-in site: the folder holds them too.
    fs::copy(f.data / "climate" / "klm", own / "klm", fs::copy_options::recursive);
    const std::string folder = " --climate-folder '" + own.string() + "'";

    const Calc made = RunKd7calc(f.tmp.path(), f.data, "--json --new dwelling --save lund.kd7 --standard-year Lund" + folder);
    ASSERT_EQ(made.status, 0) << made.err;
    const double heat = Heating(made.out);
    EXPECT_GT(heat, 0);
    const Calc again = RunKd7calc(f.tmp.path(), f.data, "--json lund.kd7" + folder);
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(Heating(again.out), heat);
    EXPECT_NE(again.out.find("\"site\":\"Lund(Sveby 2016"), std::string::npos) << again.out.substr(0, 200);

    // The data folder has no year: the project is not calculated on another site.
    const Calc without = RunKd7calc(f.tmp.path(), f.data, "--json lund.kd7");
    EXPECT_NE(without.status, 0) << without.out.substr(0, 200);
    EXPECT_NE(without.err.find("57401"), std::string::npos) << without.err;

    const Calc nowhere = RunKd7calc(f.tmp.path(), f.data, "--json lund.kd7 --climate-folder '" +
                                                             (f.tmp.path() / "no such folder").string() + "'");
    EXPECT_NE(nowhere.status, 0);
    EXPECT_NE(nowhere.err.find("no such folder"), std::string::npos) << nowhere.err;
}

TEST(StandardYearClimate, AMissingOrDamagedFileIsRefusedByNameAndNothingIsWritten) {
    const std::string whole = test::SvebyHourFileText([](int m, int d, int h) { return Year(6, m, d, h); });
    const struct {
        const char* what;
        std::function<void(Fixture&)> spoil;
        const char* args;
        const char* said;
    } cases[] = {
        {"unknown site", [](Fixture&) {}, "--standard-year Atlantis", "Atlantis"},
        {"no year file", [](Fixture& f) { fs::remove(f.sveby / "Lund2016.csv"); }, "--standard-year Lund",
         "Lund2016.csv"},
        {"only another site's file", [](Fixture& f) { fs::rename(f.sveby / "Lund2016.csv", f.sveby / "Lundby2016.csv"); },
         "--standard-year Lund", "Lund2016.csv"},
        {"no climate file", [](Fixture& f) { fs::remove(f.sveby / "57401 Malmo.clm"); }, "--standard-year Lund",
         "57401"},
        {"a cut year file",
         [&whole](Fixture& f) { WriteFileAtomic(f.sveby / "Lund2016.csv", whole.substr(0, whole.size() / 2)); },
         "--standard-year Lund", "hourly file"},
        {"a year of 8,800 records",
         [&whole](Fixture& f) {
             std::size_t at = whole.size() - 1;  // the last 40 records once more
             for (int n = 0; n < 40; ++n) at = whole.rfind('\n', at - 1);
             WriteFileAtomic(f.sveby / "Lund2016.csv", whole + whole.substr(at + 1));
         },
         "--standard-year Lund", "8800 hours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.year(6);
        c.spoil(f);
        const Calc r = RunKd7calc(f.tmp.path(), f.data, std::string("--json --new dwelling --save lund.kd7 ") + c.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(f.tmp.path() / "lund.kd7"));
    }
}

// A numbered climate file of a site the climate link file does not know
// (57407), without its statistics file: kd7calc shows no design temperature
// and no FEBY12 requirement (not 0.000 °C, not a negative limit) and tells
// beside the month table that the climate gives no month split.
// A standard-year climate keeps the site number of the climate loaded before
// it. Opened over a project of that site, it is loaded all the same, and a
// project of that site opened over it gets its own climate back.
// The standard-climate table's number of Lund (0 when it has none).
int LundNumber(const SVEBY16_DataClass& table) {
    int lundNr = 0;
    for (int i = 1; i <= table.NrOfSite; ++i)
        if (table.SiteName(i, 0) == "Lund") lundNr = i;
    return lundNr;
}

TEST(StandardYearClimate, AProjectOpensOnItsOwnClimateWhateverTheOpenProjectsSiteNumber) {
    Fixture f;
    f.year(4);
    ScriptedUserDialogs ui;
    const std::unique_ptr<ProjectSession> s = f.session(ui);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const fs::path builtIn = f.tmp.path() / "stockholm.kd7", lund = f.tmp.path() / "lund.kd7";
    ASSERT_TRUE(s->SaveAsFile(builtIn));
    const std::int32_t site = s->project().climate.tables.MyClimate.SiteNr;
    const std::string builtInSite = s->project().climate.tables.MyClimate.Name;
    const int lundNr = LundNumber(s->project().climate.standardYear.SvebySites);
    ASSERT_GT(lundNr, 0);
    ASSERT_TRUE(s->UseStandardYearSite(lundNr, 0));
    ASSERT_EQ(s->project().climate.tables.MyClimate.SiteNr, site);
    const std::string lundClimate = s->project().climate.tables.MyClimate.Name;
    ASSERT_NE(lundClimate.find("Lund"), std::string::npos) << lundClimate;
    ASSERT_TRUE(s->SaveAsFile(lund));

    ASSERT_TRUE(s->OpenFile(builtIn, false));
    EXPECT_EQ(s->project().climate.tables.Kl_SvebyNr, 0);
    EXPECT_EQ(s->project().climate.tables.MyClimate.Name, builtInSite);
    ASSERT_TRUE(s->OpenFile(lund, false));
    EXPECT_EQ(s->project().climate.tables.Kl_SvebyNr, lundNr);
    EXPECT_EQ(s->project().climate.tables.MyClimate.Name, lundClimate);
}

TEST(StandardYearClimate, ASiteWithoutLinkRowOrStatisticsShowsWhatIsMissing) {
    Fixture f;
    WriteFileAtomic(f.data / "climate" / "57407 Nowhere.clm", test::ReferenceClimateFile(f.data));
    const fs::path file = f.tmp.path() / "nowhere.kd7";
    {
        ScriptedUserDialogs ui;
        const std::unique_ptr<ProjectSession> s = f.session(ui);
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        // The file as the site window lists it (its head names no number here).
        SiteEntry e;
        e.siteNr = 57407;
        e.fileId = e.fileName = "57407 Nowhere.clm";
        e.name = "Nowhere";
        ASSERT_EQ(ChooseClimateFileSite(*s, e, e.name), SiteChoiceOutcome::Calculated);
        ASSERT_EQ(s->project().climate.tables.MyClimate.SiteNr, 57407);
        ASSERT_TRUE(s->SaveAsFile(file));
    }
    const Calc c = RunKd7calc(f.tmp.path(), f.data, "nowhere.kd7");
    ASSERT_EQ(c.status, 0) << c.err;
    const std::size_t block = c.out.find("FEBY12 criteria:");
    ASSERT_NE(block, std::string::npos) << c.out;
    const std::string feby = c.out.substr(block);
    EXPECT_EQ(feby.find("0.000 °C"), std::string::npos) << feby;
    EXPECT_EQ(feby.find(" -9"), std::string::npos) << feby;
    for (const char* caption : {"Design winter outdoor temperature, FEBY12", "Passive house: heat-loss requirement",
                                "Mini-energy house: heat-loss requirement"}) {
        const std::size_t at = feby.find(caption);
        ASSERT_NE(at, std::string::npos) << caption;
        const std::string line = feby.substr(at, feby.find('\n', at) - at);
        EXPECT_TRUE(line.find("not available") != std::string::npos || line.find("No requirement") != std::string::npos)
            << line;
    }
    EXPECT_NE(c.out.find("The climate gives no month split"), std::string::npos) << c.out;
}

// A file whose climate year has no climate folder here opens on the normal
// year, and the user is told which year was left out.
TEST(StandardYearClimate, AFileOfAYearNotInstalledHereOpensOnTheNormalYear) {
    Fixture f;
    f.year(4);
    ScriptedUserDialogs ui;
    // Not quiet: the notice is what the user reads.
    HeadlessOptions o = test::QuietOptions();
    o.quiet = false;
    o.dataDir = f.data;
    o.dialogs = &ui;
    o.workDir = f.tmp.path() / "work";
    const std::unique_ptr<ProjectSession> s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const int lundNr = LundNumber(s->project().climate.standardYear.SvebySites);
    ASSERT_GT(lundNr, 0);
    ASSERT_TRUE(s->UseStandardYearSite(lundNr, 0));
    const fs::path file = f.tmp.path() / "lund2018.kd7", installed = f.tmp.path() / "lund2016.kd7";
    // 2018 (year 3) has no folder in the climate folder; 2016 (year 2) has.
    s->project().climate.standardYear.Kl_SvebyYear = 3;
    ASSERT_TRUE(s->SaveAsFile(file));
    s->project().climate.standardYear.Kl_SvebyYear = 2;
    ASSERT_TRUE(s->SaveAsFile(installed));

    ui.clear();
    ASSERT_TRUE(s->OpenFile(file, false));
    EXPECT_EQ(s->project().climate.standardYear.Kl_SvebyYear, 0);
    EXPECT_EQ(s->project().climate.tables.Kl_SvebyNr, lundNr);
    // Text 15127 in the session's language; both begin with the year's name and end with the year.
    EXPECT_TRUE(ui.saidContaining("Sveby 2018"));
    EXPECT_TRUE(ui.saidContaining(" 2018!"));

    ui.clear();
    ASSERT_TRUE(s->OpenFile(installed, false));
    EXPECT_EQ(s->project().climate.standardYear.Kl_SvebyYear, 2);
    EXPECT_FALSE(ui.saidContaining("Sveby 2016"));
}

}  // namespace
}  // namespace kd7
