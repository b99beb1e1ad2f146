// Test main for the core's tests: a home of its own for the whole program.
#include "TestHome.h"
#include "Watchdog.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const kd7::test::TestHome home;
    ::testing::InitGoogleTest(&argc, argv);
    // Under CTest each entry has its time (KD7_TEST_TIMEOUT seconds): a hang
    // ends with every thread's stack in the log.
    kd7::test::Watchdog watchdog;
    if (const double seconds = kd7::test::Watchdog::SecondsFrom("KD7_TEST_TIMEOUT"); seconds > 0)
        watchdog.Arm(seconds, [] {
            const auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
            return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string();
        });
    return RUN_ALL_TESTS();
}
