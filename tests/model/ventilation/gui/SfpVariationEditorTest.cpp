// The older SFP variation editor: its test SFP and curve in per cent against
// the fan-law figures worked by hand, its modes, and what it hands over.
#include "model/ventilation/gui/system/sfp/SfpVariationPresenter.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct SfpVariation : ::testing::Test {
    ScriptedUserDialogs ui;
    SfpVariationPresenter make(int kind, int mode, const char* sfp = "2", double area = 100, double volume = 250) {
        SfpDesignPresenter::Inputs in;
        in.area = area;
        in.volume = volume;
        in.kind = kind;
        in.maxFlow = "2";
        in.sfp = sfp;
        in.curve.mode = mode;
        return SfpVariationPresenter(in, ui);
    }
};

TEST_F(SfpVariation, TheTestSfpAndTheCurveInPerCent) {
    // A speed-controlled variable air volume at half flow: 0.5^1.5 ≈ 0.354
    // of the design SFP; without speed control 0.5.
    SfpVariationPresenter v = make(2, 0);
    v.freqContr = true;
    v.testFlow = "1";
    EXPECT_NEAR(v.testSfp(), 2 * std::pow(0.5, 1.5), 1e-5);
    SfpVariationDiagram d = v.Diagram();
    ASSERT_EQ(d.levels.size(), 101u);
    EXPECT_NEAR(d.levels[50], 100 * std::pow(0.5, 1.5), 1e-3);
    EXPECT_NEAR(d.testX, 50, 1e-6);
    EXPECT_NEAR(d.testY, 35.355, 1e-3);
    v.freqContr = false;
    EXPECT_NEAR(v.testSfp(), 1, 1e-5);
    // Another kind: a flat 100 % line.
    SfpVariationPresenter c = make(1, 0);
    c.testFlow = "0.3";
    EXPECT_NEAR(c.testSfp(), 2, 1e-6);
    for (double y : c.Diagram().levels) EXPECT_NEAR(y, 100, 1e-4);
    EXPECT_EQ(c.Diagram().desc0, "SFP är konstant");
    // Linear below the low flow: the lowest SFP.
    SfpVariationPresenter l = make(1, 1);
    l.lowFlow = "1";
    l.limitSfp = "0.6";
    l.testFlow = "0.5";
    EXPECT_NEAR(l.testSfp(), 0.6, 1e-6);
    // Above the design flow the line goes on: through (1, 0.6) and (2, 2),
    // at 3 l/s m² 0.6 + 1.4 × 2 = 3.4 (not held at the design SFP).
    l.testFlow = "3";
    EXPECT_NEAR(l.testSfp(), 3.4, 1e-5);
    EXPECT_EQ(l.Store(1).sfp, "3.40");
    // At exactly a quarter of the design flow: 1 % of the design SFP added.
    for (int mode : {4, 5}) {
        SfpVariationPresenter f = make(1, mode);
        f.limitSfp = "20";  // the highest SFP, well above the addition
        f.testFlow = "0.5";
        const double n = mode == 4 ? 1.5 : 1.0;
        EXPECT_NEAR(f.testSfp(), 2 * std::pow(0.25, n) + 0.02, 1e-5) << mode;
    }
    // A design SFP of 0: an empty diagram and a test SFP of 0, nothing told.
    SfpVariationPresenter z = make(2, 0, "0");
    z.testFlow = "1";
    EXPECT_FALSE(z.Diagram().shown);
    EXPECT_EQ(z.testSfp(), 0);
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(SfpVariation, AirChangesConvertWithTheVolumeAndTheModesOpenSafely) {
    // 1.44 air changes of 250 m³ over 100 m²: 1.44 · 250 / 360 = 1 l/s m².
    SfpVariationPresenter e = make(1, 1);
    e.lowSort = 8;
    e.lowFlow = "1.44";
    EXPECT_NEAR(e.lowFlowValue(), 1, 1e-5);
    // A mode this list does not have (the newer editor's constant, or a
    // value that is no mode) opens as the standard curve.
    EXPECT_EQ(make(1, 6).mode(), 0);
    EXPECT_EQ(make(1, 17).mode(), 0);
    // Switching to the highest-SFP modes from another: ten times the design SFP.
    SfpVariationPresenter h = make(1, 0);
    h.SetMode(5);
    EXPECT_EQ(h.limitSfp, "20");
    EXPECT_EQ(h.limitCaption(), "Högsta SFP");
}

TEST_F(SfpVariation, WhatEachButtonHandsOver) {
    SfpVariationPresenter e = make(1, 1);
    e.lowFlow = "1";
    e.limitSfp = "0.6";
    e.testSort = 7;
    e.testFlow = "180";  // m³/h over 100 m²: 0.5 l/s m², below the low flow
    // OK: the curve in the calculation's places, the SFP and flow as they were.
    const SfpDesignPresenter::Result ok = e.Store(0);
    EXPECT_EQ(ok.curve.mode, 1);
    EXPECT_FLOAT_EQ(ok.curve.data[1], 1);
    EXPECT_FLOAT_EQ(ok.curve.data[2], 0.6f);
    EXPECT_EQ(ok.sfp, "2");
    EXPECT_FALSE(ok.typedFlow);
    EXPECT_EQ(e.Store(1).sfp, "0.60");
    const SfpDesignPresenter::Result both = e.Store(2);
    EXPECT_EQ(both.maxFlow, "180");
    EXPECT_EQ(both.maxFlowSort, 7);
    EXPECT_TRUE(both.typedFlow);
    // The highest SFP of the fan-law modes goes where the calculation reads it.
    SfpVariationPresenter f = make(1, 0);
    f.SetMode(4);
    EXPECT_FLOAT_EQ(f.Store(0).curve.data[1], 20);
    // Reopened with what it stored: the same values.
    SfpDesignPresenter::Inputs in;
    in.area = 100;
    in.volume = 250;
    in.kind = 1;
    in.maxFlow = "2";
    in.sfp = "2";
    in.curve = ok.curve;
    SfpVariationPresenter again(in, ui);
    EXPECT_EQ(again.mode(), 1);
    EXPECT_EQ(again.lowFlow, "1");
    EXPECT_EQ(again.limitSfp, "0.6");
}

}  // namespace
}  // namespace kd7
