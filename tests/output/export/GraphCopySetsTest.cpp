// The graph copy's size sets: numbering on save, shifting on delete, the
// store's limit and black-and-white kept in the window's own set only.
#include "output/export/GraphCopySets.h"
#include "settings/ProgramSettings.h"

#include <QuietSession.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Drives the size sets through a test session's settings, starting each test with no named sets.
// The members are initialised in declaration order, so session must stay first: settings refers
// into it, and sets is built on settings.
struct CopySets : ::testing::Test {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ProgramSettings& settings = session->services().settings;
    GraphCopySets sets{settings};
    void SetUp() override {
        while (sets.count() > 0) sets.remove(sets.count());
    }
    // Black and white is switched on here so that a test can tell whether a store kept it or
    // dropped it.
    GraphCopyLook Look(std::string name) {
        GraphCopyLook l;
        l.name = std::move(name);
        l.bold = l.italic = true;
        l.width = 6000;
        l.blackWhite = true;
        return l;
    }
};

TEST_F(CopySets, NewSetsAreNumberedOnAndOverwritingKeepsTheCount) {
    EXPECT_EQ(sets.entries(), std::vector<std::string>{"New"});
    EXPECT_EQ(sets.save(0, Look("A")), 1);
    // Index 0 is the "New" entry and appends, returning the new number; an existing number
    // overwrites in place and returns itself.
    EXPECT_EQ(sets.save(0, Look("B")), 2);
    EXPECT_EQ(sets.save(0, Look("C")), 3);
    EXPECT_EQ(sets.save(2, Look("B2")), 2);
    EXPECT_EQ(sets.count(), 3);
    EXPECT_EQ(sets.entries(), (std::vector<std::string>{"New", "A", "B2", "C"}));
    const auto l = sets.load(2);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->bold && l->italic);
    EXPECT_EQ(l->width, 6000);
    // Black and white belongs to the window's own state only.
    EXPECT_FALSE(l->blackWhite);
    EXPECT_FALSE(sets.load(0));
}

TEST_F(CopySets, DeletingMovesTheLaterSetsDown) {
    for (const char* n : {"A", "B", "C"}) sets.save(0, Look(n));
    // The expected 1 is not the number of sets left, which is 2 here.
    EXPECT_EQ(sets.remove(2), 1);
    EXPECT_EQ(sets.entries(), (std::vector<std::string>{"New", "A", "C"}));
    // "New" cannot be deleted.
    EXPECT_EQ(sets.remove(0), 0);
    EXPECT_EQ(sets.count(), 2);
}

TEST_F(CopySets, TheStoreHoldsAHundredNamedSets) {
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(sets.save(0, Look(std::to_string(i))), i);
    // A full store refuses a new set with nullopt, yet overwriting number 100 still works.
    EXPECT_EQ(sets.save(0, Look("101")), std::nullopt);
    EXPECT_EQ(sets.load(100)->name, "100");
    EXPECT_EQ(sets.save(100, Look("last")), 100);
}

TEST_F(CopySets, TheWindowsOwnStateKeepsEverything) {
    sets.keepOwn(Look("own"));
    // Height comes first, then width: 8000 replaces the 6000 from Look, while black and white
    // survives.
    sets.keepOwnSize(4000, 8000);
    const auto l = sets.own();
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->blackWhite);
    EXPECT_EQ(l->height, 4000);
    EXPECT_EQ(l->width, 8000);
    EXPECT_EQ(sets.count(), 0);
}

}  // namespace
}  // namespace kd7
