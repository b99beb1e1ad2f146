// The heat-production results window's figures: the number texts of its
// cells, the tables over a set of units, the common fuel unit, the shortfall
// display and the chart data. Expected figures are worked out by hand from
// the stored energies and the floor area.
#include "model/supply/Primarenergi.h"
#include "model/supply/gui/HeatProductionResults.h"
#include "print/plant/HeatProductionPage.h"
#include "settings/language/LanguageTexts.h"

#include "../../../print/PrintoutFixture.h"
#include "PrintedSums.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace hp = heat_production;

TEST(HeatProductionFormat, CellsAndSums) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {hp::AFstr(0, 5), "0 (5.0) Wh/m²"},  // a nought is a figure, never "- - -"
        {hp::AFstr(1500, 1500), "1500 Wh/m²"},
        {hp::AFstr(5, 2), "5.0 (2.0) Wh/m²"},
        {hp::FstrKr(0.005), "0"},
        {hp::FstrKr(5.5), "5.50"},
        {hp::FstrKr(512.34), "512.3"},
        {hp::FstrKr(12345), "12 345"},
        // Every digit kept, also past a million.
        {hp::FstrKr(12345678), "12 345 678"},
        {hp::FstrKr(1234567890), "1 234 567 890"},
        {hp::Fstr(2'000'000), "2.0E+06"},
        {hp::Fstr(0.05), "0"},
        {hp::Fstr(0.5), "0.50"},
        {hp::Fstr(5), "5.0"},
        {hp::Fstr(150), "150"},
        {hp::FstrX(0.05), "0.1"},
        {hp::FstrX(0.5), "0.500"},
        {hp::FstrX(5), "5.00"},
        {hp::FstrX(150), "150.0"},
        {hp::FstrX(2'000'000), "2.00E+06"},
        {hp::BFstr(0, "m³", "Gas"), "0.0 m³/m² Gas"},
        {hp::BFstr(2.5, "m³", "Gas"), "2.50 m³/m² Gas"},
        {hp::CFstr(0, 3), "0 kr/m²"},
        {hp::CFstr(2.5, 3), "7.50 kr/m²"},
        {hp::DFstr(0, 0), "0 Wh/m²"},
        {hp::DFstr(0, 40), "0 (-40) Wh/m²"},
        {hp::DFstr(30, 30), "30 Wh/m²"},
        {hp::DFstr(30, 40), "30 (-40) Wh/m²"},
        {hp::AFstr(5, 2, ','), "5,0 (2,0) Wh/m²"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

struct HeatProductionTablesTest : ::testing::Test {
    Primärenergi set;
    MapTextTable texts;

    void Units(int n) {
        test::FitUnitSlots(set, n);
        set.UnitNr = set.NrOfUnits = static_cast<std::int16_t>(n);
        for (int u = 1; u <= n; ++u) {
            set.Unit(u)->Name = "Enhet " + std::to_string(u);
            set.Unit(u)->Sort = "kWh";
            set.Unit(u)->Fuel.NameShort = "El";
            set.Unit(u)->Price.SetValue(2, 0);
        }
    }
};

TEST_F(HeatProductionTablesTest, ThreeUnitsPerSquareMetreWithSums) {
    Units(3);
    // Unit 1 produces 1000 kWh for radiators against a need of 1200,
    // buys 500 kWh at 2 kr; unit 2 covers 500 kWh of hot water exactly.
    set.Energy(0, 1, 2, 1, 1000);
    set.Energy(0, 1, 1, 1, 1200);
    set.Energy(0, 1, 3, 1, 500);
    set.Energy(0, 3, 2, 2, 500);
    set.Energy(0, 3, 1, 2, 500);
    set.Energy(0, 3, 3, 2, 250);
    const HeatProductionTables t = FillHeatProductionTables(set, 100, "kWh", true, texts);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].name, "Enhet 1");
    // 1000 kWh over 100 m² is 10 000 Wh/m², the need 12 000.
    EXPECT_EQ(t.rows[0].cells[0][0], "10000 (12000) Wh/m²");
    // A nought is a figure, as in the sum row (it read "- - -" over "0").
    EXPECT_EQ(t.rows[0].cells[0][1], "0 Wh/m²");
    EXPECT_EQ(t.rows[0].cells[1][0], "5.00 kWh/m² El");
    EXPECT_EQ(t.rows[0].cells[2][0], "10.00 kr/m²");
    EXPECT_EQ(t.rows[1].cells[0][2], "5000 Wh/m²");
    EXPECT_EQ(t.rows[2].cells[0][0], "0 Wh/m²");
    EXPECT_EQ(t.rows[2].cells[1][0], "0.0 kWh/m² El");
    EXPECT_EQ(t.rows[2].cells[2][0], "0 kr/m²");
    // Radiators: 10 000; hot water 5000 Wh/m².
    EXPECT_EQ(t.sums[0][0], "10000 Wh/m²");
    EXPECT_EQ(t.sums[0][2], "5000 Wh/m²");
    // Every unit buys in the base sort: the sum is in it and says so (it
    // once printed "2.5/m²", no unit at all).
    EXPECT_EQ(t.sums[1][2], "2.5 kWh/m²");
    // 2.5 kWh/m² at 2 kr.
    EXPECT_EQ(t.sums[2][2], "5.00 kr/m²");
    EXPECT_TRUE(t.sameFuelUnit);
    EXPECT_EQ(t.message, "Värmeproduktion");
    EXPECT_EQ(t.sumHeadings[0], "Summa prod. värme");
}

