// The print dialog's diagram grid over the dwelling, as a user works it:
// the weekday rows offered, the holiday rows only with day types of their
// own, each ticked box counted and printed as a page of its own with its
// diagram's title and the row it stands in.
#include "TestOutput.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <PrintDialogDriver.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

struct DiagramGridDesk : test::DwellingDesktop {
    std::string text(int n) { return session->services().settings.Language().Strings(n); }
    bool hidden(QDialog* d, const QString& name) {
        auto* w = d->findChild<QWidget*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return !w || w->isHidden();
    }
    int shown(QDialog* d) { return d->findChild<QLabel*>("ToBeWr")->text().toInt(); }
};

TEST_F(DiagramGridDesk, HolidayRowsAreOfferedOnlyWithDayTypesOfTheirOwn) {
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        session->project().run.Pl_SplitAny = split ? 1 : 0;
        QDialog* d = test::OpenPrintDialog(*window);
        ASSERT_NE(d, nullptr);
        for (int box = 0; box <= 11; ++box) EXPECT_FALSE(hidden(d, QString("DurationCheck%1").arg(box))) << box;
        for (int box = 14; box <= 25; ++box) EXPECT_EQ(hidden(d, QString("DurationCheck%1").arg(box)), !split) << box;
        EXPECT_EQ(hidden(d, "Label7_3"), !split);
        EXPECT_EQ(hidden(d, "DayTypeHeading1"), !split);
        // The row captions name the day type when there are two.
        const std::string first = d->findChild<QLabel*>("Label7_0")->text().toStdString();
        EXPECT_EQ(first, split ? text(7578) + " " + text(1154) : text(1154));
        // Every ticked box is one page (the second opening keeps the first's ticks).
        // Each box pressed with the mouse on the Diagram tab, brought up with a click.
        for (const char* box : {"DurationCheck0", "DurationCheck11"})
            EXPECT_TRUE(test::SetBox(d->findChild<QCheckBox*>(box), true)) << box;
        EXPECT_EQ(shown(d), 2);
        // A holiday box is there to press only with day types of their own.
        EXPECT_EQ(test::PressBox(d->findChild<QCheckBox*>("DurationCheck25")), split);
        EXPECT_EQ(shown(d), split ? 3 : 2);
        d->reject();
        QCoreApplication::processEvents();
    }
}

TEST_F(DiagramGridDesk, EachTickedBoxPrintsItsDiagramOnAPageOfItsOwn) {
    if (!Have("pdftotext") || !Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path out = kd7::test::TestOutputDir() / "print-dialog";
    fs::create_directories(out);
    const fs::path pdf = out / "grid-diagrams.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    // The power need of the day and night together, and the indoor temperature by night.
    ASSERT_TRUE(test::PrintThroughDialog(*window, {"DurationCheck2", "DurationCheck7"}));
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(std::stoi("0" + Shell("pdfinfo '" + pdf.string() + "' | awk '/^Pages:/ {print $2}'")), 2);
    auto page = [&](int n) {
        std::string t = Shell("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf.string() + "' -");
        // The PDF's "ff" ligature read back as two letters.
        for (std::size_t at; (at = t.find("\xEF\xAC\x80")) != std::string::npos;) t.replace(at, 3, "ff");
        return t;
    };
    const std::string first = page(1), second = page(2);
    EXPECT_NE(first.find(text(2766)), std::string::npos) << first;
    EXPECT_NE(first.find(text(2767) + " " + text(7583)), std::string::npos) << first;
    EXPECT_NE(second.find(text(2769)), std::string::npos) << second;
    EXPECT_NE(second.find(text(2770) + " " + text(1153)), std::string::npos) << second;
    // Printing reports nothing and leaves the project as it was.
    for (const std::string& m : ui.messages()) ADD_FAILURE() << m;
    EXPECT_FALSE(session->Changed());
}

// The four "day and night" boxes: each page draws the day's diagram above
// the night's, each in its own band with its own axes and caption (they
// were once drawn over each other, two hour axes overprinted), and every
// vertical axis title turned along its axis inside the frame (its letters
// were once heaped in the page's bottom left corner).
TEST_F(DiagramGridDesk, DayAndNightPagesDrawTheirTwoDiagramsApart) {
    if (!Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const fs::path out = kd7::test::TestOutputDir() / "print-dialog";
    fs::create_directories(out);
    const fs::path pdf = out / "day-and-night.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    session->services().settings.HourScale = 1;  // the hour axes, whose numbers overprinted
    ASSERT_TRUE(test::PrintThroughDialog(*window, {"DurationCheck2", "DurationCheck5", "DurationCheck8", "DurationCheck11"}));
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
    ASSERT_EQ(pages.size(), 4u);
    // No axis line or bar through a number or a title (the hours once stood under the bars).
    if (Have("pdftoppm"))
        for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
    const std::string titles[4] = {text(989), text(10393), text(10393), text(10393)};
    const double middle = 16.8 * test::kPointsPerCm;  // between the two bands
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        for (const std::string& f : test::PageFaults(pages[i])) ADD_FAILURE() << f;
        // One turned axis title in each band, left of the plot, inside the frame.
        int above = 0, below = 0;
        for (const test::PrintedWord& w : pages[i].words) {
            if (w.text != titles[i]) continue;
            if (w.yMax - w.yMin <= w.xMax - w.xMin) continue;  // a level word: a heading
            EXPECT_GT(w.xMin, 1.4 * test::kPointsPerCm);
            EXPECT_LT(w.xMax, 5 * test::kPointsPerCm);
            (w.yMax < middle ? above : below) += 1;
        }
        EXPECT_EQ(above, 1);
        EXPECT_EQ(below, 1);
        // The day's caption above the night's, in the other band.
        double day = -1, night = -1;
        for (const test::PrintedWord& w : pages[i].words) {
            if (w.text + " " == text(2675) || w.text + " " == text(2684)) day = w.yMin;
            if (w.text + " " == text(2676) || w.text + " " == text(2685)) night = w.yMin;
        }
        EXPECT_GT(day, 0);
        EXPECT_LT(day, middle);
        EXPECT_GT(night, middle);
    }
}

}  // namespace
}  // namespace kd7
