// The measures analysis result window offscreen over a finished run on a
// default office, with screenshots of its three tabs: table 1 lists the
// reference, each step and the package, table 2 the measures not taken;
// the printed page (read back with pdftotext) carries table 1's names and
// rates; the copies and exports reach the clipboard and the files.
#include "analysis/gui/AnalysisResultWindow.h"
#include "analysis/AnalysisExport.h"
#include "analysis/AnalysisSteps.h"
#include "analysis/MeasureVariants.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTableWidget>

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "QuietSession.h"
#include "WindowTexts.h"
#include "RecordingSurface.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using P = TotalAnalysPosition;

// Grabs a shown window to an image in the test output folder. The widget is shown and its events
// processed first, so that layout and painting are done before the grab. A failed save is reported
// under the image's name, but the test goes on, and the widget stays visible.
void Save(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

// A cell without an item reads as an empty string, so a missing cell fails the comparison in the
// test instead of dereferencing null.
std::string Cell(QTableWidget* t, int r, int c) {
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text().toStdString() : "";
}

// Runs pdftotext on the file and reads its standard output through a pipe, which the unique_ptr
// closes with pclose. The -layout option keeps the words of a table row together on one line.
std::string PdfText(const fs::path& pdf) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"), pclose);
    char buf[4096];
    // fread does not end the buffer with a zero, so exactly n bytes are appended; a count of zero
    // ends the loop.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
    return text;
}

// Each test gets its own session and temporary folder. What services() returns points into that
// session, so windows and exports made from it must not outlive the fixture.
struct AnalysisResultWindowTest : ::testing::Test {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    test::TempDir tmp;
    // Settings and dialogs are handed over as pointers to the session's own, so a later change of
    // a setting is seen through every copy. Texts and openDocument are left unset here; a test
    // that needs them fills them in its own copy.
    AnalysisResultServices services() {
        AnalysisResultServices s;
        s.settings = &session->services().settings;
        s.ui = &session->services().ui;
        s.dataFolder = tmp.path();
        return s;
    }
    // Three envelope measures run on a calculated office, filed in the analysis.
    TotalAnalysClass Run() {
        // The project must be calculated before the step calculator below is built on it.
        EXPECT_TRUE(test::NewCalculated(*session, KindOffice));
        TotalAnalysClass a;
        // Starting from zero measures makes the Add calls below number them 1, 2 and 3 in the
        // order of the list.
        a.SetAntalÅtgärder(0);
        // The first and third measures share type and subtype but differ in facades: Vägg takes
        // all four, Södervägg the first alone.
        for (const char* spec : {"type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg",
                                 "type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak",
                                 "type=2,sub=3,data=0.2;0,cost=5000,facades=1;0;0;0,name=Södervägg"}) {
            // The spec is read straight into the measure just added. A returned value is an error
            // message; it is dereferenced only when the check fails, which is when there is one.
            const auto bad = ReadMeasureSpec(spec, a.Add());
            EXPECT_FALSE(bad) << *bad;
        }
        ParallelOptions o;
        o.threads = 4;
        // The calculator is given the same analysis that AutoAnalys works on, so the measures have
        // to be filled in before this line.
        ProjectStepCalculator steps(session->project(), session->services().settings.GS(), a,
                                    HeadlessJobSessions(test::QuietOptions()), o);
        const AutoAnalysResult r = AutoAnalys(a, steps, AutoAnalysOptionsOf(session->project()));
        EXPECT_TRUE(r.ran) << r.message;
        // Files the outcome in the analysis itself. The tests read steps, chosen measures and
        // rates from the returned analysis, not from the AutoAnalysResult, which ends with this
        // function.
        StoreRun(a, r);
        return a;
    }
};