// One district-heating unit heating radiators and tap water, none of the
// ventilation (the dwelling set): the unit's row and the sum row under it
// print the same nought in each section, never "- - -" over "0".
TEST_F(HeatProductionTablesTest, ANoughtReadsAsTheSumRowReadsIt) {
    Units(1);
    const float produced[4] = {11217.1f, 8217.1f, 0, 3000};  // total, radiators, ventilation, tap water
    for (int part = 0; part <= 3; ++part) {
        set.Energy(0, part, 2, 1, produced[part]);
        set.Energy(0, part, 1, 1, produced[part]);
        set.Energy(0, part, 3, 1, produced[part]);
    }
    const HeatProductionTables t = FillHeatProductionTables(set, 100, "kWh", true, texts);
    ASSERT_EQ(t.rows.size(), 1u);
    for (std::size_t section = 0; section < 3; ++section) {
        SCOPED_TRACE(section);
        const std::string cell = t.rows[0].cells[section][1], sum = t.sums[section][1];
        EXPECT_EQ(cell.find("- - -"), std::string::npos) << cell;
        const auto figures = test::PrintedNumbers(cell), sums = test::PrintedNumbers(sum);
        ASSERT_FALSE(figures.empty()) << cell;
        ASSERT_FALSE(sums.empty()) << sum;
        EXPECT_EQ(figures[0].value, 0) << cell;
        EXPECT_EQ(figures[0].decimals, sums[0].decimals) << cell << " over " << sum;
    }
}

// Thirds that add up at no precision to two decimals, with needs in
// brackets that are thirds too: the table prints at two decimals, the
// totals their own rounding (10 000.00 produced, 11 000.00 needed per m²)
// and the fewest thirds moved by a hundredth, the needs beside the
// produced heat adding up as well.
TEST_F(HeatProductionTablesTest, ThirdsAndTheirNeedsAddUpAsShown) {
    Units(1);
    const float produced[4] = {1000, 333.3333f, 333.3333f, 333.3334f};
    const float need[4] = {1100, 366.6667f, 366.6667f, 366.6666f};
    for (int part = 0; part <= 3; ++part) {
        set.Energy(0, part, 2, 1, produced[part]);
        set.Energy(0, part, 1, 1, need[part]);
        set.Energy(0, part, 3, 1, produced[part]);
    }
    const HeatProductionTables t = FillHeatProductionTables(set, 100, "kWh", true, texts);
    std::array<long long, 4> p{}, n{};
    for (std::size_t col = 0; col < 4; ++col) {
        const std::string& cell = t.rows[0].cells[0][col];
        const auto figures = test::PrintedNumbers(cell);
        ASSERT_EQ(figures.size(), 2u) << cell;
        EXPECT_EQ(figures[0].decimals, 2) << cell;
        EXPECT_EQ(figures[1].decimals, 2) << cell;
        p[col] = std::llround(figures[0].value * 100);
        n[col] = std::llround(figures[1].value * 100);
        // 3333.33 and 3666.67 Wh/m² each, or a hundredth off.
        if (col < 3) {
            EXPECT_LE(std::llabs(p[col] - 333333), 1) << cell;
            EXPECT_LE(std::llabs(n[col] - 366667), 1) << cell;
        }
    }
    EXPECT_EQ(p[0] + p[1] + p[2], p[3]);
    EXPECT_EQ(n[0] + n[1] + n[2], n[3]);
    EXPECT_EQ(p[3], 1000000);
    EXPECT_EQ(n[3], 1100000);
    // The sums row of the one unit prints its figures.
    for (std::size_t col = 0; col < 4; ++col)
        EXPECT_EQ(t.sums[0][col].substr(0, t.sums[0][col].find(' ')),
                  t.rows[0].cells[0][col].substr(0, t.rows[0].cells[0][col].find(' ')));
    // Bought at 2 kr: 20 kr/m² in all, usually to one decimal; at up to
    // three the thirds 6.667 × 3 are no 20.000, so three with one 6.666.
    EXPECT_EQ(t.rows[0].cells[2][3], "20.000 kr/m²");
    long long kronor = 0;
    for (std::size_t col = 0; col < 3; ++col)
        kronor += std::llround(test::PrintedNumbers(t.rows[0].cells[2][col])[0].value * 1000);
    EXPECT_EQ(kronor, 20000);
}

