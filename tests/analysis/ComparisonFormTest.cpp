// The comparison window's behaviour without a window: typed costs and the
// back buttons, prices and real changes shared between the alternatives,
// the central prices, the columns shown, the reference's labels, the
// take-over of the project's energies, the chart table and the copied text.
#include "analysis/ComparisonForm.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Text(int n) { return "<" + std::to_string(n) + ">"; }

ComparisonForm Form(int alternatives = 3, CentralPrices central = {0.6f, 1.2f, 0.9f, 0}) {
    MultiCalkyl stored("Alt");
    stored.NrOfSim = static_cast<std::int16_t>(alternatives);
    stored.EqualEnergyprice = 0;
    for (int i = 0; i <= 4; ++i) stored.energivh(i, 10.0f + i);
    return ComparisonForm(stored, central, Text);
}

TEST(ComparisonForm, ATypedCostUnsetsTheEnergyUntilItsBackButton) {
    ComparisonForm f = Form();
    ASSERT_EQ(f.view().col[1].box[0], "11");
    f.Enter(AltField::kostnadh, 1, "5000");
    EXPECT_EQ(f.calk.energivh(1), MultiCalkyl::kCostTyped);
    EXPECT_TRUE(f.view().col[1].BackH);
    EXPECT_FALSE(f.view().col[1].heatShown);
    EXPECT_FALSE(f.view().col[1].boxVisible[static_cast<int>(AltField::energivh)]);
    EXPECT_EQ(f.calk.kostnadh(1), 5000);  // the typed cost stands
    EXPECT_EQ(f.view().col[1].summakostnad, "5000.00");
    f.Back(0, 1);
    EXPECT_EQ(f.calk.energivh(1), 11);
    EXPECT_FALSE(f.view().col[1].BackH);
    EXPECT_EQ(f.calk.kostnadh(1), 11000);  // 11 MWh at 1 kr/kWh again
    // The same for electricity and cooling.
    f.Enter(AltField::kostnadE, 2, "700");
    EXPECT_TRUE(f.view().col[2].BackE);
    f.Enter(AltField::kostnadC, 2, "300");
    EXPECT_TRUE(f.view().col[2].BackC);
    f.Back(1, 2);
    f.Back(2, 2);
    EXPECT_FALSE(f.view().col[2].BackE || f.view().col[2].BackC);
    // An energy unset before the window opened comes back as 0.
    MultiCalkyl stored("x");
    stored.energivh(0, MultiCalkyl::kCostTyped);
    ComparisonForm g(stored, {}, Text);
    g.Back(0, 0);
    EXPECT_EQ(g.calk.energivh(0), 0);
}

TEST(ComparisonForm, SharedPricesAndChangesAsATable) {
    struct Case {
        AltField field;
        const char* text;
        bool toAll;  // every other alternative gets it
        float (MultiCalkyl::*get)(int) const;
    } cases[] = {
        {AltField::EnergyCostH, "2", false, &MultiCalkyl::EnergyCostH},  // heat: only with the flag
        {AltField::EnergyCostE, "2", true, &MultiCalkyl::EnergyCostE},
        {AltField::EnergyCostC, "2", true, &MultiCalkyl::EnergyCostC},
        {AltField::EnergiprisökningH, "3", true, &MultiCalkyl::EnergiprisökningH},
        {AltField::EnergiprisökningE, "3", true, &MultiCalkyl::EnergiprisökningE},
        {AltField::EnergiprisökningC, "3", true, &MultiCalkyl::EnergiprisökningC},
        {AltField::EnergiprisökningF, "3,5", true, &MultiCalkyl::EnergiprisökningF},
        {AltField::kostnadt, "100", false, &MultiCalkyl::kostnadt},
    };
    for (const Case& c : cases) {
        ComparisonForm f = Form();
        f.calk.EqualRealPriceAlternation = 0;
        f.Enter(c.field, 2, c.text);
        const float want = c.field == AltField::EnergiprisökningF ? 3.5f : static_cast<float>(std::atof(c.text));
        EXPECT_EQ((f.calk.*c.get)(2), want) << AltFieldName(c.field);
        for (int i : {0, 1, 3, 4})
            EXPECT_EQ((f.calk.*c.get)(i) == want, c.toAll) << AltFieldName(c.field) << " " << i;
    }
    // With the flag the heat price goes to all too.
    ComparisonForm f = Form();
    f.calk.EqualEnergyprice = 1;
    f.Enter(AltField::EnergyCostH, 0, "1,5");
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(f.calk.EnergyCostH(i), 1.5f) << i;
    EXPECT_FALSE(f.view().col[1].boxVisible[static_cast<int>(AltField::EnergyCostH)]);
}

