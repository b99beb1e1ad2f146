// The radiation curves of a class read together, and the solar set-up on a
// facade table whose bounds are not the usual ones.
#include "climate/sun/SolarRadiation.h"

#include "platform/Numerics.h"
#include "PolynomialSolarCurves.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace kd7 {
namespace {

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

class SolarClassCurves : public ::testing::Test {
protected:
    SolarClassCurves() {
        climate.SOLBELASTNING = true;
        state.Bl_WindowReflection = 2;
        state.Kv_MarkReflektion = 0.2f;
        // Curve set 1: every curve a polynomial between -22 and 27.5 degrees,
        // direction and kind apart; flat 1000 for the north diffuse.
        test::FillPolynomialSolarCurves(climate);
        climate.Kv_SolarTable(1, 2, 4, -4) = -60;
        climate.Kv_SolarTable(1, 2, 4, -3) = 1000;
        climate.Kv_SolarTable(1, 2, 4, -2) = 60;
        climate.Kv_SolarTable(1, 2, 4, -1) = 1000;
        climate.Kv_SolarTable(1, 2, 4, 0) = 1000;
        for (int n = 1; n <= 4; ++n) climate.Kv_SolarTable(1, 2, 4, n) = 0;
        climate.Kv_ClimateShift(0) = 1.5f;
        // Moving factors on the roof and the east facade.
        run.Pl_SolarMoveRow = 2;
        run.SolarMoveTemp = 4.5f;
        tables.Kv_SolarMoveFactor(2, 0) = 0.35f;
        tables.Kv_SolarMoveFactor(2, 2) = 0.2f;
        run.WinterLimit = 5;
        run.SummerLimit = 15;
        for (int d = 0; d <= 5; ++d) {
            tables.Kv_SolarDayShare(0, d, 2) = 0.9f;
            tables.Kv_SolarDayShare(1, d, 2) = 0.95f;
            tables.Kv_SolarDayShare(0, d, 1) = 0.7f;
            tables.Kv_SolarDayShare(1, d, 1) = 0.8f;
        }
        building.Bv_Totalyta = 100;
        for (int j = 0; j <= 3; ++j) {
            building.Bv_Window(j, 0) = 4.0f + j;
            building.Bv_Window(j, 1) = 0.55f;
            building.Bv_Window(j, 3) = 70;
        }
        building.Bv_Roof(3) = 3;
        building.Bv_Roof(4) = 0.5f;
        building.Bv_Roof(5) = 90;
    }
    SolarRadiation solar() { return SolarRadiation(tables, state, building, omgivning, run, horizon, ui); }

