/*
 * Pins down how a selected energy item gets its name, its colour, its value and its binary form.
 * Values come from a bundle of yearly results, power balance, hours and area. Value_Source picks
 * between the yearly sums and the balance, while Day_Part, Temp_Class and Value_Unit pick the cell
 * and the conversion. The checks in the value test build on each other, since one object keeps its
 * settings from step to step.
 */
#include "results/balance/SelectedEnergy.h"

#include "platform/Errors.h"
#include "results/ResultatClass.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {
struct Fixture {
    ResultatClass year;
    FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>> balance{};
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> hours{};
    // Bundles the fields anew for each check, so a test can change a field between two checks.
    SelectedEnergySources Sources(float area = 600) const { return {year, balance, hours, area}; }
};
}  // namespace

TEST(SelectedEnergy, NamesAndColours) {
    SelectedEnergy_Class s;
    EXPECT_EQ(s.Name(), "Värme");
    s.Name("Mitt val");
    EXPECT_EQ(s.Name(), "Mitt val");
    // "UnSet" gives up the name of its own, and Name() follows Item_Current again.
    s.Name("UnSet");
    s.Item_Current = 28;
    EXPECT_EQ(s.Name(), "Luftläckage");
    EXPECT_EQ(SelectedEnergy_Class::Item_Name_SV(0), "UnSet");
    EXPECT_EQ(SelectedEnergy_Class::Item_Name_SV(32), "UnSet");
    EXPECT_EQ(SelectedEnergy_Class::Item_Name_SV(22), "Transmission Fasad");
    EXPECT_EQ(s.Item_StdColor(0), 16777215);
    EXPECT_EQ(s.Item_StdColor(2), 255);
    EXPECT_EQ(s.Item_StdColor(6), 65280);
    EXPECT_EQ(s.Item_StdColor(-1), 65535);  // the current item, 28
    EXPECT_EQ(s.Item_Sort(3), "");
    EXPECT_EQ(s.Item_SortQvout(3), 0);
    EXPECT_EQ(s.Item_Value_RawKorr(3), 0);
    // The stored 9 is not kept: the getter still answers 0.
    s.Item_IDX(3, 9);
    EXPECT_EQ(s.Item_IDX(3), 0);
}

TEST(SelectedEnergy, ItemsReadTheBalanceRowOfTheirOwnPart) {
    // Every item whose name is a balance caption reads that part's row.
    struct Case {
        // The two numberings do not run in step (10 gives 6, but 16 gives 4), so no fixed offset
        // can replace the mapping.
        int item, part;
    } cases[] = {{2, 1},   {3, 2},   {6, 5},   {7, 7},   {10, 6},  {16, 4},  {17, 3},  {18, 8},  {19, 9},
                 {20, 10}, {22, 11}, {23, 12}, {24, 13}, {25, 14}, {26, 15}, {27, 16}, {28, 17}, {30, 18},
                 {31, 19}, {1, -999}, {13, 0}, {32, 0}};
    for (const Case& c : cases) EXPECT_EQ(SelectedEnergy_Class::Item_BalancePart(c.item), c.part) << c.item;
}

