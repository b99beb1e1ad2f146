// One price per energy carrier over a calculated office: the heat's price
// and its yearly cost are the same on the heat page, in the economy's
// comparison (what the economy window shows), in the measures analysis and
// in kd7calc's analysis JSON. Once the heat page priced district heat with
// the heat supply's 0.95 kr/kWh and the economy and the analysis with the
// economy's 0.50.
#include "analysis/EconomiClass.h"
#include "analysis/MeasureVariants.h"
#include "model/analysis/TotalAnalysClass.h"
#include "model/supply/Primarenergi.h"
#include "output/EnergySupplyFigures.h"
#include "settings/language/LanguageTexts.h"

#include "JsonFigure.h"
#include "QuietSession.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// "26 106 kr" as a number: its digits (the sum is whole kronor).
double Kronor(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    EXPECT_FALSE(digits.empty()) << text;
    return digits.empty() ? -1 : std::strtod(digits.c_str(), nullptr);
}

TEST(CarrierPriceSession, OneCarrierShowsOnePriceAndOneYearlyCostEverywhere) {
    const struct {
        float unitPrice, economyPrice;
    } cases[] = {{0.95f, 0.50f}, {0.62f, 1.10f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitPrice);
        test::TempDir tmp;
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module& p = s->project();
        Primärenergi& supply = p.supply.EnergySupply;
        ASSERT_GE(supply.UnitNr, 1);
        for (int i = 1; i <= supply.UnitNr; ++i) {
            supply.Unit(i)->Price.TaxeSystem = 0;
            supply.Unit(i)->Price.SetValue(c.unitPrice);
        }
        p.economy.Pv_EkonomiCase.EnergyCost1 = c.economyPrice;
        ASSERT_TRUE(s->Calculate("test").ok);
        ASSERT_TRUE(p.results.ResultsCurrent);

        // The heat page: every unit's bought energy at its price.
        const MapTextTable texts;
        const EnergySupplyFigures page = EnergySupplyFiguresOf(*s, false, false, texts);
        const double pageCost = Kronor(page.sums[2][3]);
        double bought = 0;
        const Primärenergi& ran = p.run.SupplyRun.EnergySupply;
        for (int i = 1; i <= ran.UnitNr; ++i) bought += ran.Energy(0, 0, 3, i);
        ASSERT_GT(bought, 1000);
        EXPECT_NEAR(pageCost, c.unitPrice * bought, 1.0);

        // The economy: the supply's price, and the same cost a year.
        const CarrierPrices prices = CarrierPricesOf(p);
        ASSERT_TRUE(prices.heatFromSupply);
        EconomyComparison economy;
        economy.Refresh(PricedEconomySettingsOf(p), p.results.YearResultSet, p.building.Bv_Totalyta);
        EXPECT_FLOAT_EQ(economy.PresentEconomy.HeatPrice, prices.heat);
        EXPECT_NEAR(prices.heat, c.unitPrice, 0.005 * c.unitPrice);
        EXPECT_NEAR(economy.PresentEconomy.HeatCost, pageCost, 0.005 * pageCost);
        // The economy's own price is kept in the project, not overwritten.
        EXPECT_FLOAT_EQ(p.economy.Pv_EkonomiCase.EnergyCost1, c.economyPrice);

        // The measures analysis prices heat the same.
        TotalAnalysClass a;
        TakeCarrierPrices(a, p);
        EXPECT_FLOAT_EQ(a.PrisVärme, prices.heat);
        EXPECT_FLOAT_EQ(a.PrisEl, p.economy.Pv_EkonomiCase.EnergyCost2);

        // kd7calc's analysis of the saved project gives the same price.
        ASSERT_TRUE(s->SaveAsFile(tmp.path() / "o.kd7"));
        const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() +
                                             "' '" + kd7calc.string() +
                                             "' o.kd7 --json --measure 'type=2,sub=3,data=0.1;0,cost=1000' 2>/dev/null");
        const std::size_t at = json.find("\"prices_kr_kwh\":{\"heat\":");
        ASSERT_NE(at, std::string::npos) << json.substr(0, 300);
        EXPECT_NEAR(std::strtod(json.c_str() + at + 24, nullptr), prices.heat, 1e-5) << json.substr(at, 80);
    }
}

}  // namespace
}  // namespace kd7
