#pragma once
// The balance table by outdoor class as the year loop leaves it, before the
// balances scale it: what each day part of each class took in, gave off and
// left open (row 19), with the class hours it was found over.

#include "results/ResultState.h"
#include "results/balance/EnergyBalance.h"
#include "simulation/driver/Driver.h"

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

}  // namespace kd7::test
