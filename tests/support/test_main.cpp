// Test main for the core's tests: a home of its own for the whole program.
#include "TestHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const kd7::test::TestHome home;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
