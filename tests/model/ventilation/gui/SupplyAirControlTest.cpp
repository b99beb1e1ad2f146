// The supply-air diagram's cases, demand control, the cooling choices, the
// leakage curve and the help texts of the system editor, without a window.
#include "model/ventilation/gui/system/SupplyAirControl.h"
#include "model/ventilation/gui/system/SystemEditorHelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

// invalue 0..7: demand highest, warm supply, lower outdoor, cold supply,
// upper outdoor, recovery, demand lowest, demand addition.
SupplyAirBoxes Boxes(const char* t1, const char* t2, const char* t3, const char* t4) {
    // The arguments fill boxes 1 to 4 in order, so Boxes("17", "-5", "12", "22") is warm supply
    // 17, lower outdoor -5, cold supply 12 and upper outdoor 22. Warm and cold mean the weather:
    // the cold supply is the supply air at low outdoor temperature and may be the warmer of the
    // two.
    return {"20", t1, t2, t3, t4, "70", "16", "0"};
}

// Counts the labels switched on, outdoor (tg) and supply (tn) together; each true adds 1. The line
// flags in lin, lm and vv are not counted.
int Shown(const SupplyAirDiagram& d) {
    int n = 0;
    for (bool b : d.tg) n += b;
    for (bool b : d.tn) n += b;
    return n;
}

TEST(SupplyAirDiagram, EqualSupplyTemperaturesDrawOneLineWithOneLabel) {
    SupplyAirDiagram d;
    d.lm.fill(true);
    // Every outdoor label starts switched on, so the count of 1 below also proves that
    // DrawSupplyAir clears what an earlier drawing left.
    d.tg.fill(true);
    ASSERT_TRUE(DrawSupplyAir(d, 1, Boxes("17", "-5", "17", "10"), false, true, false));
    EXPECT_TRUE(d.lin[2] && d.lin[7]);
    for (int i : {0, 1, 3, 4, 5, 6}) EXPECT_FALSE(d.lin[i]) << i;
    EXPECT_EQ(Shown(d), 1);
    EXPECT_TRUE(d.tn[3]);
    EXPECT_EQ(d.tnText[3], "17 [°C]");
    // Both horizontal: one line at one height across the picture.
    EXPECT_EQ(SupplyAirLinLines()[7].y0, SupplyAirLinLines()[7].y1);
}

TEST(SupplyAirDiagram, EqualOutdoorTemperaturesDrawAStepWithOneOutdoorLabel) {
    SupplyAirDiagram d;
    // Both outdoor temperatures are 5, so there is no width for a ramp. The supply is 20 below 5
    // °C and 16 above it.
    ASSERT_TRUE(DrawSupplyAir(d, 1, Boxes("16", "5", "20", "5"), false, true, false));
    EXPECT_TRUE(d.lm[2]);
    EXPECT_TRUE(d.tg[2]);
    EXPECT_FALSE(d.tg[0] || d.tg[1]);
    EXPECT_EQ(d.tgText[2], "5 [°C]");
    // Warmer at low outdoor temperature: high level, step down, level after.
    EXPECT_TRUE(d.lm[0] && d.lm[3] && d.lm[4]);
    EXPECT_FALSE(d.lin[3]);
    EXPECT_EQ(d.tnText[0], "20 [°C]");
    EXPECT_EQ(d.tnText[2], "16 [°C]");
    // Cooler at low outdoor temperature: the rising step instead.
    ASSERT_TRUE(DrawSupplyAir(d, 2, Boxes("20", "5", "14", "5"), false, true, false));
    EXPECT_TRUE(d.lm[1] && d.lm[5] && d.lm[3]);
    // The same diagram is drawn again without a reset, so the falling step's flags must have been
    // cleared by the call itself.
    EXPECT_FALSE(d.lm[0] || d.lm[4]);
    EXPECT_TRUE(d.tn[1]);
    // A ramp between two outdoor temperatures: both marks, no step.
    ASSERT_TRUE(DrawSupplyAir(d, 1, Boxes("16", "-5", "20", "10"), false, true, false));
    // Three lines make up the ramp picture, and -5 and 10 each get a mark of their own in place of
    // the shared tg[2].
    EXPECT_TRUE(d.lin[5] && d.lin[6] && d.lin[3] && d.tg[0] && d.tg[1]);
    for (bool b : d.lm) EXPECT_FALSE(b);
}

