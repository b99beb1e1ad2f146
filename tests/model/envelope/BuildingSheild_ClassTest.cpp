/*
 * Checks the basement heat balance, with and without floor heating, against sums worked out by
 * hand, and the copying, saving and loading of the record around it. Outdoor temperatures go in as
 * steps of half a degree, so -20 is -10 °C and the tables run from -50 to 50 °C. A balance returns
 * its terms, and TempOfBasement also leaves temperature and power in the value sets, so the tests
 * look at both.
 */
#include "model/envelope/records/BuildingSheild_Class.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// A fresh value set gives 16 at each of the 201 steps. SetTempCurve builds the table from the four
// limits: a straight line between the outdoor limits, so 0 °C, halfway from -10 to 10, gives 15,
// halfway from 10 to 20. Step -21 is -10.5 °C, below the low limit, and stays at 10.
TEST(BuildingSheild_ClassTest, SetTemperatureCurve) {
    Basement_Value_Class v;
    for (int t = -100; t <= 100; ++t) EXPECT_FLOAT_EQ(v.SetTemp(t), 16);
    v.SetTempHigh = 20;
    v.SetTempLow = 10;
    v.OutTempHigh = 10;
    v.OutTempLow = -10;
    v.SetTempCurve();
    EXPECT_FLOAT_EQ(v.SetTemp(0), 15);
    EXPECT_FLOAT_EQ(v.SetTemp(20), 20);
    EXPECT_FLOAT_EQ(v.SetTemp(-21), 10);
    EXPECT_FLOAT_EQ(v.SetTempMax, 20);
    EXPECT_FLOAT_EQ(v.SetTempMin, 10);
    EXPECT_THROW(v.SetTemp(101), RangeError);

    Floorheat_Value_Class w;
    // The water curve rises with the outdoor temperature, from 22 at -20 °C to 32 at 17 °C; both
    // steps lie at or past an end of it.
    EXPECT_FLOAT_EQ(w.MediaTemp(34), 32);
    EXPECT_FLOAT_EQ(w.MediaTemp(-41), 22);
}

TEST(BuildingSheild_ClassTest, ValueSetsByTheirFlags) {
    Basement_Class b;
    EXPECT_EQ(&b.Value(2, 2), &b.Value(1, 1));
    // A flag counts as set at -1. A flag that is off folds its index to 1, so with only this one
    // set (2, 2) lands on (1, 2).
    b.BySecondIndex = -1;
    EXPECT_EQ(&b.Value(2, 2), &b.Value(1, 2));
    EXPECT_NE(&b.Value(1, 2), &b.Value(1, 1));
    b.ByFirstIndex = -1;
    EXPECT_NE(&b.Value(2, 2), &b.Value(1, 2));
    EXPECT_THROW(b.Value(3, 1), RangeError);
}

// A basement of 100 m² floor (U 0.3), 20 m² of walls to the outdoor air
// (U 1), the 100 m² ceiling to the building (U 0.5) and 40 m² of walls in
// the ground (U 0.25); 0.1 l/(s·m²) outdoor air; 1 W/m² gains; ground 8 °C,
// building 20 °C, outdoor -10 °C (t = -20).
BuildingSheild_Class Basement() {
    BuildingSheild_Class s;
    Basement_Class& b = s.BaseOfBuilding.Basement;
    b.Area4.SetValue(100, 0.3f);
    b.Area1.SetValue(20, 1);
    b.Area2.SetValue(100, 0.5f);
    b.Area3.SetValue(40, 0.25f);
    b.Value(1, 1).AirFlow1 = 0.1f;
    b.Value(1, 1).HeatGain1 = 1;
    s.BaseOfBuilding.BaseValue = 8;
    return s;
}

