#include "model/supply/HeatPumpSharing.h"

namespace kd7 {

namespace {

// A demand below 0 (left by rounding upstream) is nothing to cover.
float Pos(float x) { return x > 0 ? x : 0.0f; }

void Zero(int d, int j, HeatDemand& C, HeatDemand& F) { C(d, j) = F(d, j) = 0; }

// A capacity that came in below 0 is none.
void NotBelowZero(float& K) {
    if (K < 0) K = 0;
}

// Serves heat `heat` of part j with COP c (c > 0).
void Serve(int d, int j, float heat, float c, float fuelDivisor, HeatDemand& Q, HeatDemand& C, HeatDemand& F) {
    C(d, j) = heat;
    F(d, j) = heat / fuelDivisor / c;
    Q(d, j) -= heat;
}

// Serves parts j of `parts` with COPs c[j] from one shared power: the whole
// demand when the power needed fits in K, else K shared in proportion to the
// parts' power needs. Parts with cop 0 in `c` are zeroed. Lowers K.
void ServeShared(int d, const float (&c)[4], float& K, float fuelDivisor, HeatDemand& Q, HeatDemand& C,
                 HeatDemand& F) {
    float need = 0;
    for (int j = 1; j <= 3; ++j)
        if (c[j] > 0) need += Pos(Q(d, j)) / c[j];
    if (!(need > 0) || !(K > 0)) {
        for (int j = 1; j <= 3; ++j)
            if (c[j] > 0) Zero(d, j, C, F);
        return;
    }
    if (need <= K) {
        for (int j = 1; j <= 3; ++j)
            if (c[j] > 0) Serve(d, j, Pos(Q(d, j)), c[j], fuelDivisor, Q, C, F);
        K -= need;
    } else {
        // Each part's heat is its share of K times its COP, never more than its demand.
        for (int j = 1; j <= 3; ++j) {
            if (!(c[j] > 0)) continue;
            const float q = Pos(Q(d, j));
            const float heat = K * (q / c[j]) / need * c[j];
            Serve(d, j, heat < q ? heat : q, c[j], fuelDivisor, Q, C, F);
        }
        K = 0;
    }
    if (K < 0) K = 0;
}

void ServeWater(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q, HeatDemand& C,
                HeatDemand& F) {
    const float c[4] = {0, 0, 0, hp.Usable(d, 3) ? hp.cop(d, 3) : 0.0f};
    if (c[3] == 0) Zero(d, 3, C, F);
    else ServeShared(d, c, K, fuelDivisor, Q, C, F);
}

void ServeGroup(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q, HeatDemand& C,
                HeatDemand& F) {
    const float c1 = hp.Usable(d, 1) ? hp.cop(d, 1) : 0.0f;
    const float c[4] = {0, c1, c1, 0};
    if (c1 == 0) {
        Zero(d, 1, C, F);
        Zero(d, 2, C, F);
    } else {
        ServeShared(d, c, K, fuelDivisor, Q, C, F);
    }
}

}  // namespace

void DistrubHeatPumpXCX(const HeatPumpCops& hp, int j, int d, std::int16_t tick, std::int16_t& pending, float& K,
                        float fuelDivisor, HeatDemand& Q, HeatDemand& C, HeatDemand& F) {
    NotBelowZero(K);
    if (pending == 0) return;
    if (tick != 1) {
        Zero(d, j, C, F);
        return;
    }
    pending = 0;
    float c[4] = {0, 0, 0, 0};
    if (hp.Usable(d, j)) c[j] = hp.cop(d, j);
    if (c[j] == 0) Zero(d, j, C, F);
    else ServeShared(d, c, K, fuelDivisor, Q, C, F);
}

void DistrubHeatPumpXCX12(const HeatPumpCops& hp, int d, std::int16_t tick, std::int16_t& pending, float& K,
                          float fuelDivisor, HeatDemand& Q, HeatDemand& C, HeatDemand& F) {
    NotBelowZero(K);
    if (pending == 0 || tick != 1) return;
    pending = 0;
    // Both parts take their share of the same total, so together they use
    // no more power than K holds.
    ServeGroup(hp, d, K, fuelDivisor, Q, C, F);
}

void DistrubHeatPumpWaterFirstThen12(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q,
                                     HeatDemand& C, HeatDemand& F) {
    NotBelowZero(K);
    ServeWater(hp, d, K, fuelDivisor, Q, C, F);
    ServeGroup(hp, d, K, fuelDivisor, Q, C, F);
}

void DistrubHeatPump12FirstThenWater(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q,
                                     HeatDemand& C, HeatDemand& F) {
    NotBelowZero(K);
    ServeGroup(hp, d, K, fuelDivisor, Q, C, F);
    ServeWater(hp, d, K, fuelDivisor, Q, C, F);
}

void DistrubHeatPumpWaterAnd12(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q,
                               HeatDemand& C, HeatDemand& F) {
    NotBelowZero(K);
    if (!hp.Usable(d, 3)) {
        DistrubHeatPump12FirstThenWater(hp, d, K, fuelDivisor, Q, C, F);
        return;
    }
    if (!hp.Usable(d, 1)) {
        DistrubHeatPumpWaterFirstThen12(hp, d, K, fuelDivisor, Q, C, F);
        return;
    }
    // The coil is served with the radiators' COP, so its power need is
    // counted with that COP too.
    const float c[4] = {0, hp.cop(d, 1), hp.cop(d, 1), hp.cop(d, 3)};
    ServeShared(d, c, K, fuelDivisor, Q, C, F);
}

void DistrubHeatPumpAll(const HeatPumpCops& hp, int d, float& K, float fuelDivisor, HeatDemand& Q, HeatDemand& C,
                        HeatDemand& F) {
    NotBelowZero(K);
    float c[4] = {0, 0, 0, 0};
    for (int j = 1; j <= 3; ++j)
        if (hp.Usable(d, j)) c[j] = hp.cop(d, j);
    for (int j = 1; j <= 3; ++j)
        if (c[j] == 0) Zero(d, j, C, F);
    ServeShared(d, c, K, fuelDivisor, Q, C, F);
}

void DistrubPart_Complet_HeatPump(const HeatPumpCops& hp, int d, const PartFlags& usable, float fuelDivisor,
                                  HeatDemand& C, HeatDemand& Q, HeatDemand& F) {
    for (int j = 1; j <= 3; ++j) {
        const float c = hp.cop(d, j);
        if (usable(j) != 0 && c > 0) Serve(d, j, Pos(Q(d, j)), c, fuelDivisor, Q, C, F);
        else Zero(d, j, C, F);
    }
}

void DistrubPart_Complet_HeatPump_123(int d, float fuelDivisor, HeatDemand& C, HeatDemand& Q, HeatDemand& F,
                                      float cop) {
    for (int j = 1; j <= 3; ++j) {
        if (cop > 0) Serve(d, j, Pos(Q(d, j)), cop, fuelDivisor, Q, C, F);
        else Zero(d, j, C, F);
    }
}

}  // namespace kd7
