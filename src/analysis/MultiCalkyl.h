#pragma once
// The life-cycle comparison of up to five alternatives (A to E, indices
// 0..4) of a building's energy supply: for each, investment, interest,
// period, the heat, electricity and cooling bought and their prices, the
// maintenance and the real price change of each cost; the yearly operating
// cost, its present value, the life-cycle cost, the differences to a
// reference alternative and the pay-off time of the extra investment.
// The comparison window copies the program's instance, edits the copy
// through the indexed accessors and runs `Calc`; its OK copies it back.
#include "base/BoundedArray.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kd7 {

class RunContext;

class MultiCalkyl {
public:
    // An energy of -99999: the yearly cost of that carrier was typed, not
    // computed.
    static constexpr float kCostTyped = -99999.0f;

    // The alternatives 0..4 get the defaults, named `defaultName` (language
    // text 3663); index 5 stays empty.
    explicit MultiCalkyl(const std::string& defaultName = {});

    // Settings of the whole comparison.
    std::int16_t Unused = -1;  // read by nothing
    std::int16_t NrOfSim = 2;
    std::int16_t GraphView = 1;
    std::int16_t RefAlternative = 0;
    std::int16_t FetchShoice = 1;
    float EqualEnergyprice = 1;            // 1: every alternative uses A's prices
    float EqualRealPriceAlternation = 1;   // … A's real price changes
    float EqualRent = 1;                   // … A's interest
    float EqualPeriod = 1;                 // … A's period
    std::string Text1, Text2, Text3, Text4;  // assigned by nothing

    // Inputs, index 0..5; an index outside is a subscript error.
#define KD7_MULTI_INPUT(name)                                  \
    float name(int i) const { return name##_(i); }            \
    void name(int i, float v) { name##_(i) = v; }
    KD7_MULTI_INPUT(InvestCost)
    KD7_MULTI_INPUT(Kalkylränta)
    KD7_MULTI_INPUT(Kalkylperiod)
    KD7_MULTI_INPUT(energivh)
    KD7_MULTI_INPUT(EnergyCostHPrim)
    KD7_MULTI_INPUT(EnergyCostH)
    KD7_MULTI_INPUT(EnergiprisökningF)
    KD7_MULTI_INPUT(EnergiprisökningH)
    KD7_MULTI_INPUT(kostnadh)
    KD7_MULTI_INPUT(energivE)
    KD7_MULTI_INPUT(EnergyCostE)
    KD7_MULTI_INPUT(EnergiprisökningE)
    KD7_MULTI_INPUT(kostnadE)
    KD7_MULTI_INPUT(energivC)
    KD7_MULTI_INPUT(EnergyCostC)
    KD7_MULTI_INPUT(EnergiprisökningC)
    KD7_MULTI_INPUT(kostnadC)
    KD7_MULTI_INPUT(kostnadt)
#undef KD7_MULTI_INPUT
    const std::string& Descript(int i) const { return Descript_(i); }
    void Descript(int i, std::string v) { Descript_(i) = std::move(v); }

    // Copy alternative `index`'s values to the other alternatives 0..4.
    void SetSameEqualRealPriceAlternation(int index);
    void SetSameEnergyCost(int index);  // not `EnergyCostHPrim`
    void SetSameEqualPeriod(int index);
    void SetSameEqualRänta(int index);

    // Equalises from alternative A as the flags say, then computes every
    // result of alternatives 0..4. A price change of -100 % gives that cost
    // no present value (told through ctx).
    void Calc(RunContext* ctx = nullptr);
    // This comparison's settings and inputs (0..5) from `other`; results
    // are left to the next Calc.
    void SetEqual(const MultiCalkyl& other);
    void CopyOf(const MultiCalkyl&) {}

    // Results of Calc, index 0..5.
    using Table = FixedArray<float, Dim<0, 5>>;
    Table nuvärdeh, nuvärdeE, nuvärdeC, nuvärdet;  // present values, whole kronor
    Table kostnadSumma;                             // yearly operating cost
    Table nuvärdeSumma;                             // its present value
    Table totalkostnad;                             // life-cycle cost
    Table diffKostnad, diffNuvärde, diffInvest, diffTotal;  // minus the reference alternative's
    Table PayOffTime;                                // years

private:
    Table InvestCost_, Kalkylränta_, Kalkylperiod_, energivh_, EnergyCostHPrim_, EnergyCostH_, EnergiprisökningF_,
        EnergiprisökningH_, kostnadh_, energivE_, EnergyCostE_, EnergiprisökningE_, kostnadE_, energivC_,
        EnergyCostC_, EnergiprisökningC_, kostnadC_, kostnadt_;
    FixedArray<std::string, Dim<0, 5>> Descript_;
};

}  // namespace kd7
