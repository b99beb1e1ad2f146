// The energy-distribution and heat-production printouts of the typical
// buildings as poppler reads them off the page: every sum beside its parts
// adds up as printed, the parts and their total at one last place, the
// total its own rounding of the run's figure and each part within a last
// digit of its own. The cases are the review's: the office at Östersund
// printed 24 % + 39 % beside "62 %", 2.5 + 4.2 beside "6.8 %" and
// 57587 + 2811 + 5000 beside "65397" Wh/m²; the school at the default
// site 46 + 8.5 + 5.0 beside "60" and 43.7 + 8.10 + 4.75 beside "56.6";
// the dwelling at Östersund 0.4 + 0.5 beside "1.0 %".
#include "TestOutput.h"
#include "model/supply/gui/HeatProductionResults.h"
#include "print/EnergyDistributionPage.h"
#include "print/PageForm.h"
#include "print/ResultPages.h"
#include "print/ResultRowFigures.h"
#include "results/ResultatClass.h"
#include "print/gui/ChartImages.h"
#include "print/gui/PdfPrint.h"
#include "print/plant/HeatProductionPage.h"
#include "settings/language/LanguageTable.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"

#include <PageChecker.h>
#include <PrintedSums.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <optional>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    int kind;
    int site;
};
constexpr int kOstersund = 5, kDefaultSite = 3;
const Case kCases[] = {{"office", KindOffice, kOstersund},
                       {"school", KindSchool, kDefaultSite},
                       {"dwelling", KindDwelling, kOstersund}};

// A printed figure in whole last digits, with its decimals.
struct Figure {
    std::string text;
    long long digits = 0;
    int decimals = 0;
    double value = 0;
};

// "0" for no loss at all and "- - -" for nothing produced stand for a zero
// at any decimals.
Figure FigureOf(const std::string& t) {
    Figure f;
    f.text = t;
    if (t == "0" || t == "-") {
        f.decimals = -1;
        return f;
    }
    const auto n = test::PrintedNumbers(t);
    if (n.empty()) return f;
    f.decimals = n[0].decimals;
    f.value = n[0].value;
    f.digits = std::llround(n[0].value * std::pow(10.0, f.decimals));
    return f;
}

// The figures of each table line from the top: the words right of `left`
// cm between `top` and `bottom` that are numbers (a share's "%" kept off),
// lines with `count` of them.
std::vector<std::vector<Figure>> TableLines(const test::PrintedPage& page, double left, double top, double bottom,
                                            std::size_t count) {
    static const std::regex number(R"(^(-?[0-9]+(?:\.[0-9]+)?%?|-)$)");
    std::map<long, std::vector<std::pair<double, Figure>>> lines;
    for (const test::PrintedWord& w : page.words) {
        const double x = w.xMin / test::kPointsPerCm, y = (w.yMin + w.yMax) / 2 / test::kPointsPerCm;
        if (x < left || y < top || y > bottom || !std::regex_match(w.text, number)) continue;
        lines[std::lround(y * 3)].push_back({x, FigureOf(w.text)});
    }
    std::vector<std::vector<Figure>> out;
    for (auto& [y, words] : lines) {
        std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Figure> f;
        for (const auto& [x, figure] : words)
            if (figure.text != "-" || f.empty() || f.back().text != "-") f.push_back(figure);
        if (f.size() == count) out.push_back(std::move(f));
    }
    return out;
}

// Faults of a printed sum: its parts do not make it as printed, or print at
// other decimals.
void CheckSum(const std::vector<Figure>& parts, const Figure& total, const std::string& what) {
    long long have = 0;
    std::string line;
    for (const Figure& p : parts) {
        have += p.digits;
        line += p.text + " + ";
        if (p.decimals >= 0) {
            EXPECT_EQ(p.decimals, total.decimals) << what << ": " << line << "=> " << total.text;
        }
    }
    EXPECT_EQ(have, total.digits) << what << ": " << line << "=> " << total.text;
}

// The figure is the value's own rounding at its decimals, or (a part
// moved to make up its sum) within one last digit of it.
void CheckOwn(const Figure& f, double value, bool total, const std::string& what) {
    if (f.decimals < 0) {
        EXPECT_EQ(value, 0) << what;
        return;
    }
    const long long own = std::llround(value * std::pow(10.0, f.decimals));
    if (total) EXPECT_EQ(f.digits, own) << what << ": " << f.text << " for " << value;
    else EXPECT_LE(std::llabs(f.digits - own), 1) << what << ": " << f.text << " for " << value;
}