// Follows one finished run through the window: the tables first, then the three tabs, and last the
// printed file. The part after the tabs needs the poppler tools and is skipped without them.
TEST_F(AnalysisResultWindowTest, AFinishedRunShowsItsStepsTabsAndPrintsTheActiveSheet) {
    TotalAnalysClass a = Run();
    // How many of the three measures become steps is up to the run, so later row counts are worked
    // out from this number instead of being fixed.
    const int steps = ChosenStepCount(a);
    ASSERT_GE(steps, 1);
    // Zeroed so that the step count found after opening can only have been put there by the
    // opening.
    a.AntalSimulationPoints = 0;
    QWidget owner;
    OpenAnalysisResults(&owner, a, services());
    // The window is found as a child of owner, which also deletes it. As owner is declared after
    // the analysis, the window goes before the analysis does.
    auto* w = owner.findChild<TotalAnalysResultat*>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(a.AntalSimulationPoints, steps);  // the step count goes back into the analysis
    EXPECT_EQ(w->windowTitle().toStdString(), "Resultat av totalanalys");

    QTableWidget* t1 = w->table1();
    EXPECT_EQ(Cell(t1, 0, 0), "Utan åtgärder");
    // One reference row, one row per step, and two more when several measures are implemented:
    // three steps give 1 + 3 + 2 = 6 rows, a single one gives 1 + 1 = 2.
    EXPECT_EQ(t1->rowCount(), 1 + steps + (a.AntalImplementeringar > 1 ? 2 : 0));
    for (int i = 1; i <= steps; ++i) {
        // Row 0 is the reference, so table row i matches the one-based step i. The step then names
        // its measure, whose number may differ from i.
        const int m = a.Position(i).ValdÅtgärd;
        EXPECT_EQ(Cell(t1, i, 0), "Åtgärd nr " + std::to_string(m) + " " + a.Åtgärd(m).NamnCmx());
        EXPECT_EQ(Cell(t1, i, 12), F2(a.Position(i).IntRänta));
    }
    EXPECT_EQ(w->table2()->rowCount(), static_cast<int>(w->tables().table2.size()));

    const char* shots[] = {"AnalysisResult_savings.png", "AnalysisResult_energy.png", "AnalysisResult_cost.png"};
    for (int tab = 0; tab < 3; ++tab) {
        w->tabs()->setCurrentIndex(tab);
        Save(*w, shots[tab]);
    }
    // The loop above ended on the last tab, so going back to the middle one shows that activeSheet
    // follows the current tab. It also decides which sheet is printed below.
    w->tabs()->setCurrentIndex(1);
    EXPECT_EQ(w->activeSheet(), ResultSheet::Energy);

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    // "Skriv ut" as the user clicks it: the file dialog's answer is the
    // suggested name in the working folder.
    const fs::path here = fs::current_path();
    // The working folder belongs to the whole process, so it is changed just for the click and put
    // back at once; the path checked afterwards is built from the temporary folder.
    fs::current_path(tmp.path());
    w->findChild<QPushButton*>("Print")->click();
    fs::current_path(here);
    const fs::path pdf = tmp.path() / "Totalanalys.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    // Save has already made the output folder. Overwriting lets the test be run again over an
    // earlier copy.
    fs::copy_file(pdf, fs::path(KD7_TEST_OUTPUT_DIR) / "AnalysisResult.pdf", fs::copy_options::overwrite_existing);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Resultat av totalanalys"), std::string::npos) << text;
    // One A4 sheet laid across.
    std::string info;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdfinfo '" + pdf.string() + "'").c_str(), "r"), pclose);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) info.append(buf, n);
    }
    double width = 0, height = 0;
    int pages = 0;
    // Both positions are asserted before use, since an npos added to the text's start would point
    // outside it.
    const std::size_t at = info.find("Page size:"), count = info.find("Pages:");
    ASSERT_NE(at, std::string::npos) << info;
    ASSERT_NE(count, std::string::npos) << info;
    // sscanf returns how many values it converted, so 2 means that both width and height were
    // read.
    EXPECT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height), 2) << info;
    EXPECT_EQ(std::sscanf(info.c_str() + count, "Pages: %d", &pages), 1) << info;
    // The sizes are in points, 72 to the inch: 297 mm / 25.4 * 72 = 841.9 and 210 mm / 25.4 * 72 =
    // 595.3. The longer side comes first because the sheet lies across.
    EXPECT_NEAR(width, 841.9, 1);
    EXPECT_NEAR(height, 595.3, 1);
    EXPECT_EQ(pages, 1);
    for (int i = 1; i <= steps; ++i) {
        EXPECT_NE(text.find(a.Åtgärd(a.Position(i).ValdÅtgärd).Namn), std::string::npos) << text;
        EXPECT_NE(text.find(F2(a.Position(i).IntRänta)), std::string::npos) << text;
    }
}

