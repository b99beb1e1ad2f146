// The result window's data: stored bars, bar-chart grids, the figure copy,
// the numbers panel rows and layout, the results text, the heat-production
// diagram and the duration curve, checked against hand calculations.
#include "platform/Errors.h"
#include "results/charts/BarCharts.h"
#include "results/charts/DurationCurve.h"
#include "results/FysikalClass.h"
#include "results/charts/HeatProductionChart.h"
#include "results/ResultNumbers.h"
#include "results/ResultRows.h"
#include "results/ResultatClass.h"
#include "results/StoredResultSets.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace kd7 {
namespace {

// Texts read "T<n>" so a test sees which number was used.
class NumberedTexts final : public TextTable {
public:
    std::string Strings(int n) const override { return "T" + std::to_string(n); }
    void SetStrings(int, std::string) override {}
};

void Set(const ResultatClass::ItemRef& item, double day, double night, double powerDay, double powerNight) {
    item->Ene(1, day);
    item->Ene(2, night);
    item->Ene(0, day + night);
    item->MaxEff(1, powerDay);
    item->MaxEff(2, powerNight);
    item->MaxEff(0, std::max(powerDay, powerNight));
}

class ResultWindowData : public ::testing::Test {
protected:
    NumberedTexts texts;
    ResultatClass year;
    StoredResultSets bars;
    ResultViewSettings view;

