// The user manual the build writes beside the programs: a section for each
// menu of the main window, titled as the menu bar shows it in that
// language, and one for kd7calc; its text in the program's own font,
// embedded; its kd7calc examples as they run.
#include "platform/Folders.h"
#include "settings/language/Language.h"
#include "ui/mainwindow/MenuTree.h"

#include <ShellCommand.h>
#include <TempDir.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

// The menu bar's titles in a language: the top of the tree, the access-key
// marks taken out, without the menus the main window never shows.
std::vector<std::string> MenuBarTitles(const std::string& cod) {
    Language lang;
    std::string file = cod;
    EXPECT_EQ(lang.SetLanguage(file, kLanguageDir), 2) << cod;
    const std::set<std::string> neverShown = {"MNUPrinta", "MNUEdit", "mnuRes", "MNUHelp1"};
    std::vector<std::string> titles;
    for (const MenuItemSpec& m : MenuTree()) {
        if (m.level != 0 || neverShown.count(m.name)) continue;
        std::string t = lang.Strings(m.text);
        t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
        titles.push_back(t);
    }
    return titles;
}

std::set<std::string> Lines(const std::string& text) {
    std::set<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        while (!l.empty() && (l.back() == ' ' || l.back() == '\f')) l.pop_back();
        while (!l.empty() && (l.front() == ' ' || l.front() == '\f')) l.erase(0, 1);
        lines.insert(l);
    }
    return lines;
}

}  // namespace

TEST(ManualPdf, HasASectionForEachMenuAndForKd7calcInBothLanguages) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const struct {
        const char* pdf;
        const char* cod;
    } manuals[] = {{"kd7_manual.pdf", "english.cod"}, {"kd7_manual_sv.pdf", "svenska.cod"}};
    for (const auto& m : manuals) {
        SCOPED_TRACE(m.pdf);
        const fs::path pdf = ProgramFolder() / m.pdf;
        ASSERT_TRUE(fs::is_regular_file(pdf)) << "the build writes " << pdf;
        const std::set<std::string> lines = Lines(test::PdfRawText(pdf.string()));
        const std::vector<std::string> titles = MenuBarTitles(m.cod);
        ASSERT_GE(titles.size(), 8u);
        for (const std::string& title : titles) EXPECT_TRUE(lines.count(title)) << "no section " << title;
        EXPECT_TRUE(lines.count("kd7calc")) << "no section kd7calc";
    }
}

TEST(ManualPdf, EmbedsTheProgramsFont) {
    if (!test::Have("pdffonts")) GTEST_SKIP() << "pdffonts is not installed";
    for (const char* name : {"kd7_manual.pdf", "kd7_manual_sv.pdf"}) {
        const std::string fonts = test::Shell("pdffonts '" + (ProgramFolder() / name).string() + "'");
        std::istringstream in(fonts);
        int faces = 0;
        for (std::string l; std::getline(in, l);) {
            if (l.empty() || l.starts_with("name") || l.starts_with("---")) continue;
            ++faces;
            EXPECT_TRUE(l.starts_with("DejaVu")) << name << ": " << l;
            EXPECT_NE(l.find(" yes "), std::string::npos) << name << " does not embed " << l;
        }
        EXPECT_GT(faces, 0) << name;
    }
}

// Every kd7calc example of the manual runs as written and ends well, in
// order (the first ones make the project the later ones read), in both
// languages; a report needs a definition of the user's own and is left out.
TEST(ManualPdf, TheKd7calcExamplesRun) {
    const fs::path kd7calc = ProgramFolder() / "kd7calc";
    ASSERT_TRUE(fs::is_regular_file(kd7calc));
    for (const char* chapter : {"en/09-kd7calc.md", "sv/09-kd7calc.md"}) {
        SCOPED_TRACE(chapter);
        std::ifstream in(fs::path(KD7_SOURCE_DIR) / "docs" / "manual" / chapter);
        ASSERT_TRUE(in) << chapter;
        const test::TempDir work;
        int run = 0;
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("    kd7calc ") || line.find('[') != std::string::npos ||
                line.find(".KD7Report") != std::string::npos)
                continue;
            const std::string command = "cd '" + work.path().string() + "' && '" + kd7calc.string() + "'" +
                                        line.substr(11) + " >/dev/null 2>&1";
            const int status = std::system(command.c_str());
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << line;
            ++run;
        }
        EXPECT_GE(run, 10);
    }
}

// The contents list after the first chapter gives the page each chapter
// starts on.
TEST(ManualPdf, TheContentsGiveEachChaptersPage) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const struct {
        const char* pdf;
        const char* heading;
    } manuals[] = {{"kd7_manual.pdf", "Contents"}, {"kd7_manual_sv.pdf", "Innehåll"}};
    for (const auto& m : manuals) {
        SCOPED_TRACE(m.pdf);
        const std::string pdf = (ProgramFolder() / m.pdf).string();
        std::istringstream in(test::Shell("pdftotext -raw -f 1 -l 2 '" + pdf + "' -"));
        std::string line;
        while (std::getline(in, line) && line != m.heading) {
        }
        int entries = 0;
        while (std::getline(in, line)) {
            const auto space = line.rfind(' ');
            if (space == std::string::npos || line.find_first_not_of("0123456789", space + 1) != std::string::npos)
                break;
            const std::string title = line.substr(0, space);
            const std::string page = line.substr(space + 1);
            const std::set<std::string> lines =
                Lines(test::Shell("pdftotext -raw -f " + page + " -l " + page + " '" + pdf + "' -"));
            EXPECT_TRUE(lines.count(title)) << title << " is not on page " << page;
            ++entries;
        }
        EXPECT_GE(entries, 10);
    }
}
