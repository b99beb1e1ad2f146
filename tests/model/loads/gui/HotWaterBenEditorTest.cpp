// The BEN hot-water editor without its window: opening from the records,
// the design-flow methods, the day and week shares, the energy input types,
// the year profiles and the monthly-value calculator, the help calculator,
// the power chain, the BEN lock, OK, Cancel and the switch to the detailed
// window. Figures are hand calculations.
#include "model/loads/gui/HotWaterBenEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

using B = HotWaterBenEditor::Box;

// A Småhus with method 1 and the automatic boxes on, so the derived figures are calculated. Ene(0)
// is energy per floor area: 30 on 1000 m² is 30 MWh a year. Tests change single fields before they
// open the editor.
LoadState Records() {
    LoadState l;
    QVV_Class& q = l.QVV;
    q.BuildingKind = 0;
    q.SizingMethod = q.SizingMethod2 = 1;
    q.AreaAuto = q.ApartmentsAuto = q.NormFlowPerTapAuto = q.NormFlowAuto = q.ProbableFlowAuto = 1;
    q.DesignPowerAuto = 1;
    q.AreaPerApartment = 80;
    q.ColdWaterTemp = q.ColdWaterTemp2 = q.ColdWaterTemp3 = 10;
    q.HotWaterTemp = 55;
    q.FlowPerApartment = 0.15f;
    q.MaxFlowPerApartment = 0.2f;
    q.FactorA = 3.1f;
    q.FactorFi = 0.015f;
    q.RhoCp = 4.18f;
    q.DayShare = 41.5f;
    q.NormFlowPerTap = 0.2f;
    q.Ene(0) = 30;
    q.Eff(0) = 10;
    l.HotWaterModel.HeatToBuildingShare = 10;
    return l;
}

// Holds the project outside the editor, so a test can close the editor and look at what was
// stored. Message texts come back as their number in angle brackets, which lets a test ask for a
// certain message. The hooks record the names of changed inputs and count the calculations asked
// for.
struct Fixture {
    LoadState project = Records();
    ScriptedUserDialogs ui;
    std::vector<std::string> changes;
    int runs = 0;
    std::unique_ptr<HotWaterBenEditor> editor;

    HotWaterBenEditor& open(float area = 1000) {
        HotWaterBenEditor::Services s{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, {}};
        s.hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        s.hooks.recalculate = [this] { ++runs; };
        editor = std::make_unique<HotWaterBenEditor>(project, area, std::move(s));
        return *editor;
    }
    HotWaterBenEditor& reopen(float area = 1000) {
        // The old editor goes first; the new one then sees only what OK has put into the project.
        editor.reset();
        return open(area);
    }
};