    void SetUp() override {
        view.Bv_Totalyta = 200;
        view.StaplesPropNrOfCol = 3;
        Set(year.TotalHeat(), 60'000, 40'000, 30, 25);   // 100 kWh/m², 30 W/m²
        Set(year.CoolTotal(), 8'000, 2'000, 12, 4);      // 10 kWh/m²
        Set(year.ElTotal(), 30'000, 10'000, 9, 3);       // 40 kWh/m²
        Set(year.AuxPart(), 9'000, 1'000, 3, 1);
        Set(year.LightPart(), 7'000, 1'000, 2, 1);
        Set(year.ExtraEl(), 3'000, 1'000, 1, 1);
        Set(year.HeatRad(), 50'000, 35'000, 25, 22);
        Set(year.BuildingHeat(), 45'000, 30'000, 20, 18);
    }
};

TEST_F(ResultWindowData, StoreTakesKeyValuesAndDetailRows) {
    StoreData(bars, 2, year, {2.5f, 1.0f}, texts);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 1), 30);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 6), 2.5f);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 7), 100'000);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 9), 40'000);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 12), 1.0f);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 14), 4'000);
    // Detail row 0 is HeatRad, row 17 the net heating need.
    EXPECT_FLOAT_EQ(bars.StoredDataMem(0, 2, 1), 25);
    EXPECT_FLOAT_EQ(bars.StoredDataMem(0, 2, 5), 35'000);
    EXPECT_FLOAT_EQ(bars.StoredDataMem(17, 2, 6), 75'000);
    EXPECT_EQ(bars.RowName(0), "T2892");
    EXPECT_EQ(bars.RowName(40), "Solceller");
    EXPECT_THROW(StoreData(bars, 26, year, {}, texts), RangeError);
    EXPECT_THROW((void)bars.StoredDataMem(51, 0, 1), RangeError);
}

TEST_F(ResultWindowData, StapelValueSumsSixToElevenAndFourteen) {
    for (int k : {6, 7, 8, 9, 10, 11, 14}) bars.StoredData(4, k) = 1;
    bars.StoredData(4, 12) = 100;  // not part of the sum
    bars.StoredData(4, 5) = 100;
    EXPECT_FLOAT_EQ(StapelValue(bars, 4), 7);
    EXPECT_FLOAT_EQ(StapelValue(bars, 5), 0);
}

TEST_F(ResultWindowData, CopyBarFiguresCopiesTheFiguresAndKeepsTheName) {
    StoreData(bars, 1, year, {1, 0}, texts);
    bars.SetStaplename(1, "Variant A");
    bars.SetStaplename(3, "Variant C");
    CopyBarFigures(bars, 1, 3);
    EXPECT_EQ(bars.Staplename(3), "Variant C");
    EXPECT_FLOAT_EQ(bars.StoredData(3, 7), 100'000);
    EXPECT_FLOAT_EQ(bars.StoredDataMem(0, 3, 4), 50'000);
}

// Cooling factor 1 shows cooling as cooling; 2.5 as the machine's electricity.
TEST_F(ResultWindowData, EnergyBarsSplitCoolingByTheCoolingFactor) {
    StoreData(bars, 1, year, {1, 0}, texts);
    StoreData(bars, 2, year, {2.5f, 0}, texts);
    view.StaplesPropESort = 1;  // kWh/m²
    const ChartGrid g = EnergyBarGrid(bars, view, 1, texts);
    ASSERT_EQ(g.values.size(), 3u);
    ASSERT_EQ(g.seriesLabels.size(), 7u);
    EXPECT_EQ(g.seriesLabels[0], "T7019");
    // Bar 1: cooling 10 kWh/m², no machine electricity; remaining el = 40 - 10 - 4 - 8 = 18.
    EXPECT_DOUBLE_EQ(g.values[0][0], 0);
    EXPECT_DOUBLE_EQ(g.values[0][1], 18);
    EXPECT_DOUBLE_EQ(g.values[0][6], 10);
    EXPECT_DOUBLE_EQ(g.values[0][5], 100);
    // Bar 2: cooling 0, machine electricity 10 / 2.5 = 4, remaining 18 - 4 = 14.
    EXPECT_DOUBLE_EQ(g.values[1][6], 0);
    EXPECT_DOUBLE_EQ(g.values[1][0], 4);
    EXPECT_DOUBLE_EQ(g.values[1][1], 14);
    // The empty bar 3 is named "x".
    EXPECT_EQ(g.barNames[2], "x");
    EXPECT_EQ(g.heading, "T7024 [kWh/m²,Year]");
}

TEST_F(ResultWindowData, ShowCoolingFollowsSettingAndContent) {
    view.StaplesPropCool = 0;
    StoreData(bars, 1, year, {2.5f, 0}, texts);  // cooling goes to the machine series
    EXPECT_FALSE(EnergyBarGrid(bars, view, 1, texts).showCooling);
    EXPECT_FALSE(PowerBarGrid(bars, view, 0, texts).showCooling);
    StoreData(bars, 2, year, {1, 0}, texts);
    EXPECT_TRUE(EnergyBarGrid(bars, view, 1, texts).showCooling);
    EXPECT_TRUE(PowerBarGrid(bars, view, 0, texts).showCooling);
}

TEST_F(ResultWindowData, CostsTakeWholeBuildingKWhInTheDetailedLayout) {
    StoreData(bars, 1, year, {1, 0}, texts);
    view.UseEnergyCost = 1;
    view.EnergyCostHeat = 0.5f;
    view.StaplesPropESort = 0;  // Wh/m² chosen, but prices are per kWh of the building
    ChartGrid g = EnergyBarGrid(bars, view, 0, texts);
    EXPECT_DOUBLE_EQ(g.values[0][5], 100 * 200 * 0.5);  // 100 kWh/m² × 200 m² × 0.5 kr
    view.StaplesPropShowInternalElec = 0;               // simple layout keeps the chosen unit
    g = EnergyBarGrid(bars, view, 0, texts);
    ASSERT_EQ(g.values[0].size(), 3u);
    EXPECT_DOUBLE_EQ(g.values[0][1], 100'000 * 0.5);
}

TEST_F(ResultWindowData, ValuesAreCutToSixDecimals) {
    EXPECT_DOUBLE_EQ(CutDecimals(0.1234567, 6), 0.123456);
    EXPECT_DOUBLE_EQ(CutDecimals(1234.56789012, 7), 1234.5678901);
    EXPECT_DOUBLE_EQ(CutDecimals(-0.1234567, 6), -0.123456);
    bars.StoredData(1, 7) = 123.4567f;  // Wh/m² → 0.1234567 kWh/m²
    bars.StoredData(1, 6) = 1;
    const ChartGrid g = EnergyBarGrid(bars, view, 1, texts);
    EXPECT_NEAR(g.values[0][5], 0.123456, 1e-12);
    EXPECT_DOUBLE_EQ(g.values[0][5], CutDecimals(g.values[0][5], 6));
}

// The figure copy agrees with the chart and has room for every bar.
TEST_F(ResultWindowData, FigureTableMatchesTheChartForAllBars) {
    view.StaplesPropNrOfCol = 20;
    Set(year.SolCellPart(), 2'000, 0, 0, 0);
    for (int i = 1; i <= 20; ++i) StoreData(bars, i, year, {i % 2 ? 1.0f : 2.5f, 0}, texts);
    FigureTable f;
    DrawEnergyFig(f, bars, view, texts);
    const ChartGrid g = EnergyBarGrid(bars, view, view.StaplesPropESort, texts);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_FLOAT_EQ(f.FigureValues(i, 4), static_cast<float>(g.values[i - 1][1])) << "bar " << i;
        EXPECT_FLOAT_EQ(f.FigureValues(i, 3), static_cast<float>(g.values[i - 1][0]));
    }
    // Remaining electricity with solar cells and extra electricity: 2 + 40 - 10 - 4 - 8 = 20.
    EXPECT_FLOAT_EQ(f.FigureValues(1, 4), 20);
    EXPECT_EQ(f.FigureUnits(1), "kWh/m²,Year");
}

// The copied power figures carry the electricity the chart beside them shows,
// extra electricity included, in the simple layout too.
TEST_F(ResultWindowData, PowerFiguresMatchTheChartInTheSimpleLayout) {
    view.StaplesPropShowInternalElec = 0;
    view.StaplesPropPSort = 0;  // W/m²
    StoreData(bars, 1, year, {1, 0}, texts);
    FigureTable f;
    DrawPowerFig(f, bars, view, texts);
    const ChartGrid g = PowerBarGrid(bars, view, view.StaplesPropPSort, texts);
    EXPECT_FLOAT_EQ(f.FigureValues(1, 8), 30);  // heating
    EXPECT_FLOAT_EQ(f.FigureValues(1, 9), 9 + 1);  // electricity 9 W/m² plus extra 1 W/m²
    EXPECT_FLOAT_EQ(f.FigureValues(1, 10), 12);  // cooling, factor 1
    EXPECT_FLOAT_EQ(f.FigureValues(1, 9), static_cast<float>(g.values[0][0]));
    EXPECT_EQ(f.FigureSeriesNames(9), "T7017");
}

TEST_F(ResultWindowData, FigureCopyTextLayout) {
    view.StaplesPropNrOfCol = 2;
    StoreData(bars, 1, year, {1, 0}, texts);
    StoreData(bars, 2, year, {1, 0}, texts);
    bars.SetStaplename(1, "A");
    bars.SetStaplename(2, "B");
    const std::string text = FigureCopyText(bars, view, texts);
    EXPECT_EQ(text.find('\r'), std::string::npos);  // lines end with LF alone
    EXPECT_EQ(text.rfind("T2786\nA", 0), std::string::npos);  // the names follow a tab
    EXPECT_EQ(text.rfind("T2786\n\tA\tB\n", 0), 0u);
    // Heating 100 kWh/m² in both bars, then the unit.
    EXPECT_NE(text.find("T7016\t100\t100\tkWh/m²,Year\n"), std::string::npos);
    // Six detail tables of rows 1..17 (row 0 left out) with the 7081 line before row 16.
    for (int table : {7075, 7078, 7076, 7079, 7077, 7080}) EXPECT_NE(text.find("T" + std::to_string(table) + "\n"), std::string::npos);
    std::size_t count = 0;
    for (std::size_t at = text.find("T7081\n"); at != std::string::npos; at = text.find("T7081\n", at + 1)) ++count;
    EXPECT_EQ(count, 6u);
    EXPECT_EQ(text.find("T2892"), std::string::npos);  // row 0's name
    EXPECT_NE(text.find("T2889\t"), std::string::npos);  // row 1's name
}

TEST_F(ResultWindowData, RowLookup) {
    RowCost kind = RowCost::Heat;
    EXPECT_EQ(GetObject(year, 39, kind), nullptr);
    EXPECT_EQ(kind, RowCost::Heat);
    EXPECT_EQ(GetObject(year, 40, kind), year.SolCellPart().get());
    EXPECT_EQ(kind, RowCost::Cooling);
    EXPECT_EQ(GetObject(year, 7, kind), year.LightPart().get());
    EXPECT_EQ(kind, RowCost::Electricity);
    EXPECT_EQ(GetObject(year, 21, kind), year.BBR().get());
}

TEST(NumbersPanelLayout, OptionalGroupsTakeNoRoom) {
    const PanelLayout none = LayoutNumbersPanel({false, false, false});
    EXPECT_EQ(none.Y1, 0);
    EXPECT_EQ(none.Y2, -300);
    EXPECT_EQ(RowTop(none, 11), 3660);  // the place row 40 would have had
    EXPECT_EQ(RowTop(none, 11), RowTop(LayoutNumbersPanel({false, true, false}), 40));
    const PanelLayout both = LayoutNumbersPanel({true, true, false});
    const PanelLayout one = LayoutNumbersPanel({true, false, false});
    EXPECT_EQ(RowTop(both, 11) - RowTop(one, 11), 300);
    EXPECT_EQ(RowTop(both, 21) - RowTop(one, 21), 300);
    const PanelLayout dc = LayoutNumbersPanel({false, false, true});
    EXPECT_EQ(RowTop(dc, 16) - RowTop(none, 16), 555);
    EXPECT_EQ(RowTop(dc, 21) - RowTop(none, 21), 555);
    EXPECT_EQ(dc.height - none.height, 555);
    EXPECT_EQ(none.height, -300 + 1095 + 1365 + 555 + 4995);
    EXPECT_FALSE(RowVisible({false, false, false}, 38));
    EXPECT_TRUE(RowVisible({false, false, true}, 38));
}

TEST_F(ResultWindowData, NumbersPanelShowsEnergyPowerAndStoredBars) {
    view.StaplesPropESort = 1;  // kWh/m²
    view.ResDecimals = 1;
    NumbersPanel p = FillNumbersPanel(year, bars, -1, view, texts, false);
    ASSERT_EQ(p.rows.size(), kPanelRowOrder.size());
    EXPECT_TRUE(p.energy);
    EXPECT_EQ(p.Find(3)->day, "60.0");
    EXPECT_EQ(p.Find(3)->night, "40.0");
    EXPECT_EQ(p.Find(3)->total, "100.0");
    EXPECT_FALSE(p.Find(40)->visible);
    EXPECT_FALSE(p.regulationMet);  // equal regulation figures colour the row red
    // Power view, whole building in kW: 30 W/m² × 200 m² = 6 kW.
    view.Precentation_Mode_G = 2;
    view.StaplesPropPSort = 3;
    p = FillNumbersPanel(year, bars, -1, view, texts, false);
    EXPECT_FALSE(p.energy);
    EXPECT_EQ(p.Find(3)->total, "6.0");
    // Rows 16..19 take the supply's largest delivered power per use, kW of
    // the building: in the building's kW those kW (they read as W/m² and
    // gave 10.0 and 2.0), per m² 50 kW / 200 m² = 250 W/m², as the box explains.
    const SupplyMaxPower supplied = [](int, int use) { return use == 0 ? 50.0 : 10.0; };
    p = FillNumbersPanel(year, bars, -1, view, texts, false, supplied);
    EXPECT_EQ(p.Find(19)->total, "50.0");
    EXPECT_EQ(p.Find(16)->day, "10.0");
    view.StaplesPropPSort = 0;
    p = FillNumbersPanel(year, bars, -1, view, texts, false, supplied);
    EXPECT_EQ(p.Find(19)->total, "250.0");
    EXPECT_EQ(p.Find(17)->night, "50.0");
    EXPECT_EQ(ExplainValue(year, bars, -1, false, view, 19, 0, 200, "W/m²", supplied).line0, "250.000 W/m²");
    // Without a floor area there is no power per m²: no figure, rather than a wrong one.
    view.Bv_Totalyta = 0;
    p = FillNumbersPanel(year, bars, -1, view, texts, false, supplied);
    EXPECT_EQ(p.Find(19)->total, "–");
    EXPECT_EQ(p.Find(16)->day, "–");
    EXPECT_TRUE(ExplainValue(year, bars, -1, false, view, 19, 0, 0, "W/m²", supplied).line0.empty());
    view.Bv_Totalyta = 200;
    view.StaplesPropPSort = 3;
    // A stored bar with energy costs: kWh of the building times the heating price.
    StoreData(bars, 1, year, {1, 0}, texts);
    view.Precentation_Mode_G = 1;
    view.UseEnergyCost = 1;
    view.EnergyCostHeat = 2;
    year.TotalHeat()->Ene(0, 0.0);  // the stored bar, not the current results, is shown
    p = FillNumbersPanel(year, bars, 1, view, texts, false);
    EXPECT_EQ(p.Find(3)->total, "40000.0");  // 100 kWh/m² × 200 m² × 2 kr
    EXPECT_EQ(p.Find(16)->total, "");
    // A presentation mode outside 1..3 reports and fills as power.
    view.Precentation_Mode_G = 5;
    p = FillNumbersPanel(year, bars, -1, view, texts, false);
    EXPECT_EQ(p.message, "T15511");  // this table's word for every text
    EXPECT_FALSE(p.energy);
    // The fixed part is the language's, the routine and the value stay.
    MapTextTable swedish;
    swedish.SetStrings(15511, "Fel i %1");
    EXPECT_EQ(FillNumbersPanel(year, bars, -1, view, swedish, false).message,
              "Fel i RES.Set_2_Rad-step 25 Precentation_Mode_G=5");
    const MapTextTable none;  // no text of its own: the built-in words
    EXPECT_EQ(FillNumbersPanel(year, bars, -1, view, none, false).message,
              "Error in RES.Set_2_Rad-step 25 Precentation_Mode_G=5");
}

// The panel's Energy and Power lists at whole numbers, where each figure
// rounded alone would not add up (the review's school in Malmö: by night
// 33 + 2 + 3 under a total heat of 37, a total heat of 12 + 37 beside 50,
// electricity 41 + 14 beside 54, a heating power of 21 + 3 under 23; the
// standard set in Borlänge: fans 24 + 19 beside 44, powers 19 + 13 under 33
// and 32 + 17 under 48). Every total and its parts, and an energy row's day
// and night beside its whole day, print at one decimals from 0 to 2 and add
// up as shown; every total is its own rounding of the hand sum; every part
// lies within one last digit of its value. The heating power holds the
// radiators and the coil; its whole day's peak, where they peak in different
// periods, is no sum and keeps its own figure.
TEST(NumbersPanelSums, EveryGroupAddsUpAsShown) {
    struct Part {
        int row;
        double day, night;  // kWh/m² or W/m²
    };
    struct Case {
        const char* name;
        bool energy;
        std::vector<Part> parts;
    } cases[] = {
        {"school Malmö energy", true,
         {{0, 9.6, 32.6}, {1, 1.5, 2.3}, {2, 1.3, 2.5}, {7, 20.6, 6.6}, {8, 12.5, 4.5}, {9, 7.5, 2.5}}},
        {"school Malmö power", false, {{0, 15.2, 20.6}, {1, 3.4, 2.5}, {7, 4.4, 1.4}, {9, 2.5, 1.5}}},
        {"standard Borlänge energy", true,
         {{0, 40.2, 21.3}, {1, 5.5, 1.4}, {7, 10.2, 3.3}, {8, 6.5, 2.5}, {9, 24.4, 19.4}}},
        {"standard Borlänge power", false, {{0, 19.4, 31.6}, {1, 13.4, 16.6}, {9, 2.45, 2.45}}},
    };
    const std::vector<std::pair<int, std::vector<int>>> energyGroups{{3, {0, 1, 2}}, {11, {5, 6, 7, 8, 9, 10}}},
        powerGroups{{3, {0, 1}}, {11, {5, 6, 7, 8, 9, 10}}};
    NumberedTexts texts;
    StoredResultSets bars;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultatClass year;
        ResultViewSettings view;
        view.Bv_Totalyta = 200;
        view.StaplesPropESort = 1;  // kWh/m²
        view.StaplesPropPSort = 0;  // W/m²
        view.ResDecimals = 0;
        view.Precentation_Mode_G = c.energy ? 1 : 2;
        std::map<int, std::array<double, 3>> hand;  // by row: day, night, whole day
        const auto& groups = c.energy ? energyGroups : powerGroups;
        for (const Part& q : c.parts) {
            RowCost cost = RowCost::Cooling;
            auto* item = const_cast<FysikalClass*>(GetObject(year, q.row, cost));
            if (c.energy) {
                item->Ene(1, q.day * 1000), item->Ene(2, q.night * 1000), item->Ene(0, (q.day + q.night) * 1000);
                hand[q.row] = {q.day, q.night, q.day + q.night};
            } else {
                item->MaxEff(1, q.day), item->MaxEff(2, q.night), item->MaxEff(0, std::max(q.day, q.night));
                hand[q.row] = {q.day, q.night, std::max(q.day, q.night)};
            }
        }
        // Each total: its parts' sum by day and by night; its energy's whole day
        // is its day and night, its power's the higher of them.
        for (const auto& [total, parts] : groups) {
            std::array<double, 3> t{};
            for (int n : parts)
                for (std::size_t i = 0; i < 2; ++i) t[i] += hand.count(n) ? hand[n][i] : 0.0;
            t[2] = c.energy ? t[0] + t[1] : std::max(t[0], t[1]);
            hand[total] = t;
            RowCost cost = RowCost::Cooling;
            auto* item = const_cast<FysikalClass*>(GetObject(year, total, cost));
            for (int period : {1, 2, 0}) {
                const double x = t[period == 0 ? 2 : static_cast<std::size_t>(period - 1)];
                if (c.energy) item->Ene(period, x * 1000);
                else item->MaxEff(period, x);
            }
        }
        const NumbersPanel p = FillNumbersPanel(year, bars, -1, view, texts, false);
        auto figure = [&](int row, std::size_t i) {
            const PanelRow* r = p.Find(row);
            EXPECT_NE(r, nullptr);
            return r ? (i == 0 ? r->day : i == 1 ? r->night : r->total) : std::string();
        };
        auto decimalsOf = [](const std::string& t) {
            const auto at = t.find('.');
            return at == std::string::npos ? 0 : static_cast<int>(t.size() - at - 1);
        };
        auto check = [&](int total, const std::vector<int>& parts, std::size_t i, double whole,
                         const std::vector<double>& values, const std::vector<std::string>& shown) {
            const std::string t = total >= 0 ? figure(total, i) : shown.back();
            const int d = decimalsOf(t);
            EXPECT_GE(d, 0);
            EXPECT_LE(d, 2);
            const double unit = std::pow(10.0, -d);
            double sum = 0;
            std::string line;
            for (std::size_t k = 0; k < values.size(); ++k) {
                const std::string f = total >= 0 ? figure(parts[k], i) : shown[k];
                EXPECT_EQ(decimalsOf(f), d) << f << " beside " << t;
                EXPECT_LE(std::fabs(std::stod(f) - values[k]), 1.5 * unit) << f;
                sum += std::stod(f);
                line += f + " ";
            }
            EXPECT_NEAR(sum, std::stod(t), unit / 10) << line << "=> " << t;
            EXPECT_NEAR(std::stod(t), std::round(whole / unit) * unit, unit / 10) << t;
        };
        for (const auto& [total, parts] : groups)
            for (std::size_t i = 0; i < 3; ++i) {
                std::vector<double> values;
                for (int n : parts) values.push_back(hand.count(n) ? hand[n][i] : 0.0);
                double sum = 0;
                for (double x : values) sum += x;
                if (std::fabs(sum - hand[total][i]) > 1e-9) {
                    // A peak of no sum: its own rounding at the view's decimals.
                    EXPECT_EQ(figure(total, i), std::to_string(static_cast<long long>(std::round(hand[total][i]))));
                    continue;
                }
                check(total, parts, i, hand[total][i], values, {});
            }
        if (c.energy)
            for (const auto& [row, v] : hand)
                check(-1, {}, 0, v[2], {v[0], v[1]}, {figure(row, 0), figure(row, 1), figure(row, 2)});
    }
}

// The building's net need below the numbers, with its setting only: whole
// numbers in the view's unit and never priced; energy in the energy view,
// power in the power view (kW of the whole building: W/m² × 200 m² / 1000),
// and a stored bar's own net needs (its detail rows 16 and 17).
TEST_F(ResultWindowData, NetNeedTableWithItsSetting) {
    year.BuildingHeat()->Ene(1, 30400.0);
    year.BuildingHeat()->Ene(2, 20000.0);
    year.BuildingHeat()->Ene(0, 50400.0);
    year.BuildingCool()->Ene(0, 4000.0);
    year.BuildingHeat()->MaxEff(0, 25.0);
    view.StaplesPropESort = 1;  // kWh/m²
    EXPECT_FALSE(FillNumbersPanel(year, bars, -1, view, texts, false).netNeedShown);
    view.ShowBuildingNetNeed = 1;
    view.UseEnergyCost = 1;  // the net need is never priced
    view.EnergyCostHeat = 2;
    NumbersPanel p = FillNumbersPanel(year, bars, -1, view, texts, false);
    ASSERT_TRUE(p.netNeedShown);
    const PanelRow& heat = p.netNeed[1];
    EXPECT_EQ(heat.day, "30");  // 30.4 kWh/m², no decimals
    EXPECT_EQ(heat.night, "20");
    EXPECT_EQ(heat.total, "50");
    EXPECT_EQ(p.netNeed[0].total, "4");
    view.Precentation_Mode_G = 2;
    view.StaplesPropPSort = 3;  // kW
    p = FillNumbersPanel(year, bars, -1, view, texts, false);
    EXPECT_EQ(p.netNeed[1].total, "5");  // 25 W/m² × 200 m²
    // A stored bar shows what it stored, not the current run.
    view.Precentation_Mode_G = 1;
    view.UseEnergyCost = 0;
    StoreData(bars, 1, year, {1, 0}, texts);
    year.BuildingHeat()->Ene(0, 0.0);
    p = FillNumbersPanel(year, bars, 1, view, texts, false);
    EXPECT_EQ(p.netNeed[1].total, "50");
}

TEST_F(ResultWindowData, ResultsTextListsPowerRowsInOrder) {
    year.TotalHeat()->Eff(1, 30.0);
    year.TotalHeat()->Eff(2, 20.0);
    year.TotalHeat()->Eff(0, 40.0);
    year.TotalHeat()->sNamn("Heat total");
    year.ElTotal()->sNamn("El total");
    year.ElTotal()->Eff(0, 5.0);
    year.TotalHeat()->Ene(1, 3000.0);  // Wh/m²
    year.TotalHeat()->Ene(2, 2000.0);
    year.TotalHeat()->Ene(0, 5000.0);
    view.StaplesPropPSort = 0;
    std::string text = ResultsText(year, view, texts, "Project", "Changed");
    EXPECT_EQ(text.find('\r'), std::string::npos);  // lines end with LF alone
    EXPECT_EQ(text.rfind("T2913Project\tT2914Changed\n\tT2875 W/m²\n\tT481\tT480\tT2876\n", 0), 0u);
    EXPECT_NE(text.find("Heat total\t30\t20\t40\tW/m²\n"), std::string::npos);
    EXPECT_LT(text.find("El total"), text.find("Heat total"));  // rows 5..11 before 0..4
    // The energy heading has the energies under it, the same rows in kWh/m²: 3 + 2 = 5.
    const std::size_t energies = text.find("\n\n\tT2871 kWh/m²,Year\n\tT481\tT480\tT2876\n");
    ASSERT_NE(energies, std::string::npos) << text;
    EXPECT_NE(text.find("Heat total\t3\t2\t5\tkWh/m²,Year\n", energies), std::string::npos) << text;
    EXPECT_LT(text.find("El total", energies), text.find("Heat total", energies));
    EXPECT_TRUE(text.ends_with("kWh/m²,Year\n"));
    // With a cost unit each power is priced by its row's kind.
    view.EnergyCostSort = "kr";
    view.PowerCostHeat = 10;
    text = ResultsText(year, view, texts, "Project", "Changed");
    EXPECT_NE(text.find("Heat total\t300\t200\t400\tW/m²\n"), std::string::npos);
}

TEST(HeatProductionChart, PerSquareMetreAndTariffShare) {
    NumberedTexts texts;
    std::vector<HeatUnitFigures> units(2);
    units[0].name = "Boiler";
    units[0].energy = {0, 10'000, 5'000, 2'000};
    units[1].name = "District heating";
    units[1].tariffCost = 9'000;
    units[1].energy = {0, 600, 300, 100};
    const std::array<std::string, 3> labels = {"Rad", "Vent", "Water"};
    ChartGrid g = HeatProductionGrid(units, 1, true, 200, labels, texts, false);
    EXPECT_DOUBLE_EQ(g.values[0][0], 50);  // 10 000 kWh / 200 m²
    EXPECT_EQ(g.heading, "T4340 [kWh/m²]");
    g = HeatProductionGrid(units, 3, false, 200, labels, texts, false);
    EXPECT_DOUBLE_EQ(g.values[1][0], 5'400);  // 9 000 kr × 600 / 1 000
    EXPECT_DOUBLE_EQ(g.values[1][2], 900);
    units[1].energy = {0, 0, 0, 0};
    g = HeatProductionGrid(units, 3, false, 200, labels, texts, false);
    EXPECT_DOUBLE_EQ(g.values[1][0] + g.values[1][1] + g.values[1][2], 0);
    g = HeatProductionGrid(units, 0, false, 200, labels, texts, false);
    EXPECT_TRUE(g.values.empty());
    EXPECT_EQ(g.seriesLabels.size(), 3u);
    EXPECT_EQ(HeatProductionGrid({}, 4, true, 200, labels, texts, false).heading, "CO2 [kg/m²]");
}

// Two classes: 100 h at 40 W/m² and 300 h at 10 W/m² (energies 4000 and 3000 Wh/m²).
TEST(DurationCurve, SortsClassesByPowerAndAddsTheirHours) {
    FysikalClass heat;
    heat.Energy(0, -10, 4000.0);
    heat.Energy(0, 5, 3000.0);
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> hours{};
    hours(0, 5) = 300;
    hours(0, -10) = 100;
    const auto curve = DurationCurve(heat, hours, 0);
    ASSERT_EQ(curve.size(), 4u);
    EXPECT_DOUBLE_EQ(curve[0].power, 40);
    EXPECT_DOUBLE_EQ(curve[1].hours, 100);
    EXPECT_DOUBLE_EQ(curve[2].power, 10);
    EXPECT_DOUBLE_EQ(curve[3].hours, 400);
    // The area under the curve is the energy: 40·100 + 10·300.
    double area = 0;
    for (std::size_t i = 0; i + 1 < curve.size(); i += 2) area += curve[i].power * (curve[i + 1].hours - curve[i].hours);
    EXPECT_DOUBLE_EQ(area, 7000);
}

}  // namespace
}  // namespace kd7
