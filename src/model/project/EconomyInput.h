#pragma once
// The economy input of the project: the economy of the project case and of
// the reference case, the electricity tariff and the energy-tax table. Data
// only; the measures and economy analyses take it const&.
#include "base/BoundedArray.h"

#include <cstdint>
#include <string>

namespace kd7 {

// Economy of the project case (filed as one record of 16 values).
struct EconomyCase {
    float EnergyCost1 = 0.5f;
    float EnergyCost2 = 0.5f;
    float EnergyCost3 = 0.5f;
    float PriceIncrease1 = 0;
    float PriceIncrease2 = 0;
    float PriceIncrease3 = 0;
    float PriceIncrease4 = 0;
    float Cost = 0;
    float InvestCost = 0;
    float Rate = 5;
    float Period = 5;
    int16_t PriceFixed = 0;
    int16_t IncreaseFixed = 0;
    int16_t RateFixed = 0;
    int16_t PeriodFixed = 0;
    std::string Comment;  // a language text in a new project
    bool operator==(const EconomyCase&) const = default;
};

// Economy of the reference case (22 values, R01..R22).
struct EconomyReference {
    int16_t R01 = 0;
    float R02 = 0, R03 = 0, R04 = 0;
    float R05 = 0.5f, R06 = 0.5f, R07 = 0.5f;
    float R08 = 0, R09 = 0, R10 = 0, R11 = 0;
    float R12 = 0, R13 = 0, R14 = 0, R15 = 0;
    float R16 = 5, R17 = 5;
    int16_t R18 = 0, R19 = 0, R20 = 0, R21 = 0;
    std::string R22;  // a language text in a new project
    // The reference investment, set by the economy window. The record has
    // no place for it: it is filed in a late section of the project file.
    float RefInvestment = 0;
    bool operator==(const EconomyReference&) const = default;
};

struct EconomyInput {
    // Economy of the project case.
    EconomyCase Pv_EkonomiCase{};
    // Economy of the reference case.
    EconomyReference Pv_EkonomiRef{};
    // Electricity tariff kr/Wh, six values (day part d 1..2, season column 1..3) stored
    // with the day part fastest: e = (d - 1) + 2(column - 1); read through ElTariff.
    // Edited in the tariff window `energitaxa`; filed in the project's late
    // section "ElTariff" (a file without it reads the defaults).
    FixedArray<float, Dim<0, 5>> Pv_ElTariff = DefaultElTariff();
    // Energy-tax price table per Wh. Also ≈ the defaults of `Pv_ElTariff`.
    FixedArray<float, Dim<0, 5>> Pv_EnergyTax{};

    float& ElTariff(int d, int column) { return Pv_ElTariff(TariffIndex(d, column)); }
    float ElTariff(int d, int column) const { return Pv_ElTariff(TariffIndex(d, column)); }

    bool operator==(const EconomyInput&) const = default;

    // The seasonal electricity tariff of a new project: winter 0.36/0.192,
    // spring and autumn 0.174/0.144, summer 0.108/0.096 kr/kWh (day/night).
    static FixedArray<float, Dim<0, 5>> DefaultElTariff() {
        FixedArray<float, Dim<0, 5>> t{};
        const float v[6] = {0.00036f, 0.000192f, 0.000174f, 0.000144f, 0.000108f, 0.000096f};
        for (int i = 0; i <= 5; ++i) t(i) = v[i];
        return t;
    }

private:
    static int TariffIndex(int d, int column) {
        if (d < 1 || d > 2 || column < 1 || column > 3) detail::SubscriptOutOfRange();
        return (d - 1) + 2 * (column - 1);
    }
};

}  // namespace kd7
