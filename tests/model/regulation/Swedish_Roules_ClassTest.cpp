// The rule-set catalogue of the older editions: every row of its limit
// table (read from the regulation by hand) with and without electric
// heating, the additions, the names and the indices outside the catalogue.
#include "model/regulation/Swedish_Roules_Class.h"

#include "model/regulation/BBR22.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/standardyear/SVEBY16_SiteTable.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"

#include <WordedFaults.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace kd7 {
namespace {

TEST(Swedish_Roules, TheLimitsOfEveryRow) {
    struct Row {
        int type, zone;
        double base, k1, k2, not16, not19;
    };
    const Row rows[] = {
        {1, 0, 55, 0.025, 0, 110, 90},      {1, 1, 75, 0.03, 0, 130, 110},     {1, 2, 95, 0.035, 0, 150, 130},
        {0, 0, 55, 0.025, 0.022, 100, 80}, {0, 1, 75, 0.03, 0.026, 120, 100}, {0, 2, 95, 0.035, 0.03, 140, 120},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << r.type << " zone " << r.zone);
        // Without additions: 100 m², no flow above 0.35.
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(r.zone, r.type, true, 100, 0.35), r.base);
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(r.zone, r.type, true, 100, 0.35), r.base);
        // 230 m² and 0.55 l/s·m²: 100 × k1 and 0.2 × k2 × 230.
        EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR16(r.zone, r.type, true, 230, 0.55),
                    r.base + 100 * r.k1 + 0.2 * r.k2 * 230, 1e-9);
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(r.zone, r.type, false, 230, 0.55), r.not16);
        EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(r.zone, r.type, false, 230, 0.55), r.not19);
    }
    // The examples: a dwelling, zone 1, electric, 200 m²; premises, zone 0, 100 m², 0.5 l/s·m².
    for (double flow : {0.0, 2.0}) {
        EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR16(1, 1, true, 200, flow), 77.1, 1e-9);
        EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR19(1, 1, true, 200, flow), 77.1, 1e-9);
    }
    EXPECT_NEAR(Swedish_Roules_Class::MaxEnergy_BBR16(0, 0, true, 100, 0.5), 55.33, 1e-9);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(0, 0, false, 100, 0.5), 100);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(0, 0, false, 100, 0.5), 80);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR16(3, 1, true, 100, 0), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR19(0, 2, true, 100, 0), -999);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(0, 1, true), 75);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(1, 0, false), 130);
    EXPECT_DOUBLE_EQ(Swedish_Roules_Class::MaxEnergy_BBR15(2, 0, false), -999);
}

TEST(Swedish_Roules, TheNotElectricLimitsAgreeWithTheEditionTables) {
    // The same limit in both tables: a dwelling not electrically heated,
    // zone index i is the edition zone 3 − i.
    const BBR16 e16;
    const BBR19 e19;
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(static_cast<float>(Swedish_Roules_Class::MaxEnergy_BBR16(i, 1, false, 100, 0)),
                        e16.MaxSpecifikaEnergianvändning(110, 3 - i));
        EXPECT_FLOAT_EQ(static_cast<float>(Swedish_Roules_Class::MaxEnergy_BBR19(i, 1, false, 100, 0)),
                        e19.MaxSpecifikaEnergianvändning(110, 3 - i));
        EXPECT_FLOAT_EQ(static_cast<float>(Swedish_Roules_Class::MaxEnergy_BBR19(i, 1, true, 100, 0)),
                        e19.MaxSpecifikaEnergianvändning(111, 3 - i));
    }
}

