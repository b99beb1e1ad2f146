// The FEBY12 check windows headless: the requirement diagram against scales
// worked by hand, the passive and mini-energy window's rows, sums and
// coefficient panel, and the zero-energy balance summed by hand.
#include "model/regulation/FEBY12_Presenter.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

TEST(Feby12Diagram, ScalesTicksBarsAndMarkers) {
    // 1.5 × 16 = 24: ticks 0..24, requirement at 16/24.
    Feby12Diagram d = MakeFeby12Diagram(16, 10.0f, 58, 20, true);
    EXPECT_EQ(d.heatLoss.N, 24);
    EXPECT_EQ(d.heatLoss.ticks.size(), 25u);
    EXPECT_NEAR(d.heatLoss.requirementY, 66.67, 0.005);
    EXPECT_EQ(d.heatLoss.requirementText, "16.0");
    // 1.5 × 58 = 87: ticks every 5 up to 85, none at the top.
    EXPECT_EQ(d.energy.N, 87);
    EXPECT_EQ(d.energy.ticks.size(), 18u);
    EXPECT_NEAR(d.energy.ticks.back(), 85.0 / 87 * 100, 1e-9);
    // 22.5 rounds to the even 22.
    EXPECT_EQ(MakeFeby12Diagram(15, 1.0f, 58, 1, true).heatLoss.N, 22);

    struct Case {
        float v;
        bool red;
        double height;
    };
    // Requirement 16, scale 24: equal is within, just above is not, above the scale is clipped.
    const Case cases[] = {{16, false, 16.0 / 24 * 100}, {16.01f, true, 16.01 / 24 * 100}, {30, true, 100}};
    for (const Case& c : cases) {
        d = MakeFeby12Diagram(16, c.v, 16, c.v, false);
        for (const Feby12DiagramColumn* col : {&d.heatLoss, &d.energy}) {
            EXPECT_TRUE(col->barDrawn);
            EXPECT_EQ(col->red, c.red) << c.v;
            EXPECT_NEAR(col->barHeight, c.height, 1e-4) << c.v;
        }
    }
    // The passive-house window leaves out a heat-loss number of a million; the mini window draws it full.
    d = MakeFeby12Diagram(16, 1000000.0f, 58, 20, true);
    EXPECT_FALSE(d.heatLoss.barDrawn);
    EXPECT_TRUE(d.heatLoss.requirementKnown);
    EXPECT_TRUE(d.energy.barDrawn);
    d = MakeFeby12Diagram(16, 1000000.0f, 58, 20, false);
    EXPECT_TRUE(d.heatLoss.barDrawn);
    EXPECT_DOUBLE_EQ(d.heatLoss.barHeight, 100);
    // A requirement the criteria cannot form: no scale, bar or line.
    d = MakeFeby12Diagram(-9999, 10.0f, -999, 20, true);
    for (const Feby12DiagramColumn* col : {&d.heatLoss, &d.energy}) {
        EXPECT_FALSE(col->requirementKnown);
        EXPECT_FALSE(col->barDrawn);
        EXPECT_TRUE(col->ticks.empty());
    }
}

Feby12Facts Building() {
    Feby12Facts f;
    f.floorArea = 150;
    f.volume = 375;
    f.leaking = 0.5f;
    f.envelope = 400;
    f.um = 0.2f;
    f.designTemp = {-15, -15};
    for (auto& w : f.recoveryTemp) w = {-7.8f, -7.8f};
    for (auto& w : f.flow) w = {0.35f, 0.35f};
    f.link = Feby12Facts::Link{12, 2};
    f.resultElectricity = 20;
    f.units = {{1, 40, "kWh", 1}, {3, 5, "kWh", 1}};
    return f;
}

struct Pam : ::testing::Test {
    ScriptedUserDialogs ui;
    FEBY12_class feby;
    Feby12Facts f = Building();
    std::unique_ptr<FEBY12_PAMPresenter> p;
    FEBY12_PAMPresenter& open(const FEBY12_PAM_Class& c) {
        p = std::make_unique<FEBY12_PAMPresenter>(c, feby, &f, NumericInputContext{ui});
        return *p;
    }
    const FEBY12_PAMView& v() const { return p->View(); }
};

