// The door element of the facade tree: its start values, its layers made
// on first use and the copy of another door's values.
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Element_Port.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(DoorElement, StartValuesLayersAndCopy) {
    W_Element_Port door;
    EXPECT_EQ(door.Name, "NYFASADDEL");
    EXPECT_EQ(door.Nr, 0);
    EXPECT_EQ(door.Flag1, 1);
    EXPECT_EQ(door.Flag2, 1);
    EXPECT_FLOAT_EQ(door.Measure5, 2.85f * 6.44f);
    EXPECT_FLOAT_EQ(door.Measure5, 18.354f);

    W_Layer& first = door.Layer(0);
    EXPECT_EQ(&door.Layer(0), &first);
    EXPECT_EQ(first.Name, "ElementDell 1");
    EXPECT_EQ(first.nr, 1);
    EXPECT_EQ(first.Door, &door);
    EXPECT_EQ(door.Layer(255).Name, "ElementDell 256");
    EXPECT_THROW(door.Layer(256), RangeError);

    W_Element owner;
    W_Element_Port copy;
    copy.Owner = &owner;
    copy.Option4 = 7;
    W_Layer& own = copy.Layer(0);
    door.Name = "Port nr 2";
    door.Nr = 2;
    door.Measure14 = 45;
    door.Option2 = 3;
    door.Option4 = 9;
    copy.CopyOf(door);
    EXPECT_EQ(copy.Name, "Port nr 2");
    EXPECT_EQ(copy.Nr, 2);
    EXPECT_EQ(copy.Measure14, 45);
    EXPECT_EQ(copy.Option2, 3);
    EXPECT_EQ(copy.Owner, &owner);
    EXPECT_EQ(copy.Option4, 7);
    EXPECT_EQ(&copy.Layer(0), &own);
    EXPECT_EQ(own.Door, &copy);
}

}  // namespace
}  // namespace kd7
