// Loading a climate by site: built-in and numbered files, their companion
// files, and files that are missing or damaged (the previous climate stays).
#include "climate/sites/LoadClimateBySite.h"

#include "climate/ClimatInfoClass.h"
#include "climate/ClimateFile.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/sites/SiteFiles.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <memory>

namespace kd7 {
namespace {

// The day part's hours at class 4 tell the files apart; the rest of the
// year's 3650 day hours lie at class 5, so that every file holds a year.
std::unique_ptr<ClimateTables> Tables(int dayHoursAtClass4) {
    auto k = std::make_unique<ClimateTables>();
    for (int v = 1; v <= 5; ++v) {
        k->Kl_ClassHours(1, v, 4) = static_cast<std::int16_t>(dayHoursAtClass4);
        // Tables(1111) leaves 2539 hours for class 5, Tables(3650) none. The lower limit keeps the
        // count from going negative for a larger argument.
        k->Kl_ClassHours(1, v, 5) = static_cast<std::int16_t>(std::max(3650 - dayHoursAtClass4, 0));
        // 5110 hours here and 3650 in the day part make the 8760 hours of a year.
        k->Kl_ClassHours(2, v, -6) = 5110;
    }
    for (int j = 0; j <= 40; ++j) k->Kv_RowTable(0, j) = 2;
    // Only set 1 gets this value; the built-in site test finds it again in sets 0 and 2 after
    // loading.
    k->Kv_SolarTable(1, 1, 1, 0) = 943;
    return k;
}

// Writes each character as a 16-bit integer and closes the text with a zero, so an empty text is a
// single zero. Going through unsigned char keeps letters above 127 positive; as a signed char they
// could be stored as negative numbers.
void CodedText(BinaryWriter& w, const std::string& latin) {
    for (unsigned char ch : latin) w.i16(ch);
    w.i16(0);
}

// Builds the heading a numbered file has in front of its tables, followed by the same table bytes
// as a built-in file. The fields are known by position alone, so their order and widths must stay:
// 67.8 comes back as Latitude and 0.6 as Fuktkompensering. The Estonian test depends on siteArea,
// where 0 is replaced by another climate and 2 is accepted.
Bytes NumberedFile(int dayHours, std::int16_t siteArea = 0) {
    BinaryWriter w;
    CodedText(w, "Kiruna");
    w.f32(67.8f);
    w.f32(20.3f);
    w.f32(-1.1f);
    CodedText(w, "KIRUNA");
    CodedText(w, "numbered");
    w.i16(1);
    w.f32(452);
    w.f32(0.6f);
    w.f32(2044);
    for (int i = 0; i < 3; ++i) w.f32(0);
    w.i16(siteArea);
    for (int i = 0; i < 4; ++i) w.i16(0);
    for (int i = 0; i < 5; ++i) CodedText(w, "");
    Bytes tables = ClimateFileBytes(*Tables(dayHours), 1);
    w.bytes(tables.data(), tables.size());
    return w.take();
}

// A fresh folder, dialogs and tables for one test. ctx is built from ui and points to info, so ui
// must be declared before ctx, and a Loader must not be copied or moved.
struct Loader {
    test::TempDir dir;
    ScriptedUserDialogs ui;
    ClimatInfoClass info;
    ClimateLoadContext ctx{ui};
    std::unique_ptr<ClimateTables> k = std::make_unique<ClimateTables>();