// Uses an analysis filled by hand instead of a run, so the chosen measures and their numbers are
// known beforehand.
TEST_F(AnalysisResultWindowTest, SummaryNamesThePresentedMeasuresAndOneStepHasNone) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    for (int i = 1; i <= 8; ++i) {
        auto& m = a.Add();
        m.Namn = "Åtgärd " + std::to_string(i);
        m.SkallGrupp = m.KombinationsIndex = m.EjKombinationsIndex = 0;
    }
    const int chosen[] = {2, 5, 7};
    // Steps count from one and the array from zero: steps 1, 2 and 3 take measures 2, 5 and 7.
    // That leaves 1, 3, 4, 6 and 8, the five rows expected in table 2.
    for (int s = 1; s <= 3; ++s) a.Position(s).ValdÅtgärd = static_cast<std::int16_t>(chosen[s - 1]);
    a.Position(1).TotalAnalysOrdning = 0;
    a.AntalImplementeringar = 3;
    {
        // The block ends this window before the analysis is changed for the next one.
        TotalAnalysResultat w(a, services());
        // With three steps, row 0 is the reference, rows 1 to 3 the steps and rows 4 and 5 the two
        // closing rows, so the summary is the last row.
        EXPECT_EQ(Cell(w.table1(), 5, 0), "Med alla åtgärder (2,5 och 7)");
        EXPECT_EQ(w.table2()->rowCount(), 5);
        EXPECT_EQ(Cell(w.table2(), 0, 0), "Åtgärd nr 1 Åtgärd 1 ger för låg besparing!");
    }
    a.AntalImplementeringar = 1;
    TotalAnalysResultat one(a, services());
    // A single implemented measure leaves the reference and its step; the two closing rows are
    // left out.
    EXPECT_EQ(one.table1()->rowCount(), 2);
}

// The settings panel `INDATAM` lies beyond the window's edge with its
// defaults; "Använd bruktidsfärg" shows the colour row exactly when cleared.
TEST_F(AnalysisResultWindowTest, TheSettingsPanelKeepsItsDefaultsAndItsColourRowFollowsCheck2) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    TotalAnalysResultat w(a, services());
    w.show();
    QWidget* panel = w.indata();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->objectName(), "INDATAM");
    EXPECT_FALSE(panel->isVisible());
    // A field that is not found reads as "missing", so the comparison fails with a clear text
    // instead of on a null pointer.
    auto text = [&](const char* name) {
        auto* e = panel->findChild<QLineEdit*>(name);
        return e ? e->text().toStdString() : std::string("missing");
    };
    // The texts are compared character by character, so the space before 0.6 is part of the
    // expected default.
    for (auto [name, value] : {std::pair{"MsX_0", "100000"}, std::pair{"MsP_0", "10000"}, std::pair{"MsX_1", "100000"},
                               std::pair{"MsP_1", "10000"}, std::pair{"Fonttext", "12"}, std::pair{"KrPerKwh_El", "0.9"},
                               std::pair{"KrPerKwh_V", " 0.6"}})
        EXPECT_EQ(text(name), value) << name;
    auto* check = panel->findChild<QCheckBox*>("Check2");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text().toStdString(), "Använd bruktidsfärg");
    const char* row[] = {"Label9_0", "Colur_2", "Fontt", "Fonttext"};
    // isHidden asks whether the widget itself has been hidden. isVisible would be false for the
    // whole row in any case, because the panel around it is not visible.
    for (const char* n : row) EXPECT_FALSE(panel->findChild<QWidget*>(n)->isHidden()) << n;
    check->click();
    for (const char* n : row) EXPECT_TRUE(panel->findChild<QWidget*>(n)->isHidden()) << n;
    check->click();
    for (const char* n : row) EXPECT_FALSE(panel->findChild<QWidget*>(n)->isHidden()) << n;
}

