// The heating units' day patterns in the project file: every unit keeps its
// own pattern through a save and an open, an older file holds none, and a
// damaged section is told in the user's language while the rest of the
// file opens.
#include "model/supply/HeatUnitPatternSection.h"
#include "files/ProjectFile.h"
#include "files/SystemFile.h"
#include "model/supply/HeatUnitFiles.h"
#include "platform/BinaryIO.h"
#include "platform/Errors.h"
#include "settings/schedules/Shema.h"
#include "simulation/project/KD7module.h"

#include "LateSectionEdit.h"
#include "ProjectFileFixture.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace kd7 {
namespace {

struct Change {
    float minute;
    float value;
};

// A pattern of the given rows, midnight first and the end of day last.
Shema Pattern(const std::string& name, const std::vector<Change>& rows) {
    Shema s;
    s.Namn = name;
    s.Ntal = static_cast<std::int16_t>(rows.size() - 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        s.Mat(static_cast<int>(i), 0) = rows[i].minute;
        s.Mat(static_cast<int>(i), 1) = rows[i].value;
    }
    s.CalcAverFan();
    return s;
}

// Three named units; units 1 and 3 have patterns of their own (slots 1 and
// 2), unit 2 none.
KD7module ThreeUnits(UserDialogs& ui) {
    KD7module p;
    Primärenergi& set = p.supply.EnergySupply;
    set.UnitNr = 3;
    set.NrOfUnits = 3;
    for (int u = 1; u <= 3; ++u) {
        auto unit = std::make_shared<PrimärEnergiUnits>();
        unit->Name = "Panna " + std::to_string(u);
        set.Unit(u, unit);
    }
    // A workday morning and evening, and a half-power night with a noon stop.
    const Shema morning = Pattern("Panna 1", {{0, 0}, {360, 1}, {480, 0}, {960, 1}, {1320, 0}, {1440, 0}});
    const Shema night = Pattern("Panna 3", {{0, 0.5f}, {360, 1}, {720, 0}, {780, 1}, {1440, 1}});
    const int a = set.SetNew_DayTimeControlPattern(0, "Panna 1", ui);
    set.DayTimeControlPattern(a, std::make_shared<Shema>(morning));
    set.Unit(1)->DayTimeControlPatternNr = static_cast<std::int16_t>(a);
    const int b = set.SetNew_DayTimeControlPattern(0, "Panna 3", ui);
    set.DayTimeControlPattern(b, std::make_shared<Shema>(night));
    set.Unit(3)->DayTimeControlPatternNr = static_cast<std::int16_t>(b);
    return p;
}

void ExpectSamePattern(const Shema& a, const Shema& b) {
    EXPECT_EQ(a.Namn, b.Namn);
    ASSERT_EQ(a.Ntal, b.Ntal);
    for (int i = 0; i <= a.Ntal + 1; ++i) {
        EXPECT_EQ(a.Mat(i, 0), b.Mat(i, 0)) << i;
        EXPECT_EQ(a.Mat(i, 1), b.Mat(i, 1)) << i;
    }
    EXPECT_EQ(a.Avg(1), b.Avg(1));
    EXPECT_EQ(a.Avg(2), b.Avg(2));
}

// The file with the patterns' section replaced by `body` (none: left out).
Bytes WithPatternBody(const Bytes& file, const std::optional<Bytes>& body) {
    return WithSectionBody(file, kLateHeatUnitPatterns, body);
}

Bytes PatternBody(const Bytes& file) { return SectionBody(file, kLateHeatUnitPatterns); }

std::size_t PatternBodySize(const Primärenergi& set) {
    BinaryWriter w;
    WriteHeatUnitPatterns(w, set);
    return w.size();
}

TEST(HeatUnitPatternFile, EveryUnitKeepsItsOwnPatternThroughASaveAndAnOpen) {
    Machine m;
    auto ctx = m.ctx();
    const KD7module a = ThreeUnits(m.ui);
    KD7module write = a;
    const Bytes file = WriteProjectBody(write, ctx);

    KD7module b = ThreeUnits(m.ui);  // the project open before: its patterns must not stay
    b.supply.EnergySupply.DayTimeControlPattern(1)->Mat(1, 0) = 600;
    ReadProjectBody(file, b, ctx);
    const Primärenergi& from = a.supply.EnergySupply;
    const Primärenergi& read = b.supply.EnergySupply;
    ASSERT_EQ(read.DayTimeControlPattern_NrOf, 2);
    for (int u = 1; u <= 3; ++u) {
        SCOPED_TRACE(u);
        ASSERT_NE(read.Unit(u), nullptr);
        EXPECT_EQ(read.Unit(u)->Name, from.Unit(u)->Name);
        EXPECT_EQ(read.Unit(u)->DayTimeControlPatternNr, from.Unit(u)->DayTimeControlPatternNr);
    }
    EXPECT_EQ(read.Unit(2)->DayTimeControlPatternNr, 0);
    for (int k = 1; k <= 2; ++k) ExpectSamePattern(*read.DayTimeControlPattern(k), *from.DayTimeControlPattern(k));
    EXPECT_TRUE(m.ui.messages().empty());

    // Written again, the section is the same.
    EXPECT_TRUE(PatternBody(WriteProjectBody(b, ctx)) == PatternBody(file));
}

TEST(HeatUnitPatternFile, AnOlderFileWithoutTheSectionHoldsNoPattern) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = ThreeUnits(m.ui);
    const Bytes older = WithPatternBody(WriteProjectBody(a, ctx), std::nullopt);
    KD7module b = ThreeUnits(m.ui);
    ReadProjectBody(older, b, ctx);
    const Primärenergi& read = b.supply.EnergySupply;
    EXPECT_EQ(read.DayTimeControlPattern_NrOf, 0);
    for (int u = 1; u <= 3; ++u) EXPECT_EQ(read.Unit(u)->DayTimeControlPatternNr, 0) << u;
    EXPECT_EQ(read.Unit(3)->Name, "Panna 3");
    EXPECT_TRUE(m.ui.messages().empty());
}

