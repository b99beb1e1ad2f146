// The project climate: temperature properties, the hourly file and its daily
// means, site identity by number and file name, and the file head.
#include "climate/ClimateClass.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "LanguageFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// Hourly records: hour of day, then 51 series; series s holds base + s.
Bytes HourlyFile(int records, double (*temp)(int record), int lastHour = 0) {
    // A record takes 2 + 51 * 8 = 410 bytes. A lastHour other than 0 replaces the hour of the last
    // record only, which is how an end record is made.
    BinaryWriter w;
    for (int r = 1; r <= records; ++r) {
        // Records count from 1 and hours run 1 to 24: record 24 gives 23 % 24 + 1 = 24 and record
        // 25 gives 24 % 24 + 1 = 1.
        int hour = (r - 1) % 24 + 1;
        if (r == records && lastHour != 0) hour = lastHour;
        w.i16(static_cast<std::int16_t>(hour));
        for (int s = 0; s <= 50; ++s) w.f64(temp(r) + s);
    }
    return w.take();
}

// Each day is alike and the temperature equals the hour, so the mean of a whole day is (1 + 24) /
// 2 = 12.5.
double HourIndexTemp(int r) { return static_cast<double>((r - 1) % 24 + 1); }

TEST(ClimateClass, TemperaturesAnswerUnsetUntilAnHourlyFileIsRead) {
    auto c = std::make_unique<ClimateClass>();
    // -999 means that no detailed temperatures are held. It is returned for as long as
    // DetaljedTemp is false, whatever the arrays contain.
    EXPECT_EQ(c->OutDoorTempHour(1, 0), -999);
    EXPECT_EQ(c->HourOfDay(1), -999);
    EXPECT_EQ(c->OutdoorTempDay(1, 1, 0), -999);
    // The setters store even while the flag is off. The value stays hidden behind -999 until the
    // flag is set below.
    c->SetOutDoorTempHour(5, 3, 12.5f);
    c->SetOutdoorTempDay(2, 7, 1, -3.0f);
    EXPECT_EQ(c->OutDoorTempHour(5, 3), -999);
    c->DetaljedTemp = true;
    EXPECT_EQ(c->OutDoorTempHour(5, 3), 12.5f);
    EXPECT_EQ(c->OutdoorTempDay(2, 7, 1), -3.0f);
    // With the flag on, the index is checked in getters and setters alike: hour 8801, day part 3
    // and series 51 (they run from 0 to 50) are refused.
    EXPECT_THROW(c->OutDoorTempHour(8801, 0), RangeError);
    EXPECT_THROW(c->OutdoorTempDay(3, 0, 0), RangeError);
    EXPECT_THROW(c->SetOutDoorTempHour(0, 51, 1), RangeError);
}

TEST(ClimateClass, AYearOfHoursGivesDaysAndPartMeans) {
    auto c = std::make_unique<ClimateClass>();
    Bytes b = HourlyFile(8760, HourIndexTemp);
    BinaryReader in(b);
    c->ReadDetailedTemp(in);
    EXPECT_TRUE(c->DetaljedTemp);
    EXPECT_EQ(c->DetaljedTempNr, 8760);
    EXPECT_EQ(c->HourOfDay(25), 1);
    // The arguments are part (0 whole day, 1 day part, 2 night part), day and series. Series -1
    // holds the day's own number, so a day that was filled answers with its index and day 366,
    // never reached by 8760 / 24 = 365 days, with 0.
    EXPECT_EQ(c->OutdoorTempDay(0, 365, -1), 365);
    EXPECT_EQ(c->OutdoorTempDay(0, 366, -1), 0);
    // Hours 8..17 are the day part: mean of 8..17 is 12.5; of the other
    // fourteen (1..7, 18..24) (300 - 125) / 14 = 12.5 as well; whole day 12.5.
    EXPECT_DOUBLE_EQ(c->OutdoorTempDay(1, 3, 0), 12.5);
    EXPECT_DOUBLE_EQ(c->OutdoorTempDay(2, 3, 0), 12.5);
    // Series s lies s degrees above series 0: 12.5 + 10.
    EXPECT_DOUBLE_EQ(c->OutdoorTempDay(0, 3, 10), 22.5);
}

