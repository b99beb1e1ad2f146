// The standard-climate site table: its rows against the stated counts and
// sample rows, names per year, the nearest-site and nearest-factor searches,
// reference sites, file lookup and the year's radiation correction.
#include "climate/standardyear/SVEBY16_DataClass.h"

#include "SvebyTestFiles.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace kd7 {
namespace {

// Gives the number of the first site with exactly this plain name, or 0. Sites count from 1, so 0
// is never a site and callers check for it before using the number.
int SiteNamed(const SVEBY16_DataClass& t, const std::string& name) {
    for (int i = 1; i <= t.NrOfSite; ++i)
        if (t.SiteName(i, 0) == name) return i;
    return 0;
}

// Built once and shared by the tests that only read. A test that changes a table makes its own, so
// the order in which tests run does not matter.
const SVEBY16_DataClass& Table() {
    static const SVEBY16_DataClass table;  // read-only after construction
    return table;
}

TEST(SVEBY16_DataClass, RowsMatchTheStatedCountsAndRanges) {
    const auto& t = Table();
    ASSERT_EQ(t.NrOfSite, 310);
    EXPECT_EQ(t.NrOfRef, 11);
    std::map<int, int> zones;
    std::map<int, int> factors;  // tenths, 9990 for none
    float latMin = 90, latMax = 0;
    int blanks = 0;
    for (int i = 1; i <= t.NrOfSite; ++i) {
        ++zones[static_cast<int>(t.BBR(i))];
        // Rounded to whole tenths because a float such as 1.3 is not exact; a plain cast could
        // drop it to the tenth below. The unset value 999 becomes the key 9990.
        ++factors[static_cast<int>(std::lround(t.PrimEnergyFaktor(i) * 10))];
        latMin = std::min(latMin, t.Latitude(i));
        latMax = std::max(latMax, t.Latitude(i));
        if (t.SiteName(i, 0).find(' ') != std::string::npos) ++blanks;
        EXPECT_GE(t.Longitud(i), 10.9f) << t.SiteName(i, 0);
        EXPECT_LE(t.Longitud(i), 24.2f) << t.SiteName(i, 0);
        EXPECT_NE(t.Lan(i).find(" län"), std::string::npos) << t.SiteName(i, 0);
    }
    // The four counts add up to all 310 sites, and comparing whole maps also rules out a fifth
    // zone.
    EXPECT_EQ(zones, (std::map<int, int>{{1, 46}, {2, 54}, {3, 148}, {4, 62}}));
    // Only the factors known for certain are set; the others stay unset
    // (999) until the published table is typed in. What is set must fit the
    // full table's counts: 0.8 (4 sites), 0.9 (56), 1 (127), 1.1 (36),
    // 1.2 (17), 1.3 (8), 1.4 (10), 1.5 (9), 1.6 (7), 1.7 (3), 1.8 (1),
    // 1.9 (2) and at least 30 unset.
    const std::map<int, int> full{{8, 4},  {9, 56},  {10, 127}, {11, 36}, {12, 17}, {13, 8},
                                  {14, 10}, {15, 9}, {16, 7},   {17, 3},  {18, 1},  {19, 2}};
    // The full counts add up to 280 factors, which leaves 30 of the 310 sites without one. Until
    // all are typed in, each factor may occur at most as often as in the full table, and the unset
    // sites can only be more than 30.
    for (const auto& [tenths, count] : factors) {
        if (tenths == 9990) {
            EXPECT_GE(count, 30);
            continue;
        }
        // Must stop the test here, since at() below throws for a value that is not in the map.
        ASSERT_TRUE(full.count(tenths)) << "factor " << tenths / 10.0 << " is not one of the table's values";
        EXPECT_LE(count, full.at(tenths)) << "factor " << tenths / 10.0;
    }
    EXPECT_FLOAT_EQ(latMin, 55.376f);
    EXPECT_FLOAT_EQ(latMax, 68.44f);
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(t.SiteName(SiteNamed(t, "Films Kyrkby"), 0), "Films Kyrkby");
    EXPECT_EQ(t.SiteName(1, 0), "Abisko");
    EXPECT_EQ(t.SiteName(310, 0), "Övertorneå");

    struct Row {
        const char* name;
        const char* lan;
        float lat, lon;
        int zone;
        float factor;
    };
    // A factor of 999 marks a site whose factor is unset, as for Abisko and Jokkmokk.
    const Row rows[] = {
        {"Abisko", "Norrbottens län", 68.356f, 18.821f, 1, 999},
        {"Kiruna", "Norrbottens län", 67.853f, 20.251f, 1, 1.9f},
        {"Lund", "Skåne län", 55.705f, 13.2f, 4, 0.9f},
        {"Uppsala", "Uppsala län", 59.84f, 17.641f, 3, 1},
        {"Visby", "Gotlands län", 57.627f, 18.306f, 3, 0.9f},
        {"Eskilstuna", "Södermanlands län", 59.370f, 16.499f, 3, 1},
        {"Göteborg", "Västra Götalands län", 57.672f, 11.958f, 4, 0.9f},
        {"Jokkmokk", "Norrbottens län", 66.606f, 19.843f, 1, 999},
        {"Karlstad", "Värmlands län", 59.387f, 13.508f, 2, 1.1f},
        {"Malmö", "Skåne län", 55.592f, 13.025f, 4, 0.8f},
        {"Mora", "Dalarnas län", 61.008f, 14.545f, 2, 1.2f},
        {"Stockholm", "Stockholms län", 59.283f, 18.040f, 3, 1},
        {"Sundsvall", "Västernorrlands län", 62.388f, 17.311f, 2, 1.3f},
        {"Umeå", "Västerbottens län", 63.826f, 20.261f, 1, 1.3f},
        {"Växjö", "Kronobergs län", 56.883f, 14.787f, 3, 1},
        {"Östersund", "Jämtlands län", 63.180f, 14.629f, 1, 1.4f},
    };
    for (const Row& r : rows) {
        int i = SiteNamed(t, r.name);
        // Stops at a name that is not found, because row 0 is no site.
        ASSERT_GT(i, 0) << r.name;
        EXPECT_EQ(t.Lan(i), r.lan) << r.name;
        EXPECT_FLOAT_EQ(t.Latitude(i), r.lat) << r.name;
        EXPECT_FLOAT_EQ(t.Longitud(i), r.lon) << r.name;
        EXPECT_EQ(t.BBR(i), r.zone) << r.name;
        EXPECT_FLOAT_EQ(t.PrimEnergyFaktor(i), r.factor) << r.name;
    }
}

TEST(SVEBY16_DataClass, NamesPerYearAndFileNames) {
    const auto& t = Table();
    const int lund = SiteNamed(t, "Lund");
    // The second argument chooses the year: 0 is the plain name, 1 to 6 add the year's text, and
    // -1 is a name the user may set, empty until then. A number past the last year gives an error
    // text instead of throwing.
    EXPECT_EQ(t.SiteName(lund, 1), "Lund SVEBY TESTÅR 2015");
    EXPECT_EQ(t.SiteName(lund, 3), "Lund SVEBY 2018");
    EXPECT_EQ(t.SiteName(lund, 6), "Lund SVEBY 2021");
    EXPECT_EQ(t.SiteName(lund, 7), "ERROR in sweby 16 climate name!");
    EXPECT_EQ(t.SiteName(300, -1), "");
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("Films Kyrkby"), "FilmsKyrkby");
    // A blank followed by a bracket becomes one underscore and the closing bracket goes, while a
    // lone blank is simply removed, as in FilmsKyrkby. A name that begins with a bracket keeps
    // both.
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("Lund (Skåne)"), "Lund_Skane");
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("Örnsköldsvik"), "Ornskoldsvik");
    EXPECT_EQ(SVEBY16_DataClass::RemoveSwedSign("(Åre)"), "(Are)");

    // Works on a copy because the shared table must stay as built. Only the -1 name can be set; a
    // new name for year 0 is ignored.
    SVEBY16_DataClass copy = t;
    copy.SetSiteName(3, -1, "Egen ort");
    copy.SetSiteName(3, 0, "ignored");
    EXPECT_EQ(copy.SiteName(3, -1), "Egen ort");
    EXPECT_EQ(copy.SiteName(3, 0), t.SiteName(3, 0));
}

