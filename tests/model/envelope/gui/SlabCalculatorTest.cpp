// The slab-on-ground calculator without its window: B, Uf, d and U by the
// simplified method against hand calculations, either decimal sign, the
// guarded divisions, and "store" and the base data at closing.
#include "model/envelope/gui/uvalue/SlabCalculator.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

struct Slab : ::testing::Test {
    ScriptedUserDialogs ui;
    UvalBaseType base;  // the defaults
    std::optional<float> stored;
    SlabCalculator open(char sign = '.') {
        return SlabCalculator(base, {ui, [](int n) { return "<" + std::to_string(n) + ">"; }, sign,
                                     [this](float v) { stored = v; }});
    }
};

TEST_F(Slab, TheShownFiguresOfTheMethod) {
    struct Case {
        const char *A, *P;
        int lamda, mode, rfval;
        const char *ri, *u;
        const char *B, *Uf, *d, *U;
    } cases[] = {
        // Defaults: B = 2·234/100; S = 1.0 + 0.13; d = 2.3·1.13 = 2.599 < B:
        // U = 2·2.3/(π·4.68 + 2.599) · ln(π·4.68/2.599 + 1).
        {"234", "100", 1, 0, 1, "0.13", "", "4.68", "0.88", "2.60", "0.50400"},
        // B = 5; S = 3.9 + 0.13 = 4.03, d = 1.4·4.03 = 5.642 ≥ B: U = 1.4/(0.457·5 + 5.642).
        {"100", "40", 0, 0, 2, "0.13", "", "5.00", "0.25", "5.64", "0.17661"},
        // The floor's U-value 0.25: d = 1.4/0.25 = 5.6 ≥ B: U = 1.4/(2.285 + 5.6).
        {"100", "40", 0, 1, 2, "0.13", "0.25", "5.00", "0.25", "5.60", "0.17755"},
        // No perimeter: B 0; d ≥ B takes the second formula.
        {"100", "0", 0, 0, 2, "0.13", "", "0.00", "0.25", "5.64", "0.24814"},
        // All resistances 0: Uf "-", d 0 = B 0, U 0.
        {"0", "0", 1, 0, 3, "0", "", "0.00", "-", "0.00", "0.00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.U);
        SlabCalculator s = open();
        s.fields.golvyta = c.A, s.fields.golvomkrets = c.P, s.fields.lamda = c.lamda, s.fields.Rfinval = c.mode;
        s.fields.Rfval = c.rfval, s.fields.ri = c.ri, s.fields.ry = "0", s.fields.rf = "0";
        if (c.mode == 1) s.fields.u = c.u;
        s.calculate();
        EXPECT_EQ(s.shown.Bv, c.B);
        EXPECT_EQ(s.fields.u, c.Uf);
        EXPECT_EQ(s.shown.dv, c.d);
        EXPECT_EQ(s.shown.Uval, c.U);
    }
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Slab, DEqualToBTakesTheInsulatedFormula) {
    // B = 2·10/4 = 5 and d = 1.0·5.0 = 5: U = 1/(0.457·5 + 5).
    SlabInput in;
    in.area = 10, in.perimeter = 4, in.lambdaOption = 3, in.lambdaOwn = 1, in.mode = 0, in.rfOption = 3,
    in.rfOwn = 5;
    const SlabResult r = SlabUValue(in);
    ASSERT_EQ(*r.d, r.B);
    EXPECT_NEAR(r.U, 1 / (0.457 * 5 + 5), 1e-6);
    // Just below B the logarithmic one: 2/(π·5 + 4.99) · ln(π·5/4.99 + 1).
    in.rfOwn = 4.99f;
    EXPECT_NEAR(SlabUValue(in).U, 2 / (3.1416 * 5 + 4.99) * std::log(3.1416 * 5 / 4.99 + 1), 1e-5);
}

TEST_F(Slab, ANegativeLogarithmArgumentIsAMessage) {
    SlabCalculator s = open();
    s.fields.ri = "-3";  // S = 1 − 3 = −2, d = −4.6 < B: π·B/d + 1 < 0
    s.calculate();
    EXPECT_EQ(s.shown.Uval, "");
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"<8900>"});
    s.calculate();
    EXPECT_EQ(ui.messages().size(), 1u);  // told once
    EXPECT_FALSE(s.store());
    EXPECT_FALSE(stored);
}