// District heat at 0.95 kr/kWh, per m² of a school in Malmö (600 m²):
// 38.806 + 6.028 + 5.000 = 49.834 kWh/m² bought. Hot water costs 5.0 ×
// 0.95 = 4.75 kr/m² (the price as entered, not the 0.9499999881 of its
// slot, which made it 4.7499999 and "4.7"); the costs add up at three
// decimals and no fewer (36.9 + 5.7 + 4.8 is no 47.3, 36.87 + 5.73 + 4.75 no
// 47.34), each its own rounding: 36.866 + 5.727 + 4.750 = 47.343. Each bought
// figure prints at the decimals at which it times 0.95 gives its cost.
TEST_F(HeatProductionTablesTest, TheCostsAddUpAtTheFewestDecimalsAndAreTheFuelTimesItsPrice) {
    Units(1);
    set.Unit(1)->Price.SetValue(0.95f, 0);
    const float bought[4] = {29900.656f, 23283.586f, 3617.07f, 3000};  // total, radiators, ventilation, tap water
    for (int part = 0; part <= 3; ++part) {
        set.Energy(0, part, 2, 1, bought[part]);
        set.Energy(0, part, 1, 1, bought[part]);
        set.Energy(0, part, 3, 1, bought[part]);
    }
    for (const char sign : {'.', ','}) {
        SCOPED_TRACE(sign);
        const HeatProductionTables t = FillHeatProductionTables(set, 600, "kWh", true, texts, sign);
        const std::string comma = sign == ',' ? "," : ".";
        EXPECT_EQ(t.rows[0].cells[2][2], "4" + comma + "750 kr/m²");
        EXPECT_EQ(t.rows[0].cells[2][3], "47" + comma + "343 kr/m²");
        std::array<long long, 4> kronor{};
        for (std::size_t col = 0; col < 4; ++col) {
            const auto cost = test::PrintedNumbers(t.rows[0].cells[2][col]);
            const auto fuel = test::PrintedNumbers(t.rows[0].cells[1][col]);
            ASSERT_EQ(cost.size(), 1u);
            ASSERT_FALSE(fuel.empty());
            EXPECT_EQ(cost[0].decimals, 3) << t.rows[0].cells[2][col];
            kronor[col] = std::llround(cost[0].value * 1000);
            // The printed fuel times 0.95, half away from zero at the cost's
            // decimals. The total, 49.834 × 0.95 = 47.342, misses its cost's
            // own 47.343 by the digit no decimals up to three give.
            EXPECT_LE(std::llabs(std::llround(std::floor(fuel[0].value * 0.95 * 1000 + 0.5 + 1e-9)) - kronor[col]),
                      col == 3 ? 1 : 0)
                << t.rows[0].cells[1][col] << " × 0.95 against " << t.rows[0].cells[2][col];
            // Each cost its own rounding of bought / 600 × 0.95.
            EXPECT_EQ(kronor[col], std::llround(std::floor(bought[(col + 1) % 4] / 600.0 * 0.95 * 1000 + 0.5)));
        }
        EXPECT_EQ(kronor[0] + kronor[1] + kronor[2], kronor[3]);
        EXPECT_EQ(t.rows[0].cells[1][0], "38" + comma + "806 kWh/m² El");
    }
}

