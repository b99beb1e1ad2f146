#include "base/TemperatureDrift.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

ExpDrift Warm(double lower, double upper, double stop, double period, double rate) {
    ExpDrift d;
    d.direction = 1;
    d.upper = upper;
    d.lower = lower;
    d.stop = stop;
    d.period = period;
    d.rate = rate;
    return d;
}

ExpDrift Cool(double upper, double lower, double stop, double period, double rate) {
    ExpDrift d = Warm(lower, upper, stop, period, rate);
    d.direction = -1;
    return d;
}

// Closed forms written out by hand for 20 → 26 at k = 0.5.
double WarmIntegral(double t) { return 26 * t - 6 * (1 - std::exp(-0.5 * t)) / 0.5; }

TEST(ExpDrift, WarmingReachesTheStopInsideThePeriod) {
    const double t = std::log(3.0) / 0.5;  // 6 e^(-t/2) = 2
    ExpDrift a = Warm(20, 26, 24, 10, 0.5);
    ExpDriftTime(a);
    EXPECT_NEAR(a.time, 2.1972, 1e-4);
    EXPECT_DOUBLE_EQ(a.end, 24);
    EXPECT_NEAR(a.integral, WarmIntegral(t), 1e-9);
    EXPECT_NEAR(a.mean, (WarmIntegral(t) + (10 - t) * 24) / 10, 1e-9);

    ExpDrift b = Warm(20, 26, 24, 10, 0.5);
    ExpDriftTemp(b);
    EXPECT_NEAR(b.time, t, 1e-9);
    EXPECT_DOUBLE_EQ(b.end, 24);
    EXPECT_NEAR(b.mean, WarmIntegral(t) / t, 1e-9);
    // The mean over the drift lies between its start and its stop.
    EXPECT_GT(b.mean, 20);
    EXPECT_LT(b.mean, 24);
}

TEST(ExpDrift, WarmingWithAShortPeriodNeverMeetsTheStop) {
    const double end = 26 - 6 * std::exp(-1.0);
    ExpDrift a = Warm(20, 26, 24, 2, 0.5);
    ExpDriftTime(a);
    EXPECT_NEAR(a.end, end, 1e-12);
    EXPECT_NEAR(a.time, std::log(3.0) / 0.5, 1e-9);  // longer than the period
    EXPECT_NEAR(a.mean, WarmIntegral(2) / 2, 1e-9);

    ExpDrift b = Warm(20, 26, 24, 2, 0.5);
    ExpDriftTemp(b);
    EXPECT_NEAR(b.end, end, 1e-12);
    EXPECT_DOUBLE_EQ(b.time, 2);
    EXPECT_NEAR(b.mean, WarmIntegral(2) / 2, 1e-9);
}

TEST(ExpDrift, CoolingMirrorsWarming) {
    // 26 → 20 with stop 22: 6 e^(-t/2) = 2, the same time.
    ExpDrift a = Cool(26, 20, 22, 10, 0.5);
    ExpDriftTime(a);
    EXPECT_NEAR(a.time, std::log(3.0) / 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(a.end, 22);
    const double t = a.time, I = 20 * t + 6 * (1 - std::exp(-0.5 * t)) / 0.5;
    EXPECT_NEAR(a.mean, (I + (10 - t) * 22) / 10, 1e-9);
}

TEST(ExpDrift, StopBeyondTheAsymptoteRunsTheWholePeriod) {
    for (bool warming : {true, false}) {
        ExpDrift a = warming ? Warm(20, 26, 26, 10, 0.5) : Cool(26, 20, 20, 10, 0.5);
        ExpDriftTime(a);
        EXPECT_DOUBLE_EQ(a.time, 10);
        EXPECT_NEAR(a.end, warming ? 26 - 6 * std::exp(-5.0) : 20 + 6 * std::exp(-5.0), 1e-12);
        ExpDrift b = warming ? Warm(20, 26, 30, 10, 0.5) : Cool(26, 20, 10, 10, 0.5);
        ExpDriftTemp(b);
        EXPECT_DOUBLE_EQ(b.time, 10);
    }
}

TEST(ExpDrift, DegeneratePairs) {
    ExpDrift a = Warm(22, 22, 24, 10, 0.5);
    a.mean = 7;
    ExpDriftTime(a);
    EXPECT_EQ(a.time, -1);
    EXPECT_EQ(a.end, 22);
    EXPECT_EQ(a.mean, 22);

    ExpDrift b = Cool(21, 22, 20, 10, 0.5);  // upper below lower
    b.mean = 7;
    ExpDriftTemp(b);
    EXPECT_EQ(b.time, 0);
    EXPECT_EQ(b.end, 22);
    EXPECT_EQ(b.mean, 7);  // left as passed
}

TEST(ExpDrift, ShortDriftOrNoMeanFlagTakesTheEndAsMean) {
    // Stop just above the start: the drift lasts far less than 0.001 h.
    ExpDrift a = Warm(20, 26, 20.0000001, 10, 0.5);
    a.integral = 99;
    ExpDriftTime(a);
    EXPECT_DOUBLE_EQ(a.mean, a.end);
    EXPECT_EQ(a.integral, 99);

    ExpDrift b = Warm(20, 26, 24, 10, 0.5);
    b.noMean = 1;
    ExpDriftTime(b);
    EXPECT_DOUBLE_EQ(b.mean, 24);
}

TEST(ExpDrift, ImpossibleDriftsThrowInsteadOfGivingNaN) {
    ExpDrift zeroRate = Warm(20, 26, 24, 10, 0);
    EXPECT_THROW(ExpDriftTime(zeroRate), DriftError);
    ExpDrift zeroRateTemp = Warm(20, 26, 30, 10, 0);
    try {
        ExpDriftTemp(zeroRateTemp);
        FAIL();
    } catch (const DriftError& e) {
        EXPECT_EQ(e.titleText(), 1328);
    }
    ExpDrift nan = Warm(20, 26, 24, 10, std::nan(""));
    EXPECT_THROW(ExpDriftTime(nan), DriftError);
}

}  // namespace
}  // namespace kd7