TEST_F(AnalysisResultWindowTest, CopiesAndExportsReachTheClipboardAndFiles) {
    TotalAnalysClass a = Run();
    // No window is opened here to put the step count into the analysis, so the test does it before
    // copying and exporting.
    a.AntalSimulationPoints = static_cast<std::int16_t>(ChosenStepCount(a));
    // Emptied first, so that an image found afterwards comes from the copy.
    QApplication::clipboard()->clear();
    CopyResultSheet(a, ResultSheet::Cost);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    AnalysisResultServices s = services();
    fs::path opened;
    // Stands in for opening the document: it notes the path and reports success, so no outside
    // program is started.
    s.openDocument = [&](const fs::path& p) {
        opened = p;
        return true;
    };
    const auto book = ExportAnalysisWorkbook(a, s);
    ASSERT_TRUE(book);
    EXPECT_EQ(opened, *book);
    EXPECT_EQ(XlsxReader::Open(*book).SheetNames().size(), 4u);

    const auto belok = ExportBelokFile(a, s);
    ASSERT_TRUE(belok);
    EXPECT_EQ(belok->filename(), kBelokFileName);
    // The opening tag is 14 characters long, so this compares the very start of the file.
    EXPECT_EQ(ReadFileText(*belok).substr(0, 14), "<SpecialMulti>");
    // A missing data folder is made; one that cannot be made is told.
    s.dataFolder = tmp.path() / "saknas";
    EXPECT_TRUE(ExportBelokFile(a, s));
    // An ordinary file is put where a folder would be needed, so the path below it cannot be
    // created. The unnamed stream is closed at the end of this statement, which leaves the file in
    // place.
    std::ofstream(tmp.path() / "fil") << "x";
    s.dataFolder = tmp.path() / "fil" / "KD7";
    EXPECT_FALSE(ExportBelokFile(a, s));  // told, nothing written
    EXPECT_FALSE(fs::exists(s.dataFolder));

    // Why the workbook could not be written is told in the program's language.
    ScriptedUserDialogs told;
    // A fresh dialog object holds just the messages of the next export, so exactly one can be
    // expected.
    s.ui = &told;
    // Each text is replaced by its own number, so the message shows which text was looked up
    // whatever its wording.
    s.texts = [](int n) { return "T" + std::to_string(n) + " %1"; };
    // The answer names a file in a folder that has not been made, which makes the write fail.
    told.scriptText((tmp.path() / "saknas2" / "bok.xlsx").string());
    EXPECT_FALSE(ExportAnalysisWorkbook(a, s));
    const std::vector<std::string> said = told.messages();
    ASSERT_EQ(said.size(), 1u);
    // rfind from position 0 can match only at the start, so this checks the beginning of the
    // message.
    EXPECT_EQ(said[0].rfind("T16731 ", 0), 0u) << said[0];
}