    Loader() {
        ctx.climateDir = dir.path();
        ctx.programDir = dir.path();
        // Only the path is set; the file exists only in the tests that write it.
        ctx.infoFile = dir / "ClimateFiles.kdi";
        ctx.climatInfo = &info;
        std::filesystem::create_directories(dir / "klm");
    }
    // Sets the wanted number in the tables before loading, as well as passing it on. The tests
    // therefore look at MyClimate.SiteNr to see which climate is held after a failed load.
    bool load(std::int32_t site, const std::string& name = {}) {
        k->Kl_SiteNr = site;
        return LoadClimateBySite(*k, ctx, site, name);
    }
};

TEST(LoadClimateBySite, BuiltInSiteFoundIgnoringCase) {
    Loader l;
    // The loader asks for "Malmo.klm"; the other spelling on disk matters on file systems that
    // tell upper and lower case apart.
    WriteFileAtomic(l.dir / "klm" / "malmo.KLM", ClimateFileBytes(*Tables(3650), 1));
    ASSERT_TRUE(l.load(0));
    EXPECT_TRUE(l.ui.messages().empty());
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3650);
    EXPECT_EQ(l.k->Kl_ClassHoursCopy(1, 5, 4), 3650);
    EXPECT_EQ(l.k->Kl_ClimateFileVersion, 10);
    // The file was written from tables where only set 1 was filled, so the load itself has to
    // supply sets 0 and 2.
    EXPECT_EQ(l.k->Kv_SolarTable(0, 1, 1, 0), 943);
    EXPECT_EQ(l.k->Kv_SolarTable(2, 1, 1, 0), 943);
    EXPECT_EQ(l.k->Ks_SiteName, "Malmö version 2000");
    EXPECT_EQ(l.k->Ks_ClimateFile, "Malmo.klm");
    EXPECT_EQ(l.k->MyClimate.Name, "Malmö version 2000");
    EXPECT_EQ(l.k->MyClimate.SiteNr, 0);
    EXPECT_EQ(l.k->MyClimate.FileGeneration, 0);
    EXPECT_TRUE(l.k->SOLBELASTNING);
    EXPECT_EQ(l.k->Kl_StaFileFound, 0);
    EXPECT_FALSE(l.k->MyClimate.DetaljedTemp);  // the climate file is no hourly file
    EXPECT_EQ(l.ctx.climateFileName, "Malmo.klm");

    // Asked again for the same site, nothing is read.
    std::filesystem::remove(l.dir / "klm" / "malmo.KLM");
    EXPECT_TRUE(l.load(0));
    EXPECT_TRUE(l.ui.messages().empty());
}

// Each built-in site is where the site windows put it once loaded (the
// position the sun is calculated for and the climate data window shows),
// and the windows and the loaded climate say, in either language, that it
// is generated from the 1961–1990 normals, never that it was measured.
TEST(LoadClimateBySite, EachBuiltInSiteIsWhereTheSiteWindowsSayAndIsDescribedAsGenerated) {
    // The stations' positions to a tenth of a degree (SMHI; Östersund is Frösön).
    struct Station {
        // East is positive here and in the loaded climate, while the site list counts west as
        // positive. That is why the listed longitude changes sign in the comparisons: Malmö is
        // 13.0 here and -13.0 in the list.
        float lat, lonEast;
    };
    constexpr Station kStations[6] = {{55.6f, 13.0f}, {56.9f, 14.8f}, {57.7f, 12.0f},
                                      {59.3f, 18.1f}, {60.5f, 15.4f}, {63.2f, 14.5f}};
    for (const char* language : {"english.cod", "svenska.cod"}) {
        SCOPED_TRACE(language);
        Loader l;
        const Texts texts = test::LanguageFile(language);
        l.ctx.texts = texts;
        // Writes the files that the six loads below read, so it has to run before the loop over
        // the sites.
        MakeBuiltInClimateFiles(l.dir / "klm");
        SiteReadOptions o;
        // The site list gets the same texts as the loader, otherwise the two descriptions could
        // differ in language and the comparison would fail.
        o.texts = texts;
        const SiteTable table = ReadSiteFiles(l.dir.path(), o);
        for (int site = 0; site <= 5; ++site) {
            SCOPED_TRACE(site);
            const SiteEntry& listed = table.sites[static_cast<std::size_t>(site)];
            ASSERT_TRUE(listed.present);
            ASSERT_TRUE(l.load(site));
            const ClimateClass& loaded = l.k->MyClimate;
            EXPECT_NEAR(listed.latitude, kStations[site].lat, 1e-4);
            EXPECT_NEAR(-listed.longitude, kStations[site].lonEast, 1e-4);
            EXPECT_FLOAT_EQ(loaded.Latitude, listed.latitude);
            EXPECT_FLOAT_EQ(loaded.Longitude, -listed.longitude);
            EXPECT_EQ(loaded.Description, listed.description);
            EXPECT_NE(listed.description.find("1961–1990"), std::string::npos) << listed.description;
            // Years and words that would present the data as measured. The period 1961–1990
            // contains none of them, so the two checks do not collide.
            for (const char* measured : {"1983", "1987", "1990–1996", "1991", "mätningar", "measured"})
                EXPECT_EQ(listed.description.find(measured), std::string::npos) << listed.description;
        }
    }
}

TEST(LoadClimateBySite, BuiltInNumberWithAFullPathLoadsThatFile) {
    Loader l;
    WriteFileAtomic(l.dir / "own.klm", ClimateFileBytes(*Tables(1111), 1));
    l.k->MyClimate.Name = (l.dir / "own.klm").string();
    // Site 2's own file is not in the folder, so the load can only succeed by using the full path.
    // The 1111 hours show that it was this file.
    ASSERT_TRUE(l.load(2, (l.dir / "own.klm").string()));
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 1111);
    EXPECT_EQ(l.k->MyClimate.FilenameFull, (l.dir / "own.klm").string());
}