// New tables start from one table of the built-in sites: a change to one
// new table must not reach the next, and each keeps the folders it was
// made with.
TEST(SVEBY16_DataClass, EachNewTableIsTheBuiltInSitesWithItsOwnFolders) {
    SVEBY16_DataClass first("/data/a");
    const int sites = first.NrOfSite;
    first.SetSiteName(3, -1, "Egen ort");
    first.SetFileplace(0, "/elsewhere/");
    // The leading 1 asks for the row to be added; with 0 the call adds nothing.
    first.SetData(1, "Tillagd", 60, 15, "Län", 1, 1.0f, 0, "", "");
    // The count checked next is still one more than before, so this call neither drops nor doubles
    // the added row.
    first.SVEBYFIL();
    ASSERT_EQ(first.NrOfSite, sites + 1);

    const SVEBY16_DataClass second("/data/b");
    EXPECT_EQ(second.NrOfSite, sites);
    EXPECT_EQ(second.NrOfSite, Table().NrOfSite);
    EXPECT_EQ(second.SiteName(3, -1), "");
    // A new table has no hourly climate yet, only the site rows.
    EXPECT_EQ(second.HourClimate(), nullptr);
    EXPECT_EQ(second.Fileplace(0), "/data/b/Climate/Sveby16/");
    EXPECT_EQ(second.Fileplace(4), "/data/b/Climate/Sveby19/");
    // Without a folder the paths are relative to the working directory.
    EXPECT_EQ(SVEBY16_DataClass().Fileplace(2), "./Climate/Sveby162/");
    const int lund = SiteNamed(second, "Lund");
    ASSERT_GT(lund, 0);
    EXPECT_EQ(second.SiteName(lund, 3), "Lund SVEBY 2018");
    EXPECT_EQ(second.Lan(lund), Table().Lan(lund));
}