// Each measure's description in the report says what that measure does to
// the building, never what the analysis last described of another one.
TEST_F(AnalysisResultWindowTest, ReportDescribesWhatEachMeasureDoes) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(2);
    TotalAnalysÅtgärdClass& facade = a.Åtgärd(1);
    facade.typ = 2, facade.UnderTyp = 3, facade.Data(1) = "0.13";
    TotalAnalysÅtgärdClass& slab = a.Åtgärd(2);
    slab.typ = 5, slab.UnderTyp = 1, slab.Data(1) = "0.8";
    slab.SetFasad(1, 0.5f);
    // A leftover line is planted, with its count set to 1, as if another measure had just been
    // described. The last check fails if it reaches the report.
    a.UTempString(1) = "Rad från en annan åtgärd";
    a.UTempAntal = 1;
    test::RecordingSurface printer;
    printer.charWidth = 0.1;
    printer.lineHeight = 0.35;
    Printing engine(session->services().settings, &session->services().ui);
    engine.SetPrinter(&printer);
    PrintAnalysisReport(engine, a, MeasureBuilding{}, [](Printing&, const std::string&) {}, {}, ',');
    std::vector<std::string> rows;
    for (const std::string& t : printer.texts) rows.push_back(t);
    // Gives the first row holding the part, or -1. Rows are kept in the order they were drawn, so
    // comparing two indexes tells which text came first.
    auto rowOf = [&](const std::string& part) {
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (rows[k].find(part) != std::string::npos) return static_cast<int>(k);
        return -1;
    };
    const int first = rowOf("Åtgärd nr 1 : "), second = rowOf("Åtgärd nr 2 : ");
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    // The values 0.13 and 0.8 were entered as text and keep their point, though the report is
    // given a comma; the share, set as the number 0.5, is written 0,5.
    const int facadeLine = rowOf("Fasaderna på hela byggnaden ändras så att de får ett U-värde på 0.13");
    const int slabLine = rowOf("Bottenplattans U-värde på hela byggnaden ändras med en faktor 0.8");
    EXPECT_GT(facadeLine, first);
    EXPECT_LT(facadeLine, second);
    EXPECT_GT(slabLine, second);
    EXPECT_GT(rowOf("Söder:0,5"), second);  // the shares in the program's decimal sign
    EXPECT_EQ(rowOf("Rad från en annan åtgärd"), -1);
}

// Runs with no measures, a few, and enough to need more pages, since the sheets must come last
// however long the descriptions are.
TEST_F(AnalysisResultWindowTest, ReportPutsTheSheetsAfterTheDescriptionsAndEndsWithThem) {
    for (int measures : {0, 3, 30}) {
        TotalAnalysClass a;
        a.SetAntalÅtgärder(0);
        for (int i = 1; i <= measures; ++i) a.Add().Namn = "Åtgärd " + std::to_string(i);
        test::RecordingSurface printer;
        printer.charWidth = 0.15;
        printer.lineHeight = 0.35;
        Printing engine(session->services().settings, &session->services().ui);
        engine.SetPrinter(&printer);
        int forms = 0;
        // The callback draws nothing and counts its calls, which shows that the form is asked for
        // once per page.
        const int pages = PrintAnalysisReport(engine, a, MeasureBuilding{}, [&](Printing&, const std::string& title) {
            EXPECT_EQ(title, "Totalkoncept");
            ++forms;
        });
        EXPECT_EQ(forms, pages) << measures;
        // The surface counts page changes, one fewer than the pages themselves.
        EXPECT_EQ(printer.pages, pages - 1) << measures;
        // The sheets share the last page, at rows 1, 22 and 43.
        std::vector<double> images;
        int pageOfLast = 0, page = 0;
        // Walks the recorded calls in order. page starts at 0 and grows at each page change, so
        // the last page has the index pages - 1.
        for (const auto& c : printer.calls) {
            if (c.what == "page") ++page;
            if (c.what == "image") {
                images.push_back(c.y1);
                pageOfLast = page;
            }
        }
        ASSERT_EQ(images.size(), 3u) << measures;
        EXPECT_EQ(pageOfLast, pages - 1);
        // Row r lies at 1 + 0.4 * r, so rows 1, 22 and 43 give 1.4, 9.8 and 18.2.
        EXPECT_NEAR(images[0], 1 + 0.4 * 1, 1e-9);
        EXPECT_NEAR(images[1], 1 + 0.4 * 22, 1e-9);
        EXPECT_NEAR(images[2], 1 + 0.4 * 43, 1e-9);
        if (measures == 0) { EXPECT_EQ(pages, 2); }  // the first page holds only the form
        if (measures == 30) { EXPECT_GT(pages, 2); }
        for (const char* caption : {"Figur: Totalanalys", "Figur: Före & Efter diagram Driftkostnader"})
            EXPECT_NE(std::find(printer.texts.begin(), printer.texts.end(), caption), printer.texts.end());
        // Each description: a rule of 56 dashes, then its bold first line, the rest plain.
        int rules = 0;
        for (std::size_t k = 0; k < printer.calls.size(); ++k) {
            if (printer.calls[k].what != "text" || printer.calls[k].text != std::string(56, '-')) continue;
            ++rules;
            EXPECT_FALSE(printer.calls[k].font.bold);
            // Other calls may lie between two texts, so they are stepped over to reach the title
            // that follows the rule.
            std::size_t next = k + 1;
            while (next < printer.calls.size() && printer.calls[next].what != "text") ++next;
            ASSERT_LT(next, printer.calls.size());
            EXPECT_TRUE(printer.calls[next].font.bold) << printer.calls[next].text;
            EXPECT_NE(printer.calls[next].text.find("Åtgärd nr"), std::string::npos) << printer.calls[next].text;
            // Checks the first text after the title and then stops; if no text follows, there is
            // nothing to check.
            for (std::size_t after = next + 1; after < printer.calls.size(); ++after)
                if (printer.calls[after].what == "text") {
                    EXPECT_FALSE(printer.calls[after].font.bold) << printer.calls[after].text;
                    break;
                }
        }
        EXPECT_EQ(rules, measures);
    }
}

