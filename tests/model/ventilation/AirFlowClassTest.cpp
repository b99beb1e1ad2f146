/*
 * Checks an air flow that keeps a normalised value in l/s per m² beside a display text in a chosen
 * unit. Setting either one updates the other through the unit and the context's floor area and
 * volume, and a change of unit rebuilds the text from the normalised value. The binary record
 * carries both, and reading it either succeeds completely or leaves the target alone.
 */
#include "model/ventilation/AirFlowClass.h"

#include "base/TextFields.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// The members are built in the order of declaration, and each takes the one before it: the
// dialogs, then the input context, then the air flow context with 200 m² and 500 m³. Reordering
// them would use a member before it exists.
class AirFlowClassTest : public ::testing::Test {
protected:
    ScriptedUserDialogs ui;
    NumericInputContext input{ui, [](int n) { return n == 3850 ? std::string("av max") : std::string(); }};
    AirFlowContext ctx{200, 500, input};
};

TEST_F(AirFlowClassTest, ANewQuantityShowsOneUntilItsUnitIsSet) {
    AirFlowClass q;
    // Text and value start out of step, "1" against 0. Setting the unit, even to the same index 0,
    // rebuilds the text from the value.
    EXPECT_EQ(q.Disp(), "1");
    EXPECT_EQ(q.Norm(), 0);
    q.setSortIndex(0, ctx);
    EXPECT_EQ(q.Disp(), "0");
}

TEST_F(AirFlowClassTest, PerBuildingAndPerCentUnits) {
    // 200 m² × 0.35 l/s·m² = 70 l/s, and back.
    AirFlowClass q;
    q.setSortIndex(3, ctx);
    q.setNorm(0.35f, ctx);
    EXPECT_EQ(q.Disp(), "70");
    // Calcmode tells which side was set last: 0 after setNorm, 1 after setDisp.
    EXPECT_EQ(q.Calcmode, 0);
    q.setDisp("70", ctx);
    EXPECT_NEAR(q.Norm(), 0.35f, 1e-7);
    EXPECT_EQ(q.Calcmode, 1);
    EXPECT_EQ(q.Disp(), "70");

    // Per cent of MaxValue 2: 0.5 / 2 × 100 = 25 %; NormCheck(4) = 25 / 100 × 4 = 1.
    AirFlowClass p;
    p.MaxValue = 2;
    p.setSortIndex(9, ctx);
    p.setNorm(0.5f, ctx);
    EXPECT_EQ(p.Disp(), "25");
    EXPECT_FLOAT_EQ(p.NormCheck(4, ctx), 1);
    // Unit 3 is no percentage, so the reference 4 has no effect and the plain value comes back.
    EXPECT_FLOAT_EQ(q.NormCheck(4, ctx), q.Norm());
    EXPECT_EQ(p.sorttext(ctx), "% av max");
}

TEST_F(AirFlowClassTest, ChangingTheUnitKeepsTheValueToThreeDigits) {
    // 0.35 l/s·m² × 200 m² × 3.6 = 252 m³/h; 252 / 500 m³ = 0.504 1/h.
    AirFlowClass q;
    q.setNorm(0.35f, ctx);
    EXPECT_EQ(q.Disp(), "0.35");
    q.setSortIndex(7, ctx);
    EXPECT_EQ(q.Disp(), "252");
    q.setSortIndex(8, ctx);
    EXPECT_EQ(q.Disp(), "0.504");
    q.setSortIndex(10, ctx);  // 70 l/s × 2.119 = 148.33 cfm
    EXPECT_EQ(q.Disp(), "148");
    // The three-digit rounding must stay in the text. Recomputing the value from "148" would give
    // 148 / 2.119 / 200 = 0.3492 instead of 0.35.
    EXPECT_FLOAT_EQ(q.Norm(), 0.35f);
}

TEST_F(AirFlowClassTest, ZeroVolumeAndOwnAreaEdges) {
    AirFlowContext noVolume{200, 0, input};
    AirFlowClass q;
    q.setSortIndex(8, noVolume);
    q.setNorm(1, noVolume);
    // Air changes per hour divide by the volume; with a volume of 0 the text is "0" rather than
    // the result of a division by zero.
    EXPECT_EQ(q.Disp(), "0");

    // Its own area never given: -1 m², so per-building values turn negative.
    AirFlowClass own;
    // The flag makes the quantity use its own area in place of the context's 200 m², so 2 l/s·m²
    // becomes 2 × -1 = -2.
    own.UseMyBuildingArea = 1;
    own.setSortIndex(3, ctx);
    own.setNorm(2, ctx);
    EXPECT_EQ(own.Disp(), "-2");
    EXPECT_EQ(own.BuildingArea, -1);
}

TEST_F(AirFlowClassTest, UnknownUnitsNameThemselvesAndPassValues) {
    EXPECT_EQ(AirFlowClass::Sort(12, ctx), "<Class:AirFlow Unknown sort:12>");
    EXPECT_EQ(AirFlowClass::Sort(-1, ctx), "<Class:AirFlow Unknown sort:-1>");
    AirFlowClass q;
    q.setSortIndex(12, ctx);
    q.setDisp("1.5", ctx);
    EXPECT_FLOAT_EQ(q.Norm(), 1.5f);
}

TEST_F(AirFlowClassTest, RecordRoundTripsAndKeepsTheProjectIdentity) {
    AirFlowClass q;
    q.MaxValue = 3;
    q.UseMyBuildingVolume = 1;
    q.BuildingVolume = 640;
    q.setSortIndex(2, ctx);
    q.setDisp("1,8", ctx);  // 1.8 m³/h·m² = 0.5 l/s·m²
    BinaryWriter w;
    q.FPut(w, "Villa Öst", 77);

    AirFlowClass back;
    std::int32_t caller = 0;
    BinaryReader r(w.data());
    back.FGet(r, caller);
    // The reader must stand exactly at the end, which shows that FPut and FGet agree on the length
    // of the record.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(caller, 77);
    // The text comes back as it was typed, with its comma, and isn't formatted anew from the
    // value.
    EXPECT_EQ(back.Disp(), "1,8");
    EXPECT_NEAR(back.Norm(), 0.5f, 1e-6);
    EXPECT_EQ(back.SortIndex(), 2);
    EXPECT_EQ(back.Calcmode, 1);
    EXPECT_EQ(back.MaxValue, 3);
    EXPECT_EQ(back.BuildingVolume, 640);
    EXPECT_EQ(back.UseMyBuildingVolume, 1);

    // The identity text sits behind the reserved word; FGet reads it and
    // gives it to no one.
    BinaryReader id(w.data());
    id.skip(4);
    EXPECT_EQ(ReadCodedString(id), "Villa Öst");
}

TEST_F(AirFlowClassTest, CutRecordChangesNothing) {
    AirFlowClass q;
    q.setSortIndex(3, ctx);
    q.setNorm(0.5f, ctx);
    BinaryWriter w;
    q.FPut(w, "P", 1);
    // Tries every proper prefix of the record, from 0 bytes to one byte short. To pass, FGet must
    // read everything before it changes the target or the caller's number.
    for (std::size_t n = 0; n < w.size(); ++n) {
        AirFlowClass target;
        std::int32_t caller = 5;
        BinaryReader cut(w.data().data(), n);
        EXPECT_THROW(target.FGet(cut, caller), FormatError) << n;
        EXPECT_EQ(target.Disp(), "1") << n;
        EXPECT_EQ(target.SortIndex(), 0) << n;
        EXPECT_EQ(caller, 5) << n;
    }
}

}  // namespace
}  // namespace kd7