TEST(SupplyAirDiagram, NoLowTemperatureValueDrawsTheVariantAndOtherKindsLeaveIt) {
    SupplyAirDiagram d;
    // The cold supply box holds -999, the value SetCooling writes when cooling is switched off.
    // Only the warm supply 17 is left to label.
    ASSERT_TRUE(DrawSupplyAir(d, 1, Boxes("17", "-5", "-999", "10"), false, false, false));
    for (bool b : d.vv) EXPECT_TRUE(b);
    EXPECT_TRUE(d.lin[7] && d.lin[6]);
    EXPECT_FALSE(d.lin[5]);
    EXPECT_TRUE(d.tn[3]);
    EXPECT_EQ(d.tnText[3], "17 [°C]");

    // For kinds 4 and 5 the call returns false and must leave the lines and supply labels of the
    // previous picture as they are, so a copy is kept to compare with.
    const SupplyAirDiagram before = d;
    for (int kind : {4, 5}) {
        EXPECT_FALSE(DrawSupplyAir(d, kind, Boxes("16", "5", "20", "10"), false, true, false));
        EXPECT_EQ(d.lin, before.lin);
        EXPECT_EQ(d.tnText, before.tnText);
    }
}

TEST(SupplyAirDiagram, DemandControlDrawsItsOwnLinesWithoutUnits) {
    SupplyAirDiagram d;
    SupplyAirBoxes b = Boxes("17", "-5", "20", "10");
    b[7] = "1";
    ASSERT_TRUE(DrawSupplyAir(d, 2, b, true, true, false));
    EXPECT_TRUE(d.lin[8] && d.lin[9]);
    EXPECT_FALSE(d.lin[11]);
    EXPECT_EQ(d.tnText[0], "20");
    // Box 1 holds 17 here, so 16 can only come from box 6, the lowest demand temperature: demand
    // control reads its own boxes.
    EXPECT_EQ(d.tnText[2], "16");
    // One temperature: the single line.
    b[6] = "20";
    ASSERT_TRUE(DrawSupplyAir(d, 2, b, true, true, false));
    EXPECT_TRUE(d.lin[11]);
    EXPECT_FALSE(d.tn[0]);
}

TEST(DemandControl, OnWritesMinus99AndOffRestoresWhatThePressKept) {
    DemandControl c;
    SupplyAirBoxes b = Boxes("17", "-5", "20", "10");
    // The order matters: Press sees the boxes before the tick changes and keeps both outdoor
    // temperatures, then Click overwrites them. The flag given to Press is the state before the
    // click, the one given to Click the state after it.
    c.Press(b, false);
    c.Click(b, true);
    EXPECT_EQ(b[2], " -99");
    EXPECT_EQ(b[4], " -99");
    EXPECT_TRUE(c.frameShown());
    b[2] = "3";  // typed again meanwhile
    c.Press(b, true);  // a press on a ticked box keeps nothing
    c.Click(b, false);
    // The values come from the first press, so the 3 typed in between is dropped.
    EXPECT_EQ(b[2], "-5");
    EXPECT_EQ(b[4], "10");
    EXPECT_FALSE(c.frameShown());
}

TEST(CoolingChoices, OffAndOnAgainRestoresTheUpperOutdoorTemperature) {
    CoolingChoices c;
    SupplyAirBoxes b = Boxes("17", "-5", "12", "22");
    std::string factor = "3";
    // Switching off remembers the upper outdoor temperature 22 and marks the cold supply box with
    // -999. The caption is the given prefix followed by the warm supply temperature.
    CoolingView v = c.SetCooling(false, 1, b, factor, "Tilluft ");
    EXPECT_EQ(b[3], "-999");
    EXPECT_TRUE(v.noCooling);
    EXPECT_EQ(v.caption0, "Tilluft 17°C");
    // Overwritten so that the 22 expected below can only come from the memory, not from the box.
    b[4] = "0";
    v = c.SetCooling(true, 1, b, factor, "");
    EXPECT_EQ(b[4], "22");
    // The cold supply returns as the warm supply's 17, not as the 12 it had before cooling was
    // switched off; only the outdoor temperature is remembered.
    EXPECT_EQ(b[3], "17");
    EXPECT_TRUE(v.factorShown);
    EXPECT_FALSE(v.districtCooling);
    EXPECT_TRUE(v.flowCaptions);

    // A remembered value beyond ±100 becomes 25; exactly 100 stays.
    const struct {
        double memory;
        const char* shown;
    } cases[] = {{101, "25"}, {-101, "25"}, {100, "100"}, {-100, "-100"}};
    for (const auto& k : cases) {
        c.SetMemory(k.memory);
        // The call before put a supply temperature here, so each round sets the no-cooling mark
        // again.
        b[3] = "-999";
        c.SetCooling(true, 1, b, factor, "");
        EXPECT_EQ(b[4], k.shown) << k.memory;
    }
    // Never switched off: 0.
    CoolingChoices fresh;
    b[3] = "-999";
    // The last round left -100 in box 4, so the 0 is written by this call.
    fresh.SetCooling(true, 3, b, factor, "");
    EXPECT_EQ(b[4], "0");
}

