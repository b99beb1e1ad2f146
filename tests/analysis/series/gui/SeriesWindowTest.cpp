// The series window as a user reaches it: its item in the Tools menu, a
// workbook path, "Create ", a second variant column beside column B, "run"
// with "Total" ticked; the variants' results are in their columns, the open
// project and its results are as before, and the window answered meanwhile.
#include "analysis/series/gui/SeriesWindow.h"

#include "analysis/series/SeriesWorkbook.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"

#include <DesktopFixture.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct SeriesWindow : test::DesktopOverSession {
    Multiruns* open() {
        QAction* a = main->item("MNU_Multiruns");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible());
        a->trigger();
        return qobject_cast<Multiruns*>(main->programWindow("Multiruns"));
    }
};

TEST_F(SeriesWindow, CreateThenRunFillsTheVariantColumns) {
    Multiruns* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Multi runs");
    EXPECT_EQ(w->firstColumn()->text(), "B");
    EXPECT_FALSE(w->output(0)->isChecked());
    const fs::path book = tmp.path() / "serie.xlsx";
    w->path()->setText(QString::fromStdString(book.string()));
    w->createButton()->click();
    ASSERT_TRUE(fs::exists(book));
    {
        // Column C: column B with twice the wall U-value of the south facade.
        XlsxEditor e = XlsxEditor::Open(book);
        const XlsxReader r = XlsxReader::Open(book);
        for (int row = 3; row <= 124; ++row) {
            const XlsxValue v = r.Cell("Input data", row, 2);
            if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", row, 3, row == 8 ? 2 * *d : *d);
            else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, 3, *t);
        }
        e.SetText("Input data", 124, 3, "gone.heat");  // a heat file that is not there
        e.Save(book);
    }
    const auto heatBefore = session->project().results.YearResultSet.TotalHeat()->Ene(0);
    ASSERT_TRUE(session->WriteCopyTo(tmp.path() / "copy.kd7"));
    const Bytes projectBefore = ReadFileBytes(tmp.path() / "copy.kd7");

    w->lastColumn()->setText("C");
    w->output(0)->setChecked(true);
    // "Stopp" pressed while nothing runs does nothing: both columns still run.
    ASSERT_TRUE(w->stopButton()->isEnabled());
    w->stopButton()->click();
    w->runButton()->click();
    EXPECT_EQ(w->status()->text(), "2 calculated, 2 written");
    EXPECT_TRUE(w->runButton()->isEnabled());
    EXPECT_TRUE(w->stopButton()->isEnabled());
    const auto said = ui.messages();
    EXPECT_EQ(std::count(said.begin(), said.end(), "Cannot find the heat file!"), 1) << "once per run";

    const XlsxReader r = XlsxReader::Open(book);
    const double b = std::get<double>(r.Cell("Output Total", 26, 2));
    const double c = std::get<double>(r.Cell("Output Total", 26, 3));
    EXPECT_GT(c, b) << "the worse wall needs more heat";
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("Output Day", 26, 2)));
    EXPECT_EQ(session->project().results.YearResultSet.TotalHeat()->Ene(0), heatBefore);
    ASSERT_TRUE(session->WriteCopyTo(tmp.path() / "copy.kd7"));
    EXPECT_EQ(ReadFileBytes(tmp.path() / "copy.kd7"), projectBefore) << "the open project is unchanged";
    const QDir out(QString::fromStdString(KD7_TEST_OUTPUT_DIR));
    ASSERT_TRUE(out.mkpath("."));
    EXPECT_TRUE(w->grab().save(out.filePath("Multiruns.png")));
}

TEST_F(SeriesWindow, ANonWorkbookIsToldAndKept) {
    Multiruns* w = open();
    ASSERT_NE(w, nullptr);
    const fs::path bad = tmp.path() / "notes.xlsx";
    WriteFileAtomic(bad, std::string("not a workbook"));
    w->path()->setText(QString::fromStdString(bad.string()));
    w->output(0)->setChecked(true);
    w->runButton()->click();
    EXPECT_EQ(w->status()->text(), "0 calculated, 0 written");
    EXPECT_EQ(ReadFileText(bad), "not a workbook");
    w->createButton()->click();
    EXPECT_EQ(ReadFileText(bad), "not a workbook");
    const auto said = ui.messages();
    EXPECT_GE(std::count_if(said.begin(), said.end(),
                            [](const std::string& m) { return m.find("no spreadsheet workbook") != std::string::npos; }),
              2);
}


