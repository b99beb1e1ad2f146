// How a heat pump shares its electric capacity over the day parts and the
// parts of the heating system: hand-worked cases, and the balance of heat and
// power over random demands and capacities for two heat pumps in a row.
#include "model/supply/HeatPumpSharing.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace kd7;

namespace {

HeatDemand Table(float r, float v, float w) {
    HeatDemand q;
    for (int d = 1; d <= 2; ++d) {
        q(d, 1) = r;
        q(d, 2) = v;
        q(d, 3) = w;
    }
    return q;
}

PriorMatrix Prior(std::initializer_list<std::int16_t> nine) {
    PriorMatrix p{};
    auto it = nine.begin();
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) p(i, j) = *it++;
    return p;
}

// A heat pump with the same COPs in both day parts, no storage.
PrimärEnergiUnits Pump(std::int16_t mode, const PriorMatrix& prior, float c1, float c2, float c3) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.Connect = mode;
    u.Prior = prior;
    u.COPResAll = Table(c1, c2, c3);
    u.DayAcc.fill(0);
    return u;
}

struct Outcome {
    HeatDemand R, C, F;
    std::vector<std::string> notices;
};

Outcome Distribute(PrimärEnergiUnits& u, const HeatDemand& demand, float k1, float k2, float fuelDivisor = 1) {
    Outcome r;
    r.R = demand;
    UnitRunContext ctx;
    ctx.Notice = [&](std::string_view, std::string_view text) { r.notices.emplace_back(text); };
    FixedArray<float, Dim<1, 2>> K;
    K(1) = k1;
    K(2) = k2;
    u.DistrubHeatPump(ctx, 1, K, 0, fuelDivisor, r.R, r.C, r.F);
    return r;
}

void ExpectRow(const HeatDemand& t, int d, float a, float b, float c, const char* what) {
    EXPECT_NEAR(t(d, 1), a, 1e-5) << what << " part 1, day part " << d;
    EXPECT_NEAR(t(d, 2), b, 1e-5) << what << " part 2, day part " << d;
    EXPECT_NEAR(t(d, 3), c, 1e-5) << what << " part 3, day part " << d;
}

// ---------------------------------------------------------------- strategies

// One strategy on day part 1, with the COPs (c1, c2, c3), demand Q and
// capacity K; expected covers, bought energy and capacity left, by hand.
struct StrategyCase {
    const char* name;
    int strategy;  // 0 XCX part 3, 1 XCX12, 2 water first, 3 group first, 4 water and 12, 5 all
    float c1, c2, c3;
    float q1, q2, q3;
    float K;
    float C1, C2, C3;
    float F1, F2, F3;
    float Kleft;
};

const StrategyCase kStrategyCases[] = {
    // Hot water 3 at COP 1.5 needs 2; only 1.2 free: 1.8 heat, the rest left.
    {"one part short", 0, 2, 2, 1.5f, 0, 0, 3, 1.2f, 0, 0, 1.8f, 0, 0, 1.2f, 0},
    {"one part whole", 0, 2, 2, 1.5f, 0, 0, 3, 5, 0, 0, 3, 0, 0, 2, 3},
    // Group 6 + 2 at COP 2 needs 4; enough: each part its demand, K lowered by 4.
    {"group whole", 1, 2, 9, 1, 6, 2, 0, 5, 6, 2, 0, 3, 1, 0, 1},
    // Only 2 free: 4 heat shared 3:1 as the demands are.
    {"group short", 1, 2, 9, 1, 6, 2, 0, 2, 3, 1, 0, 1.5f, 0.5f, 0, 0},
    // Hot water needs 3 / 1.5 = 2 > K: all of K to hot water, nothing to the group.
    {"water first, K below the water's need", 2, 2, 2, 1.5f, 4, 2, 3, 1.5f, 0, 0, 2.25f, 0, 0, 1.5f, 0},
    {"water first, then the group", 2, 2, 2, 1.5f, 4, 2, 3, 3.5f, 2, 1, 3, 1, 0.5f, 2, 0},
    {"group first, then water", 3, 2, 2, 1.5f, 4, 2, 3, 4, 4, 2, 1.5f, 2, 1, 1, 0},
    // Power needs 2 + 1 + 2 = 5 (the coil at the radiators' COP 2); 2.5 free: half each.
    {"water and group, shared", 4, 2, 4, 1.5f, 4, 2, 3, 2.5f, 2, 1, 1.5f, 1, 0.5f, 1, 0},
    {"water and group, whole", 4, 2, 4, 1.5f, 4, 2, 3, 6, 4, 2, 3, 2, 1, 2, 1},
    // Hot water at 0.8 is not usable: the group first, then nothing for water.
    {"water and group, water unusable", 4, 2, 4, 0.8f, 4, 2, 3, 6, 4, 2, 0, 2, 1, 0, 3},
    // The coil's COP 0.5 is not usable: radiators (need 2) and water (need 2)
    // share 2 in proportion to their needs.
    {"all, one part unusable", 5, 2, 0.5f, 1.5f, 4, 2, 3, 2, 2, 0, 1.5f, 1, 0, 1, 0},
    {"all, each its own COP", 5, 2, 4, 1.5f, 4, 2, 3, 2.25f, 2, 1, 1.5f, 1, 0.25f, 1, 0},
};

