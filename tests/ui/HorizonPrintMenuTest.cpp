// The building's horizon from its menu item: a simplified horizon opens in
// the simple dialog, a detailed one in the editor, and each window's print
// button writes the horizon's page into the PDF the user picks, in the
// chosen language and number format: the title, the table of the parts with
// the angles the test set, the small diagrams' captions. A long horizon
// goes on to a second page. Printing changes nothing in the project.
#include "climate/gui/horizon/HorizontalShading.h"
#include "climate/gui/horizon/HorizontalShadingW1.h"
#include "climate/horizon/ShadingFactor.h"
#include "print/gui/HorizonPrintout.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <PrintDialogDriver.h>
#include <LanguageWords.h>
#include <ShellCommand.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace kd7 {
namespace {

// A detailed horizon of twenty trees, a tenth of the circle each, 5 degrees
// high but the last (`lastTop`), `opacity` their opacity above and below;
// its stored factors stand for the parts.
constexpr int kTrees = 20;
void TwentyTrees(ShadingFactor& h, float lastTop, float opacity) {
    h.HorizonType = 5;
    h.HorizonActive = 1;
    for (int i = 1; i <= kTrees; ++i) {
        auto part = std::make_unique<ShadingFactorData>();
        part->Name = "Tree" + std::to_string(i);
        part->AngleLow = static_cast<float>(-180 + 18 * (i - 1));
        part->AngleHigh = static_cast<float>(-180 + 18 * i);
        part->TopAngleLow = part->TopAngleHigh = i == kTrees ? lastTop : 5;
        part->OpacTopAngleLow = part->OpacTopAngleHigh = opacity;
        part->OpacBottomAngleLow = part->OpacBottomAngleHigh = opacity;
        h.Part(i, std::move(part));
    }
    h.NrOfPart(kTrees);
    h.Calculated = 1;
}

int PdfPages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    int n = 0;
    for (std::size_t at = s.find("/Type /Page"); at != std::string::npos; at = s.find("/Type /Page", at + 1))
        if (s.compare(at, 12, "/Type /Pages") != 0) ++n;
    return n;
}

// The PDF's text with every run of white space made one blank.
std::string Flat(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += blank ? ' ' : c;
    }
    return out;
}

struct HorizonPrintCase {
    const char* file;
    test::ShownLanguage shown;
    const char* title;
    const char* table;
    const char* heads;  // the five columns of a sector's end, as the PDF reads them
    const char* caption;
};

struct HorizonPrintMenu : test::DesktopOverSession, ::testing::WithParamInterface<HorizonPrintCase> {
    HorizonPrintMenu() { languageFile = GetParam().file; }
    void open() {
        QAction* a = main->item("MNUEdit_sun");
        ASSERT_NE(a, nullptr);
        a->trigger();
        QCoreApplication::processEvents();
    }
    std::string sign() const {
        const std::string& s = session->services().settings.DecimalSign;
        return s.empty() ? "." : s.substr(0, 1);
    }
};

