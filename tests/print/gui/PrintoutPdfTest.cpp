// The printouts of a new project as PDF files: pdftotext reads the pages
// back; the schedule page is rendered to an image and kept for a look.
#include "TestOutput.h"
#include "platform/gui/PageSurfaces.h"
#include "print/ExtraElectricityPage.h"
#include "print/InternalUsePage.h"
#include "print/MonthOperatingTimesPage.h"
#include "print/SchedulePages.h"
#include "print/gui/PdfPrint.h"
#include "model/supply/gui/HeatProductionResults.h"
#include "settings/language/LanguageTable.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "model/loads/LoadState.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "settings/schedules/ShemaGrupp.h"

#include <QImage>

#include <PageChecker.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

using test::Have;
using test::Shell;

struct PrintoutPdfs : ::testing::Test {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    fs::path out = kd7::test::TestOutputDir() / "print";
    void SetUp() override {
        if (!Have("pdftotext") || !Have("pdftoppm")) GTEST_SKIP() << "poppler-utils is not installed";
        ASSERT_TRUE(test::NewCalculated(*session, KindStandard));
        fs::create_directories(out);
    }
    ProgramSettings& settings() { return session->services().settings; }
    UserDialogs& ui() { return session->services().ui; }
    PageFormSources form() { return PageFormSourcesOf(session->project(), session->files()); }
    // Prints into out/name and returns its text.
    std::string Print(const std::string& name, const std::function<void(Printing&)>& draw) {
        const fs::path pdf = out / name;
        fs::remove(pdf);
        const std::string failure = PrintToPdf(settings(), ui(), pdf, "KD7 " + name, draw);
        EXPECT_EQ(failure, "");
        EXPECT_TRUE(fs::exists(pdf));
        // Every page fit to hand over: its head and number, no word over
        // another, none outside the frame.
        const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
        EXPECT_FALSE(pages.empty()) << name;
        for (std::size_t i = 0; i < pages.size(); ++i)
            for (const std::string& f : test::PageFaults(pages[i])) ADD_FAILURE() << name << " page " << i + 1 << ": " << f;
        return Shell("pdftotext -layout '" + pdf.string() + "' -");
    }
};

TEST_F(PrintoutPdfs, InternalUseShowsTheRoomTypes) {
    KD7module& p = session->project();
    // Two room types, so that each block is named.
    p.loads.Ll_Max_rumstyper = 2;
    // A new project's one room type has no name.
    p.loads.Ps_Typename(1) = "Kontorsrum";
    p.loads.Ps_Typename(2) = "Lagerlokal";
    p.loads.Lv_diff_area(1) = 60;
    p.loads.Lv_diff_area(2) = 40;
    const InternalUseInput in = InternalUseOf(p, 1);
    const std::string text = Print("internal-use.pdf", [&](Printing& e) { PrintInternalUse(e, in, form()); });
    EXPECT_NE(text.find("Kontorsrum"), std::string::npos) << text;
    EXPECT_NE(text.find("Lagerlokal"), std::string::npos) << text;
    EXPECT_NE(text.find(settings().Language().Strings(2561)), std::string::npos) << text;
    EXPECT_NE(text.find(settings().Language().Strings(2573)), std::string::npos) << text;
}

