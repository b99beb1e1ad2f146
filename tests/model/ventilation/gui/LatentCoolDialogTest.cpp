// The latent cooling need dialog: 0.3 and 0.7 open their options, another
// value opens "Eget värde" with it; an empty own value stores 0, a letter nothing.
#include "model/ventilation/gui/calculators/LatentCoolDialog.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kd7
