// The bar diagrams of the stored result sets on pages of their own.
#include "print/BarDiagramPage.h"
#include "results/charts/HeatProductionChart.h"
#include "settings/language/LanguageTexts.h"

#include "PrintoutFixture.h"

namespace kd7::test {
namespace {

TEST(BarDiagramPlan, RoundAxisEnds) {
    const struct {
        double low, high, min, max, step;
    } cases[] = {{0, 87, 0, 90, 10},      {0, 100, 0, 100, 10}, {0, 101, 0, 120, 20},
                 {0, 0.37, 0, 0.4, 0.05}, {-12, 48, -20, 50, 10}, {0, 0, 0, 1, 0.1},
                 {0, 2400, 0, 2500, 500}};
    for (const auto& c : cases) {
        double min = -1, max = -1, step = -1;
        RoundValueAxis(c.low, c.high, min, max, step);
        EXPECT_NEAR(min, c.min, 1e-9) << c.high;
        EXPECT_NEAR(max, c.max, 1e-9) << c.high;
        EXPECT_NEAR(step, c.step, 1e-9) << c.high;
    }
}

ChartGrid TwoSets() {
    ChartGrid g;
    g.seriesLabels = {"Värme", "El", "Kyla"};
    g.barNames = {"Aktuell", "Sparad 1"};
    g.values = {{60, 30, 9}, {50, 25, 5}};
    g.heading = "kWh/m²";
    return g;
}

TEST(BarDiagramPlan, StacksEveryUseAndLeavesOutAHiddenCooling) {
    ChartGrid g = TwoSets();
    PageChartPlan plan = BarDiagramPlan(g);
    ASSERT_EQ(plan.seriesNames.size(), 3u);
    EXPECT_EQ(plan.barNames, g.barNames);
    EXPECT_EQ(plan.valueTitle, "kWh/m²");
    EXPECT_TRUE(plan.legend);
    EXPECT_DOUBLE_EQ(plan.valueMax, 100);  // the highest stack is 99
    g.showCooling = false;
    plan = BarDiagramPlan(g);
    ASSERT_EQ(plan.seriesNames.size(), 2u);
    EXPECT_EQ(plan.values[0], (std::vector<double>{60, 30}));
    EXPECT_DOUBLE_EQ(plan.valueMax, 90);
}

// The legend names the series the chart draws and no other, each in its
// own colour: a use no bar holds has no segment, and an entry for it said
// the chart showed it (a review found "Cool" listed under bars without any
// cooling, the setting "always show the cooling" on). The heat-production
// grid's last series is the hot water, never hidden with the cooling.
TEST(BarDiagramPlan, TheLegendListsOnlyTheSeriesWithASegment) {
    const std::vector<std::string> simple{"El", "Värme", "Kyla"};
    const std::vector<std::string> detailed{"Kylmaskin", "Övrig el", "Belysning", "Apparater", "Extra el", "Värme", "Kyla"};
    const struct {
        const char* what;
        std::vector<std::string> labels;
        std::vector<std::vector<double>> values;
        bool showCooling, coolingLast;
        std::vector<std::string> listed;
    } cases[] = {
        {"no bar has cooling, shown by the setting", simple, {{30, 60, 0}, {25, 50, 0}}, true, true,
         {"El", "Värme"}},
        {"one bar has cooling", simple, {{30, 60, 0}, {25, 50, 4}}, true, true, {"El", "Värme", "Kyla"}},
        {"cooling hidden by the grid", simple, {{30, 60, 5}}, false, true, {"El", "Värme"}},
        {"no electricity at all", simple, {{0, 60, 5}}, true, true, {"Värme", "Kyla"}},
        {"a negative part is a segment", simple, {{-3, 60, 0}}, true, true, {"El", "Värme"}},
        {"no chillers and no extra electricity", detailed, {{0, 10, 4, 6, 0, 60, 0}}, true, true,
         {"Övrig el", "Belysning", "Apparater", "Värme"}},
        {"the hot water stays where cooling is hidden", {"Radiatorer", "Ventilation", "Tappvatten"},
         {{40, 0, 20}}, false, false, {"Radiatorer", "Tappvatten"}},
        {"nothing to draw", simple, {{0, 0, 0}}, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChartGrid g;
        g.seriesLabels = c.labels;
        g.barNames.assign(c.values.size(), "Bar");
        g.values = c.values;
        g.showCooling = c.showCooling;
        g.coolingLast = c.coolingLast;
        const PageChartPlan plan = BarDiagramPlan(g);
        EXPECT_EQ(plan.seriesNames, c.listed);
        ASSERT_EQ(plan.colours.size(), plan.seriesNames.size());
        ASSERT_EQ(plan.values.size(), c.values.size());
        // Every entry's segment is there, with the grid's own figures.
        for (std::size_t s = 0; s < plan.seriesNames.size(); ++s) {
            const std::size_t from = static_cast<std::size_t>(
                std::find(c.labels.begin(), c.labels.end(), plan.seriesNames[s]) - c.labels.begin());
            bool drawn = false;
            for (std::size_t b = 0; b < plan.values.size(); ++b) {
                ASSERT_EQ(plan.values[b].size(), plan.seriesNames.size());
                EXPECT_EQ(plan.values[b][s], c.values[b][from]);
                drawn = drawn || plan.values[b][s] != 0;
            }
            EXPECT_TRUE(drawn) << plan.seriesNames[s];
        }
    }
    // The heat-production diagram as its grid comes: without the cooling
    // setting the hot water's segment and legend entry stay (its last
    // series was once left out as if it were the cooling).
    {
        MapTextTable t;
        HeatUnitFigures boiler;
        boiler.name = "Panna";
        boiler.energy = {0, 9000, 0, 3000};
        const ChartGrid production =
            HeatProductionGrid({boiler}, 1, false, 100, {"Radiatorer", "Ventilation", "Tappvatten"}, t, false);
        const PageChartPlan plan = BarDiagramPlan(production);
        EXPECT_EQ(plan.seriesNames, (std::vector<std::string>{"Radiatorer", "Tappvatten"}));
        EXPECT_EQ(plan.values, (std::vector<std::vector<double>>{{9000, 3000}}));
    }
    // A series keeps its colour when one before it is left out: the heat is
    // the window's heat colour whether or not the electricity is drawn.
    ChartGrid g;
    g.seriesLabels = simple;
    g.barNames = {"Bar"};
    g.values = {{30, 60, 0}};
    const Colour heat = BarDiagramPlan(g).colours.at(1);
    g.values = {{0, 60, 0}};
    EXPECT_EQ(BarDiagramPlan(g).colours.at(0), heat);
}

TEST_F(Printout, TheBarDiagramStandsTwoCentimetresBelowItsTop) {
    std::vector<std::pair<int, int>> sizes;
    ChartImages charts = [&](const PageChartPlan&, int w, int h) -> std::optional<ChartImage> {
        sizes.emplace_back(w, h);
        ChartImage img;
        img.width = w;
        img.height = h;
        img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFFFFFF);
        return img;
    };
    PrintBarDiagram(engine, TwoSets(), "Stapeldiagram Energi", 4.5f, charts, src);
    EXPECT_FALSE(TextsNamed("Stapeldiagram Energi").empty());
    const auto images = printer.of("image");
    ASSERT_EQ(images.size(), 1u);
    // 10035 × 9000 twips from (1.6, 6.5).
    EXPECT_NEAR(images[0].x1, 1.6, 1e-4);
    EXPECT_NEAR(images[0].y1, 6.5, 1e-4);
    EXPECT_NEAR(images[0].x2 - images[0].x1, 10035.0 / 567, 1e-3);
    EXPECT_NEAR(images[0].y2 - images[0].y1, 9000.0 / 567, 1e-3);
    printer.calls.clear();
    PrintBarDiagram(engine, TwoSets(), "Stapeldiagram Effekt", 4.5f, {}, src);
    EXPECT_FALSE(TextsNamed("Stapeldiagram Effekt").empty());
    EXPECT_TRUE(printer.of("image").empty());
}

// The picture leaves the value axis' numbers to the page: each number is
// page text at the height of its grid line in the plot area the picture
// was asked to keep, top (the axis end) to bottom (0).
TEST_F(Printout, TheValueAxisNumbersArePageTextBesideTheirGridLines) {
    PageChartPlan asked;
    ChartImages charts = [&](const PageChartPlan& p, int w, int h) -> std::optional<ChartImage> {
        asked = p;
        ChartImage img;
        img.width = w;
        img.height = h;
        img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFFFFFF);
        return img;
    };
    PrintBarDiagram(engine, TwoSets(), "Stapeldiagram Energi", 4.5f, charts, src);
    const auto& a = asked.plotArea;
    ASSERT_GT(a[2], a[0]);
    ASSERT_GT(a[3], a[1]);
    const double top = 6.5 + a[1] * 9000.0 / 567, bottom = 6.5 + a[3] * 9000.0 / 567;
    // Stacks up to 99: 0 to 100 in steps of 10, eleven numbers.
    for (int v = 0; v <= 100; v += 10) {
        const auto t = TextsNamed(std::to_string(v));
        ASSERT_EQ(t.size(), 1u) << v;
        // The text's top edge: half a line above the grid line it names.
        EXPECT_NEAR(t[0].y1 + printer.lineHeight / 2, bottom - (bottom - top) * v / 100.0, 0.25) << v;
        EXPECT_GE(t[0].x1, 1.6) << v;
        EXPECT_LT(t[0].x1, 1.6 + a[0] * 10035.0 / 567) << v;  // left of the plot
    }
    EXPECT_TRUE(TextsNamed("110").empty());
    // A fraction keeps its decimals in the system's sign.
    settings->DecimalSign = ",";
    ChartGrid small = TwoSets();
    small.values = {{0.2, 0.1, 0.05}};
    small.barNames = {"Aktuell"};
    printer.calls.clear();
    PrintBarDiagram(engine, small, "Stapeldiagram Energi", 4.5f, charts, src);
    // 0 to 0.35 in steps of 0.05.
    EXPECT_EQ(TextsNamed("0,05").size(), 1u);
    EXPECT_EQ(TextsNamed("0,35").size(), 1u);
    EXPECT_TRUE(TextsNamed("0,40").empty());
}

// The heat production's diagram reaches from its top down to 27 cm, as
// wide as the bar diagrams, and draws no page form of its own.
TEST_F(Printout, ThePrimaryEnergyDiagramFillsThePageDownTo27Centimetres) {
    ChartImages charts = [&](const PageChartPlan&, int w, int h) -> std::optional<ChartImage> {
        ChartImage img;
        img.width = w;
        img.height = h;
        img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFFFFFF);
        return img;
    };
    ChartGrid units;
    units.seriesLabels = {"Radiatorer", "Ventilation", "Tappvarmvatten"};
    units.barNames = {"Panna", "Värmepump"};
    units.values = {{8000, 2500, 3100}, {4000, 0, 900}};  // stacks of 13600 and 4900 kWh
    units.heading = "Producerad [kWh]";
    PrintPrimEnergyDiagram(engine, units, 4.5f, charts);
    const auto images = printer.of("image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].x1, 1.6, 1e-4);
    EXPECT_NEAR(images[0].y1, 4.5, 1e-4);
    EXPECT_NEAR(images[0].y2, 27.0, 1e-3);
    EXPECT_NEAR(images[0].x2 - images[0].x1, 10035.0 / 567, 1e-3);
    // The highest stack, 13600, is under an axis end of 14000 in steps of 2000.
    EXPECT_EQ(TextsNamed("14000").size(), 1u);
    EXPECT_EQ(TextsNamed("2000").size(), 1u);
    EXPECT_TRUE(TextsNamed("16000").empty());
    // No page form: the axis numbers, 0 to 14000, and the axis title, its
    // unit (written on the page, not turned in the picture), are the page's only texts.
    int texts = 0;
    for (const auto& c : printer.calls) texts += c.what == "text" ? 1 : 0;
    EXPECT_EQ(texts, 9);
    EXPECT_EQ(TextsNamed("[kWh]").size(), 1u);
    // Started lower, it is shorter and still ends at 27 cm.
    printer.calls.clear();
    PrintPrimEnergyDiagram(engine, units, 12.0f, charts);
    ASSERT_EQ(printer.of("image").size(), 1u);
    EXPECT_NEAR(printer.of("image")[0].y1, 12.0, 1e-4);
    EXPECT_NEAR(printer.of("image")[0].y2, 27.0, 1e-3);
}

}  // namespace
}  // namespace kd7::test
