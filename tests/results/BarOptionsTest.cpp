// The bar-diagram options: what the window opens with, the number of bars
// and the auto-store bar, the digits help, the automatic axis preview, the
// cost labels, and an apply that stores as typed or stores nothing at all.
#include "results/charts/BarOptions.h"

#include "results/StoredResultSets.h"
#include "settings/language/LanguageTexts.h"

#include <ProjectMachine.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Each test opens a BarOptions value from the fixture's settings, bar names, chart axes and texts,
// changes it through its public fields and setters, and then checks what Apply puts into the
// settings and the name list. The starting values are taken when Open is called, so tests set the
// stored fields they depend on before that. The number context carries scripted dialogs, so a
// refused value is seen as a recorded message. GoogleTest builds a new fixture for each test, so
// stored values and messages do not carry over.
struct BarOptionsFixture : ::testing::Test {
    test::Machine m;
    StoredResultSets bars;
    MapTextTable texts;
    ScriptedUserDialogs ui;
    // Declared after ui, since members are initialised in declaration order and the context is
    // built from it.
    NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
    // The order is min, max, lab, tic: the Auto test reads 0, 250, 5 and 2 back from those energy
    // fields.
    BarAxisRange energyChart{0, 250, 5, 2}, powerChart{-10, 40, 5, 1};

    BarOptionsFixture() {
        // 736 ends units such as kWh/år, 9300 starts the numbered bar names, and 13851 joins the
        // two halves of a digits example.
        texts.SetStrings(736, "år");
        texts.SetStrings(9300, "Stapel");
        texts.SetStrings(7287, "Avrundning");
        texts.SetStrings(7296, "Fast antal decimaler");
        texts.SetStrings(13851, " och ");
        m.settings->StaplesPropMaxCol = 30;
        // With both Auto flags at 0 the window opens with the stored axis: energy.max starts as
        // 100 although energyChart ends at 250.
        m.settings->StaplesPropEAuto = 0;
        m.settings->StaplesPropPAuto = 0;
        // Two names more than the 23 bars used below, so that a name beyond the bars in use can be
        // seen to stay as it was.
        for (int i = 1; i <= 25; ++i) bars.SetStaplename(i, "B" + std::to_string(i));
    }
    ProgramSettings& s() { return *m.settings; }
    BarOptions Open() { return BarOptions(s(), bars, energyChart, powerChart, texts); }
};

TEST_F(BarOptionsFixture, AxisValuesAreStoredAsTheirSettingsHoldThem) {
    // The power minimum is a whole number (halves to even), the energy
    // minimum and the maxima keep their fractions; tick counts are whole.
    struct Case {
        const char* pMin;
        std::int32_t storedPMin;
        const char* eMin;
        float storedEMin;
        const char* eTic;
        std::int32_t storedETic;
    };
    // The halves tell the rounding rule apart: 2.5 gives 2 and 3.5 gives 4, while rounding away
    // from zero would give 3 and 4.
    for (const Case& c : {Case{"2.5", 2, "2.5", 2.5f, "4.5", 4}, Case{"3.5", 4, "-1.25", -1.25f, "5.5", 6},
                          Case{"-2.5", -2, "0", 0.f, "7", 7}}) {
        BarOptions o = Open();
        o.power.min = c.pMin;
        o.power.max = "12.75";
        o.energy.min = c.eMin;
        o.energy.tic = c.eTic;
        ASSERT_TRUE(o.Apply(s(), bars, ctx)) << c.pMin;
        EXPECT_EQ(s().StaplesPropPMin, c.storedPMin) << c.pMin;
        // Exact comparison works because 2.5, -1.25 and 0 have exact binary forms.
        EXPECT_EQ(s().StaplesPropEMin, c.storedEMin) << c.eMin;
        EXPECT_EQ(s().StaplesPropETic, c.storedETic) << c.eTic;
        EXPECT_EQ(s().StaplesPropPMax, 12.75f);
    }
}

TEST_F(BarOptionsFixture, OneBarTakesTheAutoStoreAndFewerBarsMoveIt) {
    s().StaplesPropNrOfCol = 6;
    s().StaplesPropAutoStore = 0;
    s().StaplesPropAutoStoreInCol = 5;
    BarOptions o = Open();
    EXPECT_EQ(o.bars, 6);
    EXPECT_EQ(o.autoStoreBar, 5);
    // Store bar 5 does not exist among three bars, so it has to move; the autoStore choice itself
    // is left alone.
    EXPECT_FALSE(o.SetBars(3));
    EXPECT_EQ(o.autoStoreBar, 3);  // the last bar
    EXPECT_FALSE(o.autoStore);
    EXPECT_EQ(o.BarList(), (std::vector<std::string>{"B1", "B2", "B3"}));
    // A single bar turns autoStore on by itself and leaves 1 as the only store bar. SetBars
    // returns true here and false for three bars.
    EXPECT_TRUE(o.SetBars(1));
    EXPECT_TRUE(o.autoStore);
    EXPECT_EQ(o.autoStoreBar, 1);
    ASSERT_TRUE(o.Apply(s(), bars, ctx));
    EXPECT_EQ(s().StaplesPropNrOfCol, 1);
    EXPECT_EQ(s().StaplesPropAutoStore, 1);
    EXPECT_EQ(s().StaplesPropAutoStoreInCol, 1);
    EXPECT_EQ(bars.Staplename(1), s().StaplesPropAutoStoreName);
}

