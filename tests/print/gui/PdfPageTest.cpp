// A whole page through QPdfWriter: the page form and a few rows of each
// primitive. pdftotext reads the page's text back; the page rendered to an
// image is kept in the test output for a look.
#include "TestOutput.h"
#include "base/Version.h"
#include "platform/gui/PageSurfaces.h"
#include "print/PageForm.h"

#include "../../settings/SettingsFixture.h"
#include "platform/AtomicFile.h"
#include "results/FysikalClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <QImage>

#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <tuple>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

using test::Have;
using test::Shell;

// The sample page: the form with two header fields, texts, cells, value
// rows of three kinds, check boxes and two result rows.
void DrawSamplePage(Printing& e) {
    ProgramSettings& st = e.Settings();
    // These words are set by number so that the page's text does not depend on a loaded language
    // file. They must be in place before the drawing calls below, and the PDF test searches for
    // several of them.
    st.Language().SetStrings(1467, "Klimat");
    st.Language().SetStrings(2457, "Frånluft");
    st.Language().SetStrings(2431, "Utgåva");
    st.Language().SetStrings(369, "Lågt");
    st.Language().SetStrings(370, "Normalt");
    st.Language().SetStrings(371, "Högt");
    // All thirty header fields are switched off first, so only fields 0 and 10 print, whatever the
    // settings held before.
    for (int i = 0; i < 30; ++i) st.BlanketHeaderVisible(i) = 0;
    st.BlanketHeaderVisible(0) = 1;
    st.BlanketHeader(0) = "Projekt";
    st.BlanketHeaderIndex(0, 0) = 4;
    st.BlanketHeaderVisible(10) = 1;
    st.BlanketHeader(10) = "Projektfil";
    st.BlanketHeaderIndex(10, 0) = 1;
    PageFormSources src;
    src.placeName = "Stockholm";
    src.systemType = 0;
    src.Bs_beskriv[0] = "Kontorshus Norr";
    src.changeTime = 170523143005.0;
    src.projectFile = "/projekt/Kontorshus Norr.kd7";
    st.Language().SetStrings(1766, "Sida");
    // Number and total are set before Blankett draws the form; they read back as "sida 1 (1)".
    e.PrintPageNumber = 1;
    e.PrintPageTotal = 1;
    Blankett(e, "Indata", 1, std::nullopt, 0, src);

    PrintTextSpec area;
    area.Label = "Golvarea";
    area.Value = "1250 m²";
    area.X = 1.5f;
    area.Y = 6.2f;
    area.Width = 9;
    area.Height = 0.5f;
    area.LabelFontSize = 10;
    area.ValueFontSize = 10;
    area.FrameStyle = 1;
    area.ValueBold = true;
    e.PrintText(area);

    struct Row {
        int kind;
        const char* label;
        float value;
        const char* unit;
    } rows[] = {{0, "Innetemperatur", 21.5f, "[°C]"}, {7, "Lägsta utetemperatur", -18, "[°C]"}, {4, "Luftomsättning", 4.5f, "[oms/h]"}};
    for (int i = 0; i < 3; ++i) {
        PrintValueRowSpec r;
        r.Kind = rows[i].kind;
        r.FormatType = 1;
        r.Columns = 1;
        r.Label = rows[i].label;
        r.Value[0] = rows[i].value;
        r.Unit = rows[i].unit;
        r.ValuesX = 7;
        r.UnitX = 9;
        // The three rows share their column positions and differ in Row, 0 to 2, which sets them
        // one under another.
        r.Row = static_cast<float>(i);
        e.PrintValueRow(r);
    }
    // PreviewPages samples a pixel at a place worked out from this box's X 10.6 and Y 6.7, so
    // moving the box means moving that sample too.
    PrintLabelBoxSpec box;
    box.Ticked = 1;
    box.Label = "Nattkyla";
    box.Value = "på";
    box.X = 10.6f;
    box.Y = 6.7f;
    box.Width = 8.9f;
    box.Height = 0.5f;
    box.FontSize = 9;
    box.FrameStyle = 1;
    e.PrintLabelBox(box);
    // The same spec is reused for an unticked box without a value. Y goes from 6.7 to 7.3, which
    // leaves 0.1 cm below the first box's 0.5 cm height.
    box.Ticked = 0;
    box.Label = "Vädring";
    box.Value = "";
    box.Y = 7.3f;
    e.PrintLabelBox(box);

    FysikalClass heat;
    heat.Namn("Radiatorer");
    heat.MaxEff(1, 25);
    heat.MaxEff(2, 18);
    // Index 0 holds the larger of the figures at 1 and 2: 25 of 25 and 18 here, 3 of 3 and 1 for
    // the fans.
    heat.MaxEff(0, 25);
    FysikalClass fans;
    fans.Namn("Fläktar");
    fans.MaxEff(1, 3);
    fans.MaxEff(2, 1);
    fans.MaxEff(0, 3);
    PrintResultSources rs;
    rs.Bv_Totalyta = 1250;
    // With 0 the power rows print per m² of the area set above, which is why the PDF test expects
    // the unit "[W/m²]".
    st.ResPer_m2 = 0;
    PrintResultRowSpec r;
    r.Row = 10;
    e.PrintPowerRow(heat, r, rs);
    // Resetting the spec gives the second row the defaults again, so nothing set for the first one
    // carries over.
    r = {};
    r.Row = 11;
    e.PrintPowerRow(fans, r, rs);
    PrintCell note{"Tabellen visar effekt per m² golvarea", "", 1.5f, 12.6f, 18, 0.5f, 9, false, true, 1, 0};
    e.PrintTableText(note);
}