struct PrintedGroups : ::testing::TestWithParam<Case> {
    std::unique_ptr<ProjectSession> session;
    fs::path out = kd7::test::TestOutputDir() / "print";
    void SetUp() override {
        if (!test::Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
        session = test::QuietSession(GetParam().site);
        ASSERT_TRUE(test::NewCalculated(*session, GetParam().kind));
        settings().DecimalSign = ".";
        fs::create_directories(out);
    }
    ProgramSettings& settings() { return session->services().settings; }
    PageFormSources form() { return PageFormSourcesOf(session->project(), session->files()); }
    std::vector<test::PrintedPage> Print(const std::string& name, const std::function<void(Printing&)>& draw) {
        const fs::path pdf = out / (std::string(GetParam().name) + "-" + name);
        fs::remove(pdf);
        EXPECT_EQ(PrintToPdf(settings(), session->services().ui, pdf, "KD7 " + name, draw), "");
        std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
        for (std::size_t i = 0; i < pages.size(); ++i)
            for (const std::string& f : test::PageFaults(pages[i])) ADD_FAILURE() << name << " page " << i + 1 << ": " << f;
        return pages;
    }
};

// Both pages with day, night and whole day: each row's day and night make
// its whole day, the transmission's parts its figure in every column, on
// the page by orientation each group's orientations its total too.
TEST_P(PrintedGroups, TheEnergyDistributionAddsUpAsPrinted) {
    const ResultatClass& year = session->project().results.YearResultSet;
    const std::vector<test::PrintedPage> pages = Print("distribution.pdf", [&](Printing& e) {
        PrintEnergyDistribution(e, year, 1, true, true, RenderChartPlan, form());
        e.Output().newPage();
        PrintEnergyDistributionByOrientation(e, year, 1, true, true, RenderChartPlan, form());
    });
    ASSERT_EQ(pages.size(), 2u);
    const EnergyDistribution d = EnergyDistributionOf(year, 1, true);
    const OrientationDistribution o = OrientationDistributionOf(year, 1, true);

    const auto first = TableLines(pages[0], 6.0, 6.0, 13.0, 3);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(kDistributionRows));
    // Printed columns: day, night, whole day; the shares' periods 1, 2, 0.
    const std::size_t period[3] = {1, 2, 0};
    for (int r = 0; r < kDistributionRows; ++r) {
        const std::string what = "row " + std::to_string(r);
        CheckSum({first[r][0], first[r][1]}, first[r][2], what);
        // The whole days of the transmission and of the rows on their own
        // are totals; the day and night figures are parts of them.
        const bool total = r >= kTotalTransmissionRow;
        for (std::size_t c = 0; c < 3; ++c) CheckOwn(first[r][c], d.share[r][period[c]], total && c == 2, what);
    }
    for (std::size_t c = 0; c < 3; ++c) {
        CheckSum({first[0][c], first[1][c], first[2][c], first[3][c]}, first[kTotalTransmissionRow][c],
                 "transmission column " + std::to_string(c));
    }

    const auto second = TableLines(pages[1], 6.0, 5.5, 22.0, 3);
    ASSERT_EQ(second.size(), static_cast<std::size_t>(kOrientationRows));
    for (int r = 0; r < kOrientationRows; ++r) {
        CheckSum({second[r][0], second[r][1]}, second[r][2], "orientation row " + std::to_string(r));
        for (std::size_t c = 0; c < 3; ++c)
            CheckOwn(second[r][c], o.share[r][period[c]], r >= 19 && c == 2, "orientation row " + std::to_string(r));
    }
    const struct {
        std::vector<int> parts;
        int total;
    } groups[] = {{{0, 1, 2, 3}, 4}, {{5, 6, 7, 8}, 9}, {{10, 11, 12, 13}, 14}, {{16, 17}, 18}, {{4, 9, 14, 15, 18}, 19}};
    for (const auto& g : groups)
        for (std::size_t c = 0; c < 3; ++c) {
            std::vector<Figure> parts;
            for (int p : g.parts) parts.push_back(second[p][c]);
            CheckSum(parts, second[g.total][c], "orientation group " + std::to_string(g.total));
        }
    // The transmission is one figure on both pages.
    for (std::size_t c = 0; c < 3; ++c) EXPECT_EQ(first[kTotalTransmissionRow][c].text, second[19][c].text);
}

