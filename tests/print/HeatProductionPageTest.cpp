// The heat-production results page on the recording surface.
#include "print/plant/HeatProductionPage.h"

#include "PrintoutFixture.h"
#include "model/supply/PrimEnergyData.h"
#include "model/supply/SupplyState.h"
#include "PrintedSums.h"
#include "SupplyUnits.h"

#include <algorithm>
#include <map>

namespace kd7::test {
namespace {

struct HeatProduction : Printout {
    HeatProductionInput in;
    std::vector<std::array<float, 4>> boxes;  // the diagram's boxes
    HeatProductionPlacement Print() {
        return PrintHeatProduction(engine, in, "Värmegenerering resultat", src, [&](float x, float y, float w, float h) {
            boxes.push_back({x, y, w, h});
        });
    }
    static HeatUnitPageFigures Unit(const char* name, const char* amountUnit, float total) {
        HeatUnitPageFigures u;
        u.name = name;
        u.amountUnit = amountUnit;
        u.produced = {total, total / 2, 0, total / 2};
        u.second = u.produced;
        u.bought = {total, total / 2, 0, total / 2};
        u.price = 2;
        return u;
    }
};

TEST_F(HeatProduction, OneUnitGivesItsOwnSummaryRowAndNoSum) {
    in.baseAmountUnit = "kWh";
    in.units = {Unit("Panna", "kWh", 1000)};
    const HeatProductionPlacement p = Print();
    EXPECT_EQ(TextsNamed("Panna").size(), 3u);  // one row a section
    EXPECT_TRUE(TextsNamed("Summa").empty());
    EXPECT_TRUE(Has(printer.calls, "1000 kWh"));
    EXPECT_TRUE(Has(printer.calls, "2000 kr"));
    // Ventilation produced, bought and cost nothing: a zero like the sums'
    // zeros, not "- - -".
    EXPECT_TRUE(TextsNamed("- - -").empty());
    EXPECT_EQ(TextsNamed("0 kWh").size(), 1u);
    EXPECT_EQ(TextsNamed("0 kr").size(), 1u);
    // 4.5 + 3 (1020 + 495) / 567 + 3 · 0.4 cm: the diagram takes the rest to 28 cm.
    EXPECT_NEAR(p.diagramHeight, 28 - (4.5 + 3 * (1020.0 / 567 + 495.0 / 567 + 0.4)), 1e-4);
    EXPECT_NEAR(p.diagramHeight, 14.3, 0.05);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0][1] + boxes[0][3], 28, 1e-4);
}

TEST_F(HeatProduction, TwoUnitsInOneOtherFuelUnitShowItAfterTheSums) {
    in.baseAmountUnit = "kWh";
    in.units = {Unit("Panna 1", "m3", 1000), Unit("Panna 2", "m3", 500)};
    const HeatProductionPlacement p = Print();
    EXPECT_EQ(TextsNamed("Summa").size(), 3u);
    EXPECT_TRUE(Has(printer.calls, "1500 kWh"));  // produced in all
    EXPECT_TRUE(Has(printer.calls, "1500 m3"));   // bought in all, in their unit
    EXPECT_TRUE(Has(printer.calls, "3000 kr"));
    EXPECT_NEAR(p.diagramHeight, 11.1, 0.05);
    // A third unit in yet another unit: the bought-fuel sum row is blank.
    printer.calls.clear();
    in.units.push_back(Unit("Panna 3", "ton", 100));
    Print();
    EXPECT_EQ(TextsNamed("Summa").size(), 2u);
    EXPECT_FALSE(Has(printer.calls, "1600 m3"));
    EXPECT_TRUE(Has(printer.calls, "1600 kWh"));
    // Every unit in the base sort's unit: the sums say it, as the window's do.
    printer.calls.clear();
    in.units = {Unit("A", "kWh", 100), Unit("B", "kWh", 200)};
    Print();
    EXPECT_EQ(TextsNamed("300 kWh").size(), 2u);  // produced and bought
    // District heat in kWh beside oil in m3: 1500 kWh + 500 m3 is no figure,
    // so the bought-fuel sum row is blank.
    printer.calls.clear();
    in.units = {Unit("Fjv", "kWh", 1000), Unit("Panna", "m3", 500)};
    Print();
    EXPECT_EQ(TextsNamed("Summa").size(), 2u);
    EXPECT_FALSE(Has(printer.calls, "1500 m3"));
}

