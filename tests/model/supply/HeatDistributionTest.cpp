// The division of a unit's power over the uncovered demand, checked against
// hand calculations.
#include "model/supply/HeatDistribution.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

struct DemandCase {
    PriorMatrix prior;
    HeatDemand R, C, F;
    DemandCase() {
        prior.fill(0);
        C.fill(0);
        F.fill(0);
    }
    void demand(float rad, float vent, float water) {
        for (int d = 1; d <= 2; ++d) {
            R(d, 1) = rad;
            R(d, 2) = vent;
            R(d, 3) = water;
        }
    }
    float total() const {
        float s = 0;
        for (float v : R) s += v;
        return s;
    }
    void run(std::int16_t limited, float capacity, std::int16_t mode = 12, std::int16_t kind = 1,
             float divisor = 0.5f) {
        float ratio = total() > 0 ? capacity / total() : 0;
        Distrub(limited, capacity, total(), divisor, ratio, DistributionUnit{prior, mode, kind}, R, C, F);
    }
};

}  // namespace

TEST(HeatDistribution, PriorityPathGivesLowerLevelsWhatIsLeft) {
    // Capacity 10, radiators at level 1 need 8, hot water at level 2 needs 6:
    // 8 and 2 (r = 2/6) in each day part, the capacity being a power.
    DemandCase s;
    s.prior(1, 1) = 1;
    s.prior(2, 3) = 1;
    s.demand(8, 0, 6);
    s.run(1, 10);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_FLOAT_EQ(s.C(d, 1), 8);
        EXPECT_FLOAT_EQ(s.C(d, 3), 2);
        EXPECT_FLOAT_EQ(s.R(d, 1), 0);
        EXPECT_FLOAT_EQ(s.R(d, 3), 4);
        EXPECT_FLOAT_EQ(s.F(d, 1), 16);  // 8 / 0.5
        EXPECT_FLOAT_EQ(s.F(d, 3), 4);
    }
}

TEST(HeatDistribution, Paths) {
    struct Case {
        const char* name;
        std::int16_t mode;
        std::int16_t limited;
        float capacity;
        std::vector<std::pair<int, int>> ticked;  // (level, part)
        std::array<float, 3> cover;              // of each day part
        std::array<float, 3> left;
    };
    // Demand 4 radiators, 2 ventilation, 3 hot water in each day part (total 18).
    const std::vector<Case> cases = {
        {"uncapped, parts on their own, hot water only", 1, 0, 0, {{2, 3}}, {0, 0, 3}, {4, 2, 0}},
        {"uncapped, radiators take the ventilation group along", 12, 0, 0, {{1, 1}}, {4, 2, 0}, {0, 0, 3}},
        {"uncapped, one group of all", 123, 0, 0, {{3, 2}}, {4, 2, 3}, {0, 0, 0}},
        {"capacity above the total demand counts as uncapped", 1, 1, 18.5f, {{1, 1}}, {4, 0, 0}, {0, 2, 3}},
        {"unknown mode leaves everything", 7, 0, 0, {{1, 1}}, {0, 0, 0}, {4, 2, 3}},
        // All at level 1: each day part shares the capacity over its own
        // demand of 9 (the capacity being a power, not over the 18 of both).
        {"all at level 1, capacity of a day part's demand covers it", 12, 1, 9, {{1, 1}, {1, 2}, {1, 3}},
         {4, 2, 3}, {0, 0, 0}},
        {"all at level 1 share in proportion (r = 6/9)", 12, 1, 6, {{1, 1}, {1, 2}, {1, 3}},
         {8.0f / 3, 4.0f / 3, 2}, {4.0f / 3, 2.0f / 3, 1}},
        {"capacity equal to the demand takes the priority path", 12, 1, 18, {{1, 1}, {1, 2}, {1, 3}}, {4, 2, 3},
         {0, 0, 0}},
        {"nothing at level 1 delivers nothing when capped", 12, 1, 5, {{2, 1}, {3, 3}}, {0, 0, 0}, {4, 2, 3}},
        {"level 1 shares in proportion to the demands", 12, 1, 3, {{1, 1}, {1, 2}}, {2, 1, 0}, {2, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemandCase s;
        for (auto [i, j] : c.ticked) s.prior(i, j) = 1;
        s.demand(4, 2, 3);
        s.run(c.limited, c.capacity, c.mode);
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) {
                EXPECT_FLOAT_EQ(s.C(d, j), c.cover[static_cast<std::size_t>(j - 1)]) << d << "," << j;
                EXPECT_FLOAT_EQ(s.R(d, j), c.left[static_cast<std::size_t>(j - 1)]) << d << "," << j;
            }
    }
}

TEST(HeatDistribution, SolarUnitsUseNoFuel) {
    DemandCase s;
    s.prior(1, 3) = 1;
    s.demand(0, 0, 5);
    s.run(1, 3, 12, 3);
    EXPECT_FLOAT_EQ(s.C(1, 3), 3);
    EXPECT_FLOAT_EQ(s.F(1, 3), 0);
    EXPECT_FLOAT_EQ(s.F(2, 3), 0);
}

TEST(HeatDistribution, BoilerUsesDeliveredHeatOverEfficiency) {
    // A boiler of efficiency 0.85 burning oil of 9.95 kWh per litre: Q / (0.85 × 9.95) litres.
    DemandCase s;
    s.prior(1, 1) = 1;
    s.demand(1000, 0, 0);
    s.run(0, 0, 1, 0, 0.85f * 9.95f);
    EXPECT_NEAR(s.F(1, 1), 1000 / (0.85 * 9.95), 1e-3);
}