// The shares of the main groups (the transmission, the air leakage, the
// ventilation and the drain losses) are each a figure of its own: the page
// prints no total line they would be apportioned to, so each is its own
// rounding of its share, even where they read 99.9 or 100.1 % together,
// with ventilation counted or not.
TEST_P(PrintedGroups, TheMainGroupsSharesAreEachTheirOwnWithoutATotalLine) {
    const ResultatClass& year = session->project().results.YearResultSet;
    for (const bool vent : {true, false}) {
        SCOPED_TRACE(vent ? "with ventilation" : "without ventilation");
        const std::vector<test::PrintedPage> pages = Print(vent ? "shares-vent.pdf" : "shares.pdf", [&](Printing& e) {
            PrintEnergyDistribution(e, year, 1, vent, false, RenderChartPlan, form());
        });
        ASSERT_EQ(pages.size(), 1u);
        const EnergyDistribution d = EnergyDistributionOf(year, 1, vent);
        const auto lines = TableLines(pages[0], 6.0, 6.0, 13.0, 1);
        // One line a row shown, none more: no total of the groups.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(vent ? kDistributionRows : kDistributionRows - 1));
        double printed = 0, exact = 0;
        int groups = 0;
        for (std::size_t i = 0, r = 0; i < lines.size(); ++i, ++r) {
            if (!vent && r == static_cast<std::size_t>(kVentilationRow)) ++r;
            if (r < static_cast<std::size_t>(kTotalTransmissionRow)) continue;
            CheckOwn(lines[i][0], d.share[r][0], true, "group row " + std::to_string(r));
            printed += lines[i][0].value;
            exact += d.share[r][0];
            ++groups;
        }
        EXPECT_EQ(groups, vent ? 4 : 3);
        // Each is its own rounding: together within half a last digit each of all losses' share.
        EXPECT_NEAR(printed, exact, 0.5 * groups * 1.0001);
        // The groups shown are the base of the shares, with ventilation counted or not.
        EXPECT_NEAR(exact, 100, 1e-6);
    }
}

// The heat-production window's tables on paper, per m² of heated floor:
// each unit's radiators, ventilation and tap water make its total, the
// units' figures the sums row, in each of the three tables.
TEST_P(PrintedGroups, TheHeatProductionTablesAddUpAsPrinted) {
    const KD7module& p = session->project();
    const LanguageTable texts(settings().Language());
    const double area = p.building.Bv_Totalyta;
    const Primärenergi& set = p.run.SupplyRun.EnergySupply;
    const HeatProductionTables t = FillHeatProductionTables(set, area, "kWh", true, texts);
    ASSERT_FALSE(t.rows.empty());
    ASSERT_TRUE(t.sameFuelUnit);
    const std::vector<test::PrintedPage> pages = Print("heat-usage.pdf", [&](Printing& e) {
        PrintHeatUsage(e, t, HeatProductionCaptionsOf(texts), HeatProductionText(texts, 4331), form());
    });
    ASSERT_EQ(pages.size(), 1u);
    const auto lines = TableLines(pages[0], 6.0, 5.0, 27.0, 4);
    const std::size_t units = t.rows.size();
    ASSERT_EQ(lines.size(), 3 * (units + 1));
    // The run's figures per m², [table][unit][column] in the printed order.
    for (std::size_t k = 0; k < 3; ++k) {
        std::array<double, 4> sums{};
        for (std::size_t u = 0; u < units; ++u) {
            const auto unit = set.Unit(static_cast<int>(u) + 1);
            const std::vector<Figure>& row = lines[k * (units + 1) + u];
            const std::string what = "table " + std::to_string(k) + " unit " + std::to_string(u);
            CheckSum({row[0], row[1], row[2]}, row[3], what);
            for (std::size_t c = 0; c < 4; ++c) {
                const int part = kHeatProductionParts[c];
                const double v = k == 0 ? set.Energy(0, part, 2, static_cast<int>(u) + 1) / area * 1000
                                        : set.Energy(0, part, 3, static_cast<int>(u) + 1) / area *
                                              (k == 2 ? supply_unit::PriceValue(*unit) : 1.0f);
                sums[c] += v;
                CheckOwn(row[c], v, units == 1 && c == 3, what);
            }
        }
        const std::vector<Figure>& sum = lines[k * (units + 1) + units];
        CheckSum({sum[0], sum[1], sum[2]}, sum[3], "sums of table " + std::to_string(k));
        for (std::size_t c = 0; c < 4; ++c) {
            std::vector<Figure> column;
            for (std::size_t u = 0; u < units; ++u) column.push_back(lines[k * (units + 1) + u][c]);
            CheckSum(column, sum[c], "column " + std::to_string(c) + " of table " + std::to_string(k));
            CheckOwn(sum[c], sums[c], c == 3, "sums of table " + std::to_string(k));
        }
    }
}

