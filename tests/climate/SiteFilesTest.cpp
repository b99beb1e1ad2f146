// The sites the site windows offer, read from a climate folder made here:
// the year-2000 files by name and size, the numbered files by their head,
// the nearest site to a map point, and the standard-climate folders.
#include "climate/sites/SiteFiles.h"

#include "base/TextFields.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "climate/standardyear/SVEBY16_DataClass.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& p, std::size_t bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(bytes, 'x');
}

Bytes Head(const std::string& id, float lat, float lon, float mean, const std::string& name,
           const std::string& description, std::size_t padTo = 6000) {
    BinaryWriter w;
    WriteCodedString(w, id);
    w.f32(lat);
    w.f32(lon);
    w.f32(mean);
    WriteCodedString(w, name);
    WriteCodedString(w, description);
    Bytes b = w.take();
    if (b.size() < padTo) b.resize(padTo, 0);
    return b;
}

SiteReadOptions Options() {
    SiteReadOptions o;
    o.language = "English";
    o.texts = [](int n) { return "<" + std::to_string(n) + ">"; };
    o.readText = [](BinaryReader& in) { return ReadCodedString(in); };
    return o;
}

TEST(SiteFiles, TheOldFilesAreKnownByNameAndSizeTheNumberedOnesByTheirHead) {
    test::TempDir tmp;
    const fs::path dir = tmp.path() / "Climate";
    // Contents that say nothing: the built-in table gives the values.
    Put(dir / "klm" / "Ostersnd.klm", kBuiltInClimateBytes);
    Put(dir / "klm" / "Malmo.klm", kBuiltInClimateBytes - 1);  // wrong size: skipped without a word
    Put(dir / "klm" / "Kiruna.klm", kBuiltInClimateBytes);     // unknown name: said
    Put(dir / "Old.clm", kBuiltInClimateBytes);                 // a misplaced old file: ignored
    WriteFileAtomic(dir / "37416 Kiruna.clm", Head("37416 Kiruna", 67.85f, -20.22f, -1.2f, "Kiruna", "Head text"));
    WriteFileAtomic(dir / "Nowhere.clm", Head("Nowhere", 60, -15, 5, "Nowhere", "d"));
    std::ofstream(dir / "37416 Kiruna [English].cod") << "First line\nSecond line\n";

    const SiteTable t = ReadSiteFiles(dir, Options());
    ASSERT_FALSE(t.folderEmpty);
    ASSERT_EQ(t.lastSite(), 7);
    const SiteEntry& ost = t.sites[5];
    EXPECT_TRUE(ost.present);
    EXPECT_EQ(ost.name, "Östersund version 2000");
    // The station's position (Östersund-Frösön, 63.2 °N 14.5 °E), west positive.
    EXPECT_FLOAT_EQ(ost.latitude, 63.2f);
    EXPECT_FLOAT_EQ(ost.longitude, -14.5f);
    EXPECT_FLOAT_EQ(ost.meanTemp, 2.7f);
    // Generated from the 1961–1990 normals, like every built-in site.
    EXPECT_EQ(ost.description, "<13907>");
    EXPECT_EQ(ost.siteNr, 5);
    EXPECT_FALSE(t.sites[0].present);
    // A built-in site without its file is named, with the file it lacks.
    EXPECT_EQ(t.sites[0].name, "Malmö version 2000");
    EXPECT_EQ(t.sites[0].fileName, "Malmo.klm");
    ASSERT_EQ(t.notices.size(), 1u);
    EXPECT_EQ(t.notices[0], "<2943>Kiruna.klm ?");

    // Sorted by name: the numbered file first; its own name carries the number.
    EXPECT_EQ(t.sites[6].fileId, "37416 Kiruna");
    EXPECT_EQ(t.sites[6].siteNr, 37416);
    EXPECT_EQ(t.sites[6].name, "Kiruna");
    EXPECT_FLOAT_EQ(t.sites[6].latitude, 67.85f);
    EXPECT_FLOAT_EQ(t.sites[6].meanTemp, -1.2f);
    EXPECT_EQ(t.sites[6].description, "First line\rSecond line\r");
    EXPECT_EQ(t.sites[7].siteNr, 0);
    EXPECT_EQ(t.sites[7].description, "d");

    EXPECT_EQ(ListedSites(t, true), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ListedSites(t, false), (std::vector<int>{6, 7}));
    EXPECT_EQ(EntrySiteIndex(t, 5), 5);
    EXPECT_EQ(EntrySiteIndex(t, 37416), 6);
    EXPECT_EQ(EntrySiteIndex(t, 12345), -1);
    EXPECT_EQ(ChosenSiteName(t, 5), "ÖSTERSUND");
    EXPECT_EQ(ChosenSiteName(t, 6), "Kiruna");

    EXPECT_TRUE(ReadSiteFiles(tmp.path() / "missing", Options()).folderEmpty);
    fs::create_directories(tmp.path() / "empty");
    EXPECT_TRUE(ReadSiteFiles(tmp.path() / "empty", Options()).folderEmpty);
}