TEST_F(AnalysisResultWindowTest, ExportPreviewShowsBothOrdersAndHides) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    for (int i = 1; i <= 12; ++i) a.Add().Namn = "Åtgärd " + std::to_string(i);
    // Steps take the measures backwards: step 1 gets 13 - 1 = 12 and step 12 gets 1. The two
    // tables can then be told apart, as the upper one goes by step and starts with 12, the lower
    // one by measure and starts with 1.
    for (int s = 1; s <= 12; ++s) a.Position(s).ValdÅtgärd = static_cast<std::int16_t>(13 - s);
    a.Position(1).IntRänta = 99999;                   // a step without investment
    a.Position(1).rows[16][TotalAnalysPosition::EnergiResult] = -999;  // no other fuel
    QWidget owner;
    QWidget* panel = CreateExportPreview(&owner, a, services());
    panel->show();
    auto* upper = panel->findChild<QTableWidget*>("PreView_ExcelLabel");
    auto* lower = panel->findChild<QTableWidget*>("PreView_ExcelLabel_A");
    ASSERT_TRUE(upper && lower);
    EXPECT_EQ(upper->rowCount(), 13);  // row 0 and all twelve steps, more than ten
    // Row 0 is the building before the measures; without a run's reference
    // it has no figure at all (it read 0 in every column), nor a measure
    // number (it read "-" beside the "–" of its other cells).
    EXPECT_EQ(Cell(upper, 0, 0), "–");
    EXPECT_EQ(Cell(upper, 0, 2), "–");
    EXPECT_EQ(Cell(upper, 0, 4), "–");
    EXPECT_EQ(Cell(upper, 1, 0), "12");
    EXPECT_EQ(Cell(lower, 1, 0), "1");
    EXPECT_EQ(Cell(upper, 1, 16), "–");  // column 17, the rate
    EXPECT_EQ(Cell(upper, 1, 14), "–");  // column 15, the other fuel's number
    EXPECT_EQ(upper->horizontalHeaderItem(14)->text().toStdString(), "Annat bränsle, bränslenummer");
    EXPECT_EQ(upper->horizontalHeaderItem(4)->text().toStdString(), "Köpt fjärrvärme [kWh]");
    Save(*panel, "AnalysisExportPreview.png");
    // The button hides the panel without deleting it at once, so it can still be asked on the next
    // line; owner deletes it.
    panel->findChild<QPushButton*>("hideprewie3")->click();
    EXPECT_FALSE(panel->isVisible());
}

