// The printed result summary's month table on the recording surface.
#include "printouts/ResultsPage.h"

#include "../settings/SettingsFixture.h"
#include "QuietSession.h"
#include "RecordingSurface.h"
#include "output/CalculationSummary.h"
#include "settings/PrinterProp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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

// The printed summary of each default set, calculated, prints every figure
// as kd7calc's text does: one quantity, one figure at one precision in both.
// Their groups that add up at no precision print every sum its own rounding
// (the hot water's year "5.0000", the dwelling's "30.0000"; the gains and
// losses the JSON's figures rounded), the parts nearest half a digit giving
// up or taking the lost digit, and the imbalance at the decimals of the
// gains and losses beside it.
TEST_F(ResultsPage, ThePrintedSummaryPrintsKd7calcsFigures) {
    const auto session = test::QuietSession();
    for (const int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(test::NewCalculated(*session, kind));
        const CalculationSummary summary = test::SummaryOf(session->project(), "p.kd7");
        ASSERT_TRUE(summary.current);
        const std::string text = SummaryText(summary);
        printer.texts.clear();
        PageFormSources src;
        PrintResultsPage(engine, summary, src, "Result");
        std::vector<std::string> printed = printer.texts;
        for (std::string& t : printed)
            if (t.find_first_not_of("-0123456789,") == std::string::npos) std::replace(t.begin(), t.end(), ',', '.');
        // The numbers of the text's line of `caption` after `from`.
        auto lineNumbers = [&](const std::string& caption, std::size_t& from) {
            std::vector<std::string> out;
            const std::size_t at = text.find("\n  " + caption + " ", from);
            if (at == std::string::npos) return out;
            from = at + 1;
            std::istringstream words(text.substr(at + 3 + caption.size(), text.find('\n', at + 1) - at - 3 - caption.size()));
            for (std::string w; words >> w;)
                if (w.find_first_not_of("-0123456789.") == std::string::npos && w.find_first_of("0123456789") != std::string::npos)
                    out.push_back(w);
            return out;
        };
        std::size_t page = 0;
        for (const SummarySection& sec : summary.sections) {
            SCOPED_TRACE(sec.key);
            std::size_t line = text.find("\n" + sec.caption + "\n");
            ASSERT_NE(line, std::string::npos) << sec.caption;
            const auto head = std::find(printed.begin() + static_cast<long>(page), printed.end(), sec.caption);
            ASSERT_NE(head, printed.end()) << sec.caption;
            page = static_cast<std::size_t>(head - printed.begin()) + 1;
            if (IsMonthTable(sec)) {
                const Texts texts = [this](int n) { return engine.Text(n); };
                for (int m : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}) {
                    const std::string name = MonthTableRowName(texts, m);
                    const std::size_t at = text.find("\n  " + name + " ", line);
                    ASSERT_NE(at, std::string::npos) << name;
                    std::istringstream words(text.substr(at + 3 + name.size(), text.find('\n', at + 1) - at - 3 - name.size()));
                    std::vector<std::string> want;
                    for (std::string w; words >> w;) want.push_back(w);
                    const auto row = std::find(printed.begin() + static_cast<long>(page), printed.end(), name);
                    ASSERT_GE(printed.end() - row, kMonthTableColumns + 1) << name;
                    EXPECT_EQ(std::vector<std::string>(row + 1, row + 1 + kMonthTableColumns), want) << name;
                    page = static_cast<std::size_t>(row - printed.begin());
                }
                continue;
            }
            std::vector<std::string> want;  // the numbers of the text's line
            for (std::size_t i = 0; i < sec.figures.size(); ++i) {
                const SummaryFigure& f = sec.figures[i];
                if (!f.text.empty()) continue;
                // The second of a pair (its total) stands on the first's line.
                const bool total = i > 0 && f.key == sec.figures[i - 1].key + "_total";
                const bool pair = i + 1 < sec.figures.size() && sec.figures[i + 1].key == f.key + "_total";
                if (!total) want = lineNumbers(f.caption, line);
                ASSERT_EQ(want.size(), total || pair ? 2u : 1u) << f.caption;
                const auto cell = std::find(printed.begin() + static_cast<long>(page), printed.end(), f.caption);
                ASSERT_LT(cell + 1, printed.end()) << f.caption;
                EXPECT_EQ(*(cell + 1), want[total ? 1 : 0]) << f.caption;
                page = static_cast<std::size_t>(cell - printed.begin()) + 1;
            }
        }
        // The review's figures: the hot water's year, the imbalance at the
        // decimals of the gains.
        EXPECT_NE(text.find(kind == KindDwelling ? "   30.0000 " : "    5.0000 "), std::string::npos) << text;
        std::size_t from = 0;
        const auto gains = lineNumbers("Gains (heating, sun, persons, electricity)", from);
        const auto imbalance = lineNumbers("Imbalance before closure", from);
        ASSERT_EQ(gains.size(), 1u);
        ASSERT_EQ(imbalance.size(), 1u);
        EXPECT_EQ(gains[0].size() - gains[0].find('.'), imbalance[0].size() - imbalance[0].find('.')) << imbalance[0];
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

namespace {

// A figure that is words (the design power's gains counted) prints at the
// page's 9 points in its box beside the caption, its list broken after
// commas onto as many rows as it takes, one under the other; on one row it
// shrank to 4 points, unreadable on paper. A short list keeps one row.
TEST_F(ResultsPage, AFiguresWordsPrintAtThePagesSizeOnTheRowsTheyTake) {
    // 0.018 cm a character (a byte) a point: at 9 points 0.162 cm, as a
    // sans serif's mean; the box of 6.5 cm holds 37 with the room the engine
    // keeps: "ground slab, ventilation, sun," / "internal gains, heat-recovery
    // rise," / "fan heat".
    printer.perPoint = true;
    printer.charWidth = 0.018;
    const struct {
        const char* words;
        std::size_t rows;
    } cases[] = {
        {"ground slab, ventilation, sun, internal gains, heat-recovery rise, fan heat", 3},
        {"platta på mark, ventilation, sol, interna tillskott, höjning från värmeåtervinningen, fläktvärme", 4},
        {"sun, fan heat", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        printer.calls.clear();
        CalculationSummary s;
        SummarySection design{"design", "Design heating power", {}};
        design.figures.push_back({"gains_counted", "Gains and rises counted", 126, "", c.words});
        design.figures.push_back({"after", "A figure below", 2.0, "kW"});
        s.sections.push_back(design);
        PageFormSources src;
        PrintResultsPage(engine, s, src, "Result");
        double captionY = -1, belowY = -1;
        for (const auto& t : printer.calls) {
            if (t.what != "text") continue;
            if (t.text == "Gains and rises counted") captionY = t.y1;
            if (t.text == "A figure below") belowY = t.y1;
        }
        // The texts in the words' box from the caption's row to the next figure's.
        std::vector<RecordingSurface::Call> words;
        for (const auto& t : printer.calls)
            if (t.what == "text" && t.x1 >= 13 && t.x1 < 19.5 && t.y1 > captionY - 1e-4 && t.y1 < belowY - 1e-4)
                words.push_back(t);
        ASSERT_EQ(words.size(), c.rows);
        std::string joined;
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].font.size, 9) << words[i].text;
            EXPECT_LE(words[i].x1 + 0.018 * 9 * static_cast<double>(words[i].text.size()), 19.5) << words[i].text;
            if (i > 0) {
                EXPECT_NEAR(words[i].y1 - words[i - 1].y1, 0.6, 1e-4) << words[i].text;
            }
            joined += (i > 0 ? " " : "") + words[i].text;
        }
        EXPECT_EQ(joined, c.words);
        EXPECT_NEAR(words.front().y1, captionY, 1e-4);
        // The next figure stands under the last row of words.
        EXPECT_NEAR(belowY - words.back().y1, 0.6, 1e-4);
    }
}

}  // namespace