TEST_F(HeatProductionTablesTest, TheCommonFuelUnit) {
    struct Case {
        std::vector<std::string> sorts;
        bool same;
        std::string sumUnit;
        std::vector<double> bought = {};  // 100 each where not given
    };
    const Case cases[] = {
        {{"m³", "m³"}, true, " m³/m²"},
        {{"m³", "ton"}, false, ""},
        // 100 kWh of district heat and 100 m³ of oil add up to no figure,
        // the base sort's kWh as little as any other.
        {{"kWh", "m³", "kWh", "m³"}, false, ""},
        {{"kWh", "kWh"}, true, " kWh/m²"},
        // A unit that buys nothing neither sets nor breaks the likeness.
        {{"kWh", "m³", "m³"}, true, " m³/m²", {0, 100, 100}},
    };
    for (const Case& c : cases) {
        Units(static_cast<int>(c.sorts.size()));
        double units = 0;
        for (std::size_t i = 0; i < c.sorts.size(); ++i) {
            const double amount = c.bought.empty() ? 100 : c.bought[i];
            set.Unit(static_cast<int>(i) + 1)->Sort = c.sorts[i];
            set.Energy(0, 1, 3, static_cast<int>(i) + 1, static_cast<float>(amount));
            units += amount / 100;
        }
        const HeatProductionTables t = FillHeatProductionTables(set, 100, "kWh", true, texts);
        EXPECT_EQ(t.sameFuelUnit, c.same) << c.sorts[1];
        if (c.same) {
            EXPECT_EQ(t.sums[1][0], std::to_string(static_cast<int>(units)) + ".0" + c.sumUnit) << c.sorts[1];
        }
    }
    // The printed page asks the same question of the same purchases.
    EXPECT_EQ(CommonFuelUnit({{"kWh", 100}, {"m³", 3}}, "kWh"), std::nullopt);
    EXPECT_EQ(CommonFuelUnit({{"kWh", 0}, {"m³", 3}}, "kWh"), std::optional<std::string>("m³"));
    EXPECT_EQ(CommonFuelUnit({}, "kWh"), std::optional<std::string>("kWh"));
}

TEST_F(HeatProductionTablesTest, TablesGrowWithTheSetAndAFloorAreaOfZeroShowsADash) {
    Units(12);
    set.Energy(0, 1, 2, 12, 100);
    set.Energy(0, 1, 1, 12, 100);
    HeatProductionTables t = FillHeatProductionTables(set, 100, "kWh", true, texts);
    ASSERT_EQ(t.rows.size(), 12u);
    EXPECT_EQ(t.rows[11].name, "Enhet 12");
    EXPECT_EQ(t.rows[11].cells[0][0], "1000 Wh/m²");
    t = FillHeatProductionTables(set, 0, "kWh", true, texts);
    EXPECT_EQ(t.rows[11].cells[0][0], "–");
    EXPECT_EQ(t.sums[2][3], "–");
}

TEST_F(HeatProductionTablesTest, AShortfallShowsTheNeedInTheSumsRow) {
    Units(2);
    set.Energy(0, 1, 2, 1, 800);
    set.Energy(0, 1, 1, 1, 1000);
    const HeatProductionTables t = FillHeatProductionTables(set, 100, "kWh", false, texts);
    EXPECT_FALSE(t.sufficient);
    // Produced 8000 Wh/m² against the part's need of 10 000, with the sign the unit rows give the need.
    EXPECT_EQ(t.sums[0][0], "8000 (10000) Wh/m²");
    EXPECT_EQ(t.rows[0].cells[0][0], "8000 (10000) Wh/m²");
    EXPECT_EQ(t.message, "Värmeproduktion  ej tillräcklig!");
}

TEST_F(HeatProductionTablesTest, TheChartHoldsTheUnitsInUsePerSquareMetreAsItsHeadingSays) {
    Units(3);
    set.Unit(2)->Use = 0;
    set.Energy(0, 1, 2, 1, 1000);
    set.Energy(0, 2, 3, 3, 40);
    EXPECT_TRUE(HeatProductionChartData(set, 0, texts, 100).barNames.empty());
    EXPECT_TRUE(HeatProductionChartData(set, 1, texts, 0).barNames.empty());
    const ChartGrid produced = HeatProductionChartData(set, 1, texts, 100);
    ASSERT_EQ(produced.barNames, (std::vector<std::string>{"Enhet 1", "Enhet 3"}));
    // 1000 kWh over 100 m²: 10 000 Wh/m², the table's figure.
    EXPECT_EQ(produced.values[0], (std::vector<double>{10000, 0, 0}));
    EXPECT_EQ(produced.heading, "Producerad värme [Wh/m²]");
    EXPECT_EQ(FillHeatProductionTables(set, 100, "kWh", true, texts).rows[0].cells[0][0], "10000 (0) Wh/m²");
    EXPECT_EQ(produced.seriesLabels[0], "Radiatorer");
    // Cost: 40 kWh at 2 kr on ventilation, over 100 m².
    const ChartGrid cost = HeatProductionChartData(set, 3, texts, 100);
    EXPECT_EQ(cost.values[1], (std::vector<double>{0, 0.8, 0}));
    // The unit not in use stays in the tables.
    EXPECT_EQ(FillHeatProductionTables(set, 100, "kWh", true, texts).rows.size(), 3u);
}

