// The opening-degree window's checks: the high temperature above the low,
// opening degrees within 0..1 at both ends, the second mode's caption at the
// lowest allowed temperature, and an OK that stores nothing when refused
// and marks nothing when nothing differs.
#include "model/ventilation/gui/airing/WindowAiringDialog.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Text(int n) { return "T" + std::to_string(n); }

TEST(WindowAiringDialog, ChecksBeforeAnythingIsStored) {
    ScriptedUserDialogs ui;
    const WindowAiring stored{0, 23, 21, 0.5f, 0.1f, 0.3f, 0};
    struct Case {
        const char *high, *low, *opening;
        bool refused;
        const char* said;
    };
    const Case cases[] = {{"23", "23", "0.5", true, "T1158"}, {"23", "21", "1.01", true, "T1160"},
                          {"23", "21", "-0.01", true, "T1160"}, {"23", "21", "x", true, "T9602"},
                          {"23", "21", "1", false, ""},         {"23", "21", "0", false, ""}};
    for (const Case& c : cases) {
        ui.clear();
        WindowAiringDialog d(stored, {&ui, Text, 20});
        d.TempHigh = c.high;
        d.TempLow = c.low;
        d.Opening[2] = c.opening;
        WindowAiring into = stored;
        bool refused = false;
        const bool changed = d.Commit(into, refused);
        EXPECT_EQ(refused, c.refused) << c.opening;
        if (c.refused) {
            EXPECT_EQ(into, stored);
            EXPECT_FALSE(changed);
            EXPECT_TRUE(ui.saidContaining(c.said)) << c.said;
        } else {
            EXPECT_TRUE(changed);
            EXPECT_FLOAT_EQ(into.Opening3, std::stof(c.opening));
        }
    }
}

TEST(WindowAiringDialog, ModeCaptionAndAnUnchangedOk) {
    const WindowAiring stored{1, 23, 20, 0.5f, 0.1f, 0.3f, 0};
    WindowAiringDialog d(stored, {nullptr, Text, 20});
    EXPECT_EQ(d.Mode, 1);
    EXPECT_EQ(d.ModeCaption(), "T1163");  // equal to the lowest allowed
    d.TempLow = "21.5";
    EXPECT_EQ(d.ModeCaption(), "T116121.5°C");
    d.TempLow = "20";
    WindowAiring into = stored;
    bool refused = true;
    EXPECT_FALSE(d.Commit(into, refused));  // the same values: nothing changed
    EXPECT_FALSE(refused);
    d.Mode = 0;
    EXPECT_TRUE(d.Commit(into, refused));
    EXPECT_EQ(into.Mode, 0);
}

}  // namespace
}  // namespace kd7
