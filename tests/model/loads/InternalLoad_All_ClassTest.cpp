/*
 * Checks the indexed set of internal load sources and the working list used to edit one cell of
 * it. A cell is named by load kind, two further indices and a zone, and holds sources by position,
 * with DataNr as its count. Data creates a position that is asked for, while HasData only looks.
 * SetTempHeats copies a cell into the working list, edits act on that copy, and AtetchTempHeats
 * writes it back. The tests also pin the index bounds, the list limit and what CopyOf carries
 * over.
 */
#include "model/loads/InternalLoad_All_Class.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(InternalLoad_All_Class, NewSet) {
    InternalLoad_All_Class set;
    EXPECT_EQ(set.DataNr(1, 1, 1, 1), 1);
    EXPECT_TRUE(set.HasData(1, 1, 1, 1, 0));
    EXPECT_TRUE(set.HasData(6, 0, 2, 0, 0));
    EXPECT_EQ(set.DataNr(1, 1, 1, 2), 0);
    EXPECT_FALSE(set.HasData(1, 1, 1, 2, 0));
    EXPECT_EQ(set.DataNr(0, 1, 1, 1), 0);
    EXPECT_EQ(set.MaxZone, 1);
    EXPECT_EQ(set.UseSimple, 1);
    // Position 0 exists from the start for 6 kinds, 3 × 3 middle indices (0 to 2) and zones 0 and
    // 1, which makes 108 sources.
    EXPECT_EQ(set.StoredSources(), 6u * 3 * 3 * 2);
}

TEST(InternalLoad_All_Class, ReadingAPositionCreatesAndMarksIt) {
    InternalLoad_All_Class set;
    InternalLoad_OneClass& s = set.Data(3, 1, 2, 5, 0);
    EXPECT_EQ(s.LoadKind, 3);
    EXPECT_FLOAT_EQ(s.Power_Average(1), 1);
    EXPECT_EQ(set.MaxZone, 5);
    // MaxZone only rises through Data: reaching zone 0 after zone 5 leaves it at 5.
    set.Data(3, 1, 2, 0, 0);
    EXPECT_EQ(set.MaxZone, 5);
    // The reference is the stored source itself.
    s.PersonHeat = 80;
    EXPECT_FLOAT_EQ(set.Data(3, 1, 2, 5, 0).PersonHeat, 80);

    InternalLoad_OneClass other;
    other.ZoneHeatShare = 40;
    set.SetData(2, 2, 1, 9, 3, other);
    // A new source has LoadKind 0, yet this one reads 2, the first index of the place it was
    // stored in.
    EXPECT_EQ(set.Data(2, 2, 1, 9, 3).LoadKind, 2);
    EXPECT_FLOAT_EQ(set.Data(2, 2, 1, 9, 3).ZoneHeatShare, 40);
    EXPECT_EQ(set.MaxZone, 9);

    EXPECT_THROW(set.Data(7, 1, 1, 1, 0), RangeError);
    EXPECT_THROW(set.Data(1, 3, 1, 1, 0), RangeError);
    EXPECT_THROW(set.Data(1, 1, 1, 256, 0), RangeError);
    EXPECT_THROW(set.Data(1, 1, 1, 1, 256), RangeError);
    EXPECT_THROW(set.DataNr(1, 1, -1, 1), RangeError);
}

