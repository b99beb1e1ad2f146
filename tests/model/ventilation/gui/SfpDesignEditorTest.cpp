// The SFP editor with design and break flow: every SFP it shows, the test
// flow's and the curve's, against the fan-law figures worked by hand.
#include "model/ventilation/gui/system/sfp/SfpDesignPresenter.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct SfpDesign : ::testing::Test {
    ScriptedUserDialogs ui;
    SfpDesignPresenter make(int kind, int mode, const char* sfp = "2") {
        SfpDesignPresenter::Inputs in;
        in.area = 100;
        in.volume = 250;
        in.kind = kind;
        in.maxFlow = "2";
        in.sfp = sfp;
        in.curve.mode = mode;
        return SfpDesignPresenter(in, ui);
    }
};

TEST_F(SfpDesign, TheTestFlowsSfpFollowsTheModeAsTheFanLawsGiveIt) {
    struct Case {
        int kind, mode;
        bool freq;
        const char *breakFlow, *breakSfp, *testFlow;
        double sfp;
    } const cases[] = {
        // Variable air volume, standard curve at half the design flow:
        // speed control 2 · 0.5^1.5, without it 2 · 0.5.
        {2, 0, true, "0", "0", "1", 2 * std::pow(0.5, 1.5)},
        {2, 0, false, "0", "0", "1", 1.0},
        // Any other kind: constant.
        {1, 0, false, "0", "0", "0.4", 2.0},
        // Linear: the lowest SFP below the break flow, the line to the
        // design point above it.
        {1, 1, false, "1", "0.8", "0.5", 0.8},
        {1, 1, false, "1", "0.8", "1.5", 0.8 + (2 - 0.8) * 0.5},
        // Above the break point with exponent 1.5: halfway in flow.
        {1, 2, false, "1", "0.8", "1.5", 0.8 + 1.2 * std::pow(0.5, 1.5)},
        // At exactly a quarter of the design flow the fan laws add 1 % of the
        // design SFP: 2 · 0.25^1.5 + 0.02 and 2 · 0.25 + 0.02.
        {1, 4, false, "0", "20", "0.5", 0.25 + 0.02},
        {1, 5, false, "0", "20", "0.5", 0.5 + 0.02},
        // Constant.
        {2, 6, true, "0", "0", "0.3", 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " mode " << c.mode);
        SfpDesignPresenter e = make(c.kind, c.mode);
        e.freqContr = c.freq;
        e.breakFlow = c.breakFlow;
        e.breakSfp = c.breakSfp;
        e.testFlow = c.testFlow;
        EXPECT_NEAR(e.testSfp(), c.sfp, 1e-5);
    }
}

TEST_F(SfpDesign, TheDiagramsAxesAndCurves) {
    EXPECT_EQ(SfpDesignPresenter::Axis(2.5).end, 3);
    EXPECT_EQ(SfpDesignPresenter::Axis(2.5).label, 1);
    EXPECT_NEAR(SfpDesignPresenter::Axis(2.5).grid, 0.1, 1e-12);
    // 0.95: no k·0.1 of 2..9 reaches it, so the axis ends at 1, labelled every 1.
    EXPECT_EQ(SfpDesignPresenter::Axis(0.95).end, 1);
    EXPECT_EQ(SfpDesignPresenter::Axis(0.95).label, 1);
    EXPECT_NEAR(SfpDesignPresenter::Axis(0.3).end, 0.3, 1e-12);

    SfpDesignPresenter e = make(1, 0);
    e.dimFlow = "2.5";
    SfpDesignDiagram d = e.Diagram();
    ASSERT_TRUE(d.shown);
    EXPECT_EQ(d.flow.end, 3);
    EXPECT_EQ(d.desc0, "SFP är konstant");
    ASSERT_EQ(d.curve.size(), 2u);
    EXPECT_DOUBLE_EQ(d.curve[1].first, 2.5);
    EXPECT_DOUBLE_EQ(d.curve[1].second, 2);
    EXPECT_FALSE(d.test);
    // Mode 6: flat at the design SFP, the test SFP the design SFP.
    e.SetMode(6);
    e.testFlow = "1.3";
    d = e.Diagram();
    EXPECT_EQ(d.curve.front().second, 2);
    EXPECT_EQ(d.curve.back().second, 2);
    EXPECT_TRUE(d.test);
    EXPECT_DOUBLE_EQ(d.testSfp, 2);
    // A sampled curve of a speed-controlled variable air volume: 100 points
    // on SFP ∝ q^1.5, the last at the design flow.
    SfpDesignPresenter v = make(2, 0);
    v.freqContr = true;
    d = v.Diagram();
    ASSERT_EQ(d.curve.size(), 100u);
    EXPECT_NEAR(d.curve[49].second, 2 * std::pow(0.5, 1.5), 1e-5);
    EXPECT_NEAR(d.curve.back().second, 2, 1e-5);
    EXPECT_EQ(d.desc0, "(X) SFP varierar med flödet upphöjt till 1.5");
}

TEST_F(SfpDesign, ModesAndWhatEachButtonHandsOver) {
    // Switching to the highest-SFP modes from another: ten times the design SFP.
    SfpDesignPresenter e = make(1, 0);
    e.SetMode(4);
    EXPECT_EQ(e.breakSfp, "20");
    EXPECT_EQ(e.breakSfpCaption(), "Högsta SFP");
    EXPECT_FALSE(e.breakFlowShown());
    e.SetMode(2);
    EXPECT_TRUE(e.breakFlowShown());
    EXPECT_FALSE(e.freqShown());
    // A stored mode outside the list opens as the standard curve.
    EXPECT_EQ(make(1, 17).mode(), 0);

    // OK with a test flow hands over the design SFP and the design flow;
    // "Lägg in SFP" the test SFP; "Lägg in flöde och SFP" also the test flow
    // in its unit.
    SfpDesignPresenter t = make(1, 1);
    t.breakFlow = "1";
    t.breakSfp = "0.8";
    t.testSort = 7;  // m³/h over 100 m²: 180 m³/h is 0.5 l/s m²
    t.testFlow = "180";
    EXPECT_NEAR(t.testFlowValue(), 0.5, 1e-5);
    SfpDesignPresenter::Result ok = t.Store(0);
    EXPECT_EQ(ok.sfp, "2");
    EXPECT_EQ(ok.maxFlow, "2");
    EXPECT_EQ(ok.curve.mode, 1);
    EXPECT_FLOAT_EQ(ok.curve.data[1], 1);
    EXPECT_FLOAT_EQ(ok.curve.data[2], 0.8f);
    EXPECT_EQ(t.Store(1).sfp, "0.80");
    const SfpDesignPresenter::Result both = t.Store(2);
    EXPECT_EQ(both.maxFlow, "180");
    EXPECT_EQ(both.maxFlowSort, 7);
    EXPECT_EQ(both.sfp, "0.80");

    // The fan-law modes hand their highest SFP over where the calculation
    // reads it, not a hidden break flow.
    SfpDesignPresenter h = make(1, 0);
    h.SetMode(4);
    const SfpDesignPresenter::Result high = h.Store(0);
    EXPECT_FLOAT_EQ(high.curve.data[1], 20);
    EXPECT_FLOAT_EQ(high.curve.data[2], 20);

    // A design SFP of 0: no diagram and a test SFP of 0, nothing told.
    SfpDesignPresenter z = make(2, 0, "0");
    z.testFlow = "1";
    EXPECT_FALSE(z.Diagram().shown);
    EXPECT_EQ(z.testSfp(), 0);
    EXPECT_TRUE(ui.said().empty());
}

}  // namespace
}  // namespace kd7