// File > Print's page of the same set in kWh: the sums hold as printed and
// the bought fuel's cells print at the size of the produced heat's.
TEST_P(PrintedGroups, TheHeatProductionPageAddsUpInOneTypeSize) {
    const KD7module& p = session->project();
    const HeatProductionInput in = HeatProductionInputOf(p.run.SupplyRun, session->services().heatPlants, true);
    ASSERT_FALSE(in.units.empty());
    const std::vector<test::PrintedPage> pages = Print("heat-production.pdf", [&](Printing& e) {
        Blankett(e, "Heat production", 1, std::string(), 0, form());
        PrintHeatProduction(e, in, "Heat production", form(), {});
    });
    ASSERT_EQ(pages.size(), 1u);
    const auto lines = TableLines(pages[0], 4.5, 5.0, 27.0, 4);
    const std::size_t rows = in.units.size() == 1 ? 1 : in.units.size() + 1;
    ASSERT_EQ(lines.size(), 3 * rows);
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t r = 0; r < rows; ++r) {
            const std::vector<Figure>& row = lines[k * rows + r];
            CheckSum({row[0], row[1], row[2]}, row[3], "section " + std::to_string(k) + " row " + std::to_string(r));
        }
    // Each cost is its printed fuel times the price as entered, but for at
    // most one a digit off where no figures at up to two decimals give all
    // (the school at Stockholm: 27605.52 + 5114.13 + 3000.00 = 35719.65 kWh
    // beside 26225.24 + 4858.43 + 2850.00 = 33933.67 kr, whose 5114.13 × 0.95
    // is 4858.42; it printed 27606 + 5114 + 3000 = 35720, every cost off).
    if (in.units.size() == 1) {
        const double price = DecimalPriceOf(in.units[0].price).value;
        int off = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const Figure& fuel = lines[1][c];
            const Figure& cost = lines[2][c];
            const double unit = std::pow(10.0, cost.decimals);
            const long long product = std::llround(std::floor(fuel.value * price * unit + 0.5 + 1e-9));
            EXPECT_LE(std::llabs(product - cost.digits), 1) << fuel.text << " × " << price << " against " << cost.text;
            off += product != cost.digits;
            EXPECT_LE(fuel.decimals, 2) << fuel.text;
        }
        EXPECT_LE(off, 1);
    }
    // One type size: the figures of the bought fuel as high as the produced heat's.
    static const std::regex number(R"(^[0-9]+(?:\.[0-9]+)?$)");
    std::map<long, std::vector<double>> heights;
    for (const test::PrintedWord& w : pages[0].words) {
        const double x = w.xMin / test::kPointsPerCm, y = w.yMin / test::kPointsPerCm;
        if (x < 4.5 || y < 5.0 || y > 27.0 || !std::regex_match(w.text, number)) continue;
        heights[std::lround(y * 4)].push_back(w.yMax - w.yMin);
    }
    std::vector<double> lineHeights;
    for (const auto& [y, h] : heights)
        if (h.size() == 4) lineHeights.push_back(*std::max_element(h.begin(), h.end()));
    ASSERT_EQ(lineHeights.size(), 3 * rows);
    for (std::size_t r = 0; r < rows; ++r)
        EXPECT_NEAR(lineHeights[rows + r], lineHeights[r], 0.05 * lineHeights[r]) << "bought-fuel row " << r;
}