TEST(BuildingSheild_ClassTest, BasementBalanceByHand) {
    BuildingSheild_Class s = Basement();
    Basement_Value_Class& v = s.BaseOfBuilding.Basement.Value(1, 1);
    // Equal ends make the curve flat; 5 lies below the 8.99 °C that the surroundings give by
    // themselves.
    v.SetTempHigh = v.SetTempLow = 5;
    v.SetTempCurve();
    // H1 = 0.1 * 1.2156 * 100 = 12.156; Hg = 30 + 10; S = 12.156 + 20 + 50 + 40.
    // T = (-10 * 12.156 - 10 * 20 + 20 * 50 + 8 * 40 + 100) / 122.156.
    const BasementBalance e = s.TempOfBasement_NoFloorHeat(1, 1, -20);
    EXPECT_NEAR(e.H1, 12.156, 1e-4);
    EXPECT_NEAR(e.Hg, 40, 1e-4);
    EXPECT_NEAR(e.S, 122.156, 1e-3);
    const double free = 1098.44 / 122.156;
    EXPECT_NEAR(e.Temp, free, 1e-3);
    EXPECT_NEAR(v.indoortemp(-20), free, 1e-3);
    EXPECT_FLOAT_EQ(v.HeatingPower(-20), 0);

    // A set temperature above what the surroundings give is not met: the
    // balance has no heater, so the basement stays at 8.99 °C with no power.
    v.SetTempHigh = v.SetTempLow = 16;
    v.SetTempCurve();
    // A left-over power has to be overwritten with 0, not just left alone.
    v.HeatingPower(-20) = 123;
    EXPECT_NEAR(s.TempOfBasement(1, 1, -20), free, 1e-3);
    EXPECT_NEAR(v.indoortemp(-20), free, 1e-3);
    EXPECT_FLOAT_EQ(v.HeatingPower(-20), 0);
}

TEST(BuildingSheild_ClassTest, FloorHeatingOfTheWholeFloor) {
    BuildingSheild_Class s = Basement();
    FloorheatClass& f = s.BaseOfBuilding.Floorheat;
    f.FloorHeatType = 1;
    f.Factor4 = 1;
    f.Factor1 = 2;
    // The heated floor takes the place of the floor's 30 W/K to the ground: 1098.44 - 8 * 30 =
    // 858.44 above the line, and 122.156 - 30 + 200 = 292.156 below it.
    const BasementBalance e = s.TempOfBasement_FloorHeat(1, 1, -20);
    EXPECT_NEAR(e.Hg, 10, 1e-5);  // the floor adds nothing to the ground
    EXPECT_NEAR(e.Hf, 200, 1e-4);
    // Water at -10 °C: 22 + 10 * 10 / 37; T = (858.44 + 200 * water) / 292.156.
    const double water = 22 + 100.0 / 37;
    const double t = (858.44 + 200 * water) / 292.156;
    EXPECT_NEAR(e.WaterTemp, water, 1e-4);
    EXPECT_NEAR(s.TempOfBasement(1, 1, -20), t, 1e-3);
    EXPECT_NEAR(f.Value(1, 1).HeatingPower(-20), 200 * (water - t), 0.05);
}

TEST(BuildingSheild_ClassTest, EmptyBasementHasItsLowSetTemperature) {
    BuildingSheild_Class s;
    s.BaseOfBuilding.Basement.Value(1, 1).SetTempLow = 7;
    // No areas and no air flow make the sum of the couplings 0, so there is no quotient to form
    // and the low set temperature stands in.
    EXPECT_FLOAT_EQ(s.TempOfBasement(1, 1, 0), 7);

    // Floor heating over a floor with no other coupling still leaves the
    // basement at its low set temperature, and the floor heating gives nothing.
    s.BaseOfBuilding.Basement.Area4.SetValue(100, 0);
    FloorheatClass& f = s.BaseOfBuilding.Floorheat;
    f.FloorHeatType = 1;
    f.Factor4 = 1;
    f.Factor1 = 2;
    f.Value(1, 1).HeatingPower(0) = 55;
    const BasementBalance e = s.TempOfBasement_FloorHeat(1, 1, 0);
    EXPECT_NEAR(e.Hf, 200, 1e-4);
    EXPECT_FLOAT_EQ(e.Temp, 7);
    EXPECT_FLOAT_EQ(s.TempOfBasement(1, 1, 0), 7);
    EXPECT_FLOAT_EQ(f.Value(1, 1).HeatingPower(0), 0);
}