// Reads the leading number with a decimal point. A message in a box gives 0.
double N(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

TEST(HotWaterBenEditor, StoredMethodCodeAndHelpValues) {
    struct {
        std::int16_t code;
        int method;
    } cases[] = {{-99, 0 + 1}, {-3, 3}, {4, 4}, {5, 5}};
    // A Småhus opens with its stored method; method 0 is no Småhus method.
    for (const auto& c : cases) {
        Fixture fx;
        fx.project.QVV.SizingMethod2 = c.code;
        HotWaterBenEditor& e = fx.open();
        EXPECT_EQ(e.method(), c.method) << c.code;
        EXPECT_TRUE(fx.ui.said().empty());
        // OK writes the plain method number into both fields, so codes such as -99 and -3 do not
        // survive it.
        e.Commit();
        EXPECT_EQ(fx.project.QVV.SizingMethod, c.method);
        EXPECT_EQ(fx.project.QVV.SizingMethod2, c.method);
    }
    // The conversion alone turns -99 into 0 and takes the sign off -3. That 0 becomes 1 is a rule
    // for the Småhus, applied when the editor opens.
    EXPECT_EQ(MethodOfCode(-99), 0);
    EXPECT_EQ(MethodOfCode(-3), 3);
    struct {
        float packed;
        long units;
        double share;
    } help[] = {{0, 100, 0.45}, {100.45f, 100, 0.45}, {100.6f, 100, 0.6}};
    for (const auto& h : help) {
        // The whole part is the units and the fraction the share; 0 gives the defaults 100 and
        // 0.45. A float near 100 is a few millionths off, more than the tolerance here, so the
        // share must be rounded after the split.
        const BenHelpValues v = SplitHelpValues(h.packed);
        EXPECT_EQ(v.units, h.units) << h.packed;
        EXPECT_NEAR(v.share, h.share, 1e-6) << h.packed;
    }
}

TEST(HotWaterBenEditor, MethodsByBuildingType) {
    struct {
        BenBuildingType type;
        int chosen;
        int message;  // 0 none
        // A choice that does not suit the building type gives a message and falls back: to method
        // 1 for a Småhus, to method 0 for an office.
        int method;
        double qm, Qm;
    } cases[] = {
        {BenBuildingType::SmallHouse, 0, 2818, 1, 0.15, 0.2},
        {BenBuildingType::Office, 3, 2819, 0, 0.2, 0.2},
        {BenBuildingType::Other, 4, 0, 4, 0.1, 0.1},
        {BenBuildingType::SmallHouse, 2, 0, 2, 0.08, 0.25},
    };
    for (const auto& c : cases) {
        Fixture fx;
        HotWaterBenEditor& e = fx.open();
        e.SetType(c.type);
        // Clears what SetType may have said, so only messages from SelectMethod count.
        fx.ui.clear();
        e.SelectMethod(c.chosen);
        if (c.message) EXPECT_TRUE(fx.ui.saidContaining("<" + std::to_string(c.message) + ">"));
        else EXPECT_TRUE(fx.ui.said().empty());
        EXPECT_EQ(e.method(), c.method);
        EXPECT_NEAR(N(e.params[HotWaterBenEditor::qm]), c.qm, 1e-6);
        EXPECT_NEAR(N(e.params[HotWaterBenEditor::Qm]), c.Qm, 1e-6);
        EXPECT_NEAR(N(e.params[HotWaterBenEditor::FactorA]), 3.1, 1e-6);
        EXPECT_NEAR(N(e.params[HotWaterBenEditor::FactorFi]), 0.015, 1e-6);
    }
    // Method 5 opens the user's own values.
    Fixture fx;
    fx.project.QVV.FlowPerApartment = 0.33f;
    HotWaterBenEditor& e = fx.open();
    e.SelectMethod(5);
    EXPECT_EQ(e.params[HotWaterBenEditor::qm], "0.33");
    EXPECT_TRUE(e.ParamEditable(HotWaterBenEditor::qm));
    // The method in use changes only while Småhus is chosen.
    e.SetType(BenBuildingType::Office);
    EXPECT_EQ(e.method(), 0);
    EXPECT_FALSE(e.MethodListEnabled());
    e.SetType(BenBuildingType::SmallHouse);
    // The office showed 0, but the Småhus choice was kept behind it and comes back.
    EXPECT_EQ(e.method(), 5);
}

TEST(HotWaterBenEditor, ARecordWithOneColdWaterFigureOpensWithItForBothSeasons) {
    Fixture fx;
    fx.project.QVV.ColdWaterTemp = 8;
    // Zero in both season fields makes the editor take the single figure for each. Equal seasons
    // then give a flat year.
    fx.project.QVV.ColdWaterTemp2 = fx.project.QVV.ColdWaterTemp3 = 0;
    HotWaterBenEditor& e = fx.open();
    EXPECT_EQ(e.coldSummer, "8");
    EXPECT_EQ(e.coldWinter, "8");
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(e.tempProfile[m], 8) << m;
}

TEST(HotWaterBenEditor, DayAndWeekShares) {
    Fixture fx;
    HotWaterBenEditor& e = fx.open();
    EXPECT_FALSE(e.sameDay);  // 41.5 is not the even share
    e.SetShare(0, "30");
    // The box typed in keeps its text, and the other one is filled with the rest to 100 in two
    // decimals.
    EXPECT_EQ(e.ford[1], "70.00");
    e.SetShare(1, "30");
    // Box 1 does not drive box 0: the 30 typed earlier stays.
    EXPECT_EQ(e.ford[0], "30");
    e.SetShare(0, "41.67");
    // The day part is 10 of 24 hours, or 41.67 %. That share means the same power day and night, a
    // ratio of about 1.
    EXPECT_NEAR(e.DayRatio(), 1.0, 0.03);
    e.SetShare(0, "100");
    // With all energy in the day part nothing is left to divide by, and the ratio is held at 1000.
    // The week ratio has no such ceiling and just grows very large.
    EXPECT_NEAR(e.DayRatio(), 1000, 1e-6);
    e.SetShare(2, "100");
    EXPECT_GT(e.WeekRatio(), 1e10);
    // Energy labels with the volume input: 10 MWh split 80/20.
    e.SelectEnergyType(0);
    e.SetVolume("0");
    // Set after SetVolume, which would otherwise work out the energy from the volume and overwrite
    // it. SetShare then refreshes the labels.
    e.energyBuilding = "10";
    e.SetShare(2, "80");
    EXPECT_EQ(e.energi[4], "8.00");
    EXPECT_EQ(e.energi[5], "2.00");
    // The even boxes.
    e.SetSameDay(true);
    EXPECT_EQ(e.ford[0], "41.67");
    EXPECT_EQ(e.ford[1], "58.33");
    e.SetSameWeek(true);
    // Five of seven days are 71.43 %.
    EXPECT_EQ(e.ford[2], "71.43");
    EXPECT_EQ(e.ford[3], "28.57");
    EXPECT_NEAR(N(e.ford[2]) + N(e.ford[3]), 100, 1e-9);

    Fixture even;
    even.project.QVV.DayShare = 41.67f;
    EXPECT_TRUE(even.open().sameDay);
}

TEST(HotWaterBenEditor, EnergyInputTypes) {
    Fixture fx;
    fx.project.QVV.ColdWaterTemp2 = 10;  // summer
    fx.project.QVV.ColdWaterTemp3 = 5;   // winter
    HotWaterBenEditor& e = fx.open(250);
    // 100 m³ × (55 − 7.5) × 4.18 / 3600 = 5.515 MWh
    e.SelectEnergyType(0);
    e.SetVolume("100");
    // 7.5 is the mean of the two cold-water temperatures, 10 and 5.
    EXPECT_EQ(e.energyBuilding, "5.52");
    e.SelectEnergyType(1);
    e.SetEnergyBuilding("5");
    // 5 MWh on 250 m² is 20 kWh/m². Only the box of the chosen input type can be edited.
    EXPECT_EQ(e.energySpec, "20.0");
    EXPECT_TRUE(e.EnergyOpen(1));
    EXPECT_FALSE(e.EnergyOpen(2));

    Fixture none;
    HotWaterBenEditor& z = none.open(0);
    z.SelectEnergyType(1);
    // Without a floor area the box shows a text and no division takes place.
    EXPECT_EQ(z.energySpec, HotWaterBenEditor::kAreaZero);

    Fixture ben;
    ben.project.QVV.BuildingKind = 1;
    HotWaterBenEditor& b = ben.open(1000);
    b.SelectEnergyType(3);
    // Type 3 takes the figure from the building type: 25 kWh/m² on 1000 m² gives 25 MWh. Changing
    // the type afterwards replaces it at once.
    EXPECT_EQ(b.energySpec, "25");
    EXPECT_EQ(b.energyBuilding, "25");
    b.SetType(BenBuildingType::Office);
    EXPECT_EQ(b.energySpec, "2");
    b.SetType(BenBuildingType::Other);
    EXPECT_EQ(b.energySpec, "2");
    // No temperature rise: the volume cannot be formed.
    b.hotTemp = "10";
    b.SelectEnergyType(3);
    EXPECT_EQ(b.volume, HotWaterBenEditor::kNoValue);
}

TEST(HotWaterBenEditor, YearProfilesAndMonthlyValue) {
    Fixture fx;
    fx.project.QVV.ColdWaterTemp2 = 15;
    fx.project.QVV.ColdWaterTemp3 = 5;
    HotWaterBenEditor& e = fx.open();
    // A cosine from 5 in January to 15 in July. February is 5 + 10 × (1 - cos 30°) / 2 = 5.67.
    const double temps[] = {5, 5.67, 7.5, 10, 12.5, 14.33, 15, 14.33, 12.5, 10, 7.5, 5.67};
    // Each factor is the month's temperature rise over the mean rise: January (55 - 5) / (55 - 10)
    // = 1.111, July 40 / 45 = 0.889.
    const double factors[] = {1.111, 1.096, 1.056, 1.0, 0.944, 0.904, 0.889, 0.904, 0.944, 1.0, 1.056, 1.096};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_NEAR(e.tempProfile[m], temps[m - 1], 0.005) << m;
        EXPECT_NEAR(e.monthProfile[m], factors[m - 1], 0.0005) << m;
    }
    // The slots outside the year repeat its ends: 0 holds December and 13 holds January.
    EXPECT_NEAR(e.tempProfile[0], 5.67, 0.005);
    EXPECT_NEAR(e.tempProfile[13], 5, 0.005);
    e.SetColdSummer("5");
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(e.monthProfile[m], 1) << m;
    // No rise at all: still a flat profile, no division.
    e.hotTemp = "5";
    // The hot temperature was set directly, without its setter, so the profiles have to be worked
    // out by this call.
    e.DrawYearProfiles();
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(e.monthProfile[m], 1) << m;

    // The monthly value: even spread gives twelve months of it.
    e.SelectYearOption(0);
    e.SetMonth(3);
    e.SetMonthValue("10");
    EXPECT_NEAR(e.yearEstimate, 120, 1e-4);
    EXPECT_NE(e.monthResult.find("10.00"), std::string::npos);
    EXPECT_NE(e.monthResult.find("120.00"), std::string::npos);
    e.SetMonth(-1);
    EXPECT_EQ(e.monthResult, "Välj månad!");
    // With no month chosen the text asks for one, but the last estimate stays and can still be
    // taken over as the building's energy.
    EXPECT_NEAR(e.yearEstimate, 120, 1e-4);
    e.UseYearEstimate();
    EXPECT_EQ(e.energyBuilding, "120.00");
    // The typical energy profile: v × 12 × mean / P(m) + 0.07.
    e.SelectYearOption(1);
    // Months in the list count from 0 while the profiles count from 1, so this is January, read at
    // index 1. The monthly value of 10 typed before is still in use.
    e.SetMonth(0);
    const QVV_Class& q = fx.project.QVV;
    double mean = 0;
    for (int m = 1; m <= 12; ++m) mean += q.Profile_Energy_UnCalc(m);
    mean /= 12;
    EXPECT_NEAR(e.yearEstimate, 10 * 12 * mean / q.Profile_Energy_UnCalc(1) + 0.07, 1e-3);
}