TEST(SVEBY16_DataClass, NearestSiteToAPoint) {
    const auto& t = Table();
    struct Case {
        float lat, lon;
        const char* site;
    };
    const Case cases[] = {
        {55.70f, 13.19f, "Lund"},        // Lund cathedral
        {55.60f, 13.00f, "Malmö"},
        {67.85f, 20.23f, "Kiruna"},
        {57.64f, 18.29f, "Visby"},
        {59.86f, 17.64f, "Uppsala"},
        {63.83f, 20.26f, "Umeå"},
        {55.0f, 12.0f, "Falsterbo"},     // south-west of every site
        // Nynäshamn lies nearer in true distance; the degree sum picks Salem.
        {59.0f, 17.78f, "Salem"},
    };
    for (const Case& c : cases) EXPECT_EQ(t.SiteName(t.SelSiteFromLatAndLong(c.lat, c.lon), 0), c.site) << c.site;
    // The search sums the degree differences: for a point 0.5 degrees due
    // north of Lund and 0.3 east of it, a site counts by |dlat| + |dlon|.
    const int lund = SiteNamed(t, "Lund");
    // Lund lies at 55.705 and 13.2, so the sum is 0.5 + 0.3 = 0.8. The result is in degrees and is
    // no length: a degree of longitude counts as much as one of latitude, although it is shorter
    // on the ground. The tolerance covers the rounding of float coordinates.
    EXPECT_NEAR(t.GetDistanceFromLatAndLong(56.205f, 13.5f, lund), 0.8, 1e-5);
}