TEST_P(HorizonPrintMenu, TheSimpleDialogOpensForASimplifiedHorizonAndPrintsItsAngle) {
    ShadingFactor& building = session->project().envelope.BuildingHorizon;
    building.HorizonType = 1;
    const KD7module before = session->project();
    open();
    EXPECT_EQ(main->programWindow("HorizontalShading"), nullptr);
    auto* w = qobject_cast<HorizontalShadingW1*>(main->programWindow("HorizontalShadingW1"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->HorizonKind, 1);
    auto* print = w->findChild<QPushButton*>("PrintIt");
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible() && print->isEnabled());

    // 12.5 degrees all around, typed with the program's decimal sign.
    auto* hights = w->findChild<QLineEdit*>("Hights");
    ASSERT_NE(hights, nullptr);
    hights->clear();
    QTest::keyClicks(hights, QString::fromStdString("12" + sign() + "5"));
    const auto pdf = tmp.path() / "horizon.pdf";
    ui.scriptText(pdf.string());
    print->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);
    EXPECT_TRUE(w->isVisible());  // the dialog stays open

    std::vector<test::ShownText> shown = test::WindowTexts(*w, "HorizontalShadingW1");
    if (test::Have("pdftotext")) {
        const std::string text = Flat(test::PdfRawText(pdf.string()));
        EXPECT_NE(text.find(GetParam().title), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().table), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().heads), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().caption), std::string::npos) << text;
        // Part 0 all around, fully opaque, its upper angle the typed one.
        const std::string a = "12" + sign() + "5";
        EXPECT_NE(text.find("-180 " + a + " 1 0 1 180 " + a + " 1 0 1"), std::string::npos) << text;
        shown.push_back({"printout", text});
    }
    const std::string partName = building.Part(0) ? building.Part(0)->Name : std::string();
    EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, {"KD7", partName}), std::vector<std::string>{});

    // Printing stored nothing: Cancel leaves the project as it was.
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->project().envelope.BuildingHorizon == before.envelope.BuildingHorizon);
    EXPECT_FALSE(session->Changed());
}

TEST_P(HorizonPrintMenu, TheEditorOpensForADetailedHorizonAndALongOneGoesOnToASecondPage) {
    ShadingFactor& building = session->project().envelope.BuildingHorizon;
    // Twenty trees, the last 7.25 degrees high, half seen through.
    TwentyTrees(building, 7.25f, 0.5f);
    const ShadingFactor stored = building;
    open();
    EXPECT_EQ(main->programWindow("HorizontalShadingW1"), nullptr);
    auto* w = qobject_cast<HorizontalShading*>(main->programWindow("HorizontalShading"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    auto* print = w->findChild<QPushButton*>("Print");
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible() && print->isEnabled());

    const auto pdf = tmp.path() / "trees.pdf";
    ui.scriptText(pdf.string());
    print->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::filesystem::create_directories(KD7_TEST_OUTPUT_DIR);
    std::filesystem::copy_file(pdf,
                               std::filesystem::path(KD7_TEST_OUTPUT_DIR) /
                                   ("HorizonPrintout_" + std::string(GetParam().file).substr(0, 7) + ".pdf"),
                               std::filesystem::copy_options::overwrite_existing);
    // Thirteen rows under the diagrams, the other eight on the next page.
    static_assert(kHorizonRowsFirstPage < kTrees + 1);
    EXPECT_EQ(PdfPages(pdf), 2);
    if (test::Have("pdftotext")) {
        const std::string text = Flat(test::PdfRawText(pdf.string()));
        const std::string q = "7" + sign() + "25";
        const std::string h = "0" + sign() + "5";
        EXPECT_NE(text.find("20 Tree20 162 " + q + " " + h + " 0 " + h + " 180 " + q + " " + h + " 0 " + h),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("1 Tree1 -180 5 " + h + " 0 " + h + " -162 5"), std::string::npos) << text;
        // The table's caption once on each page, the title with it.
        const std::string table = GetParam().table;
        const std::size_t first = text.find(table);
        ASSERT_NE(first, std::string::npos) << text;
        EXPECT_NE(text.find(table, first + table.size()), std::string::npos) << text;
        EXPECT_EQ(test::ForeignWords(text, GetParam().shown, {"KD7", "Tree"}), std::vector<std::string>{});
    }
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->project().envelope.BuildingHorizon == stored);
}

