/*
 * Checks a table of shared aggregates addressed by three indexes, the first two from 0 to 2 and
 * the third from 0 to 255. Reading an empty place fills it, while Holds only asks. Copying a
 * single aggregate is narrow and takes its name, whereas copying the table duplicates the
 * aggregates with their values and keeps the sharing between places.
 */
#include "model/ventilation/Aggregate_All_Class.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kd7 {
namespace {

TEST(Aggregate_All_ClassTest, PlacesAreMadeOnFirstReading) {
    Aggregate_All_Class all;
    EXPECT_EQ(all.NrOfAggregat, 1);
    ASSERT_TRUE(all.Holds(1, 1, 0));
    auto first = all.Aggregat(1, 1, 0);
    EXPECT_EQ(first->Name, "Aggregat 1");
    EXPECT_EQ(first->Year, 1);
    EXPECT_EQ(first->Week, 1);

    // Holds has to be asked before the read, since Aggregat itself fills the place. The new
    // aggregate's number is the third index plus one: 4 gives "Aggregat 5".
    EXPECT_FALSE(all.Holds(0, 0, 4));
    auto a = all.Aggregat(0, 0, 4);
    EXPECT_EQ(a->Name, "Aggregat 5");
    EXPECT_EQ(a->nr, 5);
    EXPECT_EQ(a->Year, 0);
    EXPECT_EQ(a->Week, 0);
    // A second reading must return the same object, otherwise edits made through the first pointer
    // would be lost.
    EXPECT_EQ(all.Aggregat(0, 0, 4), a);
}

TEST(Aggregate_All_ClassTest, SettingAPlaceKeepsTheAggregatesOwnValues) {
    Aggregate_All_Class all;
    auto a = std::make_shared<Aggregate_One_Class>();
    a->Name = "Kontor";
    a->nr = 9;
    a->Year = 2;
    all.setAggregat(1, 0, 2, a);
    EXPECT_EQ(all.Aggregat(1, 0, 2), a);
    EXPECT_EQ(a->Name, "Kontor");
    EXPECT_EQ(a->nr, 9);
    EXPECT_EQ(a->Year, 2);
}

TEST(Aggregate_All_ClassTest, IndexesOutOfRangeChangeNothing) {
    Aggregate_All_Class all;
    // Each entry has exactly one index just outside its range, so every bound is tested alone.
    const std::tuple<int, int, int> bad[] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 256}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (auto [s, d, i] : bad) {
        EXPECT_THROW(all.Aggregat(s, d, i), RangeError);
        EXPECT_THROW(all.setAggregat(s, d, i, nullptr), RangeError);
    }
    // The last valid place: it can be asked about without an error, and the refused calls have not
    // filled it.
    EXPECT_FALSE(all.Holds(2, 2, 255));
}

TEST(Aggregate_All_ClassTest, CopyOfOneAggregateTakesTheNameOnly) {
    Aggregate_One_Class a, b;
    a.Name = "Skola";
    a.AggregatTyp = 2;
    a.Enabled = 1;
    a.nr = 7;
    b.CopyOf(a);
    EXPECT_EQ(b.Name, "Skola");
    EXPECT_EQ(b.AggregatTyp, 0);
    EXPECT_EQ(b.Enabled, 0);
    EXPECT_EQ(b.nr, 0);
}

TEST(Aggregate_All_ClassTest, CopyOfTheTableIsIndependent) {
    // The editor edits a copy and copies back on OK: edits of the copy must
    // not reach the original before that, and an aggregate shared by two
    // places stays shared.
    Aggregate_All_Class original;
    auto shared = original.Aggregat(0, 1, 3);
    shared->AggregatTyp = 4;
    original.setAggregat(2, 1, 3, shared);
    original.NrOfAggregat = 4;

    Aggregate_All_Class edit;
    edit.CopyOf(original);
    EXPECT_EQ(edit.NrOfAggregat, 4);
    auto copied = edit.Aggregat(0, 1, 3);
    EXPECT_NE(copied, shared);
    EXPECT_EQ(copied->AggregatTyp, 4);
    EXPECT_EQ(edit.Aggregat(2, 1, 3), copied);
    // This place was never read in the original, so copying must not create it.
    EXPECT_FALSE(edit.Holds(0, 0, 0));

    copied->Enabled = 1;
    EXPECT_EQ(shared->Enabled, 0);
    original.CopyOf(edit);
    EXPECT_EQ(original.Aggregat(2, 1, 3)->Enabled, 1);
    // Copying a table onto itself must keep its contents. A copy that emptied the target before
    // reading the source would lose them here.
    original.CopyOf(original);
    EXPECT_EQ(original.Aggregat(0, 1, 3)->Enabled, 1);
}

}  // namespace
}  // namespace kd7
