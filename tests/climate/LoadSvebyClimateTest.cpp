// Loading a standard-year climate: the site's climate file from the
// "Sveby16" folder, the year's hourly file into the class hours, the title
// and statistics file per year variant, and the cases that keep the
// previous climate.
#include "climate/standardyear/LoadSvebyClimate.h"

#include "SvebyTestFiles.h"
#include "TempDir.h"
#include "climate/ClimateFile.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// A numbered climate file whose class hours all lie in class 4.
Bytes NumberedFile() {
    auto k = std::make_unique<ClimateTables>();
    for (int v = 1; v <= 5; ++v) {
        k->Kl_ClassHours(1, v, 4) = 3650;
        k->Kl_ClassHours(2, v, 4) = 5110;
    }
    return test::ReferenceClimateFile(ClimateFileBytes(*k, 1));
}

struct Loader {
    test::TempDir dir;
    ScriptedUserDialogs ui;
    ClimateLoadContext ctx{ui};
    std::unique_ptr<ClimateTables> k = std::make_unique<ClimateTables>();
    std::unique_ptr<StandardYearState> s = std::make_unique<StandardYearState>();
    int lund = 0;

    Loader() {
        ctx.climateDir = dir.path();
        ctx.programDir = dir.path();
        for (const char* f : {"Sveby16", "Sveby15", "Sveby18"}) std::filesystem::create_directories(dir / f);
        WriteFileAtomic(dir / "Sveby16" / "57401 Malmo.clm", NumberedFile());
        put("Sveby16", "Malmö 81-10 SvebySMHI.csv");
        put("Sveby16", "Lund 2016.csv");
        for (int i = 1; i <= s->SvebySites.NrOfSite; ++i)
            if (s->SvebySites.SiteName(i, 0) == "Lund") lund = i;
        k->Kl_SiteNr = 57401;
        k->MyClimate.Name = "previous";
    }
    void put(const char* folder, const char* name) {
        WriteFileAtomic(dir / folder / name, test::SvebyHourFileText(test::SquareDay));
    }
    bool load(int nr, int year, const std::string& name) {
        k->Kl_SvebyNr = static_cast<std::int16_t>(nr);
        s->Kl_SvebyYear = static_cast<std::int16_t>(year);
        s->Ks_SvebySiteName = name;
        return LoadSvebyClimate(*k, *s, ctx);
    }
};

std::string Sta(int cls) {
    std::string sta;
    for (int b = 0; b < 3; ++b)
        for (int c = -100; c <= 100; ++c) {
            sta += std::to_string(c);
            for (int m = 0; m <= 12; ++m) sta += "\t" + std::to_string(c == cls ? (m == 0 ? 365 : 30) : 0);
            sta += "\n";
        }
    return sta;
}

TEST(LoadSvebyClimate, TypicalYearLoadsTheSitesClimateAndItsHourlyFile) {
    Loader l;
    ASSERT_TRUE(l.load(l.lund, 0, "Lund"));
    // The year has no statistics file: its months come from the hourly file,
    // and the user is told.
    ASSERT_EQ(l.ui.messages().size(), 1u);
    EXPECT_NE(l.ui.messages().front().find("Lund 2016.sta"), std::string::npos) << l.ui.messages().front();
    EXPECT_EQ(l.k->MyClimate.Name, "Lund(Sveby 2016 typiskt år)");
    EXPECT_EQ(l.k->Ks_ClimateFile, "57401 Malmo.clm");
    EXPECT_EQ(l.k->Ks_SiteName, "Malmo");
    EXPECT_EQ(l.k->MyClimate.SiteNr, 57401);
    EXPECT_EQ(l.k->MyClimate.FilenameFull, PathToStored(l.dir.path()) + "/Sveby16/57401*.CLM");
    EXPECT_EQ(l.s->Ks_SvebyFolder, "\\Sveby16\\");
    // The year's hourly file replaced the climate file's class hours.
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 41), 3650);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 0);
    EXPECT_EQ(l.k->Kl_ClassHours(2, 1, 10), 5110);
    EXPECT_EQ(l.k->Kl_StaFileFound, 0);
    // Day hours at 20.5 C, night hours at 5 C: January holds 31 x 10 and
    // 31 x 14 of them, the year 8760, and each class's January share is
    // 31/365 of its hours.
    EXPECT_EQ(l.k->Kl_TempDistribution1(1, 41), 310);
    EXPECT_EQ(l.k->Kl_TempDistribution1(1, 10), 434);
    EXPECT_EQ(l.k->Kl_TempDistribution1(0, 101), 8760);
    EXPECT_NEAR(l.k->Kv_MonthPartOfClass(0, 1, 41), 31.0 / 365.0, 1e-6);
    EXPECT_EQ(l.s->Kl_SvebyRadShareOn, -1);
    EXPECT_FLOAT_EQ(l.s->SvebySites.RadCorrection(1), 1.0f);
    EXPECT_EQ(l.s->SvebySites.Generation, 0);
}

TEST(LoadSvebyClimate, TestYear2015UsesItsFolderTitleAndStatistics) {
    Loader l;
    l.put("Sveby15", "Lund 2015.csv");
    WriteFileAtomic(l.dir / "Sveby15" / "Lund testar 2015.sta", Sta(12));
    ASSERT_TRUE(l.load(l.lund, 1, "Lund SVEBY TESTÅR 2015"));
    EXPECT_EQ(l.k->MyClimate.Name, "Lund SVEBY TESTÅR 2015(Sveby år 2015)");
    EXPECT_EQ(l.k->Kl_StaFileFound, 1);
    EXPECT_EQ(l.k->Kl_TempDistribution1(0, 12), 365);
}

