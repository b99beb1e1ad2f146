#include "simulation/driver/WindowAiring.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace kd7 {
namespace {

TEST(WindowAiring, OpeningDegreeRampIsFiveKelvinFromTheLowTemperature) {
    struct Case { float x, expected; };
    // H = 27, L = 22, degree 0.6 above H, 0.1 at and below L.
    for (const Case c : {Case{30, 0.6f}, Case{27.5f, 0.6f}, Case{27, 0.6f}, Case{24.5f, 0.35f}, Case{22, 0.1f},
                         Case{15, 0.1f}})
        EXPECT_FLOAT_EQ(AiringOpeningDegree(c.x, 27, 22, 0.6f, 0.1f), c.expected) << c.x;
    // H below L + 5: the degree jumps to the high value above H.
    EXPECT_FLOAT_EQ(AiringOpeningDegree(24.1f, 24, 22, 0.6f, 0.1f), 0.6f);
    EXPECT_FLOAT_EQ(AiringOpeningDegree(24.0f, 24, 22, 0.6f, 0.1f), 0.3f);
}

// One class (class 0) whose day outdoor temperature is 20 °C, one hour of
// weight in each day part.
RunState OneClass(float day, float night) {
    RunState r;
    r.USERDAY_I = 1;
    r.Kl_FtempMin(0) = 0;
    r.Kl_FtempMax(0) = 0;
    r.Kv_ClassTemp(1, 0) = 20.0f;
    r.IndoorTempItem(1, 3, 0) = day;
    r.IndoorTempItem(1, 4, 0) = night;
    r.IndoorTempItem(1, 1, 0) = r.IndoorTempItem(1, 2, 0) = day;
    r.Kv_ClassHours(1, 0) = 1.0f;
    r.Kv_ClassHours(2, 0) = 1.0f;
    return r;
}

struct AiringCase {
    int mode;
    float day, minimum;
    float dayAfter;
};

class Airing : public ::testing::TestWithParam<AiringCase> {};

TEST_P(Airing, FloorOfTheAiredDayTemperature) {
    const AiringCase c = GetParam();
    VentilationState v;
    v.Bv_Fonsteroppning = {static_cast<int16_t>(c.mode), 27, 22, 0.5f, 0.5f, 0.0f, 0.0f};
    v.Lv_MinTillatenTemp(1, 1) = c.minimum;
    v.Lv_MinTillatenTemp(1, 2) = 15;
    RunState r = OneClass(c.day, 18);
    r.Lv_MinTempByClass(1, 0, 1) = c.minimum;
    r.Lv_MinTempByClass(1, 0, 2) = 15;
    AiringAndIndoorTempFrequency(v, r);
    EXPECT_FLOAT_EQ(r.IndoorTempItem(1, 3, 0), c.dayAfter);
    EXPECT_FLOAT_EQ(r.IndoorTempItem(1, 4, 0), 18.0f);  // night degree 0
}

// Aired value = (23 + 20) / 2 = 21.5 or (22 + 20) / 2 = 21.
INSTANTIATE_TEST_SUITE_P(Cases, Airing,
                         ::testing::Values(AiringCase{1, 23, 20, 22},     // from above L: stops at L
                                           AiringCase{1, 22, 20, 21},     // not above L: keeps the aired value
                                           AiringCase{1, 22, 21.4f, 21.4f},  // ... unless the minimum raises it
                                           AiringCase{0, 23, 20, 21.5f},  // mode 0: only the minimum
                                           AiringCase{0, 23, 21.8f, 21.8f},
                                           AiringCase{2, 23, 21.8f, 21.5f}));  // no floor

// The day's highest and lowest room temperature (the pair the step airs)
// keep the floor of the day and night values in modes 0 and 1: the
// dwelling's day airing of 0.7 at -14 °C outdoors, the room held at its
// 21 °C, once left a highest of 0.3 × 21 + 0.7 × (-14) = -3.5 °C. Without a
// floor (mode 2) the aired value stands.
TEST(WindowAiring, TheDaysHighestAndLowestKeepTheFloor) {
    const struct {
        int mode;
        float outdoor, pairAfter;
    } cases[] = {{0, -14, 21}, {1, -14, 21}, {2, -14, -3.5f}, {0, 30, 27.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " outdoor " + std::to_string(c.outdoor));
        VentilationState v;
        v.Bv_Fonsteroppning = {static_cast<int16_t>(c.mode), 28, 23, 0.7f, 0.7f, 0.0f, 0.0f};
        v.Lv_MinTillatenTemp(1, 1) = v.Lv_MinTillatenTemp(1, 2) = 21;
        RunState r = OneClass(21, 21);
        r.Kv_ClassTemp(1, 0) = c.outdoor;
        r.Lv_MinTempByClass(1, 0, 1) = r.Lv_MinTempByClass(1, 0, 2) = 21;
        AiringAndIndoorTempFrequency(v, r);
        // Day and night equal: the highest takes the day's degree, the lowest the night's (0).
        EXPECT_FLOAT_EQ(r.IndoorTempItem(1, 2, 0), c.pairAfter);
        EXPECT_FLOAT_EQ(r.IndoorTempItem(1, 1, 0), 21);
        EXPECT_GE(r.IndoorTempItem(1, 2, 0), c.mode == 2 ? -99.0f : r.IndoorTempItem(1, 1, 0));
    }
}

TEST(WindowAiring, FrequencyMatchesIndoorTemperatureByRank) {
    VentilationState v;  // all opening degrees 0: nothing aired
    v.Bv_Fonsteroppning = {0, 27, 22, 0, 0, 0, 0};
    v.Lv_MinTillatenTemp(1, 1) = 20;
    v.Lv_MinTillatenTemp(1, 2) = 18;
    auto run = [&](float day, float night) {
        RunState r = OneClass(day, night);
        r.Lv_MinTempByClass(1, 0, 1) = 20;
        r.Lv_MinTempByClass(1, 0, 2) = 18;
        AiringAndIndoorTempFrequency(v, r);
        return r;
    };
    const RunState r = run(22.0f, 22.0f);
    EXPECT_FLOAT_EQ(r.IndoorTempItem(1, 3, 0), 22.0f);
    // Below the climate's classes the lowest allowed temperature, from the class
    // on its indoor temperature, above the range the last class's value.
    EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -1, -10), 20.0f);
    EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -1, 0), 22.0f);
    EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -1, 100), 22.0f);
    EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -2, -10), 18.0f);
    EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -2, 0), 22.0f);

    // Day 22, night 19: the single hours step from the day value by +3/5 and
    // +3/7 K up to 25 °C, so the last of the class's 10 day and 14 night
    // hours lies in the 25 °C bin.
    const RunState s = run(22.0f, 19.0f);
    EXPECT_FLOAT_EQ(s.Lv_IndoorTempFreq(1, -1, 0), 25.0f);
    EXPECT_FLOAT_EQ(s.Lv_IndoorTempFreq(1, -2, 0), 25.0f);
}

