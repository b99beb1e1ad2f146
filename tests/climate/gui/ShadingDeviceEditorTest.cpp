// The shading-device dialog's presenter on a construction editor's copies:
// the general set writes only its own element; standard devices give their
// built-in factors and limits ("Egna" none); a stored factor outside 0..1
// opens with "only reasonable values" off and OK asks first; "same for all"
// stores into all five facades, otherwise into the checked ones; reversed
// limits block OK; the graph is a step for equal limits and a ramp
// otherwise, with the limit boxes red when reversed.
#include "climate/gui/sun/ShadingDevicePresenter.h"

#include "platform/UserDialogs.h"

#include <RecordingSurface.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

struct Shading : ::testing::Test {
    ScriptedUserDialogs ui;
    ShadingDeviceCopies c;
    void SetUp() override {
        // A new project's values: limits 0 and 15, direct 1 and 0, diffuse 1 and 1.
        for (int f = -1; f <= 4; ++f) {
            c.onTemp(f, 0) = 0, c.onTemp(f, 1) = 15;
            c.direct(f, 0) = 1, c.direct(f, 1) = 0;
            c.diffuse(f, 0) = 1, c.diffuse(f, 1) = 1;
        }
    }
    ShadingDevicePresenter make(int facade, float low = 8, float high = 18, char decimalSign = '.') {
        ShadingDevicePresenter::Services s;
        s.ui = &ui;
        s.decimalSign = decimalSign;
        return ShadingDevicePresenter(c, facade, low, high, s);
    }
};

TEST_F(Shading, TheGeneralSetWritesOnlyItsOwnElement) {
    c.sameAll = 1;
    const ShadingDeviceCopies before = c;
    ShadingDevicePresenter e = make(-1);
    EXPECT_TRUE(e.SplitHidden());
    e.SetSame(false);  // does nothing for the general set
    EXPECT_TRUE(e.SetFactor(1, "0,4"));
    e.SetTempHigh("12");
    ASSERT_TRUE(e.Ok());
    EXPECT_FLOAT_EQ(c.direct(-1, 1), 0.4f);
    EXPECT_FLOAT_EQ(c.onTemp(-1, 1), 12);
    for (int f = 0; f <= 4; ++f) {
        EXPECT_EQ(c.direct(f, 1), before.direct(f, 1)) << f;
        EXPECT_EQ(c.onTemp(f, 1), before.onTemp(f, 1)) << f;
    }
    EXPECT_EQ(c.sameAll, 1);
}

