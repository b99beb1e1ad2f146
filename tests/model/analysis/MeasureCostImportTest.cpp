// The import of measure costs from a text file: units and building parts as
// tables, the lines of a file over an existing list, refused and skipped
// lines.
#include "model/analysis/MeasureCostImport.h"
#include "platform/AtomicFile.h"
#include "platform/Encoding.h"

#include <TempDir.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Covers the two ways an amount is stored. A sum in money goes in as kkr with unit 1, so kronor
// are divided by 1000 and Mkr multiplied by 1000. An amount per area or per flat keeps its figure
// and gets the number of its unit.
TEST(MeasureCostImport, AmountsGoInAsKkrOrPerUnitWithTheirUnit) {
    struct Case {
        const char* amount;
        const char* unit;
        float kostnad;
        std::int16_t sort;
    };
    // 1500 with an unknown unit is read as kronor and gives 1.5. Blanks and letter case in the
    // unit do not matter, a decimal comma is accepted, and an amount without a number becomes 0.
    for (const Case& c : {Case{"250000", "kr", 250, 1}, Case{"2", "Mkr", 2000, 1}, Case{"250", "K K R", 250, 1},
                          Case{"12,5", "kkr", 12.5f, 1}, Case{"1500", "okänd", 1.5f, 1},
                          Case{"800", "kr/m2Atemp", 800, 3}, Case{"30000", "kr/ lägenhet", 30000, 9},
                          Case{"450", "kr/m2a", 450, 4}, Case{"x", "Mkr", 0, 1}}) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.unit);
        const ImportedCost k = ImportedCostOf(c.amount, c.unit);
        EXPECT_FLOAT_EQ(k.kostnad, c.kostnad);
        EXPECT_EQ(k.KostnadSort, c.sort);
    }
    EXPECT_EQ(TotalAnalysÅtgärdClass::KostnadsLabelI(1), "kkr");
}

TEST(MeasureCostImport, EachBuildingPartIsTheTypeOfItsName) {
    struct Case {
        const char* part;
        int typ;
    };
    // Letter case and outer blanks are ignored. A part outside the known names falls back to type
    // 1, the manual measure, so the line is kept.
    for (const Case& c : {Case{"fasader", 2}, Case{"Fönster", 3}, Case{"Tak ", 4}, Case{"Grund", 5},
                          Case{"Bottenplatta och källare", 5}, Case{"ventilation", 6}, Case{"Belysning", 7},
                          Case{"värmeproduktion", 8}, Case{"vatten", 11}, Case{"SOLSKYDD", 12}, Case{"Tätning", 16},
                          Case{"manuell", 1}, Case{"övrigt", 1}, Case{"annat", 1}}) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(ImportedTypeOf(c.part), c.typ);
    }
}

TEST(MeasureCostImport, AFileReplacesTheListAndKeepsTheOtherDataOfEachPlace) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(10);
    // Marks each place with its own number, so the checks at the end can tell which place the kept
    // data came from.
    for (int i = 1; i <= 10; ++i) a.Åtgärd(i).Brukstid = static_cast<std::int16_t>(i), a.Åtgärd(i).Data(1) = "7";
    // Windows-1252: "Fönsterbyte", "fönster".
    const std::string file = Utf8ToCp1252(
        "Tilläggsisolering\t250000\tkr\tfasader\tMineralull 100 mm\r\n"
        "Fönsterbyte\t2\tMkr\tfönster\tU 1,0\r\n"
        "kort rad\t5\r\n"
        "Takisolering\t120\tK K R\tTak \tLösull\t extra\r\n");
    const MeasureCostImport r = ImportMeasureCosts(a, file);
    ASSERT_TRUE(r.imported);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find("Line 3"), std::string::npos);
    ASSERT_EQ(a.AntalÅtgärder, 3);
    EXPECT_EQ(a.ÅtgärdIfAny(4), nullptr);
    EXPECT_EQ(a.Åtgärd(2).Namn, "Fönsterbyte");
    EXPECT_EQ(a.Åtgärd(2).typ, 3);
    EXPECT_FLOAT_EQ(a.Åtgärd(2).kostnad, 2000);
    EXPECT_EQ(a.Åtgärd(1).Beskrivning, "Mineralull 100 mm");
    EXPECT_FLOAT_EQ(a.Åtgärd(1).kostnad, 250);
    EXPECT_EQ(a.Åtgärd(3).typ, 4);
    // The sixth column is ignored and does not spill into the description.
    EXPECT_EQ(a.Åtgärd(3).Beskrivning, "Lösull");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.Åtgärd(i).Brukstid, i);
        EXPECT_EQ(a.Åtgärd(i).Data(1), "7");
        EXPECT_EQ(a.Åtgärd(i).KostnadSort, 1);
    }
}

TEST(MeasureCostImport, AFileOfMoreLinesThanPlacesChangesNothing) {
    test::TempDir tmp;
    std::string text;
    // One line more than the 255 places of the list.
    for (int i = 0; i < 256; ++i) text += "Åtgärd\t10\tkkr\ttak\tx\n";
    WriteFileAtomic(tmp.path() / "lång.txt", text);
    TotalAnalysClass a;
    const TotalAnalysClass before(a);
    const MeasureCostImport r = ImportMeasureCostFile(a, tmp.path() / "lång.txt");
    EXPECT_FALSE(r.imported);
    ASSERT_EQ(r.notices.size(), 1u);
    EXPECT_NE(r.notices[0].find("256"), std::string::npos);
    EXPECT_TRUE(a == before);
    // 255 lines fit.
    text.resize(text.size() - std::string("Åtgärd\t10\tkkr\ttak\tx\n").size());
    // The cut length is counted in bytes of the same literal, so exactly one whole line goes,
    // whatever the letters take.
    EXPECT_TRUE(ImportMeasureCosts(a, text).imported);
    EXPECT_EQ(a.AntalÅtgärder, 255);
    // An empty file leaves no measures.
    EXPECT_TRUE(ImportMeasureCosts(a, "").imported);
    EXPECT_EQ(a.AntalÅtgärder, 0);
}

}  // namespace
}  // namespace kd7
