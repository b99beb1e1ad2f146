// The latent cooling need dialog: 0.3 and 0.7 open their options, another
// value opens "Eget värde" with it; an empty own value stores 0, a letter nothing,
// and an own value outside the share 0..1 nothing either (the coil would work
// with the nearer end instead).
#include "model/ventilation/gui/calculators/LatentCoolDialog.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kd7 {
namespace {

TEST(LatentCoolDialog, OptionsOwnValueAndLetters) {
    LatentCoolDialog standard(0.3f);
    EXPECT_EQ(standard.OptionD, 0);
    EXPECT_EQ(standard.OptionDvalue, "");
    EXPECT_EQ(*standard.Value(nullptr), 0.3f);
    EXPECT_EQ(LatentCoolDialog(0.7f).OptionD, 1);
    LatentCoolDialog own(0.5f);
    EXPECT_EQ(own.OptionD, 2);
    EXPECT_EQ(own.OptionDvalue, "0.5");
    own.OptionDvalue = "";
    EXPECT_EQ(*own.Value(nullptr), 0.0f);
    own.OptionDvalue = "0,45";
    EXPECT_FLOAT_EQ(*own.Value(nullptr), 0.45f);
    ScriptedUserDialogs ui;
    own.OptionDvalue = "o.5";
    EXPECT_FALSE(own.Value(&ui));
    EXPECT_TRUE(ui.saidContaining("o.5"));
    own.OptionD = 1;
    EXPECT_EQ(*own.Value(&ui), 0.7f);
}

TEST(LatentCoolDialog, AnOwnValueOutsideTheShareIsRefusedWithTheTypedText) {
    struct Case {
        const char* typed;
        std::optional<float> stored;
    };
    const Case cases[] = {{"1.5", std::nullopt}, {"-0,1", std::nullopt}, {"5", std::nullopt},
                          {"1", 1.0f},           {"0", 0.0f},           {"0,999", 0.999f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        LatentCoolDialog own(0.5f);
        own.OptionDvalue = c.typed;
        ScriptedUserDialogs ui;
        const std::optional<float> v = own.Value(&ui);
        EXPECT_EQ(v.has_value(), c.stored.has_value());
        if (v && c.stored) {
            EXPECT_FLOAT_EQ(*v, *c.stored);
        }
        EXPECT_EQ(ui.saidContaining(std::string(c.typed) + " ligger utanför"), !c.stored.has_value());
    }
}

}  // namespace
}  // namespace kd7
