// File > Print of the dwelling with a boiler, a heat pump and a solar
// collector: after the results the input pages of the three units, the
// climate-control system page and the ventilation-loss schematic. The PDF
// and a picture of the schematic go to the test output folder.
#include "TestOutput.h"
#include "model/supply/Primarenergi.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"
#include "SupplyUnits.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <PrintDialogDriver.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Have;
using test::Shell;

struct PlantPrints : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
        if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
        Primärenergi& set = session->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        test::FitUnitSlots(set, 3);
        *set.Unit(2) = *set.Unit(1);
        *set.Unit(3) = *set.Unit(1);
        set.UnitNr = set.NrOfUnits = 3;
        PrimärEnergiUnits& boiler = *set.Unit(1);
        boiler.Name = "Oljepanna källare";
        boiler.Heater_TypeNr = 1;
        boiler.Limited = 1;
        boiler.LimitedPower = 18;
        boiler.Fuel.Name = "Eldningsolja 1";
        PrimärEnergiUnits& pump = *set.Unit(2);
        pump.Name = "Bergvärme";
        pump.Heater_TypeNr = 2;
        pump.LimitedPower = 7;
        pump.CompressorPower = 0;
        pump.Fuel.Name = "Hushållsel";
        PrimärEnergiUnits& sun = *set.Unit(3);
        sun.Name = "Solfångare tak";
        sun.Heater_TypeNr = 3;
        sun.SolarDirection = 180;
        sun.SolarInClin = 35;
        sun.SolarArea = 9;
        sun.Fuel.Name = "Solenergi";
        // The design flow as the user typed it, in m³/h.
        VentilationState& v = session->project().ventilation;
        v.Bl_FlowSortProject(1, 1) = 7;
        v.Bs_FlowTextProject(1, 1) = "540";
    }
};

