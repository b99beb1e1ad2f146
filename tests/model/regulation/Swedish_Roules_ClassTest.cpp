// The rule-set catalogue of the older editions: every row of its limit
// table (read from the regulation by hand) with and without electric
// heating, the additions, the names and the indices outside the catalogue.
#include "model/regulation/Swedish_Roules_Class.h"

#include "model/regulation/BBR22.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kd7