namespace {

// A section of `n` value lines named "<key> 1" ... "<key> n", its last line
// words over `wrapped` rows (the gains counted) where `wrapped` > 1.
SummarySection LinesSection(const std::string& key, int n, int wrapped = 1) {
    SummarySection s;
    s.key = key;
    s.caption = key + " heading";
    for (int i = 1; i <= n; ++i) s.figures.push_back({key + std::to_string(i), key + " " + std::to_string(i), 2.0, "kWh"});
    if (wrapped > 1 && n > 0) {
        std::string words;
        for (int r = 0; r < wrapped; ++r) words += std::string(r ? ", " : "") + std::string(30, static_cast<char>('a' + r));
        s.figures.back().text = words;
    }
    return s;
}

}  // namespace

// A section the page's foot cuts goes on under its heading, and never so that
// its last line stands alone at the next page's top (the design power's "Gains
// and rises counted" and the balance's "Heat carried by the building's store"
// once did, under no heading) or one line stays at the foot: the break comes
// a line earlier, or the section begins on the next page. Placed lower and
// lower by the lines before it, each case's every page holds the heading of
// each section on it and two of its lines at least.
TEST_F(ResultsPage, ASectionSplitOverPagesGoesOnUnderItsHeadingWithTwoLinesAtLeast) {
    printer.perPoint = true;
    printer.charWidth = 0.018;
    const struct {
        int lines, wrapped;
    } sections[] = {{2, 1}, {3, 1}, {5, 1}, {7, 3}, {12, 1}, {50, 1}, {1, 1}};
    for (const auto& c : sections)
        for (int before = 26; before <= 36; ++before) {
            SCOPED_TRACE("section of " + std::to_string(c.lines) + " lines after " + std::to_string(before));
            printer.calls.clear();
            CalculationSummary s;
            s.sections = {LinesSection("before", before), LinesSection("cut", c.lines, c.wrapped), LinesSection("after", 3)};
            PageFormSources src;
            const int pages = PrintResultsPage(engine, s, src, "Result");
            // Each page's texts; the caption of each line ("cut 4") once.
            std::vector<std::vector<std::string>> page(1);
            for (const auto& call : printer.calls) {
                if (call.what == "page") page.emplace_back();
                else if (call.what == "text") page.back().push_back(call.text);
            }
            ASSERT_EQ(static_cast<int>(page.size()), pages);
            for (const SummarySection& sec : s.sections) {
                int printed = 0;
                for (std::size_t p = 0; p < page.size(); ++p) {
                    int here = 0;
                    for (const SummaryFigure& f : sec.figures)
                        here += static_cast<int>(std::count(page[p].begin(), page[p].end(), f.caption));
                    printed += here;
                    const auto heading = std::find(page[p].begin(), page[p].end(), sec.caption);
                    if (here == 0) {
                        EXPECT_EQ(heading, page[p].end()) << sec.caption << " alone on page " << p + 1;
                        continue;
                    }
                    ASSERT_NE(heading, page[p].end()) << sec.key << " goes on under no heading on page " << p + 1;
                    // The heading stands over the section's lines of the page.
                    const auto firstLine = std::find_if(page[p].begin(), page[p].end(), [&](const std::string& t) {
                        return t.rfind(sec.key + " ", 0) == 0 && t != sec.caption;
                    });
                    EXPECT_LT(heading, firstLine) << sec.key << " on page " << p + 1;
                    EXPECT_GE(here, std::min<int>(2, static_cast<int>(sec.figures.size())))
                        << sec.key << " has " << here << " line(s) on page " << p + 1;
                }
                EXPECT_EQ(printed, static_cast<int>(sec.figures.size())) << sec.key;
            }
            // Every text within the page's rows.
            for (const auto& call : printer.calls) {
                if (call.what == "text") {
                    EXPECT_LT(call.y1, 6.7 + 0.6 * 35 + 1e-3) << call.text;
                }
            }
        }
}