// The preview's figures take the user's decimal sign, as the window's own
// tables do: an investment of 1234.5 kr and a rate of 0.125 read "1234,5"
// and "0,125" with a comma, "1234.5" and "0.125" with a point.
TEST_F(AnalysisResultWindowTest, ExportPreviewWritesFiguresWithTheDecimalSign) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    a.Add().Namn = "Vägg";
    a.Position(1).ValdÅtgärd = 1;
    // Both 1234.5 and 0.125 are exact in a float, so the expected texts are free of rounding.
    a.Position(1).kostnad = 1234.5f;
    a.Position(1).IntRänta = 0.125f;
    for (const auto& [sign, cost, rate] : {std::tuple{",", "1234,5", "0,125"}, std::tuple{".", "1234.5", "0.125"}}) {
        SCOPED_TRACE(sign);
        // Set before the preview is made; services() points at these same settings, so the new
        // panel gets the new sign.
        session->services().settings.DecimalSign = sign;
        QWidget owner;
        QWidget* panel = CreateExportPreview(&owner, a, services());
        // With one measure in one step, row 1 is the same in both orders and the same figures hold
        // for both tables.
        for (const char* name : {"PreView_ExcelLabel", "PreView_ExcelLabel_A"}) {
            auto* grid = panel->findChild<QTableWidget*>(name);
            ASSERT_NE(grid, nullptr) << name;
            ASSERT_GE(grid->rowCount(), 2) << name;
            EXPECT_EQ(Cell(grid, 1, 3), cost) << name;   // column 4: the investment
            EXPECT_EQ(Cell(grid, 1, 16), rate) << name;  // column 17: the internal rate
            EXPECT_EQ(Cell(grid, 0, 3), "–") << name;  // the building before the measures has no investment
        }
    }
}

// A built-in package's measure name follows the program's language in the
// window's own exports; a typed name stays as typed.
TEST_F(AnalysisResultWindowTest, ExportsShowBuiltInMeasureNamesInTheLanguage) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    a.Add().Namn = "Bättre fönster";
    a.Add().Namn = "Vägg";
    a.Position(1).ValdÅtgärd = 1;
    a.Position(2).ValdÅtgärd = 2;
    AnalysisResultServices s = services();
    // Just text 18210 gets a real name; every other text becomes its number in angle brackets and
    // cannot be mistaken for a measure name.
    s.texts = [](int n) { return n == 18210 ? std::string("Better windows") : "<" + std::to_string(n) + ">"; };
    s.openDocument = [](const fs::path&) { return true; };

    QWidget owner;
    auto* upper = CreateExportPreview(&owner, a, s)->findChild<QTableWidget*>("PreView_ExcelLabel");
    ASSERT_NE(upper, nullptr);
    std::vector<std::string> shown;
    // Starts at row 1 because row 0 is the building before the measures, not a measure.
    for (int r = 1; r < upper->rowCount(); ++r) shown.push_back(Cell(upper, r, 1));
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Better windows"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Vägg"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "Bättre fönster"), shown.end());

    const auto book = ExportAnalysisWorkbook(a, s);
    ASSERT_TRUE(book);
    const XlsxReader r = XlsxReader::Open(*book);
    ASSERT_FALSE(r.SheetNames().empty());
    std::vector<std::string> written;
    // Cells are keyed by row and column. The filter takes column 2 below row 4 and skips cells
    // that hold no string, since std::get would throw on those.
    for (const auto& [at, v] : r.Cells(r.SheetNames()[0]))
        if (at.second == 2 && at.first > 4 && std::holds_alternative<std::string>(v)) written.push_back(std::get<std::string>(v));
    EXPECT_NE(std::find(written.begin(), written.end(), "Better windows"), written.end());
    EXPECT_NE(std::find(written.begin(), written.end(), "Vägg"), written.end());
    EXPECT_EQ(std::find(written.begin(), written.end(), "Bättre fönster"), written.end());
}