// Puts different values on the two sides of each limit between the parts, 10 just inside the day
// part and 7 just outside, so an hour counted in the wrong part changes both means.
double DayHotOnly(int r) {
    int h = (r - 1) % 24 + 1;
    return h == 8 || h == 17 ? 10.0 : (h == 7 || h == 18 ? 7.0 : 0.0);
}

TEST(ClimateClass, Hours8And17AreDayPart7And18NightPart) {
    auto c = std::make_unique<ClimateClass>();
    Bytes b = HourlyFile(48, DayHotOnly);
    BinaryReader in(b);
    c->ReadDetailedTemp(in);
    EXPECT_EQ(c->DetaljedTempNr, 48);
    // Day part: hours 8 to 17 are ten hours with the sum 10 + 10. Night part: the other fourteen
    // hours with the sum 7 + 7. The whole day divides the joint sum 34 by 24.
    EXPECT_DOUBLE_EQ(c->OutdoorTempDay(1, 2, 0), 20.0 / 10);
    EXPECT_DOUBLE_EQ(c->OutdoorTempDay(2, 2, 0), 14.0 / 14);
    EXPECT_FLOAT_EQ(c->OutdoorTempDay(0, 2, 0), 34.0f / 24);
}

TEST(ClimateClass, ARecordWithHourMinusOneEndsTheFileUncounted) {
    auto c = std::make_unique<ClimateClass>();
    // The 49th record has hour -1. It closes the file and is not counted, so 48 records remain,
    // two full days.
    Bytes b = HourlyFile(49, HourIndexTemp, -1);
    // 410 bytes are one more whole record of zeros, which would be taken for data if reading went
    // on.
    b.insert(b.end(), 410, 0);  // anything after the end record is not read
    BinaryReader in(b);
    c->ReadDetailedTemp(in);
    EXPECT_EQ(c->DetaljedTempNr, 48);
    EXPECT_EQ(c->OutdoorTempDay(0, 2, -1), 2);
}

TEST(ClimateClass, BadHourlyFilesAreRejectedAndChangeNothing) {
    auto c = std::make_unique<ClimateClass>();
    {
        Bytes b = HourlyFile(24, HourIndexTemp);
        // Cuts into the last 8-byte value, so the file does not end between two records.
        b.resize(b.size() - 3);
        BinaryReader in(b);
        EXPECT_THROW(c->ReadDetailedTemp(in), FormatError);
    }
    {
        // These records are whole, but 8800 is more than the 8784 hours of a leap year, and the
        // file is refused for its length.
        Bytes b = HourlyFile(8800, HourIndexTemp);
        BinaryReader in(b);
        EXPECT_THROW(c->ReadDetailedTemp(in), FormatError);
    }
    // Both failures must leave the flag and the count as they were, or the getters would start to
    // answer from a file that was rejected.
    EXPECT_FALSE(c->DetaljedTemp);
    EXPECT_EQ(c->DetaljedTempNr, 0);
    test::TempDir dir;
    c->SetDetailedTemp(dir / "none.stf");  // a missing file is no error
    EXPECT_FALSE(c->DetaljedTemp);
}

TEST(ClimateClass, SiteNumberOfAFileName) {
    // A leading number, with or without spaces before it, is the site number. Otherwise a built-in
    // name decides, with case and extension ignored and spellings such as Ostersnd accepted. 0 has
    // two meanings, a .clm file without a number and the built-in Malmö, so it does not identify a
    // site alone; -1 is a name that fits nothing.
    struct Case {
        const char* name;
        int nr;
    } cases[] = {
        {"  12345 Ostrava.CLM", 12345}, {"37403 Kiruna.clm", 37403}, {"Ostrava.clm", 0},
        {"stockholm.klm", 3},           {"StocKholm", 3},             {"Malmö.klm", 0},
        {"VAXJÖ", 1},                   {"goteborg", 2},              {"Borlänge.klm", 4},
        {"Ostersnd.klm", 5},            {"Paris.klm", -1},
    };
    for (auto c : cases) EXPECT_EQ(ClimateClass::CheckSiteNr(c.name), c.nr) << c.name;
}

