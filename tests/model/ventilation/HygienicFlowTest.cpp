// Hygienic flows against hand figures: 10 persons on 100 m² at 10 l/s each
// is 1.00 l/s m²; at 7 l/s plus 0.35 l/s m² it is 0.70 + 0.35 = 1.05. Two
// room types of 40 % and 60 % of the floor share the area term
// 0.35 · 0.4 + 0.35 · 0.6 = 0.35.
#include "model/ventilation/HygienicFlow.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace kd7 {
namespace {

// Persons per room type (index r), the same in every column, and area shares.
struct Rooms {
    float types = 0;
    std::map<int, double> persons, share;
    std::map<std::array<int, 4>, double> cell;  // (u, b, c, r) overrides
    RoomTypePersons get() const {
        RoomTypePersons p;
        p.roomTypes = types;
        p.persons = [this](int u, int b, int c, int r) {
            const auto o = cell.find({u, b, c, r});
            if (o != cell.end()) return o->second;
            const auto i = persons.find(r);
            return i == persons.end() ? 0.0 : i->second;
        };
        p.areaShare = [this](int r) {
            const auto i = share.find(r);
            return i == share.end() ? 0.0 : i->second;
        };
        return p;
    }
};

TEST(HygienicFlow, OneRoomTypeByEveryRule) {
    Rooms l;
    l.types = 1;
    l.persons[1] = 10;
    const double expected[kHygienicRules] = {1.05, 0.8, 1.0, 1.2, 1.5};
    for (int o = 0; o < kHygienicRules; ++o) {
        const auto f = HygienicFlowsOf(l.get(), 100, o);
        ASSERT_TRUE(f) << o;
        for (int u = 1; u <= 2; ++u)
            for (int b = 1; b <= 2; ++b)
                for (int c = 1; c <= 2; ++c) EXPECT_NEAR(f->at(u, b, c), expected[o], 1e-9) << o;
    }
    // The night, summer and holiday columns are their own.
    l.cell[{1, 2, 1, 1}] = 2;
    EXPECT_NEAR(HygienicFlowsOf(l.get(), 100, 2)->at(1, 2, 1), 0.2, 1e-9);
    EXPECT_NEAR(HygienicFlowsOf(l.get(), 100, 2)->at(1, 1, 1), 1.0, 1e-9);
}

TEST(HygienicFlow, SeveralRoomTypesNoneAndNoFloor) {
    Rooms l;
    l.types = 2;
    l.persons = {{0, 50}, {1, 4}, {2, 6}};  // room type 0 is never counted
    l.share = {{1, 40}, {2, 60}};
    EXPECT_NEAR(HygienicFlowsOf(l.get(), 100, 0)->at(1, 1, 1), (10 * 7 + 100 * 0.35) / 100, 1e-9);
    EXPECT_NEAR(HygienicFlowsOf(l.get(), 100, 4)->at(2, 2, 2), 10 * 15 / 100.0, 1e-9);
    l.types = 0;
    EXPECT_EQ(HygienicFlowsOf(l.get(), 100, 0)->at(1, 1, 1), 0.0);
    EXPECT_FALSE(HygienicFlowsOf(l.get(), 0, 2));
}

}  // namespace
}  // namespace kd7