TEST_F(PrintoutPdfs, SchedulesShowTheirNamesAndTimes) {
    KD7module& p = session->project();
    ShemaGrupp group = settings().GS();
    ShemaGruppMessages msg{ui(), {}};
    Shema& light = group.LShema(1, 1, 1, 1, msg);
    light.New_DayTimeControlPattern("W/m²");
    light.Ntal = 2;
    light.Namn = "Kontorsbelysning";
    light.Mat(1, 1) = 12;
    light.MaxEVärde = 15;
    light.CalcAver();
    p.loads.Ll_Max_rumstyper = 1;
    const ScheduleSources in = ScheduleSourcesOf(p, 1);
    EXPECT_EQ(in.roomTypes, 1);
    const std::string text = Print("schedules.pdf", [&](Printing& e) { PrintScheduleMax(e, group, in, form()); });
    EXPECT_NE(text.find("Kontorsbelysning"), std::string::npos) << text;
    for (const char* t : {"00:00", "08:00", "18:00", "24:00", "12.00"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    // The page as an image: the diagram's frame and step line are drawn.
    const fs::path png = out / "schedules";
    Shell("pdftoppm -png -r 60 -singlefile '" + (out / "schedules.pdf").string() + "' '" + png.string() + "'");
    QImage image(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(image.isNull());
    // Dark pixels inside the diagram box (x 1.6..6.6, y 6.8..10.3 cm).
    const double px = image.width() / 21.0;
    int dark = 0;
    for (int y = static_cast<int>(6.9 * px); y < static_cast<int>(10.2 * px); ++y)
        for (int x = static_cast<int>(1.7 * px); x < static_cast<int>(6.5 * px); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 50);
}

TEST_F(PrintoutPdfs, ExtraElectricityShowsTheUsersAndTheirTotals) {
    LoadState loads = session->project().loads;
    loads.Bv_Antal_ExtraEl = 2;
    loads.Bv_ExtraEl(0).Beskriv = "Motorvärmare";
    loads.Bv_ExtraEl(0).Antal = 4;
    loads.Bv_ExtraEl(0).Drifttid = 500;
    loads.Bv_ExtraEl(0).Effekt = 3;
    loads.Bv_ExtraEl(1).Beskriv = "Hisspump";
    loads.Bv_ExtraEl(1).Antal = 1;
    loads.Bv_ExtraEl(1).Drifttid = 2000;
    loads.Bv_ExtraEl(1).Effekt = 1.5f;
    settings().DecimalSign = ".";
    const std::string text = Print("extra-electricity.pdf", [&](Printing& e) { PrintExtraElectrical(e, loads, form()); });
    EXPECT_NE(text.find("Motorvärmare"), std::string::npos) << text;
    EXPECT_NE(text.find("Hisspump"), std::string::npos) << text;
    // 3 kW x 500 h + 1.5 kW x 2000 h = 4.5 MWh; 4.5 kW.
    EXPECT_NE(text.find(settings().Language().Strings(1105) + "4.5"), std::string::npos) << text;
    EXPECT_NE(text.find("4.5 kW"), std::string::npos) << text;
    // The column heads stand apart: "Number" ends before "Operating time [h]"
    // begins (the two once ran together into "NumberOperating").
    const std::vector<test::PrintedPage> pages = test::PrintedPages((out / "extra-electricity.pdf").string());
    ASSERT_FALSE(pages.empty());
    const std::string number = settings().Language().Strings(984);
    const std::string hours = settings().Language().Strings(985);
    const std::string hoursFirst = hours.substr(0, hours.find(' '));
    const test::PrintedWord* a = nullptr;
    const test::PrintedWord* b = nullptr;
    for (const test::PrintedWord& w : pages[0].words) {
        if (w.text == number) a = &w;
        if (w.text == hoursFirst) b = &w;
    }
    ASSERT_NE(a, nullptr) << number;
    ASSERT_NE(b, nullptr) << hoursFirst;
    EXPECT_LT(a->xMax + 2, b->xMin) << number << " " << hoursFirst;
}

// The heat production's tables as the result window prints them: the page
// foot and the header's "Page" field carry the page's number of all (the
// field once printed "Page" with nothing beside it).
TEST_F(PrintoutPdfs, HeatUsageTablesCarryTheirPageNumbers) {
    const KD7module& p = session->project();
    const LanguageTable texts(settings().Language());
    const HeatProductionTables t =
        FillHeatProductionTables(p.run.SupplyRun.EnergySupply, p.building.Bv_Totalyta, "kWh", true, texts);
    ASSERT_FALSE(t.rows.empty());
    const std::string text = Print("heat-usage.pdf", [&](Printing& e) {
        PrintHeatUsage(e, t, HeatProductionCaptionsOf(texts), HeatProductionText(texts, 4331), form());
    });
    EXPECT_NE(text.find("1 (1)"), std::string::npos) << text;
}

TEST_F(PrintoutPdfs, MonthOperatingTimesShowTheTableAndItsBars) {
    LoadState loads = session->project().loads;
    loads.Ll_MonthFlags(2) = 1;
    for (int u = 0; u <= 6; ++u)
        for (int m = 1; m <= 12; ++m) loads.Lv_MonthInput(u, m).Percent = u == 5 ? 100.0f : 10.0f * static_cast<float>(m % 7);
    settings().DecimalSign = ".";
    const MonthTableTexts table = MonthTableOf(loads, '.');
    const std::string text =
        Print("month-operating-times.pdf", [&](Printing& e) { PrintMonthOperatingTimes(e, table, true, form()); });
    // The program runs in English here: the page is English.
    for (const char* t : {"Monthly operating times", "Operation of the whole building in the calendar months [%]",
                          "Lighting", "Total", "Dec", "60"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
}

}  // namespace