TEST(ClimateClass, FileNamesAndIdentityTextsByNumber) {
    test::TempDir dir;
    // The look-up goes by the file's name, so contents that are no climate do not matter.
    WriteFileAtomic(dir / "12345 Ostrava.clm", std::string("x"));
    // A built-in number gives its fixed file name although no such file lies in the folder. Other
    // numbers are searched for there, and one that is not found gives an empty text.
    EXPECT_EQ(ClimateClass::CheckFilename(2, dir.path()), "Goteborg.klm");
    EXPECT_EQ(ClimateClass::CheckFilename(12345, dir.path()), "12345 Ostrava.clm");
    EXPECT_EQ(ClimateClass::CheckFilename(999, dir.path()), "");
    EXPECT_EQ(ClimateClass::CheckFilenameId(12345, dir.path()), "Ostrava");
    EXPECT_EQ(ClimateClass::CheckFilenameId(777, dir.path()), "Site 777");
    EXPECT_EQ(ClimateClass::CheckFilenameId(5, dir.path()), "(version 2000) Östersund");
    // An empty name is filled with the file name found in the folder.
    std::string name;
    EXPECT_EQ(ClimateClass::CheckFilenameId(12345, dir.path(), &name), "Ostrava");
    EXPECT_EQ(name, "12345 Ostrava.clm");
    // A name that is already filled is used instead of searching: the folder's own file would give
    // "Ostrava".
    std::string other = "Tallinn 12345.clm";
    // The place text comes after the number; ".clm" right after it stays.
    EXPECT_EQ(ClimateClass::CheckFilenameId(12345, dir.path(), &other), ".clm");
    // For a built-in site the path is built on the second folder, without asking whether the file
    // exists; no klm folder is made here.
    EXPECT_EQ(ClimateClass::CheckFilenameFull(1, dir.path(), dir / "klm"), dir / "klm" / "Vaxjo.klm");
}

TEST(ClimateClass, UnknownGenerationIsReportedAndAnswersEmpty) {
    // Values on both sides of the generations the class knows.
    for (std::int16_t gen : {std::int16_t(-1), std::int16_t(3)}) {
        auto c = std::make_unique<ClimateClass>();
        c->FileGeneration = gen;
        ScriptedUserDialogs ui;
        EXPECT_EQ(c->SiteName(ui), "");
        EXPECT_EQ(c->FilenameId(ui), "");
        EXPECT_EQ(c->FileName(ui, {}), "");
        // Each getter reports for itself, so three calls give three messages; the count must hold
        // before they are indexed.
        ASSERT_EQ(ui.messages().size(), 3u);
        EXPECT_EQ(ui.messages()[0], "Error in Class:ClimateClass,SiteName,FileGeneration=" + std::to_string(gen));
        EXPECT_EQ(ui.messages()[1], "Error in Class:ClimateClass,Get FilenameId,FileGeneration=" + std::to_string(gen));
        EXPECT_EQ(ui.messages()[2], "Error in Class:ClimateClass,Get Filename,FileGeneration=" + std::to_string(gen));
    }
}

// The lead of the message follows the language; the place after it stays
// as the program names it, for the programmer who reads it.
TEST(ClimateClass, UnknownGenerationIsReportedInTheChosenLanguage) {
    struct Case {
        const char* file;
        const char* lead;
    };
    for (const Case& k : {Case{"english.cod", "Error in "}, Case{"svenska.cod", "Fel i "}}) {
        SCOPED_TRACE(k.file);
        const Texts texts = test::LanguageFile(k.file);
        auto c = std::make_unique<ClimateClass>();
        c->FileGeneration = 7;
        ScriptedUserDialogs ui;
        EXPECT_EQ(c->SiteName(ui, texts), "");
        EXPECT_EQ(c->FilenameId(ui, texts), "");
        // With an unknown generation the setter reports and stores nothing, as the last check of
        // the loop shows.
        c->SetFilenameId("kept out", ui, texts);
        EXPECT_EQ(c->FileName(ui, {}, texts), "");
        // Its report has the same text as that of FileName, so the last two messages are equal.
        c->SetSiteNrOpt(ui, {}, texts);
        const std::string lead = k.lead;
        const std::vector<std::string> want = {
            lead + "Class:ClimateClass,SiteName,FileGeneration=7",
            lead + "Class:ClimateClass,Get FilenameId,FileGeneration=7",
            lead + "Class:ClimateClass,Let FilenameId,FileGeneration=7",
            lead + "Class:ClimateClass,Get Filename,FileGeneration=7",
            lead + "Class:ClimateClass,Get Filename,FileGeneration=7",
        };
        EXPECT_EQ(ui.messages(), want);
        EXPECT_EQ(c->mvarFilenameId, "Unset");
    }
}