TEST(SiteFiles, SiteNumbersAreTheLeadingNumberOfTheName) {
    const struct {
        const char* text;
        std::int32_t nr;
    } cases[] = {{"37416 Kiruna", 37416}, {"37416", 37416}, {" 57401 Malmo", 57401}, {"Kiruna", 0}, {"", 0},
                 {"Kiruna 37416", 0}};
    for (const auto& c : cases) EXPECT_EQ(LeadingSiteNumber(c.text), c.nr) << c.text;
}

TEST(SiteFiles, AHeadCutShortIsAFormatError) {
    BinaryWriter w;
    WriteCodedString(w, "1 A");
    w.f32(1);
    const Bytes b = w.take();
    BinaryReader in(b);
    EXPECT_THROW(ReadClimateFileHead(in, {}), FormatError);
}

TEST(SiteFiles, AMapPointPicksTheNearestListedSite) {
    SiteTable t;
    t.sites.resize(kFirstCurrentSite);
    auto add = [&](float lat, float lon) {
        SiteEntry e;
        e.latitude = lat;
        e.longitude = lon;
        t.sites.push_back(e);
    };
    add(60, -15);  // 6: x = 15 east
    add(62, -15);  // 7
    add(61, -15);  // 8
    add(61, -15);  // 9: the same place as 8
    // x is the east longitude; the stored longitude is west positive.
    EXPECT_EQ(NearestSite(t, false, 15, 60.2), 6);
    EXPECT_EQ(NearestSite(t, false, 15.5, 61.9), 7);
    EXPECT_EQ(NearestSite(t, false, 15, 61), 8);  // of equal distances the lower index
    EXPECT_EQ(NearestSite(t, false, 15, 69.9), 7);   // 62.6 squared degrees away
    EXPECT_EQ(NearestSite(t, false, 15, 72.1), -1);  // 10 degrees or more: none
    EXPECT_EQ(NearestSite(t, true, 15, 60), -1);     // no built-in file was found
}

TEST(SiteFiles, StandardClimateFoldersAreFoundInAnyCase) {
    test::TempDir tmp;
    const fs::path dir = tmp.path();
    Put(dir / "SVEBY16" / "Lund2016.csv", 10);
    Put(dir / "sveby18" / "readme.txt", 10);  // no ".csv": the year is not there
    Put(dir / "specialsite" / "Ski.csv", 10);
    const StandardClimateFolders f = ScanStandardClimateFolders(dir);
    EXPECT_EQ(f.yearPresent, (std::array<bool, 5>{true, false, true, false, false}));
    ASSERT_EQ(f.specialSites, std::vector<std::string>{"Ski"});
    EXPECT_EQ(FindFolderNoCase(dir, "Sveby16"), dir / "SVEBY16");
    EXPECT_TRUE(FindFolderNoCase(dir, "Sveby19").empty());

    // Without the 2015 folder every year opens as the normal year; opening writes nothing.
    EXPECT_EQ(ShownStandardYear(2, f), 0);
    EXPECT_EQ(ShownStandardYear(-1, f), -1);
    Put(dir / "sveby15" / "a.csv", 1);
    const StandardClimateFolders g = ScanStandardClimateFolders(dir);
    EXPECT_EQ(ShownStandardYear(2, g), 2);
    EXPECT_EQ(ShownStandardYear(3, g), 0);  // 2018 is missing
    EXPECT_EQ(ShownStandardYear(1, g), 1);
}