TEST_F(Shading, StandardDevices) {
    struct Case {
        int choice, facade;
        float f[4];
        float low, high;
    };
    for (const Case& k : {Case{4, 2, {1, 0.88f, 1, 0.56f}, 15, 17}, Case{2, 1, {1, 0.61f, 0.69f, 0.61f}, 8, 18},
                          Case{0, 4, {1, 1, 1, 1}, 0, 10}, Case{1, 3, {0.5f, 0.5f, 0.5f, 0.5f}, 8, 18},
                          Case{3, 4, {1, 0.79f, 0.77f, 0.77f}, 8, 18}}) {
        SetUp();
        ShadingDevicePresenter e = make(1);
        e.ApplyStandardDevice(k.choice, k.facade);
        EXPECT_EQ(e.Facade(), k.facade);
        EXPECT_FALSE(e.Same());
        EXPECT_EQ(e.StandardChoice(k.facade), k.choice);
        for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(e.Factor(i), k.f[i]) << k.choice << " " << i;
        const ShadingDeviceCopies& w = e.Work();
        EXPECT_FLOAT_EQ(w.direct(k.facade, 0), k.f[0]);
        EXPECT_FLOAT_EQ(w.direct(k.facade, 1), k.f[1]);
        EXPECT_FLOAT_EQ(w.diffuse(k.facade, 0), k.f[2]);
        EXPECT_FLOAT_EQ(w.diffuse(k.facade, 1), k.f[3]);
        EXPECT_FLOAT_EQ(w.onTemp(k.facade, 0), k.low) << k.choice;
        EXPECT_FLOAT_EQ(w.onTemp(k.facade, 1), k.high) << k.choice;
        // Nothing reaches the caller's copies before OK (Cancel keeps them).
        EXPECT_FLOAT_EQ(c.onTemp(k.facade, 1), 15);
        ASSERT_TRUE(e.Ok());
        EXPECT_TRUE(e.Changed());
        EXPECT_FLOAT_EQ(c.direct(k.facade, 1), k.f[1]);
        EXPECT_FLOAT_EQ(c.onTemp(k.facade, 1), k.high) << k.choice;
        EXPECT_EQ(c.stdChoice[static_cast<std::size_t>(k.facade)], k.choice);
    }
    // "Egna" changes nothing.
    SetUp();
    const ShadingDeviceCopies before = c;
    ShadingDevicePresenter e = make(1);
    e.ApplyStandardDevice(5, 2);
    EXPECT_EQ(e.Work().direct, before.direct);
    EXPECT_EQ(e.Work().onTemp, before.onTemp);
    EXPECT_EQ(e.Work().diffuse, before.diffuse);
    // Typing a facade's own value makes its device "Egna".
    e.ApplyStandardDevice(4, 2);
    e.SetTA(4, "0,3");
    EXPECT_FLOAT_EQ(e.Work().direct(2, 1), 0.3f);
    EXPECT_EQ(e.StandardChoice(2), 5);
    // OK keeps what was typed there.
    ASSERT_TRUE(e.Ok());
    EXPECT_FLOAT_EQ(c.direct(2, 1), 0.3f);
    EXPECT_FLOAT_EQ(c.diffuse(2, 1), 0.56f);
    EXPECT_EQ(c.stdChoice[2], 5);
}

TEST_F(Shading, AFactorOutsideTheRangeOpensWithoutTheCheckAndOkAsks) {
    c.direct(1, 0) = 1.2f;
    {
        ShadingDevicePresenter e = make(1);
        EXPECT_FALSE(e.Rim());
        ui.scriptAnswer(AnswerYes);  // back to the dialog
        EXPECT_FALSE(e.Ok());
        ASSERT_FALSE(ui.said().empty());
        EXPECT_NE(ui.said().back().text.find("(P0=1.2)"), std::string::npos) << ui.said().back().text;
        ui.scriptAnswer(AnswerNo);  // store as they are
        EXPECT_TRUE(e.Ok());
        EXPECT_FLOAT_EQ(c.direct(4, 0), 1.2f);  // same for all: every facade
    }
    // With the check on, an entry outside 0..1 is refused.
    SetUp();
    ShadingDevicePresenter e = make(1);
    EXPECT_TRUE(e.Rim());
    EXPECT_FALSE(e.SetFactor(0, "1,5"));
    EXPECT_FLOAT_EQ(e.Factor(0), 1);
    EXPECT_TRUE(e.SetFactor(0, "0,9"));
    e.SetRim(false);
    EXPECT_TRUE(e.SetFactor(0, "1,5"));
}

TEST_F(Shading, SameForAllOrTheCheckedFacades) {
    c.sameAll = 1;
    {
        ShadingDevicePresenter e = make(1);
        EXPECT_TRUE(e.Same());
        e.SetFactor(1, "0.25");
        ASSERT_TRUE(e.Ok());
        for (int f = 0; f <= 4; ++f) EXPECT_FLOAT_EQ(c.direct(f, 1), 0.25f) << f;
        EXPECT_FLOAT_EQ(c.direct(-1, 1), 0);
    }
    SetUp();
    ShadingDevicePresenter e = make(1);
    e.SetSame(false);
    EXPECT_TRUE(e.FacadeChecked(1));
    EXPECT_FALSE(e.FacadeChecked(2));
    e.SetFacadeChecked(3, true);
    e.SetFactor(1, "0.25");
    ASSERT_TRUE(e.Ok());
    EXPECT_EQ(c.sameAll, 0);
    for (int f = 0; f <= 4; ++f) EXPECT_FLOAT_EQ(c.direct(f, 1), f == 1 || f == 3 ? 0.25f : 0.0f) << f;
}