void PrintTo(const StrategyCase& c, std::ostream* os) { *os << c.name; }

class Strategy : public ::testing::TestWithParam<StrategyCase> {};

TEST_P(Strategy, HandWorked) {
    const StrategyCase& s = GetParam();
    const HeatDemand cops = Table(s.c1, s.c2, s.c3);
    const HeatPumpCops hp{cops, 0.8f};
    HeatDemand Q = Table(s.q1, s.q2, s.q3), C{}, F{};
    float K = s.K;
    std::int16_t pending = 1;
    switch (s.strategy) {
        case 0: DistrubHeatPumpXCX(hp, 3, 1, 1, pending, K, 1, Q, C, F); break;
        case 1: DistrubHeatPumpXCX12(hp, 1, 1, pending, K, 1, Q, C, F); break;
        case 2: DistrubHeatPumpWaterFirstThen12(hp, 1, K, 1, Q, C, F); break;
        case 3: DistrubHeatPump12FirstThenWater(hp, 1, K, 1, Q, C, F); break;
        case 4: DistrubHeatPumpWaterAnd12(hp, 1, K, 1, Q, C, F); break;
        case 5: DistrubHeatPumpAll(hp, 1, K, 1, Q, C, F); break;
    }
    ExpectRow(C, 1, s.C1, s.C2, s.C3, "cover");
    ExpectRow(F, 1, s.F1, s.F2, s.F3, "bought");
    ExpectRow(Q, 1, s.q1 - s.C1, s.q2 - s.C2, s.q3 - s.C3, "left");
    EXPECT_NEAR(K, s.Kleft, 1e-5);
    // The other day part is left alone.
    ExpectRow(C, 2, 0, 0, 0, "night cover");
    ExpectRow(Q, 2, s.q1, s.q2, s.q3, "night demand");
}