// A section that does not read whole is told, in the user's language, with
// its reason; the file opens without patterns and with everything else.
TEST(HeatUnitPatternFile, ADamagedSectionIsToldAndTheRestOfTheFileOpens) {
    Machine m;
    auto ctx = m.ctx();
    KD7module a = ThreeUnits(m.ui);
    a.record.Bs_beskriv(0) = "Förskolan";
    const Bytes file = WriteProjectBody(a, ctx);
    const Bytes body = PatternBody(file);

    const auto i16At = [&](std::size_t at, std::int16_t v) {
        Bytes b = body;
        b[at] = static_cast<std::uint8_t>(v & 0xff);
        b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
        return b;
    };
    // The first record starts at byte 4 (count, mark); its name is a coded
    // string: 16-bit length and two bytes a letter.
    const std::size_t changesAt = 4 + 2 + 2 * std::string("Panna 1").size() + 14;
    const std::size_t unitsAt = body.size() - 2 * 26;
    struct Case {
        const char* what;
        Bytes body;
        const char* english;
        const char* swedish;
    };
    const std::vector<Case> cases{
        {"cut in its first pattern", Bytes(body.begin(), body.begin() + 20), "Unexpected end of file",
         "Filen tar slut för tidigt"},
        {"cut before the units", Bytes(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(unitsAt + 3)),
         "Unexpected end of file", "Filen tar slut för tidigt"},
        {"a count beyond 255", i16At(0, 300), "The day patterns number 300", "Dygnsschemana är 300 till antalet"},
        {"a mark neither 0 nor 1", i16At(2, 7), "Day pattern 1 is marked 7", "Dygnsschema 1 är märkt 7"},
        {"too many changes", i16At(changesAt, 150), "Day pattern 1 holds 150 changes", "Dygnsschema 1 har 150 ändringar"},
        {"negative changes", i16At(changesAt, -3), "Day pattern 1 holds -3 changes", "Dygnsschema 1 har -3 ändringar"},
        {"too many units", i16At(unitsAt, 26), "The day patterns name 26 units", "Dygnsschemana gäller 26 enheter"},
        {"a unit naming no pattern", i16At(unitsAt + 2 * 3, 9), "Unit 3 names day pattern 9",
         "Enhet 3 pekar på dygnsschema 9"},
    };
    for (const Case& c : cases) {
        for (const bool swedish : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (swedish ? " (svenska)" : " (english)"));
            m.ui.clear();
            ctx.languageText = test::LanguageFile(swedish ? "svenska.cod" : "english.cod");
            KD7module b = ThreeUnits(m.ui);
            ASSERT_NO_THROW(ReadProjectBody(WithPatternBody(file, c.body), b, ctx));
            const auto said = m.ui.messages();
            ASSERT_EQ(said.size(), 1u);
            const std::string heading = swedish ? "Värmeenheternas dygnsscheman kunde inte läsas helt:"
                                                : "The heating units' day patterns could not all be read:";
            EXPECT_EQ(said[0], heading + "\n" + (swedish ? c.swedish : c.english));
            const Primärenergi& read = b.supply.EnergySupply;
            EXPECT_EQ(read.DayTimeControlPattern_NrOf, 0);
            for (int u = 1; u <= 3; ++u) EXPECT_EQ(read.Unit(u)->DayTimeControlPatternNr, 0) << u;
            EXPECT_EQ(read.Unit(3)->Name, "Panna 3");
            EXPECT_EQ(b.record.Bs_beskriv(0), "Förskolan");
        }
    }
}