TEST_F(Shading, ReversedLimitsBlockOk) {
    const ShadingDeviceCopies before = c;
    ShadingDevicePresenter e = make(1);
    e.SetTempLow("25");
    e.SetTempHigh("20");
    EXPECT_FALSE(e.Ok());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(c, before);
}

TEST_F(Shading, TheGraphIsAStepOrARamp) {
    auto verticalsAt = [](const test::RecordingSurface& s, double x) {
        return std::count_if(s.lines.begin(), s.lines.end(), [x](const auto& l) {
            return l.colour == RGB(0, 0, 0) && l.width == 2 && l.x1 == x && l.x2 == x && l.y1 == 0 && l.y2 == 1;
        });
    };
    ShadingDevicePresenter e = make(1);
    e.SetTempLow("20");
    e.SetTempHigh("20");
    test::RecordingSurface s;
    e.DrawFactorGraph(s);
    EXPECT_EQ(verticalsAt(s, 0), 1);
    EXPECT_EQ(verticalsAt(s, -30), 0);
    EXPECT_FALSE(e.LimitsRed());
    EXPECT_EQ(e.Label5(), ".");
    // Direct (red) from the cold value 1 to the warm value 0 at x 0.
    EXPECT_TRUE(std::any_of(s.lines.begin(), s.lines.end(), [](const auto& l) {
        return l.colour == RGB(255, 0, 0) && l.x1 == -50 && l.y1 == 1 && l.x2 == 0 && l.y2 == 1;
    }));

    e.SetTempLow("25");
    test::RecordingSurface r;
    e.DrawFactorGraph(r);
    EXPECT_EQ(verticalsAt(r, -30), 1);
    EXPECT_EQ(verticalsAt(r, 30), 1);
    EXPECT_EQ(verticalsAt(r, 0), 0);
    EXPECT_TRUE(e.LimitsRed());
    EXPECT_EQ(e.Label1(), "Gränserna är omvända!");
    // The ramp of the direct factor from 1 at -30 to 0 at 30.
    EXPECT_TRUE(std::any_of(r.lines.begin(), r.lines.end(), [](const auto& l) {
        return l.colour == RGB(255, 0, 0) && l.x1 == -30 && l.y1 == 1 && l.x2 == 30 && l.y2 == 0;
    }));
}

// The all-facades table: opening asks whether values edited above for the
// checked facades are to be used; a typed cell goes into its facade; a row
// copies to another through the row clipboard; the table's OK hands all
// five facades on with "same for all" off; a cell that is no number is a
// message and nothing is handed on; the graph draws the row to scale.
TEST_F(Shading, TheAllFacadesTable) {
    c.sameAll = 0;
    ShadingDevicePresenter e = make(2);
    EXPECT_FALSE(e.Same());
    ASSERT_TRUE(e.SetFactor(1, "0,3"));  // east's direct warm, not yet stored
    ui.scriptAnswer(AnswerYes);
    e.OpenTable();
    EXPECT_TRUE(ui.saidContaining("Vill du använda de nya värdena?"));  // no language: the built-in words
    EXPECT_TRUE(e.TableOpen());
    EXPECT_EQ(e.TableCell(2, 4), "0.3");  // east took the value edited above
    EXPECT_EQ(e.TableCell(1, 4), "0");    // south did not
    EXPECT_EQ(e.TableCell(3, 3), "15");
    EXPECT_EQ(e.TableRow(), 0);
    EXPECT_EQ(c.direct(2, 1), 0);  // nothing handed on yet

    e.SetTableCell(4, 2, "-5");
    e.SetTableCell(4, 1, "0,7");
    EXPECT_EQ(e.Facade(), 4);
    EXPECT_FLOAT_EQ(e.Work().onTemp(4, 0), -5);
    e.ReadRow(4);
    e.SetRow(0);
    EXPECT_EQ(e.TableCell(0, 2), "-5");
    EXPECT_EQ(e.TableCell(0, 1), "0,7");

    // A letter in a cell: a message, nothing handed on.
    e.SetTableCell(1, 0, "x");
    ui.clear();
    EXPECT_FALSE(e.TableOk());
    EXPECT_TRUE(e.TableOpen());
    EXPECT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(c.onTemp(4, 0), 0);
    e.SetTableCell(1, 0, "0,9");
    ASSERT_TRUE(e.TableOk());
    EXPECT_TRUE(e.Changed());
    EXPECT_EQ(c.sameAll, 0);
    EXPECT_FLOAT_EQ(c.onTemp(4, 0), -5);
    EXPECT_FLOAT_EQ(c.onTemp(0, 0), -5);
    EXPECT_FLOAT_EQ(c.diffuse(0, 0), 0.7f);
    EXPECT_FLOAT_EQ(c.direct(1, 0), 0.9f);
    EXPECT_FLOAT_EQ(c.direct(2, 1), 0.3f);
    EXPECT_FLOAT_EQ(c.direct(3, 1), 0);
}