INSTANTIATE_TEST_SUITE_P(HeatPumpSharing, Strategy, ::testing::ValuesIn(kStrategyCases),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(HeatPumpSharing, PartAtTheLowestCopIsDealtWithAndGetsNothing) {
    const HeatDemand cops = Table(0.8f, 2, 2);
    const HeatPumpCops hp{cops, 0.8f};
    HeatDemand Q = Table(5, 0, 0), C{}, F{};
    float K = 10;
    std::int16_t pending = 1;
    DistrubHeatPumpXCX(hp, 1, 1, 1, pending, K, 1, Q, C, F);
    EXPECT_EQ(pending, 0);
    EXPECT_EQ(C(1, 1), 0);
    EXPECT_EQ(K, 10);
    // A later sub-level can no longer serve it; an unticked part stays pending.
    DistrubHeatPumpXCX(hp, 1, 1, 1, pending, K, 1, Q, C, F);
    EXPECT_EQ(Q(1, 1), 5);
    std::int16_t other = 1;
    DistrubHeatPumpXCX(hp, 2, 1, 2, other, K, 1, Q, C, F);
    EXPECT_EQ(other, 1);
}

TEST(HeatPumpSharing, WaterAndGroupWithUnusableWaterIsGroupFirst) {
    const HeatDemand cops = Table(2.5f, 3, 0.8f);
    const HeatPumpCops hp{cops, 0.8f};
    for (float k : {0.5f, 2.0f, 10.0f}) {
        HeatDemand Q1 = Table(3, 2, 4), C1{}, F1{}, Q2 = Q1, C2{}, F2{};
        float K1 = k, K2 = k;
        DistrubHeatPumpWaterAnd12(hp, 1, K1, 2, Q1, C1, F1);
        DistrubHeatPump12FirstThenWater(hp, 1, K2, 2, Q2, C2, F2);
        EXPECT_EQ(C1, C2);
        EXPECT_EQ(F1, F2);
        EXPECT_EQ(Q1, Q2);
        EXPECT_EQ(K1, K2);
    }
}

TEST(HeatPumpSharing, WholeDemandWithOneCopEvenForUnusableParts) {
    HeatDemand Q = Table(3, 2, 4), C{}, F{};
    DistrubPart_Complet_HeatPump_123(2, 2, C, Q, F, 0.5f);
    ExpectRow(C, 2, 3, 2, 4, "cover");
    ExpectRow(F, 2, 3, 2, 4, "bought");  // C / 2 / 0.5
    ExpectRow(Q, 2, 0, 0, 0, "left");
    // A COP of 0 is never divided by: nothing is delivered.
    HeatDemand Q0 = Table(3, 2, 4), C0{}, F0{};
    DistrubPart_Complet_HeatPump_123(1, 1, C0, Q0, F0, 0);
    ExpectRow(C0, 1, 0, 0, 0, "cover at COP 0");
    ExpectRow(Q0, 1, 3, 2, 4, "left at COP 0");
}

// Random COPs (some at or below the lowest usable, some exactly 0 or below),
// demands and capacities: every strategy covers between 0 and the demand,
// buys exactly the power it takes from K, and leaves K at or above 0.
TEST(HeatPumpSharing, RandomDemandsKeepHeatAndPowerInBalance) {
    std::mt19937 rng(25);
    std::uniform_real_distribution<float> demand(0, 20), cap(-1, 15), copU(0.5f, 6), fd(0.5f, 3);
    std::uniform_int_distribution<int> special(0, 9);
    const auto cop = [&] {
        switch (special(rng)) {
            case 0: return 0.0f;
            case 1: return 0.8f;
            case 2: return -1.0f;
            default: return copU(rng);
        }
    };
    for (int round = 0; round < 3000; ++round) {
        HeatDemand cops;
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) cops(d, j) = cop();
        const HeatPumpCops hp{cops, 0.8f};
        HeatDemand Q0;
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) Q0(d, j) = special(rng) == 0 ? 0.0f : demand(rng);
        const float K0 = cap(rng), V = fd(rng);
        for (int s = 0; s <= 6; ++s) {
            HeatDemand Q = Q0, C{}, F{};
            float K = K0;
            std::int16_t pending = 1;
            switch (s) {
                case 0: DistrubHeatPumpXCX(hp, 1 + round % 3, 1, 1, pending, K, V, Q, C, F); break;
                case 1: DistrubHeatPumpXCX12(hp, 1, 1, pending, K, V, Q, C, F); break;
                case 2: DistrubHeatPumpWaterFirstThen12(hp, 1, K, V, Q, C, F); break;
                case 3: DistrubHeatPump12FirstThenWater(hp, 1, K, V, Q, C, F); break;
                case 4: DistrubHeatPumpWaterAnd12(hp, 1, K, V, Q, C, F); break;
                case 5: DistrubHeatPumpAll(hp, 1, K, V, Q, C, F); break;
                case 6: {
                    PartFlags usable;
                    for (int j = 1; j <= 3; ++j) usable(j) = static_cast<std::int16_t>(-(round >> j & 1));
                    DistrubPart_Complet_HeatPump(hp, 1, usable, V, C, Q, F);
                    break;
                }
            }
            float power = 0;
            for (int j = 1; j <= 3; ++j) {
                EXPECT_GE(C(1, j), 0) << "strategy " << s << " round " << round;
                EXPECT_LE(C(1, j), Q0(1, j)) << "strategy " << s << " round " << round;
                EXPECT_FLOAT_EQ(C(1, j) + Q(1, j), Q0(1, j)) << "strategy " << s << " round " << round;
                EXPECT_GE(F(1, j), 0);
                power += F(1, j) * V;
                EXPECT_EQ(C(2, j), 0);
                EXPECT_EQ(Q(2, j), Q0(2, j));
            }
            if (s != 6) {
                EXPECT_GE(K, 0) << "strategy " << s << " round " << round;
                EXPECT_LE(power, std::max(K0, 0.0f) * (1 + 1e-5f) + 1e-6f) << "strategy " << s << " round " << round;
                EXPECT_NEAR(std::max(K0, 0.0f) - K, power, 1e-4f * (1 + power)) << "strategy " << s;
            } else {
                EXPECT_EQ(K, K0);
            }
        }
    }
}

