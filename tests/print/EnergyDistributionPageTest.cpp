// Where the heat goes: shares, their texts, the chart plans and the page.
#include "print/EnergyDistributionPage.h"

#include "PrintoutFixture.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

namespace kd7::test {
namespace {

TEST(ResV, ShareTexts) {
    const struct {
        double v;
        const char* text;
    } cases[] = {{10, "10%"}, {9.99, "10.0%"}, {0.1, "0.10%"}, {0, "0"}, {55.4, "55%"}, {0.5, "0.5%"}, {0.05, "0.05%"}};
    for (const auto& c : cases) EXPECT_EQ(ResV(c.v), c.text) << c.v;
    EXPECT_EQ(ResV(2.5, ','), "2,5%");
    // Halves round away from zero, as every figure of the program: 12.5,
    // 1.25 and 0.25 exactly, 0.045 a hair below in binary.
    const struct {
        double v;
        const char* text;
    } halves[] = {{12.5, "13%"}, {1.25, "1.3%"}, {0.25, "0.3%"}, {0.045, "0.05%"}};
    for (const auto& c : halves) EXPECT_EQ(ResV(c.v), c.text) << c.v;
    EXPECT_EQ(ResV(1.25, ','), "1,3%");
}

// Whole-day losses in Wh/m² of kind 1: walls 300, windows 150 + doors 50,
// floor 100, roof 100 (transmission 700 with the rest), leakage 100,
// ventilation 150, drains 50: all losses 1000.
struct Distribution : Printout {
    ResultatClass year;
    void SetUp() override {
        Printout::SetUp();
        auto set = [](FysikalClass* q, double whole, double day) {
            q->Ene(0, whole);
            q->Ene(1, day);
            q->Ene(2, whole - day);
        };
        set(year.Transmission(1, 6).get(), 300, 200);
        set(year.Transmission(1, 11).get(), 150, 100);
        set(year.Transmission(1, 16).get(), 50, 25);
        set(year.Transmission(1, 1).get(), 100, 50);
        set(year.Transmission(1, 24).get(), 100, 50);
        set(year.Transmission(1, 0).get(), 700, 425);
        set(year.OfriVent(1).get(), 100, 60);
        set(year.Vent(1).get(), 150, 90);
        set(year.HeatWaterWaist().get(), 50, 30);
        // Another kind must not leak into the shares of kind 1.
        set(year.Vent(2).get(), 9999, 9999);
    }
};

TEST_F(Distribution, SharesOfAllLossesOfTheWholeDay) {
    const EnergyDistribution d = EnergyDistributionOf(year, 1, true);
    EXPECT_DOUBLE_EQ(d.base, 10);
    EXPECT_DOUBLE_EQ(d.share[0][0], 30);
    EXPECT_DOUBLE_EQ(d.share[0][1], 20);  // the day part's share of the whole day
    EXPECT_DOUBLE_EQ(d.share[1][0], 20);
    EXPECT_DOUBLE_EQ(d.share[4][0], 70);
    EXPECT_DOUBLE_EQ(d.share[6][0], 15);
    EXPECT_DOUBLE_EQ(d.share[7][0], 5);
    EXPECT_DOUBLE_EQ(d.pie[0], 70);
    EXPECT_DOUBLE_EQ(d.pie[1], 15);
    EXPECT_DOUBLE_EQ(d.pie[2], 10);
    EXPECT_DOUBLE_EQ(d.pieStart, -180 - 10.0 / 2 * 3.6);
    EXPECT_DOUBLE_EQ(d.energy[1][2], 75);  // windows 50 + doors 25 of the night part
    // Without ventilation the pie leaves it out and starts at -180°; the
    // table leaves it out of the base too, so the rows shown (transmission,
    // leakage, drains) make 100 %.
    const EnergyDistribution n = EnergyDistributionOf(year, 1, false);
    EXPECT_DOUBLE_EQ(n.base, 8.5);
    EXPECT_DOUBLE_EQ(n.share[4][0] + n.share[5][0] + n.share[7][0], 100);
    EXPECT_DOUBLE_EQ(n.energy[6][0], 150);  // the energy is still there
    EXPECT_DOUBLE_EQ(n.pie[1], 0);
    EXPECT_DOUBLE_EQ(n.pie[0], 700 / 8.5);
    EXPECT_DOUBLE_EQ(n.pieStart, -180);
}

TEST_F(Distribution, NoLossesGiveZeroShares) {
    ResultatClass empty;
    const EnergyDistribution d = EnergyDistributionOf(empty, 1, true);
    EXPECT_DOUBLE_EQ(d.base, 0);
    for (const auto& row : d.share)
        for (double v : row) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(ResV(d.share[0][0]), "0");
}

TEST_F(Distribution, TheTotalTransmissionAddsNothingToTheStackedBars) {
    const std::array<std::string, 8> names{"W", "F", "G", "T", "TT", "L", "V", "A"};
    const PageChartPlan bars = DistributionBars(EnergyDistributionOf(year, 1, true), true, names, {"Dag", "Natt", "Tot"});
    ASSERT_EQ(bars.values.size(), 3u);
    ASSERT_EQ(bars.values[2].size(), 8u);
    double sum = 0;
    for (double v : bars.values[2]) sum += v;
    EXPECT_DOUBLE_EQ(sum, 100);  // walls 30, windows 20, floor 10, roof 10, leakage 10, ventilation 15, drains 5
    EXPECT_EQ(bars.values[2][3], 0);  // series 4: the total transmission
    EXPECT_EQ(bars.seriesNames[0], "A");  // drains at the bottom
    EXPECT_EQ(bars.seriesNames[7], "W");
    // Without ventilation: seven series, the ventilation not among them.
    const PageChartPlan n = DistributionBars(EnergyDistributionOf(year, 1, false), false, names, {"Dag", "Natt", "Tot"});
    ASSERT_EQ(n.values.size(), 1u);
    // The whole day's bar carries the whole day's name in the page's language.
    EXPECT_EQ(n.barNames, std::vector<std::string>{"Tot"});
    ASSERT_EQ(n.seriesNames.size(), 7u);
    EXPECT_EQ(std::count(n.seriesNames.begin(), n.seriesNames.end(), "V"), 0);
    EXPECT_EQ(n.seriesNames[6], "W");
    EXPECT_EQ(n.seriesNames[0], "A");
}

TEST_F(Distribution, ThePageHidesTheVentilationRowWithoutVentilationAndPlacesBothCharts) {
    Texts({{7309, "Ventilation"}, {7303, "Väggar"}, {7355, "Energifördelning"}});
    std::vector<PageChartPlan> asked;
    ChartImages charts = [&](const PageChartPlan& p, int w, int h) -> std::optional<ChartImage> {
        asked.push_back(p);
        ChartImage img;
        img.width = w;
        img.height = h;
        img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFFFFFFFF);
        return img;
    };
    PrintEnergyDistribution(engine, year, 1, false, true, charts, src);
    EXPECT_FALSE(Has(printer.calls, "Ventilation"));
    EXPECT_TRUE(Has(printer.calls, "Väggar"));
    // Of the losses counted, 850: walls 300, windows and doors 200, at one
    // decimal: whole, the parts 35 + 24 + 12 + 12 are no 82 % transmission.
    EXPECT_TRUE(Has(printer.calls, "35.3%"));
    EXPECT_TRUE(Has(printer.calls, "23.5%"));
    EXPECT_FALSE(Has(printer.calls, "30%"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].type, PageChartPlan::Type::Pie);
    EXPECT_DOUBLE_EQ(asked[1].startAngle, -180);
    EXPECT_EQ(printer.of("image").size(), 2u);
    printer.calls.clear();
    PrintEnergyDistribution(engine, year, 1, true, false, {}, src);
    EXPECT_TRUE(Has(printer.calls, "Ventilation"));
    EXPECT_TRUE(Has(printer.calls, "15%"));
    EXPECT_TRUE(printer.of("image").empty());  // no chart service: no charts
}

// By orientation: walls south 120, east 60, west 40, north 80 (300); windows
// south 90, north 60 (150); doors east 50; floor 100; roof base 70 and roof
// windows 30 (100); leakage 100, ventilation 150, drains 50: all 1000.
struct ByOrientation : Distribution {
    void SetUp() override {
        Distribution::SetUp();
        auto whole = [this](int i, double v, double day) {
            year.Transmission(1, i)->Ene(0, v);
            year.Transmission(1, i)->Ene(1, day);
            year.Transmission(1, i)->Ene(2, v - day);
        };
        whole(2, 120, 80);
        whole(4, 60, 40);
        whole(3, 40, 20);
        whole(5, 80, 60);
        whole(7, 90, 60);
        whole(10, 60, 40);
        whole(11, 150, 100);
        whole(14, 50, 25);
        whole(16, 50, 25);
        whole(22, 70, 35);
        whole(23, 30, 15);
        // Another kind's walls must not show.
        year.Transmission(2, 2)->Ene(0, 5555);
    }
    double Share(const OrientationDistribution& d, const char* name, int nth, int p) {
        int seen = 0;
        for (int i = 0; i < kOrientationRows; ++i)
            if (std::string(OrientationRows()[static_cast<std::size_t>(i)].name) == name && seen++ == nth)
                return d.share[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)];
        ADD_FAILURE() << name;
        return -1;
    }
};

