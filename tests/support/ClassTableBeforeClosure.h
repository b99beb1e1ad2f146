#pragma once
// The balance table by outdoor class as the year loop leaves it, before the
// balances scale it: what each day part of each class took in, gave off and
// left open (row 19), with the class hours it was found over.

#include "results/ResultState.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/driver/Driver.h"

#include <gtest/gtest.h>

namespace kd7::test {

class ClassTableBeforeClosure : public DriverSteps {
public:
    decltype(ResultState::BalanceByDayTemp) table{};
    ClassHourTable hours{};
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::EnergyBalances) {
            table = f.results.BalanceByDayTemp;
            hours = f.run.Kv_ClassHours;
        }
        DriverSteps::Run(step, f);
    }
};

// Every class at or below 0 °C outdoors that has hours is heated in both day
// parts, and each part's heat meets its losses less its gains to the
// hundredth of a W/m². Returns how many class day parts it checked.
inline int ExpectColdClassesHeatedAndClosed(const ClassTableBeforeClosure& steps) {
    int heated = 0;
    for (int t = -100; t <= 0; ++t)
        for (int dp = 1; dp <= 2; ++dp) {
            if (steps.hours(dp, t) <= 0) continue;
            ++heated;
            EXPECT_GT(steps.table(dp, 1, t), 0.0f) << "class " << t << ", day part " << dp;
            EXPECT_NEAR(steps.table(dp, kBalanceImbalance, t), 0.0f, 0.01f) << "class " << t << ", day part " << dp;
        }
    return heated;
}

}  // namespace kd7::test