// ------------------------------------------------------------- distribution

TEST(HeatPumpDistribution, ModeZeroDeliversNothing) {
    auto u = Pump(0, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 3, 3);
    u.DayAcc.fill(1);
    const HeatDemand demand = Table(4, 2, 1);
    const Outcome r = Distribute(u, demand, 100, 100);
    EXPECT_EQ(r.R, demand);
    EXPECT_EQ(r.C, HeatDemand{});
    EXPECT_EQ(r.F, HeatDemand{});
}

TEST(HeatPumpDistribution, DayPartWithoutCapacityKeepsItsDemand) {
    auto u = Pump(1, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 3, 3);
    const HeatDemand demand = Table(4, 2, 1);
    const Outcome r = Distribute(u, demand, 0, 100);
    ExpectRow(r.R, 1, 4, 2, 1, "day left");
    ExpectRow(r.C, 1, 0, 0, 0, "day cover");
    ExpectRow(r.C, 2, 4, 2, 1, "night cover");
    ExpectRow(r.R, 2, 0, 0, 0, "night left");
}

TEST(HeatPumpDistribution, HotWaterAtTheLowestCopIsNotServed) {
    auto u = Pump(1, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 4, 0.8f);
    const Outcome r = Distribute(u, Table(6, 4, 5), 100, 100);
    ExpectRow(r.C, 1, 6, 4, 0, "cover");
    ExpectRow(r.F, 1, 2, 1, 0, "bought");
    ExpectRow(r.R, 1, 0, 0, 5, "left");
}

TEST(HeatPumpDistribution, GroupOfAllThreeIsBoughtAtItsLowestCop) {
    auto u = Pump(123, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 2.5f, 2);
    const Outcome r = Distribute(u, Table(4, 2, 4), 100, 100, 2);
    ExpectRow(r.C, 2, 4, 2, 4, "cover");
    ExpectRow(r.F, 2, 1, 0.5f, 1, "bought");  // C / 2 / 2
    ExpectRow(r.R, 2, 0, 0, 0, "left");
}

TEST(HeatPumpDistribution, GroupOfAllThreeShortOfPowerSharesIt) {
    auto u = Pump(123, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 2.5f, 2);
    // Power need 10 / 2 = 5, 2 free: 4 heat, shared as the demands.
    const Outcome r = Distribute(u, Table(4, 2, 4), 2, 2);
    ExpectRow(r.C, 1, 1.6f, 0.8f, 1.6f, "cover");
    ExpectRow(r.F, 1, 0.8f, 0.4f, 0.8f, "bought");
    ExpectRow(r.R, 1, 2.4f, 1.2f, 2.4f, "left");
}

TEST(HeatPumpDistribution, GroupWithoutAUsableCopDeliversNothing) {
    // The lowest COP is 0 (and then 0.001): never divided by, the heat stays.
    for (float low : {0.0f, 0.5f}) {
        auto u = Pump(123, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, low, 2);
        const Outcome r = Distribute(u, Table(4, 2, 4), 100, 100);
        EXPECT_EQ(r.C, HeatDemand{}) << low;
        EXPECT_EQ(r.R, Table(4, 2, 4)) << low;
    }
}