// What a standard-climate site lacks for a year, with and without its
// files: the ordinary climate file of its reference site in "Sveby16" (by
// its number) and the year's hourly file in the year's folder (by the site's
// name without Swedish letters, not a longer name that begins with it).
TEST(SiteFiles, AStandardSiteLacksItsClimateFileAndItsYearFileByName) {
    test::TempDir tmp;
    const fs::path dir = tmp.path() / "Climate";
    const SVEBY16_DataClass t;
    int lund = 0, umea = 0;
    for (int i = 1; i <= t.NrOfSite; ++i) {
        if (t.SiteName(i, 0) == "Lund") lund = i;
        if (t.SiteName(i, 0) == "Umeå") umea = i;
    }
    ASSERT_GT(lund, 0);
    ASSERT_GT(umea, 0);
    Put(dir / "Sveby16" / "57401 Malmo.clm", 10);
    Put(dir / "Sveby16" / "Lund2016.csv", 10);
    Put(dir / "Sveby16" / "Umea-Flygplats2016.csv", 10);  // not Umeå's
    Put(dir / "Sveby18" / "Lund2018.csv", 10);
    const fs::path sveby16 = dir / "Sveby16";
    const struct {
        int site, year;
        std::vector<std::pair<std::string, fs::path>> lacks;
    } cases[] = {
        {lund, 0, {}},
        {lund, 3, {}},
        {lund, 1, {{"Lund2015.csv", dir / "Sveby15"}}},
        {umea, 0, {{"57409 Umeå.clm", sveby16}, {"Umea2016.csv", sveby16}}},
        {umea, 4, {{"57409 Umeå.clm", sveby16}, {"Umea2019.csv", dir / "Sveby19"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(t.SiteName(c.site, 0) + " " + std::to_string(c.year));
        const std::vector<NeededClimateFile> m = StandardSiteFileCheck(dir, c.year).Missing(t, c.site);
        ASSERT_EQ(m.size(), c.lacks.size());
        for (std::size_t i = 0; i < m.size(); ++i) {
            EXPECT_EQ(m[i].file, c.lacks[i].first);
            EXPECT_EQ(m[i].folder, c.lacks[i].second);
        }
    }
    // One message naming each file with its folder.
    const std::string said =
        MissingFilesText(StandardSiteFileCheck(dir, 0).Missing(t, umea), "Umeå", {});
    EXPECT_EQ(said, "Klimatdata saknas för Umeå.\nLägg filen 57409 Umeå.clm i mappen " + PathToStored(sveby16) +
                        ".\nLägg filen Umea2016.csv i mappen " + PathToStored(sveby16) + ".");
    // Named below the data folder that holds the climate folder: no absolute path.
    const std::string below = MissingFilesText(StandardSiteFileCheck(dir, 4).Missing(t, umea), "Umeå", {},
                                               dir.parent_path());
    const std::string climate = dir.filename().string();
    EXPECT_EQ(below, "Klimatdata saknas för Umeå.\nLägg filen 57409 Umeå.clm i mappen " + climate +
                         "/Sveby16.\nLägg filen Umea2019.csv i mappen " + climate + "/Sveby19.");
    // A folder outside the data folder is named as it is.
    EXPECT_EQ(FolderBelow(dir / "Sveby16", dir / "elsewhere"), PathToStored(dir / "Sveby16"));
    EXPECT_EQ(FolderBelow(dir, dir), ".");

    // The climate-folder locator: a file of a year folder names the folder above it.
    EXPECT_EQ(ClimateFolderOfFile(dir / "Sveby16" / "Lund2016.csv"), dir);
    EXPECT_EQ(ClimateFolderOfFile(dir / "SVEBY18" / "x.csv"), dir);
    EXPECT_EQ(ClimateFolderOfFile(dir / "klm" / "Malmo.klm"), dir);
    EXPECT_EQ(ClimateFolderOfFile(dir / "57401 Malmo.clm"), dir);
}

TEST(SiteFiles, SouthToNorthPutsTheLowerSiteNumberFirstOnEqualLatitude) {
    const std::vector<float> lat{59.3f, 55.6f, 63.2f, 55.6f, 57.7f};
    EXPECT_EQ(StandardSiteOrder(lat, true), (std::vector<int>{2, 4, 5, 1, 3}));
    EXPECT_EQ(StandardSiteOrder(lat, false), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace kd7