TEST(HotWaterBenEditor, HelpCalculator) {
    Fixture fx;
    // With 0 stored the calculator opens with its defaults, 100 units and a share of 0.45. Hence
    // 40 × 100 = 4000, and 4000 × 0.45 = 1800.
    fx.project.QVV.AuxValue = 0;
    HotWaterBenEditor& e = fx.open();
    e.SetHelp(0, "40");
    EXPECT_EQ(e.help[2], "4000.0");
    EXPECT_EQ(e.help[4], "1800.0");
    e.SetHelp(3, "30");
    // Box 3 takes a percentage: 4000 × 0.30 = 1200.
    EXPECT_EQ(e.help[4], "1200.0");
    // Halves go to the even whole number.
    e.SetHelp(1, "102.5");
    EXPECT_EQ(e.helpUnits, 102);
    e.SetHelp(1, "103.5");
    EXPECT_EQ(e.helpUnits, 104);
    e.SetHelp(1, "75.6");
    EXPECT_EQ(e.helpUnits, 76);
    EXPECT_EQ(e.HelpText(1), "<3504>\n<3505>\n<3506>");
    // OK keeps the two values packed.
    e.Commit();
    // 76 units before the decimal sign and the 30 % as the fraction.
    EXPECT_NEAR(fx.project.QVV.AuxValue, 76.3, 1e-4);
}