TEST(Swedish_Roules, RuleSetsByIndex) {
    Swedish_Roules_Class r;
    r.ElectricHeat(true);
    EXPECT_DOUBLE_EQ(r.CountUppOfCoolMashine(), 1.0);
    r.BuildingType(1);
    r.SiteIndex_ = 1;
    r.AreaATemp = 200;
    EXPECT_NEAR(r.MaxAloud_Energy(1), 77.1, 1e-9);
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(3), r.MaxAloud_Energy(2));
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(4), r.MaxAloud_Energy(2));
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(5), -999);
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(9), -999);
    r.RouleIndex_ = 0;
    EXPECT_DOUBLE_EQ(r.MaxAloud_Energy(-1), 95);
    r.ElectricHeat(false);
    EXPECT_DOUBLE_EQ(r.CountUppOfCoolMashine(), 3.0);
    r.PreliminärText = " preliminär";
    EXPECT_EQ(r.RouleName(4), "SVERIGE BBR 21 (2014 preliminär)");
    EXPECT_EQ(r.RouleNameShort(2), "BBR 19\r(2012)");
    EXPECT_EQ(r.RouleName(8), "Minienergihus FEBY12");
    EXPECT_EQ(r.RouleName(9), "nr9 är icke implementerat!");
    EXPECT_EQ(r.RouleNameShort(-3), "nr-3 är icke implementerat!");
}


// ---- the climate link table ----

FileLink_Class Site(std::int32_t id, std::int16_t feby, std::int16_t zone19) {
    FileLink_Class r;
    r.Text1 = "site" + std::to_string(id) + ".kd7";
    r.Text3 = "Ort " + std::to_string(id);
    r.Number1 = id;
    r.Number3 = feby;
    r.Number9 = zone19;
    return r;
}

// The file bytes by hand: tagged count, records numbered from 1, the flag.
Bytes LinkFile(std::int16_t type, double count, const std::vector<FileLink_Class>& recs, std::int16_t ask,
               int numberOfRecord2 = 2) {
    BinaryWriter w;
    w.i16(type);
    if (type == 2) w.i16(static_cast<std::int16_t>(count));
    if (type == 3) w.i32(static_cast<std::int32_t>(count));
    if (type == 4) w.f32(static_cast<float>(count));
    if (type == 5) w.f64(count);
    for (std::size_t i = 0; i < recs.size(); ++i)
        recs[i].StoreFile(w, static_cast<std::int16_t>(i == 1 ? numberOfRecord2 : static_cast<int>(i) + 1));
    w.i16(ask);
    return w.data();
}