// "Skriv ut värmeproduktion": the window's three tables on paper, under the
// page form, with the window's captions and cells as they are on screen; the
// bought-fuel sums stay off without a common fuel unit, and a long set goes
// on under the form of a next page.
struct HeatUsagePrint : test::Printout {
    Primärenergi set;
    MapTextTable texts;
    HeatProductionTables Tables(int n, bool sameFuel = true) {
        test::FitUnitSlots(set, n);
        set.UnitNr = set.NrOfUnits = static_cast<std::int16_t>(n);
        for (int u = 1; u <= n; ++u) {
            set.Unit(u)->Name = "Enhet " + std::to_string(u);
            set.Unit(u)->Sort = sameFuel || u == 1 ? "kWh" : "m³";
            set.Unit(u)->Fuel.NameShort = "El";
            set.Unit(u)->Price.SetValue(2, 0);
            set.Energy(0, 1, 2, u, 100.0f * static_cast<float>(u));
            set.Energy(0, 1, 3, u, 50.0f * static_cast<float>(u));
        }
        return FillHeatProductionTables(set, 100, "base", true, texts);
    }
    void Print(const HeatProductionTables& t) {
        PrintHeatUsage(engine, t, HeatProductionCaptionsOf(texts), "Värmeproduktion", src);
    }
};

TEST_F(HeatUsagePrint, TheWindowsTablesUnderThePageForm) {
    const HeatProductionTables t = Tables(2);
    Print(t);
    const HeatProductionCaptions c = HeatProductionCaptionsOf(texts);
    for (const std::string& h : c.heads) EXPECT_EQ(TextsNamed(h).size(), 1u) << h;
    for (const std::string& p : c.parts) EXPECT_EQ(TextsNamed(p).size(), 3u) << p;
    for (const HeatProductionRow& row : t.rows) {
        EXPECT_EQ(TextsNamed(row.name).size(), 3u) << row.name;
        for (const auto& table : row.cells)
            for (const std::string& cell : table) EXPECT_FALSE(TextsNamed(cell).empty()) << cell;
    }
    // 100 and 200 kWh over 100 m²: the radiators' sum is 3000 Wh/m².
    EXPECT_EQ(t.sums[0][0].rfind("3000", 0), 0u) << t.sums[0][0];
    for (const auto& table : t.sums)
        for (const std::string& cell : table) EXPECT_FALSE(TextsNamed(cell).empty()) << cell;
    for (const std::string& h : t.sumHeadings) EXPECT_EQ(TextsNamed(h).size(), 1u) << h;
    // A unit's row lies below its table's column captions.
    EXPECT_GT(TextsNamed("Enhet 1")[0].y1, TextsNamed(c.parts[0])[0].y1);
    EXPECT_TRUE(printer.of("page").empty());
}

TEST_F(HeatUsagePrint, NoFuelSumsWithoutACommonUnitAndLongSetsGoOn) {
    const HeatProductionTables mixed = Tables(2, false);
    ASSERT_FALSE(mixed.sameFuelUnit);
    Print(mixed);
    EXPECT_TRUE(TextsNamed(mixed.sumHeadings[1]).empty());
    EXPECT_EQ(TextsNamed(mixed.sumHeadings[0]).size(), 1u);

    printer.calls.clear();
    const HeatProductionTables many = Tables(25);
    Print(many);
    ASSERT_FALSE(printer.of("page").empty());
    // Every unit in each of the three tables; the form heads each page.
    EXPECT_EQ(TextsNamed("Enhet 25").size(), 3u);
    for (std::size_t p = 0; p <= printer.of("page").size(); ++p)
        EXPECT_TRUE(Has(Page(static_cast<int>(p)), "Värmeproduktion")) << p;
}

}  // namespace
}  // namespace kd7
