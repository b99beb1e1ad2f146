#include "model/ventilation/RetAir_Class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace kd7 {
namespace {

class FakeReturnAirView : public ReturnAirView {
public:
    std::map<std::string, std::string> texts;
    int hx3Shown = 0, hx3Hidden = 0;
    bool picture = false;
    void SetText(std::string_view c, const std::string& t) override { texts[std::string(c)] = t; }
    void ShowPicture() override { picture = true; }
    void ShowHX3(bool v) override { ++(v ? hx3Shown : hx3Hidden); }
};

TEST(RetAir_ClassTest, MixingByFlowWeightedMean) {
    // Defaults: return 1 at 23 °C, outdoor 2 at 0 °C: (1 × 23 + 2 × 0) / 3 = 7.667 °C,
    // an equivalent efficiency of 7.667 / 23 = 33.3 % (cut to one decimal).
    RetAir_Class r;
    FakeReturnAirView view;
    EXPECT_NEAR(r.CalcEff(&view), 33.3, 1e-9);
    EXPECT_NEAR(r.SupTemp, 23.0 / 3, 1e-5);
    EXPECT_TRUE(view.picture);
    EXPECT_NEAR(r.CalcEff(&view), 33.3, 1e-9);  // the same again

    // Within the two temperatures, and -999 without flow.
    EXPECT_NEAR(r.TempAfterRecuric(-10, 20), (1 * 20 + 2 * -10) / 3.0, 1e-5);
    r.InletFlow = -0.5f;  // a negative outdoor flow: all return air
    EXPECT_EQ(r.TempAfterRecuric(-10, 20), 20);
    RetAir_Class none;
    none.ReFlow = 0;
    none.InletFlow = 0;
    EXPECT_EQ(none.TempAfterRecuric(0, 20), -999);
}

TEST(RetAir_ClassTest, ReturnFlowIsCutToTheExtractFlow) {
    RetAir_Class r;
    r.ReFlow = 3;
    r.SupFlow = 1.5f;
    // No exchangers and more air returned than supplied: 100.
    EXPECT_EQ(r.CalcEff(), 100);
    EXPECT_EQ(r.ReFlow, 2);
    EXPECT_EQ(r.ExtFlowLeft, 1e-5f);
}

TEST(RetAir_ClassTest, UnbalancedExchangerEfficiency) {
    // 80 % and A = B / 2: N = 0.8 / 0.2 = 4, K = 1 - 2 = -1,
    // (1 - e^4) / (1 - 2e^4) = 49.54 %.
    const double hand = (1 - std::exp(4.0)) / (1 - 2 * std::exp(4.0)) * 100;
    EXPECT_NEAR(RetAir_Class::UnbalFlow(1, 2, 80), hand, 1e-3);
    EXPECT_NEAR(hand, 49.5, 0.05);
    EXPECT_EQ(RetAir_Class::UnbalFlow(2, 2, 73), 73);
    EXPECT_EQ(RetAir_Class::UnbalFlow(0, 2, 80), 0);
    EXPECT_EQ(RetAir_Class::UnbalFlow(0.01f, 2, 80), 0);  // A / B not above 0.01
}

TEST(RetAir_ClassTest, ExchangerBetweenReturnAirAndRoom) {
    // e2 = 0.6 (equal flows). Fixed point: S = (23 - 0.6 (23 - S)) / 3, so
    // S = 9.2 / 2.4 = 3.833 °C; supply after the exchanger 3.833 + 0.6 × 19.167
    // = 15.333 °C, extract after it 11.5 °C; 15.333 / 23 = 66.66 % -> 66.6.
    RetAir_Class r;
    r.Efficency2 = 60;
    FakeReturnAirView view;
    EXPECT_NEAR(r.CalcEff(&view), 66.6, 1e-9);
    EXPECT_NEAR(r.SupTemp, 9.2 / 2.4, 1e-4);
    EXPECT_NEAR(r.SupTemp2, 46.0 / 3, 1e-4);
    EXPECT_NEAR(r.ExtTemp2, 11.5, 1e-4);
    EXPECT_EQ(view.texts["TempAfterVXX_2"], "11.5°C");
    EXPECT_EQ(view.texts["TempBeforeVXX_2"], "15.3°C");
    EXPECT_EQ(view.texts["SupTemp_Text"], "3.8");
}

TEST(RetAir_ClassTest, ExchangerBetweenReturnAirAndOutdoor) {
    // Exhaust leaving 2 - 1 = 1 against outdoor 2: e3 = 49.54 %; outdoor air
    // after it 23 e3, mixed (23 + 2 × 23 e3) / 3; equivalent (1 + 2 e3) / 3 = 66.36 % -> 66.3.
    RetAir_Class r;
    r.Efficency3 = 80;
    FakeReturnAirView view;
    const double e3 = (1 - std::exp(4.0)) / (1 - 2 * std::exp(4.0));
    EXPECT_NEAR(r.CalcEff(&view), 66.3, 1e-9);
    EXPECT_NEAR(r.InletTemp3, 23 * e3, 1e-3);
    EXPECT_NEAR(r.SupTemp, (23 + 2 * 23 * e3) / 3, 1e-3);
    EXPECT_GT(view.hx3Shown, 0);
    EXPECT_EQ(view.hx3Hidden, 0);

    // Almost no outdoor air: the supply is extract air and the exchanger's drawing goes.
    RetAir_Class small;
    small.Efficency3 = 80;
    small.InletFlow = 0.005f;
    FakeReturnAirView v2;
    EXPECT_NEAR(small.CalcEff(&v2), 100, 1e-9);
    EXPECT_EQ(small.SupTemp, 23);
    EXPECT_GT(v2.hx3Hidden, 0);
}

TEST(RetAir_ClassTest, BothExchangersStayWithinTheTwoTemperatures) {
    RetAir_Class r;
    r.Efficency2 = 60;
    r.Efficency3 = 80;
    const double eq = r.CalcEff();
    EXPECT_GE(eq, 0);
    EXPECT_LE(eq, 100);
    for (float t : {r.SupTemp, r.SupTemp2, r.ExtTemp2, r.InletTemp3, r.ExtTemp3}) {
        EXPECT_GE(t, 0);
        EXPECT_LE(t, 23);
    }
}

TEST(RetAir_ClassTest, ExtractAtTheOutdoorTemperatureGivesNoEquivalentEfficiency) {
    // Extract and outdoor air both at 20 °C: no temperature difference to
    // recover, so the equivalent efficiency is 0 (never a division by zero),
    // with or without exchangers.
    struct Case { float e2, e3; };
    for (const Case c : {Case{0, 0}, Case{60, 0}, Case{0, 80}, Case{60, 80}}) {
        RetAir_Class r;
        r.ExtTemp = 20;
        r.InletTemp = 20;
        r.Efficency2 = c.e2;
        r.Efficency3 = c.e3;
        const double eq = r.CalcEff();
        EXPECT_EQ(eq, 0) << c.e2 << " " << c.e3;
        EXPECT_EQ(r.SupTemp, 20) << c.e2 << " " << c.e3;
    }
}

}  // namespace
}  // namespace kd7