TEST(ClimateClass, GenerationsDecideNames) {
    auto c = std::make_unique<ClimateClass>();
    ScriptedUserDialogs ui;
    c->FileGeneration = 0;
    c->SiteNr = 4;
    // Set to 0 so that the 1 found after SiteName can only come from that call: for generation 0
    // the getter also sets the area, and must run before SiteArea is checked.
    c->SiteArea = 0;
    EXPECT_EQ(c->SiteName(ui), "BORLÄNGE");
    EXPECT_EQ(c->SiteArea, 1);
    // Generation 0 derives its texts from SiteNr, so a text set by hand is accepted without a
    // message but has no effect.
    c->SetFilenameId("ignored", ui);
    EXPECT_EQ(c->FilenameId(ui), "(version 2000) Borlänge");
    c->SetSiteNrOpt(ui, {});
    EXPECT_EQ(c->SiteNrOpt, 4);
    // From generation 1 the stored texts count instead of SiteNr, which is still 4 here.
    c->FileGeneration = 1;
    c->SetSiteName("Oslo");
    c->SetFilenameId("Oslo Blindern", ui);
    EXPECT_EQ(c->SiteName(ui), "Oslo");
    EXPECT_EQ(c->SiteArea, 0);
    EXPECT_EQ(c->FilenameId(ui), "Oslo Blindern");
    c->SetSiteNrOpt(ui, {});
    // A site outside the built-in numbers 0 to 5 gets option 6, while generation 0 above uses
    // SiteNr itself.
    EXPECT_EQ(c->SiteNrOpt, 6);
    EXPECT_TRUE(ui.messages().empty());
}

void CodedText(BinaryWriter& w, const std::string& latin) {
    // Writes one 16-bit unit per byte and a zero unit as terminator. The unsigned type keeps bytes
    // above 127 from turning negative. A UTF-8 letter of two bytes would become two units, so the
    // texts passed in are plain ASCII.
    for (unsigned char ch : latin) w.i16(ch);
    w.i16(0);
}

TEST(ClimateClass, LoadFromFileReadsTheHeadOfANumberedFile) {
    BinaryWriter w;
    CodedText(w, "Ostrava Mosnov");
    w.f32(49.7f);
    w.f32(18.1f);
    w.f32(8.2f);
    CodedText(w, "OSTRAVA");
    CodedText(w, "Test climate");
    w.i16(3);
    w.f32(256);
    w.f32(0.45f);
    w.f32(11782);
    // Three floats lie between the station and the site area and are passed over. The filler 9
    // differs from the 2 expected as area, so a reader off by one field would show.
    for (int i = 0; i < 3; ++i) w.f32(9);
    w.i16(2);
    for (int i = 0; i < 4; ++i) w.i16(9);
    for (int i = 0; i < 5; ++i) CodedText(w, "skip");
    // Stands for the first value of the tables. The head has no length field, so the reader must
    // consume exactly its fields for the next read to give 4242.
    w.i16(4242);
    auto c = std::make_unique<ClimateClass>();
    ScriptedUserDialogs ui;
    BinaryReader in(w.data());
    EXPECT_FALSE(c->LoadFromFile(12345, &in, ui, {}, {}));
    EXPECT_EQ(c->Name, "Ostrava Mosnov");
    EXPECT_FLOAT_EQ(c->Latitude, 49.7f);
    EXPECT_FLOAT_EQ(c->AverageTemperature, 8.2f);
    EXPECT_EQ(c->mvarSiteName, "OSTRAVA");
    EXPECT_EQ(c->Description, "Test climate");
    EXPECT_EQ(c->TypeCode, 3);
    EXPECT_EQ(c->Altitude, 256);
    EXPECT_FLOAT_EQ(c->Fuktkompensering, 0.45f);
    EXPECT_EQ(c->Station, 11782);
    EXPECT_EQ(c->SiteArea, 2);
    EXPECT_EQ(in.i16(), 4242);  // the tables follow the head
}

