// The desktop opener hands the desktop only a file that is there: a missing
// file, a folder or an address is refused before any program is started.
#include "platform/gui/DesktopOpener.h"

#include <TempDir.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace kd7;

TEST(DesktopOpener, RefusesWhatIsNoFile) {
    const test::TempDir tmp;
    for (const std::string& what : {(tmp.path() / "kd7_manual.pdf").string(), tmp.path().string(),
                                    std::string("https://example.org/kd7_manual.pdf"), std::string()})
        EXPECT_FALSE(OpenWithDesktop(what)) << what;
}

// A machine whose desktop has no program for PDF files: the opener says it
// could not open the manual instead of starting an opener that fails
// unseen.
TEST(DesktopOpener, AFileKindWithoutAProgramIsNotOpened) {
    const test::TempDir tmp;
    const std::filesystem::path pdf = tmp.path() / "kd7_manual.pdf";
    std::ofstream(pdf) << "%PDF-1.4\n";
    // The desktop's answer to "which program opens application/pdf": none.
    const std::filesystem::path query = tmp.path() / "xdg-mime";
    std::ofstream(query) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(query, std::filesystem::perms::owner_all);
    const char* was = std::getenv("PATH");
    const std::string path = was ? was : "";
    setenv("PATH", tmp.path().c_str(), 1);
    const bool opened = OpenWithDesktop(pdf.string());
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(opened);
}