TEST(ClimateLinkTable, CountsOfEveryTypeAndTheLookup) {
    const std::vector<FileLink_Class> recs{Site(52350, 1, 3), Site(999999, 2, 2), Site(52350, 3, 1)};
    for (std::int16_t type : {2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        const Bytes b = LinkFile(type, 3, recs, 7);
        BinaryReader in(b);
        Swedish_Roules_Class t;
        EXPECT_TRUE(t.ReadLinkTable(in));
        EXPECT_EQ(t.FileLink_NrOf, 3);
        EXPECT_EQ(t.BBR_Ask, 7);
        // Duplicate numbers: the lower slot.
        EXPECT_EQ(t.GetIndex(52350), 1);
        EXPECT_EQ(FEBY_Index(t.FileLink(1)), 1);
        EXPECT_EQ(BBR19Zon(t.FileLink(1)), 3);
        // 999999 is never found, even where a record holds it.
        EXPECT_EQ(t.GetIndex(999999), -1);
        EXPECT_EQ(t.GetIndex(12345), -1);
        EXPECT_EQ(t.FileLink(3).Text3, "Ort 52350");
    }
}

TEST(ClimateLinkTable, AnEmptyTableStillReadsItsFlag) {
    const Bytes b = LinkFile(2, 0, {}, -1);
    BinaryReader in(b);
    Swedish_Roules_Class t;
    EXPECT_TRUE(t.ReadLinkTable(in));
    EXPECT_EQ(t.FileLink_NrOf, 0);
    EXPECT_EQ(t.BBR_Ask, -1);
    EXPECT_EQ(t.GetIndex(0), -1);
}

TEST(ClimateLinkTable, AWrongRecordEndsTheReadingAndKeepsWhatCameBefore) {
    const std::vector<FileLink_Class> recs{Site(1, 1, 1), Site(2, 2, 2), Site(3, 3, 3)};
    Swedish_Roules_Class t;
    t.BBR_Ask = 5;
    {
        const Bytes b = LinkFile(2, 3, recs, 9, /*numberOfRecord2=*/7);
        BinaryReader in(b);
        EXPECT_FALSE(t.ReadLinkTable(in));
    }
    EXPECT_EQ(t.FileLink_NrOf, 3);  // the claimed count stays
    EXPECT_EQ(t.GetIndex(1), 1);
    EXPECT_EQ(t.GetIndex(2), -1);
    EXPECT_EQ(t.GetIndex(3), -1);
    EXPECT_EQ(t.BBR_Ask, 5);
    // A bad marker and a record cut short end it the same way.
    Bytes b = LinkFile(2, 3, recs, 9);
    Bytes cut(b.begin(), b.begin() + static_cast<long>(b.size() / 2));
    BinaryReader in(cut);
    EXPECT_FALSE(t.ReadLinkTable(in));
    EXPECT_EQ(t.GetIndex(1), 1);
    EXPECT_EQ(t.BBR_Ask, 5);
    BinaryWriter w;
    w.i16(2);
    w.i16(1);
    w.i16(1234);  // no marker
    BinaryReader bad(w.data());
    EXPECT_FALSE(t.ReadLinkTable(bad));
    EXPECT_EQ(t.GetIndex(1), -1);
    // An unknown type code of the count: an empty table.
    BinaryWriter u;
    u.i16(7);
    u.i16(1);
    BinaryReader unk(u.data());
    EXPECT_FALSE(t.ReadLinkTable(unk));
    EXPECT_EQ(t.FileLink_NrOf, 0);
}

TEST(ClimateLinkTable, ACountBeyondTheSlotsReadsOnlyTheSlots) {
    // The file claims 10 000 records and holds 300: slots 1..255 are read, no more.
    std::vector<FileLink_Class> recs;
    for (int i = 1; i <= 300; ++i) recs.push_back(Site(1000 + i, 0, 1));
    BinaryWriter w;
    w.i16(3);
    w.i32(10000);
    for (int i = 0; i < 300; ++i) recs[static_cast<std::size_t>(i)].StoreFile(w, static_cast<std::int16_t>(i + 1));
    BinaryReader in(w.data());
    Swedish_Roules_Class t;
    t.ReadLinkTable(in);
    EXPECT_EQ(t.GetIndex(1255), 255);
    EXPECT_EQ(t.GetIndex(1256), -1);
    EXPECT_EQ(in.position() < w.data().size(), true);  // record 256 was left unread
}

TEST(ClimateLinkTable, TheFileIsWrittenAndReadBack) {
    test::TempDir tmp;
    const std::filesystem::path f = tmp.path() / "Standard_Link.prn";
    Swedish_Roules_Class t;
    EXPECT_FALSE(t.LoadLinkFile_(f));  // no file: an empty table
    t.FileLink(1, Site(52350, 4, 3));
    t.FileLink(2, Site(180940, 9, 1));
    t.FileLink_NrOf = 2;
    t.BBR_Ask = 1;
    t.StoredLinkFile(f);
    const Bytes bytes = ReadFileBytes(f);
    ASSERT_EQ(bytes.at(0), 2);  // the count as a 16-bit number
    Swedish_Roules_Class r;
    ASSERT_TRUE(r.LoadLinkFile_(f));
    EXPECT_EQ(r.FileLink_NrOf, 2);
    EXPECT_EQ(r.BBR_Ask, 1);
    EXPECT_EQ(r.GetIndex(180940), 2);
    EXPECT_EQ(BBR19Zon(r.FileLink(2)), 1);
    EXPECT_EQ(FEBY_Index(r.FileLink(1)), 4);
    EXPECT_EQ(r.FileLink(2).Text3, "Ort 180940");
}

// The link file the program ships beside its climate files: every built-in
// site is in it under its site number, with the zones its county has on the
// standard-climate site table (three-zone map: zone IV counts as III;
// two-zone map: 1 up to Dalarna and Värmland, 2 south of them), and the file
// is what the program's own writer makes of the table.
TEST(ClimateLinkTable, TheShippedFileHoldsEveryBuiltInSiteWithItsZones) {
    const std::filesystem::path shipped = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "climate" / "Standard_Link.prn";
    Swedish_Roules_Class t;
    const LinkFileLoad l = LoadLinkFile(t, {}, shipped.parent_path());
    ASSERT_EQ(l.state, LinkFileLoad::State::Loaded) << l.message;
    EXPECT_EQ(l.file, shipped);
    EXPECT_TRUE(l.message.empty());
    ASSERT_EQ(t.FileLink_NrOf, 6);
    EXPECT_EQ(t.LinkRecordsRead(), 6);
    struct Site {
        const char* name;
        int zone3, zone2, feby;  // FEBY12 rows: Lund, Växjö, Säve, Bromma, Falun, Frösön
    };
    const Site sites[] = {{"Malmö", 3, 2, 26},     {"Växjö", 3, 2, 23},    {"Göteborg", 3, 2, 19},
                          {"Stockholm", 3, 2, 12}, {"Borlänge", 2, 1, 10}, {"Östersund", 1, 1, 6}};
    for (int site = 0; site <= 5; ++site) {
        const Site& e = sites[site];
        SCOPED_TRACE(e.name);
        const std::int16_t slot = t.GetIndex(site);
        ASSERT_GT(slot, 0);
        const FileLink_Class& r = t.FileLink(slot);
        EXPECT_EQ(r.Text3, e.name);
        EXPECT_EQ(r.Text1, BuiltInNormals(site).fileName);
        EXPECT_EQ(BBR19Zon(r), e.zone3);
        EXPECT_EQ(BBR15Zon(r), e.zone2);
        EXPECT_EQ(FEBY_Index(r), e.feby);
        // The four-zone map as the standard-climate site table has the place.
        int zone4 = 0;
        for (const SvebySiteEntry& s : SvebySiteEntries())
            if (s.NrOfFile == 1 && std::string(s.Name) == e.name) zone4 = s.BBR;
        ASSERT_GT(zone4, 0);
        EXPECT_EQ(r.Number10, zone4);
        EXPECT_EQ(BBR19Zon(r), std::min(zone4, 3));
    }
    EXPECT_EQ(t.GetIndex(6), -1);
    // Made by the program's own writer (kd7calc --make-link-file): regenerate it when the table changes.
    BinaryWriter w;
    Swedish_Roules_Class::StandardLinkTable().WriteLinkTable(w);
    EXPECT_TRUE(ReadFileBytes(shipped) == w.data());
}

TEST(ClimateLinkTable, TheFileIsLookedForPerUserFirstAndAMissingOrDamagedOneIsTold) {
    test::TempDir user, climate;
    Swedish_Roules_Class t;
    t.FileLink(1, Site(1, 2, 3));
    t.FileLink_NrOf = 1;
    // Neither place has one: the table is emptied and the message given.
    LinkFileLoad l = LoadLinkFile(t, user.path(), climate.path());
    EXPECT_EQ(l.state, LinkFileLoad::State::Missing);
    EXPECT_EQ(l.message, "The climate link file cannot be found!");
    EXPECT_EQ(LoadLinkFile(t, user.path(), climate.path(), test::SwedishTexts()).message,
              "Kan inte hitta klimatlänkfilen!");
    EXPECT_EQ(t.FileLink_NrOf, 0);
    EXPECT_EQ(t.GetIndex(1), -1);

    Swedish_Roules_Class::StandardLinkTable().StoredLinkFile(climate / "Standard_Link.prn");
    l = LoadLinkFile(t, user.path(), climate.path());
    EXPECT_EQ(l.state, LinkFileLoad::State::Loaded);
    EXPECT_EQ(l.file, climate / "Standard_Link.prn");
    EXPECT_EQ(t.GetIndex(3), 4);

    // A per-user copy comes first; one cut inside its third record keeps two.
    const Bytes whole = ReadFileBytes(climate / "Standard_Link.prn");
    BinaryWriter upTo3;
    Swedish_Roules_Class two = Swedish_Roules_Class::StandardLinkTable();
    two.FileLink_NrOf = 2;
    two.WriteLinkTable(upTo3);
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(upTo3.size()) + 10);
    WriteFileAtomic(user / "Standard_Link.prn", cut);
    l = LoadLinkFile(t, user.path(), climate.path(), [](int n) { return n == 9550 ? std::string("Damaged:") : ""; });
    EXPECT_EQ(l.state, LinkFileLoad::State::Damaged);
    EXPECT_EQ(l.file, user / "Standard_Link.prn");
    EXPECT_EQ(t.LinkRecordsRead(), 2);
    EXPECT_EQ(t.FileLink_NrOf, 6);  // the count as the file claims it
    EXPECT_EQ(t.GetIndex(1), 2);
    EXPECT_EQ(t.GetIndex(2), -1);
    EXPECT_NE(l.message.find("Damaged: " + (user / "Standard_Link.prn").string() + " (2 / 6)"), std::string::npos)
        << l.message;
    // Without a language the Swedish text.
    l = LoadLinkFile(t, user.path(), climate.path());
    EXPECT_NE(l.message.find("skadad"), std::string::npos) << l.message;

    // Bytes that are no link file at all: nothing read, and said so.
    WriteFileAtomic(user / "Standard_Link.prn", Bytes{'x', 'y', 'z'});
    l = LoadLinkFile(t, user.path(), climate.path());
    EXPECT_EQ(l.state, LinkFileLoad::State::Damaged);
    EXPECT_EQ(t.LinkRecordsRead(), 0);
    EXPECT_EQ(t.GetIndex(0), -1);
}