TEST_F(Pam, OpensWithAutomaticRowsLockedAndTheStoredHeatingKind) {
    feby.Passivhus.Clear(&f, feby);
    feby.Passivhus.Blandade = 1;
    FEBY12_PAMPresenter& q = open(feby.Passivhus);
    EXPECT_TRUE(v().Blandade);
    EXPECT_FALSE(v().ElEnabled);
    for (int row : {0, 1, 2, 3}) EXPECT_TRUE(v().RowVisible[static_cast<std::size_t>(row)]) << row;
    EXPECT_TRUE(v().AT[0]);
    EXPECT_FALSE(v().ETEnabled[0]);
    EXPECT_EQ(v().ET[0], "25");   // 20 of the results + 5 of the electric unit
    EXPECT_EQ(v().ET[2], "40");
    // Mixed fuels weigh 2.5 × 25 + 0.8 × 40.
    EXPECT_FLOAT_EQ(q.Kriterier().E_sum_, 94.5f);
    EXPECT_EQ(v().ET[4], "94.5");
    EXPECT_EQ(v().Label6[1], "Max energiförbrukning är 68");
    EXPECT_EQ(v().KlimatzonIndex, 1);
    // A typed figure in an automatic row is not stored.
    q.SetET(0, "99");
    EXPECT_FLOAT_EQ(q.Kriterier().E_el_, 25);
    // Clearing "Auto" on the U-value row shows the stored manual value.
    q.SetAT(5, false);
    EXPECT_EQ(v().ET[5], "0");
    EXPECT_TRUE(v().ETEnabled[5]);
    q.SetET(5, "0,3");
    EXPECT_FLOAT_EQ(q.Kriterier().UM_, 0.3f);
}

TEST_F(Pam, ElectricHeatingHidesTheOtherRowsAndSumsElectricityAlone) {
    feby.Passivhus.Clear(&f, feby);
    FEBY12_PAMPresenter& q = open(feby.Passivhus);
    // Neither box: district heating alone.
    EXPECT_FALSE(v().RowVisible[0]);
    EXPECT_TRUE(v().RowVisible[2]);
    EXPECT_FLOAT_EQ(q.Kriterier().E_sum_, 40);
    q.SetBlandade(true);
    q.SetElVärmd(true);
    EXPECT_FALSE(v().Blandade);
    EXPECT_FALSE(v().BlandadeEnabled);
    EXPECT_TRUE(v().ElEnabled);
    EXPECT_TRUE(v().RowVisible[0]);
    for (int row : {1, 2, 3}) EXPECT_FALSE(v().RowVisible[static_cast<std::size_t>(row)]) << row;
    EXPECT_FLOAT_EQ(q.Kriterier().E_sum_, 25);
    EXPECT_EQ(v().Label6[1], "Max energiförbrukning är 27");
}

TEST_F(Pam, ReferenceTimeRaisesTheHeatLossRequirement) {
    EXPECT_EQ(FEBY12_PAMPresenter::ReferenceTime("Kontor - 45"), "45");
    EXPECT_EQ(FEBY12_PAMPresenter::ReferenceTime("Välj lämplig byggnadstyp"), "");
    feby.Passivhus.Clear(&f, feby);
    FEBY12_PAMPresenter& q = open(feby.Passivhus);
    EXPECT_EQ(v().Label6[0], "Max värmeförlusttal är 16");  // zone II, 40 h
    q.ShowReferenceList();
    EXPECT_FALSE(v().RefButtonVisible);
    q.SelectReference(2);  // "Serviceboende - 168"
    EXPECT_TRUE(v().RefButtonVisible);
    EXPECT_EQ(v().Verksamhetstid, "168");
    EXPECT_NEAR(FEBY12_PAM_Class(q.Kriterier()).Krav_Värmeförlusttal(&f, feby) - 16, 4.32, 1e-4);
    // The mini-energy house adds 5 on the same basis.
    feby.Minienergihus.Clear(&f, feby);
    open(feby.Minienergihus);
    EXPECT_EQ(v().Label6[0], "Max värmeförlusttal är 21");
}

// A site the link file does not know: the window shows no design
// temperature and no requirement rather than 0 °C and a negative limit.
TEST_F(Pam, ASiteWithoutLinkRowShowsNoDesignTemperatureNorRequirement) {
    f.link.reset();
    f.floorArea = 500;  // the area addition must not turn the marker into a figure
    feby.Passivhus.Clear(&f, feby);
    open(feby.Passivhus);
    EXPECT_EQ(v().DVUT_12, "–");
    EXPECT_EQ(v().Label6[0], "Max värmeförlusttal är Inget krav");
    EXPECT_EQ(v().Label6[1], "Max energiförbrukning är Inget krav");
    EXPECT_EQ(v().Label6[2], "Byggnadens värmeförlusttal är -");
    EXPECT_FALSE(v().Diagram.heatLoss.requirementKnown);
    // OK keeps it automatic: the 0 of no row is not filed as an entered 0 °C.
    FEBY12_PAM_Class back("Passivhus");
    p->Commit(back);
    EXPECT_EQ(back.DVUT_12_Auto, 1);
}