TEST(LoadSvebyClimate, Year2018FindsTheStatisticsFileWithoutSwedishLetters) {
    Loader l;
    int ostersund = 0;
    for (int i = 1; i <= l.s->SvebySites.NrOfSite; ++i)
        if (l.s->SvebySites.SiteName(i, 0) == "Östersund") ostersund = i;
    WriteFileAtomic(l.dir / "Sveby16" / "57411 Östersund.clm", NumberedFile());
    l.put("Sveby16", "Östersund 81-10 SvebySMHI.csv");
    l.put("Sveby18", "Ostersund 2018.csv");
    WriteFileAtomic(l.dir / "Sveby18" / "Ostersund 2018.sta", Sta(-8));
    ASSERT_TRUE(l.load(ostersund, 3, "Östersund SVEBY 2018"));
    EXPECT_EQ(l.k->MyClimate.Name, "Östersund SVEBY 2018(Sveby år 2018)");
    EXPECT_EQ(l.k->Ks_ClimateFile, "57411 Östersund.clm");
    EXPECT_EQ(l.k->Kl_StaFileFound, 1);
    EXPECT_EQ(l.k->Kl_TempDistribution1(0, -8), 365);
    EXPECT_EQ(l.s->Ks_SvebyFolder, "\\Sveby18\\");
}

TEST(LoadSvebyClimate, StoredNumberIsCorrectedByTheName) {
    Loader l;
    ASSERT_TRUE(l.load(1, 0, "Lund"));
    EXPECT_EQ(l.k->Kl_SvebyNr, l.lund);
    EXPECT_EQ(l.k->MyClimate.Name, "Lund(Sveby 2016 typiskt år)");
}

TEST(LoadSvebyClimate, CasesThatKeepThePreviousClimate) {
    {
        Loader l;  // a name no site has under the year's naming: silent
        EXPECT_FALSE(l.load(l.lund, 3, "Lund"));
        EXPECT_TRUE(l.ui.said().empty());
        EXPECT_EQ(l.k->MyClimate.Name, "previous");
    }
    {
        Loader l;  // no file for the year: said, nothing changed
        EXPECT_FALSE(l.load(l.lund, 3, "Lund SVEBY 2018"));
        // In the words of every missing climate file, its folder below the data folder.
        EXPECT_TRUE(l.ui.saidContaining("Klimatdata saknas för Lund."));
        EXPECT_TRUE(l.ui.saidContaining("Lägg filen Lund2018.csv i mappen Sveby18.")) << l.ui.messages().front();
        EXPECT_FALSE(l.ui.saidContaining(PathToStored(l.dir.path()))) << l.ui.messages().front();
        EXPECT_EQ(l.k->MyClimate.Name, "previous");
        EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 0);
    }
    {
        Loader l;  // no climate file for the site: one message naming it and its folder, no file window
        std::filesystem::remove(l.dir / "Sveby16" / "57401 Malmo.clm");
        EXPECT_FALSE(l.load(l.lund, 0, "Lund"));
        ASSERT_EQ(l.ui.said().size(), 1u);
        EXPECT_EQ(l.ui.said()[0].kind, "message");
        EXPECT_TRUE(l.ui.saidContaining("Klimatdata saknas för Lund."));
        // The folder named below the data folder, never as an absolute path.
        EXPECT_TRUE(l.ui.saidContaining("Lägg filen 57401 Malmo.clm i mappen Sveby16."));
        EXPECT_FALSE(l.ui.saidContaining(PathToStored(l.dir.path())));
        EXPECT_EQ(l.k->MyClimate.Name, "previous");
    }
    {
        Loader l;  // a damaged climate file: its reason, not how far the reader came
        WriteFileAtomic(l.dir / "Sveby16" / "57401 Malmo.clm", std::string("short"));
        EXPECT_FALSE(l.load(l.lund, 0, "Lund"));
        ASSERT_FALSE(l.ui.said().empty());
        EXPECT_FALSE(l.ui.saidContaining("step"));
        EXPECT_NE(l.ui.said().back().text, "");
        EXPECT_EQ(l.k->MyClimate.Name, "previous");
    }
}

TEST(LoadSvebyClimate, SiteNumberLoaderHandsOverStandardYearSites) {
    Loader l;
    ConnectStandardYearLoader(l.ctx, *l.s);
    l.k->Kl_SvebyNr = static_cast<std::int16_t>(l.lund);
    l.s->Kl_SvebyYear = 0;
    l.s->Ks_SvebySiteName = "Lund";
    ASSERT_TRUE(LoadClimateBySite(*l.k, l.ctx, 57401));
    EXPECT_EQ(l.k->MyClimate.Name, "Lund(Sveby 2016 typiskt år)");
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 41), 3650);
}

TEST(LoadSvebyClimate, YearVariants) {
    EXPECT_STREQ(FindSvebyYearVariant(4)->folder, "\\Sveby19\\");
    EXPECT_STREQ(FindSvebyYearVariant(-1)->title, "");
    EXPECT_EQ(FindSvebyYearVariant(5), nullptr);
}

}  // namespace
}  // namespace kd7
