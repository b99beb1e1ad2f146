// The printouts of a new project as PDF files: pdftotext reads the pages
// back; the schedule page is rendered to an image and kept for a look.
#include "TestOutput.h"
#include "platform/gui/PageSurfaces.h"
#include "print/DesignPowerPage.h"
#include "print/EnvelopePages.h"
#include "print/ExtraElectricityPage.h"
#include "print/InternalUsePage.h"
#include "print/MonthOperatingTimesPage.h"
#include "print/ResultPages.h"
#include "print/ResultRowFigures.h"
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
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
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
// The standard set's design-power page and U-value summary as printed, in
// either language: the power before the gains (33.635) and the building's
// after them (31.585) named apart, the last section headed by what it adds,
// and the summary's last column by its sums and means (0.1521 a mean).
TEST_F(PrintoutPdfs, DesignPowerAndUValueSummaryNameWhatTheyHold) {
    const struct {
        const char* file;
        const char* beforeGains;
        const char* afterGains;
        const char* totalHead;
        const char* lastColumn;
    } cases[] = {
        {"svenska.cod", "Utetemperaturberoende Effekt(Transmission + läckage)",
         "Byggnadens dimensionerande effekt efter värmetillskott", "Byggnad + ventilationsluft", "Summa / medel"},
        {"english.cod", "Outdoor-temperature-dependent power (transmission + leakage)",
         "The building's design power after heat gains", "Building + ventilation air", "Sum / mean"},
    };
    auto count = [](std::string text, const std::string& t) {
        // The font draws "ff", "fi" and "fl" as one glyph each.
        const std::pair<const char*, const char*> ligatures[] = {
            {"\xEF\xAC\x80", "ff"}, {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}};
        for (const auto& [l, letters] : ligatures)
            for (std::size_t at; (at = text.find(l)) != std::string::npos;) text.replace(at, 3, letters);
        int n = 0;
        for (std::size_t at = text.find(t); at != std::string::npos; at = text.find(t, at + 1)) ++n;
        return n;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string file = c.file;
        ASSERT_EQ(settings().Language().SetLanguage(file, fs::path(KD7_SOURCE_DIR) / "data" / "language"), 2);
        const KD7module& p = session->project();
        const std::string power = Print(std::string("design-power-") + c.file + ".pdf", [&](Printing& e) {
            PrintSetpointHeat(e, DesignPowerPageRecord(p), form());
        });
        EXPECT_EQ(count(power, c.beforeGains), 1) << power;
        EXPECT_EQ(count(power, c.afterGains), 1) << power;
        EXPECT_EQ(count(power, c.totalHead), 1) << power;
        EXPECT_EQ(count(power, "ransmission + l"), 1) << power;  // one power says "transmission + leakage"
        const std::string summary = Print(std::string("u-value-summary-") + c.file + ".pdf", [&](Printing& e) {
            PrintUValueSummaryPage(e, p.building, p.envelope.MyUm, form());
        });
        EXPECT_EQ(count(summary, c.lastColumn), 1) << summary;
    }
}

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