TEST(HeatPumpDistribution, ExactZeroCopIsRaisedAndKept) {
    auto u = Pump(1, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 0, 2);
    const Outcome r = Distribute(u, Table(3, 2, 4), 100, 100);
    EXPECT_FLOAT_EQ(u.COPResAll(1, 2), 0.001f);
    EXPECT_FLOAT_EQ(u.COPResAll(2, 2), 0.001f);
    ExpectRow(r.R, 1, 0, 2, 0, "left");
}

TEST(HeatPumpDistribution, StorageOnTheRadiatorsEvensOutTheCoilToo) {
    auto u = Pump(12, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0}), 3, 3, 2);
    u.DayAcc(1) = 1;
    HeatDemand demand;
    demand(1, 1) = 12, demand(1, 2) = 24, demand(1, 3) = 6;
    demand(2, 1) = 36, demand(2, 2) = 0, demand(2, 3) = 18;
    // Nothing free: what is returned is the evened-out demand.
    const Outcome r = Distribute(u, demand, 0, 0);
    ExpectRow(r.R, 1, 26, 10, 6, "day");  // (36·14 + 12·10) / 24, (0·14 + 24·10) / 24
    ExpectRow(r.R, 2, 26, 10, 18, "night");
}

TEST(HeatPumpDistribution, RadiatorsAndWaterFirstGoToTheSharedPowerInBothDayParts) {
    // Radiators and hot water at level 1, the coil at level 2 (three ticks).
    auto u = Pump(12, Prior({1, 0, 1, 0, 1, 0, 0, 0, 0}), 2, 4, 1.5f);
    const Outcome r = Distribute(u, Table(4, 2, 3), 2.5f, 6);
    // As the worked shared case: power needs 2 + 1 + 2, half of them in the day.
    ExpectRow(r.C, 1, 2, 1, 1.5f, "day cover");
    ExpectRow(r.C, 2, 4, 2, 3, "night cover");
    ExpectRow(r.F, 2, 2, 1, 2, "night bought");
}

TEST(HeatPumpDistribution, SequentialCoverServesTheSubLevelsInTurn) {
    // Hot water at level 1, radiators and coil at level 2.
    auto u = Pump(1, Prior({0, 0, 1, 1, 1, 0, 0, 0, 0}), 3, 4, 2);
    const Outcome r = Distribute(u, Table(6, 4, 3), 3, 3);
    // Hot water needs 1.5; radiators need 2 of the 1.5 left; the coil gets nothing.
    ExpectRow(r.C, 1, 4.5f, 0, 3, "cover");
    ExpectRow(r.F, 1, 1.5f, 0, 1.5f, "bought");
    ExpectRow(r.R, 1, 1.5f, 4, 0, "left");
}

TEST(HeatPumpDistribution, GroupAndWaterShortOfPowerShareIt) {
    // All three at level 1 and one more tick: no pattern, the joint share.
    auto u = Pump(12, Prior({1, 1, 1, 0, 0, 1, 0, 0, 0}), 2, 3, 1.5f);
    const Outcome r = Distribute(u, Table(6, 2, 3), 2.2f, 2.2f);
    // Power shares 2.2 · (6, 2, 3) / 11; the coil at the radiators' COP.
    ExpectRow(r.C, 1, 2.4f, 0.8f, 0.9f, "cover");
    ExpectRow(r.F, 1, 1.2f, 0.4f, 0.6f, "bought");
}

TEST(HeatPumpDistribution, SpareRadiatorHeatGoesToHotWaterAsPower) {
    auto u = Pump(12, Prior({1, 1, 1, 0, 0, 1, 0, 0, 0}), 10, 10, 1);
    // The radiators' share 0.8 of power gives 8 heat for 4 of demand: the 0.4
    // of power left over heats water at COP 1.
    const Outcome r = Distribute(u, Table(4, 0, 6), 2, 2);
    ExpectRow(r.C, 1, 4, 0, 1.6f, "cover");
    EXPECT_NEAR(r.F(1, 1) + r.F(1, 2) + r.F(1, 3), 2, 1e-5);
}

