// The facade description's logic: the part list with the kinds' own names
// and the unused mark, typed sizes (a text that is no number stores
// nothing), the moves past a touching neighbour (0.05 m apart still
// touches, the leftmost part stays), new parts, and OK as the only way
// into the tree.
#include "model/envelope/gui/facades/FacadeDescription.h"

#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Facades.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct Description : ::testing::Test {
    W_Facades tree;
    Description() {
        auto f = tree.Facade(0);
        f->ElementNrOf = 2;
        auto a = f->Element(0);
        a->Name = "A";
        a->Left = 0;
        a->Width = 4;
        auto b = f->Element(1);
        b->Name = "B";
        b->Left = 4.05f;
        b->Width = 3;
        b->ElemetType = 3;
        b->Enabled = 0;
    }
};

TEST_F(Description, EntriesNameThePartKindsAndUnusedParts) {
    FacadeDescription d(tree);
    const auto e = d.Entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], "A Fasad");
    EXPECT_EQ(e[1], "B Fönster (Används ej!)");
    EXPECT_EQ(FacadeDescription::ShortTypeName(7), "");
    EXPECT_EQ(FacadeDescription::ShortTypeName(0), "Tak");
}

TEST_F(Description, TypedSizesStoreNumbersOnly) {
    FacadeDescription d(tree);
    const float height = d.facade().Element(0)->Height;
    EXPECT_TRUE(d.SetField(0, "5,5"));
    EXPECT_FLOAT_EQ(d.facade().Element(0)->Width, 5.5f);
    EXPECT_FALSE(d.SetField(1, "hög"));
    EXPECT_FLOAT_EQ(d.facade().Element(0)->Height, height);
    EXPECT_FALSE(d.SetField(2, "99"));  // the area is shown only
    EXPECT_FALSE(d.SetField(0, ""));
    EXPECT_FLOAT_EQ(d.facade().Element(0)->Width, 5.5f);
}

TEST(FacadeDescriptionArea, IsTheRectanglesWidthTimesHeight) {
    // A new facade's parts are 10 m by 10 m; their stored area starts as a
    // new element's 18.354 m².
    W_Facades tree;
    FacadeDescription d(tree);
    EXPECT_EQ(d.Field(0), "10");
    EXPECT_EQ(d.Field(1), "10");
    EXPECT_EQ(d.Field(2), "100");
    ASSERT_TRUE(d.SetField(0, "5,5"));
    EXPECT_EQ(d.Field(2), "55");
    ASSERT_TRUE(d.SetField(1, "2.85"));
    EXPECT_EQ(d.Field(2), "15.68");  // 5.5 × 2.85 = 15.675, to hundredths
    d.Commit(tree);
    EXPECT_FLOAT_EQ(tree.Facade(0)->Element(0)->Area, 5.5f * 2.85f);
}

TEST_F(Description, MovesSwapTouchingNeighboursOnly) {
    FacadeDescription d(tree);
    EXPECT_FALSE(d.LeftMove());  // the leftmost part
    d.Select(1);
    ASSERT_TRUE(d.LeftMove());   // 0.05 m apart counts as touching
    EXPECT_FLOAT_EQ(d.facade().Element(1)->Left, 0);
    EXPECT_FLOAT_EQ(d.facade().Element(0)->Left, 3);
    d.Select(1);
    ASSERT_TRUE(d.RightMove());
    EXPECT_FLOAT_EQ(d.facade().Element(0)->Left, 0);
    EXPECT_FLOAT_EQ(d.facade().Element(1)->Left, 4);
}

TEST_F(Description, OnlyCommitReachesTheTree) {
    {
        FacadeDescription d(tree);
        EXPECT_EQ(d.Add(), 2);
        d.SetName("C");
        d.SetUsed(false);
    }
    EXPECT_EQ(tree.Facade(0)->ElementNrOf, 2);
    FacadeDescription d(tree);
    d.Add();
    d.SetName("C");
    d.Select(0);
    d.SetField(1, "3");
    d.Commit(tree);
    EXPECT_EQ(tree.Facade(0)->ElementNrOf, 3);
    EXPECT_EQ(tree.Facade(0)->Element(2)->Name, "C");
    EXPECT_FLOAT_EQ(tree.Facade(0)->Element(0)->Height, 3);
    // The tree holds a copy: later edits of the window stay out of it.
    d.SetField(1, "4");
    EXPECT_FLOAT_EQ(tree.Facade(0)->Element(0)->Height, 3);
}

}  // namespace
}  // namespace kd7
