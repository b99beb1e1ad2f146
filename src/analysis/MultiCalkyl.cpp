/*
 * Turns the yearly energy use, prices and maintenance of the alternatives at indices 0..4 into
 * yearly costs, present values and life-cycle costs, then subtracts those of a reference
 * alternative. `Calc` first lets the equalising flags overwrite inputs with alternative 0's, then
 * fills the results in one pass and the differences in a second. The inputs and results are tables
 * in the object itself, so results are current only after a `Calc` that follows the last edit.
 * `SetEqual` transfers settings and inputs between two instances.
 */
#include "analysis/MultiCalkyl.h"

#include "analysis/PresentValue.h"

#include <cmath>

namespace kd7 {

// The result tables start at 1 as placeholders until `Calc` runs. With these defaults `Calc` gives
// a heat cost of 1 × 1 × 1000 = 1000 a year, a present value of 4329 (5 % over 5 years) and, with
// the investment of 1, a life-cycle cost of 4330.
MultiCalkyl::MultiCalkyl(const std::string& defaultName) {
    for (int i = 0; i <= 4; ++i) {
        Descript_(i) = defaultName;
        InvestCost_(i) = 1;
        Kalkylränta_(i) = 5;
        Kalkylperiod_(i) = 5;
        energivh_(i) = 1;
        EnergyCostHPrim_(i) = 0;
        EnergyCostH_(i) = 1;
        EnergiprisökningH_(i) = 0;
        kostnadh_(i) = 1;
        energivE_(i) = 0;
        EnergyCostE_(i) = 1;
        EnergiprisökningE_(i) = 0;
        kostnadE_(i) = 0;
        energivC_(i) = 0;
        EnergyCostC_(i) = 1;
        EnergiprisökningC_(i) = 0;
        kostnadC_(i) = 0;
        kostnadt_(i) = 0;
        EnergiprisökningF_(i) = 0;
        for (Table* t : {&nuvärdeh, &nuvärdeE, &nuvärdeC, &nuvärdet, &kostnadSumma, &nuvärdeSumma, &totalkostnad,
                         &diffKostnad, &diffNuvärde, &diffInvest, &diffTotal, &PayOffTime})
            (*t)(i) = 1;
    }
}

void MultiCalkyl::SetSameEqualRealPriceAlternation(int index) {
    for (int i = 0; i <= 4; ++i) {
        if (i == index) continue;
        EnergiprisökningH_(i) = EnergiprisökningH_(index);
        EnergiprisökningE_(i) = EnergiprisökningE_(index);
        EnergiprisökningC_(i) = EnergiprisökningC_(index);
        EnergiprisökningF_(i) = EnergiprisökningF_(index);
    }
}

// `EnergyCostHPrim_` stays with each alternative, so one holding a nonzero value there is still
// priced by it in `Calc`, whatever heat price is copied here.
void MultiCalkyl::SetSameEnergyCost(int index) {
    for (int i = 0; i <= 4; ++i) {
        if (i == index) continue;
        EnergyCostH_(i) = EnergyCostH_(index);
        EnergyCostE_(i) = EnergyCostE_(index);
        EnergyCostC_(i) = EnergyCostC_(index);
    }
}

void MultiCalkyl::SetSameEqualPeriod(int index) {
    for (int i = 0; i <= 4; ++i)
        if (i != index) Kalkylperiod_(i) = Kalkylperiod_(index);
}

void MultiCalkyl::SetSameEqualRänta(int index) {
    for (int i = 0; i <= 4; ++i)
        if (i != index) Kalkylränta_(i) = Kalkylränta_(index);
}

void MultiCalkyl::Calc(RunContext* ctx) {
    using economy::PresentValue;
    // Equalising must come before the loop, which reads these inputs. It overwrites what
    // alternatives 1..4 held, so clearing a flag later does not bring their old values back.
    if (EqualRent == 1) SetSameEqualRänta(0);
    if (EqualPeriod == 1) SetSameEqualPeriod(0);
    if (EqualEnergyprice == 1) SetSameEnergyCost(0);
    if (EqualRealPriceAlternation == 1) SetSameEqualRealPriceAlternation(0);

    for (int i = 0; i <= 4; ++i) {
        const float r = Kalkylränta_(i);
        const float N = Kalkylperiod_(i);
        // Heat is priced per MWh: from the heat supply when it gives a
        // price, 1 when the typed "energy" is itself a cost.
        float p = EnergyCostH_(i) * 1000.0f;
        // `EnergyCostH_` of 0.8 gives 800 when `EnergyCostHPrim_` is 0; a value of 650 there is
        // used as it stands, and a negative one makes p 1.
        if (EnergyCostHPrim_(i) < 0) p = 1.0f;
        else if (EnergyCostHPrim_(i) > 0) p = EnergyCostHPrim_(i);
        // With `kCostTyped` as the energy, the stored cost is left alone and goes into the present
        // value as typed.
        if (energivh_(i) != kCostTyped) kostnadh_(i) = p * energivh_(i);
        nuvärdeh(i) = PresentValue(kostnadh_(i), r, EnergiprisökningH_(i), N, ctx);
        if (energivE_(i) != kCostTyped) kostnadE_(i) = EnergyCostE_(i) * energivE_(i) * 1000.0f;
        nuvärdeE(i) = PresentValue(kostnadE_(i), r, EnergiprisökningE_(i), N, ctx);
        if (energivC_(i) != kCostTyped) kostnadC_(i) = EnergyCostC_(i) * energivC_(i) * 1000.0f;
        nuvärdeC(i) = PresentValue(kostnadC_(i), r, EnergiprisökningC_(i), N, ctx);
        nuvärdet(i) = PresentValue(kostnadt_(i), r, EnergiprisökningF_(i), N, ctx);
        kostnadSumma(i) = kostnadE_(i) + kostnadh_(i) + kostnadC_(i) + kostnadt_(i);
        nuvärdeSumma(i) = nuvärdeE(i) + nuvärdeh(i) + nuvärdeC(i) + nuvärdet(i);
        totalkostnad(i) = InvestCost_(i) + nuvärdeSumma(i);
    }
    // The differences need a loop of their own: the reference may have a higher index than i, and
    // its sums must be ready first.
    const int R = RefAlternative;
    for (int i = 0; i <= 4; ++i) {
        diffKostnad(i) = kostnadSumma(i) - kostnadSumma(R);
        diffNuvärde(i) = nuvärdeSumma(i) - nuvärdeSumma(R);
        diffInvest(i) = InvestCost_(i) - InvestCost_(R);
        diffTotal(i) = totalkostnad(i) - totalkostnad(R);
        // An extra investment of 50000 that lowers the yearly cost by 10000 gives -50000 / -10000
        // = 5 years. Cost differences within 0.001 give 0 instead of a division by almost nothing,
        // which also covers the reference itself.
        PayOffTime(i) = (diffKostnad(i) > 0.001f || diffKostnad(i) < -0.001f) ? -diffInvest(i) / diffKostnad(i) : 0.0f;
    }
}

void MultiCalkyl::SetEqual(const MultiCalkyl& o) {
    NrOfSim = o.NrOfSim;
    GraphView = o.GraphView;
    RefAlternative = o.RefAlternative;
    FetchShoice = o.FetchShoice;
    EqualEnergyprice = o.EqualEnergyprice;
    EqualRealPriceAlternation = o.EqualRealPriceAlternation;
    EqualRent = o.EqualRent;
    EqualPeriod = o.EqualPeriod;
    Unused = 0;
    // The cost tables must be copied along with the energies, since `Calc` does not recompute a
    // cost whose energy is `kCostTyped`.
    Descript_ = o.Descript_;
    InvestCost_ = o.InvestCost_;
    Kalkylränta_ = o.Kalkylränta_;
    Kalkylperiod_ = o.Kalkylperiod_;
    energivh_ = o.energivh_;
    EnergyCostHPrim_ = o.EnergyCostHPrim_;
    EnergyCostH_ = o.EnergyCostH_;
    EnergiprisökningF_ = o.EnergiprisökningF_;
    EnergiprisökningH_ = o.EnergiprisökningH_;
    kostnadh_ = o.kostnadh_;
    energivE_ = o.energivE_;
    EnergyCostE_ = o.EnergyCostE_;
    EnergiprisökningE_ = o.EnergiprisökningE_;
    kostnadE_ = o.kostnadE_;
    energivC_ = o.energivC_;
    EnergyCostC_ = o.EnergyCostC_;
    EnergiprisökningC_ = o.EnergiprisökningC_;
    kostnadC_ = o.kostnadC_;
    kostnadt_ = o.kostnadt_;
}

}  // namespace kd7
