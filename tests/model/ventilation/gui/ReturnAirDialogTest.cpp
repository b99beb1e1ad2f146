// The return-air window's rules, worked by hand: the return flow and the
// exhaust flow hold each other up and down, the outdoor air is supply less
// return, a flow under 0.01 draws nothing, the line widths against the
// smallest flow, the leakage line beyond 0.1, stored exchangers open as
// stored, and the copy leaves the object it came from alone.
#include "model/ventilation/gui/airing/ReturnAirDialog.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

RetAir_Class Balanced() {
    RetAir_Class r;
    r.ExtFlow = 100, r.SupFlow = 100, r.ReFlow = 60, r.ExtTemp = 20, r.InletTemp = 0;
    return r;
}

TEST(ReturnAirDialog, ReturnAndExhaustFlowsHoldEachOther) {
    ReturnAirDialog d(Balanced());
    d.TypedReturnFlow("120");
    EXPECT_EQ(d.ExtFlow, "120");
    EXPECT_EQ(d.model().ExtFlow, 120.0f);
    d.TypedExhaustFlow("50");
    EXPECT_EQ(d.ReFlow, "50");
    EXPECT_EQ(d.model().ReFlow, 50.0f);
    d.TypedReturnFlow("30");
    EXPECT_EQ(d.ExtFlow, "50");  // a lower return leaves the exhaust
}

TEST(ReturnAirDialog, OutdoorAirMakesUpTheSupplyNotReturned) {
    ReturnAirDialog d(Balanced());
    d.TypedSupplyFlow("100");
    d.TypedReturnFlow("60");
    EXPECT_EQ(d.InletFlow, "40");
    // Mixing 40 parts at 0 °C with 60 at 20 °C gives 12 °C: 60 % of the way
    // from outdoors to the exhaust, the efficiency of one exchanger.
    EXPECT_EQ(d.SupTemp, "12.0");
    EXPECT_NEAR(d.efficiency(), 60.0, 1e-6);
    EXPECT_EQ(d.ResultText(), "Detta motsvarar en total effektivitet på 60% på en värmeväxlare.");
}

TEST(ReturnAirDialog, LineWidthsAgainstTheSmallestFlow) {
    struct Case {
        double flow, reference;
        int width;
    };
    const Case cases[] = {{10, 10, 20}, {20, 10, 40}, {35, 10, 40}, {1, 10, 5}, {0.005, 10, 0},
                          {-15, 10, 30}, {0.01, 0.01, 20}, {13.7, 10, 27}};
    for (const Case& c : cases) EXPECT_EQ(ReturnAirDialog::LineWidth(c.flow, c.reference), c.width) << c.flow;

    // Supply 100, return 10: outdoor 90, rest 90, reference the smallest of
    // exhaust, supply, outdoor and rest that exceeds 0.01: 90; the return
    // flow, a ninth of it, draws the thinnest line.
    ReturnAirDialog d(Balanced());
    d.TypedReturnFlow("10");
    EXPECT_DOUBLE_EQ(d.referenceFlow(), 90.0);
    EXPECT_EQ(d.line(ReturnAirDialog::kRe).width, 5);
    EXPECT_EQ(d.line(ReturnAirDialog::kInlet).width, 20);
    EXPECT_EQ(d.line(ReturnAirDialog::kSup).width, 22);
}

TEST(ReturnAirDialog, ATinyFlowHidesItsLineAndBothArrows) {
    ReturnAirDialog d(Balanced());
    d.TypedSupplyFlow("60.005");  // outdoor air 0.005
    const ReturnAirDialog::LineView& v = d.line(ReturnAirDialog::kInlet);
    EXPECT_FALSE(v.visible);
    EXPECT_FALSE(v.positive);
    EXPECT_FALSE(v.negative);
    EXPECT_TRUE(d.line(ReturnAirDialog::kRe).positive);
}

TEST(ReturnAirDialog, LeakageLineOnlyBeyondATenth) {
    ReturnAirDialog d(Balanced());
    d.TypedSupplyFlow("100.1");
    EXPECT_FALSE(d.leakVisible());
    d.TypedSupplyFlow("99.95");
    EXPECT_FALSE(d.leakVisible());
    d.TypedSupplyFlow("100.5");
    EXPECT_TRUE(d.leakVisible());
    EXPECT_TRUE(d.leakPositive());
    EXPECT_EQ(d.leakText(), "0.50");
    d.TypedSupplyFlow("98");
    EXPECT_FALSE(d.leakPositive());
    EXPECT_EQ(d.leakText(), "2.00");
}

// The figures carry the program's decimal sign: the boxes as opened, the
// mixed supply temperature (60 parts at 20.5 °C, 40 at 0 °C: 12.3 °C by
// hand), the exchanger labels and the leakage; typing reads either sign.
TEST(ReturnAirDialog, TheFiguresCarryTheProgramsDecimalSign) {
    const struct {
        char sign;
        const char* typedSupply;
    } cases[] = {{',', "100,5"}, {',', "100.5"}, {'.', "100.5"}, {'.', "100,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.sign) + " typed " + c.typedSupply);
        const char other = c.sign == ',' ? '.' : ',';
        RetAir_Class stored = Balanced();
        stored.ExtTemp = 20.5f;
        stored.Efficency3 = 72.5f;
        ReturnAirDialog d(stored, c.sign);
        EXPECT_EQ(d.ExtTemp, std::string("20") + c.sign + "5");
        EXPECT_EQ(d.Eff3, std::string("72") + c.sign + "5");
        d.SetExchanger3(false, d.Eff3);
        EXPECT_EQ(d.SupTemp, std::string("12") + c.sign + "3");
        d.SetExchanger3(true, d.Eff3);
        EXPECT_EQ(d.model().Efficency3, 72.5f);
        for (const char* name : {"TempAfterVXX_3", "TempBeforeVXX_3", "SupTemp_Text"}) {
            EXPECT_NE(d.label(name).find(c.sign), std::string::npos) << name << " " << d.label(name);
            EXPECT_EQ(d.label(name).find(other), std::string::npos) << name << " " << d.label(name);
        }
        d.TypedSupplyFlow(c.typedSupply);
        EXPECT_EQ(d.model().SupFlow, 100.5f);
        EXPECT_EQ(d.leakText(), std::string("0") + c.sign + "50");
    }
}

TEST(ReturnAirDialog, StoredExchangersOpenAsStoredAndTheObjectStaysUntouched) {
    RetAir_Class stored = Balanced();
    stored.Efficency2 = 65;
    const RetAir_Class copy = stored;
    ReturnAirDialog d(stored);
    EXPECT_TRUE(d.Use2);
    EXPECT_EQ(d.Eff2, "65");
    EXPECT_FALSE(d.Use3);
    EXPECT_EQ(d.Eff3, "80");
    EXPECT_EQ(d.model().Efficency2, 65.0f);
    EXPECT_FALSE(d.label("TempAfterVXX_2").empty());
    d.TypedReturnFlow("0");
    d.SetExchanger2(false, "65");
    EXPECT_EQ(d.model().Efficency2, 0.0f);
    EXPECT_TRUE(d.label("TempAfterVXX_2").empty());
    EXPECT_EQ(stored.ReFlow, copy.ReFlow);
    EXPECT_EQ(stored.Efficency2, copy.Efficency2);
    // With neither exchanger nor return air the supply is outdoor air: 0 %.
    EXPECT_NEAR(d.efficiency(), 0.0, 1e-6);
}

}  // namespace
}  // namespace kd7