TEST(LoadClimateBySite, MissingBuiltInFileKeepsThePreviousClimate) {
    Loader l;
    WriteFileAtomic(l.dir / "klm" / "Vaxjo.klm", ClimateFileBytes(*Tables(3650), 1));
    ASSERT_TRUE(l.load(1));
    // Site 1 was loaded first so that there is something to keep; afterwards both its number and
    // its hours must still be there.
    EXPECT_FALSE(l.load(2));
    ASSERT_EQ(l.ui.messages().size(), 1u);
    EXPECT_NE(l.ui.messages()[0].find("Goteborg.klm"), std::string::npos);
    EXPECT_EQ(l.k->MyClimate.SiteNr, 1);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3650);
}

TEST(LoadClimateBySite, TruncatedOrDamagedFilesAreReportedAndChangeNothing) {
    Loader l;
    WriteFileAtomic(l.dir / "klm" / "Vaxjo.klm", ClimateFileBytes(*Tables(3650), 1));
    ASSERT_TRUE(l.load(1));
    Bytes cut = ClimateFileBytes(*Tables(100), 1);
    // The cut falls between the two check integers, which lie around bytes 4356 and 4718, so the
    // file ends in the middle of its tables.
    cut.resize(4400);
    WriteFileAtomic(l.dir / "klm" / "Borlange.klm", cut);
    EXPECT_FALSE(l.load(4));
    ASSERT_EQ(l.ui.messages().size(), 1u);
    // The reason under the reader's title, not how far the reader came.
    EXPECT_EQ(l.ui.messages()[0].find("step"), std::string::npos) << l.ui.messages()[0];
    EXPECT_EQ(l.ui.said()[0].title, l.ctx.text(1254));
    EXPECT_EQ(l.ui.messages()[0].find(l.ctx.text(1254)), std::string::npos) << l.ui.messages()[0];
    EXPECT_EQ(l.k->MyClimate.SiteNr, 1);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3650);
    EXPECT_EQ(l.k->Ks_SiteName, "Växjö version 2000");

    // Both check integers wrong: a damaged file, refused with its marks and
    // never calculated on; the climate of before stays.
    Bytes bad = ClimateFileBytes(*Tables(100), 1);
    // One byte in each check integer is cleared while the length stays right, so only the marks
    // can give the damage away.
    bad[4356] = 0;
    bad[4718] = 0;
    WriteFileAtomic(l.dir / "klm" / "Borlange.klm", bad);
    // Empties the record so that the count below covers the second failure alone.
    l.ui.clear();
    EXPECT_FALSE(l.load(4));
    ASSERT_EQ(l.ui.messages().size(), 1u);
    EXPECT_NE(l.ui.messages()[0].find("check marks are <1024> and <2048>"), std::string::npos) << l.ui.messages()[0];
    EXPECT_EQ(l.k->MyClimate.SiteNr, 1);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3650);
}