TEST_F(Slab, DecimalCommaShownAndEitherSignStored) {
    SlabCalculator s = open(',');
    EXPECT_EQ(s.shown.Uval, "0,50400");
    EXPECT_EQ(s.shown.Bv, "4,68");
    ASSERT_TRUE(s.store());
    EXPECT_FLOAT_EQ(*stored, 0.504f);
    for (const char* typed : {"0.5", "0,5", " 0,5 "}) {
        s.shown.Uval = typed;
        ASSERT_TRUE(s.store()) << typed;
        EXPECT_FLOAT_EQ(*stored, 0.5f);
    }
    stored.reset();
    s.shown.Uval = "0,5x";
    EXPECT_FALSE(s.store());
    EXPECT_FALSE(stored);
    EXPECT_EQ(ui.messages().size(), 1u);
}

TEST_F(Slab, ClosingKeepsTheInputsForTheNextOpening) {
    SlabCalculator s = open();
    s.fields.golvyta = "150,5";
    s.fields.lamda = 2;
    s.fields.Rfinval = 1;
    s.fields.u = "0.3";
    s.calculate();
    s.writeBack(base);
    EXPECT_FLOAT_EQ(base.golvyta, 150.5f);
    EXPECT_EQ(base.lamda, 2);
    EXPECT_EQ(base.Rfinval, 1);
    EXPECT_FLOAT_EQ(base.u, 0.3f);
    const SlabCalculator again = open();
    EXPECT_EQ(again.fields.golvyta, "150.5");
    EXPECT_EQ(again.fields.lamda, 2);
    // A stored option that is none of the window's chooses none.
    base.lamda = 7;
    EXPECT_EQ(open().fields.lamda, -1);
}

// The inputs open in the program's decimal sign and a typed one reads in
// either. A box left as shown stands for the stored input itself: seven
// digits do not give 123.456789f or 0.123456789f back, so closing without a
// change keeps the base data to the last bit and the U-value is that of the
// stored area, 2·123.456789/40 = 6.17284 wide, d = 1.4/0.25 = 5.6 < B:
// U = 2·1.4/(π·6.17284 + 5.6) · ln(π·6.17284/5.6 + 1) = 0.16758.
TEST_F(Slab, TheInputsShowTheProgramsSignAndAnUntouchedBoxKeepsItsValue) {
    const struct {
        char sign;
        const char *area, *ri, *typed;  // typed: 40.5 in the other sign
        const char *B, *U;
    } cases[] = {{',', "123,4568", "0,1234568", "40.5", "6,17", "0,16758"},
                 {'.', "123.4568", "0.1234568", "40,5", "6.17", "0.16758"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        base.golvyta = 123.456789f;
        base.golvomkrets = 40;
        base.ri = 0.123456789f;
        base.lamda = 0;
        base.Rfinval = 1;
        base.u = 0.25f;
        SlabCalculator s = open(c.sign);
        EXPECT_EQ(s.fields.golvyta, c.area);
        EXPECT_EQ(s.fields.ri, c.ri);
        EXPECT_EQ(s.shown.Bv, c.B);
        EXPECT_EQ(s.shown.Uval, c.U);
        s.writeBack(base);
        EXPECT_EQ(base.golvyta, 123.456789f);
        EXPECT_EQ(base.ri, 0.123456789f);
        EXPECT_EQ(base.u, 0.25f);

        s.fields.golvomkrets = c.typed;
        s.calculate();
        s.writeBack(base);
        EXPECT_FLOAT_EQ(base.golvomkrets, 40.5f);
        EXPECT_EQ(base.golvyta, 123.456789f);
    }
}

}  // namespace
}  // namespace kd7