TEST(ClimateClass, LoadFromFileForBuiltInAndUnsetSites) {
    auto c = std::make_unique<ClimateClass>();
    ScriptedUserDialogs ui;
    c->WMO = 5;
    c->mvarSiteName = "old";
    // The number asked for becomes part of the text, which lets the test see that text 13907 was
    // fetched.
    auto texts = [](int n) { return "text " + std::to_string(n); };
    // A built-in site needs no open file, so the reader may be null.
    c->LoadFromFile(1, nullptr, ui, texts, {});
    EXPECT_EQ(c->Name, "Växjö (Kronhjorten)");
    // Generated from the 1961–1990 normals, not measured in 1987–88.
    EXPECT_EQ(c->DescriptionSmall, "61 - 90");
    EXPECT_EQ(c->Description, "text 13907");
    // -1 replaces the 5 left from before: these figures are not known for a built-in site.
    EXPECT_EQ(c->WMO, -1);
    EXPECT_EQ(c->Years, -1);
    EXPECT_EQ(c->mvarSiteName, "VÄXJÖ");
    EXPECT_FLOAT_EQ(c->Fuktkompensering, 0.3f);
    c->mvarSiteName = "kept";
    c->LoadFromFile(0, nullptr, ui, texts, {});
    // Malmö, site 0, names itself like the others: the name kept from the
    // site before would head every printed page.
    EXPECT_EQ(c->mvarSiteName, "MALMÖ");
    // -1 is the unset site. It is reported and not loaded, and as the two loads before were silent
    // it is the only message.
    c->LoadFromFile(-1, nullptr, ui, texts, {});
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Unset climatefile");
}

TEST(ClimateClass, MakeACopyToCopiesIdentityButNotTemperatures) {
    auto a = std::make_unique<ClimateClass>();
    auto b = std::make_unique<ClimateClass>();
    ScriptedUserDialogs ui;
    a->FileGeneration = 0;
    a->SiteNr = 3;
    a->Name = "Stockholm";
    a->Latitude = 59.3f;
    // The flag belongs to temperatures that are not copied. If it came along, the target would
    // answer with its own unfilled arrays instead of -999.
    a->DetaljedTemp = true;
    b->FileGeneration = 0;
    b->SiteNr = 1;
    a->MakeACopyTo(*b, ui, {});
    EXPECT_EQ(b->Name, "Stockholm");
    EXPECT_EQ(b->SiteNr, 3);
    EXPECT_FLOAT_EQ(b->Latitude, 59.3f);
    EXPECT_EQ(b->mvarFileName, "Vaxjo.klm");  // named from its own site number before the copy
    EXPECT_FALSE(b->DetaljedTemp);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(ClimateClass, StandardClimateRecordOfTheProjectFile) {
    // A typed value here: a 2-byte tag 4 and a 4-byte float.
    auto typed = [](BinaryReader& in) {
        if (in.i16() != 4) throw FormatError("tag");
        return static_cast<double>(in.f32());
    };
    BinaryWriter w;
    // The comma operator fixes the order, tag before number.
    auto value = [&](float v) { w.i16(4), w.f32(v); };
    CodedText(w, "Lund");
    w.f32(55.7f);
    w.f32(13.2f);
    w.f32(8.5f);
    CodedText(w, "LUND");
    CodedText(w, "standard year");
    // Type code, altitude, Fuktkompensering and station. From here on the numbers are typed, while
    // the three floats after the first name are plain.
    value(1), value(73), value(0.7f), value(2627);
    // Two values are passed over before the site area, where the numbered file above has three.
    value(0), value(0);
    value(1);
    for (int i = 0; i < 4; ++i) value(0);
    for (int i = 0; i < 5; ++i) CodedText(w, "");
    w.i16(777);
    auto c = std::make_unique<ClimateClass>();
    BinaryReader in(w.data());
    // The record's text and value formats come in as functions, so the method only knows the order
    // of the fields.
    c->set_sveby16(12, &in, ReadCodedStringPlain, typed);
    EXPECT_EQ(c->SVEBY16, 12);
    EXPECT_EQ(c->Name, "Lund");
    EXPECT_FLOAT_EQ(c->Longitude, 13.2f);
    EXPECT_EQ(c->Description, "standard year");
    EXPECT_FLOAT_EQ(c->Altitude, 73);
    EXPECT_FLOAT_EQ(c->Fuktkompensering, 0.7f);
    EXPECT_EQ(c->SiteArea, 1);
    EXPECT_EQ(in.i16(), 777);
    // Number 0 means no standard climate: neither the null reader nor the empty functions may be
    // used.
    c->set_sveby16(0, nullptr, {}, {});
    EXPECT_EQ(c->SVEBY16, 0);
    EXPECT_EQ(c->CorrSol(0.9f), 1.0f);
}

}  // namespace
}  // namespace kd7
