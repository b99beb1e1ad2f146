/*
 * Checks that a new FileState starts with zero flags and an empty path, and that changing a copy
 * leaves its source alone.
 */
#include "files/FileState.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(FileState, CopyIsIndependentAndStartsClean) {
    FileState a;
    EXPECT_EQ(a.Pl_LoadFailed, 0);
    EXPECT_EQ(a.Pl_SaveTarget, 0);
    EXPECT_TRUE(a.Ps_ProjectPath.empty());
    a.Ps_ProjectPath = "/home/u/hus.kd7";
    a.Pl_FileVersion = 201705;
    FileState b = a;
    b.Ps_ProjectPath = "/tmp/other.kd7";
    b.Pl_LoadFailed = -1;
    EXPECT_EQ(a.Ps_ProjectPath, "/home/u/hus.kd7");
    EXPECT_EQ(a.Pl_LoadFailed, 0);
    EXPECT_EQ(a.Pl_FileVersion, 201705);
    // The two differ by now in path and Pl_LoadFailed, though Pl_FileVersion is still 201705 in
    // both.
    EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace kd7
