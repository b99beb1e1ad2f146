// The check's files: the tagged standard-settings text, the project-file
// section by the file's stamp (fixtures laid out byte by byte from the
// section's offsets), copies and the older tables.
#include "model/regulation/BBR_Class.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace kd7 {
namespace {

BBR_Class Filled() {
    BBR_Class c;
    c.A_Temp = 123.45f;
    c.Byggnads_Index = 2;
    c.Effekt_Ok = true;
    c.Fastighetsel_Belysning_Andel = 37.5f;
    c.Luftflöde_DVUT_Övergräns = 0.1f;
    c.Version = 29;
    c.zon = 3;
    c.Primärenergifaktor_Ort = 1.2f;
    c.Primärenergifaktor_Värme_PE(2, 0.7f);
    c.Primärenergifaktor_Värme_TOT(4, 0.84f);
    c.Byggnadens_primärenergital = 77.7f;
    return c;
}

void ExpectSameFiledText(const BBR_Class& a, const BBR_Class& b) {
    EXPECT_EQ(a.SaveTextFile(), b.SaveTextFile());
}

TEST(BBR_TextFile, DecimalCommaAndPointReadBackAlike) {
    const BBR_Class c = Filled();
    for (char sign : {',', '.'}) {
        const std::string text = c.SaveTextFile(sign);
        EXPECT_NE(text.find(std::string("<A_Temp>123") + sign + "45</>"), std::string::npos) << text;
        BBR_Class back;
        back.LoadTextFile(text);
        EXPECT_FLOAT_EQ(back.A_Temp, 123.45f);
        EXPECT_EQ(back.Byggnads_Index, 2);
        EXPECT_TRUE(back.Effekt_Ok);
        EXPECT_FLOAT_EQ(back.Fastighetsel_Belysning_Andel, 37.5f);
        EXPECT_FLOAT_EQ(back.Primärenergifaktor_Värme_PE(2), 0.7f);
        EXPECT_FLOAT_EQ(back.Primärenergifaktor_Värme_TOT(4), 0.84f);
        EXPECT_EQ(back.zon, 3);
        ExpectSameFiledText(back, c);
    }
    const std::string text = c.SaveTextFile();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 81);
}

TEST(BBR_TextFile, TheLargestSinglesReadBackAndLargerValuesAreNotTaken) {
    // A section may hold any Single; the text written of it must read back.
    BBR_Class c;
    c.A_Temp = std::numeric_limits<float>::max();
    c.Energi = -std::numeric_limits<float>::max();
    c.UM_Max = std::numeric_limits<float>::denorm_min();
    BBR_Class back;
    back.LoadTextFile(c.SaveTextFile(','));
    EXPECT_EQ(back.A_Temp, c.A_Temp);
    EXPECT_EQ(back.Energi, c.Energi);
    EXPECT_EQ(back.UM_Max, c.UM_Max);
    back.LoadTextFile("<A_Temp>1e39</>\n<Energi>-1e300</>\n<UM_Max>1e999</>\n<ZON>1e999</>\n");
    EXPECT_EQ(back.UM_Max, c.UM_Max);
    EXPECT_EQ(back.zon, c.zon);
    EXPECT_EQ(back.A_Temp, c.A_Temp);
    EXPECT_EQ(back.Energi, c.Energi);
}

TEST(BBR_TextFile, Tag38IsReadOnlyWithItsBlank) {
    BBR_Class c;
    c.LoadTextFile("<Luftflöde_DVUT_Övergräns>3</>\r\n");
    EXPECT_FLOAT_EQ(c.Luftflöde_DVUT_Övergräns, 0);
    c.LoadTextFile("<Luftflöde_DVUT_Övergräns >3</>\r\n");
    EXPECT_FLOAT_EQ(c.Luftflöde_DVUT_Övergräns, 3);
}

TEST(BBR_TextFile, UnknownMissingAndDamagedLinesLeaveFieldsAlone) {
    BBR_Class c = Filled();
    c.LoadTextFile("");
    ExpectSameFiledText(c, Filled());
    c.LoadTextFile("<Okänd>5</>\n<A_Temp\n<ZON>2</>\n<ZON>4</>\n<Byggnads_Index>99999</>\n");
    EXPECT_FLOAT_EQ(c.A_Temp, 123.45f);  // a known tag without a value
    EXPECT_EQ(c.zon, 4);                 // the last line counts
    EXPECT_EQ(c.Byggnads_Index, 2);      // no 16-bit value: not taken
}