TEST(SVEBY16_DataClass, SitesWithoutAFactorTakeTheNearestFactorSiteOfTheirCounty) {
    const auto& t = Table();
    EXPECT_EQ(t.NearPrimEnergyFaktorOrt(SiteNamed(t, "Abisko")), SiteNamed(t, "Kiruna"));
    EXPECT_EQ(t.NearPrimEnergyFaktorOrt(SiteNamed(t, "Jokkmokk")), SiteNamed(t, "Kiruna"));
    EXPECT_EQ(t.NearPrimEnergyFaktorOrt(SiteNamed(t, "Hemse")), SiteNamed(t, "Visby"));
    // A site with a factor of its own gets 0, not its own number, so a caller must look at the
    // site's factor first.
    EXPECT_EQ(t.NearPrimEnergyFaktorOrt(SiteNamed(t, "Lund")), 0);
    // Every unset site takes a factor site: one of its own county when the
    // county has one, else the nearest anywhere.
    std::set<std::string> countiesWithFactor;
    // The counties are collected in a pass of their own, since an unset site may stand before the
    // first site of its county that has a factor.
    for (int i = 1; i <= t.NrOfSite; ++i)
        if (t.PrimEnergyFaktor(i) != 999) countiesWithFactor.insert(t.Lan(i));
    for (int i = 1; i <= t.NrOfSite; ++i) {
        if (t.PrimEnergyFaktor(i) != 999) continue;
        const int j = static_cast<int>(t.NearPrimEnergyFaktorOrt(i));
        ASSERT_GT(j, 0) << t.SiteName(i, 0);
        // The site found must itself have a factor; one unset site never points to another.
        EXPECT_LT(t.PrimEnergyFaktor(j), 999);
        if (countiesWithFactor.count(t.Lan(i))) {
            EXPECT_EQ(t.Lan(j), t.Lan(i)) << t.SiteName(i, 0);
        }
    }
}

TEST(SVEBY16_DataClass, RegulationDataOfAStandardSite) {
    const auto& t = Table();
    auto k = std::make_unique<ClimateTables>();
    SiteRegulationData bbr;
    std::int16_t flag = 0;
    // The tables carry the chosen site as its number in the site table, and the regulation data
    // follow from that number.
    k->Kl_SvebyNr = static_cast<std::int16_t>(SiteNamed(t, "Abisko"));
    SetSiteEnergyFactors(flag, *k, bbr, &t);
    EXPECT_FLOAT_EQ(bbr.Primärenergifaktor_Ort, 1.9f);  // Kiruna's
    EXPECT_EQ(bbr.zon, 1);
    // The same result object is used again, so this also shows that the values of the previous
    // site are replaced: 1.9 becomes 0.9 and zone 1 becomes 4.
    k->Kl_SvebyNr = static_cast<std::int16_t>(SiteNamed(t, "Lund"));
    SetSiteEnergyFactors(flag, *k, bbr, &t);
    EXPECT_FLOAT_EQ(bbr.Primärenergifaktor_Ort, 0.9f);
    EXPECT_EQ(bbr.zon, 4);
}

TEST(SVEBY16_DataClass, EverySiteHasTheFilesOfItsNearestReference) {
    const auto& t = Table();
    std::set<int> refs;
    for (int i = 1; i <= t.NrOfSite; ++i) {
        // The range holds eleven numbers, as many as there are reference sites. A site that is no
        // reference uses the files of its nearest one.
        EXPECT_GE(t.KD7_NR(i), 57401) << t.SiteName(i, 0);
        EXPECT_LE(t.KD7_NR(i), 57411) << t.SiteName(i, 0);
        if (t.Ref(i)) {
            refs.insert(i);
            // A negative site number means a reference: -n is reference n, counted from 1. The
            // check goes from site to reference and back to the same name.
            EXPECT_EQ(t.SiteName(-t.NearestRef(i), 0), t.SiteName(i, 0));  // keeps its own files
        }
    }
    EXPECT_EQ(refs.size(), 11u);
    const int abisko = SiteNamed(t, "Abisko");
    EXPECT_EQ(t.KD7_Name(abisko), "57403 Jokkmokk.clm");
    EXPECT_EQ(t.SVEBY_Name(abisko), "Jokkmokk 81-10 SvebySMHI.csv");
    EXPECT_EQ(t.KD7_NR(SiteNamed(t, "Lund")), 57401);
    EXPECT_EQ(t.KD7_NR(SiteNamed(t, "Karlstad")), 57402);
    EXPECT_EQ(t.SiteName(-1, 0), "Eskilstuna");
}