// The print dialog's horizon pages are the printout the horizon windows
// print: the building's and the collector's, each its page and the table of
// its parts. Printing changes neither horizon.
TEST_P(HorizonPrintMenu, ThePrintDialogPrintsEachHorizonWithItsPartsTable) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    struct Case {
        int kind;
        bool building;
        const char* title;  // the page's title, as the dialog names the horizon
    };
    const bool english = GetParam().shown == test::ShownLanguage::English;
    const Case cases[] = {
        {21, true, GetParam().title},
        {22, false, english ? "Horizon of the solar collectors" : "Horisont för solfångare"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        KD7module& p = session->project();
        // Only the horizon of the case is in use, so it alone is printed.
        p.envelope.BuildingHorizon.HorizonActive = 0;
        p.envelope.CollectorHorizon.HorizonActive = 0;
        ShadingFactor& h = c.building ? p.envelope.BuildingHorizon : p.envelope.CollectorHorizon;
        h.HorizonType = 5;
        h.HorizonActive = 1;
        // One hill to the south, 8.5 degrees high, half transparent.
        auto part = std::make_unique<ShadingFactorData>();
        part->Name = c.building ? "Hill" : "Ridge";
        part->AngleLow = -45;
        part->AngleHigh = 45;
        part->TopAngleLow = part->TopAngleHigh = 8.5f;
        part->OpacTopAngleLow = part->OpacTopAngleHigh = 0.5f;
        part->OpacBottomAngleLow = part->OpacBottomAngleHigh = 0.5f;
        h.Part(1, std::move(part));
        h.NrOfPart(1);
        h.Calculated = 1;
        const ShadingFactor stored = h;
        const auto pdf = tmp.path() / ("horizon" + std::to_string(c.kind) + ".pdf");
        ui.scriptText(pdf.string());
        ASSERT_TRUE(test::PrintThroughDialog(*main, {("Qption" + std::to_string(c.kind)).c_str()}));
        ASSERT_TRUE(std::filesystem::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
        EXPECT_EQ(PdfPages(pdf), 1);
        const std::string text = Flat(test::PdfRawText(pdf.string()));
        EXPECT_NE(text.find(c.title), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().table), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().heads), std::string::npos) << text;
        const std::string a = "8" + sign() + "5", d = "0" + sign() + "5";
        EXPECT_NE(text.find("1 " + std::string(c.building ? "Hill" : "Ridge") + " -45 " + a + " " + d + " 0 " + d +
                            " 45 " + a + " " + d + " 0 " + d),
                  std::string::npos)
            << text;
        EXPECT_EQ(test::ForeignWords(text, GetParam().shown, {"KD7", "Hill", "Ridge"}), std::vector<std::string>{});
        EXPECT_TRUE(h == stored);
    }
}

// A horizon of twenty parts goes on to a second page; the print dialog
// counts both, and each page's foot numbers it of two.
TEST_P(HorizonPrintMenu, ThePrintDialogCountsEveryPageOfALongHorizon) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    KD7module& p = session->project();
    p.envelope.CollectorHorizon.HorizonActive = 0;
    ShadingFactor& h = p.envelope.BuildingHorizon;
    TwentyTrees(h, 5, 0);
    QDialog* d = test::OpenPrintDialog(*main);
    ASSERT_NE(d, nullptr);
    auto* box = d->findChild<QAbstractButton*>("Qption21");
    ASSERT_TRUE(box && !box->isHidden());
    box->click();
    auto* total = d->findChild<QLabel*>("ToBeWr");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text(), "2");
    const auto pdf = tmp.path() / "trees-dialog.pdf";
    ui.scriptText(pdf.string());
    d->findChild<QPushButton*>("Ok_button")->click();
    QApplication::processEvents();
    ASSERT_TRUE(std::filesystem::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(PdfPages(pdf), 2);
    const std::string text = Flat(test::PdfRawText(pdf.string()));
    EXPECT_NE(text.find("1 (2)"), std::string::npos) << text;
    EXPECT_NE(text.find("2 (2)"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HorizonPrintMenu,
    ::testing::Values(HorizonPrintCase{"english.cod", test::ShownLanguage::English, "Horizon of the building",
                                       "Parts of the horizon",
                                       "Direction Upper angle Density Lower angle Density",
                                       "Direct, horizontal surface"},
                      HorizonPrintCase{"svenska.cod", test::ShownLanguage::Swedish, "Horisont för byggnad",
                                       "Horisontens delar", "Riktning Övre vinkel Täthet Lägre vinkel Täthet",
                                       "Direkt, horisontell yta"}),
    [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
