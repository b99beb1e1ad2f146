// The school's print run from the same boxes, pressed with the mouse on
// their own tabs, in English and in Swedish: the boxes are found by their
// names, never their captions, and each language prints the same kinds of
// page in the same order. A review once found the U-value summary printed
// in one language and the energy distribution in the other (the boxes,
// stretched over their column, were pressed at their centre, which lay
// on the caption in one language and in blank space in the other).
#include "TestOutput.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <DesktopFixture.h>
#include <PrintDialogDriver.h>
#include <ShellCommand.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

struct PrintLanguage : test::DesktopOverSession, ::testing::WithParamInterface<const char*> {
    PrintLanguage() {
        languageFile = GetParam();
        kind = KindSchool;
        mainWindowDialogs = true;
    }
    std::string text(int n) { return session->services().settings.Language().Strings(n); }

    // The kind of page a printed page is, by the title in its head (its
    // first four lines with text: the title stands left or right of the
    // program's name as the language's texts are long).
    std::string kindOf(const std::string& page) {
        std::istringstream in(page);
        std::string head, line;
        for (int lines = 0; lines < 4 && std::getline(in, line);)
            if (line.find_first_not_of(" \f") != std::string::npos) head += line + "\n", ++lines;
        // The longer title first: the energy distribution by orientation begins as the other does.
        const std::pair<int, const char*> titles[] = {
            {7361, "energy by orientation"}, {7355, "energy distribution"}, {3614, "U-values"},
            {2766, "power need diagram"}, {821, "construction"}};
        for (const auto& [n, kind] : titles)
            if (head.find(text(n)) != std::string::npos) return kind;
        return "other: " + head;
    }
};

TEST_P(PrintLanguage, TheSameBoxesPrintTheSamePageKinds) {
    if (!Have("pdftotext") || !Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path out = test::TestOutputDir() / "print-dialog";
    fs::create_directories(out);
    const std::string tag = GetParam() == std::string("english.cod") ? "english" : "svenska";
    const fs::path pdf = out / ("school-" + tag + ".pdf");
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    // The construction and the U-value summary (Input), the energy
    // distribution (Results) and the power need by day and night (Diagrams).
    ASSERT_TRUE(test::PrintThroughDialog(*main, {"Qption0", "Qption17", "Qption16", "DurationCheck2"}));
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    const int pages = std::stoi("0" + Shell("pdfinfo '" + pdf.string() + "' | awk '/^Pages:/ {print $2}'"));
    std::vector<std::string> kinds;
    for (int n = 1; n <= pages; ++n)
        kinds.push_back(kindOf(Shell("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" +
                                     pdf.string() + "' -")));
    // The diagrams first, the construction, the energy distribution's two
    // pages, the U-value summary: one page each but the energy distribution.
    const std::vector<std::string> want = {"power need diagram", "construction", "energy distribution",
                                           "energy by orientation", "U-values"};
    EXPECT_EQ(kinds, want);
    // The dialog opened again holds what was pressed, in either language.
    QDialog* d = test::OpenPrintDialog(*main);
    ASSERT_NE(d, nullptr);
    for (const char* box : {"Qption0", "Qption17", "Qption16", "DurationCheck2"})
        EXPECT_TRUE(d->findChild<QCheckBox*>(box)->isChecked()) << box;
    EXPECT_EQ(d->findChild<QLabel*>("ToBeWr")->text().toInt(), pages);
    // Closed as a user closes it: Escape (the window goes when closed).
    QPointer<QDialog> open(d);
    QTest::keyClick(d, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(open.isNull() || !open->isVisible());
    for (const std::string& m : ui.messages()) ADD_FAILURE() << m;
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintLanguage, ::testing::Values("english.cod", "svenska.cod"),
                         [](const auto& info) {
                             return std::string(info.param) == "english.cod" ? std::string("english")
                                                                             : std::string("svenska");
                         });

}  // namespace
}  // namespace kd7