TEST(SVEBY16_DataClass, ReferenceWithoutANumberIsSaid) {
    SVEBY16_DataClass t;
    ScriptedUserDialogs ui;
    // The file name has no leading number such as the 57403 in "57403 Jokkmokk.clm", so none can
    // be read. The message is shown, but the row is still added as number 311, with file number 0.
    t.SetData(1, "Testort", 60, 15, "Dalarnas län", 2, 1, 1, "x.csv", "Testort.clm", &ui);
    EXPECT_TRUE(ui.saidContaining(" Not correct filenr for file Testort.clm"));
    EXPECT_EQ(t.KD7_NR(311), 0);
    t.SetData(0, "Not added", 60, 15, "Dalarnas län", 2, 1, 0, "unset", "unset", &ui);
    EXPECT_EQ(t.NrOfSite, 311);
}

// Gives each test its own set of year folders and a table that looks in them. The order of the
// members matters: the targets refer to the tables, the shares, the flag and the dialogs, which
// must therefore exist before them.
struct YearFolders {
    test::TempDir dir;
    ScriptedUserDialogs ui;
    SVEBY16_DataClass t{PathToStored(dir.path())};
    std::unique_ptr<ClimateTables> tables = std::make_unique<ClimateTables>();
    SvebyRadShareTable share = NewSvebyRadShareTable();
    std::int16_t shareOn = 0;
    SvebyHourTargets out{tables->MyClimate, share, shareOn, ui};

    // The folders are made after the table, which works because files are looked for only when
    // FindSiteFiles is called.
    YearFolders() {
        for (const char* f : {"Sveby16", "Sveby15", "Sveby162", "Sveby18", "Sveby19"})
            std::filesystem::create_directories(dir.path() / "Climate" / f);
    }
    // Writes a full year in which only the two radiation components are scaled. The temperatures
    // stay the same, so years of different scale have equal class hours and differ only in the
    // radiation correction.
    void put(const char* folder, const std::string& name, double radScale) {
        auto f = [radScale](int m, int d, int h) {
            test::SvebyHour r = test::SquareDay(m, d, h);
            r.rad1 *= radScale;
            r.rad2 *= radScale;
            return r;
        };
        WriteFileAtomic(dir.path() / "Climate" / folder / name, test::SvebyHourFileText(f));
    }
};

TEST(SVEBY16_DataClass, FilesOfEachYearAreFoundAndTheNormalYearSkipped) {
    YearFolders y;
    y.put("Sveby16", "Stockholm 81-10 SvebySMHI.csv", 1);
    y.put("Sveby16", "Stockholm typiskt 2016.csv", 1);
    y.put("Sveby16", "Malmo 2016.csv", 1);
    y.put("Sveby18", "Lund 2018.csv", 1);
    const SVEBY16_DataClass before(y.t);
    // False because most sites have no file here. Only the first of them, Abisko, is named, so the
    // user gets one message and not some three hundred.
    EXPECT_FALSE(y.t.FindSiteFiles(&y.ui));
    EXPECT_EQ(y.ui.messages().size(), 1u);
    EXPECT_TRUE(y.ui.saidContaining("Site Abisko do not have any file!"));
    const int malmo = SiteNamed(y.t, "Malmö"), lund = SiteNamed(y.t, "Lund");
    // A file name written without Swedish letters is found for the site spelled with them.
    EXPECT_EQ(y.t.FileName(malmo, 0), "Malmo 2016.csv");
    // The 81-10 file in the same folder is the normal year and is passed over, although it too
    // begins with the site name.
    EXPECT_EQ(y.t.FileName(SiteNamed(y.t, "Stockholm"), 0), "Stockholm typiskt 2016.csv");
    EXPECT_EQ(y.t.FileName(lund, 3), "Lund 2018.csv");
    // Each year has its own files; the one found for 2018 does not stand in for another year.
    EXPECT_EQ(y.t.FileName(lund, 0), "");
    // A copy made before the search is the table as it was.
    EXPECT_EQ(before.FileName(malmo, 0), "");
    // The sites are the same, but file names count in the comparison too.
    EXPECT_FALSE(before.SameSites(y.t));
}