TEST_F(ByOrientation, EachOrientationIsAShareOfAllLosses) {
    const OrientationDistribution d = OrientationDistributionOf(year, 1, true);
    EXPECT_DOUBLE_EQ(d.base, 10);
    EXPECT_DOUBLE_EQ(Share(d, "söder", 0, 0), 12);  // walls south
    EXPECT_DOUBLE_EQ(Share(d, "öster", 0, 0), 6);
    EXPECT_DOUBLE_EQ(Share(d, "väster", 0, 0), 4);
    EXPECT_DOUBLE_EQ(Share(d, "norr", 0, 0), 8);
    EXPECT_DOUBLE_EQ(Share(d, "söder", 0, 1), 8);  // the day part, of the whole day's base
    EXPECT_DOUBLE_EQ(Share(d, "söder", 1, 0), 9);  // windows south
    EXPECT_DOUBLE_EQ(Share(d, "öster", 2, 0), 5);  // doors east
    EXPECT_DOUBLE_EQ(Share(d, "grundkonstruktion", 0, 0), 7);
    EXPECT_DOUBLE_EQ(Share(d, "takfönster", 0, 0), 3);
    EXPECT_DOUBLE_EQ(Share(d, "Transmission totalt", 0, 0), 70);
    EXPECT_DOUBLE_EQ(Share(d, "Avloppsförluster", 0, 0), 5);
    // Without ventilation the base leaves it out (850); its row is still computed.
    const OrientationDistribution n = OrientationDistributionOf(year, 1, false);
    EXPECT_DOUBLE_EQ(n.base, 8.5);
    EXPECT_DOUBLE_EQ(Share(n, "Ventilation", 0, 0), 150 / 8.5);
    // No losses: zero shares, no division.
    ResultatClass empty;
    for (const auto& row : OrientationDistributionOf(empty, 1, true).share)
        for (double v : row) EXPECT_EQ(v, 0.0);
}