TEST_F(PlantPrints, ThePrintDialogPrintsTheUnitSystemAndVentilationLossPages) {
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "plant-input.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    // The dialog's system, unit and ventilation-loss pages.
    ASSERT_TRUE(test::PrintThroughDialog(*window, {"Qption2", "Qption10", "Qption20"}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    const int pages = std::stoi(Shell("pdfinfo '" + pdf.string() + "' | awk '/^Pages:/ {print $2}'"));
    auto pageText = [&](int n) {
        return Shell("pdftotext -layout -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" + pdf.string() +
                     "' -");
    };
    auto text = [&](int n) { return session->services().settings.Language().Strings(n); };
    auto pageWith = [&](const std::string& t) {
        for (int n = 1; n <= pages; ++n)
            if (pageText(n).find(t) != std::string::npos) return n;
        return 0;
    };
    // Each unit on its own page, with its name, power and fuel.
    const int boiler = pageWith("Oljepanna källare");
    ASSERT_GT(boiler, 0);
    const std::string b = pageText(boiler);
    EXPECT_NE(b.find("Värmegenerering indata"), std::string::npos) << b;
    EXPECT_NE(b.find("18"), std::string::npos) << b;
    EXPECT_NE(b.find("Eldningsolja 1"), std::string::npos) << b;
    const int pump = pageWith("Bergvärme");
    ASSERT_GT(pump, boiler);
    const std::string hp = pageText(pump);
    EXPECT_NE(hp.find("Hushållsel"), std::string::npos) << hp;
    EXPECT_NE(hp.find("7"), std::string::npos) << hp;
    EXPECT_NE(hp.find("Prioritet Radiatorer"), std::string::npos) << hp;
    const int sun = pageWith("Solfångare tak");
    ASSERT_EQ(sun, pump + 1);
    const std::string s = pageText(sun);
    EXPECT_NE(s.find("180"), std::string::npos) << s;
    EXPECT_NE(s.find(text(5441)), std::string::npos) << s;  // the collector area's row
    // The direction and the tilt in degrees (they once printed the heat
    // pump's "COP"); the heat pump's two outdoor points each named as it is.
    EXPECT_NE(s.find(text(20303)), std::string::npos) << s;
    EXPECT_EQ(s.find(text(7345)), std::string::npos) << s;
    auto words = [&](int n) { return std::regex_replace(text(n), std::regex(" +"), " "); };  // as pdftotext reads them
    EXPECT_NE(hp.find(words(5465)), std::string::npos) << hp;
    EXPECT_NE(hp.find(words(20302)), std::string::npos) << hp;
    // The system page, before the units in the dialog's order: the flow as
    // typed, in its unit.
    const int system = pageWith(text(2611));  // the indoor temperatures' heading
    ASSERT_GT(system, 0);
    ASSERT_LT(system, boiler);
    const std::string sys = pageText(system);
    EXPECT_NE(sys.find("540"), std::string::npos) << sys;
    EXPECT_NE(sys.find("m³/h"), std::string::npos) << sys;
    EXPECT_NE(sys.find(text(2436)), std::string::npos) << sys;  // the dwelling's exhaust-air system
    // The schematic last, drawn: a picture of it for a look.
    const int loss = pageWith(text(5525));
    ASSERT_EQ(loss, pages);
    EXPECT_NE(pageText(loss).find(text(5527)), std::string::npos);  // the room
    const fs::path png = out / "ventilation-loss";
    Shell("pdftoppm -png -r 60 -singlefile -f " + std::to_string(loss) + " -l " + std::to_string(loss) + " '" +
          pdf.string() + "' '" + png.string() + "'");
    QImage image(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(image.isNull());
    // The dwelling's exhaust-air system: the red exhaust duct is the short
    // one, from the fan at 4440 twips to the room (page x 9.4 to 14.8 cm),
    // 2040 twips below the drawing's top at 5 cm.
    const double px = image.width() / 21.0;
    const int y = static_cast<int>((5.0 + 2040.0 / 567) * px);
    auto redBetween = [&](double x1, double x2) {
        int red = 0;
        for (int x = static_cast<int>(x1 * px); x < static_cast<int>(x2 * px); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 160 && c.blue() < 160) ++red;
        }
        return red;
    };
    EXPECT_GT(redBetween(9.6, 14.6), static_cast<int>(4.5 * px));
    EXPECT_LT(redBetween(2.0, 9.0), static_cast<int>(0.3 * px));
    // Every page fit to hand over: no word over another or struck by a line
    // (the heat pump's carrier temperatures once ran across their fields).
    const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.string());
    EXPECT_EQ(static_cast<int>(placed.size()), pages);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (const std::string& f : test::PageFaults(placed[i])) ADD_FAILURE() << "page " << i + 1 << ": " << f;
    for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
    // The project is as it was: printing reads only.
    EXPECT_EQ(session->project().supply.EnergySupply.UnitNr, 3);
}

// The same pages in English: every caption and figure clear of the lines
// and of each other there too, whose captions run to other lengths.
struct PlantPrintsEnglish : PlantPrints {
    PlantPrintsEnglish() { languageFile = "english.cod"; }
};

TEST_F(PlantPrintsEnglish, EveryPageIsClearOfTheLines) {
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    const fs::path pdf = out / "plant-input-english.pdf";
    fs::remove(pdf);
    ui.scriptText(pdf.string());
    ASSERT_TRUE(test::PrintThroughDialog(*window, {"Qption2", "Qption10", "Qption20"}));
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.string());
    EXPECT_GE(placed.size(), 4u);
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (const std::string& f : test::PageFaults(placed[i])) ADD_FAILURE() << "page " << i + 1 << ": " << f;
    for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
    const std::string all = Shell("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_NE(all.find("high outdoor temp"), std::string::npos) << all;
    EXPECT_NE(all.find("[degrees]"), std::string::npos) << all;
}

// A district-heating unit of unlimited production, as the standard set has
// it: its input page holds the unit's name in large type over the row
// "Unlimited production", and the name's letters stay clear of that row in
// either language (they ran 2.9 pt into it).
struct UnlimitedUnitPage : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
        if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
        Primärenergi& set = session->project().supply.EnergySupply;
        ASSERT_GE(set.UnitNr, 1);
        set.UnitNr = set.NrOfUnits = 1;
        PrimärEnergiUnits& unit = *set.Unit(1);
        unit.Name = "District heating";
        unit.Heater_TypeNr = 1;
        unit.Limited = 0;
    }
    void Check(const char* file, const char* unlimited) {
        const fs::path out = kd7::test::TestOutputDir() / "print";
        fs::create_directories(out);
        const fs::path pdf = out / file;
        fs::remove(pdf);
        ui.scriptText(pdf.string());
        ASSERT_TRUE(test::PrintThroughDialog(*window, {"Qption10"}));
        QCoreApplication::processEvents();
        ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
        const std::vector<test::PrintedPage> placed = test::PrintedPages(pdf.string());
        ASSERT_FALSE(placed.empty());
        bool found = false;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            for (const std::string& f : test::PageFaults(placed[i])) ADD_FAILURE() << "page " << i + 1 << ": " << f;
            const std::string text = Shell("pdftotext -layout -f " + std::to_string(i + 1) + " -l " +
                                           std::to_string(i + 1) + " '" + pdf.string() + "' -");
            found |= text.find(unlimited) != std::string::npos && text.find("District heating") != std::string::npos;
        }
        EXPECT_TRUE(found) << "no page with the unit's name and \"" << unlimited << "\"";
    }
};

TEST_F(UnlimitedUnitPage, TheUnitsNameStaysClearOfItsUnlimitedRowInSwedish) {
    Check("unlimited-unit-sv.pdf", "Obegränsad produktion");
}

struct UnlimitedUnitPageEnglish : UnlimitedUnitPage {
    UnlimitedUnitPageEnglish() { languageFile = "english.cod"; }
};

TEST_F(UnlimitedUnitPageEnglish, TheUnitsNameStaysClearOfItsUnlimitedRowInEnglish) {
    Check("unlimited-unit-en.pdf", "Unlimited production");
}

}  // namespace
}  // namespace kd7
