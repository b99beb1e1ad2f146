// The heat-production page through QPdfWriter, with a chart image in the
// diagram's box; pdftotext reads the sums back and the page's image is kept
// in the test output for a look.
#include "TestOutput.h"
#include "platform/gui/PageSurfaces.h"
#include "print/plant/HeatProductionPage.h"
#include "print/gui/ChartImages.h"

#include "../../settings/SettingsFixture.h"
#include "settings/PrinterProp.h"

#include <PageChecker.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

// Runs the command through the shell and gathers what it writes to standard output, in blocks of
// up to 4096 bytes. The exit status is dropped, so a failed command shows only as empty or partial
// text; a pipe that can't be opened gives an empty string. The pointer's deleter closes the pipe
// on every return.
std::string Shell(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(command.c_str(), "r"), pclose);
    if (!p) return out;
    std::array<char, 4096> buf{};
    for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), p.get())) > 0;) out.append(buf.data(), n);
    return out;
}

// Covered and short: with a shortfall each section's head carries the
// warning, which must stay readable, no bar or plate striking its words.
class HeatProductionPdf : public ::testing::TestWithParam<bool> {};

TEST_P(HeatProductionPdf, TheSumsReadBackAndTheDiagramFillsThePage) {
    // Both tools must be found: the first reads the text back, the second draws the kept image.
    // Without them the case is skipped, not failed.
    if (std::system("command -v pdftotext >/dev/null && command -v pdftoppm >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils is not installed";
    test::SettingsMachine machine;
    auto settings = machine.settings();
    settings->DecimalSign = ".";
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const bool covered = GetParam();
    // A name for each case, so that the second run doesn't overwrite the first one's PDF and
    // image.
    const std::string name = covered ? "heat-production" : "heat-production-short";
    const fs::path pdf = out / (name + ".pdf");
    HeatProductionInput in;
    in.productionCovered = covered;
    in.baseAmountUnit = "kWh";
    // The first figure is the total and the other three are its shares, 0.6 + 0.1 + 0.3 = 1: 10000
    // gives 6000, 1000 and 3000. Bought amounts are a tenth of these. Change the shares together,
    // or the parts no longer add up to their total.
    auto unit = [](const char* name, float total) {
        HeatUnitPageFigures u;
        u.name = name;
        u.amountUnit = "m3";
        u.fuelText = "Gas";
        u.produced = {total, total * 0.6f, total * 0.1f, total * 0.3f};
        u.second = u.produced;
        u.bought = {total / 10, total * 0.06f, total * 0.01f, total * 0.03f};
        u.price = 5;
        return u;
    };
    in.units = {unit("Panna", 10000), unit("Värmepump", 5000)};
    HeatProductionPlacement placed;
    {
        PdfPageSurface page(pdf, "KD7 Värmegenerering");
        Printing engine(*settings, &machine.ui);
        engine.SetPrinter(&page);
        SetUpPage(settings->prints(), static_cast<float>(page.unitsPerCm()), static_cast<float>(page.unitsPerCm()),
                  false);
        PageFormSources src;
        engine.PrintPageNumber = 1;  // a page of a job, numbered as the print dialog numbers it
        engine.PrintPageTotal = 1;
        Blankett(engine, "Värmegenerering resultat", 1, std::nullopt, 0, src);
        placed = PrintHeatProduction(engine, in, "Värmegenerering resultat", src, [&](float x, float y, float w, float h) {
            PageChartPlan plan;
            plan.barNames = {"Panna", "Värmepump"};
            plan.seriesNames = {"Radiatorer", "Ventilation", "Tappvatten"};
            plan.colours = {RGB(255, 255, 128), RGB(255, 192, 128), RGB(128, 255, 128)};
            plan.values = {{60, 10, 30}, {30, 5, 15}};
            // The box comes in centimetres and the picture is made at 100 pixels an inch: 11.1 cm
            // gives 437 pixels.
            const int pw = static_cast<int>(std::lround(w / 2.54 * 100)), ph = static_cast<int>(std::lround(h / 2.54 * 100));
            const auto img = RenderChartPlan(plan, pw, ph);
            // A failed assertion here leaves only the lambda; the test itself goes on.
            ASSERT_TRUE(img.has_value());
            float x1 = x, y1 = y, x2 = x + w, y2 = y + h;
            engine.Output().image(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2), engine.PageY(y2), img->width,
                                  img->height, img->pixels);
        });
        ASSERT_TRUE(page.endDocument());
    }
    // The same height is expected with and without the shortfall.
    EXPECT_NEAR(placed.diagramHeight, 11.1, 0.05);
    const std::string text = Shell("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(text.find("Summa"), std::string::npos) << text;
    // Sums over both units: 10000 + 5000 = 15000 produced, 1000 + 500 = 1500 bought, and 1500 at
    // price 5 = 7500.
    EXPECT_NE(text.find("15000 kWh"), std::string::npos) << text;
    EXPECT_NE(text.find("1500 m3"), std::string::npos) << text;
    EXPECT_NE(text.find("7500 kr"), std::string::npos) << text;
    if (!covered) {
        EXPECT_NE(text.find("Underskott"), std::string::npos) << text;
    }
    for (const test::PrintedPage& p : test::PrintedPages(pdf.string()))
        for (const std::string& f : test::PageFaults(p)) ADD_FAILURE() << f;
    for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
    // With -singlefile the image's name gets no page number, just .png after the given stem, which
    // the next check relies on.
    Shell("pdftoppm -png -r 60 -singlefile '" + pdf.string() + "' '" + (out / name).string() + "'");
    EXPECT_TRUE(fs::exists(out / (name + ".png")));
}

// The generator ends the test names in Covered and Short instead of an index.
INSTANTIATE_TEST_SUITE_P(Supply, HeatProductionPdf, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Covered" : "Short"; });

}  // namespace