TEST(HotWaterBenEditor, PowerChain) {
    Fixture fx;
    fx.project.QVV.ColdWaterTemp2 = fx.project.QVV.ColdWaterTemp3 = 5;
    HotWaterBenEditor& e = fx.open(2400);
    e.SelectPowerType(0);
    EXPECT_EQ(e.area, "2400");
    // 2400 m² at 80 m² a flat gives 30 flats, and the 0.2 l/s typed next gives a norm flow of 30 ×
    // 0.2 = 6.
    EXPECT_EQ(e.nrOfUnits, "30");
    e.SetBox(B::NormPerUnitBox, "0.2");
    EXPECT_EQ(e.flowNorm, "6");
    // 0.2 l/s with 3 flats: 0.6 rounds to 1.
    e.SelectPowerType(1);
    e.SetBox(B::UnitsBox, "3");
    EXPECT_EQ(e.flowNorm, "1");
    // qm 0.08, Fi 0.15, a 3.1, Qn 6: 5.92·0.15 + 0.08 + 3.1·√0.012·√5.92 = 1.794
    e.params[HotWaterBenEditor::qm] = "0.08";
    e.params[HotWaterBenEditor::FactorFi] = "0.15";
    e.params[HotWaterBenEditor::FactorA] = "3.1";
    // The parameters above are written straight into their boxes, so the figures follow only when
    // this call and SetBox calculate.
    e.SelectPowerType(2);
    e.SetBox(B::NormBox, "6");
    EXPECT_EQ(e.flowExpected, "1.8");
    EXPECT_FALSE(e.BoxShown(B::UnitsBox));
    EXPECT_TRUE(e.BoxShown(B::ExpectedBox));
    // ΔT 50, ρc 4.18, Qs 1.8, no accumulator: 376.2 kW.
    e.SelectPowerType(3);
    // The accumulator is emptied first so that the power follows from the flow alone: 50 × 4.18 ×
    // 1.8 = 376.2.
    e.SetBox(B::AccumulatorBox, "0");
    e.SetBox(B::ExpectedBox, "1.8");
    EXPECT_EQ(e.powerBuilding, "376.200");
    EXPECT_NEAR(N(e.powerSpec), 156.8, 0.051);  // 376.2 / 2400 × 1000
    // 500 l is less than the 1080 l the peak draws in ten minutes: no
    // reduction (litres and litres per second are not compared).
    e.SetBox(B::AccumulatorBox, "500");
    // The peak's draw is 1.8 l/s over 600 s, or 1080 l. The power is divided only by the times the
    // accumulator covers this, and never by less than one.
    EXPECT_EQ(e.powerBuilding, "376.200");
    // 2160 l covers twice the peak's draw: half the power, at least the
    // lower bound.
    e.SetBox(B::AccumulatorBox, "2160");
    EXPECT_NEAR(N(e.powerBuilding), std::max(376.2 / 2, e.minDesignPower), 1e-3);
    // The specific power typed: the building's power follows.
    e.SelectPowerType(5);
    e.SetBox(B::SpecBox, "10");
    // 10 W/m² on 2400 m² is 24 kW, the reverse of the way the specific power was formed above.
    EXPECT_EQ(e.powerBuilding, "24.000");
    // A probable flow never exceeds the norm flow.
    e.SelectPowerType(2);
    // Qn 0.1: 0.02·0.15 + 0.08 + 3.1·√0.012·√0.02 = 0.131 is more than Qn.
    e.SetBox(B::NormBox, "0.1");
    EXPECT_EQ(e.flowExpected, "0.1");
    // No area per flat, no area: messages in the boxes.
    e.params[HotWaterBenEditor::AreaPerFlat] = "0";
    e.SelectPowerType(0);
    EXPECT_EQ(e.nrOfUnits, HotWaterBenEditor::kAreaPerFlatZero);
    Fixture zero;
    HotWaterBenEditor& z = zero.open(0);
    z.SelectPowerType(0);
    EXPECT_EQ(z.powerSpec, HotWaterBenEditor::kAreaZero);
}