TEST(CoolingChoices, AFactorOf1IsDistrictCoolingAndTheChillersFactorIsKept) {
    CoolingChoices c;
    SupplyAirBoxes b = Boxes("17", "-5", "12", "22");
    std::string factor = "1";
    CoolingView v = c.SetCooling(true, 2, b, factor, "");
    EXPECT_TRUE(v.districtCooling);
    EXPECT_FALSE(v.factorShown);
    // Machine 0 is the chiller and 1 is district cooling. No chiller factor has been kept yet, so
    // the chiller starts at 2.5.
    c.ChooseMachine(0, factor);
    EXPECT_EQ(factor, "2.5");
    factor = "3.1";
    // Choosing district cooling keeps the typed 3.1 before writing 1 over it; the next choice of
    // the chiller brings it back.
    c.ChooseMachine(1, factor);
    EXPECT_EQ(factor, "1");
    c.ChooseMachine(0, factor);
    EXPECT_EQ(factor, "3.1");
    CoolingChoices comma;
    std::string f2 = "1";
    comma.ChooseMachine(0, f2, ',');
    EXPECT_EQ(f2, "2,5");
}

TEST(CoolingChoices, ForcedNightCoolingLeavesACavSystemsNightOperationAlone) {
    bool night = false;
    // The night flag is passed by reference: for kind 1 it stays false, while kind 2 below both
    // returns true and sets it.
    EXPECT_FALSE(CoolingChoices::ForcedNightCooling(true, 1, night));
    EXPECT_FALSE(night);
    EXPECT_TRUE(CoolingChoices::ForcedNightCooling(true, 2, night));
    EXPECT_TRUE(night);
    EXPECT_FALSE(CoolingChoices::ForcedNightCooling(false, 2, night));
}

TEST(Leakage, TheCurvePassesBothGivenAirChangesAndRisesOnBothSides) {
    // The first argument is the air change at 20 °C outdoors, the second the one at 0 °C.
    EXPECT_NEAR(LeakageAirChange(0.5, 1.0, 20), 0.5, 1e-4);
    EXPECT_NEAR(LeakageAirChange(0.5, 1.0, 0), 1.0, 1e-4);
    // At -25 °C the root of 45/20 is 1.5, which gives 0.5 + 0.5 · 1.5 = 1.25 against 1.0 at 0 °C.
    EXPECT_GT(LeakageAirChange(0.5, 1.0, -25), LeakageAirChange(0.5, 1.0, 0));
    EXPECT_GT(LeakageAirChange(0.5, 1.0, 25), LeakageAirChange(0.5, 1.0, 20));
    // √(45/20) · 0.5 + 0.5 at −25 °C.
    EXPECT_NEAR(LeakageAirChange(0.5, 1.0, -25), 0.5 * (1 + std::sqrt(45.0 / 20)), 1e-4);
    const LeakageCurve c = LeakageCurveOf(0.5, 1.0);
    ASSERT_EQ(c.n.size(), 51u);
    // The scale has to enclose the whole curve, or parts of it would fall outside the picture.
    EXPECT_GE(c.ymax, *std::max_element(c.n.begin(), c.n.end()));
    EXPECT_LE(c.ymin, *std::min_element(c.n.begin(), c.n.end()));
}