// The box names the workbook without the folders above it, as the other
// messages do; a name typed there is the workbook in the data folder, and a
// refusal names the file, not where it lies on the disk.
TEST_F(SeriesWindow, TheBoxAndTheMessagesNameTheWorkbookNotItsFolders) {
    Multiruns* w = open();
    ASSERT_NE(w, nullptr);
    const fs::path folder = tmp.path() / "data";
    fs::create_directories(folder);
    EXPECT_EQ(w->path()->text(), "series.xlsx");
    const auto press = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); };

    w->path()->selectAll();
    QTest::keyClicks(w->path(), "variants.xlsx");
    press(w->createButton());
    EXPECT_TRUE(fs::exists(folder / "variants.xlsx"));
    EXPECT_EQ(w->status()->text(), "Template written");

    WriteFileAtomic(folder / "notes.xlsx", std::string("not a workbook"));
    w->path()->selectAll();
    QTest::keyClicks(w->path(), "notes.xlsx");
    ui.clear();
    QTest::mouseClick(w->output(0), Qt::LeftButton, {}, QPoint(6, w->output(0)->height() / 2));
    ASSERT_TRUE(w->output(0)->isChecked());
    press(w->runButton());
    press(w->createButton());
    const auto said = ui.messages();
    ASSERT_FALSE(said.empty());
    for (const std::string& m : said) {
        EXPECT_NE(m.find("notes.xlsx"), std::string::npos) << m;
        EXPECT_EQ(m.find(tmp.path().string()), std::string::npos) << m;
    }
    EXPECT_EQ(ReadFileText(folder / "notes.xlsx"), "not a workbook");
}

// In Swedish the window's own words, its status and its refusal are Swedish too.
struct SeriesWindowSwedish : SeriesWindow {
    SeriesWindowSwedish() { languageFile = "svenska.cod"; }
};

TEST_F(SeriesWindowSwedish, CaptionsStatusAndRefusalFollowTheLanguage) {
    Multiruns* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Serieberäkningar");
    EXPECT_EQ(w->runButton()->text(), "Kör");
    EXPECT_EQ(w->stopButton()->text(), "Stopp");
    EXPECT_EQ(w->output(0)->text(), "Totalt");
    const fs::path bad = tmp.path() / "notes.xlsx";
    WriteFileAtomic(bad, std::string("not a workbook"));
    w->path()->setText(QString::fromStdString(bad.string()));
    w->output(0)->setChecked(true);
    w->runButton()->click();
    EXPECT_EQ(w->status()->text(), "0 beräknade, 0 skrivna");
    ui.clear();
    w->createButton()->click();
    const auto said = ui.messages();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().rfind("Mallen skrevs inte: ", 0), 0u) << said.back();
    EXPECT_EQ(ReadFileText(bad), "not a workbook");
}

// A template that cannot be written is told in the program's language.
struct SeriesWindowInEnglish : test::DwellingDesktop {
    SeriesWindowInEnglish() { languageFile = "english.cod"; }
};
struct SeriesWindowInSwedish : test::DwellingDesktop {};

void ExpectTemplateRefused(test::DwellingDesktop& d, const std::string& said) {
    d.window->item("MNU_Multiruns")->trigger();
    auto* w = qobject_cast<Multiruns*>(d.window->programWindow("Multiruns"));
    ASSERT_NE(w, nullptr);
    const fs::path book = d.tmp.path() / "gone" / "serie.xlsx";
    w->path()->setText(QString::fromStdString(book.string()));
    w->createButton()->click();
    EXPECT_FALSE(fs::exists(book));
    const auto messages = d.ui.messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [&](const std::string& m) { return m.rfind(said, 0) == 0; }),
              1);
}

TEST_F(SeriesWindowInEnglish, ATemplateThatCannotBeWrittenIsTold) {
    ExpectTemplateRefused(*this, "The template was not written: ");
}
TEST_F(SeriesWindowInSwedish, ATemplateThatCannotBeWrittenIsTold) { ExpectTemplateRefused(*this, "Mallen skrevs inte: "); }

}  // namespace
}  // namespace kd7