// What ended the reading of a damaged link file is told after the records
// read, in the chosen language.
TEST(ClimateLinkTable, WhatEndedTheReadingIsToldInTheChosenLanguage) {
    const std::vector<FileLink_Class> recs{Site(1, 1, 1), Site(2, 2, 2), Site(3, 3, 3)};
    BinaryWriter many;
    many.i16(3);
    many.i32(10000);
    for (int i = 1; i <= 255; ++i) Site(1000 + i, 0, 1).StoreFile(many, static_cast<std::int16_t>(i));
    BinaryWriter unknownType;
    unknownType.i16(7);
    const Bytes whole = LinkFile(2, 3, recs, 9);
    const struct {
        const char* what;
        Bytes bytes;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"a record numbered out of turn", LinkFile(2, 3, recs, 9, 7), "Record 2 of the link file has a wrong mark or number.",
         "Post 2 i länkfilen har fel märke eller nummer."},
        {"more records than slots", many.data(), "holds 10000 records; at most 255 are read",
         "anger 10000 poster; högst 255 läses"},
        {"a count of an unknown type", unknownType.data(), "unknown type code 7", "okänd typkod 7"},
        {"a count that is no number", LinkFile(5, std::nan(""), {}, 0), "record count is no number",
         "antal poster är inget tal"},
        {"a file cut inside its flag", Bytes(whole.begin(), whole.end() - 1), "Unexpected end of file",
         "Filen tar slut för tidigt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir user;
        WriteFileAtomic(user / "Standard_Link.prn", c.bytes);
        Swedish_Roules_Class t;
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                const LinkFileLoad l = LoadLinkFile(t, user.path(), {}, texts);
                EXPECT_EQ(l.state, LinkFileLoad::State::Damaged);
                return l.message;
            },
            c.english, c.swedish, {user.path().string()});
    }
}

}  // namespace
}  // namespace kd7