TEST(HeatPumpDistribution, LaterLevelKeepsTheCoverOfAnEarlierOne) {
    // Level 1 covers radiators and coil in full (hot water's COP is too low);
    // level 2 with hot water alone must not wipe that.
    auto u = Pump(1, Prior({1, 1, 1, 0, 0, 1, 0, 0, 0}), 3, 4, 0.5f);
    const Outcome r = Distribute(u, Table(6, 4, 5), 100, 100);
    ExpectRow(r.C, 1, 6, 4, 0, "cover");
    ExpectRow(r.F, 1, 2, 1, 0, "bought");
    ExpectRow(r.R, 1, 0, 0, 5, "left");
}

TEST(HeatPumpDistribution, UnknownGroupingShortOfPowerIsNotedAndLeftToLaterLevels) {
    // Each part on its own with all three at level 1 and one more tick at
    // level 2: the joint share has no rule for this grouping.
    auto u = Pump(1, Prior({1, 1, 1, 1, 0, 0, 0, 0, 0}), 3, 4, 2);
    const Outcome r = Distribute(u, Table(6, 4, 3), 3, 3);
    ASSERT_FALSE(r.notices.empty());
    EXPECT_EQ(r.notices.front(), "What");
    // Level 2 serves the parts in turn: radiators need 2, coil 1 of the 1 left.
    ExpectRow(r.C, 1, 6, 4, 0, "cover");
    ExpectRow(r.R, 1, 0, 0, 3, "left");
}

// Through the unit's operation at a class: the COP from the brine and
// heat-circuit temperatures, then the capacity shared. At 0 °C the brine is
// 5 °C and the circuits 40, 30 and 55 °C: COPs 3.5, 4 and 2.75 by hand.
TEST(HeatPumpDistribution, OperationAtAClassSharesTheCompressorPower) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.Connect = 1;
    u.Prior = Prior({1, 1, 1, 0, 0, 0, 0, 0, 0});
    u.DayAcc.fill(0);
    u.OutdoorTempMin = -30, u.OutdoorTempMax = 30, u.OutdoorTempLow = -20, u.OutdoorTempHigh = 20;
    u.SysTempBrineLow = 0, u.SysTempBrineHigh = 10;
    u.BrineLow = -5, u.BrineHigh = 15, u.BrineLowLimit = -10, u.BrineHighLimit = 20;
    u.HeatCircLow = 20, u.HeatCircHigh = 60, u.HeatCircLowLimit = 20, u.HeatCircHighLimit = 60;
    u.COPBrineLowHeatCircLow = 4, u.COPBrineHighHeatCircLow = 5;
    u.COPBrineLowHeatCircHigh = 2, u.COPBrineHighHeatCircHigh = 3;
    const float low[] = {55, 40, 55}, high[] = {25, 20, 55};
    for (int p = 1; p <= 3; ++p) {
        u.SysTempHeatCircLow(p) = low[p - 1];
        u.SysTempHeatCircHigh(p) = high[p - 1];
    }
    u.EfficencyMode = 0;
    u.Efficiency = 1, u.Energy = 1;
    u.LimitedPowerTemp = 1;  // kW of compressor power
    UnitRunContext ctx;
    HeatDemand R = Table(3.5f, 2, 2.75f), C, F;
    float surplus = 0;
    u.CalcForTemp(ctx, 0, R, C, F, surplus);
    // Power needs 1 + 0.5 + 1 for 1 free: 0.4 of each part's demand.
    for (int d = 1; d <= 2; ++d) {
        ExpectRow(C, d, 1.4f, 0.8f, 1.1f, "cover");
        ExpectRow(F, d, 0.4f, 0.2f, 0.4f, "bought");
        ExpectRow(R, d, 2.1f, 1.2f, 1.65f, "left");
    }
}