// A pattern the editor could not have made (a time outside the day or out
// of order, a negative value) is left out and named; its unit shows the
// standard pattern, the other unit keeps its own.
TEST(HeatUnitPatternFile, APatternOutOfRangeIsLeftOutAndNamed) {
    struct Case {
        const char* what;
        int row;
        int column;
        float value;
    };
    for (const Case c : {Case{"a time past the day", 2, 0, 1500}, Case{"a time before midnight", 0, 0, -60},
                         Case{"times out of order", 2, 0, 300}, Case{"a negative value", 1, 1, -1}}) {
        SCOPED_TRACE(c.what);
        Machine m;
        auto ctx = m.ctx();
        ctx.languageText = test::LanguageFile("english.cod");
        KD7module a = ThreeUnits(m.ui);
        const Shema kept = *a.supply.EnergySupply.DayTimeControlPattern(2);
        a.supply.EnergySupply.DayTimeControlPattern(1)->Mat(c.row, c.column) = c.value;
        const Bytes file = WriteProjectBody(a, ctx);
        KD7module b;
        ASSERT_NO_THROW(ReadProjectBody(file, b, ctx));
        const auto said = m.ui.messages();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], "The heating units' day patterns could not all be read:\n"
                           "Day pattern 1 (Panna 1) has a time or value out of range and is left out");
        const Primärenergi& read = b.supply.EnergySupply;
        EXPECT_EQ(read.Unit(1)->DayTimeControlPatternNr, 0);
        EXPECT_EQ(read.Unit(3)->DayTimeControlPatternNr, 2);
        ExpectSamePattern(*read.DayTimeControlPattern(2), kept);
    }
}

