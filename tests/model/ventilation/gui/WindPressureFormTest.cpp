// The wind-pressure calculator's boxes: the defaults at a constant 5 m/s give
// 15 c Pa (10.50 for facade 1's 0.7), the computed factors fill and lock the
// form-factor boxes, a share of 0 shows "-", and no area shows no means.
#include "model/ventilation/gui/calculators/WindPressurePresenter.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(WindPressurePresenter, DefaultsTypedAndComputedFactors) {
    WindPressurePresenter f;
    EXPECT_EQ(f.Indata[17], "10.50");
    EXPECT_EQ(f.Indata[18], "7.50");
    EXPECT_EQ(f.Indata[23], "-");  // the base, share 0
    // (0.7 + 0.5 + 1.2 + 0.6 + 0.6 + 0.3) · 15 · 100 / 500 = 11.70.
    EXPECT_EQ(f.Indata[24], "11.70");
    EXPECT_EQ(f.ResLabel[1], "Medeltrycket i byggnaden är 11.7 Pa");
    // The interior's factor is the 0 the pressures are taken against, in both modes.
    EXPECT_EQ(f.Indata[15], "0.00");
    EXPECT_TRUE(f.FormBoxesEnabled());

    f.AutoForm = true;
    f.Indata[27] = "0";
    f.Calc();
    EXPECT_FALSE(f.FormBoxesEnabled());
    EXPECT_EQ(f.Indata[1], "0.40");
    EXPECT_EQ(f.Indata[3], "-0.20");
    EXPECT_EQ(f.Indata[5], "-0.30");
    EXPECT_EQ(f.Indata[7], "-0.34");
    EXPECT_EQ(f.Indata[13], "0.00");
    EXPECT_EQ(f.Indata[15], "0.00");
    EXPECT_EQ(f.Indata[17], "6.00");  // 0.40 · 15
    f.Indata[27] = "60";
    f.Calc();
    EXPECT_EQ(f.Indata[1], "0.11");
    f.Indata[30] = "-90";
    f.Calc();
    EXPECT_EQ(f.Indata[9], "-0.60");
    EXPECT_EQ(f.Indata[11], "-0.60");
}

TEST(WindPressurePresenter, LettersReadAsZeroAndNoAreaShowsDashes) {
    WindPressurePresenter f(',');
    EXPECT_EQ(f.Indata[17], "10,50");
    EXPECT_EQ(f.Indata[15], "0,00");
    f.Indata[1] = "x";
    f.Calc();
    EXPECT_EQ(f.Indata[17], "0,00");
    for (int j = 0; j < 7; ++j) f.Indata[static_cast<std::size_t>(WindPressurePresenter::ShareBox(j))] = "0";
    f.Calc();
    EXPECT_EQ(f.Indata[24], "–");
    EXPECT_EQ(f.Indata[17], "-");
    EXPECT_EQ(f.ResLabel[0], "Medeltrycket över klimatskalet för byggnaden är – Pa");
    f.Indata[14] = "100";
    f.Indata[26] = "0";
    f.Calc();
    EXPECT_EQ(f.Indata[24], "–");
    EXPECT_EQ(f.Indata[23], "-");
}

}  // namespace
}  // namespace kd7
