// The project's own primary-energy numbers and weighting factors: the
// section of the project file at each version, the older layout, the
// defaults of files without it, and which factor the check is given.
#include "model/regulation/PE_Faktorer_Class.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

PE_Faktorer_Class Edited() {
    PE_Faktorer_Class f;
    f.All_Fuel = 1;
    f.UseStandard = 0;
    f.UseStandard_P = 0;
    f.UseStandard_V = 0;
    for (int i = 1; i <= 30; ++i) {
        f.TAL(i, 0.5f + 0.125f * static_cast<float>(i));
        f.Vikt(i, 3.0f - 0.0625f * static_cast<float>(i));
    }
    return f;
}

TEST(PE_Faktorer, StartsWithTheNumbersOfANewProject) {
    const PE_Faktorer_Class f;
    EXPECT_EQ(f.UseStandard, 1);
    EXPECT_EQ(f.UseStandard_P, 1);
    EXPECT_EQ(f.UseStandard_V, 1);
    EXPECT_EQ(f.All_Fuel, 0);
    EXPECT_FLOAT_EQ(f.TAL(0), 0);
    EXPECT_FLOAT_EQ(f.TAL(1), 1.6f);
    for (int i = 2; i <= 30; ++i) EXPECT_FLOAT_EQ(f.TAL(i), 1.0f) << i;
    for (int i = 0; i <= 30; ++i) EXPECT_FLOAT_EQ(f.Vikt(i), 0.0f) << i;
    EXPECT_THROW(f.TAL(31), RangeError);
    EXPECT_THROW(f.Vikt(-1), RangeError);
    EXPECT_EQ(PE_Faktorer_Class::CarrierName(1), "EL");
    EXPECT_EQ(PE_Faktorer_Class::CarrierName(22), "VED");
    EXPECT_EQ(PE_Faktorer_Class::CarrierName(23), "");
}

TEST(PE_Faktorer, TheSectionAtEachVersion) {
    const PE_Faktorer_Class f = Edited();
    // 201614 and older: no bytes, and reading resets the numbers.
    for (int v : {201614, 201500}) {
        BinaryWriter w;
        f.Save(w, v);
        EXPECT_EQ(w.size(), 0u) << v;
        PE_Faktorer_Class r = Edited();
        BinaryReader in(w.data());
        r.load(in, v);
        EXPECT_EQ(in.position(), 0u);
        EXPECT_EQ(r.UseStandard, 1);
        EXPECT_FLOAT_EQ(r.TAL(1), 1.6f);
        for (int i = 2; i <= 30; ++i) {
            EXPECT_FLOAT_EQ(r.TAL(i), 1.0f);
            EXPECT_FLOAT_EQ(r.Vikt(i), 1.0f);
        }
    }
    // 201705: 4 + 4 × 2 + 30 × 8 = 252 bytes, every weight back after its number.
    BinaryWriter w;
    f.Save(w, 201705);
    ASSERT_EQ(w.size(), 252u);
    BinaryReader head(w.data());
    EXPECT_FLOAT_EQ(head.f32(), 201705.0f);
    EXPECT_EQ(head.i16(), 1);   // All_Fuel
    EXPECT_EQ(head.i16(), 0);   // UseStandard
    EXPECT_EQ(head.i16(), 0);   // UseStandard_V
    EXPECT_EQ(head.i16(), 0);   // UseStandard_P
    EXPECT_FLOAT_EQ(head.f32(), 0.625f);  // TAL(1)
    EXPECT_FLOAT_EQ(head.f32(), 2.9375f);  // Vikt(1)
    PE_Faktorer_Class r;
    BinaryReader in(w.data());
    r.load(in, 201705);
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(r == f);
}

TEST(PE_Faktorer, TheOlderLayoutHasNoWeightsAndNoFuelFlag) {
    // A file between 201614 and 201705: version, UseStandard, 30 numbers.
    BinaryWriter w;
    w.f32(201650);
    w.i16(0);
    for (int i = 1; i <= 30; ++i) w.f32(static_cast<float>(i) / 4);
    w.i16(777);  // what the file holds next is not read
    PE_Faktorer_Class r = Edited();
    BinaryReader in(w.data());
    r.load(in, 201650);
    EXPECT_EQ(in.remaining(), 2u);
    EXPECT_EQ(r.UseStandard, 0);
    EXPECT_EQ(r.All_Fuel, 0);
    EXPECT_EQ(r.UseStandard_P, 1);
    EXPECT_EQ(r.UseStandard_V, 1);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_FLOAT_EQ(r.TAL(i), static_cast<float>(i) / 4);
        EXPECT_FLOAT_EQ(r.Vikt(i), 1.0f);
    }
    // The same layout is what a save at such a version writes.
    BinaryWriter again;
    r.Save(again, 201650);
    EXPECT_EQ(again.size(), 4u + 2u + 120u);
}

TEST(PE_Faktorer, ACutSectionThrowsAndChangesNothing) {
    BinaryWriter w;
    Edited().Save(w, 201705);
    const Bytes cut(w.data().begin(), w.data().begin() + 200);
    PE_Faktorer_Class r;
    BinaryReader in(cut);
    EXPECT_THROW(r.load(in, 201705), FormatError);
    EXPECT_TRUE(r == PE_Faktorer_Class{});
}

TEST(PE_Faktorer, CopyOfTakesFlagsAndElementsFromOne) {
    PE_Faktorer_Class a = Edited();
    a.TAL(0, 9);
    a.Vikt(0, 9);
    PE_Faktorer_Class b;
    b.CopyOf(a);
    EXPECT_FLOAT_EQ(b.TAL(0), 0);  // element 0 is not copied
    EXPECT_FLOAT_EQ(b.Vikt(0), 0);
    b.TAL(0, 9);
    b.Vikt(0, 9);
    EXPECT_TRUE(b == a);
}

TEST(PE_Faktorer, TheCheckGetsTheProjectsNumbersOnlyWhenTheStandardOnesAreNotChosen) {
    PE_Faktorer_Class f = Edited();
    f.UseStandard = 1;
    EXPECT_FALSE(f.OwnPrimärenergital(1));
    EXPECT_FALSE(f.OwnViktningsfaktor(1));
    f.UseStandard = 0;
    EXPECT_FLOAT_EQ(*f.OwnPrimärenergital(2), 0.75f);
    // The weighting factor is the project's weight, not its primary-energy number.
    EXPECT_FLOAT_EQ(*f.OwnViktningsfaktor(2), 2.875f);
    EXPECT_FALSE(f.OwnViktningsfaktor(0));  // no carrier: the edition decides
    EXPECT_FALSE(f.OwnPrimärenergital(31));
}

}  // namespace
}  // namespace kd7
