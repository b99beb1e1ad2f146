// The co-run state: what the figures item's check mark is after the return,
// over entries with and without the memory setting, and the run's file list.
#include "files/BatchDescription.h"
#include "analysis/combined/CoRunView.h"

#include <gtest/gtest.h>

#include <vector>

namespace kd7 {
namespace {

TEST(CoRunView, TheReturnPutsBackTheCheckMarkFromBeforeTheView) {
    struct Step {
        bool enter;  // false: the return
        bool batchMemory;
        bool markBefore;  // the item's mark as the step finds it
        bool expected;    // the mark after the step
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"unchecked, in and out", {{true, false, false, true}, {false, false, true, false}}},
        {"checked, in and out", {{true, false, true, true}, {false, false, true, true}}},
        // A second entry before the return keeps the mark the first one found.
        {"entered twice", {{true, false, false, true}, {true, false, true, true}, {false, false, true, false}}},
        // With the memory setting the mark kept by an earlier entry comes back: none yet is off.
        {"memory, no earlier entry", {{true, true, true, true}, {false, true, true, false}}},
        {"memory after a checked entry",
         {{true, false, true, true}, {false, false, true, true}, {true, true, false, true}, {false, true, true, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoRunView v;
        EXPECT_FALSE(v.Shown());
        for (const Step& s : c.steps) {
            const bool mark = s.enter ? v.Enter(s.batchMemory, s.markBefore) : v.Leave();
            EXPECT_EQ(mark, s.expected);
            EXPECT_EQ(v.Shown(), s.enter);
        }
    }
}

TEST(CoRunView, TheFileListNamesEachPairsFileAndTheReturnOpensTheFirst) {
    BatchTable t;
    t.Bv_ZonAntalTime = 2;
    t.Bv_ZonAntalArea = 2;
    t.Bv_BatchFiler(1, 1).Filname = "/data/hus/zon1.kd7";
    t.Bv_BatchFiler(2, 1).Filname = "/data/hus/helg.kd7";
    t.Bv_BatchFiler(1, 2).Filname = "";  // a pair without a file is left out
    t.Bv_BatchFiler(2, 2).Filname = "/data/kontor.kd7";
    t.Bv_BatchFiler(3, 1).Filname = "/data/utanfor.kd7";  // beyond the counts
    EXPECT_EQ(CoRunFileList(t), "1/1: zon1.kd7\n2/1: helg.kd7\n2/2: kontor.kd7");
    EXPECT_EQ(CoRunReturnFile(t), "/data/hus/zon1.kd7");
    // Counts beyond the table stay within it.
    t.Bv_ZonAntalTime = 99;
    t.Bv_ZonAntalArea = -3;
    EXPECT_EQ(CoRunFileList(t), "");
}

}  // namespace
}  // namespace kd7
