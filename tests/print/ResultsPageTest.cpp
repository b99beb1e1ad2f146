// The printed result summary's month table on the recording surface.
#include "printouts/ResultsPage.h"

#include "../settings/SettingsFixture.h"
#include "RecordingSurface.h"
#include "output/CalculationSummary.h"
#include "settings/PrinterProp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kd7;
using kd7::test::RecordingSurface;

namespace {

// A page engine printing on the recording surface, one page wide.
struct ResultsPage : ::testing::Test {
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    RecordingSurface printer;
    Printing engine{*settings, &machine.ui};
    ResultsPage() {
        engine.SetPrinter(&printer);
        SetUpPage(settings->prints(), 1, 1, false);
        printer.charWidth = 0.01;
        printer.lineHeight = 0.2;
    }
};

// Every cell of the month table, the Year row too, has two decimals at
// least: the year's 6 kWh/m² prints "6.00" beside "47.63". The hot water's
// 5/12 a month adds up to its year at no precision, so it prints at four,
// the year its own "5.0000" (0.42 twelve times beside "5.00" did not add
// up; the printed months' sum "5.0004" was no figure of the year's 5), four
// months giving up a digit: "0.4166".
TEST_F(ResultsPage, EveryCellOfTheMonthTableHasTwoDecimals) {
    CalculationSummary s;
    SummarySection months;
    months.key = "months";
    months.caption = "Months";
    // Hand figures: a month's hot water 5/12, the year's exactly 5; heating
    // whole in January (10) and 47.63 over the year.
    const double perMonth[kMonthTableColumns] = {3.9691667, 0.5, 5.0 / 12.0, 1.25, 0.75};
    for (int m = 1; m <= 13; ++m)
        for (int k = 0; k < kMonthTableColumns; ++k) {
            double v = m <= 12 ? perMonth[k] * 1 : perMonth[k] * 12;
            if (m == 1 && k == 0) v = 10;
            if (m == 13 && k == 0) v = 47.63;
            months.figures.push_back({"f" + std::to_string(k), "Q" + std::to_string(k), v, "kWh/m2"});
        }
    ASSERT_TRUE(IsMonthTable(months));
    s.sections.push_back(months);
    PageFormSources src;
    PrintResultsPage(engine, s, src, "Result");

    const std::vector<std::string> want = {"47.63", "6.00", "0.4167", "0.4166", "5.0000", "15.00", "9.00", "10.00"};
    for (const std::string& w : want)
        EXPECT_NE(std::find(printer.texts.begin(), printer.texts.end(), w), printer.texts.end()) << w;
    for (const char* whole : {"5", "6", "15", "9", "10", "0.42", "5.00", "5.0004"})
        EXPECT_EQ(std::find(printer.texts.begin(), printer.texts.end(), std::string(whole)), printer.texts.end())
            << whole;
}

// Each column of the printed month table adds up to its year as printed,
// read off the page: months of 1.004 print "1.004" beside "12.048" (at two
// decimals twelve 1.00 stood beside "12.05"), 5/12 beside its year's own
// "5.0000" prints "0.4167" eight times and "0.4166" four (it printed "0.4167"
// twelve times beside "5.0004"), whole halves stay "0.50" beside "6.00"; a column a
// month 10.934 (at two, 131.16 of months beside "131.21") and one whose
// months round up (0.4156: 5.04 beside "4.99").
TEST_F(ResultsPage, EachMonthColumnAddsUpToItsYearAsPrinted) {
    CalculationSummary s;
    SummarySection months;
    months.key = "months";
    months.caption = "Months";
    const double perMonth[kMonthTableColumns] = {1.004, 5.0 / 12.0, 0.5, 10.934, 0.4156};
    for (int m = 1; m <= 13; ++m)
        for (int k = 0; k < kMonthTableColumns; ++k)
            months.figures.push_back({"f" + std::to_string(k), "Q" + std::to_string(k),
                                      m <= 12 ? perMonth[k] : perMonth[k] * 12, "kWh/m2"});
    ASSERT_TRUE(IsMonthTable(months));
    s.sections.push_back(months);
    PageFormSources src;
    PrintResultsPage(engine, s, src, "Result");

    // A row's cells follow its name; a cell as printed in last digits.
    const Texts texts = [this](int n) { return engine.Text(n); };
    auto row = [&](int m) {
        const auto at = std::find(printer.texts.begin(), printer.texts.end(), MonthTableRowName(texts, m));
        EXPECT_GE(printer.texts.end() - at, kMonthTableColumns + 1) << m;
        return std::vector<std::string>(at + 1, at + 1 + kMonthTableColumns);
    };
    auto digits = [](const std::string& t, int& decimals) {
        const auto dot = t.find('.');
        decimals = dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
        std::string d = t;
        if (dot != std::string::npos) d.erase(dot, 1);
        return std::stoll(d);
    };
    const std::vector<std::string> year = row(0);
    for (int k = 0; k < kMonthTableColumns; ++k) {
        SCOPED_TRACE("column " + std::to_string(k) + ", year " + year[static_cast<std::size_t>(k)]);
        int decimals = 0, d = 0;
        const long long total = digits(year[static_cast<std::size_t>(k)], decimals);
        EXPECT_GE(decimals, 2);
        long long sum = 0;
        for (int m = 1; m <= 12; ++m) {
            sum += digits(row(m)[static_cast<std::size_t>(k)], d);
            EXPECT_EQ(d, decimals) << "month " << m;
        }
        EXPECT_EQ(sum, total);
    }
    const std::vector<std::string> jan = row(1), dec = row(12);
    EXPECT_EQ(jan, (std::vector<std::string>{"1.004", "0.4166", "0.50", "10.934", "0.4156"}));
    EXPECT_EQ(dec, (std::vector<std::string>{"1.004", "0.4167", "0.50", "10.934", "0.4156"}));
    EXPECT_EQ(year, (std::vector<std::string>{"12.048", "5.0000", "6.00", "131.208", "4.9872"}));
    int gaveUp = 0;
    for (int m = 1; m <= 12; ++m) gaveUp += row(m)[1] == "0.4166";
    EXPECT_EQ(gaveUp, 4);
}

// The figures below the month table print with the decimals kd7calc's text
// gives them, one format a quantity: a figure with its building total one
// decimal (5 kWh/m² hot water reads "5.0" beside "40.8"), the total none
// (24480.5 kWh reads "24481", 63150.13 "63150") or one for kW, any other two
// ("-17.00 °C").
TEST_F(ResultsPage, EveryFigureHasTheDecimalsOfItsQuantity) {
    CalculationSummary s;
    SummarySection energy{"energy", "Energy by part", {}};
    energy.figures.push_back({"heating", "Space heating", 40.8, "kWh/m2"});
    energy.figures.push_back({"heating_total", "Space heating", 24480.5, "kWh"});
    energy.figures.push_back({"hot_water", "Hot water", 5.0, "kWh/m2"});
    energy.figures.push_back({"hot_water_total", "Hot water", 3000.0, "kWh"});
    energy.figures.push_back({"bought", "Bought energy in all", 105.25, "kWh/m2"});
    energy.figures.push_back({"bought_total", "Bought energy in all", 63150.13, "kWh"});
    SummarySection design{"design", "Design heating power", {}};
    design.figures.push_back({"power", "Design heating power", 27.0, "W/m2"});
    design.figures.push_back({"power_total", "Design heating power", 16.2, "kW"});
    design.figures.push_back({"outdoor", "Design outdoor temperature", -17.0, "°C"});
    design.figures.push_back({"stored", "Heat stored", 0.004, "kWh/m2"});
    s.sections = {energy, design};
    PageFormSources src;
    PrintResultsPage(engine, s, src, "Result");

    auto printed = [&](const std::string& t) {
        return std::find(printer.texts.begin(), printer.texts.end(), t) != printer.texts.end();
    };
    for (const char* want : {"40.8", "24481", "5.0", "3000", "105.3", "63150", "27.00", "16.2", "-17.00", "0.00"})
        EXPECT_TRUE(printed(want)) << want;
    for (const char* not_ : {"24480.5", "5", "63150.13", "-17", "40.80", "3000.0", "0", "27.0"}) EXPECT_FALSE(printed(not_)) << not_;
}

// The printed design power adds up as kd7calc's text prints it, each part its
// own rounding with the decimals that make them add up: 20.007 + 10.006 =
// 30.013 W/m² print three decimals (at two, 20.01 + 10.01 stand beside 30.01,
// and 10.006 was printed 10.00 to make up the sum); the school's 27.8584 +
// 12.7605 = 40.6189 print 27.86 + 12.76 = 40.62 as the design-power page does;
// the office on Östersund's 19.27836 + 1.96888 = 21.24724 kW print 19.28 +
// 1.97 = 21.25 (at one decimal 19.3 + 2.0 stand beside 21.2; one decimal
// made up by moving a part gave the ventilation air 1.9 kW).
TEST_F(ResultsPage, TheDesignPowersPartsAddUpAsPrinted) {
    CalculationSummary s;
    SummarySection design{"design", "Design heating power", {}};
    auto section = [](double building, double coil) {
        SummarySection design{"design", "Design heating power", {}};
        design.figures.push_back({"power", "Design heating power", building + coil, "W/m2"});
        design.figures.push_back({"power_total", "Design heating power", (building + coil) * 0.6, "kW"});
        design.figures.push_back({"building", "Building", building, "W/m2"});
        design.figures.push_back({"building_total", "Building", building * 0.6, "kW"});
        design.figures.push_back({"coil", "Ventilation air heating", coil, "W/m2"});
        design.figures.push_back({"coil_total", "Ventilation air heating", coil * 0.6, "kW"});
        return design;
    };
    const struct {
        double building, coil;
        std::vector<const char*> shown, not_;
    } cases[] = {{20.007, 10.006, {"30.013", "20.007", "10.006", "18.0", "12.0", "6.0"}, {"10.00", "30.01"}},
                 {27.8584, 12.7605, {"40.62", "27.86", "12.76", "24.4", "16.7", "7.7"}, {"40.6", "27.9"}},
                 {32.1306, 3.28147, {"35.41", "32.13", "3.28", "21.25", "19.28", "1.97"}, {"1.9", "21.2"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.building);
        printer.texts.clear();
        CalculationSummary s;
        s.sections = {section(c.building, c.coil)};
        PageFormSources src;
        PrintResultsPage(engine, s, src, "Result");
        auto printed = [&](const std::string& t) {
            return std::find(printer.texts.begin(), printer.texts.end(), t) != printer.texts.end();
        };
        for (const char* want : c.shown) EXPECT_TRUE(printed(want)) << want;
        for (const char* no : c.not_) EXPECT_FALSE(printed(no)) << no;
    }
}

}  // namespace

namespace {

// The month-table section of the summary, every cell 1.
SummarySection MonthSection() {
    SummarySection months;
    months.key = "months";
    months.caption = "Months";
    for (int m = 1; m <= 13; ++m)
        for (int k = 0; k < kMonthTableColumns; ++k)
            months.figures.push_back({"f" + std::to_string(k), "Q" + std::to_string(k), 1.0, "kWh/m2"});
    return months;
}

}  // namespace

// The month table placed lower and lower on the first page by the figures
// before it: wherever the page breaks, no page ends in the table's heading
// without rows or with a lone month (once "Jan" alone at the foot, its other
// rows on the next page), and every page holding month rows holds the
// heading and the column heads over them.
TEST_F(ResultsPage, TheMonthTableNeverLeavesALoneRowOrItsHeadAtAPagesFoot) {
    // Rows 0..34 fit a page: the site takes row 0, the figures' heading row 1.
    for (int before : {28, 29, 30, 31, 32, 33, 40, 60}) {
        SCOPED_TRACE("figures before the table: " + std::to_string(before));
        printer.calls.clear();
        CalculationSummary s;
        SummarySection other;
        other.key = "other";
        other.caption = "Other";
        for (int i = 0; i < before; ++i) other.figures.push_back({"x", "Figure", 2.0, "kWh"});
        s.sections.push_back(other);
        s.sections.push_back(MonthSection());
        PageFormSources src;
        const int pages = PrintResultsPage(engine, s, src, "Result");
        std::vector<std::vector<std::string>> page(1);
        for (const auto& c : printer.calls) {
            if (c.what == "page") page.emplace_back();
            else if (c.what == "text") page.back().push_back(c.text);
        }
        ASSERT_EQ(static_cast<int>(page.size()), pages);
        const Texts texts = [this](int n) { return engine.Text(n); };
        int monthsSeen = 0;
        for (std::size_t p = 0; p < page.size(); ++p) {
            const auto has = [&](const std::string& t) { return std::count(page[p].begin(), page[p].end(), t); };
            int months = 0;
            for (int m = 0; m <= 12; ++m) months += static_cast<int>(has(MonthTableRowName(texts, m)));
            monthsSeen += months;
            if (has("Months")) {
                EXPECT_GE(months, 2) << "page " << p + 1 << " ends with the table's heading and " << months << " rows";
                EXPECT_EQ(has("Q0"), 1) << "page " << p + 1;
            } else {
                EXPECT_EQ(months, 0) << "page " << p + 1 << " has month rows under no heading";
            }
        }
        EXPECT_EQ(monthsSeen, 13);
    }
}
