#include "model/ventilation/UnbalanceFlow_Class.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <map>
#include <random>

namespace kd7 {
namespace {

// Counter-flow exchanger, balanced: ε = N / (1 + N), so 0.8 needs N = 4 and
// 0.9 needs N = 9. At the flow ratio r = 2 the higher stream's efficiency is
// (1 - e^(N(r-1))) / (1 - r·e^(N(r-1))) = (1 - e^4) / (1 - 2e^4) = 0.4954,
// which tends to 1 / r = 0.5 as N grows.
TEST(UnbalanceFlow_ClassTest, TransferUnitsAndUnbalancedEfficiencyByHand) {
    UnbalanceFlow_Class u;
    EXPECT_NEAR(u.Calc_NTU(0.8f), 4.0, 0.02);
    EXPECT_NEAR(u.Calc_NTU(0.9f), 9.0, 0.05);
    EXPECT_EQ(u.Calc_NTU(0.5f), 1.0f);

    const double hand = (1 - std::exp(4.0)) / (1 - 2 * std::exp(4.0));
    struct Case {
        float supply, exhaust;
        double expected;
    };
    const Case cases[] = {{2, 1, hand}, {1, 2, hand}, {5, 5, 0.8}, {10, 5, hand}};
    for (const Case& c : cases) {
        u.SupplyAirFlow = c.supply;
        u.ExaustAirFlow = c.exhaust;
        u.CalcValues();
        EXPECT_NEAR(u.Efficency_Temp, c.expected, 2e-3) << c.supply << "/" << c.exhaust;
        EXPECT_FLOAT_EQ(u.NewQ, u.Efficency_Temp * 100);
    }
    EXPECT_NEAR(hand, 0.495, 1e-3);

    // A lower flow of 0 recovers nothing.
    u.SupplyAirFlow = 3;
    u.ExaustAirFlow = 0;
    u.CalcValues();
    EXPECT_EQ(u.Efficency_Temp, 0);
}

// A damaged record can carry any stored efficiency; with balanced flows it
// is used as it stands, so the result is held to a share.
TEST(UnbalanceFlow_ClassTest, DamagedStoredEfficiencyStaysAShare) {
    for (float stored : {-3.0f, 1.5f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()}) {
        kd7::UnbalanceFlow_Class u;
        u.SupplyAirFlow = 1;
        u.ExaustAirFlow = 1;
        u.Efficency = stored;
        u.CalcValues();
        EXPECT_GE(u.Efficency_Temp, 0) << stored;
        EXPECT_LE(u.Efficency_Temp, 1) << stored;
    }
}

TEST(UnbalanceFlow_ClassTest, NeverMoreThanTheLowerStreamCanGive) {
    // The higher stream (flow r times the lower) can take or give at most what
    // the lower one holds: 0 <= ε <= 1 / r, for any ratio and nominal value.
    std::mt19937 gen(27);
    std::uniform_real_distribution<float> flow(0, 50), eff(0, 1);
    UnbalanceFlow_Class u;
    for (int i = 0; i < 2000; ++i) {
        u.SupplyAirFlow = flow(gen);
        u.ExaustAirFlow = i % 10 == 0 ? u.SupplyAirFlow * 1e-4f : flow(gen);
        u.Efficency = eff(gen);
        u.CalcValues();
        const double hi = std::max(u.SupplyAirFlow, u.ExaustAirFlow);
        const double lo = std::min(u.SupplyAirFlow, u.ExaustAirFlow);
        ASSERT_GE(u.Efficency_Temp, 0) << i;
        ASSERT_LE(u.Efficency_Temp, 1) << i;
        if (hi > lo && lo > 0) { ASSERT_LE(u.Efficency_Temp, lo / hi * (1 + 1e-5) + 1e-6) << i; }
    }
    // Far out of balance, and a nominal value above 100 %: still within 0..1.
    u.SupplyAirFlow = 1000;
    u.ExaustAirFlow = 1;
    u.Efficency = 1.5f;
    u.CalcValues();
    EXPECT_LE(u.Efficency_Temp, 1);
    EXPECT_GE(u.EffFromNTU(1e6f, 1, 101), 0);
    EXPECT_LE(u.EffFromNTU(1e6f, 1, 101), 1);
}

TEST(UnbalanceFlow_ClassTest, OlderRulesAndTheCoarseBands) {
    using U = UnbalanceFlow_Class;
    const float e = 0.6f;
    // Just below q = 0.7: e + (1 - e) × ln q / ln 0.7 exceeds 1, held at 1.
    EXPECT_EQ(U::GetEfficency_SupplyAreHigh_SupplyAreDim(1, 0.6999f, e), 1);
    EXPECT_FLOAT_EQ(U::GetEfficency_SupplyAreHigh_SupplyAreDim(1, 0.7f, e), 0.7f * e);
    // q = 0.5: 0.6 + 0.4 × ln 0.5 / ln 0.7 = 0.6 + 0.4 × 1.9434 > 1.
    EXPECT_EQ(U::GetEfficency_SupplyAreHigh_SupplyAreDim(2, 1, e), 1);
    EXPECT_EQ(U::GetEfficency_SupplyAreHigh_SupplyAreDim(0.0001f, 1, e), 0);
    EXPECT_FLOAT_EQ(U::GetEfficency_ExaustAreHigh_ExaustAreDim(1, 1.25f, e), 0.8f * e);
    EXPECT_EQ(U::GetEfficency_ExaustAreHigh_SupplyAreDim(1, 0, e), 0);

    // r = 1.3, flag 1: e / 1.3 × 1.035, at most 1 / 1.3.
    EXPECT_NEAR(U::Coarce(1.3f, 1, e, 1), e / 1.3 * 1.035, 1e-6);
    EXPECT_NEAR(U::Coarce(1.3f, 1, 0.99f, 1), 1 / 1.3, 1e-6);
    EXPECT_NEAR(U::Coarce(3, 1, 0.2f, 0), 3 * 0.2 / 1.3, 1e-6);
    EXPECT_EQ(U::Coarce(3, 0, 0.2f, 0), 0);

    // Calc_Old lowers the nominal efficiency to its cap: supply higher,
    // sized for the supply: cap = 2 × 0.8 / 4 ... here 4 × 0.8 / 2 = 1.6, no change.
    U u;
    u.SupplyAirFlow = 4;
    u.ExaustAirFlow = 2;
    u.CalcValues_Old();
    EXPECT_FLOAT_EQ(u.Efficency_Max, 1.6f);
    EXPECT_FLOAT_EQ(u.Efficency, 0.8f);
    // Exhaust higher, sized for the exhaust: cap = 2 × 0.8 / 4 = 0.4, Efficency lowered to it.
    u.SupplyAirFlow = 2;
    u.ExaustAirFlow = 4;
    u.DimFlowType = 1;
    u.CalcValues_Old();
    EXPECT_FLOAT_EQ(u.Efficency_Max, 0.4f);
    EXPECT_FLOAT_EQ(u.Efficency, 0.4f);
    EXPECT_FLOAT_EQ(u.Efficency_Temp, 0.5f * 0.4f);
}

class FakeUnbalForm : public UnbalFlowForm {
public:
    std::string name = "UnbalFlows_2";
    std::map<std::string, std::string> texts;
    bool options[2] = {false, false};
    int count = 12, index = -1;
    std::string Name() const override { return name; }
    std::string Text(std::string_view c) const override { return texts.at(std::string(c)); }
    void SetText(std::string_view c, const std::string& t) override { texts[std::string(c)] = t; }
    bool Option(int i) const override { return options[i]; }
    void SetOption(int i, bool v) override { options[i] = v; }
    int ListCount() const override { return count; }
    int ListIndex() const override { return index; }
    void SetListIndex(int i) override { index = i; }
};

TEST(UnbalanceFlow_ClassTest, TheEditorFormWritesReadsAndCalculates) {
    ScriptedUserDialogs ui;
    NumericInputContext ctx{ui, {}, ".", ",", ".", ",", {}};
    UnbalanceFlow_Class u;
    u.Flowsort = 3;
    u.DimFlowType = 1;
    FakeUnbalForm form;
    u.WriteForm(form, ctx);
    EXPECT_EQ(form.texts["Eff"], "80");
    EXPECT_EQ(form.texts["SF"], "5");
    EXPECT_TRUE(form.options[1]);
    EXPECT_EQ(form.index, 3);

    form.texts["SF"] = "2";
    form.texts["EF"] = "1";
    form.options[1] = false;
    form.options[0] = true;
    UnbalanceFlow_Class v;
    v.Calc(form, ctx);
    EXPECT_NEAR(v.Efficency_Temp, 0.495, 2e-3);
    EXPECT_EQ(v.DimFlowType, 0);
    EXPECT_EQ(v.DimFlow, 2);
    EXPECT_EQ(v.Flowsort, 3);

    // Another form name: the sizing choice and the cap increase stay.
    form.name = "Other";
    form.texts["MaxHighing"] = "55";
    form.options[0] = false;
    form.options[1] = true;
    v.ReadForm(form, ctx);
    EXPECT_EQ(v.DimFlowType, 0);
    EXPECT_EQ(v.Efficency_Max_Increasment, 20);
}

TEST(UnbalanceFlow_ClassTest, RecordIs36BytesAndACutOneChangesNothing) {
    UnbalanceFlow_Class u;
    u.Version_UnBAL = 7;
    u.SupplyAirFlow = 3;
    u.ExaustAirFlow = 4;
    u.Flowsort = 2;
    u.Efficency_Max_Increasment = 33;
    BinaryWriter w;
    u.store(w, 1234);
    ASSERT_EQ(w.size(), UnbalanceFlow_Class::kRecordBytes);

    UnbalanceFlow_Class back;
    std::int32_t caller = 9;
    BinaryReader r(w.data());
    back.load(r, caller);
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(caller, 9);
    EXPECT_EQ(back.Version_UnBAL, 1);
    EXPECT_EQ(back.SupplyAirFlow, 3);
    EXPECT_EQ(back.ExaustAirFlow, 4);
    EXPECT_EQ(back.Flowsort, 2);
    EXPECT_EQ(back.Efficency_Max_Increasment, 33);

    UnbalanceFlow_Class target;
    BinaryReader cut(w.data().data(), 35);
    EXPECT_THROW(target.load(cut, caller), FormatError);
    EXPECT_EQ(target.SupplyAirFlow, 5);
    EXPECT_EQ(cut.position(), 0u);

    // CopyOf carries the settings, not the results.
    UnbalanceFlow_Class c;
    u.NTU = 4;
    c.CopyOf(u);
    EXPECT_EQ(c.SupplyAirFlow, 3);
    EXPECT_EQ(c.Version_UnBAL, 7);
    EXPECT_EQ(c.NTU, 0);
}

}  // namespace
}  // namespace kd7