// The result pages' energies, current and stored in the user's decimals:
// every row prints at no fewer decimals than its whole day has alone (the office
// on Östersund printed its chiller's 0.52 + 0.06 = 0.58 as "1 + 0 = 1"
// beside an electricity total of whole kWh/m²), the groups add up as
// printed at one last place, and every total is its own rounding.
TEST_P(PrintedGroups, TheResultPagesPrintNoFigureCoarserThanAlone) {
    using R = ResultatClass;
    using Row = const FysikalClass* (R::*)() const;
    const Row common[16] = {&R::HeatRad,    &R::HeatBatt,    &R::HotWater,  &R::TotalHeat,     &R::HeatHX,
                            &R::CoolMachWaterEl, &R::CoolMachEl, &R::LightPart, &R::AuxPart, &R::FanPart,
                            &R::ExtraEl,    &R::ElTotal,     &R::CoolMachWater, &R::CoolBatt, &R::CoolTotal,
                            &R::CoolHX};
    const ResultatClass& year = session->project().results.YearResultSet;
    ResultPageInput in;
    in.rows.Bv_Totalyta = session->project().building.Bv_Totalyta;
    in.rows.YearWord = "year";
    const struct {
        const char* file;
        bool stored;
        std::int16_t perM2, decimals;
    } cases[] = {{"results-per-m2.pdf", false, 0, 0},
                 {"results-whole.pdf", false, 1, 0},
                 {"results-stored-0.pdf", true, 0, 0},
                 {"results-stored-1.pdf", true, 0, 1},
                 {"results-stored-sig2.pdf", true, 0, -2}};
    auto digitsOf = [](const Figure& f) { return f.digits; };
    // The rows' values are single precision: their own rounding is that of
    // their seven digits (54.604449 reads 54.60445, "54.6045"), a half
    // away from zero on the decimal value (24.34745 is "24.3475", though
    // the double reads 24.3474499…).
    auto seven = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.7g", v);
        return std::stod(b) * (1 + 1e-12);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        settings().ResPer_m2 = c.perM2;
        settings().ResDecimals = c.decimals;
        std::vector<std::array<double, 3>> values;
        const std::vector<test::PrintedPage> pages = Print(c.file, [&](Printing& e) {
            if (c.stored) PrintStoredResults(e, year, in, 0, 1, 0, form());
            else PrintResults(e, year, in, form());
            for (std::size_t k = 0; k < 16; ++k) {
                PrintResultRowSpec r;
                r.Unit = 1;
                r.Item = static_cast<std::int16_t>(k);
                const FysikalClass& q = *(year.*common[k])();
                values.push_back(c.stored ? StoredEnergyRowValues(e, q, r, in.rows) : EnergyRowValues(e, q, in.rows));
            }
        });
        ASSERT_EQ(pages.size(), 1u);
        // The energy section: day, night and whole day from 8 cm on.
        const auto lines = TableLines(pages[0], 8.0, 16.3, 26.5, 3);
        ASSERT_EQ(lines.size(), 18u);
        auto usual = [&](double v) -> std::optional<int> {
            if (!c.stored) return PrintedFigureDecimals(v);
            return StoredFigureDecimals(c.decimals, v);
        };
        for (std::size_t k = 0; k < 16; ++k)
            for (std::size_t i = 0; i < 3; ++i) {
                // A row's figures share the decimals its whole day has alone.
                const double v = values[k][i], whole = values[k][2];
                const std::optional<int> d = usual(whole);
                if (whole == 0 || !d) continue;
                EXPECT_GE(lines[k][i].decimals, *d) << "row " << k << " column " << i << ": " << lines[k][i].text
                                                    << " for " << v;
            }
        // The groups: heating 0..2 make 3, electricity 5..10 make 11,
        // cooling 12 and 13 make 14; each row's day and night its whole day.
        const struct {
            std::size_t first, last, total;
        } groups[] = {{0, 2, 3}, {5, 10, 11}, {12, 13, 14}};
        for (const auto& g : groups)
            for (std::size_t i = 0; i < 3; ++i) {
                std::vector<Figure> parts;
                for (std::size_t r = g.first; r <= g.last; ++r) parts.push_back(lines[r][i]);
                CheckSum(parts, lines[g.total][i], "group " + std::to_string(g.total) + " column " + std::to_string(i));
                // The total's whole day is its own rounding; its day and night are
                // the sums of the parts' columns and may take a digit.
                CheckOwn(lines[g.total][i], seven(values[g.total][i]), i == 2, "total " + std::to_string(g.total));
                for (std::size_t r = g.first; r <= g.last; ++r)
                    CheckOwn(lines[r][i], seven(values[r][i]), false, "part " + std::to_string(r));
            }
        // The total's day and night are figures of their own too: where one
        // gives the whole day's digit (the group adds up at no decimals the
        // page can show), it is the one nearest half a digit, never the
        // standard building's night 45.958 for 45.9587 beside a day of 43.7097.
        for (const auto& g : groups)
            for (std::size_t i = 0; i < 2; ++i) {
                const Figure& f = lines[g.total][i];
                if (f.decimals < 0) continue;
                const double scale = std::pow(10.0, f.decimals), v = seven(values[g.total][i]) * scale;
                const double off = std::fabs(static_cast<double>(f.digits) - v);
                if (off <= 0.5 + 1e-6) continue;
                const double step = static_cast<double>(f.digits) > v ? 1.0 : -1.0;
                const double other = seven(values[g.total][1 - i]) * scale;
                EXPECT_LE(off, std::fabs(std::round(other) + step - other) + 1e-6)
                    << "total " << g.total << " column " << i << ": " << f.text << " beside "
                    << lines[g.total][1 - i].text;
            }
        for (std::size_t k = 0; k < 16; ++k)
            if (digitsOf(lines[k][0]) + digitsOf(lines[k][1]) != digitsOf(lines[k][2]) &&
                std::fabs(values[k][0] + values[k][1] - values[k][2]) <= 1e-5 * std::fabs(values[k][2]) + 1e-9)
                ADD_FAILURE() << "row " << k << ": " << lines[k][0].text << " + " << lines[k][1].text
                              << " => " << lines[k][2].text;
    }
}