TEST_F(ByOrientation, TheChartHoldsTheGroupTotalsOnly) {
    const PageChartPlan bars = OrientationBars(OrientationDistributionOf(year, 1, true), true, {"Dag", "Natt", "Tot"}, {});
    ASSERT_EQ(bars.seriesNames.size(), 8u);
    ASSERT_EQ(bars.values.size(), 3u);
    EXPECT_EQ(bars.seriesNames.front(), "Avloppsförluster");  // drains at the bottom
    EXPECT_EQ(bars.seriesNames.back(), "Transmission väggar totalt");
    double sum = 0;
    for (double v : bars.values[2]) sum += v;
    EXPECT_DOUBLE_EQ(sum, 100);  // 30 + 15 + 5 + 10 + 10 + 10 + 15 + 5
    EXPECT_EQ(bars.colours.back(), 0xFF0000);
    const PageChartPlan n = OrientationBars(OrientationDistributionOf(year, 1, false), false, {"Dag", "Natt", "Tot"}, {});
    ASSERT_EQ(n.seriesNames.size(), 7u);
    EXPECT_EQ(std::count(n.seriesNames.begin(), n.seriesNames.end(), "Ventilation"), 0);
    ASSERT_EQ(n.values.size(), 1u);
    EXPECT_EQ(n.barNames, std::vector<std::string>{"Tot"});
}

TEST_F(ByOrientation, ThePageShowsTheWholeDayAloneInTheFirstValueColumn) {
    Texts({{7361, "Energifördelning per väderstreck"}, {620, "söder"}, {7309, "Ventilation"}});
    PrintEnergyDistributionByOrientation(engine, year, 1, true, false, {}, src);
    EXPECT_TRUE(Has(printer.calls, "Energifördelning per väderstreck"));
    // The whole-day column at 2880 twips right of the table's left edge.
    const auto twelve = TextsNamed("12%");
    ASSERT_EQ(twelve.size(), 1u);
    EXPECT_NEAR(twelve[0].x1, 1.6 + 2880.0 / 567 + 0.01, 1e-3);
    EXPECT_TRUE(Has(printer.calls, "Ventilation"));
    EXPECT_TRUE(TextsNamed("3.5%").empty());  // no day-part column (the roof base by day)
    printer.calls.clear();
    PrintEnergyDistributionByOrientation(engine, year, 1, false, true, {}, src);
    EXPECT_FALSE(Has(printer.calls, "Ventilation"));
    // The day part's walls south, of a base without ventilation: 80 of 850,
    // at two decimals: at none the walls west (20 + 20 of 850 by day and
    // night) show 2 + 2 beside 5, at one 2.4 + 2.4 beside 4.7.
    EXPECT_FALSE(TextsNamed("9.41%").empty());
}

}  // namespace
}  // namespace kd7::test
