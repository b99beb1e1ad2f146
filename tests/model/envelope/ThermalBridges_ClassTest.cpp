/*
 * Checks the thermal bridge collection, its bridges and their type records, including the lookup
 * of fields by number that gives their name, type, value and text. A new collection already holds
 * one bridge type but no bridges. Bridges are numbered from 1, and each new one owns a separate
 * type record that CalcAll needs.
 */
#include "model/envelope/uvalue/ThermalBridges_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

TEST(ThermalBridges_Class, NewCollectionHoldsTheSteelStudKind) {
    ThermalBridges_Class c;
    EXPECT_EQ(c.NrOfBridge(), 0);
    EXPECT_EQ(c.NrOfBridgeType(), 1);
    EXPECT_EQ(c.GetVartype(4), "M:1:1;ThermalBridgeType_Class");
    EXPECT_EQ(c.GetVartype(2), "M:1:0;ThermalBridge_Class");
    auto t = c.BridgeType(1);
    EXPECT_EQ(t->BridgeName, "Stålregel");
    EXPECT_EQ(t->BridgeType, 2);
    EXPECT_EQ(t->ThermalRes, 23);
    EXPECT_EQ(t->IndataType, 2);
    EXPECT_EQ(ThermalBridgeType_Class::KindText(t->BridgeType), "Linjeformig köldbrygga");
    EXPECT_EQ(ThermalBridgeType_Class::InputText(t->BridgeType, t->IndataType),
              "Ange antal m köldbrygga per m² för väggarean");
    // Numbers without a field give a placeholder instead of throwing. Names return it bare, while
    // values and texts have a space at each end.
    EXPECT_EQ(c.GetVarname(0), "- Not Set -");
    EXPECT_EQ(c.GetVarname(5), "- Not Set -");
    EXPECT_EQ(c.GetVarname(3), "NrOfBridgeTypes");
    EXPECT_EQ(std::get<std::string>(c.GetVar(9)), " - Not Set - ");
    EXPECT_EQ(c.GetVarText(1), "0");
    EXPECT_EQ(c.GetVarText(7), " - Not Set - ");
    // Field 1 is a plain count and has no object to hand out; field 4 is the type list and returns
    // the same pointer as BridgeType(1).
    EXPECT_EQ(c.GetClass(1, 1), nullptr);
    EXPECT_EQ(c.GetClass(4, 1), c.BridgeType(1));
}

TEST(ThermalBridges_Class, ResizingKeepsTheFirstBridges) {
    ThermalBridges_Class c;
    c.SetNrOfBridge(2);
    auto first = c.Bridge(1);
    ASSERT_NE(first->Bridge, nullptr);  // a new bridge makes its own type record
    EXPECT_NE(c.Bridge(2)->Bridge, first->Bridge);
    c.SetNrOfBridge(1);
    EXPECT_EQ(c.NrOfBridge(), 1);
    // Shrinking from 2 to 1 keeps the very same object, not an equal copy, so pointers held to the
    // remaining bridges stay good.
    EXPECT_EQ(c.Bridge(1), first);
    EXPECT_THROW(c.Bridge(2), RangeError);
    EXPECT_THROW(c.Bridge(0), RangeError);
    EXPECT_THROW(c.SetNrOfBridge(-1), RangeError);
    EXPECT_NO_THROW(c.CalcAll());
    // Without its type record the bridge cannot be calculated, and CalcAll reports that by
    // throwing.
    c.Bridge(1)->Bridge.reset();
    EXPECT_THROW(c.CalcAll(), KD7Error);
}

TEST(ThermalBridgeType_Class, SelfDescription) {
    ThermalBridgeType_Class t;
    EXPECT_EQ(t.GetVarText(7), "False");
    EXPECT_EQ(std::get<bool>(t.GetVar(7)), false);
    t.UVal = 0.25f;
    t.BridgeType = 3;
    EXPECT_EQ(t.GetVarText(5), "0.25");
    // The second argument replaces the decimal point in the text.
    EXPECT_EQ(t.GetVarText(5, ','), "0,25");
    EXPECT_EQ(std::get<std::int16_t>(t.GetVar(2)), 3);
    EXPECT_EQ(t.GetVarname(3), "Lenght");
    EXPECT_EQ(t.GetVarname(8), "- Not Set -");
    EXPECT_EQ(t.GetVarText(8), " - Not Set - ");

    ThermalBridgeType_Class u;
    t.IndataType = 1;
    // The source's field count is changed to 3 to show that CopyOf leaves the target's own 7 in
    // place.
    t.NROFVAR = 3;
    u.CopyOf(t);
    EXPECT_EQ(u.IndataType, 1);
    EXPECT_EQ(u.BridgeType, 3);
    EXPECT_EQ(u.NROFVAR, 7);
}

TEST(ThermalBridge_Class, CopyTakesNameAndCollection) {
    ThermalBridges_Class c;
    ThermalBridge_Class a, b;
    b.BridgeName = "Ny köldbrygga";
    b.Mother = &c;
    b.Bridge->UVal = 4;
    a.CopyOf(b);
    EXPECT_EQ(a.BridgeName, "Ny köldbrygga");
    EXPECT_EQ(a.Mother, &c);
    // The type record is not part of the copy: b has 4 here, a still has its initial 0.
    EXPECT_EQ(a.Bridge->UVal, 0);
    EXPECT_EQ(a.GetVarname(1), "BridgeName");
    EXPECT_EQ(a.GetVarText(1), "Ny köldbrygga");
    EXPECT_EQ(a.GetVarText(2), "False");
}

}  // namespace