TEST_F(HeatProduction, AShortfallIsWarnedInEverySectionHeading) {
    Texts({{4350, "Underskott!"}});
    in.units = {Unit("Panna", "kWh", 1000)};
    in.productionCovered = false;
    Print();
    EXPECT_EQ(TextsNamed("Underskott!").size(), 3u);
    EXPECT_EQ(printer.count("fill", RGB(255, 200, 200)), 3);  // a light red plate its words can be read on
    printer.calls.clear();
    in.productionCovered = true;
    Print();
    EXPECT_TRUE(TextsNamed("Underskott!").empty());
}

TEST_F(HeatProduction, LongSetsGoOnOnANextPageAndEmptySetsPrintTheHeadings) {
    for (int i = 0; i < 12; ++i) in.units.push_back(Unit(("U" + std::to_string(i)).c_str(), "kWh", 10));
    const HeatProductionPlacement p = Print();
    EXPECT_GE(p.pages, 2);
    EXPECT_EQ(TextsNamed("Värmegenerering resultat").size(), static_cast<std::size_t>(p.pages - 1));
    EXPECT_GE(p.diagramHeight, 4.0f);  // never squeezed to nothing
    // The rows stay above the foot of the form.
    for (const auto& c : printer.textCalls())
        if (c.text.find("kWh") != std::string::npos || c.text.find(" kr") != std::string::npos) { EXPECT_LT(c.y1, 28.0); }
    // No units: headings, no rows and no sums, and no unit is read.
    printer.calls.clear();
    in.units.clear();
    const HeatProductionPlacement e = Print();
    EXPECT_EQ(e.pages, 1);
    EXPECT_TRUE(TextsNamed("Summa").empty());
    EXPECT_TRUE(Has(printer.calls, "Producerad värme"));
}

TEST_F(HeatProduction, ASecondFigureShowsInBrackets) {
    HeatUnitPageFigures u = Unit("Vp", "kWh", 1000);
    u.second[0] = 900;
    in.units = {u};
    Print();
    EXPECT_TRUE(Has(printer.calls, "1000 (900) kWh"));
    // Nothing produced against a need: both figures, not "- - -".
    printer.calls.clear();
    in.units[0].produced[0] = 0;
    Print();
    EXPECT_TRUE(Has(printer.calls, "0 (900) kWh"));
}

// Two units, one of which does not heat the tap water: its zeros print as
// the sum row prints a zero, in each of the three sections.
TEST_F(HeatProduction, AUnitsZeroIsPrintedAsTheSumsZeroIs) {
    in.baseAmountUnit = "kWh";
    in.units = {Unit("Panna 1", "kWh", 1000), Unit("Panna 2", "kWh", 500)};
    for (auto& u : in.units) u.fuelText = "Olja";
    Print();
    EXPECT_TRUE(TextsNamed("- - -").empty());
    // Each section: the two units' zeros and the sum's zero under them.
    EXPECT_EQ(TextsNamed("0 kWh").size(), 4u);  // produced, and the bought fuel's sum
    EXPECT_EQ(TextsNamed("0 kWh Olja").size(), 2u);
    EXPECT_EQ(TextsNamed("0 kr").size(), 3u);
}