// The energy balance of the standard set as poppler reads it off the page:
// each energy row's day and night add up to its whole day as printed, and
// the heating, electricity and cooling parts to their totals, every group
// at one number of decimals, on the current page in both units and on the
// stored page in two decimals and in two significant digits (the review
// read 5.00 + 24.35 beside "29.36"). The standard set's heating per m² and
// for the whole building adds up at none of two, three and four decimals,
// by hand from its figures: per m² the day column 8.10 + 5.74 + 2.08 is no
// 15.93 (15.9308); at three the hot water's 2.084 + 2.917 is no 5.000
// (2.0835 + 2.9165); at four the whole day 46.7401 + 17.1678 + 5.0000 is no
// 68.9080 (68.90796). That group prints at four decimals, the total's whole
// day its own rounding (68.9080; it printed 68.9079, what the printed parts
// add up to) and every other figure within a last digit of its own: the
// fewest, nearest half a digit, give up or take the digit the sums need.
TEST_F(PrintoutPdfs, TheEnergyBalanceAddsUpAsPrinted) {
    const KD7module& p = session->project();
    settings().DecimalSign = ".";
    ResultPageInput in;
    in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    in.rows.YearWord = "year";
    struct Case {
        const char* file;
        bool stored;
        std::int16_t perM2, decimals;
    } cases[] = {{"balance-per-m2.pdf", false, 0, 0},
                 {"balance-whole.pdf", false, 1, 0},
                 {"balance-stored-2.pdf", true, 0, 2},
                 {"balance-stored-sig2.pdf", true, 0, -2}};
    const ResultatClass& year = p.results.YearResultSet;
    const FysikalClass* heatRows[] = {year.HeatRad(), year.HeatBatt(), year.HotWater(), year.TotalHeat()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        settings().ResPer_m2 = c.perM2;
        settings().ResDecimals = c.decimals;
        // The heating rows' values as the page reads them.
        std::array<std::array<double, 3>, 4> heat{};
        Print(c.file, [&](Printing& e) {
            if (c.stored) PrintStoredResults(e, year, in, 0, 1, 0, form());
            else PrintResults(e, year, in, form());
            for (std::size_t k = 0; k < 4; ++k) {
                PrintResultRowSpec r;
                r.Unit = 1;
                r.Item = static_cast<std::int16_t>(k);
                heat[k] = c.stored ? StoredEnergyRowValues(e, *heatRows[k], r, in.rows)
                                   : EnergyRowValues(e, *heatRows[k], in.rows);
            }
        });
        const std::vector<test::PrintedPage> pages = test::PrintedPages((out / c.file).string());
        ASSERT_EQ(pages.size(), 1u);
        // The energy section's figures, line by line from the top: the day,
        // night and whole-day cells start at 8, 11 and 14 cm.
        std::map<long, std::array<std::string, 3>> lines;
        for (const test::PrintedWord& w : pages[0].words) {
            const double x = w.xMin / test::kPointsPerCm, y = w.yMin / test::kPointsPerCm;
            if (y < 16.3 || y > 26.5 || x < 8 || x > 17) continue;
            if (w.text.find_first_not_of("-0123456789.") != std::string::npos) continue;
            const int column = x < 11 ? 0 : x < 14 ? 1 : 2;
            lines[std::lround(y * 2)][static_cast<std::size_t>(column)] = w.text;
        }
        ASSERT_EQ(lines.size(), 18u);
        std::vector<std::array<std::string, 3>> rows;
        for (const auto& [y, f] : lines) rows.push_back(f);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const std::string& f : rows[r]) ASSERT_FALSE(f.empty()) << "row " << r;
        auto decimalsOf = [](const std::string& t) {
            const auto dot = t.find('.');
            return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
        };
        auto digits = [&](const std::string& t) { return std::llround(std::stod(t) * std::pow(10.0, decimalsOf(t))); };
        // The groups: heating 0..2 make 3 (the exchanger's 4 alone),
        // electricity 5..10 make 11, cooling 12 and 13 make 14; the rest alone.
        const struct {
            const char* name;
            std::size_t first, last, total;
        } groups[] = {{"heat", 0, 2, 3},    {"exchanger", 4, 4, 4}, {"electricity", 5, 10, 11}, {"cooling", 12, 13, 14},
                      {"recovered", 15, 15, 15}, {"first gains", 16, 16, 16}, {"second gains", 17, 17, 17}};
        for (const auto& g : groups) {
            SCOPED_TRACE(g.name);
            std::vector<std::string> wrong;
            const std::size_t last = std::max(g.last, g.total);
            for (std::size_t r = g.first; r <= last; ++r) {
                const auto& f = rows[r];
                if (digits(f[0]) + digits(f[1]) != digits(f[2])) wrong.push_back(f[0] + " + " + f[1] + " => " + f[2]);
            }
            for (std::size_t i = 0; g.total > g.last && i < 3; ++i) {
                long long have = 0;
                std::string line;
                for (std::size_t r = g.first; r <= g.last; ++r) have += digits(rows[r][i]), line += rows[r][i] + " + ";
                if (have != digits(rows[g.total][i])) wrong.push_back(line + "=> " + rows[g.total][i]);
            }
            for (const std::string& w : wrong) ADD_FAILURE() << w;
            for (std::size_t r = g.first; r <= last; ++r)
                for (const std::string& f : rows[r])
                    EXPECT_EQ(decimalsOf(f), decimalsOf(rows[g.total][2])) << "row " << r << " " << f;
        }
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string& f = rows[k][i];
                const double v = heat[k][i];
                // The corner its own rounding, the others within a digit of theirs.
                const double digits = k == 3 && i == 2 ? 0.5 : 1.5;
                EXPECT_LE(std::abs(std::stod(f) - v), digits * std::pow(10.0, -decimalsOf(f)) + 1e-6 * std::abs(v))
                    << "heat row " << k << " column " << i << ": " << f << " for " << v;
            }
    }
}

}  // namespace