TEST_F(Pam, SiteChoiceStoresSiteAndDesignTemperature) {
    feby.Passivhus.Clear(&f, feby);
    FEBY12_PAMPresenter& q = open(feby.Passivhus);
    q.SelectDvut(0);
    EXPECT_EQ(q.Kriterier().Ort_, 1);
    EXPECT_EQ(q.Kriterier().Ort_Auto, 0);
    EXPECT_FLOAT_EQ(q.Kriterier().DVUT_12_, feby.DUT_DUT(1, 12));
    q.SetCalcMethod(1);
    EXPECT_NEAR(FEBY12_PAM_Class(q.Kriterier()).Krav_Värmeförlusttal(&f, feby), 12.3 - 0.0227 * feby.DUT_DUT(1, 12), 1e-4);
}

TEST_F(Pam, CoefficientPanel) {
    feby.Passivhus.Clear(&f, feby);
    FEBY12_PAMPresenter& q = open(feby.Passivhus);  // e 0.07, f 20 after clearing
    q.OpenPanel();
    EXPECT_TRUE(v().PanelVisible);
    EXPECT_TRUE(v().Exposure[0]);
    EXPECT_TRUE(v().Screening[1]);
    std::array<bool, 8> red{};
    red[2] = red[6] = true;  // the cells 0.07 and 15
    EXPECT_EQ(v().CellRed, red);
    ASSERT_TRUE(v().Ok1Visible);
    q.PanelOk();
    EXPECT_FALSE(v().PanelVisible);
    EXPECT_FLOAT_EQ(q.Kriterier().Koefficient_E, 0.07f);
    EXPECT_FLOAT_EQ(q.Kriterier().Koefficient_F, 15);
    EXPECT_EQ(v().ET[10], "15");
    // An e off the table ticks nothing; OK shows once both are chosen.
    q.SetET(9, "0.05");
    q.OpenPanel();
    EXPECT_EQ(v().Exposure, (std::array<bool, 2>{}));
    EXPECT_FALSE(v().Ok1Visible);
    q.SetExposure(1, true);
    EXPECT_FALSE(v().Ok1Visible);
    q.SetScreening(2, true);
    EXPECT_TRUE(v().Ok1Visible);
    q.PanelOk();
    EXPECT_FLOAT_EQ(q.Kriterier().Koefficient_E, 0.01f);
    EXPECT_FLOAT_EQ(q.Kriterier().Koefficient_F, 20);
}

TEST_F(Pam, CommitCopiesTheCheckedCriteria) {
    feby.Passivhus.Clear(&f, feby);
    const FEBY12_PAM_Class before = feby.Passivhus;
    FEBY12_PAMPresenter& q = open(feby.Passivhus);
    q.SetVerksamhetstid("70");
    EXPECT_EQ(feby.Passivhus, before);
    q.Commit(feby.Passivhus);
    EXPECT_TRUE(feby.Passivhus.DataChecked);
    EXPECT_FLOAT_EQ(feby.Passivhus.Verksamhetstid, 70);
}

TEST(Feby12Noll, SumsAndBalanceArePlainWhateverTheWeighting) {
    ScriptedUserDialogs ui;
    FEBY12_Nollenergihus_Class c;
    const Feby12Facts f = Building();
    FEBY12_NollPresenter p(c, &f, NumericInputContext{ui});
    for (int i = 0; i < 4; ++i) p.SetAT(i, false), p.SetAF(i, false);
    const char* bought[] = {"10", "0", "20", "5"};
    const char* produced[] = {"30", "0", "0", "0"};
    for (int i = 0; i < 4; ++i) p.SetET(i, bought[i]), p.SetEF(i, produced[i]);
    EXPECT_EQ(p.View().ET[4], "35.00");
    EXPECT_EQ(p.View().EF[4], "30.00");
    // 35 − 30 = 5, not the weighed 2.5 × (10 − 30) + 0.8 × 20 + 0.4 × 5 = −32.
    EXPECT_EQ(p.View().Bal, "5.00");
    EXPECT_EQ(p.View().Qvote[0], "2.5");
    // Bought electricity on "Auto" takes the run's 25 and locks the box.
    p.SetAT(0, true);
    EXPECT_EQ(p.View().ET[0], "25");
    EXPECT_FALSE(p.View().ETEnabled[0]);
    EXPECT_EQ(p.View().ET[4], "50.00");
    // District cooling on "Auto" keeps its stored figure.
    p.SetAT(3, true);
    EXPECT_EQ(p.View().ET[3], "5");
    EXPECT_EQ(c, FEBY12_Nollenergihus_Class{});
    p.Commit(c);
    EXPECT_TRUE(c.DataChecked);
    EXPECT_FLOAT_EQ(c.E_fjv_.Till, 20);
}

}  // namespace
}  // namespace kd7