TEST(HeatProductionInput, TheFiguresComeFromTheLastRunsSupplySet) {
    SupplyState run;
    auto& set = run.EnergySupply;
    test::FitUnitSlots(set, 2);
    set.UnitNr = 2;
    set.Unit(1)->Name = "Panna";
    set.Unit(1)->Sort = "m³";
    set.Unit(1)->Fuel.Name = "Naturgas";
    set.Unit(1)->Fuel.NameShort = "Gas";
    set.Unit(1)->Price.SetValue(3, 0);
    set.Unit(2)->Name = "Elpatron";
    for (int part = 0; part <= 3; ++part) {
        set.Energy(0, part, 2, 1, 100.0f * (part + 1));
        set.Energy(0, part, 1, 1, 90.0f * (part + 1));
        set.Energy(0, part, 3, 1, 10.0f * (part + 1));
        set.Energy(1, part, 2, 1, 55555);  // the day part alone is not printed
    }
    const HeatProductionInput in = HeatProductionInputOf(run, nullptr, false);
    ASSERT_EQ(in.units.size(), 2u);
    EXPECT_EQ(in.baseAmountUnit, "kWh");
    EXPECT_FALSE(in.productionCovered);
    const HeatUnitPageFigures& u = in.units[0];
    EXPECT_EQ(u.name, "Panna");
    EXPECT_EQ(u.amountUnit, "m³");
    EXPECT_EQ(u.fuelText, "Gas");  // the short name, as the window's table
    EXPECT_FLOAT_EQ(u.price, 3);
    EXPECT_EQ(u.produced, (std::array<float, 4>{100, 200, 300, 400}));
    EXPECT_EQ(u.second, (std::array<float, 4>{90, 180, 270, 360}));
    EXPECT_EQ(u.bought, (std::array<float, 4>{10, 20, 30, 40}));
    EXPECT_EQ(in.units[1].name, "Elpatron");
    EXPECT_EQ(in.units[1].produced[0], 0);
    // The heat-plant data name the base sort's amount unit.
    PrimEnergyData base;
    base.Sorts.reset(-1, 2);
    base.Sorts.Unit(-1).Name = "MWh";
    EXPECT_EQ(HeatProductionInputOf(run, &base, true).baseAmountUnit, "MWh");
    // A fuel without a short name goes by its name.
    set.Unit(1)->Fuel.NameShort.clear();
    EXPECT_EQ(HeatProductionInputOf(run, nullptr, true).units[0].fuelText, "Naturgas");
}

}  // namespace
}  // namespace kd7::test

