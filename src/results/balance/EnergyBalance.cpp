#include "results/balance/EnergyBalance.h"

#include "results/ResultState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace kd7 {

namespace {

constexpr float kYearLimit = 0.001f;
constexpr float kMonthLimit = 0.01f;

using MonthSets = FixedArray<ResultatClass, Dim<0, 2>, Dim<0, 12>>;

// Envelope-and-air item n = 0..6 (parts 11..17) with account b.
// A template for both kinds of set: a writable set makes an absent item,
// a read-only one reads it as empty.
template <typename Set>
auto& Envelope(Set& set, int n, int b) {
    if (n < 5) return *set.Transmission(b, kBuildingPartTotals[n]);
    return n == 5 ? *set.Vent(b) : *set.OfriVent(b);
}

// Part k of the balance, with the same choice of set kind as Envelope.
template <typename Set>
auto& PartOf(Set& set, int k, int b) {
    switch (k) {
        case 1: return *set.HeatRad();
        case 2: return *set.HeatBatt();
        case 3: return *set.SolarPart();
        case 4: return *set.PersonPart();
        case 5: return *set.FanPart();
        case 6: return *set.AuxPart();
        case 7: return *set.LightPart();
        case 8: return *set.CoolBatt();
        case 9: return *set.CoolMachWater();
        case 10: return *set.CoolMachWaterFree();
        case kBalanceFanHeatOut: return *set.FanHeatOut();
        case kBalanceHeatAiredOut: return *set.HeatAiredOut();
        case kBalanceStoredDayNight: return *set.HeatStoredDayNight();
        case kBalanceStoredMass: return *set.HeatStoredMass();
        case kBalanceAdjoiningPart: return *set.HeatToAdjoiningPart();
        case kBalanceStoreCarried: return *set.HeatStoreCarried();
        case kBalanceIntake: return *set.HeatToIntake();
        default:
            if (k >= 11 && k <= kBalanceParts) return Envelope(set, k - 11, b);
            return *set.Transmission(b, 1);
    }
}

float CoolingSum(const ResultatClass& s, int p) {
    return s.CoolMachWater()->Ene(p) + s.CoolMachWaterFree()->Ene(p) + s.CoolBatt()->Ene(p);
}

// The losses beside the cooling and the envelope and air, the heat to the
// adjoining building part (0 without one) and to the intake (0 without a
// curve) among them.
float FurtherLosses(const ResultatClass& s, int p) {
    return s.FanHeatOut()->Ene(p) + s.HeatAiredOut()->Ene(p) + s.HeatStoredDayNight()->Ene(p) +
           s.HeatStoredMass()->Ene(p) + s.HeatToAdjoiningPart()->Ene(p) + s.HeatStoreCarried()->Ene(p) +
           s.HeatToIntake()->Ene(p);
}

float EnvelopeSum(const ResultatClass& s, int b, int p) {
    float sum = 0;
    for (int n = 0; n < 7; ++n) sum += Envelope(s, n, b).Ene(p);
    return sum;
}

// The items that the month sets are made to add up to the year with, in
// their order: the ten named ones (i = 0..9), then ventilation, leakage and
// the five building parts, each with account 1 and then 2 (i = 10..23), then
// the fan heat out, the heat aired out, the heat stored day → night and the
// heat stored in the mass (24..27), the heat to the adjoining part (28), the
// heat carried by the store (29) and the heat to the intake (30).
constexpr int kReconciledItems = 31;
template <typename Set>
auto& ReconciledItem(Set& set, int i) {
    if (i < 10) return BalancePart(set, i + 1);
    if (i == 24) return BalancePart(set, kBalanceFanHeatOut);
    if (i == 25) return BalancePart(set, kBalanceHeatAiredOut);
    if (i == 26) return BalancePart(set, kBalanceStoredDayNight);
    if (i == 27) return BalancePart(set, kBalanceStoredMass);
    if (i == 28) return BalancePart(set, kBalanceAdjoiningPart);
    if (i == 29) return BalancePart(set, kBalanceStoreCarried);
    if (i == 30) return BalancePart(set, kBalanceIntake);
    static constexpr int order[] = {5, 6, 0, 1, 2, 3, 4};
    return Envelope(set, order[(i - 10) / 2], 1 + (i - 10) % 2);
}

}  // namespace

