// The extra electricity users' working list: rows added by typing in the
// empty row, the three kinds of power worked out by hand, the cut to three
// decimals, the 101-row limit, removing, and an OK that changes nothing.
#include "model/loads/gui/ExtraElEditor.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using F = ExtraElEditor::Field;

TEST(ExtraElEditor, TypingInTheEmptyRowAddsAUserAndTheScrollRangeFollows) {
    ScriptedUserDialogs ui;
    LoadState loads;
    ExtraElEditor e(loads, {&ui, {}});
    ASSERT_EQ(e.count(), 0);
    EXPECT_FALSE(e.Type(1, F::Beskriv, "far beyond"));  // only the row after the last
    ASSERT_TRUE(e.Type(0, F::Beskriv, "Pump"));
    ASSERT_EQ(e.count(), 1);
    EXPECT_FLOAT_EQ(e.rows()[0].Antal, 1);
    EXPECT_FLOAT_EQ(e.rows()[0].Drifttid, 8760);
    for (int i = 1; i < 5; ++i) ASSERT_TRUE(e.Type(i, F::Antal, "2"));
    EXPECT_EQ(e.ScrollMax(), 0);
    ASSERT_TRUE(e.Type(5, F::Antal, "2"));
    EXPECT_EQ(e.ScrollMax(), 1);
}

TEST(ExtraElEditor, PowerAndEnergyByKind) {
    struct Case {
        int kind;
        float antal, d1, d2, d3, power;
    };
    // Kind 0: per unit × units; kind 1: × a factor; kind 2: flow × pressure /
    // efficiency / 10 (2 m³/s × 500 Pa / 50 % / 10 = 2 kW); efficiency 0 gives 0.
    const Case cases[] = {{0, 3, 1.5f, 0, 0, 4.5f}, {1, 2, 1.5f, 0.5f, 0, 1.5f}, {2, 1, 2, 500, 50, 2},
                          {2, 1, 2, 500, 0, 0}, {0, 1, 1.23456f, 0, 0, 1.234f}};
    for (const Case& c : cases) {
        ExtraElRecord r{"", c.antal, 4000, static_cast<std::int16_t>(c.kind), c.d1, c.d2, c.d3, 0};
        EXPECT_FLOAT_EQ(ExtraElEditor::Power(r), c.power) << c.kind << " " << c.d3;
    }
    LoadState loads;
    ExtraElEditor e(loads, {});
    ASSERT_TRUE(e.Type(0, F::Drifttid, "4000"));
    ASSERT_TRUE(e.SetKind(0, 2));
    ASSERT_TRUE(e.Type(0, F::Data_1, "2"));
    ASSERT_TRUE(e.Type(0, F::Data_2, "500"));
    ASSERT_TRUE(e.Type(0, F::Data_3, "50"));
    EXPECT_FLOAT_EQ(e.rows()[0].Effekt, 2);
    EXPECT_DOUBLE_EQ(e.TotalEnergy(), 8);  // MWh
}

TEST(ExtraElEditor, The102ndRowAndALetterAreRefusedWithAMessage) {
    ScriptedUserDialogs ui;
    LoadState loads;
    loads.Bv_Antal_ExtraEl = 101;
    ExtraElEditor e(loads, {&ui, {}});
    EXPECT_FALSE(e.Type(101, F::Beskriv, "one more"));
    EXPECT_EQ(e.count(), 101);
    EXPECT_TRUE(ui.saidContaining("101"));
    ui.clear();
    EXPECT_FALSE(e.Type(3, F::Antal, "2x"));
    EXPECT_FLOAT_EQ(e.rows()[3].Antal, 0);
    EXPECT_FALSE(ui.said().empty());
}

TEST(ExtraElEditor, RemoveAndCommit) {
    LoadState loads;
    loads.Bv_Antal_ExtraEl = 3;
    for (int i = 0; i < 3; ++i) loads.Bv_ExtraEl(i) = ExtraElRecord{std::to_string(i), 1, 8760, 0, 1, 0, 0, 99};
    const LoadState before = loads;
    ExtraElEditor e(loads, {});
    // The stored power is the window's own figure: an unchanged list stays as it was.
    EXPECT_FALSE(e.Commit(loads));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loads.Bv_ExtraEl(i), before.Bv_ExtraEl(i));
    e.Remove(-1);
    e.Remove(3);
    EXPECT_EQ(e.count(), 3);
    e.Remove(1);
    ASSERT_EQ(e.count(), 2);
    EXPECT_EQ(e.rows()[1].Beskriv, "2");
    EXPECT_TRUE(e.Commit(loads));
    EXPECT_EQ(loads.Bv_Antal_ExtraEl, 2);
    EXPECT_EQ(loads.Bv_ExtraEl(1).Beskriv, "2");
    EXPECT_FLOAT_EQ(loads.Bv_ExtraEl(1).Effekt, 1);
}

}  // namespace
}  // namespace kd7
