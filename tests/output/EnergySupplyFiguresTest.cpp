// The system view's energy-supply figures over a hand-made set of two
// units: an oil boiler counted in m³ at a fixed price and district heat in
// kWh on a tariff. Every expected text is worked out by hand below.
#include "output/EnergySupplyFigures.h"

#include "model/supply/Primarenergi.h"
#include "settings/language/LanguageTexts.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace kd7 {
namespace {

// Columns radiators, ventilation, tap water, total.
using Four = std::array<std::string, 4>;
using Parts = std::array<float, 4>;  // radiators, ventilation, tap water, total (as the set stores 1, 2, 3, 0)

void Put(Primärenergi& set, int unit, int kind, const Parts& v) {
    set.Energy(0, 1, kind, unit, v[0]);
    set.Energy(0, 2, kind, unit, v[1]);
    set.Energy(0, 3, kind, unit, v[2]);
    set.Energy(0, 0, kind, unit, v[3]);
}

// Unit 1 "Panna": oil in m³ of 10 000 kWh, 0.27 kg CO2/kWh, 9000 kr/m³.
// Unit 2 "Fjärrvärme": kWh (the reference sort), 0.1 kg CO2/kWh, a tariff of 24 000 kr a year.
Primärenergi TwoUnits() {
    Primärenergi set;
    test::AppendDefaultUnit(set);
    test::AppendDefaultUnit(set);
    auto& oil = *set.Unit(1);
    oil.Name = "Panna";
    oil.Sort = "m3";
    oil.Energy = 10'000;
    oil.FuelCO2 = 0.27f;
    oil.Fuel.NameShort = "olja";
    oil.Price.TaxeSystem = 0;
    oil.Price.SetValue(9000);
    auto& district = *set.Unit(2);
    district.Name = "Fjärrvärme";
    district.Sort = "kWh";
    district.Energy = 1;
    district.FuelCO2 = 0.1f;
    district.Fuel.NameShort = "fjv";
    district.Price.TaxeSystem = 1;
    district.Price.Taxa.TotalKostnad = 24'000;
    Put(set, 1, 1, {32'000, 10'000, 10'000, 52'000});  // need
    Put(set, 1, 2, {30'000, 10'000, 10'000, 50'000});  // produced
    Put(set, 1, 3, {3.4f, 1.2f, 1.3f, 5.9f});          // bought, m³
    Put(set, 2, 1, {8'000, 0, 4'000, 12'000});
    Put(set, 2, 2, {8'000, 0, 4'000, 12'000});
    Put(set, 2, 3, {8'000, 0, 4'000, 12'000});  // kWh
    set.OkCalc = 1;
    return set;
}

EnergySupplyChoice Whole() {
    EnergySupplyChoice c;
    c.floorArea = 200;
    c.referenceSort = "kWh";
    return c;
}

const MapTextTable kTexts;  // "<n>" for text n

TEST(EnergySupplyFigures, WholeBuildingTablesAndSums) {
    const EnergySupplyFigures f = FillEnergySupplyFigures(TwoUnits(), Whole(), kTexts);
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[0].name, "Panna");
    EXPECT_EQ(f.rows[1].name, "Fjärrvärme");
    // Produced heat, the need in brackets where it differs.
    EXPECT_EQ(f.rows[0].cells[0], (Four{"30000 (32000) kWh", "10000 kWh", "10000 kWh", "50000 (52000) kWh"}));
    EXPECT_EQ(f.rows[1].cells[0], (Four{"8000 kWh", "- - -", "4000 kWh", "12000 kWh"}));
    // Bought fuel in each unit's own quantity unit.
    EXPECT_EQ(f.rows[0].cells[1], (Four{"3.4 m3 olja", "1.2 m3 olja", "1.3 m3 olja", "5.9 m3 olja"}));
    EXPECT_EQ(f.rows[1].cells[1], (Four{"8000 kWh fjv", "- - -", "4000 kWh fjv", "12000 kWh fjv"}));
    // 3.4 m³ × 9000 kr = 30 600 kr; the tariff shared 8000/12000 and 4000/12000 of 24 000 kr.
    EXPECT_EQ(f.rows[0].cells[2], (Four{"30 600 kr", "10 800 kr", "11 700 kr", "53 100 kr"}));
    EXPECT_EQ(f.rows[1].cells[2], (Four{"16 000 kr", "- - -", "8 000 kr", "24 000 kr"}));
    // 30 000 + 8000 kWh; 3.4 m³ + 8000 kWh in the reference sort, named by the oil's m³; 30 600 + 16 000 kr.
    EXPECT_EQ(f.sums[0], (Four{"38000 kWh", "10000 kWh", "14000 kWh", "62000 kWh"}));
    EXPECT_EQ(f.sums[1], (Four{"8003 m3", "1.2 m3", "4001 m3", "12006 m3"}));
    EXPECT_EQ(f.sums[2], (Four{"46 600 kr", "10 800 kr", "19 700 kr", "77 100 kr"}));
    EXPECT_TRUE(f.commonUnit);
    EXPECT_TRUE(f.sufficient);
    EXPECT_EQ(f.message, "<4331>");
    EXPECT_EQ(f.headings, (std::array<std::string, 3>{"<4330>", "<4341>", "<4342>"}));
    EXPECT_EQ(f.sumHeads, (std::array<std::string, 3>{"<4332>", "<4333>", "<4334>"}));
    EXPECT_EQ(f.columns, (Four{"<4346>", "<4347>", "<4348>", "<4349>"}));
}

TEST(EnergySupplyFigures, CarbonDioxideInsteadOfBoughtFuel) {
    EnergySupplyChoice c = Whole();
    c.co2 = true;
    const EnergySupplyFigures whole = FillEnergySupplyFigures(TwoUnits(), c, kTexts);
    // 3.4 m³ × 10 000 kWh/m³ × 0.27 kg/kWh = 9180 kg; 8000 kWh × 0.1 = 800 kg (1000 kg stays in kg).
    EXPECT_EQ(whole.rows[0].cells[1][0], "9.18 ton co²");
    EXPECT_EQ(whole.rows[1].cells[1][0], "800 kg co²");
    EXPECT_EQ(whole.sums[1][0], "9.98 ton co²");
    EXPECT_EQ(whole.headings[1], "<15624>");
    EXPECT_EQ(whole.sumHeads[1], "<15625>");
    c.perM2 = true;
    const EnergySupplyFigures perM2 = FillEnergySupplyFigures(TwoUnits(), c, kTexts);
    EXPECT_EQ(perM2.rows[0].cells[1][0], "46 kg co²/m²");  // 9180 kg / 200 m² = 45.9
    EXPECT_EQ(perM2.rows[1].cells[1][0], "4.0 kg co²/m²");
    EXPECT_EQ(perM2.sums[1][0], "50 kg co²/m²");  // 49.9
}

TEST(EnergySupplyFigures, PerSquareMetreCellsAndSumsSayPerM2) {
    EnergySupplyChoice c = Whole();
    c.perM2 = true;
    const EnergySupplyFigures f = FillEnergySupplyFigures(TwoUnits(), c, kTexts);
    EXPECT_EQ(f.rows[0].cells[0][0], "150.0 (160.0) kWh/m²");  // 30 000 and 32 000 kWh / 200 m²
    EXPECT_EQ(f.rows[0].cells[1][0], "0.0170 m3 olja/m²");     // 3.4 / 200
    EXPECT_EQ(f.rows[0].cells[2][0], "153.0 kr/m²");           // 0.017 × 9000
    EXPECT_EQ(f.rows[1].cells[2][0], "80.0 kr/m²");            // 16 000 / 200
    EXPECT_EQ(f.rows[1].cells[2][3], "120.0 kr/m²");           // 24 000 / 200
    EXPECT_EQ(f.sums[0][0], "190 kWh/m²");
    EXPECT_EQ(f.sums[2][0], "233 kr/m²");  // 46 600 / 200
    EXPECT_EQ(f.sums[1][0], "40 m3/m²");   // 8003.4 / 200
    EXPECT_EQ(f.headings[1], "<4341>");
}

TEST(EnergySupplyFigures, NoFloorAreaPerSquareMetreShowsUnsetValues) {
    EnergySupplyChoice c = Whole();
    c.perM2 = true;
    c.floorArea = 0;
    const EnergySupplyFigures f = FillEnergySupplyFigures(TwoUnits(), c, kTexts);
    ASSERT_EQ(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[0].name, "Panna");
    for (const auto& row : f.rows)
        for (const Four& cells : row.cells) EXPECT_EQ(cells, (Four{"–", "–", "–", "–"}));
    for (const Four& sums : f.sums) EXPECT_EQ(sums, (Four{"–", "–", "–", "–"}));
}

TEST(EnergySupplyFigures, ADeficitShowsTheNeedAndTheWarning) {
    Primärenergi set = TwoUnits();
    set.OkCalc = 0;
    EnergySupplyChoice c = Whole();
    const EnergySupplyFigures f = FillEnergySupplyFigures(set, c, kTexts);
    EXPECT_FALSE(f.sufficient);
    EXPECT_EQ(f.message, "<4335>");
    EXPECT_EQ(f.deficit, "<4350>");
    // Produced beside unit 1's need, which is the building's whole need.
    EXPECT_EQ(f.sums[0], (Four{"38000 (32000) kWh", "10000 kWh", "14000 (10000) kWh", "62000 (52000) kWh"}));
    c.perM2 = true;
    EXPECT_EQ(FillEnergySupplyFigures(set, c, kTexts).sums[0][3], "310 (260) kWh/m²");
}

// Which quantity unit the bought-fuel sums are counted in, and whether they add up at all.
TEST(EnergySupplyFigures, CommonQuantityUnitOfTheBoughtFuel) {
    struct Case {
        const char* what;
        std::string first, second;
        bool common;
        std::string sum;  // the radiators' bought-fuel sum: 3.4 + 8000
    } cases[] = {
        {"two quantity units, neither the reference", "m3", "ton", false, "8003 m3"},
        {"the reference first, then another", "kWh", "ton", true, "8003 ton"},
        {"the other first, then the reference", "m3", "kWh", true, "8003 m3"},
        {"all in the reference", "kWh", "kWh", true, "8003"},
        {"both in one unit", "m3", "m3", true, "8003 m3"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Primärenergi set = TwoUnits();
        set.Unit(1)->Sort = k.first;
        set.Unit(2)->Sort = k.second;
        const EnergySupplyFigures f = FillEnergySupplyFigures(set, Whole(), kTexts);
        EXPECT_EQ(f.commonUnit, k.common);
        EXPECT_EQ(f.sums[1][0], k.sum);
    }
}

TEST(EnergySupplyFigures, ATariffUnitThatBoughtNothingShowsItsYearlyCostOnly) {
    Primärenergi set = TwoUnits();
    Put(set, 2, 3, {0, 0, 0, 0});
    const EnergySupplyFigures f = FillEnergySupplyFigures(set, Whole(), kTexts);
    EXPECT_EQ(f.rows[1].cells[2], (Four{"- - -", "- - -", "- - -", "24 000 kr"}));
    // It adds nothing to the cost sums: the oil's own cost alone.
    EXPECT_EQ(f.sums[2], (Four{"30 600 kr", "10 800 kr", "11 700 kr", "53 100 kr"}));
}

TEST(EnergySupplyFigures, NoUnitsAndMissingUnits) {
    Primärenergi none;
    const EnergySupplyFigures f = FillEnergySupplyFigures(none, Whole(), kTexts);
    EXPECT_TRUE(f.rows.empty());
    EXPECT_FALSE(f.commonUnit);  // no bought-fuel sums and no fuel diagram
    EXPECT_EQ(f.sums[2][3], "0 kr");
    Primärenergi holed = TwoUnits();
    holed.Unit(2, nullptr);
    EXPECT_THROW(FillEnergySupplyFigures(holed, Whole(), kTexts), std::runtime_error);
}

}  // namespace
}  // namespace kd7