int BalancePartSign(int k) {
    return (k >= 8 && k <= kBalanceParts) || k == kBalanceFanHeatOut || k == kBalanceHeatAiredOut ||
                   k == kBalanceStoredDayNight || k == kBalanceStoredMass || k == kBalanceAdjoiningPart ||
                   k == kBalanceStoreCarried || k == kBalanceIntake
               ? -1
               : 1;
}

std::string_view BalancePartCaption(int k) {
    static constexpr std::string_view captions[] = {
        "",
        "Radiatorvärme",
        "Värmebatteri i tilluft",
        "Solinstrålning",
        "Personvärme",
        "Fläktel",
        "Värme från maskiner",
        "Värme från belysning",
        "Kyla i ventilation",
        "Kyla i rum",
        "Frikyla",
        "Transmission Fasad",
        "Transmission Fönster",
        "Transmission Portar",
        "Transmission Tak",
        "Transmission Bottenplatta",
        "Ventilation",
        "Luftläckage",
        "Lagring",
        "Obalans",
    };
    if (k == kBalanceFanHeatOut) return "Fläktvärme ut med frånluften / utanför byggnaden";
    if (k == kBalanceHeatAiredOut) return "Överskottsvärme bortvädrad";
    if (k == kBalanceStoredDayNight) return "Värme lagrad dag → natt";
    if (k == kBalanceAdjoiningPart) return "Transmission till angränsande byggnadsdel";
    if (k == kBalanceStoreCarried) return "Värme buren av byggnadens lager";
    if (k == kBalanceIntake) return "Värme från luftintaget före aggregatet";
    return k >= 1 && k <= kBalanceImbalance ? captions[k] : std::string_view{};
}

FysikalClass& BalancePart(ResultatClass& set, int k, int b) { return PartOf(set, k, b); }

const FysikalClass& BalancePart(const ResultatClass& set, int k, int b) { return PartOf(set, k, b); }

float BalanceGains(const ResultatClass& s, int p) {
    return s.HeatBatt()->Ene(p) + s.HeatRad()->Ene(p) + s.SolarPart()->Ene(p) + s.PersonPart()->Ene(p) +
           s.FanPart()->Ene(p) + s.AuxPart()->Ene(p) + s.LightPart()->Ene(p);
}

float BalanceLosses(const ResultatClass& s, int p) {
    return -(CoolingSum(s, p) + EnvelopeSum(s, 1, p) + FurtherLosses(s, p));
}

float EnvelopeBalanceMonth(const ResultatClass& m, int p) {
    float sum = 0;
    for (int n = 0; n < 7; ++n) sum += Envelope(m, n, 2).Ene(p) - Envelope(m, n, 1).Ene(p);
    return sum;
}

float BalanceLossesMonth(const ResultatClass& m, int p) {
    return -CoolingSum(m, p) - FurtherLosses(m, p) + EnvelopeBalanceMonth(m, p);
}

void SpreadYearResidual(FysikalClass& item, float r, float S) {
    const float old = item.Ene(0);
    if (std::fabs(old) <= kYearLimit) return;
    const float s = old * r / S;
    const float total = old + s;
    item.Ene(0, total);
    // The parts follow the new total in proportion to it. An item whose new
    // total is 0 (its whole energy spread away) keeps no day or night part
    // rather than dividing by that 0.
    if (total == 0.0f) {
        item.Ene(1, 0.0);
        item.Ene(2, 0.0);
        return;
    }
    item.Ene(1, item.Ene(1) + s * item.Ene(1) / total);
    item.Ene(2, item.Ene(2) + s * item.Ene(2) / total);
}

