// The envelope printouts of a small project through QPdfWriter, with the
// shipped Swedish texts: pdftotext reads the construction page, the U-value
// summary, the thermal-bridge page and the graphic-input page back; the
// summary page is kept as an image in the test output for a look.
#include "TestOutput.h"
#include "platform/gui/PageSurfaces.h"
#include "print/EnvelopePages.h"

#include "../../settings/SettingsFixture.h"
#include "SketchBodies.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/EnvelopeState.h"
#include "model/envelope/records/FasadeData.h"
#include "model/project/ModelContext.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <QImage>

#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

using test::Have;
using test::Shell;

// The page of pdftotext's text that holds `needle` (pages split at form feeds), 0-based; -1 if none.
int PageHolding(const std::string& text, const std::string& needle) {
    int page = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\f', start);
        if (text.substr(start, end == std::string::npos ? std::string::npos : end - start).find(needle) !=
            std::string::npos)
            return page;
        if (end == std::string::npos) return -1;
        start = end + 1;
        ++page;
    }
}

// Whether one line of the text holds all the pieces, in this order.
bool OnOneLine(const std::string& text, const std::vector<std::string>& pieces) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = 0;
        bool all = true;
        for (const auto& p : pieces) {
            at = line.find(p, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += p.size();
        }
        if (all) return true;
    }
    return false;
}

