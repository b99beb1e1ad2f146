#include "model/materials/Material.h"

#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/TextLines.h"
#include "TempDir.h"

#include <WordedFaults.h>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Text(int nr) { return "Material " + std::to_string(nr); }

TEST(MaterialTest, BuiltInListHasFortyEntriesNamedByLanguageText) {
    Material m;
    m.Initialize(Text);
    EXPECT_EQ(m.NrOfMaterials, 39);
    EXPECT_EQ(m.Lists(-1).Name, "Material 675");
    EXPECT_EQ(m.Lists(-1).DataType, -1);
    EXPECT_FLOAT_EQ(m.Lists(-1).Thickness, 10);
    EXPECT_FLOAT_EQ(m.Lists(2).Lambda, 3.85f);
    EXPECT_FLOAT_EQ(m.Lists(9).Thickness, 16);
    EXPECT_FLOAT_EQ(m.Lists(38).Lambda, 0.055f);
    EXPECT_EQ(m.Lists(38).Name, "Material 1399");
    EXPECT_TRUE(m.HasEntry(40));
    EXPECT_FALSE(m.HasEntry(41));
}

TEST(MaterialTest, ListsMakesEmptyEntriesInsideItsRangeOnly) {
    Material m;
    EXPECT_EQ(m.Lists(250).Name, "");
    EXPECT_THROW(m.Lists(251), RangeError);
    EXPECT_THROW(m.Lists(-2), RangeError);
}

TEST(MaterialTest, StoredBuiltInListIsFortyTwoLines) {
    Material m;
    m.Initialize(Text);
    const std::string text = m.StoreText("Header", '.');
    const auto lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines[0], "-39");
    EXPECT_EQ(lines[1], "Header");
    EXPECT_EQ(lines[2], "-1\tMaterial 675\t-1\t0.0000\t10.00");
    EXPECT_EQ(lines[5], "2\tMaterial 1363\t0\t3.8500\t100.00");
    EXPECT_NE(text.find("\r\n"), std::string::npos);
}

TEST(MaterialTest, LibraryFileRoundTripsThroughItsFile) {
    test::TempDir dir;
    Material m;
    m.Initialize(Text);
    m.Lists(3).Name = "Trä, furu";
    m.Lists(3).Lambda = 0.14f;
    m.Lists(3).BaseColor = 0x123456;  // colours are not written
    const auto file = dir / Material::FileName("Swedish");
    EXPECT_EQ(file.filename().string(), "Material II [Svenska].KDI");
    ASSERT_TRUE(m.store(file, -1, "Materialdata", ','));

    Material back;
    EXPECT_EQ(back.load2012(ReadFileText(file), ','), 1);
    EXPECT_EQ(back.NrOfMaterials, 39);
    for (int i = -1; i <= 38; ++i) {
        EXPECT_EQ(back.Lists(i).Name, m.Lists(i).Name) << i;
        EXPECT_EQ(back.Lists(i).DataType, m.Lists(i).DataType) << i;
        EXPECT_NEAR(back.Lists(i).Lambda, m.Lists(i).Lambda, 5e-5) << i;
        EXPECT_NEAR(back.Lists(i).Thickness, m.Lists(i).Thickness, 5e-3) << i;
    }
    EXPECT_EQ(back.Lists(3).BaseColor, 0);
}

TEST(MaterialTest, EmptyListAndLineBreaksInNamesRoundTrip) {
    Material m;
    m.Lists(-1).Name = "Reserv";
    m.NrOfMaterials = 0;
    const std::string text = m.StoreText("h", '.');
    EXPECT_EQ(text.substr(0, 4), "-0\r\n");
    Material back;
    back.Initialize(Text);
    ASSERT_EQ(back.load2012(text, '.'), 1);
    EXPECT_EQ(back.NrOfMaterials, 0);
    EXPECT_EQ(back.Lists(-1).Name, "Reserv");

    // An old-form name may hold a line break; the current form cannot.
    Material old;
    ASSERT_EQ(old.load2012("1\r\nh\r\n\"Two\r\nlines\",0,1,2,0,0,0\r\n\"B\",0,1,2,0,0,0\r\n", '.'), 1);
    EXPECT_EQ(old.Lists(-1).Name, "Two\r\nlines");
    Material again;
    ASSERT_EQ(again.load2012(old.StoreText("h", '.'), '.'), 1);
    EXPECT_EQ(again.Lists(-1).Name, "Two  lines");
    EXPECT_EQ(again.Lists(0).Name, "B");
}

