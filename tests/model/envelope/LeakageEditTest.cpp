// The leakage editor's copy and its curve: figures from the square-root
// law worked by hand, the 256-entry capacity of the building, removal
// order, and that nothing reaches the building before Store.
#include "SketchFixture.h"

#include "model/envelope/sketch/LeakageEdit.h"

#include <cmath>

namespace kd7::test {
namespace {

using LeakageEditTest = SketchTest;

void Put(KD7ArchFile& arch, std::initializer_list<LeakageEntry> list) {
    arch.SetLeakageNr(static_cast<std::int16_t>(list.size()));
    int i = 1;
    for (const LeakageEntry& e : list) {
        LeakageData& d = arch.Leakage(i++);
        d.Name = e.name;
        d.Data1 = e.base;
        d.Data2 = e.at20;
    }
}

TEST(LeakageDescriptionCurve, FiguresByHand) {
    // c = (0.4/0.2 - 1)/sqrt(20) × 100 = 22.36; y = 0.2 (1 + 22.36 sqrt(50)/100) = 0.516.
    const LeakageDescriptionCurve c = MakeLeakageCurve(0.2, 0.4);
    ASSERT_TRUE(c.valid);
    EXPECT_NEAR(c.growth, 22.36, 0.005);
    EXPECT_NEAR(c.top, 0.516, 0.0005);
    EXPECT_DOUBLE_EQ(c.scaleTop, 1);
    EXPECT_DOUBLE_EQ(c.scaleStep, 0.1);
    EXPECT_NEAR(c.At(0), 0.4, 1e-9);  // 20 degrees colder: the second figure
    EXPECT_NEAR(c.At(20), 0.2, 1e-12);

    const LeakageDescriptionCurve flat = MakeLeakageCurve(0.5, 0.5);  // a = b: a flat line at a
    ASSERT_TRUE(flat.valid);
    EXPECT_DOUBLE_EQ(flat.growth, 0);
    for (double t : {-30.0, 0.0, 40.0}) EXPECT_DOUBLE_EQ(flat.At(t), 0.5);

    const LeakageDescriptionCurve zero = MakeLeakageCurve(0, 1);  // growth taken as 0
    ASSERT_TRUE(zero.valid);
    EXPECT_DOUBLE_EQ(zero.growth, 0);
    EXPECT_DOUBLE_EQ(zero.At(-30), 0);

    EXPECT_FALSE(MakeLeakageCurve(0.5, 0.4).valid);
    EXPECT_FALSE(MakeLeakageCurve(-0.1, 0.4).valid);
}

TEST_F(LeakageEditTest, RemovingTheMiddleEntryMovesTheLastUpAndKeepsTheSelection) {
    Put(arch, {{"A", 0.1f, 0.2f}, {"B", 0.2f, 0.3f}, {"C", 0.3f, 0.4f}});
    LeakageEdit e(arch, 2);
    EXPECT_EQ(e.Current(), 2);
    ASSERT_TRUE(e.RemoveCurrent());
    ASSERT_EQ(e.Count(), 2);
    EXPECT_EQ(e.Entries()[1].name, "C");
    EXPECT_EQ(e.Current(), 2);
    EXPECT_EQ(arch.LeakageNr(), 3);  // the building keeps its three until stored
    ASSERT_TRUE(e.Store());
    EXPECT_EQ(arch.LeakageNr(), 2);
    EXPECT_EQ(arch.Leakage(2).Name, "C");
    EXPECT_FLOAT_EQ(arch.Leakage(2).Data2, 0.4f);

    LeakageEdit one(arch, 9);  // a number that names none selects the first
    EXPECT_EQ(one.Current(), 1);
    one.Select(1);
    ASSERT_TRUE(one.RemoveCurrent());
    EXPECT_FALSE(one.RemoveCurrent());  // the only one stays
}

TEST_F(LeakageEditTest, AnAddedEntryReachesTheBuildingOnlyThroughStoreAndA257thIsRefused) {
    Put(arch, {{"A", 0.1f, 0.2f}});
    {
        LeakageEdit e(arch, 1);
        ASSERT_TRUE(e.Add());
        EXPECT_EQ(e.Current(), 2);
        EXPECT_EQ(e.Entries()[1].name, "New Leakage Ref");
        EXPECT_FLOAT_EQ(e.Entries()[1].base, 0);
    }  // dropped, as "Avbryt" drops it
    EXPECT_EQ(arch.LeakageNr(), 1);

    LeakageEdit e(arch, 1);
    while (e.Count() < LeakageEdit::kMaxEntries) ASSERT_TRUE(e.Add());
    EXPECT_FALSE(e.Add());
    EXPECT_EQ(e.Count(), 256);
    ASSERT_TRUE(e.Store());  // all 256 have a place in the building
    EXPECT_EQ(arch.LeakageNr(), 256);
    EXPECT_EQ(arch.Leakage(256).Name, "New Leakage Ref");
}

TEST_F(LeakageEditTest, ConstructionsFollowTheirDescriptionWhenAnEarlierOneIsRemoved) {
    Put(arch, {{"A", 0.1f, 0.2f}, {"B", 0.2f, 0.3f}, {"C", 0.3f, 0.4f}});
    arch.ConstructNrInternt(2);
    arch.Construct(1).LeakageRef = 2;  // "C"
    arch.Construct(2).LeakageRef = 1;  // "B", removed below
    LeakageEdit e(arch, 2);
    ASSERT_TRUE(e.RemoveCurrent());
    ASSERT_TRUE(e.Store());
    EXPECT_EQ(arch.Leakage(arch.Construct(1).LeakageRef + 1).Name, "C");
    EXPECT_EQ(arch.Construct(2).LeakageRef, 0);  // its own is gone: the first
}

TEST_F(LeakageEditTest, RefusedFiguresStoreNothing) {
    Put(arch, {{"A", 0.1f, 0.2f}});
    LeakageEdit e(arch, 1);
    e.CurrentEntry()->base = 0.5f;  // above the second figure
    EXPECT_FALSE(e.Store());
    EXPECT_FLOAT_EQ(arch.Leakage(1).Data1, 0.1f);
}

}  // namespace
}  // namespace kd7::test