void SpreadDayNightResidual(FysikalClass& item, float rSum, float S0) {
    if (std::fabs(item.Ene(0)) <= kYearLimit) return;
    const float s = item.Ene(0) * (rSum / 2) / S0;
    item.Ene(1, item.Ene(1) + s);
    item.Ene(2, item.Ene(2) + s);
}

void EnergyBalanceYear(ResultatClass& year, float unbooked) {
    const float r = BalanceGains(year, 0) + unbooked + BalanceLosses(year, 0);
    if (std::fabs(r) > kYearLimit) {
        const float S = EnvelopeSum(year, 1, 0);
        if (std::fabs(S) > kYearLimit)
            for (int n = 0; n < 7; ++n) SpreadYearResidual(Envelope(year, n, 1), r, S);
    }
    const float rDay = BalanceGains(year, 1) + BalanceLosses(year, 1);
    const float rNight = BalanceGains(year, 2) + BalanceLosses(year, 2);
    const float rSum = rDay + rNight + unbooked;
    if (std::fabs(rSum) > kYearLimit) {
        const float S0 = EnvelopeSum(year, 1, 0);
        if (std::fabs(S0) > kYearLimit)
            for (int n = 0; n < 7; ++n) SpreadDayNightResidual(Envelope(year, n, 1), rSum, S0);
    }
}

void EnergyBalanceMonths(const ResultatClass& year, MonthSets& months, int u, FixedArray<float, Dim<1, 12>>* unbooked,
                         float yearUnbooked) {
    // The months' unbooked heat adds up to the year's on the items' terms.
    if (unbooked) {
        float M = 0;
        for (int m = 1; m <= 12; ++m) M += (*unbooked)(m);
        const float d = M - yearUnbooked;
        if (std::fabs(d) > kYearLimit)
            for (int m = 1; m <= 12; ++m)
                (*unbooked)(m) = M > kYearLimit ? (*unbooked)(m) * (1.0f - d / M) : yearUnbooked / 12;
    }
    // Phase 1: the twelve months add up to the year, item by item.
    for (int i = 0; i < kReconciledItems; ++i) {
        float M = 0;
        for (int m = 1; m <= 12; ++m) M += ReconciledItem(months(u, m), i).Ene(0);
        const float Y = ReconciledItem(year, i).Ene(0);
        const float d = M - Y;
        if (std::fabs(d) <= kYearLimit) continue;
        for (int m = 1; m <= 12; ++m) {
            FysikalClass& item = ReconciledItem(months(u, m), i);
            if (M > kYearLimit)
                item.EneK(0, -d / M);
            else
                item.Ene(0, Y / 12);
        }
    }

    // Phase 2: every month closed on the year's terms, so that the closed
    // months still add up to the closed year. The residual R falls by q × L
    // when the account-1 items grow by the fraction q, so q = R / L closes
    // the month exactly.
    for (int m = 1; m <= 12; ++m) {
        ResultatClass& set = months(u, m);
        const float R = BalanceGains(set, 0) + (unbooked ? (*unbooked)(m) : 0.0f) + BalanceLosses(set, 0);
        if (std::fabs(R) <= kMonthLimit) continue;
        const float L = EnvelopeSum(set, 1, 0);
        const float q = L != 0.0f ? R / L : 0.0f;
        for (int n : {5, 6, 0, 1, 2, 3, 4}) Envelope(set, n, 1).EneK(0, q);
    }
}