TEST(EnvelopePdf, TheFixturesAreasUValuesAndBridgesReadBack) {
    if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps)";
    test::SettingsMachine machine;
    auto settings = machine.settings();
    std::string cod = "svenska.cod";
    ASSERT_EQ(settings->Language().SetLanguage(cod, fs::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
    for (int i = 0; i < 30; ++i) settings->BlanketHeaderVisible(i) = 0;

    BuildingInput b;
    b.Bv_Roof(0) = 100, b.Bv_Roof(2) = 0.15f;
    b.Bv_Wall(0, 0) = 40, b.Bv_Wall(0, 2) = 0.2f;
    b.Bv_Window(0, 0) = 8, b.Bv_Window(0, 2) = 1.2f;
    b.Bv_PortArea(0) = 2, b.Bv_PortUVal(0) = 1.0f;
    b.Bv_Wall(1, 0) = 30, b.Bv_Wall(1, 2) = 0.2f;
    b.Bv_Window(1, 0) = 4, b.Bv_Window(1, 2) = 1.2f;
    b.Bv_Base(0) = 100, b.Bv_Base(2) = 0.3f;
    b.Bv_Totalyta = 200, b.Bv_VOLYM = 540;
    b.Bv_Leaking = 0.8f;
    EnvelopeState env;
    UmClass& um = env.MyUm;
    um.SetArea_Bridge_Nr(1);
    um.SetArea_Bridge_Name(1, "Pelare");
    um.SetArea_Bridge_Uvalue(1, 0.5f);
    um.SetArea_Bridge_Area(1, 1);
    um.SetArea_Bridge_NumberPerDirection(1, 1, 2);
    um.SetLength_Bridge_Nr(1);
    um.SetLength_Bridge_Name(1, "Balkongplatta");
    um.SetLength_Bridge_Uvalue(1, 0.35f);
    um.SetLength_Bridge_Length(1, 6);
    um.SetLength_Bridge_NumberPerDirection(1, 1, 1);
    KD7ArchFile& arch = env.BuildingArch;
    test::AddBody(arch, 0, 0, 12, 8, 0, "Huskropp A");
    arch.FasadeDataNrInternt(2);
    FasadeDataOf(arch, 1, machine.ui).SetName("Tak");
    FasadeDataOf(arch, 2, machine.ui).SetName("Platta");
    ModelContext ctx{machine.ui, [&](int n) { return settings->Language().Strings(n); }};
    const std::vector<std::string> lines = GraphicInputLines(arch, ctx);
    ASSERT_FALSE(lines.empty());
    const KD7ArchFile before = arch;

    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "envelope-pages.pdf";
    fs::remove(pdf);
    PageFormSources src;
    src.placeName = "Lund";
    {
        PdfPageSurface page(pdf, "KD7 Klimatskärm");
        Printing engine(*settings, &machine.ui);
        engine.SetPrinter(&page);
        SetUpPage(settings->prints(), static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()),
                  false);
        EXPECT_EQ(PrintConstructionPage(engine, b, env.Omgivning, src), 1);
        page.newPage();
        EXPECT_EQ(PrintUValueSummaryPage(engine, b, um, src), 1);
        page.newPage();
        EXPECT_EQ(PrintThermalBridgePages(engine, b, um, src), 1);
        page.newPage();
        EXPECT_EQ(PrintGraphicInputPages(engine, lines, src), 1);
        ASSERT_TRUE(page.endDocument());
    }
    EXPECT_TRUE(machine.ui.messages().empty()) << machine.ui.messages().back();
    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -");

    // Construction page: wall and window areas by facade, U-values, the mean height.
    EXPECT_EQ(PageHolding(text, "Konstruktion"), 0) << text;
    EXPECT_TRUE(OnOneLine(text, {"Area vägg", "40", "30", "100"})) << text;
    EXPECT_TRUE(OnOneLine(text, {"Area fönster", "8", "4"})) << text;
    EXPECT_TRUE(OnOneLine(text, {"U-värde fönster", "1.2", "1.2"})) << text;
    EXPECT_TRUE(OnOneLine(text, {"Medelhöjd", "2.7", "[m]"})) << text;
    // Summary page: the net area, UA values and Um of the hand calculation.
    const int summary = PageHolding(text, "Sammanställning U-värden");
    EXPECT_EQ(summary, 1);
    // The areas at their sum's last place, so that they add up as printed.
    EXPECT_TRUE(OnOneLine(text, {"Del exkl.ytor nedan", "100.0", "28.0", "26.0", "100.0", "254.0"})) << text;
    // Linear bridge 0.35 · 6 = 2.1 W/°C on the south wall, at the UA sum's last place.
    EXPECT_TRUE(OnOneLine(text, {"UA för linjära köldbryggor", "2.10"})) << text;
    EXPECT_TRUE(OnOneLine(text, {"Summa UA", "15.00", "20.30", "10.00", "30.00", "75.30"})) << text;
    EXPECT_NE(text.find("0.2789"), std::string::npos) << text;  // 75.3 / 270
    // Thermal-bridge page: the lists by name, with the summary below them.
    EXPECT_EQ(PageHolding(text, "Balkongplatta"), 2) << text;
    EXPECT_EQ(PageHolding(text, "Pelare"), 2) << text;
    EXPECT_TRUE(OnOneLine(text, {"Balkongplatta", "0.35", "6"})) << text;
    EXPECT_EQ(PageHolding(text, "Linjära köldbryggor"), 2) << text;
    // Graphic input: the drawn building's body by name, one page.
    EXPECT_EQ(PageHolding(text, "Huskropp A"), 3) << text;
    EXPECT_EQ(PageHolding(text, "En sida"), 3) << text;
    // Printing changed nothing of the drawn building.
    std::vector<std::string> again = GraphicInputLines(arch, ctx);
    EXPECT_EQ(again, lines);
    EXPECT_EQ(arch.CubeNr, before.CubeNr);

    // The summary page as an image, for a look.
    const fs::path png = out / "envelope-summary";
    Shell("pdftoppm -png -r 70 -f 2 -l 2 -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    QImage image(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(image.isNull());
    // The table's light panel fills the body from x 1.6 cm, y 5 cm.
    const QRgb panel = image.pixel(static_cast<int>(2.0 / 21.0 * image.width()),
                                   static_cast<int>(5.1 / 29.7 * image.height()));
    EXPECT_EQ(qRed(panel), 240) << qRed(panel);
}

}  // namespace
