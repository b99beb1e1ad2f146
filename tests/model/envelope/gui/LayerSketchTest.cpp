// The graphic layer editor's logic: the first opening, the part and layer
// counts, picking a layer on the drawing and the layer's U-value text
// (1000·λ / d by hand).
#include "model/envelope/gui/uvalue/LayerSketch.h"

#include "model/materials/Material.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// An empty construction is filled with one part of eight layers. The four empty ones have no
// thickness, so they add nothing to the total of 4 · 100 = 400.
TEST(LayerSketch, TheFirstOpeningShowsFourYellowLayersAndFourEmptyOnes) {
    const UValue_Class kept;
    LayerSketch s(kept, ',');
    const UValue_Class& c = s.construction();
    EXPECT_EQ(c.NrOfPart, 1);
    EXPECT_EQ(c.PartName(0), "FasadDel 1");
    ASSERT_EQ(s.Layers(), 8);
    for (int l = 0; l < 4; ++l) {
        // The low byte is red and the next one green, so 0xFFFF is full red and green, which is
        // yellow.
        EXPECT_EQ(c.LayerBaseColor(0, l), 0xFFFF);
        EXPECT_EQ(c.LayerPattern(0, l), 3);
        EXPECT_FLOAT_EQ(c.LayerThickness(0, l), 100.0f);
    }
    for (int l = 4; l < 8; ++l) EXPECT_EQ(c.LayerThickness(0, l), 0.0f);
    EXPECT_EQ(s.PanelTitle(), "Skikt nr 1");
    // 1000 · 1.0 / 100 = 10.
    EXPECT_EQ(s.UText(), "Skiktets U-värde är 10,000 W/m²·°C");
    EXPECT_DOUBLE_EQ(s.Total(), 400.0);
}

// The factor 1000 turns millimetres into metres: 1000 · 0.04 / 100 = 0.4, shown with three
// decimals in the given decimal sign. A thickness of 0 gives a dash instead of a division by zero.
TEST(LayerSketch, LayerUValueText) {
    EXPECT_EQ(LayerSketch::LayerUText(100, 0.04, ','), "Skiktets U-värde är 0,400 W/m²·°C");
    EXPECT_EQ(LayerSketch::LayerUText(100, 0.04, '.'), "Skiktets U-värde är 0.400 W/m²·°C");
    EXPECT_EQ(LayerSketch::LayerUText(0, 0.04, ','), "Skiktets U-värde är – W/m²·°C");
}

// Parts are held to 1 to 256, while layers may go down to 0, which is also what unreadable text
// gives.
TEST(LayerSketch, PartsAreNamedAndCountsStayWithinTheConstruction) {
    const UValue_Class kept;
    LayerSketch s(kept, '.');
    s.SetParts("3");
    EXPECT_EQ(s.PartNames(), (std::vector<std::string>{"FasadDel 1", "FasadDel 2", "FasadDel 3"}));
    // Parts are counted from 0, so 2 is the third, "FasadDel 3".
    s.ChoosePart(2);
    EXPECT_EQ(s.currentPart(), 2);
    // A new part has no layer thickness: nothing to pick.
    EXPECT_DOUBLE_EQ(s.Total(), 0.0);
    EXPECT_FALSE(s.Pick(0, 50, true));
    s.SetParts("0");
    EXPECT_EQ(s.construction().NrOfPart, 1);
    // Part 2 no longer exists once one part is left, so the current part falls back to 0.
    EXPECT_EQ(s.currentPart(), 0);
    s.SetParts("100000");
    EXPECT_EQ(s.construction().NrOfPart, 256);
    s.SetLayers("9999");
    EXPECT_EQ(s.Layers(), 256);
    s.SetLayers("abc");
    EXPECT_EQ(s.Layers(), 0);
}