void EnergyBalanceTemp(const ResultatClass& year, FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>>& table,
                       BalanceTableMark& written, ClassHourTable& hours) {
    for (int T = -100; T <= 100; ++T) hours(0, T) = hours(1, T) + hours(2, T);
    float E[3][kBalanceStoredDayNight + 1] = {};
    float H[3] = {};
    // Per day part the classes with hours (as offsets into a row) and their
    // count; the rows below are taken whole, classes -100..101 side by side.
    std::array<std::array<int, 201>, 3> with;
    std::array<std::size_t, 3> count{};
    for (int i = 0; i <= 2; ++i) {
        // The classes with hours, then each part's row over them: every sum
        // still adds its classes in order. The classes with hours mostly
        // follow one another: the sums run over each unbroken stretch of
        // them (first offset, end) without looking each class up.
        std::size_t n = 0;
        std::array<std::array<int, 2>, 101> stretch;
        std::size_t stretches = 0;
        for (int T = -100; T <= 100; ++T) {
            if (hours(i, T) <= 0) continue;
            H[i] += hours(i, T);
            const int at = T + 100;
            with[i][n++] = at;
            if (stretches > 0 && stretch[stretches - 1][1] == at)
                stretch[stretches - 1][1] = at + 1;
            else
                stretch[stretches++] = {at, at + 1};
        }
        count[i] = n;
        const float* h = &hours(i, -100);
        // Four rows at a time, each its own sum in class order (the parts
        // are distinct rows, so no sum feeds another).
        constexpr std::size_t kParts = std::size(kBalanceAllParts);
        static_assert(
            [] {
                for (std::size_t x = 0; x < kParts; ++x)
                    for (std::size_t y = x + 1; y < kParts; ++y)
                        if (kBalanceAllParts[x] == kBalanceAllParts[y]) return false;
                return true;
            }(),
            "a balance part named twice");
        std::size_t q = 0;
        for (; q + 3 < kParts; q += 4) {
            const int ka = kBalanceAllParts[q], kb = kBalanceAllParts[q + 1];
            const int kc = kBalanceAllParts[q + 2], kd = kBalanceAllParts[q + 3];
            const float* a = &table(i, ka, -100);
            const float* b = &table(i, kb, -100);
            const float* cc = &table(i, kc, -100);
            const float* d = &table(i, kd, -100);
            float ea = E[i][ka], eb = E[i][kb], ec = E[i][kc], ed = E[i][kd];
            for (std::size_t r = 0; r < stretches; ++r)
                for (int c = stretch[r][0]; c < stretch[r][1]; ++c) {
                    ea += a[c] * h[c];
                    eb += b[c] * h[c];
                    ec += cc[c] * h[c];
                    ed += d[c] * h[c];
                }
            E[i][ka] = ea;
            E[i][kb] = eb;
            E[i][kc] = ec;
            E[i][kd] = ed;
        }
        for (; q < kParts; ++q) {
            const int k = kBalanceAllParts[q];
            const float* row = &table(i, k, -100);
            float e = E[i][k];
            for (std::size_t r = 0; r < stretches; ++r)
                for (int c = stretch[r][0]; c < stretch[r][1]; ++c) e += row[c] * h[c];
            E[i][k] = e;
        }
    }
    // The classes -100..100 (offsets 0..200) of a row that may hold other
    // than +0 unless the row is marked whole; outside them a factor with
    // the sign bit clear and a finite size leaves +0 as it is.
    const int markedFirst = std::max<int>(written.low, -100) + 100;
    const int markedEnd = std::min<int>(written.high, 100) + 101;
    for (int i = 0; i <= 2; ++i) {
        for (int k : kBalanceAllParts) {
            float Y = static_cast<float>(BalancePartSign(k)) * BalancePart(year, k).Ene(i);
            // The storage row holds what the store carries beside what the mass stores.
            if (k == kBalanceStoredMass) Y -= BalancePart(year, kBalanceStoreCarried).Ene(i);
            if (std::fabs(E[i][k] - Y) <= 0.0001f) continue;
            float* const row = &table(i, k, -100);
            if (std::fabs(E[i][k]) > kMonthLimit) {
                const float f = Y / E[i][k];
                if (!written.Whole(i, k) && !std::signbit(f) && std::isfinite(f)) {
                    for (int c = markedFirst; c < markedEnd; ++c) row[c] *= f;
                    continue;
                }
                written.MarkWhole(i, k);
                for (int c = 0; c <= 200; ++c) row[c] *= f;
            } else if (H[i] > 0) {
                written.MarkWhole(i, k);
                // No class values to scale: the year energy as an even power
                // over the hours of the day part, so the row still adds up.
                const float even = Y / H[i];
                const float* h = &hours(i, -100);
                for (std::size_t c = 0; c < count[i]; ++c)
                    if (h[with[i][c]] > 0) row[with[i][c]] = even;
                row[201] = even;
            }
        }
    }
}