TEST(SVEBY16_DataClass, ACopyAndItsSourceAreWrittenApart) {
    SVEBY16_DataClass a;
    // Both ways of copying are tried, the copy constructor here and assignment below.
    const SVEBY16_DataClass b(a);
    SVEBY16_DataClass c;
    c = a;
    EXPECT_TRUE(a.SameSites(b));
    a.SetData(1, "Tillagd", 60, 15, "Län", 1, 1.0f, 0, "", "");
    ASSERT_EQ(a.NrOfSite, b.NrOfSite + 1);
    EXPECT_EQ(a.SiteName(a.NrOfSite, 0), "Tillagd");
    // The row number is one past the end of this table, which gives an empty name. If the two
    // still shared their rows, "Tillagd" would show up here.
    EXPECT_EQ(b.SiteName(a.NrOfSite, 0), "");
    EXPECT_FALSE(a.SameSites(b));
    EXPECT_TRUE(b.SameSites(c));
    // Both tables now have a row of the same number but with different content, which must not
    // mix.
    c.SetData(1, "Annan", 61, 16, "Län", 1, 1.0f, 0, "", "");
    EXPECT_EQ(c.SiteName(c.NrOfSite, 0), "Annan");
    EXPECT_EQ(a.SiteName(a.NrOfSite, 0), "Tillagd");
    EXPECT_EQ(b.SiteName(c.NrOfSite, 0), "");
    // A new table still equals the untouched copy, so the changes did not reach the built-in sites
    // either.
    EXPECT_TRUE(SVEBY16_DataClass().SameSites(b));
}

TEST(SVEBY16_DataClass, CalcCorrFillsTheYearsClassHoursAndRadiationCorrection) {
    YearFolders y;
    // Lund's reference is Malmö; the 2018 year has 1.5 times its radiation.
    y.put("Sveby16", "Malmö 81-10 SvebySMHI.csv", 1);
    y.put("Sveby18", "Lund 2018.csv", 1.5);
    // Without dialogs the search is silent. Its result is ignored because nearly all sites lack
    // files here.
    y.t.FindSiteFiles(nullptr);
    const int lund = SiteNamed(y.t, "Lund");
    // Chooses the year by its number; 3 reads from the folder Sveby18.
    y.t.Generation = 3;
    ASSERT_TRUE(y.t.CalcCorr(lund, *y.tables, y.out));
    for (const std::string& m : y.ui.messages())  // only the notice of the missing statistics file
        EXPECT_NE(m.find("Statistikfilen"), std::string::npos) << m;
    // The correction is the year's radiation divided by that of the reference's normal year. Both
    // come from the same square day, so the scale of 1.5 is what remains.
    EXPECT_FLOAT_EQ(y.t.RadCorrection(1), 1.5f);
    EXPECT_FLOAT_EQ(y.t.RadCorrection(2), 1.5f);
    // Ten day hours and fourteen night hours over 365 days give 3650 and 5110.
    EXPECT_EQ(y.tables->Kl_ClassHours(1, 1, 41), 3650);
    EXPECT_EQ(y.tables->Kl_ClassHours(2, 1, 10), 5110);
    // The reader reached through R() holds the normal year: 365 * 770 = 281050. The 2018 year
    // would give 421575.
    EXPECT_FLOAT_EQ(y.t.R().STRL(1), 365 * 770.0f);

    // No year: nothing read for the year, the corrections become 0.
    y.t.Generation = -1;
    // This still counts as success. The corrections of 0 differ from the 1 that is given when only
    // the normal year is missing.
    ASSERT_TRUE(y.t.CalcCorr(lund, *y.tables, y.out));
    EXPECT_FLOAT_EQ(y.t.RadCorrection(1), 0.0f);

    // A year without its file says so and changes no class hours.
    y.t.Generation = 1;
    // A marker that no reading would produce, so that any write to the class hours is seen.
    y.tables->Kl_ClassHours(1, 1, 41) = 5;
    EXPECT_FALSE(y.t.CalcCorr(lund, *y.tables, y.out));
    EXPECT_TRUE(y.ui.saidContaining("Cant find climatefile "));
    EXPECT_EQ(y.tables->Kl_ClassHours(1, 1, 41), 5);
}

