// Test main for window tests: one QApplication for the whole program,
// on whatever platform QT_QPA_PLATFORM names (offscreen under CTest), with
// a home of its own and the program's font for its widgets, so that window
// sizes and texts do not follow what else the machine has installed.
#include "TestHome.h"
#include "Watchdog.h"
#include "platform/gui/ProcessLocale.h"
#include "platform/gui/ProgramFont.h"

#include <QApplication>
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the program's font unless a test run asks for the machine's own
    // (the printouts are also run so, to show they do not depend on it).
    if (qEnvironmentVariableIsEmpty("KD7_TEST_MACHINE_FONTS")) qputenv("FONTCONFIG_FILE", KD7_PROGRAM_FONTS_CONF);
    QApplication app(argc, argv);
    kd7::KeepNumbersInTheCLocale();  // as the program does after its QApplication
    QFont font = QApplication::font();
    font.setFamily(kd7::PageFontFamily(""));
    QApplication::setFont(font);
    return RUN_ALL_TESTS();
}
