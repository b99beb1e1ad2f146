// The desktop opener hands the desktop only a file that is there: a missing
// file, a folder or an address is refused before any program is started.
#include "platform/gui/DesktopOpener.h"

#include <TempDir.h>

#include <gtest/gtest.h>

#include <string>

using namespace kd7;

TEST(DesktopOpener, RefusesWhatIsNoFile) {
    const test::TempDir tmp;
    for (const std::string& what : {(tmp.path() / "kd7_manual.pdf").string(), tmp.path().string(),
                                    std::string("https://example.org/kd7_manual.pdf"), std::string()})
        EXPECT_FALSE(OpenWithDesktop(what)) << what;
}
