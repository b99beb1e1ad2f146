// The unit's parameter labels and values, and the editor binding through a
// plain form.
#include "model/supply/UnitParameterTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace kd7 {
namespace {

// Text number 1820 becomes `S1820`, so each expected label below names the text number that
// SetPreText asked for.
std::string Strings(int n) { return "S" + std::to_string(n); }

TEST(UnitParameterTexts, LabelsByKind) {
    PrimärEnergiUnits u;  // kind 1
    u.Sort = "m3";
    // The third argument and Sort build the units shown beside the values: `kr` and `m3` give
    // `kr/m3` for parameter 6.
    SetPreText(u, Strings, "kr");
    const char* labels[] = {"S1820", "S5398", "S5405", "S7503", "S5506", "S7502"};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(u.PreText(i), labels[i - 1]) << i;
    EXPECT_EQ(PostText(u, 1), "kW");  // a power, LimitedPower
    EXPECT_EQ(PostText(u, 2), "kr");
    EXPECT_EQ(PostText(u, 3), "S5329");
    EXPECT_EQ(PostText(u, 4), "-");
    EXPECT_EQ(PostText(u, 5), "kWh/m3");
    EXPECT_EQ(PostText(u, 6), "kr/m3");
    EXPECT_EQ(u.PreTextNr, 6);

    u.Heater_TypeNr = 0;
    SetPreText(u, Strings, "kr");
    EXPECT_EQ(u.PreText(4), "S5472");
    EXPECT_EQ(PostText(u, 1), "kW");

    // For kind 2, label 6 and the count of labels are left as they were, so what is set here
    // beforehand must still stand after the call.
    PrimärEnergiUnits pump;
    pump.Heater_TypeNr = 2;
    pump.PreTextNr = 9;
    pump.PreText(6) = "keep";
    SetPreText(pump, Strings, "kr");
    EXPECT_EQ(pump.PreText(1), "S2085");
    EXPECT_EQ(PostText(pump, 1), "m2");
    EXPECT_EQ(pump.PreText(5), "S7505");
    EXPECT_EQ(PostText(pump, 5), "S7345");
    EXPECT_EQ(pump.PreText(6), "keep");
    EXPECT_EQ(pump.PreTextNr, 9);

    // For kind 3 the call writes nothing, so the whole unit must equal its copy.
    PrimärEnergiUnits solar;
    solar.Heater_TypeNr = 3;
    const PrimärEnergiUnits before = solar;
    SetPreText(solar, Strings, "kr");
    EXPECT_TRUE(solar == before);
}

// Parameters 1 to 6 map to fields of the unit; 0 and 7 lie outside and give no value. Setting
// parameter 6 goes through to Price.Value(0). The fractions used are exact in a float, so plain
// comparison works.
TEST(UnitParameterTexts, ValueOf) {
    PrimärEnergiUnits u;
    u.LimitedPower = 12;
    u.Energy = 4.5f;
    EXPECT_EQ(ValueOf(u, 1), 12);
    EXPECT_EQ(ValueOf(u, 5), 4.5f);
    EXPECT_FALSE(ValueOf(u, 7).has_value());
    EXPECT_FALSE(ValueOf(u, 0).has_value());
    SetValueOf(u, 6, 1.75);
    EXPECT_EQ(u.Price.Value(0), 1.75f);
    EXPECT_EQ(ValueOf(u, 6), 1.75f);
    SetValueOf(u, 3, 20);
    EXPECT_EQ(u.LifeTime, 20);
    // With this TypeNr parameter 2 has no value, and setting it is ignored without an error:
    // CapitalCost stays at 0.
    u.TypeNr = 5;
    EXPECT_FALSE(ValueOf(u, 2).has_value());
    SetValueOf(u, 2, 99);
    EXPECT_EQ(u.CapitalCost, 0);
}

// Holds in maps what the binding sends to the editor and records the calls in order. A control
// never set answers with an empty text, 0 or an unselected option, but a curve point answers -1,
// so a point read without having been set stands out.
struct Form : UnitEditorForm {
    std::map<UnitFormText, std::string> texts;
    std::map<UnitFormNumber, float> numbers;
    std::map<UnitFormCheck, std::int16_t> checks;
    std::map<std::pair<UnitFormCurve, int>, float> curves;
    std::map<UnitFormOptions, int> options;
    std::vector<std::string> calls;
    void SetText(UnitFormText b, std::string t) override { texts[b] = std::move(t); }
    std::string Text(UnitFormText b) const override { return texts.contains(b) ? texts.at(b) : ""; }
    void SetNumber(UnitFormNumber c, float v) override { numbers[c] = v; }
    float Number(UnitFormNumber c) const override { return numbers.contains(c) ? numbers.at(c) : 0; }
    void SetCheck(UnitFormCheck b, std::int16_t v) override { checks[b] = v; }
    std::int16_t Check(UnitFormCheck b) const override { return checks.contains(b) ? checks.at(b) : 0; }
    void SetCurve(UnitFormCurve c, int i, float v) override { curves[{c, i}] = v; }
    float Curve(UnitFormCurve c, int i) const override { return curves.contains({c, i}) ? curves.at({c, i}) : -1; }
    void SetOption(UnitFormOptions g, int i) override { options[g] = i; }
    bool Option(UnitFormOptions g, int i) const override { return options.contains(g) && options.at(g) == i; }
    void SetPrior() override { calls.push_back("SetPrior"); }
    void OptionClicked(UnitFormOptions g, int i) override {
        calls.push_back((g == UnitFormOptions::PowerType ? "PowerType_Click " : "EffiType_Click ") + std::to_string(i));
    }
    void CheckClicked(UnitFormCheck b) override { calls.push_back("Click " + std::to_string(static_cast<int>(b))); }
};

TEST(UnitEditorBinding, ToTheFormAndBack) {
    PrimärEnergiUnits u;
    u.Name = "Panna";
    u.NoLimitSolarCell = 1;
    u.NrOfSetPointP = 2;
    u.TempP(1) = -10;
    u.TempP(2) = 10;
    u.POwer(2) = 7.5f;
    u.PowerType = 3;
    u.SPower = 2.5f;
    u.MaxPowerCH = 1;
    u.MaxXPower = 40;
    u.MinTempEE = 0.25f;
    u.EffiType = 1;
    Form f;
    SetDataToForm(u, f, ',');
    EXPECT_EQ(f.texts[UnitFormText::OptionText0], "Panna");
    EXPECT_EQ(f.texts[UnitFormText::PPower], "2,5");
    EXPECT_EQ(f.texts[UnitFormText::MinEffiTempE], "0,25");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((f.curves[{UnitFormCurve::POwer, 2}]), 7.5f);
    EXPECT_EQ(f.checks[UnitFormCheck::selel], 1);
    // Order counts: SetPrior must come first, followed by the click on the chosen power type.
    EXPECT_EQ(f.calls.front(), "SetPrior");
    EXPECT_EQ(f.calls[1], "PowerType_Click 3");
    EXPECT_EQ(f.calls.size(), 2u + 8u + 1u);  // SetPrior, two option clicks, eight check clicks

    PrimärEnergiUnits back;
    // The decimal sign must be the one used to fill the form, since `2,5` has to read back as 2.5.
    GetDataFromForm(back, f, ',');
    EXPECT_EQ(back.Name, "Panna");
    EXPECT_EQ(back.NoLimitSolarCell, 1);
    EXPECT_EQ(back.NrOfSetPointP, 2);
    EXPECT_EQ(back.TempP(1), -10);
    EXPECT_EQ(back.POwer(2), 7.5f);
    EXPECT_EQ(back.PowerType, 3);
    EXPECT_EQ(back.EffiType, 1);
    EXPECT_EQ(back.SPower, 2.5f);
    EXPECT_EQ(back.MaxPowerCH, 1);
    EXPECT_EQ(back.MaxXPower, 40);
    EXPECT_EQ(back.MinTempEE, 0.25f);
}

// The count typed in the form decides how many curve points are read: with 3, point 4 keeps its
// old 104 although the form holds 4. Text that is no number leaves the old value.
TEST(UnitEditorBinding, ReadsOnlyTheShownPoints) {
    PrimärEnergiUnits u;
    for (int i = 1; i <= 5; ++i) u.TempP(i) = 100.0f + i;
    Form f;
    f.texts[UnitFormText::NrOfPointP] = "3";
    for (int i = 1; i <= 5; ++i) f.curves[{UnitFormCurve::TempP, i}] = static_cast<float>(i);
    f.texts[UnitFormText::PPower] = "not a number";
    u.SPower = 9;
    GetDataFromForm(u, f);
    EXPECT_EQ(u.NrOfSetPointP, 3);
    EXPECT_EQ(u.TempP(3), 3);
    EXPECT_EQ(u.TempP(4), 104);
    EXPECT_EQ(u.SPower, 9);  // kept
    // A count that is too high is cut to 255 instead of being refused; 256 would make saving the
    // unit's section fail.
    f.texts[UnitFormText::NrOfPointP] = "999";
    GetDataFromForm(u, f);
    EXPECT_EQ(u.NrOfSetPointP, 255);
}

}  // namespace
}  // namespace kd7