TEST(HotWaterBenEditor, LowerBoundOfTheDesignPower) {
    Fixture fx;
    // 40 % of the energy in 10 of 24 hours is 0.4 × 24 / 10 = 0.96 of an even load, so the other
    // hours carry more than the mean and decide the bound.
    fx.project.QVV.DayShare = 40;
    HotWaterBenEditor& e = fx.open(1000);
    e.SetEnergyBuilding("87.6");
    e.Calc();
    // d = 0.96, w = 0.7: the largest factor (2 − 0.7)(2 − 0.96) = 1.352 on
    // a mean of 87.6 MWh / 8760 h = 10 kW.
    EXPECT_NEAR(e.minDesignPower, 13.52, 1e-6);
}

TEST(HotWaterBenEditor, OkStoresWhatTheWindowShowsAndReopensWithIt) {
    Fixture fx;
    HotWaterBenEditor& e = fx.open(1000);
    e.SelectEnergyType(1);
    e.SetEnergyBuilding("12");
    e.SetShare(2, "80");
    e.SetShare(0, "50");
    e.SetColdSummer("12");
    e.SetColdWinter("4");
    e.SetHotTemp("58");
    e.SetType(BenBuildingType::Other);
    e.SelectMethod(3);
    e.SelectYearOption(3);
    e.SelectPowerType(3);
    e.SetBox(B::ExpectedBox, "1.2");
    e.SetBox(B::AccumulatorBox, "300");
    e.Commit();
    // However many boxes were edited, one OK reports one name and asks for one calculation.
    EXPECT_EQ(fx.changes, std::vector<std::string>{"Varmvatten"});
    EXPECT_EQ(fx.runs, 1);
    const QVV_Class& q = fx.project.QVV;
    EXPECT_NEAR(q.Ene(0), 12.0, 1e-4);  // 12 MWh on 1000 m²
    EXPECT_NEAR(q.Ene(1) + q.Ene(2), q.Ene(0), 1e-5);
    // The day share of 50 % splits the 12 into two halves of 6.
    EXPECT_NEAR(q.Ene(1), 6.0, 1e-4);
    EXPECT_EQ(q.Eff(1), q.Eff(0));
    EXPECT_EQ(q.BuildingKind, 3);
    // 0 stands for this window's model; switching to the detailed window stores 1.
    EXPECT_EQ(fx.project.HotWaterModel.Model, 0);
    // The summer temperature is reached in July and the winter temperature in January, so these
    // two months hold the typed figures unchanged.
    EXPECT_FLOAT_EQ(fx.project.Kv_ColdWaterTempMonth[7], 12);
    EXPECT_FLOAT_EQ(fx.project.Kv_ColdWaterTempMonth[1], 4);

    HotWaterBenEditor& r = fx.reopen(1000);
    EXPECT_EQ(r.energyType(), 1);
    EXPECT_EQ(r.energyBuilding, "12");
    EXPECT_EQ(r.ford[2], "80");
    // The share itself returns as the stored number, without padding. The complement is worked out
    // again and has two decimals.
    EXPECT_EQ(r.ford[3], "20.00");
    EXPECT_EQ(r.ford[0], "50");
    EXPECT_EQ(r.coldSummer, "12");
    EXPECT_EQ(r.coldWinter, "4");
    EXPECT_EQ(r.hotTemp, "58");
    EXPECT_EQ(r.type(), BenBuildingType::Other);
    EXPECT_EQ(r.method(), 3);  // every method fits Övriga
    EXPECT_EQ(r.yearOption(), 3);
    EXPECT_EQ(r.powerType(), 3);
    EXPECT_EQ(r.flowExpected, "1.2");
    EXPECT_EQ(r.accumulator, "300");
}