TEST_F(BarOptionsFixture, BarNamesPastTheTwelfthStartEmptyAndPastTheListAreNumbered) {
    s().StaplesPropNrOfCol = 23;
    s().StaplesPropAutoStore = 0;
    BarOptions o = Open();
    ASSERT_EQ(o.BarList().size(), 23u);
    // BarList counts from 0 and bar names from 1: entry 11 is bar 12, entry 12 is bar 13 and entry
    // 21 is bar 22.
    EXPECT_EQ(o.BarList()[11], "B12");
    EXPECT_EQ(o.BarList()[12], "");
    EXPECT_EQ(o.BarList()[20], "");
    EXPECT_EQ(o.BarList()[21], "Stapel 22");
    // ChooseBar also counts from 0, so the typed name ends up as Staplename(3).
    o.ChooseBar(2);
    o.TypeName("Tilläggsisolering");
    EXPECT_EQ(o.NameBox(), "Tilläggsisolering");
    ASSERT_TRUE(o.Apply(s(), bars, ctx));
    EXPECT_EQ(bars.Staplename(3), "Tilläggsisolering");
    EXPECT_EQ(bars.Staplename(13), "");  // the empty names reach the result window
    EXPECT_EQ(bars.Staplename(23), "Stapel 23");
    EXPECT_EQ(bars.Staplename(24), "B24");  // beyond the bars shown: untouched
}

TEST_F(BarOptionsFixture, DecimalsAndDigitsAreStoredOnlyByTheApply) {
    struct Case {
        int option;
        const char* count;
        std::int16_t resDecimals, digs;
    };
    // ResDecimals holds both kinds of choice in one number: two decimals give 2, three digits give
    // -3, while StaplesDigs keeps a plain 3. The count is limited to 30, so 99999 never has to fit
    // in 16 bits.
    for (const Case& c : {Case{0, "4", 0, 0}, Case{1, "2", 2, 2}, Case{2, "3", -3, 3}, Case{1, "99999", 30, 30}}) {
        // 7 is none of the expected results, so a store made while typing would show; it also
        // replaces what the previous case applied.
        s().ResDecimals = 7;
        BarOptions o = Open();
        o.digitOption = c.option;
        (c.option == 2 ? o.nrOfDigit : o.nrOfDecimal) = c.count;
        EXPECT_EQ(s().ResDecimals, 7);  // typing stores nothing
        ASSERT_TRUE(o.Apply(s(), bars, ctx));
        EXPECT_EQ(s().ResDecimals, c.resDecimals) << c.option << " " << c.count;
        EXPECT_EQ(s().StaplesDigs, c.digs) << c.option << " " << c.count;
    }
    // The way back: a negative number opens as the digits option with its size as the count.
    s().ResDecimals = -4;
    EXPECT_EQ(Open().digitOption, 2);
    EXPECT_EQ(Open().nrOfDigit, "4");
}

TEST_F(BarOptionsFixture, DigitsHelpExamples) {
    BarOptions o = Open();
    struct Case {
        int option;
        const char* count;
        const char* example;
    };
    // With five digits 129.33 is unchanged, but two digits cut into the whole part, so the example
    // uses 124.33 and shows 120. For 15 digits there is no example.
    for (const Case& c :
         {Case{1, "2", "2-> 1.214323123231331 => 1.21 och 129.33 =>129.33"},
          Case{2, "5", "5-> 1.214323123231331 => 1.2143 och 129.33 =>129.33"},
          Case{2, "15", ""},
          Case{2, "2", "2-> 1.214323123231331 => 1.2 ,  124.33 =>120"},
          Case{1, "0", "0-> 1.214323123231331 => 1 , 124.33 =>124"},
          Case{0, "", " 1.214323123231331 => 1 , 124.33 =>124"}}) {
        o.digitOption = c.option;
        // Both boxes get the same count, so only digitOption decides which kind of example is
        // made.
        o.nrOfDecimal = o.nrOfDigit = c.count;
        EXPECT_EQ(o.DigitsExample(), c.example) << c.option << " " << c.count;
    }
    o.digitOption = 1;
    o.nrOfDecimal = "2";
    EXPECT_EQ(o.HelpText(9), "Avrundning\r\rFast antal decimaler\r" + o.DigitsExample());
    EXPECT_EQ(o.HelpText(18), "<302>");
}