TEST_F(Shading, TheTableGraphDrawsTheRowToScale) {
    c.onTemp(3, 0) = 5, c.onTemp(3, 1) = 25;
    c.direct(3, 0) = 1, c.direct(3, 1) = 0.2f;
    ShadingDevicePresenter e = make(3);
    test::RecordingSurface s;
    e.DrawGraph2(s, 3);
    const auto red = s.of("line", RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 3u);  // the row's direct curve in three pieces
    EXPECT_DOUBLE_EQ(red[1].x1, 5);
    EXPECT_DOUBLE_EQ(red[1].y1, 1);
    EXPECT_DOUBLE_EQ(red[1].x2, 25);
    EXPECT_NEAR(red[1].y2, 0.2, 1e-6);
    EXPECT_EQ(s.count("line", 0xC0C0FF), 15);  // every facade's direct curve faintly
    EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), "25"), s.texts.end());
}

// With "," as the program's decimal sign every figure the dialog shows has
// it: the limit boxes, the table's cells, the question about values outside
// 0..1 and the table graph's limits; typing takes either sign.
TEST_F(Shading, FiguresShowTheProgramsDecimalSign) {
    c.sameAll = 0;
    c.onTemp(2, 0) = 12.5f, c.onTemp(2, 1) = 17.5f;
    c.direct(2, 1) = 1.5f;
    ShadingDevicePresenter e = make(2, 8.5f, 18, ',');
    EXPECT_EQ(e.TempLowText(), "12,5");
    EXPECT_EQ(e.TempHighText(), "17,5");
    EXPECT_EQ(e.Shown(0.39f), "0,39");
    e.ApplyStandardDevice(2, 1);  // fixed screen, limits at the break temperatures
    EXPECT_EQ(e.TempLowText(), "8,5");
    e.Load(2);
    ui.scriptAnswer(AnswerYes);
    EXPECT_FALSE(e.Ok());
    EXPECT_TRUE(ui.saidContaining("P1=1,5"));
    e.OpenTable();
    EXPECT_EQ(e.TableCell(2, 2), "12,5");
    EXPECT_EQ(e.TableCell(1, 4), "0,61");
    e.SetTableCell(2, 4, "0.25");
    e.SetTableCell(2, 5, "0,75");
    EXPECT_FLOAT_EQ(e.Work().direct(2, 1), 0.25f);
    EXPECT_FLOAT_EQ(e.Work().diffuse(2, 1), 0.75f);
    test::RecordingSurface s;
    e.DrawGraph2(s, 2);
    EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), "12,5"), s.texts.end());
}

}  // namespace
}  // namespace kd7