TEST(BBR_TextFile, TheStandardFileIsWindows1252AndReadsBack) {
    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbr_standard";
    std::filesystem::create_directories(dir);
    const std::filesystem::path f = BBR_Class::StandardFile(dir);
    std::filesystem::remove(f);
    BBR_Class c;
    EXPECT_FALSE(c.LoadStandardFile(f));
    BBR_Class filled = Filled();
    filled.A_Temp_ÖverGräns = 20.5f;
    filled.SaveStandardFile(f, ',');
    const std::string raw = ReadFileText(f);
    EXPECT_NE(raw.find("<A_Temp_\xD6verGr\xE4ns>20,5</>"), std::string::npos);  // Ö and ä as single bytes
    ASSERT_TRUE(c.LoadStandardFile(f));
    EXPECT_FLOAT_EQ(c.A_Temp_ÖverGräns, 20.5f);
    ExpectSameFiledText(c, filled);
}

// ---- the project-file section ----

struct Section {
    Bytes b;
    explicit Section(std::size_t n) : b(n, 0) {}
    void i16(std::size_t at, std::int16_t v) {
        b.at(at) = static_cast<std::uint8_t>(v & 0xff);
        b.at(at + 1) = static_cast<std::uint8_t>((v >> 8) & 0xff);
    }
    void f32(std::size_t at, float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i) b.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(u >> (8 * i));
    }
};

// The later layout (306 bytes): offsets of the section's table.
Section Later() {
    Section s(306);
    s.i16(0, 29);        // Version
    s.f32(2, 150.5f);    // A_Temp
    s.i16(14, 2);        // Byggnads_Index
    s.i16(40, -1);       // Effekt_Ok
    s.f32(130, 4.5f);    // Frikyla_ÄrVärde
    s.f32(206, 0.33f);   // UM_Ärvärde
    s.i16(236, 29);      // Version again
    s.i16(242, 3);       // zon
    s.f32(246, 0.5f);    // BenVersion
    s.f32(250, 1.2f);    // Primärenergifaktor_Ort
    s.f32(254, 0.7f);    // PE(0)
    s.f32(258, 0.84f);   // TOT(0)
    s.f32(294, 1.5f);    // Primärenergifaktor_Kyla
    s.f32(298, 1.7f);    // Primärenergifaktor_FastEl
    s.f32(302, 77.0f);   // Byggnadens_primärenergital
    return s;
}

// The older layout (244 bytes): no leading Version, no tail.
Section Older() {
    Section s(244);
    s.f32(0, 150.5f);
    s.i16(12, 2);
    s.f32(204, 0.33f);
    s.i16(234, 22);  // Version
    s.i16(240, 3);   // zon
    return s;
}

TEST(BBR_Section, LaterLayoutOf201705) {
    ScriptedUserDialogs ui;
    const Section s = Later();
    BinaryReader in(s.b);
    BBR_Class c;
    c.LoadBin(in, 201705, 0, 1.0f, ui);
    EXPECT_EQ(in.position(), 306u);
    EXPECT_EQ(c.Version, 29);
    EXPECT_EQ(c.VERSIONSDATA().Version(), 29);
    EXPECT_FLOAT_EQ(c.A_Temp, 150.5f);
    EXPECT_EQ(c.Byggnads_Index, 2);
    EXPECT_TRUE(c.Effekt_Ok);
    EXPECT_FLOAT_EQ(c.Frikyla_ÄrVärde, 4.5f);
    EXPECT_FLOAT_EQ(c.UM_Ärvärde, 0.33f);
    EXPECT_EQ(c.zon, 3);
    EXPECT_FLOAT_EQ(c.BenVersion, 0);  // 0.5 is below 1
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Ort, 1.2f);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Värme_PE(0), 0.7f);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Värme_TOT(0), 0.84f);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Kyla, 1.5f);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_FastEl, 1.7f);
    EXPECT_FLOAT_EQ(c.Byggnadens_primärenergital, 77);
    // Written again, the section is the same bytes.
    BinaryWriter out;
    BBR_Class again = c;
    again.BenVersion = 0.5f;
    again.StoreBin(out, 201705);
    EXPECT_EQ(out.data(), s.b);
}

