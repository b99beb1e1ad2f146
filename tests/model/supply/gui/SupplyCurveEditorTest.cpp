// The supply and return temperature curves of the system editor without a
// window: the break-point row and scroll bar, the drawn rows with constant
// ends, the order check of the outdoor temperatures as typed, a circuit's
// own points, and Cancel (no OK) leaving the set.
#include "model/supply/gui/SupplyCurveEditor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kd7 {

namespace {

std::unique_ptr<Primärenergi> Set() {
    auto s = std::make_unique<Primärenergi>();
    s->FrRadCurvFrBryt = 3;
    const float rad[5][3] = {{-18, 70, 60}, {-10, 60, 50}, {0, 50, 40}, {10, 35, 30}, {20, 20, 20}};
    for (int p = 0; p <= 3; ++p)
        for (int v = 1; v <= 3; ++v) s->FrRadCurv(v, p) = rad[p][v - 1];
    for (int v = 1; v <= 3; ++v) s->FrRadCurv(v, -1) = rad[4][v - 1];
    s->FrVentCurvFrBryt = 1;
    s->FrVentCurv(1, 0) = -20, s->FrVentCurv(2, 0) = 40;
    s->FrVentCurv(1, 1) = 0, s->FrVentCurv(2, 1) = 30;
    s->FrVentCurv(1, -1) = 15, s->FrVentCurv(2, -1) = 22;
    return s;
}

}  // namespace

TEST(SupplyCurveEditor, RowsScrollBarAndChartRows) {
    auto set = Set();
    SupplyCurveEditor e;
    e.Open(*set, 0);
    EXPECT_EQ(e.heading, "Fram/Retur temperaturer radiatorkrets");
    EXPECT_EQ(e.n, 3);
    EXPECT_TRUE(e.scrollVisible);
    EXPECT_FLOAT_EQ(e.Value(1, 1), -10.0f);  // break point 1 in view
    e.Scroll(3);
    EXPECT_FLOAT_EQ(e.Value(1, 1), 10.0f);
    // Constant ends and 3 break points: 7 rows from -5 °C below the cold
    // end to 5 °C above the warm end, flat over both.
    e.lowConst = e.highConst = true;
    auto rows = e.Chart();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_FLOAT_EQ(rows.front().outdoor, -23.0f);
    EXPECT_FLOAT_EQ(rows.front().supply, 70.0f);
    EXPECT_FLOAT_EQ(rows.back().outdoor, 25.0f);
    EXPECT_FLOAT_EQ(rows.back().supply, 20.0f);
    // n 0: row 1 stays, no scroll bar, 2 + L + H rows.
    for (const auto& [lo, hi, count] : {std::tuple{false, false, 2u}, std::tuple{true, false, 3u}, std::tuple{true, true, 4u}}) {
        e.lowConst = lo;
        e.highConst = hi;
        e.NrTyped("0");
        EXPECT_TRUE(e.rowVisible);
        EXPECT_FALSE(e.scrollVisible);
        EXPECT_EQ(e.Chart().size(), count);
    }
    e.NrTyped("1");
    EXPECT_FALSE(e.scrollVisible);
    EXPECT_FLOAT_EQ(e.Value(1, 1), -10.0f);
    e.NrTyped("-1");
    EXPECT_FALSE(e.rowVisible);
    e.NrTyped("300");
    EXPECT_EQ(e.n, -1);
    EXPECT_FALSE(e.message.empty());
}

TEST(SupplyCurveEditor, OutdoorTemperaturesMustNotFallAsTyped) {
    struct Case {
        std::array<float, 4> temps;  // cold end, break points 1 and 2, warm end
        bool ok;
    } cases[] = {
        {{-20, -5, -5, 15}, true},
        {{-20, -5, -6, 15}, false},
        {{-20, 4.4f, 4.1f, 15}, false},
        {{-20, 4.6f, 4.5f, 15}, false},
        {{-20, 4.1f, 4.4f, 15}, true},
        {{-20, -5, 16, 15}, false},
    };
    for (const Case& c : cases) {
        auto set = Set();
        const auto before = std::make_unique<Primärenergi>(*set);
        SupplyCurveEditor e;
        e.Open(*set, 0);
        e.NrTyped("2");
        e.ValueTyped(0, 1, std::to_string(c.temps[0]));
        e.Scroll(1);
        e.ValueTyped(1, 1, std::to_string(c.temps[1]));
        e.Scroll(2);
        e.ValueTyped(1, 1, std::to_string(c.temps[2]));
        e.ValueTyped(2, 1, std::to_string(c.temps[3]));
        EXPECT_EQ(e.Ok(*set), c.ok) << c.temps[1] << " " << c.temps[2];
        if (c.ok) {
            EXPECT_EQ(set->FrRadCurvFrBryt, 2);
            EXPECT_FLOAT_EQ(set->FrRadCurv(1, 2), c.temps[2]);
        } else {
            EXPECT_EQ(e.message, "Temperaturer är ej i ordning");
            EXPECT_TRUE(*set == *before);
        }
    }
}

