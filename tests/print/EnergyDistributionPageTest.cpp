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
    // Without ventilation the pie leaves it out and starts at -180°; the
    // table keeps the base of all losses.
    const EnergyDistribution n = EnergyDistributionOf(year, 1, false);
    EXPECT_DOUBLE_EQ(n.base, 10);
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
    const ChartPlan bars = DistributionBars(EnergyDistributionOf(year, 1, true), true, names, {"Dag", "Natt", "Tot"});
    ASSERT_EQ(bars.values.size(), 3u);
    ASSERT_EQ(bars.values[2].size(), 8u);
    double sum = 0;
    for (double v : bars.values[2]) sum += v;
    EXPECT_DOUBLE_EQ(sum, 100);  // walls 30, windows 20, floor 10, roof 10, leakage 10, ventilation 15, drains 5
    EXPECT_EQ(bars.values[2][3], 0);  // series 4: the total transmission
    EXPECT_EQ(bars.seriesNames[0], "A");  // drains at the bottom
    EXPECT_EQ(bars.seriesNames[7], "W");
    // Without ventilation: seven series, the ventilation not among them.
    const ChartPlan n = DistributionBars(EnergyDistributionOf(year, 1, false), false, names, {"Dag", "Natt", "Tot"});
    ASSERT_EQ(n.values.size(), 1u);
    ASSERT_EQ(n.seriesNames.size(), 7u);
    EXPECT_EQ(std::count(n.seriesNames.begin(), n.seriesNames.end(), "V"), 0);
    EXPECT_EQ(n.seriesNames[6], "W");
    EXPECT_EQ(n.seriesNames[0], "A");
}

TEST_F(Distribution, ThePageHidesTheVentilationRowWithoutVentilationAndPlacesBothCharts) {
    Texts({{7309, "Ventilation"}, {7303, "Väggar"}, {7355, "Energifördelning"}});
    std::vector<ChartPlan> asked;
    ChartImages charts = [&](const ChartPlan& p, int w, int h) -> std::optional<ChartImage> {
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
    EXPECT_TRUE(Has(printer.calls, "30%"));
    EXPECT_TRUE(Has(printer.calls, "20.0%") || Has(printer.calls, "20%"));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].type, ChartPlan::Type::Pie);
    EXPECT_DOUBLE_EQ(asked[1].startAngle, -180);
    EXPECT_EQ(printer.of("image").size(), 2u);
    printer.calls.clear();
    PrintEnergyDistribution(engine, year, 1, true, false, {}, src);
    EXPECT_TRUE(Has(printer.calls, "Ventilation"));
    EXPECT_TRUE(Has(printer.calls, "15%"));
    EXPECT_TRUE(printer.of("image").empty());  // no chart service: no charts
}

}  // namespace
}  // namespace kd7::test