TEST(Leakage, AFlatCurveWidensTheScaleAndASmallOneIsFixed) {
    // Equal air changes give a curve without height. The scale then reaches at least a tenth
    // beyond the value on both sides, so it never collapses to zero height; the curve itself lies
    // 0.00001 above the given value.
    const LeakageCurve flat = LeakageCurveOf(0.5, 0.5);
    for (double n : flat.n) EXPECT_NEAR(n, 0.50001, 1e-9);
    EXPECT_GE(flat.ymax, 1.1 * 0.50001);
    EXPECT_LE(flat.ymin, 0.9 * 0.50001);
    EXPECT_TRUE(flat.drawn());
    // Such low air changes get the fixed scale 0 to 0.1 instead of one fitted to the curve.
    const LeakageCurve small = LeakageCurveOf(0.05, 0.06);
    EXPECT_DOUBLE_EQ(small.ymax, 0.1);
    EXPECT_DOUBLE_EQ(small.ymin, 0);
    // 0.5 air changes of 300 m³ over 100 m²: 0.5 · 300 / 100 / 3.6 l/s m².
    EXPECT_EQ(LeakageFlowText("0.5", 300, 100), "(= 0.42 l/s,m²)");
    // Text that is no number counts as 0, and an area of 0 gives 0.00 rather than a division by
    // zero.
    EXPECT_EQ(LeakageFlowText("x", 300, 100), "(= 0.00 l/s,m²)");
    EXPECT_EQ(LeakageFlowText("0.5", 300, 0), "(= 0.00 l/s,m²)");
}

TEST(SystemEditorHelp, EachIndexShowsItsText) {
    // Each text is its own number, so the expected strings show which texts are picked and in what
    // order they are joined, independent of any language file.
    const auto text = [](int n) { return "T" + std::to_string(n); };
    // The kind matters for some indices: 9 gives T3295 for kind 2 but T3296 for kind 1, and 11
    // gives T3297 for kind 3 but T3298 for kind 1. Indices such as 23, 43 and 1999 fall back to
    // T302.
    const struct {
        int index, kind;
        const char* shown;
    } cases[] = {{1, 1, "T3287"},  {8, 1, "T3294"},  {9, 2, "T3295"},  {10, 2, "T3295"}, {9, 1, "T3296"},
                 {10, 5, "T3296"}, {11, 3, "T3297"}, {11, 1, "T3298"}, {12, 1, "T3299"}, {16, 1, "T3303"},
                 {18, 1, "T3306"}, {19, 1, "T3307"}, {20, 1, "T1523\nT3310"}, {22, 1, "T1523\nT3310"},
                 {21, 1, "T3309"}, {32, 1, "T5565T5575T5566"}, {33, 1, "T5565T5576T5566"},
                 {34, 1, "T5567"}, {36, 1, "T387"}, {37, 1, "T5537"}, {38, 1, "T5568"}, {39, 1, "T5569T5570"},
                 {40, 1, "T5569T5570"}, {2000, 1, "T3308"}, {17, 2, "T3305"}, {23, 1, "T302"},
                 {28, 1, "T302"}, {30, 1, "T302"}, {31, 1, "T302"}, {41, 1, "T302"}, {42, 1, "T302"},
                 {43, 1, "T302"}, {1999, 1, "T302"}};
    for (const auto& c : cases) {
        const SystemEditorHelp h = SystemEditorHelpText(c.index, c.kind, text);
        EXPECT_EQ(h.text, c.shown) << c.index;
        EXPECT_TRUE(h.title.empty()) << c.index;
        EXPECT_FALSE(h.examples) << c.index;
    }
    // The texts of their own come from the language too; without one, the built-in Swedish.
    EXPECT_EQ(SystemEditorHelpText(17, 1, text).text, "T3304\r\nT15152");
    EXPECT_EQ(SystemEditorHelpText(0, 1, text).text, "T15151");
    // Index 35 brings a title of its own, unlike the cases above, where the title stays empty.
    const SystemEditorHelp h35 = SystemEditorHelpText(35, 1, text);
    EXPECT_EQ(h35.text, "T15153");
    EXPECT_EQ(h35.title, "T15154");
    const Texts none;
    EXPECT_EQ(SystemEditorHelpText(0, 1, none).text, "När denna box är icheckad används bara uteluft utan kyla");
    EXPECT_EQ(SystemEditorHelpText(35, 1, none).title, "Verkningsgrad värmeåtervinnare");
    EXPECT_TRUE(SystemEditorHelpText(29, 1, text).examples);
    EXPECT_EQ(SystemEditorExampleCaptions().size(), 6u);
}

}  // namespace
}  // namespace kd7