TEST(LoadClimateBySite, NumberedFileWithItsCompanions) {
    Loader l;
    // The file is found by the number its name starts with, and the companions share its whole
    // name except for the ending.
    WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000));
    std::string sta;
    // Three blocks of 201 classes, each line with a name and 13 values: the year and then the
    // twelve months. Only class 0 has hours. The 30.6 is there to show rounding, since it is
    // stored as 31.
    for (int block = 0; block < 3; ++block)
        for (int c = -100; c <= 100; ++c) {
            sta += "t" + std::to_string(c);
            for (int m = 0; m <= 12; ++m) sta += "\t" + std::string(c == 0 ? (m == 0 ? "365" : "30.6") : "0");
            sta += "\r\n";
        }
    WriteFileAtomic(l.dir / "37418 Kiruna.sta", sta);
    // The first line is a heading and is passed over. The line for -5 has no closing tab and the
    // line for 7,9 has one, which decides whether the last value is kept.
    WriteFileAtomic(l.dir / "37418 Kiruna.hum", std::string("head\n-5\t1\t2\t3\n7,9\t4\t5\t6\t\n"));
    BinaryWriter stf;
    // Twenty-four hourly records, each an hour number and 51 values, all -5 so that any one of
    // them can be checked.
    for (int h = 1; h <= 24; ++h) {
        stf.i16(static_cast<std::int16_t>(h));
        for (int s = 0; s <= 50; ++s) stf.f64(-5.0);
    }
    WriteFileAtomic(l.dir / "37418 Kiruna.stf", stf.data());

    ASSERT_TRUE(l.load(37418));
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(l.ui.messages().empty()) << l.ui.messages().front();
    EXPECT_EQ(l.k->Ks_SiteName, "Kiruna");
    EXPECT_EQ(l.k->MyClimate.Name, "Kiruna");
    EXPECT_EQ(l.k->MyClimate.mvarSiteName, "KIRUNA");
    EXPECT_FLOAT_EQ(l.k->MyClimate.Latitude, 67.8f);
    EXPECT_FLOAT_EQ(l.k->MyClimate.Fuktkompensering, 0.6f);
    EXPECT_EQ(l.k->MyClimate.FileGeneration, 2);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3000);
    EXPECT_EQ(l.k->Kl_StaFileFound, 1);
    EXPECT_EQ(l.k->Kl_TempDistribution1(0, 0), 365);
    EXPECT_EQ(l.k->Kl_TempDistribution1(5, 0), 31);
    // Index 101 holds the sum over the classes: 365 from class 0 and nothing from the others.
    EXPECT_EQ(l.k->Kl_TempDistribution1(0, 101), 365);
    EXPECT_EQ(l.k->Kl_TempDistribution3(12, 0), 31);
    // One class holds every hour: its share of January is 31/365.
    EXPECT_NEAR(l.k->Kv_MonthPartOfClass(0, 1, 0), 31.0 / 365, 1e-6);
    EXPECT_EQ(l.k->Kl_HumPresent, 1);
    EXPECT_EQ(l.k->Kl_HumidityHours(-5, 0), 1);
    EXPECT_EQ(l.k->Kl_HumidityHours(-5, 1), 2);
    EXPECT_EQ(l.k->Kl_HumidityHours(-5, 2), 0);  // the value after the last tab is lost
    EXPECT_EQ(l.k->Kl_HumidityHours(7, 2), 6);   // 7,9 is cut to 7
    EXPECT_TRUE(l.k->MyClimate.DetaljedTemp);
    EXPECT_EQ(l.k->MyClimate.DetaljedTempNr, 24);
    EXPECT_EQ(l.k->MyClimate.OutdoorTempDay(0, 1, 0), -5.0f);
}

TEST(LoadClimateBySite, BadCompanionFileKeepsThePreviousClimate) {
    Loader l;
    WriteFileAtomic(l.dir / "klm" / "Vaxjo.klm", ClimateFileBytes(*Tables(3650), 1));
    ASSERT_TRUE(l.load(1));
    WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000));
    // The climate file itself is whole, yet the load must be refused altogether: nothing from it
    // may reach the tables before the companions have been read.
    WriteFileAtomic(l.dir / "37418 Kiruna.sta", std::string("only\t1\n"));  // three blocks expected
    EXPECT_FALSE(l.load(37418));
    EXPECT_EQ(l.ui.messages().size(), 1u);
    EXPECT_EQ(l.k->MyClimate.SiteNr, 1);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3650);
}