// A thickness or conductivity too small for its decimals is written as the
// zero it reads back as, unsigned: a written library must read back to the
// same file. A value that shows digits keeps its sign.
TEST(MaterialTest, AValueShownAsZeroIsWrittenWithoutItsSign) {
    struct Case {
        float lambda, thickness;
        char sign;
        const char* lambdaText;
        const char* thicknessText;
    };
    for (const Case& c : {Case{-1e-9f, -1e-31f, ',', "0,0000", "0,00"}, Case{-0.0f, -0.004f, '.', "0.0000", "0.00"},
                          Case{-0.00007f, -0.007f, '.', "-0.0001", "-0.01"}, Case{-2.5f, -10, ',', "-2,5000", "-10,00"}}) {
        SCOPED_TRACE(c.thicknessText);
        Material m;
        m.NrOfMaterials = 1;
        m.Lists(-1).Lambda = c.lambda;
        m.Lists(-1).Thickness = c.thickness;
        const std::string first = m.StoreText("h", c.sign);
        const std::string row = std::string("-1\t\t0\t") + c.lambdaText + "\t" + c.thicknessText + "\r\n";
        EXPECT_NE(first.find(row), std::string::npos) << first;
        Material back;
        ASSERT_EQ(back.load2012(first, c.sign), 1);
        EXPECT_EQ(back.StoreText("h", c.sign), first);
    }
}

TEST(MaterialTest, StoreWritesNothingWhileTheFlagIsClear) {
    test::TempDir dir;
    Material m;
    m.Initialize(Text);
    EXPECT_FALSE(m.store(dir / "lib.KDI", 0, "h", '.'));
    EXPECT_FALSE(std::filesystem::exists(dir / "lib.KDI"));
    // A folder that is not there: the caller hears of it.
    EXPECT_THROW(m.store(dir / "missing" / "lib.KDI", -1, "h", '.'), FileError);
}

TEST(MaterialTest, CurrentFormLineWithDecimalComma) {
    MaterialSpec s;
    s.BaseColor = 7;
    ASSERT_TRUE(s.load("5\tMineralull\t0\t0,0400\t50,00", ','));
    EXPECT_EQ(s.Name, "Mineralull");
    EXPECT_EQ(s.DataType, 0);
    EXPECT_FLOAT_EQ(s.Lambda, 0.04f);
    EXPECT_FLOAT_EQ(s.Thickness, 50);
    EXPECT_EQ(s.BaseColor, 0);
    EXPECT_EQ(s.FrontColor, 0);
}

TEST(MaterialTest, CurrentFormLineFieldsMissingOrWrong) {
    MaterialSpec s;
    s.Name = "kept";
    s.Lambda = 2;
    s.BaseColor = 9;
    ASSERT_TRUE(s.load("no tab here", '.'));
    EXPECT_EQ(s.Name, "kept");
    EXPECT_EQ(s.BaseColor, 0);

    ASSERT_TRUE(s.load("1\tBetong\t0\t1.7000\t100.00\t255\t65280\t3", '.'));
    EXPECT_EQ(s.BaseColor, 255);
    EXPECT_EQ(s.FrontColor, 65280);
    EXPECT_EQ(s.Pattern, 3);

    EXPECT_FALSE(s.load("1\tTegel\tx\t0.6", '.'));
    EXPECT_EQ(s.Name, "Tegel");        // read before the error
    EXPECT_FLOAT_EQ(s.Lambda, 1.7f);   // not reached
}

