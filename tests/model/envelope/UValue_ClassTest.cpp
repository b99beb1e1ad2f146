/*
 * Checks a layered wall construction: its initial layers, filling a layer from the material list,
 * putting the standard layer back, and copying. Parts and layers are both counted from 0, and
 * setters take the part first, then the layer. Each layer also carries the list number of its
 * material, with -99 for a standard layer.
 */
#include "model/envelope/uvalue/UValue_Class.h"

#include "model/materials/Material.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(UValue_ClassTest, NewConstructionHasFourStandardLayers) {
    UValue_Class u;
    EXPECT_EQ(u.NrOfPart, 1);
    EXPECT_EQ(u.PartName(0), "FasadDel 1");
    ASSERT_EQ(u.NrOfLayer(0), 4);
    for (int l = 0; l < 4; ++l) {
        EXPECT_EQ(u.LayerName(0, l), "Skickt " + std::to_string(l));
        EXPECT_FLOAT_EQ(u.LayerThickness(0, l), 100);
        EXPECT_FLOAT_EQ(u.LayerLambda(0, l), 1.0f);
        EXPECT_EQ(u.LayerPattern(0, l), 3);
        EXPECT_EQ(u.LayerBaseColor(0, l), 65535);
        EXPECT_EQ(u.LayerFrontColor(0, l), 0);
        EXPECT_EQ(u.LayerStdNr(0, l), -99);
    }
    // Part 1 lies beyond NrOfPart but can still be read and simply has no layers; RangeError is
    // for indices outside the table, such as layer 256 or part -1.
    EXPECT_EQ(u.NrOfLayer(1), 0);
    EXPECT_THROW(u.LayerName(0, 256), RangeError);
    EXPECT_THROW(u.PartName(-1), RangeError);
}

TEST(UValue_ClassTest, MaterialThenStandardLayer) {
    Material list;
    list.Lists(5).Name = "Mineralull";
    list.Lists(5).Lambda = 0.037f;
    list.Lists(5).Thickness = 195;
    list.Lists(5).Pattern = 6;
    list.Lists(5).BaseColor = 0xC0C0C0;
    UValue_Class u;
    // Fills layer 1 of part 0 from list entry 5, and the layer remembers that 5 as its standard
    // number.
    u.SetMaterial(0, 1, 5, list);
    EXPECT_EQ(u.LayerName(0, 1), "Mineralull");
    EXPECT_FLOAT_EQ(u.LayerLambda(0, 1), 0.037f);
    EXPECT_EQ(u.LayerStdNr(0, 1), 5);
    EXPECT_EQ(u.LayerBaseColor(0, 1), 0xC0C0C0);
    // Undoes the material: the name is built from the layer index again and the list number
    // returns to -99.
    u.SetStdWall(0, 1);
    EXPECT_EQ(u.LayerName(0, 1), "Skickt 1");
    EXPECT_EQ(u.LayerStdNr(0, 1), -99);
}

// A layer taken from an empty slot is refused whole, and the look-up gives
// the list no record; a pattern no fill style draws keeps the layer's own.
TEST(UValue_ClassTest, MaterialFromAnEmptySlotOrWithAnUndrawablePattern) {
    Material list;
    list.Lists(3).Name = "Betong";
    list.Lists(3).Pattern = 12;
    list.Lists(3).Thickness = 200;
    UValue_Class u;
    EXPECT_THROW(u.SetMaterial(0, 2, 4, list), RangeError);
    EXPECT_FALSE(list.HasEntry(4));
    EXPECT_EQ(u.LayerName(0, 2), "Skickt 2");
    EXPECT_EQ(u.LayerStdNr(0, 2), -99);
    u.SetMaterial(0, 2, 3, list);
    EXPECT_EQ(u.LayerName(0, 2), "Betong");
    // Pattern 12 is passed over and the layer's initial 3 stays, while name, thickness and list
    // number are still taken from the entry.
    EXPECT_EQ(u.LayerPattern(0, 2), 3);
    EXPECT_FLOAT_EQ(u.LayerThickness(0, 2), 200.0f);
    EXPECT_EQ(u.LayerStdNr(0, 2), 3);
}

TEST(UValue_ClassTest, CopyKeepsTheTargetsStandardNumbers) {
    UValue_Class from;
    from.NrOfPart = 2;
    from.SetPartName(1, "Del 2");
    from.SetNrOfLayer(0, 3);
    from.SetNrOfLayer(1, 5);
    for (int l = 0; l < 5; ++l) {
        from.SetLayerName(1, l, "L" + std::to_string(l));
        from.SetLayerThickness(1, l, 10.0f * static_cast<float>(l + 1));
        from.SetLayerStdNr(1, l, 7);
    }
    UValue_Class to;
    // Set before the copy, and different from the source's 7, so that the check for 42 can tell a
    // kept number from a copied one.
    to.SetLayerStdNr(1, 2, 42);
    to.CopyOf(from);
    EXPECT_EQ(to.NrOfPart, 2);
    EXPECT_EQ(to.NrOfLayer(0), 3);
    EXPECT_EQ(to.NrOfLayer(1), 5);
    EXPECT_EQ(to.PartName(1), "Del 2");
    EXPECT_EQ(to.LayerName(1, 4), "L4");
    // The source thickness for layer 4 is 10 * (4 + 1) = 50.
    EXPECT_FLOAT_EQ(to.LayerThickness(1, 4), 50);
    EXPECT_EQ(to.LayerStdNr(1, 2), 42);
    // This layer's number was never set in the target, so it reads 0 rather than the source's 7.
    // Part 0 likewise keeps the -99 of its initial layers.
    EXPECT_EQ(to.LayerStdNr(1, 0), 0);
    EXPECT_EQ(to.LayerStdNr(0, 0), -99);
}

}  // namespace
}  // namespace kd7