// Every way a load fails marks the tables with what the loader said last:
// a missing file, a damaged one, a bad companion file, a standard-year site
// where no standard-year loader is installed. A load that then succeeds
// clears the mark.
TEST(LoadClimateBySite, AFailedLoadMarksTheTablesWithTheLoadersMessage) {
    // The way to fail is a function run on a Loader that already holds Växjö, so each case starts
    // from the same loaded climate.
    struct Case {
        const char* name;
        std::function<bool(Loader&)> fail;
    };
    const Case cases[] = {
        {"missing built-in file", [](Loader& l) { return l.load(2); }},
        {"damaged file",
         [](Loader& l) {
             Bytes cut = ClimateFileBytes(*Tables(100), 1);
             cut.resize(4400);
             WriteFileAtomic(l.dir / "klm" / "Borlange.klm", cut);
             return l.load(4);
         }},
        {"bad companion file",
         [](Loader& l) {
             WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000));
             WriteFileAtomic(l.dir / "37418 Kiruna.sta", std::string("only\t1\n"));
             return l.load(37418);
         }},
        {"standard-year site without its loader",
         [](Loader& l) {
             // A number here sends the load to the standard-year loader, even though site 1 has a
             // file and is already loaded. It is set back to 0 so that the later load of site 0
             // takes the ordinary way.
             l.k->Kl_SvebyNr = 3;
             const bool ok = l.load(1);
             l.k->Kl_SvebyNr = 0;
             return ok;
         }},
    };
    for (const Case& c : cases) {
        Loader l;
        WriteFileAtomic(l.dir / "klm" / "Vaxjo.klm", ClimateFileBytes(*Tables(3650), 1));
        ASSERT_TRUE(l.load(1)) << c.name;
        EXPECT_EQ(l.k->LoadFailure, "") << c.name;
        // Cleared so that the last message below surely comes from the failing load.
        l.ui.clear();
        EXPECT_FALSE(c.fail(l)) << c.name;
        ASSERT_FALSE(l.ui.messages().empty()) << c.name;
        // A load may say more than one thing; the mark is the last of them.
        EXPECT_EQ(l.k->LoadFailure, l.ui.messages().back()) << c.name;
        // The previous climate's tables stay, marked.
        EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 3650) << c.name;
        WriteFileAtomic(l.dir / "klm" / "Malmo.klm", ClimateFileBytes(*Tables(2000), 1));
        EXPECT_TRUE(l.load(0)) << c.name;
        EXPECT_EQ(l.k->LoadFailure, "") << c.name;
    }
}

// Damaged companion files, a site without a file and a standard-year site
// without its loader, told in the chosen language with no word of the other.
TEST(LoadClimateBySite, WhatItTellsIsInTheChosenLanguage) {
    // Every hour of the year in class 0 and none in any month: no month's
    // share can be formed.
    std::string noMonths;
    for (int block = 0; block < 3; ++block)
        for (int c = -100; c <= 100; ++c) {
            noMonths += "t" + std::to_string(c);
            // The year column adds up to 365 but each month to 0, so a month's share would mean
            // dividing by zero.
            for (int m = 0; m <= 12; ++m) noMonths += "\t" + std::string(c == 0 && m == 0 ? "365" : "0");
            noMonths += "\r\n";
        }
    const struct {
        const char* what;
        std::function<bool(Loader&)> fail;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a humidity file at 60 degrees",
         [](Loader& l) {
             WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000));
             // 60 degrees lies just beyond the table's range of -50 to +50, and the line is
             // refused rather than left out.
             WriteFileAtomic(l.dir / "37418 Kiruna.hum", std::string("head\n60\t1\t2\t3\n"));
             return l.load(37418);
         },
         "outside -50 to +50 degrees in the humidity file", "utanför -50 till +50 grader i fuktfilen"},
        {"a distribution without months",
         [&noMonths](Loader& l) {
             WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000));
             WriteFileAtomic(l.dir / "37418 Kiruna.sta", noMonths);
             return l.load(37418);
         },
         "a month of the temperature distribution has no hours", "en månad i temperaturfördelningen saknar timmar"},
        {"no file for the site", [](Loader& l) { return l.load(37418); },
         "Cannot find the climate file with number 37418 (37418*.clm) in the folder",
         "Kan inte hitta klimatfilen med nr 37418 (37418*.clm) i mappen"},
        {"a damaged climate information file",
         [](Loader& l) {
             // Site 37418 has no climate file here either, so the load fails on that as well. The
             // damaged information file is one of several messages, which is why the test looks
             // through all of them.
             WriteFileAtomic(l.ctx.infoFile, std::string("1\ta.clm\tA\t13.13.2004\t\nend\n"));
             return l.load(37418);
         },
         "is damaged; it was read up to the damage: \"13.13.2004\" is no date.",
         "är skadad; den lästes fram till skadan: \"13.13.2004\" är inget datum."},
        {"standard-year site without its loader",
         [](Loader& l) {
             l.k->Kl_SvebyNr = 3;
             return l.load(1);
         },
         "Standard-year climates are not available", "Standardårsklimat finns inte"},
    };
    const std::pair<Texts, test::ShownLanguage> languages[] = {
        {test::LanguageFile("english.cod"), test::ShownLanguage::English},
        {test::LanguageFile("svenska.cod"), test::ShownLanguage::Swedish}};
    for (const auto& c : cases)
        for (const auto& [texts, shown] : languages) {
            SCOPED_TRACE(c.what);
            Loader l;
            l.ctx.texts = texts;
            EXPECT_FALSE(c.fail(l));
            ASSERT_FALSE(l.ui.messages().empty());
            const char* expected = shown == test::ShownLanguage::English ? c.english : c.swedish;
            EXPECT_TRUE(l.ui.saidContaining(expected)) << l.ui.messages().front();
            // Every message is checked, not only the expected one, so a single untranslated
            // addition fails the test.
            for (const std::string& said : l.ui.messages())
                EXPECT_TRUE(test::ForeignWords(said, shown).empty()) << said;
        }
}