// A time or value that is no number, or beyond any stored quantity,
// refuses the project file naming the section, as every late section and
// record does; a pattern of 3.4e38 was taken in silence.
TEST(HeatUnitPatternFile, ANumberThatIsNoneOrBeyondAnyQuantityRefusesTheFileByItsSection) {
    struct Case {
        const char* what;
        int row;
        int column;
        float value;
        const char* shown;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{"a time of no number", 3, 0, nan, "nan"}, Case{"a value of no number", 3, 1, nan, "nan"},
                         Case{"an infinite value", 1, 1, std::numeric_limits<float>::infinity(), "inf"},
                         Case{"a value beyond any quantity", 2, 1, 3.4e38f, "e+38"}}) {
        SCOPED_TRACE(c.what);
        Machine m;
        auto ctx = m.ctx();
        ctx.languageText = test::LanguageFile("english.cod");
        KD7module a = ThreeUnits(m.ui);
        a.supply.EnergySupply.DayTimeControlPattern(1)->Mat(c.row, c.column) = c.value;
        const Bytes file = WriteProjectBody(a, ctx);
        KD7module b;
        std::string refused;
        try {
            ReadProjectBody(file, b, ctx);
        } catch (const KD7Error& e) {
            refused = e.what();
        }
        EXPECT_NE(refused.find(std::string("The section \"") + kLateHeatUnitPatterns + "\""), std::string::npos)
            << refused;
        EXPECT_NE(refused.find(c.shown), std::string::npos) << refused;
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The set file (".hsu") and the heating-system file (".kdh") carry the
// patterns in a footer behind the set's section: the files' readers pass
// over it (an older program reads the same set), the footer gives each
// unit its pattern back, and a file without one holds none.
TEST(HeatUnitPatternFile, TheSetsOwnFilesCarryThePatternsInAFooterTheirReadersPassOver) {
    struct Kind {
        const char* name;
        Bytes (*write)(const Primärenergi&, UserDialogs&);
        void (*read)(const Bytes&, Primärenergi&, UserDialogs&);
    };
    const Kind kinds[] = {
        {"set file", [](const Primärenergi& s, UserDialogs& ui) { return SetFileBytes(s, ui); },
         [](const Bytes& b, Primärenergi& s, UserDialogs& ui) {
             ASSERT_EQ(ReadSetFile(b, s, ui), HeatUnitFileFault::None);
         }},
        {"heating-system file", [](const Primärenergi& s, UserDialogs& ui) { return WriteHeatSystemFile(s, ui); },
         [](const Bytes& b, Primärenergi& s, UserDialogs& ui) { ReadHeatSystemFile(b, s, ui); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        ScriptedUserDialogs ui;
        const KD7module a = ThreeUnits(ui);
        const Primärenergi& from = a.supply.EnergySupply;
        const Bytes plain = k.write(from, ui);
        Bytes file = plain;
        AppendHeatUnitPatterns(file, from);
        ASSERT_GT(file.size(), plain.size());

        Primärenergi withFooter;
        k.read(file, withFooter, ui);
        Primärenergi without;
        k.read(plain, without, ui);
        EXPECT_TRUE(k.write(withFooter, ui) == k.write(without, ui)) << "the reader took the footer for part of the set";
        EXPECT_EQ(withFooter.UnitNr, 3);
        EXPECT_EQ(withFooter.Unit(3)->Name, "Panna 3");

        ASSERT_TRUE(ReadHeatUnitPatternFooter(file, withFooter, ui, {}).empty());
        ASSERT_EQ(withFooter.DayTimeControlPattern_NrOf, 2);
        for (int u = 1; u <= 3; ++u)
            EXPECT_EQ(withFooter.Unit(u)->DayTimeControlPatternNr, from.Unit(u)->DayTimeControlPatternNr) << u;
        for (int n = 1; n <= 2; ++n) ExpectSamePattern(*withFooter.DayTimeControlPattern(n), *from.DayTimeControlPattern(n));

        // An older file: the set it is read over keeps none of its own patterns.
        Primärenergi older = from;
        EXPECT_TRUE(ReadHeatUnitPatternFooter(plain, older, ui, {}).empty());
        EXPECT_EQ(older.DayTimeControlPattern_NrOf, 0);
        EXPECT_TRUE(ui.messages().empty());
    }
}

// A footer whose section is damaged is told like the project file's.
TEST(HeatUnitPatternFile, ADamagedFooterIsToldInTheUsersLanguage) {
    ScriptedUserDialogs ui;
    const KD7module a = ThreeUnits(ui);
    Bytes file = SetFileBytes(a.supply.EnergySupply, ui);
    AppendHeatUnitPatterns(file, a.supply.EnergySupply);
    // The pattern count is the footer's first field, behind its stamp.
    const std::size_t count = file.size() - PatternBodySize(a.supply.EnergySupply) - 8;
    file[count] = 0x2c;  // 300
    file[count + 1] = 0x01;
    Primärenergi read;
    ASSERT_EQ(ReadSetFile(file, read, ui), HeatUnitFileFault::None);
    const kd7::Texts swedish = test::LanguageFile("svenska.cod");
    TellHeatUnitPatternNotes(ReadHeatUnitPatternFooter(file, read, ui, swedish), ui, swedish, "Värmesystem");
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, "Värmeenheternas dygnsscheman kunde inte läsas helt:\nDygnsschemana är 300 till antalet");
    EXPECT_EQ(ui.said()[0].title, "Värmesystem");
    EXPECT_EQ(read.DayTimeControlPattern_NrOf, 0);
    EXPECT_EQ(read.UnitNr, 3);
}

}  // namespace
}  // namespace kd7