namespace kd7::test {
namespace {

// Two units whose thirds add up at no precision to two decimals (333.33 ×
// 3 is no 1000.00, 666.67 × 3 no 2000.00): the section prints at two
// decimals, every total its own rounding and the fewest thirds moved by a
// hundredth, so that each row, each column and the sums add up as printed.
TEST_F(HeatProduction, ThirdsThatAddUpAtNoPrecisionGiveUpTheLostDigit) {
    in.baseAmountUnit = "kWh";
    auto thirds = [](const char* name, float total, float third, float last) {
        HeatUnitPageFigures u;
        u.name = name;
        u.amountUnit = "kWh";
        u.fuelText = "El";
        u.produced = {total, third, third, last};
        u.second = u.produced;
        u.bought = u.produced;
        u.price = 1;
        return u;
    };
    in.units = {thirds("A", 1000, 333.3333f, 333.3334f), thirds("B", 2000, 666.6667f, 666.6666f)};
    Print();
    // The figures of the produced heat, row by row from the top: A, B, Summa.
    std::map<double, std::vector<std::pair<double, double>>> rows;
    for (const auto& c : printer.textCalls()) {
        const auto n = PrintedNumbers(c.text);
        if (n.empty() || c.text.find("kWh") == std::string::npos || c.text.find("El") != std::string::npos) continue;
        EXPECT_EQ(n[0].decimals, 2) << c.text;
        rows[c.y1].push_back({c.x1, n[0].value});
    }
    // The first three from the top; the bought fuel's sum row says kWh too.
    ASSERT_EQ(rows.size(), 4u);
    rows.erase(std::prev(rows.end()));
    std::vector<std::array<long long, 4>> digits;
    for (auto& [y, cells] : rows) {
        ASSERT_EQ(cells.size(), 4u);
        std::sort(cells.begin(), cells.end());
        std::array<long long, 4> d{};
        for (std::size_t c = 0; c < 4; ++c) d[c] = std::llround(cells[c].second * 100);
        EXPECT_EQ(d[0] + d[1] + d[2], d[3]) << "row at " << y;
        digits.push_back(d);
    }
    for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(digits[0][c] + digits[1][c], digits[2][c]) << "column " << c;
    // The totals their own rounding: 1000.00, 2000.00, 3000.00 and the sums' 1000.00 each.
    EXPECT_EQ(digits[0][3], 100000);
    EXPECT_EQ(digits[1][3], 200000);
    EXPECT_EQ(digits[2], (std::array<long long, 4>{100000, 100000, 100000, 300000}));
    // Each third within a hundredth of its own rounding (33333 or 66667).
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_LE(std::llabs(digits[0][c] - 33333), 1) << c;
        EXPECT_LE(std::llabs(digits[1][c] - 66667), 1) << c;
    }
}

// The bought fuel beside its cost: a reader multiplies each printed amount
// by the price (0.95 kr/kWh) and finds the printed cost, and adds the
// printed parts of each row to its printed total, in either decimal sign.
// The school in Malmö bought 23283.586 kWh for its radiators (22119.4 kr),
// which read "23284" against 22119.4 = 23283.6 × 0.95; the one in
// Stockholm 27605.51 (26225.23 kr) and 35719.65 in all (33933.67 kr). The
// Stockholm run's own figures (27605.5156 + 5114.13525 + 3000.00049) printed
// 27606 + 5114 + 3000 = 35720 beside costs at two decimals, every cost off
// its product; no figures at up to two decimals give all four (the fuel's
// 27605.52 + x + 3000.00 = 35719.65 needs x = 5114.13, whose 4858.42 kr
// leaves the costs at 33933.66 against their own 33933.67), so one cost is
// a digit off.
TEST_F(HeatProduction, EachPrintedCostIsThePrintedFuelTimesItsPrice) {
    struct Case {
        const char* name;
        float radiators, ventilation, tapWater;
        bool moves;
    };
    const Case cases[] = {{"Malmö", 23283.586f, 3617.07f, 3000.0f, false},
                          {"Stockholm", 27605.51f, 5114.14f, 3000.0f, true},
                          {"Stockholm, as the run holds it", 27605.5156f, 5114.13525f, 3000.00049f, true}};
    for (const char* sign : {".", ","})
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.name) + " " + sign);
            settings->DecimalSign = sign;
            printer.calls.clear();
            HeatUnitPageFigures u;
            u.name = "Fjärrvärme";
            u.amountUnit = "kWh";
            u.fuelText = "FJV";
            const float total = k.radiators + k.ventilation + k.tapWater;
            u.produced = {total, k.radiators, k.ventilation, k.tapWater};
            u.second = u.produced;
            u.bought = u.produced;
            u.price = 0.95f;
            in.baseAmountUnit = "kWh";
            in.units = {u};
            Print();
            std::map<double, PrintedNumber> bought, cost;  // by column
            for (const auto& c : printer.textCalls()) {
                const auto n = PrintedNumbers(c.text);
                if (n.size() != 1) continue;
                if (c.text.find(" kr") != std::string::npos) cost[c.x1] = n[0];
                else if (c.text.find("FJV") != std::string::npos) bought[c.x1] = n[0];
            }
            ASSERT_EQ(bought.size(), 4u);
            ASSERT_EQ(cost.size(), 4u);
            const int d = cost.begin()->second.decimals;
            const double unit = std::pow(10.0, d);
            std::vector<long long> costDigits, boughtDigits;
            int moved = 0;
            const int bd = bought.begin()->second.decimals;
            EXPECT_LE(bd, 2);
            for (const auto& [x, b] : bought) {
                const PrintedNumber& c = cost.at(x);
                EXPECT_EQ(c.decimals, d);
                EXPECT_EQ(b.decimals, bd);
                // Half away from zero on the decimal product; a part that
                // gave up or took the row's lost digit (Stockholm adds up at
                // no decimals, and no fuel figure at up to two decimals
                // gives a moved cost) within that digit.
                const long long product = std::llround(std::floor(b.value * 0.95 * unit + 0.5 + 1e-9));
                EXPECT_LE(std::llabs(product - std::llround(c.value * unit)), k.moves ? 1 : 0)
                    << b.value << " × 0.95 against " << c.value;
                moved += product != std::llround(c.value * unit);
                costDigits.push_back(std::llround(c.value * unit));
                boughtDigits.push_back(std::llround(b.value * std::pow(10.0, bd)));
            }
            // Columns from the left: radiators, ventilation, tap water, total.
            EXPECT_EQ(costDigits[0] + costDigits[1] + costDigits[2], costDigits[3]);
            EXPECT_EQ(boughtDigits[0] + boughtDigits[1] + boughtDigits[2], boughtDigits[3]);
            EXPECT_LE(moved, 1);
            // Malmö at one decimal: 23283.6 × 0.95 = 22119.42, so "22119.4".
            if (!k.moves) {
                EXPECT_EQ(costDigits[0], 221194);
            }
            // The total cost its own rounding.
            EXPECT_EQ(costDigits[3], std::llround(std::floor(static_cast<double>(total) * 0.95 * unit + 0.5)));
        }
}

}  // namespace
}  // namespace kd7::test