// A climate folder below the data folder: a missing built-in file, a missing
// numbered file and a missing information file are named below the data
// folder ("climate/..."), never by an absolute path, in either language.
TEST(LoadClimateBySite, MissingFilesAreNamedBelowTheDataFolder) {
    const struct {
        const char* what;
        std::int32_t site;
        // What the message must contain: the built-in file is named with its folder, while for the
        // numbered site the folder itself closes the sentence.
        const char* named;
    } cases[] = {
        {"a built-in site's file", 2, "climate/klm/"},
        {"a numbered site's file", 37418, " climate."},
    };
    const std::pair<Texts, test::ShownLanguage> languages[] = {
        {test::LanguageFile("english.cod"), test::ShownLanguage::English},
        {test::LanguageFile("svenska.cod"), test::ShownLanguage::Swedish}};
    for (const auto& c : cases)
        for (const auto& [texts, shown] : languages) {
            SCOPED_TRACE(c.what);
            Loader l;
            l.ctx.texts = texts;
            // Moves the climate one level down while programDir stays at the top, so the names
            // have something to be relative to. The klm folder has to be created anew below it.
            l.ctx.climateDir = l.dir / "climate";
            l.ctx.infoFile = l.ctx.climateDir / "ClimateFiles.kdi";
            std::filesystem::create_directories(l.ctx.climateDir / "klm");
            EXPECT_FALSE(l.load(c.site));
            ASSERT_FALSE(l.ui.messages().empty());
            EXPECT_TRUE(l.ui.saidContaining(c.named)) << l.ui.messages().front();
            if (c.site == 37418) {
                // The three values fill the places in text 15085: the number, the pattern searched
                // for and the folder.
                EXPECT_TRUE(l.ui.saidContaining(TextWith(texts, 15085, "", {"37418", "37418*.clm", "climate"})));
                EXPECT_TRUE(l.ui.saidContaining("climate/ClimateFiles.kdi"));
            }
            for (const std::string& said : l.ui.messages()) {
                // The temporary folder's path is looked for both as PathToStored writes it and as
                // the path's own string, so neither spelling can slip through.
                EXPECT_EQ(said.find(PathToStored(l.dir.path())), std::string::npos) << said;
                EXPECT_EQ(said.find(l.dir.path().string()), std::string::npos) << said;
                // The folder's name is no word of either language.
                std::string words = said;
                // Searching from the start again is sure to end, as each round takes out the seven
                // letters of one "climate".
                for (std::size_t at = words.find("climate"); at != std::string::npos; at = words.find("climate"))
                    words.erase(at, 7);
                EXPECT_TRUE(test::ForeignWords(words, shown).empty()) << said;
            }
        }
}