TEST(PdfPage, ThePagesTextReadsBackAndItsImageIsKept) {
    if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    test::SettingsMachine machine;
    auto settings = machine.settings();
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "sample-page.pdf";
    // A file left by an earlier run would fail the check that nothing exists before the end, and
    // could pass for this run's output after it.
    fs::remove(pdf);
    {
        PdfPageSurface page(pdf, "KD7 Indata");
        // The engine is declared after the surface whose address it is given, so it is destroyed
        // first and never outlives it.
        Printing engine(*settings, &machine.ui);
        engine.SetPrinter(&page);
        // The page is set up with the surface's own scale before anything is drawn, since the
        // sample page is laid out in centimetres. The last argument is false for a PDF and true
        // for the preview.
        SetUpPage(settings->prints(), static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()),
                  false);
        DrawSamplePage(engine);
        EXPECT_FALSE(fs::exists(pdf));  // written beside it until the document ends
        ASSERT_TRUE(page.endDocument());
    }
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(out / "sample-page.pdf.part"));
    // The -layout option keeps words that share a line on the page together in the output, which
    // the label and value check below relies on. The final dash sends the text to standard output.
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* t : {"Indata", "KD7", "Golvarea", "1250 m²", "Innetemperatur", "21.5", "[°C]", "Normalt",
                          "Nattkyla : på", "Vädring", "Radiatorer", "[W/m²]", "Projekt", "Kontorshus Norr",
                          "Kontorshus Norr.kd7", "Klimat: Stockholm", "Frånluft", "sida 1 (1)"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    EXPECT_NE(text.find(ProgramVersionText() + " sida 1 (1)"), std::string::npos) << text;
    // The label and its value on one line, the label first.
    std::istringstream lines(text);
    bool together = false;
    for (std::string line; std::getline(lines, line);) {
        const auto a = line.find("Innetemperatur"), b = line.find("21.5");
        if (a != std::string::npos && b != std::string::npos && a < b) together = true;
    }
    EXPECT_TRUE(together) << text;
    // The page as an image, for a look.
    const fs::path png = out / "sample-page";
    // With -singlefile pdftoppm adds no page number to the name, only ".png", so the image is read
    // back under exactly that name.
    Shell("pdftoppm -png -r 60 -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    QImage image(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(image.isNull());
    // A4 is 297 by 210 mm, a ratio of 1.414; the tolerance takes up the rounding to whole pixels,
    // as in 702 / 496 = 1.415.
    EXPECT_NEAR(static_cast<double>(image.height()) / image.width(), 297.0 / 210.0, 0.01);
    // The page frame: dark pixels along the left edge at x 1.4 cm.
    const int frameX = static_cast<int>(1.41 / 21.0 * image.width() + 0.5);
    int dark = 0;
    // Only the middle half of the height is scanned, away from the frame's corners. One column on
    // either side of frameX is tried as well, because the line may round to a neighbouring pixel.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(image.pixel(frameX + dx, y)) < 128) {
                ++dark;
                // Leaving after the first dark pixel counts a row once, even where the line covers
                // two or three columns.
                break;
            }
    // Nearly every scanned row must be dark: in an image 702 rows high, rows 175 to 525 are
    // scanned, 351 in all, and at least 348 must count.
    EXPECT_GT(dark, image.height() / 2 - 4);
}