// The hour counts are whole hours, each addition rounded halves to even.
// Day and night at 22 °C: the day's five single hours and its rest of 5 w
// land in the 22 °C bin, the class counts 10 w; the night's seven and 7 w
// against 14 w. Half an hour (w = 0.5): each single hour rounds 0.5 to 0,
// the rest 2.5 to 2 (night 3.5 to 4), against a class count of 5 (night 7):
// the bins never reach the class's share and the match runs to the top bin.
// Three quarters: the singles count 1, 2, .., 5, with the rest 8.75 -> 9
// (night 7 + 5.25 -> 12) against 7.5 -> 8 (night 10.5 -> 10): matched at
// 22 °C. Counts beyond the 32-bit range are refused.
TEST(WindowAiring, HourCountsAreWholeHoursRoundedHalvesToEven) {
    VentilationState v;
    v.Bv_Fonsteroppning = {0, 27, 22, 0, 0, 0, 0};
    v.Lv_MinTillatenTemp(1, 1) = 20;
    v.Lv_MinTillatenTemp(1, 2) = 18;
    auto run = [&](float hours, RunState& r) {
        r = OneClass(22.0f, 22.0f);
        r.Lv_MinTempByClass(1, 0, 1) = 20;
        r.Lv_MinTempByClass(1, 0, 2) = 18;
        r.Kv_ClassHours(1, 0) = r.Kv_ClassHours(2, 0) = hours;
        AiringAndIndoorTempFrequency(v, r);
    };
    struct Case { float hours, matched; };
    for (const Case c : {Case{0.5f, 49.5f}, Case{0.75f, 22.0f}, Case{1.0f, 22.0f}}) {
        RunState r;
        run(c.hours, r);
        EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -1, 0), c.matched) << c.hours;
        EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -2, 0), c.matched) << c.hours;
        EXPECT_FLOAT_EQ(r.Lv_IndoorTempFreq(1, -1, -1), 20.0f) << c.hours;
    }
    RunState r;
    EXPECT_THROW(run(3e8f, r), KD7Error);
}

}  // namespace
}  // namespace kd7
