// The airing percentages (`extrem`): they open as stored for the user-day
// type shown, -99 is stored and -100 refused, a refused or unreadable box
// stores nothing of the table (not even the rows before it), and an OK
// without a difference marks nothing.
#include "model/ventilation/gui/airing/AiringPercentDialog.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Text(int n) { return "T" + std::to_string(n); }

VentilationState Stored() {
    VentilationState v;
    for (int u = 1; u <= 2; ++u)
        for (int p = 0; p <= 1; ++p)
            for (int r = 0; r < AiringPercentDialog::kRows; ++r) v.AiringPercent(u, p, r) = 10.0f * u + p + r / 2.0f;
    return v;
}

TEST(AiringPercentDialog, OpensWithTheShownUserDayTypesRowsDayAndNight) {
    const VentilationState v = Stored();
    const AiringPercentDialog d1(v, 1, {nullptr, Text});
    const AiringPercentDialog d2(v, 2, {nullptr, Text});
    EXPECT_EQ(d1.Day[0], "10");
    EXPECT_EQ(d1.Night[5], "13.5");
    EXPECT_EQ(d2.Day[3], "21.5");
    EXPECT_EQ(d2.Night[0], "21");
    // Night of type 1 is row 3 of the warm-temperature table, day of type 2 row 2.
    EXPECT_EQ(v.Bv_WarmTempTable(3, 5), 13.5f);
    EXPECT_EQ(v.Bv_WarmTempTable(2, 3), 21.5f);
}

TEST(AiringPercentDialog, EveryBoxIsCheckedBeforeAnythingIsStored) {
    struct Case {
        int row;
        bool night;
        const char* text;
        bool refused;
        const char* said;
        float stored;
    };
    const Case cases[] = {
        {0, false, "-99", false, "", -99},   {5, true, "-99,5", false, "", -99.5f}, {2, false, "", false, "", 0},
        {3, true, "-100", true, "T1118", 0}, {5, false, "-250", true, "T1118", 0},  {4, true, "1a", true, "T9602", 0},
    };
    ScriptedUserDialogs ui;
    for (const Case& c : cases) {
        ui.clear();
        const VentilationState stored = Stored();
        AiringPercentDialog d(stored, 2, {&ui, Text});
        // A changed row before the bad one: it must not reach the project either.
        d.Day[0] = "55";
        (c.night ? d.Night : d.Day)[c.row] = c.text;
        VentilationState into = stored;
        bool refused = false;
        const bool changed = d.Commit(into, refused);
        EXPECT_EQ(refused, c.refused) << c.text;
        if (c.refused) {
            EXPECT_FALSE(changed);
            EXPECT_TRUE(into.Bv_WarmTempTable == stored.Bv_WarmTempTable) << c.text;
            EXPECT_TRUE(ui.saidContaining(c.said)) << c.text;
        } else {
            EXPECT_TRUE(changed);
            EXPECT_EQ(into.AiringPercent(2, c.night ? 1 : 0, c.row), c.stored) << c.text;
            if (c.row != 0 || c.night) {
                EXPECT_EQ(into.AiringPercent(2, 0, 0), 55.0f);
            }
            // The other user-day type is not touched.
            for (int p = 0; p <= 1; ++p)
                for (int r = 0; r < AiringPercentDialog::kRows; ++r)
                    EXPECT_EQ(into.AiringPercent(1, p, r), stored.AiringPercent(1, p, r));
        }
    }
}

TEST(AiringPercentDialog, OkWithoutADifferenceMarksNothing) {
    const VentilationState stored = Stored();
    AiringPercentDialog d(stored, 1, {nullptr, Text});
    VentilationState into = stored;
    bool refused = true;
    EXPECT_FALSE(d.Commit(into, refused));
    EXPECT_FALSE(refused);
    EXPECT_EQ(d.Help(), "T1117");
}

}  // namespace
}  // namespace kd7
