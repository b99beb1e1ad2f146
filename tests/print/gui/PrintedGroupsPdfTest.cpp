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
#include <filesystem>
#include <map>
#include <regex>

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

INSTANTIATE_TEST_SUITE_P(Review, PrintedGroups, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
