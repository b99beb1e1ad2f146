/*
 * Checks how a FileReader finds and splits the fields of a chart file. Lines are turned into file
 * bytes by a FieldFile and handed over through loadBytes, or saved in a temporary directory and
 * read back through load, which reports trouble to a scripted dialog. Lookups share a cursor that
 * a failed search leaves alone, so the order of reads inside a test matters. What a missing key
 * gives depends on the method: empty text, defaults, or the caller's own values.
 */
#include "platform/Encoding.h"
#include "platform/UserDialogs.h"
#include "results/charts/FileReader.h"
#include "base/FieldFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"

using namespace kd7;

namespace {

const std::string kSep = "¤";

// The lines as the chart writers put them on disk: code page 1252, CR LF.
std::string FileOf(std::initializer_list<std::string> lines) {
    FieldFile f;
    for (const std::string& l : lines) f.writeLine(l);
    return f.bytes();
}

FileReader ReaderOf(std::initializer_list<std::string> lines) {
    FileReader r;
    // An ASSERT cannot stand in a function that returns a value, so a failed load is recorded here
    // and the test goes on.
    EXPECT_TRUE(r.loadBytes(FileOf(lines)));
    return r;
}

}  // namespace

TEST(FileReader, KeysMatchExactlyInAnyOrder) {
    // The keys are near misses of each other: Name(3) and Name(30) share a start, and Font(1) is
    // the tail of G.Font(1). Matching by prefix or substring would return a wrong value.
    FileReader r = ReaderOf({"SerieCount¤3", "Name(3)¤Office", "Name(30)¤Shop", "NameX¤wrong", "G.Font(1)¤Arial¤9¤0¤0¤0",
                             "NrOfLegend¤2", "Title¤Värme ¤ kyla", "OnlyKey¤", "Bare"});
    EXPECT_EQ(r.count(), 9);
    EXPECT_EQ(r.ReadStr("NrOfLegend", kSep), "2");
    EXPECT_EQ(r.ReadStr("SerieCount", kSep), "3");  // before the cursor: found by the wrap-around
    EXPECT_EQ(r.ReadStr("SerieCount", kSep), "3");
    EXPECT_EQ(r.ReadStrA("Name", 3, kSep), "Office");
    EXPECT_EQ(r.ReadStrA("Name", 30, kSep), "Shop");
    EXPECT_EQ(r.ReadStr("Name", kSep), "");  // neither NameX nor Name(3)
    EXPECT_EQ(r.ReadStr("G.Font", kSep), "");
    EXPECT_EQ(r.ReadStr("Font(1)", kSep), "");
    EXPECT_EQ(r.ReadStr("Title", kSep), "Värme ");  // a value is read up to a separator in it
    // Empty text does not tell a key without a value from an absent key.
    EXPECT_EQ(r.ReadStr("OnlyKey", kSep), "");
    EXPECT_EQ(r.ReadStr("Bare", kSep), "");
    EXPECT_EQ(r.cursor(), 9);
    EXPECT_EQ(r.ReadStr("Missing", kSep), "");
    EXPECT_EQ(r.cursor(), 9);  // a failed search leaves the cursor
    EXPECT_EQ(FileReader::ArrayStr("G.Scale", 1), "G.Scale(1)");
}

TEST(FileReader, FontIndexAndScaleLines) {
    // Both decimal signs occur, 8,25 and 0.5. The empty field between two separators still counts,
    // so 3 stays the fourth number.
    FileReader r = ReaderOf({"Font(1)¤Courier¤8,25¤1¤0¤0", "Scale(2)¤1¤0.5¤¤3", "Serie(4)¤-12¤Fläktar", "Odd(1)¤abc¤x"});
    std::string font;
    double size = 0, a = 9, b = 9, c = 9;
    r.GetData_Font("Font(1)", kSep, font, size, a, b, c);
    EXPECT_EQ(font, "Courier");
    EXPECT_DOUBLE_EQ(size, 8.25);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    r.GetData_Font("Font(2)", kSep, font, size, a, b, c);
    EXPECT_EQ(font, "Arial");
    EXPECT_EQ(size, 10);
    EXPECT_EQ(a + b + c, 0);

    double p = 7, q = 7, rr = 7, s = 7;
    r.GetData_Scale("Scale", 2, kSep, p, q, rr, s);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(q, 0.5);
    EXPECT_EQ(rr, 0);
    EXPECT_EQ(s, 3);
    // Reset to 7 each, so 4 × 7 = 28 shows that a missing scale writes nothing, whereas a missing
    // font writes defaults.
    p = q = rr = s = 7;
    r.GetData_Scale("Scale", 20, kSep, p, q, rr, s);
    EXPECT_EQ(p + q + rr + s, 28);  // kept

    double number = 5;
    std::string text = "kept";
    r.GetData_Index("Serie", 4, kSep, number, text);
    EXPECT_EQ(number, -12);
    EXPECT_EQ(text, "Fläktar");
    r.GetData_Index("Odd", 1, kSep, number, text);
    EXPECT_EQ(number, 0);  // not a number
    // The comma is a decimal sign and the trailing text is dropped: 1.5 × 100 = 150.
    EXPECT_EQ(FileReader::FieldNumber("1,5e2 W"), 150);
    EXPECT_EQ(FileReader::FieldNumber("&H1F"), 0);
    // A number beyond the number range (a damaged file; found by fuzzing) reads as the default.
    EXPECT_EQ(FileReader::FieldNumber("1e9999"), 0);
}

TEST(FileReader, MissingShortAndOverlongFiles) {
    ScriptedUserDialogs ui;
    kd7::test::TempDir dir;
    FileReader r;
    r.load(dir.path() / "none.KD7ReportDiagram", ui);
    EXPECT_EQ(r.count(), 0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].rfind("Cant find the file:", 0), 0u);
    EXPECT_EQ(r.ReadStr("x", kSep), "");

    // The currency sign is byte 0xA4 on disk.
    const std::string bytes = FileOf({"Name(1)¤Kontor"});
    EXPECT_NE(bytes.find('\xA4'), std::string::npos);
    const auto file = dir.path() / "chart.KD7ReportDiagram";
    FieldFile out;
    out.writeLine("Name(1)¤Kontor");
    out.save(file);
    r.load(file, ui);
    EXPECT_EQ(r.ReadStrA("Name", 1, kSep), "Kontor");

    // Too long: reported and nothing changes.
    std::string many;
    // The loop includes its end value, which gives kMaxLines + 1 lines.
    for (int k = 0; k <= FileReader::kMaxLines; ++k) many += "L(" + std::to_string(k) + ")¤x\r\n";
    EXPECT_FALSE(r.loadBytes(many));
    EXPECT_EQ(r.ReadStrA("Name", 1, kSep), "Kontor");
    FieldFile big;
    big.writeRawLine(many);
    big.save(dir.path() / "big.KD7ReportDiagram");
    // The message about the missing file is still held and would break the count of one below.
    ui.clear();
    r.load(dir.path() / "big.KD7ReportDiagram", ui);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].rfind("Too many lines in the file:", 0), 0u);
    EXPECT_EQ(r.count(), 1);

    FileReader empty;
    EXPECT_TRUE(empty.loadBytes(""));
    EXPECT_EQ(empty.count(), 0);
    EXPECT_EQ(empty.ReadStr("Name", kSep), "");
}