TEST_F(BarOptionsFixture, AutoTakesTheChartsAxisAndKeepsItWhenCleared) {
    BarOptions o = Open();
    EXPECT_EQ(o.energy.max, "100");
    o.SetAuto(true, true);
    EXPECT_TRUE(o.energy.autoScale);
    // A number filled in from the chart keeps a place for its sign: a space before 250, the minus
    // in -10.
    EXPECT_EQ(o.energy.max, " 250");
    EXPECT_EQ(o.energy.min, " 0");
    EXPECT_EQ(o.energy.lab, " 5");
    EXPECT_EQ(o.energy.tic, " 2");
    o.SetAuto(false, true);
    EXPECT_EQ(o.power.min, "-10");
    o.SetAuto(true, false);
    EXPECT_EQ(o.energy.max, " 250");  // kept, now editable
    // The first argument picks the axis, false for power. Power is on Auto since the call above,
    // so the new range shows at once.
    o.SetChartAxis(false, {0, 80, 4, 1});
    EXPECT_EQ(o.power.max, " 80");
    ASSERT_TRUE(o.Apply(s(), bars, ctx));
    EXPECT_EQ(s().StaplesPropEAuto, 0);
    EXPECT_EQ(s().StaplesPropPAuto, 1);
    EXPECT_EQ(s().StaplesPropEMax, 250.f);
    s().StaplesPropPAuto = 1;
    // 80 was given to the earlier window only; a new one starts from the fixture's powerChart,
    // which ends at 40.
    EXPECT_EQ(Open().power.max, " 40");  // opened with Auto: the chart's axis
}

TEST_F(BarOptionsFixture, ARefusedAxisValueStoresNothing) {
    s().StaplesPropNrOfCol = 4;
    s().StaplesPropStacking = 0;
    s().StaplesPropAutoStore = 0;
    const float eMax = s().StaplesPropEMax;
    BarOptions o = Open();
    o.SetBars(2);
    o.stacked = true;
    o.digitOption = 2;
    o.nrOfDigit = "3";
    o.TypeName("Ny");
    o.energy.min = "1";
    o.power.lab = "tio";
    // One unreadable text holds back the valid edits too, so nothing may be stored before all axis
    // values have been read.
    EXPECT_FALSE(o.Apply(s(), bars, ctx));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("nr of label tic value=(tio)"), std::string::npos) << ui.messages()[0];
    EXPECT_EQ(s().StaplesPropNrOfCol, 4);
    EXPECT_EQ(s().StaplesPropStacking, 0);
    EXPECT_EQ(s().ResDecimals, 0);
    EXPECT_EQ(s().StaplesPropEMax, eMax);
    EXPECT_EQ(bars.Staplename(1), "B1");
    EXPECT_EQ(o.power.lab, "tio");  // the window keeps what was typed
    o.power.lab = "10";
    EXPECT_TRUE(o.Apply(s(), bars, ctx));
    // True is stored as -1 here, unlike StaplesPropAutoStore and StaplesPropPAuto, which hold 1.
    EXPECT_EQ(s().StaplesPropStacking, -1);
    EXPECT_EQ(bars.Staplename(1), "Ny");
}

TEST_F(BarOptionsFixture, CostLabelsFollowTheCostBoxes) {
    s().EnergyCostSort = "kr";
    s().PowerCostSort = "kr";
    s().StaplesPropESort = 5;
    s().StaplesPropPSort = 3;
    BarOptions o = Open();
    // With neither cost box ticked coverBoth is set; ticking energy leaves coverPower alone.
    BarOptions::Labels l = o.CostLabels();
    EXPECT_EQ(l.priceUnitEnergy, "kWh/år");
    EXPECT_EQ(l.axisUnitEnergy, "kWh/år");
    EXPECT_TRUE(l.coverBoth);
    o.useEnergyCost = true;
    l = o.CostLabels();
    EXPECT_EQ(l.priceUnitEnergy, "kr/kWh");
    EXPECT_EQ(l.axisUnitEnergy, "kr");
    EXPECT_FALSE(l.coverEnergy);
    EXPECT_TRUE(l.coverPower);
    EXPECT_FALSE(l.coverBoth);
    EXPECT_EQ(l.axisUnitPower, "kW");
    s().EnergyCostHeat = 1.25f;
    s().PowerCostCool = -3;
    // Prices changed after the window was opened are fetched by this call; the heat price is entry
    // 0 and the cool price entry 2.
    o.ReloadCosts(s());
    EXPECT_EQ(o.energyPrices[0], " 1.25");
    EXPECT_EQ(o.powerPrices[2], "-3");
}

}  // namespace
}  // namespace kd7