void ScaleFacadeParts(ResultatClass& set, float factor, int b, int p, int j1, int j2, int j3, int j4) {
    for (int j : {j1, j2, j3, j4}) {
        FysikalClass& q = *set.Transmission(b, j);
        q.Ene(p, q.Ene(p) * factor);
    }
}

void SplitFacadeParts(ResultatClass& set, float value, int b, int p, std::string_view kind, int j1, int j2, int j3,
                      int j4, float facadeUA) {
    const float each = (kind == "Facade" && facadeUA == 0.0f) ? 0.0f : value / 4;
    for (int j : {j1, j2, j3, j4}) set.Transmission(b, j)->Ene(p, each);
}

void BalanceTransmissionFacade(ResultatClass& set, float facadeUA) {
    // Every sub-item of the two accounts is read or written below: each
    // found once (made, when absent, in the order the periods' first would
    // make them), then the same reads and writes in the same order.
    std::array<std::array<FysikalClass*, ResultatClass::kPositions + 1>, 3> items;
    for (int b = 1; b <= 2; ++b)
        for (int j = 0; j <= ResultatClass::kPositions; ++j)
            items[static_cast<std::size_t>(b)][static_cast<std::size_t>(j)] = set.Transmission(b, j).get();
    for (int p = 0; p <= 2; ++p) {
        for (int b = 1; b <= 2; ++b) {
            const auto& item = items[static_cast<std::size_t>(b)];
            auto at = [&item](int j) -> FysikalClass& { return *item[static_cast<std::size_t>(j)]; };
            auto v = [&](int j) { return at(j).Ene(p); };
            auto put = [&](int j, float x) { at(j).Ene(p, x); };
            struct Group {
                int first, total;
                std::string_view kind;
            };
            for (const Group g : {Group{2, 6, "Facade"}, Group{7, 11, "Window"}, Group{12, 16, "Door"}}) {
                const float s = v(g.first) + v(g.first + 1) + v(g.first + 2) + v(g.first + 3);
                if (std::fabs(s) > kYearLimit) {
                    // As ScaleFacadeParts.
                    const float factor = v(g.total) / s;
                    for (int j = g.first; j <= g.first + 3; ++j) put(j, v(j) * factor);
                } else {
                    // As SplitFacadeParts.
                    const float value = v(g.total);
                    const float each = (g.kind == "Facade" && facadeUA == 0.0f) ? 0.0f : value / 4;
                    for (int j = g.first; j <= g.first + 3; ++j) put(j, each);
                }
            }
            const float s = v(22) + v(23);
            if (std::fabs(s) > kYearLimit) {
                const float roof = v(24);
                put(22, v(22) * roof / s);
                put(23, v(23) * roof / s);
            } else {
                put(22, v(24) / 2);
                put(23, v(24) / 2);
            }
            for (int f = 0; f < 4; ++f) put(17 + f, v(2 + f) + v(7 + f) + v(12 + f));
            put(21, v(17) + v(18) + v(19) + v(20));
            put(0, v(21) + v(24) + v(1));
        }
    }
}

float DayTypeValue(float first, float second, float choice) {
    if (choice == 0) return (5 * first + 2 * second) / 7;
    if (choice == 1) return -9999;
    if (choice == -1 || choice == 2) return first;
    if (choice == 3) return second;
    if (choice == 4) return first + second;
    return -1000 - choice;
}

}  // namespace kd7