TEST(LayerSketch, PickingByTheLayersAndByTheNumberSlots) {
    const UValue_Class kept;
    LayerSketch s(kept, '.');
    s.SetLayers("4");  // 4 × 100 mm
    struct Case {
        double x, y;
        bool left;
        int layer;  // −1 none
    };
    // A layer owns its right edge: x = 100 is still layer 0 and 100.5 is layer 1. The number slots
    // answer at y = 5 and 10, the layers at 20 and 50, and y = 15 between them picks nothing. The
    // right button and any x outside 0 to 400 pick nothing either.
    for (const Case c : {Case{50, 50, true, 0}, {100, 50, true, 0}, {100.5, 50, true, 1}, {399, 20, true, 3},
                         {150, 15, true, -1}, {150, 50, false, -1}, {-5, 50, true, -1}, {401, 50, true, -1},
                         {250, 5, true, 2}, {300, 10, true, 2}}) {
        const auto got = s.Pick(c.x, c.y, c.left);
        EXPECT_EQ(got ? *got : -1, c.layer) << c.x << "," << c.y;
    }
    // OK keeps the edit for the next opening, which again has one part of eight layers.
    s.ShowSegment(1);
    // StoreLayer writes to the layer last shown, here index 1.
    s.StoreLayer(0x0000FF, 0, 0, "100", "0,04");
    UValue_Class next;
    s.SetParts("2");
    s.Ok(next);
    EXPECT_FLOAT_EQ(next.LayerLambda(0, 1), 0.04f);
    LayerSketch again(next, ',');
    EXPECT_EQ(again.construction().NrOfPart, 1);
    EXPECT_EQ(again.Layers(), 8);
    // A new sketch starts on the first layer, whose U-value is 10, so the edited one must be shown
    // first.
    again.ShowSegment(1);
    EXPECT_EQ(again.UText(), "Skiktets U-värde är 0,400 W/m²·°C");
}

TEST(LayerSketch, ListPositionShownNameLoadedEntryAndStoredNumberAgree) {
    Material lib;
    MaterialSpec wool;
    wool.Name = "Mineralull";
    wool.Lambda = 0.037f;
    wool.Thickness = 145;
    wool.Pattern = 6;
    wool.BaseColor = 0x00FF00;
    MaterialSpec brick;
    brick.Name = "Tegel";
    brick.Lambda = 0.6f;
    brick.Thickness = 120;
    lib.SetLists(0, brick);
    lib.SetLists(1, wool);
    // This count bounds the list: positions 0 and 1 can be taken, while 2 and -1 are refused
    // below.
    lib.NrOfMaterials = 2;
    ASSERT_EQ(LayerSketch::MaterialNames(lib), (std::vector<std::string>{"Tegel", "Mineralull"}));

    const UValue_Class kept;
    LayerSketch s(kept, ',');
    s.ShowSegment(2);
    // A standard layer opens the list at its first position.
    EXPECT_EQ(s.MaterialPosition(lib), 0);
    // The material goes into the layer being shown, index 2, and its list position is kept as the
    // layer's LayerStdNr, from which MaterialPosition finds it again.
    ASSERT_TRUE(s.TakeMaterial(lib, 1));
    const UValue_Class& c = s.construction();
    EXPECT_EQ(c.LayerName(0, 2), "Mineralull");
    EXPECT_EQ(c.LayerStdNr(0, 2), 1);
    EXPECT_EQ(c.LayerPattern(0, 2), 6);
    EXPECT_FLOAT_EQ(c.LayerThickness(0, 2), 145.0f);
    EXPECT_EQ(s.MaterialPosition(lib), 1);
    // 1000 · 0.037 / 145 = 0.255.
    EXPECT_EQ(s.UText(), "Skiktets U-värde är 0,255 W/m²·°C");
    EXPECT_FALSE(s.TakeMaterial(lib, 2));
    EXPECT_FALSE(s.TakeMaterial(lib, -1));
}

}  // namespace
}  // namespace kd7
