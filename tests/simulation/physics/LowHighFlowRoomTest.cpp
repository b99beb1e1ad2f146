// The room at the system's lowest and highest flow together with the flow it
// was taken at: the callers that take the room once use that flow in place
// of asking DayPartHygieneFlow/DayPartMaxFlow again, so it has to be the same
// value to the last bit for every system type and day part, and the
// night-cooling decision asked again at the same class has to leave the
// run as it was. The water-borne system's low-flow room is checked by hand.
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/physics/RoomBalance.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace kd7 {
namespace {

struct Fixture {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    RoomBalanceExtras extras;
    ClassPhysics phys{p->building, p->ventilation, extras, p->run};
    Fixture() {
        auto& r = p->run;
        auto& v = p->ventilation;
        auto& b = p->building;
        for (int c = -100; c <= 100; ++c) {
            r.Kv_ClassTemp(1, c) = r.Kv_ClassTemp(2, c) = c / 2.0f;
            for (int d = 1; d <= 2; ++d) {
                r.InAirTemp_Room(1, d, c) = 17;
                r.ReturnTemp_Room(1, d, c) = 22;
                r.Lv_SetTempByClass(1, c, d) = 21;
                r.Lv_MinTempByClass(1, c, d) = d == 1 ? 20.0f : 16.0f;
                r.Lv_GainPerArea(1, 0, d, c) = d == 1 ? 12.0f : 4.0f;
                r.Lv_BalansTemp(1, d, c) = 8;
            }
        }
        b.Bv_Totalyta = 200;
        b.Bv_VOLYM = 540;
        b.Bv_Leaking = 0.1f;
        b.Bv_Leakfakt = 3;
        r.Bv_UA(5) = 15;
        r.Bv_UA(6) = 60;
        r.Bv_UA(7) = 5;
        r.Bv_UA(8) = 40;
        r.Bv_GroundUA = 15;
        r.Bv_SupplyAirFlow_DimRun(1) = 2.5f;
        r.Bv_FlowSortRun(5) = 1;
        v.Bv_FlowSort(5) = 1;
        v.Bv_MinFlow(1, 1) = 0.8f;
        r.Bv_HygienFlowRun(1, 1) = 0.35f;
        r.Bv_HygienFlowRun(1, 2) = 0.3f;
        r.Bv_FanRunShare(0) = 0.9f;
        r.Bv_FanRunShare(1) = 0.6f;
        r.Bv_Sys3Flow = 1.1f;
        r.Bv_Sys3SupplyTemp = 15;
        extras.externalPartTemp[0] = 18;
        extras.externalPartTemp[1] = 16;
        // Night cooling between 10 and 20 °C outdoors, started at once.
        r.Bl_ForcedNightCoolRun(1) = 1;
        v.AktivNattKyla.MinTempUte = 10;
        v.AktivNattKyla.MaxTempUte = 20;
        v.AktivNattKyla.IndoorTempStartSet = 0;
    }
};

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(LowHighFlowRoom, TheFlowTakenIsTheDayPartsOwnForEverySystem) {
    struct Case {
        int system, nightFan, fanOffDay, lowAction;
    };
    const Case cases[] = {
        {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}, {1, 1, 1, 0}, {2, 1, 0, 0}, {2, 0, 0, 0}, {2, 1, 0, 1},
        {2, 1, 1, 0}, {3, 1, 0, 0}, {3, 0, 0, 0}, {3, 1, 1, 0}, {4, 1, 0, 0}, {5, 1, 0, 0}, {5, 1, 1, 0},
    };
    // Cold, inside the night-cooling window, and warm classes.
    const int classes[] = {-30, 0, 24, 30, 44};
    for (const Case& k : cases)
        for (int t : classes)
            for (int dp = 1; dp <= 2; ++dp) {
                SCOPED_TRACE(testing::Message() << "system " << k.system << " night fan " << k.nightFan
                                                << " fan off by day " << k.fanOffDay << " class " << t << " part "
                                                << dp);
                auto make = [&](Fixture& f) {
                    f.p->ventilation.Bv_Systemval(1) = static_cast<int16_t>(k.system);
                    f.p->ventilation.Bv_NightFan(1) = static_cast<int16_t>(k.nightFan);
                    f.p->ventilation.Bl_FanOffDay(1) = static_cast<int16_t>(k.fanOffDay);
                    f.p->ventilation.AktivNattKyla.Lowtempaction = static_cast<int16_t>(k.lowAction);
                };
                const double toDp = t / 2.0 - 1;
                // Taken together in one run state ...
                Fixture a;
                make(a);
                const LowFlowRoom low = RoomAtLowFlow(a.phys, dp, t, toDp);
                const float usedLow = a.p->run.Bv_DayPartFlowUsed(dp - 1);
                const HighFlowRoom high = room_detail::HighFlowBalance<true>(a.phys, dp, t, toDp);
                const float usedHigh = a.p->run.Bv_DayPartFlowUsed(dp - 1);
                const float latch = a.p->run.Bv_NightCoolLatchTemp;
                const float switchedOn = a.p->run.Bl_ForcedNightCoolRun(1);
                // ... and asked one by one in a fresh one.
                Fixture b;
                make(b);
                const double tLow = IndoorTempAtLowFlow(b.phys, dp, t, 19.5, toDp);
                EXPECT_EQ(b.p->run.Bv_DayPartFlowUsed(dp - 1), usedLow);
                const double tHigh = IndoorTempAtHighFlow(b.phys, dp, t, toDp);
                EXPECT_EQ(b.p->run.Bv_DayPartFlowUsed(dp - 1), usedHigh);
                const double hyg = DayPartHygieneFlow(b.phys, dp, t / 2.0f);
                const double max = DayPartMaxFlow(b.phys, dp, t / 2.0f, true);

                EXPECT_TRUE(SameBits(low.AtLeast(19.5), tLow));
                EXPECT_TRUE(SameBits(high.temp, tHigh));
                EXPECT_TRUE(SameBits(low.flow, hyg)) << low.flow << " " << hyg;
                EXPECT_EQ(high.hasMaxFlow, k.system != 0 && k.system != 3);
                if (high.hasMaxFlow) {
                    EXPECT_TRUE(SameBits(high.maxFlow, max)) << high.maxFlow << " " << max;
                }
                // The daily model takes a water-borne system's highest flow
                // for its lowest.
                if (k.system == 3) {
                    EXPECT_TRUE(SameBits(max, hyg));
                }
                // Asking again changed nothing the first answers moved.
                EXPECT_EQ(b.p->run.Bv_NightCoolLatchTemp, latch);
                EXPECT_EQ(b.p->run.Bl_ForcedNightCoolRun(1), switchedOn);
                EXPECT_TRUE(SameBits(RoomAtLowFlow(b.phys, dp, t, toDp).temp, low.temp));
            }
}

TEST(LowHighFlowRoom, NoSystemHasNoLowerBound) {
    Fixture f;
    f.p->ventilation.Bv_Systemval(1) = 0;
    const LowFlowRoom room = RoomAtLowFlow(f.phys, 1, -20, -10);
    EXPECT_FALSE(room.bounded);
    EXPECT_EQ(room.flow, 0);
    EXPECT_LT(room.temp, 100);
    EXPECT_EQ(room.AtLeast(100), room.temp);
    f.p->ventilation.Bv_Systemval(1) = 2;
    EXPECT_EQ(RoomAtLowFlow(f.phys, 1, -20, -10).AtLeast(100), 100);
}

TEST(LowHighFlowRoom, WaterBorneLowFlowIsTheWarmerOfItsTwoAirStreamsByHand) {
    Fixture f;
    auto& r = f.p->run;
    f.p->ventilation.Bv_Systemval(1) = 3;
    f.p->ventilation.Bv_NightFan(1) = 1;
    const int t = 6;  // 3 °C outdoors, day
    const double to = 3, toDp = 1;
    // Leakage at the day's set point: 0.1 /h · (1 + 3 % · √18) · 540 m³ · ρc.
    const double gLeak = static_cast<float>(0.1 * (1 + 3 * std::sqrt(18.0) / 100) * 540 / 3600 * 1215.6);
    const double fixed = 60 + 40 + 15 + 5;  // envelope, ground, adjoining part
    const double gains = 200 * 12.0, parts = 100 * to + 15 * 0 + 5 * 18;
    auto room = [&](double q, double ts) {
        const double gv = q * 1.2156 * 200;
        return (gv * ts + gLeak * toDp + parts + gains) / (gv + gLeak + fixed);
    };
    // Hygiene 0.35 l/s·m² at 17 °C against the system's 1.1 l/s·m² at 15 °C.
    const double expected = std::max(room(1.1, 15), room(0.35, 17));
    const LowFlowRoom low = RoomAtLowFlow(f.phys, 1, t, toDp);
    EXPECT_NEAR(low.temp, expected, 1e-4);
    EXPECT_NEAR(low.flow, 0.35, 1e-7);
    EXPECT_NEAR(r.Bv_DayPartFlowUsed(0), 0.35f, 1e-7);
    EXPECT_NEAR(IndoorTempAtLowFlow(f.phys, 1, t, 25, toDp), 25, 0);
}

// A water-borne system whose own flow is below the day part's hygiene flow
// (a highest temperature the room never reaches gives it a flow near 0):
// the room still gets its hygiene air, the system's flow at its own supply
// air and the rest of the hygiene flow at the day part's. By hand, 15 °C
// outdoors by day, hygiene 0.35 l/s·m² at 17 °C, the system 0.2 at 15 °C:
// the room takes 0.35 l/s·m² at (0.2·15 + 0.15·17)/0.35 = 15.857 °C. Both
// the lowest- and the highest-flow rooms are that room (its supply air is
// cooler than the hygiene air's, so the warmer of the two streams is the
// hygiene room); with no flow of its own the system cools nothing and
// both are the hygiene room. Balanced with the system's flow alone, the
// lowest-flow room floated above what its gains hold while the class
// booked the hygiene flow.
TEST(LowHighFlowRoom, AWaterBorneFlowBelowTheHygieneFlowKeepsTheHygieneAirByHand) {
    const int t = 30;
    const double to = 15, toDp = 14;
    // Leakage at the day's set point: 0.1 /h · (1 + 3 % · √6) · 540 m³ · ρc.
    const double gLeak = static_cast<float>(0.1 * (1 + 3 * std::sqrt(6.0) / 100) * 540 / 3600 * 1215.6);
    const double fixed = 60 + 40 + 15 + 5;
    const double gains = 200 * 12.0, parts = 100 * to + 15 * 0 + 5 * 18;
    auto room = [&](double q, double ts) {
        const double gv = q * 1.2156 * 200;
        return (gv * ts + gLeak * toDp + parts + gains) / (gv + gLeak + fixed);
    };
    const double hygiene = room(0.35, 17);  // 25.418 °C
    ASSERT_NEAR(hygiene, 25.418, 1e-3);
    const struct {
        float sys3Flow;
        double low, high;
    } cases[] = {
        {0.2f, hygiene, room(0.35, (0.2 * 15 + 0.15 * 17) / 0.35)},
        {0.0f, hygiene, hygiene},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sys3Flow);
        Fixture f;
        f.p->ventilation.Bv_Systemval(1) = 3;
        f.p->ventilation.Bv_NightFan(1) = 1;
        f.p->run.Bv_Sys3Flow = c.sys3Flow;
        const LowFlowRoom low = RoomAtLowFlow(f.phys, 1, t, toDp);
        EXPECT_NEAR(low.temp, c.low, 1e-4);
        EXPECT_NEAR(low.flow, 0.35, 1e-7);
        EXPECT_NEAR(IndoorTempAtHighFlow(f.phys, 1, t, toDp), c.high, 1e-4);
        EXPECT_NEAR(room_detail::HighFlowBalance<true>(f.phys, 1, t, toDp, &low).temp, c.high, 1e-4);
    }
    // The rooms with the system's air alone, 26.533 °C at 0.2 l/s·m² and
    // 30.550 °C at none, are 1.1 K and 5.1 K warmer than the hygiene air
    // holds: what the balance lost.
    EXPECT_NEAR(room(0.2, 15) - hygiene, 1.114, 1e-3);
    EXPECT_NEAR(room(0, 15) - hygiene, 5.132, 1e-3);
}

// The high-flow room taken after the low-flow room of its class and day
// part: a variable-air-volume system takes the low-flow leakage at the day's
// set point in both parts, the high-flow leakage at the part's own. With the
// night set back to 18 °C the night's high-flow room leaks less than the
// low-flow room's leakage says.
TEST(LowHighFlowRoom, HighFlowAfterLowFlowLeaksAtItsOwnSetPointByHand) {
    const struct {
        int dp;
        double flow, setPoint, adjoining, gain;
    } cases[] = {
        {1, 0.9 * 2.5, 21, 18, 12},  // the day: run share × design flow, the same set point
        {2, 0.6 * 2.5, 18, 16, 4},   // the night: its own set point
    };
    const int t = 6;  // 3 °C outdoors, below the night-cooling window
    const double to = 3, toDp = 1;
    for (const auto& c : cases) {
        Fixture f;
        f.p->ventilation.Bv_Systemval(1) = 2;
        f.p->ventilation.Bv_NightFan(1) = 1;
        f.p->run.Lv_SetTempByClass(1, t, 2) = 18;
        const double gLeak =
            static_cast<float>(0.1 * (1 + 3 * std::sqrt(c.setPoint - to) / 100) * 540 / 3600 * 1215.6);
        const double gv = c.flow * 1.2156 * 200;
        const double expected = (gv * 17 + gLeak * toDp + 100 * to + 5 * c.adjoining + 200 * c.gain) /
                                (gv + gLeak + 60 + 40 + 15 + 5);
        const LowFlowRoom low = room_detail::LowFlowBalance(f.phys, c.dp, t, toDp);
        const HighFlowRoom high = room_detail::HighFlowBalance<true>(f.phys, c.dp, t, toDp, &low);
        EXPECT_NEAR(high.maxFlow, c.flow, 1e-6) << c.dp;
        EXPECT_NEAR(high.temp, expected, 1e-4) << c.dp;
    }
}

}  // namespace
// The water-borne high-flow room taken after its low-flow room takes the
// balance at the system's own flow from there: the same bits as the room
// taken alone, and worked out again where the system's flow, its supply
// air, the outdoor air or the set point moved in between.
TEST(LowHighFlowRoom, WaterBorneHighFlowAfterLowFlowIsTheRoomTakenAlone) {
    enum Change { None, Flow, Supply, Outdoor, SetPoint };
    for (const Change change : {None, Flow, Supply, Outdoor, SetPoint})
        for (int nightFan : {0, 1})
            for (int t : {-30, 6, 30})
                for (int dp = 1; dp <= 2; ++dp) {
                    SCOPED_TRACE(testing::Message() << "change " << change << " night fan " << nightFan << " class "
                                                    << t << " part " << dp);
                    auto make = [&](Fixture& f) {
                        f.p->ventilation.Bv_Systemval(1) = 3;
                        f.p->ventilation.Bv_NightFan(1) = static_cast<int16_t>(nightFan);
                    };
                    auto moved = [&](Fixture& f) {
                        auto& r = f.p->run;
                        if (change == Flow) r.Bv_Sys3Flow = 1.4f;
                        if (change == Supply) r.Bv_Sys3SupplyTemp = 13;
                        if (change == SetPoint) r.Lv_SetTempByClass(1, t, dp) = 23;
                    };
                    const double toLow = t / 2.0 - 1;
                    const double toHigh = change == Outdoor ? toLow - 2 : toLow;
                    Fixture a;
                    make(a);
                    const LowFlowRoom low = room_detail::LowFlowBalance(a.phys, dp, t, toLow);
                    moved(a);
                    const HighFlowRoom high = room_detail::HighFlowBalance<true>(a.phys, dp, t, toHigh, &low);
                    Fixture b;
                    make(b);
                    moved(b);
                    const double alone = IndoorTempAtHighFlow(b.phys, dp, t, toHigh);
                    EXPECT_TRUE(SameBits(high.temp, alone)) << high.temp << " " << alone;
                    // The room balanced by hand at the flow the high-flow room takes.
                    if (!(dp == 2 && nightFan == 0)) {
                        const auto& r = b.p->run;
                        const double gLeak = LeakageLossFactor(b.p->building, b.p->ventilation, 1, dp,
                                                               r.Lv_SetTempByClass(1, t, dp), t / 2.0);
                        const double gv = r.Bv_Sys3Flow * 1.2156 * 200;
                        const double gains = 200.0 * r.Lv_GainPerArea(1, 0, dp, t);
                        const double parts = 100 * (t / 2.0) + 15 * 0 + 5 * (dp == 1 ? 18 : 16);
                        const double expected = (gv * r.Bv_Sys3SupplyTemp + gLeak * toHigh + parts + gains) /
                                                (gv + gLeak + 60 + 40 + 15 + 5);
                        EXPECT_NEAR(high.temp, expected, 1e-4);
                    }
                }
}

}  // namespace kd7