TEST(HotWaterBenEditor, CancelLeavesTheRecords) {
    Fixture fx;
    // A full copy of the project, taken before the editor opens, so it also shows changes made by
    // the opening itself.
    const LoadState before = fx.project;
    HotWaterBenEditor& e = fx.open();
    e.SetEnergyBuilding("99");
    e.SetColdSummer("20");
    e.SetShare(2, "10");
    // The lock changes several choices at once, and these too must stay in the editor until OK.
    e.SetUseBen(true);
    fx.editor.reset();  // closed without OK
    EXPECT_EQ(fx.project.QVV, before.QVV);
    EXPECT_EQ(fx.project.BenHotWater, before.BenHotWater);
    EXPECT_EQ(fx.project.Kv_ColdWaterTempMonth, before.Kv_ColdWaterTempMonth);
    EXPECT_EQ(fx.runs, 0);
}

TEST(HotWaterBenEditor, BenLockAndItsRelease) {
    Fixture fx;
    HotWaterBenEditor& e = fx.open(1000);
    e.SetType(BenBuildingType::MultiDwelling);
    e.SelectPowerType(2);
    // Lets the area go its own way first, so that the check for 1000 below shows the lock tying it
    // to the building again.
    e.SetAreaSameAsBuilding(false);
    e.SetUseBen(true);
    // The lock picks the choices itself: year option 2, power type 0 and energy type 3, whose
    // figure for this building type is 25. The power type 2 chosen above is overridden.
    EXPECT_EQ(e.yearOption(), 2);
    EXPECT_FALSE(e.YearOptionEnabled(0));
    EXPECT_FALSE(e.YearOptionEnabled(3));
    EXPECT_EQ(e.powerType(), 0);
    EXPECT_EQ(e.area, "1000");
    EXPECT_EQ(e.energyType(), 3);
    EXPECT_EQ(e.energySpec, "25");
    EXPECT_FALSE(e.EnergyOpen(1));
    EXPECT_FALSE(e.BoxShown(B::UnitsBox));
    EXPECT_TRUE(e.BoxShown(B::PowerBox));
    e.SetUseBen(false);
    EXPECT_TRUE(e.YearOptionEnabled(0));
    EXPECT_TRUE(e.YearOptionEnabled(1));
    // Releasing the lock frees options 0 and 1, but option 3 stays closed.
    EXPECT_FALSE(e.YearOptionEnabled(3));
    // The lock is the project's: OK keeps it, and the next opening is locked.
    e.SetUseBen(true);
    e.Commit();
    EXPECT_EQ(fx.project.BenHotWater.UseBen, 1);
    EXPECT_TRUE(fx.reopen().useBen());
}