TEST(LoadClimateBySite, NumberedSiteNotFound) {
    Loader l;
    WriteFileAtomic(l.dir / "klm" / "Vaxjo.klm", ClimateFileBytes(*Tables(3650), 1));
    ASSERT_TRUE(l.load(1));
    // The list names a file that is not in the folder, so the entry is read but the climate still
    // cannot be found.
    WriteFileAtomic(l.ctx.infoFile, std::string("37418\t37418 Kiruna.clm\tKiruna\t2004-05-17\t\nend\n"));
    EXPECT_FALSE(l.load(37418));
    EXPECT_TRUE(l.ui.saidContaining("Kan inte hitta klimatfilen med nr 37418 (37418*.clm) i mappen"));
    EXPECT_EQ(l.info.NrOfFiles(), 1);
    EXPECT_EQ(l.k->MyClimate.SiteNr, 1);

    // With other climate files in the folder the user is asked for one, in
    // a file window of its own title and filter; cancelled, nothing more is said.
    WriteFileAtomic(l.dir / "40000 Other.clm", NumberedFile(1234));
    l.ui.clear();
    // Answers are laid ready before the call that asks for them.
    l.ui.scriptCancel();
    EXPECT_FALSE(LoadClimateBySite(*l.k, l.ctx, 37418));
    // First the message that the file is missing, then the file window. For a window of this kind
    // the record keeps the caption as text and the filter as title.
    ASSERT_EQ(l.ui.said().size(), 2u);
    EXPECT_EQ(l.ui.said()[1].kind, "file");
    EXPECT_EQ(l.ui.said()[1].text, "Välj klimatfil");
    EXPECT_EQ(l.ui.said()[1].title, "Klimatfiler (*.clm)|*.clm");
    l.ui.scriptText((l.dir / "40000 Other.clm").string());
    l.k->Kl_SiteNr = 37418;
    EXPECT_TRUE(LoadClimateBySite(*l.k, l.ctx, 37418));
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 1234);
    // The climate is held under the number asked for, 37418, not under the 40000 in the chosen
    // file's name.
    EXPECT_EQ(l.k->MyClimate.SiteNr, 37418);
}

TEST(LoadClimateBySite, EstonianSettingReplacesAClimateNotValidThere) {
    Loader l;
    l.ctx.languageCode = 2;
    // The same number with siteArea 0, and then a file with siteArea 2 whose number is 300000
    // higher: 300000 + 37418 = 337418.
    WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000, 0));
    WriteFileAtomic(l.dir / "337418 Tallinn.clm", NumberedFile(2000, 2));
    ASSERT_TRUE(l.load(37418));
    EXPECT_EQ(l.k->Ks_SiteName, "Tallinn");
    // The tables take over the replacement's number, so a caller must not expect the number it
    // asked for to remain.
    EXPECT_EQ(l.k->Kl_SiteNr, 337418);
    EXPECT_EQ(l.k->MyClimate.SiteNr, 337418);
    EXPECT_EQ(l.k->Kl_ClassHours(1, 1, 4), 2000);
}

// Notes each call as one line in the order made, "item:caption:shown" or "item:caption:hidden", so
// order and content can be checked together.
struct Menu : ClimateMenuSink {
    std::vector<std::string> calls;
    void setClimateItem(int item, std::string_view caption, bool visible) override {
        calls.push_back(std::to_string(item) + ":" + std::string(caption) + ":" + (visible ? "shown" : "hidden"));
    }
    void setClimateSeparator(bool visible) override { calls.push_back(visible ? "sep shown" : "sep hidden"); }
};

TEST(LoadClimateBySite, MenuItemsAndTheZoneWindowFollowTheLoadedClimate) {
    Loader l;
    Menu menu;
    int zoneWindows = 0;
    l.ctx.menu = &menu;
    // Asks for the zone window when the loaded climate has no zone; the counter shows that it
    // opens just once.
    l.ctx.GetBBRZone = 1;
    l.ctx.showZoneWindow = [&](ClimateTables&) { ++zoneWindows; };
    WriteFileAtomic(l.dir / "37418 Kiruna.clm", NumberedFile(3000));
    // A humidity file with only its heading is enough for item 2 to be shown. No .sta file is
    // written, and item 1 is hidden with an empty caption.
    WriteFileAtomic(l.dir / "37418 Kiruna.hum", std::string("head\n"));
    ASSERT_TRUE(l.load(37418));
    ASSERT_EQ(menu.calls.size(), 3u);
    EXPECT_EQ(menu.calls[0], "1::hidden");
    EXPECT_EQ(menu.calls[1].substr(0, 2), "2:");
    EXPECT_NE(menu.calls[1].find(":shown"), std::string::npos);
    EXPECT_EQ(menu.calls[2], "sep shown");
    EXPECT_EQ(zoneWindows, 1);  // the file has no zone
}

