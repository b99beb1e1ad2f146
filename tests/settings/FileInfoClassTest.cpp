#include "settings/folders/FileInfoClass.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(FileInfoClass, DefaultsForOlderFiles) {
    FileInfoClass f;
    f.Text2 = "kept";
    f.load(201602, 3, 4, "program");
    EXPECT_EQ(f.Number1, 3);
    EXPECT_EQ(f.Number2, 4);
    EXPECT_EQ(f.Number3, 10);
    EXPECT_EQ(f.Number4, 2017);
    EXPECT_EQ(f.Text1, "2017");
    EXPECT_EQ(f.Number5, 201705);
    EXPECT_EQ(f.Text4, "program");
    EXPECT_EQ(f.Text2, "kept");
    FileInfoClass n;
    n.load(201603, 3, 4, "program");
    EXPECT_EQ(n.Number3, 0);
}

}  // namespace
}  // namespace kd7