TEST(ComparisonForm, CentralPricesOverwriteAndLockThePriceBoxes) {
    ComparisonForm f = Form(3, {0.6f, 1.2f, 0.9f, 1});
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(f.calk.EnergyCostH(i), 0.6f);
        EXPECT_EQ(f.calk.EnergyCostE(i), 1.2f);
        EXPECT_EQ(f.calk.EnergyCostC(i), 0.9f);
        EXPECT_FALSE(f.view().col[i].pricesEnabled);
    }
    EXPECT_FALSE(f.view().equalPriceBoxEnabled);
    f.Enter(AltField::EnergyCostE, 1, "5");
    EXPECT_EQ(f.calk.EnergyCostE(1), 1.2f);  // every refresh puts them back
}

TEST(ComparisonForm, ColumnsReferenceAndChart) {
    ComparisonForm one = Form(1);
    EXPECT_TRUE(one.view().col[0].visible);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(one.view().col[i].visible);
    EXPECT_FALSE(one.view().compareRows);
    EXPECT_FALSE(one.view().col[0].diffVisible);
    const ChartTable c1 = one.DrawChart("Inv");
    ASSERT_EQ(c1.rows.size(), 1u);
    EXPECT_EQ(c1.rows[0], "<3660>");  // the diagram's own text for one alternative
    EXPECT_EQ(c1.series, (std::vector<std::string>{"<5621>", "Inv"}));

    ComparisonForm three = Form(3);
    three.SetReference(2);
    EXPECT_EQ(three.view().col[0].Destcsk, "A - C");
    EXPECT_EQ(three.view().col[0].SetReference, "A");
    EXPECT_EQ(three.view().col[2].SetReference, "C (<7122>)");
    EXPECT_FALSE(three.view().col[2].diffVisible);
    EXPECT_EQ(three.view().col[2].Refkostnad, "0.00");
    // B: 11 MWh against C's 12 at 1 kr/kWh, same investment.
    EXPECT_EQ(three.view().col[1].RefkostnadDrift, "-1000.00");
    // A pays 2000 kr a year less than C for 9 kr more: 0.0045 years. The
    // reference has no pay-off time.
    three.Enter(AltField::InvestCost, 0, "10");
    EXPECT_EQ(three.view().col[0].PayOff, "0.0");
    EXPECT_EQ(three.view().col[2].PayOff, "–");
    three.SetOptions(3, 3, 1, false, true, true, true);
    const ChartTable c3 = three.DrawChart("Inv");
    ASSERT_EQ(c3.rows.size(), 3u);
    EXPECT_EQ(c3.series.size(), 5u);
    EXPECT_EQ(c3.values[1][0], 11000);  // B's yearly heat cost
    EXPECT_EQ(c3.values[1][4], 1);      // B's investment
    three.SetDescript(0, "Fjärrvärme");
    EXPECT_EQ(three.StringOfCalc(), "<983>\tFjärrvärme\tAlt\tAlt\t<2491>\r");
}