TEST(MaterialTest, OlderFormsAreReadByTheirOwnReaders) {
    const std::string file2012 =
        "2\r\n\"Header\"\r\n"
        "\"Betong\",0,1.7,100,\"red\",255,3\r\n"
        "\"Lätt\",1,0.04,\r\n50,\"nocolour\",\"BLUE\",2\r\n";
    Material m;
    m.Initialize(Text);
    ASSERT_EQ(m.load2012(file2012, '.'), 1);
    EXPECT_EQ(m.NrOfMaterials, 2);
    EXPECT_EQ(m.Lists(-1).Name, "Betong");
    EXPECT_EQ(m.Lists(-1).BaseColor, 0x0000FF);
    EXPECT_EQ(m.Lists(-1).FrontColor, 0xFF);
    EXPECT_EQ(m.Lists(-1).Pattern, 3);
    EXPECT_EQ(m.Lists(0).Name, "Lätt");
    EXPECT_FLOAT_EQ(m.Lists(0).Thickness, 50);
    EXPECT_EQ(m.Lists(0).BaseColor, 0);
    EXPECT_EQ(m.Lists(0).FrontColor, 0xFF0000);
    // The count ran out before entry 1: the built-in entry stays.
    EXPECT_EQ(m.Lists(1).Name, "Material 1362");

    Material old;
    const std::string file2002 = "1\r\nHeader\r\n\"Puts\",0,1.0,20\r\n\"Gips\",0,0.22,13\r\n";
    ASSERT_EQ(old.load2002(file2002, '.'), 1);
    EXPECT_EQ(old.Lists(-1).Name, "Puts");
    EXPECT_EQ(old.Lists(0).Name, "Gips");
    EXPECT_FLOAT_EQ(old.Lists(0).Lambda, 0.22f);
}

TEST(MaterialTest, ShortFileAndBadFirstValue) {
    Material m;
    m.Initialize(Text);
    ASSERT_EQ(m.load2012("-10\r\nh\r\n-1\tA\t-1\t0.0000\t10.00\r\n0\tB\t0\t1.0000\t100.00\r\n", '.'), 1);
    EXPECT_EQ(m.NrOfMaterials, 10);
    EXPECT_EQ(m.Lists(0).Name, "B");
    EXPECT_EQ(m.Lists(1).Name, "Material 1362");

    Material bad;
    bad.Initialize(Text);
    EXPECT_EQ(bad.load2012("abc\r\n", '.'), 0);
    EXPECT_EQ(bad.NrOfMaterials, 39);
    EXPECT_EQ(bad.load2012("", '.'), 0);
    EXPECT_EQ(bad.load2012("-30000\r\nh\r\n", '.'), 0);
}

// A library that stops its reading says why, in either language; the
// reader that only answers 0 or 1 still refuses the same files.
TEST(MaterialTest, ARefusedLibraryTellsWhyInTheChosenLanguage) {
    const test::DamagedText cases[] = {
        {"an empty file", "", "does not begin with its number of materials", "börjar inte med sitt antal material"},
        {"a heading that is no number", "abc\r\nh\r\n", "does not begin with its number of materials",
         "börjar inte med sitt antal material"},
        {"more materials than slots", "-252\r\nh\r\n", "holds 252 materials; it can hold 251",
         "har 252 material; det rymmer 251"},
        {"a count beyond any slot", "-1e9\r\nh\r\n", "holds 1e9 materials", "har 1e9 material"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectRefusedInBothLanguages([&] { Material().Read(c.text, '.'); }, c.english, c.swedish);
        Material m;
        m.Initialize(Text);
        EXPECT_EQ(m.load2012(c.text, '.'), 0);
        EXPECT_EQ(m.NrOfMaterials, 39);  // the list held before stays
    }
    // The record readers' own faults, caught inside a record.
    test::ExpectRefusedInBothLanguages([] { MaterialText("  \r\n").readValue(); }, "ends inside a material",
                                       "tar slut mitt i ett material");
    test::ExpectRefusedInBothLanguages([] { MaterialText("").readLine(); }, "ends inside a material",
                                       "tar slut mitt i ett material");
}

TEST(MaterialTest, ColourNames) {
    EXPECT_EQ(MaterialSpec::LongOfColorName("LiGhTbLuE"), 0xFFFF00);
    EXPECT_EQ(MaterialSpec::LongOfColorName("cyan "), 0);
    EXPECT_EQ(MaterialSpec::LongOfColorName("red"), 0x0000FF);
    EXPECT_EQ(MaterialSpec::LongOfColorName("purple"), MaterialSpec::LongOfColorName("MAGENTA"));
    EXPECT_EQ(MaterialSpec::LongOfColorName("ORANGE"), 0x0040C0);
}

}  // namespace
}  // namespace kd7