TEST(BBR_Section, OlderLayoutsOf201610And201611) {
    for (float stamp : {201610.0f, 201611.0f, 0.0f}) {
        ScriptedUserDialogs ui;
        const Section s = Older();
        BinaryReader in(s.b);
        BBR_Class c;
        c.LoadBin(in, stamp, 0, 0.9f, ui);
        EXPECT_EQ(in.position(), 244u) << stamp;
        EXPECT_EQ(c.Version, 22);
        EXPECT_FLOAT_EQ(c.A_Temp, 150.5f);
        EXPECT_EQ(c.Byggnads_Index, 2);
        EXPECT_FLOAT_EQ(c.UM_Ärvärde, 0.33f);
        EXPECT_EQ(c.zon, 3);
        // What the layout lacks: the climate's factor, 1 and 0.
        EXPECT_FLOAT_EQ(c.Primärenergifaktor_Ort, 0.9f);
        EXPECT_FLOAT_EQ(c.Byggnadens_primärenergital, 1);
        EXPECT_FLOAT_EQ(c.BenVersion, 0);
        EXPECT_FLOAT_EQ(c.Primärenergifaktor_Värme_TOT(3), 1);
    }
}

TEST(BBR_Section, RestoreModeTwoReadsTheTailOfAnOlderFile) {
    // An older section followed by the later tail, as files restored from
    // the version of 2016-12-2 hold it.
    Section s(244 + 60);
    const Section old = Older();
    std::copy(old.b.begin(), old.b.end(), s.b.begin());
    s.f32(244 + 4, 1.3f);   // Primärenergifaktor_Ort
    s.f32(244 + 56, 55.0f); // Byggnadens_primärenergital
    ScriptedUserDialogs ui;
    BinaryReader in(s.b);
    BBR_Class c;
    c.LoadBin(in, 201611, 2, 0.9f, ui);
    EXPECT_EQ(in.position(), 304u);
    EXPECT_FLOAT_EQ(c.Primärenergifaktor_Ort, 1.3f);
    EXPECT_FLOAT_EQ(c.Byggnadens_primärenergital, 55);
}

TEST(BBR_Section, ACutSectionIsAReadingErrorAndTheCheckStays) {
    ScriptedUserDialogs ui;
    Section s = Later();
    s.b.resize(200);
    BinaryReader in(s.b);
    BBR_Class c = Filled();
    EXPECT_THROW(c.LoadBin(in, 201705, 0, 1.0f, ui), FormatError);
    ExpectSameFiledText(c, Filled());
}

// A section naming an edition the program does not know is read; the user
// is told in the program's language and the edition in use stays.
TEST(BBR_Section, AnUnknownEditionIsToldInTheLanguage) {
    BBR_Class unknown = Filled();
    unknown.Version = 34;
    BinaryWriter out;
    unknown.StoreBin(out, 201705);
    const struct {
        const char* file;
        const char* said;
    } cases[] = {{"english.cod", "The regulation edition 34 cannot be used"},
                 {"svenska.cod", "Regelverkets version 34 kan inte användas"}};
    for (const auto& k : cases) {
        ScriptedUserDialogs ui;
        BinaryReader in(out.data());
        BBR_Class c;
        const int before = c.VERSIONSDATA().Version();
        c.LoadBin(in, 201705, 0, 1.0f, ui, test::LanguageFile(k.file));
        EXPECT_EQ(c.Version, 34) << k.file;
        EXPECT_EQ(c.VERSIONSDATA().Version(), before) << k.file;
        ASSERT_EQ(ui.messages().size(), 1u) << k.file;
        EXPECT_EQ(ui.messages()[0], k.said);
    }
}

TEST(BBR_Section, TheWriterWritesTheLayoutOfTheStamp) {
    BinaryWriter later, older;
    Filled().StoreBin(later, 201705);
    Filled().StoreBin(older, 201610);
    EXPECT_EQ(later.size(), 306u);
    EXPECT_EQ(older.size(), 244u);
}