// The chart's series and row names, every diagram kind, with one
// alternative and with three, are in the chosen language.
TEST(ComparisonForm, TheChartSpeaksTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* lifeCycle;  // the one alternative's row of the first diagram
        const char* heat;       // the heat series of the other two
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Life-cycle cost", "Heating need"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Livscykelkostnad", "Värmebehov"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts texts = test::LanguageFile(c.file);
        std::vector<test::ShownText> shown;
        for (int alternatives : {1, 3})
            for (int view : {1, 2, 3}) {
                MultiCalkyl stored("Alt");
                stored.NrOfSim = static_cast<std::int16_t>(alternatives);
                ComparisonForm f(stored, {0.6f, 1.2f, 0.9f, 0}, texts);
                f.SetOptions(alternatives, view, 1, false, true, true, true);
                const ChartTable chart = f.DrawChart(texts(721));
                if (alternatives == 1 && view == 1) { EXPECT_EQ(chart.rows.at(0), c.lifeCycle); }
                if (view != 1) { EXPECT_EQ(chart.series.at(0), c.heat); }
                for (const std::string& t : chart.series) shown.push_back({"series", t});
                for (const std::string& t : chart.rows) shown.push_back({"row", t});
            }
        std::string all;
        for (const std::string& f : test::ForeignTexts(shown, c.shown, {"Alt"})) all += "\n  " + f;
        EXPECT_TRUE(all.empty()) << all;
    }
}

TEST(ComparisonForm, TakingOverTheProjectsEnergiesAsATable) {
    // 100 m²; 20 000 Wh/m² electricity = 2 MWh, 5 000 Wh/m² cooling = 0.5 MWh.
    TakeOverSource src;
    src.Bv_Totalyta = 100;
    src.heatNet = 30000;
    src.el = 20000;
    src.coolMachine = 5000;
    {   // two heating units: the rounded sum of price × energy, heat fields hidden
        ComparisonForm f = Form();
        f.central.CostSame = 1;
        src.units = {{"kWh", 0.5f, 1001.0f}, {"kg", 2.0f, 100.4f}};
        f.TakeOver(1, src);
        EXPECT_EQ(f.calk.energivh(1), 701);  // 500.5 + 200.8 = 701.3
        EXPECT_EQ(f.calk.kostnadh(1), 701);
        EXPECT_EQ(f.calk.EnergyCostHPrim(1), -1);
        EXPECT_FALSE(f.view().col[1].heatShown);
        EXPECT_EQ(f.calk.EqualEnergyprice, 0);
        EXPECT_EQ(f.central.CostSame, 0);
        EXPECT_EQ(f.calk.energivE(1), 2);
        EXPECT_EQ(f.calk.energivC(1), 0.5f);
    }
    {   // one unit counted in kWh
        ComparisonForm f = Form();
        f.calk.EnergyCostH(1, 0.7f);
        src.units = {{"KWh", 0.5f, 25000.0f}};
        f.TakeOver(1, src);
        EXPECT_EQ(f.calk.energivh(1), 25);
        EXPECT_EQ(f.calk.EnergyCostHPrim(1), 0);
        EXPECT_EQ(f.central.EnergyCostHeat, 0.7f);  // the central price takes the alternative's
    }
    {   // one unit in a fuel unit: its own price
        ComparisonForm f = Form();
        src.units = {{"m3", 4.0f, 300.0f}};
        f.TakeOver(0, src);
        EXPECT_EQ(f.calk.energivh(0), 300);
        EXPECT_EQ(f.calk.EnergyCostHPrim(0), 4);
        EXPECT_EQ(f.calk.kostnadh(0), 1200);
        EXPECT_EQ(f.view().heatUnit, "");
    }
    {   // column E with equal prices: A's heat price
        ComparisonForm f = Form(5);
        f.calk.EqualEnergyprice = 1;
        f.calk.EnergyCostH(0, 0.8f);
        src.units = {{"MWh", 1, 12}};
        f.TakeOver(4, src);
        EXPECT_EQ(f.calk.EnergyCostH(4), 0.8f);
        EXPECT_EQ(f.calk.energivh(4), 12);
    }
    {   // net use, floor area 0: nothing
        ComparisonForm f = Form();
        f.calk.FetchShoice = 0;
        TakeOverSource none = src;
        none.Bv_Totalyta = 0;
        f.TakeOver(2, none);
        EXPECT_EQ(f.calk.energivh(2), 0);
        EXPECT_EQ(f.calk.energivE(2), 0);
        EXPECT_EQ(f.calk.energivC(2), 0);
        f.TakeOver(2, src);
        EXPECT_EQ(f.calk.energivh(2), 3);
    }
}

}  // namespace
}  // namespace kd7