TEST(SupplyCurveEditor, EachCircuitCopiesItsOwnPointsAndOnlyOkStores) {
    auto set = Set();
    const auto before = std::make_unique<Primärenergi>(*set);
    SupplyCurveEditor e;
    e.Open(*set, 0);
    e.ValueTyped(0, 2, "80");
    // The ventilation circuit: its own 1 + 2 points; the radiator curve's
    // higher points stay in the working copy.
    e.Open(*set, 1);
    EXPECT_EQ(e.heading, "Fram/Retur temperaturer Ventilationskrets");
    EXPECT_EQ(e.n, 1);
    EXPECT_FLOAT_EQ(e.curve(2, 0), 40.0f);
    EXPECT_FLOAT_EQ(e.curve(2, 1), 30.0f);
    EXPECT_FLOAT_EQ(e.curve(2, -1), 22.0f);
    EXPECT_FLOAT_EQ(e.curve(1, 2), 0.0f);  // radiator point 2
    EXPECT_FLOAT_EQ(e.curve(1, 3), 10.0f);  // radiator point 3
    // Nothing reached the set without OK.
    EXPECT_TRUE(*set == *before);
    e.ValueTyped(2, 2, "25");
    ASSERT_TRUE(e.Ok(*set));
    EXPECT_FLOAT_EQ(set->FrVentCurv(2, -1), 25.0f);
    EXPECT_EQ(set->FrRadCurv(2, 0), 70.0f);
    // Hot water: one temperature.
    e.Open(*set, 2);
    EXPECT_EQ(e.water, "60");
    EXPECT_FALSE(e.WaterOk(*set, "varm"));
    EXPECT_FLOAT_EQ(set->FrWaterFram, 60.0f);
    ASSERT_TRUE(e.WaterOk(*set, "55,5"));
    EXPECT_FLOAT_EQ(set->FrWaterFram, 55.5f);
}

// The hot-water box shows the stored temperature in the program's decimal
// sign, with no binary tail; OK on the box as shown stores it unchanged, a
// typed one is read in either sign. The printout takes the sign it is given.
TEST(SupplyCurveEditor, TheWaterTemperatureShowsTheProgramsSignAndKeepsTheStoredValue) {
    const struct {
        char sign;
        float stored;
        const char* shown;
        const char* typed;
        float typedValue;
    } cases[] = {{',', 55.3f, "55,3", "52.5", 52.5f},
                 {'.', 55.3f, "55.3", "52,5", 52.5f},
                 {',', 0.0012345f, "0,0012345", "52,5", 52.5f},
                 {',', 60.0f, "60", "61,25", 61.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.sign) + " " + c.shown);
        auto set = Set();
        set->FrWaterFram = c.stored;
        SupplyCurveEditor e;
        e.decimalSign = c.sign;
        e.Open(*set, 2);
        EXPECT_EQ(e.water, c.shown);
        ASSERT_TRUE(e.WaterOk(*set, e.water));
        EXPECT_EQ(set->FrWaterFram, c.stored);
        ASSERT_TRUE(e.WaterOk(*set, c.typed));
        EXPECT_EQ(set->FrWaterFram, c.typedValue);
        EXPECT_EQ(MakeSystemPrintout(*set, &e, {}, c.sign).decimalSign, c.sign);
    }
}

TEST(SystemPrintout, RowsFollowTheBreakPointsAndTheWaterTheLastAccepted) {
    auto set = Set();
    SupplyCurveEditor e;
    e.Open(*set, 0);
    e.ValueTyped(0, 2, "75");  // an edit not yet accepted: shown for the open circuit
    SystemPrintout p = MakeSystemPrintout(*set, &e);
    const auto& rad = p.blocks[0].rows;
    ASSERT_EQ(rad.size(), 5u);  // cold end, 3 break points, warm end
    EXPECT_EQ(rad[1].label, "Brytpunkt 1");
    EXPECT_EQ(rad[3].label, "Brytpunkt 3");
    EXPECT_FLOAT_EQ(rad[0].supply, 75.0f);
    EXPECT_FLOAT_EQ(rad[3].outdoor, 10.0f);
    EXPECT_FLOAT_EQ(rad.back().outdoor, 20.0f);
    EXPECT_EQ(p.blocks[1].rows.size(), 3u);
    EXPECT_FLOAT_EQ(p.blocks[1].rows[0].supply, 40.0f);
    // Raised to 8 break points: all eight rows.
    set->FrRadCurvFrBryt = 8;
    p = MakeSystemPrintout(*set, nullptr);
    EXPECT_EQ(p.blocks[0].rows.size(), 10u);
    EXPECT_EQ(p.blocks[0].rows[8].label, "Brytpunkt 8");
    EXPECT_FLOAT_EQ(p.blocks[0].rows[0].supply, 70.0f);
    // The hot water: the value accepted, not one typed and refused.
    e.Open(*set, 2);
    ASSERT_TRUE(e.WaterOk(*set, "55"));
    EXPECT_FALSE(e.WaterOk(*set, "x"));
    EXPECT_FLOAT_EQ(MakeSystemPrintout(*set, &e).water, 55.0f);
}

}  // namespace kd7