    ClimateState state;
    ClimateTables& climate = state.tables;
    SolarTables& tables = state.solar;
    BuildingInput building;
    OmgivningClass omgivning;
    SolarRunInput run;
    ShadingFactor horizon;
    ScriptedUserDialogs ui;
};

// Together, each curve gives what it gives alone, the moving ones and their
// last polynomial included; the curves not asked for are left as they are.
// The flat north diffuse curve: 1000 * 0.086 = 86 W/m2 at every class.
TEST_F(SolarClassCurves, TogetherAsAlone) {
    auto s = solar();
    SolarCurveSet curves(s);
    ASSERT_TRUE(curves.AllReadable());
    for (const unsigned wanted : {0x3FFu, 0x155u, 0x2AAu, 0x001u, 0x200u, 0u}) {
        for (int i = -100; i <= 100; ++i) {
            const float t = CSng(i / 2.0);
            std::array<float, 10> together;
            together.fill(-1.5f);
            ASSERT_TRUE(curves.ClassCurves(t, wanted, together));
            std::array<float, 10> lastTogether{};
            for (int d = 0; d <= 4; ++d)
                for (int kind = 1; kind <= 2; ++kind)
                    lastTogether[static_cast<std::size_t>(2 * d + kind - 1)] = tables.Kv_SolarPolyLast(kind, d);
            for (int d = 0; d <= 4; ++d)
                for (int kind = 1; kind <= 2; ++kind) {
                    const auto k = static_cast<std::size_t>(2 * d + kind - 1);
                    if (!(wanted & (1u << k))) {
                        ASSERT_EQ(Bits(together[k]), Bits(-1.5f)) << wanted << " " << d << " " << kind << " " << i;
                        continue;
                    }
                    bool fromCurves = false;
                    const float one = curves.At(d, kind, t, fromCurves);
                    ASSERT_TRUE(fromCurves) << d << " " << kind << " " << i;
                    ASSERT_EQ(Bits(together[k]), Bits(one)) << d << " " << kind << " " << i;
                    ASSERT_EQ(Bits(lastTogether[k]), Bits(tables.Kv_SolarPolyLast(kind, d))) << d << " " << kind;
                }
            if (wanted & 0x200u) { ASSERT_FLOAT_EQ(together[9], 86.0f) << i; }
        }
    }
    EXPECT_TRUE(ui.said().empty());
}

// Not together where any curve cannot be read or overflows; each curve on
// its own then says which.
TEST_F(SolarClassCurves, NotTogetherWhereAnyCurveFails) {
    std::array<float, 10> out{};
    {
        state.Bl_WindowReflection = 4;  // no such curve set
        auto s = solar();
        SolarCurveSet curves(s);
        EXPECT_FALSE(curves.AllReadable());
        EXPECT_FALSE(curves.ClassCurves(0, 0x3FFu, out));
        EXPECT_TRUE(ui.said().empty());
        state.Bl_WindowReflection = 2;
    }
    // The east direct curve overflows the single precision where |x| is
    // above about 4.3 (1e36 x^4 > 3.4e38): x = t - 0.75.
    climate.Kv_SolarTable(1, 1, 2, -4) = -50;
    climate.Kv_SolarTable(1, 1, 2, -2) = 50;
    climate.Kv_SolarTable(1, 1, 2, 4) = 1e36f;
    auto s = solar();
    SolarCurveSet curves(s);
    EXPECT_TRUE(curves.ClassCurves(2.0f, 0x3FFu, out));
    EXPECT_FALSE(curves.ClassCurves(20.0f, 0x3FFu, out));
    EXPECT_TRUE(curves.ClassCurves(20.0f, 0x3FFu & ~(1u << 4), out));  // the others still can
    EXPECT_TRUE(ui.said().empty());
    bool fromCurves = true;
    EXPECT_EQ(curves.At(2, 1, 20.0f, fromCurves), 0.0f);
    EXPECT_FALSE(fromCurves);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_NE(ui.said()[0].text.find("Direction: 2"), std::string::npos);
}

// A facade table of wider bounds gets the cells and gains the usual one gets,
// a corrected site's classes read back included; one too small stops the
// set-up with its report.
TEST_F(SolarClassCurves, FacadeTableOfOtherBounds) {
    run.SiteTemperatureCorrectionOn = 1;
    run.SiteTemperatureCorrection = 3.3f;
    auto oldValue = [](int d, int kind, int a, int i) {
        return static_cast<float>(d * 1000 + kind * 100 + a * 10) + i / 7.0f;
    };
    auto fill = [&](DynArray<float, 4>& f) {
        for (int d = 0; d <= 5; ++d)
            for (int kind = 0; kind <= 2; ++kind)
                for (int a = 1; a <= 2; ++a)
                    for (int i = -100; i <= 100; ++i) f(d, kind, a, i) = oldValue(d, kind, a, i);
    };
    fill(tables.Kv_SolarFacade);
    const SolarTables before = tables;
    SolarGainRows usualGains = NewSolarGainRows();
    {
        auto s = solar();
        ASSERT_TRUE(s.Sol4(usualGains));
    }
    const SolarTables usual = tables;

    tables = before;
    tables.Kv_SolarFacade.ReDim({{{0, 6}, {0, 3}, {0, 3}, {-120, 120}}}, 5.5f);
    fill(tables.Kv_SolarFacade);
    SolarGainRows widerGains = NewSolarGainRows();
    {
        auto s = solar();
        ASSERT_TRUE(s.Sol4(widerGains));
    }
    for (int d = 0; d <= 5; ++d)
        for (int kind = 0; kind <= 2; ++kind)
            for (int a = 1; a <= 2; ++a)
                for (int i = -100; i <= 100; ++i)
                    ASSERT_EQ(Bits(tables.Kv_SolarFacade(d, kind, a, i)), Bits(usual.Kv_SolarFacade(d, kind, a, i)))
                        << d << " " << kind << " " << a << " " << i;
    EXPECT_EQ(tables.Kv_SolarFacade(6, 0, 1, 0), 5.5f);
    EXPECT_EQ(tables.Kv_SolarFacade(0, 0, 1, -101), 5.5f);
    EXPECT_EQ(tables.Kv_SolarPolyLast, usual.Kv_SolarPolyLast);
    for (int p = 0; p <= 1; ++p)
        for (int i = -100; i <= 100; ++i) ASSERT_EQ(Bits(widerGains(p, i)), Bits(usualGains(p, i))) << p << " " << i;
    EXPECT_TRUE(ui.said().empty());

    tables = before;
    tables.Kv_SolarFacade.ReDim({{{0, 5}, {0, 2}, {1, 2}, {-50, 50}}});
    SolarGainRows gains = NewSolarGainRows();
    auto s = solar();
    EXPECT_FALSE(s.Sol4(gains));
    int messages = 0;
    for (const auto& said : ui.said()) {
        if (said.kind == "pointer") continue;
        ++messages;
        EXPECT_EQ(said.kind, "message");
        EXPECT_NE(said.text.find("Subscript out of range"), std::string::npos) << said.text;
    }
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace kd7