TEST(InternalLoad_All_Class, WorkingListWithItsSpare) {
    InternalLoad_All_Class set;
    set.DataNr(4, 2, 1, 1) = 2;
    set.Data(4, 2, 1, 1, 0).PersonHeat = 10;
    set.Data(4, 2, 1, 1, 1).PersonHeat = 11;
    // Two sources land at 0 and 1, and a blank spare follows at index NrOfTempHeats, so index 3 is
    // already null.
    set.SetTempHeats(4, 2, 1, 1);
    EXPECT_EQ(set.NrOfTempHeats, 2);
    ASSERT_NE(set.TempHeatAt(2), nullptr);
    EXPECT_EQ(set.TempHeatAt(3), nullptr);
    EXPECT_FLOAT_EQ(set.TempHeatAt(1)->PersonHeat, 11);
    EXPECT_FLOAT_EQ(set.TempHeatAt(2)->PersonHeat, 0);  // the spare
    set.TempHeatIndex = 2;
    set.TempHeat().PersonHeat = 12;

    // Removing index 0 moves the rest down: 11 goes to 0, and the spare, now holding 12, goes to 1
    // and stays uncounted.
    set.SubTempHeats(0);
    EXPECT_EQ(set.NrOfTempHeats, 1);
    EXPECT_FLOAT_EQ(set.TempHeatAt(0)->PersonHeat, 11);
    EXPECT_FLOAT_EQ(set.TempHeatAt(1)->PersonHeat, 12);
    EXPECT_EQ(set.TempHeatAt(2), nullptr);

    // Adding counts the old spare in, with what was typed into it, and puts a new spare after it.
    // Without this step the 12 would still be the uncounted spare.
    set.AddTempHeats();
    EXPECT_EQ(set.NrOfTempHeats, 2);
    ASSERT_NE(set.TempHeatAt(2), nullptr);
    set.AtetchTempHeats(4, 2, 1, 1);
    EXPECT_EQ(set.DataNr(4, 2, 1, 1), 2);
    EXPECT_FLOAT_EQ(set.Data(4, 2, 1, 1, 0).PersonHeat, 11);
    EXPECT_FLOAT_EQ(set.Data(4, 2, 1, 1, 1).PersonHeat, 12);
    // The working list is a copy: editing it leaves the set alone.
    set.TempHeatIndex = 0;
    set.TempHeat().PersonHeat = 99;
    EXPECT_FLOAT_EQ(set.Data(4, 2, 1, 1, 0).PersonHeat, 11);
}

TEST(InternalLoad_All_Class, WorkingListOfAnEmptyCellAndItsLimits) {
    InternalLoad_All_Class set;
    set.SetTempHeats(2, 1, 1, 7);
    EXPECT_EQ(set.NrOfTempHeats, 0);
    EXPECT_NE(set.TempHeatAt(0), nullptr);
    EXPECT_EQ(set.TempHeatAt(1), nullptr);
    // Direct positions: neither the mark nor MaxZone.
    EXPECT_EQ(set.MaxZone, 1);
    EXPECT_THROW(set.SubTempHeats(0), RangeError);
    EXPECT_EQ(set.NrOfTempHeats, 0);

    for (int i = 0; i < 255; ++i) set.AddTempHeats();
    EXPECT_EQ(set.NrOfTempHeats, 255);
    // The spare sits at the index equal to the count, so 255 sources put it at 255, the highest
    // position Data accepts. The refused call leaves the count unchanged.
    EXPECT_THROW(set.AddTempHeats(), RangeError);
    EXPECT_EQ(set.NrOfTempHeats, 255);
}

TEST(InternalLoad_All_Class, CopyOfASet) {
    InternalLoad_All_Class target;
    target.Data(1, 1, 1, 5, 0);
    target.DataNr(1, 1, 1, 5) = 1;
    EXPECT_EQ(target.MaxZone, 5);
    target.UseSimple = 0;

    InternalLoad_All_Class source;
    source.Data(5, 2, 2, 1, 0).Klockslag(1) = 6;
    source.DataNr(5, 2, 2, 1) = 2;  // position 1 is empty: it copies as a default
    source.Data(5, 2, 2, 1, 0).Avg(1) = 3;
    target.CopyOf(source);
    EXPECT_EQ(target.MaxZone, 1);
    // Zone 5 lies beyond the source's MaxZone of 1: the target's count there stays, while its
    // stored source is gone.
    EXPECT_EQ(target.DataNr(1, 1, 1, 5), 1);
    EXPECT_FALSE(target.HasData(1, 1, 1, 5, 0));
    EXPECT_EQ(target.DataNr(5, 2, 2, 1), 2);
    EXPECT_FLOAT_EQ(target.Data(5, 2, 2, 1, 0).Klockslag(1), 6);
    EXPECT_EQ(target.Data(5, 2, 2, 1, 0).Avg(1), 0);  // not copied
    EXPECT_TRUE(target.HasData(5, 2, 2, 1, 1));
    EXPECT_EQ(target.Data(5, 2, 2, 1, 1).LoadKind, 5);
    EXPECT_EQ(target.UseSimple, 0);  // flags stay
    // Independent copies.
    target.Data(5, 2, 2, 1, 0).PersonHeat = 70;
    EXPECT_EQ(source.Data(5, 2, 2, 1, 0).PersonHeat, 0);
}