TEST(HotWaterBenEditor, MenuAsksWhetherToKeepTheEdits) {
    {
        Fixture fx;
        fx.ui.scriptAnswer(AnswerNo);
        const QVV_Class before = fx.project.QVV;
        HotWaterBenEditor& e = fx.open();
        e.SetEnergyBuilding("77");
        EXPECT_TRUE(e.SwitchToDetailed());
        // The switch happens whatever the answer is. No only drops the edits, so the record equals
        // the one from before.
        EXPECT_EQ(fx.project.HotWaterModel.Model, 1);
        EXPECT_EQ(fx.project.QVV, before);
    }
    {
        Fixture fx;
        fx.ui.scriptAnswer(AnswerYes);
        HotWaterBenEditor& e = fx.open(1000);
        e.SetEnergyBuilding("77");
        e.SwitchToDetailed();
        EXPECT_EQ(fx.project.HotWaterModel.Model, 1);
        // Yes stores the edits as OK would: 77 MWh on 1000 m² gives 77.
        EXPECT_NEAR(fx.project.QVV.Ene(0), 77, 1e-3);
        EXPECT_EQ(fx.runs, 0);  // the detailed window's OK calculates
    }
}

// The boxes show the program's decimal sign; OK on boxes left as shown keeps
// the stored values to the last bit.
TEST(HotWaterBenEditor, FiguresInTheProgramsDecimalSignAndUntouchedBoxesKeepTheirValues) {
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        const char other = sign == ',' ? '.' : ',';
        Fixture fx;
        fx.project.QVV.ColdWaterTemp2 = 8.6f;
        // Seven significant digits, so a box showing fewer would lose part of the stored value if
        // OK read it back.
        fx.project.QVV.ColdWaterTemp3 = 4.123457f;
        ScriptedUserDialogs& ui = fx.ui;
        // The services are built here and not through open(), because the decimal sign must be set
        // before the editor fills its boxes.
        HotWaterBenEditor::Services s{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, {}};
        s.decimalSign = sign;
        fx.editor = std::make_unique<HotWaterBenEditor>(fx.project, 1000.0f, std::move(s));
        HotWaterBenEditor& e = *fx.editor;
        const std::string p(1, sign);
        EXPECT_EQ(e.coldSummer, "8" + p + "6");
        EXPECT_EQ(e.coldWinter, "4" + p + "123457");
        EXPECT_EQ(e.ford[0], "41" + p + "5");
        EXPECT_EQ(e.ford[1], "58" + p + "50");  // 100 - 41.5
        EXPECT_EQ(e.params[HotWaterBenEditor::RhoC], "4" + p + "18");
        EXPECT_EQ(e.params[HotWaterBenEditor::FactorFi], "0" + p + "015");
        // Covers derived and stored figures alike: a box with the other sign would point to a
        // number formatted without the program's setting.
        for (const std::string& t : {e.coldSummer, e.coldWinter, e.hotTemp, e.area, e.energySpec, e.energyBuilding,
                                     e.powerSpec, e.ford[0], e.ford[1], e.ford[2], e.ford[3]})
            EXPECT_EQ(t.find(other), std::string::npos) << t;
        e.Commit();
        const QVV_Class& q = fx.project.QVV;
        // Exact comparison on purpose: a tolerance would hide a value that had been rounded on its
        // way through the text.
        EXPECT_EQ(q.ColdWaterTemp2, 8.6f);
        EXPECT_EQ(q.ColdWaterTemp3, 4.123457f);
        EXPECT_EQ(q.DayShare, 41.5f);
        EXPECT_EQ(q.RhoCp, 4.18f);
    }
}

}  // namespace
}  // namespace kd7
