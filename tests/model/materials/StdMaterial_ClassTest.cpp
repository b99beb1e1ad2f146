#include "model/materials/StdMaterial_Class.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(StdMaterial_ClassTest, LineFieldsAreSeparatedByTwoOrMoreSpaces) {
    ScriptedUserDialogs ui;
    StdMaterialPart_Class e;
    e.Interpretate("Betong  2  0  2300  880  1,7  100  8421504  3  0", ui);
    EXPECT_EQ(e.Name, "Betong");
    EXPECT_EQ(e.nr, 2);
    EXPECT_EQ(e.Favorite, 0);
    EXPECT_FLOAT_EQ(e.Dencity, 2300);
    EXPECT_FLOAT_EQ(e.HeatCapacity, 880);
    EXPECT_FLOAT_EQ(e.HeatConductivity, 1.7f);
    EXPECT_FLOAT_EQ(e.Thickness, 100);
    EXPECT_EQ(e.color, 8421504);
    EXPECT_EQ(e.Pattern, 3);
    EXPECT_EQ(e.Patterncolor, 0);
    EXPECT_TRUE(ui.said().empty());

    StdMaterialPart_Class f;
    f.Interpretate("Lätt betong block     5  1  500  1000  0.12", ui);
    EXPECT_EQ(f.Name, "Lätt betong block");
    EXPECT_EQ(f.nr, 5);  // five spaces still separate neighbouring fields
    EXPECT_EQ(f.Favorite, 1);
}

TEST(StdMaterial_ClassTest, ZeroConductivityIsReportedAndKept) {
    ScriptedUserDialogs ui;
    StdMaterialPart_Class e;
    e.Interpretate("Luft  1  0  1", ui);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "The conductivity of Luft is zero!");
    EXPECT_FLOAT_EQ(e.HeatConductivity, 0);
}

TEST(StdMaterial_ClassTest, LibrarySkipsHeadingAndShortLines) {
    ScriptedUserDialogs ui;
    StdMaterial_Class lib;
    const std::string file =
        "Namn  nr  fav  densitet  värmekap  lambda\r\n"
        "0123456789\r\n"
        "Tegel  1  0  1800  840  0.6  120\r\n"
        "\r\n"
        "Tra abc xy  2  1  500  1600  0.14  22\r\n";
    lib.LoadFromFile(file, ui);
    ASSERT_EQ(lib.NrOf, 2);
    EXPECT_EQ(lib.Material(0)->Name, "Tegel");
    EXPECT_EQ(lib.Material(1)->Name, "Tra abc xy");
    EXPECT_EQ(lib.Material(1)->Favorite, 1);
    EXPECT_EQ(lib.Material(2), nullptr);
    EXPECT_THROW(lib.Material(256), RangeError);
}

// Numbers beyond the number range or beyond their field (a damaged library)
// give 0, as texts without a number do.
TEST(StdMaterial_ClassTest, NumbersThatDoNotFitTheirFieldGiveZero) {
    ScriptedUserDialogs ui;
    StdMaterialPart_Class e;
    EXPECT_NO_THROW(e.Interpretate("Betong  40000  1e9999  1e300  -1e9999  1,7  1e39  3000000000  99999  -1e300", ui));
    EXPECT_EQ(e.nr, 0);
    EXPECT_EQ(e.Favorite, 0);
    EXPECT_FLOAT_EQ(e.Dencity, 0);
    EXPECT_FLOAT_EQ(e.HeatCapacity, 0);
    EXPECT_FLOAT_EQ(e.HeatConductivity, 1.7f);
    EXPECT_FLOAT_EQ(e.Thickness, 0);
    EXPECT_EQ(e.color, 0);
    EXPECT_EQ(e.Pattern, 0);
    EXPECT_EQ(e.Patterncolor, 0);
    EXPECT_TRUE(ui.said().empty());
}

// A library with more entries than slots is refused whole: the one held stays.
TEST(StdMaterial_ClassTest, ARefusedLibraryLeavesTheHeldOne) {
    ScriptedUserDialogs ui;
    StdMaterial_Class lib;
    lib.LoadFromFile("Heading\r\nTegel  1  0  1800  840  0.6  120\r\n", ui);
    ASSERT_EQ(lib.NrOf, 1);
    std::string tooMany = "Heading\r\n";
    for (int i = 0; i < 257; ++i) tooMany += "Betong" + std::to_string(i) + "  2  0  2300  880  1.7\r\n";
    EXPECT_THROW(lib.LoadFromFile(tooMany, ui), FormatError);
    EXPECT_EQ(lib.NrOf, 1);
    EXPECT_EQ(lib.Material(0)->Name, "Tegel");
    EXPECT_EQ(lib.Material(1), nullptr);
}

}  // namespace
}  // namespace kd7