// Checks the orientation twice, on the surface's own measures while it is open and on the page
// size pdfinfo reads from the finished file.
TEST(PdfPage, ALandscapePageLiesAcrossTheSheetAndAnUprightOneStaysUpright) {
    if (!Have("pdfinfo")) GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    // A4 is 595.3 × 841.9 points.
    for (auto [o, name, w, h] : {std::tuple{PageOrientation::Portrait, "upright.pdf", 595.3, 841.9},
                                 std::tuple{PageOrientation::Landscape, "across.pdf", 841.9, 595.3}}) {
        const fs::path pdf = out / name;
        fs::remove(pdf);
        PdfPageSurface page(pdf, "Sida", 600, o);
        EXPECT_EQ(page.deviceWidth() > page.deviceHeight(), o == PageOrientation::Landscape) << name;
        // The resolution is in units an inch, so 600 gives 600 / 2.54 = 236.22 units a centimetre
        // in both orientations.
        EXPECT_NEAR(page.unitsPerCm(), 600 / 2.54, 1e-9);
        page.setFont(SurfaceFont{"Arial", 10});
        page.printAt(100, 100, "Sida", 0);
        // The document has to end before pdfinfo runs, as the file does not stand under its own
        // name until then.
        ASSERT_TRUE(page.endDocument());
        const std::string info = Shell("pdfinfo '" + pdf.string() + "'");
        double width = 0, height = 0;
        int pages = 0;
        const std::size_t at = info.find("Page size:"), count = info.find("Pages:");
        // Both positions are checked before sscanf uses them as offsets; npos added to the pointer
        // would read outside the string.
        ASSERT_NE(at, std::string::npos) << info;
        ASSERT_NE(count, std::string::npos) << info;
        EXPECT_EQ(std::sscanf(info.c_str() + at, "Page size: %lf x %lf", &width, &height), 2) << info;
        EXPECT_EQ(std::sscanf(info.c_str() + count, "Pages: %d", &pages), 1) << info;
        EXPECT_NEAR(width, w, 1) << name;
        EXPECT_NEAR(height, h, 1) << name;
        EXPECT_EQ(pages, 1) << name;
    }
    // The default is the upright page every other printout uses.
    const fs::path pdf = out / "default.pdf";
    fs::remove(pdf);
    PdfPageSurface page(pdf);
    EXPECT_LT(page.deviceWidth(), page.deviceHeight());
    // Only the measures are wanted here, so the document is dropped instead of written.
    page.discardDocument();
}

TEST(PdfPage, ASecondEndSaysHowTheFirstWent) {
    test::SettingsMachine machine;
    auto settings = machine.settings();
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "ended-twice.pdf";
    fs::remove(pdf);
    {
        PdfPageSurface page(pdf);
        Printing engine(*settings);
        engine.SetPrinter(&page);
        SetUpPage(settings->prints(), static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()),
                  false);
        PrintCell c{"Två gånger", "", 2, 2, 5, 0.5f, 10, false, false, 1, 1};
        engine.PrintTextAt(c);
        // The first call finishes the file and the second only repeats its result, so a caller may
        // end a document again without turning success into failure.
        EXPECT_TRUE(page.endDocument());
        EXPECT_TRUE(page.endDocument());
    }
    EXPECT_TRUE(fs::exists(pdf));
    // A discarded document stays unwritten however often it is ended.
    const fs::path none = out / "never.pdf";
    fs::remove(none);
    PdfPageSurface page(none);
    page.discardDocument();
    EXPECT_FALSE(page.endDocument());
    EXPECT_FALSE(page.endDocument());
    EXPECT_FALSE(fs::exists(none));
}

TEST(PdfPage, ADiscardedDocumentLeavesNoFileAndKeepsTheOldOne) {
    test::SettingsMachine machine;
    auto settings = machine.settings();
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "kept.pdf";
    // An earlier printout is planted under the target name, so the test can tell whether a
    // discarded document touches it.
    WriteFileAtomic(pdf, std::string("old"));
    {
        PdfPageSurface page(pdf);
        Printing engine(*settings);
        engine.SetPrinter(&page);
        SetUpPage(settings->prints(), static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()),
                  false);
        PrintCell c{"Ny", "", 2, 2, 5, 0.5f, 10, false, false, 1, 1};
        engine.PrintTextAt(c);
        // Discarding takes the place of endDocument. The block then destroys the surface before
        // the file is read, so a write on destruction would be caught as well.
        page.discardDocument();
    }
    std::ifstream in(pdf);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(kept, "old");
    EXPECT_FALSE(fs::exists(out / "kept.pdf.part"));
}

TEST(PreviewPages, EachPageIsAnImageAndTheCheckBoxShows) {
    test::SettingsMachine machine;
    auto settings = machine.settings();
    PreviewPageSurface preview(72);
    Printing engine(*settings);
    engine.SetPreview(&preview);
    SetUpPage(settings->prints(), static_cast<float>(preview.unitsPerCm()), static_cast<float>(preview.unitsPerCm()),
              true);
    DrawSamplePage(engine);
    // What is drawn from here on goes to a second image; the sample page stays as pages[0].
    preview.newPage();
    PrintCell c{"Sida 2", "", 2, 2, 5, 0.5f, 10, false, false, 1, 1};
    engine.PrintTextAt(c);
    const auto pages = preview.pages();
    ASSERT_EQ(pages.size(), 2u);
    pages[0].save(QString::fromStdString((kd7::test::TestOutputDir() / "print" / "preview-page.png").string()));
    // The check box square of the first option, 0.2..0.7 of its 0.5 cm height.
    const double px = preview.unitsPerCm();
    // The sample lies 0.1 cm in from the box's left edge and halfway down its 0.5 cm height. At
    // 28.35 units a centimetre that is x 303, y 197.
    const int x = static_cast<int>((10.6 + 0.1) * px), y = static_cast<int>((6.7 + 0.25) * px);
    // The limit is well above the 128 used for the PDF frame, so a pixel the thin line covers only
    // in part still counts as drawn.
    EXPECT_LT(qGray(pages[0].pixel(x, y)), 200);
}

}  // namespace