// The power section of the result pages of the review's buildings: the
// heating power's total "without hot water" is its radiators and coil in
// every column where it is their sum (by day and by night; the whole day
// too where both peak in one period). The review's pages printed, with two
// significant digits, the school at Malmö 21 + 2.6 under "23" by night, at
// Stockholm 12 + 12 under "23" and 23 + 2.9 under "26", the office at
// Östersund 15 + 2.9 under "18" and 31 + 1.8 under "33".
TEST(PrintedPowerGroups, TheHeatingPowerAddsUpAsPrinted) {
    if (!test::Have("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    const Case sites[] = {{"school-malmo", KindSchool, 0}, {"school-stockholm", KindSchool, 3},
                          {"office-ostersund", KindOffice, kOstersund}};
    const fs::path out = kd7::test::TestOutputDir() / "print";
    fs::create_directories(out);
    for (const Case& site : sites) {
        SCOPED_TRACE(site.name);
        auto session = test::QuietSession(site.site);
        ASSERT_TRUE(test::NewCalculated(*session, site.kind));
        ProgramSettings& settings = session->services().settings;
        settings.DecimalSign = ".";
        settings.ResPer_m2 = 0;
        const ResultatClass& year = session->project().results.YearResultSet;
        ResultPageInput in;
        in.rows.Bv_Totalyta = session->project().building.Bv_Totalyta;
        in.rows.YearWord = "year";
        for (const std::int16_t decimals : {std::int16_t(-2), std::int16_t(-3), std::int16_t(2)})
            for (const bool stored : {true, false}) {
                if (!stored && decimals != 2) continue;
                SCOPED_TRACE(std::to_string(decimals) + (stored ? " stored" : " current"));
                settings.ResDecimals = decimals;
                const fs::path pdf = out / (std::string(site.name) + "-power-" + std::to_string(decimals) +
                                            (stored ? "-stored.pdf" : ".pdf"));
                fs::remove(pdf);
                std::array<std::array<double, 3>, 3> values{};  // radiators, coil, total
                EXPECT_EQ(PrintToPdf(settings, session->services().ui, pdf, "KD7 power", [&](Printing& e) {
                              if (stored) PrintStoredResults(e, year, in, 0, 1, 0,
                                                             PageFormSourcesOf(session->project(), session->files()));
                              else PrintResults(e, year, in, PageFormSourcesOf(session->project(), session->files()));
                              const FysikalClass* items[] = {year.HeatRad(), year.HeatBatt(), year.TotalHeat()};
                              for (std::size_t k = 0; k < 3; ++k) {
                                  PrintResultRowSpec r;
                                  r.Unit = 0;
                                  values[k] = stored ? StoredPowerRowValues(e, *items[k], r, in.rows)
                                                     : PowerRowValues(e, *items[k], in.rows);
                              }
                          }),
                          "");
                const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
                ASSERT_EQ(pages.size(), 1u);
                // The power section, above the energies: radiators, coil, hot water, the total.
                const auto lines = TableLines(pages[0], 8.0, 0.0, 16.2, 3);
                ASSERT_GE(lines.size(), 4u);
                for (std::size_t i = 0; i < 3; ++i) {
                    const double sum = values[0][i] + values[1][i];
                    if (std::fabs(sum - values[2][i]) > 1e-5 * std::fabs(sum) + 1e-9) continue;
                    CheckSum({lines[0][i], lines[1][i]}, lines[3][i], "column " + std::to_string(i));
                    CheckOwn(lines[3][i], values[2][i] * (1 + 1e-9), true, "total");
                    CheckOwn(lines[0][i], values[0][i], false, "radiators");
                    CheckOwn(lines[1][i], values[1][i], false, "coil");
                }
            }
    }
}

// The page head's fields as poppler reads them, in both languages: each
// label and its value are words apart ("Print date4 January 2027" and
// "Projectw" ran together).
TEST_P(PrintedGroups, ThePageHeadsLabelsStandApartFromTheirValues) {
    const std::filesystem::path shipped = std::filesystem::path(KD7_SOURCE_DIR) / "data" / "language";
    const ResultatClass& year = session->project().results.YearResultSet;
    ResultPageInput in;
    in.rows.Bv_Totalyta = session->project().building.Bv_Totalyta;
    auto words = [](const std::string& t) {
        std::vector<std::string> out;
        std::istringstream in(t);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    for (const char* language : {"english.cod", "svenska.cod"}) {
        SCOPED_TRACE(language);
        std::string name = language;
        ASSERT_EQ(settings().Language().SetLanguage(name, shipped), 2);
        ProgramSettings& st = settings();
        // The project's name and the print date in the head's first column,
        // the page number in the second, in the language's words.
        const bool english = name == "english.cod";
        const struct {
            int field, kind;
            const char* label;
        } shown[] = {{0, 0, english ? "Project" : "Projekt"},
                     {1, 2, english ? "Print date" : "Utskriftsdatum"},
                     {10, 3, english ? "Page" : "Sida"}};
        for (const auto& f : shown) {
            st.BlanketHeaderVisible(f.field) = 1;
            st.BlanketHeaderIndex(f.field, 0) = static_cast<std::int16_t>(f.kind);
            st.BlanketHeader(f.field) = f.label;
        }
        std::vector<std::pair<std::string, std::string>> fields;
        const std::vector<test::PrintedPage> pages = Print(std::string("head-") + language + ".pdf", [&](Printing& e) {
            PrintResults(e, year, in, form());
            for (int i = 0; i <= 29; ++i) {
                if (st.BlanketHeaderVisible(i) != 1) continue;
                const std::string value =
                    HeaderFieldText(e, form(), st.BlanketHeaderIndex(i, 0), st.BlanketHeaderIndex(i, 1),
                                    st.BlanketHeaderIndex(i, 2));
                if (!value.empty() && value != st.BlanketHeader(i)) fields.emplace_back(st.BlanketHeader(i), value);
            }
        });
        ASSERT_EQ(pages.size(), 1u);
        ASSERT_FALSE(fields.empty());
        // The head's words: above the title's foot and the climate line.
        std::vector<test::PrintedWord> head;
        for (const test::PrintedWord& w : pages[0].words)
            if (w.yMax / test::kPointsPerCm < 6.2) head.push_back(w);
        for (const auto& [label, value] : fields) {
            const std::vector<std::string> l = words(label), v = words(value);
            if (l.empty() || v.empty()) continue;
            SCOPED_TRACE("\"" + label + "\" beside \"" + value + "\"");
            // The value's first word is the nearest one right of the label's
            // last word on its line, a space's width (2 points at the label's
            // seven) or more away: none where the two ran together.
            bool found = false;
            for (const test::PrintedWord& a : head) {
                if (a.text != l.back()) continue;
                const test::PrintedWord* next = nullptr;
                for (const test::PrintedWord& b : head)
                    if (b.xMin > a.xMin && std::fabs((b.yMax - a.yMax)) < 4 && (!next || b.xMin < next->xMin)) next = &b;
                if (!next || next->text != v.front()) continue;
                found = true;
                EXPECT_GE(next->xMin - a.xMax, 2.0) << a.text << " " << next->text;
            }
            EXPECT_TRUE(found);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Review, PrintedGroups, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