// Two heat pumps in a row under each pattern the distribution knows, over
// random demands, COPs, storage and capacities: every cover lies between 0
// and the demand, neither buys more power than its capacity, and what they
// delivered plus what is left is the demand (over the 24 hours when a part
// is evened out).
TEST(HeatPumpDistribution, TwoHeatPumpsKeepHeatAndPowerInBalance) {
    struct Pattern {
        std::int16_t mode;
        PriorMatrix prior;
    };
    const Pattern patterns[] = {
        {12, Prior({1, 0, 1, 0, 1, 0, 0, 0, 0})},   // water and group
        {12, Prior({0, 0, 1, 1, 0, 0, 0, 0, 0})},   // water first
        {12, Prior({1, 0, 0, 0, 0, 1, 0, 1, 0})},   // group first
        {1, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0})},    // all
        {12, Prior({1, 1, 1, 0, 0, 1, 0, 0, 0})},   // joint share or complete cover, group
        {123, Prior({1, 1, 1, 0, 0, 0, 0, 0, 0})},  // joint share or complete cover, all three
        {1, Prior({1, 1, 1, 1, 0, 0, 0, 0, 0})},    // "What", then in turn
        {1, Prior({0, 1, 0, 1, 0, 1, 0, 0, 0})},    // in turn, each part
        {12, Prior({0, 0, 1, 1, 1, 0, 0, 0, 1})},   // in turn, group
        {123, Prior({1, 0, 1, 0, 1, 0, 0, 0, 0})},  // in turn, mode 123
        {1, Prior({0, 0, 1, 1, 1, 0, 0, 0, 0})},
    };
    std::mt19937 rng(2025);
    std::uniform_real_distribution<float> demand(0, 30), cap(0, 12), copU(0.5f, 6), fd(0.5f, 3);
    std::uniform_int_distribution<int> special(0, 9), bit(0, 3);
    const auto cop = [&] {
        switch (special(rng)) {
            case 0: return 0.0f;
            case 1: return 0.8f;
            default: return copU(rng);
        }
    };
    for (int round = 0; round < 200; ++round)
        for (const Pattern& first : patterns) {
            const Pattern& second = patterns[(round + 3) % std::size(patterns)];
            HeatDemand R0;
            for (int d = 1; d <= 2; ++d)
                for (int j = 1; j <= 3; ++j) R0(d, j) = special(rng) == 0 ? 0.0f : demand(rng);
            const bool storage = round % 2 == 1;
            HeatDemand R = R0, cover{};
            for (const Pattern* p : {&first, &second}) {
                auto u = Pump(p->mode, p->prior, 0, 0, 0);
                for (int d = 1; d <= 2; ++d)
                    for (int j = 1; j <= 3; ++j) u.COPResAll(d, j) = cop();
                if (storage)
                    for (int j = 1; j <= 3; ++j) u.DayAcc(j) = bit(rng) == 0 ? 1 : 0;
                const float k1 = cap(rng), k2 = special(rng) == 0 ? 0.0f : cap(rng), V = fd(rng);
                const HeatDemand in = R;
                const Outcome r = Distribute(u, R, k1, k2, V);
                const float k[3] = {0, k1, k2};
                for (int d = 1; d <= 2; ++d) {
                    float power = 0;
                    for (int j = 1; j <= 3; ++j) {
                        const std::string where = "round " + std::to_string(round) + " mode " +
                                                  std::to_string(p->mode) + " cell " + std::to_string(d) +
                                                  std::to_string(j);
                        EXPECT_GE(r.C(d, j), 0) << where;
                        EXPECT_GE(r.F(d, j), 0) << where;
                        EXPECT_GE(r.R(d, j), -1e-4f) << where;  // never above the demand
                        if (!storage) {
                            EXPECT_NEAR(r.C(d, j) + r.R(d, j), in(d, j), 1e-4f * (1 + in(d, j))) << where;
                        }
                        power += r.F(d, j) * V;
                        cover(d, j) += r.C(d, j);
                    }
                    EXPECT_LE(power, k[d] * (1 + 1e-5f) + 1e-5f) << "round " << round << " mode " << p->mode;
                }
                R = r.R;
            }
            for (int j = 1; j <= 3; ++j) {
                const float before = 10 * R0(1, j) + 14 * R0(2, j);
                const float after = 10 * (cover(1, j) + R(1, j)) + 14 * (cover(2, j) + R(2, j));
                EXPECT_NEAR(after, before, 1e-4f * (1 + before)) << "round " << round << " part " << j;
            }
        }
}

}  // namespace