// ---- copies and the older tables ----

TEST(BBR_Copies, CopyOfTakesTheFiledDataAndChoosesTheEdition) {
    ScriptedUserDialogs ui;
    const BBR_Class from = Filled();
    BBR_Class to;
    to.CopyOf(from, ui);
    ExpectSameFiledText(to, from);
    EXPECT_EQ(to.VERSIONSDATA().Version(), 29);
}

TEST(BBR_Copies, CopyOfKeepsEveryBenInputNotOnlyTheCategory) {
    // A copy taken back from a working copy must not drop the flats and the
    // area shares the user entered in the BEN window.
    ScriptedUserDialogs ui;
    BBR_Class from = Filled();
    from.BEN.ByggnadsIndex = 3;
    from.BEN.AntalLägenheter(2) = 14;
    from.BEN.AndelArea(1) = 60;
    from.BEN.AndelArea(2) = 40;
    from.BEN.HW_MonthValue(7) = 0.8f;
    BBR_Class to;
    to.CopyOf(from, ui);
    EXPECT_EQ(to.BEN.ByggnadsIndex, 3);
    EXPECT_FLOAT_EQ(to.BEN.AntalLägenheter(2), 14);
    EXPECT_FLOAT_EQ(to.BEN.AndelArea(1), 60);
    EXPECT_FLOAT_EQ(to.BEN.AndelArea(2), 40);
    EXPECT_FLOAT_EQ(to.BEN.HW_MonthValue(7), 0.8f);
    EXPECT_TRUE(to.BEN == from.BEN);
}

struct Legacy {
    FixedArray<float, Dim<1, 15>> v{};
    FixedArray<std::int16_t, Dim<0, 2>> l{};
    BBR_LegacyTables t() { return {v, l}; }
};

TEST(BBR_Legacy, EditionCodeZeroIs24) {
    ScriptedUserDialogs ui;
    Legacy g;
    BBR_Class c;
    c.SetFromLegacy(g.t(), std::nullopt, ui);
    EXPECT_EQ(c.Version, 24);
    EXPECT_FLOAT_EQ(g.t().Bv_BBRLegacy(4), 6);
    EXPECT_FLOAT_EQ(g.v(5), 6);  // element 4 of the older table is the project's element 5
    EXPECT_EQ(c.VERSIONSDATA().Version(), 22);
    EXPECT_EQ(c.zon, 4);  // 4 minus zone code 0
    EXPECT_EQ(c.Fastighetsel_Sort, 1);
    EXPECT_EQ(c.Byggnads_Index, 0);
}

TEST(BBR_Legacy, PutToLegacyOfEdition23InZone1) {
    Legacy g;
    BBR_Class c;
    c.Version = 23;
    c.zon = 1;
    c.Byggnads_Index = 1;
    c.NormalStorlek = 0;
    c.PutToLegacy(g.t());
    EXPECT_FLOAT_EQ(g.t().Bv_BBRLegacy(4), 7);
    EXPECT_FLOAT_EQ(g.t().Bv_BBRLegacy(5), 3);
    EXPECT_EQ(g.t().Bl_BBRLegacy(1), 3);
    EXPECT_FLOAT_EQ(g.t().Bv_BBRLegacy(2), 3);  // multi-dwelling building with small flats
    EXPECT_EQ(g.t().Bl_BBRLegacy(0), 1);
}

TEST(BBR_Legacy, SiteZoneAndBuildingCategory) {
    ScriptedUserDialogs ui;
    Legacy g;
    g.t().Bv_BBRLegacy(4) = 5;  // edition 22
    g.t().Bl_BBRLegacy(0) = 4;  // premises, shares of the result
    BBR_Class c;
    c.SetFromLegacy(g.t(), std::int16_t{2}, ui);
    EXPECT_EQ(c.Version, 22);
    EXPECT_EQ(c.zon, 2);
    EXPECT_FLOAT_EQ(g.t().Bv_BBRLegacy(5), 2);
    EXPECT_EQ(c.Byggnads_Index, 2);
    EXPECT_EQ(c.Fastighetsel_Sort, 1);
}

}  // namespace
}  // namespace kd7