TEST(SVEBY16_DataClass, TheYearFileIsTheSiteNameAndTheYearNotAPrefix) {
    // A fit of 2 is the site name followed directly, or after a blank or underscore, by the
    // four-digit year; 1 allows further words between them; 0 is no fit. Upper and lower case are
    // equal. A hyphen or another letter after the name makes it a different place, so Edsbyn is
    // not Ed and Stockholm-Bromma is not Stockholm. The normal year's "81-10" gives 0 as well,
    // which keeps that file out of the search.
    const struct {
        const char* file;
        const char* site;
        int fit;
    } cases[] = {
        {"Stockholm2016.csv", "Stockholm", 2},
        {"stockholm 2016.CSV", "Stockholm", 2},
        {"Stockholm_2018.csv", "Stockholm", 2},
        {"Stockholm typiskt 2016.csv", "Stockholm", 1},
        {"Stockholm-Bromma2016.csv", "Stockholm", 0},
        {"Stockholm-Bromma 2016.csv", "Stockholm", 0},
        {"Edsbyn2016.csv", "Ed", 0},
        {"Ed2016.csv", "Ed", 2},
        {"Hedemora2016.csv", "Hede", 0},
        {"Angelholm2016.csv", "Ange", 0},
        {"Stockholm 81-10 SvebySMHI.csv", "Stockholm", 0},
        {"Stockholm2016.sta", "Stockholm", 0},
        {"Stockholm16.csv", "Stockholm", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SVEBY16_DataClass::YearFileFit(c.file, c.site), c.fit) << c.file << " for " << c.site;
}

TEST(SVEBY16_DataClass, OfSeveralCandidatesTheExactYearFileIsTaken) {
    YearFolders y;
    // Sorted first and matching the prefix: what the prefix search took.
    y.put("Sveby16", "Stockholm typiskt 2016.csv", 1);
    y.put("Sveby16", "Stockholm-Bromma2016.csv", 1);
    y.put("Sveby16", "Stockholm2016.csv", 1);
    y.put("Sveby16", "Hedemora2016.csv", 1);
    y.t.FindSiteFiles(nullptr);
    // Fit 2 wins over fit 1 whatever order the files come in, and the Bromma file does not fit at
    // all.
    EXPECT_EQ(y.t.FileName(SiteNamed(y.t, "Stockholm"), 0), "Stockholm2016.csv");
    // Either name may be absent from the table, so each check runs only for a site that exists.
    // The sum at the end makes sure that at least one of them did run.
    const int hede = SiteNamed(y.t, "Hede"), hedemora = SiteNamed(y.t, "Hedemora");
    if (hede > 0) { EXPECT_EQ(y.t.FileName(hede, 0), ""); }
    if (hedemora > 0) { EXPECT_EQ(y.t.FileName(hedemora, 0), "Hedemora2016.csv"); }
    EXPECT_GT(hede + hedemora, 0);
}

TEST(SVEBY16_DataClass, WithoutTheNormalYearTheRadiationIsNotCorrected) {
    YearFolders y;
    y.put("Sveby18", "Lund 2018.csv", 1.5);  // Malmö's normal year is not there
    y.t.FindSiteFiles(nullptr);
    const int lund = SiteNamed(y.t, "Lund");
    y.t.Generation = 3;
    ASSERT_TRUE(y.t.CalcCorr(lund, *y.tables, y.out));
    // With nothing to divide by, the correction is 1, which leaves the radiation as it is. The
    // call succeeds and the class hours are filled from the 2018 file all the same.
    EXPECT_FLOAT_EQ(y.t.RadCorrection(1), 1.0f);
    EXPECT_FLOAT_EQ(y.t.RadCorrection(2), 1.0f);
    EXPECT_EQ(y.tables->Kl_ClassHours(1, 1, 41), 3650);
}

}  // namespace
}  // namespace kd7