TEST(SplitAtTabs, CountsTabsAndDropsTheTextAfterTheLast) {
    // Field 0 holds the number of tabs and the texts start at field 1. Three tabs give "a", "b"
    // and an empty text; the "c" has no tab after it and is dropped, so field 4 is empty.
    auto f = SplitAtTabs("a\tb\t\tc");
    EXPECT_EQ(f[0], "3");
    EXPECT_EQ(f[1], "a");
    EXPECT_EQ(f[2], "b");
    EXPECT_EQ(f[3], "");
    EXPECT_EQ(f[4], "");
    EXPECT_EQ(SplitAtTabs("none")[0], "0");
    // 255 tabs are the most a line may have; one more is an error.
    EXPECT_THROW(SplitAtTabs(std::string(256, '\t')), FormatError);
    EXPECT_EQ(SplitAtTabs(std::string(255, '\t'))[0], "255");
}

TEST(ReadStaFile, ThirteenValuesWithoutATrailingTabAreAllKept) {
    auto k = std::make_unique<ClimateTables>();
    auto block = [](bool trailingTab) {
        std::string s;
        for (int c = -100; c <= 100; ++c) {
            s += "x";
            // Without the closing tab the last of the 13 values is the one SplitAtTabs would drop,
            // so December, column 12, is the one to check.
            for (int m = 0; m <= 12; ++m) s += "\t" + std::to_string(m == 0 ? 1 : 2);
            if (trailingTab) s += "\t";
            s += "\n";
        }
        return s;
    };
    ReadStaFile(block(false) + block(false) + block(false), *k);
    EXPECT_EQ(k->Kl_TempDistribution1(12, 7), 2);
    // The sum over 201 classes with 1 hour each.
    EXPECT_EQ(k->Kl_TempDistribution1(0, 101), 201);
    auto k2 = std::make_unique<ClimateTables>();
    ReadStaFile(block(true) + block(true) + block(true), *k2);
    EXPECT_EQ(k2->Kl_TempDistribution2(12, 7), 2);
    std::string wide = "x";
    // Fourteen values, one more than the year and twelve months have room for. Three full blocks
    // follow, so the file is refused for the wide line and not for being too short.
    for (int m = 0; m <= 13; ++m) wide += "\t1";
    wide += "\t\n";
    EXPECT_THROW(ReadStaFile(wide + block(false) + block(false) + block(false), *k2), FormatError);
    // The 2 from the previous reading remains, so a refused file leaves the tables as they were.
    EXPECT_EQ(k2->Kl_TempDistribution2(12, 7), 2);  // unchanged
}

TEST(ReadStaFile, AnEmptyLastFieldStoresZero) {
    auto k = std::make_unique<ClimateTables>();
    // The 9 marks what an earlier climate left behind, which tells a column set to zero from one
    // that was not touched.
    for (int c = -100; c <= 100; ++c)
        for (int m = 0; m <= 12; ++m) k->Kl_TempDistribution1(m, c) = k->Kl_TempDistribution3(m, c) = 9;
    std::string block;
    // Column 2 is the empty last field up to class 0, then 6 (the month shares need hours in every column).
    for (int c = -100; c <= 100; ++c) block += c <= 0 ? "x\t4\t5\t\r\n" : "x\t4\t5\t6\r\n";
    ReadStaFile(block + block + block, *k);
    EXPECT_EQ(k->Kl_TempDistribution1(0, 0), 4);
    EXPECT_EQ(k->Kl_TempDistribution1(1, 0), 5);
    // The tab after 5 opens a third field with nothing in it. It counts as the value 0, while
    // columns 3 to 12 are not mentioned by the line at all.
    EXPECT_EQ(k->Kl_TempDistribution1(2, 0), 0);    // not the previous climate's 9
    EXPECT_EQ(k->Kl_TempDistribution3(2, -100), 0);
    EXPECT_EQ(k->Kl_TempDistribution1(3, 0), 9);    // columns the line does not reach keep theirs
}

}  // namespace
}  // namespace kd7
