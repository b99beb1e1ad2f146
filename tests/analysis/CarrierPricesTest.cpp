// One price per energy carrier over hand-made heat supplies: the heat's
// price is what the supply's units cost a year over the heat they produced,
// each figure worked out by hand below; without a priced supply the
// economy's own prices stand.
#include "analysis/EconomiClass.h"

#include "model/supply/Primarenergi.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace kd7 {
namespace {

struct UnitCase {
    const char* sort;
    std::int16_t fuel;     // FuelNr; -1 none
    std::int16_t tariff;   // Price.TaxeSystem
    float price;           // fixed price per bought unit
    float tariffCost;      // kr a year, for a tariff
    float produced, bought;
};

Primärenergi SupplyOf(std::initializer_list<UnitCase> units) {
    Primärenergi set;
    int i = 0;
    for (const UnitCase& u : units) {
        test::AppendDefaultUnit(set);
        ++i;
        auto& x = *set.Unit(i);
        x.Sort = u.sort;
        x.FuelNr = u.fuel;
        x.Price.TaxeSystem = u.tariff;
        x.Price.SetValue(u.price);
        x.Price.Taxa.TotalKostnad = u.tariffCost;
        x.Price.Taxa_man.TotalKostnad = u.tariffCost;
        set.Energy(0, 0, 2, i, u.produced);
        set.Energy(0, 0, 3, i, u.bought);
    }
    set.OkCalc = 1;
    return set;
}

TEST(CarrierPrices, TheHeatIsPricedAsTheHeatSupplyCostsIt) {
    EconomySettings economy;
    economy.PriceHeat = 0.50f, economy.PriceEl = 1.25f, economy.PriceCool = 0.75f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        Primärenergi supply;
        double heat;
        bool fromSupply;
    } cases[] = {
        // District heat, 27 480 kWh at 0.95 kr/kWh: 26 106 kr a year, 0.95 kr/kWh.
        {"one district-heating unit", SupplyOf({{"kWh", 1, 0, 0.95f, 0, 27'480, 27'480}}), 0.95, true},
        // Oil 5.9 m³ × 9000 kr = 53 100 kr for 50 000 kWh, district heat on a
        // tariff 24 000 kr for 12 000 kWh: 77 100 kr / 62 000 kWh.
        {"two units, one on a tariff",
         SupplyOf({{"m3", 2, 0, 9000, 0, 50'000, 5.9f}, {"kWh", 1, 1, 0, 24'000, 12'000, 12'000}}), 77'100.0 / 62'000,
         true},
        // The manual tariff counts its yearly cost the same way: 9000 kr / 12 000 kWh.
        {"a manual tariff", SupplyOf({{"kWh", 1, 2, 0, 9'000, 12'000, 12'000}}), 0.75, true},
        // A boiler of efficiency 0.9: 10 000 kWh bought at 0.90 give 9000 kWh of heat, 1.00 kr/kWh.
        {"a boiler's efficiency", SupplyOf({{"kWh", 2, 0, 0.90f, 0, 9'000, 10'000}}), 1.0, true},
        // A unit without a fuel buys nothing: the district heat alone prices the heat.
        {"a unit without a fuel",
         SupplyOf({{"kWh", -1, 0, 5.0f, 0, 4'000, 4'000}, {"kWh", 1, 0, 0.95f, 0, 10'000, 10'000}}), 0.95, true},
        {"no heat produced", SupplyOf({{"kWh", 1, 0, 0.95f, 0, 0, 0}}), 0.50, false},
        {"units without prices", SupplyOf({{"kWh", 1, 0, 0, 0, 10'000, 10'000}}), 0.50, false},
        {"no units", SupplyOf({}), 0.50, false},
        {"a figure that is no number", SupplyOf({{"kWh", 1, 0, 0.95f, 0, nan, 10'000}}), 0.50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const CarrierPrices p = CarrierPricesOf(c.supply, economy);
        EXPECT_NEAR(p.heat, c.heat, 1e-6 * c.heat);
        EXPECT_EQ(p.heatFromSupply, c.fromSupply);
        // The supply gives no electricity or cooling price of its own.
        EXPECT_FLOAT_EQ(p.el, 1.25f);
        EXPECT_FLOAT_EQ(p.cool, 0.75f);
    }
}

}  // namespace
}  // namespace kd7