// The window, its printed page and the export preview over a finished run
// speak the program's language only: in English no Swedish word, in
// Swedish no English one. The measures' typed names are names.
TEST_F(AnalysisResultWindowTest, TheWindowItsPageAndItsPreviewSpeakTheChosenLanguageOnly) {
    TotalAnalysClass run = Run();
    ASSERT_GE(ChosenStepCount(run), 1);
    // These names are Swedish in both languages, so they are passed along as exceptions to the
    // search for foreign words.
    const std::vector<std::string> names = {"Södervägg", "Vägg", "Tak"};
    for (const auto& [file, shown] : {std::pair{"english.cod", test::ShownLanguage::English},
                                      std::pair{"svenska.cod", test::ShownLanguage::Swedish}}) {
        SCOPED_TRACE(file);
        // The run is made once and copied for each language, so that one window cannot affect the
        // next.
        TotalAnalysClass a = run;
        AnalysisResultServices s = services();
        s.texts = test::LanguageFile(file);
        TotalAnalysResultat w(a, s);
        w.show();
        QApplication::processEvents();
        // Window, printed page and preview all go into one list, each text with its place, so a
        // word in the wrong language is reported with where it was found.
        std::vector<test::ShownText> texts = test::WindowTexts(w, "TotalAnalysResultat");
        test::RecordingSurface page;
        w.drawPage(page, ResultSheet::Savings);
        for (const std::string& t : page.texts) texts.push_back({"page", t});
        QWidget owner;
        QWidget* preview = CreateExportPreview(&owner, a, s);
        for (test::ShownText& t : test::WindowTexts(*preview, "PreView_Excel")) texts.push_back(std::move(t));
        const std::vector<std::string> found = test::ForeignTexts(texts, shown, names);
        std::string all;
        for (const std::string& f : found) all += "\n  " + f;
        EXPECT_TRUE(found.empty()) << all;
        // An empty list would have no foreign words either; this makes sure that enough texts were
        // really gathered.
        EXPECT_GT(texts.size(), 40u);
    }
}

// The report of a finished run: its title, every measure's description and
// the texts drawn into its three sheets speak the program's language only.
TEST_F(AnalysisResultWindowTest, TheReportAndItsSheetsSpeakTheChosenLanguageOnly) {
    const TotalAnalysClass run = Run();
    ASSERT_GE(ChosenStepCount(run), 1);
    const std::vector<std::string> names = {"Södervägg", "Vägg", "Tak"};
    // Each case pairs a language file with texts that must appear in it, so the test also fails if
    // a text is left out and not just if it is in the wrong language.
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* title;
        const char* firstMeasure;
        const char* firstBar;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Total concept", "Measure no. 1 : Vägg", "Before measures"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Totalkoncept", "Åtgärd nr 1 : Vägg", "Före åtgärder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        test::RecordingSurface printer;
        printer.charWidth = 0.15;
        printer.lineHeight = 0.35;
        Printing engine(session->services().settings, &session->services().ui);
        engine.SetPrinter(&printer);
        std::string title;
        PrintAnalysisReport(engine, run, MeasureBuilding{}, [&](Printing&, const std::string& t) { title = t; }, texts);
        EXPECT_EQ(title, c.title);
        // Searches for a recorded text equal to the whole heading, not for one that contains it.
        EXPECT_NE(std::find(printer.texts.begin(), printer.texts.end(), c.firstMeasure), printer.texts.end());
        std::vector<test::ShownText> shown{{"report title", title}};
        for (const std::string& t : printer.texts) shown.push_back({"report", t});
        for (const ResultSheet kind : {ResultSheet::Savings, ResultSheet::Energy, ResultSheet::Cost}) {
            test::RecordingSurface sheet;
            DrawResultSheet(sheet, run, kind, texts);
            for (const std::string& t : sheet.texts) shown.push_back({"sheet " + std::to_string(static_cast<int>(kind)), t});
            // The bar label is looked for on the energy and cost sheets; the savings sheet has its
            // texts checked for language alone.
            if (kind != ResultSheet::Savings) {
                EXPECT_NE(std::find(sheet.texts.begin(), sheet.texts.end(), c.firstBar), sheet.texts.end());
            }
        }
        std::string all;
        for (const std::string& f : test::ForeignTexts(shown, c.shown, names)) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
}

}  // namespace
}  // namespace kd7