TEST(SelectedEnergy, ValueSourcesAndUnits) {
    Fixture f;
    f.year.HeatRad()->Ene(0, 5000);
    f.year.HeatRad()->Ene(2, 3000);
    f.year.PersonPart()->Ene(0, 700);
    f.year.ExtraEl()->Ene(0, 11);
    f.balance(1, 1, -10) = 10;
    f.hours(1, -10) = 30;
    f.hours(2, -10) = 42;
    f.hours(0, -10) = 5;  // stale whole-day row: not used, not changed

    SelectedEnergy_Class s;
    EXPECT_FLOAT_EQ(s.Item_Value(2, f.Sources()), 5000);
    EXPECT_FLOAT_EQ(s.Item_Value(16, f.Sources()), 700);  // persons, not the extra electricity
    EXPECT_FLOAT_EQ(s.Item_Value(13, f.Sources()), 11);
    s.Day_Part = 2;
    EXPECT_FLOAT_EQ(s.Item_Value(1, f.Sources()), 3000);

    s.Value_Source = 1;
    EXPECT_EQ(s.Item_Value(2, f.Sources()), 0.0f);
    s.Value_Kind = 0;
    s.Day_Part = 1;
    s.Temp_Class = -10;
    EXPECT_FLOAT_EQ(s.Item_Value(2, f.Sources()), 10);
    // Item 1 has no balance part, and its -999 comes through as the value.
    EXPECT_FLOAT_EQ(s.Item_Value(1, f.Sources()), -999);
    s.Value_Unit = 1;
    // 10 × 30 hours = 300. With area 600 the next units give 10 × 600 / 1000 = 6 and 6 × 30 = 180.
    EXPECT_FLOAT_EQ(s.Item_Value(2, f.Sources()), 300);
    s.Value_Unit = 2;
    EXPECT_FLOAT_EQ(s.Item_Value(2, f.Sources(600)), 6);
    s.Value_Unit = 3;
    EXPECT_FLOAT_EQ(s.Item_Value(2, f.Sources(600)), 180);
    s.Value_Unit = 4;
    EXPECT_EQ(s.Item_Value(2, f.Sources()), 0.0f);
    s.Value_Unit = 1;
    s.Day_Part = 0;
    f.balance(0, 1, -10) = 2;
    // The whole day takes its hours as the sum of the two day parts, 30 + 42 = 72, not the 5
    // stored in row 0.
    EXPECT_FLOAT_EQ(s.Item_Value(2, f.Sources()), 2 * 72);
    EXPECT_FLOAT_EQ(f.hours(0, -10), 5);

    // Class 101 is inside the balance's last dimension but one past the end of the hours, which
    // stop at 100.
    s.Temp_Class = 101;
    EXPECT_THROW(s.Item_Value(2, f.Sources()), RangeError);
}

TEST(SelectedEnergy, CopyAndBinaryRecord) {
    SelectedEnergy_Class a;
    a.Item_Current = 22;
    a.Extra_Int1 = -3;
    a.Value_Source = 1;
    // Too large for two bytes, so it must travel in one of the record's four-byte places.
    a.Extra_Num1 = 123456;
    a.Extra_Num2 = -7;
    a.Extra_Int3 = 4;
    a.Extra_Int2 = 9;
    a.Temp_Class = -40;
    a.Day_Part = 2;
    a.Value_Kind = 0;
    a.Value_Unit = 3;
    a.Extra_Value[5] = 1.25f;

    SelectedEnergy_Class copy;
    copy.CopyOf(a);
    EXPECT_EQ(copy.Name(), "Transmission Fasad");  // the source's current name
    EXPECT_EQ(copy.Temp_Class, -40);
    EXPECT_EQ(copy.Extra_Value[5], 1.25f);

    BinaryWriter w;
    // The record holds the stored name "UnSet", not the shown "Transmission Fasad"; otherwise the
    // size below would differ.
    a.StoreBin(w, 77);
    // 4 + 2 + "UnSet" and its 0 byte + 10 × 2 + 2 × 4 + 6 × 4 bytes.
    EXPECT_EQ(w.size(), 4u + 2 + 6 + 10 * 2 + 8 + 24);
    SelectedEnergy_Class b;
    BinaryReader r(w.data());
    b.LoadBin(r);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(b, a);

    a.Name("Fasad söder");
    BinaryWriter w2;
    a.StoreBin(w2, 0);
    SelectedEnergy_Class c;
    BinaryReader r2(w2.data());
    c.LoadBin(r2);
    EXPECT_EQ(c.Name(), "Fasad söder");

    // A record cut short is refused and leaves the object as it was.
    auto bytes = w2.data();
    bytes.resize(bytes.size() - 3);
    SelectedEnergy_Class d;
    BinaryReader r3(bytes);
    EXPECT_THROW(d.LoadBin(r3), FormatError);
    // Fields assigned while reading would leave d half filled here.
    EXPECT_EQ(d, SelectedEnergy_Class{});
}