TEST(BuildingSheild_ClassTest, RecordRoundTripsWithItsWallParts) {
    BuildingSheild_Class s = Basement();
    s.BaseOfBuilding.Basement.BasementType = 2;
    s.BaseOfBuilding.Basement.BySecondIndex = -1;
    s.BaseOfBuilding.Basement.Value(1, 2).SetTempHigh = 12;
    s.BaseOfBuilding.Floorheat.Factor2 = 0.07f;
    s.BaseOfBuilding.Floorheat.Value(1, 1).FloorHeatMode = 3;
    s.BaseOfBuilding.GroundSlab.Slab3 = 0.22f;
    s.SetNrOfWall(3);
    for (int i = 1; i <= 3; ++i) s.Wall(i).SetData(10.0f * static_cast<float>(i), 0.2f);
    // Saved as a part like the walls, which makes four parts of 150 bytes from three walls.
    s.FurtherWall.SetData(5, 1);
    BinaryWriter w;
    s.Save(w);
    // basement 2 + 48 + 8 + 4 * 32, floor heating 24 + 4 * 22, slab 20, count, 4 parts.
    EXPECT_EQ(w.size(), 186u + 112u + 20u + 2u + 4u * 150u);

    test::TempDir dir;
    WriteFileAtomic(dir / "ground.bin", w.data());
    const Bytes stored = ReadFileBytes(dir / "ground.bin");
    BuildingSheild_Class back;
    BinaryReader r(stored);
    back.load(r);
    EXPECT_TRUE(r.atEnd());
    ASSERT_EQ(back.NrOfWall(), 3);
    EXPECT_FLOAT_EQ(back.Wall(3).Area, 30);
    EXPECT_FLOAT_EQ(back.FurtherWall.Uval, 1);
    const Basement_Class& b = back.BaseOfBuilding.Basement;
    EXPECT_EQ(b.BasementType, 2);
    EXPECT_FLOAT_EQ(b.Area3.UA, 10);
    EXPECT_FLOAT_EQ(back.BaseOfBuilding.Basement.Value(1, 2).SetTempHigh, 12);
    // A value set takes 32 bytes in the file, too few for 201 steps, and this test never calls
    // SetTempCurve for it; loading has to rebuild the curve from the limits.
    EXPECT_FLOAT_EQ(back.BaseOfBuilding.Basement.Value(1, 2).SetTemp(100), 12);
    EXPECT_FLOAT_EQ(back.BaseOfBuilding.Floorheat.Factor2, 0.07f);
    EXPECT_EQ(back.BaseOfBuilding.Floorheat.Value(1, 1).FloorHeatMode, 3);
    EXPECT_FLOAT_EQ(back.BaseOfBuilding.GroundSlab.Slab3, 0.22f);

    // Cut short: nothing of the record is taken.
    BuildingSheild_Class kept;
    kept.SetNrOfWall(1);
    kept.Wall(1).Area = 99;
    // One byte short is the hardest case: the fault shows up only at the very end, when nearly all
    // fields have been read, and still none of them may stay in the target.
    BinaryReader cut(w.data().data(), w.size() - 1);
    EXPECT_THROW(kept.load(cut), FormatError);
    EXPECT_EQ(kept.NrOfWall(), 1);
    EXPECT_FLOAT_EQ(kept.Wall(1).Area, 99);
}

TEST(BuildingSheild_ClassTest, CopiesAreIndependent) {
    BuildingSheild_Class original = Basement();
    original.SetNrOfWall(1);
    original.Wall(1).Area = 3;
    BuildingSheild_Class work;
    work.CopyOf(original);
    work.Wall(1).Area = 30;
    work.BaseOfBuilding.Basement.Area1.SetValue(1, 1);
    work.BaseOfBuilding.Floorheat.Value(1, 1).MediaTempHigh = 40;
    EXPECT_FLOAT_EQ(original.Wall(1).Area, 3);
    EXPECT_FLOAT_EQ(original.BaseOfBuilding.Basement.Area1.UA, 20);
    EXPECT_FLOAT_EQ(original.BaseOfBuilding.Floorheat.Value(1, 1).MediaTempHigh, 32);
}

TEST(BuildingSheild_ClassTest, WallCountKeepsExistingParts) {
    BuildingSheild_Class s;
    s.SetNrOfWall(2);
    s.Wall(2).Area = 4;
    // Lowering the count hides wall 2 without clearing it; raising it again brings back the 4,
    // while wall 3, not used before, starts at 0.
    s.SetNrOfWall(1);
    EXPECT_THROW(s.Wall(2), RangeError);
    s.SetNrOfWall(3);
    EXPECT_FLOAT_EQ(s.Wall(2).Area, 4);
    EXPECT_FLOAT_EQ(s.Wall(3).Area, 0);
    Area_Class a;
    a.SetValue(12.5f, 0.3f);
    EXPECT_FLOAT_EQ(a.UA, 3.75f);
}

}  // namespace
}  // namespace kd7
